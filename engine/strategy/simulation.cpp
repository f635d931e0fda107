// Games played through, by the strategy's own choices or by any policy, one turn or many games
// at a time; and the card as each score changes it.
#include "strategy.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>

#include "cardkey.h"
#include "keepspace.h"
#include "ruletables.h"
#include "states.h"
#include "turnsolver.h"
#include "workerpool.h"

namespace yomba::strategy {

namespace {

std::uint64_t splitmix64(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

} // namespace

// Walks the scores in ascending order and returns the first one at which the running count reaches
// q times the games. With totals 100, 100, 200 and 300, q = 0.5 asks for 2 games and gives 100,
// while q = 0.75 asks for 3 and gives 200.
int SimulationResult::quantile(double q) const
{
    const double want = q * static_cast<double>(games);
    std::uint64_t seen = 0;
    for (const auto& [score, n] : scores) {
        seen += n;
        if (static_cast<double>(seen) >= want)
            return score;
    }
    // Reached when q is above 1 or rounding leaves the wanted count just out of reach; the highest
    // score answers then, and 0 when no game was tallied.
    return scores.empty() ? 0 : scores.rbegin()->first;
}

namespace {

// The rest of a game from a turn-start state by the strategy's own choices, `turns` turns; the
// points it gains (upper bonus included).
int playFrom(const Strategy& s, TurnSolver& solver, TurnKey key, int turns, std::mt19937_64& rng)
{
    const RuleTables& t = s.tables();
    const StateIndex& index = s.index();
    const bool colours = t.rules().colours;
    const KeepSpace& fs = KeepSpace::faces();
    const KeepSpace& cs = KeepSpace::coloured();
    std::uniform_int_distribution<int> face(1, kFaces);
    std::bernoulli_distribution pink(0.5);
    // The face first, then the colour, as every game of the rules draws them.
    auto throwDie = [&] {
        // Drawn in a statement of its own, because two draws inside one call's arguments could run
        // in either order. A colourless game skips the colour draw, so it takes only a face from
        // the generator for each die.
        const int f = face(rng);
        return kindOf(f, colours && pink(rng) ? kPink : kGreen);
    };
    constexpr unsigned all = (1u << kDice) - 1;

    int total = 0;
    for (int turn = 0; turn < turns; ++turn) {
        // The group covers the uses, the five-of-a-kind flag and the doubler; the upper total and
        // tier flag pick the state inside it. After the first turn the key is the canonical one
        // scoreRow returned.
        solver.setState(index.groupOf(key), key.upper, key.tier,
                        [&](std::int64_t i) { return s.storedValue(i); });
        solver.solve();
        std::array<int, kDice> kind{};
        for (int& k : kind)
            k = throwDie();
        for (int rollsLeft = 2;; --rollsLeft) {
            // The keep of every subset of the dice, one die at a time.
            std::array<int, 1 << kDice> fk{}, ck{};
            std::array<std::uint8_t, 1 << kDice> coloursIn{}; // bit 0 a green die, bit 1 a pink
            for (unsigned m = 1; m <= all; ++m) {
                // Takes the lowest die off the subset and adds it to the keep of the rest, whose
                // mask is smaller than m and so already filled in. For m = 0b10110 that is die 1
                // added to the keep of 0b10100.
                const int i = std::countr_zero(m);
                const unsigned rest = m & (m - 1);
                fk[m] = fs.plus(fk[rest])[faceOfKind(kind[i]) - 1];
                ck[m] = colours ? cs.plus(ck[rest])[kind[i]] : 0;
                coloursIn[m] = coloursIn[rest] | (kind[i] < kFaces ? 1 : 2);
            }
            const int outcome = colours ? ck[all] - cs.fullBegin() : fk[all] - fs.fullBegin();
            // The first best choice in the order advice lists them: the keeps by their dice,
            // then the rows; a row is taken only when it beats every keep. Compared as expected
            // final totals, as advice has them, so that ties fall alike.
            const double offset = total;
            double best = -std::numeric_limits<double>::infinity();
            unsigned bestKeep = all;
            // Stops short of the full mask, since keeping all five dice is not a roll. Mask 0
            // rolls all five again, and its colour bits of 0 count as one colour because only 3
            // means mixed.
            for (unsigned m = 0; rollsLeft > 0 && m < all; ++m) {
                if (const double v =
                        offset + solver.keepValue(rollsLeft, fk[m], ck[m], coloursIn[m] != 3);
                    v > best) {
                    best = v;
                    bestKeep = m;
                }
            }
            int bestOption = -1;
            for (int i = 0; i < solver.options(); ++i) {
                if (const double v = offset + solver.scoreValue(i, outcome); v > best) {
                    best = v;
                    bestOption = i;
                }
            }
            if (bestOption >= 0)
                bestKeep = all;
            if (bestKeep == all) {
                const Scored scored =
                    scoreRow(t, key, solver.optionRow(bestOption), solver.optionDoubled(bestOption),
                             solver.optionScore(bestOption, outcome));
                total += scored.points;
                key = scored.next;
                break;
            }
            for (int i = 0; i < kDice; ++i) {
                if (!(bestKeep & (1u << i)))
                    kind[i] = throwDie();
            }
        }
    }
    return total;
}

// One game by the strategy's own choices; its final total.
int playGame(const Strategy& s, TurnSolver& solver, std::mt19937_64& rng)
{
    return playFrom(s, solver, newGameKey(s.tables()), s.tables().turns(), rng);
}

} // namespace

int Strategy::playOut(const TurnStart& card, std::mt19937_64& rng) const
{
    if (std::all_of(card.usesLeft.begin(), card.usesLeft.end(), [](int u) { return u == 0; }))
        return finalTotal(rules(), card);
    if (const std::string why = whyImpossible(card); !why.empty())
        throw std::invalid_argument(why);
    thread_local std::unique_ptr<TurnSolver> solver;
    thread_local const Strategy* solverOf = nullptr;
    if (!solver || solverOf != this) {
        solver = std::make_unique<TurnSolver>(*m_tables, *m_index);
        solverOf = this;
    }
    const TurnKey key = keyOf(*m_tables, card);
    // The upper bonus is counted once: knownTotal adds it if the upper rows are already filled,
    // otherwise playFrom gains it on the turn that fills the last.
    return knownTotal(*m_tables, card) +
           playFrom(*this, *solver, key, turnsLeft(*m_tables, key), rng);
}

namespace {

// Games played on the workers, game g by play(worker, generator of g), and the tally of their
// totals. The first exception a game throws ends the run and is thrown again here.
SimulationResult runGames(std::uint64_t games, std::uint64_t seed, unsigned threads,
                          const std::function<int(unsigned, std::mt19937_64&)>& play)
{
    const unsigned workers = resolveThreads(threads);
    constexpr std::uint64_t kChunk = 256;
    // Rounds up, so 600 games make 3 chunks of 256, 256 and 88, and no games make no chunks.
    const std::uint64_t chunks = (games + kChunk - 1) / kChunk;
    std::vector<std::map<int, std::uint64_t>> histogram(workers);
    std::mutex failure;
    std::exception_ptr failed;
    std::atomic<bool> stop{false};

    WorkerPool pool(workers);
    pool.run(
        chunks,
        [&](unsigned w, std::size_t chunk) {
            for (std::uint64_t g = chunk * kChunk;
                 g < std::min(games, (chunk + 1) * kChunk) && !stop.load(); ++g) {
                // Seeded from the game's own number, not from the worker, so the tally does not
                // depend on the thread count or on which worker takes a chunk, as long as play
                // draws its chance from rng alone.
                std::mt19937_64 rng(gameSeed(seed, g));
                try {
                    ++histogram[w][play(w, rng)];
                } catch (...) {
                    std::lock_guard lock(failure);
                    if (!failed)
                        failed = std::current_exception();
                    stop.store(true);
                }
            }
        },
        [&] { return !stop.load(); });
    if (failed)
        std::rethrow_exception(failed);

    SimulationResult result;
    result.games = games;
    for (const auto& h : histogram) {
        for (const auto& [score, n] : h)
            result.scores[score] += n;
    }
    long double sum = 0, squares = 0;
    for (const auto& [score, n] : result.scores) {
        sum += static_cast<long double>(score) * n;
        squares += static_cast<long double>(score) * score * n;
    }
    if (games > 0) {
        result.mean = static_cast<double>(sum / games);
        // Sample variance from the sums, dividing by games - 1: totals 200 and 300 give 130000 -
        // 500 * 500 / 2 = 5000, an sd of about 70.7. One game gives 0 rather than a division by
        // zero.
        const long double var = games > 1 ? (squares - sum * sum / games) / (games - 1) : 0;
        // Rounding can leave the variance of equal totals slightly below 0, whose root would be
        // NaN.
        result.sd = static_cast<double>(std::sqrt(std::max<long double>(0, var)));
    }
    return result;
}

// One game by a policy; its final total.
int playPolicyGame(const RuleSet& rules, const Policy& policy, std::mt19937_64& rng)
{
    TurnStart card;
    int turns = 0;
    for (const RowRule& r : rules.rows) {
        card.usesLeft.push_back(r.uses);
        turns += r.uses;
    }
    card.doublerAvailable = rules.doubler;
    for (int turn = 0; turn < turns; ++turn)
        card = playTurn(rules, card, policy, rng);
    return finalTotal(rules, card);
}

} // namespace

// Plays one turn from a card that it leaves unchanged, asking the policy after every throw until
// it scores. The policy is asked at most three times, with 2, 1 and 0 rolls left, and a keep that
// is not allowed throws std::invalid_argument.
TurnStart playTurn(const RuleSet& rules, const TurnStart& card, const Policy& policy,
                   std::mt19937_64& rng)
{
    std::uniform_int_distribution<int> face(1, kFaces);
    std::bernoulli_distribution pink(0.5);
    auto throwDie = [&](Dice& dice, int i) {
        dice.faces[i] = face(rng);
        dice.colours[i] = rules.colours && pink(rng) ? kPink : kGreen;
    };
    InTurn at{card, {}, 2};
    for (int i = 0; i < kDice; ++i)
        throwDie(at.dice, i);
    for (;;) {
        const Choice c = policy(at, rng);
        if (c.kind == Choice::Kind::Score)
            return cardAfterScoring(rules, card, at.dice, c.row, c.doubled);
        // Without this check a policy that never scores would run the rolls below 0 and the loop
        // would not end.
        if (at.rollsLeft == 0 ||
            std::all_of(c.hold.begin(), c.hold.end(), [](bool held) { return held; }))
            throw std::invalid_argument("a keep with no roll left, or of all five dice");
        for (int i = 0; i < kDice; ++i) {
            if (!c.hold[i])
                throwDie(at.dice, i);
        }
        --at.rollsLeft;
    }
}

std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t game)
{
    // The game number is mixed before it meets the seed, so neighbouring games get very different
    // seeds. Both mixing steps are reversible, so for one seed no two games share a result.
    return splitmix64(seed ^ splitmix64(game));
}

SimulationResult Strategy::simulate(std::uint64_t games, std::uint64_t seed, unsigned threads) const
{
    // A solver for each worker that runs, made by the worker on its first game.
    std::vector<std::unique_ptr<TurnSolver>> solvers(resolveThreads(threads));
    // Worker w touches only solvers[w], so the slots need no lock; runGames resolves the same
    // thread argument, which keeps w within the vector.
    return runGames(games, seed, threads, [&](unsigned w, std::mt19937_64& rng) {
        if (!solvers[w])
            solvers[w] = std::make_unique<TurnSolver>(*m_tables, *m_index);
        return playGame(*this, *solvers[w], rng);
    });
}

// The one policy object is called from every worker that runs, so with several threads it must
// bear concurrent calls.
SimulationResult simulate(const RuleSet& rules, const Policy& policy, std::uint64_t games,
                          std::uint64_t seed, unsigned threads)
{
    return runGames(games, seed, threads, [&](unsigned, std::mt19937_64& rng) {
        return playPolicyGame(rules, policy, rng);
    });
}

TurnStart cardAfterScoring(const RuleSet& rules, const TurnStart& card, const Dice& dice, int row,
                           bool doubled)
{
    if (row < 0 || row >= static_cast<int>(rules.rows.size()) ||
        row >= static_cast<int>(card.usesLeft.size()) || card.usesLeft[row] <= 0)
        throw std::invalid_argument("scoring a row that is not open");
    if (doubled && !card.doublerAvailable)
        throw std::invalid_argument("doubling without the doubler");
    // The state as it stood before this score, which is what the callback is given: 0 uses left
    // means filled, and the flag tells a positive score from a zero.
    const int y = rules.fiveKindRow;
    YombaRow state = YombaRow::Open;
    if (y >= 0 && card.usesLeft[y] == 0)
        state = card.fiveKindRowPositive ? YombaRow::Scored : YombaRow::ScoredZero;
    const RowRule& r = rules.rows[row];
    const RowScore s = rules.score(r.id, dice, state, doubled);

    TurnStart next = card;
    next.points += s.points + s.yombaBonus;
    --next.usesLeft[row];
    next.doublerAvailable = card.doublerAvailable && !doubled;
    if (row == y)
        next.fiveKindRowPositive = s.points > 0;
    if (r.upper) {
        next.upperTotal += s.points;
        // Once lost, the tier stays lost, because the old flag is part of the condition. Without a
        // threshold callback the flag is carried over as it is.
        next.upperTierPossible = card.upperTierPossible &&
                                 (!rules.meetsThreshold || rules.meetsThreshold(r.id, s.points));
    }
    return next;
}

int finalTotal(const RuleSet& rules, const TurnStart& card)
{
    const bool anyUpper =
        std::any_of(rules.rows.begin(), rules.rows.end(), [](const RowRule& r) { return r.upper; });
    // Works on the uncapped total. Rules without a threshold callback have no threshold to miss,
    // so the flag is passed as true.
    const int bonus = anyUpper ? rules.upperBonus(card.upperTotal,
                                                  card.upperTierPossible || !rules.meetsThreshold)
                               : 0;
    return static_cast<int>(std::lround(card.points)) + bonus;
}

} // namespace yomba::strategy
