#pragma once

#include "production/BatchHistoryView.h"
#include "ui/common/ReadOnlyRowsTableModel.h"

#include <QList>

/**
 * The batches tab's history table as an item model over the rows its
 * workbench computes: each cell's text, and the recipe cell's tooltip, is
 * answered when the view asks, so 10,000 committed batches cost their rows'
 * texts and nothing per cell beside them. Rows stay in the order given (newest
 * first). Read only; GUI thread only.
 */
class BatchHistoryTableModel : public ReadOnlyRowsTableModel
{
    Q_OBJECT
public:
    explicit BatchHistoryTableModel(QObject *parent = nullptr);

    /** Shows `rows` under `headers` (a reset: the selection and current cell are dropped). */
    void setRows(QList<BatchHistoryView::Row> rows, const QStringList &headers);
    const QList<BatchHistoryView::Row> &rows() const { return m_rows; }
    /** The shown row of the batch `batchId` (compared trimmed, whole); -1 when none is shown. */
    int rowOfBatch(const QString &batchId) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<BatchHistoryView::Row> m_rows;
};
