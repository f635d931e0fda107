// A whole game of six Expert seats at Instant speed on the board, sounds off, once the strategy
// table is ready (and the moments for the play to win, in the second): from the new game to
// Game Over through the event loop. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "boardwindow.h"
#include "computerseats.h"
#include "gamestate.h"
#include "offscreenmain.h"
#include "sound.h"
#include "strategy/strategy.h"
#include "strategy/winchance.h"
#include "strategy/yombarules.h"
#include "turn.h"

using namespace yomba;

namespace {

const strategy::Strategy& yombaTable()
{
    static const strategy::Rules rules(strategy::yombaRules());
    static const strategy::Strategy table = *strategy::Strategy::build(rules);
    return table;
}

void playSix(benchmark::State& state, const strategy::FutureTable* futures)
{
    const strategy::Strategy& table = yombaTable();
    GameState gs;
    TForm1 board(gs);
    board.SoundOff->trigger();
    board.SpeedInstant->trigger();
    board.computerSeats()->setTable(&table);
    board.computerSeats()->setFutures(futures);
    const std::string expert = computerSeatName(strategy::ComputerLevel::Expert);
    board.seatChosenPlayers({expert, expert, expert, expert, expert, expert});
    board.seedRandom(3);
    for (auto _ : state) {
        newGame(gs, board);
        board.refreshAnnotations();
        const bool over = spinUntil(
            [&] { return board.btnRollDice->text() == QStringLiteral("Game Over!"); }, 60000);
        if (!over) {
            failWait(state, "the game of six computers did not reach Game Over in 60 s");
            break;
        }
    }
}

void sixExpertsToGameOver(benchmark::State& state)
{
    playSix(state, nullptr);
}
BENCHMARK(sixExpertsToGameOver)->Unit(benchmark::kMillisecond)->UseRealTime();

void sixExpertsPlayingToWin(benchmark::State& state)
{
    static const strategy::FutureTable futures = *strategy::FutureTable::build(yombaTable());
    playSix(state, &futures);
}
BENCHMARK(sixExpertsPlayingToWin)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
