#pragma once

#include "analysis/metrics/MetricEvidence.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QList>
#include <QString>

#include <optional>

/** The nine evidence affordances beside the metric bars, in the order they are filled. */
enum class InsightsEvidenceSlot : int {
    Binding = 0,
    Solubility,
    Digestibility,
    FatOil,
    Hardness,
    Leakage,
    Buoyancy,
    Lift,
    Density,
};

/** What one affordance shows: cleared without a record for its key. */
struct InsightsEvidenceRow
{
    InsightsEvidenceSlot slot = InsightsEvidenceSlot::Binding;
    QString metricKey;
    /** Translated in the context "InsightsEvidenceAffordances". */
    QString label;
    /** The value × 100 without decimals, followed by " · " and the metric text when that is not blank. */
    QString valueText;
    /** Absent: the affordance is cleared. */
    std::optional<MetricEvidence> evidence;
};

/**
 * The nine rows for `insight` read from `evidence` (may be null: every row cleared).
 * Values on 0..1 (buoyancy and density scores divided by 100).
 */
QList<InsightsEvidenceRow> insightsEvidenceRows(const RecipeCompositionInsight &insight,
                                                const MetricEvidenceMap *evidence);
