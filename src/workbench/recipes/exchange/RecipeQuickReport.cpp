/*
 * Gathers the inputs for the quick text report on a recipe and has QuickDiagnostics word them. The
 * build step runs the moisture, egg, workability, nutrition and cost calculations on the same
 * recipe, settings and rows, collects their results in one input struct, and adds a buoyancy
 * section for baits other than boilies. The buoyancy text can also be asked for alone. Settings,
 * rows and lookup are optional, with defaults standing in for absent ones.
 */
#include "workbench/recipes/exchange/RecipeQuickReport.h"

#include "inventory/VersionCost.h"
#include "workbench/recipes/figures/RecipeMassTotals.h"

#include "analysis/physics/BuoyancyClassification.h"
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/insights/EggRecommendation.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/water/HydrationModel.h"
#include "analysis/water/MoistureModel.h"
#include "analysis/nutrition/QuickDiagnostics.h"
#include "analysis/water/Workability.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"

#include <algorithm>

namespace RecipeQuickReport {

namespace {

const QList<InventoryIngredientRow> &rowsOf(const Inputs &inputs)
{
    // Static because a reference is returned: a local empty list would be gone by the time the
    // caller read it.
    static const QList<InventoryIngredientRow> none;
    return inputs.inventoryRows ? *inputs.inventoryRows : none;
}

} // namespace

QString buoyancyText(const Recipe &recipe, BaitType baitType, double dryMass_gPerKg,
                     const AppSettings &settings)
{
    const double nonDry = massTotalsOf(recipe.items).nonDry_gPerKg;
    bool lift = false;
    bool weighting = false;
    for (const RecipeLine &line : recipe.items) {
        // Each flag stays set once one line's name matches, so the order and number of such lines
        // make no difference, and a recipe can have both.
        lift = lift || isLiftBoosterName(line.name);
        weighting = weighting || isWeightingIngredientName(line.name);
    }
    // Eggs are turned into millilitres first: 6 eggs at 50 ml each would add 300 ml to the load.
    const double load = QuickDiagnostics::liquidLoadPercent(
        dryMass_gPerKg, nonDry, recipe.eggsPerKg * settings.effectiveEggLiquidMl(), recipe.extraWaterMlPerKg);
    return QuickDiagnostics::buoyancyText(baitType, load, lift, weighting);
}

QString build(const Recipe &recipe, const RecipeCompositionInsight &insight, BaitType baitType,
              double dryMass_gPerKg, const Inputs &inputs)
{
    const AppSettings settings = inputs.settings ? *inputs.settings : AppSettings();
    const QList<InventoryIngredientRow> &rows = rowsOf(inputs);
    const QList<Ingredient> *catalog = inputs.catalog;
    const MoistureResult dried = MoistureModel::computeResult(
        MoistureModel::computeInputs(recipe, settings, rows, catalog), int(DryingProfile::AirDry));

    QuickDiagnosticsInputs in;
    // Handed on with the masses so the report can tell a failed drying calculation from a real
    // result.
    in.dryingValid = dried.valid;
    in.finishedMass_g = dried.finalMass;
    in.yieldFactor = dried.yieldFactorEquivalent;
    // The residual moisture of the recipe as written, the one the panel, Insights and the plan show: the
    // analysis' own estimate is of its copy with the dry lines brought to a kilogram.
    in.moisture_pct = dried.residualMoisturePct;

    const EggSystemState eggSystem = RecipeMath::computeEggSystem(recipe, settings, rows, catalog);
    const EggRecommendation eggs =
        EggRecommendation::compute(insight, baitType, eggSystem, settings.effectiveEggLiquidMl(), 0);
    in.eggsCoveredByPowder = eggs.coveredByPowder;
    in.powderEggEquivalent = eggs.powderEggEquivalent;
    in.suggestedEggs = eggs.eggs;
    in.liquidPhase_ml = eggs.liquidMl;
    const WorkabilityState workability = MoistureModel::computeWorkability(recipe, settings, rows, catalog, 0.0);
    // Starts at zero, so if no lower limit were set the hydration term below could not ask for
    // water.
    double bandLow = 0.0;
    RecipeMath::normalHydrationRange(baitType, &bandLow, nullptr);
    // The largest of three amounts, never below zero. With 1000 g of dry mix, a lower limit of 35
    // % and 300 g of effective liquid, 50 is missing; if the egg advice asks for 80 ml, 80 is
    // suggested. The two needs are not added together.
    in.suggestedExtraWater_ml =
        std::max({0.0, dryMass_gPerKg * bandLow / 100.0 - workability.effectiveLiquidGrams, eggs.extraWaterMl});
    // Only egg powder asks for the water fresh eggs would have brought.
    in.extraWaterForEggPowder = eggs.extraWaterMl > 0.0;
    in.recommendationNote = eggs.text;

    // The one verdict of the panel above, the plan and Insights, not a band worded here again.
    in.doughVerdict = RecipeMath::doughWorkability(recipe, settings, rows, catalog, baitType).label;
    in.bindingText = insight.bindingText;
    in.solubilityText = insight.solubilityText;

    const double eggLiquid = settings.effectiveEggLiquidMl();
    in.wetDoughNutrition =
        RecipeMath::computeDryNutrition(recipe, rows, catalog, eggLiquid, NutritionBasis::AsMixed, 0.0);
    in.dryMixNutrition = RecipeMath::computeDryNutrition(recipe, rows, catalog, eggLiquid, NutritionBasis::DryMix, 0.0);
    // This basis needs the dried mass, so without a valid drying result the field keeps its
    // default.
    if (dried.valid)
        in.finishedBaitNutrition = RecipeMath::computeDryNutrition(recipe, rows, catalog, eggLiquid,
                                                                   NutritionBasis::FinishedBait, dried.finalMass);

    in.currency = settings.currency;
    in.currencyPrecision = settings.precision;
    InventoryRowLookup ownLookup;
    // The lookup is built here only when the caller brings none. One that is passed in is used as
    // it stands, so it must already match these rows.
    if (!inputs.lookup)
        ownLookup.rebuild(rows);
    InventoryRowLookup &lookup = inputs.lookup ? *inputs.lookup : ownLookup;
    // The version's one cost, as the recipes tab shows it.
    const VersionCost cost =
        versionCost(recipe.items, recipe.eggsPerKg, versionPriceSource(recipe), rows, lookup, settings.eggCostPerUnit);
    in.costComplete = cost.complete;
    in.costPerKg = cost.totalCost;
    // Runs by index because unitPrices is matched to the recipe's lines by position. Lines that
    // resolve to no stock row are skipped, in both the cost drivers and the protein shares.
    for (qsizetype i = 0; i < recipe.items.size(); ++i) {
        const RecipeLine &line = recipe.items.at(i);
        const InventoryIngredientRow *row = resolveRecipeIngredient(line, rows, lookup);
        if (!row)
            continue;
        const QString id = line.ingredientId.trimmed().isEmpty() ? row->id : line.ingredientId;
        const QString name = IngredientNameLocalizer::displayNameForMode(id, line.name, IngredientNameMode::Automatic,
                                                                        inputs.language);
        // Cost per kilogram of recipe: a unit price of 0.02 at 150 g gives 3.00.
        in.costDrivers.append({name, cost.unitPrices.value(i) * line.gramsPerKg});
        // Protein is a percentage, so 60 % at 200 g gives 120 g. A row with no protein value is
        // listed with zero, and liquid lines are not counted.
        if (line.type == RecipeLineType::Dry)
            in.proteinShares.append({name, row->protein.valueOr(0.0) * line.gramsPerKg / 100.0});
    }

    QString report = QuickDiagnostics::report(in);
    const QString buoyancy = buoyancyText(recipe, baitType, dryMass_gPerKg, settings);
    // Added after the main report, and left out when there is no text to show.
    if (!buoyancy.isEmpty() && baitType != BaitType::Boilie)
        report += QuickDiagnostics::buoyancySection(buoyancy);
    return report;
}

} // namespace RecipeQuickReport
