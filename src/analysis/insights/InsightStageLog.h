#pragma once

#include <QLoggingCategory>

// Sub-categories of the post-score stages; a QVN_… switch turns each on (platform/DiagnosticSwitches).
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisFinishedProblems)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisFinishedProblemsExt)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisUsagePurpose)
// Also decides whether the preservation neutrality check, a full extra analysis, runs at all.
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisPreservationNeutrality)
