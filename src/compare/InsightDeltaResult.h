#pragma once

#include "analysis/metrics/MetricComparison.h"
#include "core/RecipeInsightDeltaRow.h"

#include <QList>
#include <QStringList>

/** Whether an insight delta was computed and how it came out. */
enum class InsightDeltaState : int {
    NoSelection = 0,
    Unavailable = 1,
    VerySimilar = 2,
    Compared = 3,
};

/** One metric or egg-system row of the insight delta with its verdict. */
struct InsightDeltaRow : RecipeInsightDeltaRow
{
    /**
     * |difference| ≥ 0.05, a judged comparison that does not find the
     * values equivalent, or two display texts that differ. The row then takes part in the summary and makes the result
     * `Compared`.
     */
    bool changed = false;
    MetricComparison comparison;
};

/** The metric-by-metric comparison of two analysed recipe versions. A plain value, computed whole. */
struct InsightDeltaResult
{
    InsightDeltaState state = InsightDeltaState::NoSelection;
    /** Metric rows, then egg-system rows. */
    QList<InsightDeltaRow> rows;
    /** At most two sentences: the improvement, then the worsening. */
    QStringList summaryLines;
    /** Distinct reason texts worth showing below the table. */
    QStringList notes;
};
