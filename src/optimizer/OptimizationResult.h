#pragma once

#include "analysis/metrics/DecisionEvidence.h"
#include "core/AnalyticalCoverage.h"
#include "core/OptimizationSuggestion.h"
#include "core/Recipe.h"
#include "core/RecipeEnums.h"
#include "optimizer/OptimizationBaselineRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

/** The limits the insights tab hands to an optimizer run; nobody changes them during the run. */
struct OptimizerConstraints
{
    /** Most new ingredients a variant may add; the search reads a value below 1 as 0. */
    qint32 maxNewIngredients = 3;
    /** Largest change in percent; the search reads it as at least 1. */
    double maxChangePct = 25.0;
    /** Carried with the limits; no search stage reads it. */
    double reserveValue = 5.0;
    /** A pop-up base share (percent of dry mix) below this is "Popup base too low". */
    double popupBaseMinPct = 72.5;
    /** A wafter base share outside this range (percent of dry mix) is out of range. */
    double wafterBaseMinPct = 55.0;
    double wafterBaseMaxPct = 65.0;
};

/** One change of the optimized recipe against the recipe the optimizer received. */
struct OptimizationChange
{
    OptimizationChange() = default;
    // The stages write their changes as {action, name, grams}; the id is attached once the lines are known.
    OptimizationChange(QString action_, QString ingredient_, double grams_, QString ingredientId_ = QString())
        : action(std::move(action_)), ingredient(std::move(ingredient_)), grams(grams_),
          ingredientId(std::move(ingredientId_))
    {
    }

    /** "add", "remove", "adjust", "reduce", "increase" or "replace"; compared trimmed and lower-cased. */
    QString action;
    /** The ingredient's name as its recipe line carries it (its id when the line has no name). */
    QString ingredient;
    /** Grams per kilogram of dry mix; signed for an adjustment. */
    double grams = 0.0;
    /**
     * The catalog id of the line the change is about (empty for a line without
     * one), so the change can be named in the interface language: the stored
     * `ingredient` is the name the line was typed or imported with.
     */
    QString ingredientId;
};

/** One ingredient that applying a result needs. */
struct RequiredIngredient
{
    QString ingredient;
    /** Canonical ingredient key of `ingredient`. */
    QString key;
    /** The inventory holds an ingredient with this key. */
    bool inStock = false;
};

/**
 * A change of a recipe setting (extra water or eggs per kilogram) that the
 * preservation pass proposes alongside the ingredient changes.
 */
struct OptimizationSettingChange
{
    /** 0 eggs per kilogram, 1 extra water; 4 while not filled. */
    qint32 kind = 4;
    /** Two free texts; the preservation pass leaves them empty. */
    QString label;
    QString detail;
    double before = 0.0;
    /** after − before. */
    double delta = 0.0;
    double after = 0.0;
    EggSourceMode eggSourceModeBefore = EggSourceMode::None;
    EggSourceMode eggSourceModeAfter = EggSourceMode::None;
    /** A physical change of the recipe (water replaced), not only a proposal. */
    bool physical = false;
    /** Reason key such as "opt.preservation_physical_water". */
    QString id;
    /** Translated explanation. */
    QString text;
};

/**
 * The one answer of every optimizer route, built on the worker thread and
 * delivered by value. Invariants kept by the writers: `hasInventoryIssues` is
 * true exactly when `missingIngredients` is not empty; the search builds one
 * suggestion per change; only `canApply` decides whether the user may apply it.
 */
struct OptimizationResult
{
    /** Copy of the baseline the search started from. */
    OptimizationBaseline baseline;
    /** Display score of the optimized recipe; starts at the baseline's. */
    double optimizedDisplayScore = 0.0;
    /** Carp attraction of the optimized recipe, whole percent held in a double. */
    double carpAttraction = 0.0;
    /** Shelf-stable conversions only: normal recipe quality before and after; −1 unknown. */
    double normalQualityBefore = -1.0;
    double normalQualityAfter = -1.0;
    /** Score gain of the optimized recipe over the baseline, on the scale of `optimizedDisplayScore`. */
    double scoreDelta = 0.0;
    Recipe optimizedRecipe;
    QList<OptimizationChange> changes;
    QList<OptimizationSuggestion> suggestions;
    QList<RequiredIngredient> requiredIngredients;
    /** Whether the result may be applied; every optimizer route sets it explicitly. */
    bool canApply = true;
    /** A candidate better than the baseline was found. */
    bool hasCandidate = false;
    /** The status text shown to the user. */
    QString message;
    /** Names of added ingredients the inventory does not hold. */
    QStringList missingIngredients;
    bool hasInventoryIssues = false;
    /** Explanation lines; the insights tab and the objective evaluation append theirs. */
    QStringList evidenceNotes;
    /**
     * The Recipe Quality Score the cards will show once `optimizedRecipe` is
     * applied, on the cards' scale; −1 when the view did not compute it. The
     * preview's one prediction.
     */
    double appliedQualityScore = -1.0;
    /**
     * Why no candidate is offered, one sentence each, in the order the search
     * decided: the final check that refused the best proposal and the guards
     * that turned trials away. Empty when a candidate is offered.
     */
    QStringList stopReasons;
    /** The same score of the unchanged recipe as the cards show it now; −1 unknown. */
    double shownQualityScore = -1.0;
    /**
     * The Carp Attraction the card will show once `optimizedRecipe` is applied
     * (0–100, as the card reads it), from the same analysis as
     * `appliedQualityScore`; −1 when the view did not compute it.
     */
    int appliedCarpAttraction = -1;
    /** The Carp Attraction the card shows now for the unchanged recipe; −1 unknown. */
    int shownCarpAttraction = -1;
    /** The evidence notes carry a predicted whole-recipe simulation. */
    bool hasWholeRecipeSimulation = false;
    /** Coverage state of the goal's objectives; Unavailable until evaluated. */
    CoverageState objectiveEvaluationState = CoverageState::Unavailable;
    /** One record per objective of the goal. */
    QList<ObjectiveEvidence> objectiveEvaluations;
    QStringList unevaluatedObjectives;
    QStringList evaluatedObjectives;
    /** Both shelf-life ranges below were stored by the shelf-stable correction. */
    bool hasShelfLifeRange = false;
    qint32 shelfLifeBeforeMinDays = 0;
    qint32 shelfLifeBeforeMaxDays = 0;
    qint32 shelfLifeAfterMinDays = 0;
    qint32 shelfLifeAfterMaxDays = 0;
    /** Shelf-stable conversions: free water was reduced. */
    bool freeWaterReduced = false;
    /** The preservation steps the preservation pass merged into the result. */
    QList<OptimizationSettingChange> preservationChanges;
};
