#pragma once

#include <QColor>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "board.h"
#include "boardlayout.h"
#include "vinfof.h"

class QAction;
class QColorDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace yomba {

class Advisor;
class BoardServices;
class CardAnnotations;
class ComputerPanel;
class ComputerSeats;
class HintPanel;
class KeyRouter;
class ReviewWindow;
class SeatMark;
class TAboutBox;
class TForm2;
class TForm3;
class TForm4;

// The board: one window for all players. It turns clicks and keys into engine calls and
// mirrors the game state into its widgets through the Board interface; the hint, the computer's
// panel, the card's annotations, the keys and the services are rooms of their own it owns.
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
    bool keyPreview() const;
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

    // Board: services, handed to m_services.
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
    int highlightedRow() const;
    // Brings everything the engine does not draw itself up to date with the game: the score
    // preview, the current seat's column, the doubled cells, the keyboard's row, the names
    // read by screen readers, and whether Undo is offered.
    void refreshAnnotations();
    QColorDialog* ColorDialog1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildBoard(QWidget* client);
    void fitDumpersLabel();
    void paintAllWindows(const QColor& colour);
    void showName(QLineEdit* cell, const QString& name);
    void showSeatedPlayers();
    void showPictureOf(const QString& name);
    // A score as a click on the cell gives it; from the mouse and from Space alike.
    void scoreFromBoard(int seat, int row);
    void strategyProgress(double fraction);
    void strategyReady();
    void strategyFailed(const QString& reason);
    void openReview();
    // A person's clicks and keys on the cells, dice, Roll Dice and the doubler count only when
    // no computer is playing (the computer's own steps go through the same handlers).
    bool personMayPlay() const;
    // A person did something at his turn (a roll, a click, a key): the marks of the cells the
    // computer filled since the last person acted go.
    void personActed();
    void showWinner();

    GameState& m_gs;
    TForm2* m_form2 = nullptr;
    TAboutBox* m_about = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    VersionInfo m_version;
    QString m_pictureWanted; // the player whose picture was last asked for
    QColor m_chosenColour = Qt::black;

    CellGrid m_cells{};
    std::array<QRadioButton*, kSeats + 1> m_seatRadio{};
    SeatCells m_nameCell{};
    SeatCells m_avgCell{};
    DieImages m_dieImage{};
    SeatMark* m_seatMark = nullptr;
    QWidget* m_howToPlay = nullptr;

    Advisor* m_advisor = nullptr;
    ReviewWindow* m_review = nullptr;
    ComputerSeats* m_computers = nullptr;
    bool m_reviewWanted = false; // asked for while the table was not there

    std::unique_ptr<BoardServices> m_services;
    std::unique_ptr<HintPanel> m_hint;
    std::unique_ptr<ComputerPanel> m_computerPanel;
    std::unique_ptr<CardAnnotations> m_annotations;
    std::unique_ptr<KeyRouter> m_keys;
};

} // namespace yomba
