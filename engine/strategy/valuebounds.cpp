#include "valuebounds.h"

#include <algorithm>

namespace yomba::strategy {

ValueBounds::ValueBounds(const RuleTables& tables) : m_t(tables)
{
    for (int r = 0; r < m_t.rows(); ++r)
        m_best.push_back({m_t.bestScore(r, false), m_t.bestScore(r, true)});
    for (int tier = 0; tier < 2 && m_t.hasUpper(); ++tier) {
        for (int u = 0; u <= m_t.upperCap(); ++u)
            m_mostBonus = std::max(m_mostBonus, m_t.upperBonus(u, tier != 0));
    }
    std::vector<int> uses;
    for (int r = 0; r < m_t.rows(); ++r)
        uses.insert(uses.end(), static_cast<std::size_t>(m_t.rules().rows[r].uses), m_best[r][0]);
    std::sort(uses.begin(), uses.end());
    m_floor.push_back(0);
    for (const int best : uses)
        m_floor.push_back(m_floor.back() + static_cast<float>(best));
}

int ValueBounds::most(const TurnKey& k) const
{
    int sum = 0, doubling = 0;
    bool upper = false;
    for (int r = 0; r < m_t.rows(); ++r) {
        if (k.uses[r] == 0)
            continue;
        sum += k.uses[r] * m_best[r][0];
        if (k.doubler)
            doubling = std::max(doubling, m_best[r][1] - m_best[r][0]);
        upper = upper || m_t.row(r).upper;
    }
    return sum + doubling + (upper ? m_mostBonus : 0);
}

std::int64_t ValueBounds::firstOutside(const StateIndex& index, std::span<const float> values) const
{
    // The floats round values computed in double: a hair of slack above a bound.
    auto slack = [](float bound) { return bound * (1 + 1e-6f) + 1e-3f; };
    for (int t = 0; t <= index.turns(); ++t) {
        const float floor = slack(m_floor[std::min<std::size_t>(t, m_floor.size() - 1)]);
        for (const int g : index.layerGroups(t)) {
            const std::span<const float> group =
                values.subspan(static_cast<std::size_t>(index.offset(g)),
                               static_cast<std::size_t>(index.groupSize(g)));
            // Without a branch per value, so that the compiler can test several at a time; NaN
            // fails both comparisons. Only a group above the floor has its own most worked out.
            bool low = true;
            for (const float v : group)
                low &= v >= 0 && v <= floor;
            if (low)
                continue;
            const float top = slack(static_cast<float>(most(index.groupKey(g))));
            for (std::size_t i = 0; i < group.size(); ++i) {
                if (!(group[i] >= 0 && group[i] <= top))
                    return index.offset(g) + static_cast<std::int64_t>(i);
            }
        }
    }
    return -1;
}

} // namespace yomba::strategy
