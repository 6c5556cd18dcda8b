#pragma once

#include <QList>

class QAbstractButton;
class QScrollArea;
class QSplitter;
class QWidget;
class RecipesWorkspaceController;

/**
 * Widget steps of the recipes tab's three-panel workspace that follow the
 * workspace controller's state: panel minimum widths, the navigation
 * sidebar's width, keyboard focus before a panel hides, and the two panel
 * toggle buttons. The tab's members of the same names forward here with its
 * own widgets. GUI thread only.
 */
namespace RecipesWorkspacePanels {

/**
 * Sets the panels' minimum widths for a workspace `workspaceWidth` px wide
 * (nothing when it is not positive or the splitter or editor is missing):
 * when the visible panels' minimums (navigation 220, editor 420, analysis 360)
 * do not fit, all three minimums become 0 so the splitter can still shrink;
 * otherwise the editor and each visible side panel get their minimum. The
 * splitter emits nothing meanwhile, so no layout save is triggered.
 */
void applyPanelMinimumWidths(QSplitter *splitter, QWidget *navigation, QWidget *editor, QWidget *analysis,
                             int workspaceWidth, bool navigationVisible, bool analysisVisible);

/**
 * Fits the sidebar's content to the scroll area's viewport (at least 1 px)
 * and pins its horizontal scroll bar to 0..0, so the navigation panel never
 * scrolls sideways. Nothing without a content widget.
 */
void syncSidebarContentWidth(QScrollArea *area);

/**
 * Moves keyboard focus out of `panel` before it is hidden, so focus never
 * sits in an invisible widget: to `fallback` (the panel's own toggle, which
 * brings it back) when that exists and is enabled, else to the first existing
 * widget of `candidates`. Nothing when focus is elsewhere.
 */
void transferFocusFromPanel(QWidget *panel, QWidget *fallback, const QList<QWidget *> &candidates);

/** Checked state, enablement, tool tip and accessible description of the analysis toggle. */
void updateAnalysisPanelToggle(QAbstractButton *button, const RecipesWorkspaceController &controller,
                               int workspaceWidth);

/** The same for the navigation toggle. */
void updateNavigationPanelToggle(QAbstractButton *button, const RecipesWorkspaceController &controller,
                                 int workspaceWidth);

} // namespace RecipesWorkspacePanels
