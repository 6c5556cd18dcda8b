#include "MainWindow.h"

#include "session/AppSession.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/compare/CompareWorkbench.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeSnapshots.h"

#include <QPushButton>
#include <QTabWidget>

void MainWindow::connectRecipesRequests()
{
    // Remembered while the insights page is not built; it starts in the mode last reported.
    connect(m_recipesTab, &::RecipesTab::amountDisplayModeChanged, this, [this](bool percent) {
        m_recipesPercentMode = percent;
        if (!m_insightsTab)
            return;
        m_insightsTab->setAmountDisplayMode(percent);
        m_insightsTab->runDeferredUpdate();
    });
    connect(m_recipesTab, &::RecipesTab::compareRecipeVersionsRequested, this,
            [this](const QString &name, int leftVersion, int rightVersion) {
                ensurePage(CompareTab);
                pushRecipesToCompareTab();
                m_compareWorkbench->selectRecipes(name, leftVersion, name, rightVersion);
                m_tabs->setCurrentIndex(CompareTab);
            });
}

::RecipesTab *MainWindow::createRecipesTab(QWidget *pageParent)
{
    // The window owns the workbench, so it outlives the tab (the tabs go first). Built over
    // the session, it brings the tab the session's families, catalog, rows and knowledge.
    m_recipeWorkbench = new RecipeWorkbench(m_session, this);
    m_recipeWorkbench->setObjectName(QStringLiteral("recipeWorkbench"));
    m_recipeWorkbench->followSharedSnapshot();
    m_recipesTab = new ::RecipesTab(m_recipeWorkbench, pageParent);
    m_recipesTab->setObjectName(QStringLiteral("recipesTab"));
    connect(m_recipesTab, &::RecipesTab::addLabIngredientsToInventoryRequested, this,
            &MainWindow::onAddLabIngredientsToInventory);
    // The one ingredient picked with its quantity goes into stock; the user stays on the recipe.
    connect(m_recipesTab, &::RecipesTab::stockIngredientRequested, this, &MainWindow::stockIngredientFromRecipes);
    connect(m_recipesTab, &::RecipesTab::viewRecipeCharacterDetailsRequested, this,
            &MainWindow::showRecipeCharacterDetails);
    return m_recipesTab;
}

RecipeSnapshots MainWindow::recipeSnapshots() const
{
    return RecipeSnapshots(*m_session, m_recipeWorkbench->snapshotBatch());
}

void MainWindow::startNewRecipeFromKeyboard()
{
    m_tabs->setCurrentIndex(RecipesTab);
    // The button's own road, with its questions: a workspace without it has no new recipe to start.
    auto *button = m_recipesTab ? m_recipesTab->findChild<QPushButton *>(QStringLiteral("newRecipeButton")) : nullptr;
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}
