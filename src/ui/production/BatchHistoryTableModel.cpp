#include "ui/production/BatchHistoryTableModel.h"

BatchHistoryTableModel::BatchHistoryTableModel(QObject *parent) : ReadOnlyRowsTableModel(parent) {}

void BatchHistoryTableModel::setRows(QList<BatchHistoryView::Row> rows, const QStringList &headers)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_headers = headers;
    endResetModel();
}

int BatchHistoryTableModel::rowOfBatch(const QString &batchId) const
{
    const QString id = batchId.trimmed();
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows.at(r).batchId.trimmed() == id)
            return r;
    }
    return -1;
}

int BatchHistoryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BatchHistoryTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return {};
    const BatchHistoryView::Row &row = m_rows.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return row.cells.value(index.column());
    // The batch's id, maker, lot and note sit behind the recipe name, the cell a pointer rests on first.
    if (role == Qt::ToolTipRole && index.column() == 0)
        return row.toolTip;
    return {};
}
