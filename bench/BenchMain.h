#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

/**
 * The `main` of a benchmark over model code: a core application (the session's
 * writer thread and the window-side timers run an event loop), the registered
 * benchmarks, and a mistyped flag refused rather than ignored.
 */
inline int runCoreBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
