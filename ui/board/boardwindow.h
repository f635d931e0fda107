#pragma once

#include <QColor>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "board.h"
#include "boardlayout.h"
#include "boardservices.h"
#include "picturepanel.h"
#include "sizeladder.h"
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
class BoardColours;
class CardAnnotations;
class ComputerPanel;
class ComputerSeats;
class GameSession;
class GameSettings;
class HintPanel;
class KeyRouter;
class ReviewLaunch;
class ReviewWindow;
class SeatMark;
class BoardTable;
class TablePanel;
class WinnerPanel;
class BestGames;
class TAboutBox;
class TForm2;
class TForm3;
class TForm4;

// The board: one window for all players. It turns clicks and keys into engine calls and
// mirrors the game state into its widgets through the Board interface; the hint, the computer's
// panel, the card's annotations, the keys and the services are rooms of their own it owns.
class TForm1 : public QMainWindow, public Board, public BoardLayout {
    Q_OBJECT
public:
    explicit TForm1(GameState& gs, QWidget* parent = nullptr);
    ~TForm1() override;

    // The dialogs are created after the board; until they are handed over, the commands that
    // open them do nothing.
    void setWindows(TForm2* form2, TAboutBox* about, TForm3* form3, TForm4* form4);
    void setVersionInfo(const VersionInfo& info);

    void seedRandom(quint32 seed) { m_services->seedRandom(seed); }
    // Test seam: while set, randomInt(high) returns source(high).
    void setRandomSource(std::function<int(int)> source)
    {
        m_services->setRandomSource(std::move(source));
    }

    // Seats 1..6, rows 1..17.
    ScoreCell* cell(int seat, int row) const;
    bool keyPreview() const;
    // The colour chooser, built on first use: start-up does not pay for a hidden dialog.
    QColorDialog* colorDialog();

    // Board: view.
    void setCellText(int seat, int row, const std::string& text) override;
    void setCategoryCellsEnabled(int seat, bool enabled) override;
    void setSeatVisible(int seat, bool visible) override;
    void setSeatChecked(int seat, bool checked) override;
    void setAverageText(int seat, const std::string& text) override;
    void setCurrentPlayerName(const std::string& name) override;
    void showPlayerPicture(const std::string& name) override;
    void setDumpersLeft(bool visible, const Caption& text) override;
    void setDoublerVisible(bool visible) override;
    void setDoublerCaption(const Caption& caption) override;
    void showRollButton(bool enabled, const Caption& caption) override;
    void showDie(int die, int face, int colour) override;
    void setDieVisible(int die, bool visible) override;
    void setMenuEnabled(MenuCommand command, bool enabled) override;
    void focusForKeys() override;

    // Board: services, handed to m_services.
    void play(Sound sound) override { m_services->play(sound); }
    int randomInt(int high) override { return m_services->randomInt(high); }
    bool recordGame(int seat, std::int32_t total) override
    {
        return m_services->recordGame(seat, total);
    }
    std::string averageText(int seat) override { return m_services->averageText(seat); }
    void showStatBoard(int seat, StatBoardMode mode) override
    {
        m_services->showStatBoard(seat, mode);
    }
    QuitAnswer askQuitConfirmation(const std::string& text) override
    {
        return m_services->askQuitConfirmation(text);
    }
    void showMessage(const std::string& text) override { m_services->showMessage(text); }

    // Handlers.
    void btnRollDiceClick();
    void btnDoublerClick();
    void imageClick(int die); // Image1Click ... Image5Click
    void imPlayerClick();
    void New1Click();
    void Exit1Click();
    void AddaPlayer1Click();
    void PickforPlay1Click();
    void SoundOnClick();
    void SoundOffClick();
    void SColorClick();
    void RColorClick();
    void DisplayStatBoardClick() { m_services->showStatBoardFromMenu(); }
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

    // The strategy, the hint and the decisions kept for the review.
    Advisor* advisor() const { return m_advisor; }
    // The review window once opened; nullptr before.
    ReviewWindow* reviewWindow() const;
    // The seats the computer plays.
    ComputerSeats* computerSeats() const { return m_computers; }
    // The options remembered from run to run, read when the board is made.
    GameSettings& settings() const { return *m_settings; }

    // The board's size steps and place (see SizeLadder); the picture shown (see PicturePanel).
    SizeLadder& sizes() const { return *m_sizes; }
    int sizeStep() const { return m_sizes->step(); }
    void setSizeStep(int step) { m_sizes->setStep(step); }
    double sizeFactor() const { return m_sizes->factor(); }
    const QString& shownPicture() const { return m_picture->shownPicture(); }
    PicturePanel& picture() const { return *m_picture; }

    // The row of the current player that Space would score, 0 for none.
    int highlightedRow() const;
    // The game as it runs: every move of the board's and of the computer's goes through it.
    GameSession& session() const { return *m_session; }
    // The online table on the board: its line, and the slots its seats connect to.
    TablePanel& table() const { return *m_table; }
    BoardTable& online() const { return *m_online; }

signals:
    // SizeLadder::stepChanged, for whoever holds the board.
    void sizeStepChanged(int step);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void wire(); // the commands and controls to their handlers
    void showSeatedPlayers();
    // A score as a click on the cell gives it; from the mouse and from Space alike.
    void scoreFromBoard(int seat, int row);
    void strategyProgress(double fraction);
    void strategyReady();
    void strategyFailed(const QString& reason);
    void futuresReady();
    // A person's clicks and keys on the cells, dice, Roll Dice and the doubler count only when
    // the session lets the person here act (no seat of another kind plays now).
    bool personMayPlay() const;
    // The rooms follow the session's signals.
    void followSession();
    // The commands that follow the game: Undo, Hint, Review Last Game and its button.
    void showCommands();
    // A person did something at his turn (a roll, a click, a key): the marks of the cells the
    // computer filled since the last person acted go.
    void personActed();
    // The board's place and the review's size into the settings, and the settings to their file.
    void saveSettings();

    GameState& m_gs;
    TForm2* m_form2 = nullptr;
    TAboutBox* m_about = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    VersionInfo m_version;

    QWidget* m_howToPlay = nullptr;
    SizeLadder* m_sizes = nullptr;

    GameSession* m_session = nullptr;
    Advisor* m_advisor = nullptr;
    ComputerSeats* m_computers = nullptr;
    BestGames* m_bestGames = nullptr;

    std::unique_ptr<GameSettings> m_settings;
    std::unique_ptr<BoardServices> m_services;
    std::unique_ptr<HintPanel> m_hint;
    std::unique_ptr<ComputerPanel> m_computerPanel;
    std::unique_ptr<CardAnnotations> m_annotations;
    std::unique_ptr<KeyRouter> m_keys;
    std::unique_ptr<WinnerPanel> m_winner;
    std::unique_ptr<ReviewLaunch> m_reviewLaunch;
    std::unique_ptr<BoardColours> m_colours;
    std::unique_ptr<PicturePanel> m_picture;
    TablePanel* m_table = nullptr;
    BoardTable* m_online = nullptr;
};

} // namespace yomba
