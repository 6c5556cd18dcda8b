/*
 * Builds a modal window over one inventory item and turns button presses into changes of a working
 * context that the caller owns. A press runs in stages: a slot picks the lot and asks or opens a
 * form, a second method builds a request, and runTransaction applies it, stores the resulting
 * context, reports the change and redraws. Details from the lot form take another path, written
 * straight into the stored lot, with just a quantity difference going through a transaction.
 * Redrawing rebuilds the table from the context, so lots are found again by the id kept in the
 * first column. A null context leaves the window empty and its actions without effect.
 */
#include "ui/inventory/InventoryLotManagerDialog.h"

#include "core/DisplayDate.h"
#include "core/DisplayNumber.h"
#include "inventory/InventoryLog.h"
#include "ui/common/ElidingHeaderView.h"
#include "ui/common/keyboard/EnterOnButton.h"
#include "ui/PlainToolTip.h"
#include "ui/inventory/InventoryLotEntryDialog.h"
#include "ui/PlainMessageBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A lot's stock to a tenth of its unit, as the inventory table shows the item: "2500.000 g"
// beside "2500.0 g" read as two different amounts. The lot file keeps the full value.
QString stockAmount(double quantity)
{
    // For display alone: comparisons and deltas in this dialog work on the unrounded double, so a
    // shown 0.0 can still stand for a small remainder.
    return displayNumber(quantity, 1);
}

} // namespace

// The context pointer is borrowed, may be null and has to outlive the dialog. Presenters,
// committer and cost entry come through setters afterwards, so nothing run from here may depend on
// them.
InventoryLotManagerDialog::InventoryLotManagerDialog(int ingredientIndex, const QString &ingredientName,
                                                     const QString &ingredientId, const QString &unit,
                                                     const QString &supplier, InventoryTransactionContext *context,
                                                     QWidget *parent)
    : QDialog(parent),
      m_ingredientIndex(ingredientIndex),
      m_ingredientName(ingredientName),
      m_shownName(ingredientName),
      m_ingredientId(ingredientId),
      m_unit(unit),
      m_supplier(supplier),
      m_context(context)
{
    setModal(true);
    setWindowTitle(tr("Manage lots — %1").arg(ingredientName));
    setMinimumSize(640, 420);
    resize(780, 500);
    // Default way to show a refused transaction; setMessagePresenter replaces it. An empty
    // presenter is allowed too, because runTransaction tests it before the call.
    m_presentMessage = [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
        QMessageBox box(icon, title, text, QMessageBox::Ok, this);
        usePlainText(box);
        box.exec();
    };

    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_summary->setObjectName(QStringLiteral("lotSummary"));
    layout->addWidget(m_summary);
    m_table = new QTableWidget(0, 6, this);
    // Translated titles may outgrow their columns: they end in "…" and show whole on hover.
    m_table->setHorizontalHeader(new ElidingHeaderView(Qt::Horizontal, m_table));
    // The order of these titles is the column order that refresh fills by number, 0 for the lot to
    // 5 for the status; change both together.
    m_table->setHorizontalHeaderLabels(
        {tr("Lot"), tr("Supplier"), tr("Remaining"), tr("Unit"), tr("Expiry"), tr("Status")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Named for what it holds: a reader otherwise named it by the status sentence above it.
    m_table->setAccessibleName(tr("Lots"));
    // Has to follow setHorizontalHeader: horizontalHeader() returns the header installed at that
    // moment, and a setting made on the replaced one would be lost.
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    // The five widths add up to 630 pixels; column 5, the status, has none because the stretched
    // last section takes what is left.
    for (const auto &[column, width] : {std::pair{0, 130}, {1, 160}, {2, 100}, {3, 90}, {4, 150}})
        m_table->setColumnWidth(column, width);
    layout->addWidget(m_table, 1);
    m_emptyLots = new QLabel(tr("No lots are recorded for this ingredient. Create a lot, or put the current stock "
                                "into an opening lot."),
                             this);
    m_emptyLots->setWordWrap(true);
    m_emptyLots->setObjectName(QStringLiteral("lotEmptyNote"));
    layout->addWidget(m_emptyLots);
    m_suggestion = new QLabel(this);
    m_suggestion->setWordWrap(true);
    m_suggestion->setObjectName(QStringLiteral("lotSuggestion"));
    layout->addWidget(m_suggestion);

    // Two rows keep eight buttons readable at the dialog's width.
    auto *actionRows = new QVBoxLayout();
    // addActionButton appends to whatever row m_actions points to, so the buttons of the first row
    // must be added before it is pointed at the second.
    m_actions = new QHBoxLayout();
    actionRows->addLayout(m_actions);
    addActionButton(tr("Create lot"), [this] { createLot(); });
    // The list holds the buttons that need a chosen lot. It must be filled before the refresh at
    // the end of the constructor, which sets their enabled state for the first time.
    m_lotActions = {addActionButton(tr("Edit lot"), [this] { editSelectedLot(); }),
                    addActionButton(tr("Archive lot"), [this] { archiveSelectedLot(); }),
                    addActionButton(tr("Adjust…"), [this] { adjustSelectedLot(); })};
    // Follows the current cell rather than the selection, matching selectedLotId, which reads the
    // current row.
    connect(m_table, &QTableWidget::currentCellChanged, this, &InventoryLotManagerDialog::updateLotActions);
    m_actions->addStretch();
    m_actions = new QHBoxLayout();
    actionRows->addLayout(m_actions);
    addActionButton(tr("Put the current stock into an opening lot"), [this] { migrateWithOpeningLot(); },
                    tr("One lot takes the whole current stock; from then on batches draw on lots."));
    addActionButton(tr("Set the stock without lots to zero"), [this] { confirmStartFromZero(); },
                    tr("The stock that is not in any lot is set to zero; only the lots you receive count."));
    addActionButton(tr("Suggest FIFO"), [this] { suggestFifo(); });
    addActionButton(tr("Suggest FEFO"), [this] { suggestFefo(); });
    m_actions->addStretch();
    layout->addLayout(actionRows);

    // Close ends in reject(), so exec() returns Rejected even after committed changes; changed()
    // is what tells the opener whether anything happened.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes last because refresh writes to the summary, the table, the empty note and the lot
    // buttons, which must exist by then.
    refresh();
}

QPushButton *InventoryLotManagerDialog::addActionButton(const QString &text, const std::function<void()> &action,
                                                        const QString &toolTip)
{
    auto *button = new QPushButton(text, this);
    button->setToolTip(plainToolTip(toolTip));
    // A push button inside a QDialog is auto-default unless told otherwise, which would make these
    // actions candidates for an Enter pressed elsewhere in the dialog.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    m_actions->addWidget(button);
    return button;
}

void InventoryLotManagerDialog::updateLotActions()
{
    // An empty id means no current row or no item in its first column. Both refresh and a change
    // of the current cell lead here, so the buttons follow the table.
    const bool chosen = !selectedLotId().isEmpty();
    for (QPushButton *button : std::as_const(m_lotActions))
        button->setEnabled(chosen);
}

void InventoryLotManagerDialog::keyPressEvent(QKeyEvent *event)
{
    // The action buttons are no defaults, so Qt handed Enter on one of them to Close and the
    // dialog shut: Enter presses the focused button, as Space does.
    if (pressFocusedButtonOnEnter(this, event))
        return;
    // Other keys keep the usual dialog behaviour, such as Escape closing it.
    QDialog::keyPressEvent(event);
}

// Looks the item up afresh on each call instead of caching the amount, since a committed
// transaction replaces the whole context. No context or no such item counts as 0.
double InventoryLotManagerDialog::itemQuantity() const
{
    if (!m_context)
        return 0.0;
    // In a const method the pointer still leads to a mutable context; as_const keeps this lookup
    // read-only.
    const InventoryItem *item = InventoryTransactionService::findItem(std::as_const(*m_context), m_ingredientIndex);
    return item ? item->quantity : 0.0;
}

QString InventoryLotManagerDialog::summaryText() const
{
    return m_summary->text();
}

QString InventoryLotManagerDialog::suggestionText() const
{
    return m_suggestion->text();
}

// Rebuilds summary and table from the context. Emptying the table first drops the old items and
// the current row, so a lot has to be chosen again after each change.
void InventoryLotManagerDialog::refresh()
{
    m_table->setRowCount(0);
    // Without a context the labels keep their text, and the lot buttons are switched off because
    // no row is left.
    if (!m_context) {
        updateLotActions();
        return;
    }
    const InventoryLotStore &store = m_context->lotStore;
    const InventoryLotSummary summary = store.lotSummary(m_ingredientIndex, QDate::currentDate());
    // A local copy that may be corrected for display; the mode in the store is not touched. With
    // HybridTransition stored and 0 outside the lots, the text says LotTracked and the "Not in any
    // lot" line drops out as well.
    LotTrackingMode mode = store.trackingMode(m_ingredientIndex);
    // Nothing left outside the lots (started from zero, or used up): the stock is in lots, whatever
    // the stored mode says; "partly in lots" would send the user looking for stock that is not there.
    if (mode == LotTrackingMode::HybridTransition && summary.unallocatedLegacyQuantity <= kLotEmptyTolerance)
        mode = LotTrackingMode::LotTracked;
    // The stock total comes from the inventory item, while the lines below it come from the lot
    // summary, so the two sources can be compared here.
    QStringList lines{tr("%1: %2").arg(lotTrackingModeLabel(mode), lotTrackingModeExplanation(mode)),
                      tr("In stock: %1 %2").arg(stockAmount(itemQuantity())).arg(m_unit)};
    // Either condition is enough: with no active lot but 5 g still on hand, the line appears and
    // reports 0 lots. The count feeds %n, which picks the translated plural form.
    if (summary.activeLotCount > 0 || summary.onHandQuantity > 0.0)
        lines << tr("In lots: %1 %2 (%3 available) in %n lot(s)", nullptr, summary.activeLotCount)
                     .arg(stockAmount(summary.onHandQuantity))
                     .arg(m_unit)
                     .arg(stockAmount(summary.availableInLotsQuantity));
    if (mode == LotTrackingMode::HybridTransition)
        lines << tr("Not in any lot: %1 %2").arg(stockAmount(summary.unallocatedLegacyQuantity)).arg(m_unit);
    m_summary->setText(lines.join(QLatin1Char('\n')));
    const QList<const InventoryLot *> lots = store.lotsForIngredient(m_ingredientIndex, true);
    m_table->setRowCount(int(lots.size()));
    for (int row = 0; row < lots.size(); ++row) {
        const InventoryLot &lot = *lots[row];
        // The user's own number in the table; the generated id only in the details.
        auto *name = new QTableWidgetItem(lot.numberText());
        // This hidden value is how selectedLotId gets from a row back to its lot; the visible
        // number is the user's own text and does not serve as a key.
        name->setData(Qt::UserRole, lot.lotId);
        name->setToolTip(plainToolTip(tr("Lot ID: %1").arg(lot.lotId)));
        m_table->setItem(row, 0, name);
        m_table->setItem(row, 1, new QTableWidgetItem(lot.supplierName));
        auto *remaining = new QTableWidgetItem(stockAmount(lot.remainingQuantity));
        remaining->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, 2, remaining);
        m_table->setItem(row, 3, new QTableWidgetItem(lot.unit));
        // The flag and a valid date are both required, so a lot flagged as having an expiry but
        // holding an invalid date reads "No expiry recorded".
        m_table->setItem(row, 4, new QTableWidgetItem(lot.hasExpiryDate && lot.expiryDate.isValid()
                                                          ? displayDate(lot.expiryDate)
                                                          : tr("No expiry recorded")));
        m_table->setItem(row, 5, new QTableWidgetItem(lotStatusLabel(lot.status)));
    }
    m_table->clearSelection();
    m_emptyLots->setVisible(lots.isEmpty());
    // Needed even though a cell change triggers it too: it settles the button state once the table
    // has its final rows.
    updateLotActions();
}

// The one route by which requests reach the context. Returns false without a context or on a
// refusal, which leaves the context as it was and shows the service's message. True means
// accepted, which is not the same as committed.
bool InventoryLotManagerDialog::runTransaction(const InventoryTransactionRequest &request, const QString &title)
{
    if (!m_context)
        return false;
    const InventoryTransactionResult result = InventoryTransactionService::apply(*m_context, request);
    if (!result.ok) {
        if (m_presentMessage)
            m_presentMessage(QMessageBox::Warning, title, result.message);
        return false;
    }
    // An accepted request that committed nothing skips this block and still returns true.
    // Replacing the context comes first, so that the committer and the redraw see the new state;
    // lot pointers fetched from the old context must not be used afterwards.
    if (result.committed()) {
        *m_context = result.context;
        noteChange();
        refresh();
    }
    return true;
}

void InventoryLotManagerDialog::noteChange()
{
    // Set with or without a committer, so an opener that installed none can still write the
    // context back after the dialog closes.
    m_changed = true;
    // What the dialog shows as done is saved now: a program stopped with the dialog open loses nothing.
    if (m_commitChange && m_context)
        m_commitChange(*m_context);
}

// Returns the id by value, so it stays usable after a refresh has removed the row it came from; it
// is empty when no row is current.
QString InventoryLotManagerDialog::selectedLotId() const
{
    const int row = m_table->currentRow();
    const QTableWidgetItem *item = row >= 0 ? m_table->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void InventoryLotManagerDialog::setShownName(const QString &name)
{
    // Changes the display name alone; new lots and the opening lot go on using m_ingredientName.
    m_shownName = name.isEmpty() ? m_ingredientName : name;
    setWindowTitle(tr("Manage lots — %1").arg(m_shownName));
}

// Each call draws a new lot id, so two templates are two different lots. Quantity, cost and expiry
// keep the defaults of InventoryLot for the form to fill in.
InventoryLot InventoryLotManagerDialog::newLotTemplate() const
{
    InventoryLot lot;
    lot.lotId = newLotId();
    lot.inventoryItemId = inventoryItemIdFor(m_ingredientIndex);
    lot.canonicalIngredientIndex = m_ingredientIndex;
    lot.canonicalIngredientId = m_ingredientId;
    lot.frozenIngredientName = m_ingredientName;
    lot.supplierName = m_supplier;
    lot.unit = m_unit;
    lot.receivedDate = QDate::currentDate();
    lot.createdAtUtc = QDateTime::currentDateTimeUtc();
    // Copied rather than read from the clock again, so a new lot starts with two equal timestamps.
    lot.updatedAtUtc = lot.createdAtUtc;
    return lot;
}

bool InventoryLotManagerDialog::createLotFrom(const InventoryLot &lot)
{
    if (!m_context)
        return false;
    // Hands over the item's stock as it stands before the new lot is added.
    return runTransaction(InventoryTransactionService::makeCreateLotRequest(lot, m_ingredientIndex, itemQuantity(),
                                                                            QStringLiteral("user")),
                          tr("Lot"));
}

void InventoryLotManagerDialog::createLot()
{
    if (!m_context)
        return;
    InventoryLotEntryDialog entry(newLotTemplate(), m_costEntry, this);
    if (entry.exec() != QDialog::Accepted)
        return;
    // The form edits its own copy, so cancelling above discards the template and leaves the store
    // alone; the result here is ignored because runTransaction has already reported a refusal.
    createLotFrom(entry.lot());
}

// Works in two steps: details go directly into the stored lot, then a changed quantity goes
// through the ledger as an adjustment. An unknown lot id ends it without a message.
void InventoryLotManagerDialog::applyLotEdit(const InventoryLot &edited)
{
    if (!m_context)
        return;
    // A mutable pointer into the live context, good until a transaction replaces that context.
    InventoryLot *stored = m_context->lotStore.findLot(edited.lotId);
    if (!stored)
        return;
    // These writes must precede the transaction, which starts from this context and so carries
    // them into its result. The remaining quantity is left out on purpose of the delta below,
    // which needs the old value.
    stored->supplierName = edited.supplierName;
    stored->supplierLotNumber = edited.supplierLotNumber;
    stored->internalLotNumber = edited.internalLotNumber;
    stored->purchaseReference = edited.purchaseReference;
    stored->receivedDate = edited.receivedDate;
    stored->hasExpiryDate = edited.hasExpiryDate;
    stored->expiryDate = edited.expiryDate;
    stored->storageLocation = edited.storageLocation;
    stored->status = edited.status;
    stored->notes = edited.notes;
    stored->hasUnitCost = edited.hasUnitCost;
    stored->unitCost = edited.unitCost;
    stored->unit = edited.unit;
    stored->updatedAtUtc = QDateTime::currentDateTimeUtc();
    // A new expiry date or status must agree with the quantity and the day.
    refreshLotStatus(stored, QDate::currentDate());
    // The ledger takes a difference, not a new total: 500 stored and 450 in the form give -50. A
    // difference within kConsumeTolerance sends no request.
    const double delta = edited.remainingQuantity - stored->remainingQuantity;
    // The edited details stand even when the quantity's transaction is refused, and are saved with it.
    const bool adjusted = std::abs(delta) > kConsumeTolerance
                          && runTransaction(InventoryTransactionService::makeLotAdjustmentRequest(
                                                m_ingredientIndex, edited.lotId, delta, QStringLiteral("lot_edit"),
                                                QStringLiteral("user")),
                                            tr("Lot"));
    // Covers both an unchanged quantity and a refused adjustment. After a committed one,
    // runTransaction has already notified the opener and redrawn.
    if (!adjusted) {
        noteChange();
        refresh();
    }
    // Takes the id from the edited copy, because `stored` may point into the context that the
    // transaction replaced.
    inventoryLotDiagEnabled(QStringLiteral("lot_edited"), edited.lotId);
}

void InventoryLotManagerDialog::editSelectedLot()
{
    const QString lotId = selectedLotId();
    // The null test comes first, so findLot is not reached without a context; no choice or a
    // vanished lot both end in a quiet return.
    const InventoryLot *stored = m_context && !lotId.isEmpty() ? m_context->lotStore.findLot(lotId) : nullptr;
    if (!stored)
        return;
    InventoryLotEntryDialog entry(*stored, m_costEntry, this);
    if (entry.exec() != QDialog::Accepted)
        return;
    applyLotEdit(entry.lot());
}

// Acts at once; the confirmation belongs to archiveSelectedLot, so a caller that comes here
// directly must have asked already.
bool InventoryLotManagerDialog::archiveLot(const QString &lotId)
{
    return runTransaction(
        InventoryTransactionService::makeArchiveLotRequest(m_ingredientIndex, lotId, QStringLiteral("user")),
        tr("Archive"));
}

void InventoryLotManagerDialog::archiveSelectedLot()
{
    const QString lotId = selectedLotId();
    const InventoryLot *lot = m_context && !lotId.isEmpty() ? m_context->lotStore.findLot(lotId) : nullptr;
    if (!lot)
        return;
    // Archiving takes what the lot still holds out of the stock: one click must not do that unasked.
    const QMessageBox::StandardButton answer = PlainMessageBox::question(
        this, tr("Archive lot"),
        tr("Archive lot %1 of %2?\nThe %3 %4 it still holds leave the stock. The change is recorded in the "
           "transaction history.")
            .arg(lot->numberText(), m_shownName, stockAmount(lot->remainingQuantity), lot->unit),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    // Any answer but Yes, including closing the question, leaves the lot alone.
    if (answer == QMessageBox::Yes)
        archiveLot(lotId);
}

// The delta is signed: -50 takes 50 units out of the lot and 50 puts them in. One within
// kLotEmptyTolerance of zero returns false with no message and no transaction.
bool InventoryLotManagerDialog::adjustLot(const QString &lotId, double delta, const QString &reason)
{
    if (std::abs(delta) <= kLotEmptyTolerance)
        return false;
    return runTransaction(InventoryTransactionService::makeLotAdjustmentRequest(m_ingredientIndex, lotId, delta,
                                                                                reason, QStringLiteral("user")),
                          tr("Adjust quantity"));
}

void InventoryLotManagerDialog::adjustSelectedLot()
{
    const QString lotId = selectedLotId();
    if (!m_context || lotId.isEmpty())
        return;
    bool ok = false;
    // Starts at 0 and takes four decimals in steps of 1, so the smallest change that can be typed
    // is 0.0001.
    const double delta = QInputDialog::getDouble(this, tr("Adjust quantity"),
                                                 tr("Quantity delta (negative reduces stock):"), 0.0, -1e9, 1e9, 4,
                                                 &ok, Qt::WindowFlags(), 1.0);
    // Repeats the test in adjustLot so that nobody is asked for a reason for a change that would
    // not be made.
    if (!ok || std::abs(delta) <= kLotEmptyTolerance)
        return;
    const QString reason =
        QInputDialog::getText(this, tr("Reason"), tr("Adjustment reason:"), QLineEdit::Normal, QString(), &ok);
    // Cancelling the reason drops the whole adjustment, whereas OK on an empty field goes ahead
    // with an empty reason.
    if (!ok)
        return;
    adjustLot(lotId, delta, reason);
}

// Needs no context test of its own: itemQuantity gives 0 without one, and runTransaction then
// returns false.
bool InventoryLotManagerDialog::migrateWithOpeningLotNow()
{
    return runTransaction(InventoryTransactionService::makeMigrateWithOpeningLotRequest(
                              m_ingredientIndex, m_ingredientName, m_ingredientId, itemQuantity(), m_unit, m_supplier),
                          tr("Opening lot"));
}

void InventoryLotManagerDialog::migrateWithOpeningLot()
{
    if (!m_context)
        return;
    // Built just to show its quantity in the question and then dropped; the request made after Yes
    // reads the stock again.
    const InventoryLot preview = makeOpeningLot(m_ingredientIndex, inventoryItemIdFor(m_ingredientIndex),
                                                m_ingredientName, m_ingredientId, itemQuantity(), m_unit, m_supplier);
    const QMessageBox::StandardButton answer = PlainMessageBox::question(
        this, tr("Put the current stock into an opening lot"),
        tr("Create one opening lot with quantity %1 %2?\nSupplier and expiry are not invented. Quantity is unchanged.")
            .arg(stockAmount(preview.initialQuantity))
            .arg(m_unit),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        migrateWithOpeningLotNow();
}

void InventoryLotManagerDialog::confirmStartFromZero()
{
    if (!m_context)
        return;
    const InventoryLotSummary summary = m_context->lotStore.lotSummary(m_ingredientIndex, QDate::currentDate());
    // Stock of 100 with 70 in lots leaves 30 outside. If the lots hold more than the item, say 80
    // against 70, the -10 is shown as 0.
    const double outsideLots = std::max(0.0, itemQuantity() - summary.onHandQuantity);
    // %2 stands twice in the text and one arg call fills both places, so the unit goes in once.
    // With the amounts above it asks about 30.0 and says that 70.0 stays.
    const QMessageBox::StandardButton answer = PlainMessageBox::question(
        this, tr("Set the stock without lots to zero"),
        tr("Set the %1 %2 of %3 that are not in any lot to zero?\nThe stock then holds only what its lots hold "
           "(%4 %2). The change is recorded in the transaction history.")
            .arg(stockAmount(outsideLots))
            .arg(m_unit, m_shownName)
            .arg(stockAmount(summary.onHandQuantity)),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        migrateStartFromZero();
}

bool InventoryLotManagerDialog::migrateStartFromZero()
{
    if (!m_context)
        return false;
    // The request carries the index and none of the amounts from the question, so those figures
    // inform the user and do not steer the transaction.
    return runTransaction(InventoryTransactionService::makeMigrateStartFromZeroRequest(m_ingredientIndex),
                          tr("Set the stock without lots to zero"));
}

// Writes to the suggestion label and nothing else: no transaction runs, and changed() keeps its
// value.
void InventoryLotManagerDialog::suggest(LotSuggestionPolicy policy)
{
    if (!m_context)
        return;
    QStringList lines;
    for (const InventoryLotSuggestion &suggestion : InventoryLotStore::suggestLots(
             m_context->lotStore, m_ingredientIndex, policy, QDate::currentDate(), kExpiryWarningDays))
    {
        // The suggestion names a lot by id, so the lot is looked up for the number the user knows;
        // if it is not found, the first 12 characters of the id stand in.
        const InventoryLot *lot = m_context->lotStore.findLot(suggestion.lotId);
        lines << (lot ? lot->numberText() : suggestion.lotId.left(12)) + QStringLiteral(" — ") + suggestion.reason;
    }
    const QString body = lines.isEmpty() ? tr("(none)") : lines.join(QLatin1Char('\n'));
    // Whatever is not FIFO is labelled FEFO, so a further policy would need its own branch here.
    m_suggestion->setText(policy == LotSuggestionPolicy::FIFO ? tr("FIFO suggestion (not applied):\n%1").arg(body)
                                                              : tr("FEFO suggestion (not applied):\n%1").arg(body));
}
