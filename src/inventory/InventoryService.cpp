/*
 * Keeps the session's lot store and ledger and carries them to and from the lot file. Reading goes
 * from a JSON object or raw text through the repair into an `InventoryLotFileRead`, which
 * `adoptLotFile` moves into the members. A copy of what was read or written last stays in
 * `m_asStored` and shares its lists with the live ones, so a save can be skipped while they still
 * share. Writing works on copies of both records and puts the ledger beside the store's own keys.
 */
#include "inventory/InventoryService.h"

#include "inventory/InventoryLog.h"
#include "inventory/InventoryLotFileText.h"
#include "inventory/InventoryLotStoreJson.h"


namespace {

/** The "store_saved" lot line of a lot file's content made. */
void noteLotFileSaved(const InventoryLotStore &lotStore, const QList<InventoryTransaction> &ledger)
{
    inventoryLotDiagEnabled(QStringLiteral("store_saved"),
                            QStringLiteral("lots=%1 tx=%2").arg(lotStore.lots.size()).arg(ledger.size()));
}

const QString kLedgerKey = QStringLiteral("inventoryTransactions");

// A missing key reads as undefined and passes; a key that is present with null does not, since
// null is neither undefined nor an array.
bool holdsArrayOrNothing(const QJsonObject &root, const QString &key)
{
    const QJsonValue value = root.value(key);
    return value.isUndefined() || value.isArray();
}

} // namespace

std::optional<InventoryLotFileRead> readInventoryLotFileObject(const QJsonObject &root)
{
    // A "lots" or ledger key of another kind means a file written by something
    // else: reading it as empty would let the next save replace it.
    if (!holdsArrayOrNothing(root, QStringLiteral("lots")) || !holdsArrayOrNothing(root, kLedgerKey))
        return std::nullopt;
    // Every lot file holds its lots and its ledger; an object with neither is
    // another store's file (the supplier prices, say), not an empty lot store.
    if (!root.contains(QLatin1String("lots")) && !root.contains(kLedgerKey))
        return std::nullopt;
    InventoryLotFileRead read;
    read.store = readInventoryLotStoreJson(root);
    // Only a repair that reports a change sets the flag; it later decides whether the file counts
    // as holding what is in memory.
    read.repaired = repairInventoryLotStore(&read.store).changed;
    read.hasLedger = root.contains(kLedgerKey);
    if (read.hasLedger)
        read.ledger = readInventoryTransactionsJson(root.value(kLedgerKey).toArray());
    return read;
}

std::optional<InventoryLotFileRead> readInventoryLotFileBytes(const QByteArray &bytes, int maxDepth)
{
    InventoryLotFileContent content;
    // The last argument hands over the byte array itself, so that the usages can be read from it
    // later. `restoreFromLotFileText` has only a view and leaves it out.
    if (!readInventoryLotFileText(bytes, maxDepth, &content, &bytes))
        return std::nullopt;
    // The repair must run before the store is moved into the result below.
    const bool repaired = repairInventoryLotStore(&content.store).changed;
    return InventoryLotFileRead{std::move(content.store), std::move(content.ledger), content.hasLedger, repaired};
}

void InventoryService::adopt(const InventoryLotStore &lotStore, const QList<InventoryTransaction> &ledger)
{
    // `m_asStored` is left alone here: the lists a transaction changed no longer share data with
    // it, which is how the next save is found necessary.
    m_lotStore = lotStore;
    m_ledger = ledger;
}

void InventoryService::resetLotStore()
{
    m_lotStore = InventoryLotStore();
}

void InventoryService::adoptLotFile(InventoryLotFileRead read)
{
    m_lotStore = std::move(read.store);
    if (read.hasLedger)
        m_ledger = std::move(read.ledger);
    // The members must be set before this call, because `noteAsRead` copies them. A file without a
    // ledger counts as repaired: the ledger in memory is then the earlier one, which that file
    // lacks.
    noteAsRead(read.repaired || !read.hasLedger);
}

bool InventoryService::restoreFromLotFile(const QJsonObject &root)
{
    std::optional<InventoryLotFileRead> read = readInventoryLotFileObject(root);
    if (!read)
        return false;
    adoptLotFile(std::move(*read));
    return true;
}

void InventoryService::noteAsRead(bool repaired)
{
    // A file without its ledger, or one the repair changed, does not hold what is
    // in memory now: the next save writes it.
    if (repaired)
        m_asStored.reset();
    else
        m_asStored.emplace(m_lotStore, m_ledger);
}

bool InventoryService::lotFileUnchangedSinceStored() const
{
    if (!m_asStored)
        return false;
    const InventoryLotStore &read = m_asStored->first;
    // Asks whether the lists still share their data instead of comparing records, so a list that
    // was detached counts as changed even when its values are equal. `lotIds` is left out, being
    // only a lookup index over `lots`.
    return m_lotStore.schemaVersion == read.schemaVersion && m_lotStore.itemStates.isSharedWith(read.itemStates)
           && m_lotStore.lots.isSharedWith(read.lots) && m_lotStore.transactions.isSharedWith(read.transactions)
           && m_lotStore.consumptions.sharesDataWith(read.consumptions) && m_ledger.isSharedWith(m_asStored->second);
}

bool InventoryService::restoreFromLotFileText(QByteArrayView text, int maxDepth)
{
    InventoryLotFileContent content;
    if (!readInventoryLotFileText(text, maxDepth, &content))
        return false;
    const bool repaired = repairInventoryLotStore(&content.store).changed;
    adoptLotFile({std::move(content.store), std::move(content.ledger), content.hasLedger, repaired});
    return true;
}

bool InventoryService::restoreFromLotFileBytes(const QByteArray &bytes, int maxDepth)
{
    std::optional<InventoryLotFileRead> read = readInventoryLotFileBytes(bytes, maxDepth);
    if (!read)
        return false;
    adoptLotFile(std::move(*read));
    return true;
}

QJsonObject InventoryService::lotFileObject() const
{
    QJsonObject root = writeInventoryLotStoreJson(m_lotStore);
    // Inserted even when the ledger is empty, so that reading the object back sets `hasLedger`.
    root.insert(kLedgerKey, writeInventoryTransactionsJson(m_ledger));
    return root;
}

StreamedContent InventoryService::lotFileSnapshot() const
{
    // Store and ledger are captured by value: the writer refers to nothing in the service, and
    // later transactions do not alter what it writes.
    return StreamedContent([store = m_lotStore, ledger = m_ledger](QIODevice &device) {
        const bool written = writeInventoryLotFileText(device, store, ledger);
        noteLotFileSaved(store, ledger);
        return written;
    });
}

QByteArray inventoryLotFileContent(const InventoryLotStore &lotStore, const QList<InventoryTransaction> &ledger)
{
    QByteArray bytes = inventoryLotFileText(lotStore, ledger);
    noteLotFileSaved(lotStore, ledger);
    return bytes;
}
