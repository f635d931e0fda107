/*
 * Drives the turn engine's free functions on a GameState and compares what they did with what a
 * fake board noted down. The fake hands out scripted draws in place of chance and keeps a log of
 * text lines for sounds, cells, records and questions, so a test can check both a result and its
 * order. A test usually starts a game, sets dice or marks, queues the draws of the coming roll,
 * makes one call and reads the state and the log. Draws have to be queued before the call that
 * rolls, and scoring rolls for the next turn at once. After each test the shared cleanup checks
 * that no draw was missing and that the fake's cells equal the state's cell texts.
 */
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <climits>

#include "fakeboard.h"
#include "rules.h"
#include "turn.h"

using namespace yomba;

namespace {

// Compared character for character with the logged question, the blank at the end included.
const QString kQuit =
    QStringLiteral("You can quit the game now, but your CURRENT scores will count "
                   "against your statistics! Do you STILL wish to end the game "
                   "now? ");

// Every field but the working text, so "nothing changed" is one comparison.
bool sameState(const GameState& a, const GameState& b)
{
    // The queues of dealt and replayed draws and the marks for computer seats are not compared, so
    // a state that holds draws for a replay still equals one that does not. A new GameState field
    // has to be added here before the undo and refusal tests can notice a change in it.
    return a.playerCount == b.playerCount && a.currentPlayer == b.currentPlayer &&
           a.playerNames == b.playerNames && a.dice == b.dice && a.dieColours == b.dieColours &&
           a.rollFlags == b.rollFlags && a.rollsUsed == b.rollsUsed && a.scores == b.scores &&
           a.dumpersLeft == b.dumpersLeft && a.doublerUsed == b.doublerUsed &&
           a.doublerPending == b.doublerPending && a.bonusMissAnnounced == b.bonusMissAnnounced &&
           a.extraBonusAnnounced == b.extraBonusAnnounced && a.noGameRunning == b.noGameRunning &&
           a.recordedThisGame == b.recordedThisGame && a.cellText == b.cellText &&
           a.rollEnabled == b.rollEnabled && a.rollCaption == b.rollCaption;
}

// The thirteen rows a player can score in, without the totals. The order matters: scoreResult
// leaves the first ones open and fills from a given index on, and the computer's moves in the undo
// test take the first open row.
const int kCategories[] = {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K,
                           Row4K,   RowFH,   RowFl,     RowStr,   RowYomba, RowDumper};

// Dice and colours are strings of five digits, die 1 first; colour 1 is green and 2 is pink. The
// struct holds pointers to literals, so a copied turn can be given other dice without touching the
// original.
struct Turn {
    const char* dice;
    const char* colours;
    int row;
};

// Fifteen scores of one player: upper rows 3-6-9-12-15-18 (Bonus 60), lower rows
// 27 + 25 + 42 + 25 + 40 + Yomba 50, dumpers 23 + 6 + 30, the last one five 6s that
// brings the Yomba bonus. Grand total 491.
const Turn kGame[15] = {
    {"11123", "12121", RowOnes},   {"22213", "12121", RowTwos},   {"33312", "12121", RowThrees},
    {"44412", "12121", RowFours},  {"55512", "12121", RowFives},  {"66612", "12121", RowSixes},
    {"66654", "12121", Row3K},     {"66661", "12121", Row4K},     {"66655", "12121", RowFH},
    {"66431", "22222", RowFl},     {"65432", "12121", RowStr},    {"55555", "12121", RowYomba},
    {"66551", "12121", RowDumper}, {"11112", "12121", RowDumper}, {"66666", "12121", RowDumper},
};

} // namespace

// Qt uses one object for the whole run, so the state and the board are shared by all tests and
// init has to reset both before each of them.
class TestEngine : public QObject {
    Q_OBJECT

    GameState gs;
    // Declared after gs because it is built from it, and members are constructed in the order of
    // their declaration.
    FakeBoard board{gs};

    // The arrays of the state count dice from 1 while the strings count from 0, hence n - 1. Both
    // strings need five digits. Marks, the roll count and the board are left as they are, so this
    // replaces a throw without using up a roll.
    void setDice(const QString& values, const QString& colours = QStringLiteral("12121"))
    {
        for (int n = 1; n <= kDice; ++n) {
            gs.dice[n] = std::uint8_t(values.at(n - 1).digitValue());
            gs.dieColours[n] = std::uint8_t(colours.at(n - 1).digitValue());
        }
    }
    QString diceText() const
    {
        QString s;
        for (int n = 1; n <= kDice; ++n)
            s += QString::number(gs.dice[n]);
        return s;
    }
    QString colourText() const
    {
        QString s;
        for (int n = 1; n <= kDice; ++n)
            s += QString::number(gs.dieColours[n]);
        return s;
    }
    // One character for each die, x for one marked to be thrown and a dot for one that stays, so
    // "x..x." means dice 1 and 4.
    QString flagText() const
    {
        QString s;
        for (int n = 1; n <= kDice; ++n)
            s += gs.rollFlags[n] ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    }
    // The draws of the thrown dice in die order, value before colour.
    void scriptRoll(const QString& values, const QString& colours)
    {
        // Draws are added behind those already waiting. The values "16" with the colours "12"
        // queue 1, 1, 6, 2: the first thrown die becomes a green 1, the second a pink 6.
        for (int i = 0; i < values.size(); ++i) {
            board.script.push_back(values.at(i).digitValue());
            board.script.push_back(colours.at(i).digitValue());
        }
    }
    // A scored cell as a finished turn leaves it, in the model and in the window.
    void fill(int seat, int row, int value)
    {
        // Score, cell text and the board's cell have to change together, because cleanup compares
        // the last two. The totals and dumpersLeft are not touched; a test that fills the Dumper
        // sets its count itself.
        gs.scores[seat][row] = value;
        gs.cellText[seat][row] = std::to_string(value);
        board.cells[seat][row] = gs.cellText[seat][row];
    }
    void fillUpper(int seat, const QString& values) // "3 6 - 12 15 18", "-" for an open row
    {
        // The upper rows are numbered 1 to 6 like their faces, so entry row - 1 belongs to that
        // row. The string needs six entries; fewer would read past the end of the list.
        const QStringList v = values.split(QLatin1Char(' '));
        for (int row = RowOnes; row <= RowSixes; ++row) {
            if (v.at(row - 1) != QLatin1String("-"))
                fill(seat, row, v.at(row - 1).toInt());
        }
    }
    // Leaves the game in the first turn of seat 1 with its first roll made. Seats beyond the
    // number of players get an empty name.
    void startGame(int players, const QString& values = QStringLiteral("65432"),
                   const QString& colours = QStringLiteral("12121"))
    {
        static const char* const names[] = {"", "Ann", "Bob", "Cy", "Dee", "Eve", "Fay"};
        for (int s = 1; s <= kSeats; ++s)
            gs.playerNames[s] = s <= players ? names[s] : "";
        gs.playerCount = std::uint8_t(players);
        gs.currentPlayer = 1;
        gs.noGameRunning = true;
        // newGame makes the first roll itself, so the ten draws have to be waiting before the
        // call.
        scriptRoll(values, colours);
        newGame(gs, board);
        // What the start of the game wrote is dropped here; tests that look at it call newGame
        // themselves.
        board.log.clear();
    }
    // One click on a cell with these dice; the next turn's first roll is scripted as 12345.
    void score(int seat, int row, const QString& values,
               const QString& colours = QStringLiteral("12121"))
    {
        // Replaces the thrown dice just before the click, so a test can score any hand in any
        // turn.
        setDice(values, colours);
        // Draws left over from an earlier refused or final click would otherwise be used first and
        // shift the next roll.
        board.script.clear();
        scriptRoll(QStringLiteral("12345"), QStringLiteral("21212"));
        board.log.clear();
        scoreCellClicked(gs, board, seat, row);
    }
    QString cell(int seat, int row) const { return FakeBoard::q(gs.cellText[seat][row]); }
    // Gives the state a control was left in, however often it was set on the way, and an empty
    // string if the log has no such line.
    QString lastOf(const QString& what) const
    {
        const QStringList lines = board.only(what);
        return lines.isEmpty() ? QString() : lines.last();
    }
    // Written as seat:value, so "2:77" is a record of 77 points for seat 2.
    QStringList recordList() const
    {
        QStringList out;
        for (const auto& r : board.records)
            out << QStringLiteral("%1:%2").arg(r.seat).arg(r.value);
        return out;
    }

private slots:
    void init()
    {
        // Qt calls this before each test function and before each data row, so rows cannot
        // influence one another.
        gs = GameState{};
        board.reset();
    }
    void cleanup()
    {
        // A test that forgets to script a roll fails here even if its own checks pass. Draws left
        // unused are no error, since a refused click or the end of a game does not take them.
        QVERIFY2(board.overdrawn == 0, "the engine drew more dice than the test scripted");
        // Tests that write a cell text by hand have to write board.cells as well, or this
        // comparison fails.
        QVERIFY2(board.cells == gs.cellText, "a cell text changed without the board being told");
    }

    // Qt pairs the functions by name: the one ending in _data builds a table, and the test of the
    // same name runs once for each row in it.
    void sortMovesValuesOnly_data();
    void sortMovesValuesOnly();
    void resetRollsMarksAllDice();
    void cellNumber_data();
    void cellNumber();
    void cellTextRules();

    void evaluate_data();
    void evaluate();
    void evaluateAgreesWithFaceCounts();

    void newGameResets();
    void dealtDrawsComeFirst();
    void prepareBoardColumns_data();
    void prepareBoardColumns();
    void activatePlayer_data();
    void activatePlayer();
    void newWithoutRunningGame();
    void newDuringGame_data();
    void newDuringGame();
    void newWithoutPlayers();

    void rollsOfATurn();
    void emptyPressRollsNothing();
    void keys_data();
    void keys();
    void markingTwiceKeepsTheMark();

    void scoreSounds_data();
    void scoreSounds();
    void soundsInChainOrder_data();
    void soundsInChainOrder();
    void dumperRunningSum();
    void refusedClickKeepsDoubler();
    void doublerArmAndDisarm();
    void clicksIgnoredWithoutGame();

    void upperBonus_data();
    void upperBonus();
    void totalsOfEverySeat();
    void bonusReach_data();
    void bonusReach();

    void endTurnFinished_data();
    void endTurnFinished();
    void lastSeatEndsGame();
    void scoreResult_data();
    void scoreResult();
    void failedRecordShowsNoStatBoard_data();
    void failedRecordShowsNoStatBoard();
    void onePlayerGame();
    void threePlayerGame();
    void confirmQuitNo();
    void confirmQuitYes_data();
    void confirmQuitYes();
    void confirmQuitSkipsRecordedSeats();
    void mayClose_data();
    void mayClose();

    void undoRestoresTheStateBeforeTheScore_data();
    void undoRestoresTheStateBeforeTheScore();
    void undoOffer_data();
    void undoOffer();
    void undoNotAfterAFinishedGame();
    void undoThroughComputerSeats_data();
    void undoThroughComputerSeats();
    void previewIsWhatTheClickStores_data();
    void previewIsWhatTheClickStores();
    void previewOnlyForTheCurrentTurn();
};

void TestEngine::sortMovesValuesOnly_data()
{
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("sorted");
    const auto row = [](const char* name, const char* dice, const char* sorted) {
        QTest::newRow(name) << QString::fromLatin1(dice) << QString::fromLatin1(sorted);
    };
    row("already sorted", "65432", "65432");
    row("ascending", "12345", "54321");
    row("largest last", "11116", "61111");
    row("pairs scattered", "26365", "66532");
    row("full house interleaved", "12121", "22111");
    row("all equal", "33333", "33333");
}

void TestEngine::sortMovesValuesOnly()
{
    QFETCH(QString, dice);
    QFETCH(QString, sorted);
    // The colours are not symmetric, so a sort that carried them along with the values would show
    // in most rows.
    setDice(dice, QStringLiteral("12211"));
    sortDiceDescending(gs);
    QCOMPARE(diceText(), sorted);
    // The colours stay where they were although the values moved. That costs nothing in scoring,
    // because a flush depends on the five colours together and not on which value has which
    // colour.
    QCOMPARE(colourText(), QStringLiteral("12211"));
}

void TestEngine::resetRollsMarksAllDice()
{
    setDice(QStringLiteral("65432"));
    // Slot 0 is unused, so dice 1 and 4 are the marked ones. Starting from a mixture shows that
    // the reset sets all five marks and does not merely flip them.
    gs.rollFlags = {false, true, false, false, true, false};
    gs.rollsUsed = 2;
    resetRolls(gs);
    QCOMPARE(flagText(), QStringLiteral("xxxxx"));
    QCOMPARE(int(gs.rollsUsed), 0);
    QCOMPARE(diceText(), QStringLiteral("65432"));
}

void TestEngine::cellNumber_data()
{
    // The text is cut to its first four characters, not rounded or limited in value: 123456
    // becomes 1234. A minus sign takes one of the four places, so -1234 keeps three digits.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("one digit") << 7 << "7";
    QTest::newRow("four digits") << 9999 << "9999";
    QTest::newRow("five digits cut") << 10000 << "1000";
    QTest::newRow("six digits cut") << 123456 << "1234";
    QTest::newRow("negative") << -5 << "-5";
    QTest::newRow("negative cut, sign counts") << -1234 << "-123";
    // The lowest int has no positive counterpart, so code that negated it before printing would
    // overflow.
    QTest::newRow("lowest int") << INT_MIN << "-214";
}

void TestEngine::cellNumber()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    // The qualifier is needed because the test function of the same name hides the engine's
    // function inside the class.
    QCOMPARE(FakeBoard::q(yomba::cellNumber(n)), text);
}

// Open is empty, a zero shows "0" and is filled for good, the totals appear for every
// playing seat with the first score, and the engine reads cells cut to four characters.
void TestEngine::cellTextRules()
{
    startGame(2);
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row)
            QCOMPARE(cell(seat, row), QString());
    }

    // Ones with no 1 thrown scores 0. The cell then shows "0" and not an empty text, and that is
    // what tells a used row from an open one.
    score(1, RowOnes, QStringLiteral("22345"));
    QCOMPARE(cell(1, RowOnes), QStringLiteral("0"));
    QCOMPARE(gs.scores[1][RowOnes], 0);
    QCOMPARE(board.syncSounds(), QStringList{QStringLiteral("Bummer.wav")});
    // One score by seat 1 is enough to make the totals of seat 2 appear. Its open rows stay empty,
    // and seat 3, which does not play, gets no text at all.
    for (int row : {RowUpper, RowLower, RowBonus, RowGrand})
        QCOMPARE(cell(2, row), QStringLiteral("0"));
    QCOMPARE(cell(2, RowYomba), QString());
    QCOMPARE(cell(3, RowGrand), QString());

    score(2, RowTwos, QStringLiteral("22345"));
    QCOMPARE(cell(2, RowTwos), QStringLiteral("4"));

    const GameState before = gs;
    // The row holds a 0, which counts as filled, so the click is refused with a single sound.
    score(1, RowOnes, QStringLiteral("11111"));
    QCOMPARE(board.log, QStringList{QStringLiteral("sound doh.wav 2")});
    // score() put new dice into the state before the click, so these have to be set back before
    // the comparison. Whatever else differs was changed by the refused click.
    gs.dice = before.dice;
    gs.dieColours = before.dieColours;
    QVERIFY(sameState(gs, before));

    // Five characters are stored and four are read, which shows that the cut happens on reading
    // too. The board gets the same text to satisfy cleanup.
    gs.cellText[2][RowDumper] = "12345";
    board.cells[2][RowDumper] = "12345";
    QCOMPARE(FakeBoard::q(readCellText(gs, 2, RowDumper)), QStringLiteral("1234"));
    QCOMPARE(FakeBoard::q(readCellText(gs, 2, RowFl)), QString());
}

void TestEngine::evaluate_data()
{
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("sounds");
    const QStringList none;
    const QStringList cheer{QStringLiteral("BigCheer")};

    const auto row = [](const char* name, const char* dice, const char* colours, int row,
                        int points, const QStringList& sounds) {
        QTest::newRow(name) << QString::fromLatin1(dice) << QString::fromLatin1(colours) << row
                            << points << sounds;
    };
    // Five of a kind also counts as three of a kind, four of a kind and a full house, so one throw
    // is tried in all these rows.
    row("66666 three of a kind", "66666", "12121", Row3K, 30, none);
    row("66666 four of a kind", "66666", "12121", Row4K, 30, none);
    row("66666 full house", "66666", "12121", RowFH, 45, none);
    row("66666 Yomba", "66666", "12121", RowYomba, 50, QStringList{QStringLiteral("Yes")});
    row("66666 Sixes", "66666", "12121", RowSixes, 30, none);
    row("66666 Ones", "66666", "12121", RowOnes, 0, none);
    row("66665 no Yomba", "66665", "11111", RowYomba, 0, none);
    // A full house brings one and a half times the sum, rounded down: 5 * 3 / 2 = 7 here, 7 * 3 /
    // 2 = 10 for 11122 and 28 * 3 / 2 = 42 for 66655.
    row("11111 full house 7", "11111", "12121", RowFH, 7, none);
    row("11122 full house 10", "11122", "12121", RowFH, 10, none);
    row("21121 full house 10", "21121", "12121", RowFH, 10, none);
    row("66655 full house 42", "66655", "12121", RowFH, 42, none);
    row("66111 full house, pair high", "66111", "12121", RowFH, 22, none);
    row("55552 four of a kind", "55552", "12121", Row4K, 22, none);
    row("55552 three of a kind", "55552", "12121", Row3K, 22, none);
    row("55552 no full house", "55552", "12121", RowFH, 0, none);
    // Kind rows count the sum of all five dice and not just the matching ones: 6 + 2 + 2 + 2 + 2 =
    // 14.
    row("62222 four low", "62222", "12121", Row4K, 14, none);
    row("54443 three in the middle", "54443", "12121", Row3K, 20, none);
    row("65111 three low", "65111", "12121", Row3K, 14, none);
    row("66551 two pairs no three", "66551", "12121", Row3K, 0, none);
    row("22221 Twos", "22221", "12121", RowTwos, 8, none);
    row("65432 mixed straight", "65432", "12121", RowStr, 40, cheer);
    row("65432 mixed flush", "65432", "12121", RowFl, 0, none);
    // A straight in one colour is worth 65 in the Straight row and in the Flush row alike, against
    // 40 for a mixed straight and 25 for a plain flush. The cheer belongs to the straight: a flush
    // without one is silent.
    row("65432 green straight", "65432", "11111", RowStr, 65, cheer);
    row("65432 green flush", "65432", "11111", RowFl, 65, cheer);
    row("65432 pink straight", "65432", "22222", RowStr, 65, cheer);
    row("65432 pink flush", "65432", "22222", RowFl, 65, cheer);
    row("54321 low straight", "54321", "12121", RowStr, 40, cheer);
    row("66431 pink flush", "66431", "22222", RowFl, 25, none);
    row("66431 pink no straight", "66431", "22222", RowStr, 0, none);
    row("65431 gap", "65431", "12121", RowStr, 0, none);
    row("43211 four in a row", "43211", "12121", RowStr, 0, none);
    row("26354 shuffled straight", "26354", "21212", RowStr, 40, cheer);
    row("26354 shuffled Sixes", "26354", "21212", RowSixes, 6, none);
    // The two throws sit on either side of the limit for the sound: 6 + 6 + 5 + 4 + 1 = 22 is
    // silent and 6 + 6 + 5 + 5 + 1 = 23 is heard.
    row("dumper 22 quiet", "66541", "12121", RowDumper, 22, none);
    row("dumper 23 Ooh", "66551", "12121", RowDumper, 23, QStringList{QStringLiteral("Ooh.wav")});
    row("dumper 5", "11111", "11111", RowDumper, 5, none);
}

void TestEngine::evaluate()
{
    QFETCH(QString, dice);
    QFETCH(QString, colours);
    QFETCH(int, row);
    QFETCH(int, points);
    QFETCH(QStringList, sounds);
    setDice(dice, colours);
    // The dice are put in descending order first, as in the exhaustive test below, so the rows may
    // list them shuffled.
    sortDiceDescending(gs);
    const GameState before = gs;
    QCOMPARE(evaluateCategory(gs, board, row), points);
    QCOMPARE(board.syncSounds(), sounds);
    // Counting every sound line and not just the synchronous ones catches a sound played in the
    // other mode.
    QCOMPARE(board.only(QStringLiteral("sound")).size(), sounds.size());
    // Evaluating returns the points and plays the sound but stores nothing; storing them is the
    // click's work.
    QVERIFY(sameState(gs, before));
}

// Every throw, every colour pattern, every row, against the rules restated on face counts.
void TestEngine::evaluateAgreesWithFaceCounts()
{
    // Mismatches are counted and the first is described, because there are 7776 * 32 * 13 =
    // 3,234,816 evaluations and a broken rule could fail in a great many of them.
    int mismatches = 0;
    QString first;
    for (int code = 0; code < 7776; ++code) {
        int faces[kDice + 1] = {};
        int counts[7] = {};
        int sum = 0;
        // The code is read in base 6, die 1 taking the lowest digit, so the 6^5 = 7776 codes give
        // each ordered throw once. Code 1 is a 2 on die 1 and a 1 on the rest.
        for (int n = 1, c = code; n <= kDice; ++n, c /= 6) {
            faces[n] = c % 6 + 1;
            ++counts[faces[n]];
            sum += faces[n];
        }
        // most is the largest number of equal faces. three and two mean exactly three and exactly
        // two, so five of a kind sets neither and needs its own clause in fullHouse.
        int most = 0;
        bool three = false, two = false;
        for (int f = 1; f <= 6; ++f) {
            most = std::max(most, counts[f]);
            three = three || counts[f] == 3;
            two = two || counts[f] == 2;
        }
        // Five different faces leave out just one of six. They run in sequence only if the missing
        // one is 1 or 6; 1, 2, 4, 5, 6 has both ends and is no straight.
        const bool straight = most == 1 && (counts[1] == 0 || counts[6] == 0);
        const bool fullHouse = (three && two) || most == 5;

        for (int colourCode = 0; colourCode < 32; ++colourCode) {
            for (int n = 1; n <= kDice; ++n) {
                // The dice are written again for each colour pattern, because the sort below has
                // reordered them in the round before.
                gs.dice[n] = std::uint8_t(faces[n]);
                // Bit n - 1 of the pattern gives the colour of die n. Pattern 0 makes all five
                // green and pattern 31 all five pink, the two that count as a flush.
                gs.dieColours[n] = std::uint8_t((colourCode >> (n - 1) & 1) + 1);
            }
            const bool flush = colourCode == 0 || colourCode == 31;
            sortDiceDescending(gs);
            // A correct sort is three things here: no value is larger than the one before it, each
            // face occurs as often as it was thrown, and the colours have not moved.
            bool sortedOk = true;
            int sortedCounts[7] = {};
            for (int n = 1; n <= kDice; ++n) {
                ++sortedCounts[gs.dice[n]];
                sortedOk = sortedOk && (n == 1 || gs.dice[n - 1] >= gs.dice[n]) &&
                           gs.dieColours[n] == ((colourCode >> (n - 1) & 1) + 1);
            }
            sortedOk = sortedOk && std::equal(counts, counts + 7, sortedCounts);
            const Dice d = diceOf(gs);
            // The predicates are held against the face counts directly, so an error in one shows
            // even where the points happen to come out right.
            const bool predicatesOk = isThreeOfAKind(d) == (most >= 3) &&
                                      isFourOfAKind(d) == (most >= 4) &&
                                      isFullHouse(d) == fullHouse && isStraight(d) == straight &&
                                      isFlush(d) == flush && isYomba(d) == (most == 5);

            for (int row : kCategories) {
                int points = 0;
                QString sound;
                if (row <= RowSixes)
                    points = row * counts[row];
                else if (row == Row3K)
                    points = most >= 3 ? sum : 0;
                else if (row == Row4K)
                    points = most >= 4 ? sum : 0;
                else if (row == RowFH)
                    points = fullHouse ? sum * 3 / 2 : 0;
                else if (row == RowFl) {
                    points = flush ? (straight ? 65 : 25) : 0;
                    sound = flush && straight ? QStringLiteral("sound BigCheer 2") : QString();
                } else if (row == RowStr) {
                    points = straight ? (flush ? 65 : 40) : 0;
                    sound = straight ? QStringLiteral("sound BigCheer 2") : QString();
                } else if (row == RowYomba) {
                    points = most == 5 ? 50 : 0;
                    sound = most == 5 ? QStringLiteral("sound Yes 2") : QString();
                } else {
                    points = sum;
                    sound = sum >= 23 ? QStringLiteral("sound Ooh.wav 2") : QString();
                }
                // The whole log is compared afterwards, so it has to be empty here. An evaluation
                // that touched the board in any way other than its sound would count as a
                // mismatch.
                board.log.clear();
                const int got = evaluateCategory(gs, board, row);
                const QStringList heard = board.log;
                const QStringList expected = sound.isEmpty() ? QStringList() : QStringList{sound};
                if (got != points || heard != expected || !sortedOk || !predicatesOk) {
                    // The increment inside the condition makes it true once, for the first
                    // mismatch, whose details are kept for the message.
                    if (mismatches++ == 0) {
                        first = QStringLiteral("dice %1 colours %2 row %3: got %4 [%5], want %6 "
                                               "[%7], sort ok %8, tests ok %9")
                                    .arg(code)
                                    .arg(colourCode)
                                    .arg(row)
                                    .arg(got)
                                    .arg(heard.join(QLatin1Char(',')))
                                    .arg(points)
                                    .arg(expected.join(QLatin1Char(',')))
                                    .arg(sortedOk)
                                    .arg(predicatesOk);
                    }
                }
            }
        }
    }
    QVERIFY2(mismatches == 0,
             qPrintable(QStringLiteral("%1 mismatches, first: %2").arg(mismatches).arg(first)));
}

void TestEngine::newGameResets()
{
    gs.playerNames[1] = "Ann";
    gs.playerNames[2] = "Bob";
    gs.playerCount = 2;
    gs.currentPlayer = 2;
    gs.rollsUsed = 2;
    gs.rollFlags = {};
    gs.doublerPending = true;
    gs.noGameRunning = true;
    // Seats that do not play are made dirty as well, so the checks below can tell what is reset
    // for everyone from what is reset for players.
    for (int s = 1; s <= kSeats; ++s) {
        gs.bonusMissAnnounced[s] = gs.extraBonusAnnounced[s] = gs.doublerUsed[s] = true;
        gs.recordedThisGame[s] = true;
        gs.dumpersLeft[s] = 0;
        gs.scores[s].fill(99);
        for (int row = 1; row <= kRows; ++row)
            fill(s, row, 99);
    }
    scriptRoll(QStringLiteral("65432"), QStringLiteral("12121"));
    newGame(gs, board);

    for (int s = 1; s <= kSeats; ++s) {
        QVERIFY(!gs.bonusMissAnnounced[s]);
        QVERIFY(!gs.extraBonusAnnounced[s]);
        QVERIFY(!gs.doublerUsed[s]);
        QVERIFY(!gs.recordedThisGame[s]);
        QCOMPARE(int(gs.dumpersLeft[s]), 3);
        for (int row = 1; row <= kRows; ++row) {
            QCOMPARE(cell(s, row), QString());
            // The scores are zeroed for the two playing seats alone. The other seats keep their 99
            // although their cells are empty, so a score says nothing about a seat outside
            // playerCount.
            QCOMPARE(gs.scores[s][row], s <= 2 ? 0 : 99);
        }
    }
    QVERIFY(board.log.contains(QStringLiteral("doublercaption Double")));
    QCOMPARE(int(gs.currentPlayer), 1);
    QVERIFY(!gs.doublerPending);
    QVERIFY(!gs.noGameRunning);
    // The first roll throws all five dice although none was marked before.
    QCOMPARE(board.only(QStringLiteral("sound")).size(), 5);
    QCOMPARE(diceText(), QStringLiteral("65432"));
    QCOMPARE(int(gs.rollsUsed), 1);
    // Slot 0 is unused and the rest are seats: seat 1 alone can click its cells.
    QCOMPARE(board.enabled, (std::array<bool, 7>{false, true, false, false, false, false, false}));
}

// An online table deals the dice of a move: a new game's first roll takes them, before the
// board's chance and before an undo's replay, which a new game drops.
void TestEngine::dealtDrawsComeFirst()
{
    gs.playerNames[1] = "Ann";
    gs.playerCount = 1;
    gs.replayDraws = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The draws come in pairs of value and colour, so this is 6 pink, 5 green, 4 pink, 3 green, 2
    // pink. The replay queue and the script would both give five green 1s, which makes the source
    // of the dice visible.
    gs.dealtDraws = {6, 2, 5, 1, 4, 2, 3, 1, 2, 2};
    scriptRoll(QStringLiteral("11111"), QStringLiteral("11111"));
    newGame(gs, board);
    QCOMPARE(diceText(), QStringLiteral("65432"));
    QCOMPARE(gs.dieColours, (std::array<std::uint8_t, kDice + 1>{0, 2, 1, 2, 1, 2}));
    QVERIFY(gs.dealtDraws.empty());
    // All ten scripted draws are still there, so the board was not asked for chance at all.
    QCOMPARE(board.script.size(), std::size_t(10));
}

void TestEngine::prepareBoardColumns_data()
{
    QTest::addColumn<int>("players");
    QTest::newRow("one player") << 1;
    QTest::newRow("three players") << 3;
    QTest::newRow("six players") << 6;
}

void TestEngine::prepareBoardColumns()
{
    QFETCH(int, players);
    gs.playerCount = std::uint8_t(players);
    prepareBoard(gs, board);
    // Averages are expected for the playing seats in seat order and for no others.
    QStringList averages;
    for (int s = 1; s <= players; ++s)
        averages << QStringLiteral("avg %1 %2").arg(s).arg(FakeBoard::q(board.averageOf(s)));
    QCOMPARE(board.only(QStringLiteral("avg")), averages);
    // The column of seat 1 is not hidden at any point, while for seats 2 to 6 the last visibility
    // line has to match the number of players.
    QVERIFY(!board.log.contains(QStringLiteral("seatvis 1 0")));
    for (int s = 2; s <= kSeats; ++s) {
        const QString line = QStringLiteral("seatvis %1 %2").arg(s).arg(int(s <= players));
        QVERIFY2(lastOf(QStringLiteral("seatvis %1").arg(s)) == line, qPrintable(line));
    }
}

void TestEngine::activatePlayer_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("dumpers");
    QTest::addColumn<bool>("doublerUsed");
    QTest::addColumn<QString>("label"); // empty: hidden
    QTest::newRow("fresh seat") << 1 << 3 << false << "3 dumpers left";
    QTest::newRow("one dumper left") << 2 << 1 << false << "1 dumpers left";
    QTest::newRow("no dumpers left") << 3 << 0 << false << "";
    QTest::newRow("doubler used") << 6 << 2 << true << "2 dumpers left";
}

void TestEngine::activatePlayer()
{
    QFETCH(int, seat);
    QFETCH(int, dumpers);
    QFETCH(bool, doublerUsed);
    QFETCH(QString, label);
    startGame(6);
    // With every seat switched on beforehand, the call has to switch the other five off; starting
    // from off would let that go unnoticed.
    board.enabled.fill(true);
    board.checked.fill(true);
    gs.dumpersLeft[seat] = std::uint8_t(dumpers);
    gs.doublerUsed[seat] = doublerUsed;
    // A doubler armed but not used must not pass to the next seat, so activating a seat drops it
    // and puts the caption back.
    gs.doublerPending = true;
    board.log.clear();

    // Qualified because the test function hides the engine's function of the same name.
    yomba::activatePlayer(gs, board, seat);
    for (int s = 1; s <= kSeats; ++s) {
        QCOMPARE(board.enabled[s], s == seat);
        QCOMPARE(board.checked[s], s == seat);
    }
    QVERIFY(!gs.doublerPending);
    // The button is enabled exactly when this seat has not used its doubler.
    QCOMPARE(lastOf(QStringLiteral("doubler")),
             QStringLiteral("doubler %1").arg(int(!doublerUsed)));
    QCOMPARE(lastOf(QStringLiteral("doublercaption")), QStringLiteral("doublercaption Double"));
    // With no dumpers left the label is hidden, and the text that goes with the hidden label is
    // left unchecked.
    if (label.isEmpty())
        QVERIFY(lastOf(QStringLiteral("dumpers")).startsWith(QStringLiteral("dumpers 0")));
    else
        QCOMPARE(lastOf(QStringLiteral("dumpers")), QStringLiteral("dumpers 1 ") + label);
    QCOMPARE(lastOf(QStringLiteral("name")),
             QStringLiteral("name ") + FakeBoard::q(gs.playerNames[seat]));
    QCOMPARE(board.log.last(), QStringLiteral("picture"));
    // The name has to be on the board before the picture is asked for.
    QVERIFY(board.log.indexOf(QStringLiteral("name ") + FakeBoard::q(gs.playerNames[seat])) <
            board.log.indexOf(QStringLiteral("picture")));
}

void TestEngine::newWithoutRunningGame()
{
    startGame(2);
    // With no game running there is nothing to lose, so neither a question nor a record may appear
    // before the new game begins.
    gs.noGameRunning = true; // the game is over
    scriptRoll(QStringLiteral("11111"), QStringLiteral("11111"));
    askNewGame(gs, board);
    QVERIFY(board.only(QStringLiteral("ask")).isEmpty());
    QVERIFY(board.records.empty());
    QVERIFY(!gs.noGameRunning);
    QCOMPARE(diceText(), QStringLiteral("11111"));
}

void TestEngine::newDuringGame_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered No") << false;
    QTest::newRow("answered Yes") << true;
}

void TestEngine::newDuringGame()
{
    QFETCH(bool, yes);
    startGame(2);
    score(1, RowThrees, QStringLiteral("33312"));
    // Taken after the score, so the answer No is checked against a game that has something to
    // lose.
    const GameState before = gs;
    board.answerYes = yes;
    board.log.clear();
    board.script.clear();
    scriptRoll(QStringLiteral("11111"), QStringLiteral("11111"));

    askNewGame(gs, board);
    QCOMPARE(board.only(QStringLiteral("ask")), QStringList{QStringLiteral("ask ") + kQuit});
    // After No the question is the only line in the log, and the draws scripted for a new game
    // stay unused.
    if (!yes) {
        QCOMPARE(board.log.size(), 1);
        QVERIFY(sameState(gs, before));
        return;
    }
    // Seat 1 has 9 points from three 3s. Seat 2 has scored nothing yet, so it gets no record.
    QCOMPARE(recordList(), QStringList{QStringLiteral("1:9")});
    // The records are written before the new game clears the board.
    QVERIFY(board.log.lastIndexOf(QRegularExpression(QStringLiteral("append .*"))) <
            board.log.indexOf(QRegularExpression(QStringLiteral("cell .*"))));
    QCOMPARE(int(gs.currentPlayer), 1);
    QCOMPARE(cell(1, RowThrees), QString());
    QCOMPARE(diceText(), QStringLiteral("11111"));
    QVERIFY(!gs.noGameRunning);
}

void TestEngine::newWithoutPlayers()
{
    gs.playerCount = 0;
    gs.noGameRunning = true;
    askNewGame(gs, board);
    QCOMPARE(board.log,
             QStringList{QStringLiteral(
                 "message To play the game, pick some players: \r\nPlayers|Pick for Play")});
    // Without players the call ends at the message: no dice are drawn, and the state still says
    // that no game is running.
    QVERIFY(gs.noGameRunning);
}

// The three states of a turn: first roll, second roll, rolls used up.
void TestEngine::rollsOfATurn()
{
    // Set up by hand and not through startGame, which would clear the log lines that newGame
    // writes and this test reads.
    gs.playerNames[1] = "Ann";
    gs.playerCount = 1;
    gs.noGameRunning = true;
    scriptRoll(QStringLiteral("65432"), QStringLiteral("12121"));
    newGame(gs, board);

    // Each thrown die takes two draws, the value out of 6 and then the colour out of 2. scriptRoll
    // queues its numbers in the same order.
    QCOMPARE(
        board.only(QStringLiteral("rand")),
        (QStringList{QStringLiteral("rand 6"), QStringLiteral("rand 2"), QStringLiteral("rand 6"),
                     QStringLiteral("rand 2"), QStringLiteral("rand 6"), QStringLiteral("rand 2"),
                     QStringLiteral("rand 6"), QStringLiteral("rand 2"), QStringLiteral("rand 6"),
                     QStringLiteral("rand 2")}));
    QCOMPARE(board.only(QStringLiteral("sound")),
             QStringList(5, QStringLiteral("sound Rolldice.wav 1")));
    // Each line holds the die's number, its value and its colour. The dice are shown in the order
    // thrown and are not sorted.
    QCOMPARE(board.only(QStringLiteral("die")),
             (QStringList{QStringLiteral("die 1 6 1"), QStringLiteral("die 2 5 2"),
                          QStringLiteral("die 3 4 1"), QStringLiteral("die 4 3 2"),
                          QStringLiteral("die 5 2 1")}));
    QVERIFY(board.log.contains(QStringLiteral("menu PickForPlay 0")));
    QVERIFY(!board.log.contains(QStringLiteral("menu PickForPlay 1")));
    QCOMPARE(board.log.last(), QStringLiteral("focus"));
    QCOMPARE(diceText(), QStringLiteral("65432"));
    QCOMPARE(colourText(), QStringLiteral("12121"));
    QCOMPARE(flagText(), QStringLiteral("....."));
    QCOMPARE(int(gs.rollsUsed), 1);
    QVERIFY(gs.rollEnabled);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("Roll Dice - 2 turns left"));
    QCOMPARE(lastOf(QStringLiteral("roll")), QStringLiteral("roll 1 Roll Dice - 2 turns left"));
    QVERIFY(!gs.noGameRunning);

    board.log.clear();
    // A click on a die and its number key do the same: the mark is set and the die disappears from
    // the table until it is thrown.
    markDieForRoll(gs, board, 2);
    keyPressed(gs, board, '4');
    QCOMPARE(board.log, (QStringList{QStringLiteral("dievis 2 0"), QStringLiteral("dievis 4 0")}));
    QCOMPARE(flagText(), QStringLiteral(".x.x."));
    // Dice 2 and 4 are thrown, in that order: 65432 becomes 61462 and the colours 12121 become
    // 11121. The unmarked dice keep both value and colour.
    scriptRoll(QStringLiteral("16"), QStringLiteral("12"));
    rollDice(gs, board);
    QCOMPARE(board.only(QStringLiteral("sound")).size(), 2);
    QCOMPARE(diceText(), QStringLiteral("61462"));
    QCOMPARE(colourText(), QStringLiteral("11121"));
    QCOMPARE(flagText(), QStringLiteral("....."));
    QCOMPARE(board.dieVisible, (std::array<bool, 6>{true, true, true, true, true, true}));
    QCOMPARE(int(gs.rollsUsed), 2);
    QCOMPARE(lastOf(QStringLiteral("roll")), QStringLiteral("roll 1 Roll Dice - 1 turns left"));

    board.log.clear();
    markDieForRoll(gs, board, 1);
    scriptRoll(QStringLiteral("3"), QStringLiteral("2"));
    rollDice(gs, board);
    QCOMPARE(board.only(QStringLiteral("sound")).size(), 1);
    QCOMPARE(diceText(), QStringLiteral("31462"));
    QCOMPARE(colourText(), QStringLiteral("21121"));
    // The third roll disables the button and at once marks all dice and sets the count back to 0.
    // The state is then ready for the next turn's first roll, so rollsUsed is not 3 at this point.
    QVERIFY(!gs.rollEnabled);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("<-- Board"));
    QCOMPARE(lastOf(QStringLiteral("roll")), QStringLiteral("roll 0 <-- Board"));
    QCOMPARE(flagText(), QStringLiteral("xxxxx"));
    QCOMPARE(int(gs.rollsUsed), 0);
    QCOMPARE(board.dieVisible, (std::array<bool, 6>{true, true, true, true, true, true}));

    // The button is disabled: dice can no longer be marked.
    board.log.clear();
    markDieForRoll(gs, board, 2);
    keyPressed(gs, board, '3');
    QVERIFY(board.log.isEmpty());
}

// A press with no die marked throws nothing and costs no roll; the caption counts the
// rolls that really remain.
void TestEngine::emptyPressRollsNothing()
{
    startGame(1);
    // startGame has already made the first roll, which cleared the marks, so this press finds
    // nothing to throw.
    rollDice(gs, board);
    QVERIFY(board.only(QStringLiteral("rand")).isEmpty());
    QVERIFY(board.only(QStringLiteral("sound")).isEmpty());
    QCOMPARE(int(gs.rollsUsed), 1);
    QVERIFY(gs.rollEnabled);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("Roll Dice - 2 turns left"));

    markDieForRoll(gs, board, 5);
    scriptRoll(QStringLiteral("1"), QStringLiteral("1"));
    rollDice(gs, board);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("Roll Dice - 1 turns left"));
    // The marks went with the roll just made, so a second press again changes neither the count
    // nor the caption.
    rollDice(gs, board);
    QCOMPARE(int(gs.rollsUsed), 2);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("Roll Dice - 1 turns left"));

    // Marking all five dice is allowed and counts as one roll, here the third and last.
    for (int n = 1; n <= kDice; ++n)
        markDieForRoll(gs, board, n);
    scriptRoll(QStringLiteral("66666"), QStringLiteral("22222"));
    board.log.clear();
    rollDice(gs, board);
    QCOMPARE(board.only(QStringLiteral("sound")).size(), 5);
    QCOMPARE(diceText(), QStringLiteral("66666"));
    QVERIFY(!gs.rollEnabled);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("<-- Board"));
}

void TestEngine::keys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("die");
    for (int n = 1; n <= kDice; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << QString::number(n) << n;
    // The keys next to the range on both sides, 0 and 6, have to be ignored just as letters are.
    // Die 0 in this table means that no die is marked.
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("6") << "6" << 0;
    QTest::newRow("letter") << "a" << 0;
    QTest::newRow("blank") << " " << 0;
    QTest::newRow("Enter") << "\r" << 0;
}

void TestEngine::keys()
{
    QFETCH(QString, key);
    QFETCH(int, die);
    startGame(1);
    keyPressed(gs, board, key.at(0).toLatin1());
    QString flags = QStringLiteral(".....");
    QStringList log;
    if (die != 0) {
        // Dice count from 1 and the positions in the text from 0. The expected log stays empty for
        // an ignored key, so not even a redraw is allowed.
        flags[die - 1] = QLatin1Char('x');
        log << QStringLiteral("dievis %1 0").arg(die);
    }
    QCOMPARE(flagText(), flags);
    QCOMPARE(board.log, log);
}

void TestEngine::markingTwiceKeepsTheMark()
{
    startGame(1);
    markDieForRoll(gs, board, 3);
    // The key sets the mark again and does not switch it off, so pressing twice cannot bring a die
    // back.
    keyPressed(gs, board, '3');
    QCOMPARE(flagText(), QStringLiteral("..x.."));
    QVERIFY(!board.dieVisible[3]);
    scriptRoll(QStringLiteral("2"), QStringLiteral("2"));
    rollDice(gs, board);
    // A die marked twice is still thrown once: one sound, and two draws from the script.
    QCOMPARE(board.only(QStringLiteral("sound")).size(), 1);
    QCOMPARE(int(gs.rollsUsed), 2);
}

// One score on a one-player board: the row's points, the Yomba row after the bonus rule,
// and the synchronous sounds in order.
void TestEngine::scoreSounds_data()
{
    QTest::addColumn<QString>("dice");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("yomba"); // the Yomba cell before: "" open
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("yombaAfter");
    QTest::addColumn<QStringList>("sounds");
    const QStringList none;

    // With a positive Yomba row, a further five of a kind adds 100 there on top of the row's own
    // points: 30 in Sixes, and 50 + 100 = 150.
    QTest::newRow("five 6s in Sixes, Yomba 50") << "66666" << int(RowSixes) << "50" << false << 30
                                                << 150 << QStringList{QStringLiteral("Yes")};
    // The doubler works on both parts: 2 * 30 = 60 in Sixes and 50 + 2 * 100 = 250 in the Yomba
    // row.
    QTest::newRow("five 6s in Sixes, Yomba 50, doubled")
        << "66666" << int(RowSixes) << "50" << true << 60 << 250
        << QStringList{QStringLiteral("Yes"), QStringLiteral("Doubled.wav")};
    // The bonus needs points in the chosen row. Five 6s bring nothing in Ones, so the Yomba row
    // stays at 50.
    QTest::newRow("five 6s in Ones, Yomba 50") << "66666" << int(RowOnes) << "50" << false << 0
                                               << 50 << QStringList{QStringLiteral("Bummer.wav")};
    // While the Yomba row is open there is no bonus, and giving five of a kind to another row has
    // a sound of its own. Here it takes the place of the sound for a zero.
    QTest::newRow("five 3s in Straight, Yomba open")
        << "33333" << int(RowStr) << "" << false << 0 << 0 << QStringList{QStringLiteral("Dummy")};
    // A Yomba row that was filled with 0 earns no bonus for the rest of the game.
    QTest::newRow("five 6s in Sixes, Yomba 0")
        << "66666" << int(RowSixes) << "0" << false << 30 << 0 << none;
    QTest::newRow("five 6s in Ones, Yomba 0") << "66666" << int(RowOnes) << "0" << false << 0 << 0
                                              << QStringList{QStringLiteral("Bummer.wav")};
    QTest::newRow("five 6s in Yomba") << "66666" << int(RowYomba) << "" << false << 50 << 50
                                      << QStringList{QStringLiteral("Yes")};
    QTest::newRow("five 4s in Yomba, doubled")
        << "44444" << int(RowYomba) << "" << true << 100 << 100
        << QStringList{QStringLiteral("Yes"), QStringLiteral("Doubled.wav")};
    // The bonus is a fixed 100 added to what is there, not a multiple of it: 100 + 100 = 200.
    QTest::newRow("five 2s after a doubled Yomba")
        << "22222" << int(RowTwos) << "100" << false << 10 << 200
        << QStringList{QStringLiteral("Yes")};
    QTest::newRow("five 1s in four of a kind, doubled bonus")
        << "11111" << int(Row4K) << "50" << true << 10 << 250
        << QStringList{QStringLiteral("Yes"), QStringLiteral("Doubled.wav")};
    QTest::newRow("five 5s in Dumper, Yomba open")
        << "55555" << int(RowDumper) << "" << false << 25 << 0
        << QStringList{QStringLiteral("Ooh.wav"), QStringLiteral("Dummy")};
    // An armed doubler is spent even when there is nothing to double.
    QTest::newRow("doubled zero uses the doubler")
        << "66554" << int(RowOnes) << "" << true << 0 << 0
        << QStringList{QStringLiteral("Bummer.wav"), QStringLiteral("Doubled.wav")};
    QTest::newRow("doubled straight")
        << "26354" << int(RowStr) << "" << true << 80 << 0
        << QStringList{QStringLiteral("BigCheer"), QStringLiteral("Doubled.wav")};
    QTest::newRow("plain zero") << "65432" << int(Row3K) << "" << false << 0 << 0
                                << QStringList{QStringLiteral("Bummer.wav")};
}

void TestEngine::scoreSounds()
{
    QFETCH(QString, dice);
    QFETCH(int, row);
    QFETCH(QString, yomba);
    QFETCH(bool, armed);
    QFETCH(int, points);
    QFETCH(int, yombaAfter);
    QFETCH(QStringList, sounds);
    startGame(1);
    if (!yomba.isEmpty())
        fill(1, RowYomba, yomba.toInt());
    // Armed before score(), which clears the log, so the caption change does not get among the
    // lines checked below.
    if (armed)
        toggleDoubler(gs, board);

    score(1, row, dice);
    QCOMPARE(board.syncSounds(), sounds);
    QCOMPARE(gs.scores[1][row], points);
    QCOMPARE(cell(1, row), QString::number(points));
    QCOMPARE(gs.scores[1][RowYomba], yombaAfter);
    // An open Yomba row has to stay empty. Writing its 0 as text would make the row look used.
    QCOMPARE(cell(1, RowYomba),
             yomba.isEmpty() && row != RowYomba ? QString() : QString::number(yombaAfter));
    QCOMPARE(gs.doublerUsed[1], armed);
    // With one player the same seat is activated again after the score, so the last line shows
    // whether its doubler is still to be had.
    QCOMPARE(lastOf(QStringLiteral("doubler")), QStringLiteral("doubler %1").arg(int(!armed)));
    QVERIFY(!gs.doublerPending);
}

// The last score of a game, and a score that puts the bonus out of reach: every kind of
// sound of one score in its place.
void TestEngine::soundsInChainOrder_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("lowerFilled"); // rows 8..12 filled with 0
    QTest::addColumn<QString>("yomba");
    QTest::addColumn<int>("dumpers");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("heard");

    // Upper rows 45 + 30 = 75 with the bonus of 60, the Yomba row 50 + 100 and the Dumper's 20
    // give the 305 that is recorded.
    QTest::newRow("last score, five 6s in Sixes")
        << "3 6 9 12 15 -" << true << "50" << 0 << false << "66666" << int(RowSixes)
        << QStringList{QStringLiteral("sound Yes 2"), QStringLiteral("sound NiceG 2"),
                       QStringLiteral("append 305"), QStringLiteral("sound YFTUYY.wav 2"),
                       QStringLiteral("stat")};
    // Here the record is 63 + 60 + 250 + 80 = 453: the doubled bonus adds 200 to the Yomba row and
    // the doubled throw adds 60 to the Dumper's 20. The doubler is used, so the sound between
    // record and stat board is missing.
    QTest::newRow("last score, five 6s doubled in Dumper")
        << "3 6 9 12 15 18" << true << "50" << 1 << true << "66666" << int(RowDumper)
        << QStringList{QStringLiteral("sound Ooh.wav 2"),     QStringLiteral("sound Yes 2"),
                       QStringLiteral("sound Doubled.wav 2"), QStringLiteral("sound NiceG 2"),
                       QStringLiteral("append 453"),          QStringLiteral("stat")};
    // Fifteen points with the last upper row at 0 cannot reach 63 any more, and the doubler has
    // just gone as well.
    QTest::newRow("doubled zero puts the bonus out of reach")
        << "1 2 3 4 5 -" << false << "" << 3 << true << "11223" << int(RowSixes)
        << QStringList{QStringLiteral("sound Bummer.wav 2"), QStringLiteral("sound Doubled.wav 2"),
                       QStringLiteral("sound YouMiss 2")};
}

void TestEngine::soundsInChainOrder()
{
    QFETCH(QString, upper);
    QFETCH(bool, lowerFilled);
    QFETCH(QString, yomba);
    QFETCH(int, dumpers);
    QFETCH(bool, armed);
    QFETCH(QString, dice);
    QFETCH(int, row);
    QFETCH(QStringList, heard);
    startGame(1);
    fillUpper(1, upper);
    if (lowerFilled) {
        // A row filled with 0 is as finished as any other, so these rows close the card without
        // adding to the total.
        for (int r = Row3K; r <= RowStr; ++r)
            fill(1, r, 0);
    }
    if (!yomba.isEmpty())
        fill(1, RowYomba, yomba.toInt());
    // Fewer than three dumpers left means that the row has been used, so it must already show a
    // sum.
    if (dumpers < 3)
        fill(1, RowDumper, 20);
    gs.dumpersLeft[1] = std::uint8_t(dumpers);
    if (armed)
        toggleDoubler(gs, board);

    score(1, row, dice);
    // Records, stat boards and synchronous sounds come out as one list, so their order relative to
    // each other is part of the comparison.
    const QStringList got = board.recordsBoardsAndSyncSounds();
    QCOMPARE(got, heard);
}

void TestEngine::dumperRunningSum()
{
    startGame(1);
    score(1, RowDumper, QStringLiteral("66543"));
    QCOMPARE(board.syncSounds(), QStringList{QStringLiteral("Ooh.wav")});
    QCOMPARE(cell(1, RowDumper), QStringLiteral("24"));
    QCOMPARE(int(gs.dumpersLeft[1]), 2);
    QCOMPARE(lastOf(QStringLiteral("dumpers")), QStringLiteral("dumpers 1 2 dumpers left"));

    toggleDoubler(gs, board);
    // The throw is worth 18, doubled 36, and 24 + 36 = 60. The sound for a high throw stays away,
    // since its limit of 23 is held against the 18 and not the 36.
    score(1, RowDumper, QStringLiteral("65421"));
    QCOMPARE(board.syncSounds(), QStringList{QStringLiteral("Doubled.wav")});
    QCOMPARE(cell(1, RowDumper), QStringLiteral("60"));
    QCOMPARE(int(gs.dumpersLeft[1]), 1);

    // 60 + 20 = 80, and the lower total follows because the Dumper is the only filled row in that
    // part.
    score(1, RowDumper, QStringLiteral("65432"));
    QCOMPARE(board.syncSounds(), QStringList());
    QCOMPARE(cell(1, RowDumper), QStringLiteral("80"));
    QCOMPARE(gs.scores[1][RowDumper], 80);
    QCOMPARE(gs.scores[1][RowLower], 80);
    QCOMPARE(cell(1, RowLower), QStringLiteral("80"));
    QCOMPARE(int(gs.dumpersLeft[1]), 0);
    QVERIFY(lastOf(QStringLiteral("dumpers")).startsWith(QStringLiteral("dumpers 0")));
    QVERIFY(!gs.noGameRunning);

    const GameState before = gs;
    // The Dumper's cell was filled after the first use already and still took two more. What
    // closes the row is the count of dumpers reaching 0.
    score(1, RowDumper, QStringLiteral("66666"));
    QCOMPARE(board.log, QStringList{QStringLiteral("sound doh.wav 2")});
    gs.dice = before.dice;
    gs.dieColours = before.dieColours;
    QVERIFY(sameState(gs, before));
}

void TestEngine::refusedClickKeepsDoubler()
{
    startGame(1);
    fill(1, RowOnes, 3);
    toggleDoubler(gs, board);
    score(1, RowOnes, QStringLiteral("11111"));
    QCOMPARE(board.log, QStringList{QStringLiteral("sound doh.wav 2")});
    // The refused click leaves the doubler armed, so it works on the next valid score: three 2s
    // bring 2 * 6 = 12.
    QVERIFY(gs.doublerPending);
    QCOMPARE(cell(1, RowOnes), QStringLiteral("3"));

    score(1, RowTwos, QStringLiteral("22211"));
    QCOMPARE(board.syncSounds(), QStringList{QStringLiteral("Doubled.wav")});
    QCOMPARE(cell(1, RowTwos), QStringLiteral("12"));
    QVERIFY(gs.doublerUsed[1]);
}

void TestEngine::doublerArmAndDisarm()
{
    startGame(1);
    toggleDoubler(gs, board);
    QVERIFY(gs.doublerPending);
    // A second press takes the arming back. As nothing was scored in between, the doubler is still
    // there for a later turn.
    toggleDoubler(gs, board);
    QVERIFY(!gs.doublerPending);
    QCOMPARE(board.log, (QStringList{QStringLiteral("doublercaption Pending"),
                                     QStringLiteral("doublercaption Double")}));
    score(1, RowSixes, QStringLiteral("66612"));
    QCOMPARE(cell(1, RowSixes), QStringLiteral("18"));
    QVERIFY(!gs.doublerUsed[1]);
    QCOMPARE(lastOf(QStringLiteral("doubler")), QStringLiteral("doubler 1"));
}

void TestEngine::clicksIgnoredWithoutGame()
{
    startGame(1);
    // Without a running game a click is dropped before the check for a filled row, so even the
    // refusal sound is missing.
    gs.noGameRunning = true;
    setDice(QStringLiteral("12345"));
    const GameState before = gs;
    for (int row : kCategories)
        scoreCellClicked(gs, board, 1, row);
    QVERIFY(board.log.isEmpty());
    QVERIFY(sameState(gs, before));
}

void TestEngine::upperBonus_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<bool>("niceG");
    // The bonus begins at 63. It is 60 if each upper row holds at least three times its face, and
    // 35 otherwise: a total of 80 with just 2 in Ones gets the smaller one.
    QTest::newRow("62") << "2 6 9 12 15 18" << 62 << 0 << false;
    QTest::newRow("63 of three of each face") << "3 6 9 12 15 18" << 63 << 60 << true;
    QTest::newRow("80 with Ones 2") << "2 6 12 16 20 24" << 80 << 35 << false;
    QTest::newRow("63 with Ones 0") << "0 6 9 12 15 21" << 63 << 35 << false;
    // Points decide, not the number of dice: a single pair of 1s doubled gives 4, which is enough
    // for Ones.
    QTest::newRow("doubled Ones 4 passes") << "4 6 9 12 15 18" << 64 << 60 << true;
    QTest::newRow("all rows full") << "5 10 15 20 25 30" << 105 << 60 << true;
}

// Called twice, as by two scores: the Bonus is recomputed, never added to, and the extra
// bonus is announced once.
void TestEngine::upperBonus()
{
    QFETCH(QString, upper);
    QFETCH(int, total);
    QFETCH(int, bonus);
    QFETCH(bool, niceG);
    gs.playerCount = 1;
    gs.currentPlayer = 1;
    fillUpper(1, upper);
    // The call needs a player count and a current seat but no running game, so the card is laid
    // out directly.
    updateTotals(gs, board);
    updateTotals(gs, board);
    QCOMPARE(gs.scores[1][RowUpper], total);
    QCOMPARE(gs.scores[1][RowBonus], bonus);
    // No lower row is filled, so the Grand total is the upper total plus the bonus: 63 + 60 = 123
    // for three of each face.
    QCOMPARE(gs.scores[1][RowGrand], total + bonus);
    QCOMPARE(cell(1, RowBonus), QString::number(bonus));
    QCOMPARE(board.syncSounds(), niceG ? QStringList{QStringLiteral("NiceG")} : QStringList());
    QCOMPARE(gs.extraBonusAnnounced[1], niceG);
}

void TestEngine::totalsOfEverySeat()
{
    gs.playerCount = 3;
    gs.currentPlayer = 2;
    // The button starts disabled, so the checks at the end show that updating the totals enables
    // it again and sets the caption without a count.
    gs.rollEnabled = false;
    gs.rollCaption = {CaptionId::BackToBoard};
    fill(1, RowYomba, 50);
    gs.scores[1][RowYomba] = 150; // grown by a bonus since the cell was written
    gs.scores[1][RowUpper] = 11;  // another seat's totals are shown, not recomputed
    gs.scores[1][RowLower] = 22;
    gs.scores[1][RowGrand] = 33;
    fillUpper(2, QStringLiteral("3 6 9 12 15 18"));
    fill(2, Row3K, 20);
    fill(2, RowYomba, 50);
    fill(2, RowDumper, 60);
    gs.scores[4].fill(99); // an earlier game's card

    updateTotals(gs, board);
    // Seats come in order, and within a seat the rows ascend. Only the current seat is recomputed:
    // 20 + 50 + 60 = 130 below, 63 + 60 + 130 = 253 in all. The Yomba cell is rewritten where it
    // is filled, so seat 3 has no line for row 13, and seat 4, which does not play, has none at
    // all.
    QCOMPARE(board.only(QStringLiteral("cell")),
             (QStringList{QStringLiteral("cell 1 7 11"), QStringLiteral("cell 1 13 150"),
                          QStringLiteral("cell 1 15 22"), QStringLiteral("cell 1 16 0"),
                          QStringLiteral("cell 1 17 33"), QStringLiteral("cell 2 7 63"),
                          QStringLiteral("cell 2 13 50"), QStringLiteral("cell 2 15 130"),
                          QStringLiteral("cell 2 16 60"), QStringLiteral("cell 2 17 253"),
                          QStringLiteral("cell 3 7 0"), QStringLiteral("cell 3 15 0"),
                          QStringLiteral("cell 3 16 0"), QStringLiteral("cell 3 17 0")}));
    QCOMPARE(gs.scores[1][RowGrand], 33);
    QVERIFY(gs.rollEnabled);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("Roll Dice"));
    QCOMPARE(lastOf(QStringLiteral("roll")), QStringLiteral("roll 1 Roll Dice"));
}

void TestEngine::bonusReach_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("doublerUsed");
    QTest::addColumn<bool>("youMiss");
    // The names give the most a card can still reach, with five of a kind in each open row: 0 + 2
    // + 15 + 20 + 25 + 30 = 92. At 45, which is 15 + 30, the 63 is out of reach.
    QTest::newRow("92") << "0 2 - - - -" << true << false;
    QTest::newRow("81") << "1 2 3 - - -" << true << false;
    QTest::newRow("65") << "1 2 3 4 - -" << true << false;
    QTest::newRow("45") << "1 2 3 4 5 -" << true << true;
    QTest::newRow("62 filled") << "2 6 9 12 15 18" << true << true;
    QTest::newRow("bonus earned") << "3 6 9 12 15 18" << true << false;
    // A seat that still has its doubler gets more room: 40 is not announced here although all rows
    // are filled, while 12 is.
    QTest::newRow("40 filled, doubler unused") << "5 5 5 5 10 10" << false << false;
    QTest::newRow("12 filled, doubler unused") << "1 2 3 4 1 1" << false << true;
}

// Checked twice: "YouMiss" is heard once per game.
void TestEngine::bonusReach()
{
    QFETCH(QString, upper);
    QFETCH(bool, doublerUsed);
    QFETCH(bool, youMiss);
    gs.playerCount = 2;
    gs.currentPlayer = 2;
    fillUpper(2, upper);
    gs.doublerUsed[2] = doublerUsed;
    // The flag set by the first call keeps the second one silent. The test plays at seat 2, so a
    // flag written to the wrong seat would show in the last check.
    checkBonusReach(gs, board);
    checkBonusReach(gs, board);
    QCOMPARE(board.syncSounds(), youMiss ? QStringList{QStringLiteral("YouMiss")} : QStringList());
    QCOMPARE(gs.bonusMissAnnounced[2], youMiss);
    QVERIFY(!gs.bonusMissAnnounced[1]);
}

void TestEngine::endTurnFinished_data()
{
    QTest::addColumn<int>("openRow"); // 0: none
    QTest::addColumn<int>("dumpers");
    QTest::addColumn<bool>("doublerUsed");
    QTest::addColumn<QStringList>("finish");
    const QStringList finished{QStringLiteral("append 123"), QStringLiteral("sound YFTUYY.wav 2"),
                               QStringLiteral("stat")};
    QTest::newRow("twelve rows, no dumpers left") << 0 << 0 << false << finished;
    // The sound between the record and the stat board is heard only if the seat did not use its
    // doubler.
    QTest::newRow("finished after doubling")
        << 0 << 0 << true << QStringList{QStringLiteral("append 123"), QStringLiteral("stat")};
    // For the Dumper the count decides and not the cell: with none left the card is finished even
    // if the cell is empty.
    QTest::newRow("Dumper cell not looked at") << int(RowDumper) << 0 << false << finished;
    QTest::newRow("twelve rows, a dumper left") << 0 << 1 << false << QStringList();
    QTest::newRow("Ones open") << int(RowOnes) << 0 << false << QStringList();
    QTest::newRow("Flush open") << int(RowFl) << 0 << false << QStringList();
    QTest::newRow("Yomba open") << int(RowYomba) << 0 << false << QStringList();
}

// Seat 1 of 2: finished or not, the turn passes to seat 2 with its first roll.
void TestEngine::endTurnFinished()
{
    QFETCH(int, openRow);
    QFETCH(int, dumpers);
    QFETCH(bool, doublerUsed);
    QFETCH(QStringList, finish);
    startGame(2);
    // An openRow of 0 matches no category, so the whole card gets filled.
    for (int row : kCategories) {
        if (row != openRow)
            fill(1, row, 1);
    }
    gs.dumpersLeft[1] = std::uint8_t(dumpers);
    gs.doublerUsed[1] = doublerUsed;
    // The Grand total is set by hand and does not fit the thirteen 1s on the card. The record
    // shows 123, so endTurn takes the stored total and does not add up again.
    gs.scores[1][RowGrand] = 123;
    scriptRoll(QStringLiteral("12345"), QStringLiteral("11111"));

    endTurn(gs, board);
    const QStringList got = board.recordsBoardsAndSyncSounds();
    QCOMPARE(got, finish);
    if (!finish.isEmpty()) {
        QCOMPARE(board.records.size(), size_t(1));
        QCOMPARE(board.records[0].seat, 1);
        QCOMPARE(board.statShown.size(), size_t(1));
        // While the stat board is shown the state says that no game is running. By the end of the
        // call the game goes on, as the check further down shows.
        QVERIFY(board.statShown[0].noGameRunning);
        QVERIFY(board.log.indexOf(QStringLiteral("stat")) <
                board.log.indexOf(QStringLiteral("picture")));
    }
    QCOMPARE(int(gs.currentPlayer), 2);
    QVERIFY(!gs.noGameRunning);
    QCOMPARE(board.enabled, (std::array<bool, 7>{false, false, true, false, false, false, false}));
    QCOMPARE(diceText(), QStringLiteral("12345"));
    QCOMPARE(int(gs.rollsUsed), 1);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("Roll Dice - 2 turns left"));
}

void TestEngine::lastSeatEndsGame()
{
    startGame(2);
    // Seat 1 still has open rows. The game ends all the same, because it is over as soon as the
    // last seat has finished.
    gs.currentPlayer = 2;
    for (int row : kCategories)
        fill(2, row, 1);
    gs.dumpersLeft[2] = 0;
    gs.scores[2][RowGrand] = 77;

    // No roll is scripted, so a first roll for anyone would be caught by cleanup as a missing
    // draw.
    endTurn(gs, board);
    QCOMPARE(board.log.mid(board.log.indexOf(QStringLiteral("stat"))),
             (QStringList{QStringLiteral("stat"), QStringLiteral("roll 0 Game Over!"),
                          QStringLiteral("doubler 0"), QStringLiteral("menu New 1"),
                          QStringLiteral("menu Players 1"), QStringLiteral("menu PickForPlay 1")}));
    QCOMPARE(recordList(), QStringList{QStringLiteral("2:77")});
    QVERIFY(gs.noGameRunning);
    QCOMPARE(int(gs.currentPlayer), 2);
    QVERIFY(!gs.rollEnabled);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("Game Over!"));

    board.log.clear();
    // After the end neither a mark nor a click may do anything, not even make a sound.
    markDieForRoll(gs, board, 1);
    scoreCellClicked(gs, board, 2, RowDumper);
    QVERIFY(board.log.isEmpty());
}

void TestEngine::scoreResult_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("openRows"); // of the seat's 13, the first ones left open
    QTest::addColumn<int>("dumpers");  // left to the seat
    QTest::addColumn<int>("result");
    // The enumerators are stored as int, so the table needs no meta-type for ScoreResult and a
    // failure prints plain numbers.
    const int ignored = int(ScoreResult::Ignored), scored = int(ScoreResult::Scored);
    const int seatDone = int(ScoreResult::SeatFinished), gameDone = int(ScoreResult::GameFinished);
    QTest::newRow("open row") << 2 << 1 << int(RowOnes) << 13 << 3 << scored;
    QTest::newRow("filled row: doh") << 2 << 1 << int(RowOnes) << 0 << 1 << ignored;
    QTest::newRow("a total's row") << 2 << 1 << int(RowUpper) << 13 << 3 << ignored;
    QTest::newRow("no seat") << 2 << 0 << int(RowOnes) << 13 << 3 << ignored;
    // The Dumper takes a score although its cell is filled, as long as dumpers are left.
    QTest::newRow("dumper filled, dumpers left") << 2 << 1 << int(RowDumper) << 0 << 2 << scored;
    // The same last score ends just the seat's game when another seat follows, and the whole game
    // when the seat is the last or plays alone.
    QTest::newRow("last dumper of the first of two")
        << 2 << 1 << int(RowDumper) << 0 << 1 << seatDone;
    QTest::newRow("last row of the last seat") << 2 << 2 << int(RowOnes) << 1 << 0 << gameDone;
    QTest::newRow("last row of a lone player") << 1 << 1 << int(RowOnes) << 1 << 0 << gameDone;
}

// What a click did, as the engine tells it, and the state's game over with it.
void TestEngine::scoreResult()
{
    QFETCH(int, players);
    QFETCH(int, seat);
    QFETCH(int, row);
    QFETCH(int, openRows);
    QFETCH(int, dumpers);
    QFETCH(int, result);
    startGame(players);
    // The row that clicks on seat 0 still needs somebody whose turn it is, so seat 1 plays there.
    const int playing = seat >= 1 ? seat : 1;
    gs.currentPlayer = std::uint8_t(playing);
    // Fills from index openRows to the end: 13 leaves the card empty, 0 fills it, and 1 leaves
    // Ones alone open.
    for (int i = openRows; i < int(std::size(kCategories)); ++i)
        fill(playing, kCategories[i], 1);
    gs.dumpersLeft[playing] = std::uint8_t(dumpers);
    setDice(QStringLiteral("11123"));
    scriptRoll(QStringLiteral("12345"), QStringLiteral("21212"));
    QCOMPARE(int(scoreCellClicked(gs, board, seat, row)), result);
    QCOMPARE(isGameOver(gs), result == int(ScoreResult::GameFinished));
    // The refusal sound is for a used row of a real seat. A click on a totals row or on no seat is
    // ignored in silence.
    QCOMPARE(board.only(QStringLiteral("sound")).contains(QStringLiteral("sound doh.wav 2")),
             result == int(ScoreResult::Ignored) && seat >= 1 && isCategory(row));
    if (result == int(ScoreResult::GameFinished)) {
        // Over until the button is set again, as a new choice of players does.
        scoreCellClicked(gs, board, seat, RowDumper);
        QVERIFY(isGameOver(gs));
        // Enabling the roll button is what ends the "game over" state; the click before it did
        // not.
        setRollState(gs, board, true, gs.rollCaption);
        QVERIFY(!isGameOver(gs));
    }
}

void TestEngine::failedRecordShowsNoStatBoard_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<QStringList>("after"); // what follows the finish
    QTest::newRow("first of two: the turn passes")
        << 1 << QStringList{QStringLiteral("roll 1 Roll Dice - 2 turns left")};
    QTest::newRow("last seat: the game ends")
        << 2 << QStringList{QStringLiteral("roll 0 Game Over!")};
}

// The board tells that the record failed; the stat board would show an older game as this
// one, so it stays closed, and its verdict sound with it. The game goes on as usual.
void TestEngine::failedRecordShowsNoStatBoard()
{
    QFETCH(int, seat);
    QFETCH(QStringList, after);
    startGame(2);
    gs.currentPlayer = std::uint8_t(seat);
    for (int row : kCategories)
        fill(seat, row, 1);
    gs.dumpersLeft[seat] = 0;
    gs.scores[seat][RowGrand] = 55;
    // The fake still lists the attempt among its records, so the check at the end can see that the
    // seat and the total were passed on.
    board.recordFails = true;
    scriptRoll(QStringLiteral("12345"), QStringLiteral("11111"));

    endTurn(gs, board);
    QStringList got;
    // Keeps the record, the stat board, the sounds and the roll button, so the finish and what
    // follows it can be read in order without the cell updates.
    for (const QString& line : board.log) {
        if (line.startsWith(QStringLiteral("append")) || line == QStringLiteral("stat") ||
            line.startsWith(QStringLiteral("sound")) || line.startsWith(QStringLiteral("roll ")))
            got << line;
    }
    QCOMPARE(got.mid(0, 2),
             (QStringList{QStringLiteral("append 55"), QStringLiteral("sound YFTUYY.wav 2")}));
    // The list of stat boards stays empty, while the turn passes or the game ends just as it does
    // after a good record.
    QVERIFY(board.statShown.empty());
    QVERIFY2(got.contains(after.first()), qPrintable(got.join(QStringLiteral(", "))));
    QCOMPARE(recordList(), QStringList{QStringLiteral("%1:55").arg(seat)});
}

// Fifteen scores, each turn's dice from that turn's first roll.
void TestEngine::onePlayerGame()
{
    startGame(1, QString::fromLatin1(kGame[0].dice), QString::fromLatin1(kGame[0].colours));
    QStringList heard;
    for (int t = 0; t < 15; ++t) {
        QCOMPARE(diceText(), QLatin1String(kGame[t].dice));
        QVERIFY(!gs.noGameRunning);
        // The click scores, ends the turn and makes the next first roll in one go, so the next
        // dice have to be queued before it. The fifteenth score is followed by no roll.
        if (t + 1 < 15)
            scriptRoll(QString::fromLatin1(kGame[t + 1].dice),
                       QString::fromLatin1(kGame[t + 1].colours));
        board.log.clear();
        scoreCellClicked(gs, board, 1, kGame[t].row);
        heard << board.syncSounds();
        // Exactly one record, and not before the last score: the comparison gives 0 up to t = 13
        // and 1 at t = 14.
        QCOMPARE(board.records.size(), size_t(t == 14));
    }
    // Sixes completes the 63, then come the straight and the Yomba. Of the dumpers 66551 is heard
    // for its 23 points, 11112 is silent, and the five 6s bring both the high throw and the bonus,
    // followed by the end sound.
    QCOMPARE(heard, (QStringList{QStringLiteral("NiceG"), QStringLiteral("BigCheer"),
                                 QStringLiteral("Yes"), QStringLiteral("Ooh.wav"),
                                 QStringLiteral("Ooh.wav"), QStringLiteral("Yes"),
                                 QStringLiteral("YFTUYY.wav")}));
    QCOMPARE(recordList(), QStringList{QStringLiteral("1:491")});
    QCOMPARE(board.statShown.size(), size_t(1));
    QVERIFY(board.statShown[0].noGameRunning);
    QCOMPARE(cell(1, RowUpper), QStringLiteral("63"));
    QCOMPARE(cell(1, RowBonus), QStringLiteral("60"));
    QCOMPARE(cell(1, RowYomba), QStringLiteral("150"));
    QCOMPARE(cell(1, RowDumper), QStringLiteral("59"));
    // Lower part: 27 + 25 + 42 + 25 + 40 = 159, plus 150 for Yomba and 59 for the dumpers, gives
    // 368. With 63 + 60 above it makes 491.
    QCOMPARE(cell(1, RowLower), QStringLiteral("368"));
    QCOMPARE(cell(1, RowGrand), QStringLiteral("491"));
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("Game Over!"));
    QVERIFY(gs.noGameRunning);
}

// Seat 2 doubles its Ones (494, no end sound), seat 3 scores Ones 1 and misses the bonus
// (429). The seats finish in order, each with one record.
void TestEngine::threePlayerGame()
{
    // The first index is the seat, so turns[0] stays unused.
    Turn turns[4][15];
    for (int s = 1; s <= 3; ++s)
        std::copy(std::begin(kGame), std::end(kGame), turns[s]);
    // One 1 in place of three lowers the upper total from 63 to 61. That costs 2 points and the
    // whole bonus of 60: 491 - 62 = 429.
    turns[3][0].dice = "12223";

    startGame(3, QString::fromLatin1(turns[1][0].dice), QString::fromLatin1(turns[1][0].colours));
    int yftuyy = 0;
    std::vector<int> recordsAfter;
    for (int t = 0; t < 15; ++t) {
        for (int s = 1; s <= 3; ++s) {
            QCOMPARE(int(gs.currentPlayer), s);
            QCOMPARE(diceText(), QLatin1String(turns[s][t].dice));
            // After seat 3 comes seat 1 with the dice of the following round. After the very last
            // score nt is 15 and nothing may be scripted.
            const int ns = s % 3 + 1;
            const int nt = ns == 1 ? t + 1 : t;
            if (nt < 15)
                scriptRoll(QString::fromLatin1(turns[ns][nt].dice),
                           QString::fromLatin1(turns[ns][nt].colours));
            // Armed in the first round, so the three 1s count 6 and not 3. This explains the 494,
            // which is 491 + 3.
            if (s == 2 && t == 0)
                toggleDoubler(gs, board);
            board.log.clear();
            scoreCellClicked(gs, board, s, turns[s][t].row);
            yftuyy += int(board.syncSounds().count(QStringLiteral("YFTUYY.wav")));
            recordsAfter.push_back(int(board.records.size()));
        }
    }
    QCOMPARE(recordList(), (QStringList{QStringLiteral("1:491"), QStringLiteral("2:494"),
                                        QStringLiteral("3:429")}));
    // Entry 3 * t + s - 1 belongs to seat s in round t. Entry 41 is seat 3 in the round before the
    // last, and 42 to 44 are the three final scores, each of which adds one record.
    QCOMPARE(recordsAfter[41], 0);
    QCOMPARE(recordsAfter[42], 1);
    QCOMPARE(recordsAfter[43], 2);
    QCOMPARE(recordsAfter[44], 3);
    // Seats 1 and 3 finish without having doubled; seat 2 used its doubler and is not counted.
    QCOMPARE(yftuyy, 2);
    QCOMPARE(board.statShown.size(), size_t(3));
    for (size_t i = 0; i < 3; ++i) {
        QCOMPARE(board.statShown[i].seat, int(i) + 1);
        QVERIFY(board.statShown[i].noGameRunning);
    }
    QCOMPARE(cell(3, RowBonus), QStringLiteral("0"));
    QVERIFY(gs.noGameRunning);
    QCOMPARE(int(gs.currentPlayer), 3);
    QCOMPARE(FakeBoard::q(gs.rollCaption), QStringLiteral("Game Over!"));
}

void TestEngine::confirmQuitNo()
{
    startGame(3);
    score(1, RowOnes, QStringLiteral("11123"));
    const GameState before = gs;
    board.log.clear();
    // The fake was not given an answer, and after its reset it says No.
    QVERIFY(!confirmQuit(gs, board));
    QCOMPARE(board.log, QStringList{QStringLiteral("ask ") + kQuit});
    QVERIFY(sameState(gs, before));
}

// Yes records the Grand total of every seat that has scored, a scored 0 included; a seat that
// has scored nothing has played no game. End Without Recording writes nothing at all.
void TestEngine::confirmQuitYes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("Yes") << int(QuitAnswer::Yes)
                         << QStringList{QStringLiteral("1:3"), QStringLiteral("2:0")};
    QTest::newRow("End Without Recording") << int(QuitAnswer::EndWithoutRecording) << QStringList();
}

void TestEngine::confirmQuitYes()
{
    QFETCH(int, answer);
    QFETCH(QStringList, records);
    startGame(3);
    score(1, RowOnes, QStringLiteral("11123"));
    // Sixes with no 6 thrown is a scored 0. It is what separates seat 2, recorded with 0, from
    // seat 3, which has not scored and is left out.
    score(2, RowSixes, QStringLiteral("44412"));
    QCOMPARE(cell(2, RowSixes), QStringLiteral("0"));
    board.quitAnswer = QuitAnswer(answer);
    board.log.clear();
    QVERIFY(confirmQuit(gs, board));
    QCOMPARE(board.log.first(), QStringLiteral("ask ") + kQuit);
    QCOMPARE(recordList(), records);
    QCOMPARE(int(gs.currentPlayer), 3);
    // The stat board belongs to a finished card, so ending a game early does not open it.
    QVERIFY(board.statShown.empty());
}

// A seat that finished and got its record from endTurn is not recorded again when the
// game is ended early; the next game starts afresh.
void TestEngine::confirmQuitSkipsRecordedSeats()
{
    startGame(3);
    for (int row : kCategories) {
        // Yomba stays open so that the next click is the one that finishes the card and writes the
        // record through the normal turn.
        if (row != RowYomba)
            fill(1, row, 2);
    }
    gs.dumpersLeft[1] = 0;
    score(1, RowYomba, QStringLiteral("66666"));
    QCOMPARE(board.records.size(), size_t(1));
    // Kept as it was written, so the later comparison shows the same single record and not a
    // second one with the same seat.
    const QString first = recordList().first();
    QCOMPARE(int(gs.currentPlayer), 2);

    score(2, RowTwos, QStringLiteral("22345"));
    board.answerYes = true;
    QVERIFY(confirmQuit(gs, board));
    QCOMPARE(recordList(), (QStringList{first, QStringLiteral("2:4")}));

    scriptRoll(QStringLiteral("12345"), QStringLiteral("12121"));
    // The new game has to clear the "already recorded" marks, or seat 1 would be skipped below as
    // well.
    newGame(gs, board);
    board.records.clear();
    score(1, RowThrees, QStringLiteral("33312"));
    QVERIFY(confirmQuit(gs, board));
    QCOMPARE(recordList(), QStringList{QStringLiteral("1:9")});
}

void TestEngine::mayClose_data()
{
    QTest::addColumn<bool>("gameRunning");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("scored"); // seat 1 has scored before the question
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("records");
    const int no = int(QuitAnswer::No);
    const int yes = int(QuitAnswer::Yes);
    const int unrecorded = int(QuitAnswer::EndWithoutRecording);
    QTest::newRow("no game") << false << no << false << true << 0;
    // Yes agrees to records, but no seat has scored, so the game closes with none.
    QTest::newRow("game running, Yes before any score") << true << yes << false << true << 0;
    QTest::newRow("game running, Yes after a score") << true << yes << true << true << 1;
    QTest::newRow("game running, No") << true << no << true << false << 0;
    QTest::newRow("game running, End Without Recording") << true << unrecorded << true << true << 0;
}

void TestEngine::mayClose()
{
    QFETCH(bool, gameRunning);
    QFETCH(int, answer);
    QFETCH(bool, scored);
    QFETCH(bool, closes);
    QFETCH(int, records);
    startGame(2);
    if (scored)
        score(1, RowOnes, QStringLiteral("11123"));
    // Set after the score, since a click without a running game would have been ignored.
    gs.noGameRunning = !gameRunning;
    board.quitAnswer = QuitAnswer(answer);
    board.log.clear();
    QCOMPARE(yomba::mayClose(gs, board), closes);
    // Without a game the window closes without a question; with one the question comes exactly
    // once.
    QCOMPARE(board.only(QStringLiteral("ask")),
             gameRunning ? QStringList{QStringLiteral("ask ") + kQuit} : QStringList());
    QCOMPARE(board.records.size(), size_t(records));
}

void TestEngine::undoRestoresTheStateBeforeTheScore_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("yomba");
    QTest::addColumn<bool>("doublerUsed");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("dumperFilled");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<int>("row");
    // The score changes two rows here, Sixes and the Yomba row going from 50 to 150, and the undo
    // has to bring both back.
    QTest::newRow("Yomba bonus") << 2 << "- - - - - -"
                                 << "50" << false << false << false << "66666" << int(RowSixes);
    // Eighteen points complete 63 with three of each face. The undo therefore also has to take
    // back the bonus and the mark that it was announced.
    QTest::newRow("second bonus tier") << 2 << "3 6 9 12 15 -"
                                       << "" << false << false << false << "66612" << int(RowSixes);
    // No 5 is thrown, so 10 points plus at most 30 in Sixes stay below 63. The announcement mark
    // set by that has to go again with the undo.
    QTest::newRow("YouMiss announced") << 2 << "1 2 3 4 - -"
                                       << "" << true << false << false << "11223" << int(RowFives);
    QTest::newRow("doubled Dumper") << 2 << "- - - - - -"
                                    << "" << false << true << true << "66543" << int(RowDumper);
    QTest::newRow("one player") << 1 << "- - - - - -"
                                << "" << false << false << false << "65432" << int(RowStr);
}

// The state and every cell as they were just before the click; nothing heard or written; and
// the same click again brings the same next roll.
void TestEngine::undoRestoresTheStateBeforeTheScore()
{
    QFETCH(int, players);
    QFETCH(QString, upper);
    QFETCH(QString, yomba);
    QFETCH(bool, doublerUsed);
    QFETCH(bool, armed);
    QFETCH(bool, dumperFilled);
    QFETCH(QString, dice);
    QFETCH(int, row);
    startGame(players);
    fillUpper(1, upper);
    if (!yomba.isEmpty())
        fill(1, RowYomba, yomba.toInt());
    if (dumperFilled) {
        fill(1, RowDumper, 20);
        gs.dumpersLeft[1] = 2;
    }
    gs.doublerUsed[1] = doublerUsed;
    if (armed)
        toggleDoubler(gs, board);
    setDice(dice, QStringLiteral("21212"));
    gs.rollFlags[2] = true; // die 2 marked, as a player may leave it before scoring
    // Copied after the last preparation, the marked die and the armed doubler included, because
    // this is the state the undo must reach.
    const GameState before = gs;

    scriptRoll(QStringLiteral("31425"), QStringLiteral("12122"));
    scoreCellClicked(gs, board, 1, row);
    QVERIFY(canUndoScore(gs));
    QVERIFY(!sameState(gs, before));
    const GameState scored = gs;

    board.log.clear();
    board.records.clear();
    QVERIFY(undoScore(gs, board));
    QVERIFY(sameState(gs, before));
    QCOMPARE(board.only(QStringLiteral("sound")), QStringList());
    QVERIFY(board.records.empty() && board.statShown.empty());
    QVERIFY(!canUndoScore(gs));
    // The die marked before the score has to be hidden again, so the board shows the same marks as
    // the state.
    for (int n = 1; n <= kDice; ++n)
        QCOMPARE(board.dieVisible[n], n != 2);
    QCOMPARE(lastOf(QStringLiteral("roll")),
             QStringLiteral("roll 1 ") + FakeBoard::q(gs.rollCaption));
    QCOMPARE(lastOf(QStringLiteral("doublercaption")),
             armed ? QStringLiteral("doublercaption Pending")
                   : QStringLiteral("doublercaption Double"));
    // The turn had passed on, with two players to the other seat. The board must have the scoring
    // seat chosen again.
    QVERIFY(board.checked[gs.currentPlayer] && board.enabled[gs.currentPlayer]);

    // No fishing for dice: scoring again draws nothing new and rolls the same next turn.
    scoreCellClicked(gs, board, 1, row);
    // The scripted draws were used up by the first click. The dice can match only if the undone
    // roll was kept for a replay, and asking the board again would be caught by cleanup.
    QVERIFY(sameState(gs, scored));
}

void TestEngine::undoOffer_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("offered");
    QTest::newRow("nothing yet") << "" << true;
    // The offer ends with the first thing the next player does. Marking one die is enough,
    // although nothing has been thrown yet.
    QTest::newRow("a die marked") << "mark" << false;
    QTest::newRow("a roll") << "roll" << false;
    QTest::newRow("the doubler armed") << "double" << false;
    QTest::newRow("a new game") << "new" << false;
    // A refused click changes nothing, so it does not use up the offer.
    QTest::newRow("a refused click") << "refused" << true;
}

void TestEngine::undoOffer()
{
    QFETCH(QString, then);
    QFETCH(bool, offered);
    startGame(2);
    score(1, RowOnes, QStringLiteral("11123"));
    QVERIFY(canUndoScore(gs));
    if (then == QLatin1String("mark")) {
        markDieForRoll(gs, board, 3);
    } else if (then == QLatin1String("roll")) {
        markDieForRoll(gs, board, 3);
        scriptRoll(QStringLiteral("4"), QStringLiteral("1"));
        rollDice(gs, board);
    } else if (then == QLatin1String("double")) {
        toggleDoubler(gs, board);
    } else if (then == QLatin1String("new")) {
        scriptRoll(QStringLiteral("65432"), QStringLiteral("12121"));
        gs.noGameRunning = true;
        newGame(gs, board);
    } else if (then == QLatin1String("refused")) {
        // The row is filled first so that the click on it is refused.
        fill(2, RowTwos, 4);
        scoreCellClicked(gs, board, 2, RowTwos); // "doh": nothing is done
    }
    QCOMPARE(canUndoScore(gs), offered);

    // A second score is undone on its own: back to the state between the two.
    if (offered) {
        setDice(QStringLiteral("66612"));
        // Taken with the dice of the second score in place. The undo must stop here and not run on
        // to the state before the first score.
        const GameState between = gs;
        scriptRoll(QStringLiteral("12345"), QStringLiteral("21212"));
        scoreCellClicked(gs, board, 2, RowSixes);
        QVERIFY(undoScore(gs, board));
        QVERIFY(sameState(gs, between));
    }
}

// A score that finished a player's game is on file and his stat board was shown.
void TestEngine::undoNotAfterAFinishedGame()
{
    for (int players : {1, 2}) {
        // init and cleanup are called by hand because two games run in one test function, and Qt
        // calls them just once around it.
        init();
        startGame(players);
        for (int row : kCategories)
            fill(1, row, 1);
        // The whole card is filled first and then Fours opened again, in the state and on the
        // board alike, so that the next score is the last one.
        gs.cellText[1][RowFours].clear();
        board.cells[1][RowFours].clear();
        gs.dumpersLeft[1] = 0;
        score(1, RowFours, QStringLiteral("44412"));
        QCOMPARE(board.records.size(), size_t(1));
        QVERIFY(!canUndoScore(gs));
        // Asking for an undo that is not offered has to be refused by the call itself and not
        // merely by the offer.
        QVERIFY(!undoScore(gs, board));
        board.script.clear(); // seat 2's first roll was scripted
        cleanup();
    }
}

void TestEngine::undoThroughComputerSeats_data()
{
    QTest::addColumn<QString>("seats"); // P a person, C the computer, seat 1 first
    QTest::addColumn<QString>("then");  // c a computer's turn, h half of one, m a person marks
    QTest::addColumn<bool>("finishes"); // the first computer's score ends its game
    QTest::addColumn<bool>("offered");
    QTest::newRow("a computer's turn") << "PC"
                                       << "c" << false << true;
    // A computer's turn can be interrupted halfway: the mark and the roll it has made go back
    // together with the person's score.
    QTest::newRow("during a computer's turn") << "PC"
                                              << "h" << false << true;
    QTest::newRow("two computers' turns") << "PCC"
                                          << "cc" << false << true;
    // The next person's first roll is made by the engine as the turn passes, so it does not count
    // as something the person did.
    QTest::newRow("the next person's first roll") << "PCP"
                                                  << "c" << false << true;
    QTest::newRow("the next person marks a die") << "PCP"
                                                 << "cm" << false << false;
    QTest::newRow("the person marks a die in his next turn") << "PC"
                                                             << "cm" << false << false;
    // A finished game has been recorded, and that cannot be taken back, so the person's score
    // before it stays as well.
    QTest::newRow("a computer finishes its game") << "PCP"
                                                  << "c" << true << false;
    QTest::newRow("the computer's own score") << "CP"
                                              << "" << false << false;
}

// A person's score is taken back with every move of the computer's seats since, as long as no
// person acted; the computer's turns then draw the same dice again.
void TestEngine::undoThroughComputerSeats()
{
    QFETCH(QString, seats);
    QFETCH(QString, then);
    QFETCH(bool, finishes);
    QFETCH(bool, offered);
    startGame(int(seats.size()));
    for (int seat = 1; seat <= int(seats.size()); ++seat)
        gs.seatPlaysItself[seat] = seats[seat - 1] == QLatin1Char('C');
    if (finishes) {
        for (int row : kCategories)
            fill(2, row, 1);
        gs.cellText[2][RowFours].clear();
        board.cells[2][RowFours].clear();
        gs.dumpersLeft[2] = 0;
    }
    // The same dice that score() sets again below, so the copy equals the state just before the
    // click and the comparison after the undo holds.
    setDice(QStringLiteral("11123"));
    const GameState before = gs;
    score(1, RowOnes, QStringLiteral("11123"));
    // The computer marks a die, rolls it, arms the doubler and scores its first open row.
    auto computerMoves = [&](bool whole) {
        markDieForRoll(gs, board, 1);
        scriptRoll(QStringLiteral("6"), QStringLiteral("1"));
        rollDice(gs, board);
        if (!whole)
            return;
        toggleDoubler(gs, board);
        // Read before the click, because the click moves the turn on and changes currentPlayer.
        const int seat = gs.currentPlayer;
        for (int row : kCategories) {
            if (gs.cellText[seat][row].empty()) {
                // Queued just before the score for the roll the next seat gets at once. An
                // interrupted turn returns earlier and leaves no draws behind.
                scriptRoll(QStringLiteral("12345"), QStringLiteral("21212"));
                scoreCellClicked(gs, board, seat, row);
                break;
            }
        }
    };
    for (QChar step : then) {
        if (step == QLatin1Char('m'))
            markDieForRoll(gs, board, 2);
        else
            computerMoves(step == QLatin1Char('c'));
    }
    QCOMPARE(canUndoScore(gs), offered);
    if (!offered) {
        QVERIFY(!undoScore(gs, board));
        return;
    }
    QVERIFY(undoScore(gs, board));
    // The person's score and every computer move after it are gone, the spent doublers included,
    // in a single undo.
    QVERIFY(sameState(gs, before));
    QVERIFY(!canUndoScore(gs));
    // The same click again brings the next seat the same first roll, drawn from the undone game.
    scoreCellClicked(gs, board, 1, RowOnes);
    // These are the dice score() scripted for the first click. The repeated click scripts nothing
    // itself, so the draws of the undone game are handed out again in their order.
    QCOMPARE(diceText(), QStringLiteral("12345"));
    QCOMPARE(colourText(), QStringLiteral("21212"));
}

void TestEngine::previewIsWhatTheClickStores_data()
{
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("yomba");
    QTest::addColumn<bool>("armed");
    QTest::newRow("straight in one colour") << "54321"
                                            << "22222"
                                            << "" << false;
    QTest::newRow("five 6s, Yomba open") << "66666"
                                         << "12121"
                                         << "" << false;
    QTest::newRow("five 6s, Yomba 50") << "66666"
                                       << "12121"
                                       << "50" << false;
    QTest::newRow("five 4s, Yomba 50, armed") << "44444"
                                              << "11111"
                                              << "50" << true;
    QTest::newRow("five 3s, Yomba 0") << "33333"
                                      << "12121"
                                      << "0" << false;
    QTest::newRow("full house, armed") << "22333"
                                       << "12121"
                                       << "" << true;
}

// The preview of every open row, the Dumper with its running sum included, is exactly what a
// click there adds to that row and to the Yomba row.
void TestEngine::previewIsWhatTheClickStores()
{
    QFETCH(QString, dice);
    QFETCH(QString, colours);
    QFETCH(QString, yomba);
    QFETCH(bool, armed);
    startGame(2);
    fill(1, RowTwos, 4);
    // A Dumper used once, with two uses left: its cell is filled and it must still get a preview.
    fill(1, RowDumper, 17);
    gs.dumpersLeft[1] = 2;
    if (!yomba.isEmpty())
        fill(1, RowYomba, yomba.toInt());
    if (armed)
        toggleDoubler(gs, board);
    setDice(dice, colours);
    // Taken once from the untouched state; the clicks below work on copies.
    const auto preview = scorePreview(gs);
    for (int row = 1; row <= kRows; ++row) {
        const bool open = isCategory(row) && (gs.cellText[1][row].empty() || row == RowDumper);
        QCOMPARE(preview[row].shown, open);
        if (!open)
            continue;
        // Each row is clicked in its own copy with its own board. A click in gs itself would end
        // the turn and spoil the rows after it.
        GameState clicked = gs;
        FakeBoard other(clicked);
        // Ten draws are what five dice need for the first roll that follows the click.
        other.script.assign(10, 1);
        scoreCellClicked(clicked, other, 1, row);
        const int yombaGain = clicked.scores[1][RowYomba] - gs.scores[1][RowYomba];
        const int rowGain = clicked.scores[1][row] - gs.scores[1][row];
        const QString where = QString::fromLatin1(rowSuffix(row));
        // The preview holds what is gained and not the new cell: 54321 in the Dumper shows 15,
        // although the cell goes from 17 to 32. For the Yomba row both gains are the same number.
        QVERIFY2(preview[row].score.points == (row == RowYomba ? yombaGain : rowGain),
                 qPrintable(where));
        // The bonus is given apart from the points. In the Yomba row itself it has to be 0, or the
        // same gain would be counted twice.
        QVERIFY2(preview[row].score.yombaBonus == (row == RowYomba ? 0 : yombaGain),
                 qPrintable(where));
    }
}

void TestEngine::previewOnlyForTheCurrentTurn()
{
    auto shownRows = [this] {
        int shown = 0;
        // shown is a bool and adds 0 or 1, so the sum is the number of rows with a preview.
        for (const RowPreview& p : scorePreview(gs))
            shown += p.shown;
        return shown;
    };
    QCOMPARE(shownRows(), 0); // before any game
    startGame(2);
    QCOMPARE(shownRows(), 13);
    score(1, RowOnes, QStringLiteral("11123"));
    QCOMPARE(shownRows(), 13); // seat 2's turn: all of his rows are open
    score(2, RowTwos, QStringLiteral("22213"));
    // Back at seat 1, whose Ones are used, so 12 of the 13 rows are left. The Twos filled by seat
    // 2 play no part.
    QCOMPARE(shownRows(), 12);
    gs.noGameRunning = true; // game over
    QCOMPARE(shownRows(), 0);
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
