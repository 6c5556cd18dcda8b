/*
 * Connects the buttons that create, lock, delete and browse versions to the life cycle object that
 * carries the actions out, and redraws the tab after a family has changed. Requests travel from
 * the navigation and editor panels to that object, and its own signals come back to the tab to
 * show or compare versions. Both panels must exist before the wiring runs.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/navigation/RecipeFamilyLifecycle.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

// ---------------------------------------------------------------------------
// The family life cycle's wiring

void RecipesTab::connectLifecycleButtons()
{
    // Qt::UniqueConnection works with member function slots but not with lambdas, so the lambda
    // connection below goes without it.
    const auto unique = Qt::UniqueConnection;
    // The recipe is handed over as a callback, so each call reads the selection of that moment
    // instead of one fixed at wiring time.
    lifecycle = new RecipeFamilyLifecycle(*m_workbench, prompts, navigation, [this] { return m_selection.recipe(); },
                                          this);
    connect(lifecycle, &RecipeFamilyLifecycle::versionInspected, this,
            [this](int versionIndex) { inspectVersion(versionIndex, true); });
    connect(lifecycle, &RecipeFamilyLifecycle::compareRequested, this, &RecipesTab::compareRecipeVersionsRequested);
    connect(navigation, &RecipesNavigationPanel::lockRequested, lifecycle,
            &RecipeFamilyLifecycle::toggleActiveVersionLock, unique);
    connect(navigation, &RecipesNavigationPanel::deleteVersionRequested, lifecycle,
            &RecipeFamilyLifecycle::deleteSelectedVersion, unique);
    connect(navigation, &RecipesNavigationPanel::deleteRecipeRequested, lifecycle, &RecipeFamilyLifecycle::deleteRecipe,
            unique);
    connect(navigation, &RecipesNavigationPanel::historyRequested, lifecycle,
            &RecipeFamilyLifecycle::openVersionHistory, unique);
    connect(editor, &RecipesEditorPanel::createVersionRequested, lifecycle, &RecipeFamilyLifecycle::createNewVersion,
            unique);
    connect(navigation, &RecipesNavigationPanel::newRecipeRequested, this, &RecipesTab::newRecipe, unique);
    connect(navigation, &RecipesNavigationPanel::renameRecipeRequested, this, &RecipesTab::renameRecipe, unique);
    connect(navigation, &RecipesNavigationPanel::saveAsMyRecipeRequested, this, &RecipesTab::saveCurrentLabRecipeAsMyRecipe,
            unique);
}

// deferAnalysis reaches just the editor load; the display update runs either way.
void RecipesTab::refreshAfterFamilyChange(std::optional<int> preferredRow, bool deferAnalysis)
{
    refreshRecipeList(preferredRow);
    loadRecipeToEditor(deferAnalysis);
    updateRecipeDisplay();
}
