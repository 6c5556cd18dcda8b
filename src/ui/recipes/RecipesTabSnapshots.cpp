#include "ui/recipes/RecipesTab.h"

#include "core/AppSettings.h"
#include "core/RecipeUsagePurpose.h"
#include "ui/UiLog.h"

namespace {

const QString kLabInsightsPrefix = QStringLiteral("[Lab] ");

} // namespace

bool RecipesTab::familyInSnapshots(const RecipeFamily &family) const
{
    const bool showcasesHidden = settings && !settings->showPrebuiltRecipes;
    return !(showcasesHidden && familyIsBuiltInShowcase(family));
}

RecipeVersionSnapshot RecipesTab::makeBatchRecipeSnapshot(const RecipeVersion &version)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = version.name;
    snapshot.versionNumber = version.versionNumber;
    snapshot.versionLabel = QString::number(version.versionNumber);
    snapshot.versionId = version.versionId.trimmed();
    snapshot.inventoryFingerprint = version.inventoryFingerprint;
    snapshot.isLocked = version.isLocked;
    snapshot.eggsPerKg = version.eggsPerKg;
    // Production uses the kitchen's egg size, not the one the version was written with.
    snapshot.mlPerEgg = settings ? settings->eggLiquidMl : AppSettings().eggLiquidMl;
    snapshot.extraWaterMlPerKg = version.extraWaterMlPerKg;
    snapshot.eggSourceMode = version.eggSourceMode;
    snapshot.eggSourceExplicitlySelected = version.eggSourceExplicitlySelected;
    snapshot.eggSourceReviewRequired = version.eggSourceReviewRequired;
    snapshot.eggSourceModeStored = version.eggSourceModeSet;
    snapshot.batchScaleFactor = batchScaleFactor;
    snapshot.batchWeightKg = batchWeightKg;
    snapshot.usagePurpose = version.usagePurpose;
    snapshot.referenceProfileSelection = version.referenceProfileSelection;
    snapshot.goalProfileId = version.goalProfileId.trimmed();

    snapshot.items.reserve(version.items.size());
    for (RecipeLine line : version.items) {
        if (line.ingredientIndex < 0) {
            if (const InventoryIngredientRow *row = ingredientRowForLine(line))
                line.ingredientIndex = row->ingredientIndex;
        }
        snapshot.items.append(line);
    }
    return snapshot;
}

QList<RecipeVersionSnapshot> RecipesTab::getBatchSnapshot()
{
    QList<RecipeVersionSnapshot> snapshots;
    for (const RecipeFamily &family : familiesOf(RecipeWorkspace::MyRecipes)) {
        if (!familyInSnapshots(family))
            continue;
        const int active = family.activeFlagIndex();
        if (active < 0)
            continue;
        RecipeVersionSnapshot snapshot = makeBatchRecipeSnapshot(family.versions.at(active));
        snapshot.familyId = family.familyId.trimmed();
        snapshot.baitType = baitTypeWord(family.type);
        snapshots.append(snapshot);
    }
    return snapshots;
}

RecipeVersionSnapshot RecipesTab::batchSnapshotForVersion(int familyIndex, int versionIndex)
{
    const QList<RecipeFamily> &families = familiesOf(RecipeWorkspace::MyRecipes);
    if (familyIndex < 0 || familyIndex >= families.size())
        return {};
    const RecipeFamily &family = families.at(familyIndex);
    if (versionIndex < 0 || versionIndex >= family.versions.size())
        return {};
    RecipeVersionSnapshot snapshot = makeBatchRecipeSnapshot(family.versions.at(versionIndex));
    snapshot.familyId = family.familyId.trimmed();
    snapshot.baitType = baitTypeWord(family.type);
    return snapshot;
}

QList<RecipeVersionSnapshot> RecipesTab::getCompareSnapshots()
{
    const double eggLiquid = settings ? settings->eggLiquidMl : AppSettings().eggLiquidMl;
    QList<RecipeVersionSnapshot> snapshots;
    for (const RecipeFamily &family : familiesOf(RecipeWorkspace::MyRecipes)) {
        if (!familyInSnapshots(family))
            continue;
        for (const RecipeVersion &version : family.versions) {
            RecipeVersionSnapshot snapshot;
            snapshot.name = version.name;
            snapshot.versionNumber = version.versionNumber;
            snapshot.versionLabel = QString::number(version.versionNumber);
            snapshot.familyId = family.familyId.trimmed();
            snapshot.versionId = version.versionId.trimmed();
            snapshot.inventoryFingerprint = version.inventoryFingerprint;
            // As stored: the compare tab shows what the version says, resolved or not.
            snapshot.items = version.items;
            snapshot.eggsPerKg = version.eggsPerKg;
            snapshot.mlPerEgg = eggLiquid;
            snapshot.extraWaterMlPerKg = version.extraWaterMlPerKg;
            snapshot.batchScaleFactor = batchScaleFactor;
            snapshot.batchWeightKg = batchWeightKg;
            snapshot.isLocked = version.isLocked;
            snapshot.baitType = baitTypeWord(family.type);
            snapshot.usagePurpose = version.usagePurpose;
            snapshot.referenceProfileSelection = version.referenceProfileSelection;
            snapshot.goalProfileId = version.goalProfileId.trimmed();
            qCDebug(lcUi).noquote().nospace() << "[COMPARE_RECIPE_SOURCE] " << "name=" + snapshot.name
                                    << " itemsCount=" << snapshot.items.size()
                                    << " source=RecipesTab::getCompareSnapshots";
            snapshots.append(snapshot);
        }
    }
    return snapshots;
}

Recipe RecipesTab::snapshotRecipe(const RecipeFamily &family, const RecipeVersion &version, const QString &name,
                                  const QString &target) const
{
    const RecipeType familyType = family.type;
    Recipe recipe = Recipe::fromVersion(version, familyType);
    recipe.name = name;
    // The egg source and mass accounting are decided by the receiving tab's own analysis.
    const Recipe defaults;
    recipe.eggSourceMode = defaults.eggSourceMode;
    recipe.eggSourceExplicitlySelected = defaults.eggSourceExplicitlySelected;
    recipe.eggSourceReviewRequired = defaults.eggSourceReviewRequired;
    recipe.eggSourceModeSet = defaults.eggSourceModeSet;
    recipe.massAccountingMode = defaults.massAccountingMode;
    recipe.runtimeSessionId = family.recipeId;
    applyVersionUsageFields(recipe, version, familyType, target);
    return recipe;
}

QList<Recipe> RecipesTab::getRecipes()
{
    QList<RecipeFamily> &families = familiesOf(RecipeWorkspace::MyRecipes);
    ensureRecipeFamilyIds(families);
    QList<Recipe> recipes;
    for (const RecipeFamily &family : std::as_const(families)) {
        if (!familyInSnapshots(family))
            continue;
        for (const RecipeVersion &version : family.versions) {
            if (version.isActive)
                recipes.append(snapshotRecipe(family, version, version.name, QStringLiteral("getRecipes")));
        }
    }
    return recipes;
}

QList<Recipe> RecipesTab::getRecipesForInsights()
{
    QList<Recipe> recipes = getRecipes();
    QList<RecipeFamily> &lab = familiesOf(RecipeWorkspace::RecipeLab);
    ensureRecipeFamilyIds(lab);
    for (const RecipeFamily &family : std::as_const(lab)) {
        if (!familyInSnapshots(family))
            continue;
        const QString name = kLabInsightsPrefix + family.familyName.trimmed();
        for (const RecipeVersion &version : family.versions) {
            if (version.isActive)
                recipes.append(snapshotRecipe(family, version, name, QStringLiteral("getRecipesForInsights")));
        }
    }
    return recipes;
}
