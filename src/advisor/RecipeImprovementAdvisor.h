#pragma once

#include "advisor/RecommendationSimulation.h"
#include "core/InventoryIngredientRow.h"
#include "core/RecipeImprovementAdvice.h"

#include <QList>
#include <QString>
#include <QStringList>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;
struct RecipeWarningList;

/** One rule hit of an advice pass before ordering. */
struct RuleHit
{
    RecipeImprovementItem item;
    /** "High" 3, "Medium" 2, any other priority text 1. */
    int priorityRank = 1;
    /** 0 for the first hit of the pass. */
    int sequence = 0;
};

/**
 * The ranked improvement advice for an analysed recipe (no warning list): the
 * analysis's post-score stage (see `ImprovementAdviceStage`). An empty, invalid
 * record while a recommendation simulation runs on this thread.
 */
RecipeImprovementAdvice buildRecipeImprovementAdvice(const Recipe &recipe,
                                                     const QList<InventoryIngredientRow> &inventoryRows,
                                                     const RecipeCompositionInsight &insight,
                                                     const InsightConfig &config);

/*
 * The improvement advisor: turns one analysed recipe into at most three ranked
 * suggestions and notes on rules that could not suggest anything. Stateless;
 * runs on any thread. Texts in the context "RecipeImprovementAdvisor".
 */
namespace RecipeImprovementAdvisor {

/**
 * The advice for `recipe` and its analysis `insight`. `config` carries the
 * catalog, the deferral switches, the cancel flag and the optimization
 * profile; `warnings` (may be null) adds the recipes tab's linking and
 * duplicate merge. Inside a recommendation simulation the result is empty and
 * invalid.
 */
RecipeImprovementAdvice analyze(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                const RecipeCompositionInsight &insight, const InsightConfig &config,
                                const RecipeWarningList *warnings = nullptr);

/**
 * `analyze` with the analysis the rules' simulations run; an empty engine is
 * the real one. The background solubility/hardness job passes its own.
 */
RecipeImprovementAdvice analyzeWithEngine(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const RecipeCompositionInsight &insight, const InsightConfig &config,
                                          const RecipeWarningList *warnings, const CompositionEngine &engine);

/**
 * Appends one hit whose item carries the rule's values (confidence clamped to
 * 0..1, rule order 1000 − sequence) and advances `sequence`.
 */
void addRuleHit(QList<RuleHit> &hits, int &sequence, const QString &ruleKey, const QString &title,
                const QString &suggestion, const QString &amountText, const QString &reason,
                const QString &priorityText, int category, int ingredientAction, int priorityLevel,
                const QString &tradeOff, double confidence);

/** Re-orders a finished advice by goal and cuts it to three; nothing while a background evaluation is pending. */
void finalizeAdvice(RecipeImprovementAdvice *advice);

/** Keeps the better of items that share a rule key, merge key, or candidate and action. */
void mergeDuplicateAdvice(QList<RecipeImprovementItem> &items);

} // namespace RecipeImprovementAdvisor

/** "DRY_REPLACEMENT", "LIQUID_PER_KG_ADD", "MANUAL_ADVISORY", "OTHER" for 1 … 4; else "NONE". */
QString mutationKindName(int kind);

/** A value above 1.5 read as a percentage, then clamped to 0..1. */
double normalizedMetric(double value);

/** True when the recipe holds at least `threshold` g/kg of lines matching one of `names`. */
bool recipeHasAtLeast(const Recipe &recipe, const QStringList &names, double threshold);
