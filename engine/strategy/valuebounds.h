#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ruletables.h"
#include "states.h"

namespace yomba::strategy {

// What the rules allow a state's points still to come to be: at least 0 (points never fall),
// and no more than every open use at its row's best score with its Yomba bonus, the largest
// gain of doubling one of them while the doubler is there, and the largest upper bonus while an
// upper row is open. Cheap per state, so a table read from outside is checked on every value.
class ValueBounds {
public:
    explicit ValueBounds(const RuleTables& tables);

    // The most still to come from any state of the key's group.
    int most(const TurnKey& key) const;
    // The first state of the table whose value is NaN, below 0 or above its group's most;
    // -1 when every value is within.
    std::int64_t firstOutside(const StateIndex& index, std::span<const float> values) const;

private:
    const RuleTables& m_t;
    std::vector<std::array<int, 2>> m_best; // per row: its best gain, plain and doubled
    int m_mostBonus = 0;
    // By turns left: the least most of any state, the sum of that many of the smallest best
    // gains. A value at or below it is within its state's most without working that out.
    std::vector<float> m_floor;
};

} // namespace yomba::strategy
