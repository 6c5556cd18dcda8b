#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesNavigationPanel.h"

#include "guided/GuidedLabCreation.h"
#include "guided/GuidedLog.h"
#include "ui/guided/GuidedBuilderDialog.h"
#include "core/AppSettings.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiScale.h"
#include "workbench/guided/GuidedBuilderWorkbench.h"
#include "workbench/recipes/RecipeCalculationStamps.h"
#include "workbench/recipes/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTableWidget>

void RecipesTab::showGuidedLabBuilder()
{
    if (currentWorkspace() != RecipeWorkspace::RecipeLab)
        setMode(RecipeWorkspace::RecipeLab);
    openLabGuidedBuilderDialog();
}

void RecipesTab::openLabGuidedBuilderDialog()
{
    // A fresh builder each time: the dialog opens on its first step with nothing chosen.
    GuidedBuilderWorkbench builder(*this);
    GuidedBuilderDialog dialog(builder, {UiScale::contentMargin(), UiScale::spacing()}, this);
    connect(&dialog, &GuidedBuilderDialog::helpRequested, this, [this](QWidget *anchor) {
        auto *panel = new InfoPanel(this);
        panel->setTitle(tr("Guided Builder — How it works"));
        panel->setIntro({tr("Guided Builder helps you create a boilie recipe step by step instead of starting from "
                            "an empty mix.")});
        panel->addSection(
            tr("Main design choices"),
            tr("• Bait type — choose whether you are building a boilie, popup or wafter.\n• Purpose — select the "
               "fishing goal, such as attraction, nutrition, structure or shelf stability.\n• Base structure — build "
               "the dry mix from protein sources, binders, cereals, birdfoods, soluble attractors and additives.\n• "
               "Liquids and eggs — balance hydration, liquid attraction and rolling behaviour.\n• Review — check the "
               "suggested recipe before saving or analysing it."));
        panel->addSection(tr("Your bait knowledge"),
                          tr("The builder is not meant to replace your own bait knowledge. It gives you a structured "
                             "starting point, then QVN analyses the recipe in Insights so you can understand how it "
                             "behaves."));
        panel->addSection(tr("After using Guided Builder"),
                          tr("Open the recipe in Insights to check:\n• Recipe Quality Index\n• Matrix openness\n• "
                             "Solubility and leakage\n• Digestibility\n• Structure and durability\n• Shelf-life "
                             "estimate where relevant\n• Optimization suggestions\n\nUse Guided Builder as a "
                             "starting point, then refine the recipe with Insights and your own fishing experience."));
        panel->showNear(anchor);
    });
    dialog.exec();
}

GuidedCatalog RecipesTab::guidedCatalog() const
{
    GuidedCatalog catalog = GuidedCatalog::of(catalogIngredients(), m_workbench->catalogRevision());
    catalog.language = m_workbench->displayLanguage();
    return catalog;
}

quint64 RecipesTab::guidedCatalogRevision() const
{
    return m_workbench->catalogRevision();
}

QSet<QString> RecipesTab::guidedInStockIds() const
{
    QSet<QString> ids;
    for (const InventoryIngredientRow &row : inventoryIngredients()) {
        if (row.quantity <= 0.0)
            continue;
        if (const QString key = ingredientLookupKey(row); !key.isEmpty())
            ids.insert(key);
    }
    return ids;
}

double RecipesTab::guidedEggLiquidMl() const
{
    return m_workbench->settings().eggLiquidMl;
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
    m_workbench->recordIngredientUses(ids, IngredientUsageSource::GuidedLabRecipe);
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
    if (currentWorkspace() != RecipeWorkspace::RecipeLab)
        setMode(RecipeWorkspace::RecipeLab);
    m_workbench->stamps().addFamily(RecipeWorkspace::RecipeLab, family);
    refreshRecipeList(int(familiesOf(RecipeWorkspace::RecipeLab).size()) - 1);
    if (navigation->recipeList() && navigation->recipeList()->rowCount() > 0) {
        selectRecipeRow(navigation->recipeList()->rowCount() - 1);
        if (const RecipeFamily *current = currentFamily())
            selectActiveVersionOf(*current);
        loadRecipeToEditor(true);
    }
    if (writeConfirmed(tr("Create Lab Recipe")))
        prompts.toast(tr("Lab recipe created"), ToastWidget::Success);
}
