#pragma once

#include <QObject>

#include <vector>

#include "board.h"
#include "gamestate.h"
#include "seatkind.h"
#include "turn.h"

namespace yomba {

// A table's hold on the person's moves: while it relays, the person's roll and score are handed
// to it instead of being made (the table makes them once every seat agrees), and undo is off.
class MoveRelay {
public:
    virtual ~MoveRelay() = default;
    virtual bool relays() const = 0;
    virtual void relayRoll() = 0;
    virtual void relayScore(int seat, int row) = 0;
};

// The game as it runs: the one GameState of the run and the board it is shown on, changed only
// through the turn routines called here, whoever makes the move. What happened is told through
// a few signals, in this order for a move: rolling or scoring before the engine's call; rolled,
// or scored followed by turnBegan or gameOver, after it; changed last, after every call.
class GameSession : public QObject {
    Q_OBJECT
public:
    GameSession(GameState& gs, Board& board, QObject* parent = nullptr);

    GameState& state() const { return m_gs; }
    Board& board() const { return m_board; }

    // A kind of seat besides the person here (kept by the caller, outliving the session's use):
    // the seats it holds are its own, the first kind added first.
    void addSeatKind(const SeatKind& kind);
    void removeSeatKind(const SeatKind& kind);
    const SeatKind& person() const { return m_person; }
    const SeatKind& kindOf(int seat) const;
    // Who may act now: a kind inside one of its own moves; in a running game the current seat's
    // kind; otherwise the person here.
    const SeatKind& mayActNow() const;
    bool personMayAct() const { return &mayActNow() == &m_person; }
    // Whether the person here plays the seat (not a computer, not a seat at another computer).
    bool personHolds(int seat) const { return &kindOf(seat) == &m_person; }

    // The relay of the person's moves (kept by the caller), or none.
    void setRelay(MoveRelay* relay) { m_relay = relay; }
    bool relaying() const { return m_relay != nullptr && m_relay->relays(); }

    // The player selection's choice becomes the players; each seat plays by the kind that holds
    // it, and Roll Dice opens to them (a game over is over). Returns the number of players.
    int seatPlayers(const SeatChoice& chosen);

    // The moves, as a click or a key makes them.
    void roll();
    void markDie(int die);
    void pressKey(char key);
    // The doubler armed or disarmed; the keys then go on marking dice and rolling.
    void toggleDoubler();
    ScoreResult score(int seat, int row);
    // The last score taken back; false when there was none to take back (and while relaying).
    bool undo();

    // A new game of the seated players, or Game > New's question first while one runs.
    void newGame();
    void askNewGame();
    // The board's close: whether it may close (a running game asks first).
    bool mayClose();

    // The game changed in a way none of the calls above made (the settings, a test's setup):
    // told as a change.
    void refresh();

signals:
    void rolling();
    void rolled();
    void scoring(int seat, int row);
    void scored(int seat, int row, ScoreResult result);
    // A seat's turn began with its first roll (a new game's seat 1, the next seat after a score).
    void turnBegan(int seat);
    // The last seat finished the game.
    void gameOver();
    // A score was taken back: the state is as it was just before it.
    void undone();
    void changed();

private:
    void tellNewGame(std::uint32_t gamesBefore);

    GameState& m_gs;
    Board& m_board;
    PersonSeat m_person;
    std::vector<const SeatKind*> m_kinds;
    MoveRelay* m_relay = nullptr;
};

} // namespace yomba
