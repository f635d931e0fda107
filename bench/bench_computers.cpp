// A whole game of six Expert seats at Instant speed on the board, sounds off, once the strategy
// table is ready (and the moments for the play to win, in the second): from the new game to
// Game Over through the event loop. Runs offscreen.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include "boardwindow.h"
#include "computerseats.h"
#include "gamesession.h"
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
        board.session().refresh();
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

// The longest single turn of the event loop while six Experts play to win at Instant: a
// turn runs at most one step of a computer's turn (its plan, a die, a roll, the doubler or a
// score with what follows it), so this is the longest the window cannot answer. Counters: the
// longest turn that planned (plan_ms), that scored (score_ms), any other (other_ms), and the
// turns over 50 ms (over50), in milliseconds over every game run.
void sixExpertsLongestStep(benchmark::State& state)
{
    static const strategy::FutureTable futures = *strategy::FutureTable::build(yombaTable());
    GameState gs;
    TForm1 board(gs);
    board.SoundOff->trigger();
    board.SpeedInstant->trigger();
    board.computerSeats()->setTable(&yombaTable());
    board.computerSeats()->setFutures(&futures);
    const std::string expert = computerSeatName(strategy::ComputerLevel::Expert);
    board.seatChosenPlayers({expert, expert, expert, expert, expert, expert});
    board.seedRandom(3);
    bool planned = false;
    QObject::connect(board.computerSeats(), &ComputerSeats::told, [&] { planned = true; });
    double planMs = 0, scoreMs = 0, otherMs = 0;
    int over50 = 0;
    for (auto _ : state) {
        newGame(gs, board);
        board.session().refresh();
        QElapsedTimer game;
        game.start();
        while (board.btnRollDice->text() != QStringLiteral("Game Over!")) {
            if (game.elapsed() > 60000) {
                failWait(state, "the game of six computers did not reach Game Over in 60 s");
                return;
            }
            planned = false;
            const std::uint8_t seat = gs.currentPlayer;
            const auto cells = gs.cellText[seat];
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            const double ms = double(turn.nsecsElapsed()) / 1e6;
            double& longest = planned                                                  ? planMs
                              : gs.currentPlayer != seat || gs.cellText[seat] != cells ? scoreMs
                                                                                       : otherMs;
            longest = std::max(longest, ms);
            over50 += ms > 50 ? 1 : 0;
        }
    }
    state.counters["plan_ms"] = planMs;
    state.counters["score_ms"] = scoreMs;
    state.counters["other_ms"] = otherMs;
    state.counters["over50"] = over50;
}
BENCHMARK(sixExpertsLongestStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
