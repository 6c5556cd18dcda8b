/*
 * Decides which egg source a recipe stands for, from fresh eggs and the presence of a dry egg. The
 * inference from two facts is the base; the `RecipeMath` functions obtain the dry egg fact from
 * the recipe lines or the caller, and use the inference only where no mode was stored or chosen.
 */
#include "analysis/eggs/EggSourceInference.h"

#include "analysis/eggs/EggIngredientRecognition.h"

#include <cmath>

EggSourceSelection inferEggSourceSelection(double eggsPerKg, bool dryEggPresent)
{
    const bool freshEggs = std::isfinite(eggsPerKg) && eggsPerKg > 1e-9;
    EggSourceSelection selection;
    if (freshEggs && dryEggPresent) {
        selection.mode = EggSourceMode::Mixed;
        selection.reviewRequired = true;
    } else if (freshEggs) {
        selection.mode = EggSourceMode::FreshEggs;
    } else if (dryEggPresent) {
        selection.mode = EggSourceMode::WholeEggPowder;
    }
    return selection;
}

namespace {

// Grams are not looked at: a replacement line of 0 g counts as dry egg here, while
// `EggSystem::hasDryEgg` wants an amount above 1e-9.
bool linesHoldDryEgg(const QList<RecipeLine> &lines)
{
    for (const RecipeLine &line : lines) {
        if (line.type == RecipeLineType::Dry && lineIsWholeEggReplacement(line))
            return true;
    }
    return false;
}

} // namespace

namespace RecipeMath {

EggSourceMode inferEggSourceMode(double eggsPerKg, const QList<RecipeLine> &lines)
{
    return inferEggSourceSelection(eggsPerKg, linesHoldDryEgg(lines)).mode;
}

EggSourceSelection settledEggSource(const RecipeContent &content, bool dryEggPresent)
{
    // Either flag is enough to keep the stored mode, even a stored None beside eggs.
    if (!content.eggSourceModeSet && !content.eggSourceExplicitlySelected)
        return inferEggSourceSelection(content.eggsPerKg, dryEggPresent);
    EggSourceSelection stored;
    stored.mode = content.eggSourceMode;
    stored.explicitlySelected = content.eggSourceExplicitlySelected;
    stored.reviewRequired = content.eggSourceReviewRequired;
    return stored;
}

EggSourceSelection settledEggSource(const RecipeContent &content)
{
    return settledEggSource(content, linesHoldDryEgg(content.items));
}

bool storedEggSourceStands(EggSourceMode stored, bool explicitlySelected, double eggsPerKg,
                           const QList<RecipeLine> &lines)
{
    // A None nobody chose beside 2 eggs per kg infers FreshEggs, so the result is false.
    return stored != EggSourceMode::None || explicitlySelected
           || inferEggSourceMode(eggsPerKg, lines) == EggSourceMode::None;
}

} // namespace RecipeMath
