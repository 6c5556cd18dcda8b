#include "core/Recipe.h"

#include <QUuid>

Recipe Recipe::fromVersion(const RecipeVersion &version, RecipeType familyType)
{
    Recipe recipe;
    recipe.name = version.name;
    recipe.notes = version.notes;
    recipe.eggsPerKg = version.eggsPerKg;
    recipe.mlPerEgg = version.mlPerEgg;
    recipe.extraWaterMlPerKg = version.extraWaterMlPerKg;
    recipe.eggSourceMode = version.eggSourceMode;
    recipe.eggSourceExplicitlySelected = version.eggSourceExplicitlySelected;
    recipe.eggSourceReviewRequired = version.eggSourceReviewRequired;
    recipe.eggSourceModeSet = version.eggSourceModeSet;
    recipe.massAccountingMode = version.massAccountingMode;
    recipe.items = version.items;
    recipe.inventoryFingerprint = version.inventoryFingerprint;
    recipe.lastCalculatedAtUtc = version.lastCalculatedAtUtc;
    recipe.costLines = version.costLines;
    recipe.dryLinesCost = version.dryLinesCost;
    recipe.otherLinesCost = version.otherLinesCost;
    recipe.eggCost = version.eggCost;
    recipe.totalCost = version.totalCost;
    recipe.costComplete = version.costComplete;
    recipe.baitType = baitTypeWord(familyType);
    recipe.usagePurpose = version.usagePurpose;
    recipe.goalProfileId = version.goalProfileId;
    recipe.referenceProfileSelection = version.referenceProfileSelection;
    return recipe;
}

QString ensureRecipeSessionId(Recipe *recipe)
{
    if (!recipe)
        return {};
    if (recipe->runtimeSessionId.trimmed().isEmpty())
        recipe->runtimeSessionId = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    return recipe->runtimeSessionId.trimmed();
}
