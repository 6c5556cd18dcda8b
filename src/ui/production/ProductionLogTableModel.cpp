#include "ui/production/ProductionLogTableModel.h"

#include "ui/PlainToolTip.h"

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

void ProductionLogTableModel::setTable(ProductionLogView::Table table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

void ProductionLogTableModel::releaseTable()
{
    beginResetModel();
    m_table = {};
    endResetModel();
}

int ProductionLogTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

QVariant ProductionLogTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_table.cell(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // The weight lines up on its decimal point; every other cell reads as text.
        if (index.column() == BatchKgColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ToolTipRole:
        if (index.column() == FeedbackColumn)
            return plainToolTip(m_table.feedbackToolTip(index.row()));
        return {};
    default:
        return {};
    }
}

void ProductionLogTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    // The keys are made for this sort and dropped after it: the rows hold no text.
    const int rows = m_table.rowCount();
    QList<qint64> numbers;
    QStringList texts;
    if (column == FeedbackColumn || column == ProducedAtColumn) {
        // The feedback texts are translated; the status number keeps "none, notes, structured" in
        // every language. The time's minute orders as its text does, without a text a row: made
        // for 40,000 runs, the local times alone held the window for a quarter of a second.
        numbers.reserve(rows);
        for (int r = 0; r < rows; ++r)
            numbers.append(column == FeedbackColumn ? m_table.feedbackStatus(r) : m_table.producedMinute(r));
    } else {
        texts.reserve(rows);
        for (int r = 0; r < rows; ++r)
            texts.append(m_table.cell(r, column));
    }
    const auto less = [&numbers, &texts](int a, int b) {
        if (!numbers.isEmpty())
            return numbers.at(a) < numbers.at(b);
        return texts.at(a).compare(texts.at(b)) < 0;
    };
    QList<int> sorted(rows);
    std::iota(sorted.begin(), sorted.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(sorted.begin(), sorted.end(), less);
    else
        std::stable_sort(sorted.begin(), sorted.end(), [&less](int a, int b) { return less(b, a); });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> newRow(rows);
    for (int i = 0; i < sorted.size(); ++i)
        newRow[sorted.at(i)] = i;
    m_table.reorder(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(newRow.at(index.row()), index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
