#include "MainWindow.h"

#include "catalog/IngredientUserMetaController.h"
#include "inventory/InventoryFingerprint.h"
#include "session/AppSession.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/compare/CompareWorkbench.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// The usage source of ingredients that are acquired rather than used.
constexpr int kUsageSourceAcquire = 7;

} // namespace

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
    // The window owns the workbench, so it outlives the tab (the tabs go first).
    auto *workbench = new RecipeWorkbench(&m_session->settings(), this);
    workbench->setObjectName(QStringLiteral("recipeWorkbench"));
    workbench->followSharedSnapshot();
    m_recipesTab = new ::RecipesTab(workbench, pageParent);
    m_recipesTab->setObjectName(QStringLiteral("recipesTab"));
    m_recipesTab->setSession(m_session);
    m_recipesTab->setIngredientIntelligence(&m_session->ingredientIntelligence());
    m_recipesTab->setSharedCharacterCache(&m_session->characterCache());
    // While the session is still filling its stores the tab skips its refreshes;
    // the last start-up step ends that.
    m_recipesTab->setStartupHydrationInProgress(startupHydrationInProgress());
    connect(m_session, &AppSession::loadStepStarted, m_recipesTab, [this](AppSession::LoadStage stage) {
        if (stage == AppSession::LoadStage::Finish)
            m_recipesTab->setStartupHydrationInProgress(false);
    });
    m_recipesTab->setCatalogIngredients(&m_session->catalog());
    connect(m_recipesTab, &::RecipesTab::addLabIngredientsToInventoryRequested, this,
            &MainWindow::onAddLabIngredientsToInventory);
    // Stock is typed in the inventory: the rows are added there at 0 g and the tab opens on them.
    connect(m_recipesTab, &::RecipesTab::stockIngredientsRequested, this, [this](const QStringList &ids) {
        onAddLabIngredientsToInventory(ids);
        m_tabs->setCurrentIndex(InventoryTab);
    });
    connect(m_recipesTab, &::RecipesTab::viewRecipeCharacterDetailsRequested, this,
            &MainWindow::showRecipeCharacterDetails);
    // Ingredients put into a recipe join My Ingredients; all but an acquisition also count as a use.
    connect(m_recipesTab, &::RecipesTab::recipeIngredientsCommitted, this,
            [this](const QStringList &ids, ::RecipesTab::IngredientUsageSource source) {
                IngredientUserMetaController *controller = m_session->userMetaController();
                if (!controller)
                    return;
                if (int(source) == kUsageSourceAcquire)
                    controller->acquireIngredients(ids);
                else
                    controller->recordIngredientUses(ids, int(source));
            });
    // Read at every call: the versions compare against the stock as it is now.
    m_recipesTab->setInventoryFingerprintProvider(
        [session = m_session] { return inventoryFingerprint(session->inventoryItems()); });
    // The rows come before the families: installing them prices every active version,
    // and without rows each would be marked not calculated until its next edit.
    m_recipesTab->setInventoryIngredients(m_session->inventoryRows());
    // The session has read both workspaces; the tab adds its runtime ids and the showcases.
    m_recipesTab->setRecipeFamilies(m_session->myRecipeFamilies());
    m_recipesTab->setLabRecipeFamilies(m_session->recipeLabFamilies());
    return m_recipesTab;
}

void MainWindow::startNewRecipeFromKeyboard()
{
    m_tabs->setCurrentIndex(RecipesTab);
    // The button's own road, with its questions: a workspace without it has no new recipe to start.
    auto *button = m_recipesTab ? m_recipesTab->findChild<QPushButton *>(QStringLiteral("newRecipeButton")) : nullptr;
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}
