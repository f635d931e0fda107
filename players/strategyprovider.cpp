/*
 * Gets a strategy table from disk or by computing it, and passes it to the thread the provider
 * lives in. Each worker builds its result on its own and then posts a lambda to the provider. Only
 * those lambdas assign m_result and m_futures, so both change on the provider's thread and need no
 * lock. requestFutures() works from the table in m_result, so it has an effect only once request()
 * has delivered one.
 */
#include "strategyprovider.h"

#include <QCoreApplication>

#include <new>
#include <stdexcept>

#include "strategycache.h"

namespace yomba {

QString engineFailure(const std::exception& e)
{
    // what() of a failed allocation is a library's wording, not a sentence for a player.
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QCoreApplication::translate("StrategyProvider", "not enough memory");
    return QString::fromUtf8(e.what());
}

StrategyFiles strategyFilesFor(const QString& rulesName)
{
    const QString name = strategyFileName(rulesName);
    const QString cache = strategyCacheFolder();
    // An empty folder must give an empty path: joined with the name it would become
    // "/strategy.table", at the root of the system.
    return {cache.isEmpty() ? QString() : cache + QLatin1Char('/') + name,
            packagedStrategyFolder() + QLatin1Char('/') + name};
}

ObtainedStrategy obtainStrategy(const strategy::Rules& rules, const StrategyFiles& files,
                                const strategy::BuildOptions& build)
{
    ObtainedStrategy got;
    if (!files.cache.isEmpty()) {
        got.strategy = readStrategyTable(files.cache, rules, got.cacheProblem);
        if (got.strategy) {
            got.source = ObtainedStrategy::Source::Cache;
            return got;
        }
    }
    if (!files.packaged.isEmpty()) {
        got.strategy = readStrategyTable(files.packaged, rules, got.packageProblem);
        if (got.strategy) {
            got.source = ObtainedStrategy::Source::Package;
            return got;
        }
    }
    got.strategy = strategy::Strategy::build(rules, build);
    got.source = ObtainedStrategy::Source::Computed;
    // A stopped build leaves nothing to write. A failed write only fills writeProblem; the
    // computed table is still returned.
    if (got.strategy && !files.cache.isEmpty())
        got.writeProblem = writeStrategyTable(files.cache, *got.strategy);
    return got;
}

StrategyProvider::StrategyProvider(strategy::RuleSet rules, StrategyFiles files, QObject* parent)
    : QObject(parent), m_rules(std::move(rules)), m_files(std::move(files))
{
}

// Posted signals still pending go with the QObject; the worker is joined before that.
StrategyProvider::~StrategyProvider()
{
    // This worker reads the table inside m_result through a plain pointer, so it must end before
    // the members are destroyed.
    m_futuresWorker.request_stop();
    if (m_futuresWorker.joinable())
        m_futuresWorker.join();
    m_worker.request_stop();
    if (m_worker.joinable())
        m_worker.join();
}

const strategy::Strategy* StrategyProvider::strategy() const
{
    return m_result && m_result->strategy ? &*m_result->strategy : nullptr;
}

void StrategyProvider::request()
{
    // A thread that has finished stays joinable until it is joined, so a call after failed()
    // starts nothing either.
    if (m_worker.joinable() || m_result)
        return;
    m_worker = std::jthread([this, rules = m_rules, files = m_files](std::stop_token stop) {
        // An exception leaving the thread's function would end the program, so compiling the rules
        // is inside the try too.
        try {
            const strategy::Rules compiled(rules);
            strategy::BuildOptions build;
            build.stop = stop;
            build.progress = [this](double fraction) {
                QMetaObject::invokeMethod(
                    this, [this, fraction] { emit progress(fraction); }, Qt::QueuedConnection);
            };
            auto got =
                std::make_shared<const ObtainedStrategy>(obtainStrategy(compiled, files, build));
            if (!got->strategy)
                return; // stopped
            QMetaObject::invokeMethod(
                this,
                [this, got] {
                    // Set before the signal, so that a slot called directly by ready() already
                    // finds strategy() non-null.
                    m_result = got;
                    emit ready();
                },
                Qt::QueuedConnection);
        } catch (const std::exception& e) {
            const QString reason = engineFailure(e);
            QMetaObject::invokeMethod(
                this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
        }
    });
}

void StrategyProvider::requestFutures()
{
    const strategy::Strategy* table = strategy();
    if (!table || m_futuresWorker.joinable() || m_futures)
        return;
    // The pointer stays good while the thread runs: request() never replaces a result, and the
    // destructor joins this thread first.
    m_futuresWorker = std::jthread([this, table](std::stop_token stop) {
        std::optional<strategy::FutureTable> built;
        try {
            built = strategy::FutureTable::build(*table, 0, stop);
        } catch (const std::exception& e) {
            const QString reason = engineFailure(e);
            QMetaObject::invokeMethod(
                this, [this, reason] { emit futuresFailed(reason); }, Qt::QueuedConnection);
            return;
        }
        if (!built)
            return; // stopped
        auto got = std::make_shared<const strategy::FutureTable>(std::move(*built));
        QMetaObject::invokeMethod(
            this,
            [this, got] {
                m_futures = got;
                emit futuresReady();
            },
            Qt::QueuedConnection);
    });
}

} // namespace yomba
