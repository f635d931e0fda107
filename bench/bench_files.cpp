// Timings of the history file operations on large files: the player average, the stat board and
// appending a record, with their peak memory.
#include "benchscratch.h"
#include "history.h"
#include "statfigures.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Histories of PLAYER<n>.DAT with n lines, made once in a temporary current directory.
QString historyOf(std::int64_t lines)
{
    enterScratchFolder();
    const QString player = QStringLiteral("P%1").arg(lines);
    const QString fileName = yomba::historyFileName(player);
    if (!QFile::exists(fileName)) {
        QByteArray bytes;
        bytes.reserve(lines * 23);
        QDateTime when(QDate(2020, 1, 1), QTime(12, 0));
        for (std::int64_t i = 0; i < lines; ++i) {
            bytes += yomba::formatGameRecord(when.addSecs(i * 3600), int(100 + i % 300));
            bytes += "\r\n";
        }
        QFile f(fileName);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
            std::exit(1);
        }
    }
    return player;
}

// Kilobytes of a "VmRSS:" or "VmHWM:" line of /proc/self/status.
long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Memory one more call takes at its peak, as a multiple of the file's size: the peak is reset
// through /proc/self/clear_refs first, then measured against the resident size before it.
// (Linux and glibc only.)
template <typename F> void reportPeakMemory(benchmark::State& state, const QString& player, F call)
{
    malloc_trim(0); // what earlier iterations freed must not count as already resident
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return;
    clear.close();
    const long before = statusKb("VmRSS:");
    call();
    const long peak = statusKb("VmHWM:");
    const double fileKb = QFile(yomba::historyFileName(player)).size() / 1024.0;
    state.counters["peak_x_file"] = fileKb > 0 ? (peak - before) / fileKb : 0;
}

void playerAverage(benchmark::State& state)
{
    const QString player = historyOf(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(yomba::playerAverage(player));
    reportPeakMemory(state, player,
                     [&] { benchmark::DoNotOptimize(yomba::playerAverage(player)); });
}

void statBoard(benchmark::State& state)
{
    const QString player = historyOf(state.range(0));
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(yomba::readStatFigures(player, now, true));
    reportPeakMemory(state, player,
                     [&] { benchmark::DoNotOptimize(yomba::readStatFigures(player, now, true)); });
}

// Each append adds one line; the file grows by at most a few hundred lines over a run.
void appendGameRecord(benchmark::State& state)
{
    const QString player = historyOf(state.range(0));
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state) {
        const QString error = yomba::appendGameRecord(player, 245, now);
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    reportPeakMemory(state, player, [&] { yomba::appendGameRecord(player, 245, now); });
}

} // namespace

BENCHMARK(playerAverage)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(statBoard)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(appendGameRecord)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
