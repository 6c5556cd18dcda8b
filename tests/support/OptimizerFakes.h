#pragma once

// A deterministic stand-in for the composition analysis, so optimizer tests can
// say exactly which score a trial gets and count how often the analysis ran.

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/MutationSearch.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/TrialAnalyzer.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace TestSupport {

/**
 * Quality = `baseQuality` + Σ grams × the per-gram weight of the line's lower-cased
 * name (unknown names weigh 0); the performance score is the same number.
 * Solubility = 0.5 + Σ grams × its own per-gram weight; the other scores are
 * fixed mid values. `calls` counts the analyses, `lastTag` and `lastRecipe` keep
 * the last caller tag and recipe.
 */
struct FakeEngine
{
    double baseQuality = 60.0;
    QHash<QString, double> weightPerGram;
    QHash<QString, double> solubilityPerGram;
    int calls = 0;
    QString lastTag;
    /** The recipe of the last analysis. */
    Recipe lastRecipe;

    RecipeCompositionInsight analyse(const Recipe &recipe, const QString &callerTag);
};

/** A `TrialAnalyzer` that forwards to `engine`, which must outlive it. */
TrialAnalyzer fakeAnalyzer(const std::shared_ptr<FakeEngine> &engine);

/**
 * One mutation search set up for calling its stages directly: the start recipe
 * with a balanced-commercial boilie or hook-bait baseline, a search state at the
 * baseline trial score 60 (best, promoted, weak and raw bests on the start
 * recipe), and a fake analysis that records the caller tag of every call.
 * Fill `catalog` before taking `inputs()`.
 */
struct SearchRun
{
    Recipe start;
    OptimizationBaseline baseline;
    QList<Ingredient> catalog;
    QList<InventoryIngredientRow> rows;
    OptimizerConstraints constraints;
    std::shared_ptr<FakeEngine> engine = std::make_shared<FakeEngine>();
    /** Caller tags of the analyses, in order. */
    std::shared_ptr<QStringList> tags = std::make_shared<QStringList>();
    TrialAnalyzer analyze;
    MutationSearchState s;

    SearchRun(const Recipe &recipe, BaitType baitType, int profile);
    SearchRun(const SearchRun &) = delete;
    SearchRun &operator=(const SearchRun &) = delete;

    MutationSearchInputs inputs() const;
    /** Analyses the start recipe again as the baseline (after the engine's weights changed); resets the counts. */
    void rebaseline();
    /** Every catalog row as a ranked candidate with rank 1, in catalog order. */
    void rankAll();
};

/** A catalog row: id from the name, keyword tags, category, classified, 40 % protein. */
Ingredient optimizerCatalogRow(const QString &name, const QString &tags,
                               const QString &category = QStringLiteral("Protein"));

} // namespace TestSupport
