#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchwait.h"

// The main of a benchmark of windows: a Qt application, offscreen unless told otherwise; exits
// non-zero when a wait ran out of time.
inline int runWindowBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchWaitFailed() ? 1 : 0;
}
