#include "ui/recipes/RecipesTab.h"

#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/recipes/HookbaitSetupWidget.h"
#include "ui/recipes/RecipeEggSourceWidget.h"
#include "ui/recipes/RecipesWorkspacePanels.h"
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

namespace {

using Controller = RecipesWorkspaceController;

constexpr int kNavigationMinimum = Controller::kNavigationMinimumWidth;
constexpr int kEditorMinimum = Controller::kEditorMinimumWidth;
constexpr int kAnalysisMinimum = Controller::kAnalysisMinimumWidth;
constexpr int kRatiosMinimumWidth = Controller::kStoredRatiosMinimumWidth;
// Both side panels at their minimum beside the editor at its minimum.
constexpr int kBothPanelsThreshold = 1000;
// One side panel at its minimum beside the editor at its minimum.
constexpr int kAnalysisAloneThreshold = kAnalysisMinimum + kEditorMinimum;
constexpr int kNavigationAloneThreshold = kNavigationMinimum + kEditorMinimum;
constexpr int kLayoutSaveDelayMs = 400;

bool panelShown(const QWidget *panel)
{
    return panel && !panel->isHidden();
}

// Halves away from zero, as the stored ratios were captured.
int roundedShare(int width, double share)
{
    return static_cast<int>(std::lround(width * share));
}

struct SplitWidths
{
    int navigation = 0;
    int editor = 0;
    int analysis = 0;
};

// Gives the editor its minimum by taking, half each, from the side panels down to theirs.
SplitWidths fitEditor(int width, int navigation, int analysis)
{
    SplitWidths split{navigation, width - navigation - analysis, analysis};
    if (split.editor < kEditorMinimum) {
        const int deficit = kEditorMinimum - split.editor;
        const int fromNavigation = std::min(deficit / 2, std::max(0, split.navigation - kNavigationMinimum));
        const int fromAnalysis = std::min(deficit - fromNavigation, std::max(0, split.analysis - kAnalysisMinimum));
        split.navigation -= fromNavigation;
        split.analysis -= fromAnalysis;
        split.editor = width - split.navigation - split.analysis;
    }
    return split;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

void RecipesTab::connectLayoutControls()
{
    layoutSaveTimer = new QTimer(this);
    layoutSaveTimer->setObjectName(QStringLiteral("recipesLayoutSaveTimer"));
    layoutSaveTimer->setSingleShot(true);
    layoutSaveTimer->setInterval(kLayoutSaveDelayMs);

    if (resetLayoutAction)
        connect(resetLayoutAction, &QAction::triggered, this, [this] { confirmResetLayout(); });
    if (navigationToggleButton)
        connect(navigationToggleButton, &QPushButton::toggled, this, &RecipesTab::onNavigationPanelToggled);
    if (analysisToggleButton)
        connect(analysisToggleButton, &QPushButton::toggled, this, &RecipesTab::onAnalysisPanelToggled);
    if (leftSidebarScroll && leftSidebarScroll->horizontalScrollBar()) {
        connect(leftSidebarScroll->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int) { lockLeftSidebarHorizontalOrigin(); });
    }
    connect(workspaceSplitter, &QSplitter::splitterMoved, this, [this](int, int) {
        if (applyingSplitterSizes || applyingRatios)
            return;
        if (workspaceController)
            workspaceController->noteUserSplit();
        syncLeftSidebarContentWidth();
        captureWorkspaceRatios();
        markActiveLayoutProfileChanged();
    });
    connect(workspaceController, &RecipesWorkspaceController::modeChanged, this,
            [this](RecipesWorkspaceMode mode) { emit workspaceModeChanged(mode); });
    connect(layoutSaveTimer, &QTimer::timeout, this, [this] { writeWorkspaceLayout(); });

    if (leftSidebarScroll)
        leftSidebarScroll->viewport()->installEventFilter(this);
    for (QWidget *root : std::initializer_list<QWidget *>{eggSourceWidget, hookbaitSetupWidget}) {
        if (!root)
            continue;
        root->installEventFilter(this);
        const QList<QWidget *> below = root->findChildren<QWidget *>();
        for (QWidget *child : below)
            child->installEventFilter(this);
    }
    for (QWidget *watched : {amountModeHost, recipeInfoDiagnosticsHost, editorPanel}) {
        if (watched)
            watched->installEventFilter(this);
    }

    // A damaged or foreign layout file leaves its profiles marked, so the next
    // save replaces them; the tab itself starts no save here.
    m_workbench->loadWorkspaceLayout();

    QTimer::singleShot(0, this, [this] { runDeferredLayoutStart(); });
}

void RecipesTab::runDeferredLayoutStart()
{
    tryApplyStoredRatios();
    evaluateWorkspaceWidth();
}

void RecipesTab::evaluateWorkspaceWidth()
{
    if (!workspaceController || applyingPanelVisibility)
        return;
    const int width = workspaceWidth();
    if (width <= 0)
        return;
    workspaceController->updateForWidth(width);
    applyResponsivePanelVisibility();
}

// ---------------------------------------------------------------------------
// Profiles and the splitter

int RecipesTab::workspaceWidth() const
{
    if (workspaceSplitter && workspaceSplitter->width() > 0)
        return workspaceSplitter->width();
    return std::max(0, width());
}

int RecipesTab::activeLayoutProfileKey() const
{
    return currentWorkspace() == RecipeWorkspace::RecipeLab ? RecipesWorkspaceLayoutState::RecipeLab
                                                       : RecipesWorkspaceLayoutState::MyRecipes;
}

RecipesWorkspaceProfile &RecipesTab::activeLayoutProfile()
{
    return m_workbench->workspaceLayout().profile(RecipesWorkspaceLayoutState::Profile(activeLayoutProfileKey()));
}

void RecipesTab::applyRatiosToSplitter(const RecipesWorkspaceProfile &profile)
{
    if (!workspaceSplitter)
        return;
    const int width = workspaceSplitter->width();
    if (width < kRatiosMinimumWidth)
        return;

    const RecipesWorkspaceProfile defaults;
    const bool valid = layoutRatiosValid(profile.navigationRatio, profile.editorRatio, profile.analysisRatio);
    const RecipesWorkspaceProfile &ratios = valid ? profile : defaults;
    const double sum = ratios.navigationRatio + ratios.editorRatio + ratios.analysisRatio;
    const int navigationFromRatio = std::max(kNavigationMinimum, roundedShare(width, ratios.navigationRatio / sum));
    const int analysisFromRatio = std::max(kAnalysisMinimum, roundedShare(width, ratios.analysisRatio / sum));

    // A remembered width wins unless it would leave no room for the other two panels.
    const int storedNavigation = profile.lastExpandedNavigationWidth;
    const int storedAnalysis = profile.lastExpandedAnalysisWidth;
    const int navigation =
        storedNavigation < kNavigationMinimum || storedNavigation > width - kEditorMinimum - kAnalysisMinimum
            ? navigationFromRatio
            : storedNavigation;
    const int analysis =
        storedAnalysis < kAnalysisMinimum || storedAnalysis > width - kEditorMinimum - kNavigationMinimum
            ? analysisFromRatio
            : storedAnalysis;
    SplitWidths split = fitEditor(width, navigation, analysis);
    if (split.editor < kEditorMinimum || split.navigation < kNavigationMinimum || split.analysis < kAnalysisMinimum)
        split = fitEditor(width, navigationFromRatio, analysisFromRatio);

    const bool wasBlocked = workspaceSplitter->blockSignals(true);
    applyingRatios = true;
    applyingSplitterSizes = true;
    workspaceSplitter->setSizes({split.navigation, split.editor, split.analysis});
    applyingSplitterSizes = false;
    applyingRatios = false;
    workspaceSplitter->blockSignals(wasBlocked);
    syncLeftSidebarContentWidth();
    syncRecipeInfoColumnLayout();
}

void RecipesTab::captureWorkspaceRatios()
{
    if (!workspaceSplitter || !workspaceController)
        return;
    if (applyingSplitterSizes || applyingPanelVisibility || applyingRatios)
        return;
    const int width = workspaceSplitter->width();
    const QList<int> sizes = workspaceSplitter->sizes();
    if (width <= 0 || sizes.size() != 3)
        return;

    RecipesWorkspaceProfile &profile = activeLayoutProfile();
    const bool navigationVisible = panelShown(navigationPanel);
    const bool analysisVisible = panelShown(analysisPanel);
    // A hidden panel counts with the width it will come back with.
    int navigation = sizes[0];
    if (!navigationVisible) {
        navigation = profile.lastExpandedNavigationWidth > 0
                         ? profile.lastExpandedNavigationWidth
                         : std::max(kNavigationMinimum, roundedShare(width, profile.navigationRatio));
    }
    int analysis = sizes[2];
    if (!analysisVisible) {
        analysis = profile.lastExpandedAnalysisWidth > 0
                       ? profile.lastExpandedAnalysisWidth
                       : std::max(kAnalysisMinimum, roundedShare(width, profile.analysisRatio));
    }
    if (navigationVisible && navigation >= kNavigationMinimum)
        profile.lastExpandedNavigationWidth = navigation;
    if (analysisVisible && analysis >= kAnalysisMinimum)
        profile.lastExpandedAnalysisWidth = analysis;

    const int total = navigation + sizes[1] + analysis;
    if (total > 0) {
        profile.navigationRatio = double(navigation) / total;
        profile.editorRatio = double(sizes[1]) / total;
        profile.analysisRatio = double(analysis) / total;
        if (!layoutRatiosValid(profile.navigationRatio, profile.editorRatio, profile.analysisRatio)) {
            const RecipesWorkspaceProfile defaults;
            profile.navigationRatio = defaults.navigationRatio;
            profile.editorRatio = defaults.editorRatio;
            profile.analysisRatio = defaults.analysisRatio;
        }
    }
    profile.navigationUserPinnedClosed = workspaceController->navigationUserPinnedClosed();
    profile.analysisUserPinnedClosed = workspaceController->analysisUserPinnedClosed();
}

void RecipesTab::markActiveLayoutProfileChanged()
{
    m_workbench->workspaceLayout().markChanged(RecipesWorkspaceLayoutState::Profile(activeLayoutProfileKey()));
    if (layoutSaveTimer
        && (m_workbench->workspaceLayout().isChanged(RecipesWorkspaceLayoutState::MyRecipes)
            || m_workbench->workspaceLayout().isChanged(RecipesWorkspaceLayoutState::RecipeLab))) {
        layoutSaveTimer->start();
    }
}

bool RecipesTab::writeWorkspaceLayout()
{
    return m_workbench->saveWorkspaceLayout();
}

bool RecipesTab::flushWorkspaceLayout()
{
    if (layoutSaveTimer && layoutSaveTimer->isActive())
        layoutSaveTimer->stop();
    captureWorkspaceRatios();
    return writeWorkspaceLayout();
}

void RecipesTab::tryApplyStoredRatios()
{
    if (storedRatiosApplied || !workspaceSplitter || workspaceSplitter->width() < kRatiosMinimumWidth)
        return;
    loadActiveLayoutProfile();
    storedRatiosApplied = true;
    if (workspaceController)
        workspaceController->noteRatiosApplied(workspaceSplitter->width());
}

void RecipesTab::loadActiveLayoutProfile()
{
    const RecipesWorkspaceProfile &profile = activeLayoutProfile();
    applyRatiosToSplitter(profile);
    if (workspaceController) {
        workspaceController->setProfileState(profile.navigationUserPinnedClosed, profile.analysisUserPinnedClosed,
                                             profile.lastExpandedNavigationWidth,
                                             profile.lastExpandedAnalysisWidth);
    }
}

// ---------------------------------------------------------------------------
// Reset

void RecipesTab::confirmResetLayout()
{
    UiDestructiveConfirmation confirmation;
    confirmation.title = tr("Reset Layout");
    confirmation.question = tr("Reset the Recipes workspace layout?");
    confirmation.impact = currentWorkspace() == RecipeWorkspace::RecipeLab
                              ? tr("This resets the active Recipe Lab layout only. Recipe data is not changed.")
                              : tr("This resets the active My Recipes layout only. Recipe data is not changed.");
    confirmation.confirmLabel = tr("Reset Layout");
    confirmation.cancelLabel = tr("Cancel");
    if (!prompts.confirm || !prompts.confirm(confirmation))
        return;
    resetLayout();
    if (prompts.toast)
        prompts.toast(tr("Layout Reset"), ToastWidget::Success);
}

void RecipesTab::resetLayout()
{
    RecipesWorkspaceProfile &profile = activeLayoutProfile();
    profile = RecipesWorkspaceProfile();
    if (workspaceController)
        workspaceController->forgetExpandedWidths();
    m_workbench->workspaceLayout().markChanged(RecipesWorkspaceLayoutState::Profile(activeLayoutProfileKey()));
    if (workspaceSplitter && workspaceSplitter->width() >= kRatiosMinimumWidth) {
        loadActiveLayoutProfile();
        evaluateWorkspaceWidth();
    }
    if (layoutSaveTimer)
        layoutSaveTimer->stop();
    captureWorkspaceRatios();
    writeWorkspaceLayout();
    if (recipeInfoCard)
        recipeInfoCard->scrollToTop();
    scheduleRecipeCardScrollReset(true);
}

// ---------------------------------------------------------------------------
// Responsive panels

void RecipesTab::applyResponsivePanelVisibility()
{
    if (!workspaceController || applyingPanelVisibility)
        return;
    workspaceController->applyWidthClassVisibility();
    const bool wantAnalysis = workspaceController->analysisVisible();
    const bool wantNavigation = workspaceController->navigationVisible();
    const bool changeAnalysis = analysisPanel && wantAnalysis != panelShown(analysisPanel);
    const bool changeNavigation = navigationPanel && wantNavigation != panelShown(navigationPanel);

    if (changeAnalysis || changeNavigation) {
        applyingPanelVisibility = true;
        if (changeAnalysis) {
            if (wantAnalysis)
                restoreAnalysisPanel();
            else
                hideWorkspacePanel(analysisPanel, analysisToggleButton, true);
            emit analysisPanelVisibilityChanged(wantAnalysis);
        }
        if (changeNavigation) {
            if (wantNavigation)
                restoreNavigationPanel();
            else
                hideWorkspacePanel(navigationPanel, navigationToggleButton, false);
            emit navigationPanelVisibilityChanged(wantNavigation);
        }
        applyingPanelVisibility = false;
    }
    updateNavigationPanelToggle();
    updateAnalysisPanelToggle();
}

void RecipesTab::hideWorkspacePanel(QWidget *panel, QWidget *toggle, bool analysis)
{
    if (!panel || panel->isHidden())
        return;
    transferFocusFromPanel(panel, toggle);
    if (workspaceSplitter && workspaceController) {
        const QList<int> sizes = workspaceSplitter->sizes();
        if (sizes.size() == 3) {
            if (analysis)
                workspaceController->rememberAnalysisWidth(sizes[2], kAnalysisMinimum);
            else
                workspaceController->rememberNavigationWidth(sizes[0], kNavigationMinimum);
        }
    }
    {
        const QSignalBlocker blocker(workspaceSplitter);
        applyingSplitterSizes = true;
        panel->setMinimumWidth(0);
        panel->hide();
        applyingSplitterSizes = false;
    }
    if (analysis) {
        syncLeftSidebarContentWidth();
        lastShownViewKey = analysisViewStateKey();
    }
}

void RecipesTab::restoreAnalysisPanel()
{
    if (!workspaceSplitter || !analysisPanel || !analysisPanel->isHidden())
        return;
    const bool wasBlocked = workspaceSplitter->blockSignals(true);
    applyingSplitterSizes = true;

    const bool navigationVisible = panelShown(navigationPanel);
    const int threshold = navigationVisible ? kBothPanelsThreshold : kAnalysisAloneThreshold;
    const int width = workspaceSplitter->width();
    analysisPanel->setMinimumWidth(width > 0 && width < threshold ? 0 : kAnalysisMinimum);
    analysisPanel->show();

    const int width2 = workspaceSplitter->width();
    const QList<int> sizes = workspaceSplitter->sizes();
    int navigation = 0;
    if (navigationVisible)
        navigation = std::max(kNavigationMinimum, sizes.isEmpty() ? kNavigationMinimum : sizes[0]);
    const int remembered = workspaceController ? workspaceController->lastExpandedAnalysisWidth() : -1;
    int analysis = remembered >= kAnalysisMinimum ? remembered : std::max(kAnalysisMinimum, width2 * 28 / 100);
    analysis = std::max(kAnalysisMinimum,
                        std::min(analysis, std::max(width2 - navigation - kEditorMinimum, kAnalysisMinimum)));
    int editor = width2 - navigation - analysis;
    if (editor < kEditorMinimum) {
        const int take = std::min(kEditorMinimum - editor, analysis - kAnalysisMinimum);
        analysis -= take;
        editor += take;
    }
    if (editor < kEditorMinimum && navigationVisible) {
        const int take = std::min(kEditorMinimum - editor, navigation - kNavigationMinimum);
        navigation -= take;
        editor += take;
    }
    if (width2 < threshold) {
        analysisPanel->setMinimumWidth(0);
        if (editorPanel)
            editorPanel->setMinimumWidth(0);
        if (navigationVisible)
            navigationPanel->setMinimumWidth(0);
    } else {
        workspaceSplitter->setSizes({navigation, editor, analysis});
    }

    applyingSplitterSizes = false;
    recipeInfoLayout.forgetOrientationWidth();
    syncLeftSidebarContentWidth();
    syncRecipeInfoColumnLayout();
    scheduleRecipeCardScrollReset(pendingAnalysisScrollReset);
    pendingAnalysisScrollReset = false;
    lastShownViewKey = analysisViewStateKey();

    // The refresh skipped the analysis views while they were hidden; show them current.
    if (m_workbench->pendingFlags() || displayedRevision != m_workbench->revision()) {
        scheduleRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("analysis_restored"));
        flushPendingRecipeRefresh();
    }
    workspaceSplitter->blockSignals(wasBlocked);
}

void RecipesTab::restoreNavigationPanel()
{
    if (!workspaceSplitter || !navigationPanel || !navigationPanel->isHidden())
        return;
    const bool wasBlocked = workspaceSplitter->blockSignals(true);
    applyingSplitterSizes = true;

    const bool analysisVisible = panelShown(analysisPanel);
    const int threshold = analysisVisible ? kBothPanelsThreshold : kNavigationAloneThreshold;
    const int width = workspaceSplitter->width();
    navigationPanel->setMinimumWidth(width > 0 && width < threshold ? 0 : kNavigationMinimum);
    navigationPanel->show();

    const int width2 = workspaceSplitter->width();
    const QList<int> sizes = workspaceSplitter->sizes();
    const int remembered = workspaceController ? workspaceController->lastExpandedNavigationWidth() : -1;
    int navigation =
        remembered >= kNavigationMinimum ? remembered : std::max(kNavigationMinimum, width2 * 17 / 100);
    int analysis = 0;
    if (analysisVisible) {
        analysis = sizes.size() >= 3 ? sizes[2] : kAnalysisMinimum;
        if (analysis < kAnalysisMinimum)
            analysis = std::max(kAnalysisMinimum, width2 * 28 / 100);
    }
    navigation = std::max(kNavigationMinimum,
                          std::min(navigation, std::max(width2 - analysis - kEditorMinimum, kNavigationMinimum)));
    int editor = width2 - navigation - analysis;
    if (editor < kEditorMinimum) {
        const int take = std::min(kEditorMinimum - editor, navigation - kNavigationMinimum);
        navigation -= take;
        editor += take;
    }
    if (editor < kEditorMinimum && analysisVisible) {
        const int take = std::min(kEditorMinimum - editor, analysis - kAnalysisMinimum);
        analysis -= take;
        editor += take;
    }
    if (width2 < threshold) {
        navigationPanel->setMinimumWidth(0);
        if (editorPanel)
            editorPanel->setMinimumWidth(0);
        if (analysisVisible)
            analysisPanel->setMinimumWidth(0);
    } else {
        workspaceSplitter->setSizes({navigation, editor, analysis});
    }

    applyingSplitterSizes = false;
    syncLeftSidebarContentWidth();
    lockLeftSidebarHorizontalOrigin();
    workspaceSplitter->blockSignals(wasBlocked);
}

void RecipesTab::onNavigationPanelToggled(bool checked)
{
    if (!workspaceController || applyingPanelVisibility || applyingRatios)
        return;
    if (workspaceController->requestNavigationVisible(checked, workspaceWidth()) != Controller::Applied) {
        updateNavigationPanelToggle();
        return;
    }
    applyResponsivePanelVisibility();
    captureWorkspaceRatios();
    markActiveLayoutProfileChanged();
}

void RecipesTab::onAnalysisPanelToggled(bool checked)
{
    if (!workspaceController || applyingPanelVisibility || applyingRatios)
        return;
    if (workspaceController->requestAnalysisVisible(checked, workspaceWidth()) != Controller::Applied) {
        updateAnalysisPanelToggle();
        return;
    }
    applyResponsivePanelVisibility();
    captureWorkspaceRatios();
    markActiveLayoutProfileChanged();
}

void RecipesTab::updateAnalysisPanelToggle()
{
    if (workspaceController)
        RecipesWorkspacePanels::updateAnalysisPanelToggle(analysisToggleButton, *workspaceController,
                                                          workspaceWidth());
}

void RecipesTab::updateNavigationPanelToggle()
{
    if (workspaceController)
        RecipesWorkspacePanels::updateNavigationPanelToggle(navigationToggleButton, *workspaceController,
                                                            workspaceWidth());
}

void RecipesTab::transferFocusFromPanel(QWidget *panel, QWidget *fallback)
{
    RecipesWorkspacePanels::transferFocusFromPanel(panel, fallback,
                                                   {pickerFilterBar, pickerTable, recipeTable, editorPanel});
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
    // The tab may be shown before it has its width: the first resize past the minimum applies the ratios.
    if (!storedRatiosApplied && isVisible())
        tryApplyStoredRatios();
    // Until the user sets their own split, the profile's ratios follow the window.
    const int splitterWidth = workspaceWidth();
    if (storedRatiosApplied && workspaceController && !applyingPanelVisibility
        && workspaceController->ratiosWantWidth(splitterWidth) && panelShown(navigationPanel)
        && panelShown(analysisPanel)) {
        workspaceController->noteRatiosApplied(splitterWidth);
        // The remembered widths belong to the former window width; its ratios carry over.
        RecipesWorkspaceProfile profile = activeLayoutProfile();
        profile.lastExpandedNavigationWidth = 0;
        profile.lastExpandedAnalysisWidth = 0;
        applyRatiosToSplitter(profile);
    }
    syncRecipeInfoColumnLayout();
    syncLeftSidebarContentWidth();
    evaluateWorkspaceWidth();
}

void RecipesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!storedRatiosApplied)
        tryApplyStoredRatios();
    else
        syncLeftSidebarContentWidth();

    const int width = workspaceWidth();
    if (workspaceController && !applyingPanelVisibility) {
        if (width > 0)
            workspaceController->updateForWidth(width);
        applyResponsivePanelVisibility();
    }
    if (workspaceSplitter && editorPanel && width > 0) {
        RecipesWorkspacePanels::applyPanelMinimumWidths(workspaceSplitter, navigationPanel, editorPanel,
                                                        analysisPanel, width, panelShown(navigationPanel),
                                                        panelShown(analysisPanel));
    }
    if (!firstShowDone) {
        firstShowDone = true;
        scheduleRecipeCardScrollReset(true);
    }
    if (panelShown(analysisPanel) && (m_workbench->pendingFlags() || displayedRevision != m_workbench->revision())) {
        scheduleRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("recipes_tab_shown_sync"));
        flushPendingRecipeRefresh();
    }
}

bool RecipesTab::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize) {
        if (amountModeHost && watched == amountModeHost)
            syncAmountModeHostLayout();
        if (versionRow && watched == versionRow)
            syncVersionButtonsLayout();
        if (recipeInfoDiagnosticsHost && watched == recipeInfoDiagnosticsHost)
            updateRecipeInfoDiagnosticsOrientation();
        if (leftSidebarScroll && watched == leftSidebarScroll->viewport())
            syncLeftSidebarContentWidth();
        if (editorPanel && watched == editorPanel)
            syncEditorPanelOrientation();
    }
    // The user's own scrolling wins over the pin to the top.
    if (type == QEvent::Wheel && analysisBodyScroll && watched == analysisBodyScroll->viewport())
        analysisBodyPinnedToTop = false;
    if (type == QEvent::FocusIn && eggSourceWidget && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == eggSourceWidget || eggSourceWidget->isAncestorOf(widget))
            ensureLeftSidebarWidgetVerticallyVisible(widget);
    }
    return QWidget::eventFilter(watched, event);
}

