#pragma once

#include <QString>

#include <array>

#include "gamestate.h"

class QColor;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace yomba {

class PictureBox;
class ScoreCell;

// Where the board's controls sit and how they look: the row table, the seat columns, the dice
// and the panels over the player's picture. The board builds itself from these and wires them.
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

// An autosized label of the window's default font unless a font is given.
QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, const char* caption);
// The labels left of seat 1, one a row.
void makeRowLabels(QWidget* client);
QRadioButton* makeSeatRadio(QWidget* client, int seat);
QLineEdit* makeNameCell(QWidget* client, int seat);
QLineEdit* makeAverageCell(QWidget* client, int seat);
ScoreCell* makeScoreCell(QWidget* client, int seat, int row);
PictureBox* makeDieImage(QWidget* client, int die);
// A framed, hidden panel of text over the player's picture.
QLabel* makePanel(QWidget* client, const char* name, const QString& accessibleName,
                  const QColor& background);

} // namespace yomba
