// The board tests' shared fixture: one test class whose functions lie in the files of its
// room (sizes, view, input, closing, players, windows, colours, play, settings).
#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "aboutbox.h"
#include "addplayers.h"
#include "boardscale.h"
#include "boardwindow.h"
#include "choicetext.h"
#include "colours.h"
#include "computerseats.h"
#include "configfolder.h"
#include "dieface.h"
#include "fonts.h"
#include "gamesession.h"
#include "gamesettings.h"
#include "history.h"
#include "howtoplay.h"
#include "jpeg.h"
#include "language.h"
#include "modal.h"
#include "playerpictures.h"
#include "playerselection.h"
#include "scorecell.h"
#include "sound.h"
#include "soundlog.h"
#include "statboard.h"
#include "tempcwd.h"
#include "turn.h"
#include "widgets.h"

using namespace yomba;
using yomba::testing::Heard;
using yomba::testing::SoundLog;
using yomba::testing::whenModal;

namespace yomba::testing {

// Both helpers end in Format_RGB32 because QImage's == compares the format as well: the same
// pixels held in two formats would count as different pictures.
inline QImage resourceImage(const char* name)
{
    QImage image;
    loadJpegResource(QString::fromLatin1(name), image);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A label without a picture gives a null image, which the conversion passes on as null, so a
// comparison with a resource's picture fails instead of crashing.
inline QImage shownImage(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace yomba::testing

using yomba::testing::resourceImage;
using yomba::testing::shownImage;

// Qt Test runs the private slots in the order declared here: initTestCase once, then init and
// cleanup around every test, and around every row where a test has a _data function. Each row
// therefore starts on a new board, and no test may count on what an earlier one left behind.
class TestBoard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // The folder, the cleared state and the sound log are ready before the board is built. The
    // random source then answers every draw with 1 until a test sets another, so an unprepared
    // roll is all ones.
    void init();
    // The board goes first, so that the log and the folder outlive it.
    void cleanup();

    void geometry_data();
    void geometry();
    void windowOpensAtDesignedSize();
    void boardScales_data();
    void boardScales();
    void changesWhileScaledStayInProportion();
    void sizeKeysWhereverTheFocus();
    void maximisedBoardFillsTheScreen();
    void labelsReadWholeAtEverySize_data();
    void labelsReadWholeAtEverySize();
    void rowLabelsClearTheSeatFrame_data();
    void rowLabelsClearTheSeatFrame();
    void diceDrawnAtTheSizeShown_data();
    void diceDrawnAtTheSizeShown();
    void pictureDecodedForTheLargestBox();
    void initialState();
    void cellNamesAndTooltips_data();
    void cellNamesAndTooltips();
    void menus();
    void soundSwitch();

    void scoreCellClicks();
    void categoryCellsReachTheEngine();

    void viewSeatsAndCells();
    void viewDice_data();
    void viewDice();
    void whatAPlayerSees_data();
    void whatAPlayerSees();

    void keyPreviewMarksDice();
    void enterPressesRollDice();

    void closeWithoutGame();
    void closeDuringGame();
    void closingHidesWindowsBeforeItsSound();

    void doubleClickScoresOnce_data();
    void doubleClickScoresOnce();
    void doubleClickOnRollDiceRollsOnce();
    void inputDuringTheScoreIsDropped();
    void keysWorkAfterDoublerClick();
    void readOnlyCellsTakeNoFocus();
    void gameShortcuts();
    void nameCellsFitTheirNames_data();
    void nameCellsFitTheirNames();
    void playerPictureKeepsItsAspect();
    void placeInside_data();
    void placeInside();
    void windowsStayOnScreen();
    void statBoardIsAFixedDialog();

    void playerPicture();
    void pictureKeptForTheGame();
    void playersChosenFillsBoard();
    void pickForPlayWithoutPlayers();
    void pickForPlayKeepsEarlierPlayers();
    void rosterSavedEnablesPickForPlay();
    void menuCommandsOpenTheirDialogs();

    void aboutBox();
    void aboutVersionLine();

    void setColours();
    void restoreColours();
    void coloursKeepTextReadable_data();
    void coloursKeepTextReadable();
    void panelsKeepTextReadable_data();
    void panelsKeepTextReadable();

    void previewShowsWhatEachRowWouldScore();
    void previewOfTheDumperAndTheYombaBonus();
    void previewBesideAStoredScore_data();
    void previewBesideAStoredScore();
    void currentColumnAndDoubledCell();
    void undoThroughTheMenu();
    void wholeTurnFromTheKeyboard();
    void highlightBelongsToTheCurrentSeat();
    void menuShortcutsWhereverTheFocus_data();
    void menuShortcutsWhereverTheFocus();
    void gameOverNamesTheWinner_data();
    void gameOverNamesTheWinner();
    void howToPlayWindow();
    void howToPlayNamesEveryCommand_data();
    void howToPlayNamesEveryCommand();
    void accessibleNames();

    void settingsLastFromRunToRun();
    void unsoundSettingsGiveTheDefaults_data();
    void unsoundSettingsGiveTheDefaults();
    void settingsLockNeverHoldsTheGame_data();
    void settingsLockNeverHoldsTheGame();

private:
    std::unique_ptr<TempCwd> m_cwd;
    // Shared with the board: tests write fields here to set a position, click, then read the
    // outcome here. init clears it by assignment, so the object itself stays the same for all
    // tests.
    GameState m_gs;
    // The four dialogs are children of the board and die with it, so all five pointers are good
    // only between init and cleanup.
    TForm1* m_board = nullptr;
    TForm2* m_form2 = nullptr;
    TAboutBox* m_about = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    // Tests clear its list after their set-up, so that they compare only the sounds of the step
    // they check.
    std::unique_ptr<SoundLog> m_log;

    // Searches the whole tree under the board by object name and type; a control of another type
    // counts as missing. Callers use the result unchecked, so the warning names the control before
    // a null pointer is used.
    template <class T> T* child(const char* name) const
    {
        T* w = m_board->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qWarning("no control %s", name);
        return w;
    }
    // Takes 1 to 6 players, as there are six names; seat 1 is ANN, seat 2 BOB. The first roll is
    // already made on return, so rollsUsed is 1.
    void startRunningGame(int players);
    // Both strings hold one digit per die and need the same length. They are queued in turn:
    // "66543" with "12121" gives the draws 6, 1, 6, 2, 5, 1, 4, 2, 3, 1, and every later draw is
    // 1.
    void startWithDice(int players, const QString& faces, const QString& colours);
    // A real click or double click through the window, as the window system delivers it.
    void clickThroughWindow(QWidget* w, bool twice = false);
};
