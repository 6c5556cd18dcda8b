#pragma once

#include "core/inventory/InventoryLotUsage.h"
#include "production/BatchInventory.h"

#include <QDialog>

class QTableWidget;

/**
 * Lets the user choose, during a batch commit, the lots that the lot-tracked
 * and hybrid ingredients draw on: it opens with the first-expired-first-out
 * suggestion, can switch to first-in-first-out, takes edited quantities and
 * checks the choice against the inventory. It reserves nothing.
 */
class BatchLotSelectionDialog : public QDialog
{
    Q_OBJECT
public:
    BatchLotSelectionDialog(const BatchInventory &inventory, const QList<int> &ingredientIndices,
                            const QList<double> &amounts, const QStringList &names, QWidget *parent = nullptr);

    /** The lot usages of an accepted run. */
    const QList<InventoryLotUsage> &selection() const { return m_selection; }
    /** The warnings of the selection's check shown at OK. */
    const QStringList &shownWarnings() const { return m_shownWarnings; }
    /** The rows as the table shows them now; a quantity that does not read counts as none (see accept()). */
    QList<BatchLotSelection::Row> tableRows() const;

    void suggest(LotRotation rotation);

public slots:
    void accept() override;

private:
    /** A quantity cell as read: the amount, or why what is typed there is not one. */
    struct QuantityCell
    {
        double quantity = 0.0;
        QString refusal;
    };
    QuantityCell readQuantityCell(int row) const;
    void fillTable();

    const BatchInventory &m_inventory;
    QList<int> m_indices;
    QList<double> m_amounts;
    QStringList m_names;
    QList<BatchLotSelection::Row> m_rows;
    QList<InventoryLotUsage> m_selection;
    QStringList m_shownWarnings;
    QTableWidget *m_table = nullptr;
};
