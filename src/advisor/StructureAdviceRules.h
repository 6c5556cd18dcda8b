#pragma once

#include "advisor/AdviceRuleHit.h"
#include "advisor/AdviceTargetMatching.h"
#include "advisor/RecommendationSimulation.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

struct AdviceMetrics;
struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/** What the structure and release rules read besides the hit list. */
struct StructureRuleInputs
{
    const Recipe &recipe;
    const QList<InventoryIngredientRow> &inventoryRows;
    const RecipeCompositionInsight &insight;
    const InsightConfig &config;
    /** The analysis a simulation runs; empty for the real one. */
    CompositionEngine engine;
};

/*
 * The binding, hardness, solubility, leakage and breakdown rules. The four
 * searching rules only suggest a change that a simulated re-analysis proved;
 * otherwise they leave one note that says why, or leave the evaluation to a
 * background job when the configuration defers it. Texts in the context
 * "RecipeImprovementAdvisor".
 */
namespace RecipeImprovementAdvisor {

/** Runs the five rules in order, appending hits, notes and pending flags. */
void addStructureRules(QList<RuleHit> &hits, int &sequence, RecipeImprovementAdvice &advice,
                       const StructureRuleInputs &inputs);

/**
 * Completes a proven binder addition: the rule's texts (the reason chosen by
 * the baseline's soft, leaky structure), the candidate and donor, the
 * predicted gain, the egg-albumin and rennet-casein sentences, the candidate
 * decisions and the character review of the donor. The synchronous rule and
 * the background binding job both build their item here. `search.bestIndex`
 * must point into `candidates`. A donor without a recipe line is named in `language`.
 */
void fillBindingAdviceItem(RecipeImprovementItem &item, const Recipe &recipe, const IngredientCatalog *catalog,
                           const RecipeCompositionInsight &baseline, const QList<AdviceTarget> &candidates,
                           const BindingCandidateSearchResult &search, const DisplayLanguage &language);

} // namespace RecipeImprovementAdvisor

/** Hardness below 0.40 and leakage above 0.62 (normalised). */
bool isSoftLeakyStructure(const RecipeCompositionInsight &insight);

/**
 * Writes a proven dry replacement into `item`: candidate, dose, donor (name
 * from the recipe line, else a readable name in `language`), "Add %1 g %2", the trial's
 * predicted change and outcomes, then the character review of the donor.
 */
void setDryReplacementMutation(RecipeImprovementItem &item, const Recipe &recipe, const AdviceTarget &candidate,
                               double dose, const MutationTrialResult &trial, const IngredientCatalog *catalog,
                               const DisplayLanguage &language);
