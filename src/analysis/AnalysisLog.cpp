/*
 * Defines the logging categories of the analysis code, each starting at info level, so debug
 * output on them stays silent until it is enabled by name. A filter rule for "qvn.analysis.*"
 * reaches the dotted sub-categories but not "qvn.analysis" itself.
 */
#include "AnalysisLog.h"

Q_LOGGING_CATEGORY(lcAnalysis, "qvn.analysis", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisShelf, "qvn.analysis.shelf", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisEgg, "qvn.analysis.egg", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisMoisture, "qvn.analysis.moisture", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisHydration, "qvn.analysis.hydration", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisPreservation, "qvn.analysis.preservation", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisLiquid, "qvn.analysis.liquid", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisBatch, "qvn.analysis.batch", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisNutrition, "qvn.analysis.nutrition", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisConfidence, "qvn.analysis.confidence", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisEvidence, "qvn.analysis.evidence", QtInfoMsg)
