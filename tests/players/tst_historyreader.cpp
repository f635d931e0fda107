/*
 * Checks that a small history is read at once on the calling thread, one over the inline limit on
 * a worker, and that stopped reads stay silent. start() returns true when the outcome is already
 * settled in the scan, and false when a worker goes on and finished() will bring it. A hook run on
 * the worker holds a read at a semaphore, so a test can look at the state in between and then let
 * the read go. Hook and limit are static settings of HistoryReader, so they are put back after
 * each test.
 */
#include "historyreader.h"
#include "tempcwd.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

#include <atomic>
#include <memory>

using namespace yomba;

namespace {

// n records of 300, then one of 600.
QByteArray history(int n)
{
    // The result has n + 1 lines of 23 bytes: history(5000) is 115,023 bytes, well over a limit of
    // 1000.
    return QByteArray("2026/12/21|10:43| 300\r\n").repeated(n) + "2026/12/21|10:43| 600\r\n";
}

// The sink writes these, possibly on the worker, while the test's thread reads them, so both
// fields are atomic.
struct Count {
    std::atomic<qint64> lines{0};
    std::atomic<bool> onWorker{false};
};

HistoryReader::Sink counting(const std::shared_ptr<Count>& count, Qt::HANDLE window)
{
    // The sink holds the shared pointer by value. Once the test drops its own, the counter lives
    // as long as the copies of the sink, so an expired weak pointer shows that the reader has let
    // go of them.
    return [count, window](QByteArrayView) {
        ++count->lines;
        if (QThread::currentThreadId() != window)
            count->onWorker = true;
    };
}

} // namespace

class TestHistoryReader : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_cwd = std::make_unique<TempCwd>();
        m_hooked = 0;
        // A new semaphore keeps permits left over from one test out of the next; the hook holds
        // its own shared copy.
        m_gate = std::make_shared<QSemaphore>();
        // Every read that reaches the worker waits at the gate (bounded, so that a failing test
        // cannot hang the suite).
        HistoryReader::setWorkerHook([this, gate = m_gate](const std::function<bool()>& stopped) {
            ++m_hooked;
            // 2000 tries of 10 ms bound the wait to about 20 seconds, and stopped() is asked
            // between tries, so a stop is noticed within about 10 ms.
            for (int i = 0; i < 2000 && !stopped(); ++i) {
                if (gate->tryAcquire(1, 10))
                    return;
            }
        });
        m_limit = HistoryReader::inlineLimit();
    }
    void cleanup()
    {
        m_gate->release(100);
        HistoryReader::setWorkerHook({});
        // Without this the limit set by one test would stay in force for the next.
        HistoryReader::setInlineLimit(m_limit);
        m_cwd.reset();
    }

    // A history over the limit is read on the worker: the window's thread goes on taking its
    // events until finished() brings the whole read.
    void largeHistoryOnTheWorker()
    {
        writeBytes(QStringLiteral("Ann.DAT"), history(5000));
        HistoryReader::setInlineLimit(1000);
        HistoryReader reader;
        QSignalSpy finished(&reader, &HistoryReader::finished);
        auto count = std::make_shared<Count>();
        HistoryScan scan;
        // At this point the scan tells that the file was opened; the outcome of the read itself
        // comes later with finished().
        QVERIFY(!reader.start(QStringLiteral("Ann"), counting(count, QThread::currentThreadId()),
                              &scan));
        QVERIFY(scan.opened);
        QVERIFY(reader.isReading());
        QTRY_COMPARE(m_hooked.load(), 1);
        bool answered = false;
        // A queued call runs only when this thread's event loop gets to it. That it runs while the
        // worker stands at the gate shows that the read does not block the window's thread.
        QMetaObject::invokeMethod(
            this, [&answered] { answered = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(answered);
        QVERIFY(reader.isReading());
        QCOMPARE(finished.count(), 0);

        m_gate->release();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!reader.isReading());
        const auto done = finished.first().first().value<HistoryScan>();
        QVERIFY(done.opened && done.error.isEmpty() && done.refusal.isEmpty());
        QCOMPARE(count->lines.load(), 5001);
        QVERIFY(count->onWorker);
    }

    // A small history is read at once, on the window's thread, with no signal after.
    void smallHistoryAtOnce()
    {
        writeBytes(QStringLiteral("Ann.DAT"), history(20));
        HistoryReader reader;
        QSignalSpy finished(&reader, &HistoryReader::finished);
        auto count = std::make_shared<Count>();
        HistoryScan scan;
        // The file has 21 lines, 483 bytes, which is within the limit the reader starts with; no
        // test limit is set here.
        QVERIFY(reader.start(QStringLiteral("Ann"), counting(count, QThread::currentThreadId()),
                             &scan));
        QVERIFY(scan.opened && scan.error.isEmpty());
        QCOMPARE(count->lines.load(), 21);
        QVERIFY(!count->onWorker);
        // A queued signal would be delivered here, which gives the count of 0 below its meaning.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        QCOMPARE(m_hooked.load(), 0);
    }

    // What stands at the name is told at once, and nothing reaches the worker.
    void refusedBeforeAnyWork_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("named pipe") << "fifo"
                                    << "Could not read the history file Ann.DAT: file to open is "
                                       "a named pipe (FIFO)";
        QTest::newRow("link to /dev/zero")
            << "zero"
            << "Could not read the history file Ann.DAT: file to open is a device";
        QTest::newRow("missing") << "none"
                                 << "";
    }
    void refusedBeforeAnyWork()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        const QString file = QStringLiteral("Ann.DAT");
        // The pipe has no writer, so a plain open for reading would block, and /dev/zero never
        // ends; both have to be recognised by their kind before anything is read.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        // At -1 even a history of 0 bytes is over the limit, so a true from start() cannot come
        // from a small size: the name was settled before any reading.
        HistoryReader::setInlineLimit(-1);
        HistoryReader reader;
        auto count = std::make_shared<Count>();
        HistoryScan scan;
        QVERIFY(reader.start(QStringLiteral("Ann"), counting(count, QThread::currentThreadId()),
                             &scan));
        QVERIFY(!scan.opened);
        QCOMPARE(scan.refusal, refusal);
        QVERIFY(!reader.isReading());
        QCOMPARE(m_hooked.load(), 0);
        QCOMPARE(count->lines.load(), 0);
    }

    // A read stopped, restarted or destroyed under way never reports, and the worker lets go
    // of its sink: only the last read's outcome arrives.
    void stoppedReadsReportNothing()
    {
        writeBytes(QStringLiteral("Ann.DAT"), history(200000));
        writeBytes(QStringLiteral("Bob.DAT"), history(3));
        HistoryReader::setInlineLimit(-1);
        auto reader = std::make_unique<HistoryReader>();
        QSignalSpy finished(reader.get(), &HistoryReader::finished);
        const Qt::HANDLE window = QThread::currentThreadId();
        HistoryScan scan;

        auto first = std::make_shared<Count>();
        const std::weak_ptr<Count> firstSeen = first;
        QVERIFY(!reader->start(QStringLiteral("Ann"), counting(first, window), &scan));
        // From here the sink alone keeps the counter alive.
        first.reset();
        // Waiting for the hook makes sure the worker has the read in hand before it is stopped.
        QTRY_COMPARE(m_hooked.load(), 1);
        m_gate->release();
        reader->stop();
        // No events are processed between stop() and this check, so the sink must be gone by the
        // time stop() returns.
        QVERIFY(firstSeen.expired());
        QVERIFY(!reader->isReading());

        auto second = std::make_shared<Count>();
        QVERIFY(!reader->start(QStringLiteral("Ann"), counting(second, window), &scan));
        QTRY_COMPARE(m_hooked.load(), 2);
        m_gate->release();
        auto third = std::make_shared<Count>();
        // Starting again drops the read of Ann.DAT under way; the one signal that follows belongs
        // to Bob.DAT with its 3 + 1 lines.
        QVERIFY(!reader->start(QStringLiteral("Bob"), counting(third, window), &scan));
        m_gate->release();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(third->lines.load(), 4);
        // Gives a late signal of the second read the chance to arrive; the count must stay at 1.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);

        auto fourth = std::make_shared<Count>();
        const std::weak_ptr<Count> fourthSeen = fourth;
        QVERIFY(!reader->start(QStringLiteral("Ann"), counting(fourth, window), &scan));
        fourth.reset();
        m_gate->release();
        // The test did not wait for this read at the hook, so the destructor may meet it before,
        // at or after the gate; the sink must be gone in each case.
        reader.reset();
        QVERIFY(fourthSeen.expired());
        QCoreApplication::processEvents();
    }

private:
    std::unique_ptr<TempCwd> m_cwd;
    std::shared_ptr<QSemaphore> m_gate;
    // Atomic because the hook counts up on the worker while the test's thread reads it.
    std::atomic<int> m_hooked{0};
    qint64 m_limit = 0;
};

QTEST_GUILESS_MAIN(TestHistoryReader)
#include "tst_historyreader.moc"
