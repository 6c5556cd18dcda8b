#pragma once

#include "advisor/ImprovementAdviceStage.h"
#include "platform/InstallDataPath.h"

#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <functional>

/**
 * The `main` of a benchmark that builds widgets: an offscreen application whose
 * standard paths are the test ones (nothing of the user's data is read or
 * written) and whose built-in data is the folder installed beside it, as the
 * installed program reads it, and with the application's advice stage. Runs the
 * registered benchmarks, or `run` in their stead (a reporter of its own; its
 * result is the exit status). `platform` is the window system's plugin: a benchmark
 * of what a real window keeps may draw on an X server instead.
 */
inline int runWidgetBenchmarks(int argc, char **argv, const std::function<int()> &run = {},
                               const char *platform = "offscreen")
{
    qputenv("QT_QPA_PLATFORM", platform);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    setInstallDataDirOverride(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
    installAdviceStage(&ImprovementAdviceStage::instance());
    benchmark::Initialize(&argc, argv);
    int status = 0;
    if (run)
        status = run();
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return status;
}
