#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "keepspace.h"
#include "ruleset.h"

namespace yomba::strategy {

// The numberings a score table is kept in.
enum class OutcomeSet : int {
    FacesMixed = 0, // face-space outcomes, dice of both colours (any colours in a colourless game)
    FacesOne = 1,   // face-space outcomes, all five dice of one colour
    Coloured = 2,   // coloured-space outcomes
    Mirrored = 3,   // mirrored-space outcomes, by their representative
};
constexpr int kOutcomeSets = 4;

// Everything one way of scoring a row (doubled or not, with the five-of-a-kind row in one state)
// can store: its distinct scores, and for every outcome which of them it gets.
struct ScoreTable {
    std::vector<RowScore> scores;    // distinct (points, bonus), ascending
    std::vector<std::uint8_t> meets; // per score: its points meet the row's upper threshold
    std::array<std::vector<std::uint8_t>, kOutcomeSets> scoreOf;
};

// The rule set compiled into score tables: score() is called once per row, way of scoring and
// distinct outcome, and the solver reads every score from here. The properties the solver's
// reductions rely on are checked here on every outcome, never assumed.
class RuleTables {
public:
    struct Row {
        bool upper = false;
        bool colourSensitive = false; // two colourings of the same faces score differently
        // [doubled][state of the five-of-a-kind row]
        std::array<std::array<ScoreTable, 3>, 2> tables;
        std::array<std::vector<int>, 2> points; // distinct stored points, by doubled
        std::array<int, 2> maxPoints{};
    };

    // Throws std::invalid_argument for a malformed rule set or a callback that misbehaves.
    explicit RuleTables(RuleSet rules);

    const RuleSet& rules() const { return m_rules; }
    int rows() const { return static_cast<int>(m_rows.size()); }
    const Row& row(int r) const { return m_rows[r]; }
    const ScoreTable& table(int r, bool doubled, YombaRow fiveKindRow) const
    {
        return m_rows[r].tables[doubled ? 1 : 0][static_cast<int>(fiveKindRow)];
    }
    int turns() const { return m_turns; }
    bool hasUpper() const { return m_upperMask != 0; }
    bool hasTiers() const { return m_hasTiers; }
    int upperCap() const { return m_rules.upperCap; }
    int upperBonus(int cappedTotal, bool tier) const { return m_upperBonus[tier][cappedTotal]; }
    bool meets(int r, int points) const;
    // The most one use of the row can gain, points and Yomba bonus, plain or doubled, over every
    // state of the five-of-a-kind row.
    int bestScore(int r, bool doubled) const;
    // The five-of-a-kind row's state changes some score, so a state keeps it.
    bool fiveKindMatters() const { return m_fiveKindMatters; }

    // Colour reaches a score only through "all five dice of one colour", never lowers it there,
    // and only in rows that leave the state alone (no upper row, not the five-of-a-kind row).
    bool oneColourSummaryHolds() const { return m_summaryHolds; }
    // Every row scores a colouring and its colour swap alike.
    bool colourSwapSymmetric() const { return m_swapSymmetric; }
    // The upper bonus is the same for every total below the cap (for one tier flag, or both).
    bool bonusFlatBelowCap(bool tier) const { return m_flatBelowCap[tier]; }
    bool bonusFlatBelowCapBoth() const { return m_flatBelowCapBoth; }

    // A hash of everything the values depend on, tying a stored table to its rules.
    std::uint64_t fingerprint() const { return m_fingerprint; }

private:
    RuleSet m_rules;
    std::vector<Row> m_rows;
    int m_turns = 0;
    unsigned m_upperMask = 0;
    bool m_hasTiers = false;
    bool m_fiveKindMatters = false;
    std::array<std::vector<int>, 2> m_upperBonus;
    bool m_summaryHolds = false;
    bool m_swapSymmetric = false;
    std::array<bool, 2> m_flatBelowCap{};
    bool m_flatBelowCapBoth = false;
    std::uint64_t m_fingerprint = 0;
};

} // namespace yomba::strategy
