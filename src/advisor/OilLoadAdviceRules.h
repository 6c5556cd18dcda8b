#pragma once

#include "advisor/AdviceRuleHit.h"
#include "advisor/AdviceTargetMatching.h"
#include "advisor/RecommendationSimulation.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

struct InsightConfig;
struct Recipe;
struct RecipeLine;
struct RecipeCompositionInsight;

/*
 * The oil-load rules: a high Oil Load gets one reduction item naming the
 * lines that carry the oil, with a simulated dose for a high-fat dry source;
 * a clearly low one gets a short suggestion to add oil. The bands are compared
 * as untranslated keys, so the rules behave alike in every interface
 * language. Texts in the context "RecipeImprovementAdvisor".
 */
namespace RecipeImprovementAdvisor {

/**
 * The recipe lines that carry the oil, at most two, best first: liquid oils
 * when the recipe has any, else high-fat dry lines; never both kinds. Each
 * ingredient (by key) counts once.
 */
QList<AdviceTarget> collectOilLoadTargets(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &config);

/**
 * A catalog oil, a liquid or flavour line whose name (in `language`) holds an oil word as a
 * whole word ("boiled" is no oil), or a liquid with oil content from 0.25 or
 * fat from 40 percent. `row` and `ingredient` may be null.
 */
bool isLiquidOilLine(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient,
                     const DisplayLanguage &language);

/**
 * A non-liquid line that is not a catalog oil and carries fat: nuts, seeds,
 * hemp and marine meals by name, or by its oil content and fat. Egg powders
 * below 0.12 oil content never are. `row` and `ingredient` may be null.
 */
bool isHighFatDryLine(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient,
                      const DisplayLanguage &language);

/** The line's inventory row: by catalog index, then by id key, then by name; null when none. */
const InventoryIngredientRow *findInventoryRowForLine(const RecipeLine &line,
                                                      const QList<InventoryIngredientRow> &inventoryRows);

/** The line's catalog ingredient by id key, then by name; null without a catalog or a match. */
const Ingredient *findCatalogIngredientForLine(const RecipeLine &line, const InsightConfig &config);

/**
 * improve.high_oil when the Oil Load intensity is in the high band (or the
 * normalised oil value is at least 9.5 / 15), else improve.low_oil below
 * 0.22. At most one hit. `engine` stands in for the analysis of the dose
 * simulation; empty is the real one.
 */
void addOilLoadRules(QList<RuleHit> &hits, int &sequence, const Recipe &recipe,
                     const QList<InventoryIngredientRow> &inventoryRows, const RecipeCompositionInsight &insight,
                     const InsightConfig &config, const CompositionEngine &engine = {});

} // namespace RecipeImprovementAdvisor
