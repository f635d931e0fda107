#include "rules.h"

namespace yomba {

bool isCategory(int row)
{
    return (row >= RowOnes && row <= RowSixes) || (row >= Row3K && row <= RowDumper);
}

namespace {

// How many dice show each face, by face 1..6.
std::array<int, 7> faceCounts(const Dice& dice)
{
    std::array<int, 7> counts{};
    for (int face : dice.faces) {
        if (face >= 1 && face <= 6)
            ++counts[face];
    }
    return counts;
}

int mostOfOneFace(const Dice& dice)
{
    int most = 0;
    for (int count : faceCounts(dice))
        most = count > most ? count : most;
    return most;
}

} // namespace

int diceSum(const Dice& dice)
{
    int sum = 0;
    for (int face : dice.faces)
        sum += face;
    return sum;
}

int countOf(const Dice& dice, int face)
{
    int count = 0;
    for (int f : dice.faces)
        count += f == face ? 1 : 0;
    return count;
}

bool isThreeOfAKind(const Dice& dice)
{
    return mostOfOneFace(dice) >= 3;
}

bool isFourOfAKind(const Dice& dice)
{
    return mostOfOneFace(dice) >= 4;
}

bool isFullHouse(const Dice& dice)
{
    bool three = false;
    bool two = false;
    for (int count : faceCounts(dice)) {
        three = three || count == 3;
        two = two || count == 2;
    }
    return (three && two) || mostOfOneFace(dice) == 5;
}

bool isStraight(const Dice& dice)
{
    const std::array<int, 7> counts = faceCounts(dice);
    auto run = [&counts](int low) {
        for (int face = low; face < low + 5; ++face) {
            if (counts[face] != 1)
                return false;
        }
        return true;
    };
    return run(1) || run(2);
}

bool isFlush(const Dice& dice)
{
    for (int colour : dice.colours) {
        if (colour != dice.colours[0])
            return false;
    }
    return true;
}

bool isYomba(const Dice& dice)
{
    return mostOfOneFace(dice) == 5;
}

int rowPoints(int row, const Dice& dice)
{
    switch (row) {
    case RowOnes:
    case RowTwos:
    case RowThrees:
    case RowFours:
    case RowFives:
    case RowSixes:
        return row * countOf(dice, row);
    case Row3K:
        return isThreeOfAKind(dice) ? diceSum(dice) : 0;
    case Row4K:
        return isFourOfAKind(dice) ? diceSum(dice) : 0;
    case RowFH:
        // One and a half times the sum, truncated; the sum is positive, so 3 x sum / 2.
        return isFullHouse(dice) ? diceSum(dice) * 3 / 2 : 0;
    case RowFl:
        return !isFlush(dice) ? 0 : isStraight(dice) ? 65 : 25;
    case RowStr:
        return !isStraight(dice) ? 0 : isFlush(dice) ? 65 : 40;
    case RowYomba:
        return isYomba(dice) ? 50 : 0;
    case RowDumper:
        return diceSum(dice);
    default:
        return 0;
    }
}

std::optional<Sound> rowCheer(int row, const Dice& dice)
{
    switch (row) {
    case RowFl: // the cheer is for the straight in it
        return isFlush(dice) && isStraight(dice) ? std::optional(Sound::BigCheer) : std::nullopt;
    case RowStr:
        return isStraight(dice) ? std::optional(Sound::BigCheer) : std::nullopt;
    case RowYomba:
        return isYomba(dice) ? std::optional(Sound::Yes) : std::nullopt;
    case RowDumper:
        return diceSum(dice) > 22 ? std::optional(Sound::Ooh) : std::nullopt;
    default:
        return std::nullopt;
    }
}

RowScore scoreFor(int row, const Dice& dice, YombaRow yomba, bool doubled)
{
    RowScore score;
    score.points = rowPoints(row, dice);
    if (row != RowYomba && isYomba(dice) && yomba == YombaRow::Scored && score.points > 0)
        score.yombaBonus = doubled ? 200 : 100;
    if (doubled)
        score.points *= 2;
    return score;
}

bool reachesUpperBonus(int upperTotal)
{
    return upperTotal > 62;
}

bool meetsExtraThreshold(int row, int value)
{
    return value > 3 * row - 1;
}

bool reachesExtraUpperBonus(const std::array<int, 6>& upperRows)
{
    for (int row = RowOnes; row <= RowSixes; ++row) {
        if (!meetsExtraThreshold(row, upperRows[row - 1]))
            return false;
    }
    return true;
}

int upperBonus(const std::array<int, 6>& upperRows)
{
    int total = 0;
    for (int value : upperRows)
        total += value;
    // The thresholds of the second tier add up to 63, so it always comes with the first.
    return (reachesUpperBonus(total) ? kUpperBonus : 0) +
           (reachesExtraUpperBonus(upperRows) ? kExtraUpperBonus : 0);
}

} // namespace yomba
