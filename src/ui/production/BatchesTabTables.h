#pragma once

#include <QStringList>

class QTableView;
class QTableWidget;
class QWidget;

/** The plain read-only tables of the batches tab (plan, cost breakdown, history). */
namespace BatchesTabTables {

/** Whole rows selected, nothing edited, no row numbers, 24 px rows in alternating colours. */
void setUpReadOnlyTable(QTableView *table);
QTableWidget *makeTable(QWidget *parent);
/** Clears `table` and gives it `headers`, the first column stretched. */
void setColumns(QTableWidget *table, const QStringList &headers);
void appendRow(QTableWidget *table, const QStringList &cells);
/** Amounts and money of the last row on the right. */
void alignNumbersRight(QTableWidget *table);

} // namespace BatchesTabTables
