#include "ui/common/keyboard/ItemViewKeyboardPolicy.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableView>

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

int visibleColumns(const QTableView *table)
{
    if (!table->model())
        return 0;
    int shown = 0;
    for (int column = 0; column < table->model()->columnCount(table->rootIndex()); ++column)
        shown += table->isColumnHidden(column) ? 0 : 1;
    return shown;
}

/** The first or last shown row of `table`, at its one shown column; invalid when none. */
QModelIndex edgeRow(const QTableView *table, bool first)
{
    const QAbstractItemModel *model = table->model();
    const int rows = model->rowCount(table->rootIndex());
    int column = 0;
    while (column < model->columnCount(table->rootIndex()) && table->isColumnHidden(column))
        ++column;
    for (int step = 0; step < rows; ++step) {
        const int row = first ? step : rows - 1 - step;
        if (!table->isRowHidden(row))
            return model->index(row, column, table->rootIndex());
    }
    return {};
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
    if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::NoModifier) {
        // A table moves Home and End along the row; in a table of one column, read as a list (the
        // recipes, the versions), they went nowhere. There they go to the first and last row and
        // select it, as an arrow key does (Ctrl+Home only moves the current cell).
        auto *table = qobject_cast<QTableView *>(watched);
        if (!table || visibleColumns(table) != 1)
            return false;
        const QModelIndex target = edgeRow(table, key->key() == Qt::Key_Home);
        if (target.isValid()) {
            table->setCurrentIndex(target);
            table->scrollTo(target);
        }
        return true;
    }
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
