/*
 * Builds two complete strategy tables once, in initTestCase, and checks them from independent
 * sides. Expected totals are compared with fixed figures, with the mean of simulated games, with
 * averages over the throws that follow and with a recursion written out in the helpers. The
 * solver's reductions are held against its unreduced run, and whole games are played through the
 * turn flow, logged and reviewed. The tests read the two shared tables without changing them, so
 * their order does not matter once initTestCase has filled both.
 */
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "bruteforce.h"
#include "fakeboard.h"
#include "playthrough.h"
#include "strategy/gameposition.h"
#include "strategy/keepspace.h"
#include "strategy/review.h"
#include "strategy/ruletables.h"
#include "strategy/states.h"
#include "strategy/strategy.h"
#include "strategy/target.h"
#include "strategy/turnsolver.h"
#include "strategy/yombarules.h"
#include "testrules.h"

// QTest keeps data rows as QVariant, so a struct used in addColumn and QFETCH has to be known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(yomba::strategy::TurnStart)
Q_DECLARE_METATYPE(yomba::strategy::InTurn)

using namespace yomba;
using namespace yomba::strategy;
using testing::diceFrom;
using testing::rowOf;

// The whole tables of the game and of the published 15-row game, and what follows from them.
class TestStrategyTables : public QObject {
    Q_OBJECT

    std::optional<Strategy> m_yomba, m_fifteen;

    // Starts from a new game's card, closes the listed rows by setting their uses to 0 and then
    // sets the remaining fields directly. Nothing here checks the arguments against each other, so
    // a caller has to pass an upper total and flags that fit the filled rows.
    TurnStart yombaCard(std::initializer_list<int> filled, int upper, bool tier, bool yombaPositive,
                        bool doubler, int dumpersLeft = kDumperScores) const
    {
        TurnStart c = m_yomba->newGame();
        for (int id : filled)
            c.usesLeft[rowOf(m_yomba->rules(), id)] = 0;
        // The Dumper can be used several times, so its uses come from a count of their own and not
        // from the list of filled rows.
        c.usesLeft[rowOf(m_yomba->rules(), RowDumper)] = dumpersLeft;
        c.upperTotal = upper;
        c.upperTierPossible = tier;
        c.fiveKindRowPositive = yombaPositive;
        c.doublerAvailable = doubler;
        c.points = 100;
        return c;
    }

private slots:
    void initTestCase()
    {
        // Qt runs initTestCase before the first data function, which is why the _data functions
        // below may already dereference both optionals.
        m_yomba = Strategy::build(Rules(yombaRules()));
        m_fifteen = Strategy::build(Rules(testing::fifteenRowRules()));
    }

    void yombaValueToFourDecimals()
    {
        // Comparing rounded text fixes the tolerance: 373.07504 still prints as 373.0750, while
        // 373.0751 fails.
        QCOMPARE(QString::number(m_yomba->newGameValue(), 'f', 4), QStringLiteral("373.0750"));
        QCOMPARE(m_yomba->stats().states, std::int64_t(2504685));
        // One 4-byte float for each of the 2,504,685 states takes 10,018,740 bytes, which leaves
        // just under 6 million for the index. Values of 8 bytes would need 20,037,480 and break
        // the limit.
        QVERIFY(m_yomba->stats().tableBytes + m_yomba->stats().indexBytes <= 16'000'000);
    }

    void fifteenRowValueIsThePublishedOne()
    {
        QCOMPARE(QString::number(m_fifteen->newGameValue(), 'f', 2), QStringLiteral("248.44"));
    }

    void simulatedGamesAverageToTheValue_data()
    {
        QTest::addColumn<bool>("yomba");
        QTest::newRow("yomba") << true;
        QTest::newRow("fifteen rows") << false;
    }
    void simulatedGamesAverageToTheValue()
    {
        QFETCH(bool, yomba);
        const Strategy& s = yomba ? *m_yomba : *m_fifteen;
        const SimulationResult r = s.simulate(100000, 12345);
        // The standard error of the mean is sd / sqrt(n), so the 100000 here must stay equal to
        // the number passed to simulate. With an sd of 60, for example, it is about 0.19 and the
        // mean may be off by 0.57.
        const double se = r.sd / std::sqrt(100000.0);
        qInfo("mean %.4f, sd %.4f, value %.4f: %.2f standard errors", r.mean, r.sd,
              s.newGameValue(), (r.mean - s.newGameValue()) / se);
        QVERIFY(std::abs(r.mean - s.newGameValue()) < 3 * se);
    }

    // Each shortcut works a turn out exactly as the full computation (every coloured keep apart)
    // does, on states drawn from every layer of the game's table.
    void shortcutsMatchTheFullComputation()
    {
        const StateIndex& index = m_yomba->index();
        // The entry with every flag off is the full computation. It has to stay first, because the
        // results are compared with v[0].
        const Reductions variants[] = {{false, false, false},
                                       {true, true, true},
                                       {true, false, false},
                                       {true, true, false},
                                       {false, true, true}};
        std::vector<TurnSolver> solvers;
        for (const Reductions& r : variants)
            solvers.emplace_back(m_yomba->tables(), index, r);
        // The C++ standard fixes the output of this engine for a given seed, and a plain modulo
        // keeps the drawn states the same with any library.
        std::mt19937_64 rng(7);
        double worst = 0;
        for (int t = 1; t <= index.turns(); ++t) {
            const std::vector<int>& groups = index.layerGroups(t);
            for (int n = 0; n < 150; ++n) {
                const int g = groups[rng() % groups.size()];
                const auto [upper, tier] =
                    index.combo(g, static_cast<int>(rng() % index.groupSize(g)));
                std::vector<double> v;
                for (TurnSolver& solver : solvers) {
                    // Each solver gets the same state and reads the values of later states from
                    // the same stored table, so a difference can come only from its reductions.
                    // The state has to be set before solve is called.
                    solver.setState(g, upper, tier,
                                    [&](std::int64_t i) { return m_yomba->storedValue(i); });
                    v.push_back(solver.solve());
                }
                for (double x : v)
                    worst = std::max(worst, std::abs(x - v[0]));
            }
        }
        QVERIFY2(worst < 1e-9, qPrintable(QString::number(worst)));
    }

    // Averaged over the first throw, with the best choice after it, a turn gives back its card's
    // value: a new game, a card with the Yomba bonus live, a card with the second tier lost.
    void firstThrowAveragesToTheCardValue_data()
    {
        QTest::addColumn<TurnStart>("card");
        QTest::newRow("new game") << m_yomba->newGame();
        // Three each of the faces 1, 2 and 3 make the upper total of 18: 3 + 6 + 9.
        QTest::newRow("Yomba at 50, two dumpers")
            << yombaCard({RowOnes, RowTwos, RowThrees, Row3K, RowYomba}, 18, true, true, true, 2);
        QTest::newRow("tier lost, doubler used")
            << yombaCard({RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowFl, RowStr}, 50,
                         false, false, false, 1);
    }
    void firstThrowAveragesToTheCardValue()
    {
        QFETCH(TurnStart, card);
        const KeepSpace& cs = KeepSpace::coloured();
        double average = 0;
        // Full hands start at fullBegin() in the keep space, so outcome o is hand fullBegin() + o.
        // Its best choice, the front of the advice with two rolls left, is weighted by the
        // probability of throwing that hand.
        for (int o = 0; o < cs.outcomes(); ++o)
            average += cs.probability(o) *
                       m_yomba->advise({card, diceOf(cs.counts(cs.fullBegin() + o)), 2})
                           .front()
                           .expectedTotal;
        // Between 256 and 512 neighbouring floats lie about 0.00003 apart, so the 1e-9 used for
        // results worked out in double would be too strict here.
        QVERIFY(std::abs(average - m_yomba->expectedTotal(card)) < 1e-4); // stored as float
    }

    // On cards of the game: every choice of scoring is worth the card's gain plus the next
    // card's value, and every keep with up to three dice thrown is worth the average over every
    // throw of them of the best choice after it.
    void adviceAgreesWithThePositionsItLeadsTo_data()
    {
        QTest::addColumn<InTurn>("position");
        QTest::newRow("new game") << InTurn{m_yomba->newGame(), diceFrom("6g6p5g2p2g"), 2};
        QTest::newRow("four of a kind in both colours") << InTurn{
            yombaCard({RowOnes, RowTwos, RowThrees, Row3K, RowYomba}, 18, true, true, true, 2),
            diceFrom("4g4g4p1g5p"), 1};
        // Five 6s in the open Sixes row lift the upper total from 40 to 70, past the 63 where the
        // bonus begins. With no roll left, this position is about scoring alone.
        QTest::newRow("five sixes: Yomba bonus, last upper row")
            << InTurn{yombaCard({RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowYomba}, 40,
                                false, true, true, 1),
                      diceFrom("6g6g6g6g6g"), 0};
        QTest::newRow("a green straight")
            << InTurn{yombaCard({RowOnes, Row4K, RowFH, RowYomba}, 3, true, true, true, 0),
                      diceFrom("2g3g4g5g6g"), 1};
        QTest::newRow("mixed sixes with Flush open") << InTurn{
            yombaCard({RowOnes, RowTwos, Row3K, Row4K, RowFH, RowStr}, 12, true, false, true, 3),
            diceFrom("6g6g6g6p1g"), 2};
    }
    void adviceAgreesWithThePositionsItLeadsTo()
    {
        QFETCH(InTurn, position);
        const Strategy& s = *m_yomba;
        const std::vector<Choice> choices = s.advise(position);
        QVERIFY(std::abs(choices.front().expectedTotal - s.expectedTotal(position)) < 1e-9);
        int keepsOfThree = 0;
        for (const Choice& c : choices) {
            if (c.kind == Choice::Kind::Score) {
                QVERIFY(std::abs(c.expectedTotal -
                                 testing::valueAfterScoring(s, position, c.row, c.doubled)) < 1e-9);
                continue;
            }
            const int thrown = static_cast<int>(std::count(c.hold.begin(), c.hold.end(), false));
            // Three thrown dice mean 12 * 12 * 12 = 1728 calls of advise, so one such keep is
            // checked for each position. The counter moves only when exactly three dice are
            // thrown, since the && stops before it otherwise.
            if (thrown > 3 || (thrown == 3 && keepsOfThree++ > 0))
                continue;
            int sequences = 1;
            for (int i = 0; i < thrown; ++i)
                sequences *= kColouredKinds;
            double sum = 0;
            for (int code = 0; code < sequences; ++code) {
                InTurn next{position.card, position.dice, position.rollsLeft - 1};
                for (int i = 0, k = code; i < kDice; ++i) {
                    if (c.hold[i])
                        continue;
                    // The code is read as a number in base kColouredKinds, one digit per thrown
                    // die. The digit gives the face by its remainder and the colour by its half: 7
                    // is a pink 2, because 7 % 6 + 1 = 2 and 7 is not below 6.
                    next.dice.faces[i] = k % kColouredKinds % kFaces + 1;
                    next.dice.colours[i] = k % kColouredKinds < kFaces ? kGreen : kPink;
                    k /= kColouredKinds;
                }
                sum += s.advise(next).front().expectedTotal;
            }
            // The ordered sequences are equally likely, so the plain mean is the expectation. If
            // no die is thrown, sequences stays 1.
            QVERIFY(std::abs(c.expectedTotal - sum / sequences) < 1e-9);
        }
    }

    // Games of six played through the turn flow, by the best choice and now and then by any
    // other: every position the game shows is one the engine can value, and each player's review
    // ends at the Grand total the game gave him.
    void playedGamesReviewToTheirTotals_data()
    {
        QTest::addColumn<int>("seed");
        for (int seed = 1; seed <= 3; ++seed)
            QTest::addRow("seed %d", seed) << seed;
    }
    void playedGamesReviewToTheirTotals()
    {
        QFETCH(int, seed);
        const Strategy& s = *m_yomba;
        GameState gs;
        FakeBoard board(gs, seed);
        const SeatChoice names = {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"};
        seatPlayers(gs, names);
        gs.noGameRunning = true;
        std::mt19937_64 rng(seed);
        GameLog log;
        int positions = 0;
        try {
            testing::playThrough(gs, board, log, [&](const InTurn& p) {
                ++positions;
                // QFAIL returns without a value and cannot be used in a lambda that must return a
                // Choice. The exception carries the reason out to the catch below.
                if (const std::string why = s.whyImpossible(p); !why.empty())
                    throw std::runtime_error("seat " + std::to_string(gs.currentPlayer) + ": " +
                                             why);
                const std::vector<Choice> choices = s.advise(p);
                // About one position in four gets a random choice, which may by chance be the best
                // one too. These detours are what lets the review find lost points at the end.
                return rng() % 4 == 0 ? choices[rng() % choices.size()] : choices.front();
            });
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QVERIFY(gs.noGameRunning);
        // Each seat makes fifteen scores, and each score takes at least one decision.
        QVERIFY(positions >= kSeats * 15);

        const GameReview review = reviewGame(s, log);
        double lost = 0;
        for (int seat = 1; seat <= kSeats; ++seat) {
            const PlayerReview& r = review.players[seat - 1];
            const double grand = gs.scores[seat][RowGrand];
            QCOMPARE(r.name, gs.playerNames[seat]);
            QCOMPARE(r.finalScore, grand);
            QVERIFY(r.finished);
            QCOMPARE(r.decisions.back().turn, 15);
            // After the last score no throw is left to come, so the expected total has to be the
            // Grand total itself.
            QVERIFY2(std::abs(r.expectedAfter.back() - grand) < 1e-6,
                     qPrintable(QStringLiteral("seat %1: %2 expected after the last score, %3 "
                                               "on the board")
                                    .arg(seat)
                                    .arg(r.expectedAfter.back(), 0, 'f', 6)
                                    .arg(grand)));
            lost += r.pointsLost;
        }
        QVERIFY(lost > 0);
    }

    // Three turns left on the game's rules: every choice's chance to end above a target against
    // the same recursion written plainly, every card by its points and fields as they stand.
    void targetOfThreeTurnsMatchesThePlainRecursion_data()
    {
        QTest::addColumn<InTurn>("position");
        QTest::addColumn<int>("shift"); // from the card's expected total
        const RuleSet& rs = m_yomba->rules();
        // The counterpart of yombaCard: it closes everything first and then opens the listed rows
        // for one use each. The listed rows and the dumpers together have to come to three turns.
        auto open = [&](std::initializer_list<int> ids, int dumpers) {
            TurnStart c = m_yomba->newGame();
            std::fill(c.usesLeft.begin(), c.usesLeft.end(), 0);
            for (int id : ids)
                c.usesLeft[rowOf(rs, id)] = 1;
            c.usesLeft[rowOf(rs, RowDumper)] = dumpers;
            return c;
        };
        TurnStart fives = open({RowFives, RowYomba}, 1); // 7 short of the bonus, doubler there
        fives.upperTotal = 56;
        fives.points = 190;
        QTest::newRow("Fives, Yomba, Dumper") << InTurn{fives, diceFrom("5g5p2g6p1p"), 2} << 15;
        TurnStart colours = open({RowSixes, RowFl, RowStr}, 0);
        colours.upperTotal = 63;
        colours.doublerAvailable = false;
        colours.points = 230;
        QTest::newRow("Sixes, Flush, Straight") << InTurn{colours, diceFrom("6g6p3g4g5p"), 1} << 10;
        TurnStart dumpers = open({}, 3);
        dumpers.upperTotal = 70;
        dumpers.upperTierPossible = false;
        dumpers.points = 250;
        QTest::newRow("Dumper three times") << InTurn{dumpers, diceFrom("6g6g6p4g1p"), 2} << 5;
    }
    void targetOfThreeTurnsMatchesThePlainRecursion()
    {
        QFETCH(InTurn, position);
        QFETCH(int, shift);
        QVERIFY2(m_yomba->whyImpossible(position).empty(),
                 m_yomba->whyImpossible(position).c_str());
        // Taking the target relative to the card's own expected total keeps the chances away from
        // 0 and 1, where two different computations would agree too easily. The last check holds
        // the best chance to that.
        const int target =
            static_cast<int>(std::lround(m_yomba->expectedTotal(position.card))) + shift;
        const std::vector<TargetChoice> got = targetChances(*m_yomba, position, target);
        // The plain recursion gets the same choices in the same order, so index i means one choice
        // in both results.
        std::vector<Choice> choices;
        for (const TargetChoice& c : got)
            choices.push_back(c.choice);
        const std::vector<double> plain =
            testing::plainTargetChances(m_yomba->rules(), position, choices, target);
        for (std::size_t i = 0; i < got.size(); ++i)
            QVERIFY2(std::abs(got[i].chance - plain[i]) < 1e-9,
                     qPrintable(QStringLiteral("choice %1: %2 vs %3")
                                    .arg(i)
                                    .arg(got[i].chance, 0, 'f', 12)
                                    .arg(plain[i], 0, 'f', 12)));
        QVERIFY2(got.front().chance > 0.05 && got.front().chance < 0.95,
                 qPrintable(QString::number(got.front().chance)));
    }

    void tableRoundTripsThroughBytes()
    {
        const std::vector<std::byte> bytes = m_yomba->toBytes();
        const std::optional<Strategy> back = Strategy::fromBytes(Rules(yombaRules()), bytes);
        QVERIFY(back);
        QVERIFY(back->toBytes() == bytes);
        // Bytes written for one set of rules must be refused under another, or a table would be
        // read with the wrong rows.
        QVERIFY(!Strategy::fromBytes(Rules(testing::fifteenRowRules()), bytes));
    }
};

QTEST_GUILESS_MAIN(TestStrategyTables)
#include "tst_strategytables.moc"
