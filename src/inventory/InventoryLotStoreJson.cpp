/*
 * Converts lots, lot movements and ledger transactions to and from JSON objects, and repairs a
 * store once it is read. A record pairs a table of plain fields, used in both directions, with
 * code for what is converted, nested or conditional, where reader and writer must be changed
 * together. Reading does not repair: `repairInventoryLotStore` is a separate step, and usages
 * still deferred are left to their own reading. InventoryLotFileText.h promises the same text and
 * records without a document, so a format change here has to hold there too.
 */
#include "inventory/InventoryLotStoreJson.h"

#include "inventory/InventoryLog.h"
#include "storage/InventoryLotUsageJson.h"
#include "platform/JsonFields.h"
#include "platform/JsonPlainFields.h"

#include <QJsonValue>
#include <QSet>

#include <cstring>
#include <vector>

namespace {

using JsonFields::PlainField;

// The plain fields of each record; what is converted or written only sometimes is
// read and written beside its table.
const PlainField<InventoryItemLotState> kItemStateFields[] = {
    {"inventoryItemId", &InventoryItemLotState::inventoryItemId},
    {"ingredientIndex", &InventoryItemLotState::ingredientIndex},
    {"unallocatedLegacyQuantity", &InventoryItemLotState::unallocatedLegacyQuantity},
    {"migrationNote", &InventoryItemLotState::migrationNote},
};

// A balance has plain fields alone, so this table is the whole record in both directions.
const PlainField<InventoryLotBalance> kBalanceFields[] = {
    {"lotId", &InventoryLotBalance::lotId},
    {"remainingQuantity", &InventoryLotBalance::remainingQuantity},
};

// `unit` is plain here, so a line's unit is kept as written. Lots and lot movements have theirs
// normalised on reading, which is why it is absent from their tables.
const PlainField<InventoryTransactionLine> kLineFields[] = {
    {"ingredientIndex", &InventoryTransactionLine::ingredientIndex},
    {"inventoryItemId", &InventoryTransactionLine::inventoryItemId},
    {"ingredientId", &InventoryTransactionLine::ingredientId},
    {"quantityDelta", &InventoryTransactionLine::quantityDelta},
    {"unit", &InventoryTransactionLine::unit},
};

const PlainField<InventoryBalanceSnapshot> kSnapshotFields[] = {
    {"ingredientIndex", &InventoryBalanceSnapshot::ingredientIndex},
    {"inventoryItemId", &InventoryBalanceSnapshot::inventoryItemId},
    {"previousAggregate", &InventoryBalanceSnapshot::previousAggregate},
    {"newAggregate", &InventoryBalanceSnapshot::newAggregate},
};

// The key texts are the file format: rename one, and the values in existing files are no longer
// found. Unit, status, dates and costs are absent because they are converted or written only under
// a condition.
const PlainField<InventoryLot> kLotFields[] = {
    {"lotId", &InventoryLot::lotId},
    {"inventoryItemId", &InventoryLot::inventoryItemId},
    {"canonicalIngredientIndex", &InventoryLot::canonicalIngredientIndex},
    {"canonicalIngredientId", &InventoryLot::canonicalIngredientId},
    {"frozenIngredientName", &InventoryLot::frozenIngredientName},
    {"supplierId", &InventoryLot::supplierId},
    {"supplierName", &InventoryLot::supplierName},
    {"supplierLotNumber", &InventoryLot::supplierLotNumber},
    {"internalLotNumber", &InventoryLot::internalLotNumber},
    {"purchaseReference", &InventoryLot::purchaseReference},
    {"hasExpiryDate", &InventoryLot::hasExpiryDate},
    {"initialQuantity", &InventoryLot::initialQuantity},
    {"remainingQuantity", &InventoryLot::remainingQuantity},
    {"reservedQuantity", &InventoryLot::reservedQuantity},
    {"hasUnitCost", &InventoryLot::hasUnitCost},
    {"hasTotalCost", &InventoryLot::hasTotalCost},
    {"currency", &InventoryLot::currency},
    {"storageLocation", &InventoryLot::storageLocation},
    {"notes", &InventoryLot::notes},
    {"schemaVersion", &InventoryLot::schemaVersion},
};

const PlainField<InventoryLotTransaction> kLotTransactionFields[] = {
    {"transactionId", &InventoryLotTransaction::transactionId},
    {"lotId", &InventoryLotTransaction::lotId},
    {"quantityDelta", &InventoryLotTransaction::quantityDelta},
    {"relatedProductionRecordId", &InventoryLotTransaction::relatedProductionRecordId},
    {"reason", &InventoryLotTransaction::reason},
    {"source", &InventoryLotTransaction::source},
    {"balanceAfter", &InventoryLotTransaction::balanceAfter},
    {"schemaVersion", &InventoryLotTransaction::schemaVersion},
};

const PlainField<InventoryTransaction> kTransactionFields[] = {
    {"transactionId", &InventoryTransaction::transactionId},
    {"batchId", &InventoryTransaction::batchId},
    {"productionRecordId", &InventoryTransaction::productionRecordId},
    {"source", &InventoryTransaction::source},
    {"idempotencyKey", &InventoryTransaction::idempotencyKey},
    {"schemaVersion", &InventoryTransaction::schemaVersion},
    {"reversed", &InventoryTransaction::reversed},
    {"reversesTransactionId", &InventoryTransaction::reversesTransactionId},
};

// Gives yyyy-MM-dd, or an empty text for an invalid date. The callers test validity first, so that
// the key is left out instead.
QString dateText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

InventoryItemLotState readItemState(const QJsonObject &o)
{
    InventoryItemLotState s;
    JsonFields::readPlainFields(o, s, kItemStateFields);
    // The mode is stored as text, not as the enum's number, so reordering the enum does not change
    // what existing files mean.
    s.mode = lotTrackingModeFromText(JsonFields::text(o, "mode"));
    s.migratedAtUtc = readInventoryDateTime(o, "migratedAtUtc");
    return s;
}

QJsonObject writeItemState(const InventoryItemLotState &s)
{
    QJsonObject o = JsonFields::plainFieldsObject(s, kItemStateFields);
    o.insert(QStringLiteral("mode"), lotTrackingModeText(s.mode));
    o.insert(QStringLiteral("migratedAtUtc"), inventoryDateTimeText(s.migratedAtUtc));
    return o;
}

/** Drops the records whose id was seen before (the empty id included), one code each. */
template<typename Records, typename IdOf>
void dropRepeatedIds(Records &records, IdOf idOf, const QString &code, InventoryLotStoreRepairReport &report)
{
    using Record = typename Records::value_type;
    // The first record with an id wins, and the kept ones stay in order: L1, L2, L1 becomes L1, L2
    // with one code added. `seen` holds strings of its own, so moving a record into `kept` does
    // not disturb it.
    QSet<QString> seen;
    seen.reserve(records.size());
    Records kept;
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
    InventoryLotBalance b;
    JsonFields::readPlainFields(o, b, kBalanceFields);
    return b;
}

QJsonObject writeBalance(const InventoryLotBalance &b)
{
    return JsonFields::plainFieldsObject(b, kBalanceFields);
}

InventoryTransactionLine readLine(const QJsonObject &o)
{
    InventoryTransactionLine line;
    JsonFields::readPlainFields(o, line, kLineFields);
    // Read like the store's consumptions, but the repair below covers only the store's own list,
    // so repeated usage ids within a ledger line stay.
    line.lotUsages = JsonFields::records<InventoryLotUsage>(o, "lotUsages", readLotUsageJson);
    return line;
}

QJsonObject writeLine(const InventoryTransactionLine &line)
{
    QJsonObject o = JsonFields::plainFieldsObject(line, kLineFields);
    o.insert(QStringLiteral("lotUsages"), JsonFields::arrayOf(line.lotUsages, writeLotUsageJson));
    return o;
}

InventoryBalanceSnapshot readSnapshot(const QJsonObject &o)
{
    InventoryBalanceSnapshot s;
    JsonFields::readPlainFields(o, s, kSnapshotFields);
    s.previousLotBalances = JsonFields::records<InventoryLotBalance>(o, "previousLotBalances", readBalance);
    s.newLotBalances = JsonFields::records<InventoryLotBalance>(o, "newLotBalances", readBalance);
    return s;
}

QJsonObject writeSnapshot(const InventoryBalanceSnapshot &s)
{
    QJsonObject o = JsonFields::plainFieldsObject(s, kSnapshotFields);
    o.insert(QStringLiteral("previousLotBalances"), JsonFields::arrayOf(s.previousLotBalances, writeBalance));
    o.insert(QStringLiteral("newLotBalances"), JsonFields::arrayOf(s.newLotBalances, writeBalance));
    return o;
}

} // namespace

// The plain fields are read first because `hasExpiryDate` is among them and may be switched on
// afterwards; the other way round, the table would overwrite it. Nothing is validated: a lot with
// a blank id or a negative quantity comes back as it stands, and `validateInventoryLot` is the
// check for that.
InventoryLot readInventoryLotJson(const QJsonObject &o)
{
    InventoryLot lot;
    JsonFields::readPlainFields(o, lot, kLotFields);
    lot.receivedDate = readInventoryDate(o, "receivedDate");
    lot.openedDate = readInventoryDate(o, "openedDate");
    lot.expiryDate = readInventoryDate(o, "expiryDate");
    // A valid date outweighs a false or missing flag. The reverse is not done: a flag without a
    // readable date stays on, with the date invalid.
    if (lot.expiryDate.isValid())
        lot.hasExpiryDate = true;
    lot.unit = normalizeInventoryUnit(JsonFields::text(o, "unit"));
    // Read whatever the flag says; written only under it.
    lot.unitCost = JsonFields::number(o, "unitCost");
    lot.totalCost = JsonFields::number(o, "totalCost");
    lot.status = lotStatusFromText(JsonFields::text(o, "status"));
    lot.createdAtUtc = readInventoryDateTime(o, "createdAtUtc");
    lot.updatedAtUtc = readInventoryDateTime(o, "updatedAtUtc");
    return lot;
}

// QJsonObject keeps its keys sorted, so the order of the inserts has no effect on the text. An
// invalid date, or a cost without its flag, leaves no key at all rather than an empty text or a
// zero.
QJsonObject writeInventoryLotJson(const InventoryLot &lot)
{
    QJsonObject o = JsonFields::plainFieldsObject(lot, kLotFields);
    o.insert(QStringLiteral("unit"), lot.unit);
    o.insert(QStringLiteral("status"), lotStatusText(lot.status));
    o.insert(QStringLiteral("createdAtUtc"), inventoryDateTimeText(lot.createdAtUtc));
    o.insert(QStringLiteral("updatedAtUtc"), inventoryDateTimeText(lot.updatedAtUtc));
    if (lot.receivedDate.isValid())
        o.insert(QStringLiteral("receivedDate"), dateText(lot.receivedDate));
    if (lot.openedDate.isValid())
        o.insert(QStringLiteral("openedDate"), dateText(lot.openedDate));
    // The flag is tested along with the date: if the date were written for a lot whose flag is
    // off, the reader would switch the flag on again.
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
    JsonFields::readPlainFields(o, t, kLotTransactionFields);
    t.type = lotTransactionTypeFromText(JsonFields::text(o, "type"));
    // The store's repair normalises the units of lots only, so a movement's unit has to be
    // normalised here.
    t.unit = normalizeInventoryUnit(JsonFields::text(o, "unit"));
    t.createdAtUtc = readInventoryDateTime(o, "createdAtUtc");
    return t;
}

QJsonObject writeLotTransactionJson(const InventoryLotTransaction &t)
{
    QJsonObject o = JsonFields::plainFieldsObject(t, kLotTransactionFields);
    o.insert(QStringLiteral("type"), lotTransactionTypeText(t.type));
    o.insert(QStringLiteral("unit"), t.unit);
    o.insert(QStringLiteral("createdAtUtc"), inventoryDateTimeText(t.createdAtUtc));
    return o;
}

// Builds the store from the root object as it stands: repeated ids and outdated statuses are still
// in it until `repairInventoryLotStore` runs. The ledger is not part of the store;
// `readInventoryTransactionsJson` reads it from its own array.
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

// The version is written as the store holds it, with no upgrade here. The ledger is not included,
// so a caller that saves both has to add the array from `writeInventoryTransactionsJson`.
QJsonObject writeInventoryLotStoreJson(const InventoryLotStore &store)
{
    return QJsonObject{
        {QStringLiteral("schemaVersion"), store.schemaVersion},
        {QStringLiteral("itemStates"), JsonFields::arrayOf(store.itemStates, writeItemState)},
        {QStringLiteral("lots"), JsonFields::arrayOf(store.lots.toList(), writeInventoryLotJson)},
        {QStringLiteral("transactions"), JsonFields::arrayOf(store.transactions, writeLotTransactionJson)},
        {QStringLiteral("consumptions"), JsonFields::arrayOf(store.consumptions.all(), writeLotUsageJson)},
    };
}

// Normalises lot units, brings statuses to today and drops repeated lots, movements and usages.
// Codes are added per repair, not per kind: three lots with a changed unit give `normalize_unit`
// three times. A null store gives an empty report.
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
    // The status follows from the current day, so a change made here does not count as a repair:
    // it adds no code and leaves `report.changed` alone.
    for (InventoryLot &lot : store->lots)
        refreshLotStatus(&lot, today);
    dropRepeatedIds(store->lots, [](const InventoryLot &lot) { return lot.lotId; },
                    QStringLiteral("drop_duplicate_lot_id"), report);
    dropRepeatedIds(store->transactions, [](const InventoryLotTransaction &t) { return t.transactionId; },
                    QStringLiteral("drop_duplicate_transaction_id"), report);

    // Usages still to be read are repaired by their reading.
    if (!store->consumptions.isDeferred()) {
        // The store lets go of its list before the repair, so `usages` is not shared with it and
        // need not be copied before being changed in place. The repaired list has to be put back
        // afterwards, or the store would be left without usages.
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
        // Doubling from 16 keeps the size a power of two, which the mask in `find` relies on. 9
        // texts ask for 18 slots and get 32; 100 ask for 200 and get 256.
        size_t room = 16;
        while (room < 2 * size_t(expected))
            room *= 2;
        m_slots.resize(room);
    }

    /** Where `text` is, or where it would go. */
    size_t find(QStringView text, quint64 *hash) const
    {
        *hash = hashOf(text);
        // With a power of two as the size, `&` does the work of a remainder: for 32 slots the mask
        // is 31, and the step past slot 31 lands on slot 0.
        const size_t mask = m_slots.size() - 1;
        // A slot taken by another text sends the search to the next one. The loop ends because the
        // table is never full, so an empty slot is met at the latest after the run of taken ones.
        // Comparing the stored hash first spares most text comparisons.
        for (size_t at = size_t(*hash) & mask;; at = (at + 1) & mask) {
            const Slot &slot = m_slots[at];
            if (slot.hash == 0 || (slot.hash == *hash && slot.text == text))
                return at;
        }
    }

    // For a position that `find` returned: a taken slot means the text was seen before, an empty
    // one that it is new.
    bool holds(size_t at) const { return m_slots[at].hash != 0; }

    /** Puts `text` where `find` found no text for it, nothing inserted in between. */
    void insertAt(size_t at, QStringView text, quint64 hash) { m_slots[at] = {hash, text}; }

private:
    struct Slot
    {
        // Zero marks a fresh slot as empty, which works only because `hashOf` never returns 0.
        quint64 hash = 0;
        QStringView text;
    };

    // Hashes the raw UTF-16 bytes, eight at a time and the rest singly: 10 code units are 20
    // bytes, so two words and then four bytes. Different texts may share a hash, which is why
    // `find` still compares them. The value depends on the machine's byte order, so it is for use
    // in memory only.
    static quint64 hashOf(QStringView text)
    {
        const char *bytes = reinterpret_cast<const char *>(text.utf16());
        const size_t length = size_t(text.size()) * 2;
        quint64 hash = 1469598103934665603ull ^ length;
        size_t i = 0;
        for (; i + 8 <= length; i += 8) {
            quint64 word;
            // Copied out instead of read through a cast pointer, because the text need not start
            // on an eight-byte boundary.
            std::memcpy(&word, bytes + i, 8);
            hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
            hash ^= hash >> 29;
        }
        for (; i < length; ++i)
            hash = (hash ^ uchar(bytes[i])) * 1099511628211ull;
        // Folds the upper half into the lower, since `find` picks the slot from the low bits.
        hash ^= hash >> 32;
        return hash | 1; // 0 marks an empty slot
    }

    std::vector<Slot> m_slots;
};

} // namespace

// Drops usages that repeat an earlier kept usage's id or idempotency key, with one code for each.
// Unlike in `dropRepeatedIds`, an empty id or key is never a repeat, so any number of usages
// without one are kept.
void repairInventoryLotUsages(QList<InventoryLotUsage> &usages, InventoryLotStoreRepairReport &report)
{
    // Separate tables, so an id that equals some other usage's key is not taken for a repeat. A
    // usage adds at most one text to each, so the number of usages is room enough.
    SeenTexts usageIds(usages.size());
    SeenTexts keys(usages.size());
    // Kept usages move up over the dropped ones, in place: a file without repeats moves nothing.
    auto kept = usages.begin();
    for (auto it = usages.begin(); it != usages.end(); ++it) {
        InventoryLotUsage &usage = *it;
        quint64 idHash = 0;
        quint64 keyHash = 0;
        // The 0 for an empty id is only a filler: `idAt` is used solely behind the same test for
        // an empty id. `keyAt` works likewise.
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
        // Texts are recorded only once the usage is sure to stay. Of (u1, k1), (u2, k1), (u2, k3),
        // the second is dropped for its key without claiming u2, so the third is kept. The
        // positions found above still hold, as neither table has been written to since.
        if (!usage.usageId.isEmpty())
            usageIds.insertAt(idAt, usage.usageId, idHash);
        if (!usage.idempotencyKey.isEmpty())
            keys.insertAt(keyAt, usage.idempotencyKey, keyHash);
        // Skipped until something has been dropped, so a usage is never moved onto itself. The
        // views in the tables survive the move: a moved QString hands over its buffer, and the
        // characters stay where they are.
        if (kept != it)
            *kept = std::move(usage);
        ++kept;
    }
    // Past `kept` lie only dropped or moved-from usages. From A, A, B, the B moves to second place
    // and the third is cut off.
    if (kept != usages.end())
        usages.erase(kept, usages.end());
}

InventoryTransaction readInventoryTransactionJson(const QJsonObject &o)
{
    InventoryTransaction t;
    JsonFields::readPlainFields(o, t, kTransactionFields);
    t.transactionType = inventoryTransactionTypeFromText(JsonFields::text(o, "transactionType"));
    const QJsonArray lotIds = JsonFields::array(o, "inventoryLotIds");
    // `toString` gives an empty text for a value that is not a string, so such an entry stays in
    // the list as an empty id.
    for (const QJsonValue &id : lotIds)
        t.inventoryLotIds.append(id.toString());
    t.lines = JsonFields::records<InventoryTransactionLine>(o, "lines", readLine);
    t.balanceSnapshots = JsonFields::records<InventoryBalanceSnapshot>(o, "balanceSnapshots", readSnapshot);
    t.createdAtUtc = readInventoryDateTime(o, "createdAtUtc");
    return t;
}

// Lines and snapshots bring in `writeLine` and `writeSnapshot`, which write the usages and lot
// balances below them, so one call gives the whole tree.
QJsonObject writeInventoryTransactionJson(const InventoryTransaction &t)
{
    QJsonObject o = JsonFields::plainFieldsObject(t, kTransactionFields);
    o.insert(QStringLiteral("transactionType"), inventoryTransactionTypeText(t.transactionType));
    o.insert(QStringLiteral("inventoryLotIds"), QJsonArray::fromStringList(t.inventoryLotIds));
    o.insert(QStringLiteral("lines"), JsonFields::arrayOf(t.lines, writeLine));
    o.insert(QStringLiteral("balanceSnapshots"), JsonFields::arrayOf(t.balanceSnapshots, writeSnapshot));
    o.insert(QStringLiteral("createdAtUtc"), inventoryDateTimeText(t.createdAtUtc));
    return o;
}

// Repeated transaction ids are not dropped here, and the store's repair does not touch the ledger,
// so they reach the caller.
QList<InventoryTransaction> readInventoryTransactionsJson(const QJsonArray &array)
{
    return JsonFields::records<InventoryTransaction>(array, readInventoryTransactionJson);
}

QJsonArray writeInventoryTransactionsJson(const QList<InventoryTransaction> &ledger)
{
    return JsonFields::arrayOf(ledger, writeInventoryTransactionJson);
}
