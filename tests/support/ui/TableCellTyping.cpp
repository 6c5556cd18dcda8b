#include "support/ui/TableCellTyping.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace TableCellTyping {

bool typeIntoCell(QTableView *table, int row, int column, const QString &text)
{
    const QModelIndex cell = table && table->model() ? table->model()->index(row, column) : QModelIndex();
    if (!cell.isValid())
        return false;
    table->scrollTo(cell);
    const QPoint centre = table->visualRect(cell).center();
    // A double click follows a first press on the same cell, as with a real mouse.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    // The editor the double click opened (the focus may sit elsewhere while no window is active).
    QLineEdit *editor = nullptr;
    for (QLineEdit *candidate : table->viewport()->findChildren<QLineEdit *>()) {
        if (candidate->isVisible())
            editor = candidate;
    }
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

} // namespace TableCellTyping
