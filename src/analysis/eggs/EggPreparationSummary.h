#pragma once

#include "core/RecipeEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

struct AppSettings;
struct BatchRecipeSnapshot;
struct BatchRecord;
struct EggSystemState;
struct Ingredient;
struct InventoryIngredientRow;
struct ProductionRecord;
struct Recipe;
struct RecipeVersion;

/** Where a figure of an egg preparation summary came from. */
enum class EggDataSource : int {
    Stored = 0,
    FrozenSnapshot = 1,
    ExactRecipeVersion = 2,
    ReconstructedFromLines = 3,
    NotRecorded = 4,
};

/** Display text of a source ("Stored", ..., "Not recorded"), context "RecipeMath". */
QString eggDataSourceText(EggDataSource source);

/**
 * How the eggs of a batch were prepared, as batch totals (scaled by
 * `batchScale` kilograms of dry mix), each figure with its source.
 */
struct EggPreparationSummary
{
    /** The recipe's stored mode. */
    EggSourceMode eggSourceMode = EggSourceMode::None;
    EggSourceMode eggSourceEffectiveMode = EggSourceMode::None;
    bool eggSourceExplicitlySelected = false;
    bool eggSourceReviewRequired = false;
    double batchScale = 1.0;
    double freshEggs = 0.0;
    bool hasFreshEggs = false;
    double freshEggLiquidMl = 0.0;
    double freshEggWaterMl = 0.0;
    double eggSolidsG = 0.0;
    double wholeEggPowderG = 0.0;
    double wepEggEquivalent = 0.0;
    bool hasWholeEggPowder = false;
    double eggCompoundG = 0.0;
    double eggCompoundEquivalent = 0.0;
    bool hasEggCompound = false;
    double albuminG = 0.0;
    bool hasAlbumin = false;
    double yolkPowderG = 0.0;
    bool hasYolkPowder = false;
    double plannedExtraWaterMl = 0.0;
    double plannedExtraWaterMlPerKg = 0.0;
    double actualExtraWaterMl = 0.0;
    bool actualExtraWaterRecorded = false;
    double recommendedWepWaterMl = 0.0;
    double remainingRecommendationMl = 0.0;
    bool recommendationMet = false;
    bool aboveRecommendation = false;
    double excessWaterMl = 0.0;
    /** Whole-egg equivalent of all dry egg (powder and compound). */
    double totalWholeEggEquivalent = 0.0;
    /** 1 from a full egg system or frozen summary, 0 when reconstructed from lines. */
    int complete = 1;
    QStringList validationMessages;
    EggDataSource eggDataSource = EggDataSource::NotRecorded;
    EggDataSource freshEggsSource = EggDataSource::NotRecorded;
    EggDataSource wholeEggPowderSource = EggDataSource::NotRecorded;
    EggDataSource extraWaterSource = EggDataSource::NotRecorded;
    EggDataSource recommendationSource = EggDataSource::NotRecorded;
    int eggPolicyVersion = 3;
    double eggCostPerUnitAtCommit = 0.0;
    double freshEggCostAtCommit = 0.0;
    bool eggCostRecorded = false;
};

/** Egg water per kilogram of dry mix, split by what workability and moisture see. */
struct EggWaterBreakdown
{
    double freshEggLiquidMl = 0.0;
    double extraWaterWorkableMl = 0.0;
    /** Extra water + fresh egg liquid. */
    double workableLiquidMl = 0.0;
    double freshEggWaterMl = 0.0;
    double extraWaterMoistureMl = 0.0;
    /** Extra water + fresh egg water. */
    double trueWaterMl = 0.0;
    double freshEggSolidsG = 0.0;
    double wholeEggPowderG = 0.0;
    double eggCompoundG = 0.0;
    double albuminG = 0.0;
    double recommendedWepWaterMl = 0.0;
    double remainingRecommendationMl = 0.0;
};

/**
 * The summary of an egg system for `recipe` at `scale` kilograms (0 when not
 * positive and finite), every present figure attributed to `source`.
 */
EggPreparationSummary eggPreparationFromEggSystem(const EggSystemState &eggSystem, const Recipe &recipe, double scale,
                                                  const AppSettings &settings, EggDataSource source);

/** Egg water of an egg system with `extraWaterMl` and the egg liquid per egg (55 when not above 1e-9). */
EggWaterBreakdown eggWaterBreakdown(const EggSystemState &eggSystem, double extraWaterMl, double eggLiquidMl);

namespace RecipeMath {

/** The summary of a recipe about to be produced at `scale` kilograms. */
EggPreparationSummary eggPreparationForRecipe(const Recipe &recipe, double scale, const AppSettings &settings,
                                              const QList<InventoryIngredientRow> &inventoryRows,
                                              const QList<Ingredient> *catalog);

/** The summary of a version snapshot about to be committed at `scale` kilograms. */
EggPreparationSummary eggPreparationForRecipeSnapshot(const BatchRecipeSnapshot &snapshot, double scale,
                                                      const AppSettings &settings,
                                                      const QList<InventoryIngredientRow> &inventoryRows,
                                                      const QList<Ingredient> *catalog);

/**
 * The summary of a committed batch from the best record available: the
 * batch's stored values, the production record's frozen egg summary, the exact
 * recipe version, or last the batch's ingredient lines. `production` and
 * `version` may be null.
 */
EggPreparationSummary batchEggSummary(const BatchRecord &batch, const ProductionRecord *production,
                                      const RecipeVersion *version, const AppSettings &settings,
                                      const QList<InventoryIngredientRow> &inventoryRows,
                                      const QList<Ingredient> *catalog);

/** `x` rounded to one decimal, halves away from zero; 0 when not finite. */
double roundToTenth(double x);

/** a × b when both are finite and positive, else 0. */
double positiveProduct(double a, double b);

} // namespace RecipeMath
