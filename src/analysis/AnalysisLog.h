#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAnalysis)

// Sub-categories whose debug level a QVN_… switch turns on (platform/DiagnosticSwitches).
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisShelf)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisEgg)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisMoisture)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisHydration)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisPreservation)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisLiquid)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisBatch)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisNutrition)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisConfidence)
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisEvidence)
// The per-call lines of the quality, pop-up and wafter scorers.
Q_DECLARE_LOGGING_CATEGORY(lcAnalysisScore)
