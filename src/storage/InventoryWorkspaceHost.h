#pragma once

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
     * Reads the lot store from the lot file's root object, repairs it, and, when
     * the object has "inventoryTransactions", the ledger too. Returns false and
     * changes nothing when the object cannot be read as a lot store.
     */
    virtual bool restoreLotStore(const QJsonObject &root) = 0;

    /**
     * The same from the lot file's text in one pass, when the host reads text
     * (nested at most `maxDepth` levels). False and nothing changed when it
     * does not or declines the text: the caller then parses the document and
     * calls `restoreLotStore`. The host may keep `text` (shared) to read the
     * lot usages later.
     */
    virtual bool restoreLotStoreText(const QByteArray &text, int maxDepth)
    {
        Q_UNUSED(text);
        Q_UNUSED(maxDepth);
        return false;
    }

    /** The lot store's object with the ledger under "inventoryTransactions". */
    virtual QJsonObject lotStoreJson() const = 0;

    /**
     * A snapshot of the lot store and ledger, taken now, that produces the
     * lot file's content when called, possibly on another thread.
     */
    virtual std::function<QByteArray()> lotStoreSnapshot() const
    {
        return [lots = lotStoreJson()] { return QJsonDocument(lots).toJson(QJsonDocument::Indented); };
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
