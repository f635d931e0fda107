// Timings of the strategy engine: the whole tables, advice for a position, reading a table, the
// review of a game.
// The two-core figure is taken under `taskset -c 0,1` (see docs/performance.md).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <thread>

#include "playthrough.h"
#include "strategy/review.h"
#include "strategy/ruletables.h"
#include "strategy/states.h"
#include "strategy/strategy.h"
#include "strategy/target.h"
#include "strategy/yombarules.h"
#include "strategycache.h"

using namespace yomba;
using namespace yomba::strategy;

namespace {

const Rules& yombaRulesCompiled()
{
    static const Rules rules(yombaRules());
    return rules;
}

const Strategy& yombaTable()
{
    static const Strategy table = *Strategy::build(yombaRulesCompiled());
    return table;
}

// The whole table of the game's rules on so many threads.
void wholeYombaTable(benchmark::State& state)
{
    BuildOptions options;
    options.threads = static_cast<unsigned>(state.range(0));
    std::optional<Strategy> table;
    for (auto _ : state)
        table = Strategy::build(yombaRulesCompiled(), options);
    state.counters["states"] = static_cast<double>(table->stats().states);
    state.counters["table_bytes"] = static_cast<double>(table->stats().tableBytes);
    state.counters["index_bytes"] = static_cast<double>(table->stats().indexBytes);
    state.counters["value"] = table->newGameValue();
}
BENCHMARK(wholeYombaTable)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

void advice(benchmark::State& state)
{
    const Strategy& s = yombaTable();
    InTurn p{s.newGame(), {{6, 6, 5, 2, 2}, {1, 2, 1, 2, 1}}, static_cast<int>(state.range(0))};
    for (auto _ : state)
        benchmark::DoNotOptimize(s.advise(p));
}
BENCHMARK(advice)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

// Three turns left on the game's rules (positions 0..2; 3 and 4 have four and five), with the
// points to beat a little above what the card expects: every choice's chance to end above them,
// on so many threads.
InTurn threeTurnsLeft(const Strategy& s, int which)
{
    TurnStart c = s.newGame();
    std::fill(c.usesLeft.begin(), c.usesLeft.end(), 0);
    const RuleSet& rs = s.rules();
    auto open = [&](const char* key, int uses) {
        for (std::size_t r = 0; r < rs.rows.size(); ++r) {
            if (rs.rows[r].key == key)
                c.usesLeft[r] = uses;
        }
    };
    Dice dice{{5, 5, 2, 6, 1}, {1, 2, 1, 2, 2}};
    switch (which) {
    case 0: // Fives, Yomba and a Chance, the doubler still there, 7 short of the bonus
        open("5s", 1), open("yo", 1), open("du", 1);
        c.upperTotal = 56;
        c.points = 190;
        break;
    case 1: // Sixes, Flush and Straight, the doubler used
        open("6s", 1), open("fl", 1), open("st", 1);
        c.doublerAvailable = false;
        c.upperTotal = 63;
        c.points = 230;
        break;
    case 2: // the Dumper three times
        open("du", 3);
        c.upperTotal = 70;
        c.upperTierPossible = false;
        c.points = 250;
        dice = {{6, 6, 6, 4, 1}, {1, 1, 2, 1, 2}};
        break;
    case 3: // beyond the horizon: four turns, Sixes to add, the bonus at stake
        open("5s", 1), open("6s", 1), open("yo", 1), open("du", 1);
        c.upperTotal = 40;
        c.points = 160;
        break;
    default: // five turns
        open("5s", 1), open("6s", 1), open("yo", 1), open("du", 1), open("fh", 1);
        c.upperTotal = 40;
        c.points = 140;
        break;
    }
    return {c, dice, 2};
}

void targetThreeTurns(benchmark::State& state)
{
    const Strategy& s = yombaTable();
    const InTurn p = threeTurnsLeft(s, static_cast<int>(state.range(0)));
    const int target = static_cast<int>(std::lround(s.expectedTotal(p.card))) + 20;
    const auto threads = static_cast<unsigned>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(targetChances(s, p, target, threads));
}
BENCHMARK(targetThreeTurns)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 2}})
    ->ArgNames({"position", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The setup a table needs before it can be read: the game's rules compiled into score tables,
// and the index of their states.
void compileRules(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RuleTables(yombaRules()));
}
BENCHMARK(compileRules)->Unit(benchmark::kMillisecond);

void stateIndex(benchmark::State& state)
{
    const RuleTables& tables = yombaRulesCompiled().tables();
    for (auto _ : state)
        benchmark::DoNotOptimize(StateIndex(tables));
}
BENCHMARK(stateIndex)->Unit(benchmark::kMillisecond);

// Reading the game's table back from its file: header checks, checksum, the state index, the
// spot-check of the last turns' states.
void readTable(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("strategy.table"));
    writeStrategyTable(path, yombaTable());
    for (auto _ : state) {
        state.PauseTiming();
        const Rules rules(yombaRules()); // its index not yet built, as in a new session
        state.ResumeTiming();
        QString problem;
        benchmark::DoNotOptimize(readStrategyTable(path, rules, problem));
    }
}
BENCHMARK(readTable)->Unit(benchmark::kMillisecond);

// The file's own part of the read, the rules and their state index ready: the file mapped, its
// checksum, the values checked where they lie and the spot-check.
void readTableIndexReady(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("strategy.table"));
    writeStrategyTable(path, yombaTable());
    for (auto _ : state) {
        QString problem;
        benchmark::DoNotOptimize(readStrategyTable(path, yombaRulesCompiled(), problem));
    }
}
BENCHMARK(readTableIndexReady)->Unit(benchmark::kMillisecond);

// The engine's checks alone, the index already built: the values and the spot-check.
void readTableFromBytes(benchmark::State& state)
{
    const std::vector<std::byte> bytes = yombaTable().toBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(Strategy::fromBytes(yombaRulesCompiled(), bytes));
}
BENCHMARK(readTableFromBytes)->Unit(benchmark::kMillisecond);

// The review of a finished game of six, played through the turn flow as players play.
void reviewOfAGameOfSix(benchmark::State& state)
{
    const Strategy& s = yombaTable();
    const GameLog log = testing::gameOfSixAsPlayersPlay(s);
    std::size_t decisions = 0;
    for (int seat = 1; seat <= log.seats(); ++seat)
        decisions += log.decisions(seat).size();
    for (auto _ : state)
        benchmark::DoNotOptimize(reviewGame(s, log));
    state.counters["decisions"] = static_cast<double>(decisions);
}
BENCHMARK(reviewOfAGameOfSix)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
