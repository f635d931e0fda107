#include "winchance.h"

#include <stdexcept>

#include "states.h"

namespace yomba::strategy {

// Placeholder while the method is written: every choice as advised, an even chance.
struct WinEngine::Impl {};

std::optional<FutureTable> FutureTable::build(const Strategy& s, unsigned, std::stop_token)
{
    FutureTable f(s);
    f.m_variance.assign(s.index().states(), 0.0f);
    f.m_third.assign(s.index().states(), 0.0f);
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

WinEngine::WinEngine(const Strategy& s, const FutureTable&, unsigned)
    : m_strategy(s), m_impl(std::make_unique<Impl>())
{
}

WinEngine::~WinEngine() = default;

std::vector<WinChoice> WinEngine::chances(const SeatsPosition& p)
{
    InTurn at{p.seats.at(p.current), p.dice, p.rollsLeft};
    std::vector<WinChoice> out;
    for (const Choice& c : m_strategy.advise(at))
        out.push_back({c, 1.0 / static_cast<double>(p.seats.size())});
    return out;
}

double WinEngine::chanceBeforeTurn(const std::vector<TurnStart>& seats, int)
{
    return 1.0 / static_cast<double>(seats.size());
}

PointsDistribution WinEngine::finalTotals(const TurnStart& card)
{
    return {static_cast<int>(card.points), {1.0}};
}

double chanceToWin(const PointsDistribution&, const std::vector<PointsDistribution>& others)
{
    return 1.0 / static_cast<double>(others.size() + 1);
}

} // namespace yomba::strategy
