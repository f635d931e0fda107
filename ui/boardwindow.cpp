/*
 * Runs the main window: it builds the menu and the board, turns clicks into calls on the game
 * rules and draws what the rules ask for. Rolling, marking, doubling and scoring follow one path:
 * personMayPlay() lets the action in, personActed() clears old marks, a rule function changes
 * m_gs, and refreshAnnotations() brings the rest of the window into line. Computer seats are given
 * callbacks into the same handlers, so their moves take that path too. The setters for cells,
 * seats and dice only change widgets and leave m_gs alone. Hints, annotations, keys, sound and
 * records are handed to helper objects made in the constructor.
 */
#include "boardwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

#include "aboutbox.h"
#include "addplayers.h"
#include "advisor.h"
#include "boardservices.h"
#include "cardannotations.h"
#include "colours.h"
#include "computerpanel.h"
#include "computerseats.h"
#include "hintpanel.h"
#include "history.h"
#include "howtoplay.h"
#include "jpeg.h"
#include "keyrouter.h"
#include "playerpictures.h"
#include "playerselection.h"
#include "reviewwindow.h"
#include "roster.h"
#include "rules.h"
#include "scorecell.h"
#include "sound.h"
#include "statboard.h"
#include "turn.h"
#include "widgets.h"

namespace yomba {

// The order of construction matters. The computer seats must exist before buildMenu(), which reads
// their speed; the board must exist before the helpers, which are given its widgets; and
// refreshAnnotations() comes last because it uses nearly all of them.
TForm1::TForm1(GameState& gs, QWidget* parent) : QMainWindow(parent), m_gs(gs)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Yomba"));
    // With CustomizeWindowHint only the listed title bar parts are asked for, which leaves out the
    // maximize button; the window has one fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setDesignColour(this, YombaWindow::TForm1);

    m_advisor = new Advisor(m_gs, this);
    connect(m_advisor, &Advisor::progress, this, &TForm1::strategyProgress);
    connect(m_advisor, &Advisor::ready, this, &TForm1::strategyReady);
    connect(m_advisor, &Advisor::failed, this, &TForm1::strategyFailed);
    // The computer plays through the handlers a person's clicks reach, so its moves meet the same
    // rules and redraw the board in the same way. personMayPlay() lets them in while acting() is
    // true.
    m_computers = new ComputerSeats(m_gs,
                                    {[this](int die) { imageClick(die); },
                                     [this] { btnRollDiceClick(); }, [this] { btnDoublerClick(); },
                                     [this](int seat, int row) { scoreFromBoard(seat, row); }},
                                    this);
    buildMenu();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setFont(pixelFont("MS Sans Serif", 10));
    setCentralWidget(client);
    buildBoard(client);

    // The window takes exactly the menu bar and the client area, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(297, 192);

    // Sound is asked about through a callback instead of being copied, so a change in the Sounds
    // menu counts from the next sound on.
    m_services = std::make_unique<BoardServices>(m_gs, *m_computers, this,
                                                 [this] { return SoundOn->isChecked(); });
    m_hint = std::make_unique<HintPanel>(m_gs, *m_advisor, *m_computers, lblHint, Hint, m_dieImage,
                                         m_cells);
    m_computerPanel =
        std::make_unique<ComputerPanel>(m_gs, *m_computers, *this, lblComputer, lblHint);
    connect(m_computers, &ComputerSeats::playing, this, [this] { m_computerPanel->show(); });
    connect(m_computers, &ComputerSeats::told, this, [this] { m_computerPanel->show(); });
    m_annotations = std::make_unique<CardAnnotations>(
        m_gs, CardAnnotations::Widgets{m_cells, m_nameCell, m_dieImage, m_seatMark, ShowPreview,
                                       btnRollDice, btnDoubler, lblCurrPl});
    // The router knows keys but no rules: what a key does is passed in as callbacks. Scoring and
    // hints go to the same functions the mouse and the menu use.
    m_keys = std::make_unique<KeyRouter>(
        m_gs, this, btnRollDice, btnDoubler, Hint,
        KeyRouter::Turn{[this] { return personMayPlay(); },
                        [this](char digit) {
                            // Old computer marks go first, then the digit changes the state, then
                            // the window is redrawn from it.
                            personActed();
                            keyPressed(m_gs, *this, digit);
                            refreshAnnotations();
                        },
                        [this] { HintClick(); },
                        [this](int step) {
                            // The step reports whether the highlight moved; if it did not, there
                            // is nothing to redraw.
                            if (m_annotations->moveHighlight(step))
                                refreshAnnotations();
                        },
                        [this] { return m_annotations->highlightedRow(); },
                        [this](int seat, int row) { scoreFromBoard(seat, row); }});
    keepOnScreen(this);
    connect(&PlayerPictures::instance(), &PlayerPictures::decoded, this, &TForm1::pictureDecoded);
    refreshAnnotations();
}

// Defined here, where the helper classes held by unique_ptr are complete, as deleting them
// requires.
TForm1::~TForm1() = default;

void TForm1::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The menu bar keeps the system colours when the window is painted.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::ButtonText})
        setTextColour(bar, role, QApplication::palette().color(role));

    auto addMenu = [bar](const char* name, const char* caption) {
        QMenu* menu = bar->addMenu(latin1(caption));
        menu->setObjectName(latin1(name));
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* name, const char* caption,
                          void (TForm1::*handler)()) {
        QAction* action = menu->addAction(latin1(caption));
        action->setObjectName(latin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    Game1 = addMenu("Game1", "&Game");
    New1 = addItem(Game1, "New1", "&New", &TForm1::New1Click);
    UndoScore = addItem(Game1, "UndoScore", "&Undo Score", &TForm1::UndoScoreClick);
    UndoScore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Only the starting state; refreshAnnotations() decides it from then on.
    UndoScore->setEnabled(false);
    ReviewLastGame =
        addItem(Game1, "ReviewLastGame", "&Review Last Game", &TForm1::ReviewLastGameClick);
    ReviewLastGame->setEnabled(false);
    Exit1 = addItem(Game1, "Exit1", "E&xit", &TForm1::Exit1Click);
    // The desktop's usual keys; spelt out, as not every platform theme defines Quit.
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    Players1 = addMenu("Players1", "&Players");
    AddaPlayer1 = addItem(Players1, "AddaPlayer1", "&Add to PlayerFile", &TForm1::AddaPlayer1Click);
    PickforPlay1 = addItem(Players1, "PickforPlay1", "&Pick for Play", &TForm1::PickforPlay1Click);

    Sounds1 = addMenu("Sounds1", "&Sounds");
    // These two are not in an action group, so their click handlers have to keep exactly one of
    // them checked.
    SoundOn = addItem(Sounds1, "SoundOn", "O&n", &TForm1::SoundOnClick);
    SoundOff = addItem(Sounds1, "SoundOff", "O&ff", &TForm1::SoundOffClick);
    SoundOn->setCheckable(true);
    SoundOn->setChecked(true);
    SoundOff->setCheckable(true);

    Options = addMenu("Options", "&Options");
    SColor = addItem(Options, "SColor", "Set &Colors", &TForm1::SColorClick);
    RColor = addItem(Options, "RColor", "&Restore Colors", &TForm1::RColorClick);
    DisplayStatBoard =
        addItem(Options, "DisplayStatBoard", "&Display Stat Board", &TForm1::DisplayStatBoardClick);
    ShowPreview = addItem(Options, "ShowPreview", "Show Score &Preview", &TForm1::ShowPreviewClick);
    ShowPreview->setCheckable(true);
    ShowPreview->setChecked(true);
    Hint = addItem(Options, "Hint", "&Hint", &TForm1::HintClick);
    // Shown in the menu; the board's key handler takes H itself, as the focus lies in a text
    // field that would swallow the shortcut.
    Hint->setShortcut(QKeySequence(Qt::Key_H));
    // With widget context the shortcut does not act window-wide, so one press of H does not ask
    // for the hint twice, once through the action and once through the key router.
    Hint->setShortcutContext(Qt::WidgetShortcut);
    Hint->setEnabled(false);

    ComputerSpeedMenu = Options->addMenu(QStringLiteral("Computer &Speed"));
    ComputerSpeedMenu->setObjectName(QStringLiteral("ComputerSpeed"));
    // The group is exclusive by default, so choosing one speed unchecks the others without further
    // code. The item that matches the computer seats' present speed starts checked.
    auto* speeds = new QActionGroup(this);
    auto addSpeed = [&](const char* name, const char* caption, ComputerSpeed speed) {
        QAction* action = ComputerSpeedMenu->addAction(latin1(caption));
        action->setObjectName(latin1(name));
        action->setCheckable(true);
        action->setChecked(speed == m_computers->speed());
        speeds->addAction(action);
        connect(action, &QAction::triggered, this, [this, speed] { m_computers->setSpeed(speed); });
        return action;
    };
    SpeedSlow = addSpeed("SpeedSlow", "&Slow", ComputerSpeed::Slow);
    SpeedNormal = addSpeed("SpeedNormal", "&Normal", ComputerSpeed::Normal);
    SpeedFast = addSpeed("SpeedFast", "&Fast", ComputerSpeed::Fast);
    SpeedInstant = addSpeed("SpeedInstant", "&Instant", ComputerSpeed::Instant);

    About = bar->addAction(QStringLiteral("&About"));
    About->setObjectName(QStringLiteral("About"));
    connect(About, &QAction::triggered, this, &TForm1::AboutClick);
    // The rules stand at the far end of the menu bar, beside About, as a button: the menus and
    // their keys stay as they are.
    HowToPlay = new QAction(QStringLiteral("How to &Play"), this);
    HowToPlay->setObjectName(QStringLiteral("HowToPlay"));
    connect(HowToPlay, &QAction::triggered, this, &TForm1::HowToPlayClick);
    auto* rules = new QToolButton(bar);
    rules->setObjectName(QStringLiteral("HowToPlayButton"));
    rules->setDefaultAction(HowToPlay);
    rules->setAutoRaise(true);
    bar->setCornerWidget(rules, Qt::TopRightCorner);
}

// Sibling widgets made later lie above earlier ones, so the order of creation is part of the
// layout: the player's picture has to come before the hint, computer and winner panels that cover
// it.
void TForm1::buildBoard(QWidget* client)
{
    Label1 = new QLabel(QStringLiteral("Yomba, A Dice Game of Skill and Luck"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(65, 3, 482, 27);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(pixelFont("Broadway", 21, true));
    setTextColour(Label1, QPalette::WindowText, Qt::blue);

    makeRowLabels(client);

    // Made before the cells, so that it lies beneath them.
    m_seatMark = new SeatMark(client);
    m_seatMark->setObjectName(QStringLiteral("SeatMark"));
    m_seatMark->hide();

    for (int seat = 1; seat <= kSeats; ++seat) {
        m_seatRadio[seat] = makeSeatRadio(client, seat);
        m_nameCell[seat] = makeNameCell(client, seat);
        m_avgCell[seat] = makeAverageCell(client, seat);
        for (int row = 1; row <= kRows; ++row) {
            m_cells[seat][row] = makeScoreCell(client, seat, row);
            // Only category rows react to a click; the totals are worked out and cannot be chosen.
            // Seat and row are captured by value, as the loop variables are gone by the time of
            // the click.
            if (isCategory(row))
                connect(m_cells[seat][row], &ScoreCell::clicked, this,
                        [this, seat, row] { scoreFromBoard(seat, row); });
        }
    }

    lblPName = makeLabel(client, "lblPName", 28, 39, "Player Name");
    lblPName->setFont(pixelFont("MS Sans Serif", 12, true));
    lblPName->adjustSize();
    lblPAvg = makeLabel(client, "lblPAvg", 42, 59, "Player Avg");

    for (int die = 1; die <= kDice; ++die) {
        m_dieImage[die] = makeDieImage(client, die);
        connect(m_dieImage[die], &PictureBox::clicked, this, [this, die] { imageClick(die); });
    }

    btnRollDice = new ClickButton(QStringLiteral("Roll Dice"), client);
    btnRollDice->setObjectName(QStringLiteral("btnRollDice"));
    btnRollDice->setGeometry(432, 130, 145, 27);
    btnRollDice->setFont(pixelFont("MS Sans Serif", 13));
    btnRollDice->setDefault(true);
    btnRollDice->hide();
    connect(btnRollDice, &QPushButton::clicked, this, &TForm1::btnRollDiceClick);

    btnDoubler = new ClickButton(QStringLiteral("DOUBLE"), client);
    btnDoubler->setObjectName(QStringLiteral("btnDoubler"));
    btnDoubler->setGeometry(478, 167, 60, 34);
    btnDoubler->setFont(pixelFont("Arial", 12, true));
    setTextColour(btnDoubler, QPalette::ButtonText, Qt::black);
    btnDoubler->hide();
    connect(btnDoubler, &QPushButton::clicked, this, &TForm1::btnDoublerClick);

    imPlayer = new PictureBox(client, true);
    imPlayer->setObjectName(QStringLiteral("imPlayer"));
    imPlayer->setGeometry(426, 252, 167, 165);
    connect(imPlayer, &PictureBox::clicked, this, &TForm1::imPlayerClick);

    // The hint lies over the player's picture until the position changes; the computer's
    // panel lies there during its turns.
    lblHint = makePanel(client, "lblHint", QStringLiteral("Hint"), QColor(0xff, 0xfb, 0xe6));
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHint->setMargin(6);
    lblComputer = makePanel(client, "lblComputer", QStringLiteral("Computer player"),
                            QColor(0xe8, 0xf0, 0xff));
    lblComputer->setAlignment(Qt::AlignCenter);
    lblComputer->setMargin(8);
    // At Game Over, over the top of the last player's picture.
    lblWinner = makePanel(client, "lblWinner", QStringLiteral("Winner"), QColor(0xff, 0xf0, 0xc8));
    lblWinner->setTextFormat(Qt::PlainText);
    lblWinner->setAlignment(Qt::AlignCenter);
    lblWinner->setMargin(6);
    lblWinner->setFont(pixelFont("MS Sans Serif", 13, true));

    // Offered where the doubler stood once a game has ended.
    btnReview = new ClickButton(QStringLiteral("&Review this game"), client);
    btnReview->setObjectName(QStringLiteral("btnReview"));
    // This overlaps the doubler's place, so the two are not meant to be seen together;
    // refreshAnnotations() shows this button only once the game is over.
    btnReview->setGeometry(432, 170, 145, 27);
    btnReview->setFont(pixelFont("MS Sans Serif", 12));
    btnReview->hide();
    connect(btnReview, &QPushButton::clicked, this, &TForm1::ReviewLastGameClick);

    lblCurrPl = new QLabel(QStringLiteral("Current Player:"), client);
    lblCurrPl->setObjectName(QStringLiteral("lblCurrPl"));
    lblCurrPl->setGeometry(427, 423, 166, 23);
    lblCurrPl->setAlignment(Qt::AlignCenter);
    lblCurrPl->setFont(pixelFont("Comic Strip MN", 19, true));
    lblCurrPl->hide();

    lblCP = makeLabel(client, "lblCP", 347, 428, "Current Player:");
    lblCP->hide();

    txtDumpersLeft = new QLabel(QStringLiteral("Dumpers Left"), client);
    txtDumpersLeft->setObjectName(QStringLiteral("txtDumpersLeft"));
    txtDumpersLeft->setGeometry(64, 425, 79, 16);
    txtDumpersLeft->setFont(pixelFont("MS Sans Serif", 13));
    fitDumpersLabel();

    // Holds the keyboard focus between rolls; it lies outside the client area, so it is
    // never seen.
    Edit1 = new QLineEdit(client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(776, 16, 0, 21);
}

QColorDialog* TForm1::colorDialog()
{
    // Made at the first request and then reused; it is a child of the window, which deletes it.
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
        ColorDialog1->setCurrentColor(m_chosenColour);
    }
    return ColorDialog1;
}

// Hands over the other windows, which are made elsewhere. Any of them may be null, and the
// handlers that open them test for that.
void TForm1::setWindows(TForm2* form2, TAboutBox* about, TForm3* form3, TForm4* form4)
{
    m_form2 = form2;
    m_about = about;
    m_form3 = form3;
    m_form4 = form4;
    m_services->setStatBoard(form4);
    // UniqueConnection keeps a second call from seating the players twice for one choice. It
    // cannot be used with the lambda below, where a repeated connection would merely enable the
    // menu item again.
    if (m_form2)
        connect(m_form2, &TForm2::playersChosen, this, &TForm1::seatChosenPlayers,
                Qt::UniqueConnection);
    if (m_form3)
        connect(m_form3, &TForm3::rosterSaved, this, [this] { PickforPlay1->setEnabled(true); });
}

void TForm1::seedRandom(quint32 seed)
{
    m_services->seedRandom(seed);
}

void TForm1::setRandomSource(std::function<int(int)> source)
{
    m_services->setRandomSource(std::move(source));
}

void TForm1::setVersionInfo(const VersionInfo& info)
{
    m_version = info;
}

bool TForm1::keyPreview() const
{
    return m_keys->keyPreview();
}

int TForm1::highlightedRow() const
{
    return m_annotations->highlightedRow();
}

// Gives nullptr for a seat or row outside the board, so callers can pass numbers on unchecked and
// test the result.
ScoreCell* TForm1::cell(int seat, int row) const
{
    return isSeat(seat) && row >= 1 && row <= kRows ? m_cells[seat][row] : nullptr;
}

void TForm1::setCellText(int seat, int row, const std::string& text)
{
    if (ScoreCell* c = cell(seat, row)) {
        c->setText(QString::fromLatin1(text));
        // Moves the cursor to the start, so that a text wider than the cell shows its beginning
        // and not its end.
        c->home(false);
    }
}

void TForm1::setCategoryCellsEnabled(int seat, bool enabled)
{
    if (!isSeat(seat))
        return;
    // The totals are passed over: their state does not depend on whose turn it is.
    for (int row = 1; row <= kRows; ++row) {
        if (isCategory(row))
            m_cells[seat][row]->setEnabled(enabled);
    }
}

void TForm1::setSeatVisible(int seat, bool visible)
{
    if (!isSeat(seat))
        return;
    m_seatRadio[seat]->setVisible(visible);
    m_nameCell[seat]->setVisible(visible);
    m_avgCell[seat]->setVisible(visible);
    for (int row = 1; row <= kRows; ++row)
        m_cells[seat][row]->setVisible(visible);
}

void TForm1::setSeatChecked(int seat, bool checked)
{
    if (!isSeat(seat))
        return;
    m_seatRadio[seat]->setChecked(checked);
    // The radios have auto-exclusion switched off, so checking one has to uncheck the rest here.
    // Unchecking affects that seat alone and may leave none checked.
    if (checked) {
        for (int other = 1; other <= kSeats; ++other) {
            if (other != seat)
                m_seatRadio[other]->setChecked(false);
        }
    }
}

void TForm1::setAverageText(int seat, const std::string& text)
{
    if (!isSeat(seat))
        return;
    m_avgCell[seat]->setText(QString::fromLatin1(text));
    m_avgCell[seat]->home(false);
}

void TForm1::setCurrentPlayerName(const std::string& name)
{
    lblCurrPl->setText(QString::fromLatin1(name));
}

void TForm1::showPlayerPicture(const std::string& name)
{
    showPictureOf(QString::fromLatin1(name));
}

void TForm1::setDumpersLeft(bool visible, const std::string& text)
{
    // When the label is being hidden the text is ignored and the old one stays in it.
    if (visible) {
        txtDumpersLeft->setText(QString::fromLatin1(text));
        fitDumpersLabel();
    }
    txtDumpersLeft->setVisible(visible);
}

// The label grows to the right to fit its text; the substitute font is wider than the
// design font, and "3 dumpers left" would be cut.
void TForm1::fitDumpersLabel()
{
    // Never narrower than the designed 79: a text that needs 70 leaves it at 79, one that needs 95
    // makes it 95.
    txtDumpersLeft->resize(std::max(79, txtDumpersLeft->sizeHint().width()), 16);
}

void TForm1::setDoublerVisible(bool visible)
{
    btnDoubler->setVisible(visible);
}

void TForm1::setDoublerCaption(const std::string& caption)
{
    btnDoubler->setText(QString::fromLatin1(caption));
}

// Sets whether the button can be pressed and what it says, but does not make it visible;
// showSeatedPlayers() does that.
void TForm1::showRollButton(bool enabled, const std::string& caption)
{
    btnRollDice->setEnabled(enabled);
    btnRollDice->setText(QString::fromLatin1(caption));
}

void TForm1::showDie(int die, int face, int colour)
{
    if (!isDie(die))
        return;
    QImage picture;
    // Face 3 in colour 1 asks for "die3g"; with any other colour it asks for "die3p". If that
    // picture cannot be loaded, a plain drawn face stands in, so the die is never left with an old
    // value.
    const QString name = QStringLiteral("die%1%2").arg(face).arg(colour == 1 ? 'g' : 'p');
    if (!loadJpegResource(name, picture))
        picture = plainDieFace(face);
    m_dieImage[die]->setPicture(picture);
}

void TForm1::setDieVisible(int die, bool visible)
{
    if (isDie(die))
        m_dieImage[die]->setVisible(visible);
}

void TForm1::setMenuEnabled(MenuCommand command, bool enabled)
{
    switch (command) {
    case MenuCommand::New:
        New1->setEnabled(enabled);
        break;
    case MenuCommand::Players:
        // Disabling the menu's own action greys out the whole Players menu in the bar, while the
        // items inside keep their own enabled states.
        Players1->menuAction()->setEnabled(enabled);
        break;
    case MenuCommand::PickForPlay:
        PickforPlay1->setEnabled(enabled);
        break;
    }
}

void TForm1::focusForKeys()
{
    // Both halves are needed: the router has to take keys, and the focus has to leave any button,
    // which would react to some keys itself.
    m_keys->setKeyPreview(true);
    Edit1->setFocus(Qt::OtherFocusReason);
}

// This and the calls down to showMessage() pass straight on to BoardServices. The rule functions
// are given only this window, and reach sound, random numbers, records and message boxes through
// it.
void TForm1::play(Sound sound)
{
    m_services->play(sound);
}

int TForm1::randomInt(int high)
{
    return m_services->randomInt(high);
}

bool TForm1::recordGame(int seat, std::int32_t total)
{
    return m_services->recordGame(seat, total);
}

std::string TForm1::averageText(int seat)
{
    return m_services->averageText(seat);
}

void TForm1::showStatBoard(int seat, StatBoardMode mode)
{
    m_services->showStatBoard(seat, mode);
}

bool TForm1::askQuitConfirmation(const std::string& text)
{
    return m_services->askQuitConfirmation(text);
}

void TForm1::showMessage(const std::string& text)
{
    m_services->showMessage(text);
}

// True in two cases: no computer is on turn, or a computer is, and it is making its own move
// through these handlers. A person's click during a computer's turn is therefore dropped.
bool TForm1::personMayPlay() const
{
    return !m_computers->playsNow() || m_computers->acting();
}

void TForm1::btnRollDiceClick()
{
    if (!personMayPlay())
        return;
    personActed();
    // Has to come before the roll, while m_gs still holds the dice and marks the player decided
    // on.
    m_advisor->beforeRoll();
    rollDice(m_gs, *this);
    m_keys->dropPendingInput();
    refreshAnnotations();
}

void TForm1::scoreFromBoard(int seat, int row)
{
    if (!personMayPlay())
        return;
    personActed();
    // Both values are taken before the rules run, because scoring changes the cell and may pass
    // the turn on.
    const bool byComputer = m_computers->acting();
    const std::string before = isSeat(seat) ? m_gs.cellText[seat][row] : std::string();
    m_annotations->clearPreview(seat);
    m_hint->clear();
    // Told while the position is still the one the choice was made in; after the next call it is
    // gone.
    m_advisor->beforeScore(seat, row);
    scoreCellClicked(m_gs, *this, seat, row);
    // A click the rules turn down leaves the cell's text as it was, and then no mark is set.
    if (byComputer && isSeat(seat) && m_gs.cellText[seat][row] != before)
        m_annotations->markComputerCell(seat, row);
    m_keys->dropPendingInput();
    refreshAnnotations();
}

void TForm1::UndoScoreClick()
{
    // canUndoScore() is asked first because undoPoint may be read only when there is one. The seat
    // looked at is the one stored in the undo point, whose score would be taken back, not the seat
    // on turn now.
    if (canUndoScore(m_gs) && m_computers->levelAt(m_gs.undoPoint->currentPlayer))
        return;
    if (undoScore(m_gs, *this)) {
        // Marks and advisor are touched only after the undo succeeded; currentPlayer is read again
        // here, as the undo may have changed it.
        personActed();
        m_advisor->afterUndo(m_gs.currentPlayer);
        refreshAnnotations();
    }
}

// The action is checkable and has already flipped by the time this runs, and the annotations hold
// the action itself, so a redraw is enough.
void TForm1::ShowPreviewClick()
{
    refreshAnnotations();
}

void TForm1::HowToPlayClick()
{
    // Made once and kept. Raising and activating matter when it is already open behind the board,
    // where show() alone changes nothing.
    if (!m_howToPlay)
        m_howToPlay = new HowToPlayWindow(this);
    m_howToPlay->show();
    m_howToPlay->raise();
    m_howToPlay->activateWindow();
}

void TForm1::HintClick()
{
    m_hint->ask();
}

void TForm1::strategyProgress(double fraction)
{
    m_computerPanel->tableProgress(fraction);
    m_hint->tableProgress(fraction);
}

void TForm1::strategyReady()
{
    // The computer seats get the table before the panels are told and before any waiting review
    // opens.
    m_computers->setTable(m_advisor->strategy());
    m_computerPanel->tableReady();
    m_hint->tableReady();
    // Set when a review was asked for before the table existed; openReview() clears it, so the
    // review opens once.
    if (m_reviewWanted)
        openReview();
}

void TForm1::strategyFailed(const QString& reason)
{
    m_hint->tableFailed();
    // The waiting request is dropped with the failure; otherwise a table worked out later would
    // open a review nobody is expecting any more.
    m_reviewWanted = false;
    showPlainMessage(this, QStringLiteral("The best play cannot be worked out: ") + reason);
}

void TForm1::personActed()
{
    // Marks on the computer's cells stay until a person does something. During the computer's own
    // moves they are kept, so after several computer seats in a row all their scores can still be
    // seen.
    if (!m_computers->acting())
        m_annotations->clearComputerCells();
}

// Called on each refresh, so it also takes the panel away again when a new game starts or the last
// score is undone.
void TForm1::showWinner()
{
    if (!isGameOver(m_gs) || m_gs.playerCount < 1) {
        lblWinner->hide();
        return;
    }
    const int seats = std::min(int(m_gs.playerCount), kSeats);
    std::int32_t best = m_gs.scores[1][RowGrand];
    for (int seat = 2; seat <= seats; ++seat)
        best = std::max(best, m_gs.scores[seat][RowGrand]);
    QStringList winners;
    for (int seat = 1; seat <= seats; ++seat) {
        // Each seat that reaches the best total is taken: totals of 210, 250 and 250 give seats 2
        // and 3, and the text becomes a tie with 250 points.
        if (m_gs.scores[seat][RowGrand] == best)
            winners << QString::fromLatin1(m_gs.playerNames[seat]);
    }
    const QString points =
        best == 1 ? QStringLiteral("1 point") : QStringLiteral("%1 points").arg(best);
    QString text;
    if (seats == 1) {
        text = QStringLiteral("%1 scores %2.").arg(winners.first(), points);
    } else if (winners.size() == 1) {
        text = QStringLiteral("%1 wins with %2.").arg(winners.first(), points);
    } else {
        const QString last = winners.takeLast();
        text = QStringLiteral("A tie: %1 and %2 with %3.")
                   .arg(winners.join(QStringLiteral(", ")), last, points);
    }
    lblWinner->setText(text);
    // Measured after setText(), as the height depends on the wrapped text. The width stays, and 44
    // is the least height.
    lblWinner->resize(lblWinner->width(),
                      std::max(44, lblWinner->heightForWidth(lblWinner->width())));
    lblWinner->setAccessibleDescription(text);
    lblWinner->show();
    lblWinner->raise();
}

void TForm1::ReviewLastGameClick()
{
    if (m_advisor->lastGame().empty())
        return;
    if (!m_review)
        m_review = new ReviewWindow(this);
    // With the strategy at hand the review opens now. Otherwise the wish is noted, the strategy is
    // requested and the window shows that it is waiting; strategyReady() carries on from there.
    if (m_advisor->strategy()) {
        openReview();
        return;
    }
    m_reviewWanted = true;
    m_advisor->requestStrategy();
    m_review->showWaiting();
}

void TForm1::openReview()
{
    // Cleared before anything can fail, so a game that cannot be reviewed does not leave a request
    // behind.
    m_reviewWanted = false;
    const std::optional<strategy::GameReview> review = m_advisor->reviewLastGame();
    if (!review) {
        showPlainMessage(this, QStringLiteral("The last game cannot be reviewed."));
        return;
    }
    m_review->showReview(*review, m_advisor->lastGameFinished());
}

// Every action that changes the game ends here. The advisor takes in the new position first, then
// an outdated hint goes, then marks, menu items and the winner panel are set from m_gs. The
// computer seats are synchronised last, when the window already shows the position they are to
// play from. Calling it again without a change in the game is expected: some callers only want a
// redraw.
void TForm1::refreshAnnotations()
{
    m_advisor->sync();
    m_hint->clearIfMoved();
    m_annotations->refresh();
    // A person does not take back the computer's score.
    UndoScore->setEnabled(canUndoScore(m_gs) &&
                          !m_computers->levelAt(m_gs.undoPoint->currentPlayer));
    const bool over = isGameOver(m_gs);
    // A hint needs a running game, a valid seat on turn and something left to score.
    Hint->setEnabled(!m_gs.noGameRunning && isSeat(m_gs.currentPlayer) && !over);
    ReviewLastGame->setEnabled(!m_advisor->lastGame().empty());
    btnReview->setVisible(over && !m_advisor->lastGame().empty());
    showWinner();
    // The table is requested only when the computer seats want it; otherwise it waits until a hint
    // or a review needs it.
    if (m_computers->wantsTable())
        m_advisor->requestStrategy();
    m_computers->sync();
}

void TForm1::btnDoublerClick()
{
    if (!personMayPlay())
        return;
    personActed();
    toggleDoubler(m_gs, *this);
    // The keys go on marking dice and rolling, as after a roll, when the mouse armed it.
    focusForKeys();
    refreshAnnotations();
}

void TForm1::imageClick(int die)
{
    if (!personMayPlay())
        return;
    personActed();
    markDieForRoll(m_gs, *this, die);
    refreshAnnotations();
}

void TForm1::imPlayerClick()
{
    // Outside a game this may be no valid seat; an empty name is then passed on instead of
    // indexing playerNames.
    const int seat = m_gs.currentPlayer;
    showPictureOf(isSeat(seat) ? QString::fromLatin1(m_gs.playerNames[seat]) : QString());
}

// Loads a picture only for a player other than the one whose picture it holds; one without a
// picture leaves it hidden and the held picture kept.
void TForm1::showPictureOf(const QString& name)
{
    // Remembered before anything else, so that pictureDecoded() can tell a late result for this
    // player from one for somebody no longer wanted.
    m_pictureWanted = name;
    // Shown before the comparison, because the picture may be held but hidden. If A's picture is
    // up, then B has none and then A returns, this line alone brings A's back.
    imPlayer->show();
    if (shownPicture == name)
        return;
    const PlayerPicture picture = PlayerPictures::instance().picture(name);
    if (picture.status == PlayerPicture::Ready) {
        imPlayer->setPicture(picture.image);
        shownPicture = name;
        return;
    }
    // No picture, one that cannot be shown, or one still decoding: pictureDecoded shows it.
    imPlayer->hide();
}

void TForm1::pictureDecoded(const QString& name)
{
    // Decoding finishes at its own time; without this test the picture of a player already passed
    // by could replace the present one.
    if (name != m_pictureWanted)
        return;
    const PlayerPicture picture = PlayerPictures::instance().picture(name);
    if (picture.status == PlayerPicture::Ready) {
        imPlayer->setPicture(picture.image);
        imPlayer->show();
        shownPicture = name;
    } else if (shownPicture == name) {
        // The file on screen no longer decodes (read again for a new game).
        shownPicture.clear();
        imPlayer->clearPicture();
        imPlayer->hide();
    }
}

void TForm1::New1Click()
{
    // A new game reads the pictures again. The one on screen stays while its file decodes
    // anew; a file that has gone takes it away.
    PlayerPictures& pictures = PlayerPictures::instance();
    pictures.forget();
    // Clearing the name defeats the early return in showPictureOf(), so the next request fetches
    // the picture anew. It is kept only while the file is being decoded, when pictureDecoded()
    // will replace the image or remove it. The cache has to be emptied first, or the status would
    // be that of the old reading.
    if (!shownPicture.isEmpty() && pictures.picture(shownPicture).status != PlayerPicture::Decoding)
        shownPicture.clear();
    askNewGame(m_gs, *this);
    refreshAnnotations();
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::AddaPlayer1Click()
{
    if (m_form3)
        m_form3->exec();
}

void TForm1::PickforPlay1Click()
{
    const RosterRead roster = readRoster();
    // An error ends the command here, while a refusal further down is only reported: the dialog
    // still opens with whatever names there are.
    if (!roster.error.isEmpty()) {
        showPlainMessage(this, roster.error);
        return;
    }
    // A roster that is no regular file, or too large, is left alone: the lists get nothing
    // from it.
    if (!roster.refusal.isEmpty())
        showPlainMessage(this, roster.refusal);
    if (m_form2) {
        m_form2->mergeRoster(roster.names);
        m_form2->exec();
    }
    // The dialog's result is not looked at. Players are seated by its playersChosen signal, so
    // what counts is whether anyone is seated now, including players from an earlier choice.
    if (m_gs.playerCount == 0)
        showMessage(kPickPlayersMessage);
    else
        newGame(m_gs, *this);
    refreshAnnotations();
}

void TForm1::seatChosenPlayers(const SeatChoice& chosen)
{
    if (seatPlayers(m_gs, chosen) > 0)
        showSeatedPlayers();
}

void TForm1::showSeatedPlayers()
{
    New1->setEnabled(true);
    setRollState(m_gs, *this, true, m_gs.rollCaption);
    // The picture on screen may belong to an earlier choice; the new one is read anew.
    shownPicture.clear();
    QStringList refusals; // histories that are no regular file, or too large
    for (int seat = 1; seat <= kSeats; ++seat) {
        const std::string& name = m_gs.playerNames[seat];
        if (name.empty())
            continue;
        // Only the cell is shortened, "Jonathan" to "Jonath"; m_gs keeps the full name, which
        // pictures and histories are looked up by. The names are Latin-1, one byte a character, so
        // the cut cannot split one.
        showName(m_nameCell[seat], QString::fromLatin1(name.substr(0, 6)));
        // A computer seat takes its average from the board services and skips the reading of a
        // history file, which is the only step that can produce a refusal.
        if (m_computers->levelAt(seat)) {
            setAverageText(seat, averageText(seat));
            continue;
        }
        QString refusal;
        const QString average = playerAverage(QString::fromLatin1(name), &refusal);
        setAverageText(seat, average.toLatin1().toStdString());
        // Seats may give the same refusal, which is kept once. They are shown together after the
        // loop, so that the box does not stop the board half filled.
        if (!refusal.isEmpty() && !refusals.contains(refusal))
            refusals << refusal;
    }
    if (!refusals.isEmpty())
        showPlainMessage(this, refusals.join(QStringLiteral("\r\n")));
    // Seat 1 begins, and checking it unchecks whichever seat was left marked from an earlier game.
    setSeatChecked(1, true);
    btnRollDice->show();
    lblCurrPl->show();
    lblCP->show();
    imPlayer->show();
}

// The first six characters of a name, in a smaller size of the cell's font where they would
// not fit its width.
void TForm1::showName(QLineEdit* cell, const QString& name)
{
    QFont font = pixelFont("Arial", 12);
    // Starts at 12 pixels and goes down one at a time until the name fits 4 pixels inside the
    // cell. At 7 it stops, even if the name is still too wide; home() then shows its beginning.
    // Starting from 12 each time lets a shorter name grow back.
    const int room = cell->contentsRect().width() - 4;
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(name) > room)
        font.setPixelSize(font.pixelSize() - 1);
    cell->setFont(font);
    cell->setText(name);
    cell->home(false);
}

void TForm1::SoundOnClick()
{
    // Clicking a checkable item flips it, so clicking On while it was on has just unchecked it.
    // Setting both states outright puts that right and keeps the pair opposite.
    SoundOn->setChecked(true);
    SoundOff->setChecked(false);
}

void TForm1::SoundOffClick()
{
    SoundOn->setChecked(false);
    SoundOff->setChecked(true);
}

void TForm1::paintAllWindows(const QColor& colour)
{
    // The casts give the list one element type; the windows are of different classes and it could
    // not be deduced otherwise.
    for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_form2),
                            static_cast<QWidget*>(m_form3), static_cast<QWidget*>(m_form4),
                            static_cast<QWidget*>(m_about)})
        setWindowColour(window, colour);
}

void TForm1::SColorClick()
{
    // The chooser opens with the colour last confirmed, whatever was picked before a cancel.
    QColorDialog* chooser = colorDialog();
    chooser->setCurrentColor(m_chosenColour);
    if (chooser->exec() != QDialog::Accepted)
        return;
    // Stored only after the player confirmed, so a cancelled choice changes neither the windows
    // nor the colour the chooser opens with next time.
    m_chosenColour = chooser->currentColor();
    paintAllWindows(m_chosenColour);
}

void TForm1::RColorClick()
{
    // Each window has a design colour of its own, so they are restored one by one. The last chosen
    // colour is kept, and the chooser will still open with it.
    setDesignColour(this, YombaWindow::TForm1);
    setDesignColour(m_form2, YombaWindow::TForm2);
    setDesignColour(m_form3, YombaWindow::TForm3);
    setDesignColour(m_form4, YombaWindow::TForm4);
    setDesignColour(m_about, YombaWindow::TAboutBox);
}

void TForm1::DisplayStatBoardClick()
{
    // After the game is over it shows the last seat's game as the one just played, when that
    // game is on file; one whose record failed leaves the board as before it.
    const int seat = m_gs.currentPlayer;
    const bool onFile = m_services->gameOnFile(seat);
    showStatBoard(seat, m_gs.noGameRunning && onFile ? StatBoardMode::AfterGame
                                                     : StatBoardMode::DuringGame);
}

void TForm1::AboutClick()
{
    if (!m_about)
        return;
    // Set on each opening, so version details handed over after the about box was made are still
    // shown.
    m_about->setVersionText(QStringLiteral("Version: ") + m_version.FileVersion);
    if (m_about->isVisible()) {
        m_about->raise();
        m_about->activateWindow();
    } else {
        m_about->show();
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The rules decide, and may ask the player. A refusal has to ignore the event, or Qt would
    // close the window all the same.
    if (!mayClose(m_gs, *this)) {
        event->ignore();
        return;
    }
    // Stopped only once closing is certain, and before the windows go, so a refused close leaves
    // the computer's turn running.
    m_computers->stop();
    // The windows go at once; the closing sound then plays to its end.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->hide();
    }
    playSound(Sound::Tyfpy);
    event->accept();
}

} // namespace yomba
