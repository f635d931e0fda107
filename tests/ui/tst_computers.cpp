// Seats the computer plays, chosen in the player selection and played through the board, with
// the game's whole strategy table.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <memory>
#include <random>

#include "advisor.h"
#include "boardwindow.h"
#include "computerseats.h"
#include "fonts.h"
#include "modal.h"
#include "playerselection.h"
#include "scorecell.h"
#include "soundlog.h"
#include "strategy/review.h"
#include "tempcwd.h"

using namespace yomba;
using strategy::ComputerLevel;
using yomba::testing::ModalDriver;
using yomba::testing::SoundLog;

Q_DECLARE_METATYPE(ComputerSpeed)

namespace {

// A seat's choice in the selection: a roster name, or a level of the computer.
struct Pick {
    QString name;
    std::optional<ComputerLevel> level;
};

int countLines(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : -1;
}

} // namespace

class TestComputers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectionOffersTheLevels();
    void planText_data();
    void planText();
    void aComputersTurnIsToldAndItsCellMarked();
    void aPersonAndTwoComputersToGameOver();
    void quitDuringAComputerTurn_data();
    void quitDuringAComputerTurn();
    void sixComputersAtInstantSpeed();
    void undoTakesBackTheComputersMoves_data();
    void undoTakesBackTheComputersMoves();
    void aSecondComputersPanelTellsOnlyItsTurn();
    void menusAnswerWhileComputersPlayAtInstant();

private:
    QAction* speedAction(ComputerSpeed speed) const
    {
        const std::array<QAction*, 4> actions{m_board->SpeedSlow, m_board->SpeedNormal,
                                              m_board->SpeedFast, m_board->SpeedInstant};
        return actions[std::size_t(speed)];
    }
    // Players > Pick for Play with these picks for seats 1, 2, ...; the game begins.
    void pick(const QList<Pick>& picks, bool pictureMessage);
    bool gameOver() const { return m_board->btnRollDice->text() == QStringLiteral("Game Over!"); }
    // The person at the current seat scores his first open row.
    void personScores();

    std::unique_ptr<TempCwd> m_cwd;
    std::unique_ptr<SoundLog> m_log;
    GameState m_gs;
    TForm1* m_board = nullptr;
    TForm2* m_selection = nullptr;
};

void TestComputers::initTestCase()
{
    installFontSubstitutes();
}

void TestComputers::init()
{
    m_cwd = std::make_unique<TempCwd>();
    m_log = std::make_unique<SoundLog>();
    writeBytes(QStringLiteral("PlayerNm.Dat"), "Ann\r\n");
    m_gs = GameState{};
    m_board = new TForm1(m_gs);
    m_selection = new TForm2(m_board);
    m_board->setWindows(m_selection, nullptr, nullptr, nullptr);
    m_board->advisor()->setStrategyFiles({QStringLiteral(YOMBA_TEST_TABLE), QString()});
    m_board->computerSeats()->seed(5);
    m_board->seedRandom(11);
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board));
}

void TestComputers::cleanup()
{
    delete m_board;
    m_board = nullptr;
    m_log.reset();
    m_cwd.reset();
}

void TestComputers::pick(const QList<Pick>& picks, bool pictureMessage)
{
    ModalDriver driver;
    driver.expect<TForm2>([&](TForm2* dialog) {
        for (int k = 1; k <= int(picks.size()); ++k) {
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(k));
            const Pick& p = picks[k - 1];
            // A level's entry is found from the end: a roster name may read the same.
            const int at = p.level ? combo->count() - 3 + int(*p.level) : combo->findText(p.name);
            combo->setCurrentIndex(at);
        }
        dialog->findChild<QPushButton*>(QStringLiteral("btnExit"))->click();
    });
    if (pictureMessage)
        driver.expectMessage();
    m_board->PickforPlay1Click();
    QVERIFY(driver.allDone());
    QVERIFY(driver.unexpected().isEmpty());
}

void TestComputers::personScores()
{
    const int seat = m_gs.currentPlayer;
    for (int row : {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K, Row4K, RowFH,
                    RowFl, RowStr, RowYomba, RowDumper}) {
        if (m_board->cell(seat, row)->text().isEmpty() || row == RowDumper) {
            QTest::mouseClick(m_board->cell(seat, row), Qt::LeftButton);
            return;
        }
    }
}

// The levels follow the roster's names in every seat list; DELETE leaves them there, and a
// computer's seat name written into the roster by hand is left out.
void TestComputers::selectionOffersTheLevels()
{
    writeBytes(QStringLiteral("PlayerNm.Dat"), "Bob\r\nPC/Exp\r\nComputer (\r\n");
    ModalDriver driver;
    QStringList offered;
    SeatChoice chosen;
    driver.expect<TForm2>([&](TForm2* dialog) {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        combo->setCurrentIndex(combo->count() - 1);
        QTest::keyClick(combo, Qt::Key_Delete);
        QCOMPARE(combo->count(), int(offered.size()));
        QCOMPARE(combo->currentIndex(), -1);
        combo->setCurrentIndex(1); // the roster's "Computer (": a person
        auto* combo2 = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        combo2->setCurrentIndex(combo2->count() - 1);
        auto* combo3 = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox3"));
        combo3->setCurrentIndex(combo3->count() - 3);
        chosen = dialog->chosenNames();
        dialog->findChild<QPushButton*>(QStringLiteral("btnExit"))->click();
    });
    driver.expectMessage(); // the person's picture is missing, and only his
    m_board->PickforPlay1Click();
    QVERIFY(driver.allDone());
    // The roster keeps ten characters of a name.
    QCOMPARE(offered, (QStringList{QStringLiteral("Bob"), QStringLiteral("Computer ("), QString(),
                                   QStringLiteral("Computer (Beginner)"),
                                   QStringLiteral("Computer (Casual)"),
                                   QStringLiteral("Computer (Expert)")}));
    QCOMPARE(chosen, (SeatChoice{"Computer (", "PC/Exp", "PC/Beg", "", "", ""}));
    QCOMPARE(driver.texts().value(0), QStringLiteral("The following pictures could not be "
                                                     "located:\r\nComputer (\r\nSimply copy a jpeg "
                                                     "picture to the current directory, and name "
                                                     "it the same as the player, like JANE.jpg."));
    // Whole in the name cells.
    QCOMPARE(m_board->findChild<QLineEdit*>(QStringLiteral("P2Name"))->text(),
             QStringLiteral("PC/Exp"));
    QCOMPARE(m_board->findChild<QLineEdit*>(QStringLiteral("P3Name"))->text(),
             QStringLiteral("PC/Beg"));
    QVERIFY(!m_board->computerSeats()->levelAt(1));
    QCOMPARE(m_board->computerSeats()->levelAt(2), std::optional(ComputerLevel::Expert));
    QCOMPARE(m_board->computerSeats()->levelAt(3), std::optional(ComputerLevel::Beginner));
}

using Steps = std::vector<strategy::ComputerStep>;
Q_DECLARE_METATYPE(Steps)

void TestComputers::planText_data()
{
    using K = strategy::ComputerStep::Kind;
    const strategy::ComputerStep roll{K::Roll, 0, 0};
    auto mark = [](int die) { return strategy::ComputerStep{K::MarkDie, die, 0}; };
    auto score = [](int row) { return strategy::ComputerStep{K::Score, 0, row}; };
    const strategy::ComputerStep doubler{K::ToggleDoubler, 0, 0};
    QTest::addColumn<QString>("dice");
    QTest::addColumn<bool>("armed"); // the doubler, before the steps
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("told");
    QTest::newRow("keeps three") << "55521" << false << Steps{mark(4), mark(5), roll}
                                 << "Keeps 5 5 5, rolls 2 dice again.";
    QTest::newRow("keeps four, in their places")
        << "61666" << false << Steps{mark(2), roll} << "Keeps 6 6 6 6, rolls 1 die again.";
    QTest::newRow("keeps none") << "64321" << false
                                << Steps{mark(1), mark(2), mark(3), mark(4), mark(5), roll}
                                << "Rolls all five dice again.";
    QTest::newRow("a row as the board names it")
        << "44442" << false << Steps{score(Row4K)} << "Scores 4 of A Kind: 18.";
    QTest::newRow("arms the doubler")
        << "66621" << false << Steps{doubler, score(RowSixes)} << "Scores Sixes, doubled: 36.";
    QTest::newRow("disarms the doubler")
        << "66621" << true << Steps{doubler, score(RowSixes)} << "Scores Sixes: 18.";
    QTest::newRow("the Dumper adds")
        << "65432" << false << Steps{score(RowDumper)} << "Scores Dumper: 20.";
}

// What the computer's panel tells of a plan, from a position written as its dice.
void TestComputers::planText()
{
    QFETCH(QString, dice);
    QFETCH(bool, armed);
    QFETCH(Steps, steps);
    QFETCH(QString, told);
    GameState gs;
    gs.playerCount = 1;
    gs.currentPlayer = 1;
    gs.noGameRunning = false;
    gs.doublerPending = armed;
    for (int die = 1; die <= kDice; ++die) {
        gs.dice[die] = std::uint8_t(dice[die - 1].digitValue());
        gs.dieColours[die] = 1;
    }
    QCOMPARE(yomba::planText(gs, steps), told);
}

// Ann against Expert at Fast speed: the panel tells each of the computer's plans before its
// steps, the last one the score it makes, and the cell it filled stays marked through Ann's
// first roll until she acts.
void TestComputers::aComputersTurnIsToldAndItsCellMarked()
{
    m_board->advisor()->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->advisor()->strategy(), 120000);
    m_board->SpeedFast->trigger();
    pick({{QStringLiteral("Ann"), {}}, {{}, ComputerLevel::Expert}}, true);
    QStringList shown; // the panel's text at each line told
    connect(m_board->computerSeats(), &ComputerSeats::told, this,
            [&] { shown << m_board->lblComputer->text(); });
    personScores();
    QCOMPARE(int(m_gs.currentPlayer), 2);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_gs.currentPlayer), 1, 10000);

    const QStringList log = m_board->computerSeats()->turnLog();
    QVERIFY(!log.isEmpty() && log.size() <= 3);
    QCOMPARE(shown.size(), log.size());
    for (qsizetype i = 0; i < log.size(); ++i)
        QVERIFY2(shown[i].contains(log[i].toHtmlEscaped()), qPrintable(shown[i]));
    for (qsizetype i = 0; i + 1 < log.size(); ++i) {
        const QRegularExpression keep(QStringLiteral(
            R"(^(Keeps( \d){1,4}, rolls (\d) dic?e again\.|Rolls all five dice again\.)$)"));
        QVERIFY2(keep.match(log[i]).hasMatch(), qPrintable(log[i]));
    }
    const QRegularExpression scored(QStringLiteral(R"(^Scores (.+?)(, doubled)?: (\d+)\.$)"));
    const QRegularExpressionMatch m = scored.match(log.last());
    QVERIFY2(m.hasMatch(), qPrintable(log.last()));

    int marked = 0;
    int markedRow = 0;
    for (int seat = 1; seat <= 2; ++seat) {
        for (int row = 1; row <= kRows; ++row) {
            if (m_board->cell(seat, row)->hasComputerMark()) {
                ++marked;
                markedRow = row;
                QCOMPARE(seat, 2);
            }
        }
    }
    QCOMPARE(marked, 1);
    // The row named as the board's label beside the cell names it.
    bool named = false;
    for (const QLabel* label : m_board->centralWidget()->findChildren<QLabel*>()) {
        if (label->text() == m.captured(1))
            named = named || std::abs(label->y() - m_board->cell(2, markedRow)->y()) <= 3;
    }
    QVERIFY2(named, qPrintable(log.last()));
    QCOMPARE(m.captured(3), QString::number(m_gs.scores[2][markedRow]));
    QVERIFY(m_board->lblComputer->isHidden());               // Ann's turn: her picture
    QVERIFY(m_board->cell(2, markedRow)->hasComputerMark()); // through her first roll

    QTest::mouseClick(m_board->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
    QVERIFY(!m_board->cell(2, markedRow)->hasComputerMark());
}

// Ann against Expert and Casual at Instant speed: the computers play their turns themselves,
// a person's clicks on their turn count for nothing, Ann's game is recorded and theirs are not,
// and Expert loses nothing in the review.
void TestComputers::aPersonAndTwoComputersToGameOver()
{
    m_board->advisor()->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->advisor()->strategy(), 120000);
    m_board->SpeedInstant->trigger();
    pick({{QStringLiteral("Ann"), {}}, {{}, ComputerLevel::Expert}, {{}, ComputerLevel::Casual}},
         true);
    QCOMPARE(m_gs.playerNames[2], std::string("PC/Exp"));
    const double value = m_board->advisor()->strategy()->newGameValue();
    QCOMPARE(m_board->findChild<QLineEdit*>(QStringLiteral("P2Avg"))->text().trimmed(),
             QString::number(std::lround(value)));
    QCOMPARE(m_board->findChild<QLineEdit*>(QStringLiteral("P3Avg"))->text().trimmed(),
             QString::number(std::lround(strategy::kCasualMean)));

    bool triedClicks = false;
    bool undone = false;
    int turns = 0;
    while (!gameOver()) {
        if (m_gs.currentPlayer == 1) {
            QVERIFY(m_board->lblComputer->isHidden());
            personScores();
            ++turns;
            // Once, her score is taken back after both computers have played theirs.
            if (turns == 3 && !undone) {
                QTRY_COMPARE_WITH_TIMEOUT(int(m_gs.currentPlayer), 1, 10000);
                QVERIFY(m_board->UndoScore->isEnabled());
                m_board->UndoScore->trigger();
                undone = true;
                --turns;
            }
            continue;
        }
        if (!triedClicks) {
            triedClicks = true;
            QVERIFY(m_board->lblComputer->isVisible());
            QVERIFY(m_board->lblComputer->text().contains(QStringLiteral("Computer (Expert)")));
            const GameState before = m_gs;
            m_board->btnRollDice->click();
            QTest::mouseClick(m_board->cell(2, RowOnes), Qt::LeftButton);
            QTest::mouseClick(m_board->findChild<QWidget*>(QStringLiteral("Image1")),
                              Qt::LeftButton);
            QTest::keyClick(m_board->Edit1, Qt::Key_2);
            QCOMPARE(m_gs.rollsUsed, before.rollsUsed);
            QCOMPARE(m_gs.rollFlags, before.rollFlags);
            QCOMPARE(m_gs.cellText, before.cellText);
        }
        const int seat = m_gs.currentPlayer;
        QTRY_VERIFY_WITH_TIMEOUT(m_gs.currentPlayer != seat || gameOver(), 10000);
    }
    QCOMPARE(turns, 15);
    for (int seat = 2; seat <= 3; ++seat) {
        for (int row : {RowOnes, RowSixes, Row3K, RowYomba})
            QVERIFY(!m_board->cell(seat, row)->text().isEmpty());
    }
    QCOMPARE(QDir().entryList(QDir::Files),
             (QStringList{QStringLiteral("Ann.DAT"), QStringLiteral("PlayerNm.Dat")}));
    QCOMPARE(countLines(QStringLiteral("Ann.DAT")), 1);

    const std::optional<strategy::GameReview> review = m_board->advisor()->reviewLastGame();
    QVERIFY(review);
    QCOMPARE(review->players.size(), std::size_t(3));
    QCOMPARE(review->players[1].name, std::string("PC/Exp"));
    QVERIFY(review->players[1].decisions.size() >= 15);
    QCOMPARE(review->players[1].pointsLost, 0.0);
    QCOMPARE(review->players[2].finalScore, double(m_gs.scores[3][RowGrand]));
    // The decisions taken back with the undo are gone from the review: 15 scores each.
    for (const strategy::PlayerReview& player : review->players) {
        const auto scores =
            std::count_if(player.decisions.begin(), player.decisions.end(), [](const auto& d) {
                return d.decision.taken.kind == strategy::Choice::Kind::Score;
            });
        QCOMPARE(int(scores), 15);
    }
}

void TestComputers::quitDuringAComputerTurn_data()
{
    QTest::addColumn<bool>("exit"); // Game > Exit, else Game > New
    QTest::addColumn<bool>("yes");
    QTest::newRow("New, then No") << false << false;
    QTest::newRow("New, then Yes") << false << true;
    QTest::newRow("Exit, then No") << true << false;
    QTest::newRow("Exit, then Yes") << true << true;
}

// The quit question stops the computer while it is open; No lets it go on, Yes ends the game
// where it stands with only the person's record, and the computer plays no more of it.
void TestComputers::quitDuringAComputerTurn()
{
    QFETCH(bool, exit);
    QFETCH(bool, yes);
    m_board->advisor()->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->advisor()->strategy(), 120000);
    m_board->SpeedFast->trigger();
    pick({{QStringLiteral("Ann"), {}}, {{}, ComputerLevel::Expert}}, true);
    personScores();
    QCOMPARE(int(m_gs.currentPlayer), 2);

    ModalDriver driver;
    bool stood = false;
    driver.expect<QMessageBox>([&](QMessageBox* box) {
        const GameState asked = m_gs;
        QTest::qWait(4 * pauseOf(ComputerSpeed::Fast));
        stood = m_gs.rollFlags == asked.rollFlags && m_gs.rollsUsed == asked.rollsUsed &&
                m_gs.cellText == asked.cellText;
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    if (exit)
        m_board->close();
    else
        m_board->New1->trigger();
    QVERIFY(driver.allDone());
    QVERIFY(stood);

    if (!yes) {
        QVERIFY(m_board->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(int(m_gs.currentPlayer), 1, 10000); // it played its turn
        QVERIFY(!m_board->cell(2, RowGrand)->text().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("Ann.DAT")));
        return;
    }
    QCOMPARE(countLines(QStringLiteral("Ann.DAT")), 1);
    QCOMPARE(QDir().entryList(QDir::Files),
             (QStringList{QStringLiteral("Ann.DAT"), QStringLiteral("PlayerNm.Dat")}));
    const GameState after = m_gs;
    QTest::qWait(4 * pauseOf(ComputerSpeed::Fast));
    QCOMPARE(m_gs.cellText, after.cellText);
    QCOMPARE(m_gs.rollsUsed, after.rollsUsed);
    if (exit) {
        QVERIFY(!m_board->isVisible());
    } else {
        QCOMPARE(m_gs.gamesStarted, 2u);
        QCOMPARE(int(m_gs.currentPlayer), 1); // Ann's turn in the new game, the computer waits
        QVERIFY(m_board->lblComputer->isHidden());
    }
}

// Six computers, two of each level, at Instant speed play a whole game by themselves: every
// row filled, no file written, and the window answers all along.
void TestComputers::sixComputersAtInstantSpeed()
{
    m_board->advisor()->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->advisor()->strategy(), 120000);
    m_board->SpeedInstant->trigger();
    QList<Pick> picks;
    for (int k = 0; k < kSeats; ++k)
        picks.push_back({{}, strategy::kComputerLevels[std::size_t(k % 3)]});
    pick(picks, false);
    QCOMPARE(int(m_gs.playerCount), kSeats);
    int polls = 0;
    while (!gameOver() && polls < 6000) {
        QTest::qWait(10); // the event loop runs between the computer's steps
        ++polls;
    }
    QVERIFY(gameOver());
    QVERIFY(polls > 1); // it took several turns of the event loop, not one
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row : {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K, Row4K,
                        RowFH, RowFl, RowStr, RowYomba, RowGrand})
            QVERIFY2(!m_board->cell(seat, row)->text().isEmpty(),
                     qPrintable(QStringLiteral("seat %1 row %2").arg(seat).arg(row)));
        QCOMPARE(int(m_gs.dumpersLeft[seat]), 0);
    }
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("PlayerNm.Dat")});
    QVERIFY(m_board->btnReview->isVisible());
    const std::optional<strategy::GameReview> review = m_board->advisor()->reviewLastGame();
    QVERIFY(review);
    QCOMPARE(review->players.size(), std::size_t(kSeats));
    for (int k = 0; k < kSeats; ++k) {
        if (k % 3 == int(ComputerLevel::Expert))
            QCOMPARE(review->players[std::size_t(k)].pointsLost, 0.0);
    }
}

void TestComputers::undoTakesBackTheComputersMoves_data()
{
    QTest::addColumn<ComputerSpeed>("speed");
    QTest::addColumn<bool>("during"); // Undo while the computer is in its turn
    QTest::newRow("Instant, after its turn") << ComputerSpeed::Instant << false;
    QTest::newRow("Fast, after its turn") << ComputerSpeed::Fast << false;
    QTest::newRow("Normal, during its turn") << ComputerSpeed::Normal << true;
}

// Ann against Expert: Undo Score takes back her score and all the computer did since, her dice
// those she scored with; the computer waits for her new choice, then plays its turn anew and
// tells only that one.
void TestComputers::undoTakesBackTheComputersMoves()
{
    QFETCH(ComputerSpeed, speed);
    QFETCH(bool, during);
    m_board->advisor()->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->advisor()->strategy(), 120000);
    speedAction(speed)->trigger();
    pick({{QStringLiteral("Ann"), {}}, {{}, ComputerLevel::Expert}}, true);
    const GameState before = m_gs;
    personScores();
    QCOMPARE(int(m_gs.currentPlayer), 2);
    if (during) {
        // It has thrown again and told its next plan.
        QTRY_VERIFY_WITH_TIMEOUT(m_board->computerSeats()->turnLog().size() >= 2, 10000);
        QCOMPARE(int(m_gs.currentPlayer), 2);
        QVERIFY(m_gs.rollsUsed > 1);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(int(m_gs.currentPlayer), 1, 10000);
        QVERIFY(!m_board->cell(2, RowGrand)->text().isEmpty());
    }
    QVERIFY(m_board->UndoScore->isEnabled());
    m_board->UndoScore->trigger();

    auto standsAsBefore = [&] {
        QCOMPARE(int(m_gs.currentPlayer), 1);
        QCOMPARE(m_gs.cellText, before.cellText);
        QCOMPARE(m_gs.dice, before.dice);
        QCOMPARE(m_gs.dieColours, before.dieColours);
        QCOMPARE(m_gs.rollsUsed, before.rollsUsed);
    };
    standsAsBefore();
    QVERIFY(!m_board->UndoScore->isEnabled());
    QVERIFY(m_board->lblComputer->isHidden());
    for (int row = 1; row <= kRows; ++row)
        QVERIFY(!m_board->cell(2, row)->hasComputerMark());
    QTest::qWait(3 * pauseOf(speed) + 50);
    standsAsBefore(); // the computer waits for her

    QStringList toldAnew;
    connect(m_board->computerSeats(), &ComputerSeats::told, this,
            [&] { toldAnew << m_board->computerSeats()->turnLog().last(); });
    QTest::mouseClick(m_board->cell(1, RowDumper), Qt::LeftButton);
    QCOMPARE(int(m_gs.currentPlayer), 2);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_gs.currentPlayer), 1, 20000);
    QVERIFY(m_board->cell(1, RowOnes)->text().isEmpty());
    int filled = 0;
    for (int row : {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K, Row4K, RowFH,
                    RowFl, RowStr, RowYomba, RowDumper})
        filled += m_board->cell(2, row)->text().isEmpty() ? 0 : 1;
    QCOMPARE(filled, 1);
    const QStringList log = m_board->computerSeats()->turnLog();
    QCOMPARE(log, toldAnew);
    QVERIFY(log.last().startsWith(QStringLiteral("Scores ")));
    QVERIFY(m_board->UndoScore->isEnabled()); // her new score, in its turn
}

// Expert and Casual at Fast: the Casual seat's panel begins with its own heading and its own
// first plan; until then the panel still tells Expert's finished turn under Expert's heading.
void TestComputers::aSecondComputersPanelTellsOnlyItsTurn()
{
    m_board->advisor()->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->advisor()->strategy(), 120000);
    m_board->SpeedFast->trigger();
    // The panel's heading and the lines under it, as shown at each moment the board tells.
    struct Shown {
        int seat;
        QString heading;
        QStringList lines;
    };
    QList<Shown> shown;
    auto note = [&](int seat) {
        QStringList parts = m_board->lblComputer->text().split(QStringLiteral("<br>"));
        const QString heading = parts.value(0);
        parts = parts.mid(3); // the heading, how it plays, the break before the steps
        shown.push_back({seat, heading, parts});
    };
    connect(m_board->computerSeats(), &ComputerSeats::told, this, note);
    connect(m_board->computerSeats(), &ComputerSeats::playing, this, note);
    pick({{{}, ComputerLevel::Expert}, {{}, ComputerLevel::Casual}}, false);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(shown.begin(), shown.end(),
                                         [](const Shown& s) {
                                             return s.seat == 2 && !s.lines.isEmpty() &&
                                                    s.heading.contains(QStringLiteral("Casual"));
                                         }),
                             15000);
    QStringList expertLines;
    bool handedOver = false;
    for (const Shown& s : shown) {
        if (s.seat == 1 && !s.lines.isEmpty())
            expertLines = s.lines;
        if (s.seat == 1)
            continue;
        if (!handedOver) {
            // The turn has just passed to Casual: Expert's turn stays readable, as its own.
            handedOver = true;
            QCOMPARE(s.heading, QStringLiteral("<b>Computer (Expert)</b>"));
            QCOMPARE(s.lines, expertLines);
            QVERIFY(expertLines.last().startsWith(QStringLiteral("Scores ")));
            continue;
        }
        // Its first plan, alone under its heading.
        QCOMPARE(s.heading, QStringLiteral("<b>Computer (Casual)</b>"));
        QCOMPARE(s.lines.size(), 1);
        QVERIFY(s.lines[0] != expertLines.last());
        break;
    }
    QVERIFY(handedOver);
}

// Six Experts at Instant: Ctrl+Q pressed while a computer's move runs brings the quit question
// each time, and a click on the Game menu opens it.
void TestComputers::menusAnswerWhileComputersPlayAtInstant()
{
    m_board->advisor()->requestStrategy();
    QTRY_VERIFY_WITH_TIMEOUT(m_board->advisor()->strategy(), 120000);
    m_board->SpeedInstant->trigger();
    QList<Pick> picks;
    for (int k = 0; k < kSeats; ++k)
        picks.push_back({{}, ComputerLevel::Expert});
    pick(picks, false);
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));

    // The keys and the click reach the board while a sound of the computer's move plays: they
    // wait until the move is done, as a player's input waits for the window's thread.
    int sounds = 0;
    int pressed = 0;
    bool clicked = false;
    setSoundRecorder([&](const QString&, SoundMode) {
        ++sounds;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != m_board || QApplication::activeWindow() != m_board)
            return;
        if (sounds % 97 == 0 && pressed < 3) {
            ++pressed;
            QCoreApplication::postEvent(
                focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier));
            QCoreApplication::postEvent(
                focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Q, Qt::ControlModifier));
        } else if (sounds == 400 && !clicked) {
            clicked = true;
            QMenuBar* bar = m_board->menuBar();
            const QPoint at = bar->actionGeometry(m_board->Game1->menuAction()).center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    bar, new QMouseEvent(
                             type, QPointF(at), QPointF(bar->mapToGlobal(at)), Qt::LeftButton,
                             type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                             Qt::NoModifier));
        }
    });
    bool menuOpened = false;
    connect(m_board->Game1, &QMenu::aboutToShow, this, [&] {
        menuOpened = true;
        QTimer::singleShot(0, m_board->Game1, &QMenu::close);
    });
    ModalDriver driver;
    QStringList asked;
    for (int k = 0; k < 3; ++k) {
        driver.expect<QMessageBox>([&](QMessageBox* box) {
            asked << box->text();
            box->button(QMessageBox::No)->click();
            m_board->activateWindow(); // as the desktop gives it back
        });
    }
    int polls = 0;
    while (!gameOver() && polls < 6000) {
        QTest::qWait(10);
        ++polls;
    }
    setSoundRecorder({});
    QVERIFY(gameOver());
    QCOMPARE(pressed, 3);
    QVERIFY(clicked);
    QVERIFY(driver.allDone());
    QCOMPARE(asked.size(), 3);
    QVERIFY(asked[0].startsWith(QStringLiteral("You can quit the game now")));
    QVERIFY(driver.unexpected().isEmpty());
    QVERIFY(menuOpened);
}

QTEST_MAIN(TestComputers)
#include "tst_computers.moc"
