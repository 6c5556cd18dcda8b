#pragma once

#include "analysis/results/CoreScoreTrace.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>

struct Recipe;

/** The insight of one core analysis and the score trace it wrote. */
struct CoreAnalysisResult
{
    RecipeCompositionInsight insight;
    CoreScoreTrace trace;
    /** False when the recipe had no dry mix: the trace was not written. */
    bool traceWritten = false;
};

namespace RecipeInsightsService {

/**
 * The boilie core analysis of `recipe`: its dry lines scaled to 1000 g, the
 * snapshot pinned, the knowledge loaded, every merged line evaluated, then the
 * base scores, and unless `structureOnly` the warnings, profile scores and
 * texts, the style fit and the filed text sections. `computePhysics` runs the
 * bait physics estimate; the recipe's `baitType` decides the porosity and the
 * profile rows. A recipe without lines or dry mix gives the default insight
 * and no trace. Never fails.
 */
CoreAnalysisResult runCompositionCore(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                      const InsightConfig &config, bool computePhysics, bool structureOnly);

/**
 * The boilie structure pass with physics for the advice's changed copies,
 * whose searches read scores alone: `runCompositionCore`'s scores and trace,
 * without the full dough assessment and the hydration demand.
 */
CoreAnalysisResult runStructureScoreCore(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                         const InsightConfig &config);

/**
 * `runCompositionCore` for the analysis entry and the structural pass of the
 * pop-up and wafter scorers: the insight with the trace in its score trace
 * (a fresh trace when the recipe had no dry mix). `useCache` is not used by
 * the core.
 */
RecipeCompositionInsight analyzeCompositionCore(const Recipe &recipe,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                const InsightConfig &config, bool useCache, bool computePhysics,
                                                bool structureOnly);

} // namespace RecipeInsightsService
