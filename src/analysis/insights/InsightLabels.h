#pragma once

#include "analysis/metrics/PropertyMetricSemantics.h"
#include "core/BaitType.h"

#include <QString>
#include <QStringList>

struct RecipeCompositionInsight;

/*
 * The short translated words that label the analysis scores, and the profile
 * rows of the behaviour card. Context "RecipeInsights"; pure functions.
 */

/**
 * The band word of a binding, solubility, digestibility or leakage fraction: "None" below 0.15,
 * "Low" below 0.3, "Medium" below 0.5, "High" below 0.75, else "Very High". Translated with the
 * metric as disambiguation ("solubility band"), so the word agrees with the metric's label; any
 * other metric reads empty.
 */
QString fiveLevelLabel(PropertyMetric metric, double value);

/** Six levels from "Very Soft" (below 0.2) to "Very Hard" (0.8 and above), as hardness's words ("hardness band"). */
QString hardnessLabel(double value);

/** "High" from 0.7, "Medium" from 0.4, else "Low". */
QString confidenceLevelLabel(double confidence);

/**
 * Quality label of a pop-up or wafter score 0..100 (clamped): "Elite" above
 * 70, "Very Good" above 65, "Good" above 58, "Average" above 48, else
 * "Problematic".
 */
QString hookbaitQualityLabel(double score);

/**
 * The behaviour-card rows of the season, style and waters texts for a bait
 * type (0 boilie, 1 wafter, 2 pop-up): pop-ups get no "Feeding strategy" row,
 * any other type no rows at all.
 */
QStringList profileRows(BaitType baitType, const QString &seasonText, const QString &styleText,
                        const QString &watersText);

namespace RecipeInsightsService {

/** Sets the insight's `qualityLabel` to the pop-up and wafter label of `score`. */
void assignHookbaitQualityLabel(RecipeCompositionInsight &insight, double score);

/** Appends the profile rows of `baitType` to the insight's `behaviourInsights`. */
void addProfileRows(RecipeCompositionInsight &insight, BaitType baitType, const QString &seasonText,
                    const QString &styleText, const QString &watersText);

} // namespace RecipeInsightsService
