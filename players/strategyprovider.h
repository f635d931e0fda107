#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "strategy/strategy.h"
#include "strategy/winchance.h"

namespace yomba {

// Where a strategy table is looked for; an empty path is not looked at.
struct StrategyFiles {
    QString cache;    // read, and written after a computation
    QString packaged; // read only
};

// The files for a rule set in the user's cache and beside the installed program (which needs the
// application object); no cache file without a cache folder (no HOME, no XDG_CACHE_HOME).
StrategyFiles strategyFilesFor(const QString& rulesName);

struct ObtainedStrategy {
    enum class Source { Cache, Package, Computed };
    std::optional<strategy::Strategy> strategy; // empty when stopped
    Source source = Source::Computed;
    QString cacheProblem;   // why the cache was not used, when it was not
    QString packageProblem; // why the packaged table was not used, when it was looked at
    QString writeProblem;   // why the computed table could not be cached
};

// The table of the rules: the cache if it holds a sound one, else the packaged table, else
// computed on the engine's own threads and written to the cache. Runs on the calling thread.
ObtainedStrategy obtainStrategy(const strategy::Rules& rules, const StrategyFiles& files,
                                const strategy::BuildOptions& build);

// What a failure of the engine or of its worker says to a player: "not enough memory" for an
// allocation that failed, else the engine's own sentence.
QString engineFailure(const std::exception& e);

// The strategy table for the game, got on first request on a worker thread so that nobody waits
// for it: progress() reports a computation (fraction 0..1), ready() says strategy() is there.
// Signals are queued to the provider's thread. Destroying the provider stops the worker.
class StrategyProvider : public QObject {
    Q_OBJECT

public:
    StrategyProvider(strategy::RuleSet rules, StrategyFiles files, QObject* parent = nullptr);
    ~StrategyProvider() override;

    // Starts getting the table, the first time only; returns at once.
    void request();
    bool isReady() const { return m_result != nullptr; }
    // Null until ready().
    const strategy::Strategy* strategy() const;
    // Where the table came from and what went wrong on the way; valid once ready().
    const ObtainedStrategy* result() const { return m_result.get(); }

    // The moments of the table's states (for the chance to win), worked out on a worker thread
    // of their own once the table is there: the first request only, and only after ready().
    // futuresReady() says futures() is there, futuresFailed() that they cannot be had (the
    // chances to win are then done without).
    void requestFutures();
    // Null until futuresReady().
    const strategy::FutureTable* futures() const { return m_futures.get(); }

signals:
    void progress(double fraction);
    void ready();
    void failed(const QString& reason); // the rules themselves are broken, or out of memory
    void futuresReady();
    void futuresFailed(const QString& reason);

private:
    strategy::RuleSet m_rules;
    StrategyFiles m_files;
    std::shared_ptr<const ObtainedStrategy> m_result;
    std::jthread m_worker;
    std::shared_ptr<const strategy::FutureTable> m_futures;
    std::jthread m_futuresWorker;
};

} // namespace yomba
