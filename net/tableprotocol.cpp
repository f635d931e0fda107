/*
 * Keeps the agreed history of a dice table. Payloads go through accept(), which checks an entry's
 * form, signature, number and link to the entry before, then advances a GameState through the
 * engine's turn routines. A move that draws dice stays pending until the other seats have revealed
 * their chain values; completeThrow() then derives the draws from those values and plays it.
 * Entries that come too early wait in a map and are retried after an append. offer(), start(),
 * dueReveal() and move() build signed payloads without changing the state, so a seat's own entry
 * counts when it comes back through accept().
 */
#include "tableprotocol.h"

#include <map>

#include "quietboard.h"
#include "tablewire.h"
#include "turn.h"

namespace yomba::net {

namespace {

using wire::Entry;

// Entries further ahead than this are not held: a game of 6 seats has fewer than
// 1 + kChainLength * kSeats of them.
constexpr int kHeldAhead = 1 + kChainLength * kSeats;

// BLAKE2b of what every seat must agree on before a move: the dice, whose turn and how far it
// is, and every seat's card with its dumpers, doubler and bonus notes. Not the dice marked for
// the next roll nor the doubler armed: those are the move's own.
QByteArray stateDigest(const GameState& gs)
{
    // Numbers are written in decimal and closed by a comma, cell texts by a semicolon, so 1 then
    // 23 gives "1,23," and differs from 12 then 3. The maker of a move and its checkers must hash
    // the same fields in the same order: a seat that adds, drops or moves one gets other digests,
    // and its moves are taken for cheating.
    QByteArray s;
    const auto put = [&s](int v) { s += QByteArray::number(v) + ','; };
    put(gs.playerCount);
    put(gs.currentPlayer);
    put(gs.rollsUsed);
    put(gs.rollEnabled);
    put(gs.gameOver);
    for (int d = 1; d <= kDice; ++d) {
        put(gs.dice[d]);
        put(gs.dieColours[d]);
    }
    for (int seat = 1; seat <= gs.playerCount && seat <= kSeats; ++seat) {
        put(gs.dumpersLeft[seat]);
        put(gs.doublerUsed[seat]);
        put(gs.doubledRow[seat]);
        put(gs.bonusMissAnnounced[seat]);
        put(gs.extraBonusAnnounced[seat]);
        for (int row = 1; row <= kRows; ++row) {
            put(gs.scores[seat][row]);
            s += QByteArray::fromStdString(gs.cellText[seat][row]) + ';';
        }
    }
    return blake2b(s);
}

// The move made through the turn routines as the board makes it: the doubler set to match, the
// dice marked to match, then the roll or the score. Empty when it is legal, else why not (the
// state is then left part-way and must be thrown away).
QString makeMove(GameState& gs, Board& board, int seat, const TableMove& move)
{
    if (gs.gameOver || gs.noGameRunning)
        return QStringLiteral("the game is over");
    if (seat != gs.currentPlayer)
        return QStringLiteral("not the seat's turn");
    // The move says whether the doubler is to be armed, so the toggle is called only when the
    // state differs from it. A used-up doubler is refused before the toggle is reached.
    if (move.doubler != gs.doublerPending) {
        if (gs.doublerUsed[seat])
            return QStringLiteral("the doubler is used up");
        toggleDoubler(gs, board);
    }
    if (move.kind == TableMove::Kind::Roll) {
        if (!gs.rollEnabled)
            return QStringLiteral("no roll left");
        bool any = false;
        // Dice count from 1, and marks[0] is not read. A die the engine has already marked must be
        // in the move too: with dice 1 and 2 marked in the state, a move of 2 and 5 is refused at
        // die 1, while a move of 1, 2 and 5 has only die 5 left to mark here.
        for (int d = 1; d <= kDice; ++d) {
            if (!move.marks[d] && gs.rollFlags[d])
                return QStringLiteral("a marked die cannot be kept");
            if (move.marks[d] && !gs.rollFlags[d])
                markDieForRoll(gs, board, d);
            any = any || move.marks[d];
        }
        if (!any)
            return QStringLiteral("no die marked");
        rollDice(gs, board);
        return {};
    }
    if (scoreCellClicked(gs, board, seat, move.row) == ScoreResult::Ignored)
        return QStringLiteral("row %1 does not take a score").arg(move.row);
    return {};
}

struct Trial {
    QString illegal;
    int draws = 0;
};

// The move on a copy, with a board that counts what it draws.
Trial tryMove(const GameState& gs, int seat, const TableMove& move)
{
    // makeMove() can stop half-way through an illegal move, so the agreed state is never handed to
    // it untested.
    GameState copy = gs;
    QuietBoard counter;
    Trial trial;
    trial.illegal = makeMove(copy, counter, seat, move);
    // The count decides the form of the entry: a move that draws must carry the mover's reveal,
    // and one that draws nothing must not.
    trial.draws = int(counter.drawn.size());
    return trial;
}

// A score is only its row and doubler.
TableMove asAgreed(TableMove move)
{
    // Clearing the field that the kind does not use lets a score sent with leftover marks compare
    // equal to the same score without them.
    if (move.kind == TableMove::Kind::Score)
        move.marks = {};
    else
        move.row = 0;
    return move;
}

} // namespace

struct TableProtocol::Impl {
    // Empty for a checker. mySeat becomes non-zero only when this is set, so code that has found
    // mySeat non-zero may dereference it.
    std::optional<Me> me;
    int mySeat = 0;

    bool started = false;
    QString table;
    int timeoutSeconds = 0;
    // Seat n sits at index n - 1 here, in chainAt and in values, while the per-seat arrays of
    // GameState are indexed by n itself.
    std::vector<SeatInfo> seats;
    GameState gs;

    // Entry number n is at index n - 1. append() grows this and posters together, so the two keep
    // the same length.
    std::vector<QByteArray> transcript;
    std::vector<int> posters;        // the seat of each entry
    QByteArray lastHash;             // SHA-256 (hex) of the last entry
    std::vector<QByteArray> chainAt; // each seat's value revealed last (its head at first)

    // The throw under way: revealed by the seats in revealOrder, then what it throws for.
    int throwNumber = 1;
    // While this is set, revealNext is below revealOrder.size(), because completeThrow() clears
    // the flag at the last reveal. duePoster() relies on that when it indexes.
    bool revealing = false;
    std::vector<int> revealOrder;
    std::size_t revealNext = 0;
    std::vector<QByteArray> values; // this throw's, by seat
    bool pendingNewGame = false;
    int pendingSeat = 0;
    // Already in the transcript but not yet played in gs, which stays as it was before the move
    // until the throw is complete.
    TableMove pendingMove;

    std::map<int, std::vector<QByteArray>> held; // by number: entries after a gap
    std::vector<AgreedMove> agreed;
    std::optional<Cheat> cheat;
    bool finished = false;

    // The single answer to whose turn it is to post, used both to judge incoming entries and to
    // decide whether this seat may make one. A recorded cheat makes it 0, so nothing more can be
    // made or appended.
    int duePoster() const
    {
        if (!started || finished || cheat)
            return 0;
        return revealing ? revealOrder[revealNext] : gs.currentPlayer;
    }
    bool moveDue() const { return duePoster() != 0 && !revealing; }

    // Call this only after the entry has passed its checks: it moves lastHash on, which the next
    // entry's prev must equal, and nothing takes an entry out again.
    void append(const QByteArray& payload, int seat)
    {
        transcript.push_back(payload);
        posters.push_back(seat);
        lastHash = sha256Hex(payload);
    }

    Accepted named(Verdict verdict, int seat, const QString& reason)
    {
        return {verdict, seat, reason};
    }

    // The first offence is the one kept, with its evidence. Later ones, or one found after the
    // game has finished, still give the Cheat verdict but leave the record alone.
    Accepted cheated(int seat, const QString& reason, const QByteArray& evidence)
    {
        if (!cheat && !finished)
            cheat = Cheat{seat, reason, evidence};
        return {Verdict::Cheat, seat, reason};
    }

    void begin(const Entry& e, const QByteArray& payload)
    {
        started = true;
        table = e.table;
        timeoutSeconds = e.timeoutSeconds;
        seats = e.seats;
        SeatChoice names{};
        for (std::size_t i = 0; i < seats.size(); ++i) {
            names[i] = seats[i].name.toLatin1().toStdString();
            chainAt.push_back(seats[i].chainHead);
        }
        // The names go in before the game starts; newGame() itself runs in completeThrow(), once
        // every seat has revealed for the first throw.
        seatPlayers(gs, names);
        // No undo at a table: no score keeps a copy of the state for one.
        gs.seatPlaysItself.fill(true);
        append(payload, 1);
        startThrow(0);
        pendingNewGame = true;
    }

    // The other seats reveal after the mover, in seat order from the next one; the first
    // throw is revealed by every seat from seat 1 (mover 0).
    void startThrow(int mover)
    {
        revealing = true;
        revealOrder.clear();
        revealNext = 0;
        // This wipes the values of the throw before, so a mover's own value must be stored after
        // startThrow(), not before it.
        values.assign(seats.size(), QByteArray());
        const int n = int(seats.size());
        for (int i = 1; i <= n; ++i) {
            // With 4 seats and mover 2, i = 1..4 gives seats 3, 4, 1 and 2, and the last is
            // skipped as the mover. With mover 0 it gives 1, 2, 3, 4 and skips none.
            const int seat = (mover + i - 1) % n + 1;
            if (seat != mover)
                revealOrder.push_back(seat);
        }
    }

    void completeThrow()
    {
        // Every seat's slot in values is filled by now. The table's name, the throw's number and
        // these values fix the draws, so seats with the same transcript get the same dice.
        ThrowDraws draws(table.toUtf8(), throwNumber, values);
        QuietBoard board(&draws);
        AgreedMove agreedMove;
        if (pendingNewGame) {
            newGame(gs, board);
            agreedMove.kind = AgreedMove::Kind::NewGame;
            agreedMove.seat = 1;
        } else {
            // The result needs no check: tryMove() found the move legal on this same state, and
            // only reveals have been appended since.
            makeMove(gs, board, pendingSeat, pendingMove);
            agreedMove.seat = pendingSeat;
            agreedMove.move = asAgreed(pendingMove);
        }
        agreedMove.draws = std::move(board.drawn);
        agreed.push_back(std::move(agreedMove));
        pendingNewGame = false;
        revealing = false;
        // Goes up once per completed throw. Each seat reveals one value in a throw, so the values
        // in chainAt and this number advance in step, and throw k needs value(k) of every chain.
        ++throwNumber;
        finished = gs.gameOver;
    }

    Accepted acceptStart(const Entry& e, const QByteArray& payload)
    {
        if (e.kind != Entry::Kind::Start || e.number != 1)
            return named(Verdict::Ignored, 0, QStringLiteral("an entry before the start"));
        if (e.seat != 1 || !wire::validSeats(e.seats))
            return named(Verdict::Ignored, 0, QStringLiteral("a start without valid seats"));
        // A start has no entry before it to link to, so its prev is the hash of the table's name
        // instead.
        if (e.prev != sha256Hex(e.table.toUtf8()))
            return named(Verdict::Ignored, 0,
                         QStringLiteral("the start's hash is not of its table's name"));
        if (!signatureHolds(e.seats[0].publicKey, e.signedPart, e.signature))
            return named(Verdict::Ignored, 0, QStringLiteral("the signature does not hold"));
        int seatOfMine = 0;
        if (me) {
            // Account, key and chain head must all match. With another key or head in the start,
            // this seat's own entries would be refused by the others. A checker skips this and
            // keeps seat 0.
            for (std::size_t i = 0; i < e.seats.size(); ++i) {
                const SeatInfo& s = e.seats[i];
                if (s.jid == me->jid && s.publicKey == me->key.publicKey() &&
                    s.chainHead == me->chain.head())
                    seatOfMine = int(i) + 1;
            }
            if (seatOfMine == 0)
                return named(Verdict::Ignored, 0,
                             QStringLiteral("a start that does not seat this account"));
        }
        mySeat = seatOfMine;
        begin(e, payload);
        return named(Verdict::Appended, 1, {});
    }

    // The next entry of the transcript, from a seat whose signature holds.
    Accepted acceptNext(const Entry& e, const QByteArray& payload)
    {
        // Every check in this method comes before the first change, so an entry that is refused
        // leaves the transcript, the chains and the game as they were.
        const int seat = e.seat;
        const int due = duePoster();
        // An entry out of turn is only ignored: it takes no place in the transcript, and the seat
        // that is due can still post at this number.
        if (seat != due)
            return named(Verdict::Ignored, seat,
                         QStringLiteral("seat %1 posted when seat %2 was due").arg(seat).arg(due));
        // The due seat has signed an entry that links to something other than the last agreed one.
        if (e.prev != lastHash)
            return cheated(seat, QStringLiteral("an entry on another history"), payload);
        const auto followsChain = [&] {
            return followsInChain(chainAt[std::size_t(seat) - 1], e.value);
        };
        const QString chainBroken =
            QStringLiteral("the reveal does not follow seat %1's chain").arg(seat);
        switch (e.kind) {
        case Entry::Kind::Offer:
        case Entry::Kind::Start:
            return cheated(seat, QStringLiteral("a second start"), payload);
        case Entry::Kind::Reveal:
            if (!revealing)
                return cheated(seat, QStringLiteral("a reveal where a move is due"), payload);
            // The number must be right as well as the chain value, since the throw's number is
            // part of what the dice are drawn from.
            if (e.throwNumber != throwNumber)
                return cheated(seat,
                               QStringLiteral("a reveal of throw %1, not %2")
                                   .arg(e.throwNumber)
                                   .arg(throwNumber),
                               payload);
            if (!followsChain())
                return cheated(seat, chainBroken, payload);
            append(payload, seat);
            chainAt[std::size_t(seat) - 1] = e.value;
            values[std::size_t(seat) - 1] = e.value;
            // The last reveal completes the throw at once, so the accept() call that brings it
            // also plays the pending move or starts the game.
            if (++revealNext == revealOrder.size())
                completeThrow();
            return named(Verdict::Appended, seat, {});
        case Entry::Kind::Roll:
        case Entry::Kind::Score:
            break;
        }
        if (revealing)
            return cheated(seat, QStringLiteral("a move where a reveal is due"), payload);
        // Compared before the move is tried, so that seats whose games have drifted apart stop
        // here and do not argue over whether the move is legal.
        if (e.state != stateDigest(gs))
            return cheated(seat, QStringLiteral("a state that differs from the agreed one"),
                           payload);
        const Trial trial = tryMove(gs, seat, e.move);
        if (!trial.illegal.isEmpty())
            return cheated(seat, QStringLiteral("an illegal move (%1)").arg(trial.illegal),
                           payload);
        // Nothing is thrown, as with the game's last score, so there are no secrets to wait for
        // and the move is played right away. Its entry must then name throw 0.
        if (trial.draws == 0) {
            if (e.throwNumber != 0)
                return cheated(seat, QStringLiteral("a reveal with a move that throws nothing"),
                               payload);
            append(payload, seat);
            QuietBoard board;
            makeMove(gs, board, seat, e.move);
            agreed.push_back({AgreedMove::Kind::Move, seat, asAgreed(e.move), {}});
            finished = gs.gameOver;
            return named(Verdict::Appended, seat, {});
        }
        if (e.throwNumber != throwNumber)
            return cheated(seat,
                           QStringLiteral("a move with the reveal of throw %1, not %2")
                               .arg(e.throwNumber)
                               .arg(throwNumber),
                           payload);
        if (!followsChain())
            return cheated(seat, chainBroken, payload);
        append(payload, seat);
        chainAt[std::size_t(seat) - 1] = e.value;
        // The mover's reveal travels with the move, so the move is fixed before the others reveal.
        // startThrow() comes first because it clears values; the mover's value is then put in, and
        // the remaining seats are due one by one.
        startThrow(seat);
        values[std::size_t(seat) - 1] = e.value;
        pendingSeat = seat;
        pendingMove = e.move;
        return named(Verdict::Appended, seat, {});
    }

    Accepted acceptOne(const QByteArray& payload)
    {
        const std::optional<Entry> parsed = wire::parse(payload);
        if (!parsed)
            return named(Verdict::Ignored, 0, QStringLiteral("not an entry of the table's form"));
        const Entry& e = *parsed;
        if (e.kind == Entry::Kind::Offer)
            return named(Verdict::Ignored, 0, QStringLiteral("an offer, not an entry"));
        if (!started)
            return acceptStart(e, payload);
        const int seat = e.seat;
        if (seat > int(seats.size()))
            return named(Verdict::Ignored, 0, QStringLiteral("no such seat"));
        // Checked before the number is looked at, so that a charge of cheating below rests on an
        // entry the seat's key has signed, and nobody can bring one on another seat.
        if (!signatureHolds(seats[std::size_t(seat) - 1].publicKey, e.signedPart, e.signature))
            return named(Verdict::Ignored, 0, QStringLiteral("the signature does not hold"));
        const int count = int(transcript.size());
        // With 10 entries agreed, number 7 is compared with index 6. The same bytes are a replay;
        // other bytes from the seat that posted number 7 are a second entry at one number; other
        // bytes from another seat are merely out of turn. This comes before the test for the end
        // of the game, so replays after it still count as duplicates.
        if (e.number <= count) {
            const std::size_t at = std::size_t(e.number) - 1;
            if (transcript[at] == payload)
                return named(Verdict::Duplicate, seat, {});
            if (posters[at] == seat)
                return cheated(seat,
                               QStringLiteral("two different entries of seat %1 at number %2")
                                   .arg(seat)
                                   .arg(e.number),
                               payload);
            return named(
                Verdict::Ignored, seat,
                QStringLiteral("seat %1 was not due at number %2").arg(seat).arg(e.number));
        }
        if (finished || cheat)
            return named(Verdict::Ignored, seat, QStringLiteral("the game is over"));
        // With 10 entries agreed, number 11 is next and goes to acceptNext(), while number 12
        // waits under key 12. The limit bounds how many numbers can be waiting.
        if (e.number > count + 1) {
            if (e.number > count + kHeldAhead)
                return named(Verdict::Ignored, seat, QStringLiteral("a number far ahead"));
            // Several seats may wait at one number, since who is due there is not known until the
            // gap closes. One seat may hold only one entry there, which keeps the list no longer
            // than the number of seats.
            std::vector<QByteArray>& waiting = held[e.number];
            for (const QByteArray& other : waiting) {
                if (other == payload)
                    return named(Verdict::Duplicate, seat, {});
                if (wire::parse(other)->seat == seat)
                    return cheated(seat,
                                   QStringLiteral("two different entries of seat %1 at number %2")
                                       .arg(seat)
                                       .arg(e.number),
                                   payload);
            }
            waiting.push_back(payload);
            return named(Verdict::Gap, seat, {});
        }
        return acceptNext(e, payload);
    }

    // The entries held after a gap, now that the ones before them have come.
    void drainHeld()
    {
        while (!finished && !cheat) {
            // Numbers the transcript has already reached can no longer be appended and are dropped
            // first.
            held.erase(held.begin(), held.lower_bound(int(transcript.size()) + 1));
            const auto next = held.find(int(transcript.size()) + 1);
            if (next == held.end())
                return;
            // The list is taken out of the map before it is tried, so each entry is retried once.
            // If none of them fits, the transcript does not grow, the next search finds nothing
            // and the loop ends.
            const std::vector<QByteArray> waiting = std::move(next->second);
            held.erase(next);
            for (const QByteArray& payload : waiting)
                acceptOne(payload);
        }
        held.clear();
    }

    // Fills in the place in the transcript; the caller sets the kind and contents. The entry is
    // not appended here, so it goes stale if another entry is agreed before it is sent.
    QByteArray sign(Entry e) const
    {
        e.number = int(transcript.size()) + 1;
        e.prev = lastHash;
        e.seat = mySeat;
        return wire::encode(e, me->key);
    }
};

TableProtocol::TableProtocol() : m_impl(std::make_unique<Impl>()) {}

TableProtocol::TableProtocol(Me me) : m_impl(std::make_unique<Impl>())
{
    m_impl->me = std::move(me);
}

// Defined here, where Impl is complete, as the unique_ptr in the header needs that to destroy it.
TableProtocol::~TableProtocol() = default;
TableProtocol::TableProtocol(TableProtocol&&) noexcept = default;
TableProtocol& TableProtocol::operator=(TableProtocol&&) noexcept = default;

QByteArray TableProtocol::offer() const
{
    const std::optional<Me>& me = m_impl->me;
    if (!me || !me->key.isValid() || !me->chain.isValid())
        return {};
    Entry e;
    e.kind = Entry::Kind::Offer;
    // The seat list holds just this seat, and the signature is made with the key listed in it,
    // which is the key readOffer() checks against.
    e.seats.push_back({me->jid, me->name, me->key.publicKey(), me->chain.head()});
    if (!wire::validSeat(e.seats[0]))
        return {};
    return wire::encode(e, me->key);
}

std::optional<SeatInfo> TableProtocol::readOffer(const QByteArray& payload)
{
    const std::optional<Entry> e = wire::parse(payload);
    if (!e || e->kind != Entry::Kind::Offer ||
        !signatureHolds(e->seats[0].publicKey, e->signedPart, e->signature))
        return std::nullopt;
    return e->seats[0];
}

QByteArray TableProtocol::start(const QString& table, const std::vector<SeatInfo>& seats,
                                int timeoutSeconds)
{
    const std::optional<Me>& me = m_impl->me;
    // Seat 1 must be this account with its own key and chain head, as acceptStart() checks the
    // signature against the key of seat 1. The time limit is from one second to a day (86400
    // seconds).
    if (!me || m_impl->started || !wire::validSeats(seats) || table.isEmpty() ||
        timeoutSeconds < 1 || timeoutSeconds > 86400 || seats[0].jid != me->jid ||
        seats[0].publicKey != me->key.publicKey() || seats[0].chainHead != me->chain.head())
        return {};
    Entry e;
    e.kind = Entry::Kind::Start;
    e.number = 1;
    e.prev = sha256Hex(table.toUtf8());
    e.seat = 1;
    e.table = table;
    e.timeoutSeconds = timeoutSeconds;
    e.seats = seats;
    const QByteArray payload = wire::encode(e, me->key);
    return payload.size() <= wire::kMaxPayload ? payload : QByteArray();
}

Accepted TableProtocol::accept(const QByteArray& payload)
{
    // The verdict is for the payload passed in. Held entries that follow it are judged in
    // drainHeld(), and their outcome shows through entries(), takeAgreed() and cheat().
    const Accepted result = m_impl->acceptOne(payload);
    if (result.verdict == Verdict::Appended)
        m_impl->drainHeld();
    return result;
}

bool TableProtocol::started() const
{
    return m_impl->started;
}

QString TableProtocol::table() const
{
    return m_impl->table;
}

int TableProtocol::timeoutSeconds() const
{
    return m_impl->timeoutSeconds;
}

const std::vector<SeatInfo>& TableProtocol::seats() const
{
    return m_impl->seats;
}

int TableProtocol::mySeat() const
{
    return m_impl->mySeat;
}

const GameState& TableProtocol::game() const
{
    return m_impl->gs;
}

int TableProtocol::entries() const
{
    return int(m_impl->transcript.size());
}

int TableProtocol::duePoster() const
{
    return m_impl->duePoster();
}

bool TableProtocol::moveDue() const
{
    return m_impl->moveDue();
}

QByteArray TableProtocol::dueReveal()
{
    Impl& d = *m_impl;
    // Until the reveal has come back through accept() the same one is due, so calling again gives
    // the same number, throw and value.
    if (d.mySeat == 0 || d.duePoster() != d.mySeat || d.moveDue())
        return {};
    Entry e;
    e.kind = Entry::Kind::Reveal;
    e.throwNumber = d.throwNumber;
    // A spent chain reveals nothing: the seat cannot go on (it never happens within the
    // longest game, see kChainLength).
    e.value = d.me->chain.value(d.throwNumber);
    if (e.value.isEmpty())
        return {};
    return d.sign(e);
}

QByteArray TableProtocol::move(const TableMove& move)
{
    Impl& d = *m_impl;
    if (d.mySeat == 0 || d.duePoster() != d.mySeat || !d.moveDue())
        return {};
    // The same trial that acceptNext() makes, on the same state, so an illegal move is stopped
    // here and never signed; sent out, it would count as cheating.
    const Trial trial = tryMove(d.gs, d.mySeat, move);
    if (!trial.illegal.isEmpty())
        return {};
    Entry e;
    e.kind = move.kind == TableMove::Kind::Roll ? Entry::Kind::Roll : Entry::Kind::Score;
    e.move = asAgreed(move);
    e.state = stateDigest(d.gs);
    // The value is the one for the throw this move opens. If the chain has none left, no entry is
    // made.
    if (trial.draws > 0) {
        e.throwNumber = d.throwNumber;
        e.value = d.me->chain.value(d.throwNumber);
        if (e.value.isEmpty())
            return {};
    }
    return d.sign(e);
}

bool TableProtocol::legal(const TableMove& move) const
{
    // Judged for whichever seat is due, not just this one, so a checker can ask too. moveDue() is
    // tested first because duePoster() may be 0 or a seat that owes a reveal.
    return m_impl->moveDue() && tryMove(m_impl->gs, m_impl->duePoster(), move).illegal.isEmpty();
}

std::vector<AgreedMove> TableProtocol::takeAgreed()
{
    // Leaves the queue empty, so each agreed move is handed out once.
    return std::exchange(m_impl->agreed, {});
}

bool TableProtocol::finished() const
{
    return m_impl->finished;
}

std::optional<TableProtocol::Cheat> TableProtocol::cheat() const
{
    return m_impl->cheat;
}

std::vector<std::int32_t> TableProtocol::totals() const
{
    std::vector<std::int32_t> totals;
    // Empty before the start, when there are no seats. During a game these are the totals as they
    // stand.
    for (std::size_t seat = 1; seat <= m_impl->seats.size(); ++seat)
        totals.push_back(m_impl->gs.scores[seat][RowGrand]);
    return totals;
}

const std::vector<QByteArray>& TableProtocol::transcript() const
{
    return m_impl->transcript;
}

QByteArray TableProtocol::transcriptDigest() const
{
    // Each entry is followed by a newline, the last one too, so a digest computed elsewhere must
    // include that final newline to match.
    QByteArray all;
    for (const QByteArray& entry : m_impl->transcript)
        all += entry + '\n';
    return sha256Hex(all);
}

} // namespace yomba::net
