// Whole games through the real windows, from launch to "Game Over!", with scripted dice and
// the sound recorder in place of the speakers.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "addplayers.h"
#include "boardwindow.h"
#include "configfolder.h"
#include "enginetext.h"
#include "fonts.h"
#include "gamesettings.h"
#include "jpeg.h"
#include "launch.h"
#include "modal.h"
#include "playerselection.h"
#include "roster.h"
#include "scorecell.h"
#include "sound.h"
#include "soundlog.h"
#include "statboard.h"
#include "tempcwd.h"
#include "turn.h"

using namespace yomba;
using yomba::testing::Heard;
using yomba::testing::SoundLog;
using namespace yomba::testing;

namespace {

// The rows of one player's game in the order the tests score them: twelve rows, three dumpers.
const int kGameRows[15] = {RowOnes,  RowTwos,  RowThrees, RowFours,  RowFives,
                           RowSixes, Row3K,    Row4K,     RowFH,     RowFl,
                           RowStr,   RowYomba, RowDumper, RowDumper, RowDumper};

// With every throw 1-2-3-4-5 in green: 1 2 3 4 5 0 | 0 0 0 65 65 0 | 15 30 45, Grand 190.
const char kGrand190[] = " 190";

// A file that cannot be opened gives the same empty result as an empty file, so the tests that
// need a file to be absent ask QFile::exists instead.
QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A history file of records dated now: "yyyy/mm/dd|hh:mm|" and the given score fields.
bool isHistoryOf(const QByteArray& bytes, const QList<QByteArray>& scores)
{
    // Each record ends in CR LF. Splitting "a\r\nb\r\n" at the line feed gives "a\r", "b\r" and an
    // empty piece, so n records make n + 1 pieces. A record too many, or a missing final line
    // feed, fails the check below.
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() != scores.size() + 1 || !lines.last().isEmpty())
        return false;
    // The carriage return is still on each piece, so the pattern demands it. The date and time are
    // checked for their shape, not their value. The score is exactly four characters with its
    // padding: " 190" matches, "190" does not.
    static const QRegularExpression record(
        QStringLiteral("^\\d{4}/\\d\\d/\\d\\d\\|\\d\\d:\\d\\d\\|(.{4})\\r$"));
    for (int i = 0; i < scores.size(); ++i) {
        // Latin-1 turns each byte into one character, so the four characters captured are four
        // bytes of the file.
        const auto m = record.match(QString::fromLatin1(lines[i]));
        if (!m.hasMatch() || m.captured(1).toLatin1() != scores[i])
            return false;
    }
    return true;
}

} // namespace

// Each test runs between its own init() and cleanup(), with new windows, game state and sound log.
// Answers to dialogs are set up before the action that opens them, because a modal dialog holds
// that call until it is closed.
class TestGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void applicationIdentity();
    void firstLaunchInEmptyFolder();
    void withoutVersionInformation();
    void wholeTurnOfRolls();
    void closingWithSoundsOff();
    void onePlayerToGameOver();
    void threePlayersFinishInSeatOrder();
    void newAnsweredNo();
    void newAnsweredYes();
    void closeBoxAnsweredNoThenYes();
    void afterGameOverNothingIsAsked();
    void yesAfterSeatOneFinishedRecordsItOnce();
    void startInGerman();
    void noSettingsReadsAndWritesNone_data();
    void noSettingsReadsAndWritesNone();

private:
    // Launch with this roster and these seat choices; answers the missing-pictures message.
    void launchWith(const QStringList& roster, const QStringList& seats);
    // Scores row for the current player by clicking its cell.
    void score(int row);
    // Plays whole rounds until every seat has made `turns` scores; stat boards are answered.
    void playTurns(int turns);

    std::unique_ptr<TempCwd> m_cwd;
    std::unique_ptr<GameState> m_gs;
    // Built on *m_gs and declared after it, so that on destruction the windows go before the state
    // they work on. cleanup() keeps the same order.
    std::unique_ptr<Windows> m_windows;
    VersionInfo m_info;
    std::unique_ptr<SoundLog> m_log;
    QStringList m_statBoards; // the player named on each stat board shown
    // Counts value draws and colour draws alike; the dice function set in init() relies on the two
    // coming in pairs.
    int m_randomCalls = 0;
};

void TestGame::initTestCase()
{
    // Run by hand as under CTest: the player's own settings stay out of every test.
    qputenv("YOMBA_NO_SETTINGS", "1");
    // Runs once, before the first init(), so the windows built there already find the
    // application's name and the fonts.
    setApplicationIdentity();
    installFontSubstitutes();
}

// Task bars find the game's menu entry, and its icon, from the desktop file name.
void TestGame::applicationIdentity()
{
    QCOMPARE(QGuiApplication::applicationName(), QString::fromLatin1(kApplicationTitle));
    const QString entry = QGuiApplication::desktopFileName();
    QCOMPARE(entry, QStringLiteral("io.github.yomba.Yomba"));
    // The file's name is built from the identity the program reports, so changing the identity or
    // renaming the packaged file alone makes this test fail.
    QFile desktop(QStringLiteral(YOMBA_SOURCE_DIR "/packaging/") + entry +
                  QStringLiteral(".desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    // The X11 window class begins with the program's file name.
    QVERIFY(desktop.readAll().contains("\nStartupWMClass=yomba\n"));
}

void TestGame::init()
{
    // The working folder comes first here and goes last in cleanup(). The roster and history files
    // are named without a path, so they are looked up in whatever folder is current.
    m_cwd = std::make_unique<TempCwd>();
    m_log = std::make_unique<SoundLog>();
    m_statBoards.clear();
    m_randomCalls = 0;
    m_gs = std::make_unique<GameState>();
    // A blank one for each test, so no version text from an earlier launch reaches
    // withoutVersionInformation().
    m_info = VersionInfo();
    m_windows = std::make_unique<Windows>(*m_gs);
    // Every die comes up as value then colour: 1 green, 2 green, ... 5 green, over and over.
    m_windows->board().setRandomSource([this](int high) {
        // A range of 2 marks a colour draw, answered with 1. Both draws of a die share draw / 2:
        // draws 0 and 1 belong to the first die (value 1), draws 8 and 9 to the fifth (value 5),
        // and draw 10 starts again at 1. A full roll takes ten draws, so each turn begins on 1 as
        // long as no single dice are rolled again.
        const int draw = m_randomCalls++;
        return high == 2 ? 1 : (draw / 2) % 5 + 1;
    });
}

void TestGame::cleanup()
{
    // This switch belongs to the class, not to a window, so it would outlast the test that read
    // --no-settings from its command line.
    GameSettings::setOffForRun(false);
    // The windows go before the language is changed back and before the state and sound log they
    // use are destroyed.
    m_windows.reset();
    // Back to English, the source, for the tests that follow one that started in German.
    QLocale::setDefault(QLocale::system());
    loadTranslations(QLocale(QLocale::English));
    m_gs.reset();
    m_log.reset();
    m_cwd.reset();
}

void TestGame::launchWith(const QStringList& roster, const QStringList& seats)
{
    // The roster must be on file before launch() so that the selection dialog can offer its names.
    // A failed check in this helper returns from the helper alone; the calling test is marked as
    // failed but runs on.
    QVERIFY(writeRoster(roster).isEmpty());
    bool chosen = false;
    whenModal<TForm2>(
        this,
        [seats](TForm2* dialog) {
            // seats[0] goes to ComboBox1 and so on; the boxes beyond the list are left as they
            // are.
            for (int k = 0; k < seats.size(); ++k) {
                auto* combo =
                    dialog->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(k + 1));
                // The text must match an entry exactly. findText gives -1 for an unknown name, and
                // that clears the box instead of choosing a player.
                combo->setCurrentIndex(combo->findText(seats[k]));
            }
            dialog->findChild<QPushButton*>(QStringLiteral("btnExit"))->click();
        },
        &chosen);
    // Set up here and not after launch(), which does not return while a message is still open.
    answerMessageBox(this, QMessageBox::Ok);
    QVERIFY(launch(*m_windows, *m_gs, m_info, QCoreApplication::applicationFilePath()));
    // Proves that the selection dialog really came up; a launch that skipped it would otherwise
    // pass unnoticed.
    QVERIFY(chosen);
}

void TestGame::score(int row)
{
    // The cell is looked up before the click, because scoring moves currentPlayer on to the next
    // seat.
    ScoreCell* cell = m_windows->board().cell(m_gs->currentPlayer, row);
    // A disabled cell ignores clicks, so without this check the mistake would surface later as a
    // wrong seat or score.
    QVERIFY(cell->isEnabled());
    QTest::mouseClick(cell, Qt::LeftButton);
}

// Rounds count from the first entry of kGameRows on each call, so this needs a fresh game and at
// most 15 turns. After playTurns(14) a test scores the fifteenth row itself.
void TestGame::playTurns(int turns)
{
    for (int turn = 0; turn < turns; ++turn) {
        for (int seat = 1; seat <= m_gs->playerCount; ++seat) {
            // Checked before each score, so a seat that is skipped or played twice is caught at
            // the turn where it happens.
            QCOMPARE(int(m_gs->currentPlayer), seat);
            // Turn 14 is the fifteenth score, which ends that seat's game and opens its stat board
            // during the click. The answer therefore has to be waiting before score() is called.
            if (turn == 14) {
                whenModal<TForm4>(this, [this](TForm4* board) {
                    m_statBoards.append(
                        board->findChild<QLabel*>(QStringLiteral("lblPlayer"))->text());
                    board->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
                });
            }
            score(kGameRows[turn]);
        }
    }
}

void TestGame::firstLaunchInEmptyFolder()
{
    TForm1& board = m_windows->board();
    bool added = false;
    // With no roster in the folder, launch() asks for names first and offers the seats afterwards,
    // so two dialogs and one message need answers.
    whenModal<TForm3>(
        this,
        [](TForm3* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            auto* add = dialog->findChild<QPushButton*>(QStringLiteral("btnAddPlayerName"));
            for (const char* name : {"Ann", "bob", "Christopherson"}) {
                QTest::keyClicks(edit, QString::fromLatin1(name));
                QTest::keyClick(edit, Qt::Key_Return); // the default button adds the name
            }
            // Three entries show that Return pressed the default button for each name, since the
            // test never clicks that button itself.
            QCOMPARE(dialog->findChild<QListWidget*>(QStringLiteral("ListBox1"))->count(), 3);
            Q_UNUSED(add);
            dialog->findChild<QPushButton*>(QStringLiteral("btnDone"))->click();
        },
        &added);
    QStringList offered;
    whenModal<TForm2>(this, [&offered](TForm2* dialog) {
        // The last four entries are not names: with three players on the roster, the loop takes
        // indexes 0 to 2 of seven.
        auto* seat1 = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        // The roster's names; the computer's levels follow them.
        for (int i = 0; i < seat1->count() - 4; ++i)
            offered.append(seat1->itemText(i));
        seat1->setCurrentIndex(seat1->findText(QStringLiteral("Christophe")));
        // Seat 2 stays empty on purpose. The gap has to close up, so the checks below expect two
        // players with Ann as number 2.
        auto* seat3 = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox3"));
        seat3->setCurrentIndex(seat3->findText(QStringLiteral("Ann")));
        dialog->findChild<QPushButton*>(QStringLiteral("btnExit"))->click();
    });
    QString missing;
    answerMessageBox(this, QMessageBox::Ok, &missing);

    QVERIFY(launch(*m_windows, *m_gs, m_info, QCoreApplication::applicationFilePath()));

    QVERIFY(added);
    QCOMPARE(board.windowTitle(), QStringLiteral("Yomba, Vers. 2.0"));
    QCOMPARE(fileBytes(QStringLiteral("PlayerNm.Dat")), QByteArray("Ann\r\nbob\r\nChristophe\r\n"));
    QCOMPARE(offered, (QStringList{QStringLiteral("Ann"), QStringLiteral("bob"),
                                   QStringLiteral("Christophe")}));
    // The names come in the order of the seats, not of the roster, and bob is not listed because
    // he does not play.
    QCOMPARE(missing, QStringLiteral("The following pictures could not be located:\r\n"
                                     "Christophe\r\nAnn\r\n"
                                     "Simply copy a jpeg picture to the current directory, and name"
                                     " it the same as the player, like JANE.jpg."));
    QCOMPARE(int(m_gs->playerCount), 2);
    QCOMPARE(m_gs->playerNames[1], std::string("Christophe"));
    QCOMPARE(m_gs->playerNames[2], std::string("Ann"));
    QCOMPARE(int(m_gs->currentPlayer), 1);
    QVERIFY(!m_gs->noGameRunning);
    // The score sheet's heading shows six characters of the name, while the current player's label
    // shows the ten that the roster keeps.
    QCOMPARE(board.findChild<QLineEdit*>(QStringLiteral("P1Name"))->text(),
             QStringLiteral("Christ"));
    QCOMPARE(board.findChild<QLineEdit*>(QStringLiteral("P2Avg"))->text(), QStringLiteral("   0"));
    QVERIFY(board.findChild<QLineEdit*>(QStringLiteral("P2Ones"))->isVisible());
    QVERIFY(!board.findChild<QLineEdit*>(QStringLiteral("P3Ones"))->isVisible());
    QCOMPARE(board.btnRollDice->text(), QStringLiteral("Roll Dice - 2 turns left"));
    QCOMPARE(board.lblCurrPl->text(), QStringLiteral("Christophe"));
    QVERIFY(!board.PickforPlay1->isEnabled());
    QVERIFY(board.New1->isEnabled());
    // One sound for each of the five dice of the first roll, which launch() has already made. Mode
    // 1 is the asynchronous one.
    QCOMPARE(m_log->heard.count({QStringLiteral("Rolldice.wav"), 1}), 5);
}

void TestGame::withoutVersionInformation()
{
    // With a name on file there is no need to ask for players, so this test sets up no answer to a
    // dialog.
    QVERIFY(writeRoster({QStringLiteral("Ann")}).isEmpty());
    QVERIFY(startUp(m_windows->board(), *m_gs, m_info, QStringLiteral("no-such-program")));
    // The title is the name, ", Vers. ", and two numbers with a dot between them. With no version
    // information the fixed parts remain.
    QCOMPARE(m_windows->board().windowTitle(), QStringLiteral(", Vers. ."));
    QVERIFY(m_gs->noGameRunning);
    QVERIFY(!m_windows->board().New1->isEnabled());
    QVERIFY(!m_windows->board().btnRollDice->isEnabled());
}

void TestGame::wholeTurnOfRolls()
{
    // Faces as the dice are thrown, value then colour per die.
    QList<int> script = {6, 1, 5, 2, 4, 1, 3, 2, 2, 1, // first roll: all five
                         1, 2, 6, 2,                   // second: dice 2 and 4
                         3, 1};                        // third: die 1
    // Set before the launch, which throws the first roll. takeFirst() needs an entry, so the
    // script must cover each die thrown: 5 + 2 + 1 dice at two numbers each make 16.
    m_windows->board().setRandomSource([&script](int) { return script.takeFirst(); });
    launchWith({QStringLiteral("Ann")}, {QStringLiteral("Ann")});
    TForm1& board = m_windows->board();
    auto die = [&board](int n) {
        return board.findChild<QLabel*>(QStringLiteral("Image%1").arg(n));
    };
    // Picture names join the face and a letter for the colour, where draw 1 gives g and draw 2
    // gives p: the pair 5, 2 is "die5p". Both images are brought to one pixel format, so that a
    // difference in storage does not count as a different picture.
    auto shows = [&die](int n, const char* picture) {
        QImage expected;
        return loadJpegResource(QString::fromLatin1(picture), expected) &&
               die(n)->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
                   expected.convertToFormat(QImage::Format_RGB32);
    };

    QCOMPARE(board.btnRollDice->text(), QStringLiteral("Roll Dice - 2 turns left"));
    for (int n = 1; n <= 5; ++n)
        QVERIFY(die(n)->isVisible());
    QVERIFY(shows(1, "die6g") && shows(2, "die5p") && shows(3, "die4g") && shows(4, "die3p") &&
            shows(5, "die2g"));

    // A click on a die and its number key both mark it for rolling, and a marked die is hidden
    // until it is thrown.
    QTest::mouseClick(die(2), Qt::LeftButton);
    QTest::keyClick(board.Edit1, Qt::Key_4);
    QVERIFY(!die(2)->isVisible() && !die(4)->isVisible() && die(1)->isVisible());
    QTest::keyClick(board.Edit1, Qt::Key_Return);
    QCOMPARE(board.btnRollDice->text(), QStringLiteral("Roll Dice - 1 turns left"));
    QVERIFY(die(2)->isVisible() && die(4)->isVisible());
    // The marked dice take the script in die order: die 2 gets 1, 2 and die 4 gets 6, 2. Die 1 was
    // not marked and keeps its six.
    QVERIFY(shows(1, "die6g") && shows(2, "die1p") && shows(4, "die6p"));

    QTest::keyClick(board.Edit1, Qt::Key_1);
    // The second roll went through Enter, this one through the button, so both ways of rolling are
    // covered.
    QTest::mouseClick(board.btnRollDice, Qt::LeftButton);
    QCOMPARE(board.btnRollDice->text(), QStringLiteral("<-- Board"));
    QVERIFY(!board.btnRollDice->isEnabled());
    QVERIFY(shows(1, "die3g"));
    // An empty script shows that dice left unmarked drew no numbers.
    QVERIFY(script.isEmpty());
    for (int n = 1; n <= 5; ++n)
        QVERIFY(die(n)->isVisible());
    // With the rolls used up, marks and Enter change nothing.
    QTest::keyClick(board.Edit1, Qt::Key_2);
    QTest::keyClick(board.Edit1, Qt::Key_Return);
    QVERIFY(die(2)->isVisible());
    QCOMPARE(board.btnRollDice->text(), QStringLiteral("<-- Board"));
    // 5 + 2 + 1 dice were thrown; the refused marks and the refused Enter added no sound.
    QCOMPARE(m_log->heard.count({QStringLiteral("Rolldice.wav"), 1}), 8);

    // Scoring brings the next turn's first roll of all five dice.
    m_windows->board().setRandomSource([](int) { return 1; });
    score(RowSixes);
    // After three rolls the dice are 3, 1, 4, 6 and 2, so the single six scores 6.
    QCOMPARE(board.cell(1, RowSixes)->text(), QStringLiteral("6"));
    QCOMPARE(board.btnRollDice->text(), QStringLiteral("Roll Dice - 2 turns left"));
    // Die 3 kept its four through the whole last turn; a one here shows that it was thrown again
    // for the new turn.
    QVERIFY(shows(3, "die1g"));
}

void TestGame::closingWithSoundsOff()
{
    launchWith({QStringLiteral("Ann")}, {QStringLiteral("Ann")});
    TForm1& board = m_windows->board();
    board.SoundOff->trigger();
    QVERIFY(!board.SoundOn->isChecked());
    // Drops the roll sounds of the launch, so the last check covers the closing alone.
    m_log->heard.clear();
    answerMessageBox(this, QMessageBox::Yes);
    QVERIFY(board.close());
    QVERIFY(m_log->heard.isEmpty());
}

void TestGame::onePlayerToGameOver()
{
    launchWith({QStringLiteral("Solo")}, {QStringLiteral("Solo")});
    TForm1& board = m_windows->board();
    // Each turn keeps its first roll of 1-2-3-4-5, which leads to the totals given at kGrand190.
    playTurns(15);

    QCOMPARE(m_statBoards, QStringList{QStringLiteral("Solo")});
    QVERIFY(isHistoryOf(fileBytes(QStringLiteral("Solo.DAT")), {kGrand190}));
    QCOMPARE(board.cell(1, RowGrand)->text(), QStringLiteral("190"));
    // The three dumpers share one cell that shows their running sum: 15, 30, then 45.
    QCOMPARE(board.cell(1, RowDumper)->text(), QStringLiteral("45"));
    QVERIFY(m_gs->noGameRunning);
    QVERIFY(!board.btnRollDice->isEnabled());
    QCOMPARE(board.btnRollDice->text(), QStringLiteral("Game Over!"));
    QVERIFY(!board.btnDoubler->isVisible());
    QVERIFY(board.New1->isEnabled() && board.Players1->isEnabled() &&
            board.PickforPlay1->isEnabled());

    // The end of the game: the player never doubled, then the stat board applauds.
    const int finish = m_log->heard.indexOf({QStringLiteral("YFTUYY.wav"), 2});
    QVERIFY(finish >= 0);
    // Comparing the whole rest of the log also shows that no dice were thrown after the last
    // score.
    QCOMPARE(m_log->heard.mid(finish),
             (QList<Heard>{{QStringLiteral("YFTUYY.wav"), 2}, {QStringLiteral("Clap.wav"), 1}}));

    // Clicks after the game change nothing.
    QTest::mouseClick(board.cell(1, RowOnes), Qt::LeftButton);
    QCOMPARE(board.cell(1, RowOnes)->text(), QStringLiteral("1"));
}

void TestGame::threePlayersFinishInSeatOrder()
{
    launchWith({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")},
               {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    playTurns(15);
    QCOMPARE(m_statBoards,
             (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}));
    for (const char* name : {"Ann", "Bob", "Cy"})
        QVERIFY2(
            isHistoryOf(fileBytes(QString::fromLatin1(name) + QStringLiteral(".DAT")), {kGrand190}),
            name);
    QCOMPARE(m_windows->board().btnRollDice->text(), QStringLiteral("Game Over!"));
    // The turn stays with the last seat once the game is over.
    QCOMPARE(int(m_gs->currentPlayer), 3);
}

void TestGame::newAnsweredNo()
{
    launchWith({QStringLiteral("Ann"), QStringLiteral("Bob")},
               {QStringLiteral("Ann"), QStringLiteral("Bob")});
    TForm1& board = m_windows->board();
    // Passes the turn to Bob, so the dice and caption kept below belong to his first roll and must
    // survive the No.
    score(RowFives);
    const auto dice = m_gs->dice;
    const QString caption = board.btnRollDice->text();

    QString question;
    QString title;
    bool yesDefault = false;
    bool noEscapes = false;
    whenModal<QMessageBox>(this, [&](QMessageBox* box) {
        question = box->text();
        title = box->windowTitle();
        // Return therefore means Yes, and Escape means No.
        yesDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        noEscapes = box->escapeButton() == box->button(QMessageBox::No);
        QCOMPARE(box->icon(), QMessageBox::Question);
        box->button(QMessageBox::No)->click();
    });
    board.New1->trigger();

    QCOMPARE(title, QStringLiteral("Confirm"));
    QCOMPARE(question,
             QStringLiteral("You can quit the game now, but your CURRENT scores will count "
                            "against your statistics! Do you STILL wish to end the game now? "));
    QVERIFY(yesDefault);
    QVERIFY(noEscapes);
    QCOMPARE(int(m_gs->currentPlayer), 2);
    QVERIFY(m_gs->dice == dice);
    QCOMPARE(board.btnRollDice->text(), caption);
    QCOMPARE(board.cell(1, RowFives)->text(), QStringLiteral("5"));
    QVERIFY(!QFile::exists(QStringLiteral("Ann.DAT")));
    QVERIFY(!QFile::exists(QStringLiteral("Bob.DAT")));
}

void TestGame::newAnsweredYes()
{
    launchWith({QStringLiteral("Ann"), QStringLiteral("Bob")},
               {QStringLiteral("Ann"), QStringLiteral("Bob")});
    TForm1& board = m_windows->board();
    score(RowFives);
    answerMessageBox(this, QMessageBox::Yes);
    board.New1->trigger();

    // Ann's unfinished game is recorded with what she has so far: a five in Fives makes "   5".
    QVERIFY(isHistoryOf(fileBytes(QStringLiteral("Ann.DAT")), {"   5"}));
    // Bob has scored nothing: he has played no game.
    QVERIFY(!QFile::exists(QStringLiteral("Bob.DAT")));
    QCOMPARE(int(m_gs->currentPlayer), 1);
    QVERIFY(board.cell(1, RowFives)->text().isEmpty());
    QCOMPARE(board.btnRollDice->text(), QStringLiteral("Roll Dice - 2 turns left"));
    // The new game shows the averages the records have just changed.
    QCOMPARE(board.findChild<QLineEdit*>(QStringLiteral("P1Avg"))->text(), QStringLiteral("   5"));
}

void TestGame::closeBoxAnsweredNoThenYes()
{
    launchWith({QStringLiteral("Ann")}, {QStringLiteral("Ann")});
    TForm1& board = m_windows->board();
    score(RowSixes);

    answerMessageBox(this, QMessageBox::No);
    QVERIFY(!board.close());
    QVERIFY(board.isVisible());
    QVERIFY(!m_gs->noGameRunning);
    QVERIFY(!QFile::exists(QStringLiteral("Ann.DAT")));
    QVERIFY(!m_log->heard.contains({QStringLiteral("TYFPY"), 2}));

    answerMessageBox(this, QMessageBox::Yes);
    QVERIFY(board.close());
    // Sixes on 1-2-3-4-5 scored 0, but a zero entered is still a score, so the game is recorded. A
    // player who has scored nothing gets no record, as newAnsweredYes() shows for Bob.
    QVERIFY(isHistoryOf(fileBytes(QStringLiteral("Ann.DAT")), {"   0"}));
    QCOMPARE(m_log->heard.last(), (Heard{QStringLiteral("TYFPY"), 2}));
}

void TestGame::afterGameOverNothingIsAsked()
{
    launchWith({QStringLiteral("Solo")}, {QStringLiteral("Solo")});
    TForm1& board = m_windows->board();
    playTurns(15);
    QVERIFY(m_gs->noGameRunning);

    // A question now would be a fault: answer it with No so the test ends, and fail.
    bool asked = false;
    QObject scope; // the watch ends with this test
    whenModal<QMessageBox>(&scope, [&asked](QMessageBox* box) {
        asked = true;
        box->button(QMessageBox::No)->click();
    });
    board.New1->trigger();
    QVERIFY(!m_gs->noGameRunning); // a new game started at once
    QCOMPARE(int(m_gs->currentPlayer), 1);

    // Set by hand to save playing another fifteen turns; with the new game still running, close()
    // would ask its question.
    m_gs->noGameRunning = true; // as after the next game's end
    QVERIFY(board.close());
    QVERIFY(!asked);
    QCOMPARE(m_log->heard.last(), (Heard{QStringLiteral("TYFPY"), 2}));
    // Still one record: neither New nor closing wrote the finished game a second time.
    QVERIFY(isHistoryOf(fileBytes(QStringLiteral("Solo.DAT")), {kGrand190}));
}

void TestGame::yesAfterSeatOneFinishedRecordsItOnce()
{
    launchWith({QStringLiteral("Ann"), QStringLiteral("Bob")},
               {QStringLiteral("Ann"), QStringLiteral("Bob")});
    // Fourteen rounds, then Ann's fifteenth score finishes her game; Bob has one turn left.
    playTurns(14);
    whenModal<TForm4>(this, [](TForm4* board) {
        board->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    });
    score(RowDumper);
    QCOMPARE(int(m_gs->currentPlayer), 2);
    QVERIFY(isHistoryOf(fileBytes(QStringLiteral("Ann.DAT")), {kGrand190}));

    answerMessageBox(this, QMessageBox::Yes);
    m_windows->board().New1->trigger();

    // A second record would make one more line, and isHistoryOf() would refuse it.
    QVERIFY(isHistoryOf(fileBytes(QStringLiteral("Ann.DAT")), {kGrand190}));
    // Bob lacks his third dumper, so his total is 190 - 15 = 175.
    QVERIFY(isHistoryOf(fileBytes(QStringLiteral("Bob.DAT")), {" 175"}));
}

// On a German desktop the game starts in German, Qt's own buttons included; the engine's
// captions are translated where the board shows them, with their plural forms. Without a
// catalogue every text is the English source again.
void TestGame::startInGerman()
{
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LANGUAGE", "de");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(loadTranslations(QLocale()));
    // The windows from init() were built with English texts, so new ones are needed. They also
    // lack the scripted dice, so nothing below may depend on the faces thrown.
    m_windows = std::make_unique<Windows>(*m_gs);
    launchWith({QStringLiteral("Ann")}, {QStringLiteral("Ann")});
    TForm1& board = m_windows->board();
    QCOMPARE(board.Game1->title(), QStringLiteral("&Spiel"));
    QCOMPARE(board.Options->title(), QStringLiteral("&Optionen"));
    QCOMPARE(board.New1->text(), QStringLiteral("&Neu"));
    QCOMPARE(board.findChild<QLabel*>(QStringLiteral("lbl3ofaKind"))->text(),
             QStringLiteral("Dreierpasch"));
    QCOMPARE(board.btnRollDice->text(), QStringLiteral("Würfeln - noch 2 Züge"));
    QTest::keyClick(board.Edit1, Qt::Key_1);
    QTest::keyClick(board.Edit1, Qt::Key_Return);
    // One roll left takes the German singular "Zug", where two took "Züge". The English source has
    // a single form, "1 turns left", as checked further down.
    QCOMPARE(board.btnRollDice->text(), QStringLiteral("Würfeln - noch 1 Zug"));
    QCOMPARE(engineText(Caption{CaptionId::DumpersLeft, 1}), QStringLiteral("noch 1 Dumper"));
    // The board's copies of the engine's messages are the engine's texts.
    QVERIFY(engineText(kQuitQuestion).startsWith(QStringLiteral("Du kannst")));
    QVERIFY(engineText(kPickPlayersMessage).startsWith(QStringLiteral("Wähle")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    // The files the game writes do not change with the language.
    QVERIFY(QFile::exists(QStringLiteral("PlayerNm.Dat")));

    m_windows.reset();
    // False means that no catalogue was loaded, which is the expected result for the source
    // language.
    QVERIFY(!loadTranslations(QLocale(QLocale::English)));
    QCOMPARE(engineText(Caption{CaptionId::RollsLeft, 1}),
             QStringLiteral("Roll Dice - 1 turns left"));
    QCOMPARE(engineText(Caption{CaptionId::DumpersLeft, 1}), QStringLiteral("1 dumpers left"));
    QCOMPARE(engineText(kQuitQuestion), QString::fromLatin1(kQuitQuestion));
    m_windows = std::make_unique<Windows>(*m_gs);
    QCOMPARE(m_windows->board().Game1->title(), QStringLiteral("&Game"));
    QCOMPARE(m_windows->board().btnRollDice->text(), QStringLiteral("Roll Dice"));
}

// With --no-settings on the command line or YOMBA_NO_SETTINGS=1 the game reads no settings
// file and writes none; with neither it does both.
void TestGame::noSettingsReadsAndWritesNone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<bool>("off");

    const QString program = QStringLiteral("yomba");
    QTest::newRow("--no-settings")
        << QStringList{program, QStringLiteral("--no-settings")} << QByteArray() << true;
    QTest::newRow("YOMBA_NO_SETTINGS=1") << QStringList{program} << QByteArray("1") << true;
    // An argument the game does not know must not switch the settings off.
    QTest::newRow("neither") << QStringList{program, QStringLiteral("--other")} << QByteArray()
                             << false;
    // The variable's value counts, not merely its presence.
    QTest::newRow("YOMBA_NO_SETTINGS=0") << QStringList{program} << QByteArray("0") << false;
}

void TestGame::noSettingsReadsAndWritesNone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, environment);
    QFETCH(bool, off);
    TempConfigHome home;
    if (!environment.isEmpty())
        qputenv("YOMBA_NO_SETTINGS", environment);
    // Fast is the mark that shows whether the file was read: the menu item is checked if it was.
    const QByteArray fast("[computer]\nspeed=Fast\n");
    QVERIFY(QDir().mkpath(home.folder()));
    writeBytes(home.file(), fast);

    // Comes before the windows are built, because the settings must already be on or off when the
    // board takes them up.
    readCommandLine(arguments);
    GameState gs;
    auto windows = std::make_unique<Windows>(gs);
    TForm1& board = windows->board();
    QCOMPARE(board.settings().persistent(), !off);
    QCOMPARE(board.SpeedFast->isChecked(), !off);
    // Picks a speed other than the one on file, so a run that saves its settings has to change the
    // bytes.
    board.SpeedSlow->trigger();
    // With no game running close() asks nothing, and no answer is set up here.
    gs.noGameRunning = true;
    QVERIFY(board.close());
    // Destroyed before the file is read back, so anything written while the windows go away is
    // counted too.
    windows.reset();

    // The bytes must be unchanged exactly when the settings are off.
    QCOMPARE(readBytes(home.file()) == fast, off);
    // Hidden and system entries are listed as well, so a lock or temporary file left beside the
    // settings would fail this in each row.
    QCOMPARE(QDir(home.folder())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("yomba.conf")});
}

QTEST_MAIN(TestGame)
#include "tst_game.moc"
