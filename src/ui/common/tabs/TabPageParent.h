#pragma once

#include <QStackedWidget>
#include <QTabWidget>

/**
 * The widget a tab widget's pages live in, to make a page in: a page made elsewhere and
 * added moves there, and the move re-applies the style to every widget inside it, which for
 * a page full of widgets costs as much as building them.
 */
inline QWidget *tabPageParent(QTabWidget *tabs)
{
    if (auto *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        return stack;
    return tabs;
}
