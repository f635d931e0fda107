#include "rules.h"

namespace yomba {

namespace {

int diceSum(const GameState& gs)
{
    int sum = 0;
    for (int i = 1; i <= kDice; ++i)
        sum += gs.dice[i];
    return sum;
}

int countOf(const GameState& gs, int face)
{
    int count = 0;
    for (int i = 1; i <= kDice; ++i)
        count += gs.dice[i] == face ? 1 : 0;
    return count;
}

} // namespace

// The tests below read the dice as sorted, d1 >= d2 >= ... >= d5.
bool isThreeOfAKind(const GameState& gs)
{
    const auto& d = gs.dice;
    return (d[1] == d[2] && d[2] == d[3]) || (d[2] == d[3] && d[3] == d[4]) ||
           (d[3] == d[4] && d[4] == d[5]);
}

bool isFourOfAKind(const GameState& gs)
{
    const auto& d = gs.dice;
    return (d[1] == d[2] && d[2] == d[3] && d[3] == d[4]) ||
           (d[2] == d[3] && d[3] == d[4] && d[4] == d[5]);
}

// Five of a kind counts as a full house.
bool isFullHouse(const GameState& gs)
{
    const auto& d = gs.dice;
    return (d[1] == d[2] && d[2] == d[3] && d[4] == d[5]) ||
           (d[1] == d[2] && d[3] == d[4] && d[4] == d[5]);
}

// Five consecutive faces only.
bool isStraight(const GameState& gs)
{
    const auto& d = gs.dice;
    return d[1] == d[2] + 1 && d[2] == d[3] + 1 && d[3] == d[4] + 1 && d[4] == d[5] + 1;
}

bool isFlush(const GameState& gs)
{
    const auto& c = gs.dieColours;
    return c[1] == c[2] && c[2] == c[3] && c[3] == c[4] && c[4] == c[5];
}

bool isYomba(const GameState& gs)
{
    return gs.dice[1] == gs.dice[5];
}

std::int32_t evaluateCategory(const GameState& gs, Board& board, int row)
{
    switch (row) {
    case RowOnes:
    case RowTwos:
    case RowThrees:
    case RowFours:
    case RowFives:
    case RowSixes:
        return row * countOf(gs, row);
    case Row3K:
        return isThreeOfAKind(gs) ? diceSum(gs) : 0;
    case Row4K:
        return isFourOfAKind(gs) ? diceSum(gs) : 0;
    case RowFH:
        // 1.5 x sum truncated; the sum is positive, so this is 3 x sum / 2 rounded down.
        return isFullHouse(gs) ? diceSum(gs) * 3 / 2 : 0;
    case RowFl: {
        if (!isFlush(gs))
            return 0;
        std::int32_t points = 25;
        if (isStraight(gs)) {
            points += 40;
            board.playSound("BigCheer", SoundSync);
        }
        return points;
    }
    case RowStr: {
        if (!isStraight(gs))
            return 0;
        board.playSound("BigCheer", SoundSync);
        std::int32_t points = 40;
        if (isFlush(gs))
            points += 25;
        return points;
    }
    case RowYomba:
        if (!isYomba(gs))
            return 0;
        board.playSound("Yes", SoundSync);
        return 50;
    case RowDumper: {
        const int sum = diceSum(gs);
        if (sum > 22)
            board.playSound("Ooh.wav", SoundSync);
        return sum;
    }
    default:
        return 0;
    }
}

} // namespace yomba
