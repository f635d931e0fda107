#pragma once

#include <QString>

#include "strategy/strategy.h"

// The strategy's choices and dice in the words of the board, for the hint and the review.
namespace yomba {

// The name of a scoring row of the board (1..17), as a player says it: "Sixes", "Full House".
QString rowName(int boardRow);

// The dice as they lie, face and colour: "6g 6p 5g 2p 2g" (g green, p pink).
QString diceText(const Dice& dice);

// The faces of the dice a choice keeps, in board order: "6 6 5"; empty for none.
QString keptFaces(const Dice& dice, const strategy::Choice& keep);

// What a choice does, in a few words: as done, "kept 6 6 5, rolled 2", "rolled all five";
// as advice, "keep 6 6 5, roll 2", "roll all five"; a score either way "Sixes", "Sixes, doubled".
enum class Wording { Done, Advice };
QString choiceText(const Dice& dice, const strategy::Choice& choice, Wording wording);

} // namespace yomba
