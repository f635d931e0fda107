#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <string>

// Time limits for the benchmarks' waits on the event loop: a wait that runs out fails its
// benchmark with a message, and the program then exits non-zero, instead of hanging.

inline bool& benchWaitFailed()
{
    static bool failed = false;
    return failed;
}

// Fails the running benchmark with the message (also written to stderr); the caller leaves
// its loop.
inline void failWait(benchmark::State& state, const std::string& what)
{
    static std::string message; // the library keeps the pointer it is given
    message = what;
    benchWaitFailed() = true;
    std::fprintf(stderr, "%s\n", message.c_str());
    state.SkipWithError(message.c_str());
}

// Turns the event loop until done() holds; false when limitMs ran out first. A timer at the
// limit wakes the loop, so the wait sleeps between events instead of spinning.
template <class Done> bool spinUntil(Done done, int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(limitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
