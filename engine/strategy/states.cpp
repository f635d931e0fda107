#include "states.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <stdexcept>
#include <tuple>

namespace yomba::strategy {

namespace {

// The most the open upper rows can still add to the upper total.
int upperStillOpenMax(const RuleTables& t, const TurnKey& k)
{
    int sum = 0, doubling = 0;
    for (int r = 0; r < t.rows(); ++r) {
        const RuleTables::Row& row = t.row(r);
        if (row.upper && k.uses[r] > 0) {
            sum += row.maxPoints[0];
            if (k.doubler)
                doubling = std::max(doubling, row.maxPoints[1] - row.maxPoints[0]);
        }
    }
    return sum + doubling;
}

// How a group treats its upper fields: kept only while an upper row is open, and totals below
// mergeBelow merged into 0.
struct UpperRule {
    bool open = false;
    int mergeBelow = 0;
};

UpperRule upperRule(const RuleTables& t, const TurnKey& k)
{
    UpperRule rule;
    rule.open = upperOpen(t, k);
    if (rule.open)
        rule.mergeBelow = t.upperCap() - upperStillOpenMax(t, k);
    return rule;
}

std::pair<int, bool> canonicalUpper(const RuleTables& t, const UpperRule& rule, int upper,
                                    bool tier)
{
    if (!rule.open)
        return {0, false};
    upper = std::clamp(upper, 0, t.upperCap());
    if (!t.hasTiers())
        tier = true; // every row meets a condition that is not there
    if (upper < rule.mergeBelow) {
        if (t.bonusFlatBelowCapBoth())
            return {0, !t.hasTiers()};
        if (t.bonusFlatBelowCap(tier))
            return {0, tier};
    }
    return {upper, tier};
}

} // namespace

int turnsLeft(const RuleTables& t, const TurnKey& k)
{
    int n = 0;
    for (int r = 0; r < t.rows(); ++r)
        n += k.uses[r];
    return n;
}

bool upperOpen(const RuleTables& t, const TurnKey& k)
{
    for (int r = 0; r < t.rows(); ++r) {
        if (t.row(r).upper && k.uses[r] > 0)
            return true;
    }
    return false;
}

YombaRow fiveKindState(const RuleTables& t, const TurnKey& k)
{
    const int y = t.rules().fiveKindRow;
    if (y < 0 || k.uses[y] > 0)
        return YombaRow::Open;
    return k.fiveKindPositive ? YombaRow::Scored : YombaRow::ScoredZero;
}

TurnKey canonical(const RuleTables& t, TurnKey k)
{
    for (int r = t.rows(); r < kMaxRows; ++r)
        k.uses[r] = 0;
    if (!t.fiveKindMatters() || k.uses[t.rules().fiveKindRow] > 0)
        k.fiveKindPositive = false;
    if (!t.rules().doubler)
        k.doubler = false;
    std::tie(k.upper, k.tier) = canonicalUpper(t, upperRule(t, k), k.upper, k.tier);
    return k;
}

TurnKey newGameKey(const RuleTables& t)
{
    TurnKey k;
    for (int r = 0; r < t.rows(); ++r)
        k.uses[r] = static_cast<std::uint8_t>(t.rules().rows[r].uses);
    k.tier = true;
    k.doubler = t.rules().doubler;
    return canonical(t, k);
}

Scored scoreRow(const RuleTables& t, const TurnKey& k, int row, bool doubled, const RowScore& s)
{
    Scored result{k, s.points + s.yombaBonus};
    TurnKey& n = result.next;
    --n.uses[row];
    if (doubled)
        n.doubler = false;
    if (row == t.rules().fiveKindRow)
        n.fiveKindPositive = s.points > 0;
    if (t.row(row).upper) {
        n.upper = std::min(t.upperCap(), k.upper + s.points);
        n.tier = k.tier && t.meets(row, s.points);
        if (!upperOpen(t, n))
            result.points += t.upperBonus(n.upper, n.tier);
    }
    n = canonical(t, n);
    return result;
}

int StateIndex::groupOf(const TurnKey& k) const
{
    int code = 0;
    for (int r = 0; r < m_tables.rows(); ++r)
        code += k.uses[r] * m_radix[r];
    return (code * 2 + (k.fiveKindPositive ? 1 : 0)) * 2 + (k.doubler ? 1 : 0);
}

TurnKey StateIndex::groupKey(int group) const
{
    TurnKey k;
    k.doubler = group & 1;
    k.fiveKindPositive = (group >> 1) & 1;
    int code = group >> 2;
    for (int r = m_tables.rows() - 1; r >= 0; --r) {
        k.uses[r] = static_cast<std::uint8_t>(code / m_radix[r]);
        code %= m_radix[r];
    }
    return k;
}

std::int64_t StateIndex::find(const TurnKey& k) const
{
    if (k.upper < 0 || k.upper > m_cap)
        return -1;
    return find(groupOf(k), k.upper, k.tier);
}

std::size_t StateIndex::bytes() const
{
    std::size_t b = m_offset.size() * sizeof(m_offset[0]) + m_listOf.size() * sizeof(m_listOf[0]);
    for (const auto& l : m_lists)
        b += l.pos.size() * sizeof(l.pos[0]) + l.combos.size() * sizeof(l.combos[0]);
    return b;
}

StateIndex::StateIndex(const RuleTables& tables) : m_tables(tables), m_cap(tables.upperCap())
{
    const int rows = m_tables.rows();
    std::int64_t codes = 1;
    for (int r = 0; r < rows; ++r) {
        m_radix[r] = static_cast<int>(codes);
        codes *= m_tables.rules().rows[r].uses + 1;
    }
    if (codes * 4 > (1 << 24))
        throw std::invalid_argument("rule set: too many combinations of rows");
    const int groups = static_cast<int>(codes * 4);
    const int turns = m_tables.turns();
    const int fiveKindRow = m_tables.fiveKindMatters() ? m_tables.rules().fiveKindRow : -1;

    // Forward from the new game: per group the (tier, capped total) pairs reached, as two bit
    // sets, and the canonical states they are merged into.
    using Bits = std::bitset<128>;
    std::vector<std::array<Bits, 2>> reach(groups), kept(groups);
    Bits belowCap;
    for (int u = 0; u <= m_cap; ++u)
        belowCap.set(u);
    auto shifted = [&](const Bits& b, int s) {
        Bits out = (b << s) & belowCap;
        if (s > 0 && ((s >= m_cap) ? b.any() : (b >> (m_cap - s)).any()))
            out.set(m_cap);
        return out;
    };

    std::vector<std::vector<int>> byTurns(turns + 1);
    for (int g = 0; g < groups; ++g)
        byTurns[turnsLeft(m_tables, groupKey(g))].push_back(g);

    const TurnKey start = newGameKey(m_tables);
    reach[groupOf(start)][start.tier].set(start.upper);

    for (int left = turns; left >= 0; --left) {
        for (int g : byTurns[left]) {
            if (reach[g][0].none() && reach[g][1].none())
                continue;
            const TurnKey gk = groupKey(g);
            const UpperRule rule = upperRule(m_tables, gk);
            auto& bits = kept[g];
            for (int tier = 0; tier < 2; ++tier) {
                for (int u = 0; u <= m_cap; ++u) {
                    if (reach[g][tier][u]) {
                        const auto [cu, ct] = canonicalUpper(m_tables, rule, u, tier);
                        bits[ct].set(cu);
                    }
                }
            }
            if (left == 0)
                continue;

            for (int r = 0; r < rows; ++r) {
                if (gk.uses[r] == 0)
                    continue;
                for (int d = 0; d < (gk.doubler ? 2 : 1); ++d) {
                    TurnKey nk = gk;
                    --nk.uses[r];
                    if (d == 1)
                        nk.doubler = false;
                    const std::vector<int>& points = m_tables.row(r).points[d];
                    if (m_tables.row(r).upper) {
                        const bool closing = !upperOpen(m_tables, nk);
                        auto& to = reach[groupOf(nk)];
                        for (int v : points) {
                            if (closing) {
                                to[0].set(0);
                                continue;
                            }
                            to[0] |= shifted(bits[0], v);
                            (m_tables.meets(r, v) ? to[1] : to[0]) |= shifted(bits[1], v);
                        }
                    } else if (r == fiveKindRow) {
                        for (int v : points) {
                            nk.fiveKindPositive = v > 0;
                            auto& to = reach[groupOf(nk)];
                            to[0] |= bits[0];
                            to[1] |= bits[1];
                        }
                    } else {
                        auto& to = reach[groupOf(nk)];
                        to[0] |= bits[0];
                        to[1] |= bits[1];
                    }
                }
            }
        }
    }

    // Numbering: layers by turns left, groups in order, then (tier, total) in order.
    std::map<std::vector<std::int16_t>, int> listIds;
    m_lists.push_back({std::vector<std::int16_t>(2 * (m_cap + 1), -1), {}}); // nothing reachable
    listIds[m_lists[0].pos] = 0;
    m_offset.assign(groups, 0);
    m_listOf.assign(groups, 0);
    m_layerGroups.resize(turns + 1);
    m_layerBegin.assign(turns + 2, 0);
    std::int64_t next = 0;
    for (int left = 0; left <= turns; ++left) {
        m_layerBegin[left] = next;
        for (int g : byTurns[left]) {
            const auto& bits = kept[g];
            if (bits[0].none() && bits[1].none())
                continue;
            ComboList list;
            std::vector<int> local(2 * (m_cap + 1), -1);
            for (int tier = 0; tier < 2; ++tier) {
                for (int u = 0; u <= m_cap; ++u) {
                    if (bits[tier][u]) {
                        local[tier * (m_cap + 1) + u] = static_cast<int>(list.combos.size());
                        list.combos.emplace_back(u, tier != 0);
                    }
                }
            }
            // Every pair reached points to the state it is merged into.
            const UpperRule rule = upperRule(m_tables, groupKey(g));
            list.pos.assign(2 * (m_cap + 1), -1);
            for (int tier = 0; tier < 2; ++tier) {
                for (int u = 0; u <= m_cap; ++u) {
                    if (!reach[g][tier][u])
                        continue;
                    const auto [cu, ct] = canonicalUpper(m_tables, rule, u, tier);
                    list.pos[tier * (m_cap + 1) + u] =
                        static_cast<std::int16_t>(local[(ct ? m_cap + 1 : 0) + cu]);
                }
            }
            auto [it, fresh] = listIds.try_emplace(list.pos, static_cast<int>(m_lists.size()));
            if (fresh)
                m_lists.push_back(std::move(list));
            if (m_lists.size() > 65535)
                throw std::invalid_argument("rule set: too many kinds of upper sections");
            m_listOf[g] = static_cast<std::uint16_t>(it->second);
            m_offset[g] = static_cast<std::uint32_t>(next);
            next += static_cast<std::int64_t>(m_lists[it->second].combos.size());
            m_layerGroups[left].push_back(g);
        }
    }
    m_layerBegin[turns + 1] = next;
    m_start = find(start);
}

} // namespace yomba::strategy
