#pragma once

#include <cstdint>
#include <vector>

#include "turnsolver.h"

namespace yomba::strategy {

// A way one turn can end, as far as the rest of the game is concerned: the state it leads to and
// what the card gains (the score, its bonus, the upper bonus if paid now).
struct TurnWay {
    std::int64_t next = 0;
    int nextGroup = 0;
    int gained = 0;
    double chance = 0;
};

// The ways the turn from a state (group, capped upper total, tier) ends under the strategy's
// play (keeps and rows chosen by the stored values, the first best on equal values), each with
// its chance: the turn followed forwards from its first throw over the same keeps and outcomes
// the solver works backwards over. Ways of equal (next, gained) are merged; the chances sum to 1.
std::vector<TurnWay> turnWays(const Strategy& strategy, TurnSolver& solver, int group, int upper,
                              bool tier);

} // namespace yomba::strategy
