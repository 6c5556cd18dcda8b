#include "ui/production/ProductionLogTableModel.h"

#include <algorithm>
#include <numeric>

ProductionLogTableModel::ProductionLogTableModel(QObject *parent) : ReadOnlyRowsTableModel(parent) {}

void ProductionLogTableModel::setHeaders(const QStringList &headers)
{
    if (headers.size() == m_headers.size()) {
        m_headers = headers;
        if (!m_headers.isEmpty())
            emit headerDataChanged(Qt::Horizontal, 0, int(m_headers.size()) - 1);
        return;
    }
    beginResetModel();
    m_headers = headers;
    endResetModel();
}

void ProductionLogTableModel::setRows(QList<ProductionLogView::Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ProductionLogTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProductionLogTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return {};
    const ProductionLogView::Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.cells.value(index.column());
    case Qt::TextAlignmentRole:
        // The weight lines up on its decimal point; every other cell reads as text.
        if (index.column() == BatchKgColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ToolTipRole:
        if (index.column() == FeedbackColumn)
            return row.feedbackToolTip;
        return {};
    default:
        return {};
    }
}

void ProductionLogTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    const auto less = [this, column](int a, int b) {
        const ProductionLogView::Row &left = m_rows.at(a);
        const ProductionLogView::Row &right = m_rows.at(b);
        // The feedback texts are translated; the status number keeps "none, notes, structured" in every language.
        if (column == FeedbackColumn)
            return left.feedbackStatus < right.feedbackStatus;
        return left.cells.value(column).compare(right.cells.value(column)) < 0;
    };
    QList<int> sorted(m_rows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(sorted.begin(), sorted.end(), less);
    else
        std::stable_sort(sorted.begin(), sorted.end(), [&less](int a, int b) { return less(b, a); });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> newRow(m_rows.size());
    QList<ProductionLogView::Row> rows;
    rows.reserve(m_rows.size());
    for (int i = 0; i < sorted.size(); ++i) {
        newRow[sorted.at(i)] = i;
        rows.append(std::move(m_rows[sorted.at(i)]));
    }
    m_rows = std::move(rows);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(newRow.at(index.row()), index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
