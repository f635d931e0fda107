#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "strategy.h"
#include "winchance.h"

// The decisions of a game and their review against the exact strategy, for any rule set.
namespace yomba::strategy {

// One decision: where the player was (card, dice, rolls left) and what he did: a keep (the dice
// held, the others thrown) or a row, with the doubler or not. A roll that throws no die is none.
struct Decision {
    InTurn position;
    Choice taken; // its expectedTotal is not read
    bool hinted = false;
    // Every seat's card at that moment, seat 1 first (the player's own as position.card), for
    // the chance to win; empty where it is not known.
    std::vector<TurnStart> seats{};
    // What a hint on show at that moment advised: the best play for points, and the best to win
    // where that is another play; empty without a hint.
    std::vector<Choice> hintPlays{};
};

// Every seat's decisions of one game, in order, with his Grand total as it stands. Seats are
// numbered 1..seats(), as on the board.
class GameLog {
public:
    // A new game of these players, seat 1 first: whatever was kept of the last one is dropped.
    void start(const std::vector<std::string>& names);
    void clear();

    int seats() const { return static_cast<int>(m_seats.size()); }
    bool empty() const; // no decision at any seat
    const std::string& name(int seat) const;
    const std::vector<Decision>& decisions(int seat) const;
    double total(int seat) const;

    void record(int seat, const Decision& decision);
    // The seat's last decision taken back (a score undone); nullopt when it has none.
    std::optional<Decision> takeBack(int seat);
    void setTotal(int seat, double total);

private:
    struct Seat {
        std::string name;
        std::vector<Decision> decisions;
        double total = 0;
    };
    Seat& at(int seat);
    const Seat& at(int seat) const;

    std::vector<Seat> m_seats;
};

struct DecisionReview {
    Decision decision;
    int turn = 0;              // of the player's game, from 1
    Choice best;               // a best choice there, with its expected final total: the one taken
                               // when that is one of the best
    double takenTotal = 0;     // the expected final total of the choice taken
    double cost = 0;           // best - taken; exactly 0 for a best choice, ties included
    bool followedHint = false; // hinted, and the choice taken is a play the hint advised
};

struct PlayerReview {
    std::string name;
    std::vector<DecisionReview> decisions;
    double finalScore = 0;       // as given: his Grand total where the game stopped
    bool finished = false;       // the decisions reach the end of his game
    double freshExpectation = 0; // a new game under best play
    // Where his decisions leave him: his final score for a finished game, else the expected
    // final total after his last decision (the fresh expectation before any).
    double expectedEnd = 0;
    double pointsLost = 0; // skill: the sum of the costs
    double luck = 0;       // expectedEnd - freshExpectation + pointsLost
    int hintsUsed = 0;
    // The chart, one point per decision: the expected final total after it (the choice taken),
    // and under best play from the same position (the best choice).
    std::vector<double> expectedAfter;
    std::vector<double> bestPlay;
};

struct GameReview {
    std::vector<PlayerReview> players; // seat 1 first
};

// A player's chance to win (0..1) decision by decision in a game of several seats.
struct ChanceReview {
    std::vector<double> after; // after each decision: the chance of the choice taken
    std::vector<double> best;  // under the best to win from the same position
    // The chance his choices cost: the sum of best - after, in percentage points; exactly 0
    // when every choice was a best one to win.
    double lost = 0;
    // The decisions after which his chance moved most (decisiveSwings()), in order.
    std::vector<std::size_t> swings;
};

// Every choice of a position with its chance to win, best first (WinEngine::chances()).
using ChanceSource = std::function<std::vector<WinChoice>(const SeatsPosition&)>;

// The decisive swings of a series of chances to win: the decisions whose chance differs from
// the one before (the first from `start`, the chance before the game) by at least kSwingChance,
// the kSwingsShown largest of them, in order.
constexpr double kSwingChance = 0.15;
constexpr std::size_t kSwingsShown = 3;
std::vector<std::size_t> decisiveSwings(const std::vector<double>& chances, double start);

// The chances of the decisions of the player at seat (1..) of a game of several seats, each
// decision with every seat's card. Throws std::invalid_argument for a decision without them, a
// position that cannot occur or a choice not open there.
ChanceReview reviewChances(const Strategy& strategy, const ChanceSource& chances,
                           const std::vector<Decision>& decisions, int seat);
// Every player's of the game, on a thread and an engine of his own; empty for a game of one
// seat, nullopt when stopped. Throws as reviewChances().
std::optional<std::vector<ChanceReview>> reviewGameChances(const Strategy& strategy,
                                                           const FutureTable& futures,
                                                           const GameLog& log,
                                                           std::stop_token stop = {});

// Throws std::invalid_argument for a position that cannot occur or a choice not open there.
PlayerReview reviewPlayer(const Strategy& strategy, const std::string& name,
                          const std::vector<Decision>& decisions, double finalScore);
GameReview reviewGame(const Strategy& strategy, const GameLog& log);

} // namespace yomba::strategy
