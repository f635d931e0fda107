/*
 * Plays the seat by itself: moveDue from the seats starts a single-shot pause, and when that runs
 * out the strategy's steps are folded into one net::TableMove for playMove(). The session is only
 * read, so the board changes once the table has agreed on the move, not here.
 */
#include "tablecomputer.h"

#include "gamesession.h"
#include "tableseats.h"

namespace yomba {

TableComputer::TableComputer(TableSeats& seats, const GameSession& session,
                             strategy::ComputerLevel level, int paceMs, QObject* parent)
    : QObject(parent), m_seats(seats), m_session(session), m_player(level)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(std::max(0, paceMs));
    connect(&m_pause, &QTimer::timeout, this, &TableComputer::play);
    connect(&seats, &TableSeats::moveDue, &m_pause, qOverload<>(&QTimer::start));
}

void TableComputer::play()
{
    // The table may have moved on or ended during the pause, so the turn is checked again.
    if (!m_seats.myMoveDue())
        return;
    const GameState& gs = m_session.state();
    net::TableMove move;
    // Marks and doubler already pending on the board are the starting point the steps add to.
    move.marks = gs.rollFlags;
    move.doubler = gs.doublerPending;
    for (const strategy::ComputerStep& step : m_player.nextSteps(gs, m_rng)) {
        switch (step.kind) {
        case strategy::ComputerStep::Kind::MarkDie:
            move.marks[static_cast<std::size_t>(step.die)] = true;
            break;
        case strategy::ComputerStep::Kind::ToggleDoubler:
            move.doubler = !move.doubler;
            break;
        case strategy::ComputerStep::Kind::Roll:
            move.kind = net::TableMove::Kind::Roll;
            break;
        case strategy::ComputerStep::Kind::Score:
            move.kind = net::TableMove::Kind::Score;
            move.row = step.row;
            break;
        }
    }
    m_seats.playMove(move);
}

} // namespace yomba
