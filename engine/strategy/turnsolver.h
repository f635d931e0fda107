#pragma once

#include <cstdint>
#include <vector>

#include "keepspace.h"
#include "ruletables.h"
#include "states.h"
#include "strategy.h"

namespace yomba::strategy {

// The exact expectation of one turn, given the values of the states it can lead to. The turn is
// worked backwards over distinct dice and distinct keeps:
//   final dice  -> the best row, with or without the doubler, for every outcome;
//   last roll   -> a keep is worth the average over one more die, one die at a time; the best
//                  keep inside given dice is the best of keeping them all or one die less;
//   middle roll -> the same again on the values after the middle roll;
//   first roll  -> the probability-weighted sum over the outcomes.
class TurnSolver {
public:
    TurnSolver(const RuleTables& tables, const StateIndex& index, Reductions reductions = {});

    // Prepares the options of a state; value(i) gives the value of state i (one turn further).
    // Cheap when the group is the one before.
    template <class Value> void setState(int group, int cappedUpper, bool tier, Value&& value);
    // The same with any terminal value: terminal(next, gained, nextGroup) is what scoring is
    // worth when it gains these points (the score, its bonus, the upper bonus if paid now) and
    // leads to state next, of group nextGroup.
    template <class Terminal>
    void setTerminal(int group, int cappedUpper, bool tier, Terminal&& terminal);

    // The whole turn: the expected points still to come before its first roll.
    double solve();

    // Queries after solve(). Keeps and dice are coloured counts (all green in a colourless game).
    // A keep's value with rollsLeft (1 or 2) rolls left, before the throw of the other dice.
    double keepValue(int rollsLeft, const Counts& keep) const;
    // The same from the keep's face-space and coloured-space index and whether it is one colour.
    double keepValue(int rollsLeft, int faceKeep, int colouredKeep, bool oneColourKeep) const;
    // Five dice with rollsLeft (0..2) rolls left, played on at best.
    double diceValue(int rollsLeft, const Counts& dice) const;

    // Scoring the final dice: the options are the open rows, each with and without the doubler.
    int options() const { return static_cast<int>(m_options.size()); }
    int optionRow(int i) const { return m_options[i].row; }
    bool optionDoubled(int i) const { return m_options[i].doubled; }
    double scoreValue(int i, const Counts& dice) const;
    // The same from the outcome's index in scoringSet().
    double scoreValue(int i, int outcome) const;
    const RowScore& optionScore(int i, int outcome) const;
    OutcomeSet scoringSet() const
    {
        return m_tables.rules().colours ? OutcomeSet::Coloured : OutcomeSet::FacesMixed;
    }
    // The score (the order setTerminal() visits them in) option i stores for an outcome of a
    // numbering, and what scoring it is worth.
    int scoreIndex(int i, OutcomeSet set, int outcome) const
    {
        return m_options[i].table->scoreOf[static_cast<int>(set)][outcome];
    }
    int scoreCount(int i) const { return static_cast<int>(m_options[i].value.size()); }
    double scoreWorth(int i, int score) const { return m_options[i].value[score]; }
    // Some open row looks at colours, so keeps of the same faces may differ in value.
    bool coloursMatter() const { return m_coloursMatter; }

private:
    enum class Path { Faces, Summary, Full };
    enum class Rows { All, ColourBlind, ColourSensitive };

    struct Option {
        int row = 0;
        bool doubled = false;
        bool upper = false;
        bool closing = false; // fills the last upper row: the bonus is paid now
        const ScoreTable* table = nullptr;
        std::vector<int> nextGroup; // per score
        std::vector<double> value;  // per score: what the card gains + value of the next state
    };

    void planGroup(int group);
    double solveFaces();
    double solveSummary();
    double solveFull();
    double middleAndFirstRoll();
    // Best option value per outcome of a numbering, over the options of some rows.
    void bestScores(OutcomeSet set, double* out, Rows rows, bool fromScratch) const;
    const KeepSpace& colouredSpace() const;

    const RuleTables& m_tables;
    const StateIndex& m_index;
    Reductions m_reductions;
    int m_group = -1;
    std::vector<Option> m_options;
    bool m_coloursMatter = false;
    Path m_path = Path::Faces;

    // Values over a keep space. Faces: keeps (f1, f2) and best sub-keeps (fm1, fm2) before the
    // last and middle roll. Summary: the last roll by faces, of both colours (x) or one (m).
    // Coloured keeps (c1, c2) and their best sub-keeps before the last and middle roll.
    std::vector<double> m_f1, m_f2, m_fm1, m_fm2;
    std::vector<double> m_ax, m_am, m_e1x, m_e1m, m_mx, m_mm;
    std::vector<double> m_c1, m_cm1, m_c2, m_cm2;
};

template <class Terminal>
void TurnSolver::setTerminal(int group, int cappedUpper, bool tier, Terminal&& terminal)
{
    if (group != m_group)
        planGroup(group);
    for (Option& o : m_options) {
        const std::vector<RowScore>& scores = o.table->scores;
        for (std::size_t j = 0; j < scores.size(); ++j) {
            const int points = scores[j].points;
            int gained = points + scores[j].yombaBonus;
            std::int64_t next;
            if (o.upper) {
                const int u = std::min(m_tables.upperCap(), cappedUpper + points);
                const bool t = tier && o.table->meets[j];
                if (o.closing) {
                    gained += m_tables.upperBonus(u, t);
                    next = m_index.find(o.nextGroup[j], 0, false);
                } else {
                    next = m_index.find(o.nextGroup[j], u, t);
                }
            } else {
                next = m_index.find(o.nextGroup[j], cappedUpper, tier);
            }
            o.value[j] = terminal(next, gained, o.nextGroup[j]);
        }
    }
}

template <class Value>
void TurnSolver::setState(int group, int cappedUpper, bool tier, Value&& value)
{
    setTerminal(group, cappedUpper, tier, [&](std::int64_t next, int gained, int) {
        return static_cast<double>(gained) + value(next);
    });
}

} // namespace yomba::strategy
