/*
 * Builds and fills the tab's read-only tables. A refill starts with setColumns(), then calls
 * appendRow() and alignNumbersRight() in turn for each row.
 */
#include "ui/production/BatchesTabTables.h"

#include <QHeaderView>
#include <QTableWidget>

namespace BatchesTabTables {

void setUpReadOnlyTable(QTableView *table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(24);
    table->setAlternatingRowColors(true);
}

QTableWidget *makeTable(QWidget *parent)
{
    auto *table = new QTableWidget(parent);
    setUpReadOnlyTable(table);
    return table;
}

void setColumns(QTableWidget *table, const QStringList &headers)
{
    table->clear();
    // clear() removes the cells and header texts but keeps the row count, so the rows are dropped
    // separately.
    table->setRowCount(0);
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    // Resize modes apply to existing sections, so the column count is set first.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < headers.size(); ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

void appendRow(QTableWidget *table, const QStringList &cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int c = 0; c < cells.size(); ++c)
        table->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

// Amounts and money line up on the right in the two plan tables.
void alignNumbersRight(QTableWidget *table)
{
    const int row = table->rowCount() - 1;
    // Column 0 holds the name and stays left-aligned. In an empty table the row is -1, item()
    // returns null and nothing happens.
    for (int c = 1; c < table->columnCount(); ++c) {
        if (QTableWidgetItem *item = table->item(row, c))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace BatchesTabTables
