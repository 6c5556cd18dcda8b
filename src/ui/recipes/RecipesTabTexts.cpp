#include "ui/recipes/RecipesTab.h"

#include "ui/PlainToolTip.h"
#include "ui/recipes/RecipeEffectColumn.h"
#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipesEditorPanel.h"
#include "ui/recipes/RecipesNavigationPanel.h"

#include "ui/recipes/RecipeBatchPanel.h"

#include "ui/recipes/RecipeDiagnosticsStrip.h"
#include "ui/recipes/RecipeInformationPanel.h"

#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/TabInfoButton.h"
#include "ui/common/TintedIcon.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "ui/recipes/RecipeEggSourceWidget.h"
#include "ui/recipes/RecipeHydrationControls.h"
#include "ui/recipes/RecipesHeaderRow.h"
#include "ui/recipes/RecipeIngredientPicker.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

void RecipesTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateWidgetTree();
        retranslateAnalysisPanel();
        retranslateTabTexts();
        // The texts built from the recipe, the workspace's own forms and the tool tips follow the new language.
        updateGuidedImprovementBar();
        loadRecipeToEditor(false);
        updateRecipeDisplay();
        applyToolTips();
        updateRecipeEditorForMode();
        if (editor->pickerFilterBar())
            editor->pickerFilterBar()->retranslate();
        ingredientPicker->updateEmptyState();
    }
    QWidget::changeEvent(event);
}

void RecipesTab::retranslateTabTexts()
{
    if (navigation->recipeList()) {
        navigation->recipeList()->setHorizontalHeaderLabels(
            {currentWorkspace() == RecipeWorkspace::RecipeLab ? tr("Lab Recipes") : tr("Recipes")});
    }
    if (editor->ingredientKnowledgePanel())
        editor->ingredientKnowledgePanel()->retranslateUi();
    // The bait type's own presets are put back when the recipe is loaded again.
    analysisPane->hydrationControls()->setBaitType(BaitType::Boilie);
}

void RecipesTab::applyToolTips()
{
    const bool enabled = tooltipsEnabled();
    const auto tip = [enabled](QWidget *widget, const QString &text) {
        if (widget)
            widget->setToolTip(plainToolTip(enabled ? text : QString()));
    };
    const RecipeVersion *shown = currentVersion();
    tip(navigation->lockButton(), shown && shown->isLocked
                        ? tr("Unlocks this production-approved version for editing; you confirm by typing UNLOCK.")
                        : actionTooltipText(ActionTooltipKind::LockVersion));
    tip(navigation->eggSourceWidget(), actionTooltipText(ActionTooltipKind::EggsPerKg));
    tip(analysisPane->hydrationControls()->slider(), actionTooltipText(ActionTooltipKind::LiquidBalance));
    analysisPane->batchPanel()->applyToolTips(enabled);
    tip(navigation->exportProductionSheetButton(), actionTooltipText(ActionTooltipKind::ExportProductionSheet));
    tip(navigation->exportPdfButton(), tr("Export a print-ready production sheet as PDF."));
    tip(analysisPane->productionApprovedBadge(), actionTooltipText(ActionTooltipKind::ProductionApproved));
    // The strip title explains what the strip is for; it is not an action hint.
    if (analysisPane->diagnosticsStrip())
        analysisPane->diagnosticsStrip()->retranslate();
    if (analysisPane->infoPanel())
        analysisPane->infoPanel()->applyToolTips(enabled);
}

void RecipesTab::refreshIcons(const QColor &colour)
{
    const auto tint = [&colour](QAbstractButton *button, const char *path, int size) {
        if (!button)
            return;
        const QSize iconSize(size, size);
        button->setIcon(tintedIcon(QString::fromLatin1(path), colour, iconSize));
        button->setIconSize(iconSize);
    };
    tint(navigation->newRecipeButton(), ":/icons/recipe_add.svg", 20);
    tint(navigation->renameRecipeButton(), ":/icons/edit.svg", 20);
    tint(navigation->deleteRecipeButton(), ":/icons/trash.svg", 20);
    tint(navigation->exportRecipeButton(), ":/icons/export.svg", 20);
    tint(navigation->importRecipeButton(), ":/icons/import.svg", 20);
    tint(navigation->notesButton(), ":/icons/note.svg", 20);
    tint(navigation->deleteVersionButton(), ":/icons/trash.svg", 18);
    tint(editor->removeIngredientButton(), ":/icons/minus.svg", 20);
    setInfoIcon(headerRow->infoButton(), colour);
    tint(editor->acceptInventoryButton(), ":/icons/accept.svg", 20);
    for (QPushButton *preset : analysisPane->hydrationControls()->presets())
        tint(preset, ":/icons/water.svg", 16);
    for (QPushButton *liquid : analysisPane->batchPanel()->liquidButtons())
        tint(liquid, ":/icons/water.svg", 16);
    tint(navigation->exportProductionSheetButton(), ":/icons/exportxlxs.svg", 20);
}

void RecipesTab::showRecipesHelpPanel()
{
    if (recipesHelpPanel)
        recipesHelpPanel->close();
    auto *panel = new InfoPanel(this);
    recipesHelpPanel = panel;
    QPointer<QToolButton> button = headerRow->infoButton();
    connect(panel, &InfoPanel::aboutToClose, this, [button] {
        if (button)
            button->setWindowOpacity(1.0);
    });

    panel->setTitle(tr("Recipes"));
    panel->setIntro({
        tr("Recipes are the formulation workspace for building bait formulas with dry, liquid, and flavour lines per "
           "kilogram of mix."),
        tr("My Recipes uses your Inventory for production-ready recipes, costs, availability, batch scaling, and "
           "production exports."),
        tr("Recipe Lab is a design-only workspace where you can test ideas using the full Ingredient Catalog before "
           "saving them as My Recipes."),
    });
    panel->addSection(tr("My Recipes and Recipe Lab"),
                      tr("My Recipes is for recipes you own, produce, export, and commit through the normal batch "
                         "workflow.\n"
                         "Recipe Lab is for testing ideas with catalog ingredients that are not in your Inventory "
                         "yet.\n"
                         "Lab recipes are saved separately and can be analysed like any recipe, but they must be saved "
                         "as My Recipes before production."));
    panel->addSection(tr("Building recipes"),
                      tr("Create a recipe and add ingredients from Inventory in My Recipes, or from the Ingredient "
                         "Catalog in Recipe Lab.\n"
                         "Enter amounts in grams per kilogram or as percentages; percentage mode uses the dry + flavour "
                         "basis.\n"
                         "Use Notes for your strategy, batch outcomes or preset documentation.\n"
                         "Ingredients added in Recipe Lab start at 0."));
    panel->addSection(tr("Smart versioning & production safety"),
                      tr("My Recipes supports versioning so meaningful recipe changes can be tracked over time.\n"
                         "Production-approved versions are locked; unlock a version only when you need to edit it.\n"
                         "Recipe Lab has no production locking."));
    panel->addSection(tr("Hydration & dough behavior"),
                      tr("Hydration combines egg liquid (eggs/kg × ml per egg from settings unless overridden), extra "
                         "water, and liquid/flavour rows versus dry solids.\n"
                         "Typical working ranges: boilies 55–65%, wafters about 52–60%, pop-ups about 45–55%.\n"
                         "Eggs and extra water change the dough phase without rewriting the dry percentages."));
    panel->addSection(tr("Batch scaling"),
                      tr("Scale to any batch size while keeping the base recipe unchanged.\n"
                         "The scale factor updates wet mass, yield and cost.\n"
                         "Lab recipes are not used for batch production until they are saved as My Recipes."));
    panel->addSection(tr("Inventory awareness"),
                      tr("My Recipes tracks catalog prices, inventory availability, and production readiness.\n"
                         "Warnings appear when inventory data is stale or lines no longer match an inventory item; "
                         "Accept Inventory Changes confirms the current prices.\n"
                         "Recipe Lab can add missing catalog ingredients to the Inventory with zero quantity."));
    panel->addSection(tr("Recipe Performance & diagnostics"),
                      tr("The headline score is the same Recipe Quality Index value as Insights for this version, "
                         "rounded for display.\n"
                         "Diagnostics and cost drivers show what limits the recipe and what it costs.\n"
                         "Mix Balance charts are structural hints only.\n"
                         "Dry mix nutrition is per kilogram of dry mix; the wet dough, finished bait and moisture lines "
                         "follow the scaled batch."));
    panel->addSection(tr("In-tab vs Insights"),
                      tr("Edit and scale recipes here with buoyancy, hydration, nutrition, and cost context.\n"
                         "Insights adds the Recipe Quality Index breakdown, shelf life for boilies, limiting amino "
                         "acids, improvement suggestions, optimization profiles and fishing-performance cards.\n"
                         "Shelf-life bands are estimates, not food-safety certification."));
    panel->addSection(tr("Production & export"),
                      tr("My Recipes mode shows Import Recipe, Export Recipe, Export Production Sheet, and "
                         "production-related workflow actions.\n"
                         "Recipe Lab hides production and import/export actions and keeps Save as My Recipe and Add "
                         "Missing Ingredients to Inventory.\n"
                         "Commit batches from the Batches tab."));
    panel->showNear(headerRow->infoButton());
}

void RecipesTab::retranslateWidgetTree()
{
    headerRow->retranslate();
    navigation->retranslate();
    editor->retranslate(effectColumn->title());
}
