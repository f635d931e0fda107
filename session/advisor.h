#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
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
    // A game of several seats once the chances to win are known: the best choice to win
    // (its chance with it); nullopt alone at the board or before.
    std::optional<strategy::WinChoice> toWin;
};

// The best choice to win differs from the best for points: another keep or another row, or the
// doubler used otherwise.
bool differentChoices(const strategy::Choice& a, const strategy::Choice& b);

// What the board knows of the strategy: the table (got on first use, on a worker thread), the
// moments of its states for the chance to win (worked out after it, on another), the hint for
// the position on the board, and the decisions of the game and of the last one, kept in memory
// for the review. It watches the game through the board's calls and never changes it.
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
    // Asks for the moments of the table's states once the table is there (nothing before);
    // futuresReady() follows once.
    void requestFutures();
    // Null until futuresReady().
    const strategy::FutureTable* futures() const;
    // Where the chances to win come from instead of the engine (for tests); the source is called
    // from a worker thread too. Empty: the engine, once the futures are there.
    void setChanceSource(strategy::ChanceSource source) { m_chanceSource = std::move(source); }

    // The best play for the current player now; nullopt with no game running or no table yet.
    std::optional<Hint> hint() const;
    // The hint was shown: the player's next decision is noted as taken with it, and whether it
    // followed one of its plays.
    void hintShown(const Hint& hint);

    // The board calls these just before it rolls and scores, and after an undo and after every
    // action: the decisions are taken from the game as it stands.
    void beforeRoll();
    void beforeScore(int seat, int boardRow);
    void afterUndo(int seat);
    void sync();

    // The last game that ended, finished or not; empty before any.
    const strategy::GameLog& lastGame() const { return m_last; }
    bool lastGameFinished() const { return m_lastFinished; }
    // Tells the last games apart: a new number at every game's end.
    std::uint32_t lastGameNumber() const { return m_lastGeneration; }
    // Its review against the table; nullopt when there is no last game or no table yet.
    std::optional<strategy::GameReview> reviewLastGame() const;
    // Starts working out every player's chance to win decision by decision in the last game,
    // of several seats, on a worker thread (the futures asked for first, when needed);
    // lastGameChancesReady() follows, or lastGameChancesFailed() for a game that cannot be
    // reviewed. Nothing while it is known or under way.
    void requestLastGameChances();
    // Those chances, seat 1 first; null until ready, and again once another game ends.
    const std::vector<strategy::ChanceReview>* lastGameChances() const;

    // An engine call or a worker of it failed (memory included): the hint and the computers go
    // on without it; the first reason of the run is told through failed(), later ones not.
    void reportFailure(const QString& reason) const;

signals:
    void progress(double fraction);
    void ready();
    void failed(const QString& reason);
    void futuresReady();
    void lastGameChancesReady();
    void lastGameChancesFailed();
    // A table computed but not kept in the cache: the text to tell the player, once.
    void cacheProblem(const QString& text);

private:
    StrategyProvider* provider();
    // A table computed but not kept in the cache is computed again each session: said once.
    void tellCacheProblem();
    void record(int seat, const strategy::Choice& choice);
    void closeGame(bool finished);
    // The chances to win of positions of the game now; empty while there is nothing to get
    // them from.
    strategy::ChanceSource chanceSource() const;
    void startLastGameChances();

    const GameState& m_gs;
    StrategyFiles m_files;
    bool m_filesSet = false;
    StrategyProvider* m_provider = nullptr;

    strategy::GameLog m_current;
    // Each seat's number of decisions just before the last score of a person: his undo takes
    // back every decision since, the computer's seats' with his.
    std::vector<std::size_t> m_beforePersonScore;
    std::uint32_t m_currentGame = 0; // gs.gamesStarted of m_current; 0: none
    bool m_currentClosed = false;
    strategy::GameLog m_last;
    bool m_lastFinished = false;
    bool m_hinted = false;
    std::vector<strategy::Choice> m_hintPlays; // of the hint shown last, while m_hinted

    strategy::ChanceSource m_chanceSource;
    mutable std::unique_ptr<strategy::WinEngine> m_win; // the hint's, on this thread
    std::uint32_t m_lastGeneration = 0;                 // of m_last, bumped as a game ends
    std::shared_ptr<const std::vector<strategy::ChanceReview>> m_lastChances;
    bool m_lastChancesWanted = false; // asked for while the futures were not there
    bool m_lastChancesRunning = false;
    std::jthread m_chanceWorker;
    mutable bool m_failureTold = false;
};

} // namespace yomba
