#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <functional>
#include <thread>

#include "history.h"

namespace yomba {

// One read of a player's history at a time, off the caller's thread when the file is large.
// The file is opened at once on the caller's thread, so that what stands at its name (a named
// pipe, a device, a file over the limit) is known before any reading; a file of up to
// inlineLimit() bytes is then read at once, a larger one on a worker thread.
class HistoryReader : public QObject {
    Q_OBJECT
public:
    // The sink gets every line in the current layout, as scanHistoryFile gives them; for a read
    // on the worker it is called there, and dropped there once the read is over or stopped.
    using Sink = std::function<void(QByteArrayView)>;

    explicit HistoryReader(QObject* parent = nullptr);
    // Stops a read under way and waits for its worker.
    ~HistoryReader() override;
    HistoryReader(const HistoryReader&) = delete;
    HistoryReader& operator=(const HistoryReader&) = delete;

    // Stops any read under way (its finished() never comes), then reads the player's history
    // into sink. True when it is over now, *scan holding the outcome (nothing to read, or all
    // of a small file read); false while it runs on the worker: finished() follows on this
    // object's thread, with *scan left as it was opened.
    bool start(const QString& player, Sink sink, HistoryScan* scan);
    // Stops a read under way; its finished() never comes. A read that is over is untouched.
    void stop();
    bool isReading() const { return m_reading; }

    // Files larger than this are read on the worker (everything when negative). For tests.
    static qint64 inlineLimit();
    static void setInlineLimit(qint64 bytes);
    // Called on the worker before it reads, for tests that hold a read under way; its argument
    // says whether the read has been stopped, so that a held read can be let go.
    using WorkerHook = std::function<void(const std::function<bool()>& stopped)>;
    static void setWorkerHook(WorkerHook hook);

signals:
    void finished(const yomba::HistoryScan& scan);

private:
    std::jthread m_worker;
    quint64 m_generation = 0; // counts the reads, so that a stopped one is not taken
    bool m_reading = false;
};

} // namespace yomba
