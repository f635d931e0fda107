#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "strategy.h"

// The chance to win of a game of several seats. Every other seat is taken to play for the most
// points (its final total then does not depend on what the current seat does), and the current
// seat plays to win: the choice with the highest chance that it ends with the highest Grand
// total, ties shared. engine/strategy/NOTES.md has the method and its measured error.
namespace yomba::strategy {

// The variance and third central moment of every state's points still to come under the
// strategy's play, computed backwards over the layers like the strategy's own table.
class FutureTable {
public:
    // Nullopt when stopped. threads 0: one per hardware thread.
    static std::optional<FutureTable> build(const Strategy& strategy, unsigned threads = 0,
                                            std::stop_token stop = {});

    const Strategy& strategy() const { return *m_strategy; }
    double variance(std::int64_t state) const { return m_variance[state]; }
    double thirdMoment(std::int64_t state) const { return m_third[state]; }
    std::size_t bytes() const { return (m_variance.size() + m_third.size()) * sizeof(float); }
    double seconds() const { return m_seconds; }
    // Differs between any two tables built in a run, for caches kept beside one.
    std::uint64_t serial() const { return m_serial; }

private:
    explicit FutureTable(const Strategy& strategy);
    const Strategy* m_strategy;
    std::vector<float> m_variance, m_third;
    double m_seconds = 0;
    std::uint64_t m_serial = 0;
};

// A distribution of whole points: p[i] the chance of first + i.
struct PointsDistribution {
    int first = 0;
    std::vector<double> p;

    double mean() const;
    double chanceOf(int points) const;
    double mass() const;
};

// A game of several seats at a decision of the current seat. Every other seat stands at the
// start of a turn (a finished card has no row left).
struct SeatsPosition {
    std::vector<TurnStart> seats; // every seat's card, its points without the upper bonus
    int current = 0;              // the seat whose turn it is
    Dice dice;                    // its dice as thrown
    int rollsLeft = 2;
};

struct WinChoice {
    Choice choice;     // as Strategy::advise() gives it, its expected total included
    double chance = 0; // of ending with the highest Grand total, ties shared, playing to win
};

// Works out chances to win; keeps the other seats' distributions between calls, so the
// decisions of one turn pay for them once. Not for several threads at once: one per thread.
class WinEngine {
public:
    // threads: the work of one position is shared among that many (0: one per hardware thread).
    WinEngine(const Strategy& strategy, const FutureTable& futures, unsigned threads = 2);
    ~WinEngine();
    WinEngine(const WinEngine&) = delete;
    WinEngine& operator=(const WinEngine&) = delete;

    const Strategy& strategy() const { return m_strategy; }

    // Every choice of the current seat (the choices of Strategy::advise()) with its chance to
    // win, best to win first, the higher expected total among equal chances. One seat alone:
    // advise()'s order, every chance 1. Throws std::invalid_argument for a position that cannot
    // occur.
    std::vector<WinChoice> chances(const SeatsPosition& position);

    // The chance to win of the current seat at the start of its turn, before its first throw.
    double chanceBeforeTurn(const std::vector<TurnStart>& seats, int current);

    // The distribution of a seat's final Grand total from the start of a turn, playing for
    // points (a finished card: its total for certain).
    PointsDistribution finalTotals(const TurnStart& card);

private:
    struct Impl;
    const Strategy& m_strategy;
    std::unique_ptr<Impl> m_impl;
};

// Whether chances() is exact there: every other seat has finished and the current one has at most
// kTargetTurns turns left, so the target solver plays every turn left to win.
bool chanceToWinIsExact(const std::vector<TurnStart>& seats, int current);

// The chance that a seat of this final-total distribution ends with the highest total against
// seats of the others' (independent) distributions, a tie of k seats counting 1/k.
double chanceToWin(const PointsDistribution& mine, const std::vector<PointsDistribution>& others);

} // namespace yomba::strategy
