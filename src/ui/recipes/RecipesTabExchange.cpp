#include "ui/recipes/RecipesTab.h"

#include "platform/AppDataPaths.h"
#include "storage/RecipeExchangeFile.h"
#include "ui/common/ManagedExportDialog.h"
#include "ui/common/ManagedFileDialogs.h"

#include <QMessageBox>
#include <QTableWidget>

void RecipesTab::exportRecipeFile()
{
    const QString title = tr("Export Recipe");
    const int familyIndex = familyIndexForRow(recipeList ? recipeList->currentRow() : -1);
    const QList<RecipeFamily> &families = currentFamilies();
    if (familyIndex < 0 || familyIndex >= families.size()) {
        QMessageBox::warning(this, title, tr("Please select a recipe to export."));
        return;
    }
    // The family's active version goes out, whichever version the editor shows.
    const RecipeVersion *version = activeVersion();
    if (!version) {
        QMessageBox::warning(this, title, tr("Could not resolve active recipe version."));
        return;
    }
    const RecipeFamily &family = families.at(familyIndex);
    const QString proposed = family.familyName.isEmpty() ? QStringLiteral("recipe") : family.familyName;
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsRecipesDir(), proposed, QStringLiteral("qvnrecipe"));
    if (!target.accepted)
        return;
    const RecipeExportResult result = writeRecipeExportFile(target.path, family, *version, catalogIngredients);
    if (result.ok) {
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
        return;
    }
    ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                            result.errorMessage.isEmpty() ? tr("Recipe could not be exported.")
                                                                          : result.errorMessage);
}
