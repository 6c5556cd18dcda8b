#pragma once

#include "production/ProductionLogView.h"
#include "ui/common/ReadOnlyRowsTableModel.h"

#include <QList>

/**
 * The production log's table as an item model over the rows its workbench
 * computes. A cell's text, alignment and tooltip are answered when the view
 * asks for them, so a log of 10,000 runs costs its rows' texts and nothing per
 * cell beside them. Sorting reorders the rows stably from the order on screen:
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
    /** Shows `rows` in the order given (a reset: the selection and current cell are dropped). */
    void setRows(QList<ProductionLogView::Row> rows);
    /** The row shown at `row` (0 ≤ row < rowCount()). */
    const ProductionLogView::Row &rowAt(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /**
     * Orders the rows by `column`'s text (case-sensitive, code unit order),
     * Feedback by its status number; a column outside the table changes nothing.
     * Selection, current cell and hidden rows follow their rows.
     */
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QList<ProductionLogView::Row> m_rows;
};
