#include "session/AppSession.h"

#include "analysis/results/CatalogRevision.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/DisplayNumber.h"
#include "inventory/InventoryLog.h"
#include "platform/Clock.h"
#include "session/ShowcaseStock.h"
#include "session/StockLedgerCheck.h"
#include "storage/DataFileTable.h"
#include "storage/InventoryFile.h"
#include "storage/PersistenceManager.h"
#include "storage/ShowcaseRecipes.h"
#include "storage/StorageLog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

QStringList idsOf(const IngredientCatalog &catalog)
{
    QStringList ids;
    ids.reserve(catalog.size());
    for (const Ingredient &ingredient : catalog)
        ids.append(ingredient.id);
    return ids;
}

bool sameInventoryItems(const QList<InventoryItem> &a, const QList<InventoryItem> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const InventoryItem &x, const InventoryItem &y) {
        return x.ingredientIndex == y.ingredientIndex && x.quantity == y.quantity && x.unit == y.unit
               && x.costPerUnit == y.costPerUnit && x.minStock == y.minStock && x.supplier == y.supplier
               && x.supplierWebsite == y.supplierWebsite && x.notes == y.notes && x.ingredientId == y.ingredientId;
    });
}

} // namespace

void AppSession::rebuildInventoryRows()
{
    m_inventoryRows = buildInventoryIngredientRows(m_catalog, m_inventoryItems);
    ++m_inventoryRowsRevision;
}

quint64 AppSession::inventoryRowsFingerprint() const
{
    // Hashing 300 rows on every refresh of an amount edit cost more than the analysis of a
    // small recipe, and the rows change far less often.
    if (m_fingerprintedRowsRevision != m_inventoryRowsRevision) {
        m_inventoryRowsFingerprint = inventoryContentRevision(m_inventoryRows);
        m_fingerprintedRowsRevision = m_inventoryRowsRevision;
    }
    return m_inventoryRowsFingerprint;
}

void AppSession::checkStockAgainstLedger()
{
    const QList<StockLedgerDisagreement> disagreements = compareStockWithLedger(m_inventoryItems, m_inventory.ledger());
    if (disagreements.isEmpty())
        return;
    // A stock file found damaged at this start was put back from an older copy:
    // the difference is the damage's, not a change, and recorded as a correction
    // it would give back stock a batch used. The history holds every change
    // since, so the stock is brought to where it ends.
    const bool stockRecovered =
        m_persistence->recoveredFromDamage(DataFileTable::pathIn(dataDirectory(), DataFile::InventoryItems));
    if (stockRecovered) {
        for (const StockLedgerDisagreement &disagreement : disagreements) {
            for (InventoryItem &item : m_inventoryItems) {
                if (item.ingredientIndex == disagreement.ingredientIndex
                    && isInventoryAmount(disagreement.ledgerQuantity))
                    item.quantity = disagreement.ledgerQuantity;
            }
        }
        ++m_inventoryRevision;
        rebuildInventoryRows();
        m_persistence->saveInventoryAutosave();
    } else {
        QList<InventoryTransaction> ledger = m_inventory.ledger();
        ledger.append(stockLedgerMendingEntry(disagreements, Clock::instance().currentUtc()));
        m_inventory.adopt(m_inventory.lotStore(), ledger);
        m_ledgerMendedAtStart = true;
    }
    QStringList lines;
    const auto amount = [](double value, const QString &unit) {
        // As many decimals as the amount has, up to the check's thousandth.
        int decimals = 0;
        for (double scale = 1.0; decimals < 3 && std::abs(value * scale - std::round(value * scale)) > 1e-6 * scale;
             scale *= 10.0)
            ++decimals;
        return QStringLiteral("%1 %2").arg(displayNumber(value, decimals), unit);
    };
    for (const StockLedgerDisagreement &disagreement : disagreements) {
        const QString name = disagreement.ingredientIndex < m_catalog.size()
                                 ? m_catalog.at(disagreement.ingredientIndex).name
                                 : tr("Ingredient %1").arg(disagreement.ingredientIndex + 1);
        lines << tr("%1: %2 in stock, %3 in the history")
                     .arg(name, amount(disagreement.stockQuantity, disagreement.unit),
                          amount(disagreement.ledgerQuantity, disagreement.unit));
        qCWarning(lcStorage).noquote().nospace()
            << "[STOCK_LEDGER_DISAGREEMENT] ingredientIndex=" << disagreement.ingredientIndex
            << " stock=" << disagreement.stockQuantity << " ledger=" << disagreement.ledgerQuantity;
    }
    // Short lines: a message box elides a long one to its ends.
    const QString text =
        stockRecovered
            ? tr("The inventory file was put back from an older copy, so its stock was older than its "
                 "history.\nThese items now hold what their history ends with; nothing was recorded as a "
                 "correction:\n%1\n\nCheck these amounts in the inventory.")
            : tr("The stock and its history did not agree: a change was saved in one of them only.\n"
                 "The stock was kept as the inventory shows it; the history now records the difference:\n"
                 "%1\n\nCheck these amounts in the inventory.");
    raiseNotice({SessionNotice::Severity::Warning, tr("Stock and history did not agree"),
                 text.arg(lines.join(QLatin1Char('\n'))), QString()});
}

void AppSession::seedShowcaseStock()
{
    // Only a first start stocks the showcase ingredients: stock the user has
    // used up since must not come back on the next start.
    QList<InventoryItem> items = m_inventoryItems;
    if (ensureMinimumShowcaseStock(ShowcaseRecipes(), m_catalog, items) == 0)
        return;
    // Still loading: nothing shows the stock yet, and a change signal would
    // schedule a second, debounced save of what is written here at once.
    m_inventoryItems = items;
    ++m_inventoryRevision;
    // The window is built from these rows before the last load step: rows of the stock as it
    // was read would leave every showcase line unresolved until the next start.
    emptyCharacterCache();
    rebuildInventoryRows();
    m_persistence->saveInventoryAutosave();
}

void AppSession::setInventoryItems(const QList<InventoryItem> &items)
{
    m_inventoryItems = items;
    ++m_inventoryRevision;
    emit inventoryChanged();
}

void AppSession::setLotStore(const InventoryLotStore &lotStore)
{
    m_inventory.adopt(lotStore, m_inventory.ledger());
    ++m_inventoryRevision;
    emit lotStoreChanged();
}

InventoryTransactionContext AppSession::captureTransactionContext() const
{
    return {m_inventoryItems, m_inventory.lotStore(), m_inventory.ledger()};
}

void AppSession::applyTransactionContext(const InventoryTransactionContext &context)
{
    const bool itemsChanged = !sameInventoryItems(m_inventoryItems, context.items);
    m_inventoryItems = context.items;
    m_inventory.adopt(context.lotStore, context.ledger);
    ++m_inventoryRevision;
    if (itemsChanged)
        emit inventoryChanged();
    emit lotStoreChanged();
}

InventoryTransactionResult AppSession::applyInventoryTransaction(const InventoryTransactionRequest &request)
{
    InventoryTransactionResult result = InventoryTransactionService::apply(captureTransactionContext(), request);
    if (result.committed())
        applyTransactionContext(result.context);
    return result;
}

InventoryTransactionResult AppSession::reverseInventoryTransaction(const QString &transactionId, const QString &source)
{
    InventoryTransactionResult result =
        InventoryTransactionService::reverse(captureTransactionContext(), transactionId, source);
    if (result.committed())
        applyTransactionContext(result.context);
    return result;
}

QString AppSession::lotIngredientName(const InventoryLot &lot) const
{
    const int index = lot.canonicalIngredientIndex;
    if (index < 0 || index >= catalog().size())
        return lot.frozenIngredientName.trimmed();
    return IngredientNameLocalizer::displayName(catalog()[index], displayLanguage());
}

InventoryBatchConsumption AppSession::commitBatchConsumption(const QList<int> &ingredientIndices,
                                                            const QList<double> &amounts, const QString &batchId,
                                                            const QList<InventoryLotUsage> &selection)
{
    InventoryBatchConsumption outcome =
        ::commitBatchConsumption(captureTransactionContext(), ingredientIndices, amounts, batchId, selection,
                                 [this](const InventoryLot &lot) { return lotIngredientName(lot); });
    if (outcome.result.committed())
        applyTransactionContext(outcome.result.context);
    return outcome;
}

OperationStatus AppSession::reverseBatchCommit(const QString &batchId)
{
    const InventoryTransactionResult result = ::reverseBatchCommit(captureTransactionContext(), batchId);
    if (result.committed())
        applyTransactionContext(result.context);
    return result.ok ? OperationStatus::success()
                     : OperationStatus::failure(QStringLiteral("reversal_refused"), result.message);
}

bool AppSession::recordPendingRestore(qint64 flagModifiedSecs)
{
    const InventoryTransactionResult result =
        applyInventoryTransaction(pendingRestoreRequest(captureTransactionContext(), flagModifiedSecs));
    inventoryTransactionDiagEnabled(QStringLiteral("restore"),
                                    result.committed() ? QStringLiteral("recorded") : QStringLiteral("repeat"));
    return result.committed();
}

void AppSession::setSupplierPriceStore(const QByteArray &content)
{
    // The persistence manager hands only blank or object content; anything
    // else leaves an empty store, as a file that cannot be read would.
    (void)m_supplierPrices.restore(content);
    emit supplierPriceStoreChanged();
}

void AppSession::changeSupplierPriceStore(const std::function<void(SupplierPriceIntelligenceStore &)> &change)
{
    change(m_supplierPrices.store());
    emit supplierPriceStoreChanged();
}

QByteArray AppSession::inventoryAutosaveContent() const
{
    return inventoryAutosaveCsv(m_inventoryItems, catalogIds());
}

std::function<QByteArray()> AppSession::inventoryAutosaveSnapshot() const
{
    return [items = m_inventoryItems, catalog = m_catalog] { return inventoryAutosaveCsv(items, idsOf(catalog)); };
}

QStringList AppSession::restoreInventoryAutosave(const QByteArray &content)
{
    const QList<InventoryItem> items = parseInventoryAutosaveCsv(content, catalogIds()).items;
    QStringList unmatched;
    for (const InventoryItem &item : items) {
        if (item.ingredientIndex < 0 && !item.ingredientId.isEmpty())
            unmatched.append(item.ingredientId);
    }
    setInventoryItems(items);
    return unmatched;
}

void AppSession::resetLotStore()
{
    // The ledger belongs to the inventory, not to the lots: keep it.
    m_inventory.resetLotStore();
    ++m_inventoryRevision;
}

InventoryWorkspaceHost::LotStoreReader AppSession::lotStoreReader(int maxDepth)
{
    // The reads fill this alone; the session's store changes only in `adopt`, on its thread.
    auto read = std::make_shared<std::optional<InventoryLotFileRead>>();
    LotStoreReader reader;
    // The usages are read after the window shows (`loadProductionStoresInBackground`) or when first needed.
    reader.readText = [read, maxDepth](const QByteArray &text) {
        *read = readInventoryLotFileBytes(text, maxDepth);
        return read->has_value();
    };
    reader.readObject = [read](const QJsonObject &root) {
        *read = readInventoryLotFileObject(root);
        return read->has_value();
    };
    reader.adopt = [this, read] {
        if (!*read)
            return;
        m_inventory.adoptLotFile(std::move(**read));
        read->reset();
        ++m_inventoryRevision;
    };
    return reader;
}

void AppSession::restoreSupplierPriceStore(const QByteArray &content)
{
    (void)m_supplierPrices.restoreFromFile(content);
}

QStringList AppSession::catalogIds() const
{
    return idsOf(m_catalog);
}
