#include "gamestate.h"

#include <utility>

namespace yomba {

bool isCategory(int row)
{
    return (row >= RowOnes && row <= RowSixes) || (row >= Row3K && row <= RowDumper);
}

const char* rowSuffix(int row)
{
    static const char* const suffixes[kRows + 1] = {
        "",   "Ones", "Twos", "Threes", "Fours", "Fives",  "Sixes", "Upper", "3K",
        "4K", "FH",   "Fl",   "Str",    "Yomba", "Dumper", "Lower", "Bonus", "Grand",
    };
    return row >= 1 && row <= kRows ? suffixes[row] : "";
}

void resetRolls(GameState& gs)
{
    for (int n = 1; n <= kDice; ++n)
        gs.rollFlags[n] = true;
    gs.rollsUsed = 0;
}

void sortDiceDescending(GameState& gs)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 1; i < kDice; ++i) {
            if (gs.dice[i] < gs.dice[i + 1]) {
                std::swap(gs.dice[i], gs.dice[i + 1]);
                swapped = true;
            }
        }
    }
}

std::string cellNumber(std::int32_t n)
{
    return std::to_string(n).substr(0, 4);
}

} // namespace yomba
