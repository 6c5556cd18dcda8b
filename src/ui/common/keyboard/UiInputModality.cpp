/*
 * Tracks in file-wide state whether the user works by keyboard or mouse, and mirrors it on the
 * focused widget as a dynamic property. Tab keys and mouse presses set the state; a FocusIn weighs
 * it against the focus reason and marks the widget, and FocusOut or Hide clears the mark. Code
 * that moves focus itself can set a pending modality first, which a later focus event picks up.
 */
#include "UiInputModality.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QWidget>

namespace {

bool g_keyboard = false;
bool g_pendingValue = false;
// Stays true until a focus change for an active-window, popup or other reason uses the value, or a
// mouse press drops it.
bool g_pending = false;
bool g_installed = false;

const char *const kProperty = "keyboardFocusVisible";

bool visibleForFocusReason(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
        g_keyboard = false;
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        g_keyboard = true;
        break;
    // These reasons do not tell the input device, so the last modality stands unless a pending
    // value replaces it, once. After a Tab press, a plain setFocus() therefore still shows the
    // ring.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::OtherFocusReason:
        if (g_pending) {
            g_keyboard = g_pendingValue;
            g_pending = false;
        }
        break;
    default:
        break;
    }
    return g_keyboard;
}

} // namespace

UiInputModalityFilter::UiInputModalityFilter(QObject *parent)
    : QObject(parent)
{
}

bool UiInputModalityFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        g_keyboard = false;
        g_pending = false;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            g_keyboard = true;
        break;
    }
    case QEvent::FocusIn:
        if (watched->isWidgetType()) {
            const bool visible = visibleForFocusReason(static_cast<QFocusEvent *>(event)->reason());
            setKeyboardFocusVisible(static_cast<QWidget *>(watched), visible);
        }
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        // Only a widget showing the ring has one to clear: marking every widget of a
        // hidden page re-polished the whole tree and made its next show lay it out again.
        if (watched->isWidgetType() && isKeyboardFocusVisible(watched))
            setKeyboardFocusVisible(static_cast<QWidget *>(watched), false);
        break;
    default:
        break;
    }
    return false;
}

void installUiInputModalityFilter(QApplication *app)
{
    if (!app || g_installed)
        return;
    app->installEventFilter(new UiInputModalityFilter(app));
    g_installed = true;
}

void setKeyboardFocusVisible(QWidget *widget, bool visible)
{
    if (!widget)
        return;
    const QVariant current = widget->property(kProperty);
    // An unset property also converts to false, so validity is checked first: the first call
    // writes the property even when `visible` is false.
    if (current.isValid() && current.toBool() == visible)
        return;
    widget->setProperty(kProperty, visible);
    QStyle *style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

bool isKeyboardFocusVisible(const QObject *object)
{
    return object && object->property(kProperty).toBool();
}

bool isKeyboardModalityActive()
{
    return g_keyboard;
}

void setPendingKeyboardModality(bool keyboard)
{
    g_pendingValue = keyboard;
    g_pending = true;
    g_keyboard = keyboard;
}
