#include "ui/recipes/RecipesTab.h"

#include "ui/common/ScrollableInsightCard.h"
#include "ui/recipes/RecipeAnalysisBodyScroll.h"
#include "ui/recipes/RecipesWorkspacePanels.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Room kept above and below a focused sidebar widget scrolled into view.
constexpr int kSidebarFocusMargin = 12;

} // namespace

// ---------------------------------------------------------------------------
// Left sidebar scrolling

void RecipesTab::syncLeftSidebarContentWidth()
{
    if (!leftSidebarScroll || !leftSidebarScroll->widget())
        return;
    RecipesWorkspacePanels::syncSidebarContentWidth(leftSidebarScroll);
    lockLeftSidebarHorizontalOrigin();
}

void RecipesTab::lockLeftSidebarHorizontalOrigin()
{
    QScrollBar *bar = leftSidebarScroll ? leftSidebarScroll->horizontalScrollBar() : nullptr;
    if (!bar || bar->value() == 0)
        return;
    const QSignalBlocker blocker(bar);
    bar->setValue(0);
}

void RecipesTab::ensureLeftSidebarWidgetVerticallyVisible(QWidget *target)
{
    QWidget *content = leftSidebarScroll ? leftSidebarScroll->widget() : nullptr;
    if (!content || !target || (target != content && !content->isAncestorOf(target)))
        return;
    syncLeftSidebarContentWidth();

    const QPoint topLeft = target == content ? QPoint(0, 0) : target->mapTo(content, QPoint(0, 0));
    const QRect area(topLeft, target->size());
    QScrollBar *bar = leftSidebarScroll->verticalScrollBar();
    const int viewportHeight = leftSidebarScroll->viewport()->height();
    // The edge below the widget's last row, so the room below is a full margin like the room above.
    const int bottomEdge = area.top() + area.height();
    int value = bar->value();
    if (area.top() - kSidebarFocusMargin < value)
        value = area.top() - kSidebarFocusMargin;
    else if (value + viewportHeight < bottomEdge + kSidebarFocusMargin)
        value = bottomEdge + kSidebarFocusMargin - viewportHeight;
    value = std::clamp(value, bar->minimum(), bar->maximum());
    if (value != bar->value())
        bar->setValue(value);
    lockLeftSidebarHorizontalOrigin();
}

// ---------------------------------------------------------------------------
// Analysis body scrolling

void RecipesTab::resetRecipeCardScrollPositions()
{
    if (recipeInfoCard)
        recipeInfoCard->scrollToTop();
    analysisScroll->scheduleReset(true);
}
