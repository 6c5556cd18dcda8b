#include "ui/common/keyboard/UnfocusedWheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDial>
#include <QSlider>
#include <QWheelEvent>

namespace {

bool focusIsInside(const QWidget *widget)
{
    const QWidget *focus = QApplication::focusWidget();
    return widget->hasFocus() || (focus && widget->isAncestorOf(focus));
}

/**
 * In a pane that scrolls the wheel is the way to read on; a control that took it
 * because it still held the focus from an earlier click would change a value
 * the user only scrolled past.
 */
bool insideScrollingPane(const QWidget *widget)
{
    // The window itself may be the scroll area (a dialog's scrolling page).
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent))
            return true;
        if (parent->isWindow())
            break;
    }
    return false;
}

/**
 * Qt passes only spontaneous wheel events on to the parents; one sent by
 * the program stops at its receiver. It is handed up here the same way, to
 * the first parent that takes it.
 */
bool passToParents(QWidget *widget, const QWheelEvent &wheel)
{
    QPointF position = wheel.position();
    QWidget *receiver = widget;
    while (!receiver->isWindow() && receiver->parentWidget()) {
        position = receiver->mapToParent(position);
        receiver = receiver->parentWidget();
        QWheelEvent copy(position, wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(),
                         wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source());
        copy.ignore();
        QCoreApplication::sendEvent(receiver, &copy);
        if (copy.isAccepted())
            return true;
    }
    return false;
}

} // namespace

UnfocusedWheelGuard::UnfocusedWheelGuard(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("unfocusedWheelGuard"));
}

void UnfocusedWheelGuard::install(QApplication &app)
{
    if (app.findChild<UnfocusedWheelGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new UnfocusedWheelGuard(&app));
}

bool UnfocusedWheelGuard::guards(const QWidget *widget)
{
    // Sliders and dials, not every QAbstractSlider: a scroll bar is one too, and scroll areas hand it
    // the wheel to scroll by.
    return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QSlider *>(widget) || qobject_cast<const QDial *>(widget);
}

bool UnfocusedWheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Wheel && type != QEvent::Polish) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!guards(widget))
        return false;

    if (type == QEvent::Polish) {
        // Qt gives the focus to a wheel-focus widget under a turning wheel, and the next turn then
        // counts as an edit; a click or Tab still focuses it.
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }

    if (focusIsInside(widget) && !insideScrollingPane(widget))
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (wheel->spontaneous()) {
        // Ignored and filtered: Qt offers it to the parents, up to the scroll area around.
        wheel->ignore();
        return true;
    }
    wheel->setAccepted(passToParents(widget, *wheel));
    return true;
}
