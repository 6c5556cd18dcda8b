/*
 * Previews what a single advice item would do to a recipe's character. One function builds the
 * changed copy, the other compares it with the original and returns the summary text, so the
 * caller's recipe is not modified.
 */
#include "workbench/insights/advice/AdviceCharacterImpact.h"

#include "analysis/character/CharacterDriftPreviewBuilder.h"

Recipe recipeWithSuggestedAmount(const Recipe &recipe, const QString &ingredientId, double gramsPerKg)
{
    Recipe changed = recipe;
    for (RecipeLine &line : changed.items) {
        if (line.ingredientId == ingredientId) {
            // The amount replaces the old one and is not added to it: a line at 30 with 50
            // suggested ends at 50.
            line.gramsPerKg = gramsPerKg;
            return changed;
        }
    }
    RecipeLine line;
    line.ingredientIndex = -1;
    line.type = RecipeLineType::Dry;
    line.gramsPerKg = gramsPerKg;
    line.ingredientId = ingredientId;
    changed.items.append(line);
    return changed;
}

QString adviceCharacterImpactText(const Recipe &recipe, const RecipeImprovementItem &item,
                                  const IngredientCatalog *catalog)
{
    // The negated comparison refuses NaN along with zero and negative amounts.
    if (!catalog || item.candidateId.trimmed().isEmpty() || !(item.suggestedAmount > 0.0))
        return {};
    const Recipe changed = recipeWithSuggestedAmount(recipe, item.candidateId, item.suggestedAmount);
    const CharacterDriftComparison drift = buildCharacterDriftPreview(recipe, changed, catalog);
    return RecipeCharacterDrift::summaryText(drift.drift, drift.before);
}
