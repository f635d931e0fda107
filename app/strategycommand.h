#pragma once

#include <vector>

#include "strategy/ruleset.h"

namespace yomba {

// The yomba-strategy command over the given rule sets, the first the default; the game's
// command has only its own rules, the tests' one adds theirs. Returns the exit code: 1 for a
// command line it does not understand, 2 for a position that cannot occur.
int runStrategyCommand(int argc, char** argv, const std::vector<strategy::RuleSet>& ruleSets);

} // namespace yomba
