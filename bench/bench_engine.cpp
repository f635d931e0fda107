// Timings of the rule book and of the score chain, on a board whose services do nothing.
#include <benchmark/benchmark.h>

#include "board.h"
#include "gamestate.h"
#include "rules.h"
#include "turn.h"

using namespace yomba;

namespace {

class NullBoard : public Board {
public:
    void setCellText(int, int, const std::string&) override {}
    void setCategoryCellsEnabled(int, bool) override {}
    void setSeatVisible(int, bool) override {}
    void setSeatChecked(int, bool) override {}
    void setAverageText(int, const std::string&) override {}
    void setCurrentPlayerName(const std::string&) override {}
    void showPlayerPicture(const std::string&) override {}
    void setDumpersLeft(bool, const Caption&) override {}
    void setDoublerVisible(bool) override {}
    void setDoublerCaption(const Caption&) override {}
    void showRollButton(bool, const Caption&) override {}
    void showDie(int, int, int) override {}
    void setDieVisible(int, bool) override {}
    void setMenuEnabled(MenuCommand, bool) override {}
    void focusForKeys() override {}
    void play(Sound) override {}
    // A fixed cycle, so every run plays the same game.
    int randomInt(int high) override { return int(m_next++ % unsigned(high)) + 1; }
    bool recordGame(int, std::int32_t) override { return true; }
    std::string averageText(int) override { return "   0"; }
    void showStatBoard(int, StatBoardMode) override {}
    QuitAnswer askQuitConfirmation(const std::string&) override { return QuitAnswer::No; }
    void showMessage(const std::string&) override {}

private:
    unsigned m_next = 0;
};

const int kRowsOfAGame[15] = {RowOnes,  RowTwos,  RowThrees, RowFours,  RowFives,
                              RowSixes, Row3K,    Row4K,     RowFH,     RowFl,
                              RowStr,   RowYomba, RowDumper, RowDumper, RowDumper};

// A whole one-player game per iteration: a new game and fifteen score chains
// (scoreCellClicked with its totals, bonus check, end of turn and the next first roll).
void BM_scoreChain(benchmark::State& state)
{
    NullBoard board;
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
