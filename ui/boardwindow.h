#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board.h"
#include "gamestate.h"
#include "vinfof.h"

class QAction;
class QColorDialog;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace yomba {

class Advisor;
class ComputerSeats;
class PictureBox;
class ReviewWindow;
class ScoreCell;
class SeatMark;
class TAboutBox;
class TForm2;
class TForm3;
class TForm4;

// The board: one window for all players. It turns clicks and keys into engine calls and
// mirrors the game state into its widgets through the Board interface.
class TForm1 : public QMainWindow, public Board {
    Q_OBJECT
public:
    explicit TForm1(GameState& gs, QWidget* parent = nullptr);
    ~TForm1() override;

    // The dialogs are created after the board; until they are handed over, the commands that
    // open them do nothing.
    void setWindows(TForm2* form2, TAboutBox* about, TForm3* form3, TForm4* form4);
    void setVersionInfo(const VersionInfo& info);

    void seedRandom(quint32 seed);
    // Test seam: while set, randomInt(high) returns source(high).
    void setRandomSource(std::function<int(int)> source);

    // Seats 1..6, rows 1..17.
    ScoreCell* cell(int seat, int row) const;
    bool keyPreview() const { return m_keyPreview; }
    // The colour chooser, built on first use: start-up does not pay for a hidden dialog.
    QColorDialog* colorDialog();

    // The player whose picture imPlayer holds; empty at start.
    QString shownPicture;

    // Board: view.
    void setCellText(int seat, int row, const std::string& text) override;
    void setCategoryCellsEnabled(int seat, bool enabled) override;
    void setSeatVisible(int seat, bool visible) override;
    void setSeatChecked(int seat, bool checked) override;
    void setAverageText(int seat, const std::string& text) override;
    void setCurrentPlayerName(const std::string& name) override;
    void showPlayerPicture(const std::string& name) override;
    void setDumpersLeft(bool visible, const std::string& text) override;
    void setDoublerVisible(bool visible) override;
    void setDoublerCaption(const std::string& caption) override;
    void showRollButton(bool enabled, const std::string& caption) override;
    void showDie(int die, int face, int colour) override;
    void setDieVisible(int die, bool visible) override;
    void setMenuEnabled(MenuCommand command, bool enabled) override;
    void focusForKeys() override;

    // Board: services.
    void play(Sound sound) override;
    int randomInt(int high) override;
    bool recordGame(int seat, std::int32_t total) override;
    std::string averageText(int seat) override;
    void showStatBoard(int seat, StatBoardMode mode) override;
    bool askQuitConfirmation(const std::string& text) override;
    void showMessage(const std::string& text) override;

    // Handlers.
    void btnRollDiceClick();
    void btnDoublerClick();
    void imageClick(int die); // Image1Click ... Image5Click
    void imPlayerClick();
    // A player's picture has been decoded: shown when it is the current player's.
    void pictureDecoded(const QString& name);
    void New1Click();
    void Exit1Click();
    void AddaPlayer1Click();
    void PickforPlay1Click();
    void SoundOnClick();
    void SoundOffClick();
    void SColorClick();
    void RColorClick();
    void DisplayStatBoardClick();
    void AboutClick();
    void UndoScoreClick();
    void ShowPreviewClick();
    void HowToPlayClick();
    // Options > Hint: the best play for the position on the board, shown beside it; while the
    // strategy table is being got, how far that is.
    void HintClick();
    // Game > Review Last Game, and the button offered when a game ends.
    void ReviewLastGameClick();
    // The player selection's "&Okay, I'm done. ": its six seat lists' choices (empty: none)
    // become the players, and the board shows them.
    void seatChosenPlayers(const SeatChoice& chosen);

    // Controls by their design names.
    QLabel* Label1 = nullptr;
    QLabel* lblPName = nullptr;
    QLabel* lblPAvg = nullptr;
    QPushButton* btnRollDice = nullptr;
    QPushButton* btnDoubler = nullptr;
    PictureBox* imPlayer = nullptr;
    QLabel* lblCurrPl = nullptr;
    QLabel* lblCP = nullptr;
    QLabel* txtDumpersLeft = nullptr;
    QLineEdit* Edit1 = nullptr;
    QMenu* Game1 = nullptr;
    QMenu* Players1 = nullptr;
    QMenu* Sounds1 = nullptr;
    QMenu* Options = nullptr;
    QAction* New1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* AddaPlayer1 = nullptr;
    QAction* PickforPlay1 = nullptr;
    QAction* SoundOn = nullptr;
    QAction* SoundOff = nullptr;
    QAction* SColor = nullptr;
    QAction* RColor = nullptr;
    QAction* DisplayStatBoard = nullptr;
    QAction* About = nullptr;
    QAction* UndoScore = nullptr;
    QAction* ShowPreview = nullptr;
    QAction* HowToPlay = nullptr;
    QAction* Hint = nullptr;
    QAction* ReviewLastGame = nullptr;
    QLabel* lblHint = nullptr;
    QPushButton* btnReview = nullptr;
    QMenu* ComputerSpeedMenu = nullptr;
    QAction* SpeedSlow = nullptr;
    QAction* SpeedNormal = nullptr;
    QAction* SpeedFast = nullptr;
    QAction* SpeedInstant = nullptr;
    // Over the picture of a seat the computer plays: its level and how it plays now.
    QLabel* lblComputer = nullptr;
    // Over the picture once a game is over: who won, and with how much.
    QLabel* lblWinner = nullptr;

    // The strategy, the hint and the decisions kept for the review.
    Advisor* advisor() const { return m_advisor; }
    // The review window once opened; nullptr before.
    ReviewWindow* reviewWindow() const { return m_review; }
    // The seats the computer plays.
    ComputerSeats* computerSeats() const { return m_computers; }

    // The row of the current player that Space would score, 0 for none.
    int highlightedRow() const { return m_highlightRow; }
    // Brings everything the engine does not draw itself up to date with the game: the score
    // preview, the current seat's column, the doubled cells, the keyboard's row, the names
    // read by screen readers, and whether Undo is offered.
    void refreshAnnotations();
    QColorDialog* ColorDialog1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildBoard(QWidget* client);
    void fitDumpersLabel();
    bool FormKeyPress(QObject* receiver, QKeyEvent* event);
    void paintAllWindows(const QColor& colour);
    void showName(QLineEdit* cell, const QString& name);
    void showSeatedPlayers();
    void showPictureOf(const QString& name);
    // A score as a click on the cell gives it; from the mouse and from Space alike.
    void scoreFromBoard(int seat, int row);
    void moveHighlight(int step);
    void updateAccessibleNames();
    // Input that reached the board while a score or a roll ran (held back by synchronous
    // sounds and modal windows) is meant for what the player saw then, not for the new turn:
    // it is thrown away. Called after every score and roll.
    void dropPendingInput();
    void showHint();
    void clearHint();
    void showHintText(const QString& text);
    void strategyProgress(double fraction);
    void strategyReady();
    void strategyFailed(const QString& reason);
    void openReview();
    // A person's clicks and keys on the cells, dice, Roll Dice and the doubler count only when
    // no computer is playing (the computer's own steps go through the same handlers).
    bool personMayPlay() const;
    void showComputerPanel();
    // A person did something at his turn (a roll, a click, a key): the marks of the cells the
    // computer filled since the last person acted go.
    void personActed();
    void showComputerCells();
    void showWinner();
    // Whether a key is the shortcut of one of the board's commands, pressed in the board.
    bool isCommandShortcut(QObject* receiver, const QKeyEvent* event) const;
    // The average cell of each computer seat: its expected score as its play stands.
    void showComputerAverages();
    // What the hint on show depends on: the game, the seat, the dice, the rolls, the doubler.
    QString positionKey() const;

    GameState& m_gs;
    TForm2* m_form2 = nullptr;
    TAboutBox* m_about = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    VersionInfo m_version;
    QRandomGenerator m_random;
    std::function<int(int)> m_randomSource;
    bool m_keyPreview = false;
    QString m_pictureWanted; // the player whose picture was last asked for
    bool m_droppingInput = false;
    QColor m_chosenColour = Qt::black;
    // The key press last seen by the filter and its first receiver: the same event comes
    // back for each parent it propagates to.
    const QEvent* m_lastKey = nullptr;
    QPointer<QObject> m_lastKeyReceiver;

    std::array<std::array<ScoreCell*, kRows + 1>, kSeats + 1> m_cells{};
    std::array<QRadioButton*, kSeats + 1> m_seatRadio{};
    std::array<QLineEdit*, kSeats + 1> m_nameCell{};
    std::array<QLineEdit*, kSeats + 1> m_avgCell{};
    std::array<PictureBox*, kDice + 1> m_dieImage{};
    // The game (gamesStarted, from 1) whose record failed, by seat: that game is not on file.
    std::array<std::uint32_t, kSeats + 1> m_unrecordedGame{};
    SeatMark* m_seatMark = nullptr;
    QWidget* m_howToPlay = nullptr;
    int m_highlightRow = 0;
    int m_highlightSeat = 0; // the seat and game the keyboard's row was chosen in
    std::uint32_t m_highlightGame = 0;
    // The cells (seat, row) the computer filled since a person last acted, in this game.
    std::vector<std::pair<int, int>> m_computerCells;
    std::uint32_t m_computerCellsGame = 0;

    Advisor* m_advisor = nullptr;
    ReviewWindow* m_review = nullptr;
    ComputerSeats* m_computers = nullptr;
    double m_strategyProgress = 0; // of the table being worked out
    bool m_hintWanted = false;     // asked for while the table was not there
    bool m_reviewWanted = false;   // likewise
    QString m_hintKey;             // positionKey() of the hint on show; empty for none
};

} // namespace yomba
