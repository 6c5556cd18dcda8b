/*
 * Builds the figures of one batch from per-kilogram inputs. Line masses, eggs and water are simply
 * multiplied by the scale, while the moisture inputs are scaled before the drying result is
 * computed from them. The cost is worked out per kilogram and scaled last.
 */
#include "workbench/recipes/figures/RecipeBatchTotals.h"

#include "analysis/water/MoistureModel.h"

RecipeBatchTotals buildRecipeBatchTotals(const RecipeBatchTotalsInput &input)
{
    const Recipe &recipe = *input.recipe;
    const double factor = input.scaleFactor;
    RecipeBatchTotals totals;
    totals.dryMass_g = input.dryMass_gPerKg * factor;
    totals.liquidMass_ml = input.nonDryMass_gPerKg * factor;
    totals.eggs = recipe.eggsPerKg * factor;
    totals.extraWater_ml = recipe.extraWaterMlPerKg * factor;

    const MoistureInputs scaled = MoistureModel::scaleInputs(
        MoistureModel::computeInputs(recipe, *input.settings, *input.inventoryRows, input.catalog), factor);
    const MoistureResult dried = MoistureModel::computeResult(scaled, int(DryingProfile::AirDry));
    // Without a wet dough mass from the model the parts are summed, millilitres counted as grams:
    // 1000 dry, 50 water, 30 other and 300 egg liquid at factor 2 give 2760.
    totals.wetDough_g = scaled.wetDoughMass > 0.0
                            ? scaled.wetDoughMass
                            : factor * (input.dryMass_gPerKg + recipe.extraWaterMlPerKg + input.nonDryMass_gPerKg
                                        + input.eggLiquid_mlPerKg);
    totals.dryingEstimated = dried.valid;
    totals.finishedBait_g = dried.valid ? dried.finalMass : totals.wetDough_g;
    totals.yield_pct = dried.valid ? dried.yieldFactorEquivalent * 100.0 : 0.0;

    totals.versionCost = versionCost(recipe.items, recipe.eggsPerKg, versionPriceSource(recipe), *input.inventoryRows,
                                     *input.lookup, input.settings->eggCostPerUnit);
    totals.costComplete = totals.versionCost.complete;
    // At factor 2.5 a cost of 8 becomes 20; an incomplete cost leaves `cost` at 0, so
    // `costComplete` has to be read with it.
    totals.costPerKilogram = factor == 1.0;
    if (totals.costComplete)
        totals.cost = totals.costPerKilogram ? totals.versionCost.totalCost : totals.versionCost.totalCost * factor;
    return totals;
}
