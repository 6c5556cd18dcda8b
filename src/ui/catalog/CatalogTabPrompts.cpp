/*
 * Runs each modal dialog of the catalog tab to its end and reduces the user's answer to a bool
 * where there is one, so callers handle neither dialog objects nor buttons.
 */
#include "CatalogTabPrompts.h"

#include "ui/catalog/AddIngredientDialog.h"
#include "ui/PlainMessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
// Provides a tr() bound to the "CatalogTabPrompts" translation context without needing a QObject;
// it is used only through its static function.
struct CatalogTabPromptsText
{
    Q_DECLARE_TR_FUNCTIONS(CatalogTabPrompts)
};
} // namespace

bool CatalogTabPrompts::ingredientDialog(QWidget *parent, const IngredientCatalog *catalog, const Ingredient *loaded,
                                         const DisplayLanguage &language, AddIngredientDialogState *state)
{
    AddIngredientDialog dialog(catalog, parent);
    dialog.setDisplayLanguage(language);
    // A null pointer leaves the dialog as constructed, which is the adding case.
    if (loaded)
        dialog.loadIngredient(*loaded);
    // exec() blocks until the dialog closes. Unless it was accepted, `state` keeps the caller's
    // values.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (state)
        *state = dialog.state();
    return true;
}

void CatalogTabPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    PlainMessageBox::warning(parent, title, text);
}

void CatalogTabPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    PlainMessageBox::critical(parent, title, text);
}

bool CatalogTabPrompts::confirmCategoryMismatch(QWidget *parent, const QString &text)
{
    // The title is looked up in the "QObject" context, unlike the texts of confirmRemove; under
    // another context its translation would not be found. Any answer but Yes counts as a refusal.
    return PlainMessageBox::warning(parent, QCoreApplication::translate("QObject", "Category mismatch"), text,
                                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool CatalogTabPrompts::confirmRemove(QWidget *parent)
{
    // NoButton names no default, so neither answer is preselected by this call for a permanent
    // removal.
    return PlainMessageBox::question(parent, CatalogTabPromptsText::tr("Remove ingredient"),
                                 CatalogTabPromptsText::tr("Remove this ingredient permanently?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}
