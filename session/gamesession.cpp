/*
 * Every move hands the shared state and board to a turn routine and wraps the call in signals.
 * Whose move it is gets worked out afresh from the registered kinds at each question; only
 * seatPlayers writes the answer into the state, as a flag per seat. A relayed roll or score
 * returns before the first signal, so listeners hear nothing until the move is really made.
 */
#include "gamesession.h"

namespace yomba {

GameSession::GameSession(GameState& gs, Board& board, QObject* parent)
    : QObject(parent), m_gs(gs), m_board(board)
{
}

void GameSession::addSeatKind(const SeatKind& kind)
{
    m_kinds.push_back(&kind);
}

void GameSession::removeSeatKind(const SeatKind& kind)
{
    // Matched by address; a kind that was not added changes nothing.
    std::erase(m_kinds, &kind);
}

const SeatKind& GameSession::kindOf(int seat) const
{
    for (const SeatKind* kind : m_kinds) {
        if (kind->holds(seat))
            return *kind;
    }
    // No kind claims the seat, so it falls to the person, an empty seat included.
    return m_person;
}

const SeatKind& GameSession::mayActNow() const
{
    // Asked before the current seat: a step that scores may already have moved currentPlayer on
    // while its kind is still acting.
    for (const SeatKind* kind : m_kinds) {
        if (kind->acting())
            return *kind;
    }
    // At Game Over the last seat is still current; the board is the person's then.
    if (!m_gs.noGameRunning && !isGameOver(m_gs))
        return kindOf(m_gs.currentPlayer);
    return m_person;
}

int GameSession::seatPlayers(const SeatChoice& chosen)
{
    // Seating comes first, since the loop asks kindOf about the seats as just filled.
    const int seated = yomba::seatPlayers(m_gs, chosen);
    for (int seat = 1; seat <= kSeats; ++seat)
        m_gs.seatPlaysItself[seat] = &kindOf(seat) != &m_person;
    // Roll Dice opens to the players chosen, with the caption it has.
    if (seated > 0)
        setRollState(m_gs, m_board, true, m_gs.rollCaption);
    return seated;
}

void GameSession::roll()
{
    if (relaying()) {
        m_relay->relayRoll();
        return;
    }
    emit rolling();
    rollDice(m_gs, m_board);
    emit rolled();
    emit changed();
}

void GameSession::markDie(int die)
{
    markDieForRoll(m_gs, m_board, die);
    emit changed();
}

void GameSession::pressKey(char key)
{
    keyPressed(m_gs, m_board, key);
    emit changed();
}

void GameSession::toggleDoubler()
{
    yomba::toggleDoubler(m_gs, m_board);
    m_board.focusForKeys();
    emit changed();
}

ScoreResult GameSession::score(int seat, int row)
{
    if (relaying()) {
        m_relay->relayScore(seat, row);
        // Nothing is scored yet, so the caller gets the same answer as for a click without effect.
        return ScoreResult::Ignored;
    }
    emit scoring(seat, row);
    const ScoreResult result = scoreCellClicked(m_gs, m_board, seat, row);
    emit scored(seat, row, result);
    // An ignored click still sends scored and changed, but begins no turn.
    if (result == ScoreResult::GameFinished)
        emit gameOver();
    else if (result != ScoreResult::Ignored)
        emit turnBegan(m_gs.currentPlayer);
    emit changed();
    return result;
}

bool GameSession::undo()
{
    // A relay that is set blocks undo even while its relays() is false.
    if (m_relay != nullptr || !undoScore(m_gs, m_board))
        return false;
    emit undone();
    emit changed();
    return true;
}

void GameSession::newGame()
{
    const std::uint32_t before = m_gs.gamesStarted;
    yomba::newGame(m_gs, m_board);
    tellNewGame(before);
}

void GameSession::askNewGame()
{
    const std::uint32_t before = m_gs.gamesStarted;
    yomba::askNewGame(m_gs, m_board);
    tellNewGame(before);
}

void GameSession::tellNewGame(std::uint32_t gamesBefore)
{
    // The count shows whether a game really started: 4 before and 5 after tells turnBegan, 4 and 4
    // only changed.
    if (m_gs.gamesStarted != gamesBefore)
        emit turnBegan(m_gs.currentPlayer);
    emit changed();
}

bool GameSession::mayClose()
{
    return yomba::mayClose(m_gs, m_board);
}

void GameSession::refresh()
{
    emit changed();
}

} // namespace yomba
