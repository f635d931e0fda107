#pragma once

#include <QObject>
#include <QTimer>

#include <random>

#include "strategy/computer.h"

namespace yomba {

class GameSession;
class TableSeats;

// The computer at this computer's seat of an online table: when the seat's move is due it
// chooses, as the computer at a board does, and after its pause hands the move to the table.
class TableComputer : public QObject {
    Q_OBJECT
public:
    TableComputer(TableSeats& seats, const GameSession& session, strategy::ComputerLevel level,
                  int paceMs, QObject* parent = nullptr);

    // The strategy table once ready (kept by the caller); until then the rule of thumb plays.
    void setTable(const strategy::Strategy* table) { m_player.setTable(table); }
    void seed(std::uint64_t seed) { m_rng.seed(seed); }

private:
    void play();

    TableSeats& m_seats;
    const GameSession& m_session;
    strategy::ComputerPlayer m_player;
    std::mt19937_64 m_rng{std::random_device{}()};
    QTimer m_pause;
};

} // namespace yomba
