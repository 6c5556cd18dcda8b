#include "ui/recipes/RecipesTab.h"

#include "ui/common/ScrollableInsightCard.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/recipes/RecipesWorkspacePanels.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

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
    scheduleRecipeCardScrollReset(true);
}

void RecipesTab::scheduleRecipeCardScrollReset(bool toTop)
{
    if (recipeCardScrollResetPending) {
        recipeCardScrollResetToTop = recipeCardScrollResetToTop || toTop;
        return;
    }
    const quint64 generation = ++recipeCardScrollResetGeneration;
    recipeCardScrollResetPending = true;
    recipeCardScrollResetToTop = toTop;
    QTimer::singleShot(0, this, [this, generation] { runRecipeCardScrollReset(generation); });
}

void RecipesTab::runRecipeCardScrollReset(quint64 generation)
{
    if (generation != recipeCardScrollResetGeneration)
        return;
    recipeCardScrollResetPending = false;
    QScrollBar *bar = analysisBodyScroll ? analysisBodyScroll->verticalScrollBar() : nullptr;
    if (!bar)
        return;
    ensureAnalysisBodyScrollHooks();
    refreshAnalysisBodyGeometry();
    if (recipeCardScrollResetToTop) {
        analysisBodyPinnedToTop = true;
        forceAnalysisBodyScrollTop();
        // Cards that finish their layout one turn later must not push the body down.
        QTimer::singleShot(0, this, [this] {
            if (analysisBodyPinnedToTop)
                forceAnalysisBodyScrollTop();
        });
    } else if (analysisBodyPinnedToTop) {
        forceAnalysisBodyScrollTop();
    } else {
        analysisBodyProgrammaticScroll = true;
        bar->setValue(std::clamp(bar->value(), bar->minimum(), bar->maximum()));
        analysisBodyProgrammaticScroll = false;
    }
}

void RecipesTab::refreshAnalysisBodyGeometry()
{
    if (!analysisBodyScroll)
        return;
    if (QWidget *content = analysisBodyScroll->widget()) {
        content->updateGeometry();
        if (content->layout())
            content->layout()->activate();
    }
    analysisBodyScroll->updateGeometry();
}

void RecipesTab::forceAnalysisBodyScrollTop()
{
    QScrollBar *bar = analysisBodyScroll ? analysisBodyScroll->verticalScrollBar() : nullptr;
    if (!bar)
        return;
    refreshAnalysisBodyGeometry();
    analysisBodyProgrammaticScroll = true;
    bar->setValue(bar->minimum());
    if (diagnosisPanel)
        analysisBodyScroll->ensureWidgetVisible(diagnosisPanel, 0, 0);
    bar->setValue(bar->minimum());
    analysisBodyProgrammaticScroll = false;
}

void RecipesTab::ensureAnalysisBodyScrollHooks()
{
    if (!analysisBodyScroll)
        return;
    QScrollBar *bar = analysisBodyScroll->verticalScrollBar();
    if (!bar)
        return;
    if (bar != analysisBodyHookedBar) {
        disconnect(analysisBodyValueHook);
        disconnect(analysisBodyRangeHook);
        disconnect(analysisBodySliderHook);
        analysisBodyHookedBar = bar;
    }
    if (!analysisBodyValueHook) {
        analysisBodyValueHook = connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
            if (analysisBodyPinnedToTop && !analysisBodyProgrammaticScroll && analysisBodyHookedBar
                && value != analysisBodyHookedBar->minimum())
                forceAnalysisBodyScrollTop();
        });
    }
    if (!analysisBodyRangeHook) {
        analysisBodyRangeHook = connect(bar, &QScrollBar::rangeChanged, this, [this](int, int) {
            if (analysisBodyPinnedToTop && !analysisBodyProgrammaticScroll)
                forceAnalysisBodyScrollTop();
        });
    }
    if (!analysisBodySliderHook) {
        analysisBodySliderHook =
            connect(bar, &QScrollBar::sliderPressed, this, [this] { analysisBodyPinnedToTop = false; });
    }
    analysisBodyScroll->viewport()->installEventFilter(this);
}
