#pragma once

#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/OptimizationBaselineRecord.h"
#include "core/BaitType.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct Ingredient;
struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/** Which family a style text favours; `fishStyle`/`milkStyle` block the other family's additions. */
struct ProfileStyleFlags
{
    bool preferFish = false;
    bool preferBirdfood = false;
    bool preferMilk = false;
    bool fishStyle = false;
    bool milkStyle = false;
    bool balanced = false;
};

/**
 * The optimizer's one analysis call: a copy of `recipe` with `baitType` set is
 * analysed with a copy of `config`, whose empty caller tag becomes "Optimizer."
 * plus `callerTag`. Logs "[BAIT_TYPE_CALL]". The optimizer always passes
 * `useCache` false so it never touches the shared analysis cache.
 */
RecipeCompositionInsight analyzeTrialRecipe(const Recipe &recipe, BaitType baitType,
                                            const QList<InventoryIngredientRow> &inventoryRows,
                                            const InsightConfig &config, bool useCache, const QString &callerTag);

/**
 * Fills `baseline`'s style id and name, canonical bait type and bait flags. The
 * analysis's style text wins when not blank; otherwise the style is detected
 * from the dry-mix family shares over `catalog`.
 */
void resolveBaselineStyle(const Recipe &recipe, const RecipeCompositionInsight &insight,
                          const QList<Ingredient> &catalog, OptimizationBaseline &baseline);

/** The weakness labels of an analysis, in rule order, then the pop-up or wafter buoyancy issues. */
QStringList weaknessLabels(const RecipeCompositionInsight &insight, const OptimizationBaseline &baseline);

/** Appends at most one pop-up buoyancy label (unstable, excessive or weak lift). */
void popupBuoyancyIssues(QStringList &labels, const RecipeCompositionInsight &insight);

/**
 * Appends "Wafter too buoyant" or "Wafter too heavy" when buoyancy and density
 * scores lie more than 48 points apart; returns the balance 100 − |B − D| (0..100).
 */
double wafterBuoyancyIssues(QStringList &labels, const RecipeCompositionInsight &insight);

/** The goal keys of the baseline's weaknesses; "High binder" and "High cereal" give none. */
QSet<QString> weaknessToGoal(const OptimizationBaseline &baseline);

/** Some weakness names "High binder" or "High cereal". */
bool hasHighBinderOrCerealWeakness(const OptimizationBaseline &baseline);

/** The family flags of a style text (the search passes the baseline's `styleId`). */
ProfileStyleFlags profileStyleKey(const QString &styleText);
