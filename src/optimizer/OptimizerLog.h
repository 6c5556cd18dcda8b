#pragma once

#include <QLoggingCategory>
#include <QString>

// The optimizer's lines: debug level, off unless switched on ("qvn.optimizer.debug=true"),
// since a run writes them for every trial. A withdrawn result ("[OPT_SCORE_FLOOR]") is info.
Q_DECLARE_LOGGING_CATEGORY(lcOptimizer)

// Sub-categories whose debug level a QVN_… switch turns on (platform/DiagnosticSwitches).
Q_DECLARE_LOGGING_CATEGORY(lcOptimizerBuoyancy)
Q_DECLARE_LOGGING_CATEGORY(lcOptimizerFinished)
Q_DECLARE_LOGGING_CATEGORY(lcOptimizerHookbait)
Q_DECLARE_LOGGING_CATEGORY(lcOptimizerExplain)

/** A switch as the optimizer's log lines write it: "true" or "false". */
inline QString logFlag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
