#pragma once

#include "platform/OperationStatus.h"
#include "prices/SupplierPriceIntelligenceStore.h"

#include <QByteArray>

/**
 * The session's one live supplier price store. The session loads it after
 * the inventory (from the bytes the persistence manager read) and hands it
 * out read-only; every change goes through the session, which then reports
 * it so the file is written. Views and dialogs keep no copy.
 */
class SupplierPriceIntelligence
{
public:
    const SupplierPriceIntelligenceStore &store() const { return m_store; }
    SupplierPriceIntelligenceStore &store() { return m_store; }

    /**
     * Replaces the store with file content: blank is an empty store; anything
     * else must be a JSON object ("supplier_prices_not_object" or
     * "not_json" otherwise, the store then empty).
     */
    [[nodiscard]] OperationStatus restore(const QByteArray &content);
    /**
     * `restore` of the content the store's file holds: until the store changes,
     * it is known to be as its file (`unchangedSinceRead`).
     */
    [[nodiscard]] OperationStatus restoreFromFile(const QByteArray &content);
    /** The file content of the store. */
    QByteArray content() const { return m_store.toJsonBytes(); }
    /**
     * True when the store is the one `restoreFromFile` read and nothing
     * changed it since: its file holds it already, in whatever form it was
     * written, and writing it back would only change that form.
     */
    bool unchangedSinceRead() const { return m_read && m_store.sharesEntriesWith(m_asRead); }

private:
    SupplierPriceIntelligenceStore m_store;
    /** A copy of the store as read, sharing its entries until one of the two changes. */
    SupplierPriceIntelligenceStore m_asRead;
    bool m_read = false;
};
