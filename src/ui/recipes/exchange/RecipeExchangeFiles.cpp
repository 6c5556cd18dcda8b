/*
 * Carries one recipe out to a file and one back in, each as a straight run of steps that ends at
 * the first refusal or failure to read. Export settles the family and its version before it asks
 * for a target, so the dialog opens only when there is something to write. Import reads the whole
 * file before the workbench changes; the family is then added inside the workbench's write, the
 * stamps are refreshed and the signal goes out, in that order. The closing notes and the toast
 * come last, and only after a successful write.
 */
#include "ui/recipes/exchange/RecipeExchangeFiles.h"

#include "platform/AppDataPaths.h"
#include "ui/PlainMessageBox.h"
#include "ui/UiLog.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/files/ManagedExportDialog.h"
#include "ui/common/files/ManagedFileDialogs.h"
#include "ui/recipes/shared/RecipesTabPrompts.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/exchange/RecipeFileExchange.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace {

// This part's own texts, under its own context: they move with the code that shows them.
struct ExchangeText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExchangeFiles)
};

// The information box lists this many unresolved names; the count covers them all.
constexpr int kListedUnresolvedNames = 12;

} // namespace

RecipeExchangeFiles::RecipeExchangeFiles(RecipeWorkbench *workbench, const RecipesTabPrompts *prompts, QWidget *view)
    : QObject(view)
    , m_workbench(workbench)
    , m_prompts(prompts)
    , m_view(view)
{
    setObjectName(QStringLiteral("recipeExchangeFiles"));
}

void RecipeExchangeFiles::exportFile()
{
    const QString title = ExchangeText::tr("Export Recipe");
    const int familyIndex = m_workbench->selection().familyIndex();
    // The index counts within the list of the current workspace, so both are taken from the same
    // selection.
    const QList<RecipeFamily> &families = m_workbench->selection().familiesOf(m_workbench->selection().workspace());
    // With three families the indexes 0 to 2 pass, while -1 and 3 are refused; an empty list
    // refuses every index.
    if (familyIndex < 0 || familyIndex >= families.size()) {
        PlainMessageBox::warning(m_view, title, ExchangeText::tr("Please select a recipe to export."));
        return;
    }
    // The family's active version goes out, whichever version the editor shows.
    const RecipeVersion *version = m_workbench->selection().activeVersion();
    if (!version) {
        PlainMessageBox::warning(m_view, title, ExchangeText::tr("Could not resolve active recipe version."));
        return;
    }
    const RecipeFamily &family = families.at(familyIndex);
    // A nameless family still gives the dialog a name to propose.
    const QString proposed = family.familyName.isEmpty() ? QStringLiteral("recipe") : family.familyName;
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        m_view, title, AppDataPaths::exportsRecipesDir(), proposed, QStringLiteral("qvnrecipe"));
    if (!target.accepted)
        return;
    const RecipeExportResult result = writeRecipeFileForExport(target.path, family, *version, m_workbench->catalog());
    if (result.ok) {
        ManagedFileDialogs::reportExportSuccess(m_view, title, target.path);
        return;
    }
    ManagedFileDialogs::reportExportFailure(m_view, ExchangeText::tr("Export Failed"), target.path,
                                            result.errorMessage.isEmpty() ? ExchangeText::tr("Recipe could not be exported.")
                                                                          : result.errorMessage);
}

void RecipeExchangeFiles::importFile()
{
    const QString title = ExchangeText::tr("Import Recipe");
    const QString filter = ExchangeText::tr("QVN Recipe Files (*.qvnrecipe)");
    // A picker set in the prompts replaces the file dialog and gets the same title, folder and
    // filter; from either, an empty path ends the import without a message.
    const QString picked = m_prompts->pickImportFile
                               ? m_prompts->pickImportFile(title, AppDataPaths::importsDir(), filter)
                               : ManagedFileDialogs::getImportFilePath(m_view, title, AppDataPaths::importsDir(), filter);
    if (picked.isEmpty())
        return;
    const QString managedPath =
        ManagedFileDialogs::prepareImport(m_view, picked, AppDataPaths::importsDir(), {QStringLiteral("qvnrecipe")});
    if (managedPath.isEmpty())
        return;

    // Reads the path handed back by prepareImport, not the picked one. The rows and the catalog go
    // along for matching; what stays unmatched is reported at the end.
    const RecipeImportResult imported = readRecipeFileForImport(managedPath, m_workbench->inventoryRows(), m_workbench->catalog());
    if (!imported.ok) {
        ManagedFileDialogs::reportImportFailure(
            m_view, ExchangeText::tr("Recipe Import Failed"),
            imported.errorMessage.isEmpty() ? ExchangeText::tr("Recipe file is invalid.") : imported.errorMessage, managedPath);
        return;
    }
    if (!imported.compatibilityWarning.isEmpty())
        m_prompts->message(1, ExchangeText::tr("Import Compatibility Warning"), imported.compatibilityWarning);

    // The families already there are passed in because the new family's name can differ from the
    // one in the file; the two are compared further down.
    const RecipeFamily family = myRecipesFamilyFromImport(imported, m_workbench->selection().familiesOf(RecipeWorkspace::MyRecipes));
    // constFirst() needs a family with at least one version.
    const RecipeVersion &version = family.versions.constFirst();
    qCInfo(lcUi).noquote() << "[RECIPE_USAGE_PURPOSE_LOAD]" << "recipe=" + version.name
                           << "type=" + baitTypeWord(family.type)
                           << "usagePurpose=" + version.usagePurpose << "source=import";
    // One id per line, in line order and with repeats: lines A, B, A give A, B, A.
    QStringList ids;
    for (const RecipeLine &line : version.items)
        ids.append(line.ingredientId);
    // "Imported" is said once the recipe and its ingredients' counts are on disk, as one change.
    const OperationStatus written =
        m_workbench->writeWithIngredientUses(title, IngredientUsageSource::RecipeImport, [this, &family, &ids] {
            // Family and ids are borrowed by reference, so this callback has to run before
            // importFile returns.
            m_workbench->editor().addFamily(RecipeWorkspace::MyRecipes, family);
            return ids;
        });
    // A failed write does not return here: the stamps and the signal still follow, since the
    // signal also covers a family whose write failed.
    if (!written.ok && m_prompts->message)
        m_prompts->message(1, title, written.message);

    // Comes before the signal, so directly connected slots run after the stamps are refreshed.
    m_workbench->stamps().refresh(true);

    emit familyImported();

    if (!written.ok)
        return;
    QStringList warnings = imported.warnings;
    if (family.familyName != imported.name)
        warnings.append(ExchangeText::tr("A recipe named “%1” already exists; the imported one is named “%2”.")
                            .arg(imported.name, family.familyName));
    if (!warnings.isEmpty())
        m_prompts->message(1, ExchangeText::tr("Import Completed with Warnings"), warnings.join(QLatin1Char('\n')));
    if (!imported.unmatchedIngredients.isEmpty()) {
        // Of 15 names the first 12 are listed while the text counts 15; mid() returns a shorter
        // list whole.
        const QStringList listed = imported.unmatchedIngredients.mid(0, kListedUnresolvedNames);
        m_prompts->message(
            0, ExchangeText::tr("Unresolved imported ingredients"),
            ExchangeText::tr("Import completed. %n ingredient(s) could not be matched confidently and were preserved as "
               "imported:\n%1\n\nCustom and historical identities are kept unchanged. You can review them "
               "later with “Find matching QVN ingredient or reference profile” if desired.",
               nullptr, static_cast<int>(imported.unmatchedIngredients.size()))
                .arg(listed.join(QLatin1Char('\n'))));
    }
    // The toast needs a main window with a central widget to sit on; in any other window it is
    // left out.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(m_view->window()); mainWindow && mainWindow->centralWidget())
        showToast(mainWindow->centralWidget(), ExchangeText::tr("Recipe imported"), ToastWidget::Info);
}
