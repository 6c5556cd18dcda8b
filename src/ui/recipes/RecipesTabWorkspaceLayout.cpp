#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipeStockActions.h"

#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "ui/recipes/cards/RecipeAnalysisBodyScroll.h"
#include "ui/recipes/workspaces/RecipesWorkspaceController.h"
#include "ui/recipes/workspaces/RecipesWorkspaceSplit.h"
#include "ui/recipes/RecipesHeaderRow.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// Construction

void RecipesTab::connectLayoutControls()
{
    RecipesWorkspaceSplit::Panels panels;
    panels.splitter = workspaceSplitter;
    panels.navigation = navigation;
    panels.editor = editor;
    panels.analysis = analysisPane;
    panels.navigationToggle = headerRow->navigationToggle();
    panels.analysisToggle = headerRow->analysisToggle();
    panels.focusCandidates = {editor->pickerFilterBar(), editor->pickerTable(), editor->recipeTable(), editor};
    workspaceSplit = new RecipesWorkspaceSplit(this, panels, workspaceController, m_workbench);
    connect(workspaceSplit, &RecipesWorkspaceSplit::splitApplied, this, [this] {
        navigation->syncContentWidth();
        recipeInfoLayout.syncRecipeInfoColumnLayout();
    });
    connect(workspaceSplit, &RecipesWorkspaceSplit::navigationWidthChanged, this,
            [this] { navigation->syncContentWidth(); });
    connect(workspaceSplit, &RecipesWorkspaceSplit::analysisPanelHidden, this,
            [this] { navigation->syncContentWidth(); });
    connect(workspaceSplit, &RecipesWorkspaceSplit::analysisPanelRestored, this, [this] {
        recipeInfoLayout.forgetOrientationWidth();
        navigation->syncContentWidth();
        recipeInfoLayout.syncRecipeInfoColumnLayout();
        analysisScroll->scheduleReset(false);
        // The refresh skipped the analysis views while they were hidden; show them current.
        if (m_workbench->pendingFlags() || displayedRevision != m_workbench->revision()) {
            scheduleRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("analysis_restored"));
            flushPendingRecipeRefresh();
        }
    });
    connect(workspaceSplit, &RecipesWorkspaceSplit::navigationPanelRestored, this, [this] {
        navigation->syncContentWidth();
        navigation->lockHorizontalOrigin();
    });
    connect(workspaceSplit, &RecipesWorkspaceSplit::analysisPanelVisibilityChanged, this,
            &RecipesTab::analysisPanelVisibilityChanged);
    connect(workspaceSplit, &RecipesWorkspaceSplit::navigationPanelVisibilityChanged, this,
            &RecipesTab::navigationPanelVisibilityChanged);

    connect(headerRow, &RecipesHeaderRow::resetLayoutRequested, this, [this] { workspaceSplit->confirmReset(prompts); });
    connect(workspaceSplit, &RecipesWorkspaceSplit::layoutReset, this, &RecipesTab::resetRecipeCardScrollPositions);
    connect(workspaceController, &RecipesWorkspaceController::modeChanged, this,
            [this](RecipesWorkspaceMode mode) { emit workspaceModeChanged(mode); });

    // A damaged or foreign layout file leaves its profiles marked, so the next
    // save replaces them; the tab itself starts no save here.
    m_workbench->loadWorkspaceLayout();

    // The first sizing waits for the event loop: the stored split needs the widths the first layout gives.
    QTimer::singleShot(0, this, [this] {
        workspaceSplit->tryApplyStoredRatios();
        workspaceSplit->evaluateWidth();
    });
}

// ---------------------------------------------------------------------------
// Widget overrides

QSize RecipesTab::sizeHint() const
{
    return QSize(1280, 720);
}

QSize RecipesTab::minimumSizeHint() const
{
    return QSize(900, 520);
}

void RecipesTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    workspaceSplit->followResize(isVisible());
    recipeInfoLayout.syncRecipeInfoColumnLayout();
    navigation->syncContentWidth();
    workspaceSplit->evaluateWidth();
}

void RecipesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    workspaceSplit->followShow();
    // Another tab may have accepted the shown version's inventory changes meanwhile (the batch
    // commit's refusal does): the button says what holds now.
    stockActions->refreshAcceptButton();
    // A batch commit drew on the stock while the tab was hidden: every row's mark is read again.
    if (recipeListMarksStale)
        refreshRecipeList(std::nullopt);
    if (ingredientPicker->fillPending())
        ingredientPicker->filter(QString());
    if (!firstShowDone) {
        firstShowDone = true;
        analysisScroll->scheduleReset(true);
    }
    askSearchTextsOnScreen();
    // The theme changed while it was hidden; this is the display refresh too.
    if (themeRefillPending)
        drawAgainInTheme();
    if (!analysisPane->isHidden() && (m_workbench->pendingFlags() || displayedRevision != m_workbench->revision())) {
        scheduleRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("recipes_tab_shown_sync"));
        flushPendingRecipeRefresh();
    }
}

// ---------------------------------------------------------------------------
// Scrolling

void RecipesTab::resetRecipeCardScrollPositions()
{
    if (analysisPane->recipeInfoCard())
        analysisPane->recipeInfoCard()->scrollToTop();
    analysisScroll->scheduleReset(true);
}
