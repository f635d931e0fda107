#pragma once

#include <QString>

#include "gamestate.h"

class QLabel;

namespace yomba {

// Over the player's picture once a game is over: who won, and with how much; hidden while a
// game runs.
class WinnerPanel {
public:
    WinnerPanel(const GameState& gs, QLabel* lblWinner) : m_gs(gs), m_label(lblWinner) {}

    void show();
    // Lines shown under who won (the best games the game entered); empty for none.
    void setMark(const QString& mark) { m_mark = mark; }

private:
    const GameState& m_gs;
    QLabel* m_label;
    QString m_mark;
};

} // namespace yomba
