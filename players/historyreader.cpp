/*
 * Reads a player's history on the caller's thread when the file is small and on a worker when it
 * is larger, handing the lines to a sink. The file is opened on the caller's thread either way,
 * and its descriptor then passes to whichever side reads. A worker fills its own copy of the scan
 * result and posts it back to the owner's thread. A generation number, touched only on the owner's
 * thread, tells a current result from one whose read was stopped.
 */
#include "historyreader.h"

#include <QFile>
#include <QMetaObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include <sys/stat.h>

#include "regularfile.h"

namespace yomba {

namespace {

// About 45,000 games: read in a few milliseconds, well within a step of the window.
std::atomic<qint64> g_inlineLimit{qint64(1) << 20};

std::mutex g_hookMutex;
HistoryReader::WorkerHook g_workerHook;

// Hands out a copy, so the hook runs with the mutex free and may be replaced while it is running.
HistoryReader::WorkerHook workerHook()
{
    const std::lock_guard lock(g_hookMutex);
    return g_workerHook;
}

// A failed fstat counts as 0 bytes, which any limit of zero or more reads inline.
qint64 sizeOf(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0;
}

} // namespace

HistoryReader::HistoryReader(QObject* parent) : QObject(parent) {}

HistoryReader::~HistoryReader()
{
    stop();
}

qint64 HistoryReader::inlineLimit()
{
    return g_inlineLimit.load();
}

void HistoryReader::setInlineLimit(qint64 bytes)
{
    g_inlineLimit.store(bytes);
}

void HistoryReader::setWorkerHook(WorkerHook hook)
{
    const std::lock_guard lock(g_hookMutex);
    g_workerHook = std::move(hook);
}

void HistoryReader::stop()
{
    // Raised even when no worker is running: a result already queued carries the old number and is
    // dropped on arrival, which joining the thread alone could not ensure.
    ++m_generation;
    m_reading = false;
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
}

bool HistoryReader::start(const QString& player, Sink sink, HistoryScan* scan)
{
    stop();
    int fd = -1;
    *scan = openHistoryFile(player, &fd);
    if (!scan->opened)
        return true;
    const QString fileName = historyFileName(player);
    const qint64 limit = inlineLimit();
    // With the initial limit, 1048576 bytes are read here and 1048577 go to the worker; a limit of
    // -1 sends even an empty file there.
    if (limit >= 0 && sizeOf(fd) <= limit) {
        QFile file;
        if (!openOnDescriptor(file, fd)) {
            scan->opened = false;
            return true;
        }
        scanHistoryLines(file, fileName, sink, scan);
        return true;
    }

    m_reading = true;
    const quint64 generation = m_generation;
    m_worker = std::jthread([this, fd, fileName, generation, sink = std::move(sink),
                             result = *scan](std::stop_token stopToken) mutable {
        if (const WorkerHook hook = workerHook())
            hook([&stopToken] { return stopToken.stop_requested(); });
        QFile file;
        if (!openOnDescriptor(file, fd)) {
            result.error = file.errorString();
        } else {
            scanHistoryLines(file, fileName, sink, &result,
                             [&stopToken] { return stopToken.stop_requested(); });
            file.close();
        }
        // The sink's state goes with the worker, not with the owner.
        sink = nullptr;
        if (stopToken.stop_requested())
            return;
        // The owner joins this thread before it goes, so it is there to be posted to.
        QMetaObject::invokeMethod(
            this,
            [this, generation, result] {
                if (generation != m_generation || !m_reading)
                    return;
                m_reading = false;
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
    return false;
}

} // namespace yomba
