#pragma once

#include <QString>

#include "strategy/strategy.h"

// The strategy's choices and dice in the words of the board, for the hint and the review.
namespace yomba {

// The name of a scoring row of the board (1..17), as a player says it: "Sixes", "Full House".
QString rowName(int boardRow);

// The dice as they lie, face and colour: "6g 6p 5g 2p 2g" (g green, p pink).
QString diceText(const strategy::Dice& dice);

// The faces of the dice a choice keeps, in board order: "6 6 5"; empty for none.
QString keptFaces(const strategy::Dice& dice, const strategy::Choice& keep);

// What a choice does, in a few words: "kept 6 6 5, rolled 2", "rolled all five",
// "Sixes", "Sixes, doubled".
QString choiceText(const strategy::Dice& dice, const strategy::Choice& choice);

} // namespace yomba
