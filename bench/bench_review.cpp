// Opening the review of a finished game of six once the strategy table is ready: the review
// computed, the window filled, its chart drawn and the window painted. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <random>

#include "offscreenmain.h"
#include "playthrough.h"
#include "quietboard.h"
#include "reviewwindow.h"
#include "strategy/review.h"
#include "strategy/strategy.h"
#include "strategy/yombarules.h"

using namespace yomba;
using namespace yomba::strategy;

namespace {

const Strategy& yombaTable()
{
    static const Rules rules(yombaRules());
    static const Strategy table = *Strategy::build(rules);
    return table;
}

// Six players, each taking the best choice and one time in five one of the next four.
const GameLog& gameOfSix()
{
    static const GameLog log = [] {
        const Strategy& s = yombaTable();
        GameState gs;
        testing::QuietBoard board(1);
        seatPlayers(gs, {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"});
        gs.noGameRunning = true;
        std::mt19937_64 rng(2);
        GameLog played;
        testing::playThrough(gs, board, played, [&](const InTurn& p) {
            const std::vector<Choice> choices = s.advise(p);
            const std::size_t other = 1 + rng() % std::min<std::size_t>(4, choices.size() - 1);
            return rng() % 5 == 0 && choices.size() > 1 ? choices[other] : choices.front();
        });
        return played;
    }();
    return log;
}

void openReview(ReviewWindow& window)
{
    window.showReview(reviewGame(yombaTable(), gameOfSix()), true);
    window.repaint();
    QApplication::processEvents();
}

// The first review of a session: the window made and the chart's module loaded.
void firstReviewOfAGameOfSix(benchmark::State& state)
{
    gameOfSix();
    for (auto _ : state) {
        ReviewWindow window;
        openReview(window);
    }
}
BENCHMARK(firstReviewOfAGameOfSix)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Every later one: the window is there, its tables and chart are filled anew.
void reviewOfAGameOfSix(benchmark::State& state)
{
    gameOfSix();
    ReviewWindow window;
    openReview(window);
    for (auto _ : state)
        openReview(window);
}
BENCHMARK(reviewOfAGameOfSix)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
