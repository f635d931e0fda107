#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "board.h"
#include "strategy/computer.h"

namespace yomba::strategy::testing {

// Why a choice breaks the rules at a position; empty when it is legal. A keep is a set of the
// dice shown, so it always holds a sub-multiset of them.
std::string whyIllegal(const RuleSet& rules, const InTurn& position, const Choice& choice);

bool sameChoice(const Choice& a, const Choice& b);

// What games played by a player met: every position is checked to be one the engine accepts (with
// a table), the choice to be legal and to be its level's (Expert the engine's best; Casual one of
// the advice, near the best, no row that scores 0 while a row pays unless best; Beginner, and
// every level without a table, the rule of thumb), and each score's expected total to be what
// the card after it is worth.
struct LevelCheck {
    std::int64_t positions = 0;
    std::int64_t zeroRowTraps = 0;     // Casual: a row scoring 0 near the best while a row pays
    std::int64_t offBest = 0;          // Casual: choices other than the best
    std::vector<std::string> failures; // the first few
    SimulationResult games;
};
LevelCheck checkLevel(const ComputerPlayer& player, std::uint64_t games, std::uint64_t seed,
                      unsigned threads = 4);

// A whole game of the game's rules with one computer per seat, played through the turn's own
// routines by each player's steps. At every decision the seat's card read from the game must be
// the card its scores make by the engine's bookkeeping (and, with a table, one the engine
// accepts), the choice legal, the held dice still as they were after the roll; at the end every
// seat's Grand total must be its card's final total.
struct RealGame {
    std::vector<int> totals; // by seat
    std::int64_t decisions = 0;
    std::vector<std::string> failures;
};
RealGame playRealGame(const std::vector<const ComputerPlayer*>& seats, std::uint64_t seed);

} // namespace yomba::strategy::testing
