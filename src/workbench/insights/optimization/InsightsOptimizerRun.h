#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>

/** Everything one optimizer run reads, copied when it starts: the task never looks back at the view. */
struct InsightsOptimizerRequest
{
    /** `workingCopyForAnalysis` of the selected recipe. */
    Recipe recipe;
    QList<InventoryIngredientRow> inventoryRows;
    IngredientCatalog catalog;
    /** The goal selector's optimizer profile (-1 none) and the preservation profile (0 none … 3). */
    int optimizationProfile = -1;
    int preservationProfile = 0;
    double eggLiquidMl = 55.0;
    /** The language the explanation of the result is written in. */
    DisplayLanguage language;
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
struct OptimizerDecisionExplanationReport;

/** What follows the user's choice in the optimization preview. */
enum class OptimizationApplyStep {
    /** Closed, cancelled, or a result that cannot be applied. */
    Nothing = 0,
    /** "Add Missing Ingredients": the missing list goes to the main window. */
    RequestMissing = 1,
    /** A Recipe Lab recipe is never changed from here; the user is told why. */
    RefuseLab = 2,
    /** The run's recipe is gone or was edited: nothing is applied and the user is told. */
    RecipeChanged = 3,
    /** The candidate replaces the run's recipe at its current index. */
    Apply = 4,
};

/**
 * The step after the preview returned `choice` (0 closed, 1 Apply, 2 Add
 * Missing Ingredients) for `result`: Apply needs `canApply` and no missing
 * ingredients, a recipe that is not a Recipe Lab one, and the run's recipe
 * still in the list (`runRecipeIndex` not negative).
 */
OptimizationApplyStep optimizationApplyStep(int choice, const OptimizationResult &result, bool labRecipe,
                                            int runRecipeIndex);
struct ShelfLifeEstimate;

/**
 * Adds the whole-recipe simulation of `report` to the result's notes: the
 * heading "Predicted whole-recipe simulation:" and one predicted-change text
 * per available metric row (effects, then trade-offs), leaving out rows other
 * than the primary one that moved by less than 0.35, and the quality row
 * when `appliedQualityScore` already predicts it. Only a report of a
 * candidate whose simulation ran adds anything; `hasWholeRecipeSimulation`
 * says whether it did.
 */
void appendWholeRecipeSimulation(OptimizationResult &result, const OptimizerDecisionExplanationReport &report);

/**
 * The candidate as it is applied: lines of one ingredient and kind merged
 * into the first of them, as the recipe's analysis merges them, so that an
 * applied result never holds two lines of one ingredient.
 */
Recipe mergedForApply(const Recipe &candidate);

/**
 * Sets `appliedQualityScore`: the candidate analysed with the request the
 * quality card uses and scored as the card scores it; −1 without a candidate.
 * Runs on the optimizer's pool thread with the request's copies.
 */
void predictAppliedQuality(OptimizationResult &result, const InsightsOptimizerRequest &request);

/**
 * The decision evidence of a finished search: analyses the request's recipe
 * (caller tag "Insights.OptimizerDecisionBaseline"), explains the candidate
 * against it and adds the simulation to the notes. A result without a
 * candidate is left as it is and nothing is analysed. Runs on the optimizer's
 * pool thread with the request's copies.
 */
void addWholeRecipeSimulation(OptimizationResult &result, const InsightsOptimizerRequest &request);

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
