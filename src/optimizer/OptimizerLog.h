#pragma once

#include <QLoggingCategory>

// The optimizer's lines. Per-trial lines are debug level, off unless switched on
// ("qvn.optimizer.debug=true"); once-per-run lines (baseline, finalizer) are info.
Q_DECLARE_LOGGING_CATEGORY(lcOptimizer)

// Sub-categories whose debug level a QVN_… switch turns on (platform/DiagnosticSwitches).
Q_DECLARE_LOGGING_CATEGORY(lcOptimizerBuoyancy)
Q_DECLARE_LOGGING_CATEGORY(lcOptimizerFinished)
