#pragma once

#include "board.h"
#include "gamestate.h"

class QLabel;

namespace yomba {

class ComputerSeats;
class GameSession;

// What the board says during a computer's turn: its level, how it plays now and the steps it
// took, over the player's picture; and the expected score it shows as a computer seat's average.
class ComputerPanel {
public:
    // The averages go to the session's board through its view.
    ComputerPanel(GameSession& session, const ComputerSeats& computers, QLabel* lblComputer,
                  QLabel* lblHint);

    // Shown while a computer plays the current seat, hidden otherwise.
    void show();
    // The average cell of each computer seat: its expected score as its play stands.
    void showAverages();

    void tableProgress(double fraction);
    void tableReady();

private:
    const GameState& m_gs;
    GameSession& m_session;
    const ComputerSeats& m_computers;
    QLabel* m_label;
    QLabel* m_hintLabel;
    double m_strategyProgress = 0; // of the table being worked out
};

} // namespace yomba
