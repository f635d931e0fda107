/*
 * Pins down how a player's history is stored and read back: the text of a record, the lines and
 * scores taken from it, the average, the appending of a game and the names that may become a file.
 * Data-driven tests take their rows from the _data slot of the same name. Tests on files use
 * relative names inside a temporary folder, then compare bytes and the folder's listing, so a lost
 * line and a leftover file both show. Slots that share a name with the function they check call it
 * with yomba:: in front, since the plain name would find the slot itself.
 */
#include "filenames.h"
#include "history.h"
#include "tempcwd.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace yomba;

namespace {

// A fixed time makes the written bytes predictable: a record of this moment starts with
// "2026/12/21|10:43|", which is 17 characters, and its score follows at index 17.
const QDateTime kNow(QDate(2026, 12, 21), QTime(10, 43));

QStringList entries(const QString& path)
{
    // Hidden files are listed too, so a temporary file left behind by a write shows up even if its
    // name starts with a dot. Sorting by name lets two listings be compared as they are.
    return QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init() and cleanup() around each data row as well, so a JANE.DAT written by one
    // row is gone for the next.
    void init() { m_cwd = std::make_unique<TempCwd>(); }
    void cleanup() { m_cwd.reset(); }

    // A converted line is the year-first date followed by the rest, cut at 22 characters. A record
    // as written has 21, so one extra character survives, as in "245X". The lines here that are
    // not converted keep their full length, even beyond 22.
    void readHistoryLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("converted");
        QTest::newRow("old layout")
            << QByteArray("12/21/2026|10:43| 245") << QByteArray("2026/12/21|10:43| 245");
        QTest::newRow("current layout unchanged")
            << QByteArray("2026/12/21|10:43| 245") << QByteArray("2026/12/21|10:43| 245");
        QTest::newRow("old layout, tail beyond 22 dropped")
            << QByteArray("12/21/2026|10:43| 245XYZ") << QByteArray("2026/12/21|10:43| 245X");
        // Only a real month-first date is converted; every other line stays as it is.
        QTest::newRow("month-first shape, shorter than 10 kept")
            << QByteArray("12/21/20") << QByteArray("12/21/20");
        QTest::newRow("third character / alone kept") << QByteArray("12/") << QByteArray("12/");
        QTest::newRow("letter in the year kept")
            << QByteArray("12/21/20x6|10:43| 245 and a remark")
            << QByteArray("12/21/20x6|10:43| 245 and a remark");
        QTest::newRow("not a date at all kept")
            << QByteArray("ab/cd/efgh|notes beyond 22 characters")
            << QByteArray("ab/cd/efgh|notes beyond 22 characters");
        // The ten characters of the date are enough for a conversion; nothing needs to follow
        // them.
        QTest::newRow("date alone converted")
            << QByteArray("12/21/2026") << QByteArray("2026/12/21");
        QTest::newRow("two characters") << QByteArray("12") << QByteArray("12");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void readHistoryLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, converted);
        QCOMPARE(yomba::readHistoryLine(line), converted);
    }

    // The total is right-aligned in four characters and then cut to the first four, so the score
    // field keeps its width whatever the total is. 12345 becomes 1234 and -1234 becomes -123: the
    // cut drops the last digit, not the sign.
    void formatGameRecord_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("245") << 245 << QByteArray("2026/12/21|10:43| 245");
        QTest::newRow("87") << 87 << QByteArray("2026/12/21|10:43|  87");
        QTest::newRow("0") << 0 << QByteArray("2026/12/21|10:43|   0");
        QTest::newRow("five digits keep the first four")
            << 12345 << QByteArray("2026/12/21|10:43|1234");
        QTest::newRow("-5") << -5 << QByteArray("2026/12/21|10:43|  -5");
        QTest::newRow("-1234 cut") << -1234 << QByteArray("2026/12/21|10:43|-123");
    }
    void formatGameRecord()
    {
        QFETCH(int, total);
        QFETCH(QByteArray, record);
        QCOMPARE(yomba::formatGameRecord(kNow, total), record);
        // One-digit months, days, hours and minutes must be padded with zeros, or the score field
        // would not start at index 17.
        QCOMPARE(yomba::formatGameRecord(QDateTime(QDate(2027, 1, 2), QTime(3, 4)), total).left(17),
                 QByteArray("2027/01/02|03:04|"));
    }

    // The field is the four characters from index 17, or fewer when the line ends early. It may
    // start with blanks and a sign, and then digits must run to its end: " 24 " fails on the last
    // blank, while " 24567" is read as " 245".
    void readScoreField_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("score");
        QTest::newRow(" 245") << QByteArray(" 245") << true << 245;
        QTest::newRow("1234") << QByteArray("1234") << true << 1234;
        QTest::newRow("  -5") << QByteArray("  -5") << true << -5;
        QTest::newRow("+7") << QByteArray("+7") << true << 7;
        QTest::newRow("-999") << QByteArray("-999") << true << -999;
        QTest::newRow("one digit, line of 18") << QByteArray("7") << true << 7;
        QTest::newRow("only the first four count") << QByteArray(" 24567") << true << 245;
        QTest::newRow("sign alone +") << QByteArray("+") << false << 0;
        QTest::newRow("sign alone -") << QByteArray("   -") << false << 0;
        QTest::newRow("blanks only") << QByteArray("    ") << false << 0;
        QTest::newRow("trailing blank") << QByteArray(" 24 ") << false << 0;
        QTest::newRow("letter") << QByteArray(" 2x4") << false << 0;
        QTest::newRow("blank after sign") << QByteArray("- 24") << false << 0;
        QTest::newRow("line shorter than 18") << QByteArray() << false << 0;
    }
    void readScoreField()
    {
        QFETCH(QByteArray, field);
        QFETCH(bool, ok);
        QFETCH(int, score);
        int read = 0;
        // The prefix is exactly 17 characters, so the row's text starts at index 17, and an empty
        // field gives a line with no score character at all.
        QCOMPARE(yomba::readScoreField(QByteArray("2026/12/21|10:43|") + field, &read), ok);
        // On failure the return value alone is checked; the 0 in those rows says nothing about
        // what is left in read.
        if (ok)
            QCOMPARE(read, score);
        // This line ends inside the time, before the score field starts, and has to be refused
        // too.
        QVERIFY(!yomba::readScoreField(QByteArray("2026/12/21|10:4"), &read));
    }

    // LF ends a line, and a single CR right before it goes with it; other CRs are data. What
    // follows the last LF is a line only if it is not empty, so "a\r\nb\r\n" gives two lines and
    // "\r\n\n" gives two empty ones.
    void readHistoryFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("lone CR is a character")
            << QByteArray("a\rb\r\n") << QList<QByteArray>{"a\rb"};
        QTest::newRow("only one CR removed") << QByteArray("a\r\r\n") << QList<QByteArray>{"a\r"};
        QTest::newRow("empty lines") << QByteArray("\r\n\n") << QList<QByteArray>{"", ""};
        QTest::newRow("old layout converted") << QByteArray("12/21/2026|10:43| 245\r\n")
                                              << QList<QByteArray>{"2026/12/21|10:43| 245"};
        QTest::newRow("zero bytes") << QByteArray() << QList<QByteArray>{};
    }
    void readHistoryFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        writeBytes(QStringLiteral("JANE.DAT"), bytes);
        const HistoryRead read = yomba::readHistoryFile(QStringLiteral("JANE"));
        // An empty file counts as opened as well; that tells it from a missing one, which also has
        // no lines.
        QVERIFY(read.opened);
        QVERIFY(read.error.isEmpty());
        QCOMPARE(read.lines, lines);
    }

    // A player without a history yet is no error: opened is false and error stays empty. A refused
    // name also leaves opened false but fills error.
    void readHistoryFileMissing()
    {
        const HistoryRead read = yomba::readHistoryFile(QStringLiteral("JANE"));
        QVERIFY(!read.opened);
        QVERIFY(read.lines.isEmpty());
        QVERIFY(read.error.isEmpty());
    }

    // The mean is cut to a whole number, not rounded, and set in four characters: 245 + 198 + 210
    // = 653, divided by 3 is 217.67 and shows as " 217". Lines without a valid score do not count
    // in the divisor, and when no game is left the answer is "   0" instead of a division by zero.
    void playerAverage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("average");
        QTest::newRow("one record of 245") << QByteArray("2026/12/21|10:43| 245\r\n") << " 245";
        QTest::newRow("245, 198, 210")
            << QByteArray("2026/12/21|10:43| 245\r\n2026/12/21|11:43| 198\r\n"
                          "2026/12/21|12:43| 210\r\n")
            << " 217";
        QTest::newRow("245, 244") << QByteArray(
                                         "2026/12/21|10:43| 245\r\n2026/12/21|11:43| 244\r\n")
                                  << " 244";
        // A line without a number in its score field is no game, as on the stat board.
        QTest::newRow("short line is no game")
            << QByteArray("2026/12/21|10:43| 245\r\n2026/12/21|10:43\r\n") << " 245";
        QTest::newRow("not a number is no game")
            << QByteArray("2026/12/21|10:43| 245\r\n2026/12/21|10:43| 24x\r\n") << " 245";
        QTest::newRow("no line holds a number")
            << QByteArray("garbage\r\n2026/12/21|10:43| 24x\r\n") << "   0";
        QTest::newRow("empty lines are no games")
            << QByteArray("\r\n2026/12/21|10:43| 245\r\n\r\n\r\n") << " 245";
        QTest::newRow("old layout") << QByteArray("12/21/2026|10:43|  87\r\n") << "  87";
        QTest::newRow("lone LF, no final line end")
            << QByteArray("2026/12/21|10:43| 100\n2026/12/21|10:43| 200") << " 150";
        // The sum is -3 over two games, so -1.5 becomes -1, as C++ integer division does it;
        // rounding down would give -2.
        QTest::newRow("negative truncated toward zero")
            << QByteArray("2026/12/21|10:43|  -5\r\n2026/12/21|10:43|   2\r\n") << "  -1";
        QTest::newRow("file without lines") << QByteArray() << "   0";
        QTest::newRow("only empty lines") << QByteArray("\r\n\r\n") << "   0";
    }
    void playerAverage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, average);
        writeBytes(QStringLiteral("JANE.DAT"), bytes);
        QCOMPARE(yomba::playerAverage(QStringLiteral("JANE")), average);
    }

    void playerAverageWithoutFile()
    {
        QCOMPARE(yomba::playerAverage(QStringLiteral("JANE")), QStringLiteral("   0"));
        // A folder under the name of a history cannot be read as one; the average treats it like a
        // player without games.
        QVERIFY(QDir().mkdir(QStringLiteral("DIR.DAT")));
        QCOMPARE(yomba::playerAverage(QStringLiteral("DIR")), QStringLiteral("   0"));
    }

    // 300,000 games of 9999 overflow a 32-bit sum.
    void playerAverageOfHugeFile()
    {
        // The sum is 2,999,700,000, above the 2,147,483,647 that a signed 32-bit integer holds,
        // while the average is back at 9999 and fits its four characters.
        const QByteArray line("2026/12/21|10:43|9999\r\n");
        writeBytes(QStringLiteral("JANE.DAT"), line.repeated(300000));
        QCOMPARE(yomba::playerAverage(QStringLiteral("JANE")), QStringLiteral("9999"));
    }

    void firstRecordCreatesFile()
    {
        // An empty string means the record was written; on failure the returned text is not empty.
        QCOMPARE(appendGameRecord(QStringLiteral("JANE"), 245, kNow), QString());
        QCOMPARE(readBytes(QStringLiteral("JANE.DAT")), QByteArray("2026/12/21|10:43| 245\r\n"));
        QCOMPARE(entries(m_cwd->path()), QStringList{QStringLiteral("JANE.DAT")});
        QCOMPARE(yomba::playerAverage(QStringLiteral("JANE")), QStringLiteral(" 245"));
    }

    // An append writes the whole history again: old lines get the same conversion as in
    // readHistoryLine() and end in CR LF, and the new record comes last. So a lone LF becomes CR
    // LF, and a missing final line end is added, without which the new record would be glued to
    // the last old line.
    void appendRewritesFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray added("2026/12/21|10:43|  87\r\n");
        QTest::newRow("old layout converted, new record last")
            << QByteArray("12/20/2026|09:00| 245\r\n01/02/2025|18:30|  12\r\n")
            << QByteArray("2026/12/20|09:00| 245\r\n2025/01/02|18:30|  12\r\n") + added;
        QTest::newRow("mixed layouts")
            << QByteArray("2026/12/20|09:00| 245\r\n12/20/2026|09:00| 1\r\n")
            << QByteArray("2026/12/20|09:00| 245\r\n"
                          "2026/12/20|09:00| 1\r\n") +
                   added;
        // From "x\r\r\n" one CR leaves with the line end and one stays, and writing CR LF puts the
        // first back, so these bytes do not change. The last empty line, ended by LF alone, gains
        // a CR.
        QTest::newRow("empty lines, lone CR and odd lines kept")
            << QByteArray("\r\nab\rc\r\nx\r\r\n\n")
            << QByteArray("\r\nab\rc\r\nx\r\r\n\r\n") + added;
        QTest::newRow("lone LF and no final line end")
            << QByteArray("2026/12/20|09:00| 245\n2026/12/20|09:00| 246")
            << QByteArray("2026/12/20|09:00| 245\r\n2026/12/20|09:00| 246\r\n") + added;
        QTest::newRow("existing empty file") << QByteArray() << added;
        QTest::newRow("a line that only looks month-first kept byte for byte")
            << QByteArray("x:/notes/on/Jane, not a record at all\r\n12/2x/2026|09:00| 245\r\n")
            << QByteArray("x:/notes/on/Jane, not a record at all\r\n12/2x/2026|09:00| 245\r\n") +
                   added;
        // The file is read in pieces; lines longer than a piece come through whole.
        const QByteArray longLine = QByteArray(70000, 'x') + '\r' + QByteArray(70000, 'y');
        // The first line has 140,001 characters with a CR in its middle that must not end it. The
        // second has 65,535 characters and then two CRs, of which one belongs to the line. The
        // third is month-first and far too long: after conversion its 22 characters are the 21 of
        // the record and one t.
        QTest::newRow("lines longer than the read buffer")
            << longLine + "\r\n" + QByteArray(65535, 'z') + "\r\r\n12/20/2026|09:00| 245" +
                   QByteArray(80000, 't') + "\r\n"
            << longLine + "\r\n" + QByteArray(65535, 'z') + "\r\r\n2026/12/20|09:00| 245t\r\n" +
                   added;
    }
    void appendRewritesFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        writeBytes(QStringLiteral("JANE.DAT"), before);
        QCOMPARE(appendGameRecord(QStringLiteral("JANE"), 87, kNow), QString());
        QCOMPARE(readBytes(QStringLiteral("JANE.DAT")), after);
        // The listing must hold JANE.DAT alone, so nothing used for the rewrite may stay behind.
        QCOMPARE(entries(m_cwd->path()), QStringList{QStringLiteral("JANE.DAT")});
    }

    // A folder stands where the file should be, so there is no old history to read. The append has
    // to fail then and leave the folder in place, still empty, with nothing beside it.
    void unreadableFileIsNotReplaced()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("JANE.DAT")));
        QVERIFY(!appendGameRecord(QStringLiteral("JANE"), 245, kNow).isEmpty());
        QVERIFY(QFileInfo(QStringLiteral("JANE.DAT")).isDir());
        QCOMPARE(entries(m_cwd->path()), QStringList{QStringLiteral("JANE.DAT")});
        QVERIFY(entries(QStringLiteral("JANE.DAT")).isEmpty());
    }

    void fileWithoutReadPermissionIsNotReplaced()
    {
        if (runningAsRoot())
            QSKIP("root reads a file without read permission; tst_faults covers it as an "
                  "unprivileged user");
        const QByteArray old("2026/12/20|09:00| 245\r\n");
        writeBytes(QStringLiteral("JANE.DAT"), old);
        // Without the old lines a rewrite would leave a file with the new game alone, so a failed
        // read has to stop the append.
        QVERIFY(QFile::setPermissions(QStringLiteral("JANE.DAT"), QFileDevice::Permissions()));
        const QString error = appendGameRecord(QStringLiteral("JANE"), 87, kNow);
        // The permissions come back before the first check, because a failing QVERIFY leaves the
        // function at once, and readBytes() needs them.
        QFile::setPermissions(QStringLiteral("JANE.DAT"), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readBytes(QStringLiteral("JANE.DAT")), old);
    }

    void failedWriteKeepsOldFile()
    {
        // JANE…JANE.DAT can exist, but the temporary file beside it has a name too long.
        const QString player(251, QLatin1Char('J'));
        const QByteArray old("2026/12/20|09:00| 245\r\n");
        // 251 characters and ".DAT" make 255, the usual limit for a file name on Linux, so this
        // file can be created but one with a longer name cannot.
        writeBytes(historyFileName(player), old);
        QVERIFY(!appendGameRecord(player, 87, kNow).isEmpty());
        QCOMPARE(readBytes(historyFileName(player)), old);
        // One entry means that the failed write left no partial file.
        QCOMPARE(entries(m_cwd->path()).size(), 1);
    }

    void readOnlyFolderKeepsOldFile()
    {
        if (runningAsRoot())
            QSKIP("root writes into a read-only folder; tst_faults covers it as an unprivileged "
                  "user");
        const QByteArray old("2026/12/20|09:00| 245\r\n");
        writeBytes(QStringLiteral("JANE.DAT"), old);
        // Files in the folder can still be reached, but none can be created, renamed or removed in
        // it. JANE.DAT itself stays writable, so an append that wrote straight into it would
        // succeed; the expected error shows that the new contents go through another file first.
        QFile::setPermissions(m_cwd->path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString error = appendGameRecord(QStringLiteral("JANE"), 87, kNow);
        // Write permission returns before the checks, so that the temporary folder can be removed
        // even when one of them fails.
        QFile::setPermissions(m_cwd->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readBytes(QStringLiteral("JANE.DAT")), old);
    }

    // An accepted name is not empty, not "." or "..", stays within U+00FF and holds no slash,
    // backslash or control character; DEL and the range U+0080 to U+009F count as controls too.
    // Three dots are accepted, because it is the one-dot and two-dot names that mean folders.
    void playerNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "JANE" << true;
        QTest::newRow("blanks and punctuation") << " a.b c-d " << true;
        QTest::newRow("e acute") << "Ren\u00e9" << true;
        QTest::newRow("y diaeresis, last of Latin-1") << "\u00ff" << true;
        QTest::newRow("three dots") << "..." << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow(".") << "." << false;
        QTest::newRow("..") << ".." << false;
        QTest::newRow("../x") << "../x" << false;
        QTest::newRow("a/b") << "a/b" << false;
        QTest::newRow("a\\b") << "a\\b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        // The explicit length of 3 keeps the NUL inside the string; without it the text would end
        // after "a" and be an ordinary name.
        QTest::newRow("NUL") << QString::fromLatin1("a\0b", 3) << false;
        QTest::newRow("DEL") << "a\x7f" << false;
        QTest::newRow("C1 control 0x85") << "a\u0085" << false;
        QTest::newRow("C1 control 0x9f") << "\u009f" << false;
        QTest::newRow("outside Latin-1") << "\u03a9mega" << false;
        QTest::newRow("outside the BMP") << "a\U0001F3B2" << false;
    }
    void playerNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        // The text starts out filled, so an accepted name passes only if the function clears it.
        QString why = QStringLiteral("stale");
        QCOMPARE(isSafePlayerName(name, &why), safe);
        QCOMPARE(why.isEmpty(), safe);
        // The reason is optional; leaving the argument out must not change the answer.
        QCOMPARE(isSafePlayerName(name), safe);
    }

    // Every history operation on a refused name leaves every file alone, inside and outside.
    void hostileNamesTouchNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("../x") << "../x";
        QTest::newRow("a/b") << "a/b";
        QTest::newRow("a\\b") << "a\\b";
        QTest::newRow("..") << "..";
        QTest::newRow(".") << ".";
        QTest::newRow("empty") << QString();
        QTest::newRow("newline") << "x\n";
        QTest::newRow("outside Latin-1") << "x\u0100";
    }
    void hostileNamesTouchNoFile()
    {
        QFETCH(QString, name);
        // work/ is the current directory; x.DAT lies above it, a/b.DAT, a\b.DAT and the dot files
        // in it.
        const QByteArray record("2026/12/20|09:00| 500\r\n");
        QVERIFY(QDir().mkpath(QStringLiteral("work/a")));
        QVERIFY(QDir::setCurrent(QStringLiteral("work")));
        // If a refused name were used after all, it would hit a real file: "../x" leads to
        // ../x.DAT, the empty name to .DAT, "." to ..DAT and ".." to ...DAT. The files hold a 500,
        // so reading one would show in the average and writing one in the bytes.
        writeBytes(QStringLiteral("../x.DAT"), record);
        writeBytes(QStringLiteral("a/b.DAT"), record);
        writeBytes(QStringLiteral("a\\b.DAT"), record);
        writeBytes(QStringLiteral(".DAT"), record);
        writeBytes(QStringLiteral("..DAT"), record);
        writeBytes(QStringLiteral("...DAT"), record);
        // Both listings are taken before the calls. For the names with a newline or U+0100 no file
        // is prepared, so one made for them would show as a new entry.
        const QStringList above = entries(QStringLiteral(".."));
        const QStringList here = entries(QStringLiteral("."));

        const HistoryRead read = yomba::readHistoryFile(name);
        QVERIFY(!read.opened);
        QVERIFY(read.lines.isEmpty());
        QVERIFY(!read.error.isEmpty());
        QCOMPARE(yomba::playerAverage(name), QStringLiteral("   0"));
        const QString error = appendGameRecord(name, 87, kNow);
        QVERIFY(error.contains(QLatin1String("not recorded")));

        QCOMPARE(entries(QStringLiteral("..")), above);
        QCOMPARE(entries(QStringLiteral(".")), here);
        QCOMPARE(entries(QStringLiteral("a")), QStringList{QStringLiteral("b.DAT")});
        for (const char* file : {"../x.DAT", "a/b.DAT", "a\\b.DAT", ".DAT", "..DAT", "...DAT"})
            QCOMPARE(readBytes(QString::fromLatin1(file)), record);
    }

    void latin1NameKeepsHistory()
    {
        const QString name = QStringLiteral("Ren\u00e9");
        // The first call creates the file, and the second has to find it again under the same
        // encoded name: (245 + 87) / 2 = 166. If the two calls used different names, the average
        // would miss a game and the folder would hold two files.
        QCOMPARE(appendGameRecord(name, 245, kNow), QString());
        QCOMPARE(appendGameRecord(name, 87, kNow), QString());
        QCOMPARE(yomba::playerAverage(name), QStringLiteral(" 166"));
        QCOMPARE(entries(m_cwd->path()), QStringList{historyFileName(name)});
    }

private:
    std::unique_ptr<TempCwd> m_cwd;
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
