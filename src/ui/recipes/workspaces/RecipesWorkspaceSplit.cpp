/*
 * Keeps the three-panel splitter, the workspace controller and the stored layout profile in step.
 * Resize and show events feed the width to the controller, whose wishes are then compared with the
 * panels' real state and carried out by hiding or restoring them. User drags and toggle clicks go
 * the other way: the result is captured into the active profile and then marked for the workbench
 * to write. Three flags mark the split's own changes, so that these are not captured as the
 * user's. The stored ratios wait until the splitter is wide enough and must be applied once before
 * they can follow later resizes.
 */
#include "ui/recipes/workspaces/RecipesWorkspaceSplit.h"

#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/shared/RecipesTabPrompts.h"
#include "ui/recipes/workspaces/RecipesWorkspaceController.h"
#include "ui/recipes/workspaces/RecipesWorkspacePanels.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QWidget>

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
// With the minimums 220, 420 and 360, navigation alone needs 640 px and analysis alone 780.
constexpr int kNavigationAloneThreshold = kNavigationMinimum + kEditorMinimum;

// Tests isHidden rather than isVisible, so a panel counts as shown while its window has not been
// opened yet.
bool panelShown(const QWidget *panel)
{
    return panel && !panel->isHidden();
}

// Halves away from zero, as the stored ratios were captured.
int roundedShare(int width, double share)
{
    return static_cast<int>(std::lround(width * share));
}

// The three widths add up to the splitter width they were computed for; fitEditor recomputes the
// editor as the remainder to keep that true.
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
        // Example: 1100 px with 300 and 420 leaves the editor 380, so each side gives 20 and the
        // result is 280, 420, 400. What navigation cannot give is asked of analysis: 1000 px with
        // 230 and 400 lacks 50, navigation gives 10 and analysis 40, ending at 220, 420, 360.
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

RecipesWorkspaceSplit::RecipesWorkspaceSplit(QWidget *host, const Panels &panels,
                                             RecipesWorkspaceController *controller, RecipeWorkbench *workbench)
    : QObject(host)
    , m_host(host)
    , m_panels(panels)
    , m_controller(controller)
    , m_workbench(workbench)
{
    setObjectName(QStringLiteral("recipesWorkspaceSplit"));

    if (m_panels.navigationToggle)
        connect(m_panels.navigationToggle, &QPushButton::toggled, this, &RecipesWorkspaceSplit::onNavigationToggled);
    if (m_panels.analysisToggle)
        connect(m_panels.analysisToggle, &QPushButton::toggled, this, &RecipesWorkspaceSplit::onAnalysisToggled);
    // Moves during the split's own sizing are ignored, so the profile takes in the user's drags
    // and not the applied values. The drag is captured before it is marked, so the profile already
    // holds it when the workbench writes.
    connect(m_panels.splitter, &QSplitter::splitterMoved, this, [this](int, int) {
        if (m_applyingSplitterSizes || m_applyingRatios)
            return;
        if (m_controller)
            m_controller->noteUserSplit();
        emit navigationWidthChanged();
        captureRatios();
        markChanged();
    });
}

void RecipesWorkspaceSplit::evaluateWidth()
{
    // Showing or hiding a panel can cause a resize that leads back here, and the flag stops that
    // from starting a second round inside the first.
    if (!m_controller || m_applyingPanelVisibility)
        return;
    const int width = workspaceWidth();
    if (width <= 0)
        return;
    m_controller->updateForWidth(width);
    applyPanelVisibility();
}

int RecipesWorkspaceSplit::workspaceWidth() const
{
    if (m_panels.splitter && m_panels.splitter->width() > 0)
        return m_panels.splitter->width();
    return std::max(0, m_host->width());
}

// Any workspace other than Recipe Lab uses the My Recipes profile.
int RecipesWorkspaceSplit::activeProfileKey() const
{
    return m_workbench->selection().workspace() == RecipeWorkspace::RecipeLab ? RecipesWorkspaceLayoutState::RecipeLab
                                                       : RecipesWorkspaceLayoutState::MyRecipes;
}

// Returns a reference into the workbench's layout state, so assigning through it changes what will
// be saved. Which profile it is depends on the selection at the time of the call, so fetch it anew
// after a workspace change.
RecipesWorkspaceProfile &RecipesWorkspaceSplit::activeProfile()
{
    return m_workbench->workspaceLayout().profile(RecipesWorkspaceLayoutState::Profile(activeProfileKey()));
}

void RecipesWorkspaceSplit::applyRatios(const RecipesWorkspaceProfile &profile)
{
    if (!m_panels.splitter)
        return;
    const int width = m_panels.splitter->width();
    if (width < kRatiosMinimumWidth)
        return;

    // Named and kept for the whole function, because the reference `ratios` below may refer to it.
    const RecipesWorkspaceProfile defaults;
    const bool valid = layoutRatiosValid(profile.navigationRatio, profile.editorRatio, profile.analysisRatio);
    const RecipesWorkspaceProfile &ratios = valid ? profile : defaults;
    // Dividing by the sum makes the shares add up to 1 even when the stored ratios are slightly
    // off. Shares of 0.2, 0.5 and 0.3 at 1200 px give 240 for navigation and 360 for analysis; the
    // editor takes what is left.
    const double sum = ratios.navigationRatio + ratios.editorRatio + ratios.analysisRatio;
    const int navigationFromRatio = std::max(kNavigationMinimum, roundedShare(width, ratios.navigationRatio / sum));
    const int analysisFromRatio = std::max(kAnalysisMinimum, roundedShare(width, ratios.analysisRatio / sum));

    // A remembered width wins unless it would leave no room for the other two panels.
    const int storedNavigation = profile.lastExpandedNavigationWidth;
    const int storedAnalysis = profile.lastExpandedAnalysisWidth;
    // At 1100 px a navigation width above 1100 - 420 - 360 = 320 is dropped. So is anything below
    // the minimum, including 0, which followResize uses to ask for the ratio width.
    const int navigation =
        storedNavigation < kNavigationMinimum || storedNavigation > width - kEditorMinimum - kAnalysisMinimum
            ? navigationFromRatio
            : storedNavigation;
    const int analysis =
        storedAnalysis < kAnalysisMinimum || storedAnalysis > width - kEditorMinimum - kNavigationMinimum
            ? analysisFromRatio
            : storedAnalysis;
    SplitWidths split = fitEditor(width, navigation, analysis);
    // The fit takes at most half the shortfall from navigation, so the editor can stay short when
    // analysis has little to spare. In that case the remembered widths are given up and the fit is
    // made again from the ratios.
    if (split.editor < kEditorMinimum || split.navigation < kNavigationMinimum || split.analysis < kAnalysisMinimum)
        split = fitEditor(width, navigationFromRatio, analysisFromRatio);

    // The former blocking state is put back afterwards, so a caller that had already blocked the
    // splitter keeps it blocked. The flags are cleared before splitApplied goes out, so its
    // receivers find the split at rest.
    const bool wasBlocked = m_panels.splitter->blockSignals(true);
    m_applyingRatios = true;
    m_applyingSplitterSizes = true;
    m_panels.splitter->setSizes({split.navigation, split.editor, split.analysis});
    m_applyingSplitterSizes = false;
    m_applyingRatios = false;
    m_panels.splitter->blockSignals(wasBlocked);
    emit splitApplied();
}

void RecipesWorkspaceSplit::captureRatios()
{
    if (!m_panels.splitter || !m_controller)
        return;
    // Sizes read halfway through the split's own changes are not the user's choice and would
    // overwrite the stored layout.
    if (m_applyingSplitterSizes || m_applyingPanelVisibility || m_applyingRatios)
        return;
    const int width = m_panels.splitter->width();
    const QList<int> sizes = m_panels.splitter->sizes();
    if (width <= 0 || sizes.size() != 3)
        return;

    RecipesWorkspaceProfile &profile = activeProfile();
    const bool navigationVisible = panelShown(m_panels.navigation);
    const bool analysisVisible = panelShown(m_panels.analysis);
    // A hidden panel counts with the width it will come back with.
    int navigation = sizes[0];
    if (!navigationVisible) {
        // The splitter reports 0 for a hidden panel; storing that would lose the panel's share.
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
    // A panel squeezed below its minimum in a narrow window does not replace the remembered width,
    // so it can still come back at a usable size.
    if (navigationVisible && navigation >= kNavigationMinimum)
        profile.lastExpandedNavigationWidth = navigation;
    if (analysisVisible && analysis >= kAnalysisMinimum)
        profile.lastExpandedAnalysisWidth = analysis;

    // The total can exceed the splitter's width, because a hidden panel's width is counted too.
    // With navigation hidden but remembered at 250, and 700 and 400 on screen, the total is 1350
    // and navigation's ratio about 0.185.
    const int total = navigation + sizes[1] + analysis;
    if (total > 0) {
        profile.navigationRatio = double(navigation) / total;
        profile.editorRatio = double(sizes[1]) / total;
        profile.analysisRatio = double(analysis) / total;
        // An extreme split, such as one with a panel dragged nearly shut, may fail the check; the
        // default ratios are then stored, while the remembered widths stay.
        if (!layoutRatiosValid(profile.navigationRatio, profile.editorRatio, profile.analysisRatio)) {
            const RecipesWorkspaceProfile defaults;
            profile.navigationRatio = defaults.navigationRatio;
            profile.editorRatio = defaults.editorRatio;
            profile.analysisRatio = defaults.analysisRatio;
        }
    }
    profile.navigationUserPinnedClosed = m_controller->navigationUserPinnedClosed();
    profile.analysisUserPinnedClosed = m_controller->analysisUserPinnedClosed();
}

void RecipesWorkspaceSplit::markChanged()
{
    // The workbench writes it: a change made just before the window closes is written by its flush.
    m_workbench->noteWorkspaceLayoutChanged(RecipesWorkspaceLayoutState::Profile(activeProfileKey()));
}

bool RecipesWorkspaceSplit::write()
{
    return m_workbench->saveWorkspaceLayout();
}

// Captures first, so the write includes the sizes now on screen.
bool RecipesWorkspaceSplit::flush()
{
    captureRatios();
    return write();
}

void RecipesWorkspaceSplit::tryApplyStoredRatios()
{
    // Returning without setting the flag below the minimum width lets a later resize or show try
    // again.
    if (m_storedRatiosApplied || !m_panels.splitter || m_panels.splitter->width() < kRatiosMinimumWidth)
        return;
    loadActiveProfile();
    m_storedRatiosApplied = true;
    if (m_controller)
        m_controller->noteRatiosApplied(m_panels.splitter->width());
}

void RecipesWorkspaceSplit::loadActiveProfile()
{
    // The splitter is sized first and the controller then receives the pins and widths. Below the
    // ratio minimum applyRatios does nothing, but the controller still gets its state.
    const RecipesWorkspaceProfile &profile = activeProfile();
    applyRatios(profile);
    if (m_controller) {
        m_controller->setProfileState(profile.navigationUserPinnedClosed, profile.analysisUserPinnedClosed,
                                             profile.lastExpandedNavigationWidth,
                                             profile.lastExpandedAnalysisWidth);
    }
}

void RecipesWorkspaceSplit::confirmReset(const RecipesTabPrompts &prompts)
{
    const bool lab = m_workbench && m_workbench->selection().workspace() == RecipeWorkspace::RecipeLab;
    UiDestructiveConfirmation confirmation;
    confirmation.title = RecipesWorkspaceSplit::tr("Reset Layout");
    confirmation.question = RecipesWorkspaceSplit::tr("Reset the Recipes workspace layout?");
    confirmation.impact = lab ? RecipesWorkspaceSplit::tr(
                                    "This resets the active Recipe Lab layout only. Recipe data is not changed.")
                              : RecipesWorkspaceSplit::tr(
                                    "This resets the active My Recipes layout only. Recipe data is not changed.");
    confirmation.confirmLabel = RecipesWorkspaceSplit::tr("Reset Layout");
    confirmation.cancelLabel = RecipesWorkspaceSplit::tr("Cancel");
    // An unset prompt counts as a refusal, so nothing is reset without a question having been
    // answered.
    if (!prompts.confirm || !prompts.confirm(confirmation))
        return;
    // The reset is finished before the signal and the toast, so receivers of layoutReset find the
    // new layout in place.
    reset();
    emit layoutReset();
    if (prompts.toast)
        prompts.toast(RecipesWorkspaceSplit::tr("Layout Reset"), ToastWidget::Success);
}

void RecipesWorkspaceSplit::reset()
{
    RecipesWorkspaceProfile &profile = activeProfile();
    profile = RecipesWorkspaceProfile();
    // The restore functions prefer the controller's remembered widths, so keeping them would bring
    // a reopened panel back at its size from before the reset.
    if (m_controller)
        m_controller->forgetExpandedWidths();
    // The write below saves only when a profile carries a change mark, so the mark must come
    // first.
    m_workbench->workspaceLayout().markChanged(RecipesWorkspaceLayoutState::Profile(activeProfileKey()));
    if (m_panels.splitter && m_panels.splitter->width() >= kRatiosMinimumWidth) {
        // Loading hands the default pins to the controller, and evaluating the width then shows or
        // hides the panels to match.
        loadActiveProfile();
        evaluateWidth();
    }
    // Captured once more because showing panels may have shifted the sizes after the ratios went
    // in.
    captureRatios();
    write();
}

void RecipesWorkspaceSplit::applyPanelVisibility()
{
    if (!m_controller || m_applyingPanelVisibility)
        return;
    // The controller settles its wishes for the current width class first; the two reads below
    // depend on it.
    m_controller->applyWidthClassVisibility();
    const bool wantAnalysis = m_controller->analysisVisible();
    const bool wantNavigation = m_controller->navigationVisible();
    const bool changeAnalysis = m_panels.analysis && wantAnalysis != panelShown(m_panels.analysis);
    const bool changeNavigation = m_panels.navigation && wantNavigation != panelShown(m_panels.navigation);

    if (changeAnalysis || changeNavigation) {
        // Stays set until both panels are done and their signals are sent, so a receiver that
        // calls back into evaluateWidth, captureRatios or this method changes nothing halfway.
        // Analysis goes first: when both panels reopen, navigation is fitted last and takes the
        // shown analysis panel into account.
        m_applyingPanelVisibility = true;
        if (changeAnalysis) {
            if (wantAnalysis)
                restoreAnalysisPanel();
            else
                hidePanel(m_panels.analysis, m_panels.analysisToggle, true);
            emit analysisPanelVisibilityChanged(wantAnalysis);
        }
        if (changeNavigation) {
            if (wantNavigation)
                restoreNavigationPanel();
            else
                hidePanel(m_panels.navigation, m_panels.navigationToggle, false);
            emit navigationPanelVisibilityChanged(wantNavigation);
        }
        m_applyingPanelVisibility = false;
    }
    // Refreshed even when no panel changed, since a new width alone can make a closed panel
    // showable or not, and a refused click must be undone on the button.
    updateNavigationToggle();
    updateAnalysisToggle();
}

void RecipesWorkspaceSplit::hidePanel(QWidget *panel, QWidget *toggle, bool analysis)
{
    if (!panel || panel->isHidden())
        return;
    // Must run while the panel is still shown and holds the focus.
    RecipesWorkspacePanels::transferFocusFromPanel(panel, toggle, m_panels.focusCandidates);
    if (m_panels.splitter && m_controller) {
        // Read before hiding, because the splitter reports 0 for a hidden panel. Index 0 is
        // navigation and index 2 analysis, the order used throughout this class.
        const QList<int> sizes = m_panels.splitter->sizes();
        if (sizes.size() == 3) {
            if (analysis)
                m_controller->rememberAnalysisWidth(sizes[2], kAnalysisMinimum);
            else
                m_controller->rememberNavigationWidth(sizes[0], kNavigationMinimum);
        }
    }
    {
        const QSignalBlocker blocker(m_panels.splitter);
        m_applyingSplitterSizes = true;
        // Any minimum is removed along with the panel; the restore functions set it again when the
        // panel reopens.
        panel->setMinimumWidth(0);
        panel->hide();
        m_applyingSplitterSizes = false;
    }
    if (analysis)
        emit analysisPanelHidden();
}

void RecipesWorkspaceSplit::restoreAnalysisPanel()
{
    if (!m_panels.splitter || !m_panels.analysis || !m_panels.analysis->isHidden())
        return;
    const bool wasBlocked = m_panels.splitter->blockSignals(true);
    m_applyingSplitterSizes = true;

    const bool navigationVisible = panelShown(m_panels.navigation);
    const int threshold = navigationVisible ? kBothPanelsThreshold : kAnalysisAloneThreshold;
    const int width = m_panels.splitter->width();
    // Set before show, so the layout that show causes already respects it. Below the threshold it
    // is 0, since the panels' minimums could not all be met.
    m_panels.analysis->setMinimumWidth(width > 0 && width < threshold ? 0 : kAnalysisMinimum);
    m_panels.analysis->show();

    // Read again because showing the panel can change the splitter's width.
    const int width2 = m_panels.splitter->width();
    const QList<int> sizes = m_panels.splitter->sizes();
    int navigation = 0;
    if (navigationVisible)
        navigation = std::max(kNavigationMinimum, sizes.isEmpty() ? kNavigationMinimum : sizes[0]);
    const int remembered = m_controller ? m_controller->lastExpandedAnalysisWidth() : -1;
    // Without a usable remembered width the panel gets 28 percent, for example 392 of 1400 px, but
    // at least its minimum.
    int analysis = remembered >= kAnalysisMinimum ? remembered : std::max(kAnalysisMinimum, width2 * 28 / 100);
    // Caps the width at what navigation and the editor's minimum leave. At 1100 px with navigation
    // at 220, a remembered 500 becomes 460 and the editor gets exactly 420.
    analysis = std::max(kAnalysisMinimum,
                        std::min(analysis, std::max(width2 - navigation - kEditorMinimum, kAnalysisMinimum)));
    int editor = width2 - navigation - analysis;
    if (editor < kEditorMinimum) {
        const int take = std::min(kEditorMinimum - editor, analysis - kAnalysisMinimum);
        analysis -= take;
        editor += take;
    }
    // Navigation gives way once analysis is at its minimum. At 1000 px with navigation at 260 the
    // editor would get 380; navigation gives 40, ending at 220, 420, 360.
    if (editor < kEditorMinimum && navigationVisible) {
        const int take = std::min(kEditorMinimum - editor, navigation - kNavigationMinimum);
        navigation -= take;
        editor += take;
    }
    // Too narrow for the minimums: they are dropped and the splitter shares out the space itself,
    // so the widths computed above go unused.
    if (width2 < threshold) {
        m_panels.analysis->setMinimumWidth(0);
        if (m_panels.editor)
            m_panels.editor->setMinimumWidth(0);
        if (navigationVisible)
            m_panels.navigation->setMinimumWidth(0);
    } else {
        m_panels.splitter->setSizes({navigation, editor, analysis});
    }

    // The receivers of the next signal see the sizing flag already cleared, but the splitter stays
    // blocked until they return.
    m_applyingSplitterSizes = false;
    emit analysisPanelRestored();
    m_panels.splitter->blockSignals(wasBlocked);
}

// Mirrors restoreAnalysisPanel with the roles swapped: here navigation is fitted into the room
// that analysis and the editor's minimum leave.
void RecipesWorkspaceSplit::restoreNavigationPanel()
{
    if (!m_panels.splitter || !m_panels.navigation || !m_panels.navigation->isHidden())
        return;
    const bool wasBlocked = m_panels.splitter->blockSignals(true);
    m_applyingSplitterSizes = true;

    const bool analysisVisible = panelShown(m_panels.analysis);
    const int threshold = analysisVisible ? kBothPanelsThreshold : kNavigationAloneThreshold;
    const int width = m_panels.splitter->width();
    m_panels.navigation->setMinimumWidth(width > 0 && width < threshold ? 0 : kNavigationMinimum);
    m_panels.navigation->show();

    const int width2 = m_panels.splitter->width();
    const QList<int> sizes = m_panels.splitter->sizes();
    const int remembered = m_controller ? m_controller->lastExpandedNavigationWidth() : -1;
    // The default share is 17 percent, for example 238 of 1400 px.
    int navigation =
        remembered >= kNavigationMinimum ? remembered : std::max(kNavigationMinimum, width2 * 17 / 100);
    int analysis = 0;
    if (analysisVisible) {
        analysis = sizes.size() >= 3 ? sizes[2] : kAnalysisMinimum;
        // An analysis panel reported below its minimum, as after a narrow window, is planned at 28
        // percent instead.
        if (analysis < kAnalysisMinimum)
            analysis = std::max(kAnalysisMinimum, width2 * 28 / 100);
    }
    // At 1100 px with analysis at 400, a remembered 320 is cut to 280 and the editor keeps 420.
    navigation = std::max(kNavigationMinimum,
                          std::min(navigation, std::max(width2 - analysis - kEditorMinimum, kNavigationMinimum)));
    int editor = width2 - navigation - analysis;
    if (editor < kEditorMinimum) {
        const int take = std::min(kEditorMinimum - editor, navigation - kNavigationMinimum);
        navigation -= take;
        editor += take;
    }
    // At 1000 px with analysis at 400, navigation needs its 220 and the editor would get 380, so
    // analysis gives 40 and ends at its 360.
    if (editor < kEditorMinimum && analysisVisible) {
        const int take = std::min(kEditorMinimum - editor, analysis - kAnalysisMinimum);
        analysis -= take;
        editor += take;
    }
    if (width2 < threshold) {
        m_panels.navigation->setMinimumWidth(0);
        if (m_panels.editor)
            m_panels.editor->setMinimumWidth(0);
        if (analysisVisible)
            m_panels.analysis->setMinimumWidth(0);
    } else {
        m_panels.splitter->setSizes({navigation, editor, analysis});
    }

    m_applyingSplitterSizes = false;
    emit navigationPanelRestored();
    m_panels.splitter->blockSignals(wasBlocked);
}

void RecipesWorkspaceSplit::onNavigationToggled(bool checked)
{
    if (!m_controller || m_applyingPanelVisibility || m_applyingRatios)
        return;
    // The click has already flipped the button. When the controller does not apply the request,
    // the refresh sets the button back to the panel's real state, with its signals blocked so this
    // handler is not entered again.
    if (m_controller->requestNavigationVisible(checked, workspaceWidth()) != Controller::Applied) {
        updateNavigationToggle();
        return;
    }
    // The panel changes first, so the capture reads the new sizes and pins; the mark then
    // announces a finished profile.
    applyPanelVisibility();
    captureRatios();
    markChanged();
}

void RecipesWorkspaceSplit::onAnalysisToggled(bool checked)
{
    if (!m_controller || m_applyingPanelVisibility || m_applyingRatios)
        return;
    if (m_controller->requestAnalysisVisible(checked, workspaceWidth()) != Controller::Applied) {
        updateAnalysisToggle();
        return;
    }
    applyPanelVisibility();
    captureRatios();
    markChanged();
}

// A missing toggle button is allowed here, as the called function returns at once for null.
void RecipesWorkspaceSplit::updateAnalysisToggle()
{
    if (m_controller)
        RecipesWorkspacePanels::updateAnalysisPanelToggle(m_panels.analysisToggle, *m_controller,
                                                          workspaceWidth());
}

void RecipesWorkspaceSplit::updateNavigationToggle()
{
    if (m_controller)
        RecipesWorkspacePanels::updateNavigationPanelToggle(m_panels.navigationToggle, *m_controller,
                                                            workspaceWidth());
}

void RecipesWorkspaceSplit::followResize(bool hostVisible)
{
    // The host may be shown before it has its width: the first resize past the minimum applies the ratios.
    if (!m_storedRatiosApplied && hostVisible)
        tryApplyStoredRatios();
    // Until the user sets their own split, the profile's ratios follow the window.
    const int splitterWidth = workspaceWidth();
    // Both side panels must be shown, because the ratios divide the width among three panels.
    if (m_storedRatiosApplied && m_controller && !m_applyingPanelVisibility
        && m_controller->ratiosWantWidth(splitterWidth) && panelShown(m_panels.navigation)
        && panelShown(m_panels.analysis)) {
        m_controller->noteRatiosApplied(splitterWidth);
        // The remembered widths belong to the former window width; its ratios carry over.
        RecipesWorkspaceProfile profile = activeProfile();
        // Zero lies below both minimums, so applyRatios falls back to the ratios. The profile is a
        // copy, so the stored widths are left as they are.
        profile.lastExpandedNavigationWidth = 0;
        profile.lastExpandedAnalysisWidth = 0;
        applyRatios(profile);
    }
}

void RecipesWorkspaceSplit::followShow()
{
    if (!m_storedRatiosApplied)
        tryApplyStoredRatios();
    else
        emit navigationWidthChanged();

    // Read after the ratios had their chance; the same value serves the width class and the panel
    // minimums below.
    const int width = workspaceWidth();
    if (m_controller && !m_applyingPanelVisibility) {
        if (width > 0)
            m_controller->updateForWidth(width);
        // Runs even without a width, so the panels still follow the controller's current wishes.
        applyPanelVisibility();
    }
    if (m_panels.splitter && m_panels.editor && width > 0) {
        // Comes last because the minimums depend on which side panels the step above left shown.
        RecipesWorkspacePanels::applyPanelMinimumWidths(m_panels.splitter, m_panels.navigation, m_panels.editor,
                                                        m_panels.analysis, width, panelShown(m_panels.navigation),
                                                        panelShown(m_panels.analysis));
    }
}
