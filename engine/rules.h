#pragma once

#include <cstdint>

#include "board.h"
#include "gamestate.h"

namespace yomba {

enum SoundMode : int { SoundAsync = 1, SoundSync = 2 };

// Points of the (sorted) dice in a category row; plays the row's cheer through the board.
std::int32_t evaluateCategory(const GameState& gs, Board& board, int row);

// Tests on sorted values d[1] >= ... >= d[5].
bool isThreeOfAKind(const GameState& gs);
bool isFourOfAKind(const GameState& gs);
bool isFullHouse(const GameState& gs);
bool isStraight(const GameState& gs);
bool isFlush(const GameState& gs);
bool isYomba(const GameState& gs);

} // namespace yomba
