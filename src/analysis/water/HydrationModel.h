#pragma once

#include "catalog/IngredientIntelligence.h"

#include "analysis/water/Workability.h"
#include "core/BaitType.h"

#include <QList>
#include <QString>

#include <optional>

struct AppSettings;
struct BatchRecipeSnapshot;
struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;

/**
 * Whether a recipe's dough is too dry, balanced or too wet for rolling, and
 * why. Grams per kilogram of dry mix; percentages of the dry grams.
 */
struct HydrationAnalysis
{
    /** The caller's hydration value, or the effective hydration. */
    double legacyHydrationPct = 0.0;
    double dryGrams = 0.0;
    /** Water lines. */
    double waterGrams = 0.0;
    /** Non-dry lines that are neither water, oil nor flavour. */
    double structuralLiquidGrams = 0.0;
    double oilGrams = 0.0;
    double flavourGrams = 0.0;
    /** Water of the fresh eggs. */
    double eggWaterGrams = 0.0;
    /** clamp(binding + 0.35 × tightening effect of the eggs, 0, 1). */
    double eggStructureEffect01 = 0.0;
    /** Water absorption of the dry mix. */
    double absorptionFactor = 0.0;
    double effectiveLiquidGrams = 0.0;
    double effectiveHydrationPct = 0.0;
    /** 35 + 30 × absorption. */
    double bandMinPct = 0.0;
    /** 45 + 30 × absorption. */
    double bandMaxPct = 0.0;
    /** "dry", "balanced" or "wet". */
    QString state;
    /** Translated advice, sentences separated by one space. */
    QString reason;
};

/** Totals of a recipe snapshot scaled to a batch. Grams and millilitres are counted alike. */
struct ScaledHydrationTotals
{
    /** Grams of the dry lines of the batch. */
    double dryGrams = 0.0;
    /** Grams of the other lines plus the extra water of the batch. */
    double liquidGrams = 0.0;
    /** Fresh eggs of the batch. */
    double eggs = 0.0;
    /** Egg liquid and liquid per dry grams, percent; 0 without dry mass. */
    double hydrationPct = 0.0;
};

/*
 * The small hydration figures of a recipe: the workability band of a
 * hydration percentage, the water absorption of the dry mix and the scaled
 * totals of a batch (the dry and non-dry gram sums are in LineGramSums.h).
 * Pure functions, safe on any thread. Like the rest of the physical model, a negative or non-numeric amount counts 0.
 */
namespace RecipeMath {

/** Absorption used for a dry line whose ingredient has no intelligence entry, and for an empty dry mix. */
inline constexpr double kDefaultWaterAbsorption = 0.55;

/**
 * Workability band of a hydration percentage: 0 and 1 on the dry side, 2
 * workable, 3 and 4 on the wet side. The thresholds depend on the bait type:
 * a pop-up 40/44/50/55, a wafter 47/51/57/62, a boilie 50/54/60/66. The band is 0 below the first, 1
 * below the second, 2 up to and including the third, 3 up to and including the
 * fourth, else 4.
 */
int classifyHydrationBand(double hydrationPct, BaitType baitType);

/**
 * The one workability every view shows for `recipe`: the rolling hydration of
 * `MoistureModel::computeWorkability` with the recipe's own extra water, its band for
 * `baitType` (`classifyHydrationBand`) and the band's word. A plan
 * that calls the mix too dry and a recipe tab that rates it workable would
 * each be read as the other being wrong, so both read this.
 */
DoughWorkability doughWorkability(const Recipe &recipe, const AppSettings &settings,
                                  const QList<InventoryIngredientRow> &inventoryRows,
                                  const QList<Ingredient> *catalog, BaitType baitType);

/**
 * The lower (t1) and upper (t3) edge of the workable range of a bait type, the
 * normal range the recipes tab passes to the hydration analysis.
 */
void normalHydrationRange(BaitType baitType, double *minPct, double *maxPct);

/**
 * Water absorption of the dry mix: the mass-weighted mean of the absorption of
 * the dry lines' ingredients. Each line is looked up in `intelligence` by the
 * candidate keys of its ingredient id, or of its name only when it has no id,
 * so the result does not depend on the display name; a line without an entry
 * (or without a map) counts 0.55. Returns 0.55 when there are no dry grams.
 * Not clamped.
 */
double absorptionFactor(const Recipe &recipe, const IngredientIntelligenceMap *intelligence);

/**
 * The snapshot scaled to `factor` kilograms of dry mix: dry and other grams,
 * extra water and eggs multiplied by `factor`, and the hydration from the
 * settings' egg liquid (used exactly as stored) and that liquid. The
 * snapshot's own millilitres per egg are not used.
 */
ScaledHydrationTotals scaledHydrationTotals(const BatchRecipeSnapshot &snapshot, double factor,
                                            const AppSettings &settings);

/**
 * Hydration state and advice of a recipe. The state follows the absorption
 * band (35..45 % moved up by 30 × absorption) when no bait type is given, else
 * the hydration band of the bait type. Overrides below 0 are not given: the
 * legacy hydration then is the effective hydration and the dry grams the dry
 * lines' grams. `normalMinPct`..`normalMaxPct` is the range the caller shows
 * as normal; a "dry" state with a legacy hydration inside it says that the mix
 * behaves tighter. Sentences are translated in the context "RecipeMath". The
 * catalog and the intelligence map may be null. Writes "[HYDRATION_INPUT]",
 * "[HYDRATION_RESULT]" and "[HYDRATION_RECONCILE]" debug lines while
 * "QVN_DEBUG_HYDRATION" is not empty.
 */
HydrationAnalysis analyzeHydration(const Recipe &recipe, const AppSettings &settings,
                                   const QList<InventoryIngredientRow> &inventoryRows,
                                   const QList<Ingredient> *catalog, const IngredientIntelligenceMap *intelligence,
                                   double legacyHydrationOverride, double dryGramsOverride, double normalMinPct,
                                   double normalMaxPct, std::optional<BaitType> baitType);

} // namespace RecipeMath
