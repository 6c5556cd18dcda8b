/*
 * Forwards the price dashboard's reads to the session and relays the session's change signals to
 * it. Nothing is cached: each getter asks the session again, and the items and the catalog come
 * back as references, so the session must outlive their use. Price changes travel through the
 * access object, whose change function hands them to the session.
 */
#include "session/SessionPriceDashboardInventory.h"

#include "session/AppSession.h"

SessionPriceDashboardInventory::SessionPriceDashboardInventory(AppSession *session, Opener opener, QObject *parent)
    : PriceDashboardInventory(parent)
    , m_session(session)
    , m_opener(std::move(opener))
{
    connect(m_session, &AppSession::supplierPriceStoreChanged, this,
            &PriceDashboardInventory::supplierPriceStoreChanged);
    connect(m_session, &AppSession::inventoryChanged, this, &PriceDashboardInventory::inventoryChanged);
    connect(m_session, &AppSession::settingsChanged, this, &PriceDashboardInventory::settingsChanged);
    // A catalog change renames or re-indexes rows just like an inventory change.
    connect(m_session, &AppSession::catalogChanged, this, &PriceDashboardInventory::inventoryChanged);
}

const QList<InventoryItem> &SessionPriceDashboardInventory::items() const
{
    return m_session->inventoryItems();
}

const IngredientCatalog &SessionPriceDashboardInventory::catalog() const
{
    return m_session->catalog();
}

DisplayLanguage SessionPriceDashboardInventory::displayLanguage() const
{
    return m_session->displayLanguage();
}

SupplierPriceStoreAccess sessionSupplierPriceStoreAccess(AppSession *session)
{
    SupplierPriceStoreAccess access;
    if (!session)
        return access;
    access.store = &session->supplierPriceStore();
    // The function keeps the bare session pointer, so an access object must not be used after the
    // session is gone.
    access.change = [session](const SupplierPriceStoreAccess::Change &change) {
        session->changeSupplierPriceStore(change);
    };
    return access;
}

SupplierPriceStoreAccess SessionPriceDashboardInventory::supplierPriceStore()
{
    return sessionSupplierPriceStoreAccess(m_session);
}

bool SessionPriceDashboardInventory::openPriceIntelligence(int catalogIndex)
{
    // An empty std::function throws when called, so without an opener the answer is false instead.
    return m_opener ? m_opener(catalogIndex) : false;
}
