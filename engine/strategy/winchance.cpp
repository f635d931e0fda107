#include "winchance.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "cardkey.h"
#include "keepspace.h"
#include "ruletables.h"
#include "states.h"
#include "stopwatch.h"
#include "target.h"
#include "turnsolver.h"
#include "turnways.h"
#include "valuebounds.h"
#include "workerpool.h"

namespace yomba::strategy {

namespace {

// The nudge that reads a moment out of the turn solver: its best play does not change when every
// option is worth at most this much more, but between choices that close.
constexpr double kMomentNudge = 0.02;

void checkPossible(const std::string& why)
{
    if (!why.empty())
        throw std::invalid_argument(why);
}

bool finished(const TurnStart& c)
{
    return turnsLeft(c) == 0;
}

double normalCdf(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// Points still to come of a given mean, variance and third central moment, on whole points from
// 0: the three-parameter lognormal of those moments (a normal when nearly symmetric), cut at 0
// and made to sum to 1. Unlike a normal skewed by an Edgeworth term it stays a density at the
// skewness of a whole game (about 1.5), so the mean is kept. Cut at `most` too, the most the
// rules let the state still bring, so that no moment can stretch it beyond the rules.
PointsDistribution smooth(double mean, double variance, double third, int most)
{
    mean = std::clamp(std::isfinite(mean) ? mean : 0.0, 0.0, static_cast<double>(most));
    if (!(variance >= 0.25))
        return {static_cast<int>(std::lround(mean)), {1.0}};
    const double sd = std::sqrt(std::min(variance, static_cast<double>(most) * most + 1));
    const double skew = std::isfinite(third) ? third / (sd * sd * sd) : 0.0;
    std::function<double(double)> cdf;
    if (std::abs(skew) < 0.05) {
        cdf = [=](double x) { return normalCdf((x - mean) / sd); };
    } else {
        // The three-parameter lognormal of these moments: X = shift + sign * exp(mu + sigma Z),
        // w = exp(sigma^2) solving (w + 2)^2 (w - 1) = skew^2.
        const double g = std::abs(skew);
        double lo = 1, hi = 2;
        while ((hi + 2) * (hi + 2) * (hi - 1) < g * g)
            hi *= 2;
        for (int i = 0; i < 100; ++i) {
            const double w = (lo + hi) / 2;
            ((w + 2) * (w + 2) * (w - 1) < g * g ? lo : hi) = w;
        }
        const double w = (lo + hi) / 2;
        const double sigma = std::sqrt(std::log(w));
        const double scale = std::sqrt(variance / ((w - 1) * w)); // exp(mu)
        const double sign = skew > 0 ? 1 : -1;
        const double shift = mean - sign * scale * std::sqrt(w);
        cdf = [=](double x) {
            const double u = sign * (x - shift);
            const double below = u <= 0 ? 0.0 : normalCdf(std::log(u / scale) / sigma);
            return sign > 0 ? below : 1 - below;
        };
    }
    const int lo = std::max(0, static_cast<int>(std::floor(mean - 6 * sd)));
    const int hi = std::min(most, static_cast<int>(std::ceil(mean + 9 * sd)));
    // The distribution function worked out every `step` points and drawn straight in between:
    // the shape is smooth on that scale, and the points of a long rest are many.
    const int step = std::max(1, static_cast<int>(sd / 8));
    PointsDistribution d{lo, {}};
    double total = 0, before = lo == 0 ? 0.0 : cdf(lo - 0.5);
    for (int x = lo; x <= hi; x += step) {
        const int n = std::min(step, hi - x + 1);
        const double after = cdf(x + n - 0.5);
        const double each = std::max(0.0, after - before) / n;
        for (int i = 0; i < n; ++i)
            d.p.push_back(each);
        total += each * n;
        before = after;
    }
    if (!(total > 0))
        return {static_cast<int>(std::lround(mean)), {1.0}};
    for (double& x : d.p)
        x /= total;
    return d;
}

PointsDistribution shifted(PointsDistribution d, int by)
{
    d.first += by;
    return d;
}

} // namespace

FutureTable::FutureTable(const Strategy& strategy) : m_strategy(&strategy)
{
    static std::atomic<std::uint64_t> made{0};
    m_serial = ++made;
}

std::optional<FutureTable> FutureTable::build(const Strategy& s, unsigned threads,
                                              std::stop_token stop)
{
    const auto start = std::chrono::steady_clock::now();
    const StateIndex& index = s.index();
    FutureTable f(s);
    f.m_variance.assign(index.states(), 0.0f);
    f.m_third.assign(index.states(), 0.0f);
    WorkerPool pool(resolveThreads(threads));
    std::vector<std::unique_ptr<TurnSolver>> solvers;
    for (unsigned w = 0; w < pool.size(); ++w)
        solvers.push_back(std::make_unique<TurnSolver>(s.tables(), index));

    // A state's moments from the next states': the turn solved with each option's worth nudged
    // by the moment its outcome brings, at a scale too small to change the play. The nudged
    // value less the state's own is the scale times the moment under the strategy's play.
    for (int t = 1; t <= index.turns(); ++t) {
        if (stop.stop_requested())
            return std::nullopt;
        const std::vector<int>& groups = index.layerGroups(t);
        // Rough sizes of the moments, only to scale the nudges.
        const double varScale = 100.0 + 700.0 * t;
        const double thirdScale = std::pow(varScale, 1.5) * 2;
        pool.run(
            groups.size(),
            [&](unsigned w, std::size_t item) {
                TurnSolver& solver = *solvers[w];
                const int g = groups[item];
                for (int local = 0; local < index.groupSize(g); ++local) {
                    const auto [upper, tier] = index.combo(g, local);
                    const std::int64_t self = index.offset(g) + local;
                    const double mean = s.storedValue(self);
                    const double l2 = kMomentNudge / varScale;
                    solver.setTerminal(g, upper, tier, [&](std::int64_t next, int gain, int) {
                        const double d = gain + s.storedValue(next) - mean;
                        return d + mean + l2 * (d * d + f.m_variance[next]);
                    });
                    f.m_variance[self] =
                        static_cast<float>(std::max(0.0, (solver.solve() - mean) / l2));
                    const double l3 = kMomentNudge / thirdScale;
                    solver.setTerminal(g, upper, tier, [&](std::int64_t next, int gain, int) {
                        const double d = gain + s.storedValue(next) - mean;
                        return d + mean +
                               l3 * (d * d * d + 3 * d * f.m_variance[next] + f.m_third[next]);
                    });
                    f.m_third[self] = static_cast<float>((solver.solve() - mean) / l3);
                }
            },
            [&] { return !stop.stop_requested(); });
    }
    if (stop.stop_requested())
        return std::nullopt;
    f.m_seconds = secondsSince(start);
    return f;
}

double PointsDistribution::mean() const
{
    double m = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        m += p[i] * (first + static_cast<double>(i));
    return m;
}

double PointsDistribution::chanceOf(int points) const
{
    const long i = static_cast<long>(points) - first;
    return i >= 0 && i < static_cast<long>(p.size()) ? p[i] : 0.0;
}

double PointsDistribution::mass() const
{
    double m = 0;
    for (double x : p)
        m += x;
    return m;
}

// The payoff of the current seat's final total: the chance that no other seat ends above it,
// a tie of k seats counting 1/k. Others end between lo and hi.
Payoff winPayoff(const std::vector<PointsDistribution>& others)
{
    int lo = others.front().first, hi = lo;
    for (const PointsDistribution& d : others) {
        lo = std::min(lo, d.first);
        hi = std::max(hi, d.first + static_cast<int>(d.p.size()) - 1);
    }
    // Per other seat, the chance of a total below x, from running sums.
    std::vector<std::vector<double>> below(others.size());
    for (std::size_t j = 0; j < others.size(); ++j) {
        below[j].assign(others[j].p.size() + 1, 0.0);
        for (std::size_t i = 0; i < others[j].p.size(); ++i)
            below[j][i + 1] = below[j][i] + others[j].p[i];
    }
    Payoff payoff{lo, hi, {}};
    std::vector<double> ties(others.size() + 1);
    for (int x = lo; x <= hi; ++x) {
        // The product over the others of (below + tied z): the power of z counts the ties.
        std::fill(ties.begin(), ties.end(), 0.0);
        ties[0] = 1;
        for (std::size_t j = 0; j < others.size(); ++j) {
            const PointsDistribution& d = others[j];
            const long i = static_cast<long>(x) - d.first;
            const double b = i <= 0 ? 0.0 : below[j][std::min<long>(i, d.p.size())];
            const double e = d.chanceOf(x);
            for (std::size_t k = j + 1; k > 0; --k)
                ties[k] = ties[k] * b + ties[k - 1] * e;
            ties[0] *= b;
        }
        double p = 0;
        for (std::size_t k = 0; k < ties.size(); ++k)
            p += ties[k] / static_cast<double>(k + 1);
        payoff.p.push_back(p);
    }
    return payoff;
}

bool chanceToWinIsExact(const std::vector<TurnStart>& seats, int current)
{
    for (int i = 0; i < static_cast<int>(seats.size()); ++i) {
        if (i != current && !finished(seats[i]))
            return false;
    }
    return turnsLeft(seats.at(current)) <= kTargetTurns;
}

double chanceToWin(const PointsDistribution& mine, const std::vector<PointsDistribution>& others)
{
    if (others.empty())
        return 1;
    const Payoff payoff = winPayoff(others);
    double chance = 0;
    for (std::size_t i = 0; i < mine.p.size(); ++i)
        chance += mine.p[i] * payoff.at(mine.first + static_cast<int>(i));
    return chance;
}

struct WinEngine::Impl {
    const Strategy& s;
    const FutureTable& f;
    unsigned threads;
    TurnSolver solver;
    ValueBounds bounds;
    std::vector<std::unique_ptr<TurnSolver>> extra; // the helpers' solvers
    std::mutex memoLock;
    std::unordered_map<std::int64_t, std::shared_ptr<const PointsDistribution>> memo[2];

    Impl(const Strategy& strategy, const FutureTable& futures, unsigned n)
        : s(strategy), f(futures), threads(resolveThreads(n)),
          solver(strategy.tables(), strategy.index()), bounds(strategy.tables())
    {
    }

    int turnsOf(int group) const { return turnsLeft(s.tables(), s.index().groupKey(group)); }

    // The points still to come from a state under the strategy's play: its turns followed way
    // by way while few are left (exactly) or for the coming turn, the rest of each way a
    // smoothed distribution of its exact moments.
    std::shared_ptr<const PointsDistribution> future(TurnSolver& solver, std::int64_t state,
                                                     int group, bool expand)
    {
        const int turns = turnsOf(group);
        const bool exact = turns <= kExactTurns;
        const bool deep = expand && turns <= kExpandTurns;
        auto& cache = memo[exact || deep ? 1 : 0];
        {
            std::lock_guard lock(memoLock);
            if (auto it = cache.find(state); it != cache.end())
                return it->second;
        }
        std::shared_ptr<PointsDistribution> d;
        if (turns == 0) {
            d = std::make_shared<PointsDistribution>(PointsDistribution{0, {1.0}});
        } else if (!exact && !deep) {
            d = std::make_shared<PointsDistribution>(
                smooth(s.storedValue(state), f.variance(state), f.thirdMoment(state),
                       bounds.most(s.index().groupKey(group))));
        } else {
            const auto [upper, tier] =
                s.index().combo(group, static_cast<int>(state - s.index().offset(group)));
            const std::vector<TurnWay> ways = turnWays(s, solver, group, upper, tier);
            std::vector<std::shared_ptr<const PointsDistribution>> next;
            int lo = 1 << 30, hi = 0;
            for (const TurnWay& w : ways) {
                next.push_back(future(solver, w.next, w.nextGroup, false));
                lo = std::min(lo, w.gained + next.back()->first);
                hi = std::max(hi, w.gained + next.back()->first +
                                      static_cast<int>(next.back()->p.size()));
            }
            d = std::make_shared<PointsDistribution>(PointsDistribution{lo, {}});
            d->p.assign(hi - lo, 0.0);
            for (std::size_t i = 0; i < ways.size(); ++i) {
                const PointsDistribution& n = *next[i];
                double* out = d->p.data() + (ways[i].gained + n.first - lo);
                const double c = ways[i].chance;
                for (std::size_t j = 0; j < n.p.size(); ++j)
                    out[j] += c * n.p[j];
            }
        }
        std::lock_guard lock(memoLock);
        if (cache.size() >= kMostKept)
            cache.clear();
        cache.emplace(state, d);
        return d;
    }

    PointsDistribution finalTotals(TurnSolver& solver, const TurnStart& card)
    {
        const RuleTables& t = s.tables();
        if (finished(card))
            return {finalTotal(t.rules(), card), {1.0}};
        const TurnKey k = keyOf(t, card);
        const int group = s.index().groupOf(k);
        return shifted(*future(solver, s.index().find(k), group, true), knownTotal(t, card));
    }

    Payoff payoffOf(const std::vector<TurnStart>& seats, int current)
    {
        std::vector<const TurnStart*> cards;
        for (int i = 0; i < static_cast<int>(seats.size()); ++i) {
            if (i != current)
                cards.push_back(&seats[i]);
        }
        std::vector<PointsDistribution> others(cards.size());
        shared(cards.size(), [&](TurnSolver& solver, std::size_t i) {
            others[i] = finalTotals(solver, *cards[i]);
        });
        return winPayoff(others);
    }

    // Runs work(solver, i) for i below n on up to `threads` threads, this one among them, each
    // with a turn solver of its own.
    template <class Work> void shared(std::size_t n, Work&& work)
    {
        const unsigned helpers = std::min<std::size_t>(threads, n) > 1
                                     ? static_cast<unsigned>(std::min<std::size_t>(threads, n)) - 1
                                     : 0;
        while (extra.size() < helpers)
            extra.push_back(std::make_unique<TurnSolver>(s.tables(), s.index()));
        std::atomic<std::size_t> next{0};
        const auto run = [&](TurnSolver& solver) {
            for (std::size_t i; (i = next.fetch_add(1)) < n;)
                work(solver, i);
        };
        std::vector<std::jthread> pool;
        for (unsigned h = 0; h < helpers; ++h)
            pool.emplace_back([&, h] { run(*extra[h]); });
        run(solver);
    }

    // The turn of the current seat solved to win: each way it ends worth its chance to win with
    // the rest of the game played for points.
    // The chance of the turn before its first throw.
    double solveTurn(TurnSolver& turn, const TurnStart& card, const Payoff& payoff)
    {
        const RuleTables& t = s.tables();
        const TurnKey k = keyOf(t, card);
        const int group = s.index().groupOf(k);
        const int known = knownTotal(t, card);
        std::vector<std::tuple<std::int64_t, int, int>> ways;
        turn.setTerminal(group, k.upper, k.tier, [&](std::int64_t next, int gained, int g) {
            ways.emplace_back(next, g, gained);
            return 0.0;
        });
        std::vector<double> worth(ways.size());
        shared(ways.size(), [&](TurnSolver& solver, std::size_t j) {
            const auto& [next, g, gained] = ways[j];
            const std::shared_ptr<const PointsDistribution> held = future(solver, next, g, true);
            const PointsDistribution& d = *held;
            double w = 0;
            for (std::size_t i = 0; i < d.p.size(); ++i)
                w += d.p[i] * payoff.at(known + gained + d.first + static_cast<int>(i));
            worth[j] = w;
        });
        std::size_t i = 0;
        turn.setTerminal(group, k.upper, k.tier,
                         [&](std::int64_t, int, int) { return worth[i++]; });
        return turn.solve();
    }

    // A seat's coming turn is followed way by way while this few turns are left; with more, the
    // lumps of a single turn count for little beside the smoothed rest, and the work for much.
    static constexpr int kExpandTurns = 6;
    // Seats' futures computed exactly while this few turns are left.
    static constexpr int kExactTurns = 3;
    // Distributions kept between calls, at most this many (some kilobytes each).
    static constexpr std::size_t kMostKept = 6000;
};

WinEngine::WinEngine(const Strategy& s, const FutureTable& f, unsigned threads)
    : m_strategy(s), m_impl(std::make_unique<Impl>(s, f, threads))
{
}

WinEngine::~WinEngine() = default;

std::vector<WinChoice> WinEngine::chances(const SeatsPosition& p)
{
    if (p.current < 0 || p.current >= static_cast<int>(p.seats.size()))
        throw std::invalid_argument("no seat " + std::to_string(p.current + 1));
    const InTurn at{p.seats[p.current], p.dice, p.rollsLeft};
    checkPossible(m_strategy.whyImpossible(at));
    std::vector<WinChoice> out;
    if (p.seats.size() == 1) {
        for (const Choice& c : m_strategy.advise(at))
            out.push_back({c, 1.0});
        return out;
    }
    const Payoff payoff = m_impl->payoffOf(p.seats, p.current);
    std::vector<TargetChoice> valued;
    if (chanceToWinIsExact(p.seats, p.current)) {
        valued = payoffChances(m_strategy, at, payoff, m_impl->threads);
    } else {
        TurnSolver turn(m_strategy.tables(), m_strategy.index());
        m_impl->solveTurn(turn, at.card, payoff);
        valued = choiceChances(m_strategy, turn, at);
    }
    for (const TargetChoice& c : valued)
        out.push_back({c.choice, std::clamp(c.chance, 0.0, 1.0)});
    return out;
}

double WinEngine::chanceBeforeTurn(const std::vector<TurnStart>& seats, int current)
{
    const TurnStart& card = seats.at(current);
    checkPossible(m_strategy.whyImpossible(card));
    if (seats.size() == 1)
        return 1;
    const Payoff payoff = m_impl->payoffOf(seats, current);
    if (finished(card))
        return payoff.at(finalTotal(m_strategy.rules(), card));
    if (chanceToWinIsExact(seats, current))
        return payoffChance(m_strategy, card, payoff, m_impl->threads);
    TurnSolver turn(m_strategy.tables(), m_strategy.index());
    return std::clamp(m_impl->solveTurn(turn, card, payoff), 0.0, 1.0);
}

PointsDistribution WinEngine::finalTotals(const TurnStart& card)
{
    if (!finished(card))
        checkPossible(m_strategy.whyImpossible(card));
    return m_impl->finalTotals(m_impl->solver, card);
}

} // namespace yomba::strategy
