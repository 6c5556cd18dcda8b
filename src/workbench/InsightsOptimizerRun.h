#pragma once

#include "core/Ingredient.h"
#include "core/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QList>
#include <QString>

/** Everything one optimizer run reads, copied when it starts: the task never looks back at the view. */
struct InsightsOptimizerRequest
{
    /** `recipeWithEffectiveBaitType` of the selected recipe. */
    Recipe recipe;
    QList<InventoryIngredientRow> inventoryRows;
    IngredientCatalog catalog;
    /** The goal selector's optimizer profile (-1 none) and the preservation profile (0 none … 3). */
    int optimizationProfile = -1;
    int preservationProfile = 0;
    double eggLiquidMl = 55.0;
};

/** Which recipe a run was started on, so that its result is applied to that recipe only. */
struct InsightsOptimizerRunIdentity
{
    QString sessionId;
    /** `recipeDisplayFingerprint` of the recipe in the list when the run started. */
    QString fingerprint;
    /** The copy the optimizer worked on (the preview's base recipe). */
    Recipe workingCopy;
    /** The list recipe's name; "[Lab] " names are never applied. */
    QString recipeName;
    /** The profiles the run worked toward (the preview words its columns by them). */
    int optimizationProfile = -1;
    int preservationProfile = 0;
};

/** Why a run did or did not start. */
enum class OptimizerStartStatus {
    Started = 0,
    /** No recipe selected: nothing is said. */
    NoRecipe = 1,
    /** No stock rows: "Inventory is not available." */
    NoInventory = 2,
    /** A run is in progress: a second click does nothing. */
    AlreadyRunning = 3,
    /** Neither a goal nor a preservation profile: the user is asked to choose one. */
    NoProfile = 4,
};

struct OptimizationResult;
struct ShelfLifeEstimate;

/**
 * A shelf-stable run (goal 5) on a boilie whose score did not rise is not
 * offered: it cannot be applied and carries no changes, suggestions or
 * missing ingredients. Returns whether it was rejected.
 */
bool rejectNonPositiveShelfDelta(OptimizationResult &result, int goal, bool boilie);

/**
 * Stores the shelf-life ranges of the unchanged recipe (`before`) and of the
 * candidate (`after`) when both estimates are valid, and refuses the candidate
 * unless its final days grew: "No complete shelf-stable correction found…".
 * Returns whether the shelf life grew.
 */
bool applyShelfSync(OptimizationResult &result, const ShelfLifeEstimate &before, const ShelfLifeEstimate &after);

/**
 * The next fill of the optimizer button: 11 % of the gap to 0.97, at least
 * 0.0035, never past 0.97; at 0.97 or above it stays.
 */
double nextOptimizeProgress(double progress);

/**
 * The index in `recipes` of the recipe a run was started on: found by its
 * session id, and only while its content still has the run's fingerprint.
 * -1 when it is gone or was edited.
 */
int findRunRecipe(const QList<Recipe> &recipes, const InsightsOptimizerRunIdentity &identity);
