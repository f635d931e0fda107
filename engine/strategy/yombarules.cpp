/*
 * Fills one RuleSet for the solver: a list of rows with how many scores each takes, the function
 * that scores them, and the upper bonus as functions and as a cap on the total.
 */
#include "yombarules.h"

namespace yomba::strategy {

RuleSet yombaRules()
{
    RuleSet r;
    r.name = "yomba";
    r.rows = {
        {"Ones", "1s", RowOnes, 1, true},
        {"Twos", "2s", RowTwos, 1, true},
        {"Threes", "3s", RowThrees, 1, true},
        {"Fours", "4s", RowFours, 1, true},
        {"Fives", "5s", RowFives, 1, true},
        {"Sixes", "6s", RowSixes, 1, true},
        {"3 of A Kind", "3k", Row3K, 1, false},
        {"4 of A Kind", "4k", Row4K, 1, false},
        {"Full House", "fh", RowFH, 1, false},
        {"Flush", "fl", RowFl, 1, false},
        {"Straight", "st", RowStr, 1, false},
        {"Yomba", "yo", RowYomba, 1, false},
        {"Dumper", "du", RowDumper, kDumperScores, false},
    };
    r.score = scoreFor;
    // Counted from zero, entry 11 of the list above is Yomba, so reordering the rows changes what
    // this points at.
    r.fiveKindRow = 11;
    r.colours = true;
    r.doubler = true;
    r.upperBonus = [](int total, bool everyRowMet) {
        // The second tier's thresholds add up to the first tier's total, so it comes with it.
        return (reachesUpperBonus(total) ? kUpperBonus : 0) + (everyRowMet ? kExtraUpperBonus : 0);
    };
    r.meetsThreshold = meetsExtraThreshold;
    // Stops at the first total that earns the bonus, so the threshold is not repeated here.
    while (!reachesUpperBonus(r.upperCap))
        ++r.upperCap;
    return r;
}

} // namespace yomba::strategy
