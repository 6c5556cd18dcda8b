#pragma once

#include <QMetaType>
#include <QObject>

/** Width class of the recipes workspace; wider classes leave more side panels open. */
enum class RecipesWorkspaceMode : int {
    Wide = 0,     ///< 1320 px or more on first evaluation: all panels
    Standard = 1, ///< 1080 to 1319 px: all panels
    Narrow = 2,   ///< 840 to 1079 px: no analysis panel
    Compact = 3,  ///< below 840 px: editor only
};
Q_DECLARE_METATYPE(RecipesWorkspaceMode)

/**
 * Decides which side panels of the recipes tab's three-panel splitter may be
 * open at the current workspace width, remembers the user's own closings and
 * the last open widths, and reports every change by a signal. It touches no
 * widget: the tab shows, hides and sizes the panels from this state.
 *
 * Classes change with hysteresis, so a window dragged across a threshold does
 * not flicker between two layouts. GUI thread only.
 */
class RecipesWorkspaceController : public QObject
{
    Q_OBJECT
public:
    /** Result of a panel request from a toggle button. */
    enum PanelRequestResult : int {
        Applied = 0,             ///< the request changed or confirmed the panel state
        Unchanged = 1,           ///< the panel already is in the requested state
        TooNarrow = 2,           ///< the workspace is narrower than the panel's show threshold
        RefusedByWidthClass = 3, ///< the current width class hides this panel
    };

    static constexpr int kNavigationMinimumWidth = 220;
    static constexpr int kEditorMinimumWidth = 420;
    static constexpr int kAnalysisMinimumWidth = 360;
    /** Narrowest workspace in which a request may open the analysis panel. */
    static constexpr int kAnalysisShowWidth = 1034;
    /** Narrowest workspace in which a request may open the navigation panel. */
    static constexpr int kNavigationShowWidth = 680;
    /** Stored splitter ratios are applied only to a splitter at least this wide. */
    static constexpr int kStoredRatiosMinimumWidth = 1000;

    explicit RecipesWorkspaceController(QObject *parent = nullptr);

    /**
     * Evaluates the width class for `width` pixels; true when the class changed
     * (always on the first positive width). A width ≤ 0 or equal to the last one
     * changes nothing. Emits `modeChanged` once per change.
     */
    bool updateForWidth(int width);

    /** Recomputes both visibility flags from the class and the pins; no-op before the first width. */
    void applyWidthClassVisibility();

    /** A toggle request for the analysis panel at `width`; returns a `PanelRequestResult`. */
    int requestAnalysisVisible(bool show, int width);
    /** A toggle request for the navigation panel at `width`; returns a `PanelRequestResult`. */
    int requestNavigationVisible(bool show, int width);

    /**
     * Loads one workspace profile: both pins, auto-hidden flags cleared, widths
     * below the panel minimums (220 navigation, 360 analysis) as -1 (none).
     * Visibility, class and last width stay.
     */
    void setProfileState(bool navigationUserPinnedClosed, bool analysisUserPinnedClosed,
                         int lastExpandedNavigationWidth, int lastExpandedAnalysisWidth);

    /** Keeps `width` as the last open analysis width when it is at least `minimum`. */
    void rememberAnalysisWidth(int width, int minimum);
    /** Keeps `width` as the last open navigation width when it is at least `minimum`. */
    void rememberNavigationWidth(int width, int minimum);
    /** Both remembered widths become -1. */
    void forgetExpandedWidths();

    /**
     * Notes that the profile's ratios were applied to a splitter `width` px
     * wide. Until the user drags a splitter handle, a window resize applies
     * them again (see `ratiosWantWidth`), so a window that opens larger than
     * the screen and is fitted to it keeps the editor its share.
     */
    void noteRatiosApplied(int width);
    /** The user set their own split: from now on window resizes leave it to the splitter. */
    void noteUserSplit() { m_userSplit = true; }
    /** True when the ratios should be applied again for a splitter now `width` px wide. */
    bool ratiosWantWidth(int width) const;
    bool userSplit() const { return m_userSplit; }

    static bool canShowAnalysisAtWidth(int width) { return width >= kAnalysisShowWidth; }
    static bool canShowNavigationAtWidth(int width) { return width >= kNavigationShowWidth; }
    static bool widthClassHidesAnalysis(int widthClass) { return widthClass == 2 || widthClass == 3; }
    static bool widthClassHidesNavigation(int widthClass) { return widthClass == 3; }

    RecipesWorkspaceMode widthClass() const { return m_widthClass; }
    bool hasWidthClass() const { return m_hasWidthClass; }
    int lastWidth() const { return m_lastWidth; }
    bool analysisVisible() const { return m_analysisVisible; }
    bool analysisUserPinnedClosed() const { return m_analysisUserPinnedClosed; }
    bool analysisAutoHidden() const { return m_analysisAutoHidden; }
    bool navigationVisible() const { return m_navigationVisible; }
    bool navigationUserPinnedClosed() const { return m_navigationUserPinnedClosed; }
    bool navigationAutoHidden() const { return m_navigationAutoHidden; }
    /** Pixels, -1 when none. */
    int lastExpandedAnalysisWidth() const { return m_lastExpandedAnalysisWidth; }
    /** Pixels, -1 when none. */
    int lastExpandedNavigationWidth() const { return m_lastExpandedNavigationWidth; }

signals:
    void modeChanged(RecipesWorkspaceMode mode);
    void analysisVisibilityChanged(bool visible);
    void navigationVisibilityChanged(bool visible);

private:
    void setAnalysisVisible(bool visible);
    void setNavigationVisible(bool visible);

    RecipesWorkspaceMode m_widthClass = RecipesWorkspaceMode::Wide;
    bool m_hasWidthClass = false;
    int m_lastWidth = -1;
    bool m_analysisVisible = true;
    bool m_analysisUserPinnedClosed = false;
    bool m_analysisAutoHidden = false;
    bool m_navigationVisible = true;
    bool m_navigationUserPinnedClosed = false;
    bool m_navigationAutoHidden = false;
    int m_lastExpandedAnalysisWidth = -1;
    int m_lastExpandedNavigationWidth = -1;
    bool m_userSplit = false;
    /** The splitter width the ratios were last applied to; 0 before the first time. */
    int m_ratiosWidth = 0;
};
