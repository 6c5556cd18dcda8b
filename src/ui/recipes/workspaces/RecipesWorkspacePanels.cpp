/*
 * Carries out widget changes for a workspace of navigation, editor and analysis panels from the
 * state and widths its callers pass in. The functions keep no state of their own, so each call can
 * be repeated after a resize or a visibility change. Both toggle functions work out whether their
 * panel could be shown and hand that to one shared helper. That helper, the splitter function and
 * the scroll bar step block widget signals while they write, so a programmatic change is not taken
 * for user input.
 */
#include "ui/recipes/workspaces/RecipesWorkspacePanels.h"

#include "ui/recipes/workspaces/RecipesWorkspaceController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>

#include <algorithm>

namespace {

// Gives the free functions a tr() whose context equals the one in the QT_TRANSLATE_NOOP marks
// below; if the two names differ, the lookups find no translation.
struct RecipesWorkspacePanelsText
{
    Q_DECLARE_TR_FUNCTIONS(RecipesWorkspacePanels)
};

// The two constants below fill these fields by position, so a reordered field would silently put a
// text in the wrong place.
struct ToggleTexts
{
    const char *hide;
    const char *expanded;
    const char *show;
    const char *widen;
    const char *collapsed;
};

// The texts are marked here for extraction and translated at each lookup, so a toggle update picks
// up the language then installed.
const ToggleTexts kAnalysisTexts{
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Hide analysis"),
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Analysis panel expanded"),
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Show analysis"),
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Widen the workspace to show analysis"),
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Analysis panel collapsed")};

const ToggleTexts kNavigationTexts{
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Hide navigation"),
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Navigation panel expanded"),
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Show navigation"),
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Widen the workspace to show navigation"),
    QT_TRANSLATE_NOOP("RecipesWorkspacePanels", "Navigation panel collapsed")};

QString trTab(const char *text)
{
    return RecipesWorkspacePanelsText::tr(text);
}

void updateToggle(QAbstractButton *button, bool visible, bool showable, const ToggleTexts &texts)
{
    // setChecked would otherwise emit toggled, which the split handles as a user's request to show
    // or hide the panel.
    const QSignalBlocker blocker(button);
    button->setChecked(visible);
    // An open panel can be closed at any width; a closed one needs room, and without it the
    // disabled button's tip says to widen the workspace.
    button->setEnabled(visible || showable);
    const char *tip = visible ? texts.hide : (showable ? texts.show : texts.widen);
    button->setToolTip(trTab(tip));
    button->setAccessibleDescription(trTab(visible ? texts.expanded : texts.collapsed));
}

} // namespace

namespace RecipesWorkspacePanels {

void applyPanelMinimumWidths(QSplitter *splitter, QWidget *navigation, QWidget *editor, QWidget *analysis,
                             int workspaceWidth, bool navigationVisible, bool analysisVisible)
{
    if (!splitter || !editor || workspaceWidth <= 0)
        return;
    // With navigation alone visible this comes to 220 + 420 = 640, so a 700 px workspace keeps its
    // minimums; with both side panels it is 1000 and the same 700 px sets them to 0.
    int needed = RecipesWorkspaceController::kEditorMinimumWidth;
    if (navigationVisible)
        needed += RecipesWorkspaceController::kNavigationMinimumWidth;
    if (analysisVisible)
        needed += RecipesWorkspaceController::kAnalysisMinimumWidth;

    const QSignalBlocker blocker(splitter);
    if (workspaceWidth < needed) {
        for (QWidget *panel : {navigation, editor, analysis}) {
            if (panel)
                panel->setMinimumWidth(0);
        }
        return;
    }
    if (navigation && navigationVisible)
        navigation->setMinimumWidth(RecipesWorkspaceController::kNavigationMinimumWidth);
    editor->setMinimumWidth(RecipesWorkspaceController::kEditorMinimumWidth);
    if (analysis && analysisVisible)
        analysis->setMinimumWidth(RecipesWorkspaceController::kAnalysisMinimumWidth);
}

void syncSidebarContentWidth(QScrollArea *area)
{
    QWidget *content = area ? area->widget() : nullptr;
    if (!content)
        return;
    const int width = std::max(1, area->viewport()->width());
    // A leftover minimum wider than the viewport would overrule the new maximum, so it is cleared
    // first.
    content->setMinimumWidth(0);
    content->setMaximumWidth(width);
    if (content->width() != width)
        content->resize(width, content->height());
    QScrollBar *bar = area->horizontalScrollBar();
    const QSignalBlocker blocker(bar);
    bar->setRange(0, 0);
    bar->setValue(0);
}

void transferFocusFromPanel(QWidget *panel, QWidget *fallback, const QList<QWidget *> &candidates)
{
    if (!panel)
        return;
    QWidget *focused = QApplication::focusWidget();
    // isAncestorOf does not count the widget itself, hence the separate comparison with the panel.
    if (!focused || (focused != panel && !panel->isAncestorOf(focused)))
        return;
    QWidget *target = fallback && fallback->isEnabled() ? fallback : nullptr;
    if (!target) {
        const auto found = std::find_if(candidates.cbegin(), candidates.cend(), [](QWidget *w) { return w; });
        target = found != candidates.cend() ? *found : nullptr;
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void updateAnalysisPanelToggle(QAbstractButton *button, const RecipesWorkspaceController &controller,
                               int workspaceWidth)
{
    if (!button)
        return;
    // Both the width class and the actual width must allow the panel.
    const bool showable =
        !RecipesWorkspaceController::widthClassHidesAnalysis(static_cast<int>(controller.widthClass()))
        && RecipesWorkspaceController::canShowAnalysisAtWidth(workspaceWidth);
    updateToggle(button, controller.analysisVisible(), showable, kAnalysisTexts);
}

void updateNavigationPanelToggle(QAbstractButton *button, const RecipesWorkspaceController &controller,
                                 int workspaceWidth)
{
    if (!button)
        return;
    const bool showable =
        !RecipesWorkspaceController::widthClassHidesNavigation(static_cast<int>(controller.widthClass()))
        && RecipesWorkspaceController::canShowNavigationAtWidth(workspaceWidth);
    updateToggle(button, controller.navigationVisible(), showable, kNavigationTexts);
}

} // namespace RecipesWorkspacePanels
