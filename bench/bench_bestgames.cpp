// The table of best games: every history of a folder of 30,000 players read through the history
// reader, and a folder whose one player has 1,000,000 games.
#include "benchscratch.h"
#include "bestgamestable.h"
#include "history.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void writeOrExit(const QString& fileName, const QByteArray& bytes)
{
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        std::exit(1);
    }
}

QByteArray history(qint64 games, int seed)
{
    QByteArray bytes;
    bytes.reserve(games * 23);
    const QDateTime start(QDate(2020, 1, 1), QTime(12, 0));
    for (qint64 i = 0; i < games; ++i) {
        bytes += yomba::formatGameRecord(start.addSecs(i * 3600), int(100 + (i * 37 + seed) % 300));
        bytes += "\r\n";
    }
    return bytes;
}

// A folder of the scratch folder holding `players` histories of `games` games each, made once;
// it becomes the current directory.
void enterFolder(const QString& name, int players, qint64 games)
{
    enterScratchFolder();
    static const QString scratch = QDir::currentPath();
    QDir::setCurrent(scratch);
    if (!QDir(name).exists()) {
        QDir().mkdir(name);
        QDir::setCurrent(name);
        for (int p = 0; p < players; ++p)
            writeOrExit(yomba::historyFileName(QStringLiteral("P%1").arg(p)), history(games, p));
        return;
    }
    QDir::setCurrent(name);
}

void bestGames(benchmark::State& state, const QString& folder, int players, qint64 games)
{
    enterFolder(folder, players, games);
    for (auto _ : state) {
        const yomba::BestGamesRead read = yomba::readBestGames();
        if (read.games.size() != yomba::kBestGamesShown || read.players != players)
            state.SkipWithError("the table is not full");
        benchmark::DoNotOptimize(read);
    }
}

void thirtyThousandPlayers(benchmark::State& state)
{
    bestGames(state, QStringLiteral("players"), 30'000, 20);
}

void millionGames(benchmark::State& state)
{
    bestGames(state, QStringLiteral("games"), 1, 1'000'000);
}

} // namespace

BENCHMARK(thirtyThousandPlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(millionGames)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
