/*
 * Sorts the workspace width into four classes and works out from the class and the user's own
 * closings which side panels are open. `updateForWidth` changes only the class; the panels follow
 * once the caller runs `applyWidthClassVisibility`. Toggle requests change the same visibility
 * flags, but opening is refused where the class or the width forbids it. The remembered panel
 * widths and the ratio width are kept for the caller and do not affect visibility.
 */
#include "ui/recipes/workspaces/RecipesWorkspaceController.h"

namespace {

// The first width has no class to hold on to, so the plain edges apply: 1300 starts as Standard,
// while a workspace that is already Wide stays Wide at 1300.
RecipesWorkspaceMode firstClassFor(int width)
{
    if (width >= 1320)
        return RecipesWorkspaceMode::Wide;
    if (width >= 1080)
        return RecipesWorkspaceMode::Standard;
    if (width >= 840)
        return RecipesWorkspaceMode::Narrow;
    return RecipesWorkspaceMode::Compact;
}

// Each class has its own entry thresholds: leaving a class needs a clear step
// past its edge, so widths around a threshold keep the current class.
RecipesWorkspaceMode nextClassFor(RecipesWorkspaceMode current, int width)
{
    switch (current) {
    case RecipesWorkspaceMode::Wide:
        if (width >= 1280)
            return current;
        break;
    case RecipesWorkspaceMode::Standard:
        if (width >= 1040 && width < 1320)
            return current;
        break;
    case RecipesWorkspaceMode::Narrow:
        if (width >= 820 && width < 1080)
            return current;
        break;
    case RecipesWorkspaceMode::Compact:
        if (width < 860)
            return current;
        break;
    }
    // Reached only when the current class has let go. The edges now depend on the side the width
    // comes from: 1050 is Standard coming from Wide, but Narrow coming from Compact.
    const bool fromWideSide = current == RecipesWorkspaceMode::Wide || current == RecipesWorkspaceMode::Standard;
    if (width >= 1320)
        return RecipesWorkspaceMode::Wide;
    if (width >= (fromWideSide ? 1040 : 1080))
        return RecipesWorkspaceMode::Standard;
    // Compact holds on below 860, so coming from there this edge is already met; from the wider
    // classes Narrow reaches down to 820.
    if (width >= (current == RecipesWorkspaceMode::Compact ? 860 : 820))
        return RecipesWorkspaceMode::Narrow;
    return RecipesWorkspaceMode::Compact;
}

} // namespace

RecipesWorkspaceController::RecipesWorkspaceController(QObject *parent) : QObject(parent)
{
    // Lets the mode travel as a signal argument through queued connections.
    qRegisterMetaType<RecipesWorkspaceMode>("RecipesWorkspaceMode");
}

bool RecipesWorkspaceController::updateForWidth(int width)
{
    if (width <= 0 || width == m_lastWidth)
        return false;
    // Kept even when the class stays the same, so a repeated width returns early.
    m_lastWidth = width;
    if (!m_hasWidthClass) {
        // Announced even if the result is Wide, the member's initial value, so listeners get a
        // first mode in any case.
        m_widthClass = firstClassFor(width);
        m_hasWidthClass = true;
        emit modeChanged(m_widthClass);
        return true;
    }
    const RecipesWorkspaceMode next = nextClassFor(m_widthClass, width);
    if (next == m_widthClass)
        return false;
    // Stored before the signal, so a slot that reads `widthClass` sees the new class.
    m_widthClass = next;
    emit modeChanged(m_widthClass);
    return true;
}

void RecipesWorkspaceController::applyWidthClassVisibility()
{
    if (!m_hasWidthClass)
        return;
    // The class checks compare plain numbers, so the enumerator values 2 and 3 must keep meaning
    // Narrow and Compact.
    const int cls = static_cast<int>(m_widthClass);
    m_analysisAutoHidden = widthClassHidesAnalysis(cls);
    // The pin is read but not changed: a panel hidden by the class returns when the width grows,
    // one the user closed stays closed.
    setAnalysisVisible(!m_analysisAutoHidden && !m_analysisUserPinnedClosed);
    m_navigationAutoHidden = widthClassHidesNavigation(cls);
    setNavigationVisible(!m_navigationAutoHidden && !m_navigationUserPinnedClosed);
}

int RecipesWorkspaceController::requestAnalysisVisible(bool show, int width)
{
    // Asking to hide a panel the class has already hidden ends here and sets no pin, so the panel
    // can still return on widening.
    if (show == m_analysisVisible)
        return Unchanged;
    if (show) {
        // The class is asked before the width: Narrow can last up to 1079 px, so a request at 1050
        // px is refused although it passes the 1034 px threshold.
        if (widthClassHidesAnalysis(static_cast<int>(m_widthClass)))
            return RefusedByWidthClass;
        if (!canShowAnalysisAtWidth(width))
            return TooNarrow;
        m_analysisUserPinnedClosed = false;
        m_analysisAutoHidden = false;
        setAnalysisVisible(true);
        return Applied;
    }
    // The pin records that the user closed the panel, which keeps `applyWidthClassVisibility` from
    // opening it again.
    m_analysisUserPinnedClosed = true;
    m_analysisAutoHidden = false;
    setAnalysisVisible(false);
    return Applied;
}

int RecipesWorkspaceController::requestNavigationVisible(bool show, int width)
{
    if (show == m_navigationVisible)
        return Unchanged;
    if (show) {
        // Only Compact hides the navigation, so in Narrow a request can open it while the analysis
        // panel is refused.
        if (widthClassHidesNavigation(static_cast<int>(m_widthClass)))
            return RefusedByWidthClass;
        if (!canShowNavigationAtWidth(width))
            return TooNarrow;
        m_navigationUserPinnedClosed = false;
        m_navigationAutoHidden = false;
        setNavigationVisible(true);
        return Applied;
    }
    m_navigationUserPinnedClosed = true;
    m_navigationAutoHidden = false;
    setNavigationVisible(false);
    return Applied;
}

void RecipesWorkspaceController::setProfileState(bool navigationUserPinnedClosed, bool analysisUserPinnedClosed,
                                                 int lastExpandedNavigationWidth, int lastExpandedAnalysisWidth)
{
    // The loaded pins reach the panels at the next `applyWidthClassVisibility`.
    m_navigationUserPinnedClosed = navigationUserPinnedClosed;
    m_analysisUserPinnedClosed = analysisUserPinnedClosed;
    m_navigationAutoHidden = false;
    m_analysisAutoHidden = false;
    m_lastExpandedNavigationWidth =
        lastExpandedNavigationWidth < kNavigationMinimumWidth ? -1 : lastExpandedNavigationWidth;
    m_lastExpandedAnalysisWidth = lastExpandedAnalysisWidth < kAnalysisMinimumWidth ? -1 : lastExpandedAnalysisWidth;
}

void RecipesWorkspaceController::rememberAnalysisWidth(int width, int minimum)
{
    // A smaller width leaves the earlier value in place, so a collapsed panel reporting 0 against
    // a positive minimum does not erase it.
    if (width >= minimum)
        m_lastExpandedAnalysisWidth = width;
}

void RecipesWorkspaceController::rememberNavigationWidth(int width, int minimum)
{
    if (width >= minimum)
        m_lastExpandedNavigationWidth = width;
}

void RecipesWorkspaceController::forgetExpandedWidths()
{
    m_lastExpandedAnalysisWidth = -1;
    m_lastExpandedNavigationWidth = -1;
}

void RecipesWorkspaceController::setAnalysisVisible(bool visible)
{
    // Signals go out only for real changes, and a slot that requests the same state again does not
    // cause a loop.
    if (visible == m_analysisVisible)
        return;
    m_analysisVisible = visible;
    emit analysisVisibilityChanged(visible);
}

void RecipesWorkspaceController::setNavigationVisible(bool visible)
{
    if (visible == m_navigationVisible)
        return;
    m_navigationVisible = visible;
    emit navigationVisibilityChanged(visible);
}

void RecipesWorkspaceController::noteRatiosApplied(int width)
{
    m_ratiosWidth = width;
}

bool RecipesWorkspaceController::ratiosWantWidth(int width) const
{
    // With ratios applied at 1600 px, a resize to 1200 asks for them again; 900 is below the 1000
    // px minimum, and 1600 itself needs nothing. Before the first application the stored width is
    // 0, which gives false.
    return !m_userSplit && m_ratiosWidth > 0 && width >= kStoredRatiosMinimumWidth && width != m_ratiosWidth;
}
