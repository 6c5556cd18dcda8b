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
    /** The file content of the store. */
    QByteArray content() const { return m_store.toJsonBytes(); }

private:
    SupplierPriceIntelligenceStore m_store;
};
