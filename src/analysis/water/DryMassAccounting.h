#pragma once

#include "core/RecipeEnums.h"

#include <QList>
#include <QString>

struct AppSettings;
struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeLine;

/**
 * Base Mix and total dry solids of a recipe, grams or millilitres per
 * kilogram of dry mix like the recipe.
 */
struct DryMassAccounting
{
    MassAccountingMode accountingMode = MassAccountingMode::LegacyUnified;
    /** Dry lines counted as Base Mix: the denominator of Base Mix percentages. */
    double baseMixDryMassG = 0.0;
    /** Fresh egg solids plus, in base-plus-egg-system mode, the egg-system dry lines. */
    double eggSystemDrySolidsG = 0.0;
    double freshEggSolidsG = 0.0;
    /** Egg-system dry lines (0 in legacy mode). */
    double eggSystemDryLinesG = 0.0;
    double totalDrySolidsG = 0.0;
    /** Every line that is not dry (liquids, flavours). */
    double nonDryLinesG = 0.0;
    double extraWaterMl = 0.0;
    double totalMassG = 0.0;
    double freshEggWaterMl = 0.0;
    /** How the masses were counted (untranslated, for the analysis details). */
    QString note;
};

namespace RecipeMath {

/**
 * Base Mix and total dry solids of `recipe` under `mode`. Only the recipe's
 * own `mlPerEgg` (55 when not above 1e-9) is used for the fresh eggs;
 * `settings` is accepted for the callers' uniform signature and not consulted.
 */
DryMassAccounting computeDryMassAccounting(const Recipe &recipe, const AppSettings &settings,
                                           const QList<InventoryIngredientRow> &inventoryRows,
                                           const QList<Ingredient> *catalog, MassAccountingMode mode);

/**
 * A dry line whose dry-mass key is an
 * egg-system dry solid: whole egg powder, yolk, egg compound or other egg
 * product, not albumin and not a base mix.
 */
bool isEggSystemDryLine(const RecipeLine &line, const QList<InventoryIngredientRow> &inventoryRows,
                        const QList<Ingredient> *catalog);

} // namespace RecipeMath

/**
 * The lower-cased text "id name tags" of a line for the dry-mass test: the
 * line's id and name, completed from its inventory row, and the functional tags
 * of the catalog ingredient with exactly that id.
 */
QString dryMassLineKey(const RecipeLine &line, const QList<InventoryIngredientRow> &inventoryRows,
                       const QList<Ingredient> *catalog);
