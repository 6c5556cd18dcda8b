#pragma once

#include "optimizer/TrialAnalyzer.h"
#include "optimizer/TrialGuards.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct Ingredient;
struct InsightConfig;
struct InventoryIngredientRow;
struct OptimizationBaseline;
struct OptimizerConstraints;
struct Recipe;
struct RecipeCompositionInsight;

/**
 * What one trial reads and writes of the running search. The pointers refer to
 * the search's own values, so a later change (another reduce list, a new dedup
 * entry) is seen by the next trial; all must be set before a trial runs.
 */
struct TrialContext
{
    /** Recipe under optimization, pop-up flag, profile, new-ingredient limit and catalog. */
    GuardContext guard;
    /** Ingredient names that pop-up normalization cuts first. */
    const QStringList *normalizationKeys = nullptr;
    /** Written by every trial that passes normalization. */
    Recipe *lastTrialRecipe = nullptr;
    /** Signatures of the trials already tried. */
    QSet<QString> *seenStates = nullptr;
    /** Dry grams of the recipe under optimization. */
    double baselineDryTotal = 0.0;
    /** Largest change in percent of the dry total (at least 1). */
    double maxChangePct = 25.0;
    const OptimizationBaseline *baseline = nullptr;
    const OptimizerConstraints *constraints = nullptr;
    const QList<InventoryIngredientRow> *inventoryRows = nullptr;
    const InsightConfig *insightConfig = nullptr;
    /** Analysis of the recipe under optimization. */
    const RecipeCompositionInsight *baselineInsight = nullptr;
    /** The unchanged recipe's trial score; only logged here. */
    double baselineTrialScore = 0.0;
    /** The analysis every trial calls (empty: the real one). */
    TrialAnalyzer analyze;
};

/**
 * A copy of `recipe` with one new line for `ingredient`: its name (the id when
 * unnamed), the kind of `ingredientLiquidKind`, max(grams, 0) and its id; added
 * even when the recipe already holds the ingredient.
 */
Recipe recipeWithAddedIngredient(const Recipe &recipe, const Ingredient &ingredient, double grams);
