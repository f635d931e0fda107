// The chance to win against games played out: positions of two- and three-seat games played for
// points, sampled at every stage; for each, the engine's chance of the best choice to win, of the
// best for points and of the runner-up to win, beside the share of games won when that choice is
// taken and play goes on as the engine assumes (the rest of the turn to win, then every seat for
// points). Also the time of the engine per position, cold, on two threads, and the table of
// moments' time and size. Not a test: it takes minutes.
//
// usage: bench_winchance [positions per seat count, 25] [games per choice, 100000] [seed, 1]
//        bench_winchance --shape [cards, 60] [games, 50000]: a seat's final-total distribution
//            against games played out, by turns left
//        bench_winchance --seats SEED K: the seats' distributions of position K of a run of that
//            seed, against games played out
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "strategy/keepspace.h"
#include "strategy/states.h"
#include "strategy/strategy.h"
#include "strategy/target.h"
#include "strategy/winchance.h"
#include "strategy/yombarules.h"
#include "strategycache.h"

using namespace yomba::strategy;
using yomba::Dice;
using yomba::kDice;

namespace {

// The steady clock is used because it never steps back when the system time is adjusted, so a
// difference of two readings is a real duration.
double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Orders the dice by face, then by colour, moving each colour with its face: 5/2, 2/1, 5/1 becomes
// 2/1, 5/1, 5/2. Throws that differ only in order become equal, which lets playedOut look up a
// decision it has met before. Hold flags are positions, so dice must not be sorted between
// choosing a hold and applying it.
Dice sorted(Dice d)
{
    std::array<std::pair<int, int>, kDice> v;
    for (int i = 0; i < kDice; ++i)
        v[i] = {d.faces[i], d.colours[i]};
    std::sort(v.begin(), v.end());
    for (int i = 0; i < kDice; ++i) {
        d.faces[i] = v[i].first;
        d.colours[i] = v[i].second;
    }
    return d;
}

// Replaces die i and leaves the others alone. Where the rules have no colours, the && stops before
// the colour draw: the die is green and the generator advances for the face alone, so the same
// seed gives other throws under coloured rules.
void throwDie(const RuleSet& rules, Dice& d, int i, std::mt19937_64& rng)
{
    std::uniform_int_distribution<int> face(1, kFaces);
    std::bernoulli_distribution pink(0.5);
    d.faces[i] = face(rng);
    d.colours[i] = rules.colours && pink(rng) ? kPink : kGreen;
}

// A position of a game of `seats` seats played for points, at a decision drawn at random.
SeatsPosition samplePosition(const Strategy& s, int seats, std::mt19937_64& rng)
{
    const RuleSet& rules = s.rules();
    const int turns = turnsLeft(s.newGame());
    std::uniform_int_distribution<int> at(0, seats * turns * 3 - 1);
    const int stop = at(rng);
    // A card changes here only when its seat scores. The returned cards therefore stand as they
    // were before the current turn, and the turn in progress is carried by the dice and the rolls
    // left.
    std::vector<TurnStart> cards(seats, s.newGame());
    int decision = 0;
    for (int round = 0; round < turns; ++round) {
        for (int seat = 0; seat < seats; ++seat) {
            InTurn p{cards[seat], {}, 2};
            for (int i = 0; i < kDice; ++i)
                throwDie(rules, p.dice, i, rng);
            p.dice = sorted(p.dice);
            for (;;) {
                // The count runs on across turns and seats, and is tested before advice is asked
                // for. A draw of 0 returns the first seat's opening throw with two rolls left; a
                // draw of 1 returns the next decision, whoever makes it.
                if (decision++ >= stop)
                    return {cards, seat, p.dice, p.rollsLeft};
                const Choice c = s.advise(p).front();
                if (c.kind == Choice::Kind::Score) {
                    cards[seat] = cardAfterScoring(rules, cards[seat], p.dice, c.row, c.doubled);
                    break;
                }
                // The held dice stay and the rest are thrown, still in the order the advice was
                // given for. Sorting comes afterwards, since it would shift the positions the hold
                // flags refer to.
                for (int i = 0; i < kDice; ++i) {
                    if (!c.hold[i])
                        throwDie(rules, p.dice, i, rng);
                }
                p.dice = sorted(p.dice);
                --p.rollsLeft;
            }
        }
    }
    return {cards, 0, {}, 0}; // not reached: the draw is within the game
}

// Names a choice for the printed table. Holding the last three of 2 2 5 5 6 gives "hold 556"; a
// doubled score in row 4 gives "row 4 x2". A text still equal to "hold " after the loop means that
// no die was held.
std::string choiceText(const Choice& c, const Dice& d)
{
    std::string out;
    if (c.kind == Choice::Kind::Keep) {
        out = "hold ";
        for (int i = 0; i < kDice; ++i) {
            if (c.hold[i])
                out += static_cast<char>('0' + d.faces[i]);
        }
        if (out == "hold ")
            out += "none";
    } else {
        out = "row " + std::to_string(c.row) + (c.doubled ? " x2" : "");
    }
    return out;
}

// Compares just the fields that count for the kind: the hold flags for a keep, the row and
// doubling for a score. Holds are matched by position, so both choices must refer to the dice in
// the same order.
bool same(const Choice& a, const Choice& b)
{
    return a.kind == b.kind &&
           (a.kind == Choice::Kind::Keep ? a.hold == b.hold
                                         : a.row == b.row && a.doubled == b.doubled);
}

// The share of games the current seat wins after taking `first`, the rest of its turn played to
// win (the engine's best choice at each throw), then every seat for points.
std::pair<double, double> playedOut(const Strategy& s, const FutureTable& f, const SeatsPosition& p,
                                    const Choice& first, std::uint64_t games, std::uint64_t seed)
{
    const RuleSet& rules = s.rules();
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> next{0};
    std::mutex m;
    double wins = 0, squares = 0;
    auto work = [&] {
        // Each worker has its own engine and its own map of decisions, so the workers share just
        // the tables, the game counter and the sums under the mutex.
        WinEngine engine(s, f, 1);
        // Remembers the engine's best choice for a throw and the rolls left. The cards do not
        // change until the turn is scored, so these two settle the position, and a throw met again
        // in a later game costs a lookup instead of a new evaluation.
        std::map<std::pair<std::vector<int>, int>, Choice> decided;
        double w = 0, sq = 0;
        // fetch_add hands out each game number once, and a worker stops at the first number past
        // the end. The seed comes from the game's number, not from the worker, so game g has the
        // same throws however the games are spread over threads.
        for (std::uint64_t g; (g = next.fetch_add(1)) < games;) {
            std::mt19937_64 rng(gameSeed(seed, g));
            SeatsPosition at = p;
            Choice c = first;
            // Runs until the turn is scored. If the choice under test is itself a score, nothing
            // is thrown and the dice of the position are scored as they lie.
            while (c.kind == Choice::Kind::Keep) {
                for (int i = 0; i < kDice; ++i) {
                    if (!c.hold[i])
                        throwDie(rules, at.dice, i, rng);
                }
                at.dice = sorted(at.dice);
                --at.rollsLeft;
                // One number per die, from face and colour together. With colours 1 and 2, a face
                // of 3 gives 7 or 8 and a face of 4 gives 9 or 10, so different dice do not
                // collide.
                std::vector<int> key;
                for (int i = 0; i < kDice; ++i)
                    key.push_back(at.dice.faces[i] * 2 + at.dice.colours[i]);
                auto it = decided.find({key, at.rollsLeft});
                if (it == decided.end())
                    it = decided
                             .emplace(std::pair{key, at.rollsLeft},
                                      engine.chances(at).front().choice)
                             .first;
                c = it->second;
            }
            // The current seat's card first takes the score just chosen; the others go on from
            // their cards in the position. All seats draw from the one generator in seat order, so
            // changing that order would change the games.
            std::vector<int> totals;
            for (int seat = 0; seat < static_cast<int>(p.seats.size()); ++seat) {
                TurnStart card = p.seats[seat];
                if (seat == p.current)
                    card = cardAfterScoring(rules, card, at.dice, c.row, c.doubled);
                totals.push_back(s.playOut(card, rng));
            }
            const int best = *std::max_element(totals.begin(), totals.end());
            const int mine = totals[p.current];
            // A shared win is split among the leaders: totals of 210, 210 and 190 count as half a
            // game for either of the first two and nothing for the third.
            const double share =
                mine < best
                    ? 0.0
                    : 1.0 / static_cast<double>(std::count(totals.begin(), totals.end(), best));
            w += share;
            sq += share * share;
        }
        // Each worker adds its sums once, at its end, so the lock is not taken per game.
        std::lock_guard lock(m);
        wins += w;
        squares += sq;
    };
    std::vector<std::jthread> pool;
    for (unsigned i = 0; i < workers; ++i)
        pool.emplace_back(work);
    // Destroying the jthreads joins them. The sums may be read without the lock only after this.
    pool.clear();
    const double n = static_cast<double>(games);
    const double mean = wins / n;
    // The second value is the standard error of the mean, the root of the variance over the number
    // of games. At a share of 0.5 without ties, 100000 games give about 0.0016, or 0.16 percentage
    // points. The max keeps a tiny negative variance, left by rounding, out of the root.
    return {mean, std::sqrt(std::max(0.0, squares / n - mean * mean) / n)};
}

// The largest difference between the engine's distribution of a card's final total and the
// one of games played out from it, over the totals (of the chance of a total up to it).
double shapeError(const Strategy& s, WinEngine& engine, const TurnStart& card, int games,
                  std::uint64_t seed)
{
    // Needs at least one game, as the range below is taken from the first and last totals seen.
    const PointsDistribution d = engine.finalTotals(card);
    std::map<int, double> seen;
    std::mt19937_64 rng(seed);
    for (int g = 0; g < games; ++g)
        seen[s.playOut(card, rng)] += 1.0 / games;
    // The range spans both distributions, so a total that just one of them reaches is still
    // compared.
    const int lo = std::min(d.first, seen.begin()->first);
    const int hi = std::max(d.first + static_cast<int>(d.p.size()), seen.rbegin()->first);
    double a = 0, b = 0, worst = 0;
    // Keeps both running sums and the widest gap between them. With 0.20 and 0.30 from the engine
    // and 0.25 and 0.25 from play on two neighbouring totals, the gaps are 0.05 and then 0.00, and
    // the result is 0.05.
    for (int x = lo; x <= hi; ++x) {
        a += d.chanceOf(x);
        if (auto it = seen.find(x); it != seen.end())
            b += it->second;
        worst = std::max(worst, std::abs(a - b));
    }
    return worst;
}

// Samples cards from one-seat games and keeps the worst gap for each number of turns left. The
// sampled dice are dropped: both sides start from the card before its turn. The maps are ordered,
// so the rows print by rising number of turns.
void shapes(const Strategy& s, const FutureTable& f, int cards, int games, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    WinEngine engine(s, f, 1);
    std::map<int, double> worst;
    std::map<int, int> seenAt;
    for (int k = 0; k < cards; ++k) {
        const SeatsPosition p = samplePosition(s, 1, rng);
        const TurnStart& card = p.seats[0];
        const int turns = turnsLeft(card);
        const double e = shapeError(s, engine, card, games, seed + k);
        worst[turns] = std::max(worst[turns], e);
        ++seenAt[turns];
    }
    std::printf("| turns left | cards | largest difference of the distribution function |\n"
                "|---|---|---|\n");
    for (const auto& [turns, e] : worst)
        std::printf("| %d | %d | %.2f %% |\n", turns, seenAt[turns], 100 * e);
}

// The game's table from the user's cache, computed when it is not there.
std::optional<Strategy> gameTable()
{
    // Static, so that the rules outlive the table handed back to the caller.
    static const Rules rules(yombaRules());
    QString problem;
    std::optional<Strategy> table =
        yomba::readStrategyTable(yomba::strategyCacheFolder() + QStringLiteral("/") +
                                     yomba::strategyFileName(QStringLiteral("yomba")),
                                 rules, problem);
    // A failed read for whatever reason leads to computing the table. The result stays in memory;
    // it is not written to the cache here.
    if (!table)
        table = Strategy::build(rules);
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--seats") {
        // The seats' final totals of the positions of a run, engine against games played out.
        const std::optional<Strategy> table = gameTable();
        const Strategy& s = *table;
        const FutureTable f = *FutureTable::build(s);
        std::mt19937_64 rng(std::strtoull(argv[2], nullptr, 10));
        const int want = std::atoi(argv[3]);
        // Position K is reached by drawing all those before it, with exact positions skipped and
        // not counted, just as in the main run. With the same seed, K therefore matches the last
        // column of that run's two-seat rows.
        for (int k = 0, seats = 2; k <= want; ++k) {
            SeatsPosition p = samplePosition(s, seats, rng);
            if (chanceToWinIsExact(p.seats, p.current)) {
                --k;
                continue;
            }
            if (k < want)
                continue;
            std::printf("position %d\n", k);
            WinEngine engine(s, f, 1);
            for (int i = 0; i < seats; ++i) {
                const TurnStart& c = p.seats[i];
                const PointsDistribution d = engine.finalTotals(c);
                std::vector<int> played;
                // The fixed seed makes each seat's played games repeatable from run to run.
                std::mt19937_64 r(99);
                for (int g = 0; g < 100000; ++g)
                    played.push_back(s.playOut(c, r));
                double m = 0, v = 0;
                for (int x : played)
                    m += x / 1e5;
                for (int x : played)
                    v += (x - m) * (x - m) / 1e5;
                double dv = 0;
                for (std::size_t j = 0; j < d.p.size(); ++j)
                    dv += d.p[j] * std::pow(d.first + double(j) - d.mean(), 2);
                std::printf("seat %d%s: turns %d, points %.0f, yomba>0 %d, doubler %d: engine mean "
                            "%.2f sd %.2f, played %.2f sd %.2f\n",
                            i, i == p.current ? " (current)" : "", turnsLeft(c), c.points,
                            c.fiveKindRowPositive, c.doublerAvailable, d.mean(), std::sqrt(dv), m,
                            std::sqrt(v));
                // Sorted, the total at index 10000 of 100000 marks the first decile, index 20000
                // the second, and so on up to the ninth.
                std::sort(played.begin(), played.end());
                std::printf("   engine's chance up to the played deciles:");
                for (int q = 0; q < 9; ++q) {
                    const int x = played[(q + 1) * 10000];
                    double a = 0;
                    for (std::size_t j = 0; j < d.p.size() && d.first + int(j) <= x; ++j)
                        a += d.p[j];
                    std::printf(" %.3f", a);
                }
                std::printf("\n");
                std::printf("   played chance up to the same:  ");
                for (int q = 0; q < 9; ++q) {
                    const int x = played[(q + 1) * 10000];
                    // upper_bound counts all games that tie with the decile's total. If equal
                    // totals run on to index 10499, the chance is 0.105, not 0.100, and that is
                    // the figure to set beside the engine's.
                    std::printf(" %.3f", double(std::upper_bound(played.begin(), played.end(), x) -
                                                played.begin()) /
                                             played.size());
                }
                std::printf("\n");
            }
            // Each seat against the other: the engine's distributions and independent games.
            std::vector<PointsDistribution> d;
            for (int i = 0; i < seats; ++i)
                d.push_back(engine.finalTotals(p.seats[i]));
            std::vector<PointsDistribution> others(d.begin() + 1, d.end());
            std::printf("seat 0 wins: engine %.4f\n", chanceToWin(d[0], others));
            double won = 0;
            std::mt19937_64 r(5);
            for (int g = 0; g < 100000; ++g) {
                const int a = s.playOut(p.seats[0], r), b = s.playOut(p.seats[1], r);
                // A tie counts as half a win. Both seats start from their cards, so the dice in
                // the current seat's hand play no part in this comparison.
                won += a > b ? 1 : a == b ? 0.5 : 0;
            }
            std::printf("seat 0 wins: played %.4f\n", won / 1e5);
        }
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "--shape") {
        const std::optional<Strategy> table = gameTable();
        const FutureTable f = *FutureTable::build(*table);
        const std::int64_t start = table->index().start();
        // Skewness is the third moment over the variance to the power 1.5. These figures come from
        // the tables, while the next line's are summed from the distribution itself, so the two
        // lines check each other.
        std::printf("new game: mean %.2f, sd %.2f, third moment %.0f (skewness %.2f)\n",
                    table->storedValue(start), std::sqrt(f.variance(start)), f.thirdMoment(start),
                    f.thirdMoment(start) / std::pow(f.variance(start), 1.5));
        WinEngine e(*table, f, 1);
        const PointsDistribution d = e.finalTotals(table->newGame());
        double m = 0, v = 0;
        for (std::size_t i = 0; i < d.p.size(); ++i)
            m += d.p[i] * (d.first + static_cast<double>(i));
        for (std::size_t i = 0; i < d.p.size(); ++i)
            v += d.p[i] * std::pow(d.first + static_cast<double>(i) - m, 2);
        std::printf("its distribution: mean %.2f sd %.2f mass %.6f\n", m, std::sqrt(v), d.mass());
        shapes(*table, f, argc > 2 ? std::atoi(argv[2]) : 60, argc > 3 ? std::atoi(argv[3]) : 50000,
               1);
        return 0;
    }

    const int perSeats = argc > 1 ? std::atoi(argv[1]) : 25;
    const std::uint64_t games = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 100000;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;

    auto start = std::chrono::steady_clock::now();
    const std::optional<Strategy> table = gameTable();
    const Strategy& s = *table;
    std::printf("strategy table: %.2f s\n", seconds(start));
    start = std::chrono::steady_clock::now();
    const FutureTable f = *FutureTable::build(s);
    std::printf("moments table: %.2f s on %u threads, %.1f MB\n", f.seconds(),
                std::max(1u, std::thread::hardware_concurrency()), f.bytes() / 1e6);

    std::printf("| seats | turns left | rolls left | choice | engine %% | played out %% | "
                "difference |\n|---|---|---|---|---|---|---|\n");
    double worst = 0, slowest = 0, totalTime = 0;
    int positions = 0;
    // One generator serves both seat counts and playedOut never draws from it. Changing the games
    // per choice thus leaves the positions as they are, while changing the positions per seat
    // count alters the three-seat ones.
    std::mt19937_64 rng(seed);
    for (int seats : {2, 3}) {
        for (int k = 0; k < perSeats; ++k) {
            SeatsPosition p = samplePosition(s, seats, rng);
            if (chanceToWinIsExact(p.seats, p.current)) {
                --k; // exact there: the target solver's own tests cover it
                continue;
            }
            // A new engine for each position keeps the timing cold, with nothing carried over from
            // the last one. The clock starts after it is made, so its construction is not counted.
            WinEngine engine(s, f, 2);
            const auto t0 = std::chrono::steady_clock::now();
            const std::vector<WinChoice> chances = engine.chances(p);
            const double took = seconds(t0);
            slowest = std::max(slowest, took);
            totalTime += took;
            ++positions;
            const InTurn at{p.seats[p.current], p.dice, p.rollsLeft};
            const Choice forPoints = s.advise(at).front();
            // The best choice to win comes first, then the best for points if it is another, then
            // the runner-up unless already listed. With A, B, C in order of winning, C best for
            // points gives A, C, B; A or B best for points gives A, B.
            std::vector<WinChoice> check{chances.front()};
            for (const WinChoice& c : chances) {
                if (same(c.choice, forPoints) && !same(c.choice, chances.front().choice))
                    check.push_back(c);
            }
            if (chances.size() > 1 && !same(chances[1].choice, forPoints))
                check.push_back(chances[1]);
            for (const WinChoice& c : check) {
                // All choices of a position get the same seed, so their games start from the same
                // random streams and luck weighs less in the comparison between them.
                const auto [won, se] = playedOut(s, f, p, c.choice, games, seed * 7919 + k);
                const double diff = 100 * (c.chance - won);
                worst = std::max(worst, std::abs(diff));
                std::printf("| %d | %d | %d | %s | %.2f | %.2f ± %.2f | %+.2f | %d |\n", seats,
                            turnsLeft(p.seats[p.current]), p.rollsLeft,
                            choiceText(c.choice, p.dice).c_str(), 100 * c.chance, 100 * won,
                            100 * se, diff, k);
                // Flushed row by row, so that a long run sent to a file shows its progress.
                std::fflush(stdout);
            }
        }
    }
    std::printf("\npositions %d, games per choice %llu, largest difference %.2f points\n",
                positions, static_cast<unsigned long long>(games), worst);
    std::printf("engine per position (cold, two threads): mean %.1f ms, slowest %.1f ms\n",
                1000 * totalTime / positions, 1000 * slowest);
    return 0;
}
