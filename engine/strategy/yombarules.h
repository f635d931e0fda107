#pragma once

#include "ruleset.h"

namespace yomba::strategy {

// The game's own rules for the solver, every score taken from the rule book: the thirteen rows
// (their ids are the ScoreRow numbers), the Yomba bonus, the doubler, both upper bonus tiers.
RuleSet yombaRules();

} // namespace yomba::strategy
