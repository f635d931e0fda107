/*
 * Turns the table panel's requests into one set of table seats at a time and passes the seats'
 * signals back to the panel. A new request replaces the earlier seats and uses up the transport
 * set beforehand, so a later table needs useTransport() again to get one.
 */
#include "boardtable.h"

#include "gamesession.h"
#include "tablepanel.h"
#include "tableseats.h"

namespace yomba {

BoardTable::BoardTable(GameSession& session, TablePanel& panel, std::function<void()> showSeated,
                       QObject* parent)
    : QObject(parent), m_session(session), m_panel(panel), m_showSeated(std::move(showSeated))
{
    connect(&panel, &TablePanel::tableRequested, this, &BoardTable::open);
    // Closes the seats but leaves them in the session until the next open() or the destructor.
    connect(&panel, &TablePanel::leaveRequested, this, [this] {
        if (m_seats)
            m_seats->close();
    });
}

BoardTable::~BoardTable()
{
    if (m_seats) {
        m_seats->close();
        m_session.removeSeatKind(*m_seats);
    }
}

void BoardTable::useTransport(std::unique_ptr<net::XmppTransport> transport)
{
    m_transport = std::move(transport);
}

void BoardTable::open(const TableRequest& request)
{
    // A table after a table: the seats of the last one leave the session with it.
    if (m_seats) {
        m_seats->close();
        // The session was handed a reference to these seats, so they are taken out before they are
        // destroyed.
        m_session.removeSeatKind(*m_seats);
        m_seats.reset();
    }
    m_seats = std::make_unique<TableSeats>(m_session, std::move(m_transport));
    m_session.addSeatKind(*m_seats);
    TableSeats& seats = *m_seats;
    // The cast relies on both enums numbering their phases alike.
    connect(&seats, &TableSeats::phaseChanged, &m_panel,
            [this](TableSeats::Phase phase) { m_panel.phaseChanged(TablePhase(int(phase))); });
    connect(&seats, &TableSeats::gathering, &m_panel, &TablePanel::gathering);
    connect(&seats, &TableSeats::gameStarted, &m_panel, [this] {
        m_showSeated();
        m_panel.gameStarted();
    });
    connect(&seats, &TableSeats::waiting, &m_panel, &TablePanel::waiting);
    connect(&seats, &TableSeats::seatDropped, &m_panel, &TablePanel::seatDropped);
    connect(&seats, &TableSeats::seatBack, &m_panel, &TablePanel::seatBack);
    connect(&seats, &TableSeats::failed, &m_panel, &TablePanel::failed);
    connect(&seats, &TableSeats::finished, &m_panel, &TablePanel::finished);
    // The signals are connected and the panel told before seats.open(), so that whatever is
    // emitted while opening reaches a prepared panel.
    m_panel.opened(request);
    seats.open(request);
}

} // namespace yomba
