#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipeStockActions.h"
#include "ui/recipes/cards/RecipeSideCards.h"

#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/AppSettings.h"
#include "core/CurrencyFormat.h"
#include "inventory/InventoryLineChanges.h"
#include "platform/Clock.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "workbench/recipes/display/RecipeCharacterSource.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "core/Vocabulary.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// Rows and catalog from the main window

void RecipesTab::followInventoryRows()
{
    // The picker lists these rows: its texts and its last fill are stale.
    ingredientPicker->dropInventoryTexts();

    if (m_workbench->inventoryLink().hasProvider())
        m_workbench->inventoryLink().readFingerprint();
    if (startupHydrationInProgress)
        return;

    // Hidden, the picker is filled at the tab's show: its 500 rows' search texts took a batch
    // commit's draw on the stock ≈30 ms of the window's thread, for a table nobody sees.
    if (drawsAtShow())
        ingredientPicker->fillAtShow();
    else
        ingredientPicker->filter(QString());

    bool linesChanged = false;
    if (m_selection.workspace() == RecipeWorkspace::MyRecipes && !m_selection.inspectingHistoricalVersion()) {
        if (const RecipeVersion *active = m_selection.activeVersion()) {
            RecipeVersion version = *active;
            linesChanged = m_workbench->inventoryLink().syncLineIndexes(version);
            // Announced below when a line moved.
            if (linesChanged)
                m_workbench->editor().storeVersion(m_workbench->selection().activeVersionAddress(), version,
                                          RecipeStoreMode::Quiet);
        }
    }

    if (const RecipeVersion *version = m_selection.version(); version && navigation->versionStatusLabel())
        navigation->versionStatusLabel()->setText(tr("Change summary:\n%1").arg(versionNoteText(version->versionNote)));
    // A cost typed in the inventory is something to accept now, not after the next recipe click.
    stockActions->refreshAcceptButton();

    if (linesChanged)
        m_workbench->announceChanged(RecipeWorkspace::MyRecipes);
    ingredientPicker->schedulePrewarm();
}

void RecipesTab::followStock(bool anotherCatalog)
{
    followInventoryRows();
    followCatalog(anotherCatalog);
    // The rows carry the data the characters are classified from.
    sideCards->characterDataChanged();
}

void RecipesTab::followCatalog(bool anotherCatalog)
{
    // The analysis key only says a catalog is set, so even the same pointer may hold edited ingredients.
    clearAllAnalysisCaches(QStringLiteral("catalog_set"));
    if (anotherCatalog) {
        ingredientPicker->dropCatalogTexts();
        m_workbench->characterSource().invalidate();
        if (!startupHydrationInProgress)
            sideCards->refreshCharacter();
    }
    if (m_selection.workspace() == RecipeWorkspace::RecipeLab && editor->pickerFilterBar())
        ingredientPicker->searchAgain();
    ingredientPicker->schedulePrewarm();
}

void RecipesTab::refreshCatalogNames()
{
    clearAllAnalysisCaches(QStringLiteral("catalog_names"));
    const QString keptQuery = ingredientPicker->lastFillQuery();
    ingredientPicker->dropSearchTexts();

    // The session renamed its rows before the window heard of the rename.
    if (editor->pickerTable())
        ingredientPicker->filter(keptQuery);
    // The workbench gave the shown lines the new name; the table draws them again.
    refreshRecipeTable(false);
}

// ---------------------------------------------------------------------------
// Missing Lab ingredients

void notifyUnmatchedRecipeIngredients(QWidget *widget, int count)
{
    if (count <= 0 || !widget)
        return;
    const QString text =
        count == 1 ? RecipesTab::tr("1 recipe ingredient could not be matched to the current ingredient catalog.")
                   : RecipesTab::tr("%n recipe ingredients could not be matched to the current ingredient catalog.",
                                  nullptr, count);
    if (qobject_cast<QMainWindow *>(widget->window()))
        showToast(widget, text, ToastWidget::Warning);
}

