/*
 * Defines the four logging categories with an info threshold, so their debug messages stay off
 * until a filter rule enables them.
 */
#include "analysis/insights/InsightStageLog.h"

Q_LOGGING_CATEGORY(lcAnalysisFinishedProblems, "qvn.analysis.finished", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisFinishedProblemsExt, "qvn.analysis.finished_ext", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisUsagePurpose, "qvn.analysis.purpose", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalysisPreservationNeutrality, "qvn.analysis.neutrality", QtInfoMsg)
