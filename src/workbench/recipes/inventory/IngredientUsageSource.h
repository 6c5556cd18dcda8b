#pragma once

#include <QMetaType>

/**
 * Why ingredient ids put into a recipe are counted (`RecipeWorkbench::recordIngredientUses`).
 * The code is written to the ingredient preferences' log, so the numbers stay.
 */
enum class IngredientUsageSource : int {
    MyRecipesPickerAdd = 1,
    MyRecipesAmountSet = 2,
    RecipeImport = 3,
    LabPickerAdd = 4,
    LabAmountSet = 5,
    /** Acquired rather than used: they join My Ingredients without a use. */
    Acquired = 7,
    GuidedLabRecipe = 8,
    OptimizerApplied = 9,
    LabRecipeSaved = 10,
};
Q_DECLARE_METATYPE(IngredientUsageSource)
