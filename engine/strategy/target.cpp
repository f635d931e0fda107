#include "target.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "cardkey.h"
#include "keepspace.h"
#include "ruletables.h"
#include "states.h"
#include "turnsolver.h"
#include "valuebounds.h"
#include "workerpool.h"

namespace yomba::strategy {

namespace {

constexpr double kUnset = -1;

// The chances still to gain more than d points (a tie counting half) from reachable states, for
// the needs d that the position can meet. Worked level by level (turns left): the needs each
// level can meet are gathered from the top, then the values are computed from the bottom, a
// level's states on several threads at once.
class TargetSolver {
public:
    TargetSolver(const RuleTables& tables, const StateIndex& index, unsigned threads,
                 Payoff payoff = Payoff::above(0))
        : m_t(tables), m_index(index), m_payoff(std::move(payoff)),
          m_spread(m_payoff.hi - m_payoff.lo), m_threads(resolveThreads(threads)), m_bounds(tables)
    {
    }

    // No more than this is still to gain from a state of the group.
    int bound(int group) const { return m_bounds.most(m_index.groupKey(group)); }

    // The state of a card with this many turns left, its points d short of the payoff's top
    // (above which the payoff is 1).
    void need(int turns, int group, std::int64_t state, int d)
    {
        m_levels.resize(std::max<std::size_t>(m_levels.size(), turns + 1));
        want(turns, group, state, d);
    }

    // Gathers the needs of every level below the top one and computes them, bottom up.
    void run(int top)
    {
        m_levels.resize(std::max<std::size_t>(m_levels.size(), top + 1));
        TurnSolver scratch(m_t, m_index);
        for (int t = top; t >= 2; --t) {
            for (auto& item : m_levels[t].entries) {
                Entry& e = item.second;
                successors(scratch, e);
                for (std::size_t d = 0; d < e.values.size(); ++d) {
                    if (e.values[d] != kUnset)
                        continue;
                    for (const Next& n : e.next)
                        want(t - 1, n.group, n.state, e.lo + static_cast<int>(d) - n.gained);
                }
            }
        }
        std::vector<std::unique_ptr<TurnSolver>> solvers;
        for (int t = 1; t < top; ++t) {
            Level& level = m_levels[t];
            std::vector<std::pair<const std::int64_t, Entry>*> work;
            for (auto& item : level.entries)
                work.push_back(&item);
            const auto job = [&](unsigned w, std::size_t i) {
                TurnSolver& solver = *solvers[w];
                Entry& e = work[i]->second;
                successors(solver, e);
                for (std::size_t d = 0; d < e.values.size(); ++d) {
                    if (e.values[d] == kUnset)
                        e.values[d] = solveNeed(solver, t, e, e.lo + static_cast<int>(d));
                }
            };
            // A level of few states is quicker on this thread than handed to others: a solve
            // takes microseconds, waking the workers about as long as some of them.
            const unsigned workers =
                work.size() < 64 ? 1 : std::min<unsigned>(m_threads, work.size());
            while (solvers.size() < workers)
                solvers.push_back(std::make_unique<TurnSolver>(m_t, m_index));
            if (workers == 1) {
                for (std::size_t i = 0; i < work.size(); ++i)
                    job(0, i);
            } else {
                WorkerPool pool(workers);
                pool.run(work.size(), job, {});
            }
        }
    }

    // Sets the solver up for a state (group, capped total, tier) of this many turns left, the
    // points still needed d: scoring is worth the chance from the state it leads to.
    void setUp(TurnSolver& solver, int turns, int group, int upper, bool tier, int d) const
    {
        solver.setTerminal(group, upper, tier, [&](std::int64_t next, int gained, int nextGroup) {
            return value(turns - 1, nextGroup, next, d - gained);
        });
    }

    // The chance still to gain more than d from a state with so many turns left (once computed).
    double value(int turns, int group, std::int64_t state, int d) const
    {
        if (d < 0)
            return 1;
        if (turns == 0)
            return m_payoff.at(m_payoff.hi - d);
        if (d > bound(group) + m_spread)
            return 0;
        const Entry& e = m_levels[turns].entries.at(state);
        return e.values[d - e.lo];
    }

private:
    struct Next {
        std::int64_t state;
        int group;
        int gained;
    };
    struct Entry {
        int group = 0, upper = 0;
        bool tier = false;
        int lo = 0;                 // the least need held
        std::vector<double> values; // by need from lo; kUnset where not needed
        std::vector<Next> next;     // per option and score, in the solver's order
        bool seen = false;
    };
    struct Level {
        std::unordered_map<std::int64_t, Entry> entries;
    };

    void want(int turns, int group, std::int64_t state, int d)
    {
        if (d < 0 || turns == 0 || d > bound(group) + m_spread)
            return; // known without a solve
        auto [it, added] = m_levels[turns].entries.try_emplace(state);
        Entry& e = it->second;
        if (added) {
            e.group = group;
            const auto [upper, tier] =
                m_index.combo(group, static_cast<int>(state - m_index.offset(group)));
            e.upper = upper;
            e.tier = tier;
            e.lo = d;
        }
        if (d < e.lo) {
            e.values.insert(e.values.begin(), e.lo - d, 0.0);
            e.lo = d;
        }
        if (d - e.lo >= static_cast<int>(e.values.size()))
            e.values.resize(d - e.lo + 1, 0.0);
        e.values[d - e.lo] = kUnset;
    }

    // The states the options of a state lead to, and the points each gains.
    void successors(TurnSolver& solver, Entry& e) const
    {
        if (e.seen)
            return;
        e.seen = true;
        solver.setTerminal(e.group, e.upper, e.tier,
                           [&](std::int64_t next, int gained, int nextGroup) {
                               e.next.push_back({next, nextGroup, gained});
                               return 0.0;
                           });
    }

    double solveNeed(TurnSolver& solver, int turns, const Entry& e, int d) const
    {
        std::size_t i = 0;
        solver.setTerminal(e.group, e.upper, e.tier, [&](std::int64_t, int, int) {
            const Next& n = e.next[i++];
            return value(turns - 1, n.group, n.state, d - n.gained);
        });
        return solver.solve();
    }

    const RuleTables& m_t;
    const StateIndex& m_index;
    Payoff m_payoff;
    int m_spread; // the payoff lies strictly between 0 and 1 only this far below its top
    unsigned m_threads;
    ValueBounds m_bounds;
    std::vector<Level> m_levels; // by turns left
};

void checkPossible(const std::string& why)
{
    if (!why.empty())
        throw std::invalid_argument(why);
}

} // namespace

int turnsLeft(const TurnStart& card)
{
    int n = 0;
    for (int u : card.usesLeft)
        n += u;
    return n;
}

int mostFinalTotal(const Rules& rules)
{
    const StateIndex& index = *rules.index();
    return TargetSolver(rules.tables(), index, 1).bound(index.groupOf(newGameKey(rules.tables())));
}

int mostFinalTotal(const Strategy& s)
{
    return TargetSolver(s.tables(), s.index(), 1).bound(s.index().groupOf(newGameKey(s.tables())));
}

double Payoff::at(int total) const
{
    if (total > hi)
        return 1;
    if (total < lo)
        return 0;
    return p[total - lo];
}

Payoff Payoff::above(int target)
{
    return {target, target, {0.5}};
}

double targetChance(const Strategy& s, const TurnStart& card, int target, unsigned threads)
{
    return payoffChance(s, card, Payoff::above(target), threads);
}

double payoffChance(const Strategy& s, const TurnStart& card, const Payoff& payoff,
                    unsigned threads)
{
    checkPossible(s.whyImpossible(card));
    const RuleTables& t = s.tables();
    const TurnKey k = keyOf(t, card);
    const int group = s.index().groupOf(k);
    const int turns = turnsLeft(card);
    const int d = payoff.hi - knownTotal(t, card);
    TargetSolver solver(t, s.index(), threads, payoff);
    solver.need(turns, group, s.index().find(k), d);
    solver.run(turns + 1);
    return solver.value(turns, group, s.index().find(k), d);
}

std::vector<TargetChoice> targetChances(const Strategy& s, const InTurn& p, int target,
                                        unsigned threads)
{
    return payoffChances(s, p, Payoff::above(target), threads);
}

std::vector<TargetChoice> payoffChances(const Strategy& s, const InTurn& p, const Payoff& payoff,
                                        unsigned threads)
{
    checkPossible(s.whyImpossible(p));
    const RuleTables& t = s.tables();
    const TurnKey k = keyOf(t, p.card);
    const int group = s.index().groupOf(k);
    const int turns = turnsLeft(p.card);
    const int d = payoff.hi - knownTotal(t, p.card);

    TargetSolver targets(t, s.index(), threads, payoff);
    TurnSolver turn(t, s.index());
    // The root's successors are the needs of the level below it.
    turn.setTerminal(group, k.upper, k.tier, [&](std::int64_t next, int gained, int nextGroup) {
        targets.need(turns - 1, nextGroup, next, d - gained);
        return 0.0;
    });
    targets.run(turns);
    targets.setUp(turn, turns, group, k.upper, k.tier, d);
    turn.solve();
    return choiceChances(s, turn, p);
}

std::vector<TargetChoice> choiceChances(const Strategy& s, const TurnSolver& turn, const InTurn& p)
{
    const bool colours = s.rules().colours;
    const Counts dice = countsOf(p.dice, colours);
    std::vector<TargetChoice> out;
    for (const Choice& c : s.advise(p)) {
        TargetChoice tc{c, 0};
        if (c.kind == Choice::Kind::Keep) {
            Counts keep{};
            for (int i = 0; i < kDice; ++i) {
                if (c.hold[i])
                    ++keep[kindOf(p.dice.faces[i], colours ? p.dice.colours[i] : kGreen)];
            }
            tc.chance = turn.keepValue(p.rollsLeft, keep);
        } else {
            for (int i = 0; i < turn.options(); ++i) {
                if (turn.optionRow(i) == c.row && turn.optionDoubled(i) == c.doubled)
                    tc.chance = turn.scoreValue(i, dice);
            }
        }
        out.push_back(tc);
    }
    // Advice comes by expected total, so a stable sort by chance leaves equal chances in that
    // order. Chances equal but for rounding (sums taken in other orders) count as equal.
    const auto key = [](double chance) { return std::llround(chance * 1e12); };
    std::stable_sort(out.begin(), out.end(), [&](const TargetChoice& a, const TargetChoice& b) {
        return key(a.chance) > key(b.chance);
    });
    return out;
}

} // namespace yomba::strategy
