#include "inventory/InventoryLotFileText.h"

#include "inventory/InventoryLog.h"
#include "inventory/InventoryLotStoreJson.h"
#include "storage/InventoryLotUsageJson.h"
#include "storage/StoredValueRanges.h"
#include "platform/JsonTextScanner.h"
#include "platform/JsonTextWriter.h"
#include "platform/CheckedNumber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

/** What one read shares between its records: equal texts, the last date-time text and its value. */
struct ReadState
{
    /** One recent text per field of every table (see `Field::slot`). */
    static constexpr int kSlots = 128;

    JsonTextPool pool;
    std::array<JsonTextPool::Recent, kSlots> recent;

    /** The pool and the field's recent text for a shared field, nothing for another. */
    bool readShared(JsonTextScanner &s, QString *out, int slot) { return s.readString(out, &pool, &recent[size_t(slot)]); }
    QString lastDateTimeText;
    QDateTime lastDateTime;
    /** The last unit text read and what it reads as. */
    QString lastUnitText;
    QString lastUnit;
};

// ---------------------------------------------------------------- fields

/** One key of a record: how it is written (nothing for an absent optional key) and read. */
template<typename Record>
struct Field
{
    const char *key;
    void (*write)(JsonTextWriter &, const JsonQuotedKey &key, const Record &);
    bool (*read)(JsonTextScanner &, ReadState &, Record &, int slot);
    /** The field's place among the recent texts of a read, given by its table. */
    int slot = 0;
};

/** Hands each table's fields their recent-text places; the tables are made once, at start-up, in this file. */
int g_nextFieldSlot = 0;

/** A record's fields in code-unit order of their keys, the order the document writer uses. */
template<typename Record, size_t N>
struct FieldTable
{
    explicit FieldTable(std::array<Field<Record>, N> fields) : sorted(fields)
    {
        static_assert(N <= 64, "the duplicate check keeps one bit a field");
        std::sort(sorted.begin(), sorted.end(),
                  [](const Field<Record> &a, const Field<Record> &b) { return std::strcmp(a.key, b.key) < 0; });
        for (size_t i = 0; i < N; ++i) {
            quoted[i] = JsonQuotedKey::of(sorted[i].key);
            sorted[i].slot = g_nextFieldSlot++;
        }
        Q_ASSERT(g_nextFieldSlot <= ReadState::kSlots);
    }

    /**
     * The field of `key`, or -1, looked for from `from` on and then from the
     * start: a file of this program that left out an optional key gives one
     * of the next few.
     */
    int find(QByteArrayView key, int from) const
    {
        const auto matches = [this, &key](size_t i) {
            return quoted[i].length == key.size() && jsonSameBytes(sorted[i].key, key.data(), key.size());
        };
        const size_t first = from >= 0 && from < int(N) ? size_t(from) : 0;
        for (size_t n = 0, i = first; n < N; ++n, i = i + 1 == N ? 0 : i + 1) {
            if (matches(i))
                return int(i);
        }
        return -1;
    }

    /** The next key a file of this program gives after field `index` (the first for -1), or -1 (none left). */
    int after(int index) const { return index + 1 < int(N) ? index + 1 : -1; }

    std::array<Field<Record>, N> sorted;
    /** Each key as written, for the scanner to expect and the writer to copy. */
    std::array<JsonQuotedKey, N> quoted;
};

/** The next key of the open object, `table`'s field `hint` expected (none at -1); the field's index, -1 for another key. */
template<typename Record, size_t N>
bool nextField(JsonTextScanner &scanner, const FieldTable<Record, N> &table, int hint, int *index)
{
    QByteArrayView key;
    if (hint >= 0) {
        if (scanner.nextKeyAsWritten(&key, table.quoted[size_t(hint)])) {
            *index = hint;
            return true;
        }
        // An optional key left out: the next one comes.
        if (const int next = table.after(hint); next >= 0 && scanner.nextKeyAsWritten(&key, table.quoted[size_t(next)])) {
            *index = next;
            return true;
        }
        bool asExpected = false;
        if (!scanner.nextKeyOtherwise(&key, table.quoted[size_t(hint)], &asExpected))
            return false;
        *index = asExpected ? hint : table.find(key, hint + 1);
        return true;
    }
    // Past the last field: the object's end, as written, or whatever else comes.
    if (scanner.closeObjectAsWritten())
        return false;
    if (!scanner.nextKey(&key))
        return false;
    *index = table.find(key, -1);
    return true;
}

/** The table of `fields`, however many there are. */
template<typename Record, typename... Fields>
FieldTable<Record, sizeof...(Fields)> fieldTable(Fields... fields)
{
    return FieldTable<Record, sizeof...(Fields)>(std::array<Field<Record>, sizeof...(Fields)>{fields...});
}

template<typename Record, size_t N>
void writeRecord(JsonTextWriter &writer, const FieldTable<Record, N> &table, const Record &record)
{
    writer.beginObject();
    for (size_t i = 0; i < N; ++i)
        table.sorted[i].write(writer, table.quoted[i], record);
    writer.endObject();
}

/** Reads the object at the scanner into `record`; a key given twice declines (the document keeps the last). */
template<typename Record, size_t N>
bool readRecord(JsonTextScanner &scanner, ReadState &state, const FieldTable<Record, N> &table, Record &record)
{
    if (!scanner.beginObject())
        return false;
    quint64 seen = 0;
    int hint = 0;
    int index = -1;
    while (nextField(scanner, table, hint, &index)) {
        if (index < 0) {
            if (!scanner.skipValue())
                return false;
            continue;
        }
        const quint64 bit = quint64(1) << index;
        if (seen & bit)
            return scanner.fail();
        seen |= bit;
        hint = table.after(index);
        const Field<Record> &field = table.sorted[size_t(index)];
        if (!field.read(scanner, state, record, field.slot))
            return false;
    }
    return scanner.ok();
}

/**
 * Reads past an array of records, checking it as strictly as reading it does
 * (but for a key given twice, which the reading itself refuses), without
 * making a record: the keys are expected in the table's order.
 */
template<typename Record, size_t N>
bool skipRecordArray(JsonTextScanner &scanner, const FieldTable<Record, N> &table, qsizetype *elements)
{
    *elements = 0;
    if (!scanner.beginArray())
        return false;
    while (scanner.nextElement()) {
        ++*elements;
        if (scanner.peek() != '{')
            return scanner.fail();
        scanner.beginObject();
        int hint = 0;
        int index = -1;
        while (nextField(scanner, table, hint, &index)) {
            if (index >= 0)
                hint = table.after(index);
            if (!scanner.skipValue())
                return false;
        }
        if (!scanner.ok())
            return false;
    }
    return scanner.ok();
}

template<typename Records, typename Write>
void writeArray(JsonTextWriter &writer, const Records &records, Write write)
{
    writer.beginArray();
    for (const auto &record : records)
        write(writer, record);
    writer.endArray();
}

/**
 * An array of records; null reads as none. A value of another kind, or an
 * element that is no object, declines: read as none or passed over, the records
 * would be saved back without it (a ledger entry without its balance
 * snapshots), so the document's read names it as damage.
 */
template<typename Records, typename Read>
bool readArray(JsonTextScanner &scanner, Records &records, Read read)
{
    records.clear();
    if (scanner.peek() != '[')
        return scanner.peek() == 'n' ? scanner.skipValue() : scanner.fail();
    scanner.beginArray();
    while (scanner.nextElement()) {
        if (scanner.peek() != '{')
            return scanner.fail();
        if (!read(records.emplace_back()))
            return false;
    }
    return scanner.ok();
}

// The kinds of field. Null reads as the record's default; a value of another JSON
// kind declines, and the document's read names the record and the field.

bool nullOrDecline(JsonTextScanner &s)
{
    return s.peek() == 'n' ? s.skipValue() : s.fail();
}

template<typename Record, QString Record::*Member, bool Shared = false>
Field<Record> text(const char *key)
{
    return {key, [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) { w.key(k), w.string(r.*Member); },
            [](JsonTextScanner &s, ReadState &state, Record &r, int slot) {
                if (s.peek() != '"')
                    return nullOrDecline(s);
                return Shared ? state.readShared(s, &(r.*Member), slot) : s.readString(&(r.*Member));
            }};
}

/** A unit, normalised on reading (also when missing or null: the empty text). */
template<typename Record, QString Record::*Member>
Field<Record> unit(const char *key)
{
    return {key, [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) { w.key(k), w.string(r.*Member); },
            [](JsonTextScanner &s, ReadState &state, Record &r, int slot) {
                if (s.peek() != '"')
                    return nullOrDecline(s);
                QString read;
                if (!state.readShared(s, &read, slot))
                    return false;
                // Nearly every record gives the unit the one before gave.
                if (read.isNull() || read != state.lastUnitText || state.lastUnitText.isNull()) {
                    state.lastUnitText = read;
                    state.lastUnit = normalizeInventoryUnit(read);
                }
                r.*Member = state.lastUnit;
                return true;
            }};
}

template<typename Record, double Record::*Member>
Field<Record> number(const char *key)
{
    return {key, [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) { w.key(k), w.number(r.*Member); },
            [](JsonTextScanner &s, ReadState &, Record &r, int slot) {
                return s.peek() == '0' ? s.readNumber(&(r.*Member)) : nullOrDecline(s);
            }};
}

/** A number written only while its flag is set. */
template<typename Record, double Record::*Member, bool Record::*Flag>
Field<Record> flaggedNumber(const char *key)
{
    return {key,
            [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) {
                if (r.*Flag)
                    w.key(k), w.number(r.*Member);
            },
            [](JsonTextScanner &s, ReadState &, Record &r, int slot) {
                return s.peek() == '0' ? s.readNumber(&(r.*Member)) : nullOrDecline(s);
            }};
}

/** A whole number; a fraction or one out of range keeps the default. */
template<typename Record, typename Int, Int Record::*Member>
Field<Record> whole(const char *key)
{
    return {key, [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) { w.key(k), w.integer(r.*Member); },
            [](JsonTextScanner &s, ReadState &, Record &r, int slot) {
                if (s.peek() != '0')
                    return nullOrDecline(s);
                double value = 0.0;
                if (!s.readNumber(&value))
                    return false;
                r.*Member = checkedWholeNumber<int>(value).value_or(r.*Member);
                return true;
            }};
}

template<typename Record, bool Record::*Member>
Field<Record> boolean(const char *key)
{
    return {key, [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) { w.key(k), w.boolean(r.*Member); },
            [](JsonTextScanner &s, ReadState &, Record &r, int slot) {
                const char kind = s.peek();
                return kind == 't' || kind == 'f' ? s.readBool(&(r.*Member)) : nullOrDecline(s);
            }};
}

template<typename Record, QDateTime Record::*Member>
Field<Record> dateTime(const char *key)
{
    return {key,
            [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) { w.key(k), w.dateTime(r.*Member); },
            [](JsonTextScanner &s, ReadState &state, Record &r, int slot) {
                if (s.peek() != '"')
                    return nullOrDecline(s);
                QString read;
                if (!state.readShared(s, &read, slot))
                    return false;
                // The usages of one run share its time: parse each text once.
                if (read != state.lastDateTimeText || state.lastDateTimeText.isNull()) {
                    state.lastDateTimeText = read;
                    state.lastDateTime = inventoryDateTimeFromText(read);
                }
                r.*Member = state.lastDateTime;
                return true;
            }};
}

/** A date written only while valid (and, with a flag, while the flag is set). */
template<typename Record, QDate Record::*Member, bool Record::*Flag = nullptr>
Field<Record> date(const char *key)
{
    return {key,
            [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) {
                const QDate &value = r.*Member;
                bool written = value.isValid();
                if constexpr (Flag != nullptr)
                    written = written && r.*Flag;
                if (written)
                    w.key(k), w.date(value);
            },
            [](JsonTextScanner &s, ReadState &state, Record &r, int slot) {
                if (s.peek() != '"')
                    return nullOrDecline(s);
                QString read;
                if (!state.readShared(s, &read, slot))
                    return false;
                r.*Member = inventoryDateFromText(read);
                return true;
            }};
}

/** A stored word: missing or null it reads as the empty word does. */
template<typename Record, typename Enum, Enum Record::*Member, QString (*ToText)(Enum), Enum (*FromText)(const QString &)>
Field<Record> word(const char *key)
{
    return {key, [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) { w.key(k), w.string(ToText(r.*Member)); },
            [](JsonTextScanner &s, ReadState &state, Record &r, int slot) {
                if (s.peek() != '"')
                    return nullOrDecline(s);
                QString read;
                if (!state.readShared(s, &read, slot))
                    return false;
                r.*Member = FromText(read);
                return true;
            }};
}

// ---------------------------------------------------------------- records

using Usage = InventoryLotUsage;
const auto kUsageFields = fieldTable<Usage>(
    text<Usage, &Usage::usageId>("usageId"),
    text<Usage, &Usage::productionRecordId, true>("productionRecordId"),
    text<Usage, &Usage::batchId, true>("batchId"),
    text<Usage, &Usage::inventoryLotId, true>("inventoryLotId"),
    text<Usage, &Usage::inventoryItemId, true>("inventoryItemId"),
    text<Usage, &Usage::canonicalIngredientId, true>("canonicalIngredientId"),
    whole<Usage, qint32, &Usage::canonicalIngredientIndex>("canonicalIngredientIndex"),
    text<Usage, &Usage::frozenIngredientName, true>("frozenIngredientName"),
    text<Usage, &Usage::supplierId, true>("supplierId"),
    text<Usage, &Usage::supplierName, true>("supplierName"),
    text<Usage, &Usage::supplierLotNumber, true>("supplierLotNumber"),
    number<Usage, &Usage::quantityUsed>("quantityUsed"),
    unit<Usage, &Usage::unit>("unit"),
    boolean<Usage, &Usage::hasUnitCostSnapshot>("hasUnitCostSnapshot"),
    flaggedNumber<Usage, &Usage::unitCostSnapshot, &Usage::hasUnitCostSnapshot>("unitCostSnapshot"),
    boolean<Usage, &Usage::hasCostSnapshot>("hasCostSnapshot"),
    flaggedNumber<Usage, &Usage::costSnapshot, &Usage::hasCostSnapshot>("costSnapshot"),
    text<Usage, &Usage::usageSource, true>("usageSource"),
    dateTime<Usage, &Usage::consumedAtUtc>("consumedAtUtc"),
    text<Usage, &Usage::idempotencyKey>("idempotencyKey"),
    whole<Usage, int, &Usage::schemaVersion>("schemaVersion")
);

using Lot = InventoryLot;
const auto kLotFields = fieldTable<Lot>(
    text<Lot, &Lot::lotId>("lotId"),
    text<Lot, &Lot::inventoryItemId, true>("inventoryItemId"),
    whole<Lot, int, &Lot::canonicalIngredientIndex>("canonicalIngredientIndex"),
    text<Lot, &Lot::canonicalIngredientId, true>("canonicalIngredientId"),
    text<Lot, &Lot::frozenIngredientName, true>("frozenIngredientName"),
    text<Lot, &Lot::supplierId, true>("supplierId"),
    text<Lot, &Lot::supplierName, true>("supplierName"),
    text<Lot, &Lot::supplierLotNumber>("supplierLotNumber"),
    text<Lot, &Lot::internalLotNumber>("internalLotNumber"),
    text<Lot, &Lot::purchaseReference, true>("purchaseReference"),
    date<Lot, &Lot::receivedDate>("receivedDate"),
    date<Lot, &Lot::openedDate>("openedDate"),
    boolean<Lot, &Lot::hasExpiryDate>("hasExpiryDate"),
    date<Lot, &Lot::expiryDate, &Lot::hasExpiryDate>("expiryDate"),
    number<Lot, &Lot::initialQuantity>("initialQuantity"),
    number<Lot, &Lot::remainingQuantity>("remainingQuantity"),
    number<Lot, &Lot::reservedQuantity>("reservedQuantity"),
    unit<Lot, &Lot::unit>("unit"),
    boolean<Lot, &Lot::hasUnitCost>("hasUnitCost"),
    flaggedNumber<Lot, &Lot::unitCost, &Lot::hasUnitCost>("unitCost"),
    boolean<Lot, &Lot::hasTotalCost>("hasTotalCost"),
    flaggedNumber<Lot, &Lot::totalCost, &Lot::hasTotalCost>("totalCost"),
    text<Lot, &Lot::currency, true>("currency"),
    text<Lot, &Lot::storageLocation, true>("storageLocation"),
    word<Lot, InventoryLotStatus, &Lot::status, lotStatusText, lotStatusFromText>("status"),
    text<Lot, &Lot::notes, true>("notes"),
    dateTime<Lot, &Lot::createdAtUtc>("createdAtUtc"),
    dateTime<Lot, &Lot::updatedAtUtc>("updatedAtUtc"),
    whole<Lot, int, &Lot::schemaVersion>("schemaVersion")
);

using State = InventoryItemLotState;
const auto kItemStateFields = fieldTable<State>(
    text<State, &State::inventoryItemId, true>("inventoryItemId"),
    whole<State, int, &State::ingredientIndex>("ingredientIndex"),
    word<State, LotTrackingMode, &State::mode, lotTrackingModeText, lotTrackingModeFromText>("mode"),
    number<State, &State::unallocatedLegacyQuantity>("unallocatedLegacyQuantity"),
    text<State, &State::migrationNote, true>("migrationNote"),
    dateTime<State, &State::migratedAtUtc>("migratedAtUtc")
);

using Movement = InventoryLotTransaction;
const auto kMovementFields = fieldTable<Movement>(
    text<Movement, &Movement::transactionId>("transactionId"),
    text<Movement, &Movement::lotId, true>("lotId"),
    word<Movement, InventoryLotTransactionType, &Movement::type, lotTransactionTypeText, lotTransactionTypeFromText>(
        "type"),
    number<Movement, &Movement::quantityDelta>("quantityDelta"),
    unit<Movement, &Movement::unit>("unit"),
    text<Movement, &Movement::relatedProductionRecordId, true>("relatedProductionRecordId"),
    text<Movement, &Movement::reason, true>("reason"),
    dateTime<Movement, &Movement::createdAtUtc>("createdAtUtc"),
    text<Movement, &Movement::source, true>("source"),
    number<Movement, &Movement::balanceAfter>("balanceAfter"),
    whole<Movement, int, &Movement::schemaVersion>("schemaVersion")
);

using Balance = InventoryLotBalance;
const auto kBalanceFields = fieldTable<Balance>(
    text<Balance, &Balance::lotId, true>("lotId"),
    number<Balance, &Balance::remainingQuantity>("remainingQuantity")
);

template<typename Record, QList<InventoryLotBalance> Record::*Member>
Field<Record> balances(const char *key)
{
    return {key,
            [](JsonTextWriter &w, const JsonQuotedKey &k, const Record &r) {
                w.key(k);
                writeArray(w, r.*Member, [](JsonTextWriter &out, const Balance &b) { writeRecord(out, kBalanceFields, b); });
            },
            [](JsonTextScanner &s, ReadState &state, Record &r, int slot) {
                return readArray(s, r.*Member,
                                 [&](Balance &b) { return readRecord(s, state, kBalanceFields, b); });
            }};
}

using Snapshot = InventoryBalanceSnapshot;
const auto kSnapshotFields = fieldTable<Snapshot>(
    whole<Snapshot, int, &Snapshot::ingredientIndex>("ingredientIndex"),
    text<Snapshot, &Snapshot::inventoryItemId, true>("inventoryItemId"),
    number<Snapshot, &Snapshot::previousAggregate>("previousAggregate"),
    number<Snapshot, &Snapshot::newAggregate>("newAggregate"),
    balances<Snapshot, &Snapshot::previousLotBalances>("previousLotBalances"),
    balances<Snapshot, &Snapshot::newLotBalances>("newLotBalances")
);

using Line = InventoryTransactionLine;
const auto kLineFields = fieldTable<Line>(
    whole<Line, int, &Line::ingredientIndex>("ingredientIndex"),
    text<Line, &Line::inventoryItemId, true>("inventoryItemId"),
    text<Line, &Line::ingredientId, true>("ingredientId"),
    number<Line, &Line::quantityDelta>("quantityDelta"),
    text<Line, &Line::unit, true>("unit"),
    Field<Line>{"lotUsages",
     [](JsonTextWriter &w, const JsonQuotedKey &k, const Line &line) {
         w.key(k);
         writeArray(w, line.lotUsages, [](JsonTextWriter &out, const Usage &u) { writeRecord(out, kUsageFields, u); });
     },
     [](JsonTextScanner &s, ReadState &state, Line &line, int slot) {
         return readArray(s, line.lotUsages, [&](Usage &u) { return readRecord(s, state, kUsageFields, u); });
     }}
);

/** Lot ids of a ledger entry: an element that is no text reads as the empty text. */
bool readLotIds(JsonTextScanner &s, ReadState &state, QStringList &ids)
{
    ids.clear();
    if (s.peek() != '[')
        return s.skipValue();
    s.beginArray();
    while (s.nextElement()) {
        QString id;
        if (s.peek() == '"' ? !s.readString(&id, &state.pool) : !s.skipValue())
            return false;
        ids.append(id);
    }
    return s.ok();
}

using Entry = InventoryTransaction;
const auto kEntryFields = fieldTable<Entry>(
    text<Entry, &Entry::transactionId>("transactionId"),
    word<Entry, InventoryTransactionType, &Entry::transactionType, inventoryTransactionTypeText,
         inventoryTransactionTypeFromText>("transactionType"),
    text<Entry, &Entry::batchId, true>("batchId"),
    text<Entry, &Entry::productionRecordId, true>("productionRecordId"),
    Field<Entry>{"inventoryLotIds",
     [](JsonTextWriter &w, const JsonQuotedKey &k, const Entry &e) {
         w.key(k);
         w.beginArray();
         for (const QString &id : e.inventoryLotIds)
             w.string(id);
         w.endArray();
     },
     [](JsonTextScanner &s, ReadState &state, Entry &e, int slot) { return readLotIds(s, state, e.inventoryLotIds); }},
    Field<Entry>{"lines",
     [](JsonTextWriter &w, const JsonQuotedKey &k, const Entry &e) {
         w.key(k);
         writeArray(w, e.lines, [](JsonTextWriter &out, const Line &line) { writeRecord(out, kLineFields, line); });
     },
     [](JsonTextScanner &s, ReadState &state, Entry &e, int slot) {
         return readArray(s, e.lines, [&](Line &line) { return readRecord(s, state, kLineFields, line); });
     }},
    Field<Entry>{"balanceSnapshots",
     [](JsonTextWriter &w, const JsonQuotedKey &k, const Entry &e) {
         w.key(k);
         writeArray(w, e.balanceSnapshots,
                    [](JsonTextWriter &out, const Snapshot &snapshot) { writeRecord(out, kSnapshotFields, snapshot); });
     },
     [](JsonTextScanner &s, ReadState &state, Entry &e, int slot) {
         return readArray(s, e.balanceSnapshots,
                          [&](Snapshot &snapshot) { return readRecord(s, state, kSnapshotFields, snapshot); });
     }},
    text<Entry, &Entry::source, true>("source"),
    dateTime<Entry, &Entry::createdAtUtc>("createdAtUtc"),
    text<Entry, &Entry::idempotencyKey>("idempotencyKey"),
    whole<Entry, int, &Entry::schemaVersion>("schemaVersion"),
    boolean<Entry, &Entry::reversed>("reversed"),
    text<Entry, &Entry::reversesTransactionId>("reversesTransactionId")
);

/** A lot reads its expiry flag from a valid expiry date too. */
bool readLot(JsonTextScanner &s, ReadState &state, Lot &lot)
{
    if (!readRecord(s, state, kLotFields, lot))
        return false;
    if (lot.expiryDate.isValid())
        lot.hasExpiryDate = true;
    return true;
}

/** The stored words' defaults are what the empty word reads as, whatever the records start with. */
template<typename Record>
Record blank()
{
    return Record();
}
template<>
Lot blank<Lot>()
{
    Lot lot;
    lot.status = lotStatusFromText(QString());
    return lot;
}
template<>
State blank<State>()
{
    State state;
    state.mode = lotTrackingModeFromText(QString());
    return state;
}
template<>
Movement blank<Movement>()
{
    Movement movement;
    movement.type = lotTransactionTypeFromText(QString());
    return movement;
}
template<>
Entry blank<Entry>()
{
    Entry entry;
    entry.transactionType = inventoryTransactionTypeFromText(QString());
    return entry;
}

template<typename Records, typename Read>
bool readBlankArray(JsonTextScanner &s, Records &records, Read read)
{
    using Record = typename Records::value_type;
    return readArray(s, records, [&](Record &record) {
        record = blank<Record>();
        return read(record);
    });
}

void writeLotFile(JsonTextWriter &writer, const InventoryLotStore &store, const QList<InventoryTransaction> &ledger)
{
    writer.beginObject();
    writer.key("consumptions");
    // Walked in place: the usages added since the reading follow the read ones, never joined in a copy.
    writeArray(writer, store.consumptions,
               [](JsonTextWriter &w, const Usage &u) { writeRecord(w, kUsageFields, u); });
    writer.key("inventoryTransactions");
    writeArray(writer, ledger, [](JsonTextWriter &w, const Entry &e) { writeRecord(w, kEntryFields, e); });
    writer.key("itemStates");
    writeArray(writer, store.itemStates, [](JsonTextWriter &w, const State &s) { writeRecord(w, kItemStateFields, s); });
    writer.key("lots");
    writeArray(writer, store.lots, [](JsonTextWriter &w, const Lot &lot) { writeRecord(w, kLotFields, lot); });
    writer.key("schemaVersion");
    writer.integer(store.schemaVersion);
    writer.key("transactions");
    writeArray(writer, store.transactions,
               [](JsonTextWriter &w, const Movement &m) { writeRecord(w, kMovementFields, m); });
    writer.endObject();
}

// 1 MiB: a write call per megabyte costs nothing beside making its text, and the
// buffer stays small beside the records it is made of.
constexpr qsizetype kWrittenPiece_bytes = 1024 * 1024;

} // namespace

QByteArray inventoryLotFileText(const InventoryLotStore &store, const QList<InventoryTransaction> &ledger)
{
    // About 850 bytes a usage and 900 a lot in the indented form: one allocation for most files
    // (a second one would copy the whole text written so far).
    const qsizetype estimate = 1024 + 900 * store.consumptions.size() + 1000 * store.lots.size()
                               + 400 * store.transactions.size() + 2048 * ledger.size();
    JsonTextWriter writer(estimate);
    writeLotFile(writer, store, ledger);
    return writer.take();
}

bool writeInventoryLotFileText(QIODevice &device, const InventoryLotStore &store,
                               const QList<InventoryTransaction> &ledger)
{
    JsonTextWriter writer(&device, kWrittenPiece_bytes);
    writeLotFile(writer, store, ledger);
    return writer.finish();
}

namespace {

/** The usages array `text` holds, as the whole file's reader (or, where it declines, the document's) reads it, repaired. */
QList<InventoryLotUsage> readUsageArray(QByteArrayView text, int maxDepth, qsizetype elements)
{
    QList<InventoryLotUsage> usages;
    // Counted when the file was checked: the list is made at its size, not grown to it.
    usages.reserve(elements);
    JsonTextScanner s(text, maxDepth);
    ReadState state;
    if (!readBlankArray(s, usages, [&](Usage &r) { return readRecord(s, state, kUsageFields, r); }) || !s.atEnd()) {
        // Checked when the file was read, the array is well-formed JSON: what the
        // text reader declines in it (a key given twice) the document reads.
        usages.clear();
        const QJsonArray array = QJsonDocument::fromJson(text.toByteArray()).array();
        usages.reserve(array.size());
        for (const QJsonValue &value : array) {
            if (value.isObject())
                usages.append(readLotUsageJson(value.toObject()));
        }
    }
    InventoryLotStoreRepairReport report;
    repairInventoryLotUsages(usages, report);
    if (report.changed)
        inventoryLotDiagEnabled(QStringLiteral("repair"), report.codes.join(QLatin1Char('|')));
    return usages;
}

/**
 * Whether what the text held is a store this program could have written: every
 * ledger entry with an id of its own, every lot id once, every amount within the
 * ranges the document road checks (`StoredValueRanges`). Anything else is for the
 * document road, whose verdict names the record and its field.
 */
bool heldAsWritten(const InventoryLotFileContent &content)
{
    QSet<QString> ids;
    for (const Entry &entry : content.ledger) {
        if (entry.transactionId.trimmed().isEmpty() || ids.contains(entry.transactionId))
            return false;
        ids.insert(entry.transactionId);
        for (const Line &line : entry.lines) {
            if (!isWithin(line.quantityDelta, kStoredStockChange))
                return false;
        }
        for (const Snapshot &snapshot : entry.balanceSnapshots) {
            if (!isWithin(snapshot.previousAggregate, kStoredStockAmount)
                || !isWithin(snapshot.newAggregate, kStoredStockAmount))
                return false;
        }
    }
    ids.clear();
    for (const Lot &lot : content.store.lots) {
        if (lot.lotId.trimmed().isEmpty() || ids.contains(lot.lotId)
            || !isWithin(lot.initialQuantity, kStoredStockAmount) || !isWithin(lot.remainingQuantity, kStoredStockAmount))
            return false;
        ids.insert(lot.lotId);
    }
    return true;
}

} // namespace

bool readInventoryLotFileText(QByteArrayView text, int maxDepth, InventoryLotFileContent *out)
{
    return readInventoryLotFileText(text, maxDepth, out, nullptr);
}

bool readInventoryLotFileText(QByteArrayView text, int maxDepth, InventoryLotFileContent *out,
                              const QByteArray *usagesLater)
{
    if (!out)
        return false;
    *out = InventoryLotFileContent();
    JsonTextScanner s(text, maxDepth);
    ReadState state;
    InventoryLotStore &store = out->store;
    if (s.peek() != '{' || !s.beginObject())
        return false;
    enum RootKey : quint32 { SchemaVersion = 1, ItemStates = 2, Lots = 4, Movements = 8, Usages = 16, Ledger = 32 };
    quint32 seen = 0;
    const auto once = [&seen, &s](RootKey key) {
        if (seen & key)
            return s.fail();
        seen |= key;
        return true;
    };
    QByteArrayView key;
    while (s.nextKey(&key)) {
        bool read = false;
        if (key == "schemaVersion") {
            read = once(SchemaVersion) && (s.peek() == '0' ? [&] {
                double value = 0.0;
                if (!s.readNumber(&value))
                    return false;
                store.schemaVersion = checkedWholeNumber<int>(value).value_or(1);
                return true;
            }()
                                                           : s.skipValue());
        } else if (key == "itemStates") {
            read = once(ItemStates) && readBlankArray(s, store.itemStates, [&](State &r) {
                       return readRecord(s, state, kItemStateFields, r);
                   });
        } else if (key == "lots") {
            // "lots" of another kind is no lot file this version keeps: the document reader refuses it.
            read = once(Lots) && (s.peek() == '[' || s.fail())
                   && readBlankArray(s, store.lots, [&](Lot &r) { return readLot(s, state, r); });
        } else if (key == "transactions") {
            read = once(Movements) && readBlankArray(s, store.transactions, [&](Movement &r) {
                       return readRecord(s, state, kMovementFields, r);
                   });
        } else if (key == "consumptions") {
            if (!once(Usages))
                return false;
            if (usagesLater && s.peek() == '[') {
                // Checked here, so that a broken file is refused now, and read when first asked for.
                const qsizetype from = s.offset();
                qsizetype elements = 0;
                read = skipRecordArray(s, kUsageFields, &elements);
                const qsizetype length = s.offset() - from;
                store.consumptions = InventoryLotUsageList::deferred(
                    [text = *usagesLater, from, length, depth = maxDepth - 1, elements] {
                        return readUsageArray(QByteArrayView(text).sliced(from, length), depth, elements);
                    });
            } else {
                QList<InventoryLotUsage> usages;
                read = readBlankArray(s, usages, [&](Usage &r) { return readRecord(s, state, kUsageFields, r); });
                // Grown while read, the list gives back the room it holds beyond its usages: at a few years'
                // use that is tens of thousands of records' worth.
                if (usages.size() < usages.capacity())
                    usages.squeeze();
                store.consumptions = std::move(usages);
            }
        } else if (key == "inventoryTransactions") {
            read = once(Ledger) && (s.peek() == '[' || s.fail()) && readBlankArray(s, out->ledger, [&](Entry &r) {
                       return readRecord(s, state, kEntryFields, r);
                   });
        } else {
            read = s.skipValue();
        }
        if (!read)
            return false;
    }
    // Neither lots nor a ledger: another store's file in this one's place, for the document reader to refuse.
    if ((seen & (Lots | Ledger)) == 0)
        return false;
    out->hasLedger = (seen & Ledger) != 0;
    return s.ok() && s.atEnd() && heldAsWritten(*out);
}
