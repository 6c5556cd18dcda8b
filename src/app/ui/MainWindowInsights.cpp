// The insights tab's place in the window: what it is handed and where its
// changes go. It analyses copies; every change it makes reaches the recipes
// tab, which writes the session and pushes the list again.

#include "MainWindow.h"

#include "session/AppSession.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/InsightsWorkbench.h"

::InsightsTab *MainWindow::createInsightsTab(QWidget *pageParent)
{
    m_insightsTab = new ::InsightsTab(pageParent);
    m_insightsTab->setObjectName(QStringLiteral("insightsTab"));
    m_insightsTab->setIngredients(&m_session->catalog());
    m_insightsTab->setRecipeCharacterStore(&m_session->characterCache());
    m_insightsTab->workbench()->setAdvisorDumpWriter(
        [session = m_session](const QByteArray &json) { session->submitAdvisorLiveDump(json); });
    // Start-up still fills the stores: the tab keeps what arrives and refreshes once shown.
    m_insightsTab->setStartupHydrationActive(true);
    connect(m_session, &AppSession::loadStepStarted, m_insightsTab, [this](AppSession::LoadStage stage) {
        if (stage == AppSession::LoadStage::Finish)
            m_insightsTab->setStartupHydrationActive(false);
    });
    if (!startupHydrationInProgress())
        m_insightsTab->setStartupHydrationActive(false);

    connect(this, &MainWindow::recipesPushedDownstream, m_insightsTab, [this] { pushRecipesToInsights(); });
    connect(m_session, &AppSession::inventoryChanged, m_insightsTab, &::InsightsTab::refreshRecipeCharacterSource);
    connect(m_session, &AppSession::catalogChanged, m_insightsTab, &::InsightsTab::refreshRecipeCharacterSource);
    connect(m_insightsTab, &::InsightsTab::addMissingIngredientsRequested, this, &MainWindow::onAddMissingIngredients);
    if (m_recipesTab) {
        connect(m_insightsTab, &::InsightsTab::recipeOptimized, m_recipesTab,
                &::RecipesTab::applyOptimizedRecipeAtIndex);
        connect(m_insightsTab, &::InsightsTab::referenceProfileSelectionChanged, m_recipesTab,
                &::RecipesTab::applyReferenceProfileSelectionAtIndex);
        connect(m_insightsTab, &::InsightsTab::goalProfileIdChanged, m_recipesTab,
                &::RecipesTab::applyGoalProfileIdAtIndex);
    }
    // The recipes tab's amount display reaches the page through connectRecipesRequests.
    m_insightsTab->setAmountDisplayMode(m_recipesPercentMode);
    return m_insightsTab;
}

void MainWindow::pushRecipesToInsights()
{
    if (!m_insightsTab || !m_recipesTab)
        return;
    m_insightsTab->setInventory(&m_session->inventoryRows());
    m_insightsTab->setIngredients(&m_session->catalog());
    m_insightsTab->setAnalysisInputs(m_session->catalogRevision(), m_session->inventoryRevision(),
                                     m_session->interfaceLanguage());
    m_insightsTab->setEggLiquidMl(m_session->settings().effectiveEggLiquidMl());
    m_insightsTab->setEggCostPerUnit(m_session->settings().eggCostPerUnit);
    m_insightsTab->setAmountDisplayMode(m_recipesPercentMode);
    m_insightsTab->setRecipes(m_recipesTab->getRecipesForInsights());
}
