/*
 * Checks the strategy engine and what is built on it (the target solver, stored tables, win
 * chances, simulation and the worker pool) on games small enough to be solved a second way.
 * initTestCase works out the brute-force value of each tiny rule set, and later tests reach those
 * values by the set's place in tinyRuleSets(). Where a method has a twin ending in _data, Qt Test
 * runs the twin first to add rows and then calls the method once per row. The expected figures
 * come from a route other than the one under test: brute force, a plain recursion, an average over
 * every throw, or games played out. Tolerances follow the storage: 1e-4 where a value comes from
 * the float table, 1e-9 or finer where both sides are worked out in double.
 */
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <stop_token>
#include <system_error>
#include <thread>

#include "bruteforce.h"
#include "strategy/fnv.h"
#include "strategy/keepspace.h"
#include "strategy/ruletables.h"
#include "strategy/states.h"
#include "strategy/strategy.h"
#include "strategy/target.h"
#include "strategy/turnsolver.h"
#include "strategy/turnways.h"
#include "strategy/winchance.h"
#include "strategy/workerpool.h"
#include "strategy/yombarules.h"
#include "testrules.h"

// addColumn and QFETCH carry a row's values as Qt metatypes, so a card or a whole rule set can
// stand in a test row only if its type is known to that system.
Q_DECLARE_METATYPE(yomba::strategy::TurnStart)
Q_DECLARE_METATYPE(yomba::strategy::RuleSet)

using namespace yomba;
using namespace yomba::strategy;
using testing::diceFrom;
using testing::rowOf;
using testing::tinyTable;

namespace {

// Each tiny game's rules, compiled once.
const Rules& rulesOf(const char* name)
{
    // A std::map leaves its nodes where they are when others are added, so a reference returned
    // earlier stays good for the life of the program. The lookup and the insertion take no lock,
    // so the function has to be called from one thread, as the tests here do.
    static std::map<std::string, Rules> compiled;
    auto it = compiled.find(name);
    if (it == compiled.end())
        it = compiled.emplace(name, Rules(testing::tinyRuleSet(name))).first;
    return it->second;
}

// Takes the front of advise(), so it rests on the choices coming best first, which
// adviceAgreesWithThePositionsItLeadsTo checks. A possible position has at least one open row to
// score, so the list is not empty.
double bestChoice(const Strategy& s, const InTurn& p)
{
    return s.advise(p).front().expectedTotal;
}

// A position inside a turn, written as the differences from a new card. cardOf() turns the card
// fields into a TurnStart. The fields must agree with one another, because the engine refuses a
// card no play can reach.
struct Position {
    const char* name;
    const char* rules;
    // Ids, not places in the rule set: cardOf() looks up the place with rowOf(), since the same id
    // sits at different places in different tiny games.
    std::vector<int> filled; // ids
    // Must be a sum the filled upper rows can give, such as 15 for three fives in Fives. It stays
    // 0 while no upper row is filled.
    int upper;
    // The first flag has to fit the upper total: three fives keep it, two lose it. The second may
    // be true only when the Yomba row is filled, and the third may be false only once some row has
    // been scored.
    bool tier, yombaPositive, doubler;
    // The colour letters are left out for games that do not use colours.
    const char* dice;
    int rollsLeft;
};

// Positions of tiny games that reach the traps: a keep of both colours before the middle roll
// that can still end one colour, the Yomba bonus with and without the doubler, the last upper
// row with both tiers at stake.
const Position kPositions[] = {
    {"mixed sixes, two rolls", "flush-straight-yomba", {}, 0, true, false, true, "6g6g6g6p1g", 2},
    {"mixed straight, one roll", "flush-straight-yomba", {}, 0, true, false, true, "1g2g3p4g5g", 1},
    {"five sixes, Yomba at 50", "yomba-sixes", {RowYomba}, 0, true, true, true, "6g6g6g6p6g", 0},
    {"five twos, Yomba at 0", "yomba-sixes", {RowYomba}, 0, true, false, true, "2g2g2g2p2g", 1},
    {"Fives filled, Sixes to close",
     "fives-sixes-chance",
     {RowFives},
     15,
     true,
     false,
     true,
     "66651",
     1},
    {"Sixes short of the tier",
     "fives-sixes-chance",
     {RowSixes},
     12,
     false,
     false,
     false,
     "55532",
     2},
};

// Starts from newGame() so that usesLeft has one entry per row of this rule set, then lays the
// position's fields over it.
TurnStart cardOf(const Strategy& s, const Position& p)
{
    TurnStart c = s.newGame();
    for (int id : p.filled)
        c.usesLeft[rowOf(s.rules(), id)] = 0;
    c.upperTotal = p.upper;
    c.upperTierPossible = p.tier;
    c.fiveKindRowPositive = p.yombaPositive;
    c.doublerAvailable = p.doubler;
    // Points already on the card, so that an expectation which forgets to add them shows up.
    // targetChoicesMatchThePlainRecursion counts on this number for its target out of reach
    // (mostFinalTotal + 41); change both together.
    c.points = 40;
    return c;
}

} // namespace

// m_bruteForce has one value per tiny rule set, in the order of testing::tinyRuleSets(). Qt Test
// calls initTestCase before the other slots, so it is complete when the first test reads it, even
// if only one test was asked for.
class TestStrategy : public QObject {
    Q_OBJECT

    std::vector<double> m_bruteForce;

private slots:
    // The brute force of every tiny game at once, each on a thread of its own.
    void initTestCase()
    {
        const std::vector<RuleSet> sets = testing::tinyRuleSets();
        // Sized before the first thread starts: each thread writes its own element, so no lock is
        // needed, but a vector growing meanwhile would move the elements under them.
        m_bruteForce.resize(sets.size());
        std::vector<std::thread> threads;
        // The index is captured by value because the loop variable goes on changing while the
        // thread runs. The vectors are captured by reference and outlive the threads only thanks
        // to the joins below.
        for (std::size_t i = 0; i < sets.size(); ++i)
            threads.emplace_back([&, i] { m_bruteForce[i] = testing::bruteForceValue(sets[i]); });
        // Besides making the results complete, the join is required: destroying a std::thread that
        // is still joinable ends the program.
        for (std::thread& t : threads)
            t.join();
    }

    // The engine, with its reductions and without them, against the brute force.
    void tinyGamesMatchBruteForce_data()
    {
        // The row carries the set's place, which finds both the rules and the brute-force value,
        // so tinyRuleSets() must give the same order at each call.
        QTest::addColumn<int>("set");
        const std::vector<RuleSet> sets = testing::tinyRuleSets();
        for (int i = 0; i < static_cast<int>(sets.size()); ++i)
            QTest::addRow("%s", sets[i].name.c_str()) << i;
    }
    // Solves the same game twice, once with the default reductions and once with all three
    // switched off. Each result is held against the brute force and not against the other build,
    // so that an error common to both would still show.
    void tinyGamesMatchBruteForce()
    {
        QFETCH(int, set);
        const RuleSet rules = testing::tinyRuleSets()[set];
        const double brute = m_bruteForce[set];
        BuildOptions none;
        none.reductions = {false, false, false};
        // The temporary Rules and the Strategy built from it both live to the end of this
        // statement, and only the plain number is kept. The optional can be read directly because
        // no stop was asked for.
        const double reduced = Strategy::build(Rules(rules))->newGameValue();
        const double full = Strategy::build(Rules(rules), none)->newGameValue();
        // A float between 64 and 128 has steps of about 7.6e-6, so 1e-9 also shows that
        // newGameValue() is not rounded to float. Twelve decimals are printed because a difference
        // of this size would vanish in a shorter form.
        QVERIFY2(
            std::abs(reduced - brute) < 1e-9,
            qPrintable(QStringLiteral("%1 vs %2").arg(reduced, 0, 'f', 12).arg(brute, 0, 'f', 12)));
        QVERIFY2(
            std::abs(full - brute) < 1e-9,
            qPrintable(QStringLiteral("%1 vs %2").arg(full, 0, 'f', 12).arg(brute, 0, 'f', 12)));
    }

    // The turn at the start of a card, averaged over its first throw with the best choice after
    // it, gives back the card's stored value.
    void firstThrowAveragesToTheCardValue()
    {
        const Strategy& s = tinyTable("fives-sixes-chance");
        const KeepSpace& fs = KeepSpace::faces();
        const TurnStart card = s.newGame();
        double average = 0;
        // Throws are walked as counts of faces and not as sequences, 252 in place of 7776, so each
        // must be weighted: five equal dice come 1 time in 7776, five given different faces 120
        // times. Faces alone are enough because this game does not look at colours.
        for (int o = 0; o < fs.outcomes(); ++o)
            average +=
                fs.probability(o) * bestChoice(s, {card, diceOf(fs.counts(fs.fullBegin() + o)), 2});
        QVERIFY(std::abs(average - s.expectedTotal(card)) < 1e-4); // stored as float
    }

    // Choices come best first and the first is the position's value; scoring is worth what the
    // card gains plus the next card's value; a keep is worth the average over every throw of
    // the other dice (as sequences of faces and colours) of the best choice after it.
    void adviceAgreesWithThePositionsItLeadsTo_data()
    {
        QTest::addColumn<int>("position");
        for (int i = 0; i < static_cast<int>(std::size(kPositions)); ++i)
            QTest::addRow("%s", kPositions[i].name) << i;
    }
    void adviceAgreesWithThePositionsItLeadsTo()
    {
        QFETCH(int, position);
        const Position& at = kPositions[position];
        const Strategy& s = tinyTable(at.rules);
        const RuleSet& rules = s.rules();
        const InTurn p{cardOf(s, at), diceFrom(at.dice), at.rollsLeft};
        // Checked first, so that a slip in the position table is reported with the engine's reason
        // and not as an exception from advise().
        QVERIFY2(s.whyImpossible(p).empty(), s.whyImpossible(p).c_str());
        const std::vector<Choice> choices = s.advise(p);
        QVERIFY(
            std::is_sorted(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
                // Strictly greater, as is_sorted needs a strict order. Neighbours of equal worth
                // pass in either order.
                return a.expectedTotal > b.expectedTotal;
            }));
        QVERIFY(std::abs(choices.front().expectedTotal - s.expectedTotal(p)) < 1e-9);
        // With colours a die falls in 12 equally likely ways, six faces in two colours.
        const int kinds = rules.colours ? 12 : 6;
        // Only the first keep that throws two dice is followed, because each one costs up to 144
        // calls of advise(). As the choices come best first, it is the best of them.
        int keepsOfTwo = 0;
        for (const Choice& c : choices) {
            // A score is checked through the card it leads to, which needs no dice. The rest of
            // the loop body is for keeps.
            if (c.kind == Choice::Kind::Score) {
                QVERIFY(std::abs(c.expectedTotal -
                                 testing::valueAfterScoring(s, p, c.row, c.doubled)) < 1e-9);
                continue;
            }
            std::vector<int> held;
            for (int i = 0; i < kDice; ++i) {
                if (c.hold[i])
                    held.push_back(i);
            }
            const int thrown = kDice - static_cast<int>(held.size());
            // The counter goes up only when exactly two dice are thrown, since && skips its right
            // side otherwise. Keeps that throw three or more are left out, their sequences being
            // too many to walk.
            if (thrown > 2 || (thrown == 2 && keepsOfTwo++ > 0))
                continue;
            double sum = 0;
            int sequences = 0;
            // One code stands for one sequence of the thrown dice: 12 codes for one die with
            // colours, 144 for two, 6 and 36 without.
            for (int code = 0; code < (thrown == 1 ? kinds : kinds * kinds); ++code, ++sequences) {
                // A copy of the dice, so the held ones keep face and colour, with one roll fewer
                // left.
                InTurn next{p.card, p.dice, p.rollsLeft - 1};
                for (int i = 0, k = code, slot = 0; i < kDice; ++i) {
                    if (c.hold[i])
                        continue;
                    // Splits the code into the two thrown dice: the first takes the remainder, the
                    // second the quotient. With 12 kinds, code 31 gives 7 and 2, that is a pink
                    // two and a green three. With a single die the code is below kinds, so the
                    // remainder is the code itself.
                    const int kind = slot++ == 0 ? k % kinds : k / kinds;
                    next.dice.faces[i] = kind % 6 + 1;
                    // Without colours the kind stays below 6, so each thrown die becomes green, a
                    // colour the rules then pay no heed to.
                    next.dice.colours[i] = kind < 6 ? kGreen : kPink;
                }
                sum += bestChoice(s, next);
            }
            // Sequences are equally likely, so a plain average is right here, where counts of
            // faces would need weights.
            QVERIFY(std::abs(c.expectedTotal - sum / sequences) < 1e-9);
        }
    }

    // The chance of a new game to end above a target, against the brute force walking every
    // card to its end: below any total it is 1, above any 0, and on totals a game can make the
    // ties count half.
    void targetOfANewGameMatchesBruteForce_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("shift"); // from the expected total
        for (const RuleSet& r : testing::tinyRuleSets()) {
            // Targets on both sides of the expected total. Shifts 0 and 1 are neighbours on
            // purpose: with ties counted half, their chances differ by half the chance of ending
            // on the lower total plus half that of the higher, so a tie counted fully or not at
            // all would show.
            for (int shift : {-15, 0, 1, 20})
                QTest::addRow("%s %+d", r.name.c_str(), shift)
                    << QString::fromStdString(r.name) << shift;
        }
    }
    void targetOfANewGameMatchesBruteForce()
    {
        QFETCH(QString, set);
        QFETCH(int, shift);
        const Strategy& s = tinyTable(set.toStdString());
        const int target = static_cast<int>(std::lround(s.newGameValue())) + shift;
        const double chance = targetChance(s, s.newGame(), target, 2);
        const double brute = testing::bruteForceTargetChance(s.rules(), target);
        QVERIFY2(
            std::abs(chance - brute) < 1e-9,
            qPrintable(QStringLiteral("%1 vs %2").arg(chance, 0, 'f', 12).arg(brute, 0, 'f', 12)));
        // Makes sure the chosen targets are in real doubt. If the chance were 0 or 1, agreement
        // with the brute force would prove little.
        QVERIFY(chance > 0 && chance < 1);
        // Totals are at least 0, so each game ends above -1. One more than the most a game can
        // make is out of reach, with no tie possible either.
        QCOMPARE(targetChance(s, s.newGame(), -1), 1.0);
        QCOMPARE(targetChance(s, s.newGame(), mostFinalTotal(s) + 1), 0.0);
    }

    // Every choice inside a turn against the same recursion written plainly; best first, equal
    // chances by expected total; with every chance 1 or every chance 0 the order is advice's.
    void targetChoicesMatchThePlainRecursion_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("shift"); // from the card's expected total
        for (int i = 0; i < static_cast<int>(std::size(kPositions)); ++i) {
            for (int shift : {-12, 0, 25})
                QTest::addRow("%s %+d", kPositions[i].name, shift) << i << shift;
        }
    }
    void targetChoicesMatchThePlainRecursion()
    {
        QFETCH(int, position);
        QFETCH(int, shift);
        const Position& at = kPositions[position];
        const Strategy& s = tinyTable(at.rules);
        const InTurn p{cardOf(s, at), diceFrom(at.dice), at.rollsLeft};
        // Measured from this card's own expected total, which includes the 40 points it already
        // holds, so that the target is in play for positions of different games.
        const int target = static_cast<int>(std::lround(s.expectedTotal(p.card))) + shift;
        const std::vector<TargetChoice> got = targetChances(s, p, target, 2);
        const std::vector<Choice> advice = s.advise(p);
        QCOMPARE(got.size(), advice.size());
        std::vector<Choice> choices;
        // The plain recursion is given the choices in the solver's order, so plain[i] belongs to
        // got[i].
        for (const TargetChoice& c : got)
            choices.push_back(c.choice);
        const std::vector<double> plain =
            testing::plainTargetChances(s.rules(), p, choices, target);
        for (std::size_t i = 0; i < got.size(); ++i) {
            QVERIFY2(std::abs(got[i].chance - plain[i]) < 1e-9,
                     qPrintable(QStringLiteral("choice %1: %2 vs %3")
                                    .arg(i)
                                    .arg(got[i].chance, 0, 'f', 12)
                                    .arg(plain[i], 0, 'f', 12)));
            if (i > 0) {
                // A hair's slack, because two choices equal on paper can differ in the last bits
                // when their sums are added up in different orders.
                QVERIFY(got[i - 1].chance >= got[i].chance - 1e-12);
                if (std::abs(got[i - 1].chance - got[i].chance) < 1e-12)
                    QVERIFY(got[i - 1].choice.expectedTotal >= got[i].choice.expectedTotal);
            }
        }
        // -1 is passed for sure and the other target is past anything the card can reach: 40 +
        // mostFinalTotal is the utmost and the target is 1 more. With each chance the same, only
        // the expected total is left to order the choices, so they must match advise() place by
        // place.
        for (int beyond : {-1, mostFinalTotal(s) + 41}) { // the card holds 40
            const std::vector<TargetChoice> all = targetChances(s, p, beyond, 1);
            for (std::size_t i = 0; i < all.size(); ++i) {
                // QCOMPARE compares doubles relative to their size, so against 0.0 only an exact 0
                // passes.
                QCOMPARE(all[i].chance, beyond < 0 ? 1.0 : 0.0);
                QCOMPARE(all[i].choice.expectedTotal, advice[i].expectedTotal);
                QCOMPARE(all[i].choice.row, advice[i].row);
                QCOMPARE(all[i].choice.hold, advice[i].hold);
            }
        }
    }

    // A card's chance is the average over its first throw of the best choice's chance.
    void targetFirstThrowAveragesToTheCardChance()
    {
        const Strategy& s = tinyTable("fives-sixes-chance");
        const KeepSpace& fs = KeepSpace::faces();
        TurnStart card = s.newGame();
        const int target = static_cast<int>(std::lround(s.newGameValue())) + 5;
        double average = 0;
        for (int o = 0; o < fs.outcomes(); ++o)
            average += fs.probability(o) *
                       targetChances(s, {card, diceOf(fs.counts(fs.fullBegin() + o)), 2}, target, 1)
                           .front()
                           .chance;
        // Much finer than the 1e-4 allowed for expected totals: a chance has to be exact to double
        // precision and cannot come out of a float table.
        QVERIFY(std::abs(average - targetChance(s, card, target)) < 1e-12);
    }

    void impossiblePositionsAreRefused_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<TurnStart>("card");
        QTest::addColumn<bool>("possible");
        const Strategy& ys = tinyTable("yomba-sixes");
        const TurnStart start = ys.newGame();
        // Takes the card by value, so each row starts from the untouched card and differs from it
        // by the one change named.
        auto with = [](TurnStart c, auto&& change) {
            change(c);
            return c;
        };
        // Rows: Yomba, Sixes.
        QTest::newRow("new game") << "yomba-sixes" << start << true;
        QTest::newRow("a row short")
            << "yomba-sixes" << with(start, [](TurnStart& c) { c.usesLeft.pop_back(); }) << false;
        // Place 1 is Sixes, which is scored once, so it can have 1 or 0 uses left.
        QTest::newRow("two uses of a row scored once")
            << "yomba-sixes" << with(start, [](TurnStart& c) { c.usesLeft[1] = 2; }) << false;
        // With no row open there is no turn to play, hence no position.
        QTest::newRow("every row filled") << "yomba-sixes" << with(start, [](TurnStart& c) {
            c.usesLeft = {0, 0};
        }) << false;
        // The doubler goes only by scoring a row with it, so it must still be there while every
        // row is open.
        QTest::newRow("doubler gone before the first turn")
            << "yomba-sixes" << with(start, [](TurnStart& c) { c.doublerAvailable = false; })
            << false;
        QTest::newRow("Yomba open but more than 0")
            << "yomba-sixes" << with(start, [](TurnStart& c) { c.fiveKindRowPositive = true; })
            << false;
        QTest::newRow("Yomba at 50") << "yomba-sixes" << with(start, [](TurnStart& c) {
            c.usesLeft[0] = 0;
            c.fiveKindRowPositive = true;
        }) << true;
        // An upper total other than 0 has to come from a filled upper row, and Sixes is the only
        // one in this game.
        QTest::newRow("upper total with Sixes open")
            << "yomba-sixes" << with(start, [](TurnStart& c) { c.upperTotal = 6; }) << false;
        QTest::newRow("negative points")
            << "yomba-sixes" << with(start, [](TurnStart& c) { c.points = -1; }) << false;

        const Strategy& fs = tinyTable("fives-sixes-chance");
        const TurnStart fresh = fs.newGame();
        // A card with only Fives filled, so that its total, the tier flag and the doubler must all
        // be explained by that one score.
        auto fives = [&](int total, bool tier, bool doubler) {
            TurnStart c = fresh;
            c.usesLeft[0] = 0;
            c.upperTotal = total;
            c.upperTierPossible = tier;
            c.doublerAvailable = doubler;
            return c;
        };
        // Fives adds up fives, so 7 is no multiple it can reach.
        QTest::newRow("Fives at 7") << "fives-sixes-chance" << fives(7, false, true) << false;
        QTest::newRow("Fives at 15, tier kept")
            << "fives-sixes-chance" << fives(15, true, true) << true;
        // 15 is three fives, which keeps the tier within reach, so the lost flag contradicts the
        // total. With 10, two fives, the same flag is right.
        QTest::newRow("Fives at 15, tier lost")
            << "fives-sixes-chance" << fives(15, false, true) << false;
        QTest::newRow("Fives at 10, tier lost")
            << "fives-sixes-chance" << fives(10, false, true) << true;
        // Five fives make 25, so 50 takes the doubler, which therefore cannot still be on the
        // card.
        QTest::newRow("Fives doubled to 50 with the doubler there")
            << "fives-sixes-chance" << fives(50, true, true) << false;
        QTest::newRow("Fives doubled to 50")
            << "fives-sixes-chance" << fives(50, true, false) << true;
        // The doubler is gone and 55 is a multiple of five, so what rules this out is the limit of
        // 50.
        QTest::newRow("Fives above its most")
            << "fives-sixes-chance" << fives(55, true, false) << false;
    }
    void impossiblePositionsAreRefused()
    {
        QFETCH(QString, rules);
        QFETCH(TurnStart, card);
        QFETCH(bool, possible);
        const Strategy& s = tinyTable(rules.toLatin1().constData());
        const std::string why = s.whyImpossible(card);
        QVERIFY2(why.empty() == possible, why.c_str());
        bool threw = false;
        // The two ways of refusing must agree: expectedTotal() throws exactly when whyImpossible()
        // gives a reason. It is caught by hand because some rows expect no exception.
        try {
            s.expectedTotal(card);
        } catch (const std::invalid_argument&) {
            threw = true;
        }
        QCOMPARE(threw, !possible);
    }

    void impossibleDiceAreRefused()
    {
        const Strategy& s = tinyTable("flush-straight");
        const TurnStart start = s.newGame();
        // One step outside each range: faces run from 1 to 6 and rolls left from 0 to 2.
        const InTurn cases[] = {{start, diceFrom("7g1g1g1g1g"), 2},
                                {start, diceFrom("0g1g1g1g1g"), 2},
                                {start, diceFrom("1g1g1g1g1g"), 3},
                                {start, diceFrom("1g1g1g1g1g"), -1}};
        for (const InTurn& p : cases) {
            QVERIFY(!s.whyImpossible(p).empty());
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, s.advise(p));
        }
        // In a game that looks at colours a die has to be green or pink, so a single die with
        // colour 0 spoils the position.
        InTurn colourless{start, diceFrom("1g1g1g1g1g"), 2};
        colourless.dice.colours[2] = 0;
        QVERIFY(!s.whyImpossible(colourless).empty());
    }

    // Every state of the index is found again from its key, and a key is its own canonical form.
    void stateIndexFindsEveryStateFromItsKey_data()
    {
        QTest::addColumn<int>("set");
        const std::vector<RuleSet> sets = testing::tinyRuleSets();
        for (int i = 0; i < static_cast<int>(sets.size()); ++i)
            QTest::addRow("%s", sets[i].name.c_str()) << i;
    }
    void stateIndexFindsEveryStateFromItsKey()
    {
        QFETCH(int, set);
        const Rules rules(testing::tinyRuleSets()[set]);
        const RuleTables& t = rules.tables();
        const StateIndex index(t);
        // Counts the states met so far. Comparing it with layerBegin() shows that the layers
        // follow one another without gap or overlap, from 0 turns left up to the whole game.
        std::int64_t seen = 0;
        for (int left = 0; left <= index.turns(); ++left) {
            QCOMPARE(index.layerBegin(left), seen);
            for (int g : index.layerGroups(left)) {
                QCOMPARE(index.groupOf(index.groupKey(g)), g);
                for (int local = 0; local < index.groupSize(g); ++local, ++seen) {
                    // The group's key holds what its states share. The upper total and the tier
                    // flag, which tell them apart, are filled in from combo().
                    TurnKey k = index.groupKey(g);
                    std::tie(k.upper, k.tier) = index.combo(g, local);
                    QCOMPARE(turnsLeft(t, k), left);
                    QVERIFY(canonical(t, k) == k);
                    // The state's number is the group's offset plus its place in the group, the
                    // same sum by which turnWaysAverageToTheStateValue reads stored values.
                    QCOMPARE(index.find(k), index.offset(g) + local);
                }
            }
        }
        // Together with the checks above: the walk met as many states as the index says it has,
        // and the new game is found at start().
        QCOMPARE(seen, index.states());
        QCOMPARE(index.find(newGameKey(t)), index.start());
    }

    // A stored table holds one value per state in the index's order and is tied to its rules by
    // the fingerprint: both stay as they were, so tables already on disk (packaged or cached)
    // keep being read, and read right.
    void storedTablesKeepTheirFingerprintAndStateOrder_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<quint64>("fingerprint");
        QTest::addColumn<quint64>("order");
        // One pair per set of testRuleSets(), in that order: the fingerprint, then the hash of the
        // state order. A set added there needs its pair at the same place here.
        const std::pair<quint64, quint64> expected[] = {
            {0x494507bdf8e6a17eull, 0xa338ecddb98f8d4full},
            {0x7366a9ea3e5abb50ull, 0xddc11d7c6bc6278dull},
            {0x88c60662323cabe3ull, 0x1160386750833587ull},
            {0xa05fed3f58afaf31ull, 0xf592d2376f5af991ull},
            {0x3d6128087671e16cull, 0xdc306b345045ec63ull},
            {0x9db9f80cda9104e9ull, 0x8653e9eacfc50132ull},
            {0x4cc256e09b5c9119ull, 0x7f339f93a8fb1678ull},
            {0xb208e0f7c609af8aull, 0xde79219991600599ull},
        };
        const std::vector<RuleSet> sets = testing::testRuleSets();
        // A failed QCOMPARE leaves the function, so the loop below cannot read past the end of the
        // pairs.
        QCOMPARE(sets.size(), std::size(expected));
        for (int i = 0; i < static_cast<int>(sets.size()); ++i)
            QTest::addRow("%s", sets[i].name.c_str())
                << i << expected[i].first << expected[i].second;
    }
    void storedTablesKeepTheirFingerprintAndStateOrder()
    {
        QFETCH(int, set);
        QFETCH(quint64, fingerprint);
        QFETCH(quint64, order);
        const RuleTables t(testing::testRuleSets()[set]);
        const StateIndex index(t);
        // Everything that fixes where a value lies goes into one hash: the layers, the groups with
        // their offsets, and the place of each upper total. FNV-1a depends on the order of its
        // input, so reordering these calls changes the expected numbers as much as reordering the
        // states would.
        Fnv1a h;
        for (int left = 0; left <= index.turns(); ++left) {
            h.addNumber(index.layerBegin(left));
            for (int g : index.layerGroups(left)) {
                h.addNumber(g);
                h.addNumber(index.offset(g));
                for (int tier = 0; tier < 2; ++tier) {
                    // Asks for each total from 0 to the cap, the cap included, whether or not
                    // combo() lists it for this group, so what find() answers for the others is
                    // pinned too.
                    for (int u = 0; u <= t.upperCap(); ++u)
                        h.addNumber(index.find(g, u, tier != 0));
                }
            }
        }
        // The casts give both sides the same type: QCOMPARE wants that, and a 64-bit integer may
        // be unsigned long on one side and unsigned long long on the other.
        QCOMPARE(quint64(t.fingerprint()), fingerprint);
        QCOMPARE(quint64(h.value()), order);
    }

    // The game's rules have the properties that let the engine take its shortcuts, and only
    // Flush and Straight look at colours.
    void gameRulesAllowTheShortcuts()
    {
        const Rules rules(yombaRules());
        const RuleTables& t = rules.tables();
        QVERIFY(t.oneColourSummaryHolds());
        QVERIFY(t.colourSwapSymmetric());
        QVERIFY(t.fiveKindMatters());
        QVERIFY(t.bonusFlatBelowCap(false));
        QCOMPARE(t.upperCap(), 63);
        QCOMPARE(t.turns(), 15);
        for (int r = 0; r < t.rows(); ++r) {
            const int id = rules.ruleSet().rows[r].id;
            // Compares both ways: Flush and Straight must be marked as looking at colours, and no
            // other row may be.
            QCOMPARE(t.row(r).colourSensitive, id == RowFl || id == RowStr);
        }
    }

    void rulesThatBreakTheSolversAssumptionsAreRefused_data()
    {
        QTest::addColumn<RuleSet>("rules");
        RuleSet base = testing::tinyRuleSet("chance-sixes");
        // Each row breaks one rule of an otherwise good copy. The test sees only the type of the
        // exception, so a second fault in the same row would hide whether the intended one is
        // noticed.
        auto with = [&](auto&& change) {
            RuleSet r = base;
            change(r);
            return r;
        };
        QTest::newRow("no rows") << with([](RuleSet& r) { r.rows.clear(); });
        QTest::newRow("no score") << with([](RuleSet& r) { r.score = nullptr; });
        QTest::newRow("an upper row scored twice") << with([](RuleSet& r) { r.rows[1].uses = 2; });
        // Scores the first die alone, so the same five dice in another order would score
        // otherwise, while the tables know dice only by their counts.
        QTest::newRow("points that depend on the order of the dice") << with([](RuleSet& r) {
            r.score = [](int, const Dice& d, YombaRow, bool) { return RowScore{d.faces[0], 0}; };
        });
        QTest::newRow("negative points") << with([](RuleSet& r) {
            r.score = [](int, const Dice&, YombaRow, bool) { return RowScore{-1, 0}; };
        });
        // Switches to a game with colours to have more kinds of dice. Sums of cubes rarely
        // coincide, so far more than 255 different scores come up, and they are neither negative
        // nor dependent on the order of the dice, so neither of the two rules above is what
        // refuses them.
        QTest::newRow("more than 255 distinct scores in a row") << with([](RuleSet& r) {
            r = testing::tinyRuleSet("flush-straight");
            r.score = [](int, const Dice& d, YombaRow, bool) {
                int points = 0;
                for (int i = 0; i < kDice; ++i) {
                    const int kind = kindOf(d.faces[i], d.colours[i]) + 1;
                    points += kind * kind * kind;
                }
                return RowScore{points, 0};
            };
        });
        // This bonus grows with the total without end, so no cap exists above which all totals are
        // worth the same.
        QTest::newRow("a bonus that changes above the cap")
            << with([](RuleSet& r) { r.upperBonus = [](int total, bool) { return total; }; });
    }
    void rulesThatBreakTheSolversAssumptionsAreRefused()
    {
        QFETCH(RuleSet, rules);
        // The braces matter: written as a statement, Rules(rules) would declare a new variable
        // called rules and test nothing.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Rules{rules});
    }

    void tableRoundTripsThroughBytes()
    {
        const Strategy& s = tinyTable("yomba-sixes");
        const std::vector<std::byte> bytes = s.toBytes();
        std::string problem;
        // Read against rules compiled separately from those of the table, so the match rests on
        // the fingerprint and not on sharing one object.
        const std::optional<Strategy> back =
            Strategy::fromBytes(rulesOf("yomba-sixes"), bytes, &problem);
        QVERIFY2(back, problem.c_str());
        QVERIFY(back->toBytes() == bytes);
        QCOMPARE(back->newGameValue(), s.newGameValue());
        // A position in mid-turn has to read states after this turn, so it tests the stored floats
        // as well as the start value in the header.
        const InTurn p{s.newGame(), diceFrom("3g3p3g5p6p"), 1};
        QCOMPARE(back->advise(p).front().expectedTotal, s.advise(p).front().expectedTotal);
    }

    // Bytes: 0..3 magic, 4..7 version, 8..15 fingerprint, 16..23 states, 24..31 start value,
    // then a float per state, the states of the last turn first (all 0) and the new game last.
    void foreignOrDamagedBytesAreRefused_data()
    {
        QTest::addColumn<int>("keep");   // bytes kept (0: all, negative: all but so many)
        QTest::addColumn<int>("extra");  // bytes added
        QTest::addColumn<int>("at");     // where to change bytes (negative: from the end)
        QTest::addColumn<int>("flip");   // the bits to flip there, two bytes little-endian
        QTest::addColumn<bool>("other"); // read with other rules
        QTest::newRow("other rules") << 0 << 0 << 0 << 0 << true;
        QTest::newRow("truncated") << -1 << 0 << 0 << 0 << false;
        // 32 bytes are the whole header with no values after it; the next row lacks one byte even
        // of that.
        QTest::newRow("only the header") << 32 << 0 << 0 << 0 << false;
        QTest::newRow("short of a header") << 31 << 0 << 0 << 0 << false;
        // Four bytes more are one float too many, so the length no longer fits the number of
        // states.
        QTest::newRow("extended") << 0 << 4 << 0 << 0 << false;
        QTest::newRow("not a table") << 0 << 0 << 0 << 0xff << false;
        QTest::newRow("another format version") << 0 << 0 << 4 << 0x02 << false;
        QTest::newRow("another fingerprint") << 0 << 0 << 9 << 0x10 << false;
        QTest::newRow("another number of states") << 0 << 0 << 16 << 0x01 << false;
        // The low byte of the flip is 0, so only byte 31 changes, the top byte of the start value.
        // That moves its exponent by 16, a factor of 65536, and it no longer agrees with the new
        // game's entry in the table.
        QTest::newRow("start value off its table") << 0 << 0 << 30 << 0x0100 << false;
        // Changes bytes 34 and 35, the upper half of the first float. That value is 0, so the
        // flipped bits become 0x7fc00000, which is a NaN.
        QTest::newRow("a value not a number") << 0 << 0 << 34 << 0x7fc0 << false;
        // Reaches the top byte of the last float but one and turns its sign. The last float is
        // left alone: it is the new game's, and changing it would be caught by the start value
        // instead.
        QTest::newRow("a value below 0") << 0 << 0 << -6 << 0x8000 << false;
    }
    void foreignOrDamagedBytesAreRefused()
    {
        QFETCH(int, keep);
        QFETCH(int, extra);
        QFETCH(int, at);
        QFETCH(int, flip);
        QFETCH(bool, other);
        std::vector<std::byte> bytes = tinyTable("yomba-sixes").toBytes();
        // A negative count is added to an unsigned size and wraps round to the right result: with
        // -1 the table loses its last byte.
        if (keep != 0)
            bytes.resize(keep > 0 ? keep : bytes.size() + keep);
        bytes.resize(bytes.size() + extra);
        if (flip != 0) {
            // Worked out after the resizing, so places counted from the end refer to the bytes as
            // they will be read.
            const std::size_t i = at < 0 ? bytes.size() + at : at;
            bytes[i] ^= std::byte(flip & 0xff);
            bytes[i + 1] ^= std::byte(flip >> 8);
        }
        std::string problem;
        QVERIFY(!Strategy::fromBytes(rulesOf(other ? "yomba-dumper2" : "yomba-sixes"), bytes,
                                     &problem));
        // A refusal has to come with a reason.
        QVERIFY(!problem.empty());
    }

    void buildReportsProgressAndStops()
    {
        const Rules& rules = rulesOf("flush-straight-yomba");
        std::vector<double> seen;
        BuildOptions o;
        // Appends without a lock, so the test relies on reports coming one at a time.
        o.progress = [&](double f) { seen.push_back(f); };
        QVERIFY(Strategy::build(rules, o));
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QVERIFY(seen.front() > 0);
        QCOMPARE(seen.back(), 1.0);

        std::stop_source stop;
        seen.clear();
        o.stop = stop.get_token();
        // Asks for the stop from inside the first report. The build must then give no table and no
        // second report, and the one report it made must be short of 1, showing that it was still
        // under way.
        o.progress = [&](double f) {
            seen.push_back(f);
            stop.request_stop();
        };
        QVERIFY(!Strategy::build(rules, o));
        QCOMPARE(seen.size(), std::size_t(1));
        QVERIFY(seen.back() < 1);
    }

    // Games played by the strategy's own choices score, on average, what the table says, and do
    // not depend on the threads that play them.
    void simulatedGamesAverageToTheValue()
    {
        const Strategy& s = tinyTable("yomba-dumper2");
        const SimulationResult r = s.simulate(1000, 7, 2);
        // The standard error of the mean. The 1000 here has to stay equal to the number of games
        // asked for above.
        const double se = r.sd / std::sqrt(1000.0);
        // Three standard errors leave room for chance, and since the seed is fixed the outcome is
        // the same at each run: it changes only when the engine or its draws do.
        QVERIFY2(std::abs(r.mean - s.newGameValue()) < 3 * se,
                 qPrintable(QStringLiteral("mean %1, value %2, se %3")
                                .arg(r.mean)
                                .arg(s.newGameValue())
                                .arg(se)));
        const Strategy& coloured = tinyTable("flush-straight-yomba");
        // The same 50 games from the same seed on one thread and on three, compared game by game,
        // so the order of the scores may not depend on the threads either.
        QVERIFY(coloured.simulate(50, 3, 1).scores == coloured.simulate(50, 3, 3).scores);
    }

    // A seed is one set of games: the dice of its games' first throws are pinned here, each die
    // drawn face first, then colour.
    void aSeedGivesTheSameDice()
    {
        const RuleSet rules = testing::tinyRuleSet("flush-straight-yomba");
        QStringList firstThrows;
        std::mutex seen;
        // Scores at once in the first open row, so no die is thrown again and a game uses exactly
        // three throws of five dice. That keeps the dice of the later games at a fixed place in
        // the draws.
        const Policy policy = [&](const InTurn& p, std::mt19937_64&) {
            // Two rolls left and all three rows open happen together only at a game's first throw.
            if (p.rollsLeft == 2 && p.card.usesLeft == std::vector<int>{1, 1, 1}) {
                QString dice;
                for (int i = 0; i < kDice; ++i)
                    dice += QString::number(p.dice.faces[i]) +
                            QLatin1Char(p.dice.colours[i] == kPink ? 'p' : 'g');
                std::lock_guard lock(seen);
                firstThrows.push_back(dice);
            }
            // A Choice is a score unless its kind is set, so only the row needs filling in.
            Choice c;
            c.row = 0;
            for (int r = 0; r < 3; ++r) {
                if (p.card.usesLeft[r] > 0) {
                    c.row = r;
                    break;
                }
            }
            return c;
        };
        // Three games from seed 11 on one thread: with more threads the throws could be noted down
        // in another order.
        simulate(rules, policy, 3, 11, 1);
        QCOMPARE(firstThrows.join(QLatin1Char(' ')),
                 QStringLiteral("6p2p4p4p3g 3p3p6p5p1g 2g1p3p4p1p"));
    }

    // A worker pool whose threads the system will not all start runs its items on those it
    // has, and with none on the calling thread.
    void workerPoolGoesOnWithoutThreadsItCannotStart_data()
    {
        // How many threads the starter lets through before it throws.
        QTest::addColumn<int>("started");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("six") << 6;
    }
    // Every state of every tiny game: the ways its turn ends under the strategy's play sum to
    // one, and their worth averages to the state's value (colours, doubler, Yomba and upper bonus
    // included), so the forward walk takes the very choices the backward solve values.
    void turnWaysAverageToTheStateValue_data()
    {
        QTest::addColumn<QString>("set");
        for (const RuleSet& r : testing::tinyRuleSets())
            QTest::addRow("%s", r.name.c_str()) << QString::fromStdString(r.name);
    }
    void turnWaysAverageToTheStateValue()
    {
        QFETCH(QString, set);
        const Strategy& s = tinyTable(set.toStdString());
        const StateIndex& index = s.index();
        TurnSolver solver(s.tables(), index);
        // Starts at 1, since a card with no turn left has no ways for a turn to end.
        for (int t = 1; t <= index.turns(); ++t) {
            for (int g : index.layerGroups(t)) {
                for (int local = 0; local < index.groupSize(g); ++local) {
                    const auto [upper, tier] = index.combo(g, local);
                    double mass = 0, worth = 0;
                    for (const TurnWay& w : turnWays(s, solver, g, upper, tier)) {
                        QVERIFY(w.chance > 0);
                        mass += w.chance;
                        // A state does not include the points on the card, so a way is worth what
                        // it gains plus the stored value of the state it leads to.
                        worth += w.chance * (w.gained + s.storedValue(w.next));
                    }
                    // The chances are worked out in double and must add up almost exactly, while
                    // the worth below is compared with values stored as float and gets 1e-4.
                    QVERIFY(std::abs(mass - 1) < 1e-12);
                    QVERIFY2(std::abs(worth - s.storedValue(index.offset(g) + local)) < 1e-4,
                             qPrintable(QString::number(worth - s.storedValue(index.offset(g)))));
                }
            }
        }
    }

    // A seat's final total of a tiny game (three turns, so followed exactly) against the games
    // its strategy plays: the same mean as the table, and the same distribution up to the noise
    // of the games played.
    void finalTotalsMatchTheGamesPlayed_data()
    {
        QTest::addColumn<QString>("set");
        for (const RuleSet& r : testing::tinyRuleSets())
            QTest::addRow("%s", r.name.c_str()) << QString::fromStdString(r.name);
    }
    void finalTotalsMatchTheGamesPlayed()
    {
        QFETCH(QString, set);
        const Strategy& s = tinyTable(set.toStdString());
        const std::optional<FutureTable> f = FutureTable::build(s, 2);
        QVERIFY(f);
        WinEngine engine(s, *f, 1);
        const PointsDistribution d = engine.finalTotals(s.newGame());
        QVERIFY(std::abs(d.mass() - 1) < 1e-12);
        QVERIFY(std::abs(d.mean() - s.newGameValue()) < 1e-4);
        // The table of moments agrees with the distribution followed exactly.
        double var = 0;
        // p[i] is the chance of the total first + i, so the place has to be shifted by first
        // before it is compared with the mean.
        for (std::size_t i = 0; i < d.p.size(); ++i)
            var += d.p[i] * std::pow(d.first + static_cast<double>(i) - d.mean(), 2);
        // Relative to the variance, with a small fixed part so that a variance near 0 does not
        // demand an exact match.
        QVERIFY(std::abs(f->variance(s.index().start()) - var) < 1e-3 * var + 1e-6);
        std::map<int, double> played;
        std::mt19937_64 rng(7);
        constexpr int kGames = 40000;
        // Each game adds its share, so the map holds frequencies that sum to 1 and can be set
        // beside chances.
        for (int g = 0; g < kGames; ++g)
            played[s.playOut(s.newGame(), rng)] += 1.0 / kGames;
        // a and b are running sums, the chances of a total up to x, computed and played. The
        // largest gap between them is judged, because single totals are far noisier than their
        // sums.
        double a = 0, b = 0, worst = 0;
        for (int x = 0; x <= mostFinalTotal(s); ++x) {
            a += d.chanceOf(x);
            // Asks count() first, because reading a missing key with [] would add it to the map.
            b += played.count(x) ? played[x] : 0.0;
            worst = std::max(worst, std::abs(a - b));
        }
        // The noise of the played games shrinks with the square root of their number, so this
        // bound belongs to kGames: with fewer games it would have to be wider.
        QVERIFY2(worst < 0.012, qPrintable(QString::number(worst))); // about 1.6/sqrt(games)
    }

    // Ties shared: a tie of k seats counts 1/k.
    void chanceToWinSharesTies_data()
    {
        QTest::addColumn<QList<int>>("mine"); // totals, each as likely
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("second"); // empty: two seats
        QTest::addColumn<double>("chance");
        QTest::newRow("alone above") << QList<int>{100} << QList<int>{90} << QList<int>{} << 1.0;
        QTest::newRow("below") << QList<int>{80} << QList<int>{90} << QList<int>{} << 0.0;
        QTest::newRow("tie of two") << QList<int>{90} << QList<int>{90} << QList<int>{} << 0.5;
        QTest::newRow("tie of three")
            << QList<int>{90} << QList<int>{90} << QList<int>{90} << 1.0 / 3;
        // The seat below the tie takes no share, so this is a half and not a third.
        QTest::newRow("two tie above the third")
            << QList<int>{90} << QList<int>{90} << QList<int>{50} << 0.5;
        QTest::newRow("either side")
            << QList<int>{80, 100} << QList<int>{90} << QList<int>{} << 0.5;
        // 1/2 above both; 1/2 at 90 against {90, 95}: a tie half the time, else below.
        QTest::newRow("spread") << QList<int>{90, 100} << QList<int>{90, 95} << QList<int>{20}
                                << 0.5 + 0.5 * 0.5 * 0.5;
    }
    void chanceToWinSharesTies()
    {
        QFETCH(QList<int>, mine);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(double, chance);
        // Turns a list of equally likely totals into a distribution from the smallest to the
        // largest: {90, 95} becomes six entries starting at 90, with 0.5 in the first and the
        // last. A total listed twice gets two shares.
        const auto spread = [](const QList<int>& totals) {
            const int lo = *std::min_element(totals.begin(), totals.end());
            const int hi = *std::max_element(totals.begin(), totals.end());
            PointsDistribution d{lo, std::vector<double>(hi - lo + 1, 0.0)};
            for (int t : totals)
                d.p[t - lo] += 1.0 / totals.size();
            return d;
        };
        std::vector<PointsDistribution> others{spread(first)};
        // An empty list has no smallest total to read, so the second seat is added only when it
        // has totals.
        if (!second.isEmpty())
            others.push_back(spread(second));
        QVERIFY(std::abs(chanceToWin(spread(mine), others) - chance) < 1e-12);
    }

    // Every other seat finished and three turns at most: the chance to win is the target
    // solver's, exact (two seats: a tie with the leader counts half in both). Otherwise the
    // card's chance before its turn is the first throw's average of the best choice's.
    void chancesToWinInTheExactCaseAndBeforeATurn()
    {
        const Strategy& s = tinyTable("fives-sixes-chance");
        const std::optional<FutureTable> f = FutureTable::build(s, 1);
        WinEngine engine(s, *f, 1);
        const TurnStart card = s.newGame();
        // A card with every row filled is refused as a position to play, but here it stands for a
        // seat that has finished: only its points matter to the others.
        TurnStart done = card;
        std::fill(done.usesLeft.begin(), done.usesLeft.end(), 0);
        const int leader = static_cast<int>(std::lround(s.newGameValue())) + 3;
        done.points = leader;
        const InTurn p{card, diceFrom("55532"), 2};
        const std::vector<WinChoice> got = engine.chances({{card, done}, 0, p.dice, 2});
        const std::vector<TargetChoice> exact = targetChances(s, p, leader, 1);
        QCOMPARE(got.size(), exact.size());
        // Compared place by place, so the two solvers must agree on the order of the choices as
        // well as on their chances.
        for (std::size_t i = 0; i < got.size(); ++i)
            QVERIFY(std::abs(got[i].chance - exact[i].chance) < 1e-12);
        QVERIFY(std::abs(engine.chanceBeforeTurn({card, done}, 0) -
                         targetChance(s, card, leader, 1)) < 1e-12);

        // The other seat still to play: its distribution, not a target.
        const std::vector<TurnStart> seats{card, card};
        const KeepSpace& fs = KeepSpace::faces();
        double average = 0;
        for (int o = 0; o < fs.outcomes(); ++o) {
            const Dice dice = diceOf(fs.counts(fs.fullBegin() + o));
            // The front is the choice with the best chance, so this is the average over the first
            // throw of playing each throw to win.
            average += fs.probability(o) * engine.chances({seats, 0, dice, 2}).front().chance;
        }
        const double before = engine.chanceBeforeTurn(seats, 0);
        QVERIFY(std::abs(average - before) < 1e-9);
        QVERIFY(before > 0.5); // equal cards, and only the first seat plays to win
        // A seat alone at the board has nobody to lose to.
        QCOMPARE(engine.chances({{card}, 0, p.dice, 2}).front().chance, 1.0);
        // Seats are numbered from 0, so with two of them 2 is one past the end.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, engine.chances({seats, 2, p.dice, 2}));
    }

    void workerPoolGoesOnWithoutThreadsItCannotStart()
    {
        QFETCH(int, started);
        int calls = 0;
        const WorkerPool::Starter start = [&](std::function<void()> body) {
            // Throws on one call only, the one after `started` threads have begun, with the error
            // std::thread itself reports when the system is out of threads.
            if (calls++ == started)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(body));
        };
        WorkerPool pool(8, start);
        // Of the threads that did start, the pool is expected to work with half, rounded up, and
        // with the calling thread when there are none: 6 give 3, 1 gives 1, 0 gives 1.
        QCOMPARE(pool.size(), unsigned(std::max(1, started / 2 + started % 2)));
        std::vector<std::atomic<int>> runs(1000);
        std::atomic<unsigned> highest{0};
        pool.run(
            runs.size(),
            [&](unsigned w, std::size_t item) {
                ++runs[item];
                // Raises highest to this worker's number without a lock. A failed exchange loads
                // the current value into h, so the loop ends either when the number is stored or
                // when another worker has already stored one at least as high.
                for (unsigned h = highest; w > h && !highest.compare_exchange_weak(h, w);) {
                }
            },
            [] { return true; });
        // Each item ran exactly once: none was dropped with the threads that failed to start, and
        // none was handed out twice.
        QVERIFY(std::all_of(runs.begin(), runs.end(), [](const auto& n) { return n == 1; }));
        // Worker numbers stay below size(), so a caller can use them to index one slot per worker.
        QVERIFY(highest < pool.size());
    }
};

// Runs the tests without a GUI application, so no display is needed. The .moc include below must
// follow the class, since Q_OBJECT is used in a source file and its generated code needs the full
// definition.
QTEST_GUILESS_MAIN(TestStrategy)
#include "tst_strategy.moc"
