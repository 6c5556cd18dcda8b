#include "workbench/recipes/RecipeWorkbench.h"

#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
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
    return readRecipeImportFile(path, m_inventoryRows, m_catalog);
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
    if (m_session)
        m_session->notifyRecipeListChanged(workspace == RecipeWorkspace::RecipeLab ? AppSession::RecipeList::RecipeLab
                                                                                   : AppSession::RecipeList::MyRecipes);
}
