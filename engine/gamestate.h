#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "caption.h"
#include "rules.h"

namespace yomba {

constexpr int kSeats = 6;

// Suffix of a row's cell name: P<seat><suffix>, e.g. "Ones", "3K", "Grand".
const char* rowSuffix(int row);

// 17 signed entries indexed by ScoreRow; index 0 is never used.
using ScoreCard = std::array<std::int32_t, kRows + 1>;

// Texts of one seat's 17 score cells, indexed by ScoreRow. Empty means open.
using ColumnTexts = std::array<std::string, kRows + 1>;

// The whole game. Arrays are indexed from 1 (seats 1..6, dice 1..5); index 0 is unused.
// Player names are single-byte (Latin-1) strings of at most 10 bytes.
struct GameState {
    std::uint8_t playerCount = 0;
    // Counts the games begun: what was kept of a game (its decisions) can tell it from the next.
    std::uint32_t gamesStarted = 0;
    std::uint8_t currentPlayer = 0;
    std::array<std::string, kSeats + 1> playerNames{};
    std::array<std::uint8_t, kDice + 1> dice{};
    std::array<std::uint8_t, kDice + 1> dieColours{}; // 1 green, 2 pink
    std::array<bool, kDice + 1> rollFlags{};          // true: the next roll throws this die
    std::uint8_t rollsUsed = 0;
    std::array<ScoreCard, kSeats + 1> scores{};
    std::array<std::uint8_t, kSeats + 1> dumpersLeft{};
    std::array<bool, kSeats + 1> doublerUsed{};
    bool doublerPending = false;
    std::array<bool, kSeats + 1> bonusMissAnnounced{};
    std::array<bool, kSeats + 1> extraBonusAnnounced{};
    // Two uses: no game is in progress; and, inside the end of a turn, the current seat has
    // just finished its game (the stat board then shows that game as "this game").
    bool noGameRunning = false;

    // Seats that already got their record from endTurn in this game, so that ending the
    // game early does not record them a second time.
    std::array<bool, kSeats + 1> recordedThisGame{};

    // Board cell texts of the score cells; the window only mirrors them.
    std::array<ColumnTexts, kSeats + 1> cellText{};
    std::string numberText;

    // The Roll Dice button, kept here because rolling and marking depend on its state.
    bool rollEnabled = true;
    Caption rollCaption{CaptionId::RollDice};
    // The last seat has finished the game (Roll Dice reads "Game Over!" and is off), until the
    // button is set again.
    bool gameOver = false;

    // The row of each seat that holds its doubled score in this game; 0 for none.
    std::array<int, kSeats + 1> doubledRow{};

    // Undo of the last score: the state just before it, while it is still offered, and the
    // dice drawn since (the next turn's first roll). An undo gives those draws back, to be
    // used before any new one, so the next turn begins with the same roll.
    std::shared_ptr<const GameState> undoPoint;
    std::vector<int> drawsSinceUndoPoint;
    std::vector<int> replayDraws;
    // Dice dealt from outside for the next move (an online table's agreed throw), drawn before
    // any other and kept through a new game's preparation.
    std::vector<int> dealtDraws;

    // Seats the program plays itself (the computer's). Their moves leave a person's undo
    // offered and are taken back with his score; their own scores offer no undo.
    std::array<bool, kSeats + 1> seatPlaysItself{};
};

// The dice as the rule book reads them.
Dice diceOf(const GameState& gs);

// The seat's Yomba row as the Yomba bonus reads its cell: filled with more than 0 when its
// text comes after "0" in character order.
YombaRow yombaRowOf(const GameState& gs, int seat);

// Whether die n (1..5) is shown: a die marked for the next roll is hidden until it is thrown,
// except after the third roll, when all are marked for the next turn but still show their faces.
bool dieShown(const GameState& gs, int die);

// The player selection's choice: the name each seat list shows, seat 1 first (empty: none).
using SeatChoice = std::array<std::string, kSeats>;

// The choice becomes the players: the names in seat order with the gaps closed up, their count,
// and seat 1 to play. Returns the number of players; with none chosen only the names and the
// count are set.
int seatPlayers(GameState& gs, const SeatChoice& chosen);

// All five dice marked for the next roll, no roll counted.
void resetRolls(GameState& gs);

// Bubble passes over the neighbour pairs until dice[1] >= ... >= dice[5].
// Colours stay where they are.
void sortDiceDescending(GameState& gs);

// Decimal form of n cut to its first 4 characters.
std::string cellNumber(std::int32_t n);

} // namespace yomba
