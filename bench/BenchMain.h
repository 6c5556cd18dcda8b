#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

/**
 * The `main` of a benchmark over model code: a core application (the session's
 * writer thread and the window-side timers run an event loop), the registered
 * benchmarks, and a mistyped flag refused rather than ignored. Its exit status is what
 * `verdict` gives (1 for a goal missed) once every benchmark ran.
 */
template<typename Verdict>
int runCoreBenchmarks(int argc, char **argv, Verdict verdict)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return verdict();
}

/** `runCoreBenchmarks` with no goal of its own: exits with 0 once every benchmark ran. */
inline int runCoreBenchmarks(int argc, char **argv)
{
    return runCoreBenchmarks(argc, argv, [] { return 0; });
}

