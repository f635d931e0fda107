#pragma once

#include <optional>
#include <string>
#include <vector>

#include "strategy.h"

// The decisions of a game and their review against the exact strategy, for any rule set.
namespace yomba::strategy {

// One decision: where the player was (card, dice, rolls left) and what he did: a keep (the dice
// held, the others thrown) or a row, with the doubler or not. A roll that throws no die is none.
struct Decision {
    InTurn position;
    Choice taken; // its expectedTotal is not read
    bool hinted = false;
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
    int turn = 0;          // of the player's game, from 1
    Choice best;           // a best choice there, with its expected final total: the one taken
                           // when that is one of the best
    double takenTotal = 0; // the expected final total of the choice taken
    double cost = 0;       // best - taken; exactly 0 for a best choice, ties included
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

// Throws std::invalid_argument for a position that cannot occur or a choice not open there.
PlayerReview reviewPlayer(const Strategy& strategy, const std::string& name,
                          const std::vector<Decision>& decisions, double finalScore);
GameReview reviewGame(const Strategy& strategy, const GameLog& log);

} // namespace yomba::strategy
