#pragma once

#include <vector>

#include "strategy/ruleset.h"
#include "strategy/strategy.h"

namespace yomba::strategy::testing {

// The expected final total of a new game under best play, by a solver that shares nothing with
// the engine but the rule set: it walks every game, card by card, every throw and every held
// subset of the dice, and adds up the complete card at the end. Only for games of a few turns.
double bruteForceValue(const RuleSet& rules);

// The same walk playing for a target: the largest chance of a new game to end above target, a
// tie counting half.
double bruteForceTargetChance(const RuleSet& rules, int target);

// The chance of each choice at a position to end above target, playing for it from there on: the
// backward induction over the turns left written plainly, cards by their points and fields as
// they stand and every turn walked throw by throw. For positions a few turns from the end.
std::vector<double> plainTargetChances(const RuleSet& rules, const InTurn& position,
                                       const std::vector<Choice>& choices, int target);

} // namespace yomba::strategy::testing
