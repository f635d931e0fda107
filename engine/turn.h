#pragma once

#include <cstdint>
#include <string>

#include "board.h"
#include "gamestate.h"

namespace yomba {

// The Roll Dice button: kept in the model (marking dice depends on it) and mirrored.
void setRollState(GameState& gs, Board& board, bool enabled, const Caption& caption);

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

// What a click on a score cell did: nothing (a filled cell, which says "doh", no game, no
// score row), a score with the next seat's turn begun, a score that finished the seat's game,
// or one that finished the whole game.
enum class ScoreResult { Ignored, Scored, SeatFinished, GameFinished };

// Scoring chain.
ScoreResult scoreCellClicked(GameState& gs, Board& board, int seat, int row);
std::string readCellText(const GameState& gs, int seat, int row);
// The points of the (sorted) dice in a row, with the row's cheer.
std::int32_t evaluateCategory(const GameState& gs, Board& board, int row);
void recordScore(GameState& gs, Board& board, int seat, int row);
void writeCellText(GameState& gs, Board& board, int seat, int row);
void toggleDoubler(GameState& gs, Board& board);
void updateTotals(GameState& gs, Board& board);
void checkBonusReach(GameState& gs, Board& board);
void endTurn(GameState& gs, Board& board);

// Undo of a person's last score, offered from the score until a person does anything next
// (marks a die, rolls, arms the doubler, scores), and never for a score that finished a
// player's game or after a new game. The moves of the seats the program plays itself in
// between do not end it and are taken back with the score. It puts back the whole state as it
// was just before the click and shows it; nothing is heard or written. False when there is
// nothing to undo.
bool canUndoScore(const GameState& gs);
bool undoScore(GameState& gs, Board& board);
// Mirrors the whole state into the board's view: cells, seat marks, the current player with his
// doubler and dumpers label, the dice, the roll button and the picture.
void showWholeState(const GameState& gs, Board& board);

// What a click on each of the current player's open rows would store now, from the dice shown
// and the doubler as armed (the Dumper while dumpers are left: what it would add). Nothing while
// no game runs.
struct RowPreview {
    bool shown = false;
    RowScore score;
};
std::array<RowPreview, kRows + 1> scorePreview(const GameState& gs);

// Quitting a running game early: true when the game ends. On Yes every seat that has scored
// and is not yet on file gets its Grand total recorded; on End Without Recording none does.
bool confirmQuit(GameState& gs, Board& board);
// Whether any of the seat's score rows holds a score (a 0 scored counts).
bool hasScored(const GameState& gs, int seat);
// The main window's close request: whether it may close.
bool mayClose(GameState& gs, Board& board);
// The last seat has finished the game: Roll Dice reads "Game Over!" and is off.
bool isGameOver(const GameState& gs);

extern const char* const kQuitQuestion;
extern const char* const kPickPlayersMessage;

} // namespace yomba
