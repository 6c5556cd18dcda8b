#include "app/ui/MainWindow.h"

#include "ui/compare/RecipeCompareTab.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "ui/recipes/RecipesTab.h"

#include <QTabWidget>

QWidget *MainWindow::createCompareTab(QWidget *pageParent)
{
    m_compareTab = new RecipeCompareTab(pageParent);
    m_compareTab->setIngredientCatalog(&m_session->catalog());
    m_compareTab->setIngredientIntelligence(&m_session->ingredientIntelligence());
    m_compareTab->setLanguage(m_session->displayLanguage());
    connect(this, &MainWindow::recipesPushedDownstream, this, [this] { pushRecipesToCompareTab(); });
    connect(m_session, &AppSession::catalogChanged, this, [this] {
        if (m_compareTab)
            m_compareTab->setIngredientCatalog(&m_session->catalog());
    });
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
    if (!m_compareTab || !m_recipesTab)
        return;
    m_compareTab->setRecipes(m_recipesTab->getCompareSnapshots(), m_session->inventoryRows(),
                             &m_session->settings());
}
