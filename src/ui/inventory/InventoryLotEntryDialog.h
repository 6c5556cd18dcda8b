#pragma once

#include "inventory/InventoryRecords.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;

/**
 * "Lot details": the form in which a new lot is filled in or an existing one
 * edited. Fields the form does not show pass through unchanged. The unit and
 * status lists also hold the lot's own unit and status, kept unless the user
 * picks another, so an edit never turns a 25 kg lot into 25 g or clears a
 * reservation. Save refuses an invalid lot and says why.
 */
class InventoryLotEntryDialog : public QDialog
{
    Q_OBJECT
public:
    using WarningPresenter = std::function<void(const QString &title, const QString &text)>;

    explicit InventoryLotEntryDialog(const InventoryLot &lot, QWidget *parent = nullptr);

    /** The edited lot, as the last Save attempt left it. */
    InventoryLot lot() const { return m_lot; }
    void setWarningPresenter(WarningPresenter presenter) { m_warn = std::move(presenter); }

    QDoubleSpinBox *quantityEdit() const { return m_quantity; }
    QComboBox *unitCombo() const { return m_unit; }
    QComboBox *statusCombo() const { return m_status; }

public slots:
    void accept() override;

private:
    void loadFields();
    void readFields();

    InventoryLot m_lot;
    WarningPresenter m_warn;
    QLineEdit *m_supplier = nullptr;
    QLineEdit *m_supplierLot = nullptr;
    QLineEdit *m_internalLot = nullptr;
    QLineEdit *m_purchase = nullptr;
    QDateEdit *m_received = nullptr;
    QCheckBox *m_hasExpiry = nullptr;
    QDateEdit *m_expiry = nullptr;
    QDoubleSpinBox *m_quantity = nullptr;
    QComboBox *m_unit = nullptr;
    QCheckBox *m_hasUnitCost = nullptr;
    QDoubleSpinBox *m_unitCost = nullptr;
    QLineEdit *m_storage = nullptr;
    QComboBox *m_status = nullptr;
    QPlainTextEdit *m_notes = nullptr;
};
