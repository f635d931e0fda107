#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "sounds.h"

namespace yomba {

constexpr int kDice = 5;
constexpr int kRows = 17;

// Rows of a score card and of a board column, 1..17.
enum ScoreRow : int {
    RowOnes = 1,
    RowTwos,
    RowThrees,
    RowFours,
    RowFives,
    RowSixes,
    RowUpper,
    Row3K,
    Row4K,
    RowFH,
    RowFl,
    RowStr,
    RowYomba,
    RowDumper,
    RowLower,
    RowBonus,
    RowGrand,
};

// The Dumper is scored this many times in a game, every other row once.
constexpr int kDumperScores = 3;

// A row a player can score in by clicking it: 1..6 and 8..14.
using Category = ScoreRow;
bool isCategory(int row);

// Five dice as the rule book reads them: each a face 1..6 and a colour, 1 green or 2 pink.
// No rule depends on the order of the dice.
struct Dice {
    std::array<int, kDice> faces{};
    std::array<int, kDice> colours{};
};

int diceSum(const Dice& dice);
int countOf(const Dice& dice, int face);

bool isThreeOfAKind(const Dice& dice); // at least three dice of one face
bool isFourOfAKind(const Dice& dice);  // at least four
// Three of one face and two of one face; the two faces may be the same, so five of a kind is
// a full house.
bool isFullHouse(const Dice& dice);
bool isStraight(const Dice& dice); // 1-2-3-4-5 or 2-3-4-5-6; four in a row is none
bool isFlush(const Dice& dice);    // all five of one colour
bool isYomba(const Dice& dice);    // five of a kind

// The points of the dice in a scoring row (1..6 and 8..14); 0 in any other row.
int rowPoints(int row, const Dice& dice);

// The cheer that scoring the dice in that row plays, if any.
std::optional<Sound> rowCheer(int row, const Dice& dice);

// The Yomba row as the Yomba bonus sees it.
enum class YombaRow { Open, ScoredZero, Scored };

// What one allowed click stores: the row's points, doubled while the doubler is armed (for
// the Dumper: what this score adds to its running sum), and the Yomba bonus that goes into the
// Yomba row. The bonus comes with five of a kind scored in another row for points, while the
// Yomba row holds more than 0: 100, or 200 with the doubler armed (not doubled again).
struct RowScore {
    int points = 0;
    int yombaBonus = 0;
};
RowScore scoreFor(int row, const Dice& dice, YombaRow yomba, bool doubled);

// The upper bonus: 35 for an Upper total of 63 or more, 25 more when each upper row holds at
// least three dice' worth of its face (stored values: a doubled row counts doubled).
constexpr int kUpperBonus = 35;
constexpr int kExtraUpperBonus = 25;
bool reachesUpperBonus(int upperTotal);
bool meetsExtraThreshold(int row, int value); // the row's own part of the second tier
bool reachesExtraUpperBonus(const std::array<int, 6>& upperRows); // Ones .. Sixes
// The bonus that six final upper rows earn: 0, 35 or 60.
int upperBonus(const std::array<int, 6>& upperRows);

} // namespace yomba
