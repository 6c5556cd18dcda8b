/*
 * Holds a scroll area at its top by combining a deferred reset with signal hooks. scheduleReset
 * posts runReset for the next event-loop turn; that run installs the hooks, refreshes the layout
 * and either pins the body to the top or clamps the current position. While the pin is set, value
 * and range changes lead back to forceTop, and m_programmaticScroll tells the object's own
 * scrolling from the user's. Wheel, slider press and focus entering the body clear the pin.
 */
#include "ui/recipes/cards/RecipeAnalysisBodyScroll.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

RecipeAnalysisBodyScroll::RecipeAnalysisBodyScroll(QScrollArea *area, QWidget *keptInView, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_keptInView(keptInView)
{
    setObjectName(QStringLiteral("recipesAnalysisBodyScrollPin"));
}

void RecipeAnalysisBodyScroll::scheduleReset(bool toTop)
{
    // Merges with the waiting run: scheduleReset(false) followed by scheduleReset(true) ends at
    // the top, and the reverse order does too.
    if (m_resetPending) {
        m_resetToTop = m_resetToTop || toTop;
        return;
    }
    const quint64 generation = ++m_resetGeneration;
    m_resetPending = true;
    m_resetToTop = toTop;
    QTimer::singleShot(0, this, [this, generation] { runReset(generation); });
}

void RecipeAnalysisBodyScroll::runReset(quint64 generation)
{
    if (generation != m_resetGeneration)
        return;
    // Cleared before the bar check, so a run that finds no area does not block later requests.
    m_resetPending = false;
    QScrollBar *bar = m_area ? m_area->verticalScrollBar() : nullptr;
    if (!bar)
        return;
    ensureHooks();
    refreshGeometry();
    if (m_resetToTop) {
        m_pinnedToTop = true;
        forceTop();
        // Cards that finish their layout one turn later must not push the body down.
        QTimer::singleShot(0, this, [this] {
            // The user may have scrolled since the first pass, so the pin is tested again.
            if (m_pinnedToTop)
                forceTop();
        });
    } else if (m_pinnedToTop) {
        forceTop();
    } else {
        // Without a pin the position is kept, only clamped into the current range.
        m_programmaticScroll = true;
        bar->setValue(std::clamp(bar->value(), bar->minimum(), bar->maximum()));
        m_programmaticScroll = false;
    }
}

void RecipeAnalysisBodyScroll::refreshGeometry()
{
    if (!m_area)
        return;
    if (QWidget *content = m_area->widget()) {
        content->updateGeometry();
        if (content->layout())
            content->layout()->activate();
    }
    m_area->updateGeometry();
}

void RecipeAnalysisBodyScroll::forceTop()
{
    QScrollBar *bar = m_area ? m_area->verticalScrollBar() : nullptr;
    if (!bar)
        return;
    refreshGeometry();
    m_programmaticScroll = true;
    bar->setValue(bar->minimum());
    if (m_keptInView)
        m_area->ensureWidgetVisible(m_keptInView, 0, 0);
    // ensureWidgetVisible may have scrolled away from the minimum; the top has the last word.
    bar->setValue(bar->minimum());
    m_programmaticScroll = false;
}

void RecipeAnalysisBodyScroll::ensureHooks()
{
    if (!m_area)
        return;
    QScrollBar *bar = m_area->verticalScrollBar();
    if (!bar)
        return;
    if (bar != m_hookedBar) {
        // A disconnected handle tests false, so the blocks below connect again to the new bar.
        disconnect(m_valueHook);
        disconnect(m_rangeHook);
        disconnect(m_sliderHook);
        m_hookedBar = bar;
    }
    if (!m_valueHook) {
        m_valueHook = connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
            if (m_pinnedToTop && !m_programmaticScroll && m_hookedBar && value != m_hookedBar->minimum())
                forceTop();
        });
    }
    if (!m_rangeHook) {
        m_rangeHook = connect(bar, &QScrollBar::rangeChanged, this, [this](int, int) {
            if (m_pinnedToTop && !m_programmaticScroll)
                forceTop();
        });
    }
    if (!m_sliderHook)
        m_sliderHook = connect(bar, &QScrollBar::sliderPressed, this, [this] { m_pinnedToTop = false; });
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()); app && !m_focusHook) {
        // A control of the body reached by Tab must be seen taking the focus: the pin held the
        // body at its top, and the focus went on below the pane's edge where nothing showed it.
        m_focusHook = connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            QWidget *content = m_area ? m_area->widget() : nullptr;
            if (!now || !content || !content->isAncestorOf(now))
                return;
            // Unpinned first, or the value hook would undo the scroll to the focused control.
            m_pinnedToTop = false;
            m_area->ensureWidgetVisible(now);
        });
    }
    // Qt moves an already installed filter instead of adding it twice, so repeated calls are
    // harmless.
    m_area->viewport()->installEventFilter(this);
}

void RecipeAnalysisBodyScroll::detach()
{
    disconnect(m_valueHook);
    disconnect(m_rangeHook);
    disconnect(m_sliderHook);
    disconnect(m_focusHook);
    if (m_area)
        m_area->viewport()->removeEventFilter(this);
    // A reset still waiting then finds no bar and returns.
    m_area = nullptr;
    m_keptInView = nullptr;
}

bool RecipeAnalysisBodyScroll::eventFilter(QObject *watched, QEvent *event)
{
    // The user's own scrolling wins over the pin to the top.
    if (event->type() == QEvent::Wheel && m_area && watched == m_area->viewport())
        m_pinnedToTop = false;
    return QObject::eventFilter(watched, event);
}
