#pragma once

#include "advisor/AdviceRuleHit.h"
#include "core/inventory/InventoryIngredientRow.h"

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/** The analysis values the advice rules compare, each 0..1 (`normalizedMetric`). */
struct AdviceMetrics
{
    double binding = 0.0;
    double solubility = 0.0;
    double digestibility = 0.0;
    double oil = 0.0;
    double hardness = 0.0;
    double leakage = 0.0;
    double hydrationDemand = 0.0;
    double waterAbsorption = 0.0;
    /** The finished bait already has formulated shelf stabilisation. */
    bool shelfStabilized = false;
};

/*
 * The plain advisory rules of the advice pass: each reads a few values and,
 * when its gate holds, adds one fixed suggestion. None searches or simulates.
 */
namespace RecipeImprovementAdvisor {

/** improve.low_digestibility: digestibility below 0.45. */
void addLowDigestibilityRule(QList<RuleHit> &hits, int &sequence, const AdviceMetrics &metrics);

/** improve.shelf_support: shelf-risk words in `insightText` of a bait without shelf stabilisation. */
void addShelfSupportRule(QList<RuleHit> &hits, int &sequence, const Recipe &recipe, const AdviceMetrics &metrics,
                         const QString &insightText);

/** improve.popup_wafter_balance: a pop-up or wafter without a structure or release suggestion. */
void addPopupWafterBalanceRule(QList<RuleHit> &hits, int &sequence, const Recipe &recipe);

/** The four egg-system rules: albumin only, physical water, mixed system, fresh eggs in a shelf-stable recipe. */
void addEggRules(QList<RuleHit> &hits, int &sequence, const Recipe &recipe,
                 const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config);

} // namespace RecipeImprovementAdvisor
