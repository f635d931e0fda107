// Timings of the rule book and of the score chain, on a board whose services do nothing.
#include <benchmark/benchmark.h>

#include "board.h"
#include "fakeboard.h"
#include "gamestate.h"
#include "rules.h"
#include "turn.h"

using namespace yomba;

namespace {

const int kRowsOfAGame[15] = {RowOnes,  RowTwos,  RowThrees, RowFours,  RowFives,
                              RowSixes, Row3K,    Row4K,     RowFH,     RowFl,
                              RowStr,   RowYomba, RowDumper, RowDumper, RowDumper};

// A whole one-player game per iteration: a new game and fifteen score chains
// (scoreCellClicked with its totals, bonus check, end of turn and the next first roll).
void BM_scoreChain(benchmark::State& state)
{
    // Quiet, with the dice on a fixed cycle, so every run plays the same game.
    FakeBoard board([next = 0u](int high) mutable { return int(next++ % unsigned(high)) + 1; });
    GameState gs;
    gs.playerNames[1] = "Ann";
    gs.playerCount = 1;
    for (auto _ : state) {
        gs.noGameRunning = true;
        newGame(gs, board);
        for (int row : kRowsOfAGame)
            scoreCellClicked(gs, board, 1, row);
        benchmark::DoNotOptimize(gs.scores[1][RowGrand]);
    }
    state.SetItemsProcessed(state.iterations() * 15);
}
BENCHMARK(BM_scoreChain);

// Every throw of five dice in every colour pattern, evaluated by the rule book in all 13 rows.
void BM_evaluateEveryThrow(benchmark::State& state)
{
    static const int rows[13] = {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K,
                                 Row4K,   RowFH,   RowFl,     RowStr,   RowYomba, RowDumper};
    for (auto _ : state) {
        std::int64_t total = 0;
        Dice dice;
        for (int code = 0; code < 7776; ++code) {
            for (int colours = 0; colours < 32; ++colours) {
                for (int n = 0, c = code; n < kDice; ++n, c /= 6) {
                    dice.faces[n] = c % 6 + 1;
                    dice.colours[n] = (colours >> n & 1) + 1;
                }
                for (int row : rows)
                    total += rowPoints(row, dice);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 7776 * 32 * 13);
}
BENCHMARK(BM_evaluateEveryThrow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
