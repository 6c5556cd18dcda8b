/*
 * Turns a plain Enter into a click on the focused push or tool button and reports whether it did.
 */
#include "ui/common/keyboard/EnterOnButton.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

bool pressFocusedButtonOnEnter(const QWidget *window, const QKeyEvent *event)
{
    if (!window || !event || event->type() != QEvent::KeyPress)
        return false;
    // The keypad's Enter carries KeypadModifier, so that bit is masked out; Ctrl+Enter keeps its
    // Control bit and is refused.
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Check boxes and radio buttons keep Space alone, as everywhere else.
    QWidget *focused = window->focusWidget();
    // With no focus widget both casts give null too.
    if (!qobject_cast<QPushButton *>(focused) && !qobject_cast<QToolButton *>(focused))
        return false;
    auto *button = static_cast<QAbstractButton *>(focused);
    if (!button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}
