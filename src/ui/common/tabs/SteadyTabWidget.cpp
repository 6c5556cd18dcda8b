#include "ui/common/tabs/SteadyTabWidget.h"

#include <QEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

SteadyTabWidget::SteadyTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
}

bool SteadyTabWidget::event(QEvent *event)
{
    // A hidden tab widget lays itself out when shown; only a visible one repaints.
    if (event->type() == QEvent::LayoutRequest && isVisible() && arrangementUnchanged()) {
        // The pages' new minimum sizes still reach the window's layout.
        updateGeometry();
        return QWidget::event(event);
    }
    return QTabWidget::event(event);
}

void SteadyTabWidget::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    QWidget *page = widget(index);
    if (!page)
        return;
    page->installEventFilter(this);
    m_pages.append(page);
    if (page->isHidden())
        page->setUpdatesEnabled(false);
}

void SteadyTabWidget::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    // Taken out of this tab widget, a page is left as any hidden widget, its updates on.
    for (auto it = m_pages.begin(); it != m_pages.end();) {
        QWidget *page = *it;
        if (page && indexOf(page) >= 0) {
            ++it;
            continue;
        }
        if (page) {
            page->removeEventFilter(this);
            page->setUpdatesEnabled(true);
        }
        it = m_pages.erase(it);
    }
}

bool SteadyTabWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShowToParent || type == QEvent::HideToParent) {
        // Shown while the stack has its updates off, the page takes them back with the stack.
        auto *page = static_cast<QWidget *>(watched);
        if (indexOf(page) >= 0)
            page->setUpdatesEnabled(type == QEvent::ShowToParent);
    }
    return QTabWidget::eventFilter(watched, event);
}

bool SteadyTabWidget::arrangementUnchanged() const
{
    const auto *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!stack)
        return false;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const QStyle *shown = style();
    const auto standsAt = [&](const QWidget *widget, QStyle::SubElement element) {
        return !widget || widget->geometry() == shown->subElementRect(element, &option, this);
    };
    return standsAt(tabBar(), QStyle::SE_TabWidgetTabBar) && standsAt(stack, QStyle::SE_TabWidgetTabContents)
           && standsAt(cornerWidget(Qt::TopLeftCorner), QStyle::SE_TabWidgetLeftCorner)
           && standsAt(cornerWidget(Qt::TopRightCorner), QStyle::SE_TabWidgetRightCorner);
}
