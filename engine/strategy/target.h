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

class TurnSolver;

// What a final Grand total is worth: 0 below lo, 1 above hi, p[total - lo] in between; never
// less for a higher total (the solver's shortcuts rely on it).
struct Payoff {
    int lo = 0, hi = 0;
    std::vector<double> p;

    double at(int total) const;
    // Ending above target: 1 above it, a tie half.
    static Payoff above(int target);
};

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

// The same for any payoff of the final total: its expectation, playing for it, worked out the same
// way within the same horizon. The work grows with the width of the payoff (hi - lo).
double payoffChance(const Strategy& s, const TurnStart& card, const Payoff& payoff,
                    unsigned threads = 0);
std::vector<TargetChoice> payoffChances(const Strategy& s, const InTurn& position,
                                        const Payoff& payoff, unsigned threads = 0);

// The choices of the position (those of Strategy::advise()) valued by a turn solved for them,
// each keep its keep value and each row its score value, best first as targetChances().
std::vector<TargetChoice> choiceChances(const Strategy& s, const TurnSolver& turn,
                                        const InTurn& position);

// The turns a card has left: the uses left of its rows.
int turnsLeft(const TurnStart& card);

// No finished card of the rules totals more: targets from 0 to it are the ones that can matter.
int mostFinalTotal(const Rules& rules);
int mostFinalTotal(const Strategy& s);

} // namespace yomba::strategy
