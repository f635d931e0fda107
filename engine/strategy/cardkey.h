#pragma once

#include "states.h"
#include "strategy.h"

namespace yomba::strategy {

// A turn-start card as the state index knows it: its rows, the Upper total capped, the tier,
// the Yomba row and the doubler, in canonical form.
TurnKey keyOf(const RuleTables& t, const TurnStart& c);

// The upper bonus once every upper row is filled, else 0: the table stops counting it at the
// turn that fills the last upper row.
int knownUpperBonus(const RuleTables& t, const TurnStart& c);

// What the card's final total already holds: its points and, once the upper rows are all
// filled, the upper bonus.
int knownTotal(const RuleTables& t, const TurnStart& c);

} // namespace yomba::strategy
