#pragma once

#include "gamestate.h"

class QLabel;

namespace yomba {

// Over the player's picture once a game is over: who won, and with how much; hidden while a
// game runs.
class WinnerPanel {
public:
    WinnerPanel(const GameState& gs, QLabel* lblWinner) : m_gs(gs), m_label(lblWinner) {}

    void show();

private:
    const GameState& m_gs;
    QLabel* m_label;
};

} // namespace yomba
