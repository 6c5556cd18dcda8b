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
