/*
 * Produces the egg, water and cost summary of a batch, either planned or already committed. For a
 * plan, a recipe or snapshot goes through computeEggSystem, and eggPreparationFromEggSystem scales
 * the per-kilogram result to the batch. For a committed batch, batchEggSummary chooses between the
 * frozen egg summary, the recipe version and the ingredient lines, and labels figures with the
 * source they came from. The paths with a water recommendation share applyRecommendation, which
 * reads the actual extra water from the summary, so that field must be set before the call.
 */
#include "analysis/eggs/EggPreparationSummary.h"

#include "analysis/eggs/EggIngredientRecognition.h"
#include "analysis/eggs/EggSourceEditorState.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/PhysicalAmount.h"
#include "core/AppSettings.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/RecipeVersion.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Amounts at or below this count as absent, so rounding residue does not switch on a "has" flag.
constexpr double kPresent = 1e-12;
// Serves both as the smallest recommendation that counts and as the slack when actual water is
// compared with it.
constexpr double kRecommendationMin = 1e-9;

double positiveScale(double scale)
{
    // A NaN, infinite, zero or negative scale becomes 0, which turns the scaled totals into 0
    // instead of spreading NaN through them.
    return std::isfinite(scale) && scale > 0.0 ? scale : 0.0;
}

/** The recommendation fields that follow from a recommendation and the water actually used. */
void applyRecommendation(EggPreparationSummary &summary, double recommended)
{
    const double actual = summary.actualExtraWaterMl;
    summary.remainingRecommendationMl = RecipeMath::remainingRecommendation(recommended, actual);
    // With 100 ml recommended, 80 ml used is not met and 120 ml is met with 20 ml excess. With
    // nothing recommended, any amount is met and none is excess.
    summary.recommendationMet = recommended <= kRecommendationMin || recommended <= actual + kRecommendationMin;
    summary.aboveRecommendation = recommended > kRecommendationMin && actual > recommended + kRecommendationMin;
    summary.excessWaterMl = summary.aboveRecommendation ? actual - recommended : 0.0;
}

/** The egg inputs and lines of a recipe version or a batch snapshot as a recipe (both carry the same fields). */
template<typename Source>
Recipe eggRecipeOf(const Source &source)
{
    // Fields not copied keep Recipe's defaults. If the egg system comes to depend on another
    // recipe field, it must be added here and exist in both source types.
    Recipe recipe;
    recipe.name = source.name;
    recipe.eggsPerKg = source.eggsPerKg;
    recipe.mlPerEgg = source.mlPerEgg;
    recipe.extraWaterMlPerKg = source.extraWaterMlPerKg;
    recipe.items = source.items;
    recipe.eggSourceMode = source.eggSourceMode;
    recipe.eggSourceExplicitlySelected = source.eggSourceExplicitlySelected;
    recipe.eggSourceReviewRequired = source.eggSourceReviewRequired;
    recipe.eggSourceModeSet = source.eggSourceModeSet;
    return recipe;
}

// Keeps a figure and its origin together, so that each step of a fallback chain sets both at once.
// Left untouched, it means 0 and not recorded.
struct Sourced
{
    double value = 0.0;
    EggDataSource source = EggDataSource::NotRecorded;
};

} // namespace

QString eggDataSourceText(EggDataSource source)
{
    // Indexed by the numeric value of EggDataSource, so the order must follow the enum. The macro
    // only marks the texts for translation; the lookup happens on each call and follows the
    // language then installed.
    static const char *const kTexts[] = {
        QT_TRANSLATE_NOOP("RecipeMath", "Stored"),
        QT_TRANSLATE_NOOP("RecipeMath", "Frozen snapshot"),
        QT_TRANSLATE_NOOP("RecipeMath", "Exact recipe version"),
        QT_TRANSLATE_NOOP("RecipeMath", "Reconstructed from ingredient lines"),
        QT_TRANSLATE_NOOP("RecipeMath", "Not recorded"),
    };
    const int index = static_cast<int>(source);
    // A value outside the enum falls back to index 4, "Not recorded". The bound 5 has to grow with
    // the table.
    return QCoreApplication::translate("RecipeMath", kTexts[index >= 0 && index < 5 ? index : 4]);
}

EggPreparationSummary eggPreparationFromEggSystem(const EggSystemState &eggSystem, const Recipe &recipe, double scale,
                                                  const AppSettings &settings, EggDataSource source)
{
    const double s = positiveScale(scale);
    // Absent figures are labelled NotRecorded, whatever source the caller names.
    const auto sourceIf = [source](bool present) { return present ? source : EggDataSource::NotRecorded; };

    EggPreparationSummary summary;
    summary.batchScale = s;
    summary.eggSourceMode = recipe.eggSourceMode;
    // The recipe's stored mode and the mode the egg system settled on are kept apart, since they
    // may differ.
    summary.eggSourceEffectiveMode = eggSystem.sourceMode;
    // Either side can raise these two flags; neither can clear what the other has set.
    summary.eggSourceExplicitlySelected = recipe.eggSourceExplicitlySelected || eggSystem.explicitlySelected;
    summary.eggSourceReviewRequired = recipe.eggSourceReviewRequired || eggSystem.reviewRequired;
    summary.eggDataSource = source;

    // The egg system's figures are per kilogram: 8 eggs at a scale of 2.5 give 20.
    summary.freshEggs = s * eggSystem.freshEggCount;
    // Presence is tested on the unscaled figure, so with a scale of 0 an egg recipe still reports
    // fresh eggs, with an amount of 0.
    summary.hasFreshEggs = eggSystem.freshEggCount > kPresent;
    summary.freshEggsSource = sourceIf(summary.hasFreshEggs);
    summary.freshEggLiquidMl = s * eggSystem.workableLiquidMl;
    summary.freshEggWaterMl = s * eggSystem.trueWaterMl;
    summary.eggSolidsG = s * eggSystem.totalEggSolidsG;

    summary.wholeEggPowderG = s * eggSystem.wholeEggPowderG;
    summary.wepEggEquivalent = s * EggSystem::powderEggEquivalent(eggSystem);
    summary.hasWholeEggPowder = eggSystem.wholeEggPowderG > kPresent;
    summary.wholeEggPowderSource = sourceIf(summary.hasWholeEggPowder);
    summary.eggCompoundG = s * eggSystem.eggCompoundG;
    summary.eggCompoundEquivalent = s * EggSystem::compoundEggEquivalent(eggSystem);
    summary.hasEggCompound = eggSystem.eggCompoundG > kPresent;
    summary.albuminG = s * eggSystem.albuminG;
    summary.hasAlbumin = eggSystem.albuminG > kPresent;
    summary.yolkPowderG = s * eggSystem.yolkG;
    summary.hasYolkPowder = eggSystem.yolkG > kPresent;

    summary.plannedExtraWaterMlPerKg = recipe.extraWaterMlPerKg;
    summary.plannedExtraWaterMl = s * recipe.extraWaterMlPerKg;
    // Before production the plan stands for the actual water. batchEggSummary replaces it when the
    // batch recorded its own amount.
    summary.actualExtraWaterMl = summary.plannedExtraWaterMl;
    summary.actualExtraWaterRecorded = true;
    // Not tied to presence, because 0 ml of extra water is a valid planned value.
    summary.extraWaterSource = source;

    // The recommendation also scales with the batch, so it can be compared with the scaled extra
    // water in applyRecommendation.
    const double recommended
        = s * EggSystem::recommendedWepWaterMl(eggSystem, settings.effectiveEggLiquidMl());
    summary.recommendedWepWaterMl = recommended;
    applyRecommendation(summary, recommended);
    summary.recommendationSource = sourceIf(recommended > kRecommendationMin);

    summary.totalWholeEggEquivalent = s * eggSystem.totalDryEggEquivalentEggs;
    summary.eggPolicyVersion = 3;
    summary.complete = 1;

    // Validation gets the recipe's own selection, not the flags merged with the egg system above,
    // together with the unscaled eggs per kilogram.
    EggSourceSelection stored;
    stored.mode = recipe.eggSourceMode;
    stored.explicitlySelected = recipe.eggSourceExplicitlySelected;
    stored.reviewRequired = recipe.eggSourceReviewRequired;
    summary.validationMessages = validateEggSourceMode(stored, recipe.eggsPerKg, eggSystem);
    return summary;
}

EggWaterBreakdown eggWaterBreakdown(const EggSystemState &eggSystem, double extraWaterMl, double eggLiquidMl)
{
    // The fallback also covers NaN and infinity, and the same value feeds the recommendation
    // below, so both rest on one egg size.
    const double liquidPerEgg = std::isfinite(eggLiquidMl) && eggLiquidMl > 1e-9 ? eggLiquidMl : 55.0;
    const double extra = nonNegativeAmount(extraWaterMl);
    EggWaterBreakdown water;
    // With 0.0 as the first argument, std::max returns 0 for a NaN count as well as for a negative
    // one.
    water.freshEggLiquidMl = std::max(0.0, eggSystem.freshEggCount) * liquidPerEgg;
    water.extraWaterWorkableMl = extra;
    // Four eggs at 55 ml give 220 ml of liquid, split below into 165 ml water and 55 g solids.
    // With 100 ml extra, workable liquid is 320 ml and true water 265 ml.
    water.workableLiquidMl = extra + water.freshEggLiquidMl;
    water.freshEggWaterMl = 0.75 * water.freshEggLiquidMl;
    water.extraWaterMoistureMl = extra;
    water.trueWaterMl = extra + water.freshEggWaterMl;
    // The quarter that is not water, with 1 ml of egg liquid counted as 1 g.
    water.freshEggSolidsG = 0.25 * water.freshEggLiquidMl;
    water.wholeEggPowderG = std::max(0.0, eggSystem.wholeEggPowderG);
    water.eggCompoundG = std::max(0.0, eggSystem.eggCompoundG);
    water.albuminG = std::max(0.0, eggSystem.albuminG);
    water.recommendedWepWaterMl = EggSystem::recommendedWepWaterMl(eggSystem, liquidPerEgg);
    // Compares per-kilogram figures on both sides; nothing in this breakdown is scaled to a batch.
    water.remainingRecommendationMl = RecipeMath::remainingRecommendation(water.recommendedWepWaterMl, extra);
    return water;
}

EggPreparationSummary RecipeMath::eggPreparationForRecipe(const Recipe &recipe, double scale,
                                                          const AppSettings &settings,
                                                          const QList<InventoryIngredientRow> &inventoryRows,
                                                          const QList<Ingredient> *catalog)
{
    const EggSystemState system = computeEggSystem(recipe, settings, inventoryRows, catalog);
    return eggPreparationFromEggSystem(system, recipe, scale, settings, EggDataSource::Stored);
}

EggPreparationSummary RecipeMath::eggPreparationForRecipeSnapshot(const BatchRecipeSnapshot &snapshot, double scale,
                                                                  const AppSettings &settings,
                                                                  const QList<InventoryIngredientRow> &inventoryRows,
                                                                  const QList<Ingredient> *catalog)
{
    // Reduces the snapshot to a recipe and takes the recipe path, so a plan and its snapshot are
    // computed by the same rules and both are labelled Stored.
    return eggPreparationForRecipe(eggRecipeOf(snapshot), scale, settings, inventoryRows, catalog);
}

namespace {

// Where no source was chosen or frozen, the source is what the batch used, not "None" beside its eggs.
void takeUsedEggSource(EggPreparationSummary &summary)
{
    // Compound counts as powder here. Albumin and yolk do not, so a batch with only those keeps
    // the mode it had.
    const bool powder = summary.hasWholeEggPowder || summary.hasEggCompound;
    if (!summary.hasFreshEggs && !powder)
        return;
    // The "has" flags must be final before this call: fresh eggs with compound give Mixed,
    // compound alone gives WholeEggPowder.
    summary.eggSourceMode = summary.hasFreshEggs && powder ? EggSourceMode::Mixed
                            : summary.hasFreshEggs         ? EggSourceMode::FreshEggs
                                                           : EggSourceMode::WholeEggPowder;
    summary.eggSourceEffectiveMode = summary.eggSourceMode;
}

} // namespace

EggPreparationSummary RecipeMath::batchEggSummary(const BatchRecord &batch, const ProductionRecord *production,
                                                  const RecipeVersion *version, const AppSettings &settings,
                                                  const QList<InventoryIngredientRow> &inventoryRows,
                                                  const QList<Ingredient> *catalog)
{
    const double s = positiveScale(batch.batchKg);
    const ProductionFrozenSnapshot *frozen = production ? &production->frozen : nullptr;
    // A production record may exist without a frozen egg summary; its summary fields are read only
    // when this is true.
    const bool hasEggSummary = frozen && frozen->hasEggProductionSummary;

    // A frozen egg summary outranks the version, because it holds the figures of the production
    // itself rather than a new computation with today's settings and catalog.
    if (!hasEggSummary && version) {
        // The exact version: recompute its egg system, then take what the batch itself recorded.
        const Recipe recipe = eggRecipeOf(*version);
        const EggSystemState system = computeEggSystem(recipe, settings, inventoryRows, catalog);
        // Without a usable batch weight the figures are those of 1 kg, and batchScale reads 1 as
        // well.
        EggPreparationSummary summary
            = eggPreparationFromEggSystem(system, recipe, s > 0.0 ? s : 1.0, settings, EggDataSource::Stored);
        // The batch's own count wins even when it is 0, which then reads as recorded with no fresh
        // eggs.
        if (batch.hasEggs) {
            summary.freshEggs = batch.eggsUsed;
            summary.hasFreshEggs = batch.eggsUsed > kPresent;
            summary.freshEggsSource = EggDataSource::Stored;
        } else {
            summary.freshEggsSource = EggDataSource::ExactRecipeVersion;
        }
        if (batch.hasExtraWaterMl) {
            summary.actualExtraWaterMl = batch.extraWaterMlUsed;
            summary.extraWaterSource = EggDataSource::Stored;
            // The first evaluation used the planned water. The recommended amount stays, but what
            // remains, the flags and the excess must be worked out again for the water really
            // used.
            applyRecommendation(summary, summary.recommendedWepWaterMl);
        } else {
            summary.extraWaterSource = EggDataSource::ExactRecipeVersion;
        }
        summary.eggDataSource = EggDataSource::ExactRecipeVersion;
        summary.wholeEggPowderSource
            = summary.hasWholeEggPowder ? EggDataSource::ExactRecipeVersion : EggDataSource::NotRecorded;
        // This flag tells a recorded cost of 0 from a cost that was not recorded, since the
        // amounts are 0 in both cases.
        summary.eggCostRecorded = batch.hasEggCostAtCommit;
        summary.eggCostPerUnitAtCommit = batch.hasEggCostAtCommit ? batch.eggCostPerUnitAtCommit : 0.0;
        summary.freshEggCostAtCommit = batch.hasEggCostAtCommit ? batch.freshEggCostAtCommit : 0.0;
        return summary;
    }

    // From here on there is either a frozen egg summary or no version at all. The version
    // fallbacks below therefore only fill figures that a frozen summary lacks.
    EggPreparationSummary summary;
    summary.batchScale = s;
    summary.eggPolicyVersion = hasEggSummary ? frozen->eggPolicyVersion : 0;

    // First match wins: the batch's count, the exact frozen count, the frozen total, then the
    // version's eggs per kilogram times the weight, such as 8 × 2.5 = 20. The frozen total is
    // tested for being above zero, so a 0 there lets the search go on.
    Sourced fresh;
    if (batch.hasEggs)
        fresh = {batch.eggsUsed, EggDataSource::Stored};
    else if (hasEggSummary && frozen->hasFreshEggsExact)
        fresh = {frozen->freshEggsExact, EggDataSource::FrozenSnapshot};
    else if (frozen && frozen->totalEggs > kPresent)
        fresh = {frozen->totalEggs, EggDataSource::FrozenSnapshot};
    else if (version && version->eggsPerKg > kPresent && s > 0.0)
        fresh = {version->eggsPerKg * s, EggDataSource::ExactRecipeVersion};
    summary.freshEggs = fresh.value;
    summary.hasFreshEggs = fresh.value > kPresent;
    summary.freshEggsSource = fresh.source;

    Sourced water;
    if (batch.hasExtraWaterMl) {
        water = {batch.extraWaterMlUsed, EggDataSource::Stored};
    } else if (hasEggSummary && frozen->hasActualExtraWaterMl) {
        water = {frozen->actualExtraWaterMl, EggDataSource::FrozenSnapshot};
    } else if (hasEggSummary && frozen->hasPlannedExtraWaterMl) {
        // The planned amount stands in for the actual one when neither the batch nor the frozen
        // summary recorded what was used.
        water = {frozen->plannedExtraWaterMl, EggDataSource::FrozenSnapshot};
        summary.plannedExtraWaterMl = frozen->plannedExtraWaterMl;
    } else if (version && s > 0.0) {
        water = {version->extraWaterMlPerKg * s, EggDataSource::ExactRecipeVersion};
        summary.plannedExtraWaterMl = water.value;
        summary.plannedExtraWaterMlPerKg = version->extraWaterMlPerKg;
    }
    summary.actualExtraWaterMl = water.value;
    // True for every branch above, including planned or version water, and also when the amount is
    // 0.
    summary.actualExtraWaterRecorded = water.source != EggDataSource::NotRecorded;
    summary.extraWaterSource = water.source;

    if (hasEggSummary) {
        // Without a frozen mode the summary keeps None, which leads to takeUsedEggSource further
        // down, and eggDataSource stays NotRecorded.
        if (frozen->hasEggSourceMode) {
            summary.eggSourceMode = frozen->eggSourceMode;
            summary.eggSourceEffectiveMode
                = frozen->hasEggSourceEffectiveMode ? frozen->eggSourceEffectiveMode : frozen->eggSourceMode;
            summary.eggSourceReviewRequired = frozen->eggSourceReviewRequired;
            summary.eggDataSource = EggDataSource::FrozenSnapshot;
        }
        // Frozen amounts are copied as batch totals; multiplying them by the batch weight would
        // scale them twice.
        summary.wholeEggPowderG = frozen->wholeEggPowderG;
        summary.wepEggEquivalent = frozen->wholeEggEquivalent;
        summary.hasWholeEggPowder = frozen->wholeEggPowderG > kPresent;
        summary.wholeEggPowderSource
            = summary.hasWholeEggPowder ? EggDataSource::FrozenSnapshot : EggDataSource::NotRecorded;
        summary.eggCompoundG = frozen->eggCompoundG;
        summary.eggCompoundEquivalent = frozen->eggCompoundEquivalent;
        summary.hasEggCompound = frozen->eggCompoundG > kPresent;
        summary.albuminG = frozen->albuminG;
        summary.hasAlbumin = frozen->albuminG > kPresent;
        summary.yolkPowderG = frozen->yolkPowderG;
        summary.hasYolkPowder = frozen->yolkPowderG > kPresent;
        // Replaces the per-kilogram figure that the water fallback may have taken from the
        // version.
        summary.plannedExtraWaterMlPerKg = frozen->plannedExtraWaterMlPerKg;
        if (frozen->hasPlannedExtraWaterMl)
            summary.plannedExtraWaterMl = frozen->plannedExtraWaterMl;
        summary.recommendedWepWaterMl = frozen->recommendedWepWaterMl;
        summary.recommendationSource = frozen->recommendedWepWaterMl > kPresent ? EggDataSource::FrozenSnapshot
                                                                                : EggDataSource::NotRecorded;
        // With no known water amount the comparison is skipped, and the met, above and excess
        // fields keep their defaults.
        if (summary.actualExtraWaterRecorded)
            applyRecommendation(summary, summary.recommendedWepWaterMl);
        summary.totalWholeEggEquivalent = frozen->eggCompoundEquivalent + frozen->wholeEggEquivalent;
        // A recipe whose egg source was never chosen froze "None": the batch's source is what it used.
        if (summary.eggSourceMode == EggSourceMode::None)
            takeUsedEggSource(summary);
        // Here the frozen record comes before the batch, the reverse of the order used for eggs
        // and water above.
        if (frozen->hasEggCosts) {
            summary.eggCostRecorded = true;
            summary.eggCostPerUnitAtCommit = frozen->eggCostPerUnitAtCommit;
            summary.freshEggCostAtCommit = frozen->freshEggCostAtCommit;
        } else if (batch.hasEggCostAtCommit) {
            summary.eggCostRecorded = true;
            summary.eggCostPerUnitAtCommit = batch.eggCostPerUnitAtCommit;
            summary.freshEggCostAtCommit = batch.freshEggCostAtCommit;
        }
        return summary;
    }

    // Nothing but the batch itself: rebuild the dry egg from its ingredient lines.
    summary.eggDataSource = EggDataSource::NotRecorded;
    for (const BatchItem &item : batch.items) {
        RecipeLine line;
        line.type = RecipeLineType::Dry;
        line.name = item.ingredientName;
        line.ingredientId = item.ingredientId;
        // Holds the item's whole amount, not a per-kilogram one. That has no effect here, as the
        // line is only passed to a test that reads its id and name.
        line.gramsPerKg = item.amount;
        const QString text = (item.ingredientId + QLatin1Char(' ') + item.ingredientName).toLower();
        if (lineIsWholeEggReplacement(line)) {
            // The line already matched a compound or powder word; this decides which total it
            // joins, so one item is not counted in both.
            if (text.contains(QLatin1String("compound"))) {
                summary.eggCompoundG += item.amount;
            } else {
                summary.wholeEggPowderG += item.amount;
                summary.wholeEggPowderSource = EggDataSource::ReconstructedFromLines;
            }
        } else if (text.contains(QLatin1String("albumin")) || text.contains(QLatin1String("albumen"))) {
            summary.albuminG += item.amount;
        }
    }
    // Set after the loop because several items can add to the same total.
    summary.hasWholeEggPowder = summary.wholeEggPowderG > kPresent;
    summary.hasEggCompound = summary.eggCompoundG > kPresent;
    summary.hasAlbumin = summary.albuminG > kPresent;
    // The per-egg weights turn grams into whole eggs: twice kWholeEggPowderPerEggG of powder
    // counts as 2 eggs.
    summary.wepEggEquivalent = summary.hasWholeEggPowder ? summary.wholeEggPowderG / kWholeEggPowderPerEggG : 0.0;
    summary.eggCompoundEquivalent = summary.hasEggCompound ? summary.eggCompoundG / kEggCompoundPerEggG : 0.0;
    summary.totalWholeEggEquivalent = summary.wepEggEquivalent + summary.eggCompoundEquivalent;
    // Marks the summary as rebuilt from lines, so readers can tell it from one backed by an egg
    // system or a frozen record.
    summary.complete = 0;
    // Called after the flags above are set, since it derives the mode from them and from the fresh
    // eggs found earlier.
    takeUsedEggSource(summary);
    if (batch.hasEggCostAtCommit) {
        summary.eggCostRecorded = true;
        summary.eggCostPerUnitAtCommit = batch.eggCostPerUnitAtCommit;
        summary.freshEggCostAtCommit = batch.freshEggCostAtCommit;
    }
    return summary;
}

double RecipeMath::roundToTenth(double x)
{
    if (!std::isfinite(x))
        return 0.0;
    // 2.25 becomes 22.5, rounds to 23 and gives 2.3; -2.25 gives -2.3.
    return std::round(x * 10.0) / 10.0;
}

double RecipeMath::positiveProduct(double a, double b)
{
    // Both factors are tested separately, because two negative ones would otherwise give a
    // positive product: -2 and -3 yield 0, not 6.
    if (!std::isfinite(a) || !std::isfinite(b) || a <= 0.0 || b <= 0.0)
        return 0.0;
    return a * b;
}
