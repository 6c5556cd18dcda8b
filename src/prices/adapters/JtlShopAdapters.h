#pragma once

#include "prices/SupplierPriceAdapter.h"
#include "prices/adapters/ShopHosts.h"

/**
 * A JTL shop whose pages go to the shared JTL reader under the class name.
 * The reader's NO_PRICE stays open, so the generic reader may try the page.
 */
class JtlShopAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override { return m_displayName; }
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override { return m_tags; }
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;

protected:
    JtlShopAdapter(const char *className, const char *displayName, Shop shop, QStringList tags, bool exactHostOnly);

private:
    QString m_className;
    QString m_displayName;
    Shop m_shop;
    QStringList m_tags;
    bool m_exactHostOnly;
};

/** Its shop host is itself a sub-domain: the "www." form is not the shop. */
class SuccessfulBaitsPriceAdapter : public JtlShopAdapter
{
public:
    SuccessfulBaitsPriceAdapter();
};

class KingBaitsPriceAdapter : public JtlShopAdapter
{
public:
    KingBaitsPriceAdapter();
};

class SelfmadeBaitsPriceAdapter : public JtlShopAdapter
{
public:
    SelfmadeBaitsPriceAdapter();
};
