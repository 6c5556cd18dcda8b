#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipeSideCards.h"

#include "ui/recipes/RecipesEditorPanel.h"
#include "ui/recipes/RecipesNavigationPanel.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/AppSettings.h"
#include "core/CurrencyFormat.h"
#include "inventory/InventoryLineChanges.h"
#include "platform/Clock.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/RecipeIngredientPicker.h"
#include "ui/recipes/StockIngredientDialog.h"
#include "workbench/recipes/RecipeCharacterSource.h"
#include "workbench/recipes/RecipeCalculationStamps.h"
#include "workbench/recipes/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeVersionInventory.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "core/Vocabulary.h"
#include "ui/PlainMessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

// More ids than this are summed up in the question instead of listed.
constexpr int kListedMissingIds = 10;

/** The question text listing `ids` (the first ten, then how many more). */
QString missingLabIngredientsMessage(const QStringList &ids)
{
    QString message = RecipesTab::tr("The following ingredients are missing from Inventory:\n\n");
    for (int i = 0; i < ids.size() && i < kListedMissingIds; ++i)
        message += QStringLiteral("- ") + ids.at(i) + QLatin1Char('\n');
    if (ids.size() > kListedMissingIds)
        message += RecipesTab::tr("…and %1 more.\n").arg(ids.size() - kListedMissingIds);
    message += QLatin1Char('\n') + RecipesTab::tr("Add them to Inventory with quantity 0?");
    return message;
}

} // namespace

// ---------------------------------------------------------------------------
// Costs and fingerprints

void RecipesTab::acceptInventoryChanges()
{
    if (!currentVersion() || !m_workbench->inventoryLink().hasProvider())
        return;
    // A locked version is the record of what was produced: the new prices go into a new version,
    // as every other edit of it does, and an inspected older version is never stamped.
    if (activeVersionEditingBlocked()) {
        if (isViewingHistoricalVersion()) {
            prompts.toast(lockedVersionMessage(), ToastWidget::Warning);
            return;
        }
        if (!offerNewVersionForLockedEdit() || !currentVersion() || activeVersionEditingBlocked())
            return;
    }
    // The one road the batch commit's refusal takes too; the stamp is announced in the workspace the
    // version lives in: announcing the other one would leave an accepted Lab recipe unsaved and stale
    // after a restart.
    if (!acceptInventoryChangesAt(*m_workbench, m_workbench->inventoryLink(), m_workbench->selection().versionAddress()))
        return;
    refreshAcceptInventoryButton();
    showToast(this, tr("Inventory changes accepted"), ToastWidget::Success);
}

void RecipesTab::refreshAcceptInventoryButton()
{
    if (!editor->acceptInventoryButton())
        return;
    const RecipeVersion *version = currentVersion();
    const Recipe *recipe = version ? currentRecipe() : nullptr;
    setActionAvailability(editor->acceptInventoryButton(), recipe && m_workbench->inventoryLink().changesPending(*recipe),
                          tr("Update this recipe to match the current Inventory quantities and availability."),
                          version ? tr("Inventory matches this recipe — nothing to accept.")
                                  : tr("Select a recipe to accept inventory changes."));
}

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

    ingredientPicker->filter(QString());

    bool linesChanged = false;
    if (currentWorkspace() == RecipeWorkspace::MyRecipes && !isViewingHistoricalVersion()) {
        if (const RecipeVersion *active = activeVersion()) {
            RecipeVersion version = *active;
            linesChanged = m_workbench->inventoryLink().syncLineIndexes(version);
            // Announced below when a line moved.
            if (linesChanged)
                m_workbench->editor().storeVersion(m_workbench->selection().activeVersionAddress(), version,
                                          RecipeStoreMode::Quiet);
        }
    }

    if (const RecipeVersion *version = currentVersion(); version && navigation->versionStatusLabel())
        navigation->versionStatusLabel()->setText(tr("Change summary:\n%1").arg(versionNoteText(version->versionNote)));
    // A cost typed in the inventory is something to accept now, not after the next recipe click.
    refreshAcceptInventoryButton();

    if (linesChanged)
        announceRecipesChanged();
    ingredientPicker->schedulePrewarm();
}

void RecipesTab::followStock(bool anotherCatalog)
{
    followInventoryRows();
    followCatalog(anotherCatalog);
    // The rows carry the data the characters are classified from.
    notifyCharacterDataChanged();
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
    if (currentWorkspace() == RecipeWorkspace::RecipeLab && editor->pickerFilterBar())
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
}

// ---------------------------------------------------------------------------
// Missing Lab ingredients

void RecipesTab::addMissingLabIngredientsToInventory()
{
    if (currentWorkspace() != RecipeWorkspace::RecipeLab)
        return;
    const RecipeVersion *version = currentVersion();
    const QStringList ids = version ? m_workbench->inventoryLink().missingIngredientIds(*version) : QStringList();
    const QString title = tr("Add Missing Ingredients");
    if (ids.isEmpty()) {
        PlainMessageBox::information(this, title, tr("All ingredients from this lab recipe are already in your Inventory."),
                                 QMessageBox::Ok);
        return;
    }
    const auto answer = PlainMessageBox::question(this, title, missingLabIngredientsMessage(ids),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        emit addLabIngredientsToInventoryRequested(ids);
}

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

void RecipesTab::stockFromEmptySearch()
{
    const QList<StockChoice> choices = ingredientPicker->unstockedChoices();
    if (choices.isEmpty())
        return;
    QString id;
    double quantity = 0.0;
    if (prompts.pickStock) {
        if (!prompts.pickStock(choices, &id, &quantity))
            return;
    } else {
        StockIngredientDialog dialog(choices, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        id = dialog.chosenId();
        quantity = dialog.quantity();
    }
    if (id.isEmpty())
        return;
    emit stockIngredientRequested(id, quantity);

    // Back where the user was: the search lists the new stock, highlighted, so Enter makes it a line.
    IngredientPickerFilterBar *bar = editor->pickerFilterBar();
    ingredientPicker->forceRebuild();
    ingredientPicker->filter(bar ? bar->searchText() : QString());
    QTableWidget *picker = editor->pickerTable();
    const QList<Ingredient> *catalog = m_workbench->catalog();
    int shown = -1;
    for (int row = 0; picker && catalog && row < picker->rowCount() && shown < 0; ++row) {
        const int index = picker->item(row, 0) ? picker->item(row, 0)->data(Qt::UserRole).toInt() : -1;
        if (index >= 0 && index < catalog->size() && catalog->at(index).id.trimmed().compare(id, Qt::CaseInsensitive) == 0)
            shown = row;
    }
    if (shown >= 0) {
        picker->setFocus(Qt::OtherFocusReason);
        picker->setCurrentCell(shown, 0);
        picker->scrollToItem(picker->item(shown, 0));
    } else if (bar) {
        bar->searchEdit()->setFocus(Qt::OtherFocusReason);
    }
}
