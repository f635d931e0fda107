#pragma once

#include <QString>

#include <array>

#include "gamestate.h"

class QAction;
class QColor;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

namespace yomba {

class ComputerSeats;
class PictureBox;
class ScoreCell;
class SeatMark;

constexpr int kClientWidth = 611;
constexpr int kClientHeight = 459;
constexpr int kColumnStep = 52;

// The board's cells by seat 1..6 and row 1..17, and its dice 1..5; index 0 is unused.
using CellGrid = std::array<std::array<ScoreCell*, kRows + 1>, kSeats + 1>;
using SeatCells = std::array<QLineEdit*, kSeats + 1>;
using DieImages = std::array<PictureBox*, kDice + 1>;

inline QString latin1(const char* text)
{
    return QString::fromLatin1(text);
}

inline bool isSeat(int seat)
{
    return seat >= 1 && seat <= kSeats;
}

inline bool isDie(int die)
{
    return die >= 1 && die <= kDice;
}

// The first six characters of a name, in a smaller size of the cell's font where they would
// not fit its width.
void showName(QLineEdit* cell, const QString& name);

// The board's controls by their design names, and how they are built: the menus, the row
// labels, the seat columns, the dice, the buttons and the panels over the player's picture.
class BoardLayout {
public:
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
    QAction* PlayOnline1 = nullptr;
    QLabel* lblHint = nullptr;
    QPushButton* btnReview = nullptr;
    QMenu* ComputerSpeedMenu = nullptr;
    QAction* SpeedSlow = nullptr;
    QAction* SpeedNormal = nullptr;
    QAction* SpeedFast = nullptr;
    QAction* SpeedInstant = nullptr;
    // The board's size: a step larger, a step smaller, the designed size.
    QAction* ZoomIn = nullptr;
    QAction* ZoomOut = nullptr;
    QAction* ZoomReset = nullptr;
    // Over the picture of a seat the computer plays: its level and how it plays now.
    QLabel* lblComputer = nullptr;
    // Over the picture once a game is over: who won, and with how much.
    QLabel* lblWinner = nullptr;

protected:
    // The menu bar of window; the speed items set the computers' speed.
    void buildMenu(QMainWindow* window, ComputerSeats& computers);
    void buildBoard(QWidget* client);
    void fitDumpersLabel();

    CellGrid m_cells{};
    std::array<QRadioButton*, kSeats + 1> m_seatRadio{};
    SeatCells m_nameCell{};
    SeatCells m_avgCell{};
    DieImages m_dieImage{};
    SeatMark* m_seatMark = nullptr;
};

// The caption of a row's label on the board (1..17), from the table the board builds its
// labels from.
QString boardRowCaption(int row);

} // namespace yomba
