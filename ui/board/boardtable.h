#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "tablerequest.h"
#include "xmpptransport.h"

namespace yomba {

class GameSession;
class TablePanel;
class TableSeats;

// The board at an online table: the table's seats in the board's session, made when the player
// first asks for a table (the network module is loaded then, not before), and told on the
// board's table line.
class BoardTable : public QObject {
    Q_OBJECT
public:
    // showSeated: the board shows the players seated (names, pictures, averages).
    BoardTable(GameSession& session, TablePanel& panel, std::function<void()> showSeated,
               QObject* parent = nullptr);
    ~BoardTable() override;

    // The table's seats; null until a table was asked for.
    TableSeats* seats() const { return m_seats.get(); }
    // The connection the next table uses (a test's); without one, the network module's.
    void useTransport(std::unique_ptr<net::XmppTransport> transport);

private:
    void open(const TableRequest& request);

    GameSession& m_session;
    TablePanel& m_panel;
    std::function<void()> m_showSeated;
    std::unique_ptr<net::XmppTransport> m_transport;
    std::unique_ptr<TableSeats> m_seats;
};

} // namespace yomba
