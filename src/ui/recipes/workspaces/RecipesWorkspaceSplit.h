#pragma once

#include <QList>
#include <QObject>

class QPushButton;
class QSplitter;
class QWidget;
class RecipeWorkbench;
class RecipesWorkspaceController;
struct RecipesTabPrompts;
struct RecipesWorkspaceProfile;

/**
 * The Recipes tab's three-panel split: sizes the splitter from the layout
 * profile of the shown workspace (kept by the workbench), captures the user's
 * split into it, shows and hides the side panels as the workspace controller
 * wants them at the current width class, and hands each change to the
 * workbench, which writes it 400 ms after the last one. Object name
 * "recipesWorkspaceSplit".
 */
class RecipesWorkspaceSplit : public QObject
{
    Q_OBJECT

public:
    /** The widgets the split arranges (not owned). */
    struct Panels
    {
        QSplitter *splitter = nullptr;
        QWidget *navigation = nullptr;
        QWidget *editor = nullptr;
        QWidget *analysis = nullptr;
        QPushButton *navigationToggle = nullptr;
        QPushButton *analysisToggle = nullptr;
        /** Where the keyboard focus goes from a panel that hides, in this order. */
        QList<QWidget *> focusCandidates;
    };

    /**
     * A split of `panels` inside `host` (whose width counts while the splitter
     * has none) over `controller` and the workbench's layout state; `host` is
     * the parent. Connects the toggles, the splitter and the controller.
     */
    RecipesWorkspaceSplit(QWidget *host, const Panels &panels, RecipesWorkspaceController *controller,
                          RecipeWorkbench *workbench);

    /** The splitter's width, else the host's, else 0. */
    int workspaceWidth() const;
    /** The layout profile of the shown workspace. */
    RecipesWorkspaceProfile &activeProfile();
    /** Whether the stored split reached the splitter (once it was 1000 px wide). */
    bool storedRatiosApplied() const { return m_storedRatiosApplied; }
    /** Set while the split itself sizes the splitter, shows or hides panels or applies ratios. */
    bool applyingSizes() const { return m_applyingSplitterSizes || m_applyingPanelVisibility || m_applyingRatios; }

    /**
     * "Reset Layout": asks through `prompts` whether to reset the shown workspace's
     * layout profile (`reset`); on yes resets it, sends `layoutReset` and shows the
     * "Layout Reset" toast. Nothing without the confirmation prompt.
     */
    void confirmReset(const RecipesTabPrompts &prompts);

    /** Sizes the splitter from `profile` (nothing below 1000 px), keeping every panel at its minimum. */
    void applyRatios(const RecipesWorkspaceProfile &profile);
    /** Stores the splitter's shares, open widths and the controller's pins into the active profile. */
    void captureRatios();
    /** The user changed the layout: the workbench marks the active profile and restarts its 400 ms write. */
    void markChanged();
    /** Saves the layout when a profile carries a change mark; false (marks kept) when the write failed. */
    bool write();
    /** Captures the splitter and writes now (a pending write with it); the write's result. */
    bool flush();
    /** Applies the active profile once the splitter is at least 1000 px wide; once per split. */
    void tryApplyStoredRatios();
    /** The active profile's split reaches the splitter (from 1000 px), its pins and open widths the controller. */
    void loadActiveProfile();
    /** The active profile back to its defaults, applied and written at once. */
    void reset();
    /**
     * The controller takes the workspace width's class and the side panels
     * follow it; nothing without a width or while panels are being shown or hidden.
     */
    void evaluateWidth();
    /** Shows or hides the side panels as the controller wants them at the current width class. */
    void applyPanelVisibility();
    /** Hides a side panel: focus out, width remembered, minimum width 0. */
    void hidePanel(QWidget *panel, QWidget *toggle, bool analysis);
    /** Re-opens the hidden analysis panel with its remembered (else a default) width. */
    void restoreAnalysisPanel();
    /** Re-opens the hidden navigation panel with its remembered (else a default) width. */
    void restoreNavigationPanel();

    /** The host was resized: the first resize past the minimum applies the stored split, else the ratios follow. */
    void followResize(bool hostVisible);
    /**
     * The host was shown: the stored split (or, when already applied, a
     * `splitApplied`), the width class and the panels' minimum widths.
     */
    void followShow();

signals:
    /** The user confirmed "Reset Layout" and the profile was reset: the panes scroll back to their tops. */
    void layoutReset();
    /** The panels' widths were set from a profile: the sidebar content and the information column follow. */
    void splitApplied();
    /** The user dragged the split: the sidebar content follows. */
    void navigationWidthChanged();
    /** The analysis panel went (its width is no longer the sidebar's to share). */
    void analysisPanelHidden();
    /** The analysis panel came back, sized; sent while the splitter's signals are still blocked. */
    void analysisPanelRestored();
    /** The navigation panel came back, sized. */
    void navigationPanelRestored();
    void analysisPanelVisibilityChanged(bool visible);
    void navigationPanelVisibilityChanged(bool visible);

private:
    int activeProfileKey() const;
    void onNavigationToggled(bool checked);
    void onAnalysisToggled(bool checked);
    void updateAnalysisToggle();
    void updateNavigationToggle();

    QWidget *m_host = nullptr;
    Panels m_panels;
    RecipesWorkspaceController *m_controller = nullptr;
    RecipeWorkbench *m_workbench = nullptr;
    bool m_storedRatiosApplied = false;
    bool m_applyingSplitterSizes = false;
    bool m_applyingPanelVisibility = false;
    bool m_applyingRatios = false;
};
