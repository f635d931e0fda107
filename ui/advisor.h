#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "gamestate.h"
#include "strategy/review.h"
#include "strategyprovider.h"

namespace yomba {

// The best play for the position on the board, and the runner-up.
struct Hint {
    int seat = 0;
    strategy::InTurn position;
    strategy::Choice best;
    std::optional<strategy::Choice> nextBest;
    bool doublerArmed = false; // as the board stands
};

// What the board knows of the strategy: the table (got on first use, on a worker thread), the
// hint for the position on the board, and the decisions of the game and of the last one, kept
// in memory for the review. It watches the game through the board's calls and never changes it.
class Advisor : public QObject {
    Q_OBJECT
public:
    explicit Advisor(const GameState& gs, QObject* parent = nullptr);

    // Where the table is looked for (the user's cache and the installation by default); only
    // before the first use.
    void setStrategyFiles(const StrategyFiles& files);
    // Asks for the table; progress(), ready() or failed() follow once.
    void requestStrategy();
    // The table; nullptr until it is ready.
    const strategy::Strategy* strategy() const;

    // The best play for the current player now; nullopt with no game running or no table yet.
    std::optional<Hint> hint() const;
    // The hint was shown: the player's next decision is noted as taken with one.
    void hintShown();

    // The board calls these just before it rolls and scores, and after an undo and after every
    // action: the decisions are taken from the game as it stands.
    void beforeRoll();
    void beforeScore(int seat, int boardRow);
    void afterUndo(int seat);
    void sync();

    // The last game that ended, finished or not; empty before any.
    const strategy::GameLog& lastGame() const { return m_last; }
    bool lastGameFinished() const { return m_lastFinished; }
    // Its review against the table; nullopt when there is no last game or no table yet.
    std::optional<strategy::GameReview> reviewLastGame() const;

signals:
    void progress(double fraction);
    void ready();
    void failed(const QString& reason);

private:
    StrategyProvider* provider();
    void record(int seat, const strategy::Choice& choice);
    void closeGame(bool finished);

    const GameState& m_gs;
    StrategyFiles m_files;
    bool m_filesSet = false;
    StrategyProvider* m_provider = nullptr;

    strategy::GameLog m_current;
    std::uint32_t m_currentGame = 0; // gs.gamesStarted of m_current; 0: none
    bool m_currentClosed = false;
    strategy::GameLog m_last;
    bool m_lastFinished = false;
    bool m_hinted = false;
};

} // namespace yomba
