/*
 * Writes the selected recipe family's active version to a file and brings a recipe file into My
 * Recipes. Export checks the selection, asks for a target, lets the workbench write and reports
 * the outcome. Import picks a file, prepares a managed path, reads it, adds the family, saves,
 * redraws and only then reports. Each exit before the add leaves the workspace as it was. A save
 * that fails after the add still gets the list and editor refreshed, but the closing messages are
 * skipped.
 */
#include "ui/recipes/RecipesTab.h"

#include "workbench/recipes/RecipeCalculationStamps.h"

#include "ui/recipes/RecipesNavigationPanel.h"

#include "platform/AppDataPaths.h"
#include "ui/UiLog.h"
#include "ui/common/ManagedExportDialog.h"
#include "ui/common/ManagedFileDialogs.h"
#include "ui/common/ToastWidget.h"
#include "workbench/recipes/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The information box lists this many unresolved names; the count covers them all.
constexpr int kListedUnresolvedNames = 12;

} // namespace

void RecipesTab::exportRecipeFile()
{
    const QString title = tr("Export Recipe");
    const int familyIndex = m_workbench->selection().familyIndex();
    const QList<RecipeFamily> &families = currentFamilies();
    // The index comes from the workbench's selection and the list from currentFamilies(), so both
    // bounds are tested before at(), which needs a valid index. With three families 0 to 2 pass,
    // while -1 or 3 ends in the warning.
    if (familyIndex < 0 || familyIndex >= families.size()) {
        PlainMessageBox::warning(this, title, tr("Please select a recipe to export."));
        return;
    }
    // The family's active version goes out, whichever version the editor shows.
    const RecipeVersion *version = activeVersion();
    if (!version) {
        PlainMessageBox::warning(this, title, tr("Could not resolve active recipe version."));
        return;
    }
    const RecipeFamily &family = families.at(familyIndex);
    // A family without a name still gets a file name to propose.
    const QString proposed = family.familyName.isEmpty() ? QStringLiteral("recipe") : family.familyName;
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsRecipesDir(), proposed, QStringLiteral("qvnrecipe"));
    // Declining the target ends the export without a message.
    if (!target.accepted)
        return;
    const RecipeExportResult result = m_workbench->exportRecipe(target.path, family, *version);
    if (result.ok) {
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
        return;
    }
    // The workbench's own error text wins; the general sentence only fills in when that text is
    // empty.
    ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                            result.errorMessage.isEmpty() ? tr("Recipe could not be exported.")
                                                                          : result.errorMessage);
}

void RecipesTab::importRecipeFile()
{
    const QString title = tr("Import Recipe");
    const QString filter = tr("QVN Recipe Files (*.qvnrecipe)");
    // A pickImportFile callback, when set, takes the place of the file dialog and gets the same
    // title, folder and filter. An empty path from either one ends the import silently.
    const QString picked = prompts.pickImportFile
                               ? prompts.pickImportFile(title, AppDataPaths::importsDir(), filter)
                               : ManagedFileDialogs::getImportFilePath(this, title, AppDataPaths::importsDir(), filter);
    if (picked.isEmpty())
        return;
    // From here on the import reads the path returned by prepareImport, not the one picked. An
    // empty result stops before anything is read.
    const QString managedPath =
        ManagedFileDialogs::prepareImport(this, picked, AppDataPaths::importsDir(), {QStringLiteral("qvnrecipe")});
    if (managedPath.isEmpty())
        return;

    const RecipeImportResult imported = m_workbench->readImportFile(managedPath);
    if (!imported.ok) {
        ManagedFileDialogs::reportImportFailure(
            this, tr("Recipe Import Failed"),
            imported.errorMessage.isEmpty() ? tr("Recipe file is invalid.") : imported.errorMessage, managedPath);
        return;
    }
    // A compatibility warning does not stop the import; it is shown before the family is added.
    if (!imported.compatibilityWarning.isEmpty())
        prompts.message(1, tr("Import Compatibility Warning"), imported.compatibilityWarning);

    const RecipeFamily family = m_workbench->familyFromImport(imported);
    // constFirst() needs a non-empty list, so familyFromImport must deliver at least one version.
    // The reference points into the local family, which lives until the end of this method.
    const RecipeVersion &version = family.versions.constFirst();
    qCInfo(lcUi).noquote() << "[RECIPE_USAGE_PURPOSE_LOAD]" << "recipe=" + version.name
                           << "type=" + baitTypeWord(family.type)
                           << "usagePurpose=" + version.usagePurpose << "source=import";
    // One id per line, repeats included: an ingredient standing on two lines is recorded as two
    // uses.
    QStringList ids;
    for (const RecipeLine &line : version.items)
        ids.append(line.ingredientId);
    // The family has to be in the workspace before writeConfirmed, or the save would not contain
    // it.
    m_workbench->editor().addFamily(RecipeWorkspace::MyRecipes, family);
    // "Imported" is said once the recipe is on disk, not with its save still on a timer.
    const bool written = writeConfirmed(title);

    // Uses are recorded and stamps refreshed whether or not the save succeeded, since written is
    // not tested until the screen has been updated.
    m_workbench->recordIngredientUses(ids, IngredientUsageSource::RecipeImport);

    m_workbench->stamps().refresh(true);

    refreshRecipeList();
    // The new family is expected in the last row: with five rows after the refresh, row 4 is
    // selected. The active version is chosen before the load, so the editor opens on that version.
    if (navigation->recipeList() && navigation->recipeList()->rowCount() > 0) {
        selectRecipeRow(navigation->recipeList()->rowCount() - 1);
        if (const RecipeFamily *shown = currentFamily())
            selectActiveVersionOf(*shown);
        loadRecipeToEditor(true);
    }

    if (!written)
        return;
    // The file's own warnings come first. If the family ended up under another name than the file
    // gave, a line naming both is added, so the user can find it in the list.
    QStringList warnings = imported.warnings;
    if (family.familyName != imported.name)
        warnings.append(tr("A recipe named “%1” already exists; the imported one is named “%2”.")
                            .arg(imported.name, family.familyName));
    if (!warnings.isEmpty())
        prompts.message(1, tr("Import Completed with Warnings"), warnings.join(QLatin1Char('\n')));
    // With 15 unmatched names the text says 15 and lists the first 12; with fewer than 12, mid()
    // returns just those there are.
    if (!imported.unmatchedIngredients.isEmpty()) {
        const QStringList listed = imported.unmatchedIngredients.mid(0, kListedUnresolvedNames);
        prompts.message(
            0, tr("Unresolved imported ingredients"),
            tr("Import completed. %n ingredient(s) could not be matched confidently and were preserved as "
               "imported:\n%1\n\nCustom and historical identities are kept unchanged. You can review them "
               "later with “Find matching QVN ingredient or reference profile” if desired.",
               nullptr, static_cast<int>(imported.unmatchedIngredients.size()))
                .arg(listed.join(QLatin1Char('\n'))));
    }
    // The toast needs a main window with a central widget to sit on; in any other window the
    // import ends without it.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window()); mainWindow && mainWindow->centralWidget())
        showToast(mainWindow->centralWidget(), tr("Recipe imported"), ToastWidget::Info);
}
