#pragma once

#include "advisor/BackgroundAdviceServices.h"

#include <QString>

struct RecipeImprovementAdvice;

/*
 * Folding the background jobs' results into the advice a tab shows (the order
 * they keep is in AdviceOrdering.h). The merges run on the GUI thread after the
 * owner's stale test. Texts in the context "RecipeImprovementAdvisor".
 */

/**
 * Replaces the binding rule's notes and items by the job's item or note (a
 * failed job: "SimulationUnavailable"), then sorts, or finalizes once nothing
 * is pending. Nothing for a null advice.
 */
void applyBindingAdviceResult(RecipeImprovementAdvice *advice, const BindingAdviceAsyncResult &result);

/** The same for the hardness and both solubility rules. */
void applySolHardAdviceResult(RecipeImprovementAdvice *advice, const SolHardAdviceAsyncResult &result);
