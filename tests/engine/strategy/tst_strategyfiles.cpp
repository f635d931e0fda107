/*
 * Checks how solved strategy tables are kept on disk and got back: the file readers and writer,
 * obtainStrategy() choosing between cache, packaged table and fresh computation, the provider that
 * does this on a worker, and the command built on them. initTestCase() solves one small rule set,
 * and its bytes and start value are the yardstick for the tests of that table. init() then gives
 * each test and each data row a new temporary folder. The damage rows serve two tests:
 * makeUnsound() spoils one thing in a sound file, which the readers must refuse and
 * obtainStrategy() must replace by computing. The command runs as a separate process, its cache
 * pointed into the same folder.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <bit>
#include <cstring>
#include <memory>
#include <random>

#include "strategy/states.h"
#include "strategy/strategy.h"
#include "strategy/target.h"
#include "strategycache.h"
#include "strategyprovider.h"
#include "testrules.h"

using namespace yomba;
using namespace yomba::strategy;

namespace {

// The engine's bytes as a QByteArray, the type the file functions take. The tests compare tables
// by these bytes, so a single differing bit in a single state shows, where comparing start values
// alone could miss it.
QByteArray bytesOf(const Strategy& s)
{
    const std::vector<std::byte> b = s.toBytes();
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a caller that
// needs to tell the two apart must check for itself.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes into the file that stands at the path, emptying it first. A failed QVERIFY or QCOMPARE
// returns from this helper only: the failure is recorded, but the calling test runs on.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The rows of the file tests: what is put where a table is looked for.
enum class Unsound {
    Missing,
    Folder,
    Pipe,
    Empty,
    Header,
    Magic,
    Version,
    Rules,
    Truncated,
    Extended,
    Damaged,
    Checksum,
    // The claimed size does not fit in 32 bits, so a reader that narrows it would work with a
    // different number.
    HugeHeader,
    // The claimed size still fits in a signed 32-bit integer (2,000,000,000 against a limit of
    // 2,147,483,647), so a check against that limit alone would let it through.
    BigHeader,
    OtherSolver,
    // The one row whose file is sound as a file: size, fingerprint and checksum hold, and only the
    // values are wrong.
    Halved
};

// The rows for both unsoundFilesAreRefused() and unsoundCacheIsRecomputed(). A new kind needs an
// enumerator, a row here and a case in makeUnsound(); both tests then cover it.
void addUnsoundFiles()
{
    QTest::addColumn<Unsound>("unsound");
    QTest::newRow("missing") << Unsound::Missing;
    QTest::newRow("a folder") << Unsound::Folder;
    QTest::newRow("a pipe") << Unsound::Pipe;
    QTest::newRow("empty") << Unsound::Empty;
    QTest::newRow("short of a header") << Unsound::Header;
    QTest::newRow("not a table") << Unsound::Magic;
    QTest::newRow("an old format version") << Unsound::Version;
    QTest::newRow("other rules") << Unsound::Rules;
    QTest::newRow("truncated") << Unsound::Truncated;
    QTest::newRow("extended") << Unsound::Extended;
    QTest::newRow("a damaged payload") << Unsound::Damaged;
    QTest::newRow("a wrong checksum") << Unsound::Checksum;
    QTest::newRow("a header of 20 GB, the file as long") << Unsound::HugeHeader;
    QTest::newRow("a header of 2 GB, the file as long") << Unsound::BigHeader;
    QTest::newRow("another solver version") << Unsound::OtherSolver;
    QTest::newRow("every value halved, the checksum made to match") << Unsound::Halved;
}

// The problem a row must be refused for, where one reason alone will do.
QString expectedProblem(Unsound unsound)
{
    // The default is an empty QString, which contains() finds in any text, so for the other rows
    // it is enough that the table is refused. The named rows are stricter because another check
    // could refuse them first and hide that the intended one no longer works.
    switch (unsound) {
    case Unsound::HugeHeader:
    case Unsound::BigHeader:
        return QStringLiteral("a table of these rules has");
    case Unsound::Halved:
        return QStringLiteral("differ from the solver's");
    default:
        return QString();
    }
}

// The payload size field of a table file, and the file made as long as it says (sparse).
void claimPayload(const QString& at, std::uint64_t size)
{
    // ReadWrite without Truncate keeps the header and payload already there, so only the size
    // field changes.
    QFile f(at);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // The header is 32 bytes long, with the payload size in bytes 16 to 23 and the payload right
    // after the header.
    QVERIFY(f.seek(16));
    QByteArray field;
    // Lowest byte first, whatever the machine's own byte order. 2,000,000,000 is 0x77359400, so
    // the bytes written are 00 94 35 77 00 00 00 00.
    for (int i = 0; i < 8; ++i)
        field.append(char((size >> (8 * i)) & 0xff));
    QCOMPARE(f.write(field), 8);
    // With the length matching the claim, comparing the header with the file's length finds
    // nothing wrong. Only knowing how large a table of these rules is can refuse it, and that has
    // to happen before memory is taken for the claimed size.
    QVERIFY(f.resize(qint64(32 + size)));
}

} // namespace

// Lets the enum travel through addColumn() and QFETCH. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace the enum lives in.
Q_DECLARE_METATYPE(Unsound)

class TestStrategyFiles : public QObject {
    Q_OBJECT

    const Rules m_rules{testing::tinyRuleSet("flush-straight")};
    // Lends only its fingerprint: makeUnsound() writes the right payload under it, so the
    // fingerprint is the one thing that does not match.
    const Rules m_otherRules{testing::tinyRuleSet("yomba-sixes")};
    // Six turns, more than the spot-check reaches, and a table of several pages (some 25 KB).
    const Rules m_upperRules{testing::fromYombaRows(
        "upper", {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes}, false, true)};
    // Solved on first use by upperTable() and kept for the rest of the run, since the test
    // functions all run on one object. It must not be changed by a test: later ones compare
    // against it.
    std::optional<Strategy> m_upperTable;

    const Strategy& upperTable()
    {
        if (!m_upperTable)
            m_upperTable = Strategy::build(m_upperRules);
        return *m_upperTable;
    }
    // Solved once in initTestCase(); the reference for the start value and for the advice the
    // command prints.
    std::optional<Strategy> m_table;
    // The bytes of m_table. A computed table is compared with them byte for byte, which relies on
    // the solver giving identical results on each run.
    QByteArray m_payload;
    // Replaced by init() before each test function and each data row. Dropping the old folder
    // deletes it with its contents, so no cache file from one row can be picked up by the next.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }

    // The exit code stays -1 when the process did not start, did not finish in time or crashed, so
    // it can never be taken for one of the command's own codes 0, 1 and 2.
    struct Run {
        int exitCode = -1;
        QString out, err;
    };
    // Runs a command to its end and collects what it printed. By default this is the command built
    // with the tests' rule sets; gameCommandListsItsRows() passes the game's own. With home false
    // the process has neither of the two variables a cache folder is derived from.
    Run command(const QStringList& args, const char* program = YOMBA_STRATEGY_TEST_COMMAND,
                bool home = true) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set for the child process only. Without it the command would read and write the cache of
        // whoever runs the tests, and a table left there would make the "computed on" checks fail.
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir->filePath(QStringLiteral("cache")));
        if (!home) {
            // Both have to go: with HOME alone removed, the cache folder set above would still be
            // found.
            env.remove(QStringLiteral("XDG_CACHE_HOME"));
            env.remove(QStringLiteral("HOME"));
        }
        p.setProcessEnvironment(env);
        p.start(QString::fromLocal8Bit(program), args);
        // Two minutes, after which an empty Run is returned; the QProcess going out of scope then
        // kills a process that is still running.
        if (!p.waitForFinished(120000))
            return {};
        // After a crash exitCode() means nothing, so it is replaced by -1.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

    // A sound file of the rules at path, then the change a row asks for.
    void makeUnsound(const QString& at, Unsound unsound)
    {
        // Starting from a sound file means that the change made below is the sole reason for a
        // refusal. Cases that work on the path itself return from the switch; those that edit the
        // bytes in b break out of it and are written back at the end.
        QCOMPARE(writeStrategyFile(at, m_rules.fingerprint(), m_payload), QString());
        QByteArray b = fileBytes(at);
        switch (unsound) {
        case Unsound::Missing:
            QVERIFY(QFile::remove(at));
            return;
        case Unsound::Folder:
            QVERIFY(QFile::remove(at));
            QVERIFY(QDir().mkpath(at));
            return;
        case Unsound::Pipe:
            QVERIFY(QFile::remove(at));
            // An ordinary open of a pipe for reading waits until somebody opens it for writing,
            // and nobody does here. A reader that did not look at the kind of file first would
            // hang instead of failing.
            QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
            return;
        case Unsound::Empty:
            b.clear();
            break;
        case Unsound::Header:
            // 20 bytes reach into the size field but not to the checksum, so the 32-byte header is
            // incomplete.
            b.truncate(20);
            break;
        case Unsound::Magic:
            b[0] = 'X';
            break;
        case Unsound::Version:
            // Byte 4, right after the four letters at the start, holds the low byte of the format
            // version.
            b[4] = char(kStrategyFileVersion - 1);
            break;
        case Unsound::Rules:
            // Written anew under the other fingerprint, so size and checksum fit the payload and
            // only the rules differ.
            QCOMPARE(writeStrategyFile(at, m_otherRules.fingerprint(), m_payload), QString());
            return;
        case Unsound::Truncated:
            // One byte less than the header says; the Extended case has one byte more. Both
            // lengths are off by the least possible amount, so a reader has to compare them
            // exactly.
            b.chop(1);
            break;
        case Unsound::Extended:
            b.append('\0');
            break;
        case Unsound::Damaged:
            // Flips one bit in the middle of the file. That lies in the payload, as the payload is
            // itself longer than the 32-byte file header; the length is unchanged, so the checksum
            // has to find it.
            b[b.size() / 2] = char(b[b.size() / 2] ^ 0x04);
            break;
        case Unsound::Checksum:
            // Byte 24 is the first of the stored checksum. Here the payload is intact and the
            // checksum is what is wrong, the reverse of the Damaged case.
            b[24] = char(b[24] ^ 0x01);
            break;
        case Unsound::HugeHeader:
            claimPayload(at, 20'000'000'000ull);
            return;
        case Unsound::BigHeader:
            claimPayload(at, 2'000'000'000ull);
            return;
        case Unsound::OtherSolver:
            // The fingerprint takes in the solver's version, so raising kSolverVersion makes
            // existing tables count as foreign even though the rules are the same.
            QCOMPARE(writeStrategyFile(at, m_rules.fingerprint(kSolverVersion - 1), m_payload),
                     QString());
            return;
        case Unsound::Halved: {
            // The engine's header (32 bytes) ends in the start value, a double; a float a state.
            QByteArray p = m_payload;
            // Halves the number stored at a byte position: the bytes are gathered lowest first,
            // read as a double (8 bytes) or a float (4 bytes), halved and put back the same way. A
            // float of 1.0, 0x3f800000, becomes 0.5, 0x3f000000.
            auto halve = [&](int at, int bytes) {
                std::uint64_t v = 0;
                for (int i = 0; i < bytes; ++i)
                    v |= std::uint64_t(static_cast<unsigned char>(p[at + i])) << (8 * i);
                if (bytes == 8)
                    v = std::bit_cast<std::uint64_t>(std::bit_cast<double>(v) / 2);
                else
                    v = std::bit_cast<std::uint32_t>(
                        std::bit_cast<float>(static_cast<std::uint32_t>(v)) / 2);
                for (int i = 0; i < bytes; ++i)
                    p[at + i] = char((v >> (8 * i)) & 0xff);
            };
            // The start value is halved together with the states so that the two still agree. If
            // they did not, that mismatch could be the reason for the refusal, instead of the
            // comparison with the solver this row is for.
            halve(24, 8);
            for (int at = 32; at < p.size(); at += 4)
                halve(at, 4);
            // Writing through writeStrategyFile() gives the altered payload a matching checksum,
            // which editing the bytes of the finished file would not.
            QCOMPARE(writeStrategyFile(at, m_rules.fingerprint(), p), QString());
            return;
        }
        }
        putFile(at, b);
    }

private slots:
    void initTestCase()
    {
        // Moves the standard folders of this process to Qt's test locations, away from the user's
        // own. It has no effect on the commands started as separate processes; command() sets
        // their cache folder.
        QStandardPaths::setTestModeEnabled(true);
        m_table = Strategy::build(m_rules);
        m_payload = bytesOf(*m_table);
    }
    void init()
    {
        // The new folder is made before the old one is deleted, so the two never share a path.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void soundFileRoundTrips()
    {
        const QString at = path("sub/strategy.table"); // the folder is made
        QCOMPARE(writeStrategyFile(at, m_rules.fingerprint(), m_payload), QString());
        // The reader is told the payload size that a table of these rules must have, which lets it
        // refuse a header with another size without trusting the size the file claims.
        const StrategyFileRead read = readStrategyFile(at, m_rules.fingerprint(), m_payload.size());
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.payload, m_payload);
        QCOMPARE(fileBytes(at).left(4), QByteArray("YSTB"));
    }

    void unsoundFilesAreRefused_data() { addUnsoundFiles(); }
    void unsoundFilesAreRefused()
    {
        QFETCH(Unsound, unsound);
        const QString at = path("strategy.table");
        makeUnsound(at, unsound);
        // readStrategyFile() looks at the container only and would rightly accept the halved
        // table. Its values are judged by readStrategyTable() below.
        if (unsound != Unsound::Halved) { // a sound file of unsound values
            const StrategyFileRead read =
                readStrategyFile(at, m_rules.fingerprint(), m_payload.size());
            QVERIFY(!read.problem.isEmpty());
            QVERIFY(read.payload.isEmpty());
        }
        QString problem;
        // Here the rules themselves are passed, so the values are checked as well as the file, and
        // every row must be refused, the halved one included.
        QVERIFY(!readStrategyTable(at, m_rules, problem));
        QVERIFY2(problem.contains(expectedProblem(unsound)), qPrintable(problem));
    }

    // An unsound cache is never trusted: the table is computed and the cache made sound again,
    // unless a folder stands in its way.
    void unsoundCacheIsRecomputed_data() { addUnsoundFiles(); }
    void unsoundCacheIsRecomputed()
    {
        QFETCH(Unsound, unsound);
        const StrategyFiles files{path("strategy.table"), QString()};
        makeUnsound(files.cache, unsound);
        const ObtainedStrategy got = obtainStrategy(m_rules, files, {});
        QVERIFY(got.strategy);
        QCOMPARE(int(got.source), int(ObtainedStrategy::Source::Computed));
        // A reason is given even where the cache is simply missing, so this holds for all the
        // rows.
        QVERIFY(!got.cacheProblem.isEmpty());
        QCOMPARE(bytesOf(*got.strategy), m_payload);
        // A folder cannot be replaced by a file. The computed table is still handed out, and the
        // failed write is only reported beside it.
        if (unsound == Unsound::Folder) {
            QVERIFY(!got.writeProblem.isEmpty());
        } else {
            QCOMPARE(got.writeProblem, QString());
            // Read back through the checking reader, so the file now at the path is sound and not
            // merely present. For the pipe row this also shows that a regular file has taken the
            // pipe's place.
            QCOMPARE(readStrategyFile(files.cache, m_rules.fingerprint(), m_payload.size()).payload,
                     m_payload);
        }
    }

    void soundCacheIsUsed()
    {
        // Nothing is ever written at the packaged path, so the result can only come from the
        // cache.
        const StrategyFiles files{path("strategy.table"), path("packaged.table")};
        QCOMPARE(writeStrategyFile(files.cache, m_rules.fingerprint(), m_payload), QString());
        const ObtainedStrategy got = obtainStrategy(m_rules, files, {});
        QCOMPARE(int(got.source), int(ObtainedStrategy::Source::Cache));
        QCOMPARE(got.strategy->newGameValue(), m_table->newGameValue());
    }

    // A packaged table stands in for a missing cache, its values read in place from the mapped
    // file; the table and its copies stay whole while the file is replaced or removed. One that
    // is unsound is recomputed too.
    void packagedTableIsCheckedLikeTheCache()
    {
        const StrategyFiles files{path("strategy.table"), path("packaged.table")};
        QCOMPARE(writeStrategyFile(files.packaged, m_rules.fingerprint(), m_payload), QString());
        ObtainedStrategy got = obtainStrategy(m_rules, files, {});
        QCOMPARE(int(got.source), int(ObtainedStrategy::Source::Package));
        QVERIFY(got.strategy->viewsItsBytes());
        // Taking the packaged table leaves the cache unwritten; only a computed table is kept
        // there, as the second half of this test shows.
        QVERIFY(!QFileInfo::exists(files.cache));
        // Made while the packaged file is still sound. It is a second holder of the same table,
        // checked again after the file has changed and after it is gone.
        const std::optional<Strategy> copy = got.strategy;

        makeUnsound(files.packaged, Unsound::Damaged);
        QCOMPARE(bytesOf(*copy), m_payload);
        // The assignment drops the first table from got, so from here on copy alone keeps those
        // bytes alive.
        got = obtainStrategy(m_rules, files, {});
        QCOMPARE(int(got.source), int(ObtainedStrategy::Source::Computed));
        QVERIFY(!got.packageProblem.isEmpty());
        // With the package unsound and no cache there, the table was computed and then written to
        // the cache, not to the packaged path.
        QCOMPARE(readStrategyFile(files.cache, m_rules.fingerprint(), m_payload.size()).payload,
                 m_payload);
        QVERIFY(QFile::remove(files.packaged));
        QCOMPARE(bytesOf(*copy), m_payload);
    }

    // Bytes read in place where they are aligned for a float, copied where they are not, and
    // checked alike either way.
    void viewedBytesAreCheckedAsCopied_data()
    {
        QTest::addColumn<int>("offset");  // of the bytes in their buffer
        QTest::addColumn<bool>("damage"); // the last value made negative
        QTest::addColumn<bool>("viewed");
        QTest::newRow("aligned") << 0 << false << true;
        QTest::newRow("not aligned") << 1 << false << false;
        QTest::newRow("aligned, a value below 0") << 0 << true << true;
        QTest::newRow("not aligned, a value below 0") << 1 << true << false;
    }
    void viewedBytesAreCheckedAsCopied()
    {
        QFETCH(int, offset);
        QFETCH(bool, damage);
        QFETCH(bool, viewed);
        // A vector of floats, so that its start is aligned for a float and offset 1 is certain not
        // to be. The extra element leaves room for the shift: a payload of N bytes at offset 1
        // ends at byte N + 1 of a buffer of N + 4.
        auto buffer = std::make_shared<std::vector<float>>(m_payload.size() / 4 + 1);
        auto* bytes = reinterpret_cast<std::byte*>(buffer->data()) + offset;
        std::memcpy(bytes, m_payload.constData(), std::size_t(m_payload.size()));
        // The last byte of the payload is the top byte of the last float, as floats are stored
        // lowest byte first; 0x80 there is its sign bit.
        if (damage)
            bytes[m_payload.size() - 1] |= std::byte(0x80);
        const std::span<const std::byte> view(bytes, std::size_t(m_payload.size()));
        std::string problem;
        // The buffer is passed along as the owner of the bytes, which is what lets the table
        // outlive the test's own pointer to them.
        const std::optional<Strategy> table = Strategy::viewBytes(m_rules, view, buffer, &problem);
        if (damage) {
            QVERIFY(!table);
            // The same words for the aligned and the shifted bytes: the check must not depend on
            // whether the table is viewed or copied.
            QCOMPARE(problem, std::string("a strategy table with a value that cannot be"));
            return;
        }
        QVERIFY2(table, problem.c_str());
        QCOMPARE(table->viewsItsBytes(), viewed);
        // From here only the table can be keeping the memory alive. If it held a bare view, the
        // comparison below would read freed memory.
        buffer.reset(); // the table holds what it views
        QCOMPARE(bytesOf(*table), m_payload);
    }

    // A table whose checksum holds but whose values the rules cannot give is refused in the
    // pass that reads it, beyond the turns the spot-check recomputes too, and computed again.
    void valuesBeyondTheRulesAreRefused_data()
    {
        QTest::addColumn<int>("fromTurns"); // every state of at least this many turns left
        QTest::addColumn<float>("value");
        QTest::newRow("1e8 from four turns left, the start value to match") << 4 << 1e8f;
        QTest::newRow("10,000 at the start alone, the start value to match") << 6 << 1e4f;
    }
    // Overwrites the upper layers of a sound table with one value. States are numbered by turns
    // left, so those from layerBegin(n) to the end have at least n turns to go; with n = 6, all
    // the turns there are, only the start is changed.
    void valuesBeyondTheRulesAreRefused()
    {
        QFETCH(int, fromTurns);
        QFETCH(float, value);
        const Strategy& sound = upperTable();
        const StateIndex& index = *m_upperRules.index();
        QCOMPARE(index.turns(), 6);
        QByteArray p = bytesOf(sound);
        // Puts the low bytes of v into the payload, lowest first. State 0 lies at byte 32 and
        // state 10 at byte 32 + 4 * 10 = 72.
        auto put = [&](int at, std::uint64_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                p[at + i] = char((v >> (8 * i)) & 0xff);
        };
        // The engine's header of 32 bytes ends in the start value, a double; a float a state.
        for (std::int64_t state = index.layerBegin(fromTurns); state < index.states(); ++state)
            put(32 + 4 * int(state), std::bit_cast<std::uint32_t>(value), 4);
        // Keeps the header's start value equal to the altered start state, so the table cannot be
        // refused merely because the two disagree.
        put(24, std::bit_cast<std::uint64_t>(double(value)), 8);
        const StrategyFiles files{path("strategy.table"), QString()};
        QCOMPARE(writeStrategyFile(files.cache, m_upperRules.fingerprint(), p), QString());

        const ObtainedStrategy got = obtainStrategy(m_upperRules, files, {});
        QCOMPARE(int(got.source), int(ObtainedStrategy::Source::Computed));
        // The exact text matters: it belongs to the check of each value while reading, not to the
        // comparison with the solver, whose message says that the values differ.
        QCOMPARE(got.cacheProblem, QStringLiteral("a strategy table with a value that cannot be"));
        QCOMPARE(got.strategy->newGameValue(), sound.newGameValue());
    }

    // A table taken from its file stays whole whatever then happens to the file: shortened,
    // written over in place, or emptied for a copy of the same table to be written into it.
    void tableOutlivesChangesToItsFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("shortened to 100 bytes") << QStringLiteral("shorten");
        QTest::newRow("random bytes written over it") << QStringLiteral("random");
        QTest::newRow("the same table copied over it") << QStringLiteral("copy");
    }
    void tableOutlivesChangesToItsFile()
    {
        QFETCH(QString, change);
        const QByteArray payload = bytesOf(upperTable());
        // The cut to 100 bytes must take whole pages away. On Linux, touching a page of a mapped
        // file that lies past the file's new end kills the process with SIGBUS, while a cut within
        // the last page might go unnoticed.
        QVERIFY(payload.size() > 4 * 4096); // pages beyond any cut
        const StrategyFiles files{path("strategy.table"), QString()};
        QCOMPARE(writeStrategyFile(files.cache, m_upperRules.fingerprint(), payload), QString());
        const QByteArray file = fileBytes(files.cache);
        const ObtainedStrategy got = obtainStrategy(m_upperRules, files, {});
        QCOMPARE(int(got.source), int(ObtainedStrategy::Source::Cache));
        const Strategy& held = *got.strategy;
        const InTurn position{held.newGame(), testing::diceFrom("66521"), 2};
        // Advice is taken before and after the change because it reads many states of the table by
        // way of the engine, where bytesOf() only copies them out.
        const std::vector<Choice> before = held.advise(position);

        QFile f(files.cache);
        if (change == QLatin1String("shorten")) {
            // Shortens the same file in place instead of putting a new one under its name, so
            // anything still reading from that file would be affected.
            QVERIFY(f.resize(100));
        } else if (change == QLatin1String("random")) {
            QVERIFY(f.open(QIODevice::ReadWrite));
            std::mt19937 rng(7);
            // As long as the file and written without emptying it first, so the length stays the
            // same and only the contents change. The fixed seed makes a failure repeatable.
            QByteArray noise(file.size(), '\0');
            for (char& c : noise)
                c = char(rng());
            QCOMPARE(f.write(noise), noise.size());
            f.close();
        } else {
            // As a copy writes it: emptied first, and the table read in between.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // At this moment the file is empty, the worst point of a copy in progress, and the
            // table must already read whole.
            QCOMPARE(bytesOf(held), payload);
            QCOMPARE(f.write(file), file.size());
            f.close();
        }
        QCOMPARE(bytesOf(held), payload);
        const std::vector<Choice> after = held.advise(position);
        QCOMPARE(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            QCOMPARE(after[i].expectedTotal, before[i].expectedTotal);
    }

    void cacheFolderIsTheUsersCacheOfTheGame()
    {
        // Only the last part of the path is compared: where the folder lies depends on the user,
        // the system and the test mode set in initTestCase().
        QCOMPARE(QFileInfo(strategyCacheFolder()).fileName(), QStringLiteral("yomba"));
        QCOMPARE(QFileInfo(strategyFilesFor(QStringLiteral("yomba")).cache).fileName(),
                 QStringLiteral("strategy.table"));
    }

    // The first request computes on a worker, reporting progress, and never hands the table
    // over inside request(); a second request changes nothing; the next provider reads the cache.
    void providerComputesOnceThenReadsTheCache()
    {
        const StrategyFiles files{path("strategy.table"), QString()};
        {
            StrategyProvider provider(testing::tinyRuleSet("flush-straight"), files);
            // The spies are attached before request(), so that no signal can be missed.
            QSignalSpy progress(&provider, &StrategyProvider::progress);
            QSignalSpy ready(&provider, &StrategyProvider::ready);
            provider.request();
            provider.request();
            // The worker may already be done, but its result arrives through the event loop, which
            // has not run since request(). A caller can therefore connect to ready() after
            // request() and still get it.
            QVERIFY(!provider.isReady());
            QVERIFY(ready.wait(60000));
            // Two requests, one signal: the second neither starts another computation nor repeats
            // the announcement.
            QCOMPARE(ready.count(), 1);
            QVERIFY(!progress.isEmpty());
            double last = 0;
            for (const QList<QVariant>& signal : progress) {
                // Progress may repeat a value but never goes back, and it ends at exactly 1.
                QVERIFY(signal.at(0).toDouble() >= last);
                last = signal.at(0).toDouble();
            }
            QCOMPARE(last, 1.0);
            QCOMPARE(int(provider.result()->source), int(ObtainedStrategy::Source::Computed));
            QCOMPARE(provider.strategy()->newGameValue(), m_table->newGameValue());
        }
        StrategyProvider again(testing::tinyRuleSet("flush-straight"), files);
        QSignalSpy progress(&again, &StrategyProvider::progress);
        QSignalSpy ready(&again, &StrategyProvider::ready);
        again.request();
        QVERIFY(ready.wait(60000));
        QCOMPARE(int(again.result()->source), int(ObtainedStrategy::Source::Cache));
        // Reading the cache reports no progress, so a progress display must not wait for a first
        // signal before it expects ready().
        QVERIFY(progress.isEmpty());
    }

    // Destroyed in the middle of a computation, the provider stops its worker and waits for it:
    // nothing is delivered or cached afterwards. The game of seven rows takes far longer than
    // the first progress signal needs to arrive.
    void providerStopsItsWorkerWhenDestroyed()
    {
        const StrategyFiles files{path("strategy.table"), QString()};
        // Created with new and not held by a smart pointer, because deleteLater() below destroys
        // it.
        auto* provider = new StrategyProvider(
            testing::fromYombaRows(
                "upper-flush", {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, RowFl},
                true, true),
            files);
        const QPointer<StrategyProvider> alive(provider);
        QSignalSpy ready(provider, &StrategyProvider::ready);
        // The first progress signal proves that the worker is in the middle of its computation.
        // deleteLater() defers the destruction to the event loop, so the provider is not destroyed
        // inside its own signal.
        connect(provider, &StrategyProvider::progress, provider, &QObject::deleteLater);
        provider->request();
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 60000);
        // Gives anything the worker had already queued a chance to arrive, so that the count of 0
        // below means something.
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 0);
        QVERIFY(!QFileInfo::exists(files.cache));
    }

    // The command, with the tests' rule sets and the cache in a folder of the test's own.
    void commandGivesTheValueAndKeepsTheTable()
    {
        const QString value = QString::number(m_table->newGameValue(), 'f', 4);
        Run r = command({QStringLiteral("--rules"), QStringLiteral("flush-straight")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(QStringLiteral("expected score:  ") + value), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("computed on")));
        // The same command again: the first run kept its table, so this one must read it and give
        // the same value. The third run finds that table too but must compute, as --no-cache tells
        // it to.
        r = command({QStringLiteral("--rules"), QStringLiteral("flush-straight")});
        QVERIFY2(r.out.contains(
                     QStringLiteral("read from ") +
                     m_dir->filePath(QStringLiteral("cache/yomba/strategy-flush-straight.table"))),
                 qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("expected score:  ") + value));
        r = command({QStringLiteral("--rules"), QStringLiteral("flush-straight"),
                     QStringLiteral("--no-cache")});
        QVERIFY(r.out.contains(QStringLiteral("computed on")));
    }

    void commandAdvisesEveryChoice()
    {
        const Run r =
            command({QStringLiteral("--rules"), QStringLiteral("flush-straight"),
                     QStringLiteral("--advise"), QStringLiteral("--dice"),
                     QStringLiteral("1g2g3g4g6p"), QStringLiteral("--rolls"), QStringLiteral("1"),
                     QStringLiteral("--open"), QStringLiteral("fl"), QStringLiteral("--doubler"),
                     QStringLiteral("no"), QStringLiteral("--points"), QStringLiteral("10")});
        QCOMPARE(r.exitCode, 0);
        // The position the command's options describe, built by hand: 1 is green and 2 is pink, so
        // 1g2g3g4g6p becomes the faces 1 2 3 4 6 with the colours 1 1 1 1 2. Of the two rows only
        // the first, the Flush, is open.
        InTurn p{m_table->newGame(), {{1, 2, 3, 4, 6}, {1, 1, 1, 1, 2}}, 1};
        p.card.usesLeft = {1, 0};
        p.card.doublerAvailable = false;
        p.card.points = 10;
        const std::vector<Choice> choices = m_table->advise(p);
        const QStringList lines = r.out.trimmed().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), qsizetype(choices.size()) + 1); // the dice, then a line a choice
        // With only the Flush open and one roll left, keeping the four green dice and throwing the
        // pink one has to come first.
        QVERIFY2(lines[1].startsWith(QStringLiteral("  1. hold 1g 2g 3g 4g ")),
                 qPrintable(lines[1]));
        QVERIFY(lines[1].endsWith(QString::number(choices.front().expectedTotal, 'f', 4)));
    }

    // With --beat: every choice's chance to end above the target, two decimals and a per cent
    // sign, best first, the expected total beside it; a position of more turns left is refused
    // before any table is sought.
    void commandAdvisesEveryChoiceToBeat()
    {
        const Run r = command(
            {QStringLiteral("--rules"), QStringLiteral("flush-straight"),
             QStringLiteral("--advise"), QStringLiteral("--dice"), QStringLiteral("1g2g3g4g6p"),
             QStringLiteral("--rolls"), QStringLiteral("1"), QStringLiteral("--points"),
             QStringLiteral("10"), QStringLiteral("--beat"), QStringLiteral("60")});
        QCOMPARE(r.exitCode, 0);
        // No --open is given, so both rows are still open as in a new game; only the points differ
        // from it.
        InTurn p{m_table->newGame(), {{1, 2, 3, 4, 6}, {1, 1, 1, 1, 2}}, 1};
        p.card.points = 10;
        const std::vector<TargetChoice> choices = targetChances(*m_table, p, 60);
        const QStringList lines = r.out.trimmed().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), qsizetype(choices.size()) + 1);
        QVERIFY2(lines[0].contains(QStringLiteral("to beat 60")), qPrintable(lines[0]));
        // Makes sure the chances are not all equal, in which case the order checked below would
        // prove nothing.
        QVERIFY(choices.front().chance > choices.back().chance);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            // Read from the end, because the description of a choice has a varying number of
            // words: the last field is the expected total, the one before it the chance. A chance
            // of 0.25 is printed as 25.00%.
            const QStringList fields = lines[i + 1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(fields.front(), QString::number(i + 1) + QLatin1Char('.'));
            QCOMPARE(fields[fields.size() - 2],
                     QString::number(100 * choices[i].chance, 'f', 2) + QLatin1Char('%'));
            QCOMPARE(fields.back(), QString::number(choices[i].choice.expectedTotal, 'f', 4));
        }

        const Run far = command(
            {QStringLiteral("--rules"), QStringLiteral("yomba"), QStringLiteral("--advise"),
             QStringLiteral("--dice"), QStringLiteral("1g2g3g4g6p"), QStringLiteral("--open"),
             QStringLiteral("yo,fl,st,6s"), QStringLiteral("--beat"), QStringLiteral("200")});
        QCOMPARE(far.exitCode, 1);
        QVERIFY2(far.err.contains(QStringLiteral("4 turns left")), qPrintable(far.err));
        // Had the command gone on to get the table, it would have left it here. Its absence shows
        // that the refusal came first.
        QVERIFY(!QFileInfo::exists(
            m_dir->filePath(QStringLiteral("cache/yomba/strategy-yomba.table"))));
    }

    // Two exit codes are kept apart: 1 for a command line that is not understood or asks for
    // something outside the command's limits, 2 for one that reads well but describes a position
    // that cannot occur in the game.
    void commandRefusesWhatItCannotTake_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        const QStringList advise = {QStringLiteral("--rules"), QStringLiteral("flush-straight"),
                                    QStringLiteral("--advise")};
        QTest::newRow("a face of 7")
            << advise + QStringList{QStringLiteral("--dice"), QStringLiteral("7g1g1g1g1g")} << 2;
        QTest::newRow("three rolls left")
            << advise + QStringList{QStringLiteral("--dice"), QStringLiteral("1g1g1g1g1g"),
                                    QStringLiteral("--rolls"), QStringLiteral("3")}
            << 2;
        QTest::newRow("Yomba above 0 in a game without it")
            << advise + QStringList{QStringLiteral("--dice"), QStringLiteral("1g1g1g1g1g"),
                                    QStringLiteral("--yomba"), QStringLiteral("yes")}
            << 2;
        QTest::newRow("an upper total without upper rows")
            << advise + QStringList{QStringLiteral("--dice"), QStringLiteral("1g1g1g1g1g"),
                                    QStringLiteral("--upper"), QStringLiteral("3")}
            << 2;
        QTest::newRow("every row filled")
            << advise + QStringList{QStringLiteral("--dice"), QStringLiteral("1g1g1g1g1g"),
                                    QStringLiteral("--open"), QStringLiteral("")}
            << 2;
        QTest::newRow("a die without colour")
            << advise + QStringList{QStringLiteral("--dice"), QStringLiteral("11111")} << 1;
        QTest::newRow("four dice")
            << advise + QStringList{QStringLiteral("--dice"), QStringLiteral("1g1g1g1g")} << 1;
        QTest::newRow("an unknown row")
            << advise + QStringList{QStringLiteral("--dice"), QStringLiteral("1g1g1g1g1g"),
                                    QStringLiteral("--open"), QStringLiteral("zz")}
            << 1;
        QTest::newRow("an unknown rule set")
            << QStringList{QStringLiteral("--rules"), QStringLiteral("chess")} << 1;
        QTest::newRow("an unknown option") << QStringList{QStringLiteral("--fast")} << 1;
        // Neither value wins silently over the other; giving an option twice is refused, and the
        // next row holds a flag to the same rule.
        QTest::newRow("an option given twice")
            << QStringList{QStringLiteral("--threads"), QStringLiteral("1"),
                           QStringLiteral("--threads"), QStringLiteral("2")}
            << 1;
        QTest::newRow("a flag given twice")
            << advise + QStringList{QStringLiteral("--dice"), QStringLiteral("1g1g1g1g1g"),
                                    QStringLiteral("--advise")}
            << 1;
        QTest::newRow("threads not a number")
            << QStringList{QStringLiteral("--threads"), QStringLiteral("many")} << 1;
        // Numbers beyond what the command holds or takes are a command line not understood.
        const QStringList dice = {QStringLiteral("--dice"), QStringLiteral("1g1g1g1g1g")};
        // 4294967296 is 2 to the power of 32. Cut down to a 32-bit int it would become 0, a valid
        // number of rolls, so the number must be checked before it is narrowed.
        QTest::newRow("rolls beyond an int")
            << advise + dice + QStringList{QStringLiteral("--rolls"), QStringLiteral("4294967296")}
            << 1;
        QTest::newRow("an upper total beyond an int")
            << advise + dice + QStringList{QStringLiteral("--upper"), QStringLiteral("4294967296")}
            << 1;
        // More digits than a 64-bit integer holds, so the conversion itself has to report the
        // overflow; comparing its result with a range would be too late.
        QTest::newRow("rolls beyond a long long")
            << advise + dice +
                   QStringList{QStringLiteral("--rolls"), QStringLiteral("99999999999999999999")}
            << 1;
        QTest::newRow("rolls with a sign")
            << advise + dice + QStringList{QStringLiteral("--rolls"), QStringLiteral("+1")} << 1;
        QTest::newRow("100,000 threads")
            << QStringList{QStringLiteral("--threads"), QStringLiteral("100000")} << 1;
        QTest::newRow("a trillion games")
            << QStringList{QStringLiteral("--rules"), QStringLiteral("flush-straight"),
                           QStringLiteral("--simulate"), QStringLiteral("1000000000000")}
            << 1;
        QTest::newRow("a negative seed")
            << QStringList{QStringLiteral("--rules"),    QStringLiteral("flush-straight"),
                           QStringLiteral("--simulate"), QStringLiteral("10"),
                           QStringLiteral("--seed"),     QStringLiteral("-1")}
            << 1;
        const QStringList duel = {QStringLiteral("--rules"), QStringLiteral("yomba-dumper2"),
                                  QStringLiteral("--duel")};
        QTest::newRow("no duel games") << duel + QStringList{QStringLiteral("0")} << 1;
        QTest::newRow("a trillion duel games")
            << duel + QStringList{QStringLiteral("1000000000000")} << 1;
        // Duels are played with two or three seats, as commandDuels() does; this row and the next
        // are the numbers just outside.
        QTest::newRow("a duel of four seats")
            << duel +
                   QStringList{QStringLiteral("10"), QStringLiteral("--seats"), QStringLiteral("4")}
            << 1;
        QTest::newRow("a duel of one seat")
            << duel +
                   QStringList{QStringLiteral("10"), QStringLiteral("--seats"), QStringLiteral("1")}
            << 1;
        QTest::newRow("seats without a duel")
            << QStringList{QStringLiteral("--rules"), QStringLiteral("yomba-dumper2"),
                           QStringLiteral("--seats"), QStringLiteral("2")}
            << 1;
        QTest::newRow("a target above any total")
            << advise + dice + QStringList{QStringLiteral("--beat"), QStringLiteral("99999")} << 1;
        QTest::newRow("a negative target")
            << advise + dice + QStringList{QStringLiteral("--beat"), QStringLiteral("-1")} << 1;
        QTest::newRow("a target without advice")
            << QStringList{QStringLiteral("--rules"), QStringLiteral("flush-straight"),
                           QStringLiteral("--beat"), QStringLiteral("10")}
            << 1;
        QTest::newRow("more points than any card holds")
            << advise + dice + QStringList{QStringLiteral("--points"), QStringLiteral("99999999")}
            << 2;
    }
    void commandRefusesWhatItCannotTake()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const Run r = command(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.err.startsWith(QStringLiteral("yomba-strategy: ")));
        // Ties code 2 to its message, so a refusal for some other reason cannot pass with the
        // right number.
        if (exitCode == 2)
            QVERIFY2(r.err.contains(QStringLiteral("cannot occur")), qPrintable(r.err));
    }

    // A table is written only to a new name or a regular file, in a folder that is there;
    // whatever stands in the way is left as it is.
    void commandWritesTablesOnlyToFiles_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said"); // in the refusal, after the path
        QTest::newRow("a new name") << QStringLiteral("new") << 0 << QString();
        QTest::newRow("a regular file") << QStringLiteral("file") << 0 << QString();
        QTest::newRow("a pipe") << QStringLiteral("pipe") << 1
                                << QStringLiteral("it is a named pipe (FIFO)");
        QTest::newRow("a device") << QStringLiteral("device") << 1
                                  << QStringLiteral("it is a device");
        QTest::newRow("a link to a file")
            << QStringLiteral("link") << 1 << QStringLiteral("it is a symbolic link");
        QTest::newRow("a folder") << QStringLiteral("folder") << 1
                                  << QStringLiteral("it is a folder");
        QTest::newRow("a missing folder")
            << QStringLiteral("missing") << 1 << QStringLiteral("there is no folder");
        QTest::newRow("a file of /proc")
            << QStringLiteral("/proc/version") << 1
            << QStringLiteral("it is in the kernel's process information (/proc)");
        QTest::newRow("a new name in /proc")
            << QStringLiteral("/proc/out.table") << 1
            << QStringLiteral("it is in the kernel's process information (/proc)");
        QTest::newRow("a new name in /sys") << QStringLiteral("/sys/out.table") << 1
                                            << QStringLiteral("it is in the kernel's devices");
        // The game's table of 10 MB on a file system of 1 MB.
        QTest::newRow("a folder without room for it")
            << QStringLiteral("small") << 1 << QStringLiteral("the folder ");
    }
    void commandWritesTablesOnlyToFiles()
    {
        QFETCH(QString, what);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        if (what == QLatin1String("/sys/out.table")) {
            // A container may have no /sys, or something else mounted there. The row is about
            // sysfs, so it is skipped unless the file system says that is what it is.
            struct statfs fs {};
            if (::statfs("/sys", &fs) != 0 || fs.f_type != SYSFS_MAGIC)
                QSKIP("no sysfs at /sys here");
        }
        // A row whose name begins with a slash is itself the path to write to; the others use a
        // name in the test's folder, prepared below.
        QString at = what.startsWith(QLatin1Char('/')) ? what : path("out.table");
        const QString target = path("target");
        // The file the link row points to. It is made for each row, and the last line of the test
        // checks that nothing has written through the link.
        putFile(target, "kept");
        if (what == QLatin1String("file")) {
            putFile(at, "old");
        } else if (what == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
        } else if (what == QLatin1String("device")) {
            at = QStringLiteral("/dev/null");
        } else if (what == QLatin1String("link")) {
            QVERIFY(QFile::link(target, at));
        } else if (what == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(at));
        } else if (what == QLatin1String("missing")) {
            at = path("none/out.table");
        }
        const QByteArray small = QFile::encodeName(path("small"));
        bool mounted = false;
        // Set up before the mount, because a failed check or a skip leaves the function early.
        // Without the guard the file system would stay mounted, and the temporary folder could not
        // be deleted.
        const auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount(small.constData());
        });
        if (what == QLatin1String("small")) {
            QVERIFY(QDir().mkpath(path("small")));
            if (::mount("tmpfs", small.constData(), "tmpfs", 0, "size=1m") != 0)
                QSKIP("a file system of 1 MB cannot be mounted here (needs root)");
            mounted = true;
            at = path("small/out.table");
        }
        // The result is ignored, as some rows have nothing at the path. lstat() looks at a link
        // itself where stat() would follow it to the target.
        struct stat before {};
        ::lstat(QFile::encodeName(at).constData(), &before);
        // The small row needs the full game, whose table is larger than the 1 MB there; the others
        // use the small rule set, which is solved quickly when the write is allowed.
        const Run r = command({QStringLiteral("--rules"),
                               what == QLatin1String("small") ? QStringLiteral("yomba")
                                                              : QStringLiteral("flush-straight"),
                               QStringLiteral("--write-table"), at});
        QCOMPARE(r.exitCode, exitCode);
        if (exitCode == 0) {
            // Also covers the row with an old file: its contents must have been replaced
            // completely, or the reader would refuse what is there.
            QCOMPARE(readStrategyFile(at, m_rules.fingerprint(), m_payload.size()).payload,
                     m_payload);
            return;
        }
        QVERIFY2(r.err.startsWith(QStringLiteral("yomba-strategy: will not write ") + at +
                                  QStringLiteral(": ") + said),
                 qPrintable(r.err));
        // The table's size follows from the rules, so even the lack of room is found before the
        // long computation and not after it.
        QVERIFY(!r.out.contains(QStringLiteral("computed on"))); // refused before the work
        if (what == QLatin1String("small"))
            QVERIFY2(
                r.err.contains(QStringLiteral(" has room for 1048576 bytes, the table takes ")),
                qPrintable(r.err));
        struct stat after {};
        if (what == QLatin1String("missing")) {
            // The command does not make the folder, unlike writeStrategyFile(), which does so for
            // the cache.
            QVERIFY(!QFileInfo::exists(path("none")));
        } else if (what.endsWith(QLatin1String("/out.table")) || what == QLatin1String("small")) {
            // For the names in /proc and /sys and on the small file system, nothing may have been
            // left behind, not even an empty or partial file. The file system is still mounted
            // here, so this looks inside it.
            QVERIFY(!QFileInfo::exists(at));
        } else {
            // The same mode means the same kind of file with the same permissions. The same inode
            // means it was not deleted and made again, which the mode alone would not show.
            QCOMPARE(::lstat(QFile::encodeName(at).constData(), &after), 0);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_ino, before.st_ino);
        }
        QCOMPARE(fileBytes(target), QByteArray("kept"));
    }

    // With no home and no cache folder no table is kept anywhere: the command computes each
    // time and says so once; the game's files have no cache to read or write.
    void noHomeKeepsNoCache()
    {
        const QStringList args = {QStringLiteral("--rules"), QStringLiteral("flush-straight")};
        // The second run must compute again: had the first kept a table somewhere after all, this
        // one would find it.
        for (int run = 0; run < 2; ++run) {
            const Run r = command(args, YOMBA_STRATEGY_TEST_COMMAND, false);
            QCOMPARE(r.exitCode, 0);
            QVERIFY2(r.out.contains(QStringLiteral("computed on")), qPrintable(r.out));
            QCOMPARE(r.err.count(QStringLiteral("is not kept")), 1);
            QVERIFY2(!r.err.contains(QStringLiteral("could not keep")), qPrintable(r.err));
        }
        // This part runs in the test's own process, so the variables are saved, removed for the
        // one call that needs them missing, and put back before any check that could leave the
        // function early and spoil the environment for later tests.
        const QByteArray home = qgetenv("HOME"), cache = qgetenv("XDG_CACHE_HOME");
        qunsetenv("HOME");
        qunsetenv("XDG_CACHE_HOME");
        const StrategyFiles files = strategyFilesFor(QStringLiteral("flush-straight"));
        qputenv("HOME", home);
        // An unset variable also reads as empty, and is then left unset instead of being set to
        // nothing.
        if (!cache.isEmpty())
            qputenv("XDG_CACHE_HOME", cache);
        QCOMPARE(files.cache, QString());
        const ObtainedStrategy got = obtainStrategy(m_rules, files, {});
        QCOMPARE(int(got.source), int(ObtainedStrategy::Source::Computed));
        // Having no cache path is not an error: neither a failed read nor a failed write is
        // reported.
        QCOMPARE(got.cacheProblem, QString());
        QCOMPARE(got.writeProblem, QString());
    }

    // A thread the system will not start ends nothing: the table is computed on the threads
    // that did start. Address space is what runs out first under a limit of it.
    void commandGoesOnWithTheThreadsItGets()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves more address space than the limit allows");
#elif defined(__SANITIZE_THREAD__)
        QSKIP("ThreadSanitizer reserves more address space than the limit allows");
#endif
        QProcess p;
        // The shell sets the limit and then becomes the command, so the limit holds for the
        // command alone. It is given in units of 1024 bytes, about 1 GB; with the usual 8 MB of
        // stack each, 256 threads would ask for 2 GB. The argument after the script is its $0,
        // which spares quoting the path inside it.
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("ulimit -v 1000000 && exec \"$0\" --rules flush-straight "
                                "--no-cache --threads 256"),
                 QString::fromLocal8Bit(YOMBA_STRATEGY_TEST_COMMAND)});
        QVERIFY(p.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, qPrintable(err));
        QVERIFY2(out.contains(QStringLiteral("computed on")), qPrintable(out));
        // Shows that the limit really was reached. If all 256 threads had started, the test would
        // have passed without trying what it is for.
        QVERIFY2(!out.contains(QStringLiteral("computed on 256 threads")), qPrintable(out));
    }

    void commandSimulates()
    {
        // The seed is fixed, so each run of the test plays the same 300 games.
        const Run r = command({QStringLiteral("--rules"), QStringLiteral("flush-straight"),
                               QStringLiteral("--simulate"), QStringLiteral("300"),
                               QStringLiteral("--seed"), QStringLiteral("5")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains(QStringLiteral("simulated games:  300")));
        QVERIFY(r.out.contains(QStringLiteral("deciles")));
    }

    // The duel prints its figures, and the same seed gives the same games whatever the threads
    // (the first line holds the time); another seed other games.
    void commandDuels()
    {
        // Runs a duel of 200 games and returns its output without the first line, which holds the
        // time taken and would differ between equal runs.
        auto duel = [this](const char* seed, const char* threads, const char* seats) {
            const Run r = command({QStringLiteral("--rules"), QStringLiteral("yomba-dumper2"),
                                   QStringLiteral("--duel"), QStringLiteral("200"),
                                   QStringLiteral("--seed"), QString::fromLatin1(seed),
                                   QStringLiteral("--threads"), QString::fromLatin1(threads),
                                   QStringLiteral("--seats"), QString::fromLatin1(seats)});
            // The check macros contain a plain return, which does not compile in a lambda that
            // returns a list. Each group sits in a lambda of its own without a result; a failure
            // ends that one only and is recorded.
            [&] { QCOMPARE(r.exitCode, 0); }();
            QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            [&] {
                // Must come before the lines are indexed: if the number is wrong, the inner lambda
                // returns here and the accesses below are not reached.
                QCOMPARE(lines.size(), 4);
                QVERIFY2(lines[0].startsWith(QStringLiteral("duel games:       200 ")),
                         qPrintable(r.out));
                QVERIFY2(lines[1].contains(QStringLiteral("standard error")), qPrintable(r.out));
                QVERIFY2(lines[3].startsWith(QStringLiteral("mean Grand total: win-aware ")),
                         qPrintable(r.out));
            }();
            lines.removeFirst();
            return lines;
        };
        const QStringList one = duel("1", "1", "2");
        // One thread and three give the same text to the last digit, so neither the games nor the
        // order in which results are added up may depend on how the work is divided.
        QCOMPARE(duel("1", "3", "2"), one);
        QVERIFY(duel("2", "2", "2") != one);
        const QStringList three = duel("1", "2", "3");
        QVERIFY2(three[1].contains(QStringLiteral("(2 seats)")),
                 qPrintable(three.join(QLatin1Char('\n'))));
        QCOMPARE(duel("1", "1", "3"), three);
    }

    // The game's own command: its rows, without building a table.
    void gameCommandListsItsRows()
    {
        const Run r = command({QStringLiteral("--rows")}, YOMBA_STRATEGY_COMMAND);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out.trimmed().split(QLatin1Char('\n')).size(), 13);
        QVERIFY(r.out.contains(QStringLiteral("du   Dumper (3 times)")));
        QCOMPARE(
            command({QStringLiteral("--rules"), QStringLiteral("fifteen")}, YOMBA_STRATEGY_COMMAND)
                .exitCode,
            1);
    }

    void providerReportsBrokenRules()
    {
        // A rule set without rows cannot be played, so the provider has nothing to solve. With no
        // file paths given, neither a cache nor a packaged table can stand in.
        RuleSet broken = testing::tinyRuleSet("flush-straight");
        broken.rows.clear();
        StrategyProvider provider(broken, {});
        QSignalSpy failed(&provider, &StrategyProvider::failed);
        provider.request();
        // The failure comes through the event loop as ready() does, not as an exception out of
        // request(), and strategy() stays empty afterwards.
        QVERIFY(failed.wait(60000));
        QVERIFY(!provider.strategy());
    }
};

// A main() with a QCoreApplication and no display: the processes and the signals between threads
// need its event loop, but nothing is drawn. The moc output is included below because the class
// with Q_OBJECT is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestStrategyFiles)
#include "tst_strategyfiles.moc"
