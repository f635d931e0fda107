#include <QTest>

#include <cmath>
#include <set>

#include "computerchecks.h"
#include "gamestate.h"
#include "strategy/computer.h"
#include "strategy/target.h"
#include "strategy/yombarules.h"
#include "testrules.h"
#include "turn.h"

Q_DECLARE_METATYPE(yomba::strategy::ComputerLevel)
Q_DECLARE_METATYPE(yomba::strategy::InTurn)
Q_DECLARE_METATYPE(yomba::strategy::Choice)
Q_DECLARE_METATYPE(std::vector<yomba::strategy::ComputerStep>)

using namespace yomba;
using namespace yomba::strategy;
using testing::diceFrom;
using testing::rowOf;
using testing::tinyTable;

namespace {

ComputerPlayer playerOf(ComputerLevel level, const std::string& rules, bool withTable)
{
    ComputerPlayer p(level, testing::tinyRuleSet(rules));
    if (withTable)
        p.setTable(&tinyTable(rules));
    return p;
}

QByteArray joined(const std::vector<std::string>& lines)
{
    QByteArray out;
    for (const std::string& l : lines)
        out += QByteArray::fromStdString(l) + '\n';
    return out;
}

// A card of the game's rules with the given rows filled (ids) and the rest open.
TurnStart gameCard(std::initializer_list<int> filled, int dumpersLeft = kDumperScores,
                   bool doubler = true, bool yombaPositive = false)
{
    const RuleSet rules = yombaRules();
    TurnStart c;
    for (const RowRule& r : rules.rows)
        c.usesLeft.push_back(r.uses);
    for (int id : filled)
        c.usesLeft[rowOf(rules, id)] = 0;
    c.usesLeft[rowOf(rules, RowDumper)] = dumpersLeft;
    c.doublerAvailable = doubler;
    c.fiveKindRowPositive = yombaPositive;
    return c;
}

Choice keep(const char* mask) // "11000": hold dice 1 and 2
{
    Choice c;
    c.kind = Choice::Kind::Keep;
    for (int i = 0; i < kDice; ++i)
        c.hold[i] = mask[i] == '1';
    return c;
}

Choice score(int id, bool doubled)
{
    Choice c;
    c.row = rowOf(yombaRules(), id);
    c.doubled = doubled;
    return c;
}

// Every seat's rows but one upper row and the Yomba row filled: the game comes down to a turn.
constexpr std::initializer_list<int> kAllButYomba = {
    RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K, Row4K, RowFH, RowFl, RowStr};

} // namespace

class TestComputer : public QObject {
    Q_OBJECT

private slots:
    void levelsGoByTheirNames()
    {
        QCOMPARE(QString::fromLatin1(levelName(ComputerLevel::Beginner)),
                 QStringLiteral("Beginner"));
        QCOMPARE(QString::fromLatin1(levelName(ComputerLevel::Casual)), QStringLiteral("Casual"));
        QCOMPARE(QString::fromLatin1(levelName(ComputerLevel::Expert)), QStringLiteral("Expert"));
        for (ComputerLevel level : kComputerLevels)
            QCOMPARE(levelNamed(levelName(level)), std::optional(level));
        QVERIFY(!levelNamed("expert"));
        QVERIFY(!levelNamed(""));
    }

    // In every position the games reach, each level's choice is legal and its own: Expert the
    // engine's best, Casual near the best without a needless 0, Beginner (and every level
    // without a table) the rule of thumb. The Yomba and Dumper game, a thousand games, has the
    // doubler, the Yomba bonus, a row scored twice and many rows that score 0 near the best; the
    // others add colours, both upper tiers, and a Dumper ahead of another row in the card.
    void everyChoiceIsLegalAndTheLevels_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("zeroRowsNearBest");
        QTest::addColumn<ComputerLevel>("level");
        QTest::addColumn<bool>("withTable");
        struct Game {
            const char* rules;
            int games;
            bool zeroRowsNearBest;
        };
        for (const Game& g :
             {Game{"yomba-dumper2", 1000, true}, Game{"flush-straight", 300, false},
              Game{"fives-sixes-chance", 300, false}, Game{"chance-sixes", 300, false}}) {
            for (ComputerLevel level : kComputerLevels) {
                for (bool withTable : {true, false}) {
                    QTest::addRow("%s, %s, %s", g.rules, levelName(level),
                                  withTable ? "table" : "no table")
                        << QString::fromLatin1(g.rules) << g.games << g.zeroRowsNearBest << level
                        << withTable;
                }
            }
        }
    }
    void everyChoiceIsLegalAndTheLevels()
    {
        QFETCH(QString, rules);
        QFETCH(int, games);
        QFETCH(bool, zeroRowsNearBest);
        QFETCH(ComputerLevel, level);
        QFETCH(bool, withTable);
        const ComputerPlayer player = playerOf(level, rules.toStdString(), withTable);
        QCOMPARE(player.playsByRuleOfThumb(), level == ComputerLevel::Beginner || !withTable);
        const testing::LevelCheck check = testing::checkLevel(player, games, 11);
        QVERIFY2(check.failures.empty(), joined(check.failures).constData());
        QCOMPARE(check.games.games, std::uint64_t(games));
        QVERIFY(check.positions >= 2 * games);
        if (player.playsByRuleOfThumb())
            return;
        if (level == ComputerLevel::Casual) {
            // It strays from the best, and meets the rows it must leave alone.
            QVERIFY(check.offBest > check.positions / 20);
            QVERIFY(!zeroRowsNearBest || check.zeroRowTraps > check.positions / 20);
            return;
        }
        const double value = tinyTable(rules.toStdString()).newGameValue();
        const double se = check.games.sd / std::sqrt(double(games));
        QVERIFY2(std::abs(check.games.mean - value) < 3 * se,
                 qPrintable(QStringLiteral("mean %1, value %2").arg(check.games.mean).arg(value)));
    }

    // Casual, at one position many times: the best about three times in four, otherwise one of
    // several near-best choices, each within the margin.
    void casualPlaysTheBestMostOfTheTime()
    {
        const Strategy& s = tinyTable("yomba-dumper2");
        const InTurn p{s.newGame(), diceFrom("66552"), 2};
        const std::vector<Choice> advice = s.advise(p);
        std::mt19937_64 rng(3);
        int best = 0;
        std::set<int> others;
        const int draws = 4000;
        for (int n = 0; n < draws; ++n) {
            const Choice c = casualChoice(s.rules(), p, advice, rng);
            const auto at = std::find_if(advice.begin(), advice.end(), [&](const Choice& a) {
                return testing::sameChoice(a, c);
            });
            QVERIFY(at != advice.end());
            QVERIFY(at->expectedTotal >= advice.front().expectedTotal - kCasualMargin);
            if (at == advice.begin())
                ++best;
            else
                others.insert(int(at - advice.begin()));
        }
        QVERIFY2(std::abs(best - kCasualBest * draws) < 0.03 * draws,
                 qPrintable(QString::number(best)));
        QVERIFY(others.size() >= 3);
    }

    // A game is the same for the same seed whatever the threads, chance and all.
    void gamesDependOnTheSeedAlone()
    {
        const ComputerPlayer casual = playerOf(ComputerLevel::Casual, "yomba-dumper2", true);
        const SimulationResult one = simulate(casual, 200, 4, 1);
        QVERIFY(one.scores == simulate(casual, 200, 4, 3).scores);
        QVERIFY(one.scores != simulate(casual, 200, 5, 1).scores);
    }

    // The Expert plays the strategy's own games: on one seed the same dice, the same choices,
    // the same totals as the strategy's simulation, in games with colours and without.
    void expertPlaysTheSimulatedGames_data()
    {
        QTest::addColumn<QString>("rules");
        for (const char* name : {"flush-straight-yomba", "yomba-dumper2", "flush-straight"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void expertPlaysTheSimulatedGames()
    {
        QFETCH(QString, rules);
        const ComputerPlayer expert = playerOf(ComputerLevel::Expert, rules.toStdString(), true);
        const Strategy& table = tinyTable(rules.toStdString());
        for (std::uint64_t seed : {1, 2, 3})
            QVERIFY(simulate(expert, 300, seed, 2).scores == table.simulate(300, seed, 2).scores);
    }

    void ruleOfThumb_data()
    {
        QTest::addColumn<InTurn>("position");
        QTest::addColumn<Choice>("expected");
        const TurnStart fresh = gameCard({});
        QTest::newRow("the face it has most of")
            << InTurn{fresh, diceFrom("2g3p3g5p3g"), 2} << keep("01101");
        QTest::newRow("the higher face on equal counts")
            << InTurn{fresh, diceFrom("2g6p5g2p6g"), 2} << keep("01001");
        QTest::newRow("three of a face over a higher pair")
            << InTurn{fresh, diceFrom("6g3p3g6p3g"), 1} << keep("01101");
        QTest::newRow("a straight at once, doubled")
            << InTurn{fresh, diceFrom("2g3p4g5p6g"), 2} << score(RowStr, true);
        QTest::newRow("a straight without the doubler")
            << InTurn{gameCard({}, 3, false), diceFrom("2g3p4g5p6g"), 2} << score(RowStr, false);
        QTest::newRow("five of a face in the Yomba row, doubled")
            << InTurn{fresh, diceFrom("4g4p4g4p4g"), 2} << score(RowYomba, true);
        QTest::newRow("five of a face with the bonus in another row")
            << InTurn{gameCard({RowYomba, Row3K, RowFH, RowSixes}, 3, true, true),
                      diceFrom("6g6p6g6p6g"), 2}
            << score(Row4K, true);
        QTest::newRow("a full house of 42 at once")
            << InTurn{gameCard({RowYomba}), diceFrom("6g5p6g5p6g"), 2} << score(RowFH, true);
        QTest::newRow("last roll: a row over the Dumper on equal pay")
            << InTurn{fresh, diceFrom("6g6p6g2p1g"), 0} << score(Row3K, false);
        QTest::newRow("last roll: the Dumper when it pays most")
            << InTurn{gameCard(kAllButYomba), diceFrom("6g5p4g3p1g"), 0} << score(RowDumper, false);
        QTest::newRow("nothing pays: the first open row")
            << InTurn{gameCard({RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K,
                                Row4K, RowFH, RowFl},
                               0),
                      diceFrom("1g1p2g2p3g"), 0}
            << score(RowStr, false);
        QTest::newRow("last turn: the doubler on whatever pays")
            << InTurn{gameCard({RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K,
                                Row4K, RowFH, RowFl, RowStr, RowYomba},
                               1),
                      diceFrom("1g1p2g2p3g"), 0}
            << score(RowDumper, true);
    }
    void ruleOfThumb()
    {
        QFETCH(InTurn, position);
        QFETCH(Choice, expected);
        const Choice c = strategy::ruleOfThumb(yombaRules(), position);
        QVERIFY(testing::sameChoice(c, expected));
        // Beginner needs no table, and any level plays so while there is none.
        std::mt19937_64 rng(1);
        for (ComputerLevel level : kComputerLevels)
            QVERIFY(testing::sameChoice(ComputerPlayer(level).choose(position, rng), expected));
    }

    void ruleOfThumbRefusesPositionsThatCannotBe()
    {
        const InTurn good{gameCard({}), diceFrom("1g2g3g4g5g"), 2};
        InTurn over = good;
        std::fill(over.card.usesLeft.begin(), over.card.usesLeft.end(), 0);
        InTurn face = good;
        face.dice.faces[3] = 7;
        InTurn rolls = good;
        rolls.rollsLeft = 3;
        InTurn rows = good;
        rows.card.usesLeft.pop_back();
        for (const InTurn& p : {over, face, rolls, rows})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, strategy::ruleOfThumb(yombaRules(), p));
    }

    // With every other seat finished the Expert plays to end above the leader, on a position where
    // that is not the play for points; while a seat is still to play, or alone, it plays for
    // points, and Casual plays as it does alone.
    void expertPlaysToWinOnceTheOthersHaveFinished()
    {
        const std::string name = "yomba-dumper2";
        const Strategy& s = tinyTable(name);
        const ComputerPlayer expert = playerOf(ComputerLevel::Expert, name, true);
        const ComputerPlayer casual = playerOf(ComputerLevel::Casual, name, true);
        auto same = [](const Choice& a, const Choice& b) {
            return a.kind == b.kind && a.hold == b.hold && a.row == b.row && a.doubled == b.doubled;
        };
        // The first new-game throw and target where the two plays differ.
        std::optional<InTurn> where;
        int target = 0;
        const TurnStart card = s.newGame();
        for (int t = 30; t <= 120 && !where; t += 5) {
            for (int d = 0; d < 6 * 6 * 6 * 6 * 6 && !where; d += 7) {
                InTurn p{card, {}, 2};
                for (int i = 0, rest = d; i < kDice; ++i, rest /= 6)
                    p.dice.faces[i] = 1 + rest % 6;
                if (!same(targetChances(s, p, t, 1).front().choice, s.advise(p).front())) {
                    where = p;
                    target = t;
                }
            }
        }
        QVERIFY(where);
        const InTurn& p = *where;
        const Choice toWin = targetChances(s, p, target, 1).front().choice;
        const Choice forPoints = s.advise(p).front();
        std::mt19937_64 rng(1);
        const OtherSeats finished{{target - 40, target, 0}, true, {}};
        QVERIFY(same(expert.choose(p, rng, &finished), toWin));
        const OtherSeats stillToPlay{{target - 40, target, 0}, false, {}};
        QVERIFY(same(expert.choose(p, rng, &stillToPlay), forPoints));
        QVERIFY(same(expert.choose(p, rng), forPoints));
        const OtherSeats none{{}, true, {}};
        QVERIFY(same(expert.choose(p, rng, &none), forPoints));
        for (std::uint64_t seed : {1, 2, 3, 4}) {
            std::mt19937_64 alone(seed), seated(seed);
            QVERIFY(same(casual.choose(p, seated, &finished), casual.choose(p, alone)));
        }
    }

    void aTableMustBeOfThePlayersRules()
    {
        ComputerPlayer p(ComputerLevel::Expert, testing::tinyRuleSet("yomba-sixes"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, p.setTable(&tinyTable("yomba-dumper2")));
        QVERIFY(p.table() == nullptr);
        p.setTable(&tinyTable("yomba-sixes"));
        QVERIFY(!p.playsByRuleOfThumb());
        p.setTable(nullptr);
        QVERIFY(p.playsByRuleOfThumb());
    }

    // What a seat shows as its expected score: the table's value for Expert, the measured means
    // otherwise, and nothing for other rules but Expert with their table.
    void expectedScoreOfTheLevels()
    {
        QCOMPARE(ComputerPlayer(ComputerLevel::Expert).expectedScore(),
                 std::optional(kRuleOfThumbMean));
        QCOMPARE(ComputerPlayer(ComputerLevel::Casual).expectedScore(),
                 std::optional(kRuleOfThumbMean));
        QVERIFY(kRuleOfThumbMean < kCasualMean);
        ComputerPlayer tiny = playerOf(ComputerLevel::Expert, "yomba-sixes", true);
        QCOMPARE(tiny.expectedScore(), std::optional(tinyTable("yomba-sixes").newGameValue()));
        tiny.setTable(nullptr);
        QVERIFY(!tiny.expectedScore());
    }

    // A choice laid out as clicks: the dice not held marked, then the roll; the doubler pressed
    // only when it is not as the choice wants it, then the row's cell.
    void stepsOfAChoice_data()
    {
        using K = ComputerStep::Kind;
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<std::vector<ComputerStep>>("steps");
        QTest::newRow("keep two") << keep("10010") << false
                                  << std::vector<ComputerStep>{{K::MarkDie, 2, 0},
                                                               {K::MarkDie, 3, 0},
                                                               {K::MarkDie, 5, 0},
                                                               {K::Roll, 0, 0}};
        QTest::newRow("keep none")
            << keep("00000") << false
            << std::vector<ComputerStep>{{K::MarkDie, 1, 0}, {K::MarkDie, 2, 0}, {K::MarkDie, 3, 0},
                                         {K::MarkDie, 4, 0}, {K::MarkDie, 5, 0}, {K::Roll, 0, 0}};
        QTest::newRow("a row") << score(RowFH, false) << false
                               << std::vector<ComputerStep>{{K::Score, 0, RowFH}};
        QTest::newRow("a row doubled")
            << score(RowSixes, true) << false
            << std::vector<ComputerStep>{{K::ToggleDoubler, 0, 0}, {K::Score, 0, RowSixes}};
        QTest::newRow("a row doubled, already armed")
            << score(RowDumper, true) << true
            << std::vector<ComputerStep>{{K::Score, 0, RowDumper}};
        QTest::newRow("a row not doubled while armed")
            << score(RowYomba, false) << true
            << std::vector<ComputerStep>{{K::ToggleDoubler, 0, 0}, {K::Score, 0, RowYomba}};
    }
    void stepsOfAChoice()
    {
        QFETCH(Choice, choice);
        QFETCH(bool, armed);
        QFETCH(std::vector<ComputerStep>, steps);
        GameState gs;
        gs.doublerPending = armed;
        QVERIFY(stepsFor(gs, choice) == steps);
    }

    // Whole games of six seats through the turn's own routines: what each seat reads off the
    // board is the card its scores make, its steps do what it chose, and every Grand total is
    // its card's. Without a table every level plays the rule of thumb, which uses the doubler and
    // the Dumper often.
    void sixSeatsPlayTheRealGame()
    {
        std::vector<ComputerPlayer> players;
        for (int k = 0; k < kSeats; ++k)
            players.emplace_back(kComputerLevels[k % 3]);
        std::vector<const ComputerPlayer*> seats;
        for (const ComputerPlayer& p : players)
            seats.push_back(&p);
        std::set<int> totals;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const testing::RealGame game = testing::playRealGame(seats, seed);
            QVERIFY2(game.failures.empty(), joined(game.failures).constData());
            QCOMPARE(game.totals.size(), std::size_t(kSeats));
            QVERIFY(game.decisions >= kSeats * 15);
            totals.insert(game.totals.begin(), game.totals.end());
        }
        QVERIFY(totals.size() > 20); // the dice differ from seat to seat and game to game
    }
};

QTEST_GUILESS_MAIN(TestComputer)
#include "tst_computer.moc"
