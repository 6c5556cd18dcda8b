#pragma once

#include "analysis/metrics/MetricStatus.h"
#include "analysis/hookbait/HookbaitTargetMetricRow.h"
#include "core/BaitType.h"

#include <QString>

/*
 * One hook-bait target metric row as a metric status for the band widget:
 * title, status label, target segments and badge band. Texts in the contexts
 * "HookbaitTargetBand", "MetricStatus" and "ScorePresentation". Pure
 * functions.
 */
namespace HookbaitTargetBand {

/** The row's metric title by its label key; else the key itself, or "Target metric" when empty. */
QString metricLabel(const HookbaitTargetMetricRow &row);

/**
 * The row's status as the band names it: "Within target", "Below target" or "Above target" by the
 * band position when advisory, "Mandatory target not met", "Confidence limited", else
 * "Evidence unavailable".
 */
QString statusLabel(const HookbaitTargetMetricRow &row);

/**
 * "Target: …" with the row's bound kind around `lower` and `upper` (the caller formats them);
 * "Target: —" without evidence or bound.
 */
QString targetText(const HookbaitTargetMetricRow &row, const QString &lower, const QString &upper);

/** "Required" for a mandatory metric, else "Supporting". */
QString roleLabel(const HookbaitTargetMetricRow &row);

/** The word a value without evidence is shown as. */
QString unavailableValueText();

/** Badge band of a display status: in target Good, advisory Weak, gate failure Critical, ... other values Unknown. */
MetricStatusBand stateBand(int displayStatus);

/**
 * Outside-low, within and outside-high stretches of the row's target band on
 * 0..1 (the ends swapped when inverted); empty without evidence or band.
 */
MetricBandSegments targetSegments(const HookbaitTargetMetricRow &row);

/** The status the band widget draws; `sourceText` may be empty. */
MetricStatus presentation(const HookbaitTargetMetricRow &row, const QString &sourceText, BaitType baitType);

} // namespace HookbaitTargetBand
