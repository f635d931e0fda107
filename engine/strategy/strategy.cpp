/*
 * Works out the value of the reachable turn-start states of a rule set, going back from finished
 * games, and answers questions about a card from the resulting table. Rules compiles the score
 * tables at once and the state index on first use; build() then goes through that index in layers
 * of turns left, each worker with its own solver, and hands the values to a Strategy. The queries
 * first check the card, then map it to a canonical key and either read that state's value or solve
 * one turn on top of the table. The table holds only points still to come, so the queries add what
 * the card already has.
 */
#include "strategy.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "cardkey.h"
#include "fnv.h"
#include "keepspace.h"
#include "ruletables.h"
#include "states.h"
#include "stopwatch.h"
#include "turnsolver.h"
#include "workerpool.h"

namespace yomba::strategy {

namespace {

// The rules' fingerprint with the solver's version folded in.
std::uint64_t solverFingerprint(const RuleTables& t, std::uint32_t solverVersion)
{
    Fnv1a h;
    h.addNumber(static_cast<std::int64_t>(t.fingerprint()));
    h.addNumber(solverVersion);
    return h.value();
}

// A turn solver worked for a card, reading the states after it from the table.
TurnSolver solvedTurn(const Strategy& s, const TurnStart& card)
{
    // The card must have passed whyImpossible, as its group is used here without a check. Solving
    // before returning lets the callers hold the solver const and only read from it.
    const TurnKey k = keyOf(s.tables(), card);
    TurnSolver solver(s.tables(), s.index());
    solver.setState(s.index().groupOf(k), k.upper, k.tier,
                    [&](std::int64_t i) { return s.storedValue(i); });
    solver.solve();
    return solver;
}

} // namespace

TurnKey keyOf(const RuleTables& t, const TurnStart& c)
{
    TurnKey k;
    for (int r = 0; r < t.rows(); ++r)
        k.uses[r] = static_cast<std::uint8_t>(c.usesLeft[r]);
    k.upper = std::min(c.upperTotal, t.upperCap());
    k.tier = c.upperTierPossible;
    k.fiveKindPositive = c.fiveKindRowPositive;
    k.doubler = c.doublerAvailable;
    return canonical(t, k);
}

// The upper bonus once every upper row is filled, else 0: the table stops counting it at the
// turn that fills the last upper row.
int knownUpperBonus(const RuleTables& t, const TurnStart& c)
{
    if (!t.hasUpper())
        return 0;
    // While an upper row is open the bonus is part of the table's value, and adding it here would
    // count it twice.
    for (int r = 0; r < t.rows(); ++r) {
        if (t.row(r).upper && c.usesLeft[r] > 0)
            return 0;
    }
    return t.upperBonus(std::min(c.upperTotal, t.upperCap()), c.upperTierPossible || !t.hasTiers());
}

int knownTotal(const RuleTables& t, const TurnStart& c)
{
    return static_cast<int>(std::lround(c.points)) + knownUpperBonus(t, c);
}

// Sits behind a shared pointer because a once_flag can be neither copied nor moved; a copied
// pointer leads to the same flag and the same index.
struct Rules::IndexSlot {
    std::once_flag once;
    std::shared_ptr<const StateIndex> index;
};

Rules::Rules(RuleSet rules)
    : m_tables(std::make_shared<const RuleTables>(std::move(rules))),
      m_index(std::make_shared<IndexSlot>())
{
}

const std::shared_ptr<const StateIndex>& Rules::index() const
{
    // Threads that ask together wait for one build. If the build throws, the flag stays unset and
    // the next call tries again.
    std::call_once(m_index->once,
                   [this] { m_index->index = std::make_shared<const StateIndex>(*m_tables); });
    return m_index->index;
}

const RuleSet& Rules::ruleSet() const
{
    return m_tables->rules();
}

std::uint64_t Rules::fingerprint(std::uint32_t solverVersion) const
{
    return solverFingerprint(*m_tables, solverVersion);
}

// Holds both pointers because the index keeps a plain reference to the tables and must not be used
// after they are gone. The state values are not set here; build() fills them in.
Strategy::Strategy(std::shared_ptr<const RuleTables> tables,
                   std::shared_ptr<const StateIndex> index)
    : m_tables(std::move(tables)), m_index(std::move(index))
{
    m_stats.states = m_index->states();
    for (int t = 0; t <= m_index->turns(); ++t)
        m_stats.layerStates.push_back(m_index->layerSize(t));
    m_stats.indexBytes = m_index->bytes();
    m_stats.tableBytes = static_cast<std::size_t>(m_stats.states) * sizeof(float);
}

const RuleSet& Strategy::rules() const
{
    return m_tables->rules();
}

std::uint64_t Strategy::fingerprint() const
{
    return solverFingerprint(*m_tables, kSolverVersion);
}

std::optional<Strategy> Strategy::build(const Rules& rules, const BuildOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<const RuleTables> tables = rules.m_tables;
    const std::shared_ptr<const StateIndex> index = rules.index();
    Strategy s(tables, index);
    const std::int64_t n = index->states();
    auto values = std::make_shared<std::vector<float>>(n, 0.0f);

    WorkerPool pool(resolveThreads(options.threads));
    const unsigned threads = pool.size();
    std::vector<std::unique_ptr<TurnSolver>> solvers;
    for (unsigned w = 0; w < threads; ++w)
        solvers.push_back(std::make_unique<TurnSolver>(*tables, *index, options.reductions));

    // Layer t (turns left) needs only layer t - 1. Both are held in double, and the float table
    // is only written, so its rounding never feeds back into the values.
    std::vector<double> prev(index->layerSize(0), 0.0), cur;
    // Layer 0 counts as done from the start, so that progress ends at exactly 1.
    std::atomic<std::int64_t> done{index->layerSize(0)};
    for (int t = 1; t <= index->turns(); ++t) {
        if (options.stop.stop_requested())
            return std::nullopt;
        const std::vector<int>& groups = index->layerGroups(t);
        const std::int64_t prevBegin = index->layerBegin(t - 1);
        const std::int64_t curBegin = index->layerBegin(t);
        cur.assign(index->layerSize(t), 0.0);
        const WorkerPool::Job job = [&](unsigned w, std::size_t item) {
            TurnSolver& solver = *solvers[w];
            const int g = groups[item];
            // A group's states are contiguous, so each item writes its own stretch of cur and
            // needs no lock. With curBegin 1000 and a group of 3 at offset 1040, that is cur[40]
            // to cur[42].
            const std::int64_t at = index->offset(g) - curBegin;
            const int size = index->groupSize(g);
            for (int local = 0; local < size; ++local) {
                const auto [upper, tier] = index->combo(g, local);
                // Scoring takes one use off a row, so each state asked for lies in layer t - 1,
                // and subtracting prevBegin gives its place in prev.
                solver.setState(g, upper, tier,
                                [&](std::int64_t i) { return prev[i - prevBegin]; });
                cur[at + local] = solver.solve();
            }
            done.fetch_add(size, std::memory_order_relaxed);
        };
        pool.run(groups.size(), job, [&] {
            if (options.progress)
                options.progress(static_cast<double>(done.load()) / static_cast<double>(n));
            return !options.stop.stop_requested();
        });
        // A stopped run may leave cur partly filled, so it is dropped before it reaches the table
        // or the next layer.
        if (options.stop.stop_requested())
            return std::nullopt;
        for (std::size_t i = 0; i < cur.size(); ++i)
            (*values)[curBegin + i] = static_cast<float>(cur[i]);
        prev.swap(cur);
        // After every layer too, as a short layer may end before the first tick; 1 after the last.
        if (options.progress)
            options.progress(static_cast<double>(done.load()) / static_cast<double>(n));
    }
    s.m_values = *values;
    s.m_storage = std::move(values);
    // After the last swap prev holds the top layer, where a new game starts, so the start value is
    // read in double and not from the rounded table.
    s.m_startValue = prev[index->start() - index->layerBegin(index->turns())];
    s.m_stats.threads = threads;
    s.m_stats.seconds = secondsSince(start);
    return s;
}
TurnStart Strategy::newGame() const
{
    TurnStart c;
    for (const RowRule& r : rules().rows)
        c.usesLeft.push_back(r.uses);
    c.doublerAvailable = rules().doubler;
    return c;
}

// Returns the first reason found why the card cannot occur at the start of a turn, or an empty
// string. The order matters: the row count is checked before rows are indexed, and the uses are
// checked before keyOf narrows them to 8 bits.
std::string Strategy::whyImpossible(const TurnStart& c) const
{
    const RuleTables& t = *m_tables;
    const RuleSet& rs = t.rules();
    if (static_cast<int>(c.usesLeft.size()) != t.rows())
        return "the card has " + std::to_string(c.usesLeft.size()) + " rows, the rules " +
               std::to_string(t.rows());
    int turns = 0;
    for (int r = 0; r < t.rows(); ++r) {
        if (c.usesLeft[r] < 0 || c.usesLeft[r] > rs.rows[r].uses)
            return rs.rows[r].name + " can have 0.." + std::to_string(rs.rows[r].uses) +
                   " uses left";
        turns += c.usesLeft[r];
    }
    if (turns == 0)
        return "every row is filled: the game is over";
    // The finite test is also what stops a NaN, which would pass both comparisons made with the
    // points.
    if (!std::isfinite(c.points) || c.points < 0)
        return "the points on the card cannot be negative";
    // No card holds more than every row at its best, the best of them doubled.
    double most = 0, doubling = 0;
    // With two one-use rows at best 30 and 50 plain, 60 and 100 doubled, the limit is 80 plus the
    // larger gain of 50, so 130. The upper bonus is left out because a card's points do not
    // include it.
    for (int r = 0; r < t.rows(); ++r) {
        const int plain = t.bestScore(r, false);
        most += static_cast<double>(rs.rows[r].uses) * plain;
        doubling = std::max(doubling, static_cast<double>(t.bestScore(r, true) - plain));
    }
    if (rs.doubler)
        most += doubling;
    if (c.points > most)
        return "no card of these rules holds more than " +
               std::to_string(static_cast<long long>(most)) + " points";
    if (c.doublerAvailable && !rs.doubler)
        return "these rules have no doubler";
    if (rs.doubler && !c.doublerAvailable && turns == t.turns())
        return "the doubler cannot have been used before the first turn";
    if (c.fiveKindRowPositive) {
        if (rs.fiveKindRow < 0)
            return "these rules have no five-of-a-kind row";
        if (c.usesLeft[rs.fiveKindRow] > 0)
            return rs.rows[rs.fiveKindRow].name + " is still open, so it cannot hold more than 0";
    }

    // Which (total, every row met its threshold) the filled upper rows can make, at most one of
    // them doubled, and none while the doubler is still there.
    if (t.hasUpper()) {
        struct Reach {
            int sum;
            bool met;
            bool doubled;
            auto operator<=>(const Reach&) const = default;
        };
        // Starts from one empty combination and extends it row by row. A filled row that can store
        // 0 or 3, with only 3 meeting its threshold, turns it into {0, false, false} and {3, true,
        // false}, plus the doubled scores marked true if the doubler has been spent.
        std::vector<Reach> reach{{0, true, false}};
        bool anyFilled = false;
        for (int r = 0; r < t.rows(); ++r) {
            if (!t.row(r).upper || c.usesLeft[r] > 0)
                continue;
            anyFilled = true;
            std::vector<Reach> next;
            for (const Reach& a : reach) {
                for (int v : t.row(r).points[0])
                    next.push_back({a.sum + v, a.met && t.meets(r, v), a.doubled});
                if (!c.doublerAvailable && !a.doubled && rs.doubler) {
                    for (int v : t.row(r).points[1])
                        next.push_back({a.sum + v, a.met && t.meets(r, v), true});
                }
            }
            // Sorting brings equal combinations together, which std::unique needs; without merging
            // them the list would multiply with each row.
            std::sort(next.begin(), next.end());
            next.erase(std::unique(next.begin(), next.end()), next.end());
            reach = std::move(next);
        }
        bool sumOk = false, bothOk = false;
        for (const Reach& a : reach) {
            if (a.sum == c.upperTotal) {
                sumOk = true;
                bothOk = bothOk || !t.hasTiers() || a.met == c.upperTierPossible;
            }
        }
        if (!sumOk)
            return anyFilled ? "the filled upper rows cannot make an upper total of " +
                                   std::to_string(c.upperTotal)
                             : "no upper row is filled, so the upper total must be 0";
        if (!bothOk)
            return std::string("with these upper rows the second tier of the upper bonus is ") +
                   (c.upperTierPossible ? "no longer possible" : "still possible");
    } else if (c.upperTotal != 0) {
        return "these rules have no upper rows, so the upper total must be 0";
    }
    if (m_index->find(keyOf(t, c)) < 0)
        return "this combination of filled rows, upper total and doubler cannot occur";
    return {};
}

std::string Strategy::whyImpossible(const InTurn& p) const
{
    if (std::string why = whyImpossible(p.card); !why.empty())
        return why;
    if (p.rollsLeft < 0 || p.rollsLeft > 2)
        return "the rolls left must be 0, 1 or 2";
    for (int i = 0; i < kDice; ++i) {
        if (p.dice.faces[i] < 1 || p.dice.faces[i] > kFaces)
            return "a die shows " + std::to_string(p.dice.faces[i]) + ", faces are 1..6";
        if (rules().colours && p.dice.colours[i] != kGreen && p.dice.colours[i] != kPink)
            return "a die is neither green nor pink";
    }
    return {};
}

double Strategy::expectedTotal(const TurnStart& card) const
{
    if (std::string why = whyImpossible(card); !why.empty())
        throw std::invalid_argument(why);
    // The card's points are not rounded here, unlike in knownTotal. The lookup finds a state,
    // because whyImpossible has already refused a card for which it gives -1.
    return card.points + knownUpperBonus(*m_tables, card) +
           storedValue(m_index->find(keyOf(*m_tables, card)));
}

double Strategy::expectedTotal(const InTurn& p) const
{
    if (std::string why = whyImpossible(p); !why.empty())
        throw std::invalid_argument(why);
    // The table has no entry for a position within a turn, so the turn is solved on top of the
    // table and read for these dice and rolls.
    const TurnSolver solver = solvedTurn(*this, p.card);
    return p.card.points + knownUpperBonus(*m_tables, p.card) +
           solver.diceValue(p.rollsLeft, countsOf(p.dice, rules().colours));
}

std::vector<Choice> Strategy::advise(const InTurn& p) const
{
    if (std::string why = whyImpossible(p); !why.empty())
        throw std::invalid_argument(why);
    const TurnSolver solver = solvedTurn(*this, p.card);
    const double offset = p.card.points + knownUpperBonus(*m_tables, p.card);
    const bool colours = rules().colours;

    std::vector<Choice> out;
    if (p.rollsLeft > 0) {
        std::vector<Counts> seen;
        for (unsigned mask = 0; mask + 1 < (1u << kDice); ++mask) {
            Choice c;
            c.kind = Choice::Kind::Keep;
            Counts keep{};
            for (int i = 0; i < kDice; ++i) {
                if (mask & (1u << i)) {
                    c.hold[i] = true;
                    ++keep[kindOf(p.dice.faces[i], colours ? p.dice.colours[i] : kGreen)];
                }
            }
            // Different masks may hold the same dice: with 3, 3, 5, 6, 6, keeping either 3 alone
            // is one choice, listed once with the lowest mask. When colours do not matter, a green
            // 3 and a pink 3 count as the same too.
            const Counts key = solver.coloursMatter() ? keep : faceCounts(keep);
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                continue;
            seen.push_back(key);
            c.expectedTotal = offset + solver.keepValue(p.rollsLeft, keep);
            out.push_back(c);
        }
    }
    const Counts dice = countsOf(p.dice, colours);
    for (int i = 0; i < solver.options(); ++i) {
        Choice c;
        c.row = solver.optionRow(i);
        c.doubled = solver.optionDoubled(i);
        c.expectedTotal = offset + solver.scoreValue(i, dice);
        out.push_back(c);
    }
    // Stable, so ties keep the order they were listed in, keeps by mask and then rows, which is
    // also the order playFrom breaks its ties by.
    std::stable_sort(out.begin(), out.end(), [](const Choice& a, const Choice& b) {
        return a.expectedTotal > b.expectedTotal;
    });
    return out;
}

} // namespace yomba::strategy
