#include "rules.h"

namespace yomba {

bool isCategory(int row)
{
    return (row >= RowOnes && row <= RowSixes) || (row >= Row3K && row <= RowDumper);
}

namespace {

// How many dice show each face, packed four bits a face: face f's count in bits 4f..4f+3.
// Faces outside 1..6 are not counted. A count is at most 5, so adding up to 7 to every field
// at once never carries into the next.
using PackedCounts = std::uint32_t;
constexpr PackedCounts kOneOfEach = 0x1111110; // 1 in the field of each face 1..6
constexpr PackedCounts kHighBits = 8 * kOneOfEach;

PackedCounts packedCounts(const Dice& dice)
{
    PackedCounts packed = 0;
    for (int face : dice.faces)
        packed += face >= 1 && face <= 6 ? PackedCounts{1} << (4 * face) : 0u;
    return packed;
}

// The high bit of each face's field whose count is at least n (1..5).
PackedCounts atLeast(PackedCounts packed, unsigned n)
{
    return (packed + (8 - n) * kOneOfEach) & kHighBits;
}

// The counts of the two straights: one die of each face 1..5, or of each face 2..6.
constexpr PackedCounts kLowStraight = 0x0111110;
constexpr PackedCounts kHighStraight = 0x1111100;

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
    return atLeast(packedCounts(dice), 3) != 0;
}

bool isFourOfAKind(const Dice& dice)
{
    return atLeast(packedCounts(dice), 4) != 0;
}

bool isFullHouse(const Dice& dice)
{
    const PackedCounts packed = packedCounts(dice);
    const PackedCounts three = atLeast(packed, 3) & ~atLeast(packed, 4);
    const PackedCounts two = atLeast(packed, 2) & ~atLeast(packed, 3);
    return (three != 0 && two != 0) || atLeast(packed, 5) != 0;
}

bool isStraight(const Dice& dice)
{
    // Five dice of five faces in a row leave no die for any other face.
    const PackedCounts packed = packedCounts(dice);
    return packed == kLowStraight || packed == kHighStraight;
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
    return atLeast(packedCounts(dice), 5) != 0;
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
