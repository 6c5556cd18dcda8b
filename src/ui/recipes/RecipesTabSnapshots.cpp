/*
 * Hands each request straight to the workbench and returns its answer, so the tab keeps no
 * snapshots or recipe copies of its own that could fall behind the session.
 */
#include "ui/recipes/RecipesTab.h"

#include "core/AppSettings.h"
#include "workbench/recipes/RecipeWorkbench.h"

// The snapshots other tabs take are made by the workbench from the session's families.

RecipeVersionSnapshot RecipesTab::makeBatchRecipeSnapshot(const RecipeVersion &version)
{
    return m_workbench->makeBatchRecipeSnapshot(version);
}

QList<RecipeVersionSnapshot> RecipesTab::getBatchSnapshot()
{
    return m_workbench->getBatchSnapshot();
}

// Names the version by its indices, where makeBatchRecipeSnapshot() takes the version itself.
RecipeVersionSnapshot RecipesTab::batchSnapshotForVersion(int familyIndex, int versionIndex)
{
    return m_workbench->batchSnapshotForVersion(familyIndex, versionIndex);
}

QList<RecipeVersionSnapshot> RecipesTab::getCompareSnapshots()
{
    return m_workbench->getCompareSnapshots();
}

QList<Recipe> RecipesTab::getRecipes()
{
    return m_workbench->getRecipes();
}

QList<Recipe> RecipesTab::getRecipesForInsights()
{
    return m_workbench->getRecipesForInsights();
}
