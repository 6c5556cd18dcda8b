#pragma once

#include "inventory/InventoryHistoryRows.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;

/**
 * "Inventory Transaction History": the ledger as a read-only audit trail,
 * newest first, with filters by type, ingredient, batch, lot, source and an
 * inclusive date range. Works on a copy of the ledger taken when it opens.
 */
class InventoryTransactionHistoryDialog : public QDialog
{
    Q_OBJECT
public:
    /** `labels` names the ingredients and lots of the rows (see `InventoryHistoryLabels`). */
    explicit InventoryTransactionHistoryDialog(const QList<InventoryTransaction> &ledger, QWidget *parent = nullptr,
                                               const InventoryHistoryLabels &labels = {});

    QTableWidget *table() const { return m_table; }
    QLineEdit *ingredientFilter() const { return m_ingredient; }
    QLineEdit *batchFilter() const { return m_batch; }
    /** The note shown instead of rows; empty while the table has rows. */
    QString emptyStateText() const;

private:
    void rebuildTable();

    QList<InventoryTransaction> m_ledger;
    InventoryHistoryLabels m_labels;
    QComboBox *m_type = nullptr;
    QLineEdit *m_ingredient = nullptr;
    QLineEdit *m_batch = nullptr;
    QLineEdit *m_lot = nullptr;
    QLineEdit *m_source = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_empty = nullptr;
};
