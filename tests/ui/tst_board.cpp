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

namespace {

QImage resourceImage(const char* name)
{
    QImage image;
    loadJpegResource(QString::fromLatin1(name), image);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage shownImage(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// The geometry and own font size of every control on the board, as they are now.
struct Shown {
    QRect rect;
    int pixels; // 0: the client's font
};
QHash<QWidget*, Shown> shownControls(QWidget* client)
{
    QHash<QWidget*, Shown> shown;
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        shown.insert(w,
                     {w->geometry(), w->testAttribute(Qt::WA_SetFont) ? w->font().pixelSize() : 0});
    return shown;
}

QRect scaledRect(const QRect& r, double s, QPoint origin)
{
    return QRect(origin.x() + qRound(r.x() * s), origin.y() + qRound(r.y() * s),
                 qRound(r.width() * s), qRound(r.height() * s));
}

// How sharp a picture is: the mean square step between neighbouring pixels' grey levels.
double edgeEnergy(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 1; x < grey.width(); ++x)
            sum += (line[x] - line[x - 1]) * (line[x] - line[x - 1]);
    }
    return sum / (grey.width() * grey.height());
}

// A board of its own, on the settings the environment gives now, shown and closed as a player
// does; the settings are read when it is made and saved when it closes.
std::unique_ptr<TForm1> shownBoard(GameState& gs)
{
    auto board = std::make_unique<TForm1>(gs);
    gs.noGameRunning = true;
    board->show();
    if (!QTest::qWaitForWindowExposed(board.get()))
        qWarning("the board was not exposed");
    return board;
}

// What stands under folder, without following a link or opening anything but regular files:
// each entry's name and kind, a regular file's bytes, a link's target.
QStringList folderTree(const QString& folder)
{
    QStringList tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        QString entry = path.mid(folder.size());
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            entry += QStringLiteral(" ?");
        else if (S_ISLNK(st.st_mode))
            entry += QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
        else if (S_ISREG(st.st_mode))
            entry += QStringLiteral(" = ") + QString::fromLatin1(readBytes(path).toHex());
        else
            entry += QStringLiteral(" mode %1").arg(st.st_mode & S_IFMT, 0, 8);
        tree << entry;
    }
    tree.sort();
    return tree;
}

// Should anything still wait reading the named pipe at path after half a minute, opens it for
// writing and closes it again (every second from then on), so that the reader gets an end of
// file: a build that blocks on the pipe fails its test rather than hanging it. With `free`,
// that is called instead (for a wait on something else in the way).
class PipeRescue {
public:
    explicit PipeRescue(const QString& path, std::function<void()> free = {})
        : m_path(QFile::encodeName(path)), m_free(std::move(free))
    {
    }
    ~PipeRescue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool rescued() const { return m_rescued; }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto wait = std::chrono::seconds(30);
        while (!m_wake.wait_for(lock, wait, [this] { return m_done; })) {
            m_rescued = true;
            if (m_free) {
                m_free();
                continue;
            }
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            wait = std::chrono::seconds(1);
        }
    }

    QByteArray m_path;
    std::function<void()> m_free;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_rescued{false};
    std::thread m_thread{[this] { run(); }};
};

const char kFastSettings[] = "[computer]\nspeed=Fast\n";

} // namespace

class TestBoard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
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
    void viewRadioButtons();
    void viewDice_data();
    void viewDice();
    void viewMenusButtonsLabels();
    void randomSource();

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
    GameState m_gs;
    TForm1* m_board = nullptr;
    TForm2* m_form2 = nullptr;
    TAboutBox* m_about = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    std::unique_ptr<SoundLog> m_log;

    template <class T> T* child(const char* name) const
    {
        T* w = m_board->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qWarning("no control %s", name);
        return w;
    }
    void startRunningGame(int players);
    void startWithDice(int players, const QString& faces, const QString& colours);
    // A real click or double click through the window, as the window system delivers it.
    void clickThroughWindow(QWidget* w, bool twice = false);
};

void TestBoard::initTestCase()
{
    // Run by hand as under CTest: the player's own settings stay out of every test.
    qputenv("YOMBA_NO_SETTINGS", "1");
    installFontSubstitutes();
    QApplication::setApplicationName(QStringLiteral("Yomba, A Dice Game of Skill and Luck"));
}

void TestBoard::init()
{
    m_cwd = std::make_unique<TempCwd>();
    m_gs = GameState{};
    m_log = std::make_unique<SoundLog>();
    m_board = new TForm1(m_gs);
    m_form2 = new TForm2(m_board);
    m_about = new TAboutBox(m_board);
    m_form3 = new TForm3(m_board);
    m_form4 = new TForm4(m_board);
    m_board->setWindows(m_form2, m_about, m_form3, m_form4);
    m_board->setRandomSource([](int) { return 1; });
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board));
}

void TestBoard::cleanup()
{
    delete m_board; // and the dialogs it parents
    m_board = nullptr;
    m_log.reset();
    m_cwd.reset();
}

// A game of `players` seats in its first turn, as newGame leaves it.
void TestBoard::startRunningGame(int players)
{
    static const char* const names[] = {"ANN", "BOB", "CY", "DEE", "ED", "FAY"};
    SeatChoice chosen;
    for (int seat = 1; seat <= players; ++seat)
        chosen[seat - 1] = names[seat - 1];
    m_board->seatChosenPlayers(chosen);
    newGame(m_gs, *m_board);
}

void TestBoard::clickThroughWindow(QWidget* w, bool twice)
{
    const QPoint at = w->mapTo(m_board, w->rect().center());
    if (twice)
        QTest::mouseDClick(m_board->windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(m_board->windowHandle(), Qt::LeftButton, {}, at);
}

void TestBoard::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect"); // width -1: autosized, only the place counts

    QTest::newRow("title") << "Label1" << QRect(65, 3, 482, 27);
    QTest::newRow("seat 1 Ones") << "P1Ones" << QRect(111, 78, 32, 17);
    QTest::newRow("seat 3 Yomba") << "P3Yomba" << QRect(215, 312, 32, 17);
    QTest::newRow("seat 4 Flush") << "P4Fl" << QRect(267, 273, 32, 17);
    QTest::newRow("seat 6 Grand") << "P6Grand" << QRect(371, 390, 32, 17);
    QTest::newRow("radio 1") << "rbP1" << QRect(120, 24, 14, 14);
    QTest::newRow("radio 6") << "rbP6" << QRect(380, 24, 14, 14);
    QTest::newRow("name 2") << "P2Name" << QRect(156, 39, 46, 17);
    QTest::newRow("average 5") << "P5Avg" << QRect(319, 59, 32, 17);
    QTest::newRow("die 1") << "Image1" << QRect(436, 39, 32, 33);
    QTest::newRow("die 2") << "Image2" << QRect(481, 39, 33, 33);
    QTest::newRow("die 3") << "Image3" << QRect(527, 39, 32, 33);
    QTest::newRow("die 4") << "Image4" << QRect(455, 85, 33, 32);
    QTest::newRow("die 5") << "Image5" << QRect(507, 85, 33, 32);
    QTest::newRow("roll") << "btnRollDice" << QRect(432, 130, 145, 27);
    QTest::newRow("doubler") << "btnDoubler" << QRect(478, 167, 60, 34);
    QTest::newRow("picture") << "imPlayer" << QRect(426, 252, 167, 165);
    QTest::newRow("current player") << "lblCurrPl" << QRect(427, 423, 166, 23);
    QTest::newRow("dumpers") << "txtDumpersLeft" << QRect(64, 425, 79, 16);
    QTest::newRow("focus field") << "Edit1" << QRect(776, 16, 0, 21);
    QTest::newRow("label Ones") << "lblOnes" << QRect(67, 80, -1, -1);
    QTest::newRow("label Flush") << "lblFlush" << QRect(69, 273, -1, -1);
    QTest::newRow("label Grand") << "lblGrandTot" << QRect(28, 390, -1, -1);
    QTest::newRow("label name") << "lblPName" << QRect(28, 39, -1, -1);
    QTest::newRow("label average") << "lblPAvg" << QRect(42, 59, -1, -1);
    QTest::newRow("label current") << "lblCP" << QRect(347, 428, -1, -1);
}

void TestBoard::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto* w = m_board->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), m_board->centralWidget());
    if (rect.width() < 0)
        QCOMPARE(w->pos(), rect.topLeft());
    else
        QCOMPARE(w->geometry(), rect);
}

// The window opens at its designed size and can be resized and maximised.
void TestBoard::windowOpensAtDesignedSize()
{
    QCOMPARE(m_board->centralWidget()->size(), QSize(611, 459));
    QCOMPARE(m_board->centralWidget()->y(), m_board->menuBar()->height());
    QCOMPARE(m_board->size(), QSize(611, 459 + m_board->menuBar()->height()));
    QCOMPARE(m_board->sizeFactor(), 1.0);
    QCOMPARE(m_board->sizeStep(), 0);
    QVERIFY(m_board->minimumSize().width() < 611 && m_board->minimumSize().height() < 459);
    QVERIFY(m_board->maximumSize().width() > 2 * 611);
    QVERIFY(m_board->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(m_board->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(m_board->pos(), QPoint(297, 192));
    QCOMPARE(m_board->windowTitle(), QStringLiteral("Yomba"));
}

void TestBoard::boardScales_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("smallest") << QSize(458, 344);
    QTest::newRow("designed") << QSize(611, 459);
    QTest::newRow("double") << QSize(1222, 918);
    QTest::newRow("wide window") << QSize(1400, 689);
    QTest::newRow("tall window") << QSize(700, 1000);
}

// Every control keeps its designed geometry and font in proportion, the board centred in the
// window; back at the designed size every one is exactly the design again.
void TestBoard::boardScales()
{
    QFETCH(QSize, client);
    QWidget* central = m_board->centralWidget();
    const QHash<QWidget*, Shown> design = shownControls(central);
    m_board->resize(client.width(), client.height() + m_board->menuBar()->height());
    QTRY_COMPARE(central->size(), client);
    const double s = std::max(0.75, std::min(client.width() / 611.0, client.height() / 459.0));
    QCOMPARE(m_board->sizeFactor(), s);
    const QSize board(qRound(611 * s), qRound(459 * s));
    const QPoint origin((client.width() - board.width()) / 2,
                        (client.height() - board.height()) / 2);
    QVERIFY(origin.x() >= 0 && origin.y() >= 0);
    QVERIFY(std::abs(client.width() - board.width() - 2 * origin.x()) <= 1);
    QVERIFY(std::abs(client.height() - board.height() - 2 * origin.y()) <= 1);
    for (auto it = design.begin(); it != design.end(); ++it) {
        const QString name = it.key()->objectName();
        const QRect expected = scaledRect(it->rect, s, origin);
        auto* label = qobject_cast<QLabel*>(it.key());
        if (label && !label->wordWrap() && !label->text().isEmpty() &&
            label->geometry() != expected) {
            // A one-line label widens to hold its text at the font size shown, in its row.
            const QRect shown = label->geometry();
            QVERIFY2(shown.contains(expected) && shown.top() == expected.top() &&
                         shown.height() == expected.height(),
                     qPrintable(name));
            QCOMPARE(shown.width(), label->fontMetrics().horizontalAdvance(label->text()) +
                                        2 * (label->margin() + label->frameWidth()));
        } else {
            QCOMPARE(it.key()->geometry(), expected);
        }
        if (it->pixels > 0)
            QVERIFY2(it.key()->font().pixelSize() == std::max(1, qRound(it->pixels * s)),
                     qPrintable(name));
    }
    QCOMPARE(central->font().pixelSize(), qRound(10 * s));

    m_board->resize(611, 459 + m_board->menuBar()->height());
    QTRY_COMPARE(central->size(), QSize(611, 459));
    QCOMPARE(m_board->sizeFactor(), 1.0);
    for (auto it = design.begin(); it != design.end(); ++it) {
        QCOMPARE(it.key()->geometry(), it->rect);
        QCOMPARE(it.key()->testAttribute(Qt::WA_SetFont) ? it.key()->font().pixelSize() : 0,
                 it->pixels);
    }
}

// The seat's frame, the names and the dumpers' label change during a game; scaled, they stay
// in proportion, and back at the designed size they are the design's.
void TestBoard::changesWhileScaledStayInProportion()
{
    m_board->setSizeStep(4);
    QCOMPARE(m_board->sizeFactor(), 2.0);
    QTRY_COMPARE(m_board->centralWidget()->size(), QSize(1222, 918));
    startRunningGame(2);
    m_board->refreshAnnotations();
    m_board->setDumpersLeft(true, "3 dumpers left");
    auto* mark = child<QWidget>("SeatMark");
    auto* name = child<QLineEdit>("P1Name");
    QCOMPARE(mark->geometry(), QRect(212, 42, 84, 778));
    QCOMPARE(name->font().pixelSize(), 24);
    QVERIFY(name->font().bold());
    QCOMPARE(m_board->txtDumpersLeft->height(), 32);
    QVERIFY(m_board->txtDumpersLeft->width() >= m_board->txtDumpersLeft->sizeHint().width());
    clickThroughWindow(m_board->cell(1, RowOnes));
    QCOMPARE(int(m_gs.currentPlayer), 2);
    QCOMPARE(mark->geometry(), QRect(316, 42, 84, 778));
    QVERIFY(!name->font().bold());

    m_board->setSizeStep(0);
    QTRY_COMPARE(m_board->centralWidget()->size(), QSize(611, 459));
    QCOMPARE(mark->geometry(), QRect(158, 21, 42, 389));
    QCOMPARE(name->font().pixelSize(), 12);
    QCOMPARE(m_board->txtDumpersLeft->height(), 16);
    QCOMPARE(m_board->txtDumpersLeft->width(),
             std::max(79, m_board->txtDumpersLeft->sizeHint().width()));
}

// Ctrl++ (Ctrl+= and the keypad's plus too), Ctrl+- and Ctrl+0 pressed wherever the focus
// is, as the window system sends them; the sizes stop at the smallest and at what the screen
// holds.
void TestBoard::sizeKeysWhereverTheFocus()
{
    const struct {
        const char* name;
        const char* caption;
    } commands[] = {{"ZoomIn", "&Larger Board"},
                    {"ZoomOut", "S&maller Board"},
                    {"ZoomReset", "D&esigned Size"}};
    for (const auto& command : commands) {
        auto* action = child<QAction>(command.name);
        QVERIFY(action && m_board->Options->actions().contains(action));
        QCOMPARE(action->text(), QLatin1String(command.caption));
    }
    QCOMPARE(m_board->menuBar()->actions().size(), 5);

    startRunningGame(2);
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    QSignalSpy steps(m_board, &TForm1::sizeStepChanged);
    const QRect area = m_board->screen()->availableGeometry();
    auto press = [&](QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, key, modifiers);
        const QSize board(qRound(611 * m_board->sizeFactor()), qRound(459 * m_board->sizeFactor()));
        QTRY_COMPARE(m_board->centralWidget()->size(), board);
        QVERIFY(area.contains(m_board->frameGeometry()));
    };
    QWidget* keys = child<QWidget>("Edit1");
    ScoreCell* cell = m_board->cell(1, RowSixes);
    press(cell, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(m_board->sizeFactor(), 0.875);
    press(keys, Qt::Key_Minus, Qt::ControlModifier);
    press(keys, Qt::Key_Minus, Qt::ControlModifier); // the smallest already
    QCOMPARE(m_board->sizeFactor(), 0.75);
    press(keys, Qt::Key_Equal, Qt::ControlModifier);
    press(m_board->btnRollDice, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(m_board->centralWidget()->size(), QSize(611, 459));
    QCOMPARE(m_board->cell(1, RowOnes)->geometry(), QRect(111, 78, 32, 17));
    press(keys, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(m_board->sizeFactor(), 1.25);
    for (int i = 0; i < 8; ++i)
        press(keys, Qt::Key_Plus, Qt::ControlModifier);
    // 1280 x 1024 holds the double board and no larger one.
    QCOMPARE(m_board->sizeStep(), 4);
    QCOMPARE(m_board->sizeFactor(), 2.0);
    press(cell, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_board->sizeStep(), 0);
    QCOMPARE(m_board->centralWidget()->size(), QSize(611, 459));

    QList<int> told;
    for (const QList<QVariant>& step : std::as_const(steps))
        told << step.first().toInt();
    QCOMPARE(told, (QList<int>{-1, -2, -1, 0, 1, 2, 3, 4, 0}));
    QCOMPARE(m_gs.scores[1][RowSixes], 0); // no key scored or marked anything
    QVERIFY(m_board->cell(1, RowSixes)->text().isEmpty());
}

// Maximised, the board takes the largest size the window holds; Ctrl+0 restores the window at
// the designed size.
void TestBoard::maximisedBoardFillsTheScreen()
{
    m_board->showMaximized();
    QTRY_VERIFY(m_board->isMaximized());
    QWidget* central = m_board->centralWidget();
    QTRY_VERIFY(central->width() > 1000);
    const double s = std::min(central->width() / 611.0, central->height() / 459.0);
    QCOMPARE(m_board->sizeFactor(), s);
    QCOMPARE(m_board->sizeStep(), 4); // 2 <= s < 2.5 on 1280 x 1024
    const QPoint origin((central->width() - qRound(611 * s)) / 2,
                        (central->height() - qRound(459 * s)) / 2);
    QCOMPARE(m_board->cell(6, RowGrand)->geometry(),
             scaledRect(QRect(371, 390, 32, 17), s, origin));
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    QTest::keyClick(child<QWidget>("Edit1"), Qt::Key_0, Qt::ControlModifier);
    QTRY_VERIFY(!m_board->isMaximized());
    QTRY_COMPARE(central->size(), QSize(611, 459));
    QCOMPARE(m_board->cell(6, RowGrand)->geometry(), QRect(371, 390, 32, 17));
}

// Shows the board at factor in a client of width × height (the board's own size when empty),
// whether or not the screen would hold it.
static void showBoardAt(TForm1* board, double factor, QSize client = {})
{
    QWidget* central = board->centralWidget();
    auto* scale = central->findChild<BoardScale*>();
    QVERIFY(scale);
    if (client.isEmpty())
        client = scale->scaledSize(factor);
    board->resize(client.width(), client.height() + board->menuBar()->height());
    QTRY_COMPARE(central->size(), client);
    if (factor > 0)
        scale->setFactor(factor);
}

// The one-line texts of the board whose text is wider than the room their label gives it.
static QStringList cutLabels(QWidget* client)
{
    QStringList cut;
    for (QLabel* label : client->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        const int room = label->contentsRect().width() - 2 * label->margin();
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\" %3 > %4")
                       .arg(label->objectName(), label->text())
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

void TestBoard::labelsReadWholeAtEverySize_data()
{
    QTest::addColumn<double>("factor"); // 0: the factor the client gives
    QTest::addColumn<QSize>("client");  // empty: the board's own size
    for (double factor : {0.75, 0.875, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0})
        QTest::addRow("step %g", factor) << factor << QSize();
    QTest::newRow("window 500 x 420") << 0.0 << QSize(500, 420);
    QTest::newRow("window 690 x 560") << 0.0 << QSize(690, 560);
    QTest::newRow("window 1013 x 777") << 0.0 << QSize(1013, 777);
    QTest::newRow("window 1500 x 1180") << 0.0 << QSize(1500, 1180);
}

// Every row and column label, the current player's, the dumpers' and the title read whole at
// every size step and in a window of any size.
void TestBoard::labelsReadWholeAtEverySize()
{
    QFETCH(double, factor);
    QFETCH(QSize, client);
    startRunningGame(2);
    m_board->setDumpersLeft(true, "3 dumpers left");
    m_board->lblCurrPl->setText(QStringLiteral("Current Player:"));
    m_board->lblCP->setText(QStringLiteral("Current"));
    showBoardAt(m_board, factor, client);
    m_board->lblCP->setText(QStringLiteral("Current Player:"));
    QCoreApplication::processEvents();
    const QStringList cut = cutLabels(m_board->centralWidget());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    m_board->setDumpersLeft(true, "1 dumpers left");
    m_board->setDumpersLeft(true, "3 dumpers left");
    QVERIFY2(cutLabels(m_board->centralWidget()).isEmpty(), "set again at this size");
}

void TestBoard::rowLabelsClearTheSeatFrame_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "nl", "it"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// In every language each row label and column label ends before the current seat's frame, or
// no further right than the designed caption ends, and reads whole, at the smallest, the
// designed and the double size.
void TestBoard::rowLabelsClearTheSeatFrame()
{
    QFETCH(QString, language);
    QStringList labels{QStringLiteral("lblPName"), QStringLiteral("lblPAvg")};
    for (const char* name :
         {"lblOnes", "lblTwos", "lblThrees", "lblFours", "lblFives", "lblSixes", "lblUpper",
          "lbl3ofaKind", "lbl4ofaKind", "lblDFullHouse", "lblFlush", "lblStraight", "lblYomba",
          "lblDumper", "lblLower", "lblBonus", "lblGrandTot"})
        labels << QString::fromLatin1(name);
    // Where each designed caption ends (exclusive), in English at the designed size.
    QHash<QString, int> designedEnd;
    for (const QString& name : std::as_const(labels))
        designedEnd[name] = m_board->findChild<QLabel*>(name)->geometry().right() + 1;

    QTranslator catalogue;
    if (language != QLatin1String("en")) {
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/yomba_") + language));
        QCoreApplication::installTranslator(&catalogue);
    }
    // Built anew, in this language.
    delete m_board;
    m_board = new TForm1(m_gs);
    m_form2 = new TForm2(m_board);
    m_about = new TAboutBox(m_board);
    m_form3 = new TForm3(m_board);
    m_form4 = new TForm4(m_board);
    m_board->setWindows(m_form2, m_about, m_form3, m_form4);
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board));
    startRunningGame(1);
    m_board->refreshAnnotations();
    auto* mark = child<QWidget>("SeatMark");
    QVERIFY(mark->isVisible());
    QStringList faults;
    for (double factor : {0.75, 1.0, 2.0}) {
        showBoardAt(m_board, factor);
        faults << cutLabels(m_board->centralWidget());
        for (const QString& name : std::as_const(labels)) {
            auto* label = m_board->findChild<QLabel*>(name);
            QVERIFY(label);
            const int limit = std::max(mark->x(), qRound(designedEnd[name] * factor));
            if (label->geometry().right() + 1 > limit || label->x() < 0)
                faults << QStringLiteral("%1 \"%2\" ends at %3 beyond %4 (%5)")
                              .arg(name, label->text())
                              .arg(label->geometry().right() + 1)
                              .arg(limit)
                              .arg(factor);
        }
    }
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestBoard::diceDrawnAtTheSizeShown_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("designed") << 0;
    QTest::newRow("double") << 4;
}

// A die's face is drawn at the pixels it is shown at: at the designed size it looks as the
// stored face does, larger it is sharper than the stored face stretched.
void TestBoard::diceDrawnAtTheSizeShown()
{
    QFETCH(int, step);
    m_board->setSizeStep(step);
    auto* image = child<PictureBox>("Image2");
    m_board->showDie(2, 1, 1);
    m_board->setDieVisible(2, true);
    const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image->devicePixelRatioF();
    QCOMPARE(drawn.size(), (QSizeF(image->size()) * ratio).toSize());
    const QImage stretched = resourceImage("die1g").scaled(drawn.size(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = stretched.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
        }
    }
    difference /= 3.0 * drawn.width() * drawn.height();
    QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
    if (drawn.width() > 72)
        QVERIFY2(
            edgeEnergy(drawn) > 1.2 * edgeEnergy(stretched),
            qPrintable(QStringLiteral("%1 %2").arg(edgeEnergy(drawn)).arg(edgeEnergy(stretched))));
}

// A larger board decodes the player's picture larger, up to what its box shows.
void TestBoard::pictureDecodedForTheLargestBox()
{
    QImage big(1000, 1000, QImage::Format_RGB32);
    big.fill(Qt::darkCyan);
    QVERIFY(big.save(QStringLiteral("ANN.jpg"), "JPG"));
    m_board->showPlayerPicture("ANN");
    QTRY_COMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
    const qreal ratio = m_board->devicePixelRatioF();
    auto covers = [&](const QSize& picture) {
        const QSize box = (QSizeF(m_board->imPlayer->size()) * ratio).toSize();
        return picture.width() >= box.width() && picture.height() >= box.height();
    };
    const int designed = m_board->imPlayer->pixmap().width();
    QVERIFY(covers(m_board->imPlayer->pixmap().size()));
    QVERIFY(designed < 1000); // decoded smaller than the file
    m_board->setSizeStep(4);
    QTRY_VERIFY(m_board->imPlayer->pixmap().width() > designed);
    QVERIFY(covers(m_board->imPlayer->pixmap().size()));
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
}

void TestBoard::initialState()
{
    for (int seat = 1; seat <= kSeats; ++seat) {
        const QString p = QStringLiteral("P%1").arg(seat);
        for (int row = 1; row <= kRows; ++row) {
            ScoreCell* c = m_board->cell(seat, row);
            QVERIFY(c->isVisible() && c->isEnabled() && c->isReadOnly());
            QVERIFY(c->text().isEmpty());
        }
        for (const char* suffix : {"Name", "Avg"}) {
            auto* e = m_board->findChild<QLineEdit*>(p + QLatin1String(suffix));
            QVERIFY(e && e->isVisible() && e->isEnabled() && e->isReadOnly());
        }
        auto* radio = m_board->findChild<QRadioButton*>(QStringLiteral("rbP%1").arg(seat));
        QVERIFY(radio && radio->isVisible() && !radio->isEnabled() && !radio->isChecked());
    }
    for (int die = 1; die <= kDice; ++die) {
        auto* image = m_board->findChild<QLabel*>(QStringLiteral("Image%1").arg(die));
        QVERIFY(image && !image->isVisible() && image->isEnabled());
    }
    QVERIFY(!m_board->btnRollDice->isVisible() && m_board->btnRollDice->isEnabled());
    QVERIFY(!m_board->btnDoubler->isVisible() && m_board->btnDoubler->isEnabled());
    QCOMPARE(m_board->btnRollDice->text(), QStringLiteral("Roll Dice"));
    QCOMPARE(m_board->btnDoubler->text(), QStringLiteral("DOUBLE"));
    QVERIFY(!m_board->lblCP->isVisible());
    QVERIFY(!m_board->lblCurrPl->isVisible());
    QCOMPARE(m_board->lblCurrPl->text(), QStringLiteral("Current Player:"));
    QCOMPARE(m_board->lblCP->text(), QStringLiteral("Current Player:"));
    QVERIFY(m_board->imPlayer->isVisible());
    QVERIFY(m_board->imPlayer->pixmap().isNull());
    QVERIFY(m_board->txtDumpersLeft->isVisible());
    QCOMPARE(m_board->txtDumpersLeft->text(), QStringLiteral("Dumpers Left"));
    QCOMPARE(child<QLabel>("Label1")->text(),
             QStringLiteral("Yomba, A Dice Game of Skill and Luck"));
    QCOMPARE(child<QLabel>("lblUpper")->text(), QStringLiteral("Upper Total"));
    QVERIFY(!m_board->keyPreview());
    QVERIFY(m_board->shownPicture().isEmpty());
    QCOMPARE(m_board->palette().color(QPalette::Window), QColor(0, 255, 255));
    QVERIFY(m_board->autoFillBackground());
    QCOMPARE(m_board->colorDialog()->currentColor(), QColor(Qt::black));
    QVERIFY(m_board->colorDialog()->testOption(QColorDialog::DontUseNativeDialog));
}

void TestBoard::cellNamesAndTooltips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("upper total") << "P1Upper"
                                 << "You CAN'T go here";
    QTest::newRow("lower total") << "P2Lower"
                                 << "You CAN'T go here";
    QTest::newRow("bonus") << "P5Bonus"
                           << "You CAN'T go here";
    QTest::newRow("grand total") << "P6Grand"
                                 << "You CAN'T go here";
    QTest::newRow("yomba") << "P4Yomba"
                           << "YOMBA";
    QTest::newRow("ones") << "P1Ones"
                          << "ONES";
    QTest::newRow("threes") << "P3Threes"
                            << "THREES";
    QTest::newRow("three of a kind") << "P23K"
                                     << "Three of a Kind";
    QTest::newRow("straight") << "P6Str"
                              << "Straight";
    QTest::newRow("dumper") << "P3Dumper"
                            << "Dumper";
}

void TestBoard::cellNamesAndTooltips()
{
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    auto* c = m_board->findChild<ScoreCell*>(name);
    QVERIFY(c);
    QCOMPARE(c->toolTip(), tooltip);
    QCOMPARE(c->alignment(), Qt::AlignCenter);
    QCOMPARE(c->font().pixelSize(), 12);
    QVERIFY(c->hasFrame());
}

void TestBoard::menus()
{
    QMenuBar* bar = m_board->menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    const QList<QAction*> top = bar->actions();
    QCOMPARE(top.size(), 5);
    const char* const menuNames[] = {"Game1", "Players1", "Sounds1", "Options"};
    const char* const menuTitles[] = {"&Game", "&Players", "&Sounds", "&Options"};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(top[i]->menu());
        QCOMPARE(top[i]->menu()->objectName(), QLatin1String(menuNames[i]));
        QCOMPARE(top[i]->text(), QLatin1String(menuTitles[i]));
    }
    QCOMPARE(top[4]->objectName(), QStringLiteral("About"));
    QCOMPARE(top[4]->text(), QStringLiteral("&About"));
    QVERIFY(!top[4]->menu());

    struct Item {
        const char* menu;
        const char* name;
        const char* caption;
    };
    const Item items[] = {
        {"Game1", "New1", "&New"},
        {"Game1", "Exit1", "E&xit"},
        {"Players1", "AddaPlayer1", "&Add to PlayerFile"},
        {"Players1", "PickforPlay1", "&Pick for Play"},
        {"Sounds1", "SoundOn", "O&n"},
        {"Sounds1", "SoundOff", "O&ff"},
        {"Options", "SColor", "Set &Colors"},
        {"Options", "RColor", "&Restore Colors"},
        {"Options", "DisplayStatBoard", "&Display Stat Board"},
    };
    for (const Item& item : items) {
        auto* menu = child<QMenu>(item.menu);
        QVERIFY(menu);
        QAction* action = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->objectName() == QLatin1String(item.name))
                action = a;
        }
        QVERIFY2(action, item.name);
        QCOMPARE(action->text(), QLatin1String(item.caption));
    }
    QVERIFY(m_board->SoundOn->isCheckable() && m_board->SoundOn->isChecked());
    QVERIFY(m_board->SoundOff->isCheckable() && !m_board->SoundOff->isChecked());
}

void TestBoard::soundSwitch()
{
    m_board->SoundOff->trigger();
    QVERIFY(!m_board->SoundOn->isChecked());
    QVERIFY(m_board->SoundOff->isChecked());
    m_board->play(Sound::Yes);
    QVERIFY(m_log->heard.isEmpty());

    // Choosing the checked item again keeps it checked.
    m_board->SoundOff->trigger();
    QVERIFY(m_board->SoundOff->isChecked());

    m_board->SoundOn->trigger();
    QVERIFY(m_board->SoundOn->isChecked());
    QVERIFY(!m_board->SoundOff->isChecked());
    m_board->SoundOn->trigger();
    QVERIFY(m_board->SoundOn->isChecked());
    m_board->play(Sound::RollDice);
    QCOMPARE(m_log->heard, (QList<Heard>{{QStringLiteral("Rolldice.wav"), 1}}));
}

void TestBoard::scoreCellClicks()
{
    ScoreCell cell;
    cell.resize(32, 17);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    QSignalSpy clicked(&cell, &ScoreCell::clicked);

    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    QTest::mouseClick(&cell, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    // Pressed inside, released outside: no click.
    QTest::mousePress(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&cell, Qt::LeftButton, {}, QPoint(40, 5));
    QCOMPARE(clicked.size(), 1);
    cell.setEnabled(false);
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    cell.setEnabled(true);
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(30, 15));
    QCOMPARE(clicked.size(), 2);
    QVERIFY(cell.isReadOnly());
}

void TestBoard::categoryCellsReachTheEngine()
{
    // Dice 3,3,3,2,1 after the first roll of seat 1.
    startRunningGame(2);
    m_gs.dice = {0, 3, 3, 3, 2, 1};
    m_gs.dieColours = {0, 1, 1, 1, 1, 2};

    // A total cell has no handler.
    QTest::mouseClick(m_board->cell(1, RowUpper), Qt::LeftButton);
    QVERIFY(m_board->cell(1, RowUpper)->text().isEmpty());

    QTest::mouseClick(m_board->cell(1, RowThrees), Qt::LeftButton);
    QCOMPARE(m_gs.scores[1][RowThrees], 9);
    QCOMPARE(m_board->cell(1, RowThrees)->text(), QStringLiteral("9"));
    QCOMPARE(m_board->cell(1, RowUpper)->text(), QStringLiteral("9"));
    QCOMPARE(m_gs.currentPlayer, 2); // the turn passed on
}

void TestBoard::viewSeatsAndCells()
{
    m_board->setCellText(2, RowGrand, "123\xe9");
    QCOMPARE(m_board->cell(2, RowGrand)->text(), QStringLiteral("123\u00e9"));
    QCOMPARE(m_board->findChild<ScoreCell*>(QStringLiteral("P2Grand"))->text(),
             QStringLiteral("123\u00e9"));

    m_board->setCategoryCellsEnabled(4, false);
    for (int row = 1; row <= kRows; ++row) {
        QCOMPARE(m_board->cell(4, row)->isEnabled(), !isCategory(row));
        QVERIFY(m_board->cell(3, row)->isEnabled());
    }
    m_board->setCategoryCellsEnabled(4, true);
    for (int row = 1; row <= kRows; ++row)
        QVERIFY(m_board->cell(4, row)->isEnabled());

    m_board->setSeatVisible(3, false);
    for (int seat = 1; seat <= kSeats; ++seat) {
        const bool shown = seat != 3;
        for (const QString& name :
             {QStringLiteral("rbP%1"), QStringLiteral("P%1Name"), QStringLiteral("P%1Avg")})
            QCOMPARE(m_board->findChild<QWidget*>(name.arg(seat))->isVisible(), shown);
        for (int row = 1; row <= kRows; ++row)
            QCOMPARE(m_board->cell(seat, row)->isVisible(), shown);
    }
    m_board->setSeatVisible(3, true);
    QVERIFY(m_board->cell(3, RowGrand)->isVisible());
    QVERIFY(child<QWidget>("rbP3")->isVisible());

    m_board->setAverageText(5, " 245");
    QCOMPARE(child<QLineEdit>("P5Avg")->text(), QStringLiteral(" 245"));
}

void TestBoard::viewRadioButtons()
{
    auto radio = [this](int seat) {
        return m_board->findChild<QRadioButton*>(QStringLiteral("rbP%1").arg(seat));
    };
    m_board->setSeatChecked(1, true);
    m_board->setSeatChecked(2, true);
    QVERIFY(!radio(1)->isChecked());
    QVERIFY(radio(2)->isChecked());
    // The only checked radio button can be unchecked.
    m_board->setSeatChecked(2, false);
    for (int seat = 1; seat <= kSeats; ++seat)
        QVERIFY(!radio(seat)->isChecked());
    QVERIFY(!radio(2)->isEnabled());
}

void TestBoard::viewDice_data()
{
    QTest::addColumn<int>("die");
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("picture");
    QTest::newRow("die 1 green one") << 1 << 1 << 1 << "die1g";
    QTest::newRow("die 3 pink six") << 3 << 6 << 2 << "die6p";
    QTest::newRow("die 5 green four") << 5 << 4 << 1 << "die4g";
}

void TestBoard::viewDice()
{
    QFETCH(int, die);
    QFETCH(int, face);
    QFETCH(int, colour);
    QFETCH(QString, picture);
    auto* image = m_board->findChild<PictureBox*>(QStringLiteral("Image%1").arg(die));
    m_board->showDie(die, face, colour);
    QVERIFY(!image->isVisible()); // showing the face does not show the die
    const QImage expected = resourceImage(picture.toLatin1().constData());
    QVERIFY(!expected.isNull());
    QCOMPARE(shownImage(image), expected);
    QVERIFY(image->hasScaledContents());

    m_board->setDieVisible(die, true);
    QVERIFY(image->isVisible());
    m_board->setDieVisible(die, false);
    QVERIFY(!image->isVisible());
}

void TestBoard::viewMenusButtonsLabels()
{
    m_board->setMenuEnabled(MenuCommand::New, false);
    m_board->setMenuEnabled(MenuCommand::PickForPlay, false);
    m_board->setMenuEnabled(MenuCommand::Players, false);
    QVERIFY(!m_board->New1->isEnabled());
    QVERIFY(!m_board->PickforPlay1->isEnabled());
    QVERIFY(!m_board->Players1->menuAction()->isEnabled());
    QVERIFY(m_board->Exit1->isEnabled());
    m_board->setMenuEnabled(MenuCommand::Players, true);
    QVERIFY(m_board->Players1->menuAction()->isEnabled());

    m_board->showRollButton(false, "<-- Board");
    QVERIFY(!m_board->btnRollDice->isEnabled());
    QCOMPARE(m_board->btnRollDice->text(), QStringLiteral("<-- Board"));
    QVERIFY(!m_board->btnRollDice->isVisible()); // visibility is not its business

    m_board->setDoublerCaption("Doubled");
    m_board->setDoublerVisible(true);
    QVERIFY(m_board->btnDoubler->isVisible());
    QCOMPARE(m_board->btnDoubler->text(), QStringLiteral("Doubled"));

    m_board->setDumpersLeft(true, "3 dumpers left");
    QCOMPARE(m_board->txtDumpersLeft->text(), QStringLiteral("3 dumpers left"));
    m_board->setDumpersLeft(false, "0 dumpers left");
    QVERIFY(!m_board->txtDumpersLeft->isVisible());

    m_board->setCurrentPlayerName("J\xd6RG");
    QCOMPARE(m_board->lblCurrPl->text(), QStringLiteral("J\u00d6RG"));
    QVERIFY(!m_board->lblCurrPl->isVisible());

    QVERIFY(!m_board->keyPreview());
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    m_board->focusForKeys();
    QVERIFY(m_board->keyPreview());
    QCOMPARE(QApplication::focusWidget(), m_board->Edit1);
}

void TestBoard::randomSource()
{
    GameState other;
    TForm1 a(m_gs);
    TForm1 b(other);
    a.seedRandom(42);
    b.seedRandom(42);
    QList<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int x = a.randomInt(6);
        QCOMPARE(b.randomInt(6), x);
        QVERIFY(x >= 1 && x <= 6);
        if (!seen.contains(x))
            seen.append(x);
    }
    QCOMPARE(seen.size(), 6);
    a.setRandomSource([](int high) { return high; });
    QCOMPARE(a.randomInt(2), 2);
}

void TestBoard::keyPreviewMarksDice()
{
    m_gs.rollEnabled = true;
    for (int die = 1; die <= kDice; ++die)
        m_board->setDieVisible(die, true);

    // Key preview is off until the first roll.
    QTest::keyClick(m_board->Edit1, Qt::Key_1);
    QVERIFY(!m_gs.rollFlags[1]);

    m_board->focusForKeys();
    QTest::keyClick(m_board->Edit1, Qt::Key_3);
    QVERIFY(m_gs.rollFlags[3]);
    QVERIFY(!child<QWidget>("Image3")->isVisible());
    // Any control of the window: a score cell, the window itself.
    QTest::keyClick(m_board->cell(2, RowOnes), Qt::Key_5);
    QVERIFY(m_gs.rollFlags[5]);
    QTest::keyClick(m_board, Qt::Key_1);
    QVERIFY(m_gs.rollFlags[1]);
    QTest::keyClick(m_board->Edit1, Qt::Key_6);
    QTest::keyClick(m_board->Edit1, Qt::Key_0);
    QTest::keyClick(m_board->Edit1, Qt::Key_A);
    QVERIFY(!m_gs.rollFlags[2] && !m_gs.rollFlags[4]);
    QVERIFY(child<QWidget>("Image2")->isVisible());
    QVERIFY(child<QWidget>("Image4")->isVisible());
}

void TestBoard::enterPressesRollDice()
{
    QSignalSpy pressed(m_board->btnRollDice, &QPushButton::clicked);
    QTest::keyClick(m_board->Edit1, Qt::Key_Return); // hidden
    QCOMPARE(pressed.size(), 0);

    startRunningGame(1);
    QCOMPARE(m_gs.rollsUsed, 1);
    m_board->imageClick(2);
    QTest::keyClick(m_board->Edit1, Qt::Key_Return);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(m_gs.rollsUsed, 2);
    QCOMPARE(m_board->btnRollDice->text(), QStringLiteral("Roll Dice - 1 turns left"));

    m_board->showRollButton(false, "<-- Board");
    QTest::keyClick(m_board->Edit1, Qt::Key_Enter);
    QCOMPARE(pressed.size(), 1);
}

void TestBoard::closeWithoutGame()
{
    m_gs.noGameRunning = true;
    QVERIFY(m_board->close());
    QVERIFY(!m_board->isVisible());
    QCOMPARE(m_log->heard, (QList<Heard>{{QStringLiteral("TYFPY"), 2}}));

    m_board->show();
    m_log->heard.clear();
    m_board->SoundOffClick();
    m_board->Exit1->trigger();
    QVERIFY(!m_board->isVisible());
    QVERIFY(m_log->heard.isEmpty());
}

void TestBoard::closeDuringGame()
{
    startRunningGame(2);
    m_log->heard.clear();
    QString question;
    bool answered = false;
    whenModal<QMessageBox>(
        m_board,
        [&question](QMessageBox* box) {
            question = box->windowTitle() + QLatin1Char('|') + box->text();
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));
            box->button(QMessageBox::No)->click();
        },
        &answered);
    QVERIFY(!m_board->close());
    QVERIFY(answered);
    QCOMPARE(question, QStringLiteral("Confirm|") + QString::fromLatin1(kQuitQuestion));
    QVERIFY(m_board->isVisible());
    QVERIFY(m_log->heard.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("ANN.DAT")));

    // Yes records the current total of the player who has scored and closes; the one who has
    // scored nothing has played no game.
    m_gs.cellText[1][RowOnes] = "3";
    m_gs.scores[1][RowGrand] = 57;
    whenModal<QMessageBox>(m_board,
                           [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    QVERIFY(m_board->close());
    QCOMPARE(m_log->heard, (QList<Heard>{{QStringLiteral("TYFPY"), 2}}));
    QFile ann(QStringLiteral("ANN.DAT"));
    QVERIFY(ann.open(QIODevice::ReadOnly));
    QVERIFY(ann.readAll().endsWith("|  57\r\n"));
    QVERIFY(!QFile::exists(QStringLiteral("BOB.DAT")));
}

void TestBoard::closingHidesWindowsBeforeItsSound()
{
    m_gs.noGameRunning = true;
    m_about->show();
    QStringList shownDuringSound;
    setSoundRecorder([&](const QString&, SoundMode) {
        for (QWidget* w : {static_cast<QWidget*>(m_board), static_cast<QWidget*>(m_about)})
            if (w->isVisible())
                shownDuringSound << w->objectName();
    });
    QVERIFY(m_board->close());
    QCOMPARE(shownDuringSound, QStringList());
}

void TestBoard::doubleClickScoresOnce_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("Dumper") << int(RowDumper);
    QTest::newRow("Ones") << int(RowOnes);
    QTest::newRow("Full House") << int(RowFH);
}

// One player: the first click scores and rolls the next turn at once; the second press of the
// double click must not score that roll, which the player never saw.
void TestBoard::doubleClickScoresOnce()
{
    QFETCH(int, row);
    int draws = 0;
    m_board->setRandomSource([&draws](int high) { return high == 2 ? 1 : draws++ % 6 + 1; });
    startRunningGame(1);
    const std::string first = [this] {
        GameState sorted = m_gs;
        sortDiceDescending(sorted);
        return std::to_string(sorted.dice[1] + sorted.dice[2] + sorted.dice[3] + sorted.dice[4] +
                              sorted.dice[5]);
    }();
    clickThroughWindow(m_board->cell(1, row), true);
    QCOMPARE(m_gs.rollsUsed, 1); // the next turn's first roll, and nothing after it
    int filled = 0;
    for (int r = 1; r <= kRows; ++r)
        filled += isCategory(r) && !m_gs.cellText[1][r].empty();
    QCOMPARE(filled, 1);
    QCOMPARE(m_gs.dumpersLeft[1], row == RowDumper ? 2 : 3);
    QVERIFY(
        !m_log->heard.contains(Heard{QStringLiteral("doh.wav"), 2})); // nor a refused second click
    if (row == RowDumper) {
        QCOMPARE(m_gs.cellText[1][RowDumper], first);
        QCOMPARE(m_board->txtDumpersLeft->text(), QStringLiteral("2 dumpers left"));
    }
    // A single click afterwards is a click again.
    clickThroughWindow(m_board->cell(1, RowSixes));
    QVERIFY(!m_gs.cellText[1][RowSixes].empty());
}

void TestBoard::doubleClickOnRollDiceRollsOnce()
{
    startRunningGame(1);
    QSignalSpy clicks(m_board->btnRollDice, &QPushButton::clicked);
    m_board->imageClick(2);
    clickThroughWindow(m_board->btnRollDice, true);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(m_gs.rollsUsed, 2);
    QVERIFY(!m_board->btnRollDice->isDown());
    clickThroughWindow(m_board->btnRollDice);
    QCOMPARE(clicks.size(), 2);
}

// Clicks and keys that wait while the score's sounds, stat board and the next roll run belong
// to the turn the player saw: they do not reach the new turn.
void TestBoard::inputDuringTheScoreIsDropped()
{
    startRunningGame(1);
    bool posted = false;
    m_board->setRandomSource([&](int) {
        if (!posted && m_gs.dumpersLeft[1] == 2) {
            posted = true;
            ScoreCell* dumper = m_board->cell(1, RowDumper);
            const QPointF at = dumper->rect().center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    dumper, new QMouseEvent(type, at, dumper->mapToGlobal(at), Qt::LeftButton,
                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                             : Qt::NoButton,
                                            Qt::NoModifier));
            QCoreApplication::postEvent(
                m_board->Edit1,
                new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
        }
        return 1;
    });
    QTest::mouseClick(m_board->cell(1, RowDumper), Qt::LeftButton);
    QVERIFY(posted);
    QCoreApplication::processEvents();
    QCOMPARE(m_gs.dumpersLeft[1], 2);
    QCOMPARE(m_gs.cellText[1][RowDumper], std::string("5"));
    QVERIFY(!m_gs.rollFlags[1]);
    QVERIFY(child<QWidget>("Image1")->isVisible());

    // What comes after the score is handled as usual.
    QTest::mouseClick(m_board->cell(1, RowDumper), Qt::LeftButton);
    QCOMPARE(m_gs.dumpersLeft[1], 1);
}

void TestBoard::keysWorkAfterDoublerClick()
{
    startRunningGame(1);
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    clickThroughWindow(m_board->btnDoubler);
    QCOMPARE(m_board->btnDoubler->text(), QStringLiteral("Pending"));
    QTest::keyClick(m_board->windowHandle(), Qt::Key_1);
    QVERIFY(m_gs.rollFlags[1]);
    QTest::keyClick(m_board->windowHandle(), Qt::Key_Return);
    QCOMPARE(m_gs.rollsUsed, 2);

    clickThroughWindow(m_board->btnDoubler); // disarmed: the same
    QCOMPARE(m_board->btnDoubler->text(), QStringLiteral("Double"));
    QTest::keyClick(m_board->windowHandle(), Qt::Key_2);
    QTest::keyClick(m_board->windowHandle(), Qt::Key_Return);
    QCOMPARE(m_board->btnRollDice->text(), QStringLiteral("<-- Board"));
}

void TestBoard::readOnlyCellsTakeNoFocus()
{
    QList<QWidget*> readOnly;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const QString p = QStringLiteral("P%1").arg(seat);
        for (const char* suffix : {"Name", "Avg", "Upper", "Lower", "Bonus", "Grand"})
            readOnly << child<QWidget>(qPrintable(p + QLatin1String(suffix)));
    }
    // Tab walks the controls of a running game without landing on one of them.
    startRunningGame(2);
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(m_board->windowHandle(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(!readOnly.contains(focused), qPrintable(focused->objectName()));
    }
}

void TestBoard::gameShortcuts()
{
    QCOMPARE(m_board->New1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(m_board->Exit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TestBoard::nameCellsFitTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("wide") << "WWWWWWWWWW"
                          << "WWWWWW";
    QTest::newRow("narrow") << "iiiiiiii"
                            << "iiiiii";
    QTest::newRow("short") << "Al"
                           << "Al";
}

void TestBoard::nameCellsFitTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    m_board->seatChosenPlayers(SeatChoice{name.toStdString()});
    auto* cell = child<QLineEdit>("P1Name");
    QCOMPARE(cell->text(), shown);
    QVERIFY(QFontMetrics(cell->font()).horizontalAdvance(shown) <= cell->contentsRect().width());
    // The design's size where it fits.
    if (shown.size() <= 2)
        QCOMPARE(cell->font().pixelSize(), 12);
}

void TestBoard::playerPictureKeepsItsAspect()
{
    QImage wide(300, 200, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(QStringLiteral("ANN.jpg"), "JPG"));
    m_board->showPlayerPicture("ANN");
    QTRY_COMPARE(m_board->shownPicture(), QStringLiteral("ANN")); // decoded off the board's thread
    const QImage drawn = m_board->imPlayer->grab().toImage();
    const QSize box = m_board->imPlayer->size(); // 167 x 165: the picture 167 x 111, centred
    auto isRed = [&](int x, int y) {
        const QColor c =
            drawn.pixelColor(x * drawn.width() / box.width(), y * drawn.height() / box.height());
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    QVERIFY(isRed(box.width() / 2, box.height() / 2));
    QVERIFY(isRed(2, box.height() / 2));
    QVERIFY(isRed(box.width() - 3, box.height() / 2));
    QVERIFY(!isRed(box.width() / 2, 10));
    QVERIFY(!isRed(box.width() / 2, box.height() - 10));
}

void TestBoard::placeInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");
    const QRect desk(0, 0, 1280, 1024);
    QTest::newRow("fits: stays") << QRect(297, 192, 611, 480) << desk << QPoint(297, 192);
    QTest::newRow("off the right") << QRect(900, 100, 611, 480) << desk << QPoint(669, 100);
    QTest::newRow("off the bottom") << QRect(100, 900, 400, 300) << desk << QPoint(100, 724);
    QTest::newRow("above and left") << QRect(-50, -20, 400, 300) << desk << QPoint(0, 0);
    QTest::newRow("area with an offset")
        << QRect(297, 192, 611, 480) << QRect(1280, 30, 640, 482) << QPoint(1280, 32);
    QTest::newRow("larger than the area")
        << QRect(297, 192, 1222, 960) << QRect(0, 0, 640, 512) << QPoint(0, 0);
}

void TestBoard::placeInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    QCOMPARE(yomba::placeInside(frame, area), place);
}

// Also run on a 1280 x 1024 screen at a doubled scale (640 x 512), where the designed places
// lie partly outside it.
void TestBoard::windowsStayOnScreen()
{
    struct Window {
        QWidget* widget;
        QPoint designed;
    };
    const Window windows[] = {{m_board, {297, 192}},
                              {m_form2, {440, 60}},
                              {m_form3, {598, 101}},
                              {m_form4, {745, 60}},
                              {m_about, {}}};
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Window& w : windows) {
        // The stat board, with no player, says there are no games to show.
        if (w.widget == m_form4)
            whenModal<QMessageBox>(m_board, [](QMessageBox* box) { box->accept(); });
        w.widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.widget));
        QCoreApplication::processEvents();
        const QRect frame = w.widget->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(w.widget->windowTitle()));
        const QRect designed(w.designed, frame.size());
        if (!w.designed.isNull() && area.contains(designed))
            QCOMPARE(frame.topLeft(), w.designed);
        if (w.widget != m_board)
            w.widget->hide();
    }
}

void TestBoard::statBoardIsAFixedDialog()
{
    const Qt::WindowFlags flags = m_form4->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_form4->minimumSize(), QSize(454, 390));
    QCOMPARE(m_form4->maximumSize(), QSize(454, 390));
}

void TestBoard::playerPicture()
{
    QFile source(QStringLiteral(":/pictures/die2p.jpg"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray jpeg = source.readAll();
    const QImage annPicture = decodeJpeg(jpeg).convertToFormat(QImage::Format_RGB32);
    QFile ann(QStringLiteral("ANN.jpg"));
    QVERIFY(ann.open(QIODevice::WriteOnly));
    ann.write(jpeg);
    ann.close();
    QFile bad(QStringLiteral("BAD.jpg"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(jpeg.left(jpeg.size() / 2));
    bad.close();

    auto showFor = [this](const char* name) { m_board->showPlayerPicture(name); };
    showFor("ANN");
    // Decoded on a worker thread, shown when it is ready.
    QTRY_VERIFY(m_board->imPlayer->isVisible());
    QCOMPARE(shownImage(m_board->imPlayer), annPicture);
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));

    showFor("BOB"); // no picture
    QVERIFY(!m_board->imPlayer->isVisible());
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));

    showFor("BAD"); // a file that does not decode counts as missing
    QVERIFY(!m_board->imPlayer->isVisible());
    QTRY_COMPARE(PlayerPictures::instance().picture(QStringLiteral("BAD")).status,
                 PlayerPicture::Unusable);
    QVERIFY(!m_board->imPlayer->isVisible());
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));

    // Back to the player whose picture it still holds: shown without reading the file.
    QVERIFY(QFile::remove(QStringLiteral("ANN.jpg")));
    showFor("ANN");
    QVERIFY(m_board->imPlayer->isVisible());
    QCOMPARE(shownImage(m_board->imPlayer), annPicture);

    // A click on the picture runs the same routine, for the current player.
    m_gs.playerNames[1] = "BOB";
    m_gs.currentPlayer = 1;
    QTest::mouseClick(m_board->imPlayer, Qt::LeftButton);
    QVERIFY(!m_board->imPlayer->isVisible());
}

// A picture is read and decoded once per game: the turns and the stat board take it as it was
// at the start; a new game reads the file again.
void TestBoard::pictureKeptForTheGame()
{
    auto copyPicture = [](const char* stored, const char* file) {
        QFile::remove(QString::fromLatin1(file));
        QVERIFY(QFile::copy(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(stored)),
                            QString::fromLatin1(file)));
        QFile::setPermissions(QString::fromLatin1(file), QFile::ReadOwner | QFile::WriteOwner);
    };
    copyPicture("die2p", "ANN.jpg");
    copyPicture("die3g", "CY.jpg");
    m_gs.playerNames = {"", "ANN", "CY", "", "", "", ""};
    m_gs.playerCount = 2;
    m_gs.noGameRunning = true;
    auto showFor = [this](const char* name) { m_board->showPlayerPicture(name); };
    showFor("ANN");
    QTRY_COMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
    showFor("CY");
    QTRY_COMPARE(m_board->shownPicture(), QStringLiteral("CY"));

    // A new file in the middle of the game: the turn comes back to the picture kept, at once.
    copyPicture("die5g", "ANN.jpg");
    showFor("ANN");
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
    QCOMPARE(shownImage(m_board->imPlayer), resourceImage("die2p"));

    QFile history(historyFileName(QStringLiteral("ANN")));
    QVERIFY(history.open(QIODevice::WriteOnly));
    history.write("2026/03/01|09:30| 210\r\n");
    history.close();
    m_gs.currentPlayer = 1;
    QImage onStatBoard;
    whenModal<TForm4>(m_board, [&onStatBoard](TForm4* board) {
        onStatBoard = shownImage(board->findChild<QLabel*>(QStringLiteral("imPlayer")));
        board->accept();
    });
    m_board->DisplayStatBoardClick();
    // Shown whole in the board's square, in its own proportions.
    QImage original;
    QVERIFY(loadJpegResource(QStringLiteral("die2p"), original));
    QCOMPARE(onStatBoard, original.scaled(144, 144, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32));

    // The next game reads it again.
    m_board->New1Click();
    QCOMPARE(m_board->lblCurrPl->text(), QStringLiteral("ANN"));
    QTRY_COMPARE(shownImage(m_board->imPlayer), resourceImage("die5g"));
    QCOMPARE(m_board->shownPicture(), QStringLiteral("ANN"));
}

void TestBoard::playersChosenFillsBoard()
{
    QFile history(historyFileName(QStringLiteral("ABCDEFGH")));
    QVERIFY(history.open(QIODevice::WriteOnly));
    const QDateTime when(QDate(2024, 5, 1), QTime(12, 0));
    history.write(formatGameRecord(when, 100) + "\r\n" + formatGameRecord(when, 201) + "\r\n");
    history.close();

    m_board->showRollButton(false, "Roll Dice");
    m_board->setMenuEnabled(MenuCommand::New, false);
    emit m_form2->playersChosen(SeatChoice{"", "ABCDEFGH", "", "", "Bo", ""});
    QCOMPARE(m_gs.playerNames, (std::array<std::string, kSeats + 1>{"", "ABCDEFGH", "Bo"}));
    QCOMPARE(int(m_gs.playerCount), 2);
    QCOMPARE(int(m_gs.currentPlayer), 1);

    QCOMPARE(child<QLineEdit>("P1Name")->text(), QStringLiteral("ABCDEF"));
    QCOMPARE(child<QLineEdit>("P2Name")->text(), QStringLiteral("Bo"));
    QVERIFY(child<QLineEdit>("P3Name")->text().isEmpty());
    QCOMPARE(child<QLineEdit>("P1Avg")->text(),
             QString::fromLatin1(playerAverage(QStringLiteral("ABCDEFGH")).toLatin1()));
    QCOMPARE(child<QLineEdit>("P1Avg")->text().size(), 4);
    QCOMPARE(child<QLineEdit>("P2Avg")->text(), QStringLiteral("   0"));
    QVERIFY(child<QRadioButton>("rbP1")->isChecked());
    QVERIFY(m_board->New1->isEnabled());
    QVERIFY(m_board->btnRollDice->isVisible() && m_board->btnRollDice->isEnabled());
    QVERIFY(m_gs.rollEnabled);
    QVERIFY(m_board->lblCurrPl->isVisible());
    QVERIFY(m_board->lblCP->isVisible());
    QVERIFY(m_board->imPlayer->isVisible());
}

void TestBoard::pickForPlayWithoutPlayers()
{
    bool closed = false;
    QString message;
    whenModal<TForm2>(
        m_board, [](TForm2* dialog) { dialog->reject(); }, &closed);
    whenModal<QMessageBox>(m_board, [&message](QMessageBox* box) {
        message = box->windowTitle() + QLatin1Char('|') + box->text();
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        box->button(QMessageBox::Ok)->click();
    });
    m_board->PickforPlay1Click();
    QVERIFY(closed);
    QCOMPARE(message, QStringLiteral("Yomba, A Dice Game of Skill and Luck|"
                                     "To play the game, pick some players: \r\n"
                                     "Players|Pick for Play"));
    QVERIFY(!child<QWidget>("Image1")->isVisible());
}

void TestBoard::pickForPlayKeepsEarlierPlayers()
{
    // The close box keeps the players chosen before: a new game starts with them.
    m_gs.playerNames = {"", "ANN", "BOB", "", "", "", ""};
    m_gs.playerCount = 2;
    whenModal<TForm2>(m_board, [](TForm2* dialog) { dialog->reject(); });
    m_board->PickforPlay1Click();
    QVERIFY(!m_gs.noGameRunning);
    QVERIFY(m_board->cell(2, RowOnes)->isVisible());
    QVERIFY(!m_board->cell(3, RowOnes)->isVisible());
    QVERIFY(child<QWidget>("Image5")->isVisible());
    QVERIFY(!m_board->PickforPlay1->isEnabled());
    QCOMPARE(m_board->lblCurrPl->text(), QStringLiteral("ANN"));
}

void TestBoard::rosterSavedEnablesPickForPlay()
{
    m_board->setMenuEnabled(MenuCommand::PickForPlay, false);
    emit m_form3->rosterSaved();
    QVERIFY(m_board->PickforPlay1->isEnabled());
}

void TestBoard::menuCommandsOpenTheirDialogs()
{
    bool addPlayersShown = false;
    whenModal<TForm3>(
        m_board, [](TForm3* dialog) { dialog->reject(); }, &addPlayersShown);
    m_board->AddaPlayer1->trigger();
    QVERIFY(addPlayersShown);

    // The stat board of no player may tell first that there are no games.
    bool statBoardShown = false;
    whenModal<QMessageBox>(m_board, [](QMessageBox* box) { box->accept(); });
    whenModal<TForm4>(
        m_board, [](TForm4* dialog) { dialog->reject(); }, &statBoardShown);
    m_board->DisplayStatBoard->trigger();
    QVERIFY(statBoardShown);
    QVERIFY(!m_form4->isVisible());
}

void TestBoard::aboutBox()
{
    QCOMPARE(m_about->windowTitle(), QStringLiteral("About Yomba"));
    QCOMPARE(m_about->minimumSize(), QSize(512, 291));
    QCOMPARE(m_about->maximumSize(), QSize(512, 291));
    QCOMPARE(m_about->palette().color(QPalette::Window), QColor(0, 128, 0));

    auto* panel = m_about->findChild<QFrame*>(QStringLiteral("Panel1"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(8, 8, 497, 233));
    QVERIFY(!panel->autoFillBackground());
    auto* icon = m_about->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    QCOMPARE(icon->parentWidget(), panel);
    QCOMPARE(icon->geometry(), QRect(8, 8, 121, 137));
    QVERIFY(icon->hasScaledContents());
    auto* product = m_about->findChild<QLabel*>(QStringLiteral("ProductName"));
    QCOMPARE(product->geometry(), QRect(152, 16, 257, 81));
    QCOMPARE(product->text(), QStringLiteral("Yomba, a Dice Game of Skill and Luck"));
    QVERIFY(product->wordWrap());
    QCOMPARE(product->palette().color(QPalette::WindowText), QColor(Qt::blue));
    auto* version = m_about->findChild<QLabel*>(QStringLiteral("Version"));
    QCOMPARE(version->pos(), QPoint(200, 104));
    QCOMPARE(version->text(), QStringLiteral("Version"));
    QVERIFY(version->font().bold());
    auto* ok = m_about->findChild<QPushButton*>(QStringLiteral("OKButton"));
    QCOMPARE(ok->geometry(), QRect(215, 252, 75, 25));
    QVERIFY(ok->isDefault());

    QVERIFY(!m_about->isVisible());
    m_board->About->trigger();
    QVERIFY(m_about->isVisible());
    QCOMPARE(shownImage(icon), resourceImage("about"));
    QVERIFY(!m_about->isModal());
    QVERIFY(m_board->isEnabled());
    ok->click();
    QVERIFY(!m_about->isVisible());
    // Enter presses OK.
    m_board->AboutClick();
    QTest::keyClick(version, Qt::Key_Return);
    QVERIFY(!m_about->isVisible());
}

void TestBoard::aboutVersionLine()
{
    auto* version = m_about->findChild<QLabel*>(QStringLiteral("Version"));
    VersionInfo info;
    info.FileVersion = QStringLiteral("2.0.0.3");
    m_board->setVersionInfo(info);
    m_board->AboutClick();
    QCOMPARE(version->text(), QStringLiteral("Version: 2.0.0.3"));
    QVERIFY(version->width() >= version->sizeHint().width());

    // Already open: the fresh text, still one window.
    m_board->setVersionInfo(VersionInfo{});
    m_board->AboutClick();
    QVERIFY(m_about->isVisible());
    QCOMPARE(version->text(), QStringLiteral("Version: "));
}

void TestBoard::setColours()
{
    QWidget* const windows[] = {m_board, m_form2, m_form3, m_form4, m_about};
    const QColor chosen(12, 34, 56);
    QColor shownAtOpen;
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        shownAtOpen = d->currentColor();
        d->setCurrentColor(chosen);
        d->accept();
    });
    m_board->SColor->trigger();
    QCOMPARE(shownAtOpen, QColor(Qt::black));
    for (QWidget* w : windows) {
        QCOMPARE(w->palette().color(QPalette::Window), chosen);
        QVERIFY(w->autoFillBackground());
    }
    // Labels and radio buttons show the window's colour, the cells keep their own.
    QVERIFY(!child<QLabel>("lblOnes")->autoFillBackground());
    QVERIFY(!child<QRadioButton>("rbP1")->autoFillBackground());
    QCOMPARE(child<QLabel>("lblOnes")->palette().color(QPalette::Window), chosen);
    QCOMPARE(m_board->cell(1, RowOnes)->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
    QCOMPARE(child<QLineEdit>("P1Name")->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));

    // Cancel changes nothing, and the next opening shows the colour last confirmed.
    whenModal<QColorDialog>(m_board, [](QColorDialog* d) {
        d->setCurrentColor(Qt::yellow);
        d->reject();
    });
    m_board->SColorClick();
    for (QWidget* w : windows)
        QCOMPARE(w->palette().color(QPalette::Window), chosen);
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        shownAtOpen = d->currentColor();
        d->reject();
    });
    m_board->SColorClick();
    QCOMPARE(shownAtOpen, chosen);
}

void TestBoard::restoreColours()
{
    const QColor chosen(200, 100, 0);
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        d->setCurrentColor(chosen);
        d->accept();
    });
    m_board->SColorClick();
    QCOMPARE(m_form4->palette().color(QPalette::Window), chosen);

    m_board->RColor->trigger();
    QCOMPARE(m_board->palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(m_form2->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(m_form3->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(m_form4->palette().color(QPalette::Window), QColor(255, 0, 255));
    QCOMPARE(m_about->palette().color(QPalette::Window), QColor(0, 128, 0));

    QColor shownAtOpen;
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        shownAtOpen = d->currentColor();
        d->reject();
    });
    m_board->SColorClick();
    QCOMPARE(shownAtOpen, chosen);
    QCOMPARE(m_board->palette().color(QPalette::Window), QColor(0, 255, 255));
}

void TestBoard::coloursKeepTextReadable_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("navy") << QColor(0, 0, 128);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("yellow") << QColor(Qt::yellow);
}

// Every label stays readable on the chosen colour, keeping its designed colour where that
// already contrasts; Restore Colors gives every label its designed colour back.
void TestBoard::coloursKeepTextReadable()
{
    QFETCH(QColor, colour);
    QWidget* const windows[] = {m_board, m_form2, m_form3, m_form4, m_about};
    QHash<QWidget*, QColor> designed;
    for (QWidget* window : windows) {
        window->ensurePolished();
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->window() == window)
                designed.insert(label, label->palette().color(QPalette::WindowText));
    }
    QVERIFY(designed.size() > 40);

    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        d->setCurrentColor(colour);
        d->accept();
    });
    m_board->SColorClick();
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
        const QColor text = it.key()->palette().color(QPalette::WindowText);
        const QString name = it.key()->objectName();
        // A panel's text stands on the panel's own background.
        const QColor behind =
            it.key()->autoFillBackground() ? it.key()->palette().color(QPalette::Window) : colour;
        QVERIFY2(contrastRatio(text, behind) >= 4.5, qPrintable(name));
        if (contrastRatio(it.value(), behind) >= 4.5)
            QVERIFY2(text == it.value(), qPrintable(name));
    }

    m_board->RColorClick();
    for (auto it = designed.cbegin(); it != designed.cend(); ++it)
        QVERIFY2(it.key()->palette().color(QPalette::WindowText) == it.value(),
                 qPrintable(it.key()->objectName()));
}

void TestBoard::panelsKeepTextReadable_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("navy") << QColor(0, 0, 128);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("light yellow") << QColor(255, 255, 200);
}

// The panels over the picture (the hint, the computer's turn and the table's progress) have
// backgrounds of their own: their text stays readable on those whatever the window's colour.
void TestBoard::panelsKeepTextReadable()
{
    QFETCH(QColor, colour);
    const QList<QLabel*> panels = {child<QLabel>("lblHint"), child<QLabel>("lblComputer")};
    QHash<QLabel*, QColor> designed;
    for (QLabel* panel : panels) {
        panel->setText(QStringLiteral("Working out the best play…"));
        panel->show();
        designed.insert(panel, panel->palette().color(QPalette::WindowText));
    }
    whenModal<QColorDialog>(m_board, [&](QColorDialog* d) {
        d->setCurrentColor(colour);
        d->accept();
    });
    m_board->SColorClick();
    for (QLabel* panel : panels) {
        const QPalette p = panel->palette();
        QVERIFY2(contrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)) >= 4.5,
                 qPrintable(panel->objectName()));
    }
    m_board->RColorClick();
    for (QLabel* panel : panels)
        QCOMPARE(panel->palette().color(QPalette::WindowText), designed.value(panel));
}

// A game of `players` seats whose first roll shows these dice.
void TestBoard::startWithDice(int players, const QString& faces, const QString& colours)
{
    auto draws = std::make_shared<QList<int>>();
    for (int i = 0; i < faces.size(); ++i)
        *draws << faces[i].digitValue() << colours[i].digitValue();
    m_board->setRandomSource([draws](int) { return draws->isEmpty() ? 1 : draws->takeFirst(); });
    startRunningGame(players);
    m_board->refreshAnnotations();
}

void TestBoard::previewShowsWhatEachRowWouldScore()
{
    startWithDice(2, QStringLiteral("66543"), QStringLiteral("12121"));
    const struct {
        int row;
        const char* preview;
    } rows[] = {{RowOnes, "0"}, {RowFives, "5"}, {RowSixes, "12"}, {Row3K, "0"},
                {RowStr, "0"},  {RowFl, "0"},    {RowDumper, "24"}};
    for (const auto& r : rows) {
        ScoreCell* c = m_board->cell(1, r.row);
        QCOMPARE(c->preview(), QLatin1String(r.preview));
        QVERIFY(c->text().isEmpty());
        QCOMPARE(readCellText(m_gs, 1, r.row), std::string());
        QCOMPARE(m_board->cell(2, r.row)->preview(), QString());
    }
    QCOMPARE(m_board->cell(1, RowOnes)->toolTip(), QStringLiteral("ONES"));
    QCOMPARE(m_board->cell(1, RowUpper)->preview(), QString());

    // Doubled while the doubler is armed, and back when it is not.
    m_board->btnDoubler->click();
    QCOMPARE(m_board->cell(1, RowSixes)->preview(), QStringLiteral("24"));
    QCOMPARE(m_board->cell(1, RowDumper)->preview(), QStringLiteral("48"));
    m_board->btnDoubler->click();
    QCOMPARE(m_board->cell(1, RowSixes)->preview(), QStringLiteral("12"));

    // Scored: the row holds its score; the next player's rows show his dice.
    QTest::mouseClick(m_board->cell(1, RowSixes), Qt::LeftButton);
    QCOMPARE(m_board->cell(1, RowSixes)->text(), QStringLiteral("12"));
    for (int row = 1; row <= kRows; ++row) {
        QCOMPARE(m_board->cell(1, row)->preview(), QString());
        QCOMPARE(m_board->cell(2, row)->preview().isEmpty(), !isCategory(row));
    }

    // Switched off and on again.
    m_board->ShowPreview->trigger();
    QVERIFY(!m_board->ShowPreview->isChecked());
    QCOMPARE(m_board->cell(2, RowOnes)->preview(), QString());
    m_board->ShowPreview->trigger();
    QVERIFY(!m_board->cell(2, RowOnes)->preview().isEmpty());
}

void TestBoard::previewOfTheDumperAndTheYombaBonus()
{
    startWithDice(1, QStringLiteral("66666"), QStringLiteral("12121"));
    for (auto [row, value] : {std::pair{RowYomba, 50}, std::pair{RowDumper, 20}}) {
        m_gs.scores[1][row] = value;
        m_gs.cellText[1][row] = std::to_string(value);
    }
    m_gs.dumpersLeft[1] = 2;
    showWholeState(m_gs, *m_board);
    m_board->refreshAnnotations();
    QCOMPARE(m_board->cell(1, RowSixes)->preview(), QStringLiteral("30"));
    QCOMPARE(m_board->cell(1, RowDumper)->text(), QStringLiteral("20"));
    QCOMPARE(m_board->cell(1, RowDumper)->preview(), QStringLiteral("+30"));
    QCOMPARE(m_board->cell(1, RowYomba)->preview(), QStringLiteral("+100"));
    m_board->btnDoubler->click();
    QCOMPARE(m_board->cell(1, RowYomba)->preview(), QStringLiteral("+200"));
}

void TestBoard::previewBesideAStoredScore_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<bool>("beside");
    QTest::newRow("Dumper 25 +17") << int(RowDumper) << "25"
                                   << "+17" << true;
    QTest::newRow("Dumper 17 +14") << int(RowDumper) << "17"
                                   << "+14" << true;
    QTest::newRow("Dumper 45 +30") << int(RowDumper) << "45"
                                   << "+30" << true;
    QTest::newRow("Dumper doubled 90 +60") << int(RowDumper) << "90"
                                           << "+60" << true;
    QTest::newRow("Yomba 50 +100") << int(RowYomba) << "50"
                                   << "+100" << false;
    QTest::newRow("Yomba 150 +200") << int(RowYomba) << "150"
                                    << "+200" << false;
}

// A filled cell with a preview: the stored number drawn whole, the preview beside it and
// clear of it, or in its place where the two cannot share the cell.
void TestBoard::previewBesideAStoredScore()
{
    QFETCH(int, row);
    QFETCH(QString, stored);
    QFETCH(QString, preview);
    QFETCH(bool, beside);
    ScoreCell* cell = m_board->cell(1, row);
    cell->setText(stored);
    cell->setPreview(preview);
    const CellTextLayout layout = cell->textAndPreviewLayout();
    const QFontMetrics previewMetrics(layout.previewFont);
    QVERIFY(cell->rect().contains(layout.preview));
    QVERIFY(layout.preview.width() >= previewMetrics.horizontalAdvance(preview));
    QCOMPARE(!layout.text.isEmpty(), beside);
    if (beside) {
        QVERIFY(cell->rect().contains(layout.text));
        QVERIFY(layout.text.width() >= cell->fontMetrics().horizontalAdvance(stored));
        QVERIFY(!layout.text.intersects(layout.preview));
        QVERIFY(layout.previewFont.pixelSize() >= 7);
    } else {
        QCOMPARE(layout.previewFont.pixelSize(), cell->font().pixelSize());
    }
}

void TestBoard::currentColumnAndDoubledCell()
{
    startWithDice(2, QStringLiteral("11123"), QStringLiteral("12121"));
    auto* mark = child<QWidget>("SeatMark");
    QVERIFY(mark->isVisible());
    QVERIFY(mark->geometry().contains(m_board->cell(1, RowOnes)->geometry()));
    QVERIFY(mark->geometry().contains(m_board->cell(1, RowGrand)->geometry()));
    QVERIFY(!mark->geometry().intersects(m_board->cell(2, RowOnes)->geometry()));
    QVERIFY(child<QLineEdit>("P1Name")->font().bold());
    QVERIFY(!child<QLineEdit>("P2Name")->font().bold());

    m_board->btnDoubler->click();
    QTest::mouseClick(m_board->cell(1, RowOnes), Qt::LeftButton);
    ScoreCell* ones = m_board->cell(1, RowOnes);
    QCOMPARE(ones->text(), QStringLiteral("6"));
    QVERIFY(ones->isDoubled());
    QCOMPARE(ones->toolTip(), QStringLiteral("ONES\nDoubled score"));
    QVERIFY(!m_board->cell(1, RowTwos)->isDoubled());
    QVERIFY(mark->geometry().contains(m_board->cell(2, RowOnes)->geometry()));
    QVERIFY(child<QLineEdit>("P2Name")->font().bold());
}

void TestBoard::undoThroughTheMenu()
{
    startWithDice(2, QStringLiteral("11123"), QStringLiteral("12121"));
    QCOMPARE(m_board->UndoScore->text(), QStringLiteral("&Undo Score"));
    QCOMPARE(m_board->UndoScore->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!m_board->UndoScore->isEnabled());
    const GameState before = m_gs;
    QTest::mouseClick(m_board->cell(1, RowOnes), Qt::LeftButton);
    QVERIFY(m_board->UndoScore->isEnabled());
    m_log->heard.clear();
    m_board->UndoScore->trigger();
    QVERIFY(!m_board->UndoScore->isEnabled());
    QVERIFY(m_log->heard.isEmpty());
    QCOMPARE(QDir().entryList(QDir::Files), QStringList());
    QCOMPARE(m_gs.cellText, before.cellText);
    QCOMPARE(int(m_gs.currentPlayer), 1);
    QVERIFY(m_board->cell(1, RowOnes)->text().isEmpty());
    QCOMPARE(m_board->cell(1, RowOnes)->preview(), QStringLiteral("3"));
    QVERIFY(m_board->cell(1, RowOnes)->isEnabled() && !m_board->cell(2, RowOnes)->isEnabled());
    QCOMPARE(m_board->lblCurrPl->text(), QStringLiteral("ANN"));

    // The next player marking a die ends the offer.
    QTest::mouseClick(m_board->cell(1, RowOnes), Qt::LeftButton);
    m_board->imageClick(1);
    QVERIFY(!m_board->UndoScore->isEnabled());
}

void TestBoard::wholeTurnFromTheKeyboard()
{
    startWithDice(1, QStringLiteral("66543"), QStringLiteral("12121"));
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    QWindow* window = m_board->windowHandle();
    QCOMPARE(m_board->highlightedRow(), 0);
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(m_board->highlightedRow(), int(RowOnes));
    QVERIFY(m_board->cell(1, RowOnes)->isHighlighted());
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(m_board->highlightedRow(), int(RowTwos));
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Up); // from the top to the bottom: the Dumper
    QCOMPARE(m_board->highlightedRow(), int(RowDumper));
    QVERIFY(!m_board->cell(1, RowOnes)->isHighlighted());

    QTest::keyClick(window, Qt::Key_D);
    QCOMPARE(m_board->btnDoubler->text(), QStringLiteral("Pending"));
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(m_board->cell(1, RowDumper)->text(), QStringLiteral("48"));
    QVERIFY(m_gs.doublerUsed[1]);
    QCOMPARE(int(m_gs.dumpersLeft[1]), 2);
    // The Dumper is still open: the keyboard's row stays on it.
    QCOMPARE(m_board->highlightedRow(), int(RowDumper));
}

// The keyboard's row is chosen for the current seat: the next seat starts with none, and so
// does the seat an undo gives the turn back to.
void TestBoard::highlightBelongsToTheCurrentSeat()
{
    startWithDice(2, QStringLiteral("66543"), QStringLiteral("12121"));
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    QTest::keyClick(m_board->windowHandle(), Qt::Key_Down);
    QCOMPARE(m_board->highlightedRow(), int(RowOnes));
    QTest::mouseClick(m_board->cell(1, RowSixes), Qt::LeftButton);
    QCOMPARE(int(m_gs.currentPlayer), 2);
    QCOMPARE(m_board->highlightedRow(), 0);
    QVERIFY(!m_board->cell(2, RowOnes)->isHighlighted());
    QTest::keyClick(m_board->windowHandle(), Qt::Key_Down);
    QCOMPARE(m_board->highlightedRow(), int(RowOnes));
    QVERIFY(m_board->cell(2, RowOnes)->isHighlighted());

    QTest::mouseClick(m_board->cell(2, RowTwos), Qt::LeftButton);
    m_board->UndoScore->trigger(); // seat 2's turn again, as it was before the score
    QCOMPARE(int(m_gs.currentPlayer), 2);
    QCOMPARE(m_board->highlightedRow(), 0);
}

void TestBoard::menuShortcutsWhereverTheFocus_data()
{
    QTest::addColumn<QString>("place"); // where the player leaves the focus
    QTest::addColumn<QKeySequence>("key");
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z), fresh(Qt::CTRL | Qt::Key_N),
        quit(Qt::CTRL | Qt::Key_Q), doubler(Qt::Key_D);
    QTest::newRow("Ctrl+Z after a score") << "score" << undo;
    QTest::newRow("Ctrl+Z on a score cell") << "cell" << undo;
    QTest::newRow("Ctrl+N after a score") << "score" << fresh;
    QTest::newRow("Ctrl+N after a roll") << "roll" << fresh;
    QTest::newRow("Ctrl+N on Roll Dice") << "button" << fresh;
    QTest::newRow("Ctrl+Q after a roll") << "roll" << quit;
    QTest::newRow("Ctrl+Q after DOUBLE") << "doubler" << quit;
    QTest::newRow("Ctrl+Q on a score cell") << "cell" << quit;
    QTest::newRow("D after a roll") << "roll" << doubler;
    QTest::newRow("D after DOUBLE") << "doubler" << doubler;
    QTest::newRow("D on a score cell") << "cell" << doubler;
}

// Seat 1 scores with the mouse; seat 2 leaves the focus where a player does; the key goes to
// the focused widget as the window system sends it, and the command runs.
void TestBoard::menuShortcutsWhereverTheFocus()
{
    QFETCH(QString, place);
    QFETCH(QKeySequence, key);
    startRunningGame(2);
    m_board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_board));
    clickThroughWindow(m_board->cell(1, RowOnes));
    QCOMPARE(int(m_gs.currentPlayer), 2);
    if (place == QLatin1String("roll"))
        clickThroughWindow(m_board->btnRollDice);
    else if (place == QLatin1String("doubler"))
        clickThroughWindow(m_board->btnDoubler);
    else if (place == QLatin1String("cell"))
        m_board->cell(2, RowSixes)->setFocus(Qt::TabFocusReason);
    else if (place == QLatin1String("button"))
        m_board->btnRollDice->setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == m_board);
    const bool armed = m_gs.doublerPending;

    testing::ModalDriver driver;
    const bool asks = key[0].key() == Qt::Key_N || key[0].key() == Qt::Key_Q;
    if (asks)
        driver.expectQuestion(QMessageBox::No);
    QTest::keyClick(focus, key[0].key(), key[0].keyboardModifiers());
    if (asks) {
        QTRY_VERIFY(driver.allDone());
        QCOMPARE(driver.captions(), QStringList{QStringLiteral("Confirm")});
        QVERIFY(m_board->isVisible());
    } else if (key[0].key() == Qt::Key_Z) {
        QCOMPARE(int(m_gs.currentPlayer), 1);
        QVERIFY(m_board->cell(1, RowOnes)->text().isEmpty());
    } else {
        QCOMPARE(bool(m_gs.doublerPending), !armed);
    }
    QVERIFY(driver.unexpected().isEmpty());
}

void TestBoard::gameOverNamesTheWinner_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("secondFace"); // every die of seat 2's rolls; seat 1 rolls ones
    QTest::addColumn<QString>("told");   // %1, %2: the Grand totals of seats 1 and 2
    QTest::newRow("a winner") << 2 << 2 << "BOB wins with %2 points.";
    QTest::newRow("a tie") << 2 << 1 << "A tie: ANN and BOB with %1 points.";
    QTest::newRow("one seat") << 1 << 1 << "ANN scores %1 points.";
}

// Two seats (or one) play to Game Over, each scoring its rows in board order: the winner is
// named over the picture beside "Game Over!", and the name goes when a new game starts.
void TestBoard::gameOverNamesTheWinner()
{
    QFETCH(int, players);
    QFETCH(int, secondFace);
    QFETCH(QString, told);
    m_board->setRandomSource([this, secondFace](int high) {
        return high == 6 && m_gs.currentPlayer == 2 ? secondFace : 1;
    });
    testing::ModalDriver driver; // the stat board at each seat's end
    driver.setFallback([](QWidget* w) {
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
    });
    startRunningGame(players);
    const int rows[] = {RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes, Row3K,
                        Row4K,   RowFH,   RowFl,     RowStr,   RowYomba, RowDumper};
    for (int turn = 0; turn < 15 * players && !m_gs.noGameRunning; ++turn) {
        QVERIFY(!m_board->lblWinner->isVisible());
        const int seat = m_gs.currentPlayer;
        for (int row : rows) {
            if (m_board->cell(seat, row)->text().isEmpty() || row == RowDumper) {
                QTest::mouseClick(m_board->cell(seat, row), Qt::LeftButton);
                break;
            }
        }
    }
    QCOMPARE(m_board->btnRollDice->text(), QStringLiteral("Game Over!"));
    QVERIFY(m_board->lblWinner->isVisible());
    QCOMPARE(m_board->lblWinner->text(),
             told.replace(QStringLiteral("%1"), QString::number(m_gs.scores[1][RowGrand]))
                 .replace(QStringLiteral("%2"), QString::number(m_gs.scores[2][RowGrand])));
    QCOMPARE(m_board->lblWinner->geometry().topLeft(), m_board->imPlayer->geometry().topLeft());
    QVERIFY(m_board->lblWinner->height() >= m_board->lblWinner->heightForWidth(167));

    m_board->New1Click(); // the game is over: nothing is asked
    QVERIFY(!isGameOver(m_gs));
    QVERIFY(!m_board->lblWinner->isVisible());
}

void TestBoard::howToPlayWindow()
{
    QCOMPARE(m_board->HowToPlay->text(), QStringLiteral("How to &Play"));
    QCOMPARE(m_board->menuBar()->cornerWidget(Qt::TopRightCorner)->objectName(),
             QStringLiteral("HowToPlayButton"));
    m_board->HowToPlay->trigger();
    auto* window = m_board->findChild<HowToPlayWindow*>();
    QVERIFY(window && window->isVisible());
    QVERIFY(!window->isModal());
    const QString rules = window->findChild<QTextBrowser*>()->toPlainText();
    for (const char* part :
         {"Upper bonus", "Yomba bonus", "doubler", "last 30 days", "Undo", "preview", "Beginner",
          "Casual", "Expert", "PC/Beg", "PC/Cas", "PC/Exp", "Computer Speed", "Hint", "Review",
          "Pictures", "Sounds", "Set Colors", "Restore Colors"})
        QVERIFY2(rules.contains(QLatin1String(part)), part);
    // Every row as the board labels it, and no row the board does not have.
    for (int row = 1; row <= kRows; ++row)
        QVERIFY2(rules.contains(boardRowCaption(row)), qPrintable(boardRowCaption(row)));
    QVERIFY(!rules.contains(QStringLiteral("Flush or Straight")));
    // The keys of the board and every shortcut the menus show, each in the key table.
    QStringList keys = {QStringLiteral("1 2 3"), QStringLiteral("4 5"), QStringLiteral("Enter"),
                        QStringLiteral("Up, Down"), QStringLiteral("Space")};
    for (const QAction* action : m_board->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty())
            keys << action->shortcut().toString(QKeySequence::PortableText);
    }
    QVERIFY(keys.contains(QStringLiteral("H")) && keys.contains(QStringLiteral("Ctrl+Z")));
    const QString keyTable = rules.mid(rules.lastIndexOf(QStringLiteral("Keys")));
    for (const QString& key : keys)
        QVERIFY2(keyTable.contains(QRegularExpression(QStringLiteral("(^|\\n)") +
                                                      QRegularExpression::escape(key) +
                                                      QStringLiteral("(\\n|$)"))),
                 qPrintable(key));
}

void TestBoard::howToPlayNamesEveryCommand_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "nl", "it"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// In every language the rules name each command of the menus, submenus included, by its
// caption, the quit question's third answer, the stat board's Charts button and the review's
// marks of a hint, each as the game shows it.
void TestBoard::howToPlayNamesEveryCommand()
{
    QFETCH(QString, language);
    const Language catalogue(language);
    QVERIFY(catalogue.loaded() || language == QLatin1String("en"));
    // Built anew, in this language.
    delete m_board;
    m_board = new TForm1(m_gs);
    m_form2 = new TForm2(m_board);
    m_about = new TAboutBox(m_board);
    m_form3 = new TForm3(m_board);
    m_form4 = new TForm4(m_board);
    m_board->setWindows(m_form2, m_about, m_form3, m_form4);
    m_board->HowToPlay->trigger();
    auto* window = m_board->findChild<HowToPlayWindow*>();
    QVERIFY(window);
    const QString rules = window->findChild<QTextBrowser*>()->toPlainText();

    QStringList named;
    QList<const QMenu*> menus;
    for (const QAction* top : m_board->menuBar()->actions()) {
        if (top->menu())
            menus << top->menu();
    }
    for (qsizetype i = 0; i < menus.size(); ++i) {
        for (const QAction* action : menus[i]->actions()) {
            if (action->menu())
                menus << action->menu();
            if (!action->isSeparator())
                named << QString(action->text()).remove(QLatin1Char('&'));
        }
    }
    QVERIFY(menus.size() > 4 && named.size() > 15);
    named << QCoreApplication::translate("BoardServices", "End, Don't Record")
          << m_form4->findChild<QPushButton*>(QStringLiteral("btnCharts"))->text()
          << QCoreApplication::translate("yomba::ReviewWindow", " (hint followed)").trimmed()
          << QCoreApplication::translate("yomba::ReviewWindow", " (hint not followed)").trimmed();
    QStringList missing;
    for (const QString& text : std::as_const(named)) {
        if (!rules.contains(text))
            missing << text;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

// The names a screen reader reads, through Qt's accessibility interface.
void TestBoard::accessibleNames()
{
    startWithDice(2, QStringLiteral("22333"), QStringLiteral("12121"));
    auto nameOf = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(m_board->cell(1, RowFH)),
             QStringLiteral("ANN, Full House: open, 19 if scored now"));
    QCOMPARE(nameOf(m_board->cell(2, RowFH)), QStringLiteral("BOB, Full House: open"));
    QCOMPARE(nameOf(child<QWidget>("Image3")), QStringLiteral("Die 3: three, green"));
    m_board->imageClick(3);
    QCOMPARE(nameOf(child<QWidget>("Image3")), QStringLiteral("Die 3: three, green, to be rolled"));
    QCOMPARE(nameOf(m_board->lblCurrPl), QStringLiteral("Current player: ANN"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(m_board->btnRollDice)->text(QAccessible::Description),
        QStringLiteral("2 rolls left"));

    QTest::mouseClick(m_board->cell(1, RowFH), Qt::LeftButton);
    QCOMPARE(nameOf(m_board->cell(1, RowFH)), QStringLiteral("ANN, Full House: 19"));
    QCOMPARE(nameOf(m_board->cell(1, RowGrand)), QStringLiteral("ANN, Grand Total: 19"));
    QCOMPARE(nameOf(m_board->lblCurrPl), QStringLiteral("Current player: BOB"));

    // The stat board's fields carry their labels.
    auto* average = m_form4->findChild<QLineEdit*>(QStringLiteral("edAvgBGm"));
    QCOMPARE(nameOf(average), QStringLiteral("Average before this game"));
    QCOMPARE(nameOf(m_form4->findChild<QLineEdit*>(QStringLiteral("edPctile"))),
             QStringLiteral("Percentile"));
}

// The speed, the score preview, the board's place, the review's size and the size step, changed
// in one run, are there in the next; the speed is written as soon as it is chosen.
void TestBoard::settingsLastFromRunToRun()
{
    TempConfigHome home;
    QCOMPARE(GameSettings::pathForRun(), home.file());
    GameState firstGame;
    std::unique_ptr<TForm1> first = shownBoard(firstGame);
    QVERIFY(first->settings().persistent());
    QVERIFY(first->SpeedNormal->isChecked());
    QVERIFY(first->ShowPreview->isChecked());
    QCOMPARE(first->pos(), QPoint(297, 192));
    QVERIFY(!QFile::exists(home.file()));

    first->SpeedFast->trigger();
    QCOMPARE(GameSettings(home.file()).computerSpeed(), ComputerSpeed::Fast);
    first->ShowPreview->trigger();
    first->move(400, 310);
    first->settings().setReviewSize(QSize(700, 560));
    first->settings().setSizeStep(-2);
    QVERIFY(first->close());
    first.reset();
    QCOMPARE(readBytes(home.file()), QByteArray("[board]\n"
                                                "position=@Point(400 310)\n"
                                                "showPreview=false\n"
                                                "sizeStep=-2\n"
                                                "\n"
                                                "[computer]\n"
                                                "speed=Fast\n"
                                                "\n"
                                                "[review]\n"
                                                "size=@Size(700 560)\n"));

    GameState secondGame;
    std::unique_ptr<TForm1> second = shownBoard(secondGame);
    QVERIFY(second->SpeedFast->isChecked());
    QVERIFY(!second->SpeedNormal->isChecked());
    QCOMPARE(second->computerSeats()->speed(), ComputerSpeed::Fast);
    QVERIFY(!second->ShowPreview->isChecked());
    QCOMPARE(second->pos(), QPoint(400, 310));
    QCOMPARE(second->settings().reviewSize(), std::optional<QSize>(QSize(700, 560)));
    QCOMPARE(second->settings().sizeStep(), -2);
    QCOMPARE(folderTree(home.path()).size(), 2); // the folder and the file, no lock left
}

// Whatever stands at the settings file's name, or whatever it holds, that is no settings file
// of the game (a key it does not know, a value out of range) gives the defaults and is left as
// it is for the whole run (nothing through a link); nothing waits on a pipe or reads a device.
void TestBoard::unsoundSettingsGiveTheDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written"); // the game's choice later goes to the file

    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("values out of range") << "values" << false;
    QTest::newRow("place at the ends of int") << "far place" << false;
    QTest::newRow("60 KB of INI-like garbage") << "ini garbage" << false;
    QTest::newRow("link to another file") << "link" << false;
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "zero" << false;
    QTest::newRow("garbage bytes") << "garbage" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("huge") << "huge" << false;
    QTest::newRow("unreadable") << "unreadable" << false;
    QTest::newRow("its folder a link to a file") << "folder link" << false;
    QTest::newRow("its folder a file") << "folder file" << false;
}

void TestBoard::unsoundSettingsGiveTheDefaults()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);
    TempConfigHome home;
    const QString file = home.file();
    const QString elsewhere = home.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    writeBytes(elsewhere + QStringLiteral("/yomba.conf"), kFastSettings);
    if (kind == QLatin1String("folder link") || kind == QLatin1String("folder file")) {
        if (kind == QLatin1String("folder link"))
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/yomba.conf"), home.folder()));
        else
            writeBytes(home.folder(), kFastSettings);
    } else {
        QVERIFY(QDir().mkpath(home.folder()));
    }
    if (kind == QLatin1String("values")) {
        writeBytes(file, "[computer]\nspeed=99\n[board]\nshowPreview=maybe\n"
                         "position=@Point(-30000 -30000)\nsizeStep=-999\n"
                         "[review]\nsize=@Size(-3 400)\n");
    } else if (kind == QLatin1String("far place")) {
        writeBytes(file,
                   QByteArray(kFastSettings) + "[board]\nposition=@Point(2147483647 2147483647)\n");
    } else if (kind == QLatin1String("ini garbage")) {
        QByteArray bytes(kFastSettings);
        for (int i = 0; bytes.size() < 60 * 1024; ++i)
            bytes += QStringLiteral("[part%1]\nkey%1 = value %2\n; note\nx%1=\n\n")
                         .arg(i)
                         .arg(i * 7919)
                         .toLatin1();
        writeBytes(file, bytes);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/yomba.conf"), file));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    } else if (kind == QLatin1String("garbage")) {
        static const char garbage[] = "\xff\xfe\x00\x01\n[computer]\nspeed=Fast\n\x00\x9c";
        writeBytes(file, QByteArray(garbage, sizeof garbage - 1));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == QLatin1String("huge")) {
        writeBytes(file, kFastSettings + QByteArray("; padding\n").repeated(7000));
    } else if (kind == QLatin1String("unreadable")) {
        if (runningAsRoot())
            QSKIP("root reads through any permission bits");
        writeBytes(file, kFastSettings);
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    }
    const QStringList before = folderTree(home.path());

    PipeRescue rescue(file);
    GameState gs;
    std::unique_ptr<TForm1> board = shownBoard(gs);
    QCOMPARE(board->settings().persistent(), written);
    QVERIFY(board->SpeedNormal->isChecked());
    QCOMPARE(board->computerSeats()->speed(), ComputerSpeed::Normal);
    QVERIFY(board->ShowPreview->isChecked());
    QCOMPARE(board->pos(), QPoint(297, 192));
    QCOMPARE(board->settings().reviewSize(), std::optional<QSize>());
    QCOMPARE(board->settings().sizeStep(), 0);

    board->SpeedInstant->trigger();
    QVERIFY(board->close());
    board.reset();
    QVERIFY(!rescue.rescued());
    if (written)
        QCOMPARE(GameSettings(file).computerSpeed(), ComputerSpeed::Instant);
    else
        QCOMPARE(folderTree(home.path()), before);
}

// The lock beside the file while a copy writes it: one that stands in the way (not a lock
// file, a fresh one of a copy saving just now, or a stale one that cannot be removed) leaves
// the file as it was, without waiting, and the options last for the run; a stale one is taken
// over.
void TestBoard::settingsLockNeverHoldsTheGame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");

    QTest::newRow("no lock") << "none" << true;
    QTest::newRow("stale lock") << "stale" << true;
    QTest::newRow("fresh lock") << "fresh" << false;
    QTest::newRow("stale lock, a folder at its removal lock") << "rmlock" << false;
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "zero" << false;
}

void TestBoard::settingsLockNeverHoldsTheGame()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);
    TempConfigHome home;
    const QString lock = home.file() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(home.folder()));
    writeBytes(home.file(), "[computer]\nspeed=Slow\n");
    if (kind == QLatin1String("stale") || kind == QLatin1String("fresh") ||
        kind == QLatin1String("rmlock")) {
        writeBytes(lock, QByteArray());
        if (kind != QLatin1String("fresh")) {
            QFile f(lock);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        }
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
    }
    const QString rmlock = lock + QStringLiteral(".rmlock");
    if (kind == QLatin1String("rmlock"))
        QVERIFY(QDir().mkpath(rmlock));
    const QStringList before = folderTree(home.path());

    // A save that waits on the removal lock is freed by removing that folder.
    PipeRescue rescue(lock, kind == QLatin1String("rmlock")
                                ? std::function<void()>([rmlock] { QDir().rmdir(rmlock); })
                                : std::function<void()>());
    GameState gs;
    std::unique_ptr<TForm1> board = shownBoard(gs);
    QVERIFY(board->SpeedSlow->isChecked());
    board->SpeedFast->trigger();
    QVERIFY(board->close());
    QCOMPARE(board->settings().computerSpeed(), ComputerSpeed::Fast);
    board.reset();
    QVERIFY(!rescue.rescued());
    if (written) {
        QCOMPARE(GameSettings(home.file()).computerSpeed(), ComputerSpeed::Fast);
        QVERIFY(!QFile::exists(lock));
    } else {
        QCOMPARE(folderTree(home.path()), before);
    }
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
