#pragma once

#include "production/ProductionLogView.h"
#include "ui/common/ReadOnlyRowsTableModel.h"

#include <QList>

/**
 * The production log's table as an item model over the table its workbench
 * computes. A cell's text, alignment and tooltip are made when the view asks
 * for them, from the run the row shows, so a log of 10,000 runs holds no text
 * per row or cell. Sorting reorders the rows stably from the order on screen:
 * cells that compare equal keep the order the previous sort left, as a click
 * on one header after another expects. Read only; GUI thread only.
 */
class ProductionLogTableModel : public ReadOnlyRowsTableModel
{
    Q_OBJECT
public:
    /** The columns the tab reads by position; the others follow `ProductionLogView::headers()`. */
    enum Column {
        ProducedAtColumn = 0,
        LotColumn = 1,
        RecipeColumn = 3,
        VersionColumn = 4,
        BatchKgColumn = 5,
        OperatorColumn = 6,
        FeedbackColumn = 7,
    };

    explicit ProductionLogTableModel(QObject *parent = nullptr);

    /** The column titles; their number is the model's column count. */
    void setHeaders(const QStringList &headers);
    /** Shows `table` in its order (a reset: the selection and current cell are dropped). */
    void setTable(ProductionLogView::Table table);
    /** Shows no rows (a reset) and lets the table's lists go, until the next `setTable`. */
    void releaseTable();
    /** The run shown at `row` (0 ≤ row < rowCount()). */
    const ProductionRecord &recordAt(int row) const { return m_table.record(row); }
    /** The text of `column` at `row`, as the cell shows it. */
    QString cellText(int row, int column) const { return m_table.cell(row, column); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /**
     * Orders the rows by `column`'s text (case-sensitive, code unit order),
     * Feedback by its status number, Produced At by the minute it shows (runs
     * without a time first); a column outside the table changes nothing.
     * Selection, current cell and hidden rows follow their rows.
     */
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    ProductionLogView::Table m_table;
};
