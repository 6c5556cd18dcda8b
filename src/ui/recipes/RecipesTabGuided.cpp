#include "ui/recipes/RecipesTab.h"

#include "guided/GuidedLabCreation.h"
#include "guided/GuidedLog.h"
#include "guided/ui/GuidedBuilderDialog.h"
#include "core/AppSettings.h"
#include "ui/common/ToastWidget.h"

#include <QTableWidget>

void RecipesTab::showGuidedLabBuilder()
{
    if (workspaceMode != RecipeWorkspace::RecipeLab)
        setMode(RecipeWorkspace::RecipeLab);
    openLabGuidedBuilderDialog();
}

void RecipesTab::openLabGuidedBuilderDialog()
{
    GuidedBuilderDialog dialog(*this, this);
    dialog.exec();
}

GuidedCatalog RecipesTab::guidedCatalog() const
{
    return GuidedCatalog::of(catalogIngredients, catalogRevisionForAnalysis());
}

double RecipesTab::guidedEggLiquidMl() const
{
    return settings ? settings->eggLiquidMl : AppSettings().eggLiquidMl;
}

bool RecipesTab::createGuidedLabRecipe(const GuidedCreationRequest &request)
{
    if (request.name.trimmed().isEmpty())
        return false;
    RecipeFamily family = createRecipeFamily(request.name.trimmed(), baitTypeFromInt(request.type));
    if (family.versions.isEmpty())
        return false;
    guidedFillLabVersion(request, guidedCatalog(), family.versions.first(), true);
    QStringList ids;
    for (const RecipeLine &line : std::as_const(family.versions.first().items)) {
        if (!line.ingredientId.trimmed().isEmpty())
            ids.append(line.ingredientId);
    }
    adoptNewLabFamily(family);
    commitRecipeIngredients(ids, IngredientUsageSource::GuidedLabRecipe);
    return true;
}

bool RecipesTab::createFreeExperimentLabRecipe(const QString &name, int type, const QString &usagePurpose)
{
    if (name.trimmed().isEmpty())
        return false;
    RecipeFamily family = createRecipeFamily(name.trimmed(), baitTypeFromInt(type));
    if (family.versions.isEmpty())
        return false;
    guidedFillFreeExperimentVersion(family.versions.first(), name, type, usagePurpose);
    adoptNewLabFamily(family);
    return true;
}

void RecipesTab::adoptNewLabFamily(RecipeFamily family)
{
    if (workspaceMode != RecipeWorkspace::RecipeLab)
        setMode(RecipeWorkspace::RecipeLab);
    familiesOf(RecipeWorkspace::RecipeLab).append(family);
    if (inventoryFingerprintProvider)
        applyVersionCalculationState(true);
    refreshRecipeList(int(familiesOf(RecipeWorkspace::RecipeLab).size()) - 1);
    if (recipeList && recipeList->rowCount() > 0) {
        const QSignalBlocker blocker(recipeList);
        recipeList->setCurrentCell(recipeList->rowCount() - 1, 0);
        if (const RecipeFamily *current = currentFamily())
            selectActiveVersionOf(*current);
        loadRecipeToEditor(true);
    }
    prompts.toast(tr("Lab recipe created"), ToastWidget::Success);
    announceLabRecipesChanged();
}
