#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

#include "gamesession.h"
#include "seatkind.h"
#include "tableprotocol.h"
#include "tablerequest.h"
#include "xmpptransport.h"

namespace yomba {

// The seats of an online table in one GameSession: every seat but this computer's own is played
// at another computer, its moves arriving from the table; this seat's moves (a person's clicks,
// or a computer's steps through playMove) are sent to the table and made when it agrees on
// them, through the same session calls, so that every board, sound and rule is the same as at
// one board. Undo is off at a table.
class TableSeats : public QObject, public SeatKind, public MoveRelay {
    Q_OBJECT
public:
    enum class Phase { Idle, Connecting, Gathering, Playing, Finished, Ended };

    // transport: the connection to use (a test's); null: the one the module makes.
    explicit TableSeats(GameSession& session, std::unique_ptr<net::XmppTransport> transport = {},
                        QObject* parent = nullptr);
    ~TableSeats() override;

    // Connects, joins (or hosts) the table, catches up and plays. False (with failed() told)
    // when the request cannot be made.
    bool open(const TableRequest& asked);
    // Leaves the table; the board is the person's again.
    void close();

    Phase phase() const { return m_phase; }
    bool atTable() const
    {
        return m_phase == Phase::Connecting || m_phase == Phase::Gathering ||
               m_phase == Phase::Playing;
    }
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

    // SeatKind: the table holds every seat but this computer's own from the table's start until
    // it is closed.
    bool holds(int seat) const override;
    bool acting() const override { return m_acting; }
    // MoveRelay: the person's roll and score at the table are sent to it.
    bool relays() const override;
    void relayRoll() override;
    void relayScore(int seat, int row) override;

    // Payloads that were not entries of this table, in a sentence each (for the record).
    QStringList ignored() const { return m_ignored; }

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
    // This seat's move is due (playMove takes it).
    void moveDue();
    // This seat sent the transcript's entry (numbered from 1); the table took an entry.
    void entrySent(int entry);
    void entryTaken(int entry);
    // The room's archive has been read since the room was entered: the seat is up to date.
    void caughtUp();

private:
    class Events;
    friend class Events;
    void online(bool resumed);
    void transportFailed(net::XmppFailure failure, const QString& reason);
    void roomJoined();
    void roomFailed(const QString& condition, const QString& text);
    void occupantJoined(const QString& nick, const QString& realJid, bool owner);
    void occupantLeft(const QString& nick);
    void payloadCame(const QString& nick, const QString& stanzaId, const QByteArray& payload,
                     bool fromArchive);
    void archiveDone(const QString& lastId);
    void offerCame(const QString& nick, const net::SeatInfo& offer);
    void startWhenFull();
    // Makes what the table agreed on, ends or goes on, and sends this seat's entry when due.
    void advance();
    void applyAgreed();
    // Makes one agreed move on the board; false when the board's game went apart.
    bool make(const net::AgreedMove& agreed);
    static QString wentApart();
    void timedOut();
    void end(TableFailure failure, const QString& message);
    void post(const QByteArray& entry);
    void setPhase(Phase phase);
    int seatOfNick(const QString& nick) const;
    void logEntry(const QString& stanzaId, const QByteArray& payload);
    void replayOwnLog();

    GameSession& m_session;
    std::unique_ptr<net::XmppTransport> m_transport;
    std::unique_ptr<Events> m_events;
    std::unique_ptr<net::TableProtocol> m_protocol;
    TableRequest m_request;
    Phase m_phase = Phase::Idle;
    bool m_acting = false;
    QTimer m_timeout;
    QString m_lastId;                    // the room's archive id of the last entry taken
    bool m_caughtUp = false;             // the archive has been read since the room was entered
    bool m_offered = false;              // this seat's offer to sit is sent
    bool m_startSent = false;            // the host's start is sent
    bool m_replaying = false;            // reading the seat's own log back
    std::vector<net::SeatInfo> m_offers; // the host's: the seats offered, in order
    QHash<QString, QString> m_occupants; // nick -> account, as the room shows them
    QSet<int> m_seen;                    // seats seen in the room
    QSet<QString> m_owners;              // nicks the room says own it
    int m_postedAt = 0;   // the transcript's length when this seat last sent an entry
    int m_timedEntry = 0; // the transcript's length when the seat due began its time
    QStringList m_ignored;
};

} // namespace yomba
