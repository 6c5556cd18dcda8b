#include "support/ui/TableCellTyping.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace TableCellTyping {

bool typeIntoCell(QTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    if (!item)
        return false;
    table->scrollToItem(item);
    const QPoint centre = table->visualItemRect(item).center();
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
