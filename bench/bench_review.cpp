// Opening the review of a finished game of six once the strategy table is ready: the review
// computed, the window filled, its chart drawn and the window painted. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "offscreenmain.h"
#include "playthrough.h"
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

const GameLog& gameOfSix()
{
    static const GameLog log = testing::gameOfSixAsPlayersPlay(yombaTable());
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
