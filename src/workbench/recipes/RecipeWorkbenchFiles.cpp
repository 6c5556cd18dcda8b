#include "workbench/recipes/RecipeWorkbench.h"

#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "reference/ImportedReferenceNotes.h"
#include "reference/ReferenceProfileLibrary.h"
#include "session/AppSession.h"
#include "storage/RecipeImportFamily.h"

#include <QUuid>

RecipeExportResult RecipeWorkbench::exportRecipe(const QString &path, const RecipeFamily &family,
                                                 const RecipeVersion &version) const
{
    return writeRecipeExportFile(path, family, version, m_catalog);
}

RecipeImportResult RecipeWorkbench::readImportFile(const QString &path) const
{
    RecipeImportResult imported = readRecipeImportFile(path, inventoryRows(), m_catalog);
    // The file is read without the library; what its profile reference means here is said against the
    // library as it now stands on disk.
    if (imported.ok && !imported.referenceProfileSelection.profileId.isEmpty()) {
        ReferenceProfileLibrary &library = ReferenceProfileLibrary::instance();
        library.reload();
        imported.warnings += importedReferenceNotes(imported.referenceProfileSelection,
                                                    library.findProfile(imported.referenceProfileSelection.profileId));
    }
    return imported;
}

OperationStatus RecipeWorkbench::writeConfirmedChange(const QString &action)
{
    return m_session ? m_session->writeConfirmedChange(action) : OperationStatus::success();
}

RecipeFamily RecipeWorkbench::familyFromImport(const RecipeImportResult &imported) const
{
    RecipeFamily family = RecipeImportFamily::familyFromImport(imported, m_editor.selection().familiesOf(RecipeWorkspace::MyRecipes),
                                                               Clock::instance().currentUtc());
    if (family.recipeId.trimmed().isEmpty())
        family.recipeId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return family;
}

RecipesWorkspaceLayoutLoadResult RecipeWorkbench::loadWorkspaceLayout()
{
    return m_workspaceLayout.load(AppDataPaths::recipesWorkspaceLayoutFile());
}

bool RecipeWorkbench::saveWorkspaceLayout()
{
    return m_workspaceLayout
        .write(AppDataPaths::recipesWorkspaceLayoutFile(), m_session ? m_session->persistenceManager() : nullptr)
        .ok;
}

void RecipeWorkbench::announceChanged(RecipeWorkspace workspace)
{
    selection().announce(workspace);
}

int RecipeWorkbench::carryVersionOn(const RecipeVersionAddress &source, const QString &note)
{
    const int index = selection().appendVersionCopy(source, note);
    if (index < 0)
        return -1;
    // Advice computed for the version shown before, and its undo, must not land on the new one.
    m_editor.clearImprovementUndo();
    cancelBindingAdviceJob();
    cancelSolHardAdviceJob();
    return index;
}

QString RecipeWorkbench::createdFromNote(int versionNumber)
{
    // Stored in the program's own words, shown in the interface language (`versionNoteText`).
    return QStringLiteral("Created from version %1").arg(versionNumber);
}
