#pragma once

#include "analysis/preservation/ShelfState.h"

#include <QList>
#include <QString>

struct Ingredient;
struct InventoryIngredientRow;
struct OptimizationChange;
struct Recipe;
struct RecipeLine;

/*
 * How the shelf-stable correction reads and changes the water and preservation
 * side of a recipe. Word tests run on lower-cased texts; "water" is a whole
 * word (the keyword helper's rule), so "Watermelon Flavour" is no water. Pure
 * apart from debug lines.
 */

/** How wet a recipe is for the shelf correction. */
enum class ShelfHydrationMode {
    LowWaterWithEggs = 0,
    HighWater = 1,
    Normal = 2,
};

/**
 * Extra water plus every line named with the word "water": below 20 with fresh
 * eggs is low water, above 150 high water, anything else normal.
 */
ShelfHydrationMode shelfHydrationMode(const Recipe &recipe);

/**
 * A line of plain water: not a flavour, named with the word "water", no
 * humectant, egg, CSL, liver, hydrolysate, molasses or syrup word, and an "oil"
 * name only together with "fish".
 */
bool isPlainWaterLine(const RecipeLine &line);

/** Positive extra water plus the positive grams of the plain water lines. */
double plainWaterTotal(const Recipe &recipe);

/**
 * Takes up to `grams` of plain water out of `recipe`: extra water first, then the
 * plain water lines in order (never below 0). What cannot be taken is left.
 */
void removePlainWater(Recipe &recipe, double grams);

/**
 * Some change other than "remove" touches propylene glycol, a glycol, glycerine,
 * sorbate, salt or water.
 */
bool hasPreservationChange(const QList<OptimizationChange> &changes);

/** Name and id say glycerine, propylene, salt or sorbate. */
bool isPreservationIngredient(const Ingredient &ingredient);

/**
 * The first catalog ingredient whose name, id, functional tags and tags mention
 * `query`, skipping emulsifiers and ingredients that are no preservation
 * ingredient; null when none. The pointer refers into `catalog`.
 */
const Ingredient *findPreservationSupportIngredient(const QList<Ingredient> &catalog, const QString &query);

/** The first catalog ingredient whose name contains `text` (any case); null when none. */
const Ingredient *findCatalogIngredientByName(const QList<Ingredient> &catalog, const QString &text);

/**
 * `recipe` with `grams` of the preservation ingredient `query` names: its line
 * grows when the recipe holds it, else a line is appended. Unchanged for 1e-9 g
 * or less, or when the catalog has no such preservation ingredient.
 */
Recipe recipeWithCatalogSupportDelta(const Recipe &recipe, const QList<Ingredient> &catalog, const QString &query,
                                     double grams);

/**
 * `recipe` with `grams` of an inventory row's ingredient: the first line whose id
 * or name key matches grows, else a line for it is appended (id = the row's id,
 * or its name lower-cased with blanks and dashes as "_"). Unchanged for 1e-9 g or less.
 */
Recipe recipeWithInventoryLineDelta(const Recipe &recipe, const InventoryIngredientRow &row, double grams);

/**
 * Adds a preservation system to a recipe: a humectant (propylene glycol when the
 * catalog has it, else glycerine), salt (from the inventory when it holds salt,
 * else from the catalog) at the salt dose capped at 10 g and sorbate at the
 * sorbate dose capped at 3 g. The doses are those of the recipe under
 * optimization, whatever the humectant amount; a missing ingredient is left out.
 */
struct ShelfPreservationSystem
{
    bool usePropyleneGlycol = false;
    const QList<Ingredient> &catalog;
    const QList<InventoryIngredientRow> &inventoryRows;
    ShelfSupportDoses doses;

    void apply(Recipe &recipe, double humectantGrams) const;
};
