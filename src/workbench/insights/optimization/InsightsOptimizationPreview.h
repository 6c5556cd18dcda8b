#pragma once

#include "core/DisplayLanguage.h"
#include "core/OptimizationSuggestion.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationResult.h"

#include <QList>
#include <QString>

/** The public scores of one optimizer result before and after, as the cards show them. */
struct OptimizationPreviewSummary
{
    bool valid = false;
    bool hasCandidate = false;
    double publicRqBefore = 0.0;
    double publicRqAfter = 0.0;
    int publicCaBefore = 0;
    int publicCaAfter = 0;
    double shelfStableScoreBefore = 0.0;
    double shelfStableScoreAfter = 0.0;
    QString shelfLifeBefore;
    QString shelfLifeAfter;
    Recipe recipe;
};

/**
 * The summary of `result` for the goal profile `goal` (legacy optimizer
 * profile, 5 shelf stable). The shelf-life texts are the run's when given,
 * else the result's day ranges.
 */
OptimizationPreviewSummary buildOptimizationPreviewSummary(const OptimizationResult &result, int goal,
                                                           const QString &shelfLifeBefore = QString(),
                                                           const QString &shelfLifeAfter = QString());

/**
 * Whether the goal column reports an improvement for `goal`: a candidate or a
 * score gain above 0.01; under the shelf-stable goal (5) a candidate whose
 * message does not say the free water stays too high.
 */
bool goalFoundImprovement(const OptimizationResult &result, int goal);

/** What the optimization preview offers around its two columns. */
struct OptimizationPreviewOffer
{
    /** The card above the columns: "Optimization found but cannot apply yet." and the missing names. */
    bool showInventoryCard = false;
    QString inventoryText;
    /** The result's message, shown instead of the card when it cannot be applied for another reason. */
    QString messageText;
    bool applyVisible = false;
    bool applyEnabled = false;
    QString applyToolTip;
    bool showAddMissing = false;
    /**
     * Why Apply is off, above the buttons (empty: no note): "Apply is disabled because required
     * ingredients are missing.", or for a Lab recipe, once nothing is missing, the Lab's own rule.
     */
    QString disabledApplyNote;
    /** "ready", "missing_ingredients", "recipe_lab", "disabled" or "can_apply_false". */
    QString reason;
};

/**
 * The preview's card, Apply and Add Missing Ingredients for `result`. A result
 * whose goal column says that no improvement was found offers nothing to
 * apply or to buy ingredients for, unless it carries preservation additions:
 * its changes are the optimizer's rejected attempt. `stockedAtZero` names the
 * ingredients the user has just added to the inventory from this preview: the
 * card says that they hold no stock yet. The card names the ingredients in
 * `language` where a change of the result carries their id.
 */
OptimizationPreviewOffer optimizationPreviewOffer(const OptimizationResult &result, int goal, bool isLab,
                                                  const DisplayLanguage &language,
                                                  const QStringList &stockedAtZero = QStringList());

/**
 * The goal column of the optimization preview (a goal profile is selected). Texts in the context
 * "InsightsOptimizationPreview";
 * the suggestions name their ingredients in `language`.
 */
QString goalProfilePreviewText(const OptimizationResult &result, int goal, int preservation,
                               const QList<OptimizationSuggestion> &goalSuggestions,
                               const OptimizationPreviewSummary &summary, const DisplayLanguage &language);

/**
 * Why the result's dry mix reads other than 1,000 g, for the preview to say
 * before anything is applied; empty without a candidate or when the candidate's
 * dry lines come to a kilogram (to the tenth of a gram shown). The analysis
 * scores a mix scaled to 1 kg, while a batch is weighed as the lines stand, so
 * a result off the kilogram is not what its scores describe.
 */
QString optimizationDryMixNote(const OptimizationPreviewSummary &summary, const Recipe &baseRecipe);

/**
 * The note of `optimizationDryMixNote` for a result whose dry lines add up to
 * `resultDryGrams` per kilogram, from a recipe of `baseDryGrams`: the preview and the box
 * before Apply both say it, so the box does not let a 970 g result pass unmentioned.
 */
QString optimizationDryMixText(double resultDryGrams, double baseDryGrams);

/** The goal column when only a preservation profile is selected. */
QString noGoalPreviewText(const OptimizationResult &result, int preservation);

/**
 * "Reduce Krill meal by 12 g" / "Add 12 g of Krill meal": the suggestion's change in words, whole grams.
 * A suggestion with an id names the catalog ingredient in `language` (a custom name stays as the user wrote it).
 */
QString suggestionActionText(const OptimizationSuggestion &suggestion, const DisplayLanguage &language);

struct PreservationTargetStatus;

/**
 * The preservation column: the liquid basis, what the recipe holds, the target
 * doses, the planned additions and how added propylene glycol is made room for.
 * `baseRecipe` is the run's unchanged recipe; the plan is evaluated on the
 * candidate with its preservation changes taken back.
 */
QString preservationPreviewText(const OptimizationResult &result, int goal, int preservation,
                                const QString &preservationText, const Recipe &baseRecipe, double eggLiquidMl,
                                const OptimizationPreviewSummary &summary);

/** The plan lines of `planned` against `current`; empty when `planned` is not valid. */
QString formatPreservationTargetPlan(const PreservationTargetStatus &current, const PreservationTargetStatus &planned,
                                     bool popup, bool wafter);

/** A whole number when within 1e-6 of one, else one decimal ("3", "2.5", "7.0"). */
QString preservationAmountText(double value);

/** A note that the preservation pass added to a result (routed to the preservation column). */
bool isPreservationSupportText(const QString &text);

/** The suggestions of `result` the goal column lists: all but the preservation ones, in their order. */
QList<OptimizationSuggestion> goalColumnSuggestions(const OptimizationResult &result);
