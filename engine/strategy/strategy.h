#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "ruleset.h"

// The exact strategy for one seat: the play that maximises the expected final total of its game.
//
// Strategy::build() works backwards over the reachable turn-start states and keeps each state's
// expected points still to come under best play in a table, a float per state. Inside a turn
// everything is worked out again from that table when asked.
//
// Every figure the interface returns is an expected final total:
//     points on the card (without the upper bonus) + the value still to come,
// where the value still to come counts row points, the Yomba bonus and the upper bonus. The upper
// bonus counts as still to come until the game ends, even once the last upper row is filled (it
// is then added from the given upper total): a card's points never include it, and the expected
// total of a new game is its value still to come.
namespace yomba::strategy {

class RuleTables;
class StateIndex;

// The version of the solver's own computation: raised whenever a change of the solver could
// change a value, so that a table computed by another version is never taken for this one's.
constexpr std::uint32_t kSolverVersion = 2;

// The rule set, checked and compiled into its score tables and, on first need, its state index
// (copies share both).
class Rules {
public:
    // Throws std::invalid_argument for a malformed rule set.
    explicit Rules(RuleSet rules);

    const RuleSet& ruleSet() const;
    // A hash of everything the values depend on, the solver's version included: a stored table
    // of other rules or of another solver differs.
    std::uint64_t fingerprint(std::uint32_t solverVersion = kSolverVersion) const;
    const RuleTables& tables() const { return *m_tables; }
    const std::shared_ptr<const StateIndex>& index() const;

private:
    friend class Strategy;
    struct IndexSlot;
    std::shared_ptr<const RuleTables> m_tables;
    std::shared_ptr<IndexSlot> m_index;
};

// A card at the start of a turn.
struct TurnStart {
    std::vector<int> usesLeft;        // per row of the rule set; 0 when filled
    int upperTotal = 0;               // the upper rows as stored (a doubled row counts doubled)
    bool upperTierPossible = true;    // every filled upper row meets its threshold
    bool fiveKindRowPositive = false; // the five-of-a-kind row is filled with more than 0
    bool doublerAvailable = false;
    double points = 0; // on the card, without the upper bonus
};

// A position inside a turn: the card, the dice just thrown and the rolls left.
struct InTurn {
    TurnStart card;
    Dice dice;
    int rollsLeft = 2; // 2 after a turn's first throw; 0: the dice must be scored
};

struct Choice {
    enum class Kind { Keep, Score };
    Kind kind = Kind::Score;
    std::array<bool, kDice> hold{}; // Keep: the dice held, the others are thrown
    int row = -1;                   // Score: the row of the rule set
    bool doubled = false;           // Score: with the doubler
    double expectedTotal = 0;
};

// Exact reductions of the work, all on by default; switched off only to compare them with the
// full computation (engine/strategy/NOTES.md has their proofs).
struct Reductions {
    bool facesWhenColourless = true; // no open row looks at colours: faces only
    bool oneColourSummary = true;    // last roll and final dice by (faces, all one colour?)
    bool mirror = true;              // a coloured keep and its colour swap are worth the same
};

struct BuildOptions {
    unsigned threads = 0;                 // 0: one per hardware thread
    std::function<void(double)> progress; // fraction of states done, on the building thread
    std::stop_token stop;                 // a stop request ends the build unfinished
    Reductions reductions;
};

struct SimulationResult {
    std::uint64_t games = 0;
    double mean = 0;
    double sd = 0;
    std::map<int, std::uint64_t> scores; // final total -> games
    int quantile(double q) const; // the least total with at least that share of games at or below
};

struct TableStats {
    std::int64_t states = 0;
    std::vector<std::int64_t> layerStates; // by turns left
    std::size_t tableBytes = 0;            // the values
    std::size_t indexBytes = 0;            // the state index, rebuilt from the rules
    double seconds = 0;                    // to build or to read
    unsigned threads = 0;                  // that built it; 0 when read
};

// The card after scoring the dice in an open row of the rules, with the doubler when doubled:
// the rule set's score added to the points, the row's use taken, the upper fields and the
// five-of-a-kind row brought up to date, the doubler gone with its use.
TurnStart cardAfterScoring(const RuleSet& rules, const TurnStart& card, const Dice& dice, int row,
                           bool doubled);
// A finished card's Grand total: its points and the upper bonus its upper rows earn.
int finalTotal(const RuleSet& rules, const TurnStart& card);

// A player's choice at a position, with any chance drawn from the game's generator.
using Policy = std::function<Choice(const InTurn& position, std::mt19937_64& rng)>;

// One turn from card played by a policy: the first throw, the rolls of its keeps, its score;
// each die thrown draws its face, then its colour. The card after the turn. Throws
// std::invalid_argument for a keep with no roll left or of all five dice.
TurnStart playTurn(const RuleSet& rules, const TurnStart& card, const Policy& policy,
                   std::mt19937_64& rng);

// The generator's seed for game `game` of a run seeded with `seed`: the games of a seed differ,
// and none depends on the thread that plays it.
std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t game);

// Solitaire games of the rules played by a policy, a turn being at most three throws. Game i
// draws its dice and the policy's chances from one std::mt19937_64 seeded from (seed, i), so the
// result does not depend on the threads; the policy is called on several threads at once.
// Throws std::invalid_argument for a choice that breaks the rules.
SimulationResult simulate(const RuleSet& rules, const Policy& policy, std::uint64_t games,
                          std::uint64_t seed, unsigned threads = 0);

class Strategy {
public:
    // The table of the rules; nullopt when stopped. Threads are the engine's own.
    static std::optional<Strategy> build(const Rules& rules, const BuildOptions& options = {});
    // A table from toBytes() of the same rules and solver; nullopt (and why) for anything else,
    // a few hundred states of the last turns recomputed and compared included.
    static std::optional<Strategy> fromBytes(const Rules& rules, std::span<const std::byte> bytes,
                                             std::string* problem = nullptr);
    // The same checks, the values read where the bytes lie instead of copied: owner keeps the
    // bytes alive for as long as any copy of the table. Copied after all where they cannot be
    // read in place (not aligned for a float, or a big-endian machine).
    static std::optional<Strategy> viewBytes(const Rules& rules, std::span<const std::byte> bytes,
                                             std::shared_ptr<const void> owner,
                                             std::string* problem = nullptr);
    // The length of toBytes() for the rules: a table of them has no other.
    static std::size_t byteSize(const Rules& rules);
    std::vector<std::byte> toBytes() const;
    // The bytes of toBytes() handed to sink a piece at a time, without a copy of the table;
    // stops, returning false, as soon as sink returns false.
    bool writeBytes(const std::function<bool(std::span<const std::byte>)>& sink) const;

    const RuleSet& rules() const;
    std::uint64_t fingerprint() const; // of its rules
    const TableStats& stats() const { return m_stats; }
    // Whether the values are read in place from bytes given to viewBytes().
    bool viewsItsBytes() const { return m_viewed; }

    TurnStart newGame() const;
    // The expected total of a new game, in double as computed.
    double newGameValue() const { return m_startValue; }

    // Empty when the position can occur in a game, else a sentence saying why it cannot.
    std::string whyImpossible(const TurnStart& card) const;
    std::string whyImpossible(const InTurn& position) const;

    // Expected final totals under best play. Throw std::invalid_argument for a position that
    // cannot occur.
    double expectedTotal(const TurnStart& card) const;
    double expectedTotal(const InTurn& position) const;

    // Every choice at a position, best first: each distinct keep while rolls are left (holding
    // all five is scoring now, so not listed) and each open row with and without the doubler.
    // Keeps count as distinct by colour only while an open row looks at colours. Throws
    // std::invalid_argument for a position that cannot occur.
    std::vector<Choice> advise(const InTurn& position) const;

    // Plays games by this strategy's choices. Game i draws from std::mt19937_64 seeded from
    // (seed, i), so the result does not depend on the threads.
    SimulationResult simulate(std::uint64_t games, std::uint64_t seed, unsigned threads = 0) const;

    // The rest of a seat's game from the start of a turn played by this strategy's choices, as
    // simulate() plays them, the dice drawn from rng; its final Grand total. Throws
    // std::invalid_argument for a card that cannot occur.
    int playOut(const TurnStart& card, std::mt19937_64& rng) const;

    double storedValue(std::int64_t state) const { return m_values[state]; }
    const StateIndex& index() const { return *m_index; }
    const RuleTables& tables() const { return *m_tables; }

private:
    Strategy(std::shared_ptr<const RuleTables> tables, std::shared_ptr<const StateIndex> index);

    std::shared_ptr<const RuleTables> m_tables;
    std::shared_ptr<const StateIndex> m_index;
    std::shared_ptr<const void> m_storage; // holds the values: the table's own or a file's
    std::span<const float> m_values;       // value still to come per state
    double m_startValue = 0;
    bool m_viewed = false;
    TableStats m_stats;
};

} // namespace yomba::strategy
