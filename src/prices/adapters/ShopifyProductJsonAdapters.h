/*
 * Holds the data that tells one Shopify shop from another, while the base class implements the
 * adapter methods once. A shop class overrides nothing: its default constructor passes four values
 * up, and the const methods read them from then on.
 */
#pragma once

#include "prices/SupplierPriceAdapter.h"
#include "prices/adapters/ShopHosts.h"

/** A Shopify shop whose pages go to the shared product JSON reader under the class name, without a currency. */
class ShopifyProductJsonAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override { return m_displayName; }
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override { return m_tags; }
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;

protected:
    /* Protected, so an adapter of this kind is made through a subclass that fixes all four values. */
    ShopifyProductJsonAdapter(const char *className, const char *displayName, Shop shop, QStringList tags);

private:
    QString m_className;
    QString m_displayName;
    Shop m_shop;
    QStringList m_tags;
};

class BoiliescoutPriceAdapter : public ShopifyProductJsonAdapter
{
public:
    BoiliescoutPriceAdapter();
};

class QualityBaitsPriceAdapter : public ShopifyProductJsonAdapter
{
public:
    QualityBaitsPriceAdapter();
};

class PremierBaitsPriceAdapter : public ShopifyProductJsonAdapter
{
public:
    PremierBaitsPriceAdapter();
};
