#pragma once

#include <QLoggingCategory>

// The insights view's workbench: refresh steps, selection and bait-type lines.
Q_DECLARE_LOGGING_CATEGORY(lcInsights)
// The usage purpose the insights view passes to its analyses (QVN_DEBUG_USAGE_PURPOSE).
Q_DECLARE_LOGGING_CATEGORY(lcInsightsPurpose)
// The feed comparison of the hook-bait section (QVN_HOOKBAIT_ANALYSIS_UI_DEBUG).
Q_DECLARE_LOGGING_CATEGORY(lcInsightsHookbait)
// The wafter-candidate reading of a boilie (QVN_BOILIE_WAFTER_CANDIDATE_DEBUG).
Q_DECLARE_LOGGING_CATEGORY(lcInsightsWafter)
