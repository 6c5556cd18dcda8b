#pragma once

#include "prices/SupplierPriceAdapter.h"
#include "prices/adapters/ShopHosts.h"

#include <utility>

/**
 * A shop adapter that claims its one shop's host by the common rule and
 * names itself and its policies in fixed words: only reading the page is its
 * own.
 */
class ClaimedShopAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override { return m_displayName; }
    bool canHandle(const QUrl &url) const override { return urlIsOnShopHost(url, supplierShopHost(m_shop)); }
    QStringList policyTags() const override { return m_tags; }

protected:
    ClaimedShopAdapter(QString displayName, Shop shop, QStringList tags)
        : m_displayName(std::move(displayName))
        , m_shop(shop)
        , m_tags(std::move(tags))
    {
    }

private:
    QString m_displayName;
    Shop m_shop;
    QStringList m_tags;
};
