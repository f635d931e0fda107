#pragma once

#include <vector>

#include "strategy.h"

// The solitaire target problem: one seat plays on alone, every other seat has finished, and what
// counts is whether its Grand total ends above a target T (the leader's total), a tie with T
// counting half. Worked out exactly by backward induction over the turns still to come, with the
// points still needed in the state (engine/strategy/NOTES.md has why it is exact).
namespace yomba::strategy {

// Within this many turns left a position of any rules is worked out in a few tens of
// milliseconds; the work grows quickly with each turn more (a game of few turns is cheap
// whatever is left).
constexpr int kTargetTurns = 3;

struct TargetChoice {
    Choice choice;     // as Strategy::advise() gives it, its expected total included
    double chance = 0; // P(total > T) + P(total == T) / 2, playing for it from this choice on
};

// The chance of a turn-start card to end above target, playing for it, its points so far being
// card.points. threads 0: one per hardware thread. Throws std::invalid_argument for a position
// that cannot occur.
double targetChance(const Strategy& s, const TurnStart& card, int target, unsigned threads = 0);

// Every choice of the position (the choices of Strategy::advise()) with its chance to end above
// target, best first: the highest chance, the higher expected total among equal chances.
std::vector<TargetChoice> targetChances(const Strategy& s, const InTurn& position, int target,
                                        unsigned threads = 0);

// The turns a card has left: the uses left of its rows.
int turnsLeft(const TurnStart& card);

// No finished card of the rules totals more: targets from 0 to it are the ones that can matter.
int mostFinalTotal(const Rules& rules);
int mostFinalTotal(const Strategy& s);

} // namespace yomba::strategy
