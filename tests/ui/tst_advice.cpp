// The hint and the review of a game on the board, with the game's whole strategy table.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <random>

#include "advisor.h"
#include "boardwindow.h"
#include "choicetext.h"
#include "configfolder.h"
#include "fonts.h"
#include "gamesession.h"
#include "gamesettings.h"
#include "language.h"
#include "modal.h"
#include "reviewchartapi.h"
#include "reviewwindow.h"
#include "scorecell.h"
#include "soundlog.h"
#include "strategy/gameposition.h"
#include "strategy/winchance.h"
#include "tempcwd.h"
#include "turn.h"

using namespace yomba;
using yomba::testing::SoundLog;
using yomba::testing::whenModal;

class TestAdvice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hintShowsTheBestPlay_data();
    void hintShowsTheBestPlay();
    void hintLastsWhileThePositionStands();
    void adviceInTheBoardsWords_data();
    void adviceInTheBoardsWords();
    void rowsNamedAsTheBoardLabelsThem();
    void reviewOfAWholeGame();
    void reviewOfAGameEndedEarly();
    void reviewKeepsItsSize();
    void reviewTellsWhetherTheHintWasFollowed();
    void hintOfSeveralSeatsSaysTheChanceToWin_data();
    void hintOfSeveralSeatsSaysTheChanceToWin();
    void hintOfTwoPlaysInSentences_data();
    void hintOfTwoPlaysInSentences();
    void hintAloneAtTheBoardAsBefore();
    void hintWithTheEnginesChance();
    void reviewOfTheChancesToWin();
    void hintAndReviewInTheLanguage_data();
    void hintAndReviewInTheLanguage();

private:
    // The board replaced by a new one, made on the settings of this moment.
    void newBoard();
    // A game of these seats (two by default) with dice drawn from a fixed seed, or with these
    // first dice.
    void startGame(const QString& faces = QString(), const QString& colours = QString(),
                   const SeatChoice& seats = {"ANN", "BOB", "", "", "", ""});
    // Hint on, and waits for the table the first time.
    std::optional<yomba::Hint> askHint();
    // Plays the current seat's next decision as the hint says.
    void followHint();
    // Plays this choice for the current seat: the keep rolled, or the row scored.
    void play(const strategy::Choice& choice);
    // Scores the current seat's first open row at once.
    void scoreFirstOpenRow();
    // Game > New in the middle of a game, its question answered Yes: the game ends early.
    void endGameEarly();
    bool gameOver() const { return m_board->btnRollDice->text() == QStringLiteral("Game Over!"); }

    std::unique_ptr<TempCwd> m_cwd;
    std::unique_ptr<SoundLog> m_log;
    GameState m_gs;
    TForm1* m_board = nullptr;
};

void TestAdvice::initTestCase()
{
    // Run by hand as under CTest: the player's own settings stay out of every test.
    qputenv("YOMBA_NO_SETTINGS", "1");
    installFontSubstitutes();
}

void TestAdvice::init()
{
    m_cwd = std::make_unique<TempCwd>();
    m_log = std::make_unique<SoundLog>();
    newBoard();
}

void TestAdvice::newBoard()
{
    delete m_board;
    m_gs = GameState{};
    m_board = new TForm1(m_gs);
    m_board->advisor()->setStrategyFiles({QStringLiteral(YOMBA_TEST_TABLE), QString()});
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board));
}

void TestAdvice::cleanup()
{
    delete m_board;
    m_board = nullptr;
    m_log.reset();
    m_cwd.reset();
}

void TestAdvice::startGame(const QString& faces, const QString& colours, const SeatChoice& seats)
{
    auto first = std::make_shared<QList<int>>();
    for (int i = 0; i < faces.size(); ++i)
        *first << faces[i].digitValue() << colours[i].digitValue();
    auto random = std::make_shared<std::mt19937>(17);
    m_board->setRandomSource([first, random](int high) {
        if (!first->isEmpty())
            return first->takeFirst();
        return 1 + int((*random)() % unsigned(high));
    });
    m_board->seatChosenPlayers(seats);
    newGame(m_gs, *m_board);
    m_board->session().refresh();
}

std::optional<yomba::Hint> TestAdvice::askHint()
{
    m_board->Hint->trigger();
    if (!m_board->advisor()->strategy()) {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(m_board->advisor()->strategy(), 120000); }();
        QCoreApplication::processEvents();
    }
    return m_board->advisor()->hint();
}

void TestAdvice::followHint()
{
    const std::optional<yomba::Hint> hint = askHint();
    QVERIFY(hint);
    play(hint->best);
}

void TestAdvice::play(const strategy::Choice& choice)
{
    if (choice.kind == strategy::Choice::Kind::Keep) {
        for (int die = 1; die <= kDice; ++die) {
            if (!choice.hold[std::size_t(die - 1)])
                m_board->imageClick(die);
        }
        m_board->btnRollDice->click();
        return;
    }
    if (choice.doubled != m_gs.doublerPending)
        m_board->btnDoubler->click();
    QTest::mouseClick(m_board->cell(m_gs.currentPlayer, strategy::boardRowOf(choice)),
                      Qt::LeftButton);
}

void TestAdvice::endGameEarly()
{
    whenModal<QMessageBox>(m_board,
                           [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    m_board->New1Click();
}

void TestAdvice::scoreFirstOpenRow()
{
    const int seat = m_gs.currentPlayer;
    for (int row = 1; row <= kRows; ++row) {
        if (strategy::clickChoice(m_gs, seat, row)) {
            QTest::mouseClick(m_board->cell(seat, row), Qt::LeftButton);
            return;
        }
    }
    QFAIL("no open row");
}

void TestAdvice::hintShowsTheBestPlay_data()
{
    QTest::addColumn<QString>("faces");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<int>("row"); // the row to stand on, 0 for a keep

    QTest::newRow("five of a kind: stand on Yomba") << "66666"
                                                    << "12121" << int(RowYomba);
    QTest::newRow("a small straight: keep and roll") << "12346"
                                                     << "12121" << 0;
    QTest::newRow("three sixes: keep them") << "66612"
                                            << "11221" << 0;
}

// The hint shows the engine's best choice on the board without changing the game: the dice to
// roll again framed, or the row to stand on; and its figures beside.
void TestAdvice::hintShowsTheBestPlay()
{
    QFETCH(QString, faces);
    QFETCH(QString, colours);
    QFETCH(int, row);
    startGame(faces, colours);
    const GameState before = m_gs;
    m_log->heard.clear();

    m_board->Hint->trigger();
    QVERIFY(m_board->lblHint->isVisible());
    QVERIFY(m_board->lblHint->text().startsWith(QStringLiteral("Working out the best play")));
    QTRY_VERIFY_WITH_TIMEOUT(m_board->lblHint->text().startsWith(QStringLiteral("<b>Hint")),
                             120000);

    const std::optional<yomba::Hint> hint = m_board->advisor()->hint();
    QVERIFY(hint);
    const std::vector<strategy::Choice> choices =
        m_board->advisor()->strategy()->advise(strategy::positionOf(m_gs, 1));
    QCOMPARE(hint->best.expectedTotal, choices[0].expectedTotal);
    QCOMPARE(hint->nextBest->expectedTotal, choices[1].expectedTotal);
    const QString text = m_board->lblHint->text();
    QVERIFY2(text.contains(QString::number(choices[0].expectedTotal, 'f', 1)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Next best: ")), qPrintable(text));

    if (row != 0) {
        QCOMPARE(int(hint->best.kind), int(strategy::Choice::Kind::Score));
        QCOMPARE(strategy::boardRowOf(hint->best), row);
        QVERIFY(m_board->cell(1, row)->isHinted());
        for (int die = 1; die <= kDice; ++die)
            QVERIFY(!m_board->findChild<PictureBox*>(QStringLiteral("Image%1").arg(die))
                         ->hasHintMark());
    } else {
        QCOMPARE(int(hint->best.kind), int(strategy::Choice::Kind::Keep));
        QVERIFY2(text.contains(QStringLiteral(" again, keep ")), qPrintable(text));
        for (int die = 1; die <= kDice; ++die) {
            auto* image = m_board->findChild<PictureBox*>(QStringLiteral("Image%1").arg(die));
            QCOMPARE(image->hasHintMark(), !hint->best.hold[std::size_t(die - 1)]);
        }
    }
    // Nothing of the game moved: no die marked, no roll, no score, no sound.
    QCOMPARE(m_gs.rollFlags, before.rollFlags);
    QCOMPARE(m_gs.dice, before.dice);
    QCOMPARE(int(m_gs.rollsUsed), int(before.rollsUsed));
    QCOMPARE(m_gs.cellText, before.cellText);
    QVERIFY(m_log->heard.isEmpty());
}

void TestAdvice::adviceInTheBoardsWords_data()
{
    QTest::addColumn<QString>("faces");
    QTest::addColumn<QString>("held"); // a keep: 1 for each die held; empty for a score
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("doubled");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("rollsLeft");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<QString>("done");

    QTest::newRow("two dice again, by their places")
        << "42541"
        << "10110" << 0 << false << false << 2 << "Roll dice 2 and 5 again, keep 4 5 4."
        << "roll dice 2 and 5 again, keep 4 5 4"
        << "rolled dice 2 and 5, kept 4 5 4";
    QTest::newRow("one die again")
        << "66561"
        << "11110" << 0 << false << false << 1 << "Roll die 5 again, keep 6 6 5 6."
        << "roll die 5 again, keep 6 6 5 6"
        << "rolled die 5, kept 6 6 5 6";
    QTest::newRow("three dice again")
        << "16362"
        << "01010" << 0 << false << false << 2 << "Roll dice 1, 3 and 5 again, keep 6 6."
        << "roll dice 1, 3 and 5 again, keep 6 6"
        << "rolled dice 1, 3 and 5, kept 6 6";
    QTest::newRow("all five") << "12245"
                              << "00000" << 0 << false << false << 2 << "Roll all five dice again."
                              << "roll all five"
                              << "rolled all five";
    QTest::newRow("stand on the board's label")
        << "44442"
        << "" << int(Row4K) << false << false << 2 << "Stand: score 4 of A Kind."
        << "4 of A Kind"
        << "4 of A Kind";
    QTest::newRow("no roll left: score")
        << "65321"
        << "" << int(RowDumper) << false << false << 0 << "Score Dumper."
        << "Dumper"
        << "Dumper";
    QTest::newRow("no roll left: arm the doubler")
        << "66666"
        << "" << int(RowYomba) << true << false << 0 << "Arm the doubler, then score Yomba."
        << "Yomba, doubled"
        << "Yomba, doubled";
    QTest::newRow("a roll left: disarm the doubler")
        << "33322"
        << "" << int(Row3K) << false << true << 1
        << "Stand: disarm the doubler, then score 3 of A Kind."
        << "3 of A Kind"
        << "3 of A Kind";
    QTest::newRow("no roll left: doubled")
        << "55555"
        << "" << int(RowFives) << true << true << 0 << "Score Fives, doubled."
        << "Fives, doubled"
        << "Fives, doubled";
}

// The hint's sentence and the review's few words: rows as the board labels them, the dice to
// roll again by their places on the board, "Stand" only while there is a roll to stand on.
void TestAdvice::adviceInTheBoardsWords()
{
    QFETCH(QString, faces);
    QFETCH(QString, held);
    QFETCH(int, row);
    QFETCH(bool, doubled);
    QFETCH(bool, armed);
    QFETCH(int, rollsLeft);
    Dice dice;
    for (int i = 0; i < kDice; ++i) {
        dice.faces[std::size_t(i)] = faces[i].digitValue();
        dice.colours[std::size_t(i)] = 1;
    }
    strategy::Choice choice;
    if (held.isEmpty()) {
        choice.kind = strategy::Choice::Kind::Score;
        choice.row = strategy::ruleRowOf(row);
        choice.doubled = doubled;
    } else {
        choice.kind = strategy::Choice::Kind::Keep;
        for (int i = 0; i < kDice; ++i)
            choice.hold[std::size_t(i)] = held[i] == QLatin1Char('1');
    }
    QTEST(hintAdvice(dice, choice, armed, rollsLeft), "hint");
    QTEST(choiceText(dice, choice, Wording::Advice), "advice");
    QTEST(choiceText(dice, choice, Wording::Done), "done");
}

void TestAdvice::rowsNamedAsTheBoardLabelsThem()
{
    QStringList labels;
    for (const QLabel* label : m_board->findChildren<QLabel*>())
        labels << label->text();
    for (int row = 1; row <= kRows; ++row) {
        const bool scoring = row != RowUpper && row < RowLower;
        if (scoring)
            QVERIFY2(labels.contains(rowName(row)), qPrintable(rowName(row)));
        else
            QVERIFY(rowName(row).isEmpty());
    }
}

// Marking the dice the hint frames keeps it; a roll or a score takes it away. H asks for it.
void TestAdvice::hintLastsWhileThePositionStands()
{
    startGame(QStringLiteral("66612"), QStringLiteral("11221"));
    QVERIFY(m_board->Hint->isEnabled());
    const std::optional<yomba::Hint> hint = askHint();
    QVERIFY(hint && hint->best.kind == strategy::Choice::Kind::Keep);
    QTRY_VERIFY(m_board->lblHint->isVisible());
    m_board->imageClick(5);
    QVERIFY(m_board->lblHint->isVisible());
    m_board->btnRollDice->click();
    QVERIFY(!m_board->lblHint->isVisible());
    for (int die = 1; die <= kDice; ++die)
        QVERIFY(
            !m_board->findChild<PictureBox*>(QStringLiteral("Image%1").arg(die))->hasHintMark());

    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    QTest::keyClick(m_board->windowHandle(), Qt::Key_H);
    QVERIFY(m_board->lblHint->isVisible());
    scoreFirstOpenRow();
    QVERIFY(!m_board->lblHint->isVisible());
    QVERIFY(!m_board->cell(1, RowOnes)->isHinted());
}

// Seat 1 plays every decision as the hint says, seat 2 scores its first open row at once: the
// review finds seat 1 lost nothing and seat 2 something, each player's figures add up, and the
// chart has a line per player with a point per decision, ending on his score.
void TestAdvice::reviewOfAWholeGame()
{
    startGame();
    QVERIFY(!m_board->ReviewLastGame->isEnabled());
    int decisions1 = 0;
    while (!gameOver()) {
        if (m_gs.currentPlayer == 1) {
            followHint();
            ++decisions1;
        } else {
            scoreFirstOpenRow();
        }
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(m_board->btnReview->isVisible());
    QVERIFY(m_board->ReviewLastGame->isEnabled());
    m_board->btnReview->click();
    ReviewWindow* window = m_board->reviewWindow();
    QVERIFY(window && window->isVisible());
    // It opens within the screen with room for its chart: every title of the chart reads whole.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(
        QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()));
    QTRY_VERIFY2(!window->chartLines().isEmpty() && window->cutChartTitles().isEmpty(),
                 qPrintable(window->cutChartTitles().join(QStringLiteral(", "))));

    const std::optional<strategy::GameReview> review = m_board->advisor()->reviewLastGame();
    QVERIFY(review);
    QCOMPARE(review->players.size(), std::size_t(2));
    const strategy::PlayerReview& ann = review->players[0];
    const strategy::PlayerReview& bob = review->players[1];
    QCOMPARE(int(ann.decisions.size()), decisions1);
    QCOMPARE(ann.pointsLost, 0.0);
    QCOMPARE(ann.hintsUsed, decisions1);
    QCOMPARE(int(bob.decisions.size()), 15); // one score a turn, no roll
    QVERIFY(bob.pointsLost > 10);
    QCOMPARE(bob.hintsUsed, 0);
    for (const strategy::PlayerReview& p : review->players) {
        QVERIFY(p.finished);
        QCOMPARE(p.finalScore, double(m_gs.scores[p.name == "ANN" ? 1 : 2][RowGrand]));
        QVERIFY(qAbs(p.luck - (p.finalScore - p.freshExpectation + p.pointsLost)) < 1e-6);
    }

    auto* summary = window->findChild<QTableWidget*>(QStringLiteral("Summary"));
    QCOMPARE(summary->rowCount(), 2);
    QCOMPARE(summary->item(0, 0)->text(), QStringLiteral("ANN"));
    QCOMPARE(summary->item(0, 1)->text(), QString::number(m_gs.scores[1][RowGrand]));
    QCOMPARE(summary->item(0, 2)->text(), QStringLiteral("373.1"));
    QCOMPARE(summary->item(0, 3)->text(), QStringLiteral("0.0"));
    QCOMPARE(summary->item(0, 5)->text(), QString::number(decisions1));
    QCOMPARE(summary->item(1, 3)->text(), QString::number(bob.pointsLost, 'f', 1));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("Decisions"));
    QCOMPARE(table->rowCount(), decisions1 + 15);
    QCOMPARE(table->item(decisions1, 0)->text(), QStringLiteral("BOB"));
    // Every decision of ANN's followed the hint; BOB took none.
    for (int r = 0; r < table->rowCount(); ++r) {
        const QString decision = table->item(r, 4)->text();
        QVERIFY2(r < decisions1 ? decision.endsWith(QStringLiteral(" (hint followed)"))
                                : !decision.contains(QStringLiteral("hint")),
                 qPrintable(decision));
    }
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Meaning"))
                ->text()
                .contains(QStringLiteral("Luck: the score, less best play, plus the points lost")));

    const QList<ChartLine> lines = window->chartLines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].name, QStringLiteral("ANN"));
    QCOMPARE(lines[0].points.size(), decisions1);
    QCOMPARE(lines[1].points.size(), 15);
    QVERIFY(lines[0].bestWhereLost.isEmpty());
    QVERIFY(!lines[1].bestWhereLost.isEmpty());
    for (int seat = 1; seat <= 2; ++seat) {
        const QList<QPointF>& line = lines[seat - 1].points;
        for (qsizetype i = 1; i < line.size(); ++i)
            QVERIFY(line[i].x() > line[i - 1].x());
        QCOMPARE(line.back(), QPointF(15, m_gs.scores[seat][RowGrand]));
    }
    QVERIFY(m_board->lblHint->isHidden());
    // Nothing but the histories the Parts write: no file of the review.
    QCOMPARE(QDir().entryList(QDir::Files),
             (QStringList{QStringLiteral("ANN.DAT"), QStringLiteral("BOB.DAT")}));
}

// A game left by a new one is reviewed up to where it stopped; a score taken back is no
// decision.
void TestAdvice::reviewOfAGameEndedEarly()
{
    startGame(QStringLiteral("66612"), QStringLiteral("11221"));
    m_board->imageClick(4);
    m_board->imageClick(5);
    m_board->btnRollDice->click();                                 // ANN: a keep
    QTest::mouseClick(m_board->cell(1, RowSixes), Qt::LeftButton); // ANN: a score
    m_board->UndoScore->trigger();                                 // taken back
    QTest::mouseClick(m_board->cell(1, Row3K), Qt::LeftButton);    // ANN: another
    scoreFirstOpenRow();                                           // BOB
    const int annTotal = m_gs.scores[1][RowGrand];
    endGameEarly();
    QCOMPARE(m_gs.gamesStarted, 2u);
    QVERIFY(m_board->ReviewLastGame->isEnabled());
    QVERIFY(!m_board->btnReview->isVisible());

    m_board->ReviewLastGame->trigger();
    ReviewWindow* window = m_board->reviewWindow();
    QTRY_VERIFY_WITH_TIMEOUT(
        window->findChild<QTableWidget*>(QStringLiteral("Decisions"))->rowCount() == 3, 120000);
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Heading"))
                ->text()
                .contains(QStringLiteral("up to where it was ended")));
    const std::optional<strategy::GameReview> review = m_board->advisor()->reviewLastGame();
    QVERIFY(review);
    const strategy::PlayerReview& ann = review->players[0];
    QCOMPARE(ann.decisions.size(), std::size_t(2));
    QCOMPARE(ann.decisions[1].decision.taken.row, strategy::ruleRowOf(Row3K));
    QVERIFY(!ann.finished);
    QCOMPARE(ann.finalScore, double(annTotal));
    QCOMPARE(window->chartLines().size(), 2);
    QCOMPARE(window->chartLines()[0].points.size(), 2);
}

// The review opens at the size it had when the board closed last.
void TestAdvice::reviewKeepsItsSize()
{
    TempConfigHome home;
    const QSize chosen(800, 820);
    for (int run = 0; run < 2; ++run) {
        newBoard();
        startGame();
        scoreFirstOpenRow(); // ANN
        scoreFirstOpenRow(); // BOB
        endGameEarly();
        m_board->ReviewLastGame->trigger();
        ReviewWindow* window = m_board->reviewWindow();
        QTRY_VERIFY_WITH_TIMEOUT(
            window->findChild<QTableWidget*>(QStringLiteral("Decisions"))->rowCount() > 0, 120000);
        if (run == 0) {
            QCOMPARE(window->size(), QSize(940, 900));
            window->resize(chosen);
            QCOMPARE(window->size(), chosen);
        } else {
            QCOMPARE(window->size(), chosen);
        }
        m_gs.noGameRunning = true;
        QVERIFY(m_board->close());
    }
}

namespace {

// Chances to win made up for the hint: the engine's choices in advise()'s order, the first of
// them `first`, the one at `winner` (when not 0) moved to the front with `top`, the others 0.
strategy::ChanceSource madeUpChances(const strategy::Strategy& table, double first, int winner,
                                     double top, std::vector<strategy::SeatsPosition>* asked)
{
    return [&table, first, winner, top, asked](const strategy::SeatsPosition& p) {
        if (asked)
            asked->push_back(p);
        std::vector<strategy::WinChoice> out;
        for (const strategy::Choice& c :
             table.advise({p.seats[std::size_t(p.current)], p.dice, p.rollsLeft}))
            out.push_back({c, out.empty() ? first : 0.0});
        if (winner > 0) {
            out[std::size_t(winner)].chance = top;
            std::rotate(out.begin(), out.begin() + winner, out.begin() + winner + 1);
        }
        return out;
    };
}

} // namespace

void TestAdvice::hintOfSeveralSeatsSaysTheChanceToWin_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<int>("winner"); // the best to win in advise()'s order; 0: the best for points
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("chance");

    QTest::newRow("the same choice") << 0.374 << 0 << 0.0 << "Chance to win: 37 %";
    QTest::newRow("rounded up, whole percent") << 0.995 << 0 << 0.0 << "Chance to win: 100 %";
    QTest::newRow("another choice to win") << 0.2 << 2 << 0.6249 << "To win (62 % chance): ";
}

// At BOB's turn in a game of two, the hint asks for the chances of BOB's position with both
// cards, and says the chance of the best to win; where that is not the best for points, both.
void TestAdvice::hintOfSeveralSeatsSaysTheChanceToWin()
{
    QFETCH(double, first);
    QFETCH(int, winner);
    QFETCH(double, top);
    QFETCH(QString, chance);
    startGame(QStringLiteral("66612"), QStringLiteral("11221"));
    QVERIFY(askHint());
    QTest::mouseClick(m_board->cell(1, RowSixes), Qt::LeftButton); // ANN: 18
    QCOMPARE(int(m_gs.currentPlayer), 2);
    std::vector<strategy::SeatsPosition> asked;
    m_board->advisor()->setChanceSource(
        madeUpChances(*m_board->advisor()->strategy(), first, winner, top, &asked));

    m_board->Hint->trigger();
    const QString text = m_board->lblHint->text();
    QVERIFY2(text.contains(chance), qPrintable(text));
    QCOMPARE(asked.size(), std::size_t(1));
    const strategy::SeatsPosition& p = asked.front();
    QCOMPARE(p.current, 1);
    QCOMPARE(p.seats.size(), std::size_t(2));
    QCOMPARE(p.seats[0].points, 18.0);
    QCOMPARE(p.seats[0].usesLeft, strategy::turnStartOf(m_gs, 1).usesLeft);
    QCOMPARE(p.seats[1].usesLeft, strategy::turnStartOf(m_gs, 2).usesLeft);
    QCOMPARE(p.dice.faces, strategy::positionOf(m_gs, 2).dice.faces);
    QCOMPARE(p.rollsLeft, 2);

    const std::optional<yomba::Hint> hint = m_board->advisor()->hint();
    const std::vector<strategy::Choice> choices =
        m_board->advisor()->strategy()->advise(hint->position);
    QCOMPARE(text.contains(QStringLiteral("For the most points")), winner != 0);
    // The marks stay on the best play for points.
    QCOMPARE(hint->best.expectedTotal, choices[0].expectedTotal);
}

void TestAdvice::hintOfTwoPlaysInSentences_data()
{
    QTest::addColumn<int>("winner"); // in advise()'s order; -1: its first score
    QTest::addColumn<QString>("toWin");

    QTest::newRow("a keep to win")
        << 2 << "To win (62 % chance): Roll dice 2, 3, 4 and 5 again, keep 4.";
    QTest::newRow("a score to win, a roll left")
        << -1 << "To win (62 % chance): Stand and score Ones.";
}

// Where the best to win is another play than the best for points, the hint says both, each as
// a sentence in the board's words: the play for points with the marks and its expected total,
// the play to win with its chance.
void TestAdvice::hintOfTwoPlaysInSentences()
{
    QFETCH(int, winner);
    QFETCH(QString, toWin);
    startGame(QStringLiteral("66612"), QStringLiteral("11221"));
    QVERIFY(askHint());
    QTest::mouseClick(m_board->cell(1, RowSixes), Qt::LeftButton);
    const strategy::Strategy& table = *m_board->advisor()->strategy();
    const std::vector<strategy::Choice> choices = table.advise(strategy::positionOf(m_gs, 2));
    if (winner < 0) {
        winner = int(std::find_if(choices.begin(), choices.end(),
                                  [](const strategy::Choice& c) {
                                      return c.kind == strategy::Choice::Kind::Score;
                                  }) -
                     choices.begin());
    }
    m_board->advisor()->setChanceSource(madeUpChances(table, 0.2, winner, 0.6249, nullptr));
    m_board->Hint->trigger();

    QCOMPARE(
        m_board->lblHint->text(),
        QStringLiteral("<b>Hint</b><br>For the most points (framed, expected 367.7): Roll dice "
                       "1, 3, 4 and 5 again, keep 6.<br>") +
            toWin);
    // The marks: the dice the play for points throws, no row.
    for (int die = 1; die <= kDice; ++die) {
        QCOMPARE(m_board->findChild<PictureBox*>(QStringLiteral("Image%1").arg(die))->hasHintMark(),
                 die != 2);
    }
    for (int row = 1; row <= kRows; ++row)
        QVERIFY(!m_board->cell(2, row)->isHinted());
}

// The review tells of each decision taken with a hint whether it followed the hint: the play for
// points or the play to win is followed, any other is not; a decision without one has no tag.
void TestAdvice::reviewTellsWhetherTheHintWasFollowed()
{
    startGame(QStringLiteral("66612"), QStringLiteral("11221"));
    QVERIFY(askHint());
    const strategy::Strategy& table = *m_board->advisor()->strategy();
    m_board->advisor()->setChanceSource(madeUpChances(table, 0.2, 2, 0.6, nullptr));

    // ANN: the play to win, which is not the play for points.
    const std::optional<yomba::Hint> toWin = askHint();
    QVERIFY(toWin && toWin->toWin && differentChoices(toWin->best, toWin->toWin->choice));
    QVERIFY(toWin->toWin->choice.kind == strategy::Choice::Kind::Keep);
    play(toWin->toWin->choice);
    // ANN: neither of the hint's two plays.
    const std::optional<yomba::Hint> against = askHint();
    QVERIFY(against && against->toWin);
    const std::vector<strategy::Choice> choices = table.advise(against->position);
    const auto other = std::find_if(choices.begin(), choices.end(), [&](const auto& c) {
        return differentChoices(c, against->best) && differentChoices(c, against->toWin->choice);
    });
    QVERIFY(other != choices.end());
    play(*other);
    QStringList expected{QStringLiteral("followed"), QStringLiteral("not")};
    // ANN: the play for points to the end of her turn; BOB: no hint.
    while (m_gs.currentPlayer == 1) {
        followHint();
        expected << QStringLiteral("followed");
    }
    scoreFirstOpenRow();
    expected << QStringLiteral("none");
    endGameEarly();

    m_board->ReviewLastGame->trigger();
    auto* decisions =
        m_board->reviewWindow()->findChild<QTableWidget*>(QStringLiteral("Decisions"));
    QTRY_VERIFY_WITH_TIMEOUT(decisions->rowCount() > 0, 120000);
    QStringList tags;
    for (int r = 0; r < decisions->rowCount(); ++r) {
        const QString text = decisions->item(r, 4)->text();
        if (text.endsWith(QStringLiteral(" (hint followed)")))
            tags << QStringLiteral("followed");
        else if (text.endsWith(QStringLiteral(" (hint not followed)")))
            tags << QStringLiteral("not");
        else
            tags << (text.contains(QStringLiteral("hint")) ? text : QStringLiteral("none"));
    }
    QCOMPARE(tags, expected);
}

// Alone at the board the hint says no chance to win, word for word as it always has.
void TestAdvice::hintAloneAtTheBoardAsBefore()
{
    startGame(QStringLiteral("66612"), QStringLiteral("11221"), {"ANN", "", "", "", "", ""});
    QVERIFY(askHint());
    m_board->advisor()->setChanceSource(
        madeUpChances(*m_board->advisor()->strategy(), 0.5, 1, 0.9, nullptr));
    m_board->Hint->trigger();
    const std::optional<yomba::Hint> hint = m_board->advisor()->hint();
    QVERIFY(hint && !hint->toWin);
    const Dice& dice = hint->position.dice;
    const QString expected =
        QStringLiteral("<b>Hint</b><br>%1<br><br>Expected final total: %2<br>Next best: %3 (%4)")
            .arg(hintAdvice(dice, hint->best, false, 2).toHtmlEscaped(),
                 QString::number(hint->best.expectedTotal, 'f', 1),
                 choiceText(dice, *hint->nextBest, Wording::Advice).toHtmlEscaped(),
                 QString::number(hint->nextBest->expectedTotal, 'f', 1));
    QCOMPARE(m_board->lblHint->text(), expected);
}

// With the engine's own chances, worked out after the table: the hint on show gains the chance
// of the best to win once they are there.
void TestAdvice::hintWithTheEnginesChance()
{
    startGame(QStringLiteral("66612"), QStringLiteral("11221"));
    QVERIFY(askHint());
    QTRY_VERIFY_WITH_TIMEOUT(m_board->advisor()->futures(), 300000);
    QTRY_VERIFY(m_board->lblHint->text().contains(QStringLiteral("Chance to win: ")));
    strategy::WinEngine engine(*m_board->advisor()->strategy(), *m_board->advisor()->futures());
    const strategy::InTurn at = strategy::positionOf(m_gs, 1);
    const double best =
        engine.chances({{at.card, strategy::turnStartOf(m_gs, 2)}, 0, at.dice, at.rollsLeft})
            .front()
            .chance;
    const QString text = m_board->lblHint->text();
    QVERIFY2(text.contains(QStringLiteral("Chance to win: %1 %").arg(qRound(best * 100))),
             qPrintable(text));
}

// The review of a game of two gains the chances to win: made up here as a thousandth of the
// expected final total, so that the chance each choice cost is its cost in points over ten.
// The chance lost stands beside the points lost; the second chart has a point per decision, a
// ring where chance was lost, and titles that read whole. Alone at the board: none of it.
void TestAdvice::reviewOfTheChancesToWin()
{
    startGame(QStringLiteral("66612"), QStringLiteral("11221"));
    QVERIFY(askHint());
    const strategy::Strategy& table = *m_board->advisor()->strategy();
    m_board->advisor()->setChanceSource([&table](const strategy::SeatsPosition& p) {
        std::vector<strategy::WinChoice> out;
        for (const strategy::Choice& c :
             table.advise({p.seats[std::size_t(p.current)], p.dice, p.rollsLeft}))
            out.push_back({c, c.expectedTotal / 1000});
        return out;
    });
    for (int turn = 0; turn < 3; ++turn) {
        while (m_gs.currentPlayer == 1 && !QTest::currentTestFailed())
            followHint();    // ANN
        scoreFirstOpenRow(); // BOB
    }
    endGameEarly();
    m_board->ReviewLastGame->trigger();
    ReviewWindow* window = m_board->reviewWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* summary = window->findChild<QTableWidget*>(QStringLiteral("Summary"));
    QTRY_VERIFY(!window->chanceChartLines().isEmpty());

    const std::optional<strategy::GameReview> review = m_board->advisor()->reviewLastGame();
    QVERIFY(review);
    QCOMPARE(summary->columnCount(), 7);
    QHeaderView* header = summary->horizontalHeader();
    QCOMPARE(header->visualIndex(6), header->visualIndex(3) + 1);
    QCOMPARE(summary->horizontalHeaderItem(6)->text(), QStringLiteral("Chance lost"));
    const QList<ChartLine> lines = window->chanceChartLines();
    QCOMPARE(lines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const strategy::PlayerReview& p = review->players[std::size_t(i)];
        QCOMPARE(summary->item(i, 6)->text(), QString::number(p.pointsLost / 10, 'f', 1));
        QCOMPARE(lines[i].points.size(), qsizetype(p.decisions.size()));
        for (std::size_t d = 0; d < p.decisions.size(); ++d)
            QVERIFY(qAbs(lines[i].points[qsizetype(d)].y() - p.expectedAfter[d] / 10) < 1e-9);
        QCOMPARE(lines[i].bestWhereLost.size(),
                 qsizetype(std::count_if(p.decisions.begin(), p.decisions.end(),
                                         [](const auto& dr) { return dr.cost > 1e-9; })));
    }
    QCOMPARE(summary->item(0, 6)->text(), QStringLiteral("0.0"));
    QVERIFY(review->players[1].pointsLost > 1);
    window->chartTabs()->setCurrentIndex(1);
    QTRY_VERIFY2(window->cutChanceChartTitles().isEmpty(),
                 qPrintable(window->cutChanceChartTitles().join(QStringLiteral(", "))));

    // A game alone: no chance, no second chart.
    window->hide();
    startGame(QString(), QString(), {"ANN", "", "", "", "", ""});
    scoreFirstOpenRow();
    endGameEarly();
    m_board->ReviewLastGame->trigger();
    QTRY_VERIFY(window->isVisible() && !window->chartLines().isEmpty());
    QCOMPARE(summary->columnCount(), 6);
    QVERIFY(!window->chartTabs());
    QVERIFY(window->chanceChartLines().isEmpty());
}

void TestAdvice::hintAndReviewInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("bestPlay");
    QTest::addColumn<QString>("dice");
    QTest::newRow("English") << "en"
                             << "Expected final total: 383.9<br>Next best: roll die 5 again, "
                                "keep 6 6 6 1 (379.2)"
                             << "373.1"
                             << "6g 6g 6p 1p 2g";
    QTest::newRow("German") << "de"
                            << "Erwartete Endsumme: 383,9<br>Zweitbester: wirf Würfel 5 noch "
                               "einmal, behalte 6 6 6 1 (379,2)"
                            << "373,1"
                            << "6g 6g 6p 1p 2g";
    QTest::newRow("French") << "fr"
                            << "Total final attendu\u00a0: 383,9<br>Deuxième choix\u00a0: "
                               "relancez le dé 5, gardez 6 6 6 1 (379,2)"
                            << "373,1"
                            << "6v 6v 6r 1r 2v";
}

// The hint and the review write their numbers with the decimal sign of their texts' language
// (English keeps its point), the hint's plays in one mood, the dice with the letters of the
// colours' names.
void TestAdvice::hintAndReviewInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QFETCH(QString, bestPlay);
    QFETCH(QString, dice);
    startGame(QStringLiteral("66612"), QStringLiteral("11221"), {"ANN", "", "", "", "", ""});
    QVERIFY(askHint());
    Language shown(language);
    QCOMPARE(shown.loaded(), language != QLatin1String("en"));
    m_board->Hint->trigger();
    const QString hint = m_board->lblHint->text();
    QVERIFY2(hint.contains(expected), qPrintable(hint));

    QTest::mouseClick(m_board->cell(1, RowSixes), Qt::LeftButton);
    endGameEarly();
    m_board->ReviewLastGame->trigger();
    auto* summary = m_board->reviewWindow()->findChild<QTableWidget*>(QStringLiteral("Summary"));
    QTRY_VERIFY_WITH_TIMEOUT(summary->rowCount() == 1, 120000);
    QCOMPARE(summary->item(0, 2)->text(), bestPlay);
    QCOMPARE(m_board->reviewWindow()
                 ->findChild<QTableWidget*>(QStringLiteral("Decisions"))
                 ->item(0, 3)
                 ->text(),
             dice);
}

QTEST_MAIN(TestAdvice)
#include "tst_advice.moc"
