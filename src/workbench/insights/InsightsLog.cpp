/*
 * Defines the four categories at info level, so their debug lines stay silent until logging rules
 * enable them.
 */
#include "workbench/insights/InsightsLog.h"

Q_LOGGING_CATEGORY(lcInsights, "qvn.workbench.insights", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInsightsPurpose, "qvn.workbench.insights.purpose", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInsightsHookbait, "qvn.workbench.insights.hookbait", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInsightsWafter, "qvn.workbench.insights.wafter", QtInfoMsg)
