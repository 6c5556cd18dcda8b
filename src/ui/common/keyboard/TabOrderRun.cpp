/*
 * Finds the stretch of a window's focus chain that lies inside one subtree, and relinks it
 * elsewhere widget by widget.
 */
#include "ui/common/keyboard/TabOrderRun.h"

#include <QList>
#include <QWidget>

namespace TabOrderRun {

namespace {

QList<QWidget *> runOf(QWidget *subtree)
{
    QList<QWidget *> run{subtree};
    // The chain is a ring, so coming back to `subtree` ends the walk, as does the first widget
    // outside it.
    for (QWidget *next = subtree->nextInFocusChain(); next != subtree && subtree->isAncestorOf(next);
         next = next->nextInFocusChain())
        run.append(next);
    return run;
}

} // namespace

QWidget *lastOf(QWidget *subtree)
{
    return runOf(subtree).constLast();
}

QWidget *moveAfter(QWidget *previous, QWidget *subtree)
{
    // Qt moves one widget per call, and only between focusable ones: the policies are lent.
    const QList<QWidget *> run = runOf(subtree);
    // The run was collected beforehand because each call changes the chain. For a run A, B behind
    // P the calls are (P, A), then (A, B).
    for (QWidget *widget : run) {
        const Qt::FocusPolicy previousPolicy = previous->focusPolicy();
        const Qt::FocusPolicy widgetPolicy = widget->focusPolicy();
        previous->setFocusPolicy(Qt::StrongFocus);
        widget->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(previous, widget);
        previous->setFocusPolicy(previousPolicy);
        widget->setFocusPolicy(widgetPolicy);
        previous = widget;
    }
    return previous;
}

} // namespace TabOrderRun
