#pragma once

#include "strategy/ruleset.h"

namespace yomba::strategy::testing {

// The expected final total of a new game under best play, by a solver that shares nothing with
// the engine but the rule set: it walks every game, card by card, every throw and every held
// subset of the dice, and adds up the complete card at the end. Only for games of a few turns.
double bruteForceValue(const RuleSet& rules);

} // namespace yomba::strategy::testing
