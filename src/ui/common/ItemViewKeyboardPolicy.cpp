#include "ui/common/ItemViewKeyboardPolicy.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

/** The view whose cell editor, or which itself, is `widget`; null when it is neither. */
QAbstractItemView *viewOf(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    for (int depth = 0; widget && depth < 3; ++depth, widget = widget->parentWidget()) {
        if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            return view;
    }
    return nullptr;
}

} // namespace

ItemViewKeyboardPolicy::ItemViewKeyboardPolicy(QObject *parent)
    : QObject(parent)
{
}

bool ItemViewKeyboardPolicy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        // Polish reaches every widget once before it is first shown, including those made after this
        // policy was installed; a table sets its cell walk on by default.
        if (auto *view = qobject_cast<QAbstractItemView *>(watched))
            view->setTabKeyNavigation(false);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F6 || (key->modifiers() & ~Qt::ShiftModifier))
        return false;
    QAbstractItemView *view = viewOf(watched);
    if (!view)
        return false;
    // A cell editor open in the view would take the Tab for itself; the view, whose cell walk is off,
    // hands it to the window's focus chain.
    QKeyEvent tab(QEvent::KeyPress, key->modifiers() & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab,
                  key->modifiers());
    view->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(view, &tab);
    return true;
}
