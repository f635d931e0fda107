#pragma once

#include <QString>

#include "boardlayout.h"

class QAction;
class QLabel;

namespace yomba {

class Advisor;
class ComputerSeats;

// The hint over the player's picture: asks the advisor for the strategy table, tells how far it
// is, shows the best play with its marks on the dice and rows (in a game of several seats with
// the chance to win, once it is known), and clears it when play moves on.
class HintPanel {
public:
    HintPanel(const GameState& gs, Advisor& advisor, const ComputerSeats& computers,
              QLabel* lblHint, QAction* hintCommand, const DieImages& dice, const CellGrid& cells);

    // Options > Hint: the hint now, or once the table is there.
    void ask();
    void show();
    void clear();
    // The hint on show no longer fits the position: it goes.
    void clearIfMoved();

    void tableProgress(double fraction);
    void tableReady();
    void tableFailed() { m_hintWanted = false; }
    void futuresReady();

private:
    void showText(const QString& text);
    // What the hint on show depends on: the game, the seat, the dice, the rolls, the doubler.
    QString positionKey() const;

    const GameState& m_gs;
    Advisor& m_advisor;
    const ComputerSeats& m_computers;
    QLabel* m_label;
    QAction* m_command;
    const DieImages& m_dice;
    const CellGrid& m_cells;
    bool m_hintWanted = false; // asked for while the table was not there
    QString m_hintKey;         // positionKey() of the hint on show; empty for none
};

} // namespace yomba
