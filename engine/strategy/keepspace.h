#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ruleset.h"

namespace yomba::strategy {

// A die's kind is its face (face space: kinds 0..5 for faces 1..6) or its face and colour
// (coloured space: 0..5 green, 6..11 pink).
constexpr int kColouredKinds = 2 * kFaces;

using Counts = std::array<std::uint8_t, kColouredKinds>; // dice per kind

inline int kindOf(int face, int colour)
{
    return face - 1 + (colour == kPink ? kFaces : 0);
}
inline int faceOfKind(int kind)
{
    return kind % kFaces + 1;
}

// Every multiset of 0..5 dice over the kinds of a space (a keep; the five-dice keeps are also
// the outcomes of a throw), numbered densely, smallest first, so that the turn's recursions
// run over index ranges.
class KeepSpace {
public:
    static const KeepSpace& faces();    // 6 kinds: 462 keeps, 252 outcomes
    static const KeepSpace& coloured(); // 12 kinds: 6188 keeps, 4368 outcomes
    // Coloured keeps up to swapping the two colours: 3108 classes, 2184 outcomes.
    static const KeepSpace& mirrored();

    int kinds() const { return m_kinds; }
    bool isMirrored() const { return m_mirrored; }
    int size() const { return static_cast<int>(m_counts.size()); }
    int begin(int dice) const { return m_begin[dice]; } // first keep of that many dice
    int fullBegin() const { return m_begin[kDice]; }    // outcome 0
    int outcomes() const { return size() - fullBegin(); }
    int dice(int keep) const { return m_dice[keep]; }
    const Counts& counts(int keep) const { return m_counts[keep]; } // mirrored: a representative

    // The keep with one more die of each kind, kinds() entries; keeps of fewer than five dice.
    const std::uint16_t* plus(int keep) const
    {
        return &m_plus[static_cast<std::size_t>(keep) * m_kinds];
    }
    // The keeps with one die less, one per distinct kind present (see blocks()).
    const std::uint16_t* minus(int keep) const
    {
        return &m_minus[static_cast<std::size_t>(keep) * kDice];
    }

    // Runs of consecutive keeps with the same number of distinct kinds.
    struct Block {
        int begin, end, distinct;
    };
    const std::vector<Block>& blocks() const { return m_blocks; }

    // Chance that five thrown dice show the outcome (mirrored: summed over the class).
    double probability(int outcome) const { return m_probability[outcome]; }

    int find(const Counts& counts) const; // the keep (mirrored: its class), -1 for none
    int fromColoured(int colouredKeep) const
    {
        return m_mirrored ? m_fromColoured[colouredKeep] : colouredKeep;
    }

    // Coloured spaces: the face-space keeps of all the dice, of the green and of the pink ones.
    int facesOf(int keep) const { return m_facesOf[keep]; }
    int greenOf(int keep) const { return m_greenOf[keep]; }
    int pinkOf(int keep) const { return m_pinkOf[keep]; }

private:
    KeepSpace(int kinds, bool mirrored);

    int m_kinds;
    bool m_mirrored;
    std::vector<Counts> m_counts;
    std::vector<std::uint8_t> m_dice;
    std::array<int, kDice + 2> m_begin{};
    std::vector<std::uint16_t> m_plus;
    std::vector<std::uint16_t> m_minus;
    std::vector<Block> m_blocks;
    std::vector<double> m_probability;
    std::unordered_map<std::uint64_t, int> m_byKey;
    std::vector<int> m_fromColoured;
    std::vector<std::uint16_t> m_facesOf, m_greenOf, m_pinkOf;
};

Counts swapColours(const Counts& c);
// Face counts (kinds 0..5) of a coloured multiset, or of its dice of one colour only.
Counts faceCounts(const Counts& c);
Counts faceCounts(const Counts& c, int colour);
bool oneColour(const Counts& c); // an empty multiset counts as one colour
int diceIn(const Counts& c);
bool fiveOfAKind(const Counts& c);

// The multiset laid out as five dice, in kind order.
Dice diceOf(const Counts& c);
// The dice as a multiset; colours are left out when the game has none.
Counts countsOf(const Dice& dice, bool colours);

} // namespace yomba::strategy
