#include "inventory/InventoryLotStoreJson.h"

#include "inventory/InventoryLog.h"
#include "storage/InventoryLotUsageJson.h"
#include "platform/JsonFields.h"

#include <QJsonValue>
#include <QSet>

#include <cstring>
#include <vector>

namespace {

QString dateText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

InventoryItemLotState readItemState(const QJsonObject &o)
{
    InventoryItemLotState s;
    s.inventoryItemId = JsonFields::text(o, "inventoryItemId");
    s.ingredientIndex = JsonFields::wholeNumber(o, "ingredientIndex", -1);
    s.mode = lotTrackingModeFromText(JsonFields::text(o, "mode"));
    s.unallocatedLegacyQuantity = JsonFields::number(o, "unallocatedLegacyQuantity");
    s.migrationNote = JsonFields::text(o, "migrationNote");
    s.migratedAtUtc = readInventoryDateTime(o, "migratedAtUtc");
    return s;
}

QJsonObject writeItemState(const InventoryItemLotState &s)
{
    return QJsonObject{
        {QStringLiteral("inventoryItemId"), s.inventoryItemId},
        {QStringLiteral("ingredientIndex"), s.ingredientIndex},
        {QStringLiteral("mode"), lotTrackingModeText(s.mode)},
        {QStringLiteral("unallocatedLegacyQuantity"), s.unallocatedLegacyQuantity},
        {QStringLiteral("migrationNote"), s.migrationNote},
        {QStringLiteral("migratedAtUtc"), inventoryDateTimeText(s.migratedAtUtc)},
    };
}

/** Drops the records whose id was seen before (the empty id included), one code each. */
template<typename Record, typename IdOf>
void dropRepeatedIds(QList<Record> &records, IdOf idOf, const QString &code, InventoryLotStoreRepairReport &report)
{
    QSet<QString> seen;
    seen.reserve(records.size());
    QList<Record> kept;
    kept.reserve(records.size());
    for (Record &record : records) {
        const QString id = idOf(record);
        if (seen.contains(id)) {
            report.changed = true;
            report.codes.append(code);
            continue;
        }
        seen.insert(id);
        kept.append(std::move(record));
    }
    records = std::move(kept);
}

InventoryLotBalance readBalance(const QJsonObject &o)
{
    return {JsonFields::text(o, "lotId"), JsonFields::number(o, "remainingQuantity")};
}

QJsonObject writeBalance(const InventoryLotBalance &b)
{
    return QJsonObject{{QStringLiteral("lotId"), b.lotId}, {QStringLiteral("remainingQuantity"), b.remainingQuantity}};
}

InventoryTransactionLine readLine(const QJsonObject &o)
{
    InventoryTransactionLine line;
    line.ingredientIndex = JsonFields::wholeNumber(o, "ingredientIndex", -1);
    line.inventoryItemId = JsonFields::text(o, "inventoryItemId");
    line.ingredientId = JsonFields::text(o, "ingredientId");
    line.quantityDelta = JsonFields::number(o, "quantityDelta");
    line.unit = JsonFields::text(o, "unit");
    line.lotUsages = JsonFields::records<InventoryLotUsage>(o, "lotUsages", readLotUsageJson);
    return line;
}

QJsonObject writeLine(const InventoryTransactionLine &line)
{
    return QJsonObject{
        {QStringLiteral("ingredientIndex"), line.ingredientIndex},
        {QStringLiteral("inventoryItemId"), line.inventoryItemId},
        {QStringLiteral("ingredientId"), line.ingredientId},
        {QStringLiteral("quantityDelta"), line.quantityDelta},
        {QStringLiteral("unit"), line.unit},
        {QStringLiteral("lotUsages"), JsonFields::arrayOf(line.lotUsages, writeLotUsageJson)},
    };
}

InventoryBalanceSnapshot readSnapshot(const QJsonObject &o)
{
    InventoryBalanceSnapshot s;
    s.ingredientIndex = JsonFields::wholeNumber(o, "ingredientIndex", -1);
    s.inventoryItemId = JsonFields::text(o, "inventoryItemId");
    s.previousAggregate = JsonFields::number(o, "previousAggregate");
    s.newAggregate = JsonFields::number(o, "newAggregate");
    s.previousLotBalances = JsonFields::records<InventoryLotBalance>(o, "previousLotBalances", readBalance);
    s.newLotBalances = JsonFields::records<InventoryLotBalance>(o, "newLotBalances", readBalance);
    return s;
}

QJsonObject writeSnapshot(const InventoryBalanceSnapshot &s)
{
    return QJsonObject{
        {QStringLiteral("ingredientIndex"), s.ingredientIndex},
        {QStringLiteral("inventoryItemId"), s.inventoryItemId},
        {QStringLiteral("previousAggregate"), s.previousAggregate},
        {QStringLiteral("newAggregate"), s.newAggregate},
        {QStringLiteral("previousLotBalances"), JsonFields::arrayOf(s.previousLotBalances, writeBalance)},
        {QStringLiteral("newLotBalances"), JsonFields::arrayOf(s.newLotBalances, writeBalance)},
    };
}

} // namespace

InventoryLot readInventoryLotJson(const QJsonObject &o)
{
    InventoryLot lot;
    lot.lotId = JsonFields::text(o, "lotId");
    lot.inventoryItemId = JsonFields::text(o, "inventoryItemId");
    lot.canonicalIngredientIndex = JsonFields::wholeNumber(o, "canonicalIngredientIndex", -1);
    lot.canonicalIngredientId = JsonFields::text(o, "canonicalIngredientId");
    lot.frozenIngredientName = JsonFields::text(o, "frozenIngredientName");
    lot.supplierId = JsonFields::text(o, "supplierId");
    lot.supplierName = JsonFields::text(o, "supplierName");
    lot.supplierLotNumber = JsonFields::text(o, "supplierLotNumber");
    lot.internalLotNumber = JsonFields::text(o, "internalLotNumber");
    lot.purchaseReference = JsonFields::text(o, "purchaseReference");
    lot.receivedDate = readInventoryDate(o, "receivedDate");
    lot.openedDate = readInventoryDate(o, "openedDate");
    lot.hasExpiryDate = JsonFields::boolean(o, "hasExpiryDate");
    lot.expiryDate = readInventoryDate(o, "expiryDate");
    if (lot.expiryDate.isValid())
        lot.hasExpiryDate = true;
    lot.initialQuantity = JsonFields::number(o, "initialQuantity");
    lot.remainingQuantity = JsonFields::number(o, "remainingQuantity");
    lot.reservedQuantity = JsonFields::number(o, "reservedQuantity");
    lot.unit = normalizeInventoryUnit(JsonFields::text(o, "unit"));
    lot.hasUnitCost = JsonFields::boolean(o, "hasUnitCost");
    lot.unitCost = JsonFields::number(o, "unitCost");
    lot.hasTotalCost = JsonFields::boolean(o, "hasTotalCost");
    lot.totalCost = JsonFields::number(o, "totalCost");
    lot.currency = JsonFields::text(o, "currency", QStringLiteral("EUR"));
    lot.storageLocation = JsonFields::text(o, "storageLocation");
    lot.status = lotStatusFromText(JsonFields::text(o, "status"));
    lot.notes = JsonFields::text(o, "notes");
    lot.createdAtUtc = readInventoryDateTime(o, "createdAtUtc");
    lot.updatedAtUtc = readInventoryDateTime(o, "updatedAtUtc");
    lot.schemaVersion = JsonFields::wholeNumber(o, "schemaVersion", 1);
    return lot;
}

QJsonObject writeInventoryLotJson(const InventoryLot &lot)
{
    QJsonObject o{
        {QStringLiteral("lotId"), lot.lotId},
        {QStringLiteral("inventoryItemId"), lot.inventoryItemId},
        {QStringLiteral("canonicalIngredientIndex"), lot.canonicalIngredientIndex},
        {QStringLiteral("canonicalIngredientId"), lot.canonicalIngredientId},
        {QStringLiteral("frozenIngredientName"), lot.frozenIngredientName},
        {QStringLiteral("supplierId"), lot.supplierId},
        {QStringLiteral("supplierName"), lot.supplierName},
        {QStringLiteral("supplierLotNumber"), lot.supplierLotNumber},
        {QStringLiteral("internalLotNumber"), lot.internalLotNumber},
        {QStringLiteral("purchaseReference"), lot.purchaseReference},
        {QStringLiteral("hasExpiryDate"), lot.hasExpiryDate},
        {QStringLiteral("initialQuantity"), lot.initialQuantity},
        {QStringLiteral("remainingQuantity"), lot.remainingQuantity},
        {QStringLiteral("reservedQuantity"), lot.reservedQuantity},
        {QStringLiteral("unit"), lot.unit},
        {QStringLiteral("hasUnitCost"), lot.hasUnitCost},
        {QStringLiteral("hasTotalCost"), lot.hasTotalCost},
        {QStringLiteral("currency"), lot.currency},
        {QStringLiteral("storageLocation"), lot.storageLocation},
        {QStringLiteral("status"), lotStatusText(lot.status)},
        {QStringLiteral("notes"), lot.notes},
        {QStringLiteral("createdAtUtc"), inventoryDateTimeText(lot.createdAtUtc)},
        {QStringLiteral("updatedAtUtc"), inventoryDateTimeText(lot.updatedAtUtc)},
        {QStringLiteral("schemaVersion"), lot.schemaVersion},
    };
    if (lot.receivedDate.isValid())
        o.insert(QStringLiteral("receivedDate"), dateText(lot.receivedDate));
    if (lot.openedDate.isValid())
        o.insert(QStringLiteral("openedDate"), dateText(lot.openedDate));
    if (lot.hasExpiryDate && lot.expiryDate.isValid())
        o.insert(QStringLiteral("expiryDate"), dateText(lot.expiryDate));
    if (lot.hasUnitCost)
        o.insert(QStringLiteral("unitCost"), lot.unitCost);
    if (lot.hasTotalCost)
        o.insert(QStringLiteral("totalCost"), lot.totalCost);
    return o;
}

InventoryLotTransaction readLotTransactionJson(const QJsonObject &o)
{
    InventoryLotTransaction t;
    t.transactionId = JsonFields::text(o, "transactionId");
    t.lotId = JsonFields::text(o, "lotId");
    t.type = lotTransactionTypeFromText(JsonFields::text(o, "type"));
    t.quantityDelta = JsonFields::number(o, "quantityDelta");
    t.unit = normalizeInventoryUnit(JsonFields::text(o, "unit"));
    t.relatedProductionRecordId = JsonFields::text(o, "relatedProductionRecordId");
    t.reason = JsonFields::text(o, "reason");
    t.createdAtUtc = readInventoryDateTime(o, "createdAtUtc");
    t.source = JsonFields::text(o, "source");
    t.balanceAfter = JsonFields::number(o, "balanceAfter");
    t.schemaVersion = JsonFields::wholeNumber(o, "schemaVersion", 1);
    return t;
}

QJsonObject writeLotTransactionJson(const InventoryLotTransaction &t)
{
    return QJsonObject{
        {QStringLiteral("transactionId"), t.transactionId},
        {QStringLiteral("lotId"), t.lotId},
        {QStringLiteral("type"), lotTransactionTypeText(t.type)},
        {QStringLiteral("quantityDelta"), t.quantityDelta},
        {QStringLiteral("unit"), t.unit},
        {QStringLiteral("relatedProductionRecordId"), t.relatedProductionRecordId},
        {QStringLiteral("reason"), t.reason},
        {QStringLiteral("createdAtUtc"), inventoryDateTimeText(t.createdAtUtc)},
        {QStringLiteral("source"), t.source},
        {QStringLiteral("balanceAfter"), t.balanceAfter},
        {QStringLiteral("schemaVersion"), t.schemaVersion},
    };
}

InventoryLotStore readInventoryLotStoreJson(const QJsonObject &root)
{
    InventoryLotStore store;
    store.schemaVersion = JsonFields::wholeNumber(root, "schemaVersion", 1);
    store.itemStates = JsonFields::records<InventoryItemLotState>(root, "itemStates", readItemState);
    store.lots = JsonFields::records<InventoryLot>(root, "lots", readInventoryLotJson);
    store.transactions = JsonFields::records<InventoryLotTransaction>(root, "transactions", readLotTransactionJson);
    store.consumptions = JsonFields::records<InventoryLotUsage>(root, "consumptions", readLotUsageJson);
    return store;
}

QJsonObject writeInventoryLotStoreJson(const InventoryLotStore &store)
{
    return QJsonObject{
        {QStringLiteral("schemaVersion"), store.schemaVersion},
        {QStringLiteral("itemStates"), JsonFields::arrayOf(store.itemStates, writeItemState)},
        {QStringLiteral("lots"), JsonFields::arrayOf(store.lots, writeInventoryLotJson)},
        {QStringLiteral("transactions"), JsonFields::arrayOf(store.transactions, writeLotTransactionJson)},
        {QStringLiteral("consumptions"), JsonFields::arrayOf(store.consumptions.all(), writeLotUsageJson)},
    };
}

InventoryLotStoreRepairReport repairInventoryLotStore(InventoryLotStore *store)
{
    InventoryLotStoreRepairReport report;
    if (!store)
        return report;
    const QDate today = QDate::currentDate();
    for (InventoryLot &lot : store->lots) {
        const QString unit = normalizeInventoryUnit(lot.unit);
        if (unit != lot.unit) {
            lot.unit = unit;
            report.changed = true;
            report.codes.append(QStringLiteral("normalize_unit"));
        }
    }
    for (InventoryLot &lot : store->lots)
        refreshLotStatus(&lot, today);
    dropRepeatedIds(store->lots, [](const InventoryLot &lot) { return lot.lotId; },
                    QStringLiteral("drop_duplicate_lot_id"), report);
    dropRepeatedIds(store->transactions, [](const InventoryLotTransaction &t) { return t.transactionId; },
                    QStringLiteral("drop_duplicate_transaction_id"), report);

    // Usages still to be read are repaired by their reading.
    if (!store->consumptions.isDeferred()) {
        QList<InventoryLotUsage> usages = store->consumptions.all();
        store->consumptions = InventoryLotUsageList();
        repairInventoryLotUsages(usages, report);
        store->consumptions = std::move(usages);
    }
    if (report.changed)
        inventoryLotDiagEnabled(QStringLiteral("repair"), report.codes.join(QLatin1Char('|')));
    return report;
}

namespace {

/**
 * Texts seen so far, compared exactly: an open table of views into the
 * strings of the usages being repaired, which outlive it. Hundreds of
 * thousands of usages each bring two texts of their own; a hash set of
 * strings would copy and hash them the long way.
 */
class SeenTexts
{
public:
    /** Room for `expected` texts at most, the table never more than half full. */
    explicit SeenTexts(qsizetype expected)
    {
        size_t room = 16;
        while (room < 2 * size_t(expected))
            room *= 2;
        m_slots.resize(room);
    }

    /** Where `text` is, or where it would go. */
    size_t find(QStringView text, quint64 *hash) const
    {
        *hash = hashOf(text);
        const size_t mask = m_slots.size() - 1;
        for (size_t at = size_t(*hash) & mask;; at = (at + 1) & mask) {
            const Slot &slot = m_slots[at];
            if (slot.hash == 0 || (slot.hash == *hash && slot.text == text))
                return at;
        }
    }

    bool holds(size_t at) const { return m_slots[at].hash != 0; }

    /** Puts `text` where `find` found no text for it, nothing inserted in between. */
    void insertAt(size_t at, QStringView text, quint64 hash) { m_slots[at] = {hash, text}; }

private:
    struct Slot
    {
        quint64 hash = 0;
        QStringView text;
    };

    static quint64 hashOf(QStringView text)
    {
        const char *bytes = reinterpret_cast<const char *>(text.utf16());
        const size_t length = size_t(text.size()) * 2;
        quint64 hash = 1469598103934665603ull ^ length;
        size_t i = 0;
        for (; i + 8 <= length; i += 8) {
            quint64 word;
            std::memcpy(&word, bytes + i, 8);
            hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
            hash ^= hash >> 29;
        }
        for (; i < length; ++i)
            hash = (hash ^ uchar(bytes[i])) * 1099511628211ull;
        hash ^= hash >> 32;
        return hash | 1; // 0 marks an empty slot
    }

    std::vector<Slot> m_slots;
};

} // namespace

void repairInventoryLotUsages(QList<InventoryLotUsage> &usages, InventoryLotStoreRepairReport &report)
{
    SeenTexts usageIds(usages.size());
    SeenTexts keys(usages.size());
    // Kept usages move up over the dropped ones, in place: a file without repeats moves nothing.
    auto kept = usages.begin();
    for (auto it = usages.begin(); it != usages.end(); ++it) {
        InventoryLotUsage &usage = *it;
        quint64 idHash = 0;
        quint64 keyHash = 0;
        const size_t idAt = usage.usageId.isEmpty() ? 0 : usageIds.find(usage.usageId, &idHash);
        if (!usage.usageId.isEmpty() && usageIds.holds(idAt)) {
            report.changed = true;
            report.codes.append(QStringLiteral("drop_duplicate_usage_id"));
            continue;
        }
        const size_t keyAt = usage.idempotencyKey.isEmpty() ? 0 : keys.find(usage.idempotencyKey, &keyHash);
        if (!usage.idempotencyKey.isEmpty() && keys.holds(keyAt)) {
            report.changed = true;
            report.codes.append(QStringLiteral("drop_duplicate_idempotency"));
            continue;
        }
        if (!usage.usageId.isEmpty())
            usageIds.insertAt(idAt, usage.usageId, idHash);
        if (!usage.idempotencyKey.isEmpty())
            keys.insertAt(keyAt, usage.idempotencyKey, keyHash);
        if (kept != it)
            *kept = std::move(usage);
        ++kept;
    }
    if (kept != usages.end())
        usages.erase(kept, usages.end());
}

InventoryTransaction readInventoryTransactionJson(const QJsonObject &o)
{
    InventoryTransaction t;
    t.transactionId = JsonFields::text(o, "transactionId");
    t.transactionType = inventoryTransactionTypeFromText(JsonFields::text(o, "transactionType"));
    t.batchId = JsonFields::text(o, "batchId");
    t.productionRecordId = JsonFields::text(o, "productionRecordId");
    const QJsonArray lotIds = JsonFields::array(o, "inventoryLotIds");
    for (const QJsonValue &id : lotIds)
        t.inventoryLotIds.append(id.toString());
    t.lines = JsonFields::records<InventoryTransactionLine>(o, "lines", readLine);
    t.balanceSnapshots = JsonFields::records<InventoryBalanceSnapshot>(o, "balanceSnapshots", readSnapshot);
    t.source = JsonFields::text(o, "source");
    t.createdAtUtc = readInventoryDateTime(o, "createdAtUtc");
    t.idempotencyKey = JsonFields::text(o, "idempotencyKey");
    t.schemaVersion = JsonFields::wholeNumber(o, "schemaVersion", 1);
    t.reversed = JsonFields::boolean(o, "reversed");
    t.reversesTransactionId = JsonFields::text(o, "reversesTransactionId");
    return t;
}

QJsonObject writeInventoryTransactionJson(const InventoryTransaction &t)
{
    return QJsonObject{
        {QStringLiteral("transactionId"), t.transactionId},
        {QStringLiteral("transactionType"), inventoryTransactionTypeText(t.transactionType)},
        {QStringLiteral("batchId"), t.batchId},
        {QStringLiteral("productionRecordId"), t.productionRecordId},
        {QStringLiteral("inventoryLotIds"), QJsonArray::fromStringList(t.inventoryLotIds)},
        {QStringLiteral("lines"), JsonFields::arrayOf(t.lines, writeLine)},
        {QStringLiteral("balanceSnapshots"), JsonFields::arrayOf(t.balanceSnapshots, writeSnapshot)},
        {QStringLiteral("source"), t.source},
        {QStringLiteral("createdAtUtc"), inventoryDateTimeText(t.createdAtUtc)},
        {QStringLiteral("idempotencyKey"), t.idempotencyKey},
        {QStringLiteral("schemaVersion"), t.schemaVersion},
        {QStringLiteral("reversed"), t.reversed},
        {QStringLiteral("reversesTransactionId"), t.reversesTransactionId},
    };
}

QList<InventoryTransaction> readInventoryTransactionsJson(const QJsonArray &array)
{
    return JsonFields::records<InventoryTransaction>(array, readInventoryTransactionJson);
}

QJsonArray writeInventoryTransactionsJson(const QList<InventoryTransaction> &ledger)
{
    return JsonFields::arrayOf(ledger, writeInventoryTransactionJson);
}
