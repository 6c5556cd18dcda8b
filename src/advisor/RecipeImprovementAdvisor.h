#pragma once

#include "advisor/RecommendationSimulation.h"
#include "core/RecipeImprovementAdvice.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>
#include <QStringList>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;
struct RecipeWarningList;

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

/** Re-orders a finished advice by goal and cuts it to three; nothing while a background evaluation is pending. */
void finalizeAdvice(RecipeImprovementAdvice *advice);

/** Keeps the better of items that share a rule key, merge key, or candidate and action. */
void mergeDuplicateAdvice(QList<RecipeImprovementItem> &items);

} // namespace RecipeImprovementAdvisor

/** "DRY_REPLACEMENT", "LIQUID_PER_KG_ADD", "MANUAL_ADVISORY", "OTHER" for 1 … 4; else "NONE". */
QString mutationKindName(int kind);
