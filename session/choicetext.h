#pragma once

#include <QString>

#include "strategy/strategy.h"

// The strategy's choices and dice in the words of the board, for the hint and the review.
namespace yomba {

// The name of a scoring row of the board (1..14, not the totals), as the board labels it:
// "Sixes", "4 of A Kind"; empty for any other row.
QString rowName(int boardRow);

// The dice as they lie, face and colour: "6g 6p 5g 2p 2g" (g green, p pink; the letters are
// the language's).
QString diceText(const Dice& dice);

// The faces of the dice a choice keeps, in board order: "6 6 5"; empty for none.
QString keptFaces(const Dice& dice, const strategy::Choice& keep);

// The places on the board of the dice a keep throws again (1 2 3 on the top row, 4 5 below):
// "die 2", "dice 2 and 5", "dice 1, 3 and 5"; empty when it throws none.
QString thrownDice(const strategy::Choice& keep);

// What a choice does, in a few words: as done, "rolled dice 2 and 5, kept 4 5 4", "rolled all
// five"; as advice, "roll dice 2 and 5 again, keep 4 5 4", "roll all five"; a score either way
// "Sixes", "Sixes, doubled".
enum class Wording { Done, Advice };
QString choiceText(const Dice& dice, const strategy::Choice& choice, Wording wording);

// The hint's advice as a sentence: "Roll dice 2 and 5 again, keep 4 5 4.", or the row to score
// with what to do with the doubler first; "Stand: …" only while a roll is left to stand on.
QString hintAdvice(const Dice& dice, const strategy::Choice& best, bool doublerArmed,
                   int rollsLeft);
// The same for a sentence that follows a label ("To win: …"): "Stand and score Sixes." where
// a roll is left to stand on.
QString playAdvice(const Dice& dice, const strategy::Choice& choice, bool doublerArmed,
                   int rollsLeft);

} // namespace yomba
