/*
 * Stands between the catalog views and the session: catalog, stock and marks are read from the
 * session at each call, and the session's change signals are passed on as this object's own. A new
 * ingredient takes two steps: draftNewIngredient builds and judges it without storing it, then
 * addIngredient hands it to the session. An edit is one call, which merges the dialog's fields
 * into the stored entry before the session writes it. Refusals come back as a status with a short
 * code, and with a message only where the user should read one.
 */
#include "workbench/catalog/CatalogWorkbench.h"

#include "catalog/CatalogModifiedLog.h"
#include "catalog/CategoryFields.h"
#include "catalog/IngredientCategoryGuess.h"
#include "catalog/IngredientEditDiff.h"
#include "catalog/IngredientKeywordRules.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/NewIngredientCategoryCheck.h"
#include "catalog/QvnCategoryRegistry.h"
#include "session/AppSession.h"
#include "session/ShowcaseStock.h"

#include <QCoreApplication>

namespace {

// Gives the free functions and status texts a tr() in the "CatalogWorkbench" context. That string
// is part of each translation's key, so changing it loses the translated messages.
struct CatalogWorkbenchText
{
    Q_DECLARE_TR_FUNCTIONS(CatalogWorkbench)
};

// `code` is for callers to branch on and is read as Latin-1; `message` may be empty when there is
// nothing to tell the user.
OperationStatus refused(const char *code, const QString &message)
{
    return OperationStatus::failure(QString::fromLatin1(code), message);
}

} // namespace

CatalogWorkbench::CatalogWorkbench(AppSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    connect(m_session, &AppSession::catalogChanged, this, &CatalogWorkbench::catalogChanged);
    connect(m_session, &AppSession::ingredientEdited, this, &CatalogWorkbench::ingredientEdited);
    connect(m_session, &AppSession::inventoryChanged, this, &CatalogWorkbench::stockChanged);
    // The session may have no marks controller; then userMarksChanged is not wired here, and
    // changeMark refuses with "no_marks".
    if (IngredientUserMetaController *controller = m_session->userMetaController()) {
        connect(controller, &IngredientUserMetaController::metaChanged, this, &CatalogWorkbench::userMarksChanged);
        // A batch change is passed on with an empty id, so a listener has to read an empty id as
        // "not one particular ingredient".
        connect(controller, &IngredientUserMetaController::metaBatchChanged, this,
                [this] { emit userMarksChanged(QString()); });
    }
}

const IngredientCatalog &CatalogWorkbench::catalog() const
{
    return m_session->catalog();
}

const IngredientIntelligenceMap &CatalogWorkbench::ingredientIntelligence() const
{
    return m_session->ingredientIntelligence();
}

DisplayLanguage CatalogWorkbench::displayLanguage() const
{
    return m_session->displayLanguage();
}

void CatalogWorkbench::ensureCategoriesInstalled()
{
    m_session->categoryRegistry().ensureInstalled();
}

// A stock row is enough: its quantity is not looked at, so an ingredient with a row at 0 still
// counts as in stock.
bool CatalogWorkbench::inStock(int index) const
{
    for (const InventoryItem &item : m_session->inventoryItems()) {
        if (item.ingredientIndex == index)
            return true;
    }
    return false;
}

// The first stock row of the ingredient decides, and without a row the answer is false. A row at
// the seed quantity but with a minimum stock of 1 is already the user's.
bool CatalogWorkbench::hasExampleStockOnly(int index) const
{
    // The seed carries nothing but its quantity; any own value of the user makes the row theirs.
    for (const InventoryItem &item : m_session->inventoryItems()) {
        if (item.ingredientIndex == index)
            return item.quantity == kShowcaseSeedQuantity && item.costPerUnit == 0.0 && item.minStock == 0.0
                && item.supplier.isEmpty() && item.supplierWebsite.isEmpty() && item.notes.isEmpty();
    }
    return false;
}

// Both sides are trimmed and lower-cased, so " ABC " finds "abc"; the first match wins.
int CatalogWorkbench::indexOfId(const QString &id) const
{
    const QString key = id.trimmed().toLower();
    // Without this, a blank id would match a catalog entry whose own id is blank.
    if (key.isEmpty())
        return -1;
    const IngredientCatalog &catalog = m_session->catalog();
    for (int i = 0; i < catalog.size(); ++i) {
        if (catalog.at(i).id.trimmed().toLower() == key)
            return i;
    }
    return -1;
}

// The shared road of the three mark setters: `change` runs only once the index is inside the
// catalog and a controller exists, and its status is returned as it is. Marks are kept by
// ingredient id, not by index.
OperationStatus CatalogWorkbench::changeMark(int index, const MarkChange &change)
{
    IngredientUserMetaController *controller = m_session->userMetaController();
    if (index < 0 || index >= m_session->catalog().size())
        return refused("no_ingredient", QString());
    if (!controller)
        return refused("no_marks", QString());
    return change(*controller, m_session->catalog().at(index).id);
}

OperationStatus CatalogWorkbench::setFavourite(int index, bool favourite)
{
    return changeMark(index, [favourite](IngredientUserMetaController &marks, const QString &id) {
        return marks.setFavourite(id, favourite);
    });
}

OperationStatus CatalogWorkbench::setHidden(int index, bool hidden)
{
    return changeMark(index, [hidden](IngredientUserMetaController &marks, const QString &id) {
        return marks.setHidden(id, hidden);
    });
}

OperationStatus CatalogWorkbench::setOwned(int index, bool owned)
{
    return changeMark(index, [owned](IngredientUserMetaController &marks, const QString &id) {
        return marks.setOwned(id, owned);
    });
}

// Nothing is stored here. The caller reads the outcome from the draft: a refused status ends it,
// while a filled categoryQuestion has to be put to the user before addIngredient is called.
CatalogIngredientDraft CatalogWorkbench::draftNewIngredient(const AddIngredientDialogState &fields) const
{
    const IngredientCatalog &catalog = m_session->catalog();
    CatalogIngredientDraft draft;
    Ingredient &ingredient = draft.ingredient;
    if (!fields.buildIngredient(ingredient, &catalog, &draft.picture)) {
        draft.status = refused("name_missing", CatalogWorkbenchText::tr("Ingredient name is required."));
        return draft;
    }
    for (const Ingredient &existing : catalog) {
        // A stored "Corn Flour " blocks a new "corn flour".
        if (existing.name.trimmed().compare(ingredient.name, Qt::CaseInsensitive) == 0) {
            draft.status =
                refused("duplicate_name", CatalogWorkbenchText::tr("An ingredient with this name already exists."));
            return draft;
        }
    }
    QvnCategoryRegistry &registry = m_session->categoryRegistry();
    // Kept aside because the recognizer below works on this same ingredient and may replace its
    // category.
    const QString selected = ingredient.category.trimmed();
    QString typical;
    const bool usableReference = hasActiveReferenceAssignment(ingredient, &catalog);
    if (usableReference) {
        if (const Ingredient *reference =
                findIngredientById(&catalog, ingredient.referenceAssignment.referenceIngredientId)) {
            typical = reference->category.trimmed();
            // A reference without a stored category can still name one through its primary
            // category id; with neither, `typical` stays empty.
            if (typical.isEmpty() && !reference->primaryCategoryId.isEmpty())
                typical = registry.storageKeyForCategory(reference->primaryCategoryId);
        }
    } else {
        IngredientRecognizer::enrichIngredient(ingredient, m_session->ingredientIntelligence());
        typical = ingredient.category.trimmed();
    }
    // The user's choice goes back in before the category fields are worked out, so they follow it
    // and not the recognised category.
    ingredient.category = selected;
    applyCategoryFields(registry, ingredient);
    if (!usableReference) {
        ingredient.functionalRole = IngredientKeywordRules::guessFunctionalRoleFromName(ingredient);
        // Category defaults fill in only for a missing or non-positive binding value: a binding of
        // 0 gets them, one of 5 keeps its own.
        if (!ingredient.binding.has || ingredient.binding.value <= 0.0)
            IngredientCategoryGuess::applyCategoryDefaults(ingredient, fields.category);
    }
    ingredient.userAdded = true;
    ingredient.userModified = true;

    const NewIngredientCategoryChoice choice = chooseCategoryForNewIngredient(typical, selected);
    if (choice.selectionMissing) {
        draft.status = refused("category_missing",
                               CatalogWorkbenchText::tr("Please select a primary category before saving.\n\nDry / "
                                                        "Liquid / Flavour is the physical form, not a category."));
        return draft;
    }
    // A conflict is a question, not a refusal, and is dropped when both categories display under
    // the same name.
    if (choice.conflict && !choice.suggestedDisplayName.isEmpty()
        && choice.suggestedDisplayName != choice.selectedDisplayName)
        draft.categoryQuestion =
            QCoreApplication::translate("QObject",
                                        "Ingredient \"%1\" is typically classified as:\n\n%2\n\nYou selected:\n\n%3\n\n"
                                        "This may affect recipe analysis.\n\nContinue anyway?")
                .arg(ingredient.name, choice.suggestedDisplayName, choice.selectedDisplayName);
    ingredient.category = selected;
    applyCategoryFields(registry, ingredient);
    return draft;
}

// `what` must hold a %1, which receives the path of ingredients.json.
OperationStatus CatalogWorkbench::saveFailed(const QString &what) const
{
    return refused("save_failed", what.arg(m_session->dataDirectory() + QStringLiteral("/ingredients.json")));
}

// Name and category are not checked again here; draftNewIngredient does that. After "save_failed"
// the ingredient is still in the catalog in memory.
OperationStatus CatalogWorkbench::addIngredient(const Ingredient &ingredient)
{
    if (const OperationStatus written = m_session->addIngredient(ingredient); !written.ok)
        return saveFailed(CatalogWorkbenchText::tr(
            "The ingredient was added in memory, but ingredients.json could not be written.\n\n%1"));
    return OperationStatus::success();
}

// `picture` must not be null. It reports the picture apart from the edit, since a failed copy does
// not stop the other fields from being saved.
OperationStatus CatalogWorkbench::editIngredient(int index, const AddIngredientDialogState &fields,
                                                 OperationStatus *picture)
{
    *picture = OperationStatus::success();
    if (index < 0 || index >= m_session->catalog().size())
        return refused("out_of_range", QString());
    const Ingredient before = m_session->catalog().at(index);
    Ingredient built;
    if (!fields.buildIngredient(built, &m_session->catalog(), picture)) {
        // The same answer as when adding: an edit never drops the name silently.
        return refused("name_missing", CatalogWorkbenchText::tr("Ingredient name is required."));
    }
    // Starting from the stored entry keeps everything the dialog does not cover, such as the id. A
    // field added to the dialog must also be copied below, or its edits are lost.
    Ingredient merged = before;
    merged.name = built.name;
    merged.form = built.form;
    // The stored word belonged to the form just replaced.
    merged.formWordAsStored.reset();
    merged.category = built.category;
    merged.unit = built.unit;
    merged.usageMin = built.usageMin;
    merged.usageMax = built.usageMax;
    merged.protein = built.protein;
    merged.fat = built.fat;
    merged.fiber = built.fiber;
    merged.dryEggPowderPercent = built.dryEggPowderPercent;
    // A picture that could not be copied leaves the one the ingredient had.
    if (!fields.chosenImagePath.isEmpty() && picture->ok)
        merged.imagePath = built.imagePath;
    merged.hasReferenceAssignment = built.hasReferenceAssignment;
    merged.referenceAssignment = built.referenceAssignment;
    // The built ingredient's id is not taken over, so the assignment is pointed at the id the
    // entry keeps.
    if (merged.hasReferenceAssignment)
        merged.referenceAssignment.userIngredientId = before.id;
    merged.hasIdentityMapping = built.hasIdentityMapping;
    merged.identityMapping = built.identityMapping;
    merged.userAdded = before.userAdded;
    merged.userModified = true;
    // The second label is logged for any edit of an ingredient the user did not add, whichever
    // field changed.
    logCatalogModifiedSet(merged.id, before.userAdded ? QStringLiteral("user_edit_custom_ingredient")
                                                      : QStringLiteral("user_edit_protein"));
    applyCategoryFields(m_session->categoryRegistry(), merged);
    // Compared after the last change to `merged`, category fields included; a change made later
    // would be missing from the flags the session receives.
    const quint32 flags = IngredientEditDiff::compare(before, merged).flags;
    if (const OperationStatus written = m_session->editIngredient(index, merged, flags); !written.ok)
        return saveFailed(CatalogWorkbenchText::tr("Ingredient edits (including identity/profile mappings) could not "
                                                   "be written to ingredients.json.\n\n%1"));
    return OperationStatus::success();
}

// The session judges the index and whether the entry may be removed. Its two refusals keep their
// code but lose their text; any other failure is reported as a failed write.
OperationStatus CatalogWorkbench::removeIngredient(int index)
{
    const OperationStatus written = m_session->removeIngredient(index);
    if (written.ok)
        return written;
    // Nothing to remove is no fault the user is told of.
    if (written.code == QLatin1String("not_user_added") || written.code == QLatin1String("out_of_range"))
        return OperationStatus::failure(written.code, QString());
    return saveFailed(CatalogWorkbenchText::tr(
        "The ingredient was removed in memory, but ingredients.json could not be written.\n\n%1"));
}
