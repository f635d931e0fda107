#include "bruteforce.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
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
    // With a target, a finished card is worth its chance to beat it: 1 above, a half on it.
    explicit BruteForce(const RuleSet& rules, std::optional<int> target = std::nullopt)
        : m_rules(rules), m_kinds(rules.colours ? 12 : 6), m_target(target)
    {
        int turns = 0;
        for (const RowRule& r : rules.rows) {
            m_first.push_back(turns);
            turns += r.uses;
        }
        m_allTurns = turns;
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
        if (m_allTurns > kMostTurns)
            throw std::invalid_argument("too many turns for the brute force");
        Card c;
        c.entries.fill(-1);
        return c;
    }

    double value(const Card& card)
    {
        if (gameOver(card))
            return terminal(finalTotal(card));
        if (auto it = m_cards.find(card); it != m_cards.end())
            return it->second;
        const double v = turn(card);
        m_cards[card] = v;
        return v;
    }

    double terminal(int total) const
    {
        if (!m_target)
            return total;
        return total > *m_target ? 1 : total == *m_target ? 0.5 : 0;
    }

    // One turn from its first throw, the final dice worth score(dice); depth tells turns that
    // can be worked out at once apart.
    double turnValue(int depth, std::function<double(const Hand&)> score)
    {
        TurnMemo& memo = startTurn(depth, std::move(score));
        double sum = 0;
        for (const Throw& t : m_throws[kDice])
            sum += t.chance * diceValue(memo, t.dice, 2);
        return sum;
    }
    // Holding these dice with rerolls left, inside such a turn.
    double heldValue(int depth, std::function<double(const Hand&)> score, const Hand& held,
                     int rerolls)
    {
        return keepValue(startTurn(depth, std::move(score)), sorted(held), rerolls);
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
        std::function<double(const Hand&)> score; // the final dice scored at best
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

    TurnMemo& startTurn(int depth, std::function<double(const Hand&)> score)
    {
        TurnMemo& memo = m_turns[depth];
        memo.score = std::move(score);
        ++memo.stamp;
        return memo;
    }

    double turn(const Card& card)
    {
        const int depth = static_cast<int>(
            std::count_if(card.entries.begin(), card.entries.end(), [](int e) { return e >= 0; }));
        return turnValue(depth, [&](const Hand& dice) { return scoreNow(card, dice); });
    }

    double diceValue(TurnMemo& memo, const Hand& dice, int rerolls)
    {
        Entry& entry = memo.dice[rerolls][rank(dice)];
        if (entry.stamp == memo.stamp)
            return entry.value;
        double best = rerolls == 0 ? memo.score(dice) : diceValue(memo, dice, 0);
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
    std::optional<int> m_target;
    int m_allTurns = 0;
    std::array<std::vector<Throw>, kDice + 1> m_throws;
    std::map<Card, double> m_cards;
    std::vector<int> m_first; // a row's first slot on the card
    std::array<std::array<int, kDice + 1>, 17> m_binomial{};
    std::array<int, kDice + 2> m_ranksBelow{};
    std::vector<TurnMemo> m_turns; // by depth
};

Dice diceOfHand(const Hand& hand)
{
    Dice dice;
    for (int i = 0; i < kDice; ++i) {
        dice.faces[i] = hand.kind[i] % 6 + 1;
        dice.colours[i] = hand.kind[i] < 6 ? kGreen : kPink;
    }
    return dice;
}

// The chance to end above a target from a card in the middle of a game, by the card as the
// game keeps it (its points, upper total uncapped, every field as it stands), each turn walked
// throw by throw; cards met twice are worked out once.
class PlainTarget {
public:
    PlainTarget(const RuleSet& rules, int target) : m_rules(rules), m_walk(rules), m_target(target)
    {
    }

    double value(const TurnStart& card)
    {
        const int left = turnsLeftOf(card);
        if (left == 0) {
            const int total = finalTotal(m_rules, card);
            return total > m_target ? 1 : total == m_target ? 0.5 : 0;
        }
        const auto key = std::make_tuple(card.usesLeft, card.upperTotal, card.upperTierPossible,
                                         card.fiveKindRowPositive, card.doublerAvailable,
                                         std::lround(card.points));
        if (auto it = m_memo.find(key); it != m_memo.end())
            return it->second;
        const double v = m_walk.turnValue(left, scoring(card));
        m_memo[key] = v;
        return v;
    }

    double choice(const InTurn& p, const Choice& c)
    {
        if (c.kind == Choice::Kind::Score)
            return value(cardAfterScoring(m_rules, p.card, p.dice, c.row, c.doubled));
        Hand held;
        for (int i = 0; i < kDice; ++i) {
            if (c.hold[i])
                held.kind[held.n++] =
                    p.dice.faces[i] - 1 + (m_rules.colours && p.dice.colours[i] == kPink ? 6 : 0);
        }
        return m_walk.heldValue(turnsLeftOf(p.card), scoring(p.card), held, p.rollsLeft);
    }

private:
    static int turnsLeftOf(const TurnStart& card)
    {
        int n = 0;
        for (int u : card.usesLeft)
            n += u;
        return n;
    }

    // The final dice scored at best: every open row, with and without the doubler.
    std::function<double(const Hand&)> scoring(const TurnStart& card)
    {
        return [this, card](const Hand& hand) {
            const Dice dice = diceOfHand(hand);
            double best = -1e300;
            for (std::size_t r = 0; r < m_rules.rows.size(); ++r) {
                if (card.usesLeft[r] == 0)
                    continue;
                for (int d = 0; d < (card.doublerAvailable ? 2 : 1); ++d)
                    best = std::max(best, value(cardAfterScoring(m_rules, card, dice,
                                                                 static_cast<int>(r), d == 1)));
            }
            return best;
        };
    }

    const RuleSet& m_rules;
    BruteForce m_walk;
    int m_target;
    std::map<std::tuple<std::vector<int>, int, bool, bool, bool, long>, double> m_memo;
};

} // namespace

double bruteForceValue(const RuleSet& rules)
{
    BruteForce b(rules);
    return b.value(b.newCard());
}

double bruteForceTargetChance(const RuleSet& rules, int target)
{
    BruteForce b(rules, target);
    return b.value(b.newCard());
}

std::vector<double> plainTargetChances(const RuleSet& rules, const InTurn& position,
                                       const std::vector<Choice>& choices, int target)
{
    PlainTarget plain(rules, target);
    std::vector<double> out;
    for (const Choice& c : choices)
        out.push_back(plain.choice(position, c));
    return out;
}

} // namespace yomba::strategy::testing
