/*
 * Works out two liquid figures for a recipe, one for how the dough feels and one for the water it
 * holds, and puts words to a hydration band. computeWorkability sums the first over the non-dry
 * lines and builds the second from the totals of computeInputs. The band is not derived here:
 * callers pass its number to the label and note functions, which only map it to text.
 */
#include "analysis/water/Workability.h"

#include "analysis/water/LiquidComposition.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/water/MoistureModel.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/RecipeLineClassification.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QCoreApplication>

namespace {

// Gives these free functions a tr(). The name in the macro is the lookup context, so changing it
// would cut the texts off from their translations.
class WorkabilityText
{
    Q_DECLARE_TR_FUNCTIONS(MoistureModel)
};

QString noteWithBaitName(const QString &note, std::optional<BaitType> baitType)
{
    // The recipes tab always passes a bait type; other callers may not.
    if (!baitType)
        return note + QLatin1Char(' ') + WorkabilityText::tr("this bait");
    return note + QLatin1Char(' ') + baitTypeLabel(*baitType);
}

} // namespace

QString MoistureModel::workabilityLabel(int band, bool humectantPresent)
{
    switch (band) {
    case 0:
        return WorkabilityText::tr("Too dry");
    case 1:
        // Band 1 is the only label a humectant changes; band 0 stays "Too dry" even where its note
        // is milder.
        return humectantPresent ? WorkabilityText::tr("Firm / plasticized") : WorkabilityText::tr("Firm");
    case 2:
        return WorkabilityText::tr("Workable");
    case 3:
        return WorkabilityText::tr("Soft");
    case 4:
        return WorkabilityText::tr("Wet / sticky");
    default:
        return QString();
    }
}

QString MoistureModel::workabilityNote(int band, std::optional<BaitType> baitType, bool humectantPresent)
{
    switch (band) {
    case 0:
        // With a humectant the sentence is complete in itself, so the bait type goes unused.
        if (humectantPresent)
            return WorkabilityText::tr("Dry-side hydration, but humectants may improve rolling");
        return noteWithBaitName(WorkabilityText::tr("too dry for"), baitType);
    case 1:
        if (humectantPresent)
            return WorkabilityText::tr("Firm but plasticized dough");
        return noteWithBaitName(WorkabilityText::tr("dry / firm for"), baitType);
    case 2:
        return noteWithBaitName(WorkabilityText::tr("workable for"), baitType);
    case 3:
        return noteWithBaitName(WorkabilityText::tr("soft for"), baitType);
    case 4:
        return noteWithBaitName(WorkabilityText::tr("wet / sticky for"), baitType);
    default:
        return QString();
    }
}

WorkabilityState MoistureModel::computeWorkability(const Recipe &recipe, const AppSettings &settings,
                                                   const QList<InventoryIngredientRow> &inventoryRows,
                                                   const QList<Ingredient> *catalog, double extraWaterOverride)
{
    WorkabilityState state;
    state.dryGrams = RecipeMath::dryGramsOfRecipe(recipe);
    // Guards the divisions by dryGrams below. A tiny remainder is reported as exactly 0, and the
    // other fields keep their zero defaults.
    if (state.dryGrams <= 1e-12) {
        state.dryGrams = 0.0;
        return state;
    }

    // An override of 0 is a real value meaning no extra water; a negative one selects the recipe's
    // own amount.
    const double extra = extraWaterOverride >= 0.0 ? extraWaterOverride : nonNegativeAmount(recipe.extraWaterMlPerKg);
    double liquid = settings.eggLiquidMl * nonNegativeAmount(recipe.eggsPerKg) + extra;
    for (const RecipeLine &line : recipe.items) {
        if (line.type == RecipeLineType::Dry)
            continue;
        const double grams = nonNegativeAmount(line.gramsPerKg);
        const InventoryIngredientRow *row = inventoryRowForIndex(inventoryRows, line.ingredientIndex);
        const Ingredient *ingredient = RecipeMath::resolveLineIngredient(catalog, line, row);
        // The first matching class wins, so the order matters: a humectant with a valid
        // composition of its own is counted by that composition and does not set humectantPresent.
        if (RecipeMath::isOilLine(line, row, ingredient)) {
            liquid += 0.15 * grams;
        } else if (RecipeMath::isWaterLine(line, row, ingredient)) {
            liquid += grams;
        } else if (ingredient && hasValidLiquidComposition(ingredient->liquidComposition)) {
            // For example, 100 g at 70 % moisture and 30 % dry matter adds 70 + 0.35 × 30 = 80.5
            // g.
            liquid += grams * ingredient->liquidComposition.moisturePct / 100.0
                      + 0.35 * grams * ingredient->liquidComposition.dryMatterPct / 100.0;
        } else if (isHumectantLine(line, row, ingredient)) {
            liquid += grams;
            state.humectantPresent = true;
        } else if (line.type == RecipeLineType::Flavour) {
            liquid += 0.5 * grams;
        } else {
            liquid += grams;
        }
    }

    const MoistureInputs inputs = computeInputs(recipe, settings, inventoryRows, catalog);
    // The extra water comes from the local value, not from inputs.extraWater, because
    // computeInputs is not given the override. 40 g of structural liquid counts as 28 g of water
    // here, but as 40 g in the working liquid.
    const double water = extra + inputs.directWater + inputs.eggWater + inputs.metadataLiquidWater
                         + 0.7 * inputs.structuralLiquid + 0.15 * inputs.flavourLiquid;

    state.effectiveLiquidGrams = liquid;
    state.effectiveHydrationPct = liquid / state.dryGrams * 100.0;
    state.moistureWaterGrams = water;
    state.moistureHydrationPct = water / state.dryGrams * 100.0;
    return state;
}
