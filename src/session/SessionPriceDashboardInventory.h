#pragma once

#include "prices/PriceIntelligenceDashboard.h"

#include <functional>

class AppSession;

/** Access to the session's live supplier price store; every change goes through the session, which announces it. */
SupplierPriceStoreAccess sessionSupplierPriceStoreAccess(AppSession *session);

/**
 * The price dashboard's view of the session: its inventory items, catalog
 * and live supplier price store, with the session's change signals. Opening
 * the price dialog is the inventory tab's; the main window hands that in.
 */
class SessionPriceDashboardInventory : public PriceDashboardInventory
{
    Q_OBJECT
public:
    using Opener = std::function<bool(int catalogIndex)>;

    SessionPriceDashboardInventory(AppSession *session, Opener opener, QObject *parent = nullptr);

    const QList<InventoryItem> &items() const override;
    const IngredientCatalog &catalog() const override;
    DisplayLanguage displayLanguage() const override;
    SupplierPriceStoreAccess supplierPriceStore() override;
    bool openPriceIntelligence(int catalogIndex) override;

private:
    AppSession *m_session = nullptr;
    Opener m_opener;
};
