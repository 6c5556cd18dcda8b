#pragma once

#include "advisor/ControlledImpact.h"
#include "analysis/results/InsightConfig.h"

/**
 * Building the changed recipe, analysing both recipes and comparing them stage
 * by stage. Amounts are g per kg of dry mix; ids match on their trimmed text.
 * GUI thread; the runners catch nothing, so an exception of the analysis
 * reaches the caller.
 */
namespace ControlledIngredientImpact {

/** Sum of the grams of the lines of `id`; 0 when there is none. */
double ingredientAmount(const Recipe &recipe, const QString &id);

/**
 * Copy with `id` set to `grams`. Several lines of the id share the amount in
 * proportion to their grams (equally when they hold none). Without a line, an
 * amount above 0 appends one named by the id with `lineType`; 0 or less leaves
 * the copy unchanged. A present ingredient set to 0 keeps its lines at 0 g.
 */
Recipe withIngredientAmount(const Recipe &recipe, const QString &id, double grams,
                            RecipeLineType lineType = RecipeLineType::Dry);

/** Copy without the lines of `id`; the other lines keep their order. */
Recipe withoutIngredient(const Recipe &recipe, const QString &id);

/** Number of ingredient ids (as stored) whose summed amounts differ by more than 1e-6. */
int countChangedIngredients(const Recipe &recipeA, const Recipe &recipeB);

/** The comparison core: scores, scope, subject, attribution, stage deltas and formula notes. */
ControlledImpactResult compareRecipes(const Recipe &recipeBefore, const RecipeCompositionInsight &insightBefore,
                                      const Recipe &recipeAfter, const RecipeCompositionInsight &insightAfter);

/** Appends the changes of the eight analysis scores to `result->stageDeltas`. */
void collectStageDeltas(ControlledImpactResult *result, const RecipeCompositionInsight &insightBefore,
                        const RecipeCompositionInsight &insightAfter);

/** Appends one delta unless the change is below 1e-9. */
void appendStageDelta(QList<ScoreStageDelta> *list, const QString &propertyId, double before, double after);

/** Appends the dry-mass note and the lost-share notes to `result->normalizationEffects`. */
void normalizationEffects(ControlledImpactResult *result, const Recipe &recipeBefore, const Recipe &recipeAfter);

/**
 * Sets `id` to `newAmountG` and compares: the unchanged and the changed recipe
 * are both analysed without the insight cache under the "ControlledImpact.Quantity"
 * caller tag. An appended line takes the ingredient's own line type.
 */
ControlledImpactResult runQuantityChange(const Recipe &recipe, const QString &id, double newAmountG,
                                         const QList<InventoryIngredientRow> &rows, const InsightConfig &config);
/** `runQuantityChange` to the current amount plus `addedG`. */
ControlledImpactResult runAddAmount(const Recipe &recipe, const QString &id, double addedG,
                                    const QList<InventoryIngredientRow> &rows, const InsightConfig &config);
/** Removes every line of `id` and compares ("ControlledImpact.Removal"). */
ControlledImpactResult runRemoval(const Recipe &recipe, const QString &id, const QList<InventoryIngredientRow> &rows,
                                  const InsightConfig &config);
/**
 * Removes `sourceId` and sets `replacementId` to `amountG` ("ControlledImpact.Replacement");
 * the result is about the replacement, scoped as a replacement with confidence 0.7.
 */
ControlledImpactResult runReplacement(const Recipe &recipe, const QString &sourceId, const QString &replacementId,
                                      double amountG, const QList<InventoryIngredientRow> &rows,
                                      const InsightConfig &config);
/**
 * One quantity test per increment, each measured from the unchanged recipe;
 * an invalid empty series with fewer than two increments (nothing analysed).
 */
DiminishingReturnsSeries runDiminishingReturns(const Recipe &recipe, const QString &id, const QList<double> &incrementsG,
                                               const QList<InventoryIngredientRow> &rows, const InsightConfig &config);

/**
 * The series of raw quality indices after each step against the unchanged
 * recipe's `baselineQuality`: gains, marginal gains (the first step's gain,
 * then each gain minus the previous), the diminishing flag (each marginal gain
 * below the one before) and the negative-return flag (a later marginal gain
 * below 0). Valid.
 */
DiminishingReturnsSeries seriesFromScores(const QList<double> &incrementsG, double baselineQuality,
                                          const QList<double> &scoreAfter);

/** The class of a series (see `ControlledImpactContext::setDiminishingResult`). */
DiminishingReturnsClass classifySeries(const DiminishingReturnsSeries &series);

/**
 * `previous` made the baseline of `recipe` as it is now: its recipe, name,
 * type and fingerprint, valid, and its analysis under `config` without the
 * insight cache ("ControlledImpact.RefreshBaseline"); without rows nothing is
 * analysed and the analysis is empty. The request and capture time stay.
 */
ControlledImpactBaseline refreshedBaseline(const ControlledImpactBaseline &previous, const Recipe &recipe,
                                           const QList<InventoryIngredientRow> &rows, const InsightConfig &config);

} // namespace ControlledIngredientImpact
