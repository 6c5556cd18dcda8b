#pragma once

#include "inventory/InventoryRecords.h"
#include "platform/StreamedContent.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QList>

#include <functional>
#include <optional>
#include <utility>

/**
 * The lot file read into records and repaired, not yet the session's: made on
 * any thread (a worker while the splash keeps turning), adopted on the GUI
 * thread by `InventoryService::adoptLotFile`.
 */
struct InventoryLotFileRead
{
    InventoryLotStore store;
    QList<InventoryTransaction> ledger;
    /** Whether the file had "inventoryTransactions" (without it the ledger is left as it was). */
    bool hasLedger = false;
    /** The repair changed something: the file does not hold what is adopted. */
    bool repaired = false;
};

/**
 * Reads the lot file's root object. Nothing when "lots" is present but no
 * array, "inventoryTransactions" present but no array, or neither is there:
 * such a file is not a lot file this version can keep.
 */
std::optional<InventoryLotFileRead> readInventoryLotFileObject(const QJsonObject &root);
/**
 * The same from the file's text, read in one pass without a document, when it
 * is plain JSON nested at most `maxDepth` levels; nothing when the text reader
 * declines (see `readInventoryLotFileText`), and the document decides. The
 * usages are checked now but read when first asked for (see
 * `InventoryLotUsageList`): start-up shows nothing of them, and at a few years'
 * use they are most of the file. `bytes` is kept (shared) until then.
 */
std::optional<InventoryLotFileRead> readInventoryLotFileBytes(const QByteArray &bytes, int maxDepth);

/**
 * The session's lot store and inventory ledger, as typed records, with their
 * lot-file form. The session owns one and hands copies to the transaction
 * service; a transaction's result replaces both at once. GUI thread only.
 */
class InventoryService
{
public:
    const InventoryLotStore &lotStore() const { return m_lotStore; }
    const QList<InventoryTransaction> &ledger() const { return m_ledger; }

    /** Replaces the lot store and the ledger (a committed transaction's copy). */
    void adopt(const InventoryLotStore &lotStore, const QList<InventoryTransaction> &ledger);

    /** An empty lot store (schema 1); the ledger stays. */
    void resetLotStore();
    /**
     * Makes `read` the store and, when it had "inventoryTransactions", the
     * ledger; an unrepaired read counts as what the file holds.
     */
    void adoptLotFile(InventoryLotFileRead read);
    /** `readInventoryLotFileObject`, adopted; false and nothing changed when it gives nothing. */
    bool restoreFromLotFile(const QJsonObject &root);
    /**
     * The same from the file's text, read in one pass without a document, when
     * it is plain JSON nested at most `maxDepth` levels. False and nothing
     * changed when the text reader declines (see `readInventoryLotFileText`):
     * the caller then parses the document and calls `restoreFromLotFile`.
     */
    bool restoreFromLotFileText(QByteArrayView text, int maxDepth);
    /** `readInventoryLotFileBytes`, adopted; false and nothing changed when it gives nothing. */
    bool restoreFromLotFileBytes(const QByteArray &bytes, int maxDepth);
    /** The lot file's object: the store's keys and the ledger under "inventoryTransactions". */
    QJsonObject lotFileObject() const;
    /**
     * A copy of the store and ledger, taken now, that writes the indented file
     * content into a device a megabyte at a time (or makes it whole when called),
     * on any thread, and writes the "store_saved" lot line.
     */
    StreamedContent lotFileSnapshot() const;

    /**
     * True when the store and the ledger are the ones last read from the lot
     * file, unrepaired, or last written to it, and nothing changed them since:
     * the file holds them already (in whatever form it was written), and a save
     * would only rewrite it.
     */
    bool lotFileUnchangedSinceStored() const;
    /** The store and ledger as they are now, as `lotFileSnapshot` takes them. */
    using StoredLotFile = std::pair<InventoryLotStore, QList<InventoryTransaction>>;
    StoredLotFile lotFileState() const { return {m_lotStore, m_ledger}; }
    /** Says that the lot file now holds `state`, taken by `lotFileState` before a write of it that landed. */
    void noteLotFileWritten(StoredLotFile state) { m_asStored.emplace(std::move(state)); }

private:
    /** Keeps copies of what was just read, when the repair changed nothing of it. */
    void noteAsRead(bool repaired);

    InventoryLotStore m_lotStore;
    QList<InventoryTransaction> m_ledger;
    /** The store and ledger as read or written last, sharing their lists with the live ones until either changes. */
    std::optional<StoredLotFile> m_asStored;
};

/** The lot file's bytes for a store and ledger (indented JSON). */
QByteArray inventoryLotFileContent(const InventoryLotStore &lotStore, const QList<InventoryTransaction> &ledger);
