#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace TestSupport {

/**
 * Runs `action` on the first visible top-level widget of type T once the event
 * loop runs, looking again on each later turn until one shows up. For answering
 * a modal dialog that the code under test opens and waits on.
 */
template<typename T>
void whenShown(std::function<void(T *)> action)
{
    QTimer::singleShot(0, [action] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible()) {
                action(found);
                return;
            }
        }
        whenShown<T>(action);
    });
}

} // namespace TestSupport
