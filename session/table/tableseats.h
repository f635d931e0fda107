#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

#include "seatkind.h"
#include "tableprotocol.h"
#include "tablerequest.h"
#include "xmpptransport.h"

namespace yomba {

class GameSession;

// The seats of an online table in one GameSession: every seat but this computer's own is played
// at another computer, its moves arriving from the table; this seat's moves (a person's clicks,
// or a computer's steps through playMove) are sent to the table and made when it agrees on
// them, through the same session calls, so that every board, sound and rule is the same as at
// one board. Undo is off at a table.
class TableSeats : public QObject, public SeatKind {
    Q_OBJECT
public:
    enum class Phase { Idle, Connecting, Gathering, Playing, Finished, Ended };

    // transport: the connection to use (a test's); null: the one the module makes.
    explicit TableSeats(GameSession& session, std::unique_ptr<net::XmppTransport> transport = {},
                        QObject* parent = nullptr);
    ~TableSeats() override;

    // Connects, joins (or hosts) the table, catches up and plays. False (with failed() told)
    // when the request cannot be made.
    bool open(const TableRequest& request);
    // Leaves the table; the board is the person's again.
    void close();

    Phase phase() const { return m_phase; }
    bool atTable() const { return m_phase == Phase::Gathering || m_phase == Phase::Playing; }
    // This computer's seat (1..6), 0 before the game starts.
    int mySeat() const;
    // A move of this seat is due and none is on its way.
    bool myMoveDue() const;
    // The seat the table waits for (0: none, or this seat).
    int waitingFor() const;
    const net::TableProtocol& protocol() const { return *m_protocol; }

    // This seat's move: sent to the table, made when the room brings it back. False when it is
    // not this seat's move or the move is not legal.
    bool playMove(const net::TableMove& move);
    // The move the board shows now: the dice marked and the doubler as armed; a score in row.
    net::TableMove rollNow() const;
    net::TableMove scoreNow(int row) const;

    // SeatKind: the table holds every seat but this computer's own while a game runs there.
    bool holds(int seat) const override;
    bool acting() const override { return m_acting; }

signals:
    void phaseChanged(TableSeats::Phase phase);
    // While gathering: seats joined so far (the host's counting) and seats wanted.
    void gathering(int joined, int wanted);
    // The game began at the table (the seats are on the board).
    void gameStarted();
    // The table waits for this seat's entry (0: for none, or for this computer's).
    void waiting(int seat);
    void seatDropped(int seat);
    void seatBack(int seat);
    // The game ended without a finish (forfeit, leave or cheat), or the table could not be
    // reached or kept: what happened, in a sentence for the player.
    void failed(TableFailure failure, const QString& message);
    // Every seat finished.
    void finished();

private:
    class Events;
    friend class Events;
    // implementation members follow in the .cpp's order
    GameSession& m_session;
    std::unique_ptr<net::XmppTransport> m_transport;
    std::unique_ptr<Events> m_events;
    std::unique_ptr<net::TableProtocol> m_protocol;
    TableRequest m_request;
    Phase m_phase = Phase::Idle;
    bool m_acting = false;
    QTimer m_timeout;
};

} // namespace yomba
