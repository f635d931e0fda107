/*
 * Supplies small rule sets, and card bookkeeping to hold against the engine's. Rule sets are made
 * by copying rows out of yombaRules by id or, for the fifteen-row game, from a scoring function
 * here; tinyRuleSets then adjusts its copies. afterScoring works out the next card from the rule
 * set's own functions, and valueAfterScoring asks a Strategy what that card is worth. tinyTable
 * builds each table once and keeps it.
 */
#include "testrules.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>

#include "strategy/ruletables.h"
#include "strategy/yombarules.h"

namespace yomba::strategy::testing {

namespace {

// Starts at 7 because ids 1 to 6 are the upper rows, where the id is also the face. The order must
// match the names in fifteenRowRules, which gives out ids by position.
enum FifteenRow {
    OnePair = 7,
    TwoPairs,
    ThreeOfAKind,
    FourOfAKind,
    SmallStraight,
    LargeStraight,
    FullHouse,
    Chance,
    FiveOfAKind
};

int fifteenRowPoints(int row, const Dice& dice)
{
    // Slot 0 stays 0, so a face is its own index and the searches for 3 and 2 below cannot match
    // it.
    std::array<int, kFaces + 1> count{};
    for (int f : dice.faces)
        ++count[f];
    const int sum = std::accumulate(dice.faces.begin(), dice.faces.end(), 0);
    // Returns 0 when no face occurs n times, which makes the products below 0 without a test. For
    // 6 6 5 5 2 and n = 2 it finds 6, so One Pair pays 12.
    auto highestWith = [&](int n) {
        for (int f = kFaces; f >= 1; --f) {
            if (count[f] >= n)
                return f;
        }
        return 0;
    };
    switch (row) {
    case OnePair:
        return 2 * highestWith(2);
    case TwoPairs: {
        int pairs = 0, points = 0;
        for (int f = 1; f <= kFaces; ++f) {
            if (count[f] >= 2) {
                ++pairs;
                points += 2 * f;
            }
        }
        // Each face counts once however many dice show it: 6 6 5 5 5 pays 12 + 10 = 22, but 6 6 6
        // 6 2 has one pair and pays 0.
        return pairs == 2 ? points : 0;
    }
    case ThreeOfAKind:
        return 3 * highestWith(3);
    case FourOfAKind:
        return 4 * highestWith(4);
    case SmallStraight:
        return count[1] && count[2] && count[3] && count[4] && count[5] ? 15 : 0;
    case LargeStraight:
        return count[2] && count[3] && count[4] && count[5] && count[6] ? 20 : 0;
    case FullHouse: {
        // Looks for exactly 3 and exactly 2, so five equal dice are no full house.
        const bool three = std::find(count.begin(), count.end(), 3) != count.end();
        const bool two = std::find(count.begin(), count.end(), 2) != count.end();
        return three && two ? sum : 0;
    }
    case Chance:
        return sum;
    case FiveOfAKind:
        return highestWith(5) ? 50 : 0;
    default:
        return row * count[row]; // Ones .. Sixes
    }
}

} // namespace

// Each id must exist in the full rules, as the search result is used without a test for the end.
// The rows keep the order of ids, on which callers that adjust rows by index rely.
RuleSet fromYombaRows(const char* name, const std::vector<int>& ids, bool colours, bool doubler)
{
    const RuleSet full = yombaRules();
    RuleSet r;
    r.name = name;
    for (int id : ids) {
        const auto row = std::find_if(full.rows.begin(), full.rows.end(),
                                      [id](const RowRule& rule) { return rule.id == id; });
        r.rows.push_back(*row);
        if (id == RowYomba)
            r.fiveKindRow = static_cast<int>(r.rows.size()) - 1;
    }
    // Works on any subset of rows because score takes the row's id and not its index.
    r.score = full.score;
    r.colours = colours;
    r.doubler = doubler;
    r.meetsThreshold = full.meetsThreshold;
    r.upperBonus = full.upperBonus;
    r.upperCap = full.upperCap;
    return r;
}

RuleSet fifteenRowRules()
{
    RuleSet r;
    r.name = "fifteen";
    const char* names[] = {
        "Ones",           "Twos",           "Threes",     "Fours",           "Fives",
        "Sixes",          "One Pair",       "Two Pairs",  "Three of a Kind", "Four of a Kind",
        "Small Straight", "Large Straight", "Full House", "Chance",          "Five of a Kind"};
    const char* keys[] = {"1s", "2s", "3s", "4s", "5s", "6s", "1p", "2p",
                          "3k", "4k", "ss", "ls", "fh", "ch", "5k"};
    for (int id = 1; id <= 15; ++id)
        r.rows.push_back({names[id - 1], keys[id - 1], id, 1, id <= 6});
    r.score = [](int id, const Dice& dice, YombaRow, bool) {
        return RowScore{fifteenRowPoints(id, dice), 0};
    };
    r.upperBonus = [](int total, bool) { return total >= 63 ? 50 : 0; };
    // Equal to the bonus threshold, since a total of 70 earns the same 50 as 63 does.
    r.upperCap = 63;
    return r;
}

std::vector<RuleSet> tinyRuleSets()
{
    std::vector<RuleSet> sets;

    // The Dumper once, as a chance, and Sixes with a bonus of 20 for 18 in it.
    RuleSet cs = fromYombaRows("chance-sixes", {RowDumper, RowSixes}, false, false);
    cs.rows[0].uses = 1;
    // With no threshold afterScoring leaves upperTierPossible alone, and the bonus below ignores
    // it anyway.
    cs.meetsThreshold = nullptr;
    cs.upperBonus = [](int total, bool) { return total >= 18 ? 20 : 0; };
    cs.upperCap = 18;
    sets.push_back(cs);

    // The two colour rows, with the doubler.
    sets.push_back(fromYombaRows("flush-straight", {RowFl, RowStr}, true, true));

    // Yomba and Sixes: the Yomba bonus into an upper row, and two tiers on Sixes: 12 for the
    // first, the rule book's threshold (three sixes) for the second.
    RuleSet ys = fromYombaRows("yomba-sixes", {RowYomba, RowSixes}, true, true);
    // A total of 11 pays nothing; 12 pays 35, or 60 when met is true.
    ys.upperBonus = [](int total, bool met) { return total >= 12 ? (met ? 60 : 35) : 0; };
    ys.upperCap = 12;
    sets.push_back(ys);

    // Yomba and a Dumper scored twice, with the doubler: three turns, the bonus into the Dumper.
    RuleSet yd = fromYombaRows("yomba-dumper2", {RowYomba, RowDumper}, false, true);
    yd.rows[1].uses = 2;
    sets.push_back(yd);

    // Two upper rows with both tiers, a Chance, and the doubler.
    RuleSet fs = fromYombaRows("fives-sixes-chance", {RowFives, RowSixes, RowDumper}, false, true);
    fs.rows[2].uses = 1;
    fs.upperBonus = [](int total, bool met) { return total >= 40 ? (met ? 60 : 35) : 0; };
    fs.upperCap = 40;
    sets.push_back(fs);

    // Flush, Straight and Yomba with colours, the doubler and the Yomba bonus.
    sets.push_back(fromYombaRows("flush-straight-yomba", {RowFl, RowStr, RowYomba}, true, true));
    return sets;
}

// "6g6p5g2p2g", or "66522" in a game without colours.
Dice diceFrom(const char* text)
{
    Dice d;
    // Ten characters mean face and colour in turn; other lengths are read as plain digits, so at
    // least five are needed. Without colours all dice are green.
    const bool coloured = std::strlen(text) == 2 * kDice;
    for (int i = 0; i < kDice; ++i) {
        d.faces[i] = text[coloured ? 2 * i : i] - '0';
        d.colours[i] = coloured && text[2 * i + 1] == 'p' ? kPink : kGreen;
    }
    return d;
}

int rowOf(const RuleSet& rules, int id)
{
    for (int r = 0; r < static_cast<int>(rules.rows.size()); ++r) {
        if (rules.rows[r].id == id)
            return r;
    }
    return -1;
}

// The card after scoring the dice in a row, kept as a player keeps it.
TurnStart afterScoring(const RuleSet& rules, TurnStart c, const Dice& dice, int row, bool doubled)
{
    // Read before the use is counted off, so the last scoring of the five-kind row itself still
    // sees it Open.
    YombaRow state = YombaRow::Open;
    if (rules.fiveKindRow >= 0 && c.usesLeft[rules.fiveKindRow] == 0)
        state = c.fiveKindRowPositive ? YombaRow::Scored : YombaRow::ScoredZero;
    const RowScore s = rules.score(rules.rows[row].id, dice, state, doubled);
    c.points += s.points + s.yombaBonus;
    --c.usesLeft[row];
    c.doublerAvailable = c.doublerAvailable && !doubled;
    // Judged by the row's points alone, without the bonus.
    if (row == rules.fiveKindRow)
        c.fiveKindRowPositive = s.points > 0;
    if (rules.rows[row].upper) {
        // The bonus stays out of the upper total: 18 points with a bonus of 100 add 118 to points
        // but 18 here. One upper row below its threshold loses the tier for the rest of the game.
        c.upperTotal += s.points;
        c.upperTierPossible =
            c.upperTierPossible &&
            (!rules.meetsThreshold || rules.meetsThreshold(rules.rows[row].id, s.points));
    }
    return c;
}

double valueAfterScoring(const Strategy& s, const InTurn& p, int row, bool doubled)
{
    const TurnStart next = afterScoring(s.rules(), p.card, p.dice, row, doubled);
    const bool over =
        std::all_of(next.usesLeft.begin(), next.usesLeft.end(), [](int u) { return u == 0; });
    if (!over)
        return s.expectedTotal(next);
    // A rule set without upper rows may still carry the full rules' upperBonus, so it is called
    // only when the tables have an upper part.
    return next.points + (s.tables().hasUpper()
                              ? s.rules().upperBonus(next.upperTotal, next.upperTierPossible)
                              : 0);
}

RuleSet tinyRuleSet(const std::string& name)
{
    for (RuleSet& r : tinyRuleSets()) {
        if (r.name == name)
            return r;
    }
    throw std::invalid_argument("no tiny rule set " + name);
}

const Strategy& tinyTable(const std::string& name)
{
    // Adding to a std::map does not move its entries, so references handed out earlier stay valid.
    // An unknown name throws from tinyRuleSet before anything is stored.
    static std::map<std::string, Strategy> built;
    auto it = built.find(name);
    if (it == built.end())
        it = built.emplace(name, *Strategy::build(Rules(tinyRuleSet(name)))).first;
    return it->second;
}

std::vector<RuleSet> testRuleSets()
{
    std::vector<RuleSet> sets = {yombaRules(), fifteenRowRules()};
    for (RuleSet& r : tinyRuleSets())
        sets.push_back(std::move(r));
    return sets;
}

} // namespace yomba::strategy::testing
