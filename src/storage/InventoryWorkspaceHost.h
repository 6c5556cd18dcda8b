#pragma once

#include "platform/StreamedContent.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <functional>

/**
 * What the persistence manager needs of the inventory tab. The manager owns
 * the files (paths, existence, atomic writes, failure reports); the tab owns
 * its records and their conversion to and from the file contents.
 *
 * The implementing QObject also declares the signals `inventoryChanged()`,
 * `supplierPriceStoreChanged()` and `settingsChanged()` (its cost input mode
 * switched); `PersistenceManager::connectInventorySignals` connects them.
 */
class InventoryWorkspaceHost
{
public:
    virtual ~InventoryWorkspaceHost() = default;

    /** Re-reads the cost display mode from the settings and refreshes. */
    virtual void applySettings() = 0;

    /** The inventory items in the inventory autosave file's form. */
    virtual QByteArray inventoryAutosaveContent() const = 0;

    /**
     * A snapshot of the items, taken now, that produces the file content when
     * called — possibly on another thread, so it must hold copies only. A host
     * whose serialisation is costly overrides this to move it off the GUI thread.
     */
    virtual std::function<QByteArray()> inventoryAutosaveSnapshot() const
    {
        return [content = inventoryAutosaveContent()] { return content; };
    }

    /**
     * Replaces the items with those read from `content` (the inventory autosave
     * file's form) and raises `inventoryChanged`. Returns the stored catalog
     * keys of rows that match no ingredient of the catalog (kept as read, with
     * no ingredient), so that the user is told of them.
     */
    virtual QStringList restoreInventoryAutosave(const QByteArray &content) = 0;

    /** Gives the tab an empty lot store; the inventory ledger is not touched. */
    virtual void resetLotStore() = 0;

    /**
     * One read of the lot file, made by the host for the file's depth limit.
     * `readText` and `readObject` take the file into records of the reader's
     * own and touch nothing of the host, so they may run on another thread;
     * `adopt`, on the host's thread once they have returned, makes the last
     * read that took the file the lot store (repaired) and, when the file has
     * "inventoryTransactions", the ledger. Without `adopt` nothing changes.
     */
    struct LotStoreReader
    {
        /**
         * The file's text in one pass, when the host reads text; false when it
         * does not or declines the text: the caller then parses the document.
         * The host may keep `text` (shared) to read the lot usages later.
         */
        std::function<bool(const QByteArray &text)> readText;
        /** The file's root object; false when it cannot be read as a lot store. */
        std::function<bool(const QJsonObject &root)> readObject;
        std::function<void()> adopt;
    };
    virtual LotStoreReader lotStoreReader(int maxDepth) = 0;

    /** The lot store's object with the ledger under "inventoryTransactions". */
    virtual QJsonObject lotStoreJson() const = 0;

    /**
     * A snapshot of the lot store and ledger, taken now, that produces the
     * lot file's content when written or called, possibly on another thread.
     * A host with a large store overrides this to write it a piece at a time.
     */
    virtual StreamedContent lotStoreSnapshot() const
    {
        return StreamedContent::made(
            [lots = lotStoreJson()] { return QJsonDocument(lots).toJson(QJsonDocument::Indented); });
    }

    /**
     * Replaces the supplier price store with one read from `content`; empty or
     * unreadable content gives an empty store.
     */
    virtual void restoreSupplierPriceStore(const QByteArray &content) = 0;

    /** The supplier price store's file content. */
    virtual QByteArray supplierPriceStoreContent() const = 0;

    /**
     * True when the lot store and its ledger are what was last read from the
     * lot file or written to it, and nothing changed them since: a save would
     * only rewrite the file in this program's form (a large file written compact
     * grows to twice its size). False when the host cannot tell.
     */
    virtual bool lotStoreUnchangedSinceStored() const { return false; }
    /**
     * Taken with `lotStoreSnapshot`: called once the write of that snapshot
     * landed, it tells the host that the lot file holds the store as it was
     * then. Empty when the host does not keep track.
     */
    virtual std::function<void()> lotStoreWrittenMark() { return {}; }
    /** The same for the supplier price store and its file. */
    virtual bool supplierPricesUnchangedSinceRead() const { return false; }
};
