#pragma once

#include "analysis/water/MoistureModel.h"

#include <QList>
#include <QString>

struct InsightConfig;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeCompositionInsight;

/*
 * The finished (air-dried) bait of an analysed recipe: residual moisture,
 * yield, shelf values and nutrition, then the problems, water sources and
 * profile tags read from them. Run by the analysis entry after scoring, also
 * on a cache hit; each call touches only the insight it is given.
 */
/** The recipe's water split and its air-dried result, which both stages read. */
struct FinishedBaitMoisture
{
    MoistureInputs inputs;
    MoistureResult result;
};

namespace RecipeInsightsService {

/** The moisture inputs of `recipe` (egg liquid from the options, negative as 0) dried on the air-dry profile. */
FinishedBaitMoisture finishedBaitMoisture(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &config);

/**
 * Residual moisture and yield after air drying, the shelf part and the
 * protein, fat and fibre of the finished bait. An invalid moisture result
 * marks only the shelf values unknown and leaves the rest as it was.
 */
void applyFinishedBaitModel(RecipeCompositionInsight &insight, const Recipe &recipe,
                            const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config);
/** The same with the recipe's moisture already computed. */
void applyFinishedBaitModel(RecipeCompositionInsight &insight, const Recipe &recipe,
                            const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config,
                            const FinishedBaitMoisture &moisture);

/**
 * Sets the protein, fat and fibre of `insight`'s finished bait (and their coverage) to those of
 * `recipe` as written, air dried: its dry lines as they add up, beside its eggs and liquids, by
 * the function and egg liquid the recipes tab's report and the batch label use. The analysis
 * works on, and is cached by, a copy whose dry lines are brought to a kilogram, so its own figures
 * are of another bait whenever the dry lines do not add up to 1000 g (28.2 % protein on one
 * screen beside 28.1 % on the next). Leaves `insight` as it is while it has no finished bait or
 * the recipe's cannot be worked out.
 */
void applyAsWrittenFinishedNutrition(RecipeCompositionInsight &insight, const Recipe &recipe,
                                     const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config);

/**
 * The shelf moisture (the finished moisture) and whether the recipe carries
 * preservation support; both unknown (−1, false) while the finished moisture
 * is. Returns the shelf moisture stored.
 */
double applyShelfState(RecipeCompositionInsight &insight, const Recipe &recipe,
                       const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config);

/** Appends a problem key and its text unless the key is listed already. */
void addFinishedBaitProblem(RecipeCompositionInsight &insight, const QString &key, const QString &text);

/**
 * Problems that need the moisture model: drying loss (stored in the insight),
 * excess internal water, low drying loss, egg overload and a weak structure
 * balance from the water ratio of the finished bait. Egg overload counts the
 * egg liquid in eggs of `eggLiquidPerEgg_ml` (ml) per kilogram of dry matter and
 * starts above `kEggOverloadEggsPerKg`.
 */
void addMoistureModelProblems(RecipeCompositionInsight &insight, const MoistureInputs &inputs,
                              const MoistureResult &result, double eggLiquidPerEgg_ml);

/**
 * Eggs per kilogram of dry matter above which a recipe reads as egg-heavy. It
 * lies above the egg proposal's highest count (7.8) so that a recipe following
 * the proposal is never called egg-heavy; ten egg equivalents is also where egg
 * powder counts as too much.
 */
inline constexpr double kEggOverloadEggsPerKg = 10.0;

/**
 * Rebuilds the finished-bait problems from the insight's moisture, yield and
 * protein and from the recipe's moisture model, and lists the water sources
 * and the humectant or solvent lines with the drying profile.
 */
void finishedBaitProblems(RecipeCompositionInsight &insight, const Recipe &recipe,
                          const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config);
/** The same with the recipe's moisture already computed. */
void finishedBaitProblems(RecipeCompositionInsight &insight, const Recipe &recipe,
                          const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config,
                          const FinishedBaitMoisture &moisture);

/** Whether a line is plain water: "plain water" in its name and id, or the id "water" in any case. */
bool isRecipeWaterLine(const QString &name, const QString &ingredientId);

} // namespace RecipeInsightsService
