#include <QTest>

#include <cmath>
#include <random>
#include <stdexcept>

#include "bruteforce.h"
#include "strategy/review.h"
#include "strategy/strategy.h"
#include "testrules.h"

Q_DECLARE_METATYPE(yomba::strategy::InTurn)
Q_DECLARE_METATYPE(yomba::strategy::Choice)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<std::size_t>)

using namespace yomba;
using namespace yomba::strategy;
using testing::diceFrom;
using testing::rowOf;
using testing::tinyTable;

namespace {

// The games here: Flush, Straight and Yomba with colours, the doubler and the Yomba bonus (three
// turns); Yomba and Sixes for an upper row.
const Strategy& game()
{
    return tinyTable("flush-straight-yomba");
}

std::array<bool, kDice> holdFrom(const char* mask)
{
    std::array<bool, kDice> hold{};
    for (int i = 0; i < kDice; ++i)
        hold[i] = mask[i] == '1';
    return hold;
}

Choice keep(const std::array<bool, kDice>& hold)
{
    Choice c;
    c.kind = Choice::Kind::Keep;
    c.hold = hold;
    return c;
}

Choice score(const Strategy& s, int id, bool doubled = false)
{
    Choice c;
    c.row = rowOf(s.rules(), id);
    c.doubled = doubled;
    return c;
}

// What holding these dice is worth, from the positions every throw of the others (as a sequence
// of faces and colours) leads to.
double keepByThrows(const Strategy& s, const InTurn& p, const std::array<bool, kDice>& hold)
{
    const int kinds = s.rules().colours ? 2 * kFaces : kFaces;
    int sequences = 1;
    for (bool held : hold)
        sequences *= held ? 1 : kinds;
    double sum = 0;
    for (int code = 0; code < sequences; ++code) {
        InTurn next{p.card, p.dice, p.rollsLeft - 1};
        for (int i = 0, k = code; i < kDice; ++i) {
            if (hold[i])
                continue;
            next.dice.faces[i] = k % kinds % kFaces + 1;
            next.dice.colours[i] = k % kinds < kFaces ? kGreen : kPink;
            k /= kinds;
        }
        sum += s.expectedTotal(next);
    }
    return sum / sequences;
}

// What the choice taken is worth, worked out without advise(): scoring by the card it leaves, a
// keep by the throws after it.
double takenByItsOutcomes(const Strategy& s, const Decision& d)
{
    return d.taken.kind == Choice::Kind::Score
               ? testing::valueAfterScoring(s, d.position, d.taken.row, d.taken.doubled)
               : keepByThrows(s, d.position, d.taken.hold);
}

// One step of a scripted game: the dice as they lie, then a keep (the dice held) or a score.
struct Step {
    const char* dice;
    const char* hold; // nullptr: a score
    int row = 0;      // the row's id
    bool doubled = false;
    bool hinted = false;
};

struct Script {
    std::vector<Decision> decisions;
    double total = 0; // the points on the card after the last step
};

// The decisions of a player who meets these dice, his card kept as a player keeps it.
Script play(const Strategy& s, const std::vector<Step>& steps)
{
    Script out;
    TurnStart card = s.newGame();
    int rollsLeft = 2;
    for (const Step& step : steps) {
        const InTurn at{card, diceFrom(step.dice), rollsLeft};
        if (step.hold) {
            out.decisions.push_back({at, keep(holdFrom(step.hold)), step.hinted});
            --rollsLeft;
        } else {
            out.decisions.push_back({at, score(s, step.row, step.doubled), step.hinted});
            card = testing::afterScoring(s.rules(), card, at.dice, rowOf(s.rules(), step.row),
                                         step.doubled);
            rollsLeft = 2;
        }
    }
    out.total = card.points;
    return out;
}

// Two players of Flush, Straight and Yomba, three turns each. Ann: a doubled green straight, a
// Yomba, a Flush given up at once (130 + 50 + 0). Bob: a Yomba at once, five pink fours doubled
// in Flush for the Yomba bonus, a straight (50 + 250 + 40).
const std::vector<Step> kAnn = {
    {"2g3g4g5g1p", "11110"},        {"2g3g4g5g6g", nullptr, RowStr, true, true},
    {"6g6g6p6g1g", "11110"},        {"6g6g6p6g6p", nullptr, RowYomba},
    {"3g3p1g2g5g", nullptr, RowFl},
};
const std::vector<Step> kBob = {
    {"1g1g1g1g1g", nullptr, RowYomba, false, true},
    {"4p4p4p4p4p", nullptr, RowFl, true},
    {"1g2p3g4p6g", "11100", 0, false, true},
    {"1g2p3g4g5p", nullptr, RowStr},
};

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// Ann's decisions with every seat's card, Bob sitting second on a card of 50 points.
std::vector<Decision> annBesideBob(const Strategy& s)
{
    std::vector<Decision> decisions = play(s, kAnn).decisions;
    TurnStart bob = s.newGame();
    bob.points = 50;
    for (Decision& d : decisions)
        d.seats = {d.position.card, bob};
    return decisions;
}

// A die thrown: a face and a colour, fairly.
void throwDie(Dice& dice, int i, std::mt19937_64& rng)
{
    dice.faces[i] = int(rng() % kFaces) + 1;
    dice.colours[i] = rng() % 2 ? kGreen : kPink;
}

} // namespace

class TestReview : public QObject {
    Q_OBJECT

    double m_fresh = 0; // the brute force's value of a new game

    // Every figure of a player's review against the engine's values of the positions and the
    // choices' outcomes.
    void checkFigureByFigure(const PlayerReview& r, const std::vector<Decision>& decisions)
    {
        const Strategy& s = game();
        QCOMPARE(r.decisions.size(), decisions.size());
        QCOMPARE(r.expectedAfter.size(), decisions.size());
        QCOMPARE(r.bestPlay.size(), decisions.size());
        QVERIFY(near(r.freshExpectation, m_fresh));
        double lost = 0;
        int hints = 0;
        for (std::size_t k = 0; k < decisions.size(); ++k) {
            const Decision& d = decisions[k];
            const DecisionReview& dr = r.decisions[k];
            const double best = s.expectedTotal(d.position);
            const double taken = takenByItsOutcomes(s, d);
            QVERIFY(near(dr.best.expectedTotal, best));
            QVERIFY(near(dr.takenTotal, taken));
            if (near(best, taken)) {
                QCOMPARE(dr.cost, 0.0);
            } else {
                QVERIFY(near(dr.cost, best - taken));
            }
            QCOMPARE(dr.decision.hinted, d.hinted);
            QCOMPARE(r.expectedAfter[k], dr.takenTotal);
            QCOMPARE(r.bestPlay[k], dr.best.expectedTotal);
            lost += best - taken;
            hints += d.hinted ? 1 : 0;
        }
        QVERIFY(near(r.pointsLost, lost));
        QCOMPARE(r.hintsUsed, hints);
        QVERIFY(near(r.luck, r.expectedEnd - r.freshExpectation + r.pointsLost));
    }

private slots:
    void initTestCase() { m_fresh = testing::bruteForceValue(game().rules()); }

    // The review of one decision: a best choice costs exactly 0, ties included, and any other the
    // gap between the two expectations advise() gives; a keep is worth what the throws after it
    // are worth, whichever of equal dice it holds.
    void costIsTheGapToTheBestChoice_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<InTurn>("position");
        QTest::addColumn<bool>("tied"); // more than one choice is best
        const Strategy& fsy = game();
        TurnStart colourless = fsy.newGame();
        colourless.usesLeft = {0, 0, 1};
        colourless.doublerAvailable = false;
        colourless.points = 65;
        const Strategy& ys = tinyTable("yomba-sixes");
        TurnStart yombaAt50 = ys.newGame();
        yombaAt50.usesLeft[rowOf(ys.rules(), RowYomba)] = 0;
        yombaAt50.fiveKindRowPositive = true;
        yombaAt50.points = 50;

        const QString flushStraightYomba = QStringLiteral("flush-straight-yomba");
        QTest::newRow("sixes of both colours")
            << flushStraightYomba << InTurn{fsy.newGame(), diceFrom("6g6p6g6p1g"), 2} << false;
        QTest::newRow("two keeps best")
            << flushStraightYomba << InTurn{fsy.newGame(), diceFrom("6g6g3p3g3p"), 2} << true;
        QTest::newRow("only Yomba open: keeps by faces")
            << flushStraightYomba << InTurn{colourless, diceFrom("6g6p6g2g3p"), 1} << false;
        QTest::newRow("the last roll")
            << flushStraightYomba << InTurn{fsy.newGame(), diceFrom("1g2g3g4g5p"), 0} << false;
        QTest::newRow("five sixes with the Yomba bonus")
            << QStringLiteral("yomba-sixes") << InTurn{yombaAt50, diceFrom("6g6g6g6p6g"), 1}
            << false;
    }
    void costIsTheGapToTheBestChoice()
    {
        QFETCH(QString, rules);
        QFETCH(InTurn, position);
        QFETCH(bool, tied);
        const Strategy& s = tinyTable(rules.toLatin1().constData());
        const std::vector<Choice> choices = s.advise(position);
        const double front = choices.front().expectedTotal;
        int best = 0;
        for (const Choice& c : choices) {
            const PlayerReview r = reviewPlayer(s, "Ann", {{position, c}}, 0);
            const DecisionReview& dr = r.decisions.front();
            QCOMPARE(dr.takenTotal, c.expectedTotal);
            if (near(c.expectedTotal, front)) {
                ++best;
                QCOMPARE(dr.cost, 0.0);
                QCOMPARE(dr.best.kind, c.kind);
                QVERIFY(dr.best.hold == c.hold && dr.best.row == c.row &&
                        dr.best.doubled == c.doubled);
            } else {
                QCOMPARE(dr.cost, front - c.expectedTotal);
                QCOMPARE(dr.best.expectedTotal, front);
            }
            QCOMPARE(r.pointsLost, dr.cost);
        }
        QCOMPARE(best > 1, tied);

        // Every keep that throws one or two dice, valued by the throws after it.
        for (unsigned mask = 0; position.rollsLeft > 0 && mask + 1 < (1u << kDice); ++mask) {
            std::array<bool, kDice> hold{};
            for (int i = 0; i < kDice; ++i)
                hold[i] = (mask >> i) & 1;
            if (std::count(hold.begin(), hold.end(), false) > 2)
                continue;
            const PlayerReview r = reviewPlayer(s, "Ann", {{position, keep(hold)}}, 0);
            QVERIFY(near(r.decisions.front().takenTotal, keepByThrows(s, position, hold)));
        }
    }

    void choicesThatCannotBeMadeAreRefused_data()
    {
        QTest::addColumn<InTurn>("position");
        QTest::addColumn<Choice>("taken");
        const Strategy& s = game();
        TurnStart flushFilled = s.newGame();
        flushFilled.usesLeft[rowOf(s.rules(), RowFl)] = 0;
        flushFilled.doublerAvailable = false;
        const Dice dice = diceFrom("2g3g4g5g6p");
        QTest::newRow("a filled row") << InTurn{flushFilled, dice, 1} << score(s, RowFl);
        QTest::newRow("doubled with the doubler used")
            << InTurn{flushFilled, dice, 1} << score(s, RowStr, true);
        QTest::newRow("a keep after the last roll")
            << InTurn{s.newGame(), dice, 0} << keep(holdFrom("11110"));
        QTest::newRow("holding all five")
            << InTurn{s.newGame(), dice, 2} << keep(holdFrom("11111"));
        QTest::newRow("a face of 7")
            << InTurn{s.newGame(), diceFrom("7g3g4g5g6p"), 2} << score(s, RowStr);
    }
    void choicesThatCannotBeMadeAreRefused()
    {
        QFETCH(InTurn, position);
        QFETCH(Choice, taken);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 reviewPlayer(game(), "Ann", {{position, taken}}, 0));
        // The same from a game's log, where the players are reviewed side by side.
        GameLog log;
        log.start({"Ann", "Bob"});
        log.record(2, {position, taken});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, reviewGame(game(), log));
    }

    // A game of two players reviewed figure by figure: each expectation worked out from the
    // outcomes of the choices, the fresh game from the brute force, skill and luck from those.
    void gameOfTwoReviewedFigureByFigure()
    {
        const Strategy& s = game();
        const Script ann = play(s, kAnn);
        const Script bob = play(s, kBob);
        QCOMPARE(ann.total, 180.0);
        QCOMPARE(bob.total, 340.0);

        // Recorded as the turns go round.
        GameLog log;
        log.start({"Ann", "Bob"});
        const int order[] = {1, 1, 2, 1, 1, 2, 1, 2, 2};
        std::size_t next[3] = {0, 0, 0};
        for (int seat : order) {
            const Script& script = seat == 1 ? ann : bob;
            log.record(seat, script.decisions[next[seat]++]);
        }
        log.setTotal(1, ann.total);
        log.setTotal(2, bob.total);

        const GameReview review = reviewGame(s, log);
        QCOMPARE(review.players.size(), std::size_t(2));
        for (int seat = 1; seat <= 2; ++seat) {
            const PlayerReview& r = review.players[seat - 1];
            const Script& script = seat == 1 ? ann : bob;
            QCOMPARE(r.name, seat == 1 ? std::string("Ann") : std::string("Bob"));
            checkFigureByFigure(r, script.decisions);
            QVERIFY(r.finished);
            QCOMPARE(r.finalScore, script.total);
            QCOMPARE(r.expectedEnd, script.total);
            // After the last score nothing is left to chance: its expectation is the final total.
            QVERIFY(near(r.expectedAfter.back(), script.total));
            QVERIFY(near(r.luck, script.total - m_fresh + r.pointsLost));
        }
        const PlayerReview& a = review.players[0];
        std::vector<int> turns;
        for (const DecisionReview& dr : a.decisions)
            turns.push_back(dr.turn);
        QCOMPARE(turns, (std::vector<int>{1, 1, 2, 2, 3}));
        // Giving up the Flush with two rolls left costs points; the game had a best choice too.
        QVERIFY(a.decisions.back().cost > 0.1);
        QVERIFY(std::count_if(a.decisions.begin(), a.decisions.end(),
                              [](const DecisionReview& dr) { return dr.cost == 0; }) > 0);
        QCOMPARE(a.hintsUsed, 1);
        QCOMPARE(review.players[1].hintsUsed, 2);
    }

    // A game ended early: each player reviewed up to his last decision, luck reckoned to the
    // expectation there; a player who made none has nothing lost and no luck.
    void gameEndedEarlyReviewedToWhereItStopped()
    {
        const Strategy& s = game();
        const Script ann = play(s, {kAnn.begin(), kAnn.begin() + 3}); // a keep in turn 2
        const Script bob = play(s, {kBob.begin(), kBob.begin() + 2}); // after the score of turn 2
        GameLog log;
        log.start({"Ann", "Bob", "Cy"});
        for (const Decision& d : ann.decisions)
            log.record(1, d);
        for (const Decision& d : bob.decisions)
            log.record(2, d);
        log.setTotal(1, ann.total);
        log.setTotal(2, bob.total);

        const GameReview review = reviewGame(s, log);
        QCOMPARE(review.players.size(), std::size_t(3));
        for (int seat = 1; seat <= 2; ++seat) {
            const PlayerReview& r = review.players[seat - 1];
            const Script& script = seat == 1 ? ann : bob;
            checkFigureByFigure(r, script.decisions);
            QVERIFY(!r.finished);
            QCOMPARE(r.finalScore, script.total);
            QCOMPARE(r.expectedEnd, r.expectedAfter.back());
            QVERIFY(near(r.expectedEnd, takenByItsOutcomes(s, script.decisions.back())));
        }
        const PlayerReview& cy = review.players[2];
        QCOMPARE(cy.name, std::string("Cy"));
        QVERIFY(cy.decisions.empty() && cy.expectedAfter.empty() && !cy.finished);
        QCOMPARE(cy.expectedEnd, cy.freshExpectation);
        QCOMPARE(cy.pointsLost, 0.0);
        QCOMPARE(cy.luck, 0.0);
    }

    void gameLogKeepsEachSeatsDecisionsInOrder()
    {
        const Strategy& s = game();
        const Script ann = play(s, kAnn);
        GameLog log;
        QVERIFY(log.empty());
        log.start({"Ann", "Bob"});
        QCOMPARE(log.seats(), 2);
        QVERIFY(log.empty());
        log.record(1, ann.decisions[0]);
        log.record(2, ann.decisions[2]);
        log.record(1, ann.decisions[1]);
        log.setTotal(1, 130);
        QVERIFY(!log.empty());
        QCOMPARE(log.name(2), std::string("Bob"));
        QCOMPARE(log.decisions(1).size(), std::size_t(2));
        QCOMPARE(log.total(1), 130.0);
        QCOMPARE(log.total(2), 0.0);

        // An undone score comes back out of its own seat's decisions only.
        const std::optional<Decision> back = log.takeBack(1);
        QVERIFY(back && back->taken.kind == Choice::Kind::Score);
        QCOMPARE(log.decisions(1).size(), std::size_t(1));
        QCOMPARE(log.decisions(2).size(), std::size_t(1));
        QVERIFY(log.takeBack(1));
        QVERIFY(!log.takeBack(1));

        QVERIFY_THROWS_EXCEPTION(std::out_of_range, log.record(0, ann.decisions[0]));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, log.decisions(3));

        // A new game starts from nothing.
        log.start({"Cy"});
        QCOMPARE(log.seats(), 1);
        QCOMPARE(log.name(1), std::string("Cy"));
        QVERIFY(log.empty());
        log.clear();
        QCOMPARE(log.seats(), 0);
    }

    // A player's chance after each decision is the one of the choice he took, found among the
    // choices as the points review finds it; the best to win beside it; the drops add up in
    // percentage points, ties with the best costing nothing. The engine is told where he sits.
    void chancesAlongTheDecisions_data()
    {
        QTest::addColumn<double>("taken");  // the chance of the choice taken
        QTest::addColumn<double>("others"); // of every other choice
        QTest::addColumn<double>("best");
        QTest::addColumn<double>("lostEach");
        QTest::addColumn<bool>("swing"); // the first decision, against an even start

        QTest::newRow("every choice the best to win") << 0.6 << 0.3 << 0.6 << 0.0 << false;
        QTest::newRow("as likely as the best") << 0.4 << 0.4 << 0.4 << 0.0 << false;
        QTest::newRow("behind the best") << 0.25 << 0.4 << 0.4 << 15.0 << true;
    }

    void chancesAlongTheDecisions()
    {
        QFETCH(double, taken);
        QFETCH(double, others);
        QFETCH(double, best);
        QFETCH(double, lostEach);
        const Strategy& s = game();
        const std::vector<Decision> decisions = annBesideBob(s);
        std::size_t calls = 0;
        const ChanceSource source = [&](const SeatsPosition& p) {
            const Decision& d = decisions.at(calls++);
            [&] {
                QCOMPARE(p.current, 0);
                QCOMPARE(p.seats.size(), std::size_t(2));
                QCOMPARE(p.seats[1].points, 50.0);
                QCOMPARE(p.seats[0].points, d.position.card.points);
                QCOMPARE(p.dice.faces, d.position.dice.faces);
                QCOMPARE(p.rollsLeft, d.position.rollsLeft);
            }();
            std::vector<WinChoice> ranked;
            for (const Choice& c : s.advise({p.seats[0], p.dice, p.rollsLeft})) {
                const bool isTaken = c.kind == d.taken.kind &&
                                     (c.kind == Choice::Kind::Keep
                                          ? c.hold == d.taken.hold
                                          : c.row == d.taken.row && c.doubled == d.taken.doubled);
                ranked.push_back({c, isTaken ? taken : others});
            }
            std::stable_sort(
                ranked.begin(), ranked.end(),
                [](const WinChoice& a, const WinChoice& b) { return a.chance > b.chance; });
            return ranked;
        };
        const ChanceReview r = reviewChances(s, source, decisions, 1);
        QCOMPARE(calls, decisions.size());
        QCOMPARE(r.after, std::vector<double>(decisions.size(), taken));
        QCOMPARE(r.best, std::vector<double>(decisions.size(), best));
        QVERIFY(near(r.lost, lostEach * double(decisions.size())));
        QFETCH(bool, swing);
        QCOMPARE(r.swings, swing ? std::vector<std::size_t>{0} : std::vector<std::size_t>{});
    }

    void decisionsWithoutTheSeatsAreRefused()
    {
        const Strategy& s = game();
        const ChanceSource none = [](const SeatsPosition&) { return std::vector<WinChoice>(); };
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 reviewChances(s, none, play(s, kAnn).decisions, 1));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, reviewChances(s, none, annBesideBob(s), 3));
    }

    void decisiveSwings_data()
    {
        QTest::addColumn<std::vector<double>>("chances");
        QTest::addColumn<double>("start");
        QTest::addColumn<std::vector<std::size_t>>("swings");

        QTest::newRow("small moves only")
            << std::vector<double>{0.5, 0.6, 0.46, 0.5} << 0.5 << std::vector<std::size_t>{};
        QTest::newRow("the first against the start")
            << std::vector<double>{0.1, 0.15} << 0.5 << std::vector<std::size_t>{0};
        QTest::newRow("a move of exactly the threshold")
            << std::vector<double>{0.5, 0.65} << 0.5 << std::vector<std::size_t>{1};
        QTest::newRow("the three largest, up or down, in order")
            << std::vector<double>{0.5, 0.9, 0.2, 0.3, 0.95, 0.6} << 0.5
            << std::vector<std::size_t>{1, 2, 4};
        QTest::newRow("the earlier of equal moves") << std::vector<double>{0.8, 0.5, 0.8, 0.5, 0.8}
                                                    << 0.5 << std::vector<std::size_t>{0, 1, 2};
    }

    void decisiveSwings()
    {
        QFETCH(std::vector<double>, chances);
        QFETCH(double, start);
        QTEST(strategy::decisiveSwings(chances, start), "swings");
    }

    // A game of two played out by the engine: Ann takes the best choice to win each time, Bob
    // the best for points. Ann's choices cost no chance; the last score of the game leaves the
    // one who made it nothing to chance: 1 ahead, 0 behind, a half on a tie.
    void gameOfTwoPlayedToWin()
    {
        const Strategy& s = game();
        const std::optional<FutureTable> futures = FutureTable::build(s, 2);
        QVERIFY(futures);
        WinEngine engine(s, *futures, 2);
        std::mt19937_64 rng(7);
        GameLog log;
        log.start({"Ann", "Bob"});
        std::vector<TurnStart> cards{s.newGame(), s.newGame()};
        const int turns = 3;
        for (int turn = 0; turn < turns; ++turn) {
            for (int seat = 0; seat < 2; ++seat) {
                Dice dice;
                for (int i = 0; i < kDice; ++i)
                    throwDie(dice, i, rng);
                for (int rollsLeft = 2;; --rollsLeft) {
                    const InTurn at{cards[std::size_t(seat)], dice, rollsLeft};
                    const Choice c =
                        seat == 0 ? engine.chances({cards, seat, dice, rollsLeft}).front().choice
                                  : s.advise(at).front();
                    log.record(seat + 1, {at, c, false, cards});
                    if (c.kind == Choice::Kind::Score) {
                        cards[std::size_t(seat)] = testing::afterScoring(
                            s.rules(), cards[std::size_t(seat)], dice, c.row, c.doubled);
                        break;
                    }
                    for (int i = 0; i < kDice; ++i) {
                        if (!c.hold[i])
                            throwDie(dice, i, rng);
                    }
                }
            }
        }
        const std::optional<std::vector<ChanceReview>> review = reviewGameChances(s, *futures, log);
        QVERIFY(review);
        QCOMPARE(review->size(), std::size_t(2));
        for (int seat = 1; seat <= 2; ++seat) {
            const ChanceReview& r = (*review)[std::size_t(seat - 1)];
            QCOMPARE(r.after.size(), log.decisions(seat).size());
            QCOMPARE(r.best.size(), r.after.size());
            for (std::size_t i = 0; i < r.after.size(); ++i)
                QVERIFY(r.after[i] >= 0 && r.after[i] <= r.best[i] && r.best[i] <= 1 + 1e-9);
            QVERIFY(r.lost >= 0);
        }
        QCOMPARE((*review)[0].lost, 0.0);
        QCOMPARE((*review)[0].after, (*review)[0].best);
        const double ann = cards[0].points;
        const double bob = cards[1].points;
        QVERIFY(near((*review)[1].after.back(), bob > ann ? 1.0 : bob < ann ? 0.0 : 0.5));

        // Stopped, it gives nothing; alone at the board, there is nothing to give.
        std::stop_source stop;
        stop.request_stop();
        QVERIFY(!reviewGameChances(s, *futures, log, stop.get_token()));
        GameLog alone;
        alone.start({"Ann"});
        alone.record(1, log.decisions(1).front());
        QVERIFY(reviewGameChances(s, *futures, alone)->empty());
    }
};

QTEST_GUILESS_MAIN(TestReview)
#include "tst_review.moc"
