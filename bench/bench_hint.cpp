// The first hint on an installed game with an empty cache: H pressed on a board whose strategy
// table is not yet read, until the hint panel shows the best play. The table lies where a
// package puts it (share/yomba/strategy.table) and was just written, so it is in the page
// cache, as after an install. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <string>

#include "advisor.h"
#include "boardwindow.h"
#include "gamesession.h"
#include "gamestate.h"
#include "offscreenmain.h"
#include "strategy/strategy.h"
#include "strategy/yombarules.h"
#include "strategycache.h"
#include "turn.h"

using namespace yomba;

namespace {

// A prefix with the packaged table and an empty cache folder beside it.
struct Installation {
    QTemporaryDir root;
    QString packaged;
    QString cache;
    Installation()
    {
        packaged = root.filePath(QStringLiteral("usr/share/yomba/strategy.table"));
        cache = root.filePath(QStringLiteral("home/.cache/yomba/strategy.table"));
        const strategy::Rules rules(strategy::yombaRules());
        writeStrategyTable(packaged, *strategy::Strategy::build(rules));
    }
};

const Installation& installation()
{
    static const Installation made;
    return made;
}

// A new board of the installation in the first turn of a game of two, on show.
void startGameOfTwo(GameState& gs, TForm1& board)
{
    board.advisor()->setStrategyFiles({installation().cache, installation().packaged});
    board.seedRandom(5);
    board.seatChosenPlayers({"Ann", "Bob", "", "", "", ""});
    newGame(gs, board);
    board.session().refresh();
    board.show();
}

// H on a new board in the first turn of a game of two, timed until the hint is on show.
void pressHint(benchmark::State& state)
{
    GameState gs;
    TForm1 board(gs);
    startGameOfTwo(gs, board);
    QApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    board.Hint->trigger();
    const bool shown = spinUntil(
        [&] { return board.lblHint->text().startsWith(QStringLiteral("<b>Hint")); }, 60000);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    if (!shown) {
        failWait(state, "the hint did not show within 60 s");
        return;
    }
    if (board.advisor()->strategy()->viewsItsBytes() != true)
        state.SetLabel("values copied, not mapped");
    state.SetIterationTime(seconds);
}

// The first of a session: the dice tables the engine keeps for the process are made too.
void firstHintOfASession(benchmark::State& state)
{
    installation();
    for (auto _ : state)
        pressHint(state);
}
BENCHMARK(firstHintOfASession)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The first hint of every later board of the session, each with a table read anew.
void firstHintOfABoard(benchmark::State& state)
{
    installation();
    for (auto _ : state)
        pressHint(state);
}
BENCHMARK(firstHintOfABoard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// H in a game of two once the table and the moments of its states are there: the hint with
// its chance to win, worked out on the board's thread.
void hintWithTheChanceToWin(benchmark::State& state)
{
    GameState gs;
    TForm1 board(gs);
    startGameOfTwo(gs, board);
    board.advisor()->requestStrategy();
    if (!spinUntil([&] { return board.advisor()->futures() != nullptr; }, 300000)) {
        failWait(state, "the moments were not there within 300 s");
        return;
    }
    double first = -1; // the first, before the engine keeps the other seat's distribution
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        board.Hint->trigger();
        const bool shown = spinUntil(
            [&] { return board.lblHint->text().contains(QStringLiteral("Chance to win")); }, 60000);
        const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        if (first < 0)
            first = seconds;
        if (!shown) {
            failWait(state, "the hint did not show its chance within 60 s");
            return;
        }
        board.lblHint->clear();
    }
    state.SetLabel("first " + std::to_string(int(first * 1000 + 0.5)) + " ms");
}
BENCHMARK(hintWithTheChanceToWin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
