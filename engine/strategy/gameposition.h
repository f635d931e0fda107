#pragma once

#include <optional>

#include "gamestate.h"
#include "strategy.h"

// The strategy's view of a seat of the running game, and back: every row is a row of
// yombaRules(), in its order.
namespace yomba::strategy {

// The card of a seat (1..6) at the start of its next turn: the rows open by their cell texts
// (an empty cell is open; the Dumper by its dumpers left), the upper total and the second tier
// from the stored upper rows, the Yomba row above 0, the doubler unused, the points on the card
// without the upper bonus.
TurnStart turnStartOf(const GameState& gs, int seat);

// Where the seat stands: its card, the dice shown (dice 1..5 as Dice 0..4) and the rolls left:
// 3 - rollsUsed, or 0 once the roll button is off.
InTurn positionOf(const GameState& gs, int seat);

// The row of yombaRules() of a board row (1..17); -1 for a row that is not scored by a click.
int ruleRowOf(int boardRow);
// The board row a choice scores in (1..17); 0 for a keep.
int boardRowOf(const Choice& choice);

// Scoring in a board row, with the doubler or not.
Choice scoreChoice(int boardRow, bool doubled);

// What a click of the seat on a board row is now: scoring there, doubled while the doubler is
// armed. nullopt when the click would score nothing: no game, not the seat whose turn it is, not
// a scoring row, or the row filled.
std::optional<Choice> clickChoice(const GameState& gs, int seat, int boardRow);

// What Roll Dice is now: keeping the dice not marked for the roll (hold[i] for die i + 1).
// nullopt when it throws nothing: no die marked, no game, or no roll left.
std::optional<Choice> rollChoice(const GameState& gs);

} // namespace yomba::strategy
