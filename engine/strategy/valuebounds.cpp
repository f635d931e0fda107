#include "valuebounds.h"

#include <algorithm>

namespace yomba::strategy {

ValueBounds::ValueBounds(const RuleTables& tables) : m_t(tables)
{
    for (int r = 0; r < m_t.rows(); ++r) {
        std::array<int, 2> best{};
        for (int d = 0; d < 2; ++d) {
            for (const ScoreTable& byState : m_t.row(r).tables[d]) {
                for (const RowScore& score : byState.scores)
                    best[d] = std::max(best[d], score.points + score.yombaBonus);
            }
        }
        m_best.push_back(best);
    }
    for (int tier = 0; tier < 2 && m_t.hasUpper(); ++tier) {
        for (int u = 0; u <= m_t.upperCap(); ++u)
            m_mostBonus = std::max(m_mostBonus, m_t.upperBonus(u, tier != 0));
    }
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
    for (int t = 0; t <= index.turns(); ++t) {
        for (const int g : index.layerGroups(t)) {
            // The floats round values computed in double: a hair of slack above the bound.
            const float top = static_cast<float>(most(index.groupKey(g))) * (1 + 1e-6f) + 1e-3f;
            const std::span<const float> group =
                values.subspan(static_cast<std::size_t>(index.offset(g)),
                               static_cast<std::size_t>(index.groupSize(g)));
            // Without a branch per value, so that the compiler can test several at a time; NaN
            // fails both comparisons.
            bool within = true;
            for (const float v : group)
                within &= v >= 0 && v <= top;
            if (!within) {
                for (std::size_t i = 0; i < group.size(); ++i) {
                    if (!(group[i] >= 0 && group[i] <= top))
                        return index.offset(g) + static_cast<std::int64_t>(i);
                }
            }
        }
    }
    return -1;
}

} // namespace yomba::strategy
