#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "ruletables.h"

namespace yomba::strategy {

// What decides the rest of a seat's game at the start of a turn, and nothing more:
// - the uses left of every row (0 or 1; the Dumper 0..3);
// - the upper total capped where the bonus stops changing (63), and whether the bonus's second
//   tier is still possible (every filled upper row met its threshold); both only while an upper
//   row is open, for the turn that fills the last one is paid the bonus;
// - whether the five-of-a-kind row holds more than 0, once it is filled (and only if some score
//   depends on it);
// - whether the doubler is still there.
// Points already on the card are not part of it: a state's value is what is still to come.
struct TurnKey {
    std::array<std::uint8_t, kMaxRows> uses{};
    int upper = 0;
    bool tier = false;
    bool fiveKindPositive = false;
    bool doubler = false;

    bool operator==(const TurnKey&) const = default;
};

int turnsLeft(const RuleTables& t, const TurnKey& k);
bool upperOpen(const RuleTables& t, const TurnKey& k);
YombaRow fiveKindState(const RuleTables& t, const TurnKey& k);

// The key as the index stores it: fields that no longer matter cleared, and low upper totals
// merged. While even the most the open upper rows can still add (one of them doubled if the
// doubler is there) cannot lift the total to the cap, the final total stays below it, where the
// bonus is the same for every total (checked on the bonus), so all such totals are kept as 0.
// A merged state leads only to merged states: the most still to add never grows.
TurnKey canonical(const RuleTables& t, TurnKey k);
TurnKey newGameKey(const RuleTables& t);

struct Scored {
    TurnKey next; // canonical
    int points;   // what the card gains: the score, its bonus, the upper bonus if paid now
};
// Scoring a row of a canonical key with the score its dice get in that row.
Scored scoreRow(const RuleTables& t, const TurnKey& k, int row, bool doubled, const RowScore& s);

// The reachable turn-start states, numbered densely layer by layer (turns left 0..T). A group is
// every state with the same uses, five-of-a-kind flag and doubler; its states differ only in
// (capped upper total, tier flag), found through a shared list of those pairs.
class StateIndex {
public:
    explicit StateIndex(const RuleTables& tables);

    std::int64_t states() const { return m_layerBegin.back(); }
    int turns() const { return static_cast<int>(m_layerBegin.size()) - 2; }
    std::int64_t layerBegin(int t) const { return m_layerBegin[t]; }
    std::int64_t layerSize(int t) const { return m_layerBegin[t + 1] - m_layerBegin[t]; }
    const std::vector<int>& layerGroups(int t) const { return m_layerGroups[t]; }

    int groupOf(const TurnKey& k) const;
    TurnKey groupKey(int group) const; // upper fields 0 and false
    std::int64_t offset(int group) const { return m_offset[group]; }
    int groupSize(int group) const
    {
        return static_cast<int>(m_lists[m_listOf[group]].combos.size());
    }
    std::pair<int, bool> combo(int group, int local) const
    {
        return m_lists[m_listOf[group]].combos[local];
    }

    // The state of a canonical key, -1 if it cannot be reached.
    std::int64_t find(const TurnKey& k) const;
    // The same for a group and a capped total; low totals are merged here.
    std::int64_t find(int group, int cappedUpper, bool tier) const
    {
        const int p = m_lists[m_listOf[group]].pos[(tier ? m_cap + 1 : 0) + cappedUpper];
        return p < 0 ? -1 : m_offset[group] + p;
    }
    std::int64_t start() const { return m_start; }
    std::size_t bytes() const;

private:
    struct ComboList {
        std::vector<std::int16_t> pos; // (tier, capped total) -> local state, -1 unreachable
        std::vector<std::pair<int, bool>> combos;
    };
    const RuleTables& m_tables;
    int m_cap;
    std::array<int, kMaxRows> m_radix{};
    std::vector<std::int64_t> m_layerBegin;
    std::vector<std::vector<int>> m_layerGroups;
    std::vector<std::uint32_t> m_offset;
    std::vector<std::uint16_t> m_listOf;
    std::vector<ComboList> m_lists;
    std::int64_t m_start = -1;
};

} // namespace yomba::strategy
