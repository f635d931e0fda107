/*
 * Checks that roster names survive the trip between bytes and lists, and that a failed write
 * leaves what was there before. Table rows go through parseRoster() or formatRoster() in memory
 * first, then through readRoster() or writeRoster() on disk, so the two routes have to agree.
 * Relative file names land in the temporary working folder that init() sets up anew before each
 * row and cleanup() drops after it, so no row sees another's file.
 */
#include "roster.h"
#include "tempcwd.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace yomba;

namespace {

// Three zero-padded digits keep each name at nine characters for counts up to 1000, under the cut
// at ten. manyNames() relies on that fixed length.
QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Player%1").arg(i, 3, 10, QLatin1Char('0'));
    return names;
}

} // namespace

class TestRoster : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not just around each test function.
    void init() { m_cwd = std::make_unique<TempCwd>(); }
    void cleanup() { m_cwd.reset(); }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Christopherson cut to 10")
            << QByteArray("Christopherson\r\n") << QStringList{QStringLiteral("Christophe")};
        // The cut must drop the rest of the line: K to P may not come back as a second name before
        // Bob.
        QTest::newRow("16-character line")
            << QByteArray("ABCDEFGHIJKLMNOP\r\nBob\r\n")
            << QStringList{QStringLiteral("ABCDEFGHIJ"), QStringLiteral("Bob")};
        QTest::newRow("exactly 10")
            << QByteArray("ABCDEFGHIJ\r\n") << QStringList{QStringLiteral("ABCDEFGHIJ")};
        QTest::newRow("blanks kept, case kept")
            << QByteArray(" ann B \r\n") << QStringList{QStringLiteral(" ann B ")};
        QTest::newRow("empty line is an empty name")
            << QByteArray("Ann\r\n\r\nBob\r\n")
            << QStringList{QStringLiteral("Ann"), QStringLiteral(""), QStringLiteral("Bob")};
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{QStringLiteral("")};
        QTest::newRow("lone LF") << QByteArray("Ann\nBob\n")
                                 << QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")};
        QTest::newRow("lone CR") << QByteArray("Ann\rBob\r")
                                 << QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")};
        // LF ends "Ann", then CR ends a line with nothing in it. Only CR followed by LF counts as
        // one line end.
        QTest::newRow("LF then CR are two line ends")
            << QByteArray("Ann\n\rBob")
            << QStringList{QStringLiteral("Ann"), QStringLiteral(""), QStringLiteral("Bob")};
        QTest::newRow("no final line end")
            << QByteArray("Ann\r\nBob")
            << QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")};
        QTest::newRow("long last line without line end")
            << QByteArray("Christopherson") << QStringList{QStringLiteral("Christophe")};
        // No bytes means no names, whereas a single line end above means one empty name.
        QTest::newRow("zero bytes") << QByteArray() << QStringList{};
        // The explicit length 8 is needed because the first byte is zero and would end a C string.
        // Bytes map one to one to Latin-1 characters, control characters included.
        QTest::newRow("binary bytes")
            << QByteArray("\x00\x01\xff\xe9z\r\n\x7f", 8)
            << QStringList{QString::fromLatin1("\x00\x01\xff\xe9z", 5), QStringLiteral("\x7f")};
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QCOMPARE(parseRoster(bytes), names);

        // The same bytes again by way of the disk, where reading must also report no error.
        writeBytes(QString::fromLatin1(kRosterFileName), bytes);
        const RosterRead read = readRoster();
        QCOMPARE(read.names, names);
        QVERIFY(read.error.isEmpty());
    }

    void format_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty list is zero bytes") << QStringList{} << QByteArray();
        QTest::newRow("Christopherson stored as Christophe")
            << QStringList{QStringLiteral("Christopherson")} << QByteArray("Christophe\r\n");
        QTest::newRow("empty name")
            << QStringList{QStringLiteral("Ann"), QStringLiteral(""), QStringLiteral("Bob")}
            << QByteArray("Ann\r\n\r\nBob\r\n");
        QTest::newRow("duplicates kept")
            << QStringList{QStringLiteral("Ann"), QStringLiteral("Ann")}
            << QByteArray("Ann\r\nAnn\r\n");
        QTest::newRow("Latin-1 byte")
            << QStringList{QStringLiteral("Ren\u00e9")} << QByteArray("Ren\xe9\r\n");
    }
    void format()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArray, bytes);
        QCOMPARE(formatRoster(names), bytes);

        // An empty string from writeRoster() means success.
        QCOMPARE(writeRoster(names), QString());
        QCOMPARE(readBytes(QString::fromLatin1(kRosterFileName)), bytes);
    }

    void manyNames_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("256 names written whole") << 256;
        QTest::newRow("300 names kept") << 300;
    }
    void manyNames()
    {
        QFETCH(int, count);
        const QStringList names = numberedNames(count);
        QCOMPARE(writeRoster(names), QString());
        // Nine characters plus CR LF make 11 bytes a name: 256 names take 2816 bytes and 300 take
        // 3300.
        QCOMPARE(readBytes(QString::fromLatin1(kRosterFileName)).size(), qsizetype(count) * 11);
        QCOMPARE(readRoster().names, names);
    }

    // A roster that was never written is a normal state, not an error.
    void missingFileIsEmptyRoster()
    {
        const RosterRead read = readRoster();
        QVERIFY(read.names.isEmpty());
        QVERIFY(read.error.isEmpty());
    }

    void directoryReadsAsEmptyRoster()
    {
        QVERIFY(QDir().mkdir(QString::fromLatin1(kRosterFileName)));
        const RosterRead read = readRoster();
        // The error text is left open here; only the empty list is required.
        QVERIFY(read.names.isEmpty());
    }

    void writeFailure_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("makeDirectory");
        QTest::newRow("path is a directory") << QString::fromLatin1(kRosterFileName) << true;
        QTest::newRow("missing folder") << "nosuch/PlayerNm.Dat" << false;
        // The target can exist, but the temporary file beside it has a name too long.
        QTest::newRow("no room for the temporary file") << QString(250, QLatin1Char('r')) << false;
    }
    void writeFailure()
    {
        QFETCH(QString, path);
        QFETCH(bool, makeDirectory);
        const QByteArray old("Ann\r\nBob\r\n");
        // Three starting points: a directory in the target's place, an old roster to preserve, or
        // nothing when the path names a folder that does not exist.
        if (makeDirectory)
            QVERIFY(QDir().mkdir(path));
        else if (!path.contains(QLatin1Char('/')))
            writeBytes(path, old);

        const QString error = writeRoster({QStringLiteral("Carl")}, path);
        QVERIFY2(!error.isEmpty(), qPrintable(path));
        if (makeDirectory)
            QVERIFY(QFileInfo(path).isDir());
        else if (!path.contains(QLatin1Char('/')))
            QCOMPARE(readBytes(path), old);
        // Counts hidden entries too, so a temporary file left behind by the failed write would
        // show up as one too many.
        QCOMPARE(QDir().entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(),
                 makeDirectory || !path.contains(QLatin1Char('/')) ? 1 : 0);
    }

    void readOnlyFolderKeepsOldRoster()
    {
        if (runningAsRoot())
            QSKIP("root writes into a read-only folder; tst_faults covers it as an unprivileged "
                  "user");
        const QByteArray old("Ann\r\n");
        writeBytes(QString::fromLatin1(kRosterFileName), old);
        // Without write permission on the folder no new file can be created in it, though the old
        // roster itself stays readable.
        QFile::setPermissions(m_cwd->path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString error = writeRoster({QStringLiteral("Carl")});
        // Restored before the checks, since a failing check returns at once and the folder could
        // then not be emptied on cleanup.
        QFile::setPermissions(m_cwd->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readBytes(QString::fromLatin1(kRosterFileName)), old);
    }

private:
    // Held by pointer so that cleanup() can end its life between rows instead of with the test
    // object.
    std::unique_ptr<TempCwd> m_cwd;
};

QTEST_GUILESS_MAIN(TestRoster)
#include "tst_roster.moc"
