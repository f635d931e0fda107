/*
 * Works out how one turn can end and with what chance, when it is played for points. The solver is
 * first loaded with what each scoring is worth and solved backwards; the chances of the first
 * throw are then pushed forwards through two rounds of choosing a keep and throwing the rest, and
 * at last into the best scoring. Both directions share the index numbering of one KeepSpace, so a
 * keep's index reads its worth and carries its mass alike. The solver is left holding this state's
 * values.
 */
#include "turnways.h"

#include <algorithm>
#include <map>

#include "keepspace.h"
#include "ruletables.h"
#include "states.h"

namespace yomba::strategy {

namespace {

// Every distinct sub-multiset of each outcome of a space, as keeps, listed per outcome.
struct SubKeeps {
    std::vector<std::uint32_t> begin; // per outcome, into keeps; one more at the end
    std::vector<std::uint16_t> keeps;

    explicit SubKeeps(const KeepSpace& s)
    {
        for (int o = 0; o < s.outcomes(); ++o) {
            begin.push_back(static_cast<std::uint32_t>(keeps.size()));
            const Counts full = s.counts(s.fullBegin() + o);
            Counts sub{};
            add(s, full, sub, 0);
        }
        begin.push_back(static_cast<std::uint32_t>(keeps.size()));
    }

    // Picks the count of one kind per level of recursion, so each sub-multiset is reached exactly
    // once. Dice with two of one kind and three of another give 3 * 4 = 12 keeps, from the empty
    // one to all five dice.
    void add(const KeepSpace& s, const Counts& full, Counts& sub, int kind)
    {
        if (kind == s.kinds()) {
            keeps.push_back(static_cast<std::uint16_t>(s.find(sub)));
            return;
        }
        for (int n = 0; n <= full[kind]; ++n) {
            sub[kind] = static_cast<std::uint8_t>(n);
            add(s, full, sub, kind + 1);
        }
        sub[kind] = 0;
    }
};

const SubKeeps& subKeepsOf(const KeepSpace& s)
{
    // Both tables are built on the first call and then shared; C++ makes other threads wait while
    // a static is being set up.
    static const SubKeeps faces(KeepSpace::faces());
    static const SubKeeps coloured(KeepSpace::coloured());
    return &s == &KeepSpace::faces() ? faces : coloured;
}

} // namespace

std::vector<TurnWay> turnWays(const Strategy& strategy, TurnSolver& solver, int group, int upper,
                              bool tier)
{
    std::vector<TurnWay> flat;
    // Called once per score, option after option, so flat ends up in the order that firstWay
    // indexes below.
    solver.setTerminal(group, upper, tier, [&](std::int64_t next, int gained, int nextGroup) {
        flat.push_back({next, nextGroup, gained, 0.0});
        return static_cast<double>(gained) + strategy.storedValue(next);
    });
    // Where each option's scores start in flat: options with 13 and 6 scores give 0, 13, 19, so
    // score 2 of option 1 is flat[15].
    std::vector<int> firstWay(solver.options() + 1, 0);
    for (int i = 0; i < solver.options(); ++i)
        firstWay[i + 1] = firstWay[i] + solver.scoreCount(i);
    solver.solve();

    // Faces alone while no open row looks at colours (the solver's own numbering then).
    const bool colours = strategy.rules().colours && solver.coloursMatter();
    const KeepSpace& space = colours ? KeepSpace::coloured() : KeepSpace::faces();
    const OutcomeSet set = colours ? OutcomeSet::Coloured : OutcomeSet::FacesMixed;
    const SubKeeps& subs = subKeepsOf(space);
    const int full = space.fullBegin();
    const int kinds = space.kinds();

    std::vector<double> mass(space.size(), 0.0), keepMass(space.size(), 0.0), worth(space.size());
    for (int o = 0; o < space.outcomes(); ++o)
        mass[full + o] = space.probability(o);

    for (int rollsLeft = 2; rollsLeft >= 1; --rollsLeft) {
        for (int k = 0; k < space.size(); ++k) {
            worth[k] = colours ? solver.keepValue(rollsLeft, space.facesOf(k), k,
                                                  oneColour(space.counts(k)))
                               : solver.keepValue(rollsLeft, k, -1, false);
        }
        // After the swap this still holds the previous round's chances, which would otherwise be
        // counted again.
        std::fill(keepMass.begin(), keepMass.end(), 0.0);
        for (int o = 0; o < space.outcomes(); ++o) {
            const double m = mass[full + o];
            if (m == 0)
                continue;
            // Only a strictly better keep replaces an earlier one, so equal values go to the first
            // listed and the whole mass follows a single keep.
            int best = subs.keeps[subs.begin[o]];
            for (std::uint32_t j = subs.begin[o] + 1; j < subs.begin[o + 1]; ++j) {
                if (worth[subs.keeps[j]] > worth[best])
                    best = subs.keeps[j];
            }
            keepMass[best] += m;
        }
        // The thrown dice one at a time, smallest keeps first: a keep's mass moves on to the
        // keeps one die larger, each kind as likely.
        for (int k = 0; k < full; ++k) {
            // Full keeps lie beyond this loop, so dice kept whole stay as they are. With six
            // kinds, a mass of 0.6 on four dice adds 0.1 to each of six full outcomes.
            const double m = keepMass[k];
            if (m == 0)
                continue;
            const std::uint16_t* plus = space.plus(k);
            for (int kind = 0; kind < kinds; ++kind)
                keepMass[plus[kind]] += m / kinds;
            keepMass[k] = 0;
        }
        std::swap(mass, keepMass);
    }

    for (int o = 0; o < space.outcomes(); ++o) {
        const double m = mass[full + o];
        if (m == 0)
            continue;
        int bestWay = -1;
        double bestWorth = 0;
        for (int i = 0; i < solver.options(); ++i) {
            const int score = solver.scoreIndex(i, set, o);
            const double w = solver.scoreWorth(i, score);
            // The first option is taken whatever its worth; later ones must beat it.
            if (bestWay < 0 || w > bestWorth) {
                bestWay = firstWay[i] + score;
                bestWorth = w;
            }
        }
        flat[bestWay].chance += m;
    }

    std::map<std::pair<std::int64_t, int>, std::size_t> seen;
    std::vector<TurnWay> ways;
    for (const TurnWay& w : flat) {
        if (w.chance == 0)
            continue;
        // The size is read before the push, so it is the new way's position.
        auto [it, added] = seen.try_emplace({w.next, w.gained}, ways.size());
        if (added)
            ways.push_back(w);
        else
            ways[it->second].chance += w.chance;
    }
    return ways;
}

} // namespace yomba::strategy
