// The main window's side of the catalog: stocking ingredients on request, the
// restore of the built-in catalog and what an ingredient edit means for the
// views the window feeds.

#include "MainWindow.h"

#include "app/ui/MainWindowPrompts.h"
#include "inventory/InventoryStocking.h"
#include "catalog/IngredientEditDiff.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/DisplayNumber.h"
#include "catalog/IngredientUserMetaController.h"
#include "session/AppSession.h"
#include "ui/UiLog.h"
#include "ui/catalog/CatalogInventoryLink.h"
#include "ui/catalog/CatalogTab.h"
#include "ui/character/RecipeCharacterDetailsWidget.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/catalog/CatalogWorkbench.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QDialog>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

// Builds the page and wires its one request, adding a catalog row to the inventory, back to the
// window. The workbench is a child of the window and not of the page, so Qt deletes it with the
// window.
QWidget *MainWindow::createCatalogTab(QWidget *pageParent)
{
    // The window owns the workbench; the tab only shows it and sends it the edits.
    auto *workbench = new CatalogWorkbench(m_session, this);
    m_catalogTab = new ::CatalogTab(workbench, pageParent);
    m_catalogTab->setObjectName(QStringLiteral("ingredientCatalogTab"));
    connect(m_catalogTab, &::CatalogTab::addToInventoryRequested, this, &MainWindow::addCatalogIngredientToInventory);
    return m_catalogTab;
}

void MainWindow::connectCatalogTab()
{
    // The signal carries the index first and the flags second, while applyIngredientEditRefresh
    // takes the flags first. Both are integers, so swapping them would still compile and quietly
    // refresh for the wrong edit.
    connect(m_session, &AppSession::ingredientEdited, this,
            [this](int index, quint32 flags) { applyIngredientEditRefresh(flags, index); });
}

void MainWindow::setInventoryLink(CatalogInventoryLink *link)
{
    // The flag is raised for a null link too, so the pointer alone does not tell whether a link
    // was ever set here.
    m_inventoryLink = link;
    m_inventoryLinkReplaced = true;
}

void MainWindow::onAddMissingIngredients(const QStringList &missingIngredientKeysOrNames)
{
    // An empty request ends before inventoryLink() is called, and with no link nothing is planned
    // or added. Entries may be keys or names; planStocking sorts them into rows to add, keys to
    // highlight and entries it could not resolve, and the last go only to the log.
    if (missingIngredientKeysOrNames.isEmpty())
        return;
    CatalogInventoryLink *inventory = inventoryLink();
    if (!inventory)
        return;
    qCDebug(lcUi).noquote().nospace() << "[INVENTORY_AUTO_ADD] count=" << missingIngredientKeysOrNames.size();
    const StockingPlan plan =
        planStocking(missingIngredientKeysOrNames, m_session->catalog(), m_session->inventoryItems(),
                     m_session->displayLanguage());
    for (const QString &entry : plan.unresolved)
        qCDebug(lcUi).noquote() << "[INVENTORY_AUTO_ADD] skip_unresolved" << entry;
    // No catalog reference is held across the loop: the name for the log is read afresh from the
    // session after each row is added.
    for (int index : plan.rowsToAdd) {
        inventory->addIngredientRow(index);
        qCDebug(lcUi).noquote() << "[INVENTORY_ADDED]" << m_session->catalog().at(index).name;
    }
    // The user stays where the request came from (the optimization preview); the rows wait highlighted.
    if (!plan.keys.isEmpty())
        inventory->highlightIngredients(plan.keys);
}

// Keeps at most one details window per main window, found by its object name. A second call while
// it is open refills and raises it instead of opening another.
void MainWindow::showRecipeCharacterDetails(const QString &recipeId, const QString &recipeVersionId,
                                            bool focusCharacterChange)
{
    // The card always describes the recipe the tab shows, which is the one asked for.
    Q_UNUSED(recipeId);
    Q_UNUSED(recipeVersionId);
    if (!m_recipeWorkbench)
        return;
    // The name looked up here must stay the same as the one set on the new dialog below, or every
    // call would open one more window.
    auto *dialog = findChild<QDialog *>(QStringLiteral("recipeCharacterDetailsDialog"));
    RecipeCharacterDetailsWidget *details = nullptr;
    if (!dialog) {
        // There is no insights page to take the user to: the details open in their own window.
        dialog = new QDialog(this);
        dialog->setObjectName(QStringLiteral("recipeCharacterDetailsDialog"));
        dialog->setWindowTitle(tr("Recipe Character"));
        // Closing the dialog deletes it, so the next call finds none and builds it again; no
        // pointer to it is kept in the window.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto *layout = new QVBoxLayout(dialog);
        auto *scroll = new QScrollArea(dialog);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        details = new RecipeCharacterDetailsWidget(scroll);
        scroll->setWidget(details);
        layout->addWidget(scroll);
        dialog->resize(640, 560);
    } else {
        details = dialog->findChild<RecipeCharacterDetailsWidget *>();
    }
    details->setCompact(false);
    // When the workbench has no character to describe, an empty description is set, so a reused
    // dialog does not go on showing the previous recipe.
    details->setDescription(m_recipeWorkbench->describeShownCharacter(true).value_or(RecipeCharacterDescription()));
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    if (focusCharacterChange)
        details->activate();
    else
        details->focusDetails();
}

// Plans the rows as onAddMissingIngredients does, but tells the user the outcome in a toast and
// leaves unresolved entries unmentioned.
void MainWindow::onAddLabIngredientsToInventory(const QStringList &ingredientKeysOrIds)
{
    if (ingredientKeysOrIds.isEmpty())
        return;
    CatalogInventoryLink *inventory = inventoryLink();
    if (!inventory)
        return;
    const StockingPlan plan = planStocking(ingredientKeysOrIds, m_session->catalog(), m_session->inventoryItems(),
                                           m_session->displayLanguage());
    for (int index : plan.rowsToAdd)
        inventory->addIngredientRow(index);
    // The toast counts the rows just added, while the highlight below depends on the plan's keys.
    // The two are tested apart, so rows can be highlighted without a toast claiming that something
    // was added.
    if (!plan.rowsToAdd.isEmpty())
        showToast(this, tr("Added %n ingredient(s) to Inventory with quantity 0.", nullptr,
                           static_cast<int>(plan.rowsToAdd.size())),
                  ToastWidget::Success);
    if (!plan.keys.isEmpty())
        inventory->highlightIngredients(plan.keys);
}

void MainWindow::stockIngredientFromRecipes(const QString &ingredientId, double quantity)
{
    const IngredientCatalog &catalog = m_session->catalog();
    int catalogIndex = -1;
    // Ids match without regard to case or outer spaces, so " rose-01 " finds "ROSE-01". The loop
    // stops at the first match, and a duplicate id further down is never reached.
    for (int index = 0; index < catalog.size() && catalogIndex < 0; ++index) {
        if (catalog.at(index).id.trimmed().compare(ingredientId.trimmed(), Qt::CaseInsensitive) == 0)
            catalogIndex = index;
    }
    // An id that was not found gives a null link as well, so the one test below covers both an
    // unknown ingredient and a missing inventory.
    CatalogInventoryLink *inventory = catalogIndex >= 0 ? inventoryLink() : nullptr;
    if (!inventory)
        return;
    // Stocking replaces the session's catalog: what the toast names is taken before.
    const Ingredient &ingredient = catalog.at(catalogIndex);
    // The name and the unit are held as values of their own; the ingredient reference must not be
    // read again once stockIngredient has run.
    const QString name = IngredientNameLocalizer::displayName(ingredient, m_session->displayLanguage());
    const QString unit = ingredient.unit;
    const OperationStatus stocked = inventory->stockIngredient(catalogIndex, quantity);
    if (!stocked.ok) {
        m_prompts->warning(this, tr("Add to Inventory"), tr("%1 was not put in stock.\n\n%2").arg(name, stocked.message));
        return;
    }
    showToast(this,
              tr("%1 is in stock with %2 %3.").arg(name, displayNumber(quantity, 1), unit),
              ToastWidget::Success);
}

void MainWindow::addCatalogIngredientToInventory(int catalogIndex)
{
    // For a catalog of 10 rows, 0 to 9 pass and -1 or 10 is dropped; at() below relies on this
    // check.
    if (catalogIndex < 0 || catalogIndex >= m_session->catalog().size())
        return;
    CatalogInventoryLink *inventory = inventoryLink();
    if (!inventory)
        return;
    const Ingredient &ingredient = m_session->catalog().at(catalogIndex);
    const QString name = ingredient.name;
    const QString id = ingredient.id;
    // An ingredient already in stock gets no second row and no recorded use; the user only sees an
    // information toast.
    if (isStocked(catalogIndex, m_session->inventoryItems())) {
        showToast(this, tr("%1 already in inventory").arg(name), ToastWidget::Info);
        return;
    }
    inventory->addIngredientRow(catalogIndex);
    // A failed count of the use is reported by the controller itself; the stock stands.
    if (IngredientUserMetaController *controller = m_session->userMetaController())
        (void)controller->recordIngredientUse(id);
    showToast(this, tr("%1 added to inventory").arg(name), ToastWidget::Success);
}

bool MainWindow::restoreDefaultIngredientCatalog(bool keepCustom)
{
    // Returns true only when the catalog was restored and saved. False does not mean that nothing
    // changed: in the last case below the restored catalog is already in memory.
    const CatalogRestoreResult result = m_session->restoreDefaultCatalog(keepCustom);
    if (result.ok) {
        m_prompts->information(this, tr("Ingredient Catalog"), tr("Ingredient catalog restored successfully."));
        return true;
    }
    QString text;
    QString impact;
    // The reason code picks the wording, and any code not named here falls to the last branch. A
    // new reason that leaves the catalog untouched needs a branch of its own, or the user would be
    // told that it was restored in memory.
    if (result.reason == QLatin1String("backup_failed")) {
        text = tr("Could not create a backup. Restore was cancelled.");
        impact = tr("The ingredient catalog was not changed.");
    } else if (result.reason == QLatin1String("csv_load_failed")) {
        text = tr("Could not load the default ingredient catalog.");
        impact = tr("The ingredient catalog was not changed.");
    } else {
        text = tr("Catalog was restored in memory but could not be saved.");
        impact = tr("The views show the restored catalog; it is saved again when Quorvane closes.");
    }
    m_prompts->failed(this, UiFailureMessage(tr("Restore Default Ingredient Catalog"), text, impact, QString(),
                                             result.saveStatus.message));
    return false;
}

void MainWindow::applyIngredientEditRefresh(quint32 changeFlags, int index)
{
    // The session has brought its inventory rows and character cache up to the edit.
    const IngredientEditRefreshPlan plan = ingredientEditRefreshPlan(changeFlags);
    // An index outside the catalog refreshes nothing, whatever the flags ask for.
    if (index < 0 || index >= m_session->catalog().size())
        return;
    // New values reach every tab that works on copies; a rename reaches the recipes
    // through their workbench, which follows the session's edits itself.
    if (plan.rebuildInventorySnapshot)
        rebuildInventoryRows();
}
