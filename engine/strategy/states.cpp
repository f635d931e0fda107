/*
 * Turns the situation at the start of a turn into a canonical key, and gives every reachable key a
 * dense number so that one value can be stored for each. Scoring a row takes one use from the key,
 * pays the upper bonus in the step that closes the last upper row, and makes the result canonical
 * again. The index walks forward from the new game with whole sets of upper totals held as bits,
 * and merges them by the same rule that single keys go through. It then numbers the states from 0
 * turns left upward, so a state's successors sit in the layer just before its own.
 */
#include "states.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace yomba::strategy {

namespace {

// The most the open upper rows can still add to the upper total.
int upperStillOpenMax(const RuleTables& t, const TurnKey& k)
{
    // The doubler can be spent on one row only, so the largest single gain from doubling is added
    // once. Rows worth at most 5 and 30 plain, 10 and 60 doubled, give 35 + 30 = 65.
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

// With a cap of 63 and at most 20 still to come, mergeBelow is 43: a total of 42 ends at 62 at
// best and may be merged, while 43 can still reach the cap. When more than the cap can still come
// it is negative, and no total lies below it.
UpperRule upperRule(const RuleTables& t, const TurnKey& k)
{
    UpperRule rule;
    rule.open = upperOpen(t, k);
    if (rule.open)
        rule.mergeBelow = t.upperCap() - upperStillOpenMax(t, k);
    return rule;
}

// The flag is settled before the merge because the flatness of the bonus is looked up by it. A
// bonus that is flat across both flags lets the flag go too; one that is flat only within a flag
// keeps the flag and drops the total; otherwise the total stays exact.
std::pair<int, bool> canonicalUpper(const RuleTables& t, const UpperRule& rule, int upper,
                                    bool tier)
{
    if (!rule.open)
        return {0, false};
    upper = std::clamp(upper, 0, t.upperCap());
    if (!t.hasTiers())
        tier = true; // every row meets a condition that is not there
    if (upper < rule.mergeBelow) {
        // The flag of a fully merged state is false when there are tiers and true when there are
        // none, which agrees with the forced true above.
        if (t.bonusFlatBelowCapBoth())
            return {0, !t.hasTiers()};
        if (t.bonusFlatBelowCap(tier))
            return {0, tier};
    }
    return {upper, tier};
}

} // namespace

// Each use is one turn, so a row with three uses left counts for three turns.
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

// Rules without such a row, marked by a negative index, read as Open. That test comes first, so
// the negative value is never used as an index.
YombaRow fiveKindState(const RuleTables& t, const TurnKey& k)
{
    const int y = t.rules().fiveKindRow;
    if (y < 0 || k.uses[y] > 0)
        return YombaRow::Open;
    return k.fiveKindPositive ? YombaRow::Scored : YombaRow::ScoredZero;
}

// Two keys with the same future must come out equal field by field, so whatever cannot matter is
// set to a fixed value.
TurnKey canonical(const RuleTables& t, TurnKey k)
{
    for (int r = t.rows(); r < kMaxRows; ++r)
        k.uses[r] = 0;
    // The row index is read only once it is known that some score depends on that row.
    if (!t.fiveKindMatters() || k.uses[t.rules().fiveKindRow] > 0)
        k.fiveKindPositive = false;
    if (!t.rules().doubler)
        k.doubler = false;
    // This comes last: the merge rule reads the uses and the doubler, which must be settled by
    // now.
    std::tie(k.upper, k.tier) = canonicalUpper(t, upperRule(t, k), k.upper, k.tier);
    return k;
}

TurnKey newGameKey(const RuleTables& t)
{
    TurnKey k;
    for (int r = 0; r < t.rows(); ++r)
        k.uses[r] = static_cast<std::uint8_t>(t.rules().rows[r].uses);
    // No upper row is filled yet, so none has missed its threshold.
    k.tier = true;
    k.doubler = t.rules().doubler;
    return canonical(t, k);
}

// The row must have a use left and a doubled score needs the doubler. Neither is checked here, and
// a count of 0 would wrap round to 255.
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
        // The new total and flag are worked out from the old key, and whether an upper row is
        // still open is asked after the use is gone. With a cap of 63, a total of 60 and 5 points,
        // the bonus is looked up at 63.
        n.upper = std::min(t.upperCap(), k.upper + s.points);
        n.tier = k.tier && t.meets(row, s.points);
        if (!upperOpen(t, n))
            result.points += t.upperBonus(n.upper, n.tier);
    }
    // This must follow the bonus, since it clears the total and the flag the bonus is read from
    // once no upper row is open.
    n = canonical(t, n);
    return result;
}

// The uses are digits of a number in mixed radix, with the two flags as its lowest bits. Rows of 1
// and 3 uses have radices 1 and 2, so uses {1, 2} give code 5, and with only the doubler set the
// group is (5 * 2 + 0) * 2 + 1 = 21.
int StateIndex::groupOf(const TurnKey& k) const
{
    int code = 0;
    for (int r = 0; r < m_tables.rows(); ++r)
        code += k.uses[r] * m_radix[r];
    return (code * 2 + (k.fiveKindPositive ? 1 : 0)) * 2 + (k.doubler ? 1 : 0);
}

// Undoes groupOf(): 21 gives the doubler, no five-of-a-kind flag and code 5.
TurnKey StateIndex::groupKey(int group) const
{
    TurnKey k;
    k.doubler = group & 1;
    k.fiveKindPositive = (group >> 1) & 1;
    int code = group >> 2;
    // The largest radix comes off first, so that each remainder holds just the rows before it: 5 /
    // 2 leaves 2 uses for row 1, and the remainder 1 goes to row 0.
    for (int r = m_tables.rows() - 1; r >= 0; --r) {
        k.uses[r] = static_cast<std::uint8_t>(code / m_radix[r]);
        code %= m_radix[r];
    }
    return k;
}

std::int64_t StateIndex::find(const TurnKey& k) const
{
    // A total outside 0..cap would index past the list's table, or into the half of the other tier
    // flag.
    if (k.upper < 0 || k.upper > m_cap)
        return -1;
    return find(groupOf(k), k.upper, k.tier);
}

// Counts elements in use, not reserved capacity, and leaves out the layer arrays.
std::size_t StateIndex::bytes() const
{
    std::size_t b = m_offset.size() * sizeof(m_offset[0]) + m_listOf.size() * sizeof(m_listOf[0]);
    for (const auto& l : m_lists)
        b += l.pos.size() * sizeof(l.pos[0]) + l.combos.size() * sizeof(l.combos[0]);
    return b;
}

namespace {

// A set of (capped) upper totals 0..127, one bit each.
struct Totals {
    // Total u is bit u of lo below 64, and bit u - 64 of hi from there on.
    std::uint64_t lo = 0, hi = 0;

    bool any() const { return (lo | hi) != 0; }
    bool test(int u) const { return ((u < 64 ? lo >> u : hi >> (u - 64)) & 1) != 0; }
    void set(int u) { (u < 64 ? lo : hi) |= std::uint64_t{1} << (u & 63); }
    // An empty set gives 63 - 64 = -1.
    int highest() const { return hi ? 127 - std::countl_zero(hi) : 63 - std::countl_zero(lo); }
    Totals& operator|=(const Totals& o)
    {
        lo |= o.lo;
        hi |= o.hi;
        return *this;
    }
    Totals operator&(const Totals& o) const { return {lo & o.lo, hi & o.hi}; }
    Totals operator~() const { return {~lo, ~hi}; }
    // The cases keep every shift count within 1..63, as shifting a 64-bit word by 64 or more is
    // undefined. Total 60 raised by 5 crosses over through lo >> 59 and lands on bit 1 of hi,
    // which is 65. Bits pushed past 127 are lost.
    Totals shiftedUp(int s) const
    {
        if (s <= 0)
            return *this;
        if (s >= 128)
            return {};
        if (s >= 64)
            return {0, lo << (s - 64)};
        return {lo << s, hi << s | lo >> (64 - s)};
    }
    bool operator==(const Totals&) const = default;
};

// The totals 0..n-1 (n may lie outside 0..128).
Totals below(int n)
{
    Totals t;
    if (n >= 128)
        return {~0ull, ~0ull};
    if (n <= 0)
        return t;
    // 64 is handled apart because it would need a shift by 64. For n = 70, hi keeps its lowest 6
    // bits, the totals 64..69.
    if (n >= 64)
        return {~0ull, n == 64 ? 0 : ~0ull >> (128 - n)};
    t.lo = ~0ull >> (64 - n);
    return t;
}

// What a group reached and how it treats its upper fields decide its list of states.
struct ListKey {
    // Indexed by tier flag and taken before merging, because a list also answers for totals that
    // were merged away.
    std::array<Totals, 2> reach;
    UpperRule rule;

    bool operator==(const ListKey& o) const
    {
        return reach == o.reach && rule.open == o.rule.open && rule.mergeBelow == o.rule.mergeBelow;
    }
};

struct ListKeyHash {
    std::size_t operator()(const ListKey& k) const
    {
        std::uint64_t h = k.rule.mergeBelow * 2 + (k.rule.open ? 1 : 0);
        for (const Totals& t : k.reach) {
            for (const std::uint64_t w : {t.lo, t.hi})
                h = (h ^ w) * 0x9e3779b97f4a7c15ull + (h >> 29);
        }
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};

struct PosHash {
    std::size_t operator()(const std::vector<std::int16_t>& pos) const
    {
        // Each entry passes through 16 unsigned bits, so -1 mixes in 0xffff and not 64 set bits.
        std::uint64_t h = 1469598103934665603ull;
        for (const std::int16_t p : pos)
            h = (h ^ static_cast<std::uint16_t>(p)) * 1099511628211ull;
        return static_cast<std::size_t>(h);
    }
};

} // namespace

StateIndex::StateIndex(const RuleTables& tables) : m_tables(tables), m_cap(tables.upperCap())
{
    const int rows = m_tables.rows();
    std::int64_t codes = 1;
    for (int r = 0; r < rows; ++r) {
        // A row's radix is the number of codes the rows before it can form.
        m_radix[r] = static_cast<int>(codes);
        codes *= m_tables.rules().rows[r].uses + 1;
    }
    // Each code makes four groups, one for each setting of the two flags. The limit is tested
    // before any array of that size is made, and it keeps group numbers within an int.
    if (codes * 4 > (1 << 24))
        throw std::invalid_argument("rule set: too many combinations of rows");
    const int groups = static_cast<int>(codes * 4);
    const int turns = m_tables.turns();
    const int fiveKindRow = m_tables.fiveKindMatters() ? m_tables.rules().fiveKindRow : -1;
    const bool hasTiers = m_tables.hasTiers();
    const bool flatBoth = m_tables.bonusFlatBelowCapBoth();
    const std::array<bool, 2> flat{m_tables.bonusFlatBelowCap(false),
                                   m_tables.bonusFlatBelowCap(true)};

    // The uses left of every code, counted up digit by digit, and its turns left.
    std::vector<std::array<std::uint8_t, kMaxRows>> usesOf(codes);
    std::vector<int> turnsOf(codes, 0);
    // Adds one to the previous code: full rows fall back to 0 and return their turns, and the
    // first row with room takes one. With 1 and 3 uses, codes 1, 2 and 3 are {1, 0}, {0, 1} and
    // {1, 1}.
    for (std::int64_t c = 1; c < codes; ++c) {
        usesOf[c] = usesOf[c - 1];
        turnsOf[c] = turnsOf[c - 1];
        for (int r = 0; r < rows; ++r) {
            if (usesOf[c][r] < m_tables.rules().rows[r].uses) {
                ++usesOf[c][r];
                ++turnsOf[c];
                break;
            }
            turnsOf[c] -= usesOf[c][r];
            usesOf[c][r] = 0;
        }
    }
    // The upper fields stay at their defaults, so this key serves only questions about uses and
    // flags.
    auto keyOfGroup = [&](int g) {
        TurnKey k;
        k.uses = usesOf[g >> 2];
        k.doubler = g & 1;
        k.fiveKindPositive = (g >> 1) & 1;
        return k;
    };

    // Every upper total a row can add, and whether it meets the row's threshold.
    struct Gain {
        int points;
        bool meets;
    };
    std::vector<std::array<std::vector<Gain>, 2>> gains(rows);
    for (int r = 0; r < rows; ++r) {
        for (int d = 0; d < 2; ++d) {
            for (int v : m_tables.row(r).points[d])
                gains[r][d].push_back({v, m_tables.row(r).upper && m_tables.meets(r, v)});
        }
    }

    // Forward from the new game: per group the (tier, capped total) pairs reached, as two bit
    // sets, and the canonical states they are merged into.
    std::vector<std::array<Totals, 2>> reach(groups), kept(groups);
    std::vector<UpperRule> ruleOf(groups);
    const Totals belowCap = below(m_cap + 1);
    // The totals plus s, those over the cap kept at the cap.
    auto shifted = [&](const Totals& b, int highest, int s) {
        // The mask drops sums over the cap, and the highest total alone tells whether any sum got
        // there. With a cap of 63, 60 + 5 loses bit 65 and sets bit 63 in its place.
        Totals out = b.shiftedUp(s) & belowCap;
        if (s > 0 && highest >= 0 && highest + s >= m_cap)
            out.set(m_cap);
        return out;
    };

    std::vector<std::vector<int>> byTurns(turns + 1);
    for (int g = 0; g < groups; ++g)
        byTurns[turnsOf[g >> 2]].push_back(g);

    const TurnKey start = newGameKey(m_tables);
    reach[groupOf(start)][start.tier].set(start.upper);

    // Scoring always leads to the layer with one turn less, so by the time a group is handled
    // every path into it has been added.
    for (int left = turns; left >= 0; --left) {
        for (int g : byTurns[left]) {
            if (!reach[g][0].any() && !reach[g][1].any())
                continue;
            const TurnKey gk = keyOfGroup(g);
            const UpperRule rule = upperRule(m_tables, gk);
            ruleOf[g] = rule;
            // canonicalUpper() on every pair reached, a set at a time.
            auto& bits = kept[g];
            for (int tier = 0; tier < 2; ++tier) {
                const Totals& from = reach[g][tier];
                // With no upper row open, all pairs become the single pair (0, false).
                if (!rule.open) {
                    if (from.any())
                        bits[0].set(0);
                    continue;
                }
                const int to = hasTiers ? tier : 1;
                const Totals low = from & below(rule.mergeBelow);
                bits[to] |= from & ~below(rule.mergeBelow);
                if (!low.any())
                    continue;
                if (flatBoth)
                    bits[hasTiers ? 0 : 1].set(0);
                else if (flat[to])
                    bits[to].set(0);
                else
                    bits[to] |= low;
            }
            if (left == 0)
                continue;

            // -1 marks an empty set, which shifted() must not take for a total.
            const int highest[2] = {bits[0].any() ? bits[0].highest() : -1,
                                    bits[1].any() ? bits[1].highest() : -1};
            const int code = g >> 2;
            for (int r = 0; r < rows; ++r) {
                if (gk.uses[r] == 0)
                    continue;
                // One use less of row r lowers the code by that row's radix; its digit is above 0,
                // so nothing is borrowed from other rows.
                const int nextCode = code - m_radix[r];
                for (int d = 0; d < (gk.doubler ? 2 : 1); ++d) {
                    // The doubler survives only a plain score.
                    const int doubler = gk.doubler && d == 0 ? 1 : 0;
                    const int five = gk.fiveKindPositive ? 1 : 0;
                    const auto next = [&](int fiveKind) {
                        return (nextCode * 2 + fiveKind) * 2 + doubler;
                    };
                    const std::vector<Gain>& points = gains[r][d];
                    if (m_tables.row(r).upper) {
                        auto& to = reach[next(five)];
                        TurnKey nk = gk;
                        --nk.uses[r];
                        // This score closes the upper section and is paid the bonus, so whatever
                        // the total was, the next key holds 0 and false.
                        if (!upperOpen(m_tables, nk)) {
                            if (!points.empty())
                                to[0].set(0);
                            continue;
                        }
                        std::array<Totals, 2> sum;
                        for (const Gain& v : points) {
                            // A lost tier never comes back, so pairs with flag false stay there,
                            // while pairs with flag true move over when the score misses its
                            // threshold.
                            sum[0] |= shifted(bits[0], highest[0], v.points);
                            sum[v.meets ? 1 : 0] |= shifted(bits[1], highest[1], v.points);
                        }
                        to[0] |= sum[0];
                        to[1] |= sum[1];
                    } else if (r == fiveKindRow) {
                        for (const Gain& v : points) {
                            // Only whether the score is above 0 is remembered, so all positive
                            // scores lead to the same group.
                            auto& to = reach[next(v.points > 0 ? 1 : 0)];
                            to[0] |= bits[0];
                            to[1] |= bits[1];
                        }
                    } else {
                        auto& to = reach[next(five)];
                        to[0] |= bits[0];
                        to[1] |= bits[1];
                    }
                }
            }
        }
    }

    // Numbering: layers by turns left, groups in order, then (tier, total) in order. Groups that
    // reached the same pairs under the same rule share a list, found without building it again.
    std::unordered_map<std::vector<std::int16_t>, int, PosHash> listIds;
    std::unordered_map<ListKey, int, ListKeyHash> listOfKey;
    m_lists.push_back({std::vector<std::int16_t>(2 * (m_cap + 1), -1), {}}); // nothing reachable
    listIds[m_lists[0].pos] = 0;
    m_offset.assign(groups, 0);
    // Groups never reached keep list 0, whose entries are all -1, so a lookup in them reports
    // unreachable with no special case.
    m_listOf.assign(groups, 0);
    m_layerGroups.resize(turns + 1);
    // One entry more than there are layers, so that the size of the last layer is a difference as
    // well.
    m_layerBegin.assign(turns + 2, 0);
    std::vector<int> local(2 * (m_cap + 1));
    std::int64_t next = 0;
    for (int left = 0; left <= turns; ++left) {
        m_layerBegin[left] = next;
        for (int g : byTurns[left]) {
            const auto& bits = kept[g];
            if (!bits[0].any() && !bits[1].any())
                continue;
            const ListKey key{reach[g], ruleOf[g]};
            auto known = listOfKey.find(key);
            if (known == listOfKey.end()) {
                ComboList list;
                std::fill(local.begin(), local.end(), -1);
                // Both tables are laid out as tier * (cap + 1) + total, false before true, and the
                // states are numbered in that same order.
                for (int tier = 0; tier < 2; ++tier) {
                    for (int u = 0; u <= m_cap; ++u) {
                        if (bits[tier].test(u)) {
                            local[tier * (m_cap + 1) + u] = static_cast<int>(list.combos.size());
                            list.combos.emplace_back(u, tier != 0);
                        }
                    }
                }
                // Every pair reached points to the state it is merged into.
                const UpperRule& rule = ruleOf[g];
                list.pos.assign(2 * (m_cap + 1), -1);
                for (int tier = 0; tier < 2; ++tier) {
                    for (int u = 0; u <= m_cap; ++u) {
                        if (!reach[g][tier].test(u))
                            continue;
                        const auto [cu, ct] = canonicalUpper(m_tables, rule, u, tier);
                        list.pos[tier * (m_cap + 1) + u] =
                            static_cast<std::int16_t>(local[(ct ? m_cap + 1 : 0) + cu]);
                    }
                }
                auto [it, fresh] = listIds.try_emplace(list.pos, static_cast<int>(m_lists.size()));
                if (fresh)
                    m_lists.push_back(std::move(list));
                // List numbers are stored in 16 bits.
                if (m_lists.size() > 65535)
                    throw std::invalid_argument("rule set: too many kinds of upper sections");
                known = listOfKey.emplace(key, it->second).first;
            }
            const int id = known->second;
            m_listOf[g] = static_cast<std::uint16_t>(id);
            m_offset[g] = static_cast<std::uint32_t>(next);
            next += static_cast<std::int64_t>(m_lists[id].combos.size());
            // Only groups with at least one state are entered, so code that walks a layer never
            // meets an empty group.
            m_layerGroups[left].push_back(g);
        }
    }
    m_layerBegin[turns + 1] = next;
    m_start = find(start);
}

} // namespace yomba::strategy
