// The board's own work after a roll: the score preview, the marks and the names screen readers
// get. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "boardwindow.h"
#include "gamesession.h"
#include "gamestate.h"
#include "offscreenmain.h"
#include "turn.h"

using namespace yomba;

namespace {

// A roll of every die of a six-player game in its first turn, and the board brought up to date.
void BM_rollAndPreview(benchmark::State& state)
{
    GameState gs;
    TForm1 board(gs);
    board.seedRandom(7);
    SeatChoice chosen{"Ann", "Bob", "Cy", "Dee", "Ed", "Fay"};
    board.seatChosenPlayers(chosen);
    newGame(gs, board);
    for (auto _ : state) {
        resetRolls(gs);
        rollDice(gs, board);
        board.session().refresh();
    }
}
BENCHMARK(BM_rollAndPreview)->Unit(benchmark::kMicrosecond);

// The update alone, as a roll, the doubler or a mark asks for it.
void BM_refreshAnnotations(benchmark::State& state)
{
    GameState gs;
    TForm1 board(gs);
    board.seatChosenPlayers(SeatChoice{"Ann", "Bob", "Cy", "Dee", "Ed", "Fay"});
    newGame(gs, board);
    for (auto _ : state)
        board.session().refresh();
}
BENCHMARK(BM_refreshAnnotations)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
