// yomba-table against the private test server: whole games of computer seats, their transcripts
// checked, a seat killed and restarted, a stranger's replays and forgeries, a seat that never
// comes back, a refused login and a missing server.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include "stranger.h"
#include "testserver.h"

namespace {

// One seat's process, in a folder of its own (its state and transcript there).
struct Seat {
    // The full account; restart() takes the part before the '@' from it to find the password file.
    QString account;
    QString dir;
    QStringList args; // beside the login, state and transcript
    // Replaced by a new process on each restart, while the folder and the arguments stay.
    std::unique_ptr<QProcess> process;
    // Standard output of the current run only: filled when finish() collects the seat, emptied by
    // restart().
    QByteArray output;
    // Grows in pieces, since waitOpen() drains the pipe while the seat runs and finish() adds what
    // is left.
    QByteArray errors;
};

} // namespace

// Each game test starts its seats as separate processes in a fresh room, waits for signs of
// progress (the host's "open" line, the size of a seat's log), then lets finish() collect exit
// codes and output. The seats of one game must print identical results, so most checks compare
// their outputs with the host's.
class TestTableCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeGame_data();
    void wholeGame();
    void aChangedByteIsFound();
    void aKilledSeatRejoins();
    void aStrangerChangesNothing();
    void aSeatThatNeverComesBackForfeits();
    void noLogin_data();
    void noLogin();

private:
    QString newRoom() const;
    // Starts a seat: the host of room with seats, or (seats 0) a joiner.
    Seat& start(const QString& user, const QString& room, int seats, const QStringList& more = {});
    // Runs the seat again with the same account, folder and arguments, so it finds the state its
    // last run left.
    void restart(Seat& seat);
    // Waits for the host to say its table is open with seated seats (the host's own first).
    void waitOpen(Seat& host, int seated = 1);
    // Waits for every seat to end, up to the limit; the exit codes.
    std::vector<int> finish(std::vector<Seat*> seats, int limitMs = 120000);
    // Runs the program's --verify on a transcript and returns both its output streams joined; the
    // exit code goes to code.
    QByteArray verify(const QString& transcript, int* code);

    yomba::test::TestServer m_server;
    QTemporaryDir m_work;
    // Declared after m_work, so destroyed before it: a QProcess still running is killed before its
    // folder is removed.
    std::vector<std::unique_ptr<Seat>> m_seats;
};

void TestTableCommand::initTestCase()
{
    QString why;
    // A skip in initTestCase() skips the whole class, so without a usable server nothing here
    // counts as failed.
    if (!m_server.load(&why))
        QSKIP(qPrintable(why));
    QVERIFY(m_work.isValid());
}

QString TestTableCommand::newRoom() const
{
    // A random 64-bit number in hexadecimal, so that a run does not meet a room left over from
    // another test or an earlier run.
    return QStringLiteral("t%1@%2")
        .arg(QRandomGenerator::global()->generate64(), 0, 16)
        .arg(m_server.conference());
}

Seat& TestTableCommand::start(const QString& user, const QString& room, int seats,
                              const QStringList& more)
{
    auto seat = std::make_unique<Seat>();
    seat->account = m_server.account(user);
    // Room and user together name the folder, as in "t1f-alice" for room t1f, so a user who plays
    // in several tests never finds another game's state.
    seat->dir = m_work.filePath(room.section(QLatin1Char('@'), 0, 0) + QLatin1Char('-') + user);
    QDir().mkpath(seat->dir);
    // The vector holds pointers, so the reference returned here stays good when later seats make
    // it grow.
    m_seats.push_back(std::move(seat));
    QStringList args = more;
    if (seats > 0)
        args << QStringLiteral("--host") << room << QStringLiteral("--seats")
             << QString::number(seats);
    else
        args << QStringLiteral("--join") << room;
    // Kept in the seat because restart() needs them again after a kill.
    m_seats.back()->args = args;
    restart(*m_seats.back());
    return *m_seats.back();
}

void TestTableCommand::restart(Seat& seat)
{
    seat.process = std::make_unique<QProcess>();
    seat.process->setWorkingDirectory(seat.dir);
    // Without this a killed run's output would stand before the new run's, and the comparison with
    // the host's output would fail.
    seat.output.clear();
    seat.errors.clear();
    const QString user = seat.account.section(QLatin1Char('@'), 0, 0);
    QStringList args{QStringLiteral("--server"),        m_server.address(),
                     QStringLiteral("--account"),       seat.account,
                     QStringLiteral("--password-file"), m_server.passwordFile(user),
                     QStringLiteral("--ca-file"),       m_server.caFile(),
                     QStringLiteral("--level"),         QStringLiteral("Beginner"),
                     QStringLiteral("--pace"),          QStringLiteral("0"),
                     QStringLiteral("--state-dir"),     seat.dir + QStringLiteral("/state"),
                     QStringLiteral("--transcript"),    seat.dir + QStringLiteral("/transcript")};
    // The seat's own arguments come last, so a test's "--pace 20" stands after the "--pace 0"
    // above.
    args << seat.args;
    seat.process->start(QStringLiteral(YOMBA_TABLE_PATH), args);
    // A failure here returns from restart() only: the test is marked failed, but its caller goes
    // on.
    QVERIFY2(seat.process->waitForStarted(), qPrintable(seat.process->errorString()));
}

void TestTableCommand::waitOpen(Seat& host, int seated)
{
    // For two seated this is "open: 2 of"; the number of seats at the table follows and is not
    // checked.
    const QByteArray said = "open: " + QByteArray::number(seated) + " of";
    // The condition is evaluated again and again, and each read empties the pipe. Adding to errors
    // keeps the earlier pieces, so a line that arrives in two parts is still found.
    QTRY_VERIFY_WITH_TIMEOUT((host.errors += host.process->readAllStandardError()).contains(said),
                             20000);
}

std::vector<int> TestTableCommand::finish(std::vector<Seat*> seats, int limitMs)
{
    std::vector<int> codes;
    QElapsedTimer clock;
    clock.start();
    for (Seat* seat : seats) {
        // The limit is shared: if the first seat takes 90 of 120 seconds, the second has 30 left.
        // At least 1 ms is passed, because a negative time would make waitForFinished() wait
        // without end.
        const int left = std::max(1, limitMs - static_cast<int>(clock.elapsed()));
        // This is false for a process that has already ended, too; the kill then has nothing to
        // act on and the real exit code stands.
        if (!seat->process->waitForFinished(left)) {
            seat->process->kill();
            seat->process->waitForFinished();
        }
        seat->output += seat->process->readAllStandardOutput();
        seat->errors += seat->process->readAllStandardError();
        // A seat killed here, or one that crashed, counts as -1, which no test expects.
        codes.push_back(
            seat->process->exitStatus() == QProcess::NormalExit ? seat->process->exitCode() : -1);
    }
    return codes;
}

QByteArray TestTableCommand::verify(const QString& transcript, int* code)
{
    QProcess check;
    check.start(QStringLiteral(YOMBA_TABLE_PATH), {QStringLiteral("--verify"), transcript});
    check.waitForFinished(60000);
    *code = check.exitCode();
    return check.readAllStandardOutput() + check.readAllStandardError();
}

void TestTableCommand::wholeGame_data()
{
    QTest::addColumn<int>("seats");
    QTest::newRow("two seats") << 2;
    QTest::newRow("three seats") << 3;
}

void TestTableCommand::wholeGame()
{
    QFETCH(int, seats);
    const QString room = newRoom();
    const QStringList users{QStringLiteral("alice"), QStringLiteral("bob"),
                            QStringLiteral("carol")};
    std::vector<Seat*> table{&start(users[0], room, seats)};
    waitOpen(*table.front());
    // One after the other, so that they sit in this order.
    for (int i = 1; i < seats; ++i) {
        table.push_back(&start(users[i], room, 0));
        // With three seats the loop waits for "open: 2 of" after bob, so carol cannot sit down
        // before him. After the last joiner there is no wait, as the table is then full.
        if (i + 1 < seats)
            waitOpen(*table.front(), i + 1);
    }
    const std::vector<int> codes = finish(table);
    for (std::size_t i = 0; i < table.size(); ++i)
        QVERIFY2(codes[i] == 0, table[i]->errors.constData());

    // Every seat printed the same lines: a seat line each, then the transcript's digest.
    const QByteArray first = table.front()->output;
    const QList<QByteArray> lines = first.trimmed().split('\n');
    // Three seats make four lines: one for each seat and the digest.
    QCOMPARE(lines.size(), seats + 1);
    for (int i = 0; i < seats; ++i)
        QVERIFY2(lines[i].startsWith("seat " + QByteArray::number(i + 1) + ' ' +
                                     users[i].toLatin1() + ' '),
                 lines[i].constData());
    QVERIFY(lines.last().startsWith("transcript "));
    for (Seat* seat : table)
        QCOMPARE(seat->output, first);

    int code = -1;
    // A joiner's transcript, not the host's, so the check also shows that a guest's own copy is
    // complete.
    const QByteArray checked = verify(table.back()->dir + QStringLiteral("/transcript"), &code);
    QCOMPARE(code, 0);
    // The verifier works out the same seat lines from the file alone; the digest line is not among
    // them.
    QCOMPARE(checked.trimmed().split('\n'), lines.mid(0, seats));
}

void TestTableCommand::aChangedByteIsFound()
{
    const QString room = newRoom();
    Seat& host = start(QStringLiteral("dave"), room, 2);
    waitOpen(host);
    Seat& guest = start(QStringLiteral("erin"), room, 0);
    const std::vector<int> codes = finish({&host, &guest});
    QCOMPARE(codes, (std::vector<int>{0, 0}));

    QFile file(host.dir + QStringLiteral("/transcript"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // A digit of a move in the middle of the game, turned into another.
    const qsizetype middle = bytes.indexOf('\n', bytes.size() / 2) + 20;
    // Both branches give a byte other than the one before, so the file is sure to differ.
    bytes[middle] = bytes[middle] == '0' ? '1' : '0';
    const QString changed = host.dir + QStringLiteral("/changed");
    QFile out(changed);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    int code = -1;
    const QByteArray said = verify(changed, &code);
    QCOMPARE(code, 4);
    // Entries are counted from 1, one to a line: with 40 line ends before the changed byte it lies
    // in entry 41.
    const int entry = static_cast<int>(bytes.left(middle).count('\n')) + 1;
    QVERIFY2(said.contains("entry " + QByteArray::number(entry) + ':'), said.constData());
}

void TestTableCommand::aKilledSeatRejoins()
{
    const QString room = newRoom();
    const QStringList pace{QStringLiteral("--pace"), QStringLiteral("20")};
    Seat& host = start(QStringLiteral("alice"), room, 3, pace);
    waitOpen(host);
    Seat& second = start(QStringLiteral("bob"), room, 0, pace);
    Seat& third = start(QStringLiteral("carol"), room, 0, pace);
    // Mid-game: once the seat's log holds a good part of the game.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo(second.dir + QStringLiteral("/state/entries")).size() > 20000, 60000);
    ::kill(static_cast<pid_t>(second.process->processId()), SIGKILL);
    // The old process must be gone before another one opens the same state folder.
    second.process->waitForFinished();
    restart(second);
    const std::vector<int> codes = finish({&host, &second, &third});
    QVERIFY2(codes == (std::vector<int>{0, 0, 0}), second.errors.constData());
    // The output was emptied at the restart, so this shows that the second run alone reports the
    // whole result.
    QCOMPARE(second.output, host.output);
    QCOMPARE(third.output, host.output);
}

void TestTableCommand::aStrangerChangesNothing()
{
    const QString room = newRoom();
    const QStringList invite{QStringLiteral("--invite"),
                             m_server.account(QStringLiteral("stranger"))};
    // The host invites him, and he comes in on the invitation.
    yomba::test::Stranger stranger(m_server, room);
    // He connects before the host starts, so that he is there when the invitation is sent.
    QVERIFY2(stranger.connect(), qPrintable(stranger.problem()));
    Seat& host = start(QStringLiteral("dave"), room, 3,
                       invite + QStringList{QStringLiteral("--pace"), QStringLiteral("10")});
    waitOpen(host);
    QVERIFY2(stranger.enterOnInvitation(), qPrintable(stranger.problem()));
    // Before the table is full the stranger starts a game of his own with the first guest.
    Seat& guest = start(QStringLiteral("erin"), room, 0);
    // The forged start is aimed at the first guest, so erin must be seated; frank starts only
    // afterwards, which keeps the table of three from filling up too early.
    waitOpen(host, 2);
    QTRY_VERIFY_WITH_TIMEOUT(stranger.forgeStart(), 10000);
    Seat& third = start(QStringLiteral("frank"), room, 0);
    // While the game runs the stranger sends back what the seats sent, and forgeries of them.
    QTRY_VERIFY_WITH_TIMEOUT(stranger.heard() > 30, 60000);
    stranger.replayAndForge();
    const std::vector<int> codes = finish({&host, &guest, &third});
    QCOMPARE(codes, (std::vector<int>{0, 0, 0}));
    QCOMPARE(guest.output, host.output);
    QCOMPARE(third.output, host.output);
    // Erin still holds the seat of the host's table, whatever the stranger's own start said.
    QVERIFY2(host.output.contains("seat 2 erin"), host.output.constData());
    int code = -1;
    verify(host.dir + QStringLiteral("/transcript"), &code);
    QCOMPARE(code, 0);
}

void TestTableCommand::aSeatThatNeverComesBackForfeits()
{
    const QString room = newRoom();
    const QStringList quick{QStringLiteral("--timeout"), QStringLiteral("3"),
                            QStringLiteral("--pace"), QStringLiteral("20")};
    Seat& host = start(QStringLiteral("alice"), room, 3, quick);
    waitOpen(host);
    Seat& second = start(QStringLiteral("bob"), room, 0, quick);
    Seat& third = start(QStringLiteral("carol"), room, 0, quick);
    // The log's size shows that the game has begun, so the seat is lost from a running game and
    // not from a table still filling.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(third.dir + QStringLiteral("/state/entries")).size() > 4000,
                             60000);
    ::kill(static_cast<pid_t>(third.process->processId()), SIGKILL);
    // Only the two seats that remain are waited for; the killed one would give -1.
    const std::vector<int> codes = finish({&host, &second}, 60000);
    // Both remaining seats must end with 3, not with the 0 of a game played out, and each must
    // name the missing player.
    QCOMPARE(codes, (std::vector<int>{3, 3}));
    QVERIFY2(host.errors.contains("carol"), host.errors.constData());
    QVERIFY2(second.errors.contains("carol"), second.errors.constData());
    third.process->waitForFinished();
}

void TestTableCommand::noLogin_data()
{
    QTest::addColumn<bool>("noServer");
    QTest::newRow("a wrong password") << false;
    QTest::newRow("no server") << true;
}

void TestTableCommand::noLogin()
{
    QFETCH(bool, noServer);
    const QString wrong = m_work.filePath(QStringLiteral("wrong-password"));
    QFile file(wrong);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Used only in the row with a running server. The other row takes the right password, so each
    // row has one cause of failure.
    file.write("not the password\n");
    file.close();
    QProcess seat;
    const QString server =
        noServer ? QStringLiteral("127.0.0.1:%1").arg(m_server.closedPort()) : m_server.address();
    seat.start(QStringLiteral(YOMBA_TABLE_PATH),
               {QStringLiteral("--server"), server, QStringLiteral("--account"),
                m_server.account(QStringLiteral("frank")), QStringLiteral("--password-file"),
                noServer ? m_server.passwordFile(QStringLiteral("frank")) : wrong,
                QStringLiteral("--ca-file"), m_server.caFile(), QStringLiteral("--join"), newRoom(),
                QStringLiteral("--state-dir"), m_work.filePath(QStringLiteral("frank"))});
    // The state is asked first because waitForFinished() is false for a process that has already
    // ended.
    QVERIFY(seat.state() == QProcess::NotRunning || seat.waitForFinished(30000));
    QCOMPARE(seat.exitCode(), 2);
    const QByteArray said = seat.readAllStandardError();
    QVERIFY2(said.contains(server.section(QLatin1Char(':'), 0, 0).toLatin1()), said.constData());
}

QTEST_GUILESS_MAIN(TestTableCommand)
#include "tst_tablecommand.moc"
