#include "app/ui/MainWindow.h"

#include "ui/compare/RecipeCompareTab.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "workbench/compare/CompareWorkbench.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/families/RecipeSnapshots.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTabWidget>

QWidget *MainWindow::createCompareTab(QWidget *pageParent)
{
    // The window owns the workbench; the tab only shows it and sends it the choices.
    m_compareWorkbench = new CompareWorkbench(m_session, this);
    // Costed over the recipes' index of the stock, which they keep while the rows are the same.
    if (m_recipeWorkbench)
        m_compareWorkbench->useInventoryLookup(
            [workbench = m_recipeWorkbench]() -> InventoryRowLookup & { return workbench->inventoryLookup(); });
    m_compareTab = new RecipeCompareTab(m_compareWorkbench, pageParent);
    // It opens on the pair the user set last, else on the recipe the Recipes tab shows, the one last worked on.
    if (m_recipeWorkbench && m_recipesTab) {
        pushRecipesToCompareTab();
        if (!m_compareLeftName.isEmpty() || !m_compareRightName.isEmpty()) {
            m_compareWorkbench->selectRecipes(m_compareLeftName, m_compareLeftVersion, m_compareRightName,
                                              m_compareRightVersion);
        } else {
            const RecipeWorkspaceSelection &selection = m_recipeWorkbench->selection();
            m_compareWorkbench->openOnRecipe(selection.pickedFamilyNameIn(RecipeWorkspace::MyRecipes),
                                             selection.pickedVersionNumberIn(RecipeWorkspace::MyRecipes));
        }
        m_compareTab->fillRecipeListsBeforeFirstShow();
    }
    connect(m_compareWorkbench, &CompareWorkbench::pairChosen, this,
            [this](const CompareSelection &left, const CompareSelection &right) {
                m_compareLeftName = left.valid ? left.recipeName : QString();
                m_compareLeftVersion = left.valid ? left.versionNumber : -1;
                m_compareRightName = right.valid ? right.recipeName : QString();
                m_compareRightVersion = right.valid ? right.versionNumber : -1;
                scheduleViewStateSave();
            });
    // The versions follow the recipe lists by themselves; the window hands them on at its first
    // show and when the settings or the stock they are costed with change.
    if (m_recipeWorkbench)
        m_compareWorkbench->followRecipes([this] { return recipeSnapshots().compares(); });
    connect(m_compareTab, &RecipeCompareTab::compareInfoAcknowledged, this, [this] {
        if (!m_settingsWorkbench.setSetting(SettingKey::CompareInfoSeen, true).ok)
            return;
        (void)m_session->persistenceManager()->saveSettingsNow();
    });
    // The recipes tab's compare requests are wired in connectRecipesRequests, before this page exists.
    return m_compareTab;
}

void MainWindow::retintCompareTab(const QColor &colour)
{
    if (m_compareTab)
        m_compareTab->updateIconColors(colour);
}

void MainWindow::pushRecipesToCompareTab()
{
    if (!m_compareWorkbench || !m_recipesTab)
        return;
    m_compareWorkbench->setRecipes(recipeSnapshots().compares());
}
