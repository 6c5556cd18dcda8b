#pragma once

#include <QList>

struct InsightConfig;
struct InventoryIngredientRow;
struct Recipe;

/** Unbound water of a recipe, ml per kilogram of dry mix. */
struct FreeWaterResult
{
    /** Free water before the dry-egg shelf-stable system rule. */
    double rawFreeWater = 0.0;
    /** Free water the shelf state uses, at least 0. */
    double effectiveFreeWater = 0.0;
    /** max(0, extra water). */
    double plainWater = 0.0;
    /** Uncovered fresh egg water plus liquid egg water. */
    double freshEggWater = 0.0;
    /** Corn steep liquor amount. */
    double cslMl = 0.0;
    /** Half of the corn steep liquor. */
    double cslFreeWater = 0.0;
    /** Water held by binder lines. */
    double bindingCapacity = 0.0;
};

/** Corn steep liquor and the binder water capacity of a recipe. */
struct CslAndBindingCapacity
{
    double cslMl = 0.0;
    double cslFreeWater = 0.0;
    double bindingCapacity = 0.0;
};

/*
 * Free water of a recipe: extra water, fresh egg liquid that the egg support
 * does not cover, liquid egg lines and corn steep liquor, less what binder
 * lines hold. Name rules read the line names lower-cased. Pure apart from
 * debug lines, which are written only while "QVN_DEBUG_SHELF_LIFE" (model
 * lines) or "QVN_DEBUG_EGG" (egg support lines) is set.
 */
namespace FreeWaterModel {

/**
 * Free water of `recipe`: plain extra water, uncovered fresh egg water and
 * half the corn steep liquor, less the binder capacity, never below 0. A
 * dry-egg shelf-stable system (no fresh eggs, at least 50 g effective dry egg,
 * 80 ml propylene glycol, 2 g sorbate, 5 g salt and 250 ml extra water) counts
 * one fifth of it as effective. Without a config the recipe's millilitres per
 * egg and no catalog are used; without inventory rows none.
 */
FreeWaterResult compute(const Recipe &recipe, const InsightConfig *config,
                        const QList<InventoryIngredientRow> *inventoryRows);

/**
 * Fresh egg water the egg support does not cover, plus 0.75 of the liquid egg
 * lines. Support is the dry binder coverage when the recipe is formulated for
 * shelf stability, else the dry egg equivalents, albumin, egg compound and
 * yolk of the egg system; cover beyond 1.2 slots per egg counts no more. The
 * egg liquid is the config's (the recipe's millilitres per egg when not above
 * 1e-9).
 */
double freshEggWater(const Recipe &recipe, const InsightConfig &config,
                     const QList<InventoryIngredientRow> &inventoryRows);

/**
 * Fresh egg slots per kg that the dry binder lines cover: grams of every line
 * of the dry kind times a factor by its name, from 0.45 for egg
 * powder and 0.4 for albumin down to 0.015 for hydrolysates; other lines add
 * nothing.
 */
double dryBinderEggCoverage(const Recipe &recipe);

/**
 * Corn steep liquor (lines named "csl", any case), half of it counted free,
 * and the water held by casein, egg albumin, semolina and soy flour lines.
 */
CslAndBindingCapacity cslAndBindingCapacity(const Recipe &recipe);

/** Writes the "[FREE_WATER_MODEL]" debug line of `result` with the preservation power and the free water used. */
void logParts(const FreeWaterResult &result, double preservationPower, double freeWater);

} // namespace FreeWaterModel
