#pragma once

#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "inventory/VersionCost.h"

#include <QList>

/** What the batch figures of a recipe are computed from; the pointers must be set (the catalog may be null). */
struct RecipeBatchTotalsInput
{
    const Recipe *recipe = nullptr;
    const AppSettings *settings = nullptr;
    const QList<InventoryIngredientRow> *inventoryRows = nullptr;
    /** The lookup over `inventoryRows` the cost resolves lines with. */
    InventoryRowLookup *lookup = nullptr;
    const QList<Ingredient> *catalog = nullptr;
    /** Grams per kilogram of the dry lines and of the other lines, and the eggs' liquid in ml per kilogram. */
    double dryMass_gPerKg = 0.0;
    double nonDryMass_gPerKg = 0.0;
    double eggLiquid_mlPerKg = 0.0;
    /** Batch weight over the base weight. */
    double scaleFactor = 1.0;
};

/** The batch figures of the recipes tab's information card, at the batch scale. */
struct RecipeBatchTotals
{
    double dryMass_g = 0.0;
    double liquidMass_ml = 0.0;
    double eggs = 0.0;
    double extraWater_ml = 0.0;
    double wetDough_g = 0.0;
    /** The air-dried finished mass; the wet dough mass when the drying could not be estimated. */
    double finishedBait_g = 0.0;
    /** The drying model gave an estimate (else there is no yield). */
    bool dryingEstimated = false;
    /** Finished over wet mass, in percent. */
    double yield_pct = 0.0;
    /** The version's one cost per kilogram and the prices it is at (`versionCost`). */
    VersionCost versionCost;
    /** Every line has a price; only then is there a cost. */
    bool costComplete = false;
    /** The scale is exactly 1: the cost is the per-kilogram cost, untouched. */
    bool costPerKilogram = true;
    double cost = 0.0;
};

/**
 * The batch figures of `input.recipe` at `input.scaleFactor`: line masses,
 * eggs and water scaled; wet dough and finished mass from the moisture model
 * (air dried) on the scaled inputs, the wet dough falling back to the sum of
 * the scaled parts when the model has none; the version's cost (`versionCost`)
 * scaled unless the scale is exactly 1.
 */
RecipeBatchTotals buildRecipeBatchTotals(const RecipeBatchTotalsInput &input);
