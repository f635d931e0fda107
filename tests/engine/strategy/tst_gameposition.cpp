/*
 * Drives scripted games through the turn routines on one GameState and FakeBoard, then checks what
 * turnStartOf, positionOf, rollChoice and clickChoice read from that state. Throws come from the
 * board's script, so each one has to be queued before the call that makes it; startGame and score
 * do this for a turn's first roll. Cards and dice are compared as text, so a failed comparison
 * shows every field at once.
 */
#include <QTest>

#include <algorithm>

#include "fakeboard.h"
#include "strategy/gameposition.h"
#include "strategy/yombarules.h"
#include "turn.h"

using namespace yomba;
using namespace yomba::strategy;

namespace {

// One scoring click, with a digit for each die's face and colour. The strings are only borrowed
// and must outlive the call to score; dice may carry extra characters after the fifth, which score
// ignores.
struct Click {
    int row;
    const char* dice;
    const char* colours;
    bool doubled;
};

// Prints one digit of uses per row in rule order, and flags as 0 or 1.
QString describe(const TurnStart& c)
{
    QString uses;
    for (int u : c.usesLeft)
        uses += QString::number(u);
    return QStringLiteral("uses %1, upper %2, tier %3, yomba %4, doubler %5, points %6")
        .arg(uses)
        .arg(c.upperTotal)
        .arg(int(c.upperTierPossible))
        .arg(int(c.fiveKindRowPositive))
        .arg(int(c.doublerAvailable))
        .arg(c.points);
}

// Face then colour letter for each die, as "6g5p4g3p2g"; a colour other than kPink prints as g.
QString describe(const Dice& d)
{
    QString s;
    for (int i = 0; i < kDice; ++i) {
        s += QString::number(d.faces[i]);
        s += d.colours[i] == kPink ? QLatin1Char('p') : QLatin1Char('g');
    }
    return s;
}

} // namespace

// The strategy's view of seats of games driven through the turn flow, and the choices of clicks
// and rolls.
class TestGamePosition : public QObject {
    Q_OBJECT

    GameState gs;
    // Declared after gs because members are initialized in declaration order and the board is
    // built from gs.
    FakeBoard board{gs};

    // Queues face and colour in turn for each die, the order in which the engine draws them: "16"
    // with "12" becomes 1, 1, 6, 2. Colour 1 is g and 2 is p. The colours must be at least as long
    // as the values.
    void scriptRoll(const char* values, const char* colours)
    {
        for (int i = 0; values[i]; ++i) {
            board.script.push_back(values[i] - '0');
            board.script.push_back(colours[i] - '0');
        }
    }
    // Seats past players get a blank name. The roll is queued first because newGame already throws
    // the first dice.
    void startGame(int players, const char* values = "65432", const char* colours = "12121")
    {
        static const char* const names[] = {"", "Ann", "Bob", "Cy", "Dee", "Eve", "Fay"};
        for (int s = 1; s <= kSeats; ++s)
            gs.playerNames[s] = s <= players ? names[s] : "";
        gs.playerCount = std::uint8_t(players);
        gs.currentPlayer = 1;
        gs.noGameRunning = true;
        scriptRoll(values, colours);
        newGame(gs, board);
    }
    // The current player scores these dice in a row; the next turn's first roll is 12345.
    void score(const Click& click)
    {
        // The dice are written straight into the state, so they use up neither script nor rolls.
        for (int n = 1; n <= kDice; ++n) {
            gs.dice[n] = std::uint8_t(click.dice[n - 1] - '0');
            gs.dieColours[n] = std::uint8_t(click.colours[n - 1] - '0');
        }
        // Armed before the click, since scoring takes the doubler as it stands at that moment.
        if (click.doubled)
            toggleDoubler(gs, board);
        // Scoring passes the turn on and throws at once, so the next roll must be waiting.
        scriptRoll("12345", "21212");
        scoreCellClicked(gs, board, gs.currentPlayer, click.row);
    }

private slots:
    // Runs before every data row too, so no row sees the cards or leftover script of another.
    void init()
    {
        gs = GameState{};
        board.reset();
    }
    void cleanup() { QVERIFY2(board.overdrawn == 0, "the engine drew more dice than scripted"); }

    // The card from the cells, in the rows of the game's rule set and in their order; its points
    // are the game's own Grand total without its Bonus.
    void cardFollowsTheScores_data()
    {
        QTest::addColumn<QString>("clicks"); // row:dice of one player in a game of one, * doubled
        QTest::addColumn<QList<int>>("filled"); // the rows scored once that are filled
        QTest::addColumn<int>("dumpersLeft");
        QTest::addColumn<int>("upper");
        QTest::addColumn<bool>("tier");
        QTest::addColumn<bool>("yombaPositive");
        QTest::addColumn<bool>("doubler");
        QTest::addColumn<int>("points");
        const QList<int> upperRows = {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes};
        QTest::newRow("a new game") << "" << QList<int>{} << 3 << 0 << true << false << true << 0;
        // Three ones and three twos give 3 + 6 = 9, and three of each face keep the tier possible.
        QTest::newRow("upper rows at three of their face")
            << "1:11123 2:22213" << QList<int>{RowOnes, RowTwos} << 3 << 9 << true << false << true
            << 9;
        // Two ones give 2 and three threes 9, so 11; the short Ones row alone rules the tier out.
        QTest::newRow("an upper row short of three")
            << "1:11234 3:33312" << QList<int>{RowOnes, RowThrees} << 3 << 11 << false << false
            << true << 11;
        // The doubled 18 counts as 36 in the upper total as well as in the points.
        QTest::newRow("Sixes doubled")
            << "6:66612*" << QList<int>{RowSixes} << 3 << 36 << true << false << false << 36;
        QTest::newRow("a row filled with 0")
            << "11:12345" << QList<int>{RowFl} << 3 << 0 << true << false << true << 0;
        // The row is used up, but the flag stays false because it tells a positive score from a 0.
        QTest::newRow("Yomba at 0")
            << "13:12345" << QList<int>{RowYomba} << 3 << 0 << true << false << true << 0;
        // 50 + 30 + a bonus of 100 make 180 points, while the upper total gets only the 30 of
        // Sixes.
        QTest::newRow("Yomba at 50, then its bonus in Sixes")
            << "13:55555 6:66666" << QList<int>{RowYomba, RowSixes} << 3 << 30 << true << true
            << true << 180;
        // 23 + 6 = 29 points and two of three uses gone; none of it enters the upper total.
        QTest::newRow("the Dumper twice")
            << "14:66551 14:11112" << QList<int>{} << 1 << 0 << true << false << true << 29;
        QTest::newRow("every upper row, the bonus not on the card")
            << "1:11123 2:22213 3:33312 4:44412 5:55512 6:66612" << upperRows << 3 << 63 << true
            << false << true << 63;
    }
    void cardFollowsTheScores()
    {
        QFETCH(QString, clicks);
        QFETCH(QList<int>, filled);
        QFETCH(int, dumpersLeft);
        QFETCH(int, upper);
        QFETCH(bool, tier);
        QFETCH(bool, yombaPositive);
        QFETCH(bool, doubler);
        QFETCH(int, points);
        startGame(1);
        // Skipping empty parts lets the new game's empty string mean no clicks at all.
        for (const QString& click : clicks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList rowAndDice = click.split(QLatin1Char(':'));
            // Kept in a local because the Click below holds a pointer into it.
            const QByteArray dice = rowAndDice[1].toLatin1();
            score({rowAndDice[0].toInt(), dice.constData(), "12121", dice.endsWith('*')});
        }

        TurnStart want;
        for (const RowRule& row : yombaRules().rows)
            want.usesLeft.push_back(row.id == RowDumper       ? dumpersLeft
                                    : filled.contains(row.id) ? 0
                                                              : 1);
        want.upperTotal = upper;
        want.upperTierPossible = tier;
        want.fiveKindRowPositive = yombaPositive;
        want.doublerAvailable = doubler;
        want.points = points;
        const TurnStart card = turnStartOf(gs, 1);
        QCOMPARE(describe(card), describe(want));
        QCOMPARE(card.points, double(gs.scores[1][RowGrand] - gs.scores[1][RowBonus]));
        QCOMPARE(describe(positionOf(gs, 1).card), describe(card));
    }

    // The dice shown and the rolls left through a turn, and each seat's own card.
    void positionFollowsTheRolls()
    {
        startGame(2, "65432", "12121");
        // Taken before anyone scores, to show later that seat 1's play leaves seat 2's card alone.
        const TurnStart fresh = turnStartOf(gs, 2);
        InTurn p = positionOf(gs, 1);
        QCOMPARE(describe(p.dice), QStringLiteral("6g5p4g3p2g"));
        QCOMPARE(p.rollsLeft, 2);
        QVERIFY(!rollChoice(gs)); // nothing marked

        // Marks name the dice to throw, while a Keep choice names those held: marking 2 and 4
        // holds 1, 3 and 5.
        markDieForRoll(gs, board, 2);
        markDieForRoll(gs, board, 4);
        const std::optional<Choice> roll = rollChoice(gs);
        QVERIFY(roll && roll->kind == Choice::Kind::Keep);
        QCOMPARE(roll->hold, (std::array<bool, kDice>{true, false, true, false, true}));
        QCOMPARE(boardRowOf(*roll), 0);
        // Only the marked dice draw, in order: die 2 becomes 1g and die 4 becomes 6p.
        scriptRoll("16", "12");
        rollDice(gs, board);
        p = positionOf(gs, 1);
        QCOMPARE(describe(p.dice), QStringLiteral("6g1g4g6p2g"));
        QCOMPARE(p.rollsLeft, 1);

        rollDice(gs, board); // throws nothing and costs no roll
        QCOMPARE(positionOf(gs, 1).rollsLeft, 1);

        markDieForRoll(gs, board, 1);
        scriptRoll("3", "2");
        rollDice(gs, board);
        p = positionOf(gs, 1);
        QCOMPARE(describe(p.dice), QStringLiteral("3p1g4g6p2g"));
        QCOMPARE(p.rollsLeft, 0);
        QVERIFY(!rollChoice(gs)); // every die is marked for the next turn, but none can be thrown

        // Seat 1 scores its single three for 3 points, and this roll opens seat 2's turn.
        scriptRoll("55555", "22222");
        scoreCellClicked(gs, board, 1, RowThrees);
        p = positionOf(gs, 2);
        QCOMPARE(describe(p.dice), QStringLiteral("5p5p5p5p5p"));
        QCOMPARE(p.rollsLeft, 2);
        QCOMPARE(describe(p.card), describe(fresh));
        QCOMPARE(p.card.usesLeft[ruleRowOf(RowThrees)], 1);
        QCOMPARE(turnStartOf(gs, 1).usesLeft[ruleRowOf(RowThrees)], 0);
        QCOMPARE(turnStartOf(gs, 1).points, 3.0);
    }

    // A click's choice is there exactly when the click scores, and it is that row with the
    // doubler as armed: every row of both seats, the doubler armed or not, with the Dumper filled
    // but open, the Dumper used up, and before any game.
    void clickChoiceIsWhatTheClickDoes_data()
    {
        QTest::addColumn<int>("dumpersUsed");
        QTest::addColumn<bool>("beforeAnyGame");
        QTest::newRow("Dumper scored once") << 1 << false;
        QTest::newRow("Dumper used up") << 3 << false;
        QTest::newRow("before any game") << 0 << true;
    }
    void clickChoiceIsWhatTheClickDoes()
    {
        QFETCH(int, dumpersUsed);
        QFETCH(bool, beforeAnyGame);
        if (beforeAnyGame) {
            gs.playerNames[1] = "Ann";
            gs.playerCount = 1;
            gs.currentPlayer = 1;
            gs.noGameRunning = true;
        } else {
            startGame(2);
            const int others[] = {RowOnes, RowTwos, RowThrees};
            // Seat 1 takes the Dumper and seat 2 a fresh upper row each round, so the turn returns
            // to seat 1. The array's three rows limit dumpersUsed to 3.
            for (int i = 0; i < dumpersUsed; ++i) {
                score({RowDumper, "66551", "12121", false});
                score({others[i], "11123", "12121", false});
            }
            score({RowFours, "44412", "12121", false}); // seat 1 has Fours too
            score({RowFours, "44412", "12121", false});
        }
        for (bool armed : {false, true}) {
            GameState base = gs;
            if (armed)
                toggleDoubler(base, board);
            for (int seat = 1; seat <= 2; ++seat) {
                // The board takes clicks only on the cells of the seat whose turn it is.
                const bool enabled = seat == gs.currentPlayer;
                if (!beforeAnyGame)
                    QCOMPARE(board.enabled[seat], enabled);
                for (int row = 1; row <= kRows; ++row) {
                    // Every click starts from its own copy, so one row's score cannot close
                    // another.
                    GameState after = base;
                    FakeBoard b(after);
                    // Five faces and five colours make ten draws, and 1 is valid for both.
                    b.script.assign(10, 1); // the next turn's first roll
                    if (enabled)
                        scoreCellClicked(after, b, seat, row);
                    // A changed cell text is the sign that the click scored. The dice are 12345
                    // here, worth 15, so a Dumper already holding 23 changes too.
                    const bool scored = after.cellText[seat][row] != base.cellText[seat][row];
                    const std::optional<Choice> c = clickChoice(base, seat, row);
                    QVERIFY2(c.has_value() == scored,
                             qPrintable(QStringLiteral("seat %1 row %2").arg(seat).arg(row)));
                    if (!c)
                        continue;
                    QCOMPARE(boardRowOf(*c), row);
                    QCOMPARE(yombaRules().rows[c->row].id, row);
                    QCOMPARE(c->doubled, armed);
                    // The turn flow notes which row took the doubler, with 0 for none.
                    QCOMPARE(after.doubledRow[seat], armed ? row : 0);
                }
            }
        }
        // RowUpper is not a row of the rule set, so it has no index.
        QCOMPARE(ruleRowOf(RowUpper), -1);
    }
};

QTEST_GUILESS_MAIN(TestGamePosition)
#include "tst_gameposition.moc"
