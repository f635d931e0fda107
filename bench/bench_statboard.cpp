// The stat board of a long history shown until its figures are filled, and a game's start on
// seats whose histories are long until their averages are in their cells; each with the
// longest stretch the window's thread did not turn (stall_ms). The second argument 1 reads
// every history on the window's thread, as the game did before histories went to a worker.
#include "benchscratch.h"
#include "benchwait.h"
#include "boardwindow.h"
#include "history.h"
#include "historyreader.h"
#include "offscreenmain.h"
#include "statboard.h"
#include "turn.h"
#include "windowstall.h"

#include <QFile>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// P<n>.DAT of n games, made once in the scratch folder; the other seats' histories are hard
// links to it (Q<n>.DAT … ), so that six seats cost one file.
QString historyOf(std::int64_t games)
{
    enterScratchFolder();
    const QString player = QStringLiteral("P%1").arg(games);
    const QString fileName = yomba::historyFileName(player);
    if (!QFile::exists(fileName)) {
        QFile f(fileName);
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
            std::exit(1);
        }
        QByteArray chunk;
        QDateTime when(QDate(2020, 1, 1), QTime(12, 0));
        for (std::int64_t i = 0; i < games; ++i) {
            chunk += yomba::formatGameRecord(when.addSecs((i % 100000) * 600),
                                             int(150 + (i * 7919) % 500));
            chunk += "\r\n";
            if (chunk.size() > (1 << 20) || i + 1 == games) {
                if (f.write(chunk) != chunk.size()) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
                    std::exit(1);
                }
                chunk.clear();
            }
        }
    }
    return player;
}

QString seatHistory(std::int64_t games, int seat)
{
    const QString first = historyOf(games);
    if (seat == 1)
        return first;
    const QString player = QStringLiteral("S%1x%2").arg(seat).arg(games);
    if (!QFile::exists(yomba::historyFileName(player)))
        QFile::link(QDir::current().absoluteFilePath(yomba::historyFileName(first)),
                    yomba::historyFileName(player));
    return player;
}

void readOnTheWindowsThread(bool inline_)
{
    static const qint64 usual = yomba::HistoryReader::inlineLimit();
    yomba::HistoryReader::setInlineLimit(inline_ ? std::numeric_limits<qint64>::max() : usual);
}

void BM_StatBoardShown(benchmark::State& state)
{
    const QString player = historyOf(state.range(0));
    readOnTheWindowsThread(state.range(1) != 0);
    yomba::TForm4 board;
    board.setPlayer(player, yomba::StatBoardMode::DuringGame);
    auto* games = board.findChild<QLineEdit*>(QStringLiteral("edGmsPld"));
    double stall = 0;
    for (auto _ : state) {
        WindowStall stallOf;
        board.show();
        if (!spinUntil([&] { return !games->text().isEmpty(); }, 60000)) {
            failWait(state, "the stat board's figures did not come within 60 s");
            break;
        }
        stall = std::max(stall, stallOf.longestMs());
        state.PauseTiming();
        board.hide();
        games->clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["stall_ms"] = stall;
    readOnTheWindowsThread(false);
}
BENCHMARK(BM_StatBoardShown)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({5000000, 0})
    ->Args({5000000, 1})
    ->Unit(benchmark::kMillisecond);

// The choice of six players and their new game, until every seat's average is in its cell.
void BM_GameStartAverages(benchmark::State& state)
{
    yomba::SeatChoice chosen;
    for (int seat = 1; seat <= yomba::kSeats; ++seat)
        chosen[seat - 1] = seatHistory(state.range(0), seat).toStdString();
    readOnTheWindowsThread(state.range(1) != 0);
    yomba::GameState gs;
    yomba::TForm1 board(gs);
    board.setRandomSource([](int) { return 1; });
    board.show();
    QApplication::processEvents();
    auto* last = board.findChild<QLineEdit*>(QStringLiteral("P6Avg"));
    double stall = 0;
    for (auto _ : state) {
        WindowStall stallOf;
        board.seatChosenPlayers(chosen);
        yomba::newGame(gs, board);
        if (!spinUntil([&] { return last->text().trimmed().toInt() > 0; }, 60000)) {
            failWait(state, "the averages did not come within 60 s");
            break;
        }
        stall = std::max(stall, stallOf.longestMs());
        state.PauseTiming();
        last->clear();
        state.ResumeTiming();
    }
    state.counters["stall_ms"] = stall;
    readOnTheWindowsThread(false);
}
BENCHMARK(BM_GameStartAverages)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({5000000, 0})
    ->Args({5000000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
