/*
 * Cells are made on demand from the held table, and swapping or releasing that table goes through
 * a model reset, so views drop their cached row count together with the rows.
 */
#include "ui/production/BatchHistoryTableModel.h"

BatchHistoryTableModel::BatchHistoryTableModel(QObject *parent) : ReadOnlyRowsTableModel(parent) {}

void BatchHistoryTableModel::setTable(BatchHistoryView::Table table, const QStringList &headers)
{
    beginResetModel();
    m_table = std::move(table);
    m_headers = headers;
    endResetModel();
}

// Empties the table alone; `m_headers` keeps its last value.
void BatchHistoryTableModel::releaseTable()
{
    beginResetModel();
    m_table = {};
    endResetModel();
}

// The first match wins if two batches share an id.
int BatchHistoryTableModel::rowOfBatch(const QString &batchId) const
{
    const QString id = batchId.trimmed();
    for (int r = 0; r < m_table.rowCount(); ++r) {
        if (m_table.batch(r).batchId.trimmed() == id)
            return r;
    }
    return -1;
}

void BatchHistoryTableModel::setLockMark(const QIcon &mark)
{
    m_lockMark = mark;
    // With no rows there is no cell to name, so nothing is signalled; otherwise column 0 alone
    // repaints, the one showing the mark.
    if (m_table.rowCount() > 0)
        emit dataChanged(index(0, 0), index(m_table.rowCount() - 1, 0), {Qt::DecorationRole});
}

int BatchHistoryTableModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children: a valid parent gives 0.
    return parent.isValid() ? 0 : m_table.rowCount();
}

QVariant BatchHistoryTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_table.cell(index.row(), index.column());
    if (role == Qt::DecorationRole && index.column() == 0 && m_table.batch(index.row()).recipeWasLocked)
        return m_lockMark;
    // The batch's id, maker, lot and note sit behind the recipe name, the cell a pointer rests on first.
    if (role == Qt::ToolTipRole && index.column() == 0)
        return m_table.toolTip(index.row());
    return {};
}
