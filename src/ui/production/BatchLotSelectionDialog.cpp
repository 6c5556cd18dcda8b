#include "ui/production/BatchLotSelectionDialog.h"
#include "ui/PlainMessageBox.h"
#include "ui/PlainToolTip.h"

#include "core/DisplayDate.h"
#include "core/DisplayNumber.h"
#include "core/NumberReader.h"
#include "ui/common/TableColumnFit.h"
#include "ui/common/TypedNumberSpinBox.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The exact quantity behind a cell that shows it to a tenth, and the text it showed.
constexpr int kExactQuantityRole = Qt::UserRole + 1;
constexpr int kShownQuantityRole = Qt::UserRole + 2;
// 90 px: the narrowest a column of this table gets, a quantity such as "1,250.0 g" whole.
constexpr int kFittedColumnMinimum = 90;

// An amount to a tenth of its unit, with the unit, as the lot manager and the inventory show stock.
QString amountWithUnit(double amount, const QString &unit)
{
    const QString number = displayNumber(amount, 1);
    return unit.trimmed().isEmpty() ? number : QStringLiteral("%1 %2").arg(number, unit.trimmed());
}

} // namespace

BatchLotSelectionDialog::BatchLotSelectionDialog(const BatchInventory &inventory, const QList<int> &ingredientIndices,
                                                 const QList<double> &amounts, const QStringList &names,
                                                 QWidget *parent)
    : QDialog(parent), m_inventory(inventory), m_indices(ingredientIndices), m_amounts(amounts), m_names(names)
{
    setWindowTitle(tr("Select inventory lots"));
    resize(720, 420);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Some ingredients of this batch are kept in lots. The batch takes what is listed "
                                "below: the lots that expire first (Accept FEFO) or those received first (Accept "
                                "FIFO). You can change a quantity. Nothing is set aside until the batch is committed."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_table = new QTableWidget(0, 5, this);
    m_table->setObjectName(QStringLiteral("lotSelectionTable"));
    m_table->setHorizontalHeaderLabels({tr("Ingredient"), tr("Required"), tr("Lot"), tr("Quantity"), tr("Expires")});
    // The expiry takes the room left: the ingredient and the lot are fitted to their texts (`fillTable`).
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setMinimumSectionSize(kFittedColumnMinimum);
    m_table->verticalHeader()->setVisible(false);
    layout->addWidget(m_table, 1);
    auto *buttons = new QHBoxLayout;
    auto *fefo = new QPushButton(tr("Accept FEFO"), this);
    auto *fifo = new QPushButton(tr("Accept FIFO"), this);
    buttons->addWidget(fefo);
    buttons->addWidget(fifo);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connect(fefo, &QPushButton::clicked, this, [this] { suggest(LotRotation::Fefo); });
    connect(fifo, &QPushButton::clicked, this, [this] { suggest(LotRotation::Fifo); });
    connect(box, &QDialogButtonBox::accepted, this, &BatchLotSelectionDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &BatchLotSelectionDialog::reject);
    suggest(LotRotation::Fefo);
}

void BatchLotSelectionDialog::suggest(LotRotation rotation)
{
    m_rows = BatchLotSelection::suggest(m_inventory, m_indices, m_amounts, m_names, rotation, QDate::currentDate());
    fillTable();
}

void BatchLotSelectionDialog::fillTable()
{
    m_table->setRowCount(0);
    for (const BatchLotSelection::Row &row : std::as_const(m_rows)) {
        const int r = m_table->rowCount();
        m_table->insertRow(r);
        auto *name = new QTableWidgetItem(row.ingredientName);
        name->setData(Qt::UserRole, row.ingredientIndex);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        name->setToolTip(plainToolTip(row.ingredientName));
        auto *required = new QTableWidgetItem(amountWithUnit(row.required, row.usage.unit));
        required->setFlags(required->flags() & ~Qt::ItemIsEditable);
        required->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The lot number the user gave; the stored id is what the selection uses.
        auto *lot = new QTableWidgetItem(row.lotText.isEmpty() ? row.usage.inventoryLotId : row.lotText);
        lot->setData(Qt::UserRole, row.usage.inventoryLotId);
        lot->setToolTip(plainToolTip(lot->text()));
        lot->setFlags(lot->flags() & ~Qt::ItemIsEditable);
        const QString shownQuantity = amountWithUnit(row.usage.quantityUsed, row.usage.unit);
        auto *quantity = new QTableWidgetItem(shownQuantity);
        quantity->setData(kExactQuantityRole, row.usage.quantityUsed);
        quantity->setData(kShownQuantityRole, shownQuantity);
        quantity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(r, 0, name);
        m_table->setItem(r, 1, required);
        m_table->setItem(r, 2, lot);
        m_table->setItem(r, 3, quantity);
        // FEFO is a promise about dates: the date it went by stands beside the lot.
        auto *expiry = new QTableWidgetItem(row.expiryDate.isValid() ? displayDate(row.expiryDate)
                                                                     : tr("No expiry date"));
        expiry->setFlags(expiry->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(r, 4, expiry);
    }
    // Ingredient names and lot numbers are what the user decides by: shown whole, as the batch
    // history shows its columns. A stretched name column left "Dicalcium …" beside a wide lot column.
    fitColumnsToShownRows(m_table, {kFittedColumnMinimum, kFittedColumnMinimum, kFittedColumnMinimum,
                                    kFittedColumnMinimum}, -1);
}

BatchLotSelectionDialog::QuantityCell BatchLotSelectionDialog::readQuantityCell(int row) const
{
    const QTableWidgetItem *quantity = m_table->item(row, 3);
    if (!quantity)
        return {};
    // An untouched cell takes the proposed amount itself, not its tenth; a typed one is read
    // as a typed amount, with or without the unit after it.
    if (quantity->text() == quantity->data(kShownQuantityRole).toString())
        return {quantity->data(kExactQuantityRole).toDouble(), {}};
    QString typed = quantity->text().trimmed();
    const QString unit = row < m_rows.size() ? m_rows.at(row).usage.unit.trimmed() : QString();
    if (!unit.isEmpty() && typed.endsWith(unit, Qt::CaseInsensitive))
        typed.chop(unit.size());
    const NumberReading read = readNumber(typed, typedNumberConvention(QLocale()));
    const QTableWidgetItem *name = m_table->item(row, 0);
    const QTableWidgetItem *lot = m_table->item(row, 2);
    const QString where = tr("%1, lot %2").arg(name ? name->text() : QString(), lot ? lot->text() : QString());
    // A quantity that does not read is not taken as none: the batch would draw less than the user wrote.
    switch (read.status) {
    case NumberReading::Status::Ok:
        if (read.value < 0.0)
            return {0.0, tr("%1: \"%2\" is below zero. A quantity is 0 or more.").arg(where, quantity->text().trimmed())};
        return {read.value, {}};
    case NumberReading::Status::Ambiguous:
        return {0.0, QStringLiteral("%1: %2").arg(where, twoReadingsRefusal(quantity->text().trimmed(),
                                                                            read.decimalReading, read.groupedReading))};
    case NumberReading::Status::Empty:
    case NumberReading::Status::NotANumber:
        break;
    }
    return {0.0, tr("%1: \"%2\" is not a quantity. Type a number such as %3, or 0 to take nothing from this lot.")
                     .arg(where, quantity->text().trimmed(), displayNumber(12.5, 1))};
}

QList<BatchLotSelection::Row> BatchLotSelectionDialog::tableRows() const
{
    QList<BatchLotSelection::Row> rows;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QTableWidgetItem *name = m_table->item(r, 0);
        const QTableWidgetItem *lot = m_table->item(r, 2);
        if (!name || !lot || !m_table->item(r, 3))
            continue;
        BatchLotSelection::Row row = r < m_rows.size() ? m_rows.at(r) : BatchLotSelection::Row();
        row.ingredientIndex = name->data(Qt::UserRole).toInt();
        const QString storedId = lot->data(Qt::UserRole).toString();
        row.usage.inventoryLotId = storedId.isEmpty() ? lot->text().trimmed() : storedId;
        row.usage.quantityUsed = readQuantityCell(r).quantity;
        rows.append(row);
    }
    return rows;
}

void BatchLotSelectionDialog::accept()
{
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QuantityCell cell = readQuantityCell(r);
        if (!cell.refusal.isEmpty()) {
            PlainMessageBox::warning(this, tr("Lot selection"), cell.refusal);
            m_table->setCurrentCell(r, 3);
            return;
        }
    }
    m_selection = BatchLotSelection::usagesFromRows(tableRows());
    const BatchInventoryResult check = m_inventory.checkLotSelection(m_indices, m_amounts, m_selection);
    if (!check.ok) {
        PlainMessageBox::warning(this, tr("Lot selection"), check.message);
        return;
    }
    for (const QString &warning : check.warnings)
        PlainMessageBox::warning(this, tr("Lot selection"), warning);
    m_shownWarnings = check.warnings;
    QDialog::accept();
}
