/*
 * Turns the stored game state into forms the rules and the board can use, and makes the small
 * changes around a roll or a new game. The state counts seats and dice from 1, while the rule
 * book's dice and the seat choice count from 0, so the copies shift by one. Nothing here draws on
 * the window; callers pass the state in and read it back.
 */
#include "gamestate.h"

#include <utility>

namespace yomba {

const char* rowSuffix(int row)
{
    static const char* const suffixes[kRows + 1] = {
        "",   "Ones", "Twos", "Threes", "Fours", "Fives",  "Sixes", "Upper", "3K",
        "4K", "FH",   "Fl",   "Str",    "Yomba", "Dumper", "Lower", "Bonus", "Grand",
    };
    return row >= 1 && row <= kRows ? suffixes[row] : "";
}

Dice diceOf(const GameState& gs)
{
    Dice dice;
    for (int n = 1; n <= kDice; ++n) {
        dice.faces[n - 1] = gs.dice[n];
        dice.colours[n - 1] = gs.dieColours[n];
    }
    return dice;
}

YombaRow yombaRowOf(const GameState& gs, int seat)
{
    const std::string text = gs.cellText[seat][RowYomba].substr(0, 4);
    if (text.empty())
        return YombaRow::Open;
    // Character order decides: "50" comes after "0", while "0" itself does not and gives
    // ScoredZero.
    return text > "0" ? YombaRow::Scored : YombaRow::ScoredZero;
}

bool dieShown(const GameState& gs, int die)
{
    // resetRolls marks every die but zeroes rollsUsed, so all five stay shown.
    return !(gs.rollFlags[die] && gs.rollsUsed > 0);
}

int seatPlayers(GameState& gs, const SeatChoice& chosen)
{
    int count = 0;
    for (int k = 1; k <= kSeats; ++k) {
        gs.playerNames[k] = chosen[k - 1];
        count += gs.playerNames[k].empty() ? 0 : 1;
    }
    gs.playerCount = static_cast<std::uint8_t>(count);
    if (count == 0)
        return 0;
    // Five passes over the seats 1..5, each moving a name down into an empty seat before it.
    for (int pass = 0; pass < 5; ++pass) {
        for (int i = 1; i < kSeats; ++i) {
            if (gs.playerNames[i].empty()) {
                // Each pass shifts a name at most one seat: a lone name in seat 6 needs all five
                // to reach seat 1.
                gs.playerNames[i] = std::move(gs.playerNames[i + 1]);
                // A moved-from string has unspecified contents, and the next step tests this seat
                // for empty.
                gs.playerNames[i + 1].clear();
            }
        }
    }
    gs.currentPlayer = 1;
    return count;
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
            // Strictly less: swapping equal faces would keep the loop running forever.
            if (gs.dice[i] < gs.dice[i + 1]) {
                std::swap(gs.dice[i], gs.dice[i + 1]);
                swapped = true;
            }
        }
    }
}

std::string cellNumber(std::int32_t n)
{
    // A minus sign takes one of the four places: 12345 gives "1234", -1234 gives "-123".
    return std::to_string(n).substr(0, 4);
}

} // namespace yomba
