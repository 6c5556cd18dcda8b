#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/cards/RecipeStatusLines.h"

#include "ui/recipes/RecipeStockActions.h"
#include "ui/recipes/cards/RecipeSideCards.h"
#include "ui/recipes/navigation/RecipeVersionDialogs.h"

#include "core/AppSettings.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/recipes/editor/RecipeEffectColumn.h"
#include "ui/recipes/exchange/RecipeExchangeFiles.h"
#include "ui/recipes/navigation/RecipeFamilyLifecycle.h"
#include "ui/recipes/cards/RecipeAnalysisBodyScroll.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "ui/recipes/RecipeLineEdits.h"
#include "ui/recipes/water/RecipeLiquidJar.h"
#include "ui/recipes/exchange/RecipeProductionSheetExport.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"
#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/shared/RecipesTabWidgetParts.h"
#include "ui/recipes/workspaces/RecipesWorkspaceController.h"
#include "ui/recipes/RecipesHeaderRow.h"
#include "models/RecipeLinesModel.h"
#include "workbench/recipes/display/RecipeCharacterSource.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/display/RecipeKnowledgeContext.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLayout>
#include <QSplitter>
#include <QVBoxLayout>

RecipesTab::RecipesTab(RecipeWorkbench *workbench, QWidget *parent)
    : QWidget(parent)
    , m_workbench(workbench)
    , m_selection(workbench->selection())
    , familyRows(*workbench)
{
    // 1. State: the workbench is set before the widgets: they render its selection and
    // batch weight while they are built.
    // The jar comes before any dialog of the tab, so it is gone before its dialog when the tab goes.
    liquidJar = new RecipeLiquidJar(this, m_workbench, [this] { return m_selection.recipe(); });
    effectColumn = new RecipeEffectColumn(this);
    linesModel = new RecipeLinesModel(m_workbench, this);
    ingredientPicker = new RecipeIngredientPicker(m_workbench, [this] { return startupHydrationInProgress; }, this);
    // 2. The tab's box: the header row over the splitter, nothing else.
    auto *tabLayout = new QVBoxLayout(this);
    tabLayout->setSizeConstraint(QLayout::SetNoConstraint);
    headerRow = new RecipesHeaderRow;
    tabLayout->addWidget(headerRow, 0);

    // 3.–6. The three panes, each born under the splitter or the editor panel that holds
    // it: a finished subtree moved under a new parent is styled again widget by widget.
    workspaceSplitter = new QSplitter(Qt::Horizontal, this);
    editor = new RecipesEditorPanel(workspaceSplitter);
    navigation = new RecipesNavigationPanel(workspaceSplitter);
    editor->buildColumns(effectColumn->title(), linesModel);
    ingredientPicker->setWidgets(editor->pickerFilterBar(), editor->pickerTable(), editor->pickerEmptyLabel());
    ingredientPicker->setEmptyActions(editor->pickerEmptyActions());
    ingredientPicker->setPartialMatchNote(editor->pickerPartialMatchNote());
    buildAnalysisPanel();
    exchangeFiles = new RecipeExchangeFiles(m_workbench, &prompts, this);
    productionSheetExport = new RecipeProductionSheetExport(
        m_workbench, {[this] { return std::as_const(m_selection).recipe(); }, [this] { return refreshContext(); }},
        this);
    productionSheetExport->setBatchPanel(analysisPane->batchPanel());
    liquidJar->setButtonHost(analysisPane->batchPanel(), [this] { recipeInfoLayout.syncRecipeInfoColumnLayout(); });
    sideCards = new RecipeSideCards(m_workbench, {[this] { return m_selection.recipe(); }, [this] { return startupHydrationInProgress; }},
                                    navigation, editor, analysisPane, this);
    versionDialogs = new RecipeVersionDialogs(
        m_workbench,
        {[this] { return m_selection.recipe(); }, [this] { return familyRows.pickedRow() >= 0; },
         [this](const OperationStatus &status) { return prompts.accepted(status); }},
        editor, &prompts, this);
    stockActions = new RecipeStockActions(
        m_workbench,
        {[this] { return m_selection.recipe(); }, [this] { return lifecycle->offerNewVersionForLockedEdit(); }, &RecipeFamilyLifecycle::lockedVersionMessage},
        editor, ingredientPicker, &prompts, this);

    // 7. The splitter and its responsive state, then the refresh timer.
    buildWorkspaceSplitter();
    tabLayout->addWidget(workspaceSplitter, 1);
    workspaceController = new RecipesWorkspaceController(this);

    // The workbench computes what the panes show; its coalesced requests and
    // its background advice come back here. Advice results of an older
    // snapshot are recognised by the generation it starts from.
    connect(m_workbench, &RecipeWorkbench::refreshDue, this,
            [this](RecipesRefreshFlags flags, const QString &reason) { runRecipeDisplayRefresh(flags, reason); });
    connect(m_workbench, &RecipeWorkbench::adviceMergesSettled, this, &RecipesTab::showMergedAdvice);
    connect(m_workbench, &RecipeWorkbench::sharedAnalysisInvalidated, this, [this] {
        clearAllAnalysisCaches(QStringLiteral("shared_analysis_invalidated"));
    });
    // What the workbench followed of the session is shown here. While the session is
    // still filling its stores the tab skips its refreshes; the last start-up step ends that.
    connect(m_workbench, &RecipeWorkbench::sessionLoaded, this, &RecipesTab::followSessionLoaded);
    connect(m_workbench, &RecipeWorkbench::stockFollowed, this, &RecipesTab::followStock);
    connect(m_workbench, &RecipeWorkbench::catalogNamesChanged, this, &RecipesTab::refreshCatalogNames);
    connect(m_workbench, &RecipeWorkbench::showcaseSettingFollowed, this, &RecipesTab::followShowcaseSetting);
    // A version changed, by an edit made here or by another view (a result, a goal or
    // reference profile): the tab draws what the fields name.
    connect(m_workbench, &RecipeWorkbench::versionChanged, this, &RecipesTab::followVersionChange);
    connect(m_workbench, &RecipeWorkbench::recipesFollowed, this, &RecipesTab::followSessionRecipes);
    // The table and the analysis views hold the colours of the theme they were drawn in.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, &RecipesTab::followTheme);

    // The layout controls, the stored layout and the deferred first sizing.
    connectLayoutControls();

    // 8. The controls start in the state of an empty "My Recipes".
    updateRecipeEditorForMode();
    statusLines->updateHydrationControls();
    editor->showAmountModes(m_selection.editingBlocked(), m_workbench->figures().shownBaseMixMass());
    liquidJar->updateAvailability();

    // 9. The family life-cycle buttons and the default prompts.
    prompts = RecipesTabPrompts::modalOver(this);
    connectLifecycleButtons();
    lineEdits = new RecipeLineEdits(m_workbench, linesModel, editor, navigation, analysisPane, sideCards, statusLines,
                                    ingredientPicker, &prompts, this);
    // The metric selector recolours the effect column from the cached analysis.
    effectColumn->attach(m_workbench, [this] { return m_selection.recipe(); }, editor->contributionMetricCombo(),
                         editor->recipeTable(), linesModel);
    // 10. Every other button, list and panel to its handler.
    connectWidgets();

    // 11. A workbench over the session brings what the session has read: shown at once.
    if (m_workbench->session())
        showSession();
}

void RecipesTab::showSession()
{
    // While the session still fills its stores the tab skips its refreshes; its last step ends that.
    startupHydrationInProgress = m_workbench->sessionLoading();
    followCatalog(true);
    // The rows come before the families: showing them prices every active version,
    // and without rows each would be marked not calculated until its next edit.
    followInventoryRows();
    showRecipeFamilies();
}

RecipesTab::~RecipesTab()
{
    // The analysis body's scroll hooks must not run while the widgets under the tab go.
    analysisScroll->detach();
    // The workbench outlives the tab; its advice must not reach a half-destroyed or gone tab.
    disconnect(m_workbench, nullptr, this, nullptr);
}

void RecipesTab::buildWorkspaceSplitter()
{
    editor->layOutColumns();

    navigation->setMinimumWidth(220);
    navigation->setMaximumWidth(RecipesTabWidgetParts::kWidgetMax);
    navigation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    workspaceSplitter->setObjectName(QStringLiteral("recipesWorkspaceSplitter"));
    workspaceSplitter->setChildrenCollapsible(false);
    workspaceSplitter->setHandleWidth(6);
    workspaceSplitter->setOpaqueResize(true);
    workspaceSplitter->addWidget(navigation);
    workspaceSplitter->addWidget(editor);
    workspaceSplitter->addWidget(analysisPane);
    const int stretches[] = {0, 1, 0};
    for (int pane = 0; pane < 3; ++pane) {
        workspaceSplitter->setCollapsible(pane, false);
        workspaceSplitter->setStretchFactor(pane, stretches[pane]);
    }
}
