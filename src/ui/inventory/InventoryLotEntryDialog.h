#pragma once

#include "inventory/InventoryRecords.h"
#include "inventory/InventoryTableDisplay.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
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
    /** Asks a yes/no question; true for yes. */
    using QuestionPresenter = std::function<bool(const QString &title, const QString &text)>;

    /**
     * `costEntry` says the unit the cost field takes (the inventory table's:
     * per kg or L, or per g or ml); the lot keeps its cost per g or ml.
     */
    explicit InventoryLotEntryDialog(const InventoryLot &lot, const LotCostEntry &costEntry = {},
                                     QWidget *parent = nullptr);

    /** The edited lot, as the last Save attempt left it. */
    InventoryLot lot() const { return m_lot; }
    void setWarningPresenter(WarningPresenter presenter) { m_warn = std::move(presenter); }
    void setQuestionPresenter(QuestionPresenter presenter) { m_ask = std::move(presenter); }

    QDoubleSpinBox *quantityEdit() const { return m_quantity; }
    QComboBox *unitCombo() const { return m_unit; }
    QComboBox *statusCombo() const { return m_status; }
    QCheckBox *unitCostCheck() const { return m_hasUnitCost; }
    QDoubleSpinBox *unitCostEdit() const { return m_unitCost; }
    /** The unit beside the cost field ("€/kg"). */
    QString unitCostUnitText() const;

public slots:
    void accept() override;

private:
    void loadFields();
    void readFields();

    void showCostUnit();

    InventoryLot m_lot;
    LotCostEntry m_costEntry;
    WarningPresenter m_warn;
    QuestionPresenter m_ask;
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
    QLabel *m_unitCostUnit = nullptr;
    QLineEdit *m_storage = nullptr;
    QComboBox *m_status = nullptr;
    QPlainTextEdit *m_notes = nullptr;
};
