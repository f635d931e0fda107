#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules.h"

namespace yomba::strategy {

constexpr int kFaces = 6;
constexpr int kMaxRows = 16;
constexpr int kGreen = 1; // the colours of Dice
constexpr int kPink = 2;

struct RowRule {
    std::string name; // as advice shows it, e.g. "Full House"
    std::string key;  // as a command line names it, e.g. "fh"
    int id = 0;       // the row as score() and meetsThreshold() know it
    int uses = 1;     // scores in a game
    bool upper = false;
};

// A five-dice game as the solver sees it: five six-sided dice, three throws a turn, every row
// scored its number of times. Every score comes from the callbacks; the solver adds nothing of
// its own but the bookkeeping of the state (which rows are open, the upper total, whether the
// five-of-a-kind row holds more than 0, whether the doubler is still there).
struct RuleSet {
    std::string name;
    std::vector<RowRule> rows;

    // What scoring the dice in a row stores: its points (doubled when doubled) and a bonus
    // that goes to the card beside them, given the state of the five-of-a-kind row. Must not
    // depend on the order of the dice. The solver calls it only while its tables are filled; a
    // card's bookkeeping and the rule of thumb call it for the dice in hand.
    std::function<RowScore(int id, const Dice& dice, YombaRow fiveKindRow, bool doubled)> score;
    int fiveKindRow = -1; // index of the row whose state score() is told; -1: none
    bool colours = false; // dice are green or pink (else every die is given as green)
    bool doubler = false; // once a game a score may be doubled

    // The upper bonus, paid when the last upper row is filled: a function of the upper total
    // (the stored points, doubled ones doubled) and whether every upper row met its own
    // threshold. It must be the same for every total from upperCap up, so totals are kept
    // capped there. meetsThreshold empty: there is no such condition.
    std::function<int(int upperTotal, bool everyRowMet)> upperBonus;
    std::function<bool(int id, int points)> meetsThreshold;
    int upperCap = 0;
};

} // namespace yomba::strategy
