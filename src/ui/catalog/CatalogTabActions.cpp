// The catalog tab's actions: adding, editing and removing ingredients through
// the session, and the user marks behind the row menu and the star column.

#include "CatalogTab.h"

#include "ui/catalog/CatalogTabPrompts.h"
#include "ui/common/ToastWidget.h"
#include "workbench/catalog/CatalogWorkbench.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

// Resolves the click to a catalog index, builds the menu from that ingredient's current marks, and
// compares the action returned by exec with the three it made to choose which mark to write. A
// click that maps to a negative index opens no menu.
void CatalogTab::showCatalogContextMenu(QTableView *view, const QPoint &position)
{
    const QModelIndex cell = view->indexAt(position);
    const int index = catalogIndexOf(view, cell);
    if (index < 0)
        return;
    // Moves the current cell to the clicked row before the menu opens, so the view shows which
    // ingredient the menu acts on.
    view->setCurrentIndex(cell);
    // One copy supplies both the labels and the values written later. If it was not hidden, the
    // entry reads "Hide Ingredient" and choosing it passes true, whatever happens to the catalog
    // while the menu is open.
    const Ingredient ingredient = m_workbench->catalog().at(index);
    QMenu menu(view);
    // QMenu leaves the tooltips of its actions unshown by default, so those set below would not
    // appear without this.
    menu.setToolTipsVisible(true);
    QAction *favourite = menu.addAction(ingredient.isFavourite() ? tr("Remove from Favourites")
                                                                 : tr("Add to Favourites"));
    favourite->setToolTip(ingredient.isFavourite() ? tr("Remove this ingredient from Favourites")
                                                   : tr("Add this ingredient to Favourites"));
    QAction *owned = nullptr;
    // A user-created ingredient still gets the entry, but greyed out with the reason as its
    // tooltip. This test comes first, so isInMyIngredients() is not consulted for the label of
    // such a row.
    if (ingredient.userAdded) {
        owned = menu.addAction(tr("Remove from My Ingredients"));
        owned->setEnabled(false);
        owned->setToolTip(tr("User-created ingredients always belong to My Ingredients."));
    } else if (ingredient.isInMyIngredients()) {
        owned = menu.addAction(tr("Remove from My Ingredients"));
        owned->setToolTip(tr("Remove this ingredient from your personal My Ingredients collection. Stock in My "
                             "Inventory is not affected."));
    } else {
        owned = menu.addAction(tr("Add to My Ingredients"));
        owned->setToolTip(tr("Add this ingredient to your personal My Ingredients collection. This does not add "
                             "stock to My Inventory."));
    }
    QAction *hidden = menu.addAction(ingredient.isHidden() ? tr("Restore Ingredient") : tr("Hide Ingredient"));
    hidden->setToolTip(ingredient.isHidden() ? tr("Show this ingredient in normal Catalog views again")
                                             : tr("Hide this ingredient from normal Catalog views"));
    // The position is in viewport coordinates, as indexAt expects, so the viewport must do the
    // mapping; mapping from the view itself would ignore the space its headers take. Dismissing
    // the menu returns null, which matches none of the three actions, and nothing is written.
    QAction *chosen = menu.exec(view->viewport()->mapToGlobal(position));
    if (chosen == favourite)
        toggleIngredientFavourite(index);
    else if (chosen == owned && owned->isEnabled())
        setIngredientOwned(index, !ingredient.isInMyIngredients());
    else if (chosen == hidden)
        setIngredientHidden(index, !ingredient.isHidden());
}

// Reads the present mark and asks the session for its opposite, so the caller passes no target
// state. Success raises no toast here, and a failure without a message is reported by the false
// result alone.
bool CatalogTab::toggleIngredientFavourite(int index)
{
    // Keeps at() within range: with 10 ingredients, indexes 0 to 9 pass, while -1 and 10 return
    // false.
    if (index < 0 || index >= m_workbench->catalog().size())
        return false;
    const OperationStatus status = m_workbench->setFavourite(index, !m_workbench->catalog().at(index).isFavourite());
    if (!status.ok && !status.message.isEmpty())
        toast(tr("Could not update Favourites.\n%1").arg(status.message), ToastWidget::Warning);
    return status.ok;
}

// Writes an explicit state instead of flipping it, so repeating a call asks for the same result.
// The outcome goes out both as a toast and as the return value.
bool CatalogTab::setIngredientHidden(int index, bool hidden)
{
    if (index < 0 || index >= m_workbench->catalog().size())
        return false;
    // Taken before the write, so the toast names the ingredient that was addressed even if the
    // write changes what the index refers to.
    const QString name = m_workbench->catalog().at(index).name;
    const OperationStatus status = m_workbench->setHidden(index, hidden);
    if (status.ok)
        toast((hidden ? tr("\"%1\" hidden from Catalog") : tr("\"%1\" restored to Catalog")).arg(name),
              ToastWidget::Info);
    else if (!status.message.isEmpty())
        toast(tr("Could not update hidden state.\n%1").arg(status.message), ToastWidget::Warning);
    return status.ok;
}

// Follows the same sequence as setIngredientHidden: range check, name, write, toast. A failure
// with an empty message stays silent and only returns false.
bool CatalogTab::setIngredientOwned(int index, bool owned)
{
    if (index < 0 || index >= m_workbench->catalog().size())
        return false;
    const QString name = m_workbench->catalog().at(index).name;
    const OperationStatus status = m_workbench->setOwned(index, owned);
    if (status.ok)
        toast((owned ? tr("\"%1\" added to My Ingredients") : tr("\"%1\" removed from My Ingredients")).arg(name),
              ToastWidget::Info);
    else if (!status.message.isEmpty())
        toast(tr("Could not update My Ingredients.\n%1").arg(status.message), ToastWidget::Warning);
    return status.ok;
}

// Runs dialog, draft, optional category question and write in that order, and each of them can end
// the action. The success toast therefore appears only after the session has accepted the
// ingredient.
void CatalogTab::addIngredient()
{
    AddIngredientDialogState fields;
    if (!m_prompts->ingredientDialog(window(), &m_workbench->catalog(), nullptr, m_workbench->displayLanguage(),
                                     &fields))
        return;
    const CatalogIngredientDraft draft = m_workbench->draftNewIngredient(fields);
    if (!draft.status.ok) {
        // The status code selects only the title; the body is the session's own message.
        // "duplicate_name" gives "Duplicate ingredient", and a code that is neither of the two
        // tested here falls back to "Invalid ingredient".
        const QString title = draft.status.code == QLatin1String("duplicate_name") ? tr("Duplicate ingredient")
                              : draft.status.code == QLatin1String("category_missing") ? tr("Category required")
                                                                                     : tr("Invalid ingredient");
        m_prompts->warning(window(), title, draft.status.message);
        return;
    }
    // An empty question means there is nothing to confirm, and the short circuit then skips the
    // dialog. Declining ends the action before addIngredient is called.
    if (!draft.categoryQuestion.isEmpty() && !m_prompts->confirmCategoryMismatch(window(), draft.categoryQuestion))
        return;
    if (const OperationStatus written = m_workbench->addIngredient(draft.ingredient); !written.ok) {
        m_prompts->critical(window(), tr("Save failed"), written.message);
        return;
    }
    toast(tr("Ingredient \"%1\" added to catalog").arg(draft.ingredient.name), ToastWidget::Success);
    // The picture has a status of its own. Its failure does not undo the add, so this warning can
    // follow the success toast.
    if (!draft.picture.ok)
        toast(tr("The picture could not be copied.\n%1").arg(draft.picture.message), ToastWidget::Warning);
}

// Edits the first selected row of the current view. The session receives the index and the
// dialog's fields, and reports the edit and the picture separately.
void CatalogTab::editSelectedIngredient()
{
    QTableView *view = currentView();
    // selectedRows() lists only rows selected across all columns, so a lone selected cell does not
    // count.
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int index = catalogIndexOf(view, rows.first());
    if (index < 0)
        return;
    // A local copy gives the dialog a stable object to load from while it runs. Passing its
    // address, where addIngredient passes null, is what makes the dialog start filled in.
    const Ingredient before = m_workbench->catalog().at(index);
    AddIngredientDialogState fields;
    if (!m_prompts->ingredientDialog(window(), &m_workbench->catalog(), &before, m_workbench->displayLanguage(),
                                     &fields))
        return;
    OperationStatus picture;
    const OperationStatus edited = m_workbench->editIngredient(index, fields, &picture);
    // A missing name is an input error, so it gets a warning and returns at once. Other failures
    // are shown as "Save failed" and continue to the picture check, so both problems can be
    // reported.
    if (edited.code == QLatin1String("name_missing")) {
        m_prompts->warning(window(), tr("Invalid ingredient"), edited.message);
        return;
    }
    if (!edited.ok)
        m_prompts->critical(window(), tr("Save failed"), edited.message);
    if (!picture.ok)
        toast(tr("The picture could not be copied.\n%1").arg(picture.message), ToastWidget::Warning);
}

// Removes the first selected row, but only if the user created that ingredient; for others it
// returns without a prompt.
void CatalogTab::removeSelectedIngredient()
{
    QTableView *view = currentView();
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int index = catalogIndexOf(view, rows.first());
    // The sign test must come first, since at() would otherwise be called with a negative index.
    if (index < 0 || !m_workbench->catalog().at(index).userAdded)
        return;
    if (!m_prompts->confirmRemove(window()))
        return;
    // Read before the removal, because afterwards the index no longer stands for this ingredient.
    const QString name = m_workbench->catalog().at(index).name;
    const OperationStatus removed = m_workbench->removeIngredient(index);
    if (!removed.ok) {
        // A row that was not there to remove is no failure to report.
        if (!removed.message.isEmpty())
            m_prompts->critical(window(), tr("Save failed"), removed.message);
        return;
    }
    toast(tr("Ingredient \"%1\" removed").arg(name), ToastWidget::Warning);
}
