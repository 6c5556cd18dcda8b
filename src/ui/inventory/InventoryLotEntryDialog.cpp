/*
 * Edits one stock lot in a modal form, working on the dialog's own copy. The constructor builds
 * and connects the widgets and then fills them from m_lot; saving runs accept, which reads them
 * back, validates the lot, may ask about an odd cost, and only then closes. Because m_lot is
 * written before it is checked, it can hold refused values while the form is still open.
 * m_costEntry decides whether costs are shown per unit or per thousand units, while m_lot keeps
 * them per unit.
 */
#include "ui/inventory/InventoryLotEntryDialog.h"
#include "ui/PlainMessageBox.h"

#include "core/DisplayNumber.h"
#include "ui/common/DateField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

InventoryLotEntryDialog::InventoryLotEntryDialog(const InventoryLot &lot, const LotCostEntry &costEntry,
                                                 QWidget *parent)
    : QDialog(parent), m_lot(lot), m_costEntry(costEntry)
{
    setModal(true);
    setWindowTitle(tr("Lot details"));
    setMinimumWidth(420);
    // Both messages go through function members instead of direct calls, and accept copes with
    // either being empty: without m_warn an invalid lot is refused silently, without m_ask the
    // question counts as answered No.
    m_warn = [this](const QString &title, const QString &text) { PlainMessageBox::warning(this, title, text); };
    m_ask = [this](const QString &title, const QString &text) {
        // No is the default button, so pressing Enter without reading does not save a doubtful
        // cost.
        return PlainMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    };

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_supplier = new QLineEdit(this);
    m_supplierLot = new QLineEdit(this);
    m_internalLot = new QLineEdit(this);
    m_purchase = new QLineEdit(this);
    m_received = new DateField(QDate::currentDate(), this);
    m_received->setCalendarPopup(true);
    m_hasExpiry = new QCheckBox(tr("Expiry date known"), this);
    // Six months ahead is only a starting value, replaced in loadFields when the lot has a valid
    // expiry date.
    m_expiry = new DateField(QDate::currentDate().addMonths(6), this);
    m_expiry->setCalendarPopup(true);
    // Has to start disabled: unticking a box that is already unticked emits no signal, so for a
    // lot without an expiry date nothing would switch the field off later. The unit cost field
    // follows the same pattern.
    m_expiry->setEnabled(false);
    m_quantity = new QDoubleSpinBox(this);
    // Stock is weighed to the gram; the table beside it shows one decimal.
    m_quantity->setDecimals(1);
    m_quantity->setRange(0.0, 1e9);
    m_unit = new QComboBox(this);
    m_unit->addItems({QStringLiteral("g"), QStringLiteral("ml")});
    m_hasUnitCost = new QCheckBox(tr("Unit cost known"), this);
    m_unitCost = new QDoubleSpinBox(this);
    m_unitCost->setObjectName(QStringLiteral("lotUnitCost"));
    // Per kg or L the cost reads as an invoice does; per g or ml it needs the small digits.
    m_unitCost->setDecimals(m_costEntry.perThousand ? 2 : 6);
    m_unitCost->setRange(0.0, 1e9);
    m_unitCost->setEnabled(false);
    m_unitCostUnit = new QLabel(this);
    m_unitCostUnit->setObjectName(QStringLiteral("lotUnitCostUnit"));
    auto *costRow = new QHBoxLayout();
    costRow->addWidget(m_unitCost, 1);
    costRow->addWidget(m_unitCostUnit);
    m_storage = new QLineEdit(this);
    m_status = new QComboBox(this);
    // Each entry shows a label and carries the status text as its data. readFields goes by the
    // data, so the wording of the label does not affect what is stored.
    for (const InventoryLotStatus status : {InventoryLotStatus::Available, InventoryLotStatus::Opened,
                                            InventoryLotStatus::Quarantined, InventoryLotStatus::Archived})
        m_status->addItem(lotStatusLabel(status), lotStatusText(status));
    m_notes = new QPlainTextEdit(this);
    m_notes->setMaximumHeight(80);
    // A note needs no tab characters, and a Tab typed into one would keep the keyboard from Save.
    m_notes->setTabChangesFocus(true);

    // Their labels are the boxes in front of them, which a screen reader does not read for a field.
    m_expiry->setAccessibleName(tr("Expiry date"));
    m_unitCost->setAccessibleName(tr("Unit cost"));
    form->addRow(tr("Supplier"), m_supplier);
    form->addRow(tr("Supplier lot number"), m_supplierLot);
    form->addRow(tr("Internal lot number"), m_internalLot);
    form->addRow(tr("Purchase reference"), m_purchase);
    form->addRow(tr("Received date"), m_received);
    form->addRow(m_hasExpiry, m_expiry);
    form->addRow(tr("Initial / remaining quantity"), m_quantity);
    form->addRow(tr("Unit"), m_unit);
    form->addRow(m_hasUnitCost, costRow);
    form->addRow(tr("Storage location"), m_storage);
    form->addRow(tr("Status"), m_status);
    form->addRow(tr("Notes"), m_notes);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &InventoryLotEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &InventoryLotEntryDialog::reject);
    // These connections must come before loadFields: ticking the boxes there is what enables the
    // two fields for a lot with a known date or cost.
    connect(m_hasExpiry, &QCheckBox::toggled, m_expiry, &QDateEdit::setEnabled);
    connect(m_hasUnitCost, &QCheckBox::toggled, m_unitCost, &QDoubleSpinBox::setEnabled);
    // Only the label beside the cost follows the new unit; the number typed is not converted.
    connect(m_unit, &QComboBox::currentTextChanged, this, &InventoryLotEntryDialog::showCostUnit);
    loadFields();
    // Needed even after loadFields: a lot in the unit already chosen changes no text there, so no
    // signal would have filled the label.
    showCostUnit();
}

// Goes by the unit chosen in the form, because m_lot.unit follows only when the fields are read
// back.
QString InventoryLotEntryDialog::unitCostUnitText() const
{
    return lotCostUnitText(m_costEntry, m_unit->currentText());
}

void InventoryLotEntryDialog::showCostUnit()
{
    m_unitCostUnit->setText(unitCostUnitText());
}

void InventoryLotEntryDialog::loadFields()
{
    m_supplier->setText(m_lot.supplierName);
    m_supplierLot->setText(m_lot.supplierLotNumber);
    m_internalLot->setText(m_lot.internalLotNumber);
    m_purchase->setText(m_lot.purchaseReference);
    // A lot without a valid received date keeps today's date from the constructor.
    if (m_lot.receivedDate.isValid())
        m_received->setDate(m_lot.receivedDate);
    m_hasExpiry->setChecked(m_lot.hasExpiryDate);
    // Filled in even when the box is unticked: a stored date is then visible but disabled, and
    // ticking the box brings it back.
    if (m_lot.expiryDate.isValid())
        m_expiry->setDate(m_lot.expiryDate);
    m_quantity->setValue(m_lot.remainingQuantity);
    // The lot's own unit stays on offer (and chosen) when it is not one of the usual two.
    const QString unit = m_lot.unit.trimmed();
    // The search is exact and case-sensitive. A lot in "kg" is not found among "g" and "ml", so it
    // is added as a third entry and chosen below; an empty unit falls back to the first, "g".
    if (!unit.isEmpty() && m_unit->findText(unit) < 0)
        m_unit->addItem(unit);
    m_unit->setCurrentIndex(unit.isEmpty() ? 0 : m_unit->findText(unit));
    m_hasUnitCost->setChecked(m_lot.hasUnitCost);
    // The box rounds what it is given. With two decimals a cost of 3.456 shows as 3.46, which is
    // 0.004 off and under the half step of 0.005, so readFields leaves the stored cost alone.
    // Typing 3.47 is 0.014 off and replaces it.
    m_unitCost->setValue(inventoryCostForDisplay(m_lot.unitCost, m_costEntry.perThousand));
    m_storage->setText(m_lot.storageLocation);
    // Likewise a status the form does not offer (Reserved, Depleted, Expired) is kept.
    const QString status = lotStatusText(m_lot.status);
    // findData gives -1 for a status that is not in the list. Adding it first makes sure that the
    // selection below finds an entry, so saving does not change the status unasked.
    if (m_status->findData(status) < 0)
        m_status->addItem(lotStatusLabel(m_lot.status), status);
    m_status->setCurrentIndex(m_status->findData(status));
    m_notes->setPlainText(m_lot.notes);
}

// Copies the form into m_lot without judging it; accept does the checks afterwards. Text fields
// lose the spaces at both ends.
void InventoryLotEntryDialog::readFields()
{
    m_lot.supplierName = m_supplier->text().trimmed();
    m_lot.supplierLotNumber = m_supplierLot->text().trimmed();
    m_lot.internalLotNumber = m_internalLot->text().trimmed();
    m_lot.purchaseReference = m_purchase->text().trimmed();
    m_lot.storageLocation = m_storage->text().trimmed();
    m_lot.notes = m_notes->toPlainText().trimmed();
    m_lot.receivedDate = m_received->date();
    m_lot.hasExpiryDate = m_hasExpiry->isChecked();
    // With the box unticked the old date stays in the lot, and hasExpiryDate alone tells that it
    // does not count.
    if (m_lot.hasExpiryDate)
        m_lot.expiryDate = m_expiry->date();
    // The form has a single quantity field, so both quantities get its value.
    m_lot.initialQuantity = m_quantity->value();
    m_lot.remainingQuantity = m_quantity->value();
    m_lot.unit = m_unit->currentText();
    m_lot.hasUnitCost = m_hasUnitCost->isChecked();
    // An untouched field keeps the stored cost exactly; the field rounds it to its decimals.
    if (std::abs(m_unitCost->value() - inventoryCostForDisplay(m_lot.unitCost, m_costEntry.perThousand))
        >= 0.5 * std::pow(10.0, -m_unitCost->decimals()))
        m_lot.unitCost = inventoryCostFromEntry(m_unitCost->value(), m_costEntry.perThousand);
    // The total follows from the unit cost: 250 g at 0.02 per g gives 5. With an unknown unit
    // cost, the total and its flag stay as they were.
    if (m_lot.hasUnitCost) {
        m_lot.hasTotalCost = true;
        m_lot.totalCost = m_lot.unitCost * m_lot.remainingQuantity;
    }
    m_lot.status = lotStatusFromText(m_status->currentData().toString());
    m_lot.updatedAtUtc = QDateTime::currentDateTimeUtc();
    // Only a lot without a creation time gets one, equal to this update's. Later saves move the
    // update time alone.
    if (!m_lot.createdAtUtc.isValid())
        m_lot.createdAtUtc = m_lot.updatedAtUtc;
}

// Save has to pass two checks, and each of them can return without closing, which leaves the form
// open with everything typed still in it.
void InventoryLotEntryDialog::accept()
{
    // Comes first because the checks below look at m_lot, not at the widgets.
    readFields();
    QStringList errors;
    // Blocking messages are collected and shown together, so the user can correct them in one go.
    // Issues that do not block are passed over without a message.
    for (const InventoryLotValidationIssue &issue : validateInventoryLot(m_lot)) {
        if (issue.blocking)
            errors << issue.message;
    }
    if (!errors.isEmpty()) {
        if (m_warn)
            m_warn(tr("Invalid lot"), errors.join(QLatin1Char('\n')));
        return;
    }
    // Catches a cost per kg or L entered as one per g or ml. If the item costs 0.02 per g and the
    // lot says 20, the lot is a thousand times dearer, and 500 g of it would be worth 10000. A lot
    // without a known unit cost is not asked about.
    if (m_lot.hasUnitCost && lotCostLooksThousandfold(m_lot.unitCost, m_costEntry.itemCostPerUnit)) {
        // The question names costs per single unit whatever the form shows, because both numbers
        // in it are kept that way.
        const QString perUnit = lotCostUnitText({false, m_costEntry.currency, 0.0}, m_lot.unit);
        const QString text =
            tr("%1 %2 is about a thousand times this item's cost of %3 %2: the %4 %5 of this lot would be "
               "worth %6.\n\nSave this cost per %7 anyway?")
                .arg(displayNumber(m_lot.unitCost, 4), perUnit, displayNumber(m_costEntry.itemCostPerUnit, 6),
                     displayNumber(m_lot.remainingQuantity, 0), m_lot.unit,
                     formatInventoryMoney(m_lot.unitCost * m_lot.remainingQuantity, m_costEntry.currency, 2),
                     inventoryCostUnitLabel(m_lot.unit, false));
        if (!m_ask || !m_ask(tr("Check the lot's cost"), text))
            return;
    }
    // Reached only when the checks have passed or the user has confirmed the cost; the base class
    // then closes the dialog as accepted.
    QDialog::accept();
}
