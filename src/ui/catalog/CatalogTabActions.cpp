// The catalog tab's actions: adding, editing and removing ingredients through
// the session, and the user marks behind the row menu and the star column.

#include "CatalogTab.h"

#include "catalog/CategoryFields.h"
#include "catalog/CatalogModifiedLog.h"
#include "catalog/IngredientCategoryGuess.h"
#include "catalog/IngredientEditDiff.h"
#include "catalog/IngredientKeywordRules.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/NewIngredientCategoryCheck.h"
#include "catalog/QvnCategoryRegistry.h"
#include "session/AppSession.h"
#include "ui/catalog/CatalogTabPrompts.h"
#include "ui/common/ToastWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

void CatalogTab::showCatalogContextMenu(QTableView *view, const QPoint &position)
{
    const QModelIndex cell = view->indexAt(position);
    const int index = catalogIndexOf(view, cell);
    if (index < 0)
        return;
    view->setCurrentIndex(cell);
    const Ingredient ingredient = m_session->catalog().at(index);
    QMenu menu(view);
    menu.setToolTipsVisible(true);
    QAction *favourite = menu.addAction(ingredient.isFavourite() ? tr("Remove from Favourites")
                                                                 : tr("Add to Favourites"));
    favourite->setToolTip(ingredient.isFavourite() ? tr("Remove this ingredient from Favourites")
                                                   : tr("Add this ingredient to Favourites"));
    QAction *owned = nullptr;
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
    QAction *chosen = menu.exec(view->viewport()->mapToGlobal(position));
    if (chosen == favourite)
        toggleIngredientFavourite(index);
    else if (chosen == owned && owned->isEnabled())
        setIngredientOwned(index, !ingredient.isInMyIngredients());
    else if (chosen == hidden)
        setIngredientHidden(index, !ingredient.isHidden());
}

bool CatalogTab::toggleIngredientFavourite(int index)
{
    IngredientUserMetaController *controller = m_session->userMetaController();
    if (index < 0 || index >= m_session->catalog().size() || !controller)
        return false;
    const Ingredient &ingredient = m_session->catalog().at(index);
    const OperationStatus status = controller->setFavourite(ingredient.id, !ingredient.isFavourite());
    if (!status.ok && !status.message.isEmpty())
        toast(tr("Could not update Favourites.\n%1").arg(status.message), ToastWidget::Warning);
    return status.ok;
}

bool CatalogTab::setIngredientHidden(int index, bool hidden)
{
    IngredientUserMetaController *controller = m_session->userMetaController();
    if (index < 0 || index >= m_session->catalog().size() || !controller)
        return false;
    const QString id = m_session->catalog().at(index).id;
    const QString name = m_session->catalog().at(index).name;
    const OperationStatus status = controller->setHidden(id, hidden);
    if (status.ok)
        toast((hidden ? tr("\"%1\" hidden from Catalog") : tr("\"%1\" restored to Catalog")).arg(name),
              ToastWidget::Info);
    else if (!status.message.isEmpty())
        toast(tr("Could not update hidden state.\n%1").arg(status.message), ToastWidget::Warning);
    return status.ok;
}

bool CatalogTab::setIngredientOwned(int index, bool owned)
{
    IngredientUserMetaController *controller = m_session->userMetaController();
    if (index < 0 || index >= m_session->catalog().size() || !controller)
        return false;
    const QString id = m_session->catalog().at(index).id;
    const QString name = m_session->catalog().at(index).name;
    const OperationStatus status = controller->setOwned(id, owned);
    if (status.ok)
        toast((owned ? tr("\"%1\" added to My Ingredients") : tr("\"%1\" removed from My Ingredients")).arg(name),
              ToastWidget::Info);
    else if (!status.message.isEmpty())
        toast(tr("Could not update My Ingredients.\n%1").arg(status.message), ToastWidget::Warning);
    return status.ok;
}

void CatalogTab::addIngredient()
{
    const IngredientCatalog &catalog = m_session->catalog();
    AddIngredientDialogState state;
    if (!m_prompts->ingredientDialog(window(), &catalog, nullptr, m_session->displayLanguage(), &state))
        return;
    Ingredient ingredient;
    OperationStatus picture;
    if (!state.buildIngredient(ingredient, &catalog, &picture)) {
        m_prompts->warning(window(), tr("Invalid ingredient"), tr("Ingredient name is required."));
        return;
    }
    for (const Ingredient &existing : catalog) {
        if (existing.name.trimmed().compare(ingredient.name, Qt::CaseInsensitive) == 0) {
            m_prompts->warning(window(), tr("Duplicate ingredient"), tr("An ingredient with this name already exists."));
            return;
        }
    }
    QvnCategoryRegistry &registry = m_session->categoryRegistry();
    const QString selected = ingredient.category.trimmed();
    QString typical;
    const bool usableReference = hasActiveReferenceAssignment(ingredient, &catalog);
    if (usableReference) {
        if (const Ingredient *reference =
                findIngredientById(&catalog, ingredient.referenceAssignment.referenceIngredientId)) {
            typical = reference->category.trimmed();
            if (typical.isEmpty() && !reference->primaryCategoryId.isEmpty())
                typical = registry.storageKeyForCategory(reference->primaryCategoryId);
        }
    } else {
        IngredientRecognizer::enrichIngredient(ingredient, m_session->ingredientIntelligence());
        typical = ingredient.category.trimmed();
    }
    ingredient.category = selected;
    applyCategoryFields(registry, ingredient);
    if (!usableReference) {
        ingredient.functionalRole = IngredientKeywordRules::guessFunctionalRoleFromName(ingredient);
        if (!ingredient.binding.has || ingredient.binding.value <= 0.0)
            IngredientCategoryGuess::applyCategoryDefaults(ingredient, state.category);
    }
    ingredient.userAdded = true;
    ingredient.userModified = true;

    const NewIngredientCategoryChoice choice = chooseCategoryForNewIngredient(typical, selected);
    if (choice.selectionMissing) {
        m_prompts->warning(window(), tr("Category required"),
                           tr("Please select a primary category before saving.\n\nDry / Liquid / Flavour is the "
                              "physical form, not a category."));
        return;
    }
    if (choice.conflict && !choice.suggestedDisplayName.isEmpty()
        && choice.suggestedDisplayName != choice.selectedDisplayName) {
        const QString question =
            QCoreApplication::translate("QObject",
                                        "Ingredient \"%1\" is typically classified as:\n\n%2\n\nYou selected:\n\n%3\n\n"
                                        "This may affect recipe analysis.\n\nContinue anyway?")
                .arg(ingredient.name, choice.suggestedDisplayName, choice.selectedDisplayName);
        if (!m_prompts->confirmCategoryMismatch(window(), question))
            return;
    }
    ingredient.category = selected;
    applyCategoryFields(registry, ingredient);

    const OperationStatus written = m_session->addIngredient(ingredient);
    if (!written.ok) {
        m_prompts->critical(window(), tr("Save failed"),
                            tr("The ingredient was added in memory, but ingredients.json could not be written.\n\n%1")
                                .arg(m_session->dataDirectory() + QStringLiteral("/ingredients.json")));
        return;
    }
    toast(tr("Ingredient \"%1\" added to catalog").arg(ingredient.name), ToastWidget::Success);
    if (!picture.ok)
        toast(tr("The picture could not be copied.\n%1").arg(picture.message), ToastWidget::Warning);
}

void CatalogTab::editSelectedIngredient()
{
    QTableView *view = currentView();
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int index = catalogIndexOf(view, rows.first());
    if (index < 0)
        return;
    const Ingredient before = m_session->catalog().at(index);
    AddIngredientDialogState state;
    if (!m_prompts->ingredientDialog(window(), &m_session->catalog(), &before, m_session->displayLanguage(), &state))
        return;
    Ingredient built;
    OperationStatus picture;
    if (!state.buildIngredient(built, &m_session->catalog(), &picture)) {
        // The same answer as when adding: an edit never drops the name silently.
        m_prompts->warning(window(), tr("Invalid ingredient"), tr("Ingredient name is required."));
        return;
    }
    Ingredient merged = before;
    merged.name = built.name;
    merged.tab = built.tab;
    merged.category = built.category;
    merged.unit = built.unit;
    merged.usageMin = built.usageMin;
    merged.usageMax = built.usageMax;
    merged.protein = built.protein;
    merged.fat = built.fat;
    merged.fiber = built.fiber;
    merged.dryEggPowderPercent = built.dryEggPowderPercent;
    if (!state.chosenImagePath.isEmpty())
        merged.imagePath = built.imagePath;
    merged.hasReferenceAssignment = built.hasReferenceAssignment;
    merged.referenceAssignment = built.referenceAssignment;
    if (merged.hasReferenceAssignment)
        merged.referenceAssignment.userIngredientId = before.id;
    merged.hasIdentityMapping = built.hasIdentityMapping;
    merged.identityMapping = built.identityMapping;
    merged.userAdded = before.userAdded;
    merged.userModified = true;
    logCatalogModifiedSet(merged.id, before.userAdded ? QStringLiteral("user_edit_custom_ingredient")
                                                      : QStringLiteral("user_edit_protein"));
    applyCategoryFields(m_session->categoryRegistry(), merged);
    const quint32 flags = IngredientEditDiff::compare(before, merged).flags;

    const OperationStatus written = m_session->editIngredient(index, merged, flags);
    if (!written.ok)
        m_prompts->critical(window(), tr("Save failed"),
                            tr("Ingredient edits (including identity/profile mappings) could not be written to "
                               "ingredients.json.\n\n%1")
                                .arg(m_session->dataDirectory() + QStringLiteral("/ingredients.json")));
    if (!picture.ok)
        toast(tr("The picture could not be copied.\n%1").arg(picture.message), ToastWidget::Warning);
}

void CatalogTab::removeSelectedIngredient()
{
    QTableView *view = currentView();
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int index = catalogIndexOf(view, rows.first());
    if (index < 0 || !m_session->catalog().at(index).userAdded)
        return;
    if (!m_prompts->confirmRemove(window()))
        return;
    const QString name = m_session->catalog().at(index).name;
    const OperationStatus written = m_session->removeIngredient(index);
    if (written.code == QLatin1String("not_user_added") || written.code == QLatin1String("out_of_range"))
        return;
    if (!written.ok) {
        m_prompts->critical(window(), tr("Save failed"),
                            tr("The ingredient was removed in memory, but ingredients.json could not be written.\n\n%1")
                                .arg(m_session->dataDirectory() + QStringLiteral("/ingredients.json")));
        return;
    }
    toast(tr("Ingredient \"%1\" removed").arg(name), ToastWidget::Warning);
}
