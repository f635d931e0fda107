/*
 * Keeps this board in step with an online table through a shared sequence of entries. A click or
 * the computer's move goes to playMove(), which sends it to the room and leaves the board alone;
 * when the room delivers it, payloadCame() has the protocol accept it, and advance() makes the
 * agreed moves on the session, closes a finished or broken game, and posts or announces what is
 * due. open() must come first: it resets the state, replays the seat's log and connects. Until
 * archiveDone() sets m_caughtUp, this seat posts neither move nor reveal.
 */
#include "tableseats.h"

#include <QFile>

#include "gamesession.h"
#include "tablerequest.h"

namespace yomba {

using net::Accepted;
using net::AgreedMove;
using net::TableMove;
using net::TableProtocol;
using net::Verdict;

namespace {

QString seatName(const TableProtocol& table, int seat)
{
    const auto& seats = table.seats();
    if (seat < 1 || seat > static_cast<int>(seats.size()))
        return QStringLiteral("seat %1").arg(seat);
    return seats[static_cast<std::size_t>(seat - 1)].name;
}

} // namespace

// The transport's events, handed to the seats' own handlers.
class TableSeats::Events final : public net::XmppEvents {
public:
    explicit Events(TableSeats& seats) : m_seats(seats) {}
    void online(bool resumed) override { m_seats.online(resumed); }
    void failed(net::XmppFailure failure, const QString& reason) override
    {
        m_seats.transportFailed(failure, reason);
    }
    void dropped(const QString&) override {}
    void roomJoined(const QString& room) override
    {
        if (room == m_seats.m_request.table)
            m_seats.roomJoined();
    }
    void roomFailed(const QString& room, const QString& condition, const QString& text) override
    {
        if (room == m_seats.m_request.table)
            m_seats.roomFailed(condition, text);
    }
    void occupantJoined(const QString& room, const QString& nick, const QString& realJid,
                        bool owner) override
    {
        if (room == m_seats.m_request.table)
            m_seats.occupantJoined(nick, realJid, owner);
    }
    void occupantLeft(const QString& room, const QString& nick) override
    {
        if (room == m_seats.m_request.table)
            m_seats.occupantLeft(nick);
    }
    void payload(const QString& room, const QString& nick, const QString& stanzaId,
                 const QByteArray& payload, bool fromArchive) override
    {
        if (room == m_seats.m_request.table)
            m_seats.payloadCame(nick, stanzaId, payload, fromArchive);
    }
    void archiveDone(const QString& room, const QString& lastId) override
    {
        if (room == m_seats.m_request.table)
            m_seats.archiveDone(lastId);
    }
    void invited(const QString&, const QString&, const QString&) override {}

private:
    TableSeats& m_seats;
};

// transport may be null: open() then makes one and keeps it for later tables.
TableSeats::TableSeats(GameSession& session, std::unique_ptr<net::XmppTransport> transport,
                       QObject* parent)
    : QObject(parent), m_session(session), m_transport(std::move(transport)),
      m_events(std::make_unique<Events>(*this)), m_protocol(std::make_unique<TableProtocol>())
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &TableSeats::timedOut);
}

TableSeats::~TableSeats()
{
    // The transport is cut off from m_events first, so that nothing it still reports reaches a
    // half-destroyed object.
    if (m_transport)
        m_transport->setEvents(nullptr);
    m_session.setRelay(nullptr);
}

bool TableSeats::open(const TableRequest& asked)
{
    // A copy, since tableLogin() fills in an empty name. Login, secrets and transport are all
    // obtained before the table's state is reset, so a refusal up to there leaves the phase and
    // the last game as they were.
    TableRequest request = asked;
    if (m_phase != Phase::Idle && m_phase != Phase::Finished && m_phase != Phase::Ended)
        return false;
    QString why;
    const std::optional<net::XmppLogin> login = tableLogin(request, &why);
    if (!login) {
        emit failed(TableFailure::BadRequest, why);
        return false;
    }
    std::optional<net::SeatSecrets> secrets = seatSecrets(request, &why);
    if (!secrets) {
        emit failed(TableFailure::BadRequest, why);
        return false;
    }
    if (!m_transport) {
        m_transport = net::makeXmppTransport(&why);
        if (!m_transport) {
            emit failed(TableFailure::Unreachable, why);
            return false;
        }
    }
    m_request = request;
    m_protocol = std::make_unique<TableProtocol>(TableProtocol::Me{
        request.account, request.name, std::move(secrets->key), std::move(secrets->chain)});
    // One object can serve several tables in turn, so what was counted or collected at the last
    // one is dropped; a leftover m_lastId would make the archive query start at another table's
    // entry.
    m_lastId.clear();
    m_caughtUp = false;
    m_offered = false;
    m_startSent = false;
    m_offers.clear();
    m_seen.clear();
    m_owners.clear();
    m_ignored.clear();
    m_timedEntry = 0;
    m_occupants.clear();
    m_postedAt = 0;
    m_session.setRelay(this);
    // At the table from here on: what the seat's log replays is played by the table's seats.
    setPhase(Phase::Connecting);
    // The replay comes before the connection: it sets m_lastId, from which roomJoined() asks the
    // archive, and brings the board up to the logged moves.
    replayOwnLog();
    m_transport->setEvents(m_events.get());
    m_transport->connectToServer(*login);
    return true;
}

void TableSeats::close()
{
    m_timeout.stop();
    if (m_transport) {
        if (m_transport->isOnline())
            m_transport->leaveRoom(m_request.table);
        m_transport->disconnectFromServer();
    }
    m_session.setRelay(nullptr);
    if (m_phase != Phase::Finished && m_phase != Phase::Ended)
        setPhase(Phase::Idle);
}

int TableSeats::mySeat() const
{
    return m_protocol->started() ? m_protocol->mySeat() : 0;
}

bool TableSeats::myMoveDue() const
{
    // mySeat() is 0 before the start and duePoster() can be 0 too, so the test against 0 keeps two
    // zeros from matching. m_caughtUp holds moves back while the archive may have later entries,
    // and m_postedAt refuses a second move until the table's entry count has changed.
    return m_phase == Phase::Playing && m_caughtUp && !m_acting &&
           m_protocol->duePoster() == mySeat() && mySeat() != 0 && m_protocol->moveDue() &&
           m_postedAt != m_protocol->entries();
}

int TableSeats::waitingFor() const
{
    if (m_phase != Phase::Playing)
        return 0;
    const int due = m_protocol->duePoster();
    return due == mySeat() ? 0 : due;
}

bool TableSeats::holds(int seat) const
{
    // Also once the table has finished or ended: the moves it agreed on may still be made on
    // the board after a modal window closes, and the other seats' games stay theirs.
    return m_phase != Phase::Idle && m_protocol->started() && seat != m_protocol->mySeat();
}

bool TableSeats::relays() const
{
    // False while make() drives the session, so that an agreed move is carried out on the board
    // instead of being sent to the table once more.
    return atTable() && !m_acting;
}

void TableSeats::relayRoll()
{
    playMove(rollNow());
}

void TableSeats::relayScore(int seat, int row)
{
    if (seat == mySeat())
        playMove(scoreNow(row));
}

TableMove TableSeats::rollNow() const
{
    const GameState& gs = m_session.state();
    TableMove move;
    move.kind = TableMove::Kind::Roll;
    move.marks = gs.rollFlags;
    move.doubler = gs.doublerPending;
    return move;
}

TableMove TableSeats::scoreNow(int row) const
{
    TableMove move;
    move.kind = TableMove::Kind::Score;
    move.doubler = m_session.state().doublerPending;
    move.row = row;
    return move;
}

bool TableSeats::playMove(const TableMove& move)
{
    if (!myMoveDue())
        return false;
    const QByteArray entry = m_protocol->move(move);
    if (entry.isEmpty())
        return false;
    post(entry);
    return true;
}

void TableSeats::post(const QByteArray& entry)
{
    // With 7 entries agreed, m_postedAt becomes 7 and the entry is announced as number 8; when it
    // comes back and is appended, entryTaken() gives 8 and the guard in myMoveDue() opens again.
    m_postedAt = m_protocol->entries();
    m_transport->sendToRoom(m_request.table, entry);
    emit entrySent(m_postedAt + 1);
}

void TableSeats::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

void TableSeats::online(bool resumed)
{
    // A resumed connection still has its place in the room, so neither the join nor the archive is
    // needed.
    if (resumed)
        return;
    // A fresh login: the room is entered (again) and what was missed is read from its archive.
    m_caughtUp = false;
    m_transport->joinRoom(m_request.table, m_request.account, m_request.host);
}

void TableSeats::transportFailed(net::XmppFailure failure, const QString& reason)
{
    TableFailure kind = TableFailure::Lost;
    QString message;
    const QString server = m_request.server;
    switch (failure) {
    case net::XmppFailure::Unreachable:
        kind = TableFailure::Unreachable;
        message = tr("The server %1 cannot be reached: %2").arg(server, reason);
        break;
    case net::XmppFailure::LoginRefused:
        kind = TableFailure::LoginRefused;
        message =
            tr("The server %1 refused the login of %2: %3").arg(server, m_request.account, reason);
        break;
    case net::XmppFailure::Tls:
        kind = TableFailure::Unreachable;
        message = tr("The server %1 cannot be trusted: %2").arg(server, reason);
        break;
    case net::XmppFailure::Lost:
        message = tr("The connection to %1 was lost: %2").arg(server, reason);
        break;
    }
    end(kind, message);
}

void TableSeats::roomJoined()
{
    // Only the first join moves the phase on and invites. A fresh login in mid-game passes this
    // over, and a restarted host whose log already holds the start invites nobody again.
    if (m_phase == Phase::Connecting) {
        setPhase(Phase::Gathering);
        // The host's invitations name the table, once it is there to join.
        if (m_request.host && !m_protocol->started()) {
            for (const QString& invite : m_request.invites)
                m_transport->sendInvitation(
                    invite, m_request.table,
                    tr("%1 asks you to a game of Yomba.").arg(m_request.name));
        }
    }
    m_transport->queryArchive(m_request.table, m_lastId);
}

void TableSeats::roomFailed(const QString& condition, const QString& text)
{
    QString message;
    if (condition == QLatin1String("item-not-found"))
        message = tr("The table %1 does not exist.").arg(m_request.table);
    else if (condition == QLatin1String("registration-required") ||
             condition == QLatin1String("forbidden"))
        message = tr("The table %1 is closed to %2.").arg(m_request.table, m_request.account);
    else if (condition == QLatin1String("service-unavailable"))
        message = tr("The table %1 is full.").arg(m_request.table);
    else
        message = tr("The table %1 cannot be joined: %2")
                      .arg(m_request.table, text.isEmpty() ? condition : text);
    end(TableFailure::NoTable, message);
}

void TableSeats::occupantJoined(const QString& nick, const QString& realJid, bool owner)
{
    if (owner)
        m_owners.insert(nick);
    const bool known = m_occupants.contains(nick);
    m_occupants.insert(nick, realJid);
    if (known)
        return;
    if (const int seat = seatOfNick(nick); seat != 0 && seat != mySeat() && m_seen.contains(seat))
        emit seatBack(seat);
    if (const int seat = seatOfNick(nick); seat != 0)
        m_seen.insert(seat);
}

void TableSeats::occupantLeft(const QString& nick)
{
    m_occupants.remove(nick);
    const int seat = seatOfNick(nick);
    // The game is not ended by a player's leaving: the clock started in advance() decides whether
    // the seat forfeits.
    if (seat != 0 && seat != mySeat() && m_phase == Phase::Playing)
        emit seatDropped(seat);
}

int TableSeats::seatOfNick(const QString& nick) const
{
    // A seat's nick in the room is its account.
    const auto& seats = m_protocol->seats();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (seats[i].jid == nick)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void TableSeats::payloadCame(const QString& nick, const QString& stanzaId,
                             const QByteArray& payload, bool fromArchive)
{
    if (m_phase == Phase::Finished || m_phase == Phase::Ended)
        return;
    if (!m_protocol->started()) {
        if (std::optional<net::SeatInfo> offer = TableProtocol::readOffer(payload)) {
            offerCame(nick, *offer);
            return;
        }
    }
    // Anyone in the room may sign a start of his own: only the room's owner's counts.
    if (payload.startsWith("Y1 start ") && !m_owners.contains(nick) &&
        !(m_request.host && nick == m_request.account)) {
        m_ignored.append(QStringLiteral("a start from %1, who does not own the table").arg(nick));
        return;
    }
    // accept() judges the payload and the switch only follows up its verdict. The board, the clock
    // and a cheat are dealt with in advance(), which runs after each verdict.
    const Accepted accepted = m_protocol->accept(payload);
    switch (accepted.verdict) {
    case Verdict::Appended:
        // The log is written before the move is made on the board, so a restart after a crash in
        // between can still replay it.
        logEntry(stanzaId, payload);
        emit entryTaken(m_protocol->entries());
        break;
    case Verdict::Duplicate:
        break;
    case Verdict::Gap:
        // An entry went missing on the way: the archive has it.
        if (!fromArchive)
            m_transport->queryArchive(m_request.table, m_lastId);
        break;
    case Verdict::Ignored:
        m_ignored.append(accepted.reason);
        break;
    case Verdict::Cheat:
        break;
    }
    // Only an appended entry moves the mark. After a gap, say entry 9 coming while 7 was the last
    // one taken, the archive is asked for what follows 7 and so gives 8 again.
    if (!stanzaId.isEmpty() && accepted.verdict == Verdict::Appended)
        m_lastId = stanzaId;
    advance();
}

void TableSeats::archiveDone(const QString& lastId)
{
    // With nothing taken yet, the archive's last id becomes the mark, so the next query need not
    // read the same messages again.
    if (m_lastId.isEmpty())
        m_lastId = lastId;
    const bool first = !m_caughtUp;
    m_caughtUp = true;
    if (first)
        emit caughtUp();
    // A guest offers himself only after reading the archive, since the game may turn out to have
    // started already, and m_offered keeps a later query from sending the offer twice.
    if (!m_protocol->started() && !m_request.host && !m_offered) {
        m_offered = true;
        m_transport->sendToRoom(m_request.table, m_protocol->offer());
    }
    // The host is not in m_offers, hence the + 1: two offers at a table of four report 3 of 4.
    if (!m_protocol->started() && m_request.host) {
        emit gathering(static_cast<int>(m_offers.size()) + 1, m_request.seats);
        startWhenFull();
    }
    advance();
}

void TableSeats::offerCame(const QString& nick, const net::SeatInfo& offer)
{
    if (!m_request.host || m_protocol->started() || offer.jid == m_request.account)
        return;
    // The offer must come from its own account, as far as the room lets the host see.
    const QString real = m_occupants.value(nick);
    if (nick != offer.jid || (!real.isEmpty() && real != offer.jid))
        return;
    for (const net::SeatInfo& seat : m_offers) {
        if (seat.jid == offer.jid)
            return;
    }
    if (static_cast<int>(m_offers.size()) + 1 >= m_request.seats)
        return;
    m_offers.push_back(offer);
    emit gathering(static_cast<int>(m_offers.size()) + 1, m_request.seats);
    startWhenFull();
}

void TableSeats::startWhenFull()
{
    // Both archiveDone() and offerCame() call this, as either can complete the table. Offers from
    // the archive can fill the list before m_caughtUp, and the archive may still hold a start, so
    // nothing is sent until it is read.
    if (!m_caughtUp || m_protocol->started() || m_startSent ||
        static_cast<int>(m_offers.size()) + 1 < m_request.seats)
        return;
    std::vector<net::SeatInfo> seats;
    const std::optional<net::SeatInfo> me = TableProtocol::readOffer(m_protocol->offer());
    if (!me)
        return;
    seats.push_back(*me);
    QStringList members;
    for (const net::SeatInfo& seat : m_offers) {
        seats.push_back(seat);
        members.append(seat.jid);
    }
    members.append(m_request.invites);
    const QByteArray start = m_protocol->start(m_request.table, seats, m_request.timeoutSeconds);
    if (start.isEmpty())
        return;
    m_startSent = true;
    // The room is closed to all but the offering and invited accounts before the start goes out.
    // m_startSent, set just above, bars a second start while this one comes back through the room.
    m_transport->closeRoom(m_request.table, members);
    m_transport->sendToRoom(m_request.table, start);
}

void TableSeats::advance()
{
    // Agreed moves are made first, so the board shows the last of them before a cheat or a finish
    // closes the table.
    applyAgreed();
    if (m_phase == Phase::Finished || m_phase == Phase::Ended)
        return;
    if (const std::optional<TableProtocol::Cheat> cheat = m_protocol->cheat()) {
        end(TableFailure::Ended, tr("%1 broke the rules and the game ends: %2")
                                     .arg(seatName(*m_protocol, cheat->seat), cheat->reason));
        return;
    }
    if (m_protocol->finished()) {
        m_timeout.stop();
        setPhase(Phase::Finished);
        emit finished();
        return;
    }
    if (!m_protocol->started())
        return;
    if (m_phase != Phase::Playing) {
        if (mySeat() == 0) {
            end(TableFailure::NoTable,
                tr("The table %1 has no seat for %2.").arg(m_request.table, m_request.account));
            return;
        }
        setPhase(Phase::Playing);
    }
    // While the archive is still being read its entries are old ones: neither a clock nor a post
    // of this seat may follow from them.
    if (!m_caughtUp)
        return;
    // The clock of the seat due runs from the last entry the table agreed on.
    if (m_timedEntry != m_protocol->entries()) {
        m_timedEntry = m_protocol->entries();
        // m_timedEntry keeps payloads that append nothing from restarting the clock. A limit of
        // 120 gives 120000 ms, and 0 or less counts as one second.
        m_timeout.start(std::max(1, m_protocol->timeoutSeconds()) * 1000);
        emit waiting(waitingFor());
    }
    if (m_protocol->duePoster() == mySeat() && m_postedAt != m_protocol->entries()) {
        // A reveal needs no decision and is posted at once. A move is only announced, and the
        // signal can come again for the same turn, as advance() runs after duplicates too.
        if (!m_protocol->moveDue()) {
            const QByteArray reveal = m_protocol->dueReveal();
            if (!reveal.isEmpty())
                post(reveal);
        } else {
            emit moveDue();
        }
    }
}

void TableSeats::applyAgreed()
{
    // A move is made inside no other: a modal window a move opens (a player's stat board)
    // runs the event loop, and what the table agrees on meanwhile waits until it is closed.
    if (m_acting)
        return;
    bool madeAny = false;
    // Taken again after each batch, because entries accepted during a modal window of this batch
    // wait in the protocol.
    for (std::vector<AgreedMove> agreedMoves = m_protocol->takeAgreed(); !agreedMoves.empty();
         agreedMoves = m_protocol->takeAgreed()) {
        madeAny = true;
        for (const AgreedMove& agreed : agreedMoves) {
            if (!make(agreed))
                return;
        }
    }
    // The board's game and the table's are made by the same routines from the same draws.
    const GameState& shown = m_session.state();
    const GameState& agreed = m_protocol->game();
    if (madeAny && (shown.scores != agreed.scores || shown.dice != agreed.dice ||
                    shown.currentPlayer != agreed.currentPlayer))
        end(TableFailure::Ended, wentApart());
}

bool TableSeats::make(const AgreedMove& agreed)
{
    m_acting = true;
    GameState& gs = m_session.state();
    if (agreed.kind == AgreedMove::Kind::NewGame) {
        SeatChoice choice{};
        const auto& seats = m_protocol->seats();
        for (std::size_t i = 0; i < seats.size() && i < choice.size(); ++i)
            choice[i] = seats[i].name.toLatin1().toStdString();
        m_session.seatPlayers(choice);
        // The draws the table agreed on are laid out before the session's call, which uses them
        // up; this is what makes the boards show the same dice.
        gs.dealtDraws = agreed.draws;
        m_session.newGame();
        emit gameStarted();
    } else {
        const TableMove& move = agreed.move;
        // Dice count from 1. On the mover's own board marks and doubler may already stand, so only
        // a missing mark is made, and the doubler is toggled only where it differs.
        for (int die = 1; die <= kDice; ++die) {
            if (move.marks[static_cast<std::size_t>(die)] && !gs.rollFlags[die])
                m_session.markDie(die);
        }
        if (gs.doublerPending != move.doubler)
            m_session.toggleDoubler();
        gs.dealtDraws = agreed.draws;
        if (move.kind == TableMove::Kind::Roll)
            m_session.roll();
        else
            m_session.score(agreed.seat, move.row);
    }
    // Leftover draws mean this board used fewer than the table did: with five dealt and one
    // unused, the games no longer match and the table ends. Clearing them keeps them from a later
    // throw.
    const bool allDrawn = gs.dealtDraws.empty();
    gs.dealtDraws.clear();
    m_acting = false;
    if (!allDrawn) {
        end(TableFailure::Ended, wentApart());
        return false;
    }
    return true;
}

QString TableSeats::wentApart()
{
    return tr("The game on this board went apart from the table's.");
}

void TableSeats::timedOut()
{
    const int due = m_protocol->duePoster();
    // A seat does not forfeit itself here: its own clock running out does nothing, and the other
    // boards, which time the same seat, end the game.
    if (m_phase != Phase::Playing || due == 0 || due == mySeat())
        return;
    end(TableFailure::Ended, tr("%1 did not play within %2 seconds and forfeits the game.")
                                 .arg(seatName(*m_protocol, due))
                                 .arg(m_protocol->timeoutSeconds()));
}

void TableSeats::end(TableFailure failure, const QString& message)
{
    // Clock and relay are stopped before the signals go out, and the phase is already Ended when
    // failed() is emitted, so a listener finds the table closed down. The transport is not
    // touched; close() disconnects it.
    m_timeout.stop();
    m_session.setRelay(nullptr);
    setPhase(Phase::Ended);
    emit failed(failure, message);
}

void TableSeats::logEntry(const QString& stanzaId, const QByteArray& payload)
{
    if (m_replaying || m_request.stateDir.isEmpty())
        return;
    QFile file(entriesLogPath(m_request.stateDir));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // The first space parts the id from the payload, which may hold spaces of its own; the replay
    // splits there too.
    file.write(stanzaId.toLatin1() + ' ' + payload + '\n');
}

void TableSeats::replayOwnLog()
{
    if (m_request.stateDir.isEmpty())
        return;
    QFile file(entriesLogPath(m_request.stateDir));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    m_replaying = true;
    qsizetype from = 0;
    // A line cut short by a crash has no newline and is left to the archive.
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', from)) {
        const QByteArray line = bytes.mid(from, end - from);
        from = end + 1;
        const qsizetype space = line.indexOf(' ');
        if (space < 0)
            continue;
        // For a line reading ab12 Y1 start ..., space is 4: the payload begins at Y1 and, if it is
        // appended, ab12 becomes the mark for the archive. Lines the protocol does not append
        // leave the mark alone.
        const Accepted accepted = m_protocol->accept(line.mid(space + 1));
        if (accepted.verdict == Verdict::Appended)
            m_lastId = QString::fromLatin1(line.left(space));
    }
    m_replaying = false;
    // Only the moves are made here, without advance(), so nothing is posted or timed before the
    // room is joined.
    applyAgreed();
}

} // namespace yomba
