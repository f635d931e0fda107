/*
 * Builds the board window and joins its widgets to the running game in both directions. Clicks and
 * menu commands arrive in handlers that pass moves to m_session; the session, which was given this
 * window as its Board, writes the state back through the setters. A handler for a move first asks
 * personMayPlay, then clears the computer's marks with personActed, then acts. Results from the
 * advisor arrive by signal and are handed on to the computer seats, the hint and the review. The
 * constructor's order matters, because later parts take references to earlier ones.
 */
#include "boardwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "aboutbox.h"
#include "addplayers.h"
#include "advisor.h"
#include "bestgames.h"
#include "boardcolours.h"
#include "boardscale.h"
#include "boardservices.h"
#include "boardtable.h"
#include "cardannotations.h"
#include "colours.h"
#include "computerpanel.h"
#include "computerseats.h"
#include "enginetext.h"
#include "gamesession.h"
#include "gamesettings.h"
#include "hintpanel.h"
#include "history.h"
#include "howtoplay.h"
#include "jpeg.h"
#include "keyrouter.h"
#include "playerpictures.h"
#include "playerselection.h"
#include "reviewlaunch.h"
#include "roster.h"
#include "rules.h"
#include "scorecell.h"
#include "sound.h"
#include "statboard.h"
#include "tablepanel.h"
#include "turn.h"
#include "widgets.h"
#include "winnerpanel.h"

namespace yomba {

// Two kinds of ownership meet here: the session and others are children of the window, while the
// panels are unique_ptr members. Members are destroyed before QWidget deletes its children, so a
// panel that refers to the session goes while the session still exists.
TForm1::TForm1(GameState& gs, QWidget* parent) : QMainWindow(parent), m_gs(gs)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Yomba"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setDesignColour(this, YombaWindow::TForm1);

    // The session gets the window as its Board while most of the window is still unbuilt. The
    // Board's service calls go straight through m_services, so nothing may trigger a sound, a
    // random number or a message before that is made further down.
    m_session = new GameSession(m_gs, *this, this);
    m_advisor = new Advisor(m_gs, this);
    connect(m_advisor, &Advisor::progress, this, &TForm1::strategyProgress);
    connect(m_advisor, &Advisor::ready, this, &TForm1::strategyReady);
    connect(m_advisor, &Advisor::failed, this, &TForm1::strategyFailed);
    connect(m_advisor, &Advisor::futuresReady, this, &TForm1::futuresReady);
    connect(m_advisor, &Advisor::cacheProblem, this,
            [this](const QString& text) { showPlainMessage(this, text); });
    m_computers = new ComputerSeats(
        *m_session, [] { return QApplication::activeModalWidget() != nullptr; }, this);
    // The settings are read before the menu is built, since the computer's speed and the preview's
    // check mark are taken from them.
    m_settings = std::make_unique<GameSettings>();
    m_computers->setSpeed(m_settings->computerSpeed());
    buildMenu(this, *m_computers);
    ShowPreview->setChecked(m_settings->showPreview());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(pixelFont("MS Sans Serif", 10));
    setCentralWidget(client);
    // Creates the cells, dice and labels that wire and the panels below use, so it has to run
    // before them.
    buildBoard(client);
    m_table = new TablePanel(m_gs, *m_settings, client, this);
    // The callback runs showSeatedPlayers, which uses m_picture and m_services. Both are made
    // later, so it may only be called once the constructor is past them.
    m_online = new BoardTable(
        *m_session, *m_table, [this] { showSeatedPlayers(); }, this);
    wire();
    m_picture = std::make_unique<PicturePanel>(imPlayer);
    m_sizes = new SizeLadder(this, *m_settings);
    connect(m_sizes, &SizeLadder::resized, this, [this] { m_picture->boxResized(); });
    connect(m_sizes, &SizeLadder::stepChanged, this, &TForm1::sizeStepChanged);
    connect(ZoomIn, &QAction::triggered, m_sizes, &SizeLadder::zoomIn);
    connect(ZoomOut, &QAction::triggered, m_sizes, &SizeLadder::zoomOut);
    connect(ZoomReset, &QAction::triggered, m_sizes, &SizeLadder::zoomReset);

    // Takes the average cells from buildBoard and the scale from m_sizes, so both must exist. The
    // sound switch is passed as a question, not a value, so a later change in the menu counts
    // without telling the services.
    m_services =
        std::make_unique<BoardServices>(m_gs, *m_session, *m_computers, this, m_avgCell,
                                        m_sizes->scale(), [this] { return SoundOn->isChecked(); });
    m_hint = std::make_unique<HintPanel>(m_gs, *m_advisor, *m_computers, lblHint, Hint, m_dieImage,
                                         m_cells);
    m_computerPanel =
        std::make_unique<ComputerPanel>(*m_session, *m_computers, lblComputer, lblHint);
    connect(m_computers, &ComputerSeats::playing, this, [this] { m_computerPanel->show(); });
    connect(m_computers, &ComputerSeats::told, this, [this] { m_computerPanel->show(); });
    m_annotations = std::make_unique<CardAnnotations>(
        m_gs, CardAnnotations::Widgets{m_cells, m_nameCell, m_dieImage, m_seatMark, ShowPreview,
                                       btnRollDice, btnDoubler, lblCurrPl});
    // The router gets personMayPlay as a question of its own, because the digit callback goes
    // straight to the session without asking. scoreFromBoard asks again itself, as it also serves
    // the mouse. Moving the highlight changes only the stored row, hence the refresh when it
    // moved.
    m_keys = std::make_unique<KeyRouter>(
        m_gs, this, btnRollDice, btnDoubler, Hint,
        KeyRouter::Turn{[this] { return personMayPlay(); },
                        [this](char digit) {
                            personActed();
                            m_session->pressKey(digit);
                        },
                        [this] { HintClick(); },
                        [this](int step) {
                            if (m_annotations->moveHighlight(step))
                                m_session->refresh();
                        },
                        [this] { return m_annotations->highlightedRow(); },
                        [this](int seat, int row) { scoreFromBoard(seat, row); }});
    m_winner = std::make_unique<WinnerPanel>(m_gs, lblWinner);
    // BestGames takes references to the services and the winner panel, so it comes after both.
    m_bestGames = new BestGames(m_gs, *m_computers, *m_services, *m_winner, Options, this);
    m_reviewLaunch = std::make_unique<ReviewLaunch>(*m_advisor, this, *m_settings);
    connect(m_advisor, &Advisor::lastGameChancesReady, this,
            [this] { m_reviewLaunch->chancesReady(); });
    connect(m_advisor, &Advisor::lastGameChancesFailed, this,
            [this] { m_reviewLaunch->chancesFailed(); });
    m_colours = std::make_unique<BoardColours>(this);
    // Restored only now, when the picture panel exists and the resized and stepChanged connections
    // are in place to hear of a change.
    m_sizes->restore();
    connect(&PlayerPictures::instance(), &PlayerPictures::decoded, this,
            [this](const QString& name) { m_picture->decoded(name); });
    // The session's signals are connected before the first refresh, so that the panels hear of it
    // too and start from the same state as the board.
    followSession();
    m_session->refresh();
}

// The table's seats go before the session they play in, which is an earlier child.
TForm1::~TForm1()
{
    delete m_online;
}

void TForm1::wire()
{
    connect(New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(UndoScore, &QAction::triggered, this, &TForm1::UndoScoreClick);
    connect(ReviewLastGame, &QAction::triggered, this, &TForm1::ReviewLastGameClick);
    connect(PlayOnline1, &QAction::triggered, m_table, &TablePanel::askToPlay);
    connect(m_table, &TablePanel::atTableChanged, this, &TForm1::showCommands);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(AddaPlayer1, &QAction::triggered, this, &TForm1::AddaPlayer1Click);
    connect(PickforPlay1, &QAction::triggered, this, &TForm1::PickforPlay1Click);
    connect(SoundOn, &QAction::triggered, this, &TForm1::SoundOnClick);
    connect(SoundOff, &QAction::triggered, this, &TForm1::SoundOffClick);
    connect(SColor, &QAction::triggered, this, &TForm1::SColorClick);
    connect(RColor, &QAction::triggered, this, &TForm1::RColorClick);
    connect(DisplayStatBoard, &QAction::triggered, this, &TForm1::DisplayStatBoardClick);
    connect(ShowPreview, &QAction::triggered, this, &TForm1::ShowPreviewClick);
    connect(Hint, &QAction::triggered, this, &TForm1::HintClick);
    connect(About, &QAction::triggered, this, &TForm1::AboutClick);
    connect(HowToPlay, &QAction::triggered, this, &TForm1::HowToPlayClick);
    // Only category rows can be scored, so the other rows get no click handler. Seat and row are
    // captured by value, since the loop variables are gone by the time of a click.
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int row = 1; row <= kRows; ++row) {
            if (isCategory(row))
                connect(m_cells[seat][row], &ScoreCell::clicked, this,
                        [this, seat, row] { scoreFromBoard(seat, row); });
        }
    }
    for (int die = 1; die <= kDice; ++die)
        connect(m_dieImage[die], &PictureBox::clicked, this, [this, die] { imageClick(die); });
    connect(btnRollDice, &QPushButton::clicked, this, &TForm1::btnRollDiceClick);
    connect(btnDoubler, &QPushButton::clicked, this, &TForm1::btnDoublerClick);
    connect(imPlayer, &PictureBox::clicked, this, &TForm1::imPlayerClick);
    connect(btnReview, &QPushButton::clicked, this, &TForm1::ReviewLastGameClick);
    // Stores the speed read back from m_computers, so that must have changed already. Slots on the
    // same signal run in the order they were connected, and buildMenu, which is given m_computers,
    // runs before wire.
    for (QAction* speed : {SpeedSlow, SpeedNormal, SpeedFast, SpeedInstant}) {
        connect(speed, &QAction::triggered, this, [this] {
            m_settings->setComputerSpeed(m_computers->speed());
            m_settings->save();
        });
    }
}

QColorDialog* TForm1::colorDialog()
{
    return m_colours->dialog();
}

// Keeps plain pointers without taking ownership; form2, about and form3 may be null.
// UniqueConnection stops a second call from seating the players twice. The lambda for form3 cannot
// be made unique that way, but a repeat would merely enable the same action again.
void TForm1::setWindows(TForm2* form2, TAboutBox* about, TForm3* form3, TForm4* form4)
{
    m_form2 = form2;
    m_about = about;
    m_form3 = form3;
    m_form4 = form4;
    m_services->setStatBoard(form4);
    m_colours->setWindows(form2, about, form3, form4);
    if (m_form2)
        connect(m_form2, &TForm2::playersChosen, this, &TForm1::seatChosenPlayers,
                Qt::UniqueConnection);
    if (m_form3)
        connect(m_form3, &TForm3::rosterSaved, this, [this] { PickforPlay1->setEnabled(true); });
}

void TForm1::setVersionInfo(const VersionInfo& info)
{
    m_version = info;
}

ReviewWindow* TForm1::reviewWindow() const
{
    return m_reviewLaunch->window();
}

bool TForm1::keyPreview() const
{
    return m_keys->keyPreview();
}

int TForm1::highlightedRow() const
{
    return m_annotations->highlightedRow();
}

// Gives nullptr for a seat or row out of range, for instance row 0, so callers have to test the
// result as setCellText does.
ScoreCell* TForm1::cell(int seat, int row) const
{
    return isSeat(seat) && row >= 1 && row <= kRows ? m_cells[seat][row] : nullptr;
}

void TForm1::setCellText(int seat, int row, const std::string& text)
{
    if (ScoreCell* c = cell(seat, row)) {
        c->setText(QString::fromLatin1(text));
        // Puts the cursor at the start, so a text wider than the cell shows its beginning and not
        // its end.
        c->home(false);
    }
}

// Touches category rows only; the remaining rows keep whatever state they had.
void TForm1::setCategoryCellsEnabled(int seat, bool enabled)
{
    if (!isSeat(seat))
        return;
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

// Checking a seat clears all the others, so one seat at most stays marked. Unchecking a seat
// chooses no other in its place.
void TForm1::setSeatChecked(int seat, bool checked)
{
    if (!isSeat(seat))
        return;
    m_seatRadio[seat]->setChecked(checked);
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
    m_picture->show(QString::fromLatin1(name));
}

// The text changes only when the label is to be seen; hiding it leaves the old text in place. The
// label is fitted after the text is set, because its size depends on that text.
void TForm1::setDumpersLeft(bool visible, const Caption& text)
{
    if (visible) {
        txtDumpersLeft->setText(engineText(text));
        fitDumpersLabel();
    }
    txtDumpersLeft->setVisible(visible);
}

void TForm1::setDoublerVisible(bool visible)
{
    btnDoubler->setVisible(visible);
}

void TForm1::setDoublerCaption(const Caption& caption)
{
    btnDoubler->setText(engineText(caption));
}

void TForm1::showRollButton(bool enabled, const Caption& caption)
{
    btnRollDice->setEnabled(enabled);
    btnRollDice->setText(engineText(caption));
}

void TForm1::showDie(int die, int face, int colour)
{
    if (!isDie(die))
        return;
    QImage picture;
    // Colour 1 gives the suffix g and every other value p, so face 3 in colour 1 loads "die3g" and
    // face 3 in colour 2 loads "die3p".
    const QString name = QStringLiteral("die%1%2").arg(face).arg(colour == 1 ? 'g' : 'p');
    // Without the picture the die still shows its value, drawn as a plain face that does not take
    // the colour into account.
    if (!loadJpegResource(name, picture)) {
        m_dieImage[die]->setPicture(plainDieFace(face));
        return;
    }
    m_dieImage[die]->setDieFace(face, colour, picture);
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
        // The menu's own action is switched, which closes off the whole submenu and not just
        // single entries in it.
        Players1->menuAction()->setEnabled(enabled);
        break;
    case MenuCommand::PickForPlay:
        PickforPlay1->setEnabled(enabled);
        break;
    }
}

// Turns on the router's key preview and moves the focus to Edit1, so that a button clicked last no
// longer holds it and does not react to Space itself.
void TForm1::focusForKeys()
{
    m_keys->setKeyPreview(true);
    Edit1->setFocus(Qt::OtherFocusReason);
}

bool TForm1::personMayPlay() const
{
    return m_session->personMayAct();
}

void TForm1::btnRollDiceClick()
{
    if (!personMayPlay())
        return;
    personActed();
    m_session->roll();
}

void TForm1::scoreFromBoard(int seat, int row)
{
    if (!personMayPlay())
        return;
    // The marks go before the score is entered. Cleared afterwards, they could take with them
    // marks that were set as a result of this very score.
    personActed();
    m_session->score(seat, row);
}

// Undo is ignored while the board is at an online table, even if the command is triggered.
void TForm1::UndoScoreClick()
{
    if (!m_table->atTable())
        m_session->undo();
}

// The choice is written to the file at once, not only on closing. The refresh is needed because
// the previews are worked out from the check mark each time the card is redrawn.
void TForm1::ShowPreviewClick()
{
    m_settings->setShowPreview(ShowPreview->isChecked());
    m_settings->save();
    m_session->refresh();
}

// The window is built on first use and kept for later calls. Raising and activating it brings it
// to the front when it is already open behind the board.
void TForm1::HowToPlayClick()
{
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

// The computer seats get the table before the panels are told it is ready. Futures are requested
// only in a running game with more than one player; with playerCount 1 no request is made. Their
// answer comes later through futuresReady.
void TForm1::strategyReady()
{
    m_computers->setTable(m_advisor->strategy());
    if (m_gs.playerCount > 1 && !m_gs.noGameRunning)
        m_advisor->requestFutures();
    m_computerPanel->tableReady();
    m_hint->tableReady();
    m_reviewLaunch->tableReady();
}

void TForm1::futuresReady()
{
    m_computers->setFutures(m_advisor->futures());
    m_hint->futuresReady();
}

// The hint and the review are told first, so they have left their waiting state before the message
// appears.
void TForm1::strategyFailed(const QString& reason)
{
    m_hint->tableFailed();
    m_reviewLaunch->tableFailed();
    showPlainMessage(this, tr("The best play cannot be worked out: ") + reason);
}

void TForm1::personActed()
{
    m_annotations->clearComputerCells();
}

void TForm1::ReviewLastGameClick()
{
    m_reviewLaunch->ask();
}

void TForm1::btnDoublerClick()
{
    if (!personMayPlay())
        return;
    personActed();
    m_session->toggleDoubler();
}

void TForm1::imageClick(int die)
{
    if (!personMayPlay())
        return;
    personActed();
    m_session->markDie(die);
}

void TForm1::imPlayerClick()
{
    // Between games currentPlayer may be no seat; the picture panel then gets an empty name
    // instead of a read outside playerNames.
    const int seat = m_gs.currentPlayer;
    m_picture->show(isSeat(seat) ? QString::fromLatin1(m_gs.playerNames[seat]) : QString());
}

void TForm1::New1Click()
{
    if (!m_table->mayLeaveForNewGame())
        return;
    m_picture->readAgain();
    m_session->askNewGame();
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

// An error in reading the roster ends the command, whereas a refusal is only reported and the
// dialog still opens. The dialog blocks in exec, and its playersChosen signal seats the players
// during that time, so playerCount is current when it is tested afterwards.
void TForm1::PickforPlay1Click()
{
    if (!m_table->mayLeaveForNewGame())
        return;
    const RosterRead roster = readRoster();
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
    // The test looks at who is seated, not at how the dialog ended: closing it without a choice
    // still leads to newGame if players were seated before.
    if (m_gs.playerCount == 0) {
        showMessage(kPickPlayersMessage);
        m_session->refresh();
    } else {
        m_session->newGame();
    }
}

// If the session seats nobody, the board's names, averages and picture stay as they are.
void TForm1::seatChosenPlayers(const SeatChoice& chosen)
{
    if (m_session->seatPlayers(chosen) > 0)
        showSeatedPlayers();
}

// Runs after a choice in the dialog and also as the online table's callback, so it relies on the
// game state alone. Seats without a name are skipped and their cells left untouched.
void TForm1::showSeatedPlayers()
{
    New1->setEnabled(true);
    // The picture on screen may belong to an earlier choice; the new one is read anew.
    m_picture->forgetShown();
    QStringList refusals; // histories that are no regular file, or too large
    for (int seat = 1; seat <= kSeats; ++seat) {
        const std::string& name = m_gs.playerNames[seat];
        if (name.empty())
            continue;
        // The name cell gets the first six characters, so "Computer" becomes "Comput"; a shorter
        // name is shown whole.
        showName(m_nameCell[seat], QString::fromLatin1(name.substr(0, 6)));
        QString refusal;
        setAverageText(seat, m_services->chosenAverage(seat, &refusal));
        // Several seats can meet the same refusal; it is kept once, and all of them appear in a
        // single message after the loop.
        if (!refusal.isEmpty() && !refusals.contains(refusal))
            refusals << refusal;
    }
    if (!refusals.isEmpty())
        showPlainMessage(this, refusals.join(QStringLiteral("\r\n")));
    setSeatChecked(1, true);
    btnRollDice->show();
    lblCurrPl->show();
    lblCP->show();
    imPlayer->show();
}

// Both actions are set by hand to act as a pair. Clicking the one already checked would otherwise
// uncheck it and leave neither on.
void TForm1::SoundOnClick()
{
    SoundOn->setChecked(true);
    SoundOff->setChecked(false);
}

void TForm1::SoundOffClick()
{
    SoundOn->setChecked(false);
    SoundOff->setChecked(true);
}

void TForm1::SColorClick()
{
    m_colours->choose();
}

void TForm1::RColorClick()
{
    m_colours->restore();
}

void TForm1::AboutClick()
{
    if (!m_about)
        return;
    // Set on each call, because setVersionInfo may come after the about box was handed over.
    m_about->setVersionText(tr("Version: ") + m_version.FileVersion);
    if (m_about->isVisible()) {
        m_about->raise();
        m_about->activateWindow();
    } else {
        m_about->show();
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The session may refuse, in which case the event is ignored and nothing has been stopped or
    // saved yet, so the game goes on as before.
    if (!m_session->mayClose()) {
        event->ignore();
        return;
    }
    m_computers->stop();
    m_services->stopReads();
    // Saved before the windows are hidden, while the board's position and maximised state can
    // still be read from a visible window.
    saveSettings();
    // The windows go at once; the closing sound then plays to its end.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->hide();
    }
    playSound(Sound::Tyfpy);
    event->accept();
}

void TForm1::saveSettings()
{
    // A maximised board keeps the place it had before it was maximised.
    if (!isMaximized() && !isFullScreen())
        m_settings->setBoardPosition(pos());
    // Puts the review's size into the settings, so it must precede the save that writes them out.
    m_reviewLaunch->rememberSize();
    m_settings->save();
}

} // namespace yomba
