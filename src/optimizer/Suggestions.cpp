/*
 * Turns the optimizer's change list into what a result shows: suggestions with goal text and score
 * impact, the ingredients needed to apply them, and the added ones that are not in stock. The
 * suggestions are built first, and the required ingredients are derived from them, so whatever the
 * shelf filter drops is not asked for either; the missing names come straight from the changes.
 * Stock is decided by comparing canonical keys with the names and ids of the inventory rows,
 * without looking at amounts.
 */
#include "optimizer/Suggestions.h"

#include "analysis/preservation/ShelfChangeTexts.h"
#include "analysis/preservation/ShelfState.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/OptimizationSuggestion.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"

#include <QSet>

namespace {

// Names and ids share one set, so a match on either counts. With skipBlankIds a row without an id
// contributes its name key only.
QSet<QString> inventoryKeys(const QList<InventoryIngredientRow> &rows, bool skipBlankIds)
{
    QSet<QString> keys;
    for (const InventoryIngredientRow &row : rows) {
        keys.insert(canonicalIngredientKey(row.name));
        if (!skipBlankIds || !row.id.trimmed().isEmpty())
            keys.insert(canonicalIngredientKey(row.id));
    }
    return keys;
}

} // namespace

// The text is translated at the time of the call; an unknown profile number gets the general
// wording.
QString BaseOptimizer::profileGoalText(int profile)
{
    switch (profile) {
    case 0:
        return tr("Improve overall balance");
    case 1:
        return tr("Increase digestibility");
    case 2:
        return tr("Improve attraction");
    case 3:
        return tr("Improve structural robustness");
    case 4:
        return tr("Increase hardness");
    case 5:
        return tr("Improve shelf stability");
    case 6:
        return tr("Optimize for frozen storage");
    case 7:
        return tr("Increase finished protein quality");
    default:
        return tr("Optimize recipe");
    }
}

QList<OptimizationSuggestion> BaseOptimizer::buildSuggestions(const QList<OptimizationChange> &changes,
                                                              const OptimizationBaseline &baseline,
                                                              double predictedScore, int profile,
                                                              const Recipe &receivedRecipe,
                                                              const RecipeCompositionInsight *insight)
{
    const QString goal = profileGoalText(profile);
    double baselineScore = baseline.displayScore;
    // For a shelf-stable boilie the baseline is rescored with the shelf score of the received
    // recipe, replacing the display score. Without an insight the display score stays.
    if (profile == ShelfLife::kShelfStableProfile && baseline.isBoilie && insight) {
        const ShelfState state = ShelfLife::computeShelfState(receivedRecipe, insight, nullptr, nullptr);
        baselineScore = ShelfLife::optimizerShelfScore(insight->recipeQualityScore, state);
    }
    QList<OptimizationSuggestion> suggestions;
    suggestions.reserve(changes.size());
    for (const OptimizationChange &change : changes) {
        OptimizationSuggestion suggestion;
        suggestion.action = change.action;
        suggestion.ingredientName = change.ingredient;
        suggestion.ingredientId = change.ingredientId;
        suggestion.grams = change.grams;
        suggestion.goal = goal;
        suggestion.baselineScore = baselineScore;
        suggestion.predictedScore = predictedScore;
        // The impact belongs to the whole change set, not to one change: with a baseline of 62 and
        // a prediction of 65.5, each suggestion shows 3.5.
        suggestion.scoreImpact = predictedScore - baselineScore;
        suggestion.predictedDelta = suggestion.scoreImpact;
        suggestions.append(suggestion);
    }
    // The shelf-stable profile shows only water and preservation changes.
    ShelfLife::filterShelfChangesForUi(suggestions, profile);
    return suggestions;
}

QList<RequiredIngredient> buildRequiredIngredients(const QList<OptimizationSuggestion> &suggestions,
                                                   const QList<InventoryIngredientRow> &inventoryRows)
{
    const QSet<QString> stocked = inventoryKeys(inventoryRows, true);
    QSet<QString> taken;
    QList<RequiredIngredient> required;
    for (const OptimizationSuggestion &suggestion : suggestions) {
        const QString action = suggestion.action.trimmed().toLower();
        if (action != QLatin1String("add") && action != QLatin1String("replace")
            && action != QLatin1String("increase"))
            continue;
        const QString key = canonicalIngredientKey(suggestion.ingredientName);
        // The first suggestion for a key supplies the displayed name; an add and an increase of
        // the same ingredient give one entry.
        if (key.isEmpty() || taken.contains(key))
            continue;
        taken.insert(key);
        required.append(RequiredIngredient{suggestion.ingredientName, key, stocked.contains(key)});
    }
    return required;
}

QStringList missingIngredientNames(const QList<OptimizationChange> &changes,
                                   const QList<InventoryIngredientRow> &inventoryRows)
{
    const QSet<QString> stocked = inventoryKeys(inventoryRows, false);
    QStringList missing;
    for (const OptimizationChange &change : changes) {
        // Increases and replacements are left out here, unlike in the required list.
        if (change.action.trimmed().toLower() != QLatin1String("add"))
            continue;
        const QString key = canonicalIngredientKey(change.ingredient);
        // Stock is checked by key but repeats by text, so two spellings of one missing ingredient
        // are both listed.
        if (!key.isEmpty() && !stocked.contains(key) && !missing.contains(change.ingredient))
            missing.append(change.ingredient);
    }
    return missing;
}
