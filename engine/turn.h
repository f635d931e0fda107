#pragma once

#include <cstdint>
#include <string>

#include "board.h"
#include "gamestate.h"

namespace yomba {

// The Roll Dice button: kept in the model (marking dice depends on it) and mirrored.
void setRollState(GameState& gs, Board& board, bool enabled, const std::string& caption);

// Empties all 102 score cells.
void clearBoard(GameState& gs, Board& board);

// A new game for seats 1..playerCount (playerCount >= 1): board prepared, seat 1 active,
// first roll made.
void newGame(GameState& gs, Board& board);
void prepareBoard(GameState& gs, Board& board);
void activatePlayer(GameState& gs, Board& board, int seat);

// Game > New: asks first while a game runs; with no players chosen it tells how to pick them.
void askNewGame(GameState& gs, Board& board);

// Rolling.
void rollDice(GameState& gs, Board& board);
void rollOneDie(GameState& gs, Board& board, int die);
void markDieForRoll(GameState& gs, Board& board, int die);
void keyPressed(GameState& gs, Board& board, char key); // "1" .. "5" mark dice

// Scoring chain.
void scoreCellClicked(GameState& gs, Board& board, int seat, int row);
std::string readCellText(const GameState& gs, int seat, int row);
// The points of the (sorted) dice in a row, with the row's cheer.
std::int32_t evaluateCategory(const GameState& gs, Board& board, int row);
void recordScore(GameState& gs, Board& board, int seat, int row);
void writeCellText(GameState& gs, Board& board, int seat, int row);
void toggleDoubler(GameState& gs, Board& board);
void updateTotals(GameState& gs, Board& board);
void checkBonusReach(GameState& gs, Board& board);
void endTurn(GameState& gs, Board& board);

// Quitting a running game early: true on Yes, after recording every seat's Grand total.
bool confirmQuit(GameState& gs, Board& board);
// The main window's close request: whether it may close.
bool mayClose(GameState& gs, Board& board);

extern const char* const kQuitQuestion;
extern const char* const kPickPlayersMessage;

} // namespace yomba
