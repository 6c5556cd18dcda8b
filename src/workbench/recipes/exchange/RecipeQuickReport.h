#pragma once

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "inventory/RecipeIngredientResolution.h"
#include "core/BaitType.h"

#include <QList>
#include <QString>

struct AppSettings;

/*
 * The quick diagnostics report of the recipes tab and its parts, built from a
 * recipe and its analysis without widgets. Pure functions of their inputs;
 * GUI thread (the texts are translated).
 */
namespace RecipeQuickReport {

/** What the report reads besides the recipe and its analysis. */
struct Inputs
{
    const AppSettings *settings = nullptr;
    const QList<InventoryIngredientRow> *inventoryRows = nullptr;
    /** May be null: the drying and egg models then go without the catalog. */
    const QList<Ingredient> *catalog = nullptr;
    /** Built from `inventoryRows`; resolving lines memoises failures in it. */
    InventoryRowLookup *lookup = nullptr;
    /** The language the cost drivers and protein shares name their ingredients in. */
    DisplayLanguage language;
};

/**
 * The report of `recipe` with its analysis `insight`: moisture, egg and water
 * suggestions, the dough verdict, nutrition, cost drivers and protein
 * contribution, and for pop-ups and wafters the buoyancy section.
 * `baitType` is the recipe's kind, `dryMass_gPerKg` its dry grams per kilogram.
 */
QString build(const Recipe &recipe, const RecipeCompositionInsight &insight, BaitType baitType,
              double dryMass_gPerKg, const Inputs &inputs);

/** The buoyancy text of `recipe` from its liquid load and its lift-booster and weighting lines. */
QString buoyancyText(const Recipe &recipe, BaitType baitType, double dryMass_gPerKg,
                     const AppSettings &settings);

} // namespace RecipeQuickReport
