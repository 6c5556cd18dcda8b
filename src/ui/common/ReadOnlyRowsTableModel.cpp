/*
 * Answers the column count and horizontal titles from m_headers, leaving rows and cell data to the
 * subclass.
 */
#include "ui/common/ReadOnlyRowsTableModel.h"

int ReadOnlyRowsTableModel::columnCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and table cells have no children, so they report 0 columns.
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ReadOnlyRowsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ReadOnlyRowsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
