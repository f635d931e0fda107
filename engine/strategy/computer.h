#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "board.h"
#include "gamestate.h"
#include "strategy.h"
#include "yombarules.h"

// The computer at a seat: at a position inside a turn it chooses a keep or a row at one of three
// levels, and lays the choice out as the clicks a person would make on the board.
namespace yomba::strategy {

enum class ComputerLevel { Beginner, Casual, Expert };
inline constexpr std::array<ComputerLevel, 3> kComputerLevels{
    ComputerLevel::Beginner, ComputerLevel::Casual, ComputerLevel::Expert};

// "Beginner", "Casual", "Expert"; levelNamed() reads them back (nullopt for anything else).
const char* levelName(ComputerLevel level);
std::optional<ComputerLevel> levelNamed(std::string_view name);

// The rule of thumb, which needs no table: Beginner's play, and Casual's and Expert's while there
// is no table. What a row pays is what the dice would store there now (points and Yomba bonus,
// from the rule set's score), undoubled.
// - It scores when no roll is left, when the dice show five of one face (it would keep them
//   all), or when an open row other than the Dumper pays kBigScore or more. Else it keeps the
//   dice of the face it has most of (the higher face on equal counts) and throws the others.
// - It scores in the open row that pays the most; on equal pay in a row other than the Dumper,
//   else in the first of them in the card's order.
// - It doubles that score, while the doubler is there, when the row pays kBigScore or more, or in
//   its last turn when the row pays anything.
// Throws std::invalid_argument for a position with no open row, a face out of 1..6 or rolls left
// out of 0..2.
constexpr int kBigScore = 40;
Choice ruleOfThumb(const RuleSet& rules, const InTurn& position);

// Casual's choice, from the engine's advice at the position (best first). The near-best choices
// are the others worth at least the best's expected total less kCasualMargin, leaving out every
// row the dice score 0 in while some open row pays more than 0. With chance kCasualBest, or when
// there is no near-best choice, it takes the best; else one of the near-best, each as likely.
// Draws from rng only when there is a near-best choice.
constexpr double kCasualMargin = 4.0;
constexpr double kCasualBest = 0.75;
Choice casualChoice(const RuleSet& rules, const InTurn& position, const std::vector<Choice>& advice,
                    std::mt19937_64& rng);

// A step of a computer's turn on the board, as a person makes it.
struct ComputerStep {
    enum class Kind { MarkDie, Roll, ToggleDoubler, Score };
    Kind kind = Kind::Roll;
    int die = 0; // MarkDie: 1..5
    int row = 0; // Score: the ScoreRow
    bool operator==(const ComputerStep&) const = default;
};

// The other seats of the game as the chooser sees them: their Grand totals (final once they
// have finished), whether every one of them has finished, and their cards at the start of their
// next turns (a finished card has no row left), for the chance to win.
struct OtherSeats {
    std::vector<int> totals;
    bool allFinished = false;
    std::vector<TurnStart> cards;
};

class FutureTable;

// A computer player of a level, for a game of its rules (the game's own by default).
// choose() is const and may be called from several threads at once; setTable() may not.
class ComputerPlayer {
public:
    explicit ComputerPlayer(ComputerLevel level, RuleSet rules = yombaRules());

    ComputerLevel level() const { return m_level; }
    const RuleSet& rules() const { return m_rules; }

    // The strategy table of its rules, kept by the caller; null (as at first) while there is
    // none. Throws std::invalid_argument for a table of other rules.
    void setTable(const Strategy* table);
    const Strategy* table() const { return m_table; }
    // The moments of the table's states (winchance.h), kept by the caller, for Expert's play to
    // win before the end; null while there are none. Same rules as setTable().
    void setFutures(const FutureTable* futures) { m_futures = futures; }
    const FutureTable* futures() const { return m_futures; }
    // Beginner always; Casual and Expert while there is no table.
    bool playsByRuleOfThumb() const;

    // Its choice at a position of a game of its rules, always a legal one: Expert the engine's
    // best (advise().front()), Casual casualChoice(), the rule of thumb ruleOfThumb(). Chance
    // comes only from rng. Throws std::invalid_argument for a position that cannot occur.
    // Expert with a table plays to win where its chance to win is exact: when every other seat
    // has finished and it has at most kTargetTurns turns left, it takes the best choice to end
    // above the highest other total (target.h), worked out on one thread.
    Choice choose(const InTurn& position, std::mt19937_64& rng,
                  const OtherSeats* others = nullptr) const;

    // Its expected Grand total at the start of a game of the game's rules under its play as it
    // stands: Expert with a table the table's value; the rule of thumb and Casual the means of
    // their games (kRuleOfThumbMean, kCasualMean). Nullopt for other rules, but for Expert with
    // a table.
    std::optional<double> expectedScore() const;

    // At the current seat of a running game of the game's rules, right after a roll: its choice
    // there laid out as steps (stepsFor()).
    std::vector<ComputerStep> nextSteps(const GameState& gs, std::mt19937_64& rng) const;

private:
    ComputerLevel m_level;
    RuleSet m_rules;
    const Strategy* m_table = nullptr;
    const FutureTable* m_futures = nullptr;
};

// Means of 100,000 games of the game's rules by the rule of thumb and by Casual (seed 2026).
constexpr double kRuleOfThumbMean = 260.74;
constexpr double kCasualMean = 355.16;

// Solitaire games of the player's rules played by it (the simulation of strategy.h: game i from
// its own generator seeded from (seed, i), whatever the threads).
SimulationResult simulate(const ComputerPlayer& player, std::uint64_t games, std::uint64_t seed,
                          unsigned threads = 0);

// A choice at the current seat (rows of yombaRules()) as steps: for a keep, each die not held
// marked in turn, then the roll; for a row, the doubler pressed when it is not as the choice
// wants it, then the row's cell. Made for the moment after a roll, when no die is marked.
std::vector<ComputerStep> stepsFor(const GameState& gs, const Choice& choice);

// One step through the turn's own routines, as the click or key of a person at the current seat.
void takeStep(GameState& gs, Board& board, const ComputerStep& step);

} // namespace yomba::strategy
