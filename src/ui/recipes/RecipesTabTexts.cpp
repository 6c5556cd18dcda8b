#include "ui/recipes/RecipesTab.h"

#include "ui/PlainToolTip.h"
#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipeEffectColumn.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/improvements/RecipeImprovementBar.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "ui/recipes/water/RecipeBatchPanel.h"

#include "ui/recipes/cards/RecipeDiagnosticsStrip.h"
#include "ui/recipes/cards/RecipeInformationPanel.h"

#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/tabs/TabInfoButton.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "ui/recipes/water/RecipeHydrationControls.h"
#include "ui/recipes/RecipesHeaderRow.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

void RecipesTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        headerRow->retranslate();
        navigation->retranslate();
        editor->retranslate(effectColumn->title());
        retranslateAnalysisPanel();
        if (navigation->recipeList()) {
            navigation->recipeList()->setHorizontalHeaderLabels(
                {m_selection.workspace() == RecipeWorkspace::RecipeLab ? tr("Lab Recipes") : tr("Recipes")});
        }
        if (editor->ingredientKnowledgePanel())
            editor->ingredientKnowledgePanel()->retranslateUi();
        // The bait type's own presets are put back when the recipe is loaded again.
        analysisPane->hydrationControls()->setBaitType(BaitType::Boilie);
        // The texts built from the recipe, the workspace's own forms and the tool tips follow the new language.
        improvementBar->refresh();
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

void RecipesTab::followTheme()
{
    // A hidden tab is drawn again when it is next shown, before its first paint.
    if (!isVisible()) {
        themeRefillPending = true;
        return;
    }
    drawAgainInTheme();
    // Laid out at once: the next paint is the tab as it stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void RecipesTab::drawAgainInTheme()
{
    themeRefillPending = false;
    // The display state is the same, but the panes drew it in the colours of the theme
    // before: a refresh that finds them current would leave those colours standing.
    displayedRevision = 0;
    refreshRecipeTable(true);
}

void RecipesTab::applyToolTips()
{
    const bool enabled = tooltipsEnabled();
    const auto tip = [enabled](QWidget *widget, const QString &text) {
        if (widget)
            widget->setToolTip(plainToolTip(enabled ? text : QString()));
    };
    const RecipeVersion *shown = m_selection.version();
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

