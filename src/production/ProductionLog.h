#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcProduction)

// Sub-categories whose debug level a QVN_… switch turns on (platform/DiagnosticSwitches).
Q_DECLARE_LOGGING_CATEGORY(lcProductionIntelligence)

/**
 * Writes "[QVN_PRODUCTION_INTELLIGENCE_DIAG] <event> <detail>" as an information
 * line when the environment variable "QVN_PRODUCTION_INTELLIGENCE_DIAG" holds a
 * non-zero integer; nothing otherwise.
 */
void productionIntelligenceDiag(const QString &event, const QString &detail);
