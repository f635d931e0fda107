// Many online tables of computer seats at once against one local XMPP server (the tests'
// private one): the time an entry takes from the seat that sends it to the last other seat that
// takes it (median and 99th percentile), the time a seat takes to join (login, room, archive)
// and to rejoin after it was killed, the server's and the seats' peak memory, and the entries
// per second the server carries. Each seat is a yomba-table process at pace 0 writing its
// --timings; the clock is the machine's monotonic one, which every process shares.
//
// bench_tables [--benchmark_...]: YOMBA_BENCH_TABLES tables (100 by default) of
// YOMBA_BENCH_SEATS seats (3), each pausing YOMBA_BENCH_PACE ms (0) before its moves, on the
// server of YOMBA_TEST_XMPP or a fresh one started for the run (a server that has carried
// earlier runs is slower: measure on a fresh one).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

#include "testserver.h"

namespace {

// One computer player and the process that runs it. args holds the command line without the
// timings option, so start() can run the same command again and only the timings file changes.
struct Seat {
    QString user;
    QString dir;
    QStringList args;
    std::unique_ptr<QProcess> process;
    // Counted from 0, while seat below counts from 1: seat 1 is the host of its table and the
    // higher ones join it.
    int table = 0;
    int seat = 0;
};

// What one run of a seat wrote to its timings file. The times are nanoseconds on the shared clock,
// which is why differences are divided by 1e6 to give milliseconds.
struct Timings {
    QHash<int, qint64> sent;  // entry -> when this seat sent it
    QHash<int, qint64> taken; // entry -> when this seat took it
    std::vector<qint64> begins;
    std::vector<qint64> caughtUp;
    qint64 maxRssKb = 0;
};

// A line has three fields parted by single spaces: a kind, a number and a time. "sent 12 5000000"
// becomes sent[12] = 5000000. A file that cannot be opened gives empty Timings, so such a seat
// adds no samples instead of stopping the evaluation.
Timings readTimings(const QString& path)
{
    Timings t;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return t;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // Also drops the empty piece that split() leaves after the last newline.
        if (f.size() != 3)
            continue;
        // For a maxrss line this field is the size in kB, not an entry number.
        const int entry = f[1].toInt();
        const qint64 when = f[2].toLongLong();
        if (f[0] == "sent")
            t.sent.insert(entry, when);
        else if (f[0] == "taken")
            t.taken.insert(entry, when);
        else if (f[0] == "begin")
            t.begins.push_back(when);
        else if (f[0] == "caughtup")
            t.caughtUp.push_back(when);
        else if (f[0] == "maxrss")
            t.maxRssKb = entry;
    }
    return t;
}

// Nearest rank on a sorted copy, so the caller's order stays as it is. Ten values at p 0.5 give
// 0.5 * 9 + 0.5 = 5, the sixth smallest; p 1.0 gives the largest.
double percentile(std::vector<double> values, double p)
{
    // Without this, size() - 1 would wrap around and the index below would lie outside the vector.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// The field is passed with its colon, as "VmHWM:"; the rest of its line is trimmed and the number
// before the unit is returned. The process must still be running, since its status file goes away
// with it; 0 stands for no file or no such field.
qint64 statusKb(qint64 pid, const char* field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Holds the server, the work folder and the seats of one run. The destructor's body stops the
// server before the members are destroyed, so the server's folder is still there when the stop
// script needs it.
class Bench {
public:
    bool setUp(QString* why)
    {
        if (qEnvironmentVariable("YOMBA_TEST_XMPP").isEmpty()) {
            m_serverDir = std::make_unique<QTemporaryDir>();
            const QString dir = m_serverDir->path();
            QProcess::execute(QStringLiteral("bash"),
                              {QStringLiteral(YOMBA_SOURCE_DIR "/tests/net/prosody.sh"),
                               QStringLiteral("start"), dir});
            // Set for the rest of the process: tablesUnderLoad() finds the server's pid file
            // through the same variable, whether the server was started here or given from
            // outside.
            qputenv("YOMBA_TEST_XMPP", dir.toLocal8Bit());
            m_started = true;
        }
        return m_server.load(why);
    }
    ~Bench()
    {
        // A server named by the environment belongs to whoever started it and is left running.
        if (m_started)
            QProcess::execute(QStringLiteral("bash"),
                              {QStringLiteral(YOMBA_SOURCE_DIR "/tests/net/prosody.sh"),
                               QStringLiteral("stop"), m_serverDir->path()});
    }

    // Starts the player at a 0-based index; index 0 hosts the room and the others join it, so the
    // host has to be started first. The accounts go by index alone, so the same account plays at
    // many tables at once, each time with a folder of its own. The returned reference stays valid
    // while further seats are added.
    Seat& seat(int table, int index, const QString& room, int seats)
    {
        static const QStringList users{QStringLiteral("alice"), QStringLiteral("bob"),
                                       QStringLiteral("carol"), QStringLiteral("dave"),
                                       QStringLiteral("erin"),  QStringLiteral("frank")};
        auto s = std::make_unique<Seat>();
        s->user = users[index];
        s->table = table;
        s->seat = index + 1;
        s->dir = m_work.filePath(QStringLiteral("t%1-%2").arg(table).arg(index));
        QDir().mkpath(s->dir);
        s->args = {QStringLiteral("--server"),
                   m_server.address(),
                   QStringLiteral("--account"),
                   m_server.account(s->user),
                   QStringLiteral("--password-file"),
                   m_server.passwordFile(s->user),
                   QStringLiteral("--ca-file"),
                   m_server.caFile(),
                   QStringLiteral("--level"),
                   QStringLiteral("Beginner"),
                   QStringLiteral("--pace"),
                   QString::number(qEnvironmentVariableIntValue("YOMBA_BENCH_PACE")),
                   QStringLiteral("--state-dir"),
                   s->dir + QStringLiteral("/state"),
                   QStringLiteral("--timeout"),
                   QStringLiteral("600")};
        if (index == 0)
            s->args << QStringLiteral("--host") << room << QStringLiteral("--seats")
                    << QString::number(seats);
        else
            s->args << QStringLiteral("--join") << room;
        // Stored before it is started, so the reference handed out is to the Seat the vector owns.
        m_seats.push_back(std::move(s));
        start(*m_seats.back(), 0);
        return *m_seats.back();
    }

    // Runs the seat's command with a timings file named after the round, so a second run does not
    // write over the times of the first. The new QProcess replaces the old one, whose process
    // should have ended by then.
    void start(Seat& s, int round)
    {
        s.process = std::make_unique<QProcess>();
        s.process->setWorkingDirectory(s.dir);
        s.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        s.process->start(QStringLiteral(YOMBA_TABLE_PATH),
                         s.args + QStringList{QStringLiteral("--timings"),
                                              s.dir + QStringLiteral("/timings%1").arg(round)});
        // Blocks until the process is running, so that its process id is known to a caller that
        // wants to kill it.
        s.process->waitForStarted();
    }

    // 64 random bits in hexadecimal keep the rooms apart, also from those of earlier runs on a
    // server that is used again.
    QString room() const
    {
        return QStringLiteral("b%1@%2")
            .arg(QRandomGenerator::global()->generate64(), 0, 16)
            .arg(m_server.conference());
    }

    yomba::test::TestServer m_server;
    std::unique_ptr<QTemporaryDir> m_serverDir;
    bool m_started = false;
    QTemporaryDir m_work;
    // Held by pointer so that a Seat does not move when the vector grows; start() and the
    // benchmark keep references to them.
    std::vector<std::unique_ptr<Seat>> m_seats;
};

// Starts the hosts, then the joiners, kills and restarts one seat, and waits for every process to
// end. Only then are the timings files read and matched, so the evaluation adds no load while the
// games run.
void tablesUnderLoad(benchmark::State& state)
{
    // An unset variable or one that is not a number reads as 0 and so takes the default.
    const int tables = qEnvironmentVariableIntValue("YOMBA_BENCH_TABLES") > 0
                           ? qEnvironmentVariableIntValue("YOMBA_BENCH_TABLES")
                           : 100;
    const int seats = std::clamp(qEnvironmentVariableIntValue("YOMBA_BENCH_SEATS"), 0, 6) >= 2
                          ? qEnvironmentVariableIntValue("YOMBA_BENCH_SEATS")
                          : 3;
    for (auto _ : state) {
        Bench bench;
        QString why;
        if (!bench.setUp(&why)) {
            state.SkipWithError(qPrintable(why));
            return;
        }
        QElapsedTimer wall;
        wall.start();
        std::vector<QString> rooms;
        for (int t = 0; t < tables; ++t) {
            rooms.push_back(bench.room());
            bench.seat(t, 0, rooms.back(), seats);
        }
        // The joiners once every host has had time to make its room.
        QThread::msleep(static_cast<unsigned long>(500 + 10 * tables));
        for (int t = 0; t < tables; ++t) {
            for (int i = 1; i < seats; ++i)
                bench.seat(t, i, rooms[static_cast<std::size_t>(t)], seats);
        }
        // A seat of the first table killed mid-game and started again.
        Seat& victim = *bench.m_seats[1];
        // Waits until the seat has saved 20000 bytes of entries, so there is something to catch up
        // on. A missing file has size 0 and keeps the loop going; after 60 seconds the seat is
        // killed whatever it has saved.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000 &&
               QFileInfo(victim.dir + QStringLiteral("/state/entries")).size() < 20000)
            QThread::msleep(20);
        ::kill(static_cast<pid_t>(victim.process->processId()), SIGKILL);
        // The old process must be gone before its successor opens the same state folder.
        victim.process->waitForFinished();
        bench.start(victim, 1);

        // The restarted seat is judged by its second process, since start() replaced the first;
        // its death by SIGKILL is not counted here.
        int failures = 0;
        for (auto& s : bench.m_seats) {
            if (!s->process->waitForFinished(600000) || s->process->exitCode() != 0)
                ++failures;
        }
        const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
        QFile pidFile(qEnvironmentVariable("YOMBA_TEST_XMPP") + QStringLiteral("/server.pid"));
        const qint64 serverPid =
            pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
        // Read while the server still runs, before bench goes out of scope; 0 when there is no
        // readable pid file.
        const qint64 serverKb = serverPid > 0 ? statusKb(serverPid, "VmHWM:") : 0;

        // Per table: every entry's time from its sender to the last other seat that took it.
        std::vector<double> latencies;
        std::vector<double> joins;
        double rejoin = 0;
        qint64 maxSeatKb = 0;
        qint64 entries = 0;
        // Entry numbers are compared only between seats of one table, so each table's timings are
        // gathered and matched by themselves.
        for (int t = 0; t < tables; ++t) {
            std::vector<Timings> at;
            for (auto& s : bench.m_seats) {
                if (s->table != t)
                    continue;
                Timings first = readTimings(s->dir + QStringLiteral("/timings0"));
                if (s.get() == &victim) {
                    const Timings again = readTimings(s->dir + QStringLiteral("/timings1"));
                    if (!again.begins.empty() && !again.caughtUp.empty())
                        rejoin =
                            static_cast<double>(again.caughtUp.front() - again.begins.front()) /
                            1e6;
                    // The two runs count as one seat: entries from before and after the kill go
                    // into the same tables. Where both runs have an entry, the time of the second
                    // one stays.
                    for (auto it = again.sent.begin(); it != again.sent.end(); ++it)
                        first.sent.insert(it.key(), it.value());
                    for (auto it = again.taken.begin(); it != again.taken.end(); ++it)
                        first.taken.insert(it.key(), it.value());
                    maxSeatKb = std::max(maxSeatKb, again.maxRssKb);
                }
                // Hosts are left out because they make the room instead of joining it. Only sent
                // and taken were merged above, so this is still the join of the first run.
                if (s->seat > 1 && !first.begins.empty() && !first.caughtUp.empty())
                    joins.push_back(
                        static_cast<double>(first.caughtUp.front() - first.begins.front()) / 1e6);
                maxSeatKb = std::max(maxSeatKb, first.maxRssKb);
                at.push_back(std::move(first));
            }
            // The slowest other seat decides. An entry sent at 1000000 and taken at 3000000 and
            // 5000000 gives last = 5000000, which is 4 ms.
            for (std::size_t poster = 0; poster < at.size(); ++poster) {
                for (auto it = at[poster].sent.begin(); it != at[poster].sent.end(); ++it) {
                    qint64 last = 0;
                    bool seen = true;
                    for (std::size_t other = 0; other < at.size(); ++other) {
                        if (other == poster)
                            continue;
                        const auto taken = at[other].taken.find(it.key());
                        // An entry that one of the other seats never took has no complete delivery
                        // time, so it gives no latency, but it still counts in entries.
                        if (taken == at[other].taken.end()) {
                            seen = false;
                            break;
                        }
                        last = std::max(last, taken.value());
                    }
                    ++entries;
                    // The killed seat's entries before its death were seen while it was away.
                    if (seen && (t != 0 || last - it.value() < 2000000000))
                        latencies.push_back(static_cast<double>(last - it.value()) / 1e6);
                }
            }
        }
        state.counters["tables"] = tables;
        state.counters["pace_ms"] = qEnvironmentVariableIntValue("YOMBA_BENCH_PACE");
        state.counters["seats"] = seats;
        state.counters["failed_seats"] = failures;
        state.counters["move_median_ms"] = percentile(latencies, 0.5);
        state.counters["move_p99_ms"] = percentile(latencies, 0.99);
        state.counters["join_median_ms"] = percentile(joins, 0.5);
        state.counters["join_max_ms"] = percentile(joins, 1.0);
        state.counters["rejoin_ms"] = rejoin;
        state.counters["server_peak_MB"] = static_cast<double>(serverKb) / 1024.0;
        state.counters["seat_peak_MB"] = static_cast<double>(maxSeatKb) / 1024.0;
        // The time runs from before the first host starts until the last seat has ended, so
        // joining and the pause before the joiners lower this rate.
        state.counters["entries_per_s"] = static_cast<double>(entries) / seconds;
        // Counts the sender among the receivers: 600 entries in 10 seconds with 3 seats are 60
        // entries and 180 deliveries per second.
        state.counters["deliveries_per_s"] = static_cast<double>(entries) * seats / seconds;
        state.counters["wall_s"] = seconds;
    }
}

} // namespace

// One pass already plays every table to its end. Real time is used because the work is done in
// other processes, which this process's CPU time does not include.
BENCHMARK(tablesUnderLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The Qt application object outlives all the runs and their processes. Seats that fail show in the
// failed_seats counter, not in the exit status.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
