/*
 * Numbers the multisets of up to five dice and precomputes how they are linked, so that a turn can
 * be worked out with array lookups. The constructor lists the keeps in order, merges
 * colour-swapped pairs if asked, and then derives the size ranges, blocks, neighbours and throw
 * chances from that numbering. The order of the list carries the rest: ranges by size and blocks
 * by distinct kinds both depend on it. The three spaces are built on first use and are constant
 * afterwards.
 */
#include "keepspace.h"

#include <algorithm>

namespace yomba::strategy {

Counts swapColours(const Counts& c)
{
    Counts s{};
    for (int f = 0; f < kFaces; ++f) {
        s[f] = c[f + kFaces];
        s[f + kFaces] = c[f];
    }
    return s;
}

Counts faceCounts(const Counts& c)
{
    Counts s{};
    for (int f = 0; f < kFaces; ++f)
        s[f] = static_cast<std::uint8_t>(c[f] + c[f + kFaces]);
    return s;
}

Counts faceCounts(const Counts& c, int colour)
{
    Counts s{};
    const int base = colour == kPink ? kFaces : 0;
    for (int f = 0; f < kFaces; ++f)
        s[f] = c[f + base];
    return s;
}

int diceIn(const Counts& c)
{
    int n = 0;
    for (auto x : c)
        n += x;
    return n;
}

bool oneColour(const Counts& c)
{
    return diceIn(faceCounts(c, kGreen)) == 0 || diceIn(faceCounts(c, kPink)) == 0;
}

bool fiveOfAKind(const Counts& c)
{
    const Counts f = faceCounts(c);
    // Colours are merged first, so three green and two pink fours count as five of a kind.
    return std::find(f.begin(), f.end(), kDice) != f.end();
}

Dice diceOf(const Counts& c)
{
    Dice dice;
    int i = 0;
    for (int k = 0; k < kColouredKinds; ++k) {
        // The bound on i keeps a multiset of more than five dice from writing past the array; with
        // fewer than five, the remaining dice keep their default values.
        for (int n = 0; n < c[k] && i < kDice; ++n, ++i) {
            dice.faces[i] = faceOfKind(k);
            dice.colours[i] = k < kFaces ? kGreen : kPink;
        }
    }
    return dice;
}

Counts countsOf(const Dice& dice, bool colours)
{
    Counts c{};
    // Without colours every die counts as green and lands in kinds 0..5, which are the kinds of
    // the face space. Faces must be 1..6, or the index leaves the array.
    for (int i = 0; i < kDice; ++i)
        ++c[kindOf(dice.faces[i], colours ? dice.colours[i] : kGreen)];
    return c;
}

namespace {

std::uint64_t keyOf(const Counts& c)
{
    std::uint64_t k = 0;
    // Three bits hold a count of 0..5, so twelve kinds take 36 bits and different keeps get
    // different keys. Two dice of kind 0 and one of kind 1 give 2 + 8 = 10.
    for (int i = 0; i < kColouredKinds; ++i)
        k |= static_cast<std::uint64_t>(c[i]) << (3 * i);
    return k;
}

int distinctKinds(const Counts& c)
{
    int n = 0;
    for (auto x : c)
        n += x > 0;
    return n;
}

// Every multiset of up to five dice, smallest first; within a size by the number of distinct
// kinds (so the maximum over sub-keeps runs in blocks of equal work), then lexicographically.
std::vector<Counts> allKeeps(int kinds)
{
    std::vector<Counts> out;
    std::array<int, kDice> seq{};
    for (int size = 0; size <= kDice; ++size) {
        std::vector<Counts> ofSize;
        auto choose = [&](auto&& self, int pos, int from) -> void {
            if (pos == size) {
                Counts c{};
                for (int i = 0; i < size; ++i)
                    ++c[seq[i]];
                ofSize.push_back(c);
                return;
            }
            // Starting at the last kind chosen keeps the sequence from descending, so each
            // multiset comes up once: two dice over three kinds give 00, 01, 02, 11, 12, 22.
            for (int k = from; k < kinds; ++k) {
                seq[pos] = k;
                self(self, pos + 1, k);
            }
        };
        choose(choose, 0, 0);
        // Regroups a size by distinct kinds without disturbing the order inside a group: the
        // example above becomes 00, 11, 22, 01, 02, 12.
        for (int distinct = 0; distinct <= size; ++distinct) {
            for (const Counts& c : ofSize) {
                if (distinctKinds(c) == distinct)
                    out.push_back(c);
            }
        }
    }
    return out;
}

// 5! / prod(c_i!) / kinds^5
double multinomialProbability(const Counts& c, int kinds)
{
    static constexpr int kFactorial[] = {1, 1, 2, 6, 24, 120};
    // Meant for full throws of five dice. In the face space 2 2 5 5 1 can fall in 120 / (2 * 2) =
    // 30 ways out of 7776, about 0.0039.
    double ways = kFactorial[kDice];
    for (auto x : c)
        ways /= kFactorial[x];
    double all = 1;
    for (int i = 0; i < kDice; ++i)
        all *= kinds;
    return ways / all;
}

} // namespace

int KeepSpace::find(const Counts& c) const
{
    auto it = m_byKey.find(keyOf(c));
    return it == m_byKey.end() ? -1 : it->second;
}

KeepSpace::KeepSpace(int kinds, bool mirrored) : m_kinds(kinds), m_mirrored(mirrored)
{
    const std::vector<Counts> plain = allKeeps(kinds);
    std::unordered_map<std::uint64_t, int> plainIndex;
    for (int i = 0; i < static_cast<int>(plain.size()); ++i)
        plainIndex[keyOf(plain[i])] = i;

    // A class of the mirrored space is represented by its member with the smaller index.
    std::vector<int> classOf(plain.size(), -1);
    for (int i = 0; i < static_cast<int>(plain.size()); ++i) {
        // Swapping colours changes neither the size nor the number of distinct kinds, so the
        // representatives alone are still in the order that the ranges and blocks need.
        const int rep = mirrored ? std::min(i, plainIndex.at(keyOf(swapColours(plain[i])))) : i;
        if (rep == i) {
            classOf[i] = static_cast<int>(m_counts.size());
            m_counts.push_back(plain[i]);
        }
    }
    for (int i = 0; i < static_cast<int>(plain.size()); ++i) {
        // The other member of a pair takes the number its partner got in the first pass. Both keys
        // go into the map, so find() reaches the class from either colouring.
        if (classOf[i] < 0)
            classOf[i] = classOf[plainIndex.at(keyOf(swapColours(plain[i])))];
        m_byKey[keyOf(plain[i])] = classOf[i];
    }
    // Indexed by the plain list, which is the numbering of coloured(), as that space merges
    // nothing.
    if (mirrored)
        m_fromColoured = classOf;

    const int n = size();
    m_dice.resize(n);
    for (int k = 0; k < n; ++k)
        m_dice[k] = static_cast<std::uint8_t>(diceIn(m_counts[k]));
    // The entry for six dice finds nothing and becomes size(), the end of the five-dice range. For
    // faces the entries are 0, 1, 7, 28, 84, 210 and 462, which leaves 252 outcomes.
    for (int s = 0; s <= kDice + 1; ++s)
        m_begin[s] =
            static_cast<int>(std::lower_bound(m_dice.begin(), m_dice.end(), s) - m_dice.begin());

    for (int k = 0; k < n; ++k) {
        const int d = distinctKinds(m_counts[k]);
        // A block may span two sizes: single dice and pairs of one kind both have one distinct
        // kind and are neighbours, so in the face space they share the block from 1 up to 13.
        if (m_blocks.empty() || m_blocks.back().distinct != d)
            m_blocks.push_back({k, k, d});
        m_blocks.back().end = k + 1;
    }

    // Full keeps have no larger neighbour, and their entries stay 0. That is also the number of
    // the empty keep, so they must not be read as a result.
    m_plus.assign(static_cast<std::size_t>(n) * kinds, 0);
    m_minus.assign(static_cast<std::size_t>(n) * kDice, 0);
    for (int k = 0; k < n; ++k) {
        const Counts& c = m_counts[k];
        if (m_dice[k] < kDice) {
            for (int x = 0; x < kinds; ++x) {
                Counts d = c;
                ++d[x];
                m_plus[static_cast<std::size_t>(k) * kinds + x] =
                    static_cast<std::uint16_t>(find(d));
            }
        }
        int slot = 0;
        for (int x = 0; x < kinds; ++x) {
            if (c[x] == 0)
                continue;
            Counts d = c;
            --d[x];
            // Slots fill from the front without gaps, so just the first entries, as many as there
            // are distinct kinds, mean anything. Five dice show at most five kinds, so kDice slots
            // are enough.
            m_minus[static_cast<std::size_t>(k) * kDice + slot++] =
                static_cast<std::uint16_t>(find(d));
        }
    }

    m_probability.assign(outcomes(), 0.0);
    for (const Counts& c : plain) {
        // Runs over the plain keeps so that both members of a mirrored pair add to their class.
        // Five is odd, so no full throw is its own colour swap.
        if (diceIn(c) == kDice)
            m_probability[find(c) - fullBegin()] += multinomialProbability(c, kinds);
    }

    // The test also keeps the face space from calling faces() while it is itself being built. In
    // the mirrored space green and pink are those of the representative, so for its partner the
    // two are exchanged.
    if (kinds == kColouredKinds) {
        const KeepSpace& f = KeepSpace::faces();
        m_facesOf.resize(n);
        m_greenOf.resize(n);
        m_pinkOf.resize(n);
        for (int k = 0; k < n; ++k) {
            m_facesOf[k] = static_cast<std::uint16_t>(f.find(faceCounts(m_counts[k])));
            m_greenOf[k] = static_cast<std::uint16_t>(f.find(faceCounts(m_counts[k], kGreen)));
            m_pinkOf[k] = static_cast<std::uint16_t>(f.find(faceCounts(m_counts[k], kPink)));
        }
    }
}

const KeepSpace& KeepSpace::faces()
{
    static const KeepSpace s(kFaces, false);
    return s;
}

const KeepSpace& KeepSpace::coloured()
{
    static const KeepSpace s(kColouredKinds, false);
    return s;
}

const KeepSpace& KeepSpace::mirrored()
{
    static const KeepSpace s(kColouredKinds, true);
    return s;
}

} // namespace yomba::strategy
