/*
 * Tests the dialogs and windows of a dice game through their real widgets: adding players, seating
 * them, the stat board with its charts, the best games, the translations and the question on
 * quitting. A test writes small data files, finds widgets by object name, sends keys and clicks,
 * then compares texts, files, the game state, signals and sounds. Modal dialogs block in exec(),
 * so handlers and answers are queued on a ModalDriver before the dialog opens and checked off
 * afterwards. Histories and pictures may be read on worker threads, so such results are awaited
 * with QTRY checks, and WorkerGate can hold the reads back.
 */
#include "addplayers.h"
#include "bestgames.h"
#include "boardscale.h"
#include "boardservices.h"
#include "boardwindow.h"
#include "computerseats.h"
#include "fakeboard.h"
#include "fonts.h"
#include "gamesession.h"
#include "gamestate.h"
#include "history.h"
#include "historychartswindow.h"
#include "historyreader.h"
#include "language.h"
#include "modal.h"
#include "playerselection.h"
#include "reviewwindow.h"
#include "scorecell.h"
#include "sound.h"
#include "soundlog.h"
#include "statboard.h"
#include "tempcwd.h"
#include "turn.h"
#include "widgets.h"
#include "winnerpanel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include <sys/stat.h>

using namespace yomba;
using yomba::testing::Heard;
using yomba::testing::ModalDriver;
using yomba::testing::SoundLog;

namespace {

// Finds a widget by its object name at any depth below the parent. An absent widget, or one of
// another type, ends the whole run through qFatal, so callers use the result without a null check.
template <class T> T* child(QWidget& parent, const char* name)
{
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Creates or replaces the file and closes it on return, so the code under test finds the full
// content on disk. A check that fails here leaves this helper and marks the test as failed, but
// the calling test still runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Gives "<missing>" for a file that cannot be opened, which lets a test tell an absent file from
// one that was written with zero bytes and gives an empty array.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Writes real JPEG data whatever the file name says, since the picture is decoded by the code
// under test and other content would lead to its message about unreadable pictures.
void writePicture(const QString& path)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QVERIFY(img.save(path, "JPG"));
}

// QComboBox marks the row made by insertSeparator() with this text in the accessible description
// role. The row has no text of its own, so an empty player name could not be told from it by text.
bool isSeparator(const QComboBox* combo, int index)
{
    return combo->itemData(index, Qt::AccessibleDescriptionRole).toString() ==
           QLatin1String("separator");
}

// The roster's names in a seat list: the entries before the separator of the computer's levels.
QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    // A list without a separator is taken to its end, so the loop needs no special case for it.
    for (int i = 0; i < combo->count() && !isSeparator(combo, i); ++i)
        items << combo->itemText(i);
    return items;
}

// This list has no separator to stop at, so its rows are taken as they stand, with empty names and
// repeats included.
QStringList itemsOf(QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// QCOMPARE wants the same type on both sides, and the game state holds its names as std::string.
std::string bytes(const char* s)
{
    return std::string(s);
}

// A game state with these players seated, seat 1 first.
GameState seated(std::initializer_list<const char*> names, int current, bool noGameRunning = false)
{
    GameState gs;
    // The count goes up before it serves as the index, so seats count from 1 and entry 0 stays
    // untouched: {"Ann", "Bob"} leaves playerCount at 2 with Ann at 1 and Bob at 2. Callers must
    // not pass more names than there are seats.
    for (const char* name : names)
        gs.playerNames[++gs.playerCount] = name;
    gs.currentPlayer = std::uint8_t(current);
    gs.noGameRunning = noGameRunning;
    return gs;
}

// What the board does with the player selection's choice: it seats the players.
void seatOnChoice(TForm2& dlg, GameState& gs)
{
    // The state is captured by reference and must outlive the dialog, so tests declare it first.
    // Slots run in the order they were connected: a test that wants to see the players already
    // seated must connect its own slot after this call.
    QObject::connect(&dlg, &TForm2::playersChosen, &dlg,
                     [&gs](const SeatChoice& chosen) { seatPlayers(gs, chosen); });
}

// The stat board as the board shows it from the menu: for the current player, after his game
// while no game runs.
void showFor(TForm4& board, const GameState& gs)
{
    // A current player outside 1 to kSeats gives an empty name rather than a read beyond the
    // seats. The board takes the name and mode from this call, so it has to come before show() or
    // exec().
    const int seat = gs.currentPlayer;
    board.setPlayer(seat >= 1 && seat <= kSeats ? QString::fromLatin1(gs.playerNames[seat])
                                                : QString(),
                    gs.noGameRunning ? StatBoardMode::AfterGame : StatBoardMode::DuringGame);
}

// One history line dated `daysAgo` days before today.
QByteArray record(int daysAgo, int score)
{
    // Dates are counted back from today, so a test does not depend on the day it runs. The score
    // fills four places: 245 ends the line as "|12:00| 245" and 5 as "|12:00|   5". The line end
    // is left to the caller.
    const QDate d = QDate::currentDate().addDays(-daysAgo);
    return d.toString(QStringLiteral("yyyy/MM/dd")).toLatin1() + "|12:00|" +
           QByteArray::number(score).rightJustified(4, ' ');
}

// Every history read goes to the worker, and there waits at the gate until let through
// (bounded, so that a failing test cannot hang the suite).
class WorkerGate {
public:
    // Remembers the limit in force so that the destructor can put it back; limit and hook are
    // static settings of HistoryReader and would otherwise carry over into the tests that follow.
    WorkerGate() : m_limit(HistoryReader::inlineLimit())
    {
        // With a limit of -1 even an empty file counts as too large to be read on the calling
        // thread, so tests can use histories of a few lines in place of large ones.
        HistoryReader::setInlineLimit(-1);
        // The hook gets its own shares of the semaphore and the counter, not a pointer to this
        // object, so a worker that is still running when the gate is destroyed uses valid memory.
        HistoryReader::setWorkerHook(
            [gate = m_gate, reads = m_reads](const std::function<bool()>& stopped) {
                // Counted on arrival, before the wait, so a test can wait until a read hangs at
                // the gate and then act while it is pending.
                ++*reads;
                // Waits in steps of 10 ms, at most 2000 of them, about 20 seconds. Between steps
                // it asks whether the read was stopped; a stopped read leaves without using up a
                // permit, which stays for the reads that still count.
                for (int i = 0; i < 2000 && !stopped(); ++i) {
                    if (gate->tryAcquire(1, 10))
                        return;
                }
            });
    }
    // Releases far more permits than a test has reads waiting, so no worker stays blocked, then
    // takes the hook away and restores the limit for the next test.
    ~WorkerGate()
    {
        m_gate->release(100);
        HistoryReader::setWorkerHook({});
        HistoryReader::setInlineLimit(m_limit);
    }
    // Permits add up when no read is waiting yet, so this may be called before or after the reads
    // arrive. One permit lets one read pass.
    void letThrough(int reads = 1) { m_gate->release(reads); }
    // The reads that have reached the worker.
    int reads() const { return *m_reads; }

private:
    // The limit found at construction, put back by the destructor.
    qint64 m_limit;
    // Starts without permits, so a read waits until letThrough() or the destructor releases some.
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    // Atomic because workers raise it while the test's thread reads it.
    std::shared_ptr<std::atomic<int>> m_reads = std::make_shared<std::atomic<int>>(0);
};

} // namespace

// Qt Test calls the private slots as tests in the order declared here. A slot ending in _data
// fills the table for the test of the same name, which then runs once per row; init() and
// cleanup() run around each of those runs, initTestCase() once before them. A new test must be
// declared here as a slot or it is not called.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addPlayers_typedNamesReachTheFile();
    void addPlayers_fileLinesRoundTrip();
    void addPlayers_emptyEditDoesNothing();
    void addPlayers_nameChecks_data();
    void addPlayers_nameChecks();
    void addPlayers_doneWithEmptyListWritesZeroBytes();
    void addPlayers_doneFailureKeepsDialogOpen();
    void addPlayers_closeBoxWritesNothing();
    void addPlayers_closingAsksToKeepNewNames_data();
    void addPlayers_closingAsksToKeepNewNames();
    void addPlayers_opensWithFocusOnEdit();

    void selection_mergeKeepsListsSortedAndDistinct();
    void selection_mergeMatchesInsertingOneByOne();
    void selection_seatsAreClosedUp_data();
    void selection_seatsAreClosedUp();
    void selection_noChoiceClearsPlayers();
    void selection_missingPicturesMessage();
    void selection_deleteKeyDropsShownEntry();
    void selection_deleteKeyInOpenPopup();
    void selection_popupShowsEntriesWhole_data();
    void selection_popupShowsEntriesWhole();
    void selection_closeBoxKeepsEarlierPlayers();

    void statBoard_afterAndDuringGame_data();
    void statBoard_afterAndDuringGame();
    void statBoard_pictureFollowsPlayer();
    void statBoard_noGamesBeforeAnyPlayer();
    void statBoard_enterCloses();
    void statBoard_chartsOfTheHistory();
    void statBoard_chartsFollowTheBoardsSize();
    void statBoard_fieldsShowTheirFiguresWhole_data();
    void statBoard_fieldsShowTheirFiguresWhole();
    void statBoard_chartsOpenWithinTheScreen_data();
    void statBoard_chartsOpenWithinTheScreen();
    void statBoard_chartsOfALoneGame();
    void chartWindowsCloseOnEscape_data();
    void chartWindowsCloseOnEscape();
    void statBoard_chartsWithoutGames_data();
    void statBoard_chartsWithoutGames();
    void statBoard_fromTheMenuAfterAComputerFinishedLast_data();
    void statBoard_fromTheMenuAfterAComputerFinishedLast();

    void quit_threeAnswers_data();
    void quit_threeAnswers();

    void bestGames_table_data();
    void bestGames_table();
    void bestGames_markAtGameOver_data();
    void bestGames_markAtGameOver();
    void bestGames_markOfAGamePlayedToItsEnd();

    void languages_messageBoxTitlesStayEnglish();
    void languages_statBoardDecimalSign_data();
    void languages_statBoardDecimalSign();
    void languages_rowLabelsClearOfTheirCells_data();
    void languages_rowLabelsClearOfTheirCells();
    void statBoard_largeHistoryReadOffTheWindowsThread();
    void statBoard_chartsNameWhatStandsThere_data();
    void statBoard_chartsNameWhatStandsThere();
    void board_averagesReadOnceOffTheWindowsThread();

private:
    // Set up before the log and taken down after it. The tests use relative file names and expect
    // to start without player files, so this has to exist before a test touches the disk.
    std::unique_ptr<TempCwd> m_cwd;
    // Collects the sounds asked for during one test; made anew each time, so a test can compare
    // the whole list without first clearing what others left.
    std::unique_ptr<SoundLog> m_log;
};

// Runs before any window is built, because several tests measure text and compare fonts. The
// display name set here is what the message box tests expect as the caption.
void TestDialogs::initTestCase()
{
    installFontSubstitutes();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Yomba Test"));
}

void TestDialogs::init()
{
    m_cwd = std::make_unique<TempCwd>();
    m_log = std::make_unique<SoundLog>();
}

// Takes down in the reverse order of init(), explicitly, because the test object itself lives on
// through all tests and its members would otherwise last into the next one.
void TestDialogs::cleanup()
{
    m_log.reset();
    m_cwd.reset();
}

// ---- Add Players ----

void TestDialogs::addPlayers_typedNamesReachTheFile()
{
    TForm3 dlg;
    QSignalSpy saved(&dlg, &TForm3::rosterSaved);
    auto* edit = child<QLineEdit>(dlg, "Edit1");
    auto* list = child<QListWidget>(dlg, "ListBox1");
    ModalDriver driver;
    // The handler is queued before exec(), which does not return until the dialog closes. The
    // driver runs it once the dialog is up, so the typing and the click on Done happen inside
    // exec().
    driver.expect<TForm3>([&](TForm3*) {
        // Fourteen letters and a repeated name in one go: the roster may hold a name twice, and a
        // long name is cut on its way to the file, not while it is typed.
        for (const char* name : {"Christopherson", "Bob", "Bob"}) {
            QTest::keyClicks(edit, QString::fromLatin1(name));
            // The empty edit afterwards shows that Return added the name and did not close the
            // dialog.
            QTest::keyClick(edit, Qt::Key_Return); // the default button adds it
            QCOMPARE(edit->text(), QString());
        }
        QTest::mouseClick(child<QPushButton>(dlg, "btnDone"), Qt::LeftButton);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QVERIFY(driver.allDone());
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(saved.count(), 1);
    QCOMPARE(itemsOf(list), QStringList({QStringLiteral("Christopherson"), QStringLiteral("Bob"),
                                         QStringLiteral("Bob")}));
    // The list still shows "Christopherson", while the file has its first ten characters,
    // "Christophe". Names end with a carriage return and a line feed, the last one too.
    QCOMPARE(readFile(QStringLiteral("PlayerNm.Dat")), QByteArray("Christophe\r\nBob\r\nBob\r\n"));
}

void TestDialogs::addPlayers_fileLinesRoundTrip()
{
    // A hand-edited long line, an empty line, and more names than the roster is meant to hold.
    QByteArray file = "ABCDEFGHIJKLMNOP\r\n\r\n";
    // With the long line and the empty line this makes 302 entries, so P299 stands at index 301.
    for (int i = 0; i < 300; ++i)
        file += "P" + QByteArray::number(i) + "\r\n";
    writeFile(QStringLiteral("PlayerNm.Dat"), file);

    TForm3 dlg;
    auto* list = child<QListWidget>(dlg, "ListBox1");
    QCOMPARE(list->count(), 302);
    // On loading too, a name is cut to ten characters: the sixteen letters of the file become
    // "ABCDEFGHIJ". The empty line stays as an entry with an empty name.
    QCOMPARE(list->item(0)->text(), QStringLiteral("ABCDEFGHIJ"));
    QCOMPARE(list->item(1)->text(), QString());
    QCOMPARE(list->item(301)->text(), QStringLiteral("P299"));

    dlg.show();
    child<QPushButton>(dlg, "btnDone")->click();
    QVERIFY(!dlg.isVisible());
    // The one difference after saving is the cut name; the empty line and the 300 names come back
    // byte for byte.
    file.replace("ABCDEFGHIJKLMNOP", "ABCDEFGHIJ");
    QCOMPARE(readFile(QStringLiteral("PlayerNm.Dat")), file);
}

void TestDialogs::addPlayers_emptyEditDoesNothing()
{
    writeFile(QStringLiteral("PlayerNm.Dat"), "Ann\r\n");
    TForm3 dlg;
    dlg.show();
    // No box is expected, so the driver stands by just to record one that should not have come up.
    // Both ways of adding are tried with an empty edit, the Return key and the button.
    ModalDriver driver;
    QTest::keyClick(child<QLineEdit>(dlg, "Edit1"), Qt::Key_Return);
    child<QPushButton>(dlg, "btnAddPlayerName")->click();
    QCoreApplication::processEvents();
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(itemsOf(child<QListWidget>(dlg, "ListBox1")), QStringList({QStringLiteral("Ann")}));
    QVERIFY(dlg.isVisible());
}

void TestDialogs::addPlayers_nameChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // A name is taken as typed: the blanks around it are neither trimmed nor refused.
    QTest::newRow("blanks kept") << "  Jane  " << true;
    QTest::newRow("latin-1 letter") << QString::fromUtf8("Zoë") << true;
    QTest::newRow("dots inside") << "a.b..c" << true;
    // Three dots pass while one or two are refused: "." and ".." name directories in a path, "..."
    // is an ordinary name. The slash and the backslash are refused for their use in paths as well.
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("slash") << "ab/cd" << false;
    QTest::newRow("backslash") << "ab\\cd" << false;
    QTest::newRow("tab") << "ab\tcd" << false;
    QTest::newRow("outside latin-1") << QString::fromUtf8("Snow\u2603") << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
}

void TestDialogs::addPlayers_nameChecks()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    TForm3 dlg;
    auto* edit = child<QLineEdit>(dlg, "Edit1");
    auto* list = child<QListWidget>(dlg, "ListBox1");
    ModalDriver driver;
    // Accepted and refused names part here: an accepted one lands in the list and empties the
    // edit, a refused one leaves the list empty and stays in the edit with the focus, ready to be
    // corrected.
    driver.expect<TForm3>([&](TForm3*) {
        edit->setText(name);
        child<QPushButton>(dlg, "btnAddPlayerName")->click();
        if (accepted) {
            QCOMPARE(itemsOf(list), QStringList({name}));
            QCOMPARE(edit->text(), QString());
        } else {
            QCOMPARE(list->count(), 0);
            QCOMPARE(edit->text(), name);
            QCOMPARE(dlg.focusWidget(), edit);
        }
        // Closing without saving brings up the question about new names if the name was accepted.
        // If it was refused there is nothing new and the dialog closes unasked.
        dlg.reject();
    });
    // Queued after the dialog's handler because the box comes up while that handler runs: a
    // refusal during the click, the question during reject().
    if (!accepted)
        driver.expectMessage();
    else
        driver.expectQuestion(QMessageBox::No); // the name added is not saved
    dlg.exec();
    QVERIFY(driver.allDone());
    if (!accepted) {
        QCOMPARE(driver.texts().size(), 1);
        QVERIFY(!driver.texts().first().isEmpty());
        QCOMPARE(driver.captions(), QStringList({QStringLiteral("Yomba Test")}));
        QCOMPARE(driver.icons(), QList<QMessageBox::Icon>({QMessageBox::NoIcon}));
    }
    QCOMPARE(driver.unexpected(), QStringList());
    // Adding a name writes nothing by itself. No roster file exists in either case, as the
    // accepted name was turned down at the question.
    QCOMPARE(readFile(QStringLiteral("PlayerNm.Dat")), QByteArray("<missing>"));
}

void TestDialogs::addPlayers_doneWithEmptyListWritesZeroBytes()
{
    TForm3 dlg;
    QSignalSpy saved(&dlg, &TForm3::rosterSaved);
    dlg.show();
    child<QPushButton>(dlg, "btnDone")->click();
    QCOMPARE(saved.count(), 1);
    QVERIFY(!dlg.isVisible());
    // An empty list still creates the file; readFile() would give "<missing>" if saving had been
    // skipped.
    QCOMPARE(readFile(QStringLiteral("PlayerNm.Dat")), QByteArray(""));
}

void TestDialogs::addPlayers_doneFailureKeepsDialogOpen()
{
    // A directory under the roster's name makes writing the file fail on any file system, without
    // a need to change permissions.
    QVERIFY(QDir().mkdir(QStringLiteral("PlayerNm.Dat")));
    TForm3 dlg;
    QSignalSpy saved(&dlg, &TForm3::rosterSaved);
    auto* edit = child<QLineEdit>(dlg, "Edit1");
    ModalDriver driver;
    driver.expect<TForm3>([&](TForm3*) {
        for (const char* name : {"Ann", "Bob"}) {
            edit->setText(QString::fromLatin1(name));
            child<QPushButton>(dlg, "btnAddPlayerName")->click();
        }
        child<QPushButton>(dlg, "btnDone")->click();
        // After the failed save the dialog is still open and has sent no signal, so the names
        // typed are not lost and the receiver does not take the roster as saved.
        QVERIFY(dlg.isVisible());
        QCOMPARE(saved.count(), 0);
        QVERIFY(QFileInfo(QStringLiteral("PlayerNm.Dat")).isDir());
        // Once the obstacle is gone the same list is saved whole.
        QVERIFY(QDir().rmdir(QStringLiteral("PlayerNm.Dat")));
        child<QPushButton>(dlg, "btnDone")->click();
    });
    driver.expectMessage();
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QVERIFY(driver.allDone());
    QCOMPARE(driver.texts().size(), 1);
    QVERIFY(!driver.texts().first().isEmpty());
    QCOMPARE(driver.icons(), QList<QMessageBox::Icon>({QMessageBox::NoIcon}));
    // One signal for two clicks on Done: it belongs to the save that succeeded.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(readFile(QStringLiteral("PlayerNm.Dat")), QByteArray("Ann\r\nBob\r\n"));
}

void TestDialogs::addPlayers_closeBoxWritesNothing()
{
    writeFile(QStringLiteral("PlayerNm.Dat"), "Ann\r\n");
    TForm3 dlg;
    QSignalSpy saved(&dlg, &TForm3::rosterSaved);
    dlg.show();
    child<QLineEdit>(dlg, "Edit1")->setText(QStringLiteral("Bob"));
    child<QPushButton>(dlg, "btnAddPlayerName")->click();
    ModalDriver driver;
    // The question blocks inside close(), so its answer has to be queued before that call.
    driver.expectQuestion(QMessageBox::No);
    QVERIFY(dlg.close());
    QVERIFY(driver.allDone());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(readFile(QStringLiteral("PlayerNm.Dat")), QByteArray("Ann\r\n"));
    // Showing the dialog again does not reload the list from the file: Bob, who was not saved, is
    // still there beside Ann.
    dlg.show();
    QCOMPARE(itemsOf(child<QListWidget>(dlg, "ListBox1")),
             QStringList({QStringLiteral("Ann"), QStringLiteral("Bob")}));
}

void TestDialogs::addPlayers_closingAsksToKeepNewNames_data()
{
    QTest::addColumn<bool>("escape"); // else the close box
    QTest::addColumn<bool>("keep");
    // Escape and the close box reach the dialog by different routes, a key press and a close
    // event, so both are tried with both answers.
    QTest::newRow("close box, Yes") << false << true;
    QTest::newRow("close box, No") << false << false;
    QTest::newRow("Escape, Yes") << true << true;
    QTest::newRow("Escape, No") << true << false;
}

// Names typed on a first launch are not lost to Escape or the close box unasked.
void TestDialogs::addPlayers_closingAsksToKeepNewNames()
{
    QFETCH(bool, escape);
    QFETCH(bool, keep);
    writeFile(QStringLiteral("PlayerNm.Dat"), "Ann\r\n");
    TForm3 dlg;
    QSignalSpy saved(&dlg, &TForm3::rosterSaved);
    ModalDriver driver;
    driver.expect<TForm3>([&](TForm3*) {
        child<QLineEdit>(dlg, "Edit1")->setText(QStringLiteral("Bob"));
        child<QPushButton>(dlg, "btnAddPlayerName")->click();
        if (escape)
            QTest::keyClick(child<QLineEdit>(dlg, "Edit1"), Qt::Key_Escape);
        else
            dlg.close();
    });
    // With Yes the dialog is expected to save as Done does, one signal and the name in the file;
    // with No the file keeps what it had.
    driver.expectQuestion(keep ? QMessageBox::Yes : QMessageBox::No);
    dlg.exec();
    QVERIFY(driver.allDone());
    QVERIFY(!dlg.isVisible());
    QCOMPARE(driver.texts(), QStringList{QString::fromLatin1(TForm3::kKeepNamesQuestion)});
    QCOMPARE(driver.icons(), QList<QMessageBox::Icon>{QMessageBox::Question});
    QCOMPARE(saved.count(), keep ? 1 : 0);
    QCOMPARE(readFile(QStringLiteral("PlayerNm.Dat")),
             keep ? QByteArray("Ann\r\nBob\r\n") : QByteArray("Ann\r\n"));

    // Once saved, or with nothing new, closing asks nothing.
    if (keep) {
        // The driver has nothing queued any more, so a second question would be listed as
        // unexpected. The saved names must have stopped counting as new.
        dlg.show();
        QVERIFY(dlg.close());
        QCOMPARE(driver.unexpected(), QStringList());
    }
}

void TestDialogs::addPlayers_opensWithFocusOnEdit()
{
    TForm3 dlg;
    QWidget* focused = nullptr;
    ModalDriver driver;
    // The focus is noted inside the handler because the dialog has to be open for it to be
    // settled; the comparison waits until exec() has returned.
    driver.expect<TForm3>([&](TForm3* d) {
        focused = d->focusWidget();
        d->reject();
    });
    dlg.exec();
    QCOMPARE(focused, child<QLineEdit>(dlg, "Edit1"));
    QVERIFY(child<QPushButton>(dlg, "btnAddPlayerName")->isDefault());
}

// ---- Player selection ----

void TestDialogs::selection_mergeKeepsListsSortedAndDistinct()
{
    GameState gs;
    TForm2 dlg;
    seatOnChoice(dlg, gs);
    // Holds an exact repeat, two names that differ in letter case and an empty name. The repeat
    // goes, the case variants stay in the order they came, and the empty name sorts first.
    dlg.mergeRoster({QStringLiteral("bob"), QStringLiteral("Alice"), QStringLiteral("alice"),
                     QStringLiteral("Carl"), QStringLiteral("bob"), QStringLiteral("")});
    for (int k = 1; k <= kSeats; ++k) {
        auto* combo = child<QComboBox>(dlg, qPrintable(QStringLiteral("ComboBox%1").arg(k)));
        QVERIFY(!combo->isEditable());
        // Filling the lists must not choose anybody: a seat shows a name only after somebody picks
        // one.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(itemsOf(combo),
                 QStringList({QStringLiteral(""), QStringLiteral("Alice"), QStringLiteral("alice"),
                              QStringLiteral("bob"), QStringLiteral("Carl")}));
    }
    auto* combo3 = child<QComboBox>(dlg, "ComboBox3");
    combo3->setCurrentIndex(combo3->findText(QStringLiteral("Carl")));
    // "ALICE" goes behind "Alice" and "alice", "Bob" behind "bob": a new name that differs in case
    // alone follows those already listed.
    dlg.mergeRoster({QStringLiteral("Dave"), QStringLiteral("ALICE"), QStringLiteral("Bob"),
                     QStringLiteral("carl")});
    QCOMPARE(itemsOf(combo3),
             QStringList({QStringLiteral(""), QStringLiteral("Alice"), QStringLiteral("alice"),
                          QStringLiteral("ALICE"), QStringLiteral("bob"), QStringLiteral("Bob"),
                          QStringLiteral("Carl"), QStringLiteral("carl"), QStringLiteral("Dave")}));
    // The choice follows the name and not its position: Carl moves from index 4 to index 6 as
    // "ALICE" and "Bob" are put in ahead of him.
    QCOMPARE(combo3->currentText(), QStringLiteral("Carl"));
    QCOMPARE(child<QComboBox>(dlg, "ComboBox1")->currentIndex(), -1);
}

// The lists are filled in one sorted pass; the result is the same, entry for entry, as adding
// each roster name in turn at the upper bound ignoring letter case, skipping exact repeats.
void TestDialogs::selection_mergeMatchesInsertingOneByOne()
{
    // The plain version of the merge, used as the yardstick. upper_bound places a name behind
    // those equal to it when case is ignored, while contains() compares exactly, so "a" and "A"
    // both get in and a second "a" does not.
    auto insertOneByOne = [](QStringList list, const QStringList& names) {
        for (const QString& name : names) {
            if (list.contains(name))
                continue;
            const auto at = std::upper_bound(
                list.begin(), list.end(), name, [](const QString& a, const QString& b) {
                    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                });
            list.insert(at, name);
        }
        return list;
    };
    // A fixed seed gives the same names on each run, so a failure can be repeated.
    std::mt19937 random(13);
    // Few and similar parts, with both cases of a letter, accented letters and a blank, make
    // repeats and names that differ only in case frequent.
    const QStringList parts{QStringLiteral("a"), QStringLiteral("A"),      QStringLiteral("b"),
                            QStringLiteral("B"), QStringLiteral("\u00e9"), QStringLiteral("\u00c9"),
                            QStringLiteral(" "), QStringLiteral("z")};
    auto someNames = [&](int count) {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            QString name;
            // Joins none to three parts, so about one name in four is empty.
            for (int n = int(random() % 4); n > 0; --n)
                name += parts[int(random() % parts.size())];
            names << name;
        }
        return names;
    };

    TForm2 dlg;
    // Indexed by seat number from 1; entry 0 is not used.
    std::array<QStringList, kSeats + 1> expected;
    std::array<QString, kSeats + 1> shown; // empty: none
    for (int round = 0; round < 4; ++round) {
        const QStringList roster = someNames(60);
        dlg.mergeRoster(roster);
        for (int k = 1; k <= kSeats; ++k) {
            auto* combo = child<QComboBox>(dlg, qPrintable(QStringLiteral("ComboBox%1").arg(k)));
            expected[k] = insertOneByOne(expected[k], roster);
            QCOMPARE(itemsOf(combo), expected[k]);
            // Compares with what the seat showed before this merge: names put in ahead of the
            // shown one shift its index, yet the text has to stay.
            QCOMPARE(combo->currentIndex() >= 0 ? combo->currentText() : QString(), shown[k]);
            // Lists part ways: DELETE takes an entry from some; some show an entry.
            const int names = int(expected[k].size());
            // Picks different seats in turn: 3 and 6 in the first round, 2 and 5 in the second, 1
            // and 4 in the third. The next merge then meets lists of different content, so a
            // result worked out once for all seats would not do.
            if (names > 1 && (k + round) % 3 == 0) {
                const int drop = int(random() % names);
                expected[k].removeAt(drop);
                // An index among the names is valid in the box as well, because the names stand
                // before the separator and the computer's levels.
                combo->removeItem(drop);
            }
            // Even seats show a random name and odd ones none, so the next merge is checked with
            // and without a choice to keep.
            combo->setCurrentIndex(k % 2 == 0 ? int(random() % expected[k].size()) : -1);
            shown[k] = combo->currentIndex() >= 0 ? combo->currentText() : QString();
        }
    }
}

void TestDialogs::selection_seatsAreClosedUp_data()
{
    QTest::addColumn<QStringList>("choices"); // seats 1..6, "" for no choice
    QTest::addColumn<QStringList>("players");
    // Bob and Eve move up from seats 2 and 5 to seats 1 and 2; their order stays and the seats
    // behind them are emptied.
    QTest::newRow("seats 2 and 5")
        << QStringList({QStringLiteral(""), QStringLiteral("Bob"), QStringLiteral(""),
                        QStringLiteral(""), QStringLiteral("Eve"), QStringLiteral("")})
        << QStringList({QStringLiteral("Bob"), QStringLiteral("Eve")});
    QTest::newRow("same name twice")
        << QStringList({QStringLiteral("Ann"), QStringLiteral(""), QStringLiteral("Ann"),
                        QStringLiteral(""), QStringLiteral(""), QStringLiteral("")})
        << QStringList({QStringLiteral("Ann"), QStringLiteral("Ann")});
    QTest::newRow("last seat only")
        << QStringList({QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
                        QStringLiteral(""), QStringLiteral(""), QStringLiteral("Cy")})
        << QStringList({QStringLiteral("Cy")});
    QTest::newRow("all six") << QStringList({QStringLiteral("Fay"), QStringLiteral("Eve"),
                                             QStringLiteral("Dee"), QStringLiteral("Cy"),
                                             QStringLiteral("Bob"), QStringLiteral("Ann")})
                             << QStringList({QStringLiteral("Fay"), QStringLiteral("Eve"),
                                             QStringLiteral("Dee"), QStringLiteral("Cy"),
                                             QStringLiteral("Bob"), QStringLiteral("Ann")});
}

void TestDialogs::selection_seatsAreClosedUp()
{
    QFETCH(QStringList, choices);
    QFETCH(QStringList, players);
    const QStringList roster = {QStringLiteral("Ann"), QStringLiteral("Bob"),
                                QStringLiteral("Cy"),  QStringLiteral("Dee"),
                                QStringLiteral("Eve"), QStringLiteral("Fay")};
    // With a picture on file for everybody, leaving the dialog brings up no message, and the check
    // for unexpected boxes can stay strict.
    for (const QString& name : roster)
        writePicture(name + QStringLiteral(".jpg"));

    GameState gs;
    // Set to another seat beforehand, so that the 1 checked below can only come from seating the
    // players.
    gs.currentPlayer = 3;
    TForm2 dlg;
    seatOnChoice(dlg, gs);
    dlg.mergeRoster(roster);
    int chosenCount = 0;
    GameState atSignal;
    // Connected after seatOnChoice(), so this slot runs second and copies a state in which the
    // players already sit.
    connect(&dlg, &TForm2::playersChosen, this, [&] {
        ++chosenCount;
        atSignal = gs;
    });
    for (int k = 1; k <= kSeats; ++k) {
        auto* combo = child<QComboBox>(dlg, qPrintable(QStringLiteral("ComboBox%1").arg(k)));
        combo->setCurrentIndex(combo->findText(choices[k - 1]));
    }
    ModalDriver driver;
    driver.expect<TForm2>([&](TForm2*) { child<QPushButton>(dlg, "btnExit")->click(); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(driver.unexpected(), QStringList());

    QCOMPARE(chosenCount, 1);
    QCOMPARE(int(gs.playerCount), int(players.size()));
    QCOMPARE(int(atSignal.playerCount), int(players.size()));
    QCOMPARE(int(gs.currentPlayer), 1);
    for (int k = 1; k <= kSeats; ++k) {
        // Seats beyond the chosen players must have empty names: for "seats 2 and 5" seats 1 and 2
        // are Bob and Eve and seats 3 to 6 hold nothing.
        const std::string expected = k <= players.size() ? players[k - 1].toStdString() : "";
        QCOMPARE(gs.playerNames[k], expected);
        QCOMPARE(atSignal.playerNames[k], expected);
    }
}

void TestDialogs::selection_noChoiceClearsPlayers()
{
    // Starts with two players seated, so that clearing them can be seen.
    GameState gs = seated({"Ann", "Bob"}, 2);
    TForm2 dlg;
    seatOnChoice(dlg, gs);
    dlg.mergeRoster({QStringLiteral("Ann"), QStringLiteral("Bob")});
    QList<SeatChoice> handed;
    connect(&dlg, &TForm2::playersChosen, this,
            [&handed](const SeatChoice& chosen) { handed << chosen; });
    ModalDriver driver;
    driver.expect<TForm2>([&](TForm2*) { child<QPushButton>(dlg, "btnExit")->click(); });
    dlg.exec();
    QCOMPARE(driver.unexpected(), QStringList());
    // Leaving through the button sends the signal even when nobody is chosen, with an empty entry
    // for each seat.
    QCOMPARE(handed, QList<SeatChoice>{SeatChoice{}}); // nobody
    QCOMPARE(int(gs.playerCount), 0);
    // Without players the current seat is left as it was, 2, while seating somebody sets it to 1.
    QCOMPARE(int(gs.currentPlayer), 2);
    for (int k = 1; k <= kSeats; ++k)
        QCOMPARE(gs.playerNames[k], std::string());
}

void TestDialogs::selection_missingPicturesMessage()
{
    writePicture(QStringLiteral("Ann.jpg"));
    // The name promises a picture but the content is no JPEG, which leads to a message of its own
    // and not to the list of missing ones.
    writeFile(QStringLiteral("Cy.jpg"), "not a picture");
    // A name that is a path: its picture in a sub-folder must not be found.
    QVERIFY(QDir().mkdir(QStringLiteral("a")));
    writePicture(QStringLiteral("a/b.jpg"));

    GameState gs;
    TForm2 dlg;
    seatOnChoice(dlg, gs);
    dlg.mergeRoster({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"),
                     QStringLiteral("a/b"), QStringLiteral("Dee")});
    // Ann alone has a usable picture. Dee and Bob have none, Cy has a broken one and "a/b" cannot
    // be a file name; seat 3 stays empty, so five people are seated.
    const QStringList choices = {QStringLiteral("Dee"), QStringLiteral("Ann"),
                                 QStringLiteral(""),    QStringLiteral("Cy"),
                                 QStringLiteral("a/b"), QStringLiteral("Bob")};
    for (int k = 1; k <= kSeats; ++k) {
        auto* combo = child<QComboBox>(dlg, qPrintable(QStringLiteral("ComboBox%1").arg(k)));
        combo->setCurrentIndex(combo->findText(choices[k - 1]));
    }
    QSignalSpy chosen(&dlg, &TForm2::playersChosen);
    bool openDuringMessage = false;
    int chosenBeforeMessage = -1;
    ModalDriver driver;
    // The queue follows the order on screen: the dialog, the name that cannot be a file name, the
    // missing pictures, the pictures that cannot be shown.
    driver.expect<TForm2>([&](TForm2*) { child<QPushButton>(dlg, "btnExit")->click(); });
    // The name that cannot be a file name is told first, naming the player.
    driver.expectMessage();
    driver.expect<QMessageBox>([&](QMessageBox* box) {
        // Noted inside the box, as afterwards it could not be told: the dialog is still open
        // behind the message, and the choice has already been handed over once.
        openDuringMessage = dlg.isVisible();
        chosenBeforeMessage = chosen.count();
        QCOMPARE(box->windowTitle(), QStringLiteral("Yomba Test"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(
            box->text(),
            QStringLiteral("The following pictures could not be located:\r\n"
                           "Dee\r\na/b\r\nBob\r\n"
                           "Simply copy a jpeg picture to the current directory, and name it the "
                           "same as the player, like JANE.jpg."));
        box->button(QMessageBox::Ok)->click();
    });
    // Cy's picture is there: the message says why it cannot be shown.
    driver.expectMessage();
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QVERIFY(driver.allDone());
    // Two texts for three boxes: the one handled by the function above was checked there and is
    // not listed here.
    QCOMPARE(
        driver.texts(),
        (QStringList{
            QStringLiteral("Player \"a/b\": A name containing \"/\" or \"\\\" cannot be used as a "
                           "file name.\r\nGames of such a player cannot be recorded, and no "
                           "picture is shown for the player."),
            QStringLiteral("These pictures are there but cannot be shown:\r\n"
                           "Cy.jpg: Not a JPEG file: starts with 0x6e 0x6f")}));
    QVERIFY(openDuringMessage);
    QCOMPARE(chosenBeforeMessage, 1);
    QCOMPARE(int(gs.playerCount), 5);
    QCOMPARE(int(gs.currentPlayer), 1);
}

void TestDialogs::selection_deleteKeyDropsShownEntry()
{
    GameState gs;
    TForm2 dlg;
    seatOnChoice(dlg, gs);
    dlg.mergeRoster({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    dlg.show();
    auto* combo2 = child<QComboBox>(dlg, "ComboBox2");
    combo2->setCurrentIndex(combo2->findText(QStringLiteral("Bob")));
    // DELETE removes the name from this seat's list and leaves the seat without a choice, rather
    // than showing the next name; the lists of the other seats are separate and keep it.
    QTest::keyClick(combo2, Qt::Key_Delete);
    QCOMPARE(itemsOf(combo2), QStringList({QStringLiteral("Ann"), QStringLiteral("Cy")}));
    QCOMPARE(combo2->currentIndex(), -1);
    QCOMPARE(itemsOf(child<QComboBox>(dlg, "ComboBox1")),
             QStringList({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}));

    // Nothing shown: DELETE changes nothing; other keys keep their use.
    QTest::keyClick(combo2, Qt::Key_Delete);
    QCOMPARE(itemsOf(combo2), QStringList({QStringLiteral("Ann"), QStringLiteral("Cy")}));
    auto* combo1 = child<QComboBox>(dlg, "ComboBox1");
    combo1->setCurrentIndex(0);
    // Seat 1 moves from Ann to Bob here and keeps Bob to the end, which is why he is the one
    // player seated at the last step.
    QTest::keyClick(combo1, Qt::Key_Down);
    QCOMPARE(combo1->currentText(), QStringLiteral("Bob"));

    // The next merge brings the name back, not chosen.
    dlg.mergeRoster({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    QCOMPARE(itemsOf(combo2),
             QStringList({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}));
    QCOMPARE(combo2->currentIndex(), -1);

    // The seat is empty at the next choice.
    combo2->setCurrentIndex(combo2->findText(QStringLiteral("Cy")));
    QTest::keyClick(combo2, Qt::Key_Delete);
    // exec() is to show the dialog itself, so the window shown for the key presses is hidden
    // first.
    dlg.hide();
    ModalDriver driver;
    driver.expect<TForm2>([&](TForm2*) { child<QPushButton>(dlg, "btnExit")->click(); });
    driver.expectMessage(); // nobody has a picture here
    dlg.exec();
    QCOMPARE(int(gs.playerCount), 1);
    QCOMPARE(gs.playerNames[1], bytes("Bob"));
}

void TestDialogs::selection_deleteKeyInOpenPopup()
{
    GameState gs;
    TForm2 dlg;
    seatOnChoice(dlg, gs);
    dlg.mergeRoster({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* combo = child<QComboBox>(dlg, "ComboBox4");
    // The shown entry is Ann while Cy is highlighted in the open list, so the check tells which of
    // the two DELETE acts on: the highlighted one goes.
    combo->setCurrentIndex(0);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(combo->model()->index(2, 0)); // Cy highlighted
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(itemsOf(combo), QStringList({QStringLiteral("Ann"), QStringLiteral("Bob")}));
    // Ann stays in the list but is no longer chosen, and the list closes after the key.
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(!view->isVisible());
}

void TestDialogs::selection_popupShowsEntriesWhole_data()
{
    QTest::addColumn<QStringList>("roster");
    QTest::newRow("no names") << QStringList();
    // Ten of the widest letters beside a short name, so the open list must become wider than the
    // box.
    QTest::newRow("a wide name") << QStringList{QStringLiteral("WWWWWWWWWW"), QStringLiteral("Al")};
    QStringList many; // more than the open list shows at once: it scrolls
    // Fourteen names of ten characters, "MMMMMMMM00" to "MMMMMMMM13".
    for (int k = 0; k < 14; ++k)
        many << QStringLiteral("MMMMMMMM%1").arg(k, 2, 10, QLatin1Char('0'));
    QTest::newRow("a list that scrolls") << many;
}

// The open list shows every entry whole, the computer's levels too; the box keeps its size.
void TestDialogs::selection_popupShowsEntriesWhole()
{
    QFETCH(QStringList, roster);
    TForm2 dlg;
    dlg.mergeRoster(roster);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* combo = child<QComboBox>(dlg, "ComboBox2");
    // Compared again at the end: the box must keep its place in the layout, so a long name has to
    // be fitted by other means than widening it.
    QCOMPARE(combo->geometry(), QRect(97, 91, 118, 21));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    // The viewport leaves out the scroll bar, so a list that scrolls has less room, and the width
    // must allow for the bar as well.
    const int room = view->viewport()->width();
    for (int i = 0; i < combo->count(); ++i) {
        const QModelIndex index = combo->model()->index(i, 0);
        const QString text = combo->itemText(i);
        QVERIFY2(view->fontMetrics().horizontalAdvance(text) < room, qPrintable(text));
        // The size hint counts the margins around the text, so it may fill the room exactly, while
        // the text alone must be narrower.
        QVERIFY2(view->sizeHintForIndex(index).width() <= room, qPrintable(text));
    }
    combo->hidePopup();
    // The closed box too shows each entry whole.
    QStyleOptionComboBox option;
    // The style is asked for the part of the closed box that holds the text, without the frame and
    // the arrow, so the check holds for whichever style is in use.
    option.initFrom(combo);
    const int field =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    for (int i = 0; i < combo->count(); ++i) {
        // The font can differ from entry to entry, so the metrics are read again after each
        // choice.
        combo->setCurrentIndex(i);
        QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->currentText()) < field,
                 qPrintable(combo->currentText()));
        if (combo->currentText().size() <= 2)
            QCOMPARE(combo->font().pixelSize(), 10); // the design's size where it fits
    }
    QCOMPARE(combo->geometry(), QRect(97, 91, 118, 21));
}

void TestDialogs::selection_closeBoxKeepsEarlierPlayers()
{
    // Ann is seated from before and Bob is picked in the dialog, so a choice that got through in
    // spite of the close box would show in the state.
    GameState gs = seated({"Ann"}, 1);
    TForm2 dlg;
    seatOnChoice(dlg, gs);
    dlg.mergeRoster({QStringLiteral("Ann"), QStringLiteral("Bob")});
    auto* combo = child<QComboBox>(dlg, "ComboBox1");
    combo->setCurrentIndex(combo->findText(QStringLiteral("Bob")));
    QSignalSpy chosen(&dlg, &TForm2::playersChosen);
    QWidget* focused = nullptr;
    ModalDriver driver;
    driver.expect<TForm2>([&](TForm2* d) {
        focused = d->focusWidget();
        QVERIFY(d->close());
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QCOMPARE(focused, child<QPushButton>(dlg, "btnExit"));
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(int(gs.playerCount), 1);
    QCOMPARE(gs.playerNames[1], bytes("Ann"));
    QCOMPARE(gs.playerNames[2], std::string());
    // The dialog keeps the choice that was not handed over, so it is there when the dialog is
    // opened again.
    QCOMPARE(combo->currentText(), QStringLiteral("Bob"));
}

// ---- Stat board ----

void TestDialogs::statBoard_afterAndDuringGame_data()
{
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<bool>("noGameRunning");
    QTest::addColumn<QString>("avgBefore");
    QTest::addColumn<QString>("sound");
    // The last score is the game just played: (200 + 250) / 2 gives 225 before it and 750 / 3
    // gives 250 with it, so the average rose.
    QTest::newRow("after a game, average rose") << QList<int>{200, 250, 300} << true << " 225.0000"
                                                << "Clap.wav";
    // The same three scores the other way round: 275 before the last game and 250 with it.
    QTest::newRow("after a game, average fell") << QList<int>{300, 250, 200} << true << " 275.0000"
                                                << "Awww.wav";
    QTest::newRow("after a game, average equal") << QList<int>{250, 250} << true << " 250.0000"
                                                 << "";
    // While a game runs no game on file is the present one, so the average takes in all three, 750
    // / 3 = 250, and there is no sound.
    QTest::newRow("during a game") << QList<int>{200, 250, 300} << false << " 250.0000"
                                   << "";
}

void TestDialogs::statBoard_afterAndDuringGame()
{
    QFETCH(QList<int>, scores);
    QFETCH(bool, noGameRunning);
    QFETCH(QString, avgBefore);
    QFETCH(QString, sound);
    QByteArray file;
    // Three scores are dated 3, 2 and 1 days back, so the lines run from the oldest to the latest
    // as in a history that grew game by game.
    for (int i = 0; i < scores.size(); ++i)
        file += record(int(scores.size()) - i, scores[i]) + "\r\n";
    writeFile(QStringLiteral("Jane.DAT"), file);

    // Jane sits at seat 2, so a board that took the first player in place of the current one would
    // show the wrong name.
    GameState gs = seated({"Other", "Jane"}, 2, noGameRunning);
    TForm4 dlg;
    showFor(dlg, gs);
    ModalDriver driver;
    dlg.show();
    QCoreApplication::processEvents();
    QCOMPARE(driver.unexpected(), QStringList());

    QCOMPARE(child<QLabel>(dlg, "lblPlayer")->text(), QStringLiteral("Jane"));
    QCOMPARE(child<QLineEdit>(dlg, "edAvgBGm")->text(), avgBefore);
    QCOMPARE(child<QLineEdit>(dlg, "edGmsPld")->text(),
             QString::number(scores.size()).rightJustified(9, QLatin1Char(' ')));
    // These fields speak of the game just finished and make no sense during one, so they are
    // hidden then. isVisibleTo() asks about the field itself, whether or not the dialog is on
    // screen.
    for (const char* name : {"Label12", "edThisGame", "Label3", "edAvgAfGm", "Label8", "edTGRank",
                             "Label7", "Label13", "edPctile"})
        QVERIFY2(child<QWidget>(dlg, name)->isVisibleTo(&dlg) == noGameRunning, name);
    for (const char* name : {"edAvgBGm", "edGmsPld", "Label9", "edScoreNeeded", "edHighGm"})
        QVERIFY2(child<QWidget>(dlg, name)->isVisibleTo(&dlg), name);
    if (noGameRunning) {
        QCOMPARE(child<QLineEdit>(dlg, "edThisGame")->text(),
                 QString::number(scores.last()).rightJustified(9, QLatin1Char(' ')));
    }
    for (QLineEdit* e : dlg.findChildren<QLineEdit*>())
        QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));

    QList<Heard> expectedSounds;
    if (!sound.isEmpty())
        expectedSounds.append({sound, 1});
    QCOMPARE(m_log->heard, expectedSounds);
    dlg.hide();

    // Each showing fills the board anew and judges again.
    m_log->heard.clear();
    dlg.show();
    QCOMPARE(m_log->heard, expectedSounds);
}

void TestDialogs::statBoard_pictureFollowsPlayer()
{
    writeFile(QStringLiteral("Jane.DAT"), record(1, 245) + "\r\n");
    writeFile(QStringLiteral("Bob.DAT"), record(1, 100) + "\r\n" + record(0, 140) + "\r\n");
    writePicture(QStringLiteral("Jane.jpg"));
    GameState gs = seated({"Jane", "Bob"}, 1, true);
    TForm4 dlg;
    showFor(dlg, gs);
    auto* picture = child<QLabel>(dlg, "imPlayer");
    dlg.show();
    // Decoded on a worker thread, shown when it is ready.
    QTRY_VERIFY(picture->isVisibleTo(&dlg));
    QVERIFY(!picture->pixmap().isNull());
    // Jane's one game has none before it, so the average before it is 0, and with nothing to
    // compare it with, her percentile is 100.
    QCOMPARE(child<QLineEdit>(dlg, "edAvgBGm")->text(), QStringLiteral("   0.0000"));
    QCOMPARE(child<QLineEdit>(dlg, "edPctile")->text(), QStringLiteral(" 100"));
    dlg.hide();

    // Bob has no picture, so Jane's must go when the same board is shown for him. His average is
    // (100 + 140) / 2 = 120.
    gs.currentPlayer = 2;
    showFor(dlg, gs);
    dlg.show();
    QCOMPARE(child<QLabel>(dlg, "lblPlayer")->text(), QStringLiteral("Bob"));
    QVERIFY(!picture->isVisibleTo(&dlg));
    QCOMPARE(child<QLineEdit>(dlg, "edAvgAfGm")->text(), QStringLiteral(" 120.0000"));
    dlg.hide();
}

void TestDialogs::statBoard_noGamesBeforeAnyPlayer()
{
    // An earlier showing leaves figures behind; a board without games must not show them.
    writeFile(QStringLiteral("Jane.DAT"), record(1, 245) + "\r\n");
    writePicture(QStringLiteral("Jane.jpg"));
    GameState gs = seated({"Jane"}, 1, true);
    TForm4 dlg;
    showFor(dlg, gs);
    dlg.show();
    QVERIFY(!child<QLineEdit>(dlg, "edAvgAfGm")->text().isEmpty());
    dlg.hide();

    // A state with nobody seated gives the board an empty name.
    GameState fresh;
    fresh.noGameRunning = true;
    TForm4 board;
    showFor(board, fresh);
    // The showing for Jane may have asked for a sound; the log is cleared so that the later check
    // speaks for this board alone.
    m_log->heard.clear();
    ModalDriver driver;
    // The message that there are no games comes first; the handler for the board itself is queued
    // behind it.
    driver.expectMessage();
    driver.expect<TForm4>([](TForm4* d) { d->accept(); });
    board.exec();
    QVERIFY(driver.allDone());
    QCOMPARE(driver.texts(),
             QStringList({QStringLiteral("There are no games on file for which to provide "
                                         "statistics. Check back after you complete a game.")}));
    QCOMPARE(driver.captions(), QStringList({QStringLiteral("Yomba Test")}));
    QCOMPARE(driver.icons(), QList<QMessageBox::Icon>({QMessageBox::NoIcon}));
    QCOMPARE(child<QLabel>(board, "lblPlayer")->text(), QString());
    QVERIFY(!child<QLabel>(board, "imPlayer")->isVisibleTo(&board));
    QVERIFY(m_log->heard.isEmpty());

    // The same board, now for a player without a history file: emptied, not stale.
    gs.playerNames[1] = bytes("Nobody");
    showFor(dlg, gs);
    driver.expectMessage();
    driver.expect<TForm4>([](TForm4* d) { d->accept(); });
    dlg.exec();
    QVERIFY(driver.allDone());
    // The driver goes on collecting over both showings, so this is the second message, not two for
    // one board.
    QCOMPARE(driver.texts().size(), 2);
    QCOMPARE(child<QLineEdit>(dlg, "edAvgAfGm")->text(), QString());
    QCOMPARE(child<QLineEdit>(dlg, "edGmsPld")->text(), QString());
    QVERIFY(!child<QLabel>(dlg, "imPlayer")->isVisibleTo(&dlg));
}

void TestDialogs::statBoard_enterCloses()
{
    writeFile(QStringLiteral("Jane.DAT"), record(0, 245) + "\r\n");
    GameState gs = seated({"Jane"}, 1);
    TForm4 dlg;
    showFor(dlg, gs);
    QWidget* focused = nullptr;
    ModalDriver driver;
    driver.expect<TForm4>([&](TForm4* d) {
        focused = d->focusWidget();
        QTest::keyClick(d, Qt::Key_Return);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(focused, child<QPushButton>(dlg, "Button1"));
}

// The series' names of one chart of the window.
QStringList seriesNames(const QList<ChartLine>& chart)
{
    QStringList names;
    for (const ChartLine& line : chart)
        names << line.name;
    return names;
}

// At the board's size step the charts' fonts grow with it, and the window stays on the screen.
void TestDialogs::statBoard_chartsFollowTheBoardsSize()
{
    writeFile(QStringLiteral("Jane.DAT"), record(3, 300) + "\r\n" + record(9, 210) + "\r\n");
    GameState gs = seated({"Jane"}, 1, true);
    double shown[2] = {};
    for (int i = 0; i < 2; ++i) {
        TForm4 dlg;
        // Set before the board is shown, with a new board for each size, so the second measurement
        // cannot be left over from the first.
        dlg.setChartScale(i == 0 ? 1.0 : 1.5);
        showFor(dlg, gs);
        dlg.show();
        QTest::mouseClick(child<QPushButton>(dlg, "btnCharts"), Qt::LeftButton);
        HistoryChartsWindow* charts = dlg.chartsWindow();
        QVERIFY(charts && charts->isVisible());
        shown[i] = charts->chartTitleFont(0).pointSizeF();
        // Holds when the window is no larger than the available area in width and in height.
        QVERIFY(charts->screen()->availableGeometry().size().boundedTo(charts->size()) ==
                charts->size());
    }
    QVERIFY(shown[0] > 0);
    // The title's font is compared by its ratio and not by a fixed size, which would depend on the
    // platform.
    QVERIFY2(qFuzzyCompare(shown[1], 1.5 * shown[0]),
             qPrintable(QStringLiteral("%1 %2").arg(shown[0]).arg(shown[1])));
}

void TestDialogs::statBoard_chartsOfTheHistory()
{
    // The dates are out of order on purpose: the points follow the lines of the file, 300, 210,
    // 240, numbered 1 to 3, and the unreadable line takes up no number.
    writeFile(QStringLiteral("Jane.DAT"), record(3, 300) + "\r\n" + record(9, 210) + "\r\n" +
                                              "not a game\r\n" + record(1, 240) + "\r\n");
    // The points lost are kept outside the window and last for the session, so they are cleared
    // before the test, and again at its end for the tests that follow.
    clearPointsLost();
    GameState gs = seated({"Jane"}, 1, true);
    TForm4 dlg;
    showFor(dlg, gs);
    dlg.show();
    QTest::mouseClick(child<QPushButton>(dlg, "btnCharts"), Qt::LeftButton);
    HistoryChartsWindow* charts = dlg.chartsWindow();
    QVERIFY(charts && charts->isVisible());
    QCOMPARE(charts->windowTitle(), QStringLiteral("Yomba Charts for Jane"));
    QCOMPARE(charts->note(),
             QStringLiteral("1 line of the history could not be read and is left out."));
    QVERIFY(QTest::qWaitForWindowExposed(charts));
    // Titles are laid out once the window has its size, so the check waits until none is cut off.
    QTRY_VERIFY2(charts->cutTitles().isEmpty(),
                 qPrintable(charts->cutTitles().join(QStringLiteral(", "))));

    QList<QList<ChartLine>> series = charts->chartSeries();
    QCOMPARE(series.size(), 2); // no review this session: no chart of points lost
    QCOMPARE(
        seriesNames(series[0]),
        QStringList({QStringLiteral("Grand total"), QStringLiteral("Average of the last 10 games"),
                     QStringLiteral("Best play's expected total (373.1)")}));
    QCOMPARE(series[0][0].points, (QList<QPointF>{{1, 300}, {2, 210}, {3, 240}}));
    QCOMPARE(seriesNames(series[1]),
             QStringList({QStringLiteral("Jane"), QStringLiteral("Best play, as many games")}));
    // His three games among the bins, the best play's three spread over them.
    double his = 0, best = 0;
    for (const QPointF& p : series[1][0].points)
        his += p.y();
    for (const QPointF& p : series[1][1].points)
        best += p.y();
    // Whole games can be compared exactly; the best play's share per bin is a fraction, so its sum
    // is compared with a tolerance.
    QCOMPARE(his, 3.0);
    QVERIFY(qFuzzyCompare(best, 3.0));

    // Reviews of this session add the points lost, each game once.
    notePointsLost(QStringLiteral("Jane"), 4, 12.5);
    notePointsLost(QStringLiteral("Jane"), 4, 12.5);
    notePointsLost(QStringLiteral("Bob"), 4, 3);
    notePointsLost(QStringLiteral("Jane"), 5, 0);
    QTest::mouseClick(child<QPushButton>(dlg, "btnCharts"), Qt::LeftButton);
    // A second click fills the window that is there again and opens no other.
    QCOMPARE(dlg.chartsWindow(), charts);
    series = charts->chartSeries();
    QCOMPARE(series.size(), 3);
    QCOMPARE(series[2].front().points, (QList<QPointF>{{1, 12.5}, {2, 0}}));
    QVERIFY(QTest::qWaitForWindowExposed(charts));
    QTRY_VERIFY2(charts->cutTitles().isEmpty(),
                 qPrintable(charts->cutTitles().join(QStringLiteral(", "))));
    clearPointsLost();
}

void TestDialogs::statBoard_fieldsShowTheirFiguresWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The texts are put straight into the fields, which spares the test a history of millions of
    // lines.
    QTest::newRow("five million games") << "edGmsPld"
                                        << "5000000";
    QTest::newRow("43 million games") << "edGmsPld"
                                      << "43000000";
    QTest::newRow("rank in 43 million") << "edTGRank"
                                        << "43000000";
    QTest::newRow("an average of a long history") << "edAvgBGm"
                                                  << "1234.5678";
    QTest::newRow("a long date") << "edHighDt"
                                 << "2026/12/31";
}

// A figure longer than its box was designed for reads whole in a smaller size of the box's
// font; a short figure after it has the designed size again.
void TestDialogs::statBoard_fieldsShowTheirFiguresWhole()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    TForm4 dlg;
    dlg.show();
    auto* box = child<QLineEdit>(dlg, qPrintable(field));
    QVERIFY(box);
    // Taken before the text is set, as the size the short figure has to return to.
    const QFont designed = box->font();
    const QRect geometry = box->geometry();
    box->setText(text);
    box->setCursorPosition(0);
    // The room a framed line edit gives its text: 2 pixels inside the frame on either side.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const int room = box->width() - 2 * frame - 4;
    QVERIFY2(
        box->fontMetrics().horizontalAdvance(text) <= room,
        qPrintable(
            QStringLiteral("%1 > %2").arg(box->fontMetrics().horizontalAdvance(text)).arg(room)));
    // The text is made to fit by its font; the box itself does not grow.
    QCOMPARE(box->geometry(), geometry);
    box->setText(QStringLiteral("1"));
    // The size depends on the present text alone: a figure that needed smaller letters must not
    // leave them to the next one.
    QCOMPARE(box->font(), designed);
}

void TestDialogs::statBoard_chartsOpenWithinTheScreen_data()
{
    QTest::addColumn<QString>("corner");
    QTest::addColumn<double>("scale");
    QTest::newRow("top left") << "top left" << 1.0;
    QTest::newRow("bottom right") << "bottom right" << 1.0;
    // The larger charts are tried where they reach furthest beyond a board in the corner.
    QTest::newRow("bottom left, larger") << "bottom left" << 1.2;
    QTest::newRow("middle") << "middle" << 1.0;
}

// Wherever the stat board stands, the charts open over its middle as far as the screen's
// available area allows, and wholly within that area.
void TestDialogs::statBoard_chartsOpenWithinTheScreen()
{
    QFETCH(QString, corner);
    QFETCH(double, scale);
    writeFile(QStringLiteral("Jane.DAT"), record(3, 300) + "\r\n" + record(1, 240) + "\r\n");
    GameState gs = seated({"Jane"}, 1, true);
    TForm4 dlg;
    dlg.setChartScale(scale);
    showFor(dlg, gs);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QRect area = dlg.screen()->availableGeometry();
    const QSize outer = dlg.frameGeometry().size();
    // The middle of the screen is the starting value, and the row "middle" keeps it.
    QPoint at = area.center() - QPoint(outer.width(), outer.height()) / 2;
    if (corner == QLatin1String("top left"))
        at = area.topLeft();
    else if (corner == QLatin1String("bottom right"))
        at = area.bottomRight() - QPoint(outer.width(), outer.height()) + QPoint(1, 1);
    else if (corner == QLatin1String("bottom left"))
        at = QPoint(area.left(), area.bottom() - outer.height() + 1);
    dlg.move(at);
    // A window manager may move the window some time after the call, so the test waits for the
    // place before it opens the charts.
    QTRY_COMPARE(dlg.frameGeometry().topLeft(), at);

    QTest::mouseClick(child<QPushButton>(dlg, "btnCharts"), Qt::LeftButton);
    HistoryChartsWindow* charts = dlg.chartsWindow();
    QVERIFY(charts && charts->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(charts));
    // Under a window manager its frame is known, and the place settled, once it is mapped.
    QTRY_VERIFY2(area.contains(charts->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(charts->frameGeometry().x())
                                .arg(charts->frameGeometry().y())
                                .arg(charts->frameGeometry().width())
                                .arg(charts->frameGeometry().height())));
    // Over the stat board's middle where the screen allows, give or take half the window
    // manager's frame, which is not known when the window is placed.
    const QRect frame = charts->frameGeometry();
    // Builds the wanted place anew: the window centred over the stat board, then pushed inside the
    // available area by placeInside(). The result is the top left corner to compare with.
    QRect over(QPoint(), frame.size());
    over.moveCenter(dlg.frameGeometry().center());
    const QPoint expected = placeInside(over, area);
    // Half of what the frame adds to the window on each axis, and one pixel for rounding. A frame
    // that adds 30 pixels in height gives 15 + 1 = 16 pixels of leeway.
    const QSize slack = (frame.size() - charts->size()) / 2 + QSize(1, 1);
    QVERIFY2(std::abs(frame.x() - expected.x()) <= slack.width() &&
                 std::abs(frame.y() - expected.y()) <= slack.height(),
             qPrintable(QStringLiteral("at %1,%2 rather than %3,%4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

// A history of one game: whole-number ticks on every axis of games and round totals, the
// lone game inside the plot rather than on its edge, the best play's line drawn across it,
// and the player's games named after him.
void TestDialogs::statBoard_chartsOfALoneGame()
{
    writeFile(QStringLiteral("Jane.DAT"), record(0, 245) + "\r\n");
    clearPointsLost();
    // One game with points lost brings up the third chart, so its axis can be checked with a
    // single game too.
    notePointsLost(QStringLiteral("Jane"), 1, 7.5);
    GameState gs = seated({"Jane"}, 1, true);
    TForm4 dlg;
    showFor(dlg, gs);
    dlg.show();
    QTest::mouseClick(child<QPushButton>(dlg, "btnCharts"), Qt::LeftButton);
    HistoryChartsWindow* charts = dlg.chartsWindow();
    QVERIFY(charts && charts->isVisible());
    // The open window keeps what it was given, so the store can be emptied at once and leaves
    // nothing behind if a later check fails.
    clearPointsLost();

    // Each axis of games or totals reads as distinct whole numbers, rising.
    const struct {
        int chart;
        Qt::Orientation orientation;
        const char* what;
    } wholeAxes[] = {{0, Qt::Horizontal, "games"},
                     {0, Qt::Vertical, "totals"},
                     {1, Qt::Vertical, "games by total"},
                     {2, Qt::Horizontal, "reviewed games"}};
    for (const auto& axis : wholeAxes) {
        const ChartAxis shown = charts->chartAxis(axis.chart, axis.orientation);
        QVERIFY2(!shown.labels.isEmpty(), axis.what);
        // Starts below any label, so the first one passes whatever its value. After that each
        // label must be larger than the one before, which rules out the same number twice.
        int previous = std::numeric_limits<int>::min();
        for (const QString& label : shown.labels) {
            bool whole = false;
            // toInt() refuses a text such as "0.5", so a tick between two whole numbers is caught
            // here.
            const int value = label.toInt(&whole);
            QVERIFY2(whole && value > previous,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(axis.what),
                                                             shown.labels.join(QLatin1Char(' ')))));
            previous = value;
        }
    }
    QCOMPARE(charts->chartAxis(0, Qt::Horizontal).labels, QStringList{QStringLiteral("1")});
    QCOMPARE(charts->chartAxis(1, Qt::Vertical).labels,
             (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));

    const QList<QList<ChartLine>> series = charts->chartSeries();
    QCOMPARE(series.size(), 3);
    const ChartAxis games = charts->chartAxis(0, Qt::Horizontal);
    const ChartAxis totals = charts->chartAxis(0, Qt::Vertical);
    QCOMPARE(series[0][0].points, (QList<QPointF>{{1, 245}}));
    // With one game the smallest and the largest value are the same; the axis must leave room on
    // both sides, or the point would lie on the edge.
    QVERIFY(games.min < 1 && games.max > 1);
    QVERIFY(totals.min < 245 && totals.max > 245);
    // The best play's line runs across the whole chart, within it.
    const QList<QPointF>& best = series[0][2].points;
    QVERIFY(series[0][2].name.startsWith(QLatin1String("Best play's expected total")));
    // Two points, at the two ends of the horizontal axis and of equal height, make the level line.
    QCOMPARE(best.size(), 2);
    QCOMPARE(best.front().x(), games.min);
    QCOMPARE(best.back().x(), games.max);
    QCOMPARE(best.front().y(), best.back().y());
    QVERIFY(best.front().y() > totals.min && best.front().y() < totals.max);

    QCOMPARE(seriesNames(series[1]),
             QStringList({QStringLiteral("Jane"), QStringLiteral("Best play, as many games")}));
}

void TestDialogs::chartWindowsCloseOnEscape_data()
{
    QTest::addColumn<bool>("review");
    QTest::newRow("charts") << false;
    QTest::newRow("review") << true;
}

// Escape closes the charts and the review window, as it does a dialog, wherever in them the
// focus is.
void TestDialogs::chartWindowsCloseOnEscape()
{
    QFETCH(bool, review);
    writeFile(QStringLiteral("Jane.DAT"), record(0, 245) + "\r\n" + record(0, 300) + "\r\n");
    GameState gs = seated({"Jane"}, 1, true);
    TForm4 dlg;
    std::unique_ptr<ReviewWindow> reviewWindow;
    QWidget* window = nullptr;
    std::function<void()> open;
    if (review) {
        reviewWindow = std::make_unique<ReviewWindow>();
        strategy::GameReview game;
        for (const char* name : {"ANN", "BOB"}) {
            strategy::PlayerReview player;
            player.name = name;
            player.finished = true;
            game.players.push_back(player);
        }
        // Filled before it is shown; the loop below opens it for the first time.
        reviewWindow->showReview(game, true);
        window = reviewWindow.get();
        open = [&] { reviewWindow->show(); };
    } else {
        showFor(dlg, gs);
        dlg.show();
        open = [&] { QTest::mouseClick(child<QPushButton>(dlg, "btnCharts"), Qt::LeftButton); };
        open();
        // The charts window comes into being with the first click, so its pointer can be fetched
        // only after that.
        window = dlg.chartsWindow();
        QVERIFY(window);
    }
    // Shown again as it is, its charts kept.
    open = [window] { window->show(); };
    QList<QWidget*> focusable{window};
    // Collects the widgets that can take the focus, with the window itself first. isVisibleTo()
    // leaves out hidden children and also works while the window is not on screen.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(window))
            focusable << w;
    for (QWidget* focus : std::as_const(focusable)) {
        open();
        QVERIFY(window->isVisible());
        window->activateWindow();
        // Focus takes effect in an active window, so the test waits for that before it sets the
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(window));
        focus->setFocus(Qt::OtherFocusReason);
        // The key goes to the window and not to a widget, so it takes the way of a real key press
        // to whatever has the focus.
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY2(!window->isVisible(),
                     qPrintable(QString::fromLatin1(focus->metaObject()->className()) +
                                QLatin1Char(' ') + focus->objectName()));
    }
}

void TestDialogs::statBoard_chartsWithoutGames_data()
{
    QTest::addColumn<QByteArray>("history");
    QTest::newRow("no file") << QByteArray();
    // The last line is complete but for its score, "2x5", so a history can have lines and still
    // not one game to chart.
    QTest::newRow("no line with a score") << QByteArray("garbage\r\n\r\n2026/12/21|10:43| 2x5\r\n");
}

void TestDialogs::statBoard_chartsWithoutGames()
{
    QFETCH(QByteArray, history);
    if (!history.isEmpty())
        writeFile(QStringLiteral("Jane.DAT"), history);
    GameState gs = seated({"Jane"}, 1, false);
    TForm4 dlg;
    showFor(dlg, gs);
    ModalDriver driver;
    // Any content is enough for the board to open without a message; without a file it tells at
    // once that there are no games. The charts button gives that message in both cases.
    if (!history.isEmpty()) {
        // The board itself has entries to show.
        dlg.show();
        QCOMPARE(driver.unexpected(), QStringList());
    } else {
        driver.expectMessage();
        dlg.show();
        QTRY_VERIFY(driver.allDone());
    }
    driver.expectMessage();
    QTest::mouseClick(child<QPushButton>(dlg, "btnCharts"), Qt::LeftButton);
    QVERIFY(driver.allDone());
    QCOMPARE(driver.texts().last(),
             QStringLiteral("There are no games on file for which to provide statistics. Check "
                            "back after you complete a game."));
    // No window may be made for an empty history.
    QVERIFY(!dlg.chartsWindow());
}

// ---- Languages ----

// In German every message box keeps its English title: the question to end a game is
// "Confirm", a plain message and the question to keep names carry the application title;
// their texts are German.
void TestDialogs::languages_messageBoxTitlesStayEnglish()
{
    Language german(QStringLiteral("de"));
    // Fails here if the translation is missing, and not later at texts that would then be in
    // English.
    QVERIFY(german.loaded());
    ModalDriver driver;

    GameState gs;
    TForm1 board(gs);
    board.seatChosenPlayers({"Ann", "Bob", "", "", "", ""});
    // A game must be running for the menu item to ask its question before it starts another.
    newGame(gs, board);
    driver.expectQuestion(QMessageBox::No);
    board.New1Click();

    TForm4 stats;
    GameState none;
    none.noGameRunning = true;
    showFor(stats, none);
    driver.expectMessage();
    driver.expect<TForm4>([](TForm4* d) { d->accept(); });
    stats.exec();

    TForm3 names;
    driver.expect<TForm3>([&](TForm3*) {
        child<QLineEdit>(names, "Edit1")->setText(QStringLiteral("Cy"));
        child<QPushButton>(names, "btnAddPlayerName")->click();
        names.close();
    });
    driver.expectQuestion(QMessageBox::No);
    names.exec();

    QVERIFY(driver.allDone());
    // One entry for each box in the order they came: the question to end the game, the stat
    // board's message, the question to keep names.
    QCOMPARE(driver.captions(),
             (QStringList{QStringLiteral("Confirm"), QStringLiteral("Yomba Test"),
                          QStringLiteral("Yomba Test")}));
    const QStringList texts = driver.texts();
    QVERIFY2(texts[0].startsWith(QStringLiteral("Du kannst")), qPrintable(texts[0]));
    QVERIFY2(texts[1].startsWith(QStringLiteral("Es sind noch keine Spiele")),
             qPrintable(texts[1]));
    QVERIFY2(texts[2].startsWith(QStringLiteral("Die hinzugefügten Namen")), qPrintable(texts[2]));
}

void TestDialogs::languages_statBoardDecimalSign_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("avgBefore");
    QTest::addColumn<QString>("avgNow");
    QTest::addColumn<QString>("lastTen");
    // The three scores give 225 before the last game and 250 with it; with fewer than ten games
    // the last ten are all three. Each text has nine places with a point or a comma.
    QTest::newRow("English") << "en"
                             << " 225.0000"
                             << " 250.0000"
                             << "    250.0";
    QTest::newRow("German") << "de"
                            << " 225,0000"
                            << " 250,0000"
                            << "    250,0";
    QTest::newRow("French") << "fr"
                            << " 225,0000"
                            << " 250,0000"
                            << "    250,0";
}

// The stat board's averages take the language's decimal sign and keep their widths.
void TestDialogs::languages_statBoardDecimalSign()
{
    QFETCH(QString, language);
    QFETCH(QString, avgBefore);
    QFETCH(QString, avgNow);
    QFETCH(QString, lastTen);
    Language shown(language);
    writeFile(QStringLiteral("Jane.DAT"),
              record(3, 200) + "\r\n" + record(2, 250) + "\r\n" + record(1, 300) + "\r\n");
    GameState gs = seated({"Jane"}, 1, true);
    TForm4 dlg;
    showFor(dlg, gs);
    dlg.show();
    QCOMPARE(child<QLineEdit>(dlg, "edAvgBGm")->text(), avgBefore);
    QCOMPARE(child<QLineEdit>(dlg, "edAvgAfGm")->text(), avgNow);
    QCOMPARE(child<QLineEdit>(dlg, "edAvgOverLastTen")->text(), lastTen);
}

void TestDialogs::languages_rowLabelsClearOfTheirCells_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es", "nl", "it"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// In every language a row label ends a few pixels before its row's cells, the longer
// captions of another language too ("Couleur" against the cell in French).
void TestDialogs::languages_rowLabelsClearOfTheirCells()
{
    QFETCH(QString, language);
    Language shown(language);
    QVERIFY(shown.loaded());
    GameState gs;
    TForm1 board(gs);
    // Ordered like the rows of the score sheet: labels[row - 1] belongs to row, and there must be
    // a name for each row up to kRows.
    const char* const labels[] = {
        "lblOnes",  "lblTwos",     "lblThrees",   "lblFours",      "lblFives",   "lblSixes",
        "lblUpper", "lbl3ofaKind", "lbl4ofaKind", "lblDFullHouse", "lblFlush",   "lblStraight",
        "lblYomba", "lblDumper",   "lblLower",    "lblBonus",      "lblGrandTot"};
    for (int row = 1; row <= kRows; ++row) {
        const QLabel* label = child<QLabel>(board, labels[row - 1]);
        // The free space from the label's right edge to the cell of the first seat in that row. A
        // label that grew to the left must not leave the window either, hence the check of its x.
        const int gap = board.cell(1, row)->x() - (label->x() + label->width());
        QVERIFY2(gap >= 8 && label->x() >= 0,
                 qPrintable(QStringLiteral("%1 \"%2\": %3 pixels before its cell")
                                .arg(QLatin1String(labels[row - 1]), label->text())
                                .arg(gap)));
    }
}

// While a large history is read the board says so and stays usable, shows no figure half-read,
// and closing it stops the read.
void TestDialogs::statBoard_largeHistoryReadOffTheWindowsThread()
{
    writeFile(QStringLiteral("Jane.DAT"),
              (record(1, 200) + "\r\n").repeated(3) + record(0, 300) + "\r\n");
    GameState gs = seated({"Jane"}, 1, true);
    // Declared before the board, so it is destroyed after it and holds reads back for as long as
    // the board lives.
    WorkerGate gate;
    TForm4 dlg;
    showFor(dlg, gs);
    dlg.show();
    auto* reading = child<QLabel>(dlg, "lblReading");
    QVERIFY(reading->isVisible());
    QCOMPARE(reading->text(), QStringLiteral("Reading…"));
    QCOMPARE(child<QLineEdit>(dlg, "edAvgAfGm")->text(), QString());
    QCOMPARE(child<QLineEdit>(dlg, "edGmsPld")->text(), QString());
    // The board's own read is waiting now; the key below adds a second one for the charts, whose
    // button is disabled until that read is done.
    QTRY_COMPARE(gate.reads(), 1);
    // The window's thread takes a key meanwhile.
    QTest::keyClick(child<QPushButton>(dlg, "btnCharts"), Qt::Key_Space);
    QTRY_COMPARE(gate.reads(), 2);
    QVERIFY(!child<QPushButton>(dlg, "btnCharts")->isEnabled());
    QVERIFY(m_log->heard.isEmpty());

    gate.letThrough(2);
    // Four games, 200 three times and then 300: 900 / 4 = 225, up from 200, which is why the clap
    // follows once the read is through and not before.
    QTRY_COMPARE(child<QLineEdit>(dlg, "edAvgAfGm")->text(), QStringLiteral(" 225.0000"));
    QTRY_VERIFY(dlg.chartsWindow() && dlg.chartsWindow()->isVisible());
    QVERIFY(!reading->isVisible());
    QVERIFY(child<QPushButton>(dlg, "btnCharts")->isEnabled());
    QCOMPARE(child<QLineEdit>(dlg, "edGmsPld")->text(), QStringLiteral("        4"));
    QCOMPARE(m_log->heard, QList<Heard>({{QStringLiteral("Clap.wav"), 1}}));
    dlg.chartsWindow()->close();
    dlg.hide();

    // Closed during its read: nothing of it comes later, no figure, sound or message.
    m_log->heard.clear();
    dlg.show();
    QTRY_COMPARE(gate.reads(), 3);
    dlg.hide();
    QVERIFY(!reading->isVisible());
    gate.letThrough();
    ModalDriver driver;
    // Gives a late result the time to arrive through the event loop; without it the checks below
    // would pass before anything could go wrong.
    QTest::qWait(50);
    QCOMPARE(driver.unexpected(), QStringList());
    QCOMPARE(child<QLineEdit>(dlg, "edAvgAfGm")->text(), QString());
    QVERIFY(m_log->heard.isEmpty());
}

void TestDialogs::statBoard_chartsNameWhatStandsThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("swapped"); // a sound history when the board is shown
    QTest::addColumn<QString>("message");
    const QString fifo = QStringLiteral(
        "Could not read the history file Jane.DAT: file to open is a named pipe (FIFO)");
    const QString device =
        QStringLiteral("Could not read the history file Jane.DAT: file to open is a device");
    // Opening a pipe to read can wait for a writer that never comes, and /dev/zero never ends, so
    // both must be told from a regular file before reading.
    QTest::newRow("named pipe") << "fifo" << false << fifo;
    QTest::newRow("link to /dev/zero") << "zero" << false << device;
    QTest::newRow("swapped for a named pipe while shown") << "fifo" << true << fifo;
}

void TestDialogs::statBoard_chartsNameWhatStandsThere()
{
    QFETCH(QString, kind);
    QFETCH(bool, swapped);
    QFETCH(QString, message);
    const QString file = QStringLiteral("Jane.DAT");
    auto putInPlace = [&] {
        // mkfifo() and link() fail when the name is taken, so the file the board was first shown
        // with has to go.
        QFile::remove(file);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    };
    if (swapped)
        writeFile(file, record(1, 245) + "\r\n");
    else
        putInPlace();
    GameState gs = seated({"Jane"}, 1, false);
    TForm4 dlg;
    showFor(dlg, gs);
    ModalDriver driver;
    if (!swapped)
        driver.expectMessage(); // the board names it too
    dlg.show();
    QTRY_VERIFY(driver.allDone());
    if (swapped) {
        QCOMPARE(child<QLineEdit>(dlg, "edGmsPld")->text(), QStringLiteral("        1"));
        // The board has read a sound history by now, so the message can come only if the charts
        // look at the file anew.
        putInPlace();
    }
    driver.expectMessage();
    QTest::mouseClick(child<QPushButton>(dlg, "btnCharts"), Qt::LeftButton);
    QVERIFY(driver.allDone());
    QCOMPARE(driver.texts().last(), message);
    // Showing the board and asking for the charts end in the same message.
    if (!swapped)
        QCOMPARE(driver.texts().first(), message);
    QVERIFY(!dlg.chartsWindow());
}

// The game's start reads each history once, off the window's thread when it is large: the
// cell says it is reading, the board takes input meanwhile, and the average comes after. A new
// game during the read reads anew; closing the board during a read is safe.
void TestDialogs::board_averagesReadOnceOffTheWindowsThread()
{
    writeFile(QStringLiteral("Ann.DAT"), record(1, 200) + "\r\n" + record(1, 250) + "\r\n");
    writeFile(QStringLiteral("Bob.DAT"), record(1, 120) + "\r\nnot a game\r\n");
    GameState gs;
    auto board = std::make_unique<TForm1>(gs);
    // Fixed dice make the rolls the same on each run.
    board->setRandomSource([](int) { return 1; });
    board->show();
    QVERIFY(QTest::qWaitForWindowExposed(board.get()));
    WorkerGate gate;
    board->seatChosenPlayers(SeatChoice{"Ann", "Bob", "", "", "", ""});
    newGame(gs, *board);
    auto* ann = child<QLineEdit>(*board, "P1Avg");
    auto* bob = child<QLineEdit>(*board, "P2Avg");
    QCOMPARE(ann->text(), QStringLiteral("..."));
    QCOMPARE(ann->toolTip(), QStringLiteral("Reading…"));
    QCOMPARE(bob->text(), QStringLiteral("..."));
    // One read for each of the two players, both held at the gate; the cells show dots until then.
    QTRY_COMPARE(gate.reads(), 2);
    const bool held = gs.rollFlags[1];
    // A key turns the flag of the first die over while both reads are pending, which shows that
    // the window's thread is not waiting for them.
    QTest::keyClick(board.get(), Qt::Key_1);
    QCOMPARE(gs.rollFlags[1], !held);
    QCOMPARE(ann->text(), QStringLiteral("..."));

    gate.letThrough(2);
    // Ann has (200 + 250) / 2 = 225; Bob's second line is no game and is left out, which leaves
    // 120.
    QTRY_COMPARE(ann->text(), QStringLiteral(" 225"));
    QTRY_COMPARE(bob->text(), QStringLiteral(" 120"));
    QCOMPARE(ann->toolTip(), QString());
    QCOMPARE(gate.reads(), 2);

    // A new game reads anew, and one during that read starts it over.
    newGame(gs, *board);
    // The second start comes while reads 3 and 4 are waiting. They are given up and leave the gate
    // without a permit, so the two permits below serve reads 5 and 6.
    QTRY_COMPARE(gate.reads(), 4);
    newGame(gs, *board);
    QCOMPARE(ann->text(), QStringLiteral("..."));
    QTRY_COMPARE(gate.reads(), 6);
    gate.letThrough(2);
    QTRY_COMPARE(ann->text(), QStringLiteral(" 225"));
    QTRY_COMPARE(bob->text(), QStringLiteral(" 120"));

    // Closed while both are read.
    newGame(gs, *board);
    QTRY_COMPARE(gate.reads(), 8);
    // The board goes while reads 7 and 8 are held and the gate still exists, so they end by being
    // stopped and not by being let through.
    board.reset();
}

// Qt Test's main finds the tests through the class declaration, so those defined below this line
// run as well, in the order of their slots.
QTEST_MAIN(TestDialogs)
// ---- The board's menu: the stat board and the quit question ----

void TestDialogs::statBoard_fromTheMenuAfterAComputerFinishedLast_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("boardShown"); // else the message that the computer has none
    // The name "PC/Exp" marks a seat as the computer's, so nothing but the current seat differs
    // between the rows.
    QTest::newRow("the computer's seat is current") << 2 << false;
    QTest::newRow("the person's seat is current") << 1 << true;
}

// Options > Display Stat Board once the game is over: the person gets his board, a computer's
// seat a message saying why there is none, never nothing at all.
void TestDialogs::statBoard_fromTheMenuAfterAComputerFinishedLast()
{
    QFETCH(int, current);
    QFETCH(bool, boardShown);
    writeFile(QStringLiteral("Ann.DAT"), record(0, 120) + "\r\n");
    GameState gs = seated({"Ann", "PC/Exp"}, current, true);
    gs.rollCaption = {CaptionId::GameOver};
    gs.gameOver = true;
    TForm1 board(gs);
    // Made with new because the board is its parent and deletes it.
    auto* form4 = new TForm4(&board);
    board.setWindows(nullptr, nullptr, nullptr, form4);
    ModalDriver driver;
    QString shownFor;
    if (boardShown)
        driver.expect<TForm4>([&](TForm4* d) {
            shownFor = child<QLabel>(*d, "lblPlayer")->text();
            d->accept();
        });
    else
        driver.expectMessage();
    board.DisplayStatBoard->trigger();
    // The menu item need not open the window before trigger() returns, so the test waits for the
    // queue to empty.
    QTRY_VERIFY(driver.allDone());
    if (boardShown) {
        QCOMPARE(shownFor, QStringLiteral("Ann"));
        QCOMPARE(child<QLineEdit>(*form4, "edThisGame")->text(), QStringLiteral("      120"));
    } else {
        QCOMPARE(driver.texts(), QStringList{QStringLiteral("PC/Exp is played by the computer: its "
                                                            "games are not recorded and it has no "
                                                            "stat board.")});
    }
}

void TestDialogs::quit_threeAnswers_data()
{
    QTest::addColumn<QString>("button"); // the object name of the answer
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("annRecorded");
    // "closes" is what close() is to return. Ann has scored and Bob has not, so Bob gets no record
    // in any row.
    QTest::newRow("Yes") << QStringLiteral("Yes") << true << true;
    QTest::newRow("No") << QStringLiteral("No") << false << false;
    QTest::newRow("End, Don't Record") << QStringLiteral("EndUnrecorded") << true << false;
}

// Closing during a game: Yes records the seat that has scored and not the one that has scored
// nothing; "End, Don't Record" ends the game with nothing written; No keeps it running.
void TestDialogs::quit_threeAnswers()
{
    QFETCH(QString, button);
    QFETCH(bool, closes);
    QFETCH(bool, annRecorded);
    GameState gs;
    TForm1 board(gs);
    board.setRandomSource([](int) { return 1; });
    board.seatChosenPlayers(SeatChoice{"ANN", "BOB", "", "", "", ""});
    newGame(gs, board);
    // Five ones in the first row are worth 5 and pass the turn to seat 2, so the question comes
    // with Ann at 5 points and Bob without a score.
    scoreCellClicked(gs, board, 1, RowOnes); // five ones
    QCOMPARE(int(gs.currentPlayer), 2);

    ModalDriver driver;
    QStringList answers;
    driver.expect<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            answers << b->text();
        // Yes and No are standard buttons of the message box; the third is an added one and is
        // found by its object name.
        QAbstractButton* answer =
            button == QLatin1String("EndUnrecorded")
                ? box->findChild<QPushButton*>(button)
                : box->button(button == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No);
        QVERIFY(answer);
        answer->click();
    });
    QCOMPARE(board.close(), closes);
    QVERIFY(driver.allDone());
    QVERIFY(answers.contains(QStringLiteral("End, Don't Record")));
    QCOMPARE(answers.size(), 3);
    // The score stands in four places, so 5 ends the line as "|   5". Where nothing was recorded
    // readFile() gives "<missing>", which has no such ending.
    QCOMPARE(readFile(QStringLiteral("ANN.DAT")).endsWith("|   5\r\n"), annRecorded);
    QVERIFY(!QFile::exists(QStringLiteral("BOB.DAT")));
    QCOMPARE(gs.noGameRunning, false);
}

// ---- Best games ----

namespace {

// A record of day `day` of January 2026 at 10:00.
QByteArray gameOn(int day, int total)
{
    // Uses the program's own formatter, so these lines have the form in which games are recorded,
    // and adds the line end.
    return formatGameRecord(QDateTime(QDate(2026, 1, day), QTime(10, 0)), total) + "\r\n";
}

// The rows of the best games' table, "place|name|total|date".
QStringList tableRows(BestGamesDialog& dlg)
{
    // Joins the cells of a row into one text, so a test can compare place, name, total and date in
    // one go, and a wrong order shows at once.
    auto* table = child<QTableWidget>(dlg, "BestGamesTable");
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Formats the day through the default locale, so the expected date does not depend on the
// machine's settings.
QString shortDate(int day)
{
    return QLocale().toString(QDate(2026, 1, day), QLocale::ShortFormat);
}

} // namespace

void TestDialogs::bestGames_table_data()
{
    QTest::addColumn<bool>("withGames");
    QTest::newRow("histories on file") << true;
    QTest::newRow("no histories") << false;
}

// Options > Best Games: the ten best of every history, unreadable lines left out; with none on
// file the window says so.
void TestDialogs::bestGames_table()
{
    QFETCH(bool, withGames);
    if (withGames) {
        // The second line has no valid total, "9x9", and must not appear in the table.
        writeFile(QStringLiteral("Ann.DAT"), gameOn(1, 200) + "2026/01/02|10:00| 9x9\r\n");
        writeFile(QStringLiteral("Bob.DAT"), gameOn(3, 310) + gameOn(4, 200));
    }
    GameState gs;
    TForm1 board(gs);
    QString title;
    QStringList rows;
    QString note;
    ModalDriver driver;
    driver.expect<BestGamesDialog>([&](BestGamesDialog* d) {
        // The histories are read while the window is open, so the handler waits for the end before
        // it looks. What is needed later is copied out, then accept() lets trigger() return.
        QTRY_VERIFY(!d->reading());
        title = d->windowTitle();
        rows = tableRows(*d);
        auto* label = child<QLabel>(*d, "lblBestGamesNote");
        note = label->isVisible() ? label->text() : QString();
        d->accept();
    });
    auto* action = board.findChild<QAction*>(QStringLiteral("BestGames1"));
    QVERIFY(action);
    // In the Options menu, right after Display Stat Board.
    const QList<QAction*> options = board.Options->actions();
    QCOMPARE(options.indexOf(action), options.indexOf(board.DisplayStatBoard) + 1);
    action->trigger();
    QVERIFY(driver.allDone());
    QCOMPARE(title, QStringLiteral("Yomba Best Games"));
    if (withGames) {
        // Equal totals share a place: 310 is first, and the two games with 200 are both second.
        QCOMPARE(rows, (QStringList{QStringLiteral("1|Bob|310|") + shortDate(3),
                                    QStringLiteral("2|Ann|200|") + shortDate(1),
                                    QStringLiteral("2|Bob|200|") + shortDate(4)}));
        QCOMPARE(note, QString());
    } else {
        QCOMPARE(rows, QStringList());
        QCOMPARE(note, QStringLiteral("There are no games on file yet."));
    }
}

void TestDialogs::bestGames_markAtGameOver_data()
{
    QTest::addColumn<QStringList>("seats");      // the names, seat 1 first
    QTest::addColumn<QList<int>>("totals");      // their Grand totals, each its file's record
    QTest::addColumn<QByteArray>("bobsHistory"); // another player's games
    QTest::addColumn<QString>("mark");

    QByteArray tenBetter;
    for (int day = 1; day <= 10; ++day)
        tenBetter += gameOn(day, 300);
    // Ann's file also holds a game of 90, so the order is 300, 250, 100, 90 and the new game is
    // second.
    QTest::newRow("enters second")
        << QStringList{QStringLiteral("Ann")} << QList<int>{250} << gameOn(1, 300) + gameOn(2, 100)
        << QStringLiteral("A best game: Ann is number 2 of the ten "
                          "best.");
    QTest::newRow("ties an earlier game: shares its place")
        << QStringList{QStringLiteral("Ann")} << QList<int>{250} << gameOn(1, 250)
        << QStringLiteral("A best game: Ann is number 1 of the ten best.");
    QTest::newRow("ten better on file: no mark")
        << QStringList{QStringLiteral("Ann")} << QList<int>{250} << tenBetter << QString();
    // The new game equals the ten on file, but they are older and fill the table, so a tie does
    // not push one of them out.
    QTest::newRow("ten equal ones earlier: no mark")
        << QStringList{QStringLiteral("Ann")} << QList<int>{300} << tenBetter << QString();
    // Against Bob's 300 the second seat's 250 is number 2 and the first seat's 120 number 3. The
    // better place is named first, whatever the order of the seats.
    QTest::newRow("one name in two seats, each its own record")
        << QStringList{QStringLiteral("Ann"), QStringLiteral("Ann")} << QList<int>{120, 250}
        << gameOn(1, 300)
        << QStringLiteral("A best game: Ann is number 2 of the ten best.\nA best game: Ann is "
                          "number 3 of the ten best.");
    // The computer's 400 would be first but is not on file, so Ann's 250 is.
    QTest::newRow("a computer's seat has none")
        << QStringList{QStringLiteral("Ann"), QStringLiteral("PC/Exp")} << QList<int>{250, 400}
        << QByteArray() << QStringLiteral("A best game: Ann is number 1 of the ten best.");
}

// At Game Over each person's game that entered the ten best is marked under who won. Every
// seat's record is written as endTurn writes it, seat by seat.
void TestDialogs::bestGames_markAtGameOver()
{
    QFETCH(QStringList, seats);
    QFETCH(QList<int>, totals);
    QFETCH(QByteArray, bobsHistory);
    QFETCH(QString, mark);
    writeFile(QStringLiteral("Bob.DAT"), bobsHistory);
    GameState gs;
    gs.playerCount = std::uint8_t(seats.size());
    QByteArray anns = gameOn(1, 90);
    for (int seat = 1; seat <= seats.size(); ++seat) {
        gs.playerNames[seat] = seats[seat - 1].toStdString();
        gs.scores[seat][RowGrand] = totals[seat - 1];
        // Marks the seat as recorded in this game; the matching line goes into Ann's file below,
        // while the computer's seat gets none.
        gs.recordedThisGame[seat] = true;
        // Dated in February, later than the January games, so a tie with one of those finds the
        // new game to be the later one.
        if (seats[seat - 1] == QLatin1String("Ann"))
            anns += formatGameRecord(QDateTime(QDate(2026, 2, 1), QTime(9, 0)), totals[seat - 1]) +
                    "\r\n";
    }
    writeFile(QStringLiteral("Ann.DAT"), anns);
    gs.gamesStarted = 1;
    gs.currentPlayer = gs.playerCount;
    gs.noGameRunning = true;
    gs.rollEnabled = false;
    gs.rollCaption = {CaptionId::GameOver};
    gs.gameOver = true;

    // The objects below are on the stack and refer to one another, so they are declared in the
    // order of their dependence. A child such as the label must come after its parent window, so
    // that it is destroyed first.
    QWidget window;
    QMenu options;
    options.addAction(QStringLiteral("Display Stat Board"))
        ->setObjectName(QStringLiteral("DisplayStatBoard"));
    ComputerSeats computers(gs, {});
    BoardScale scale(&window, QSize(611, 459), 1);
    FakeBoard board(gs);
    GameSession session(gs, board);
    BoardServices services(gs, session, computers, &window, {}, scale, [] { return false; });
    QLabel lblWinner(&window);
    WinnerPanel winner(gs, &lblWinner);
    BestGames best(gs, computers, services, winner, &options, &window);
    QSignalSpy changed(&best, &BestGames::markChanged);
    // sync() compares the state with what it last saw; Game Over starts the read, which is still
    // running when the call returns.
    best.sync();
    QVERIFY(best.reading());
    QTRY_VERIFY(!best.reading());
    QCOMPARE(best.mark(), mark);
    // The signal comes once when there is a mark and not at all when there is none, so a game
    // outside the ten best causes no update.
    QCOMPARE(changed.count(), mark.isEmpty() ? 0 : 1);
    if (!mark.isEmpty())
        QVERIFY(lblWinner.text().endsWith(QLatin1Char('\n') + mark));

    // A new game takes the mark away.
    gs.rollCaption = {CaptionId::RollDice};
    gs.rollEnabled = true;
    gs.gameOver = false;
    // The state no longer says Game Over, so the mark goes in the call itself, without another
    // read to wait for.
    best.sync();
    QCOMPARE(best.mark(), QString());
}

// A game of one played to Game Over on the board: its record enters the table and is marked.
void TestDialogs::bestGames_markOfAGamePlayedToItsEnd()
{
    // The totals 9000 and 1 leave the place between them to Ann, so the test does not depend on
    // her exact total.
    writeFile(QStringLiteral("Bob.DAT"), gameOn(1, 9000) + gameOn(2, 1));
    GameState gs;
    TForm1 board(gs);
    board.setRandomSource([](int) { return 1; });
    board.seatChosenPlayers(SeatChoice{"Ann", "", "", "", "", ""});
    newGame(gs, board);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // One player alone, so each turn is Ann's again. Fifteen clicks end the game: twelve rows once
    // each and the dumper three times.
    for (int row : {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K, Row4K, RowFH,
                    RowFl, RowStr, RowYomba, RowDumper, RowDumper, RowDumper})
        QTest::mouseClick(board.cell(1, row), Qt::LeftButton);
    QVERIFY(isGameOver(gs));
    QTRY_VERIFY(board.lblWinner->text().contains(
        QStringLiteral("A best game: Ann is number 2 of the ten best.")));
}

#include "tst_dialogs.moc"
