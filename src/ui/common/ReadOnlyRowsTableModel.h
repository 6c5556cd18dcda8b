#pragma once

#include <QAbstractTableModel>
#include <QStringList>

/**
 * What the read-only tables that answer their cells from a tab's display rows
 * share: the column titles (their number is the column count) and cells that
 * can be selected but never edited. The subclass holds the rows and answers
 * `rowCount` and `data`; it sets `m_headers` inside its own model reset.
 */
class ReadOnlyRowsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    /** Whether `index` is a cell of this table; `data` answers nothing for any other. */
    bool isCell(const QModelIndex &index) const
    {
        return checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid);
    }

    QStringList m_headers;
};
