#include "ui/recipes/RecipesTab.h"

#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/AppSettings.h"
#include "session/AppSession.h"
#include "ui/recipes/RecipesWorkspaceController.h"
#include "workbench/RecipeWorkbench.h"

#include <QLayout>
#include <QSplitter>
#include <QVBoxLayout>

RecipesTab::RecipesTab(AppSettings *settings, QWidget *parent)
    : QWidget(parent)
    , settings(settings)
{
    // 1. State: the lists last reflected the setting as it is now.
    showPrebuiltRecipesApplied = settings ? settings->showPrebuiltRecipes : true;
    // 2. Advice results of an older snapshot are recognised by this number.
    adviceSnapshotGeneration = SharedAnalysisDataSnapshot::currentGeneration();

    // 3. The tab's box: the header row over the splitter, nothing else.
    auto *tabLayout = new QVBoxLayout(this);
    tabLayout->setSizeConstraint(QLayout::SetNoConstraint);
    tabLayout->addWidget(buildHeaderRow(), 0);

    // 4.–7. The three panes.
    navigationPanel = buildNavigationPanel();
    buildPickerHost();
    buildIngredientsHost();
    buildAnalysisPanel();

    // 8. The splitter and its responsive state, then the refresh timer.
    buildWorkspaceSplitter();
    tabLayout->addWidget(workspaceSplitter, 1);
    workspaceController = new RecipesWorkspaceController(this);

    // The workbench computes what the panes show; its coalesced requests come back here.
    m_workbench = new RecipeWorkbench(this);
    m_workbench->setObjectName(QStringLiteral("recipeWorkbench"));
    m_workbench->setSnapshotGeneration(adviceSnapshotGeneration);
    connect(m_workbench, &RecipeWorkbench::refreshDue, this,
            [this](RecipesRefreshFlags flags, const QString &reason) { runRecipeDisplayRefresh(flags, reason); });

    // An applied impact result is an edit of the current version: the table,
    // the display and the inventory calculation state follow it.
    afterImpactApplied = [this] {
        refreshRecipeTable(true);
        if (inventoryFingerprintProvider)
            applyVersionCalculationState(true);
    };

    // 9. The background advice jobs report through watchers owned by the tab.
    bindingAdviceWorker = runBindingAdviceWorker;
    solHardAdviceWorker = runSolHardAdviceWorker;
    bindingAdviceWatcher = new QFutureWatcher<BindingAdviceAsyncResult>(this);
    connect(bindingAdviceWatcher, &QFutureWatcherBase::finished, this, &RecipesTab::onBindingAdviceFinished);
    solHardAdviceWatcher = new QFutureWatcher<SolHardAdviceAsyncResult>(this);
    connect(solHardAdviceWatcher, &QFutureWatcherBase::finished, this, &RecipesTab::onSolHardAdviceAsyncFinished);
    installPublishListener();
    lifecycleHooks.commitRecipeIngredients = [this](const QStringList &ids, int source) {
        commitRecipeIngredients(ids, IngredientUsageSource(source));
    };

    // The layout controls, the stored layout and the deferred first sizing.
    connectLayoutControls();

    // 10. The controls start in the state of an empty "My Recipes".
    updateRecipeEditorForMode();
    updateHydrationControls();
    syncReadOnlyControls();
    updateLiquidJarAvailability();

    // 10. The family life-cycle buttons and the default prompts.
    installDefaultPrompts();
    connectLifecycleButtons();
    connectEditControls();
    // The metric selector recolours the effect column from the cached analysis.
    connectContributionControls();
    // 11. Every other button, list and panel to its handler.
    connectWidgets();
}

RecipesTab::~RecipesTab()
{
    // The analysis body's scroll hooks read members that die before the scroll bar does.
    disconnect(analysisBodyValueHook);
    disconnect(analysisBodyRangeHook);
    disconnect(analysisBodySliderHook);
    SharedAnalysisDataSnapshot::clearPublishListener();
    cancelBindingAdviceJob();
    cancelSolHardAdviceJob();
    // Connections first: a job that ends while we wait must not reach a half-destroyed tab.
    if (bindingAdviceWatcher) {
        disconnect(bindingAdviceWatcher, nullptr, this, nullptr);
        if (bindingAdviceWatcher->isRunning())
            bindingAdviceWatcher->waitForFinished();
        bindingAdviceWatcher = nullptr;
    }
    if (solHardAdviceWatcher) {
        disconnect(solHardAdviceWatcher, nullptr, this, nullptr);
        if (solHardAdviceWatcher->isRunning())
            solHardAdviceWatcher->waitForFinished();
        solHardAdviceWatcher = nullptr;
    }
}

void RecipesTab::setSession(AppSession *session)
{
    m_session = session;
    m_workbench->setSession(session);
}
