#include "bruteforce.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace yomba::strategy::testing {

namespace {

// Up to five dice as sorted kinds: face - 1, plus 6 for pink.
struct Hand {
    std::array<int, kDice> kind{};
    int n = 0;
};

Hand sorted(Hand h)
{
    for (int i = 1; i < h.n; ++i) {
        for (int j = i; j > 0 && h.kind[j - 1] > h.kind[j]; --j)
            std::swap(h.kind[j - 1], h.kind[j]);
    }
    return h;
}

constexpr int kMostTurns = 8;

// The points written so far: a row's entries take its slots in order of value, -1 while open.
struct Card {
    std::array<std::int16_t, kMostTurns> entries;
    int bonus = 0;
    bool doublerUsed = false;
    auto operator<=>(const Card&) const = default;
};

class BruteForce {
public:
    explicit BruteForce(const RuleSet& rules) : m_rules(rules), m_kinds(rules.colours ? 12 : 6)
    {
        int turns = 0;
        for (const RowRule& r : rules.rows) {
            m_first.push_back(turns);
            turns += r.uses;
        }
        if (turns > kMostTurns)
            throw std::invalid_argument("too many turns for the brute force");
        for (int n = 0; n < 17; ++n) {
            for (int k = 0; k <= kDice; ++k)
                m_binomial[n][k] = binomial(n, k);
        }
        for (int n = 0; n <= kDice; ++n)
            m_ranksBelow[n + 1] = m_ranksBelow[n] + binomial(m_kinds + n - 1, n);
        m_turns.resize(turns + 1);
        for (TurnMemo& memo : m_turns) {
            for (int r = 0; r < 3; ++r) {
                memo.dice[r].resize(m_ranksBelow[kDice + 1]);
                memo.held[r].resize(m_ranksBelow[kDice + 1]);
            }
        }
        // Every sequence of n thrown dice, counted by the sorted hand it makes.
        for (int n = 0; n <= kDice; ++n) {
            std::map<std::array<int, kDice>, int> ways;
            int all = 1;
            for (int i = 0; i < n; ++i)
                all *= m_kinds;
            for (int code = 0; code < all; ++code) {
                Hand h;
                for (int i = 0, c = code; i < n; ++i, c /= m_kinds)
                    h.kind[h.n++] = c % m_kinds;
                ++ways[sorted(h).kind];
            }
            for (const auto& [kinds, count] : ways)
                m_throws[n].push_back({Hand{kinds, n}, double(count) / all});
        }
    }

    Card newCard() const
    {
        Card c;
        c.entries.fill(-1);
        return c;
    }

    double value(const Card& card)
    {
        if (gameOver(card))
            return finalTotal(card);
        if (auto it = m_cards.find(card); it != m_cards.end())
            return it->second;
        const double v = turn(card);
        m_cards[card] = v;
        return v;
    }

private:
    struct Throw {
        Hand dice;
        double chance;
    };
    // The values worked out inside one turn, by rerolls left and the rank of the dice or held
    // dice; an entry counts for the turn whose stamp it carries. Turns of one depth (turns
    // played) never overlap, so each depth has its own.
    struct Entry {
        double value = 0;
        int stamp = 0;
    };
    struct TurnMemo {
        const Card* card = nullptr;
        int stamp = 0;
        std::array<std::vector<Entry>, 3> dice, held;
    };

    bool gameOver(const Card& c) const
    {
        return std::find(c.entries.begin(), c.entries.end(), -1) ==
               c.entries.begin() + m_first.back() + m_rules.rows.back().uses;
    }

    int finalTotal(const Card& c) const
    {
        int total = c.bonus, upper = 0;
        bool everyMet = true, anyUpper = false;
        for (std::size_t r = 0; r < m_rules.rows.size(); ++r) {
            for (int j = 0; j < m_rules.rows[r].uses; ++j)
                total += c.entries[m_first[r] + j];
            if (m_rules.rows[r].upper) {
                const int points = c.entries[m_first[r]];
                anyUpper = true;
                upper += points;
                everyMet = everyMet && (!m_rules.meetsThreshold ||
                                        m_rules.meetsThreshold(m_rules.rows[r].id, points));
            }
        }
        return total + (anyUpper ? m_rules.upperBonus(upper, everyMet) : 0);
    }

    YombaRow fiveKindRow(const Card& c) const
    {
        if (m_rules.fiveKindRow < 0 || c.entries[m_first[m_rules.fiveKindRow]] < 0)
            return YombaRow::Open;
        return c.entries[m_first[m_rules.fiveKindRow]] > 0 ? YombaRow::Scored
                                                           : YombaRow::ScoredZero;
    }

    // The rank of sorted kinds among all hands of up to five dice: hands of fewer dice first,
    // then the combinatorial number of the strictly rising sequence kind[i] + i.
    int rank(const Hand& h) const
    {
        int r = m_ranksBelow[h.n];
        for (int i = 0; i < h.n; ++i)
            r += m_binomial[h.kind[i] + i][i + 1];
        return r;
    }

    static int binomial(int n, int k)
    {
        if (k < 0 || k > n)
            return 0;
        long long b = 1;
        for (int i = 1; i <= k; ++i)
            b = b * (n - k + i) / i;
        return static_cast<int>(b);
    }

    double turn(const Card& card)
    {
        const int depth = static_cast<int>(
            std::count_if(card.entries.begin(), card.entries.end(), [](int e) { return e >= 0; }));
        TurnMemo& memo = m_turns[depth];
        memo.card = &card;
        ++memo.stamp;
        double sum = 0;
        for (const Throw& t : m_throws[kDice])
            sum += t.chance * diceValue(memo, t.dice, 2);
        return sum;
    }

    double diceValue(TurnMemo& memo, const Hand& dice, int rerolls)
    {
        Entry& entry = memo.dice[rerolls][rank(dice)];
        if (entry.stamp == memo.stamp)
            return entry.value;
        double best = rerolls == 0 ? scoreNow(*memo.card, dice) : diceValue(memo, dice, 0);
        for (int mask = 0; rerolls > 0 && mask < 31; ++mask) {
            Hand held;
            for (int i = 0; i < kDice; ++i) {
                if (mask & (1 << i))
                    held.kind[held.n++] = dice.kind[i];
            }
            best = std::max(best, keepValue(memo, held, rerolls));
        }
        entry = {best, memo.stamp};
        return best;
    }

    double keepValue(TurnMemo& memo, const Hand& held, int rerolls)
    {
        Entry& entry = memo.held[rerolls][rank(held)];
        if (entry.stamp == memo.stamp)
            return entry.value;
        double sum = 0;
        for (const Throw& t : m_throws[kDice - held.n]) {
            Hand dice; // both parts are sorted
            std::merge(held.kind.begin(), held.kind.begin() + held.n, t.dice.kind.begin(),
                       t.dice.kind.begin() + t.dice.n, dice.kind.begin());
            dice.n = kDice;
            sum += t.chance * diceValue(memo, dice, rerolls - 1);
        }
        entry = {sum, memo.stamp};
        return sum;
    }

    double scoreNow(const Card& card, const Hand& hand)
    {
        Dice dice;
        for (int i = 0; i < kDice; ++i) {
            dice.faces[i] = hand.kind[i] % 6 + 1;
            dice.colours[i] = hand.kind[i] < 6 ? kGreen : kPink;
        }
        double best = -1e300;
        for (std::size_t r = 0; r < m_rules.rows.size(); ++r) {
            const auto first = card.entries.begin() + m_first[r];
            const auto open = std::find(first, first + m_rules.rows[r].uses, -1);
            if (open == first + m_rules.rows[r].uses)
                continue;
            for (int d = 0; d < (m_rules.doubler && !card.doublerUsed ? 2 : 1); ++d) {
                const RowScore s =
                    m_rules.score(m_rules.rows[r].id, dice, fiveKindRow(card), d == 1);
                Card next = card;
                const auto at = next.entries.begin() + (open - card.entries.begin());
                *at = static_cast<std::int16_t>(s.points);
                std::sort(next.entries.begin() + m_first[r], at + 1); // a sum, in any order
                next.bonus += s.yombaBonus;
                next.doublerUsed = next.doublerUsed || d == 1;
                best = std::max(best, value(next));
            }
        }
        return best;
    }

    const RuleSet& m_rules;
    int m_kinds;
    std::array<std::vector<Throw>, kDice + 1> m_throws;
    std::map<Card, double> m_cards;
    std::vector<int> m_first; // a row's first slot on the card
    std::array<std::array<int, kDice + 1>, 17> m_binomial{};
    std::array<int, kDice + 2> m_ranksBelow{};
    std::vector<TurnMemo> m_turns; // by depth
};

} // namespace

double bruteForceValue(const RuleSet& rules)
{
    BruteForce b(rules);
    return b.value(b.newCard());
}

} // namespace yomba::strategy::testing
