#pragma once

#include "production/BatchHistoryView.h"
#include "ui/common/ReadOnlyRowsTableModel.h"

#include <QIcon>
#include <QList>

/**
 * The batches tab's history table as an item model over the table its
 * workbench computes: each cell's text, and the recipe cell's tooltip, is made
 * from the batch when the view asks, so 10,000 committed batches hold no text
 * per row or cell. Rows stay in the table's order (newest first). Read only;
 * GUI thread only.
 */
class BatchHistoryTableModel : public ReadOnlyRowsTableModel
{
    Q_OBJECT
public:
    explicit BatchHistoryTableModel(QObject *parent = nullptr);

    /** Shows `table` under `headers` (a reset: the selection and current cell are dropped). */
    void setTable(BatchHistoryView::Table table, const QStringList &headers);
    const BatchHistoryView::Table &table() const { return m_table; }
    /** Shows no rows (a reset) and lets the table's lists go, until the next `setTable`. */
    void releaseTable();
    /** The shown row of the batch `batchId` (compared trimmed, whole); -1 when none is shown. */
    int rowOfBatch(const QString &batchId) const;

    /** The picture shown before a recipe that was locked when the batch was made. */
    void setLockMark(const QIcon &mark);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    BatchHistoryView::Table m_table;
    QIcon m_lockMark;
};
