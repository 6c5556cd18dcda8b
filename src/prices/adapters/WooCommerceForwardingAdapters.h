#pragma once

#include "prices/SupplierPriceAdapter.h"
#include "prices/adapters/ShopHosts.h"

#include <QStringList>

/**
 * A WooCommerce shop that needs nothing beyond the shared variations parser:
 * it claims its host, and hands each page to the parser under its own class
 * name. Some make the parser's NO_PRICE final (ADAPTER_PARSE_FAILED) so the
 * generic reader never guesses on their pages; the others let the generic
 * reader try a simple product.
 */
class WooCommerceForwardingAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override { return m_displayName; }
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override { return m_tags; }
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
    /** The class name that every candidate's source and diagnostic begin with. */
    QString className() const { return m_className; }

protected:
    WooCommerceForwardingAdapter(const char *className, const char *displayName, Shop shop, QStringList tags,
                                 bool noPriceIsFinal);

private:
    QString m_className;
    QString m_displayName;
    Shop m_shop;
    QStringList m_tags;
    bool m_noPriceIsFinal;
};

class FeedStimulantsPriceAdapter : public WooCommerceForwardingAdapter
{
public:
    FeedStimulantsPriceAdapter();
};

class CarptimePriceAdapter : public WooCommerceForwardingAdapter
{
public:
    CarptimePriceAdapter();
};

class CarpForcePriceAdapter : public WooCommerceForwardingAdapter
{
public:
    CarpForcePriceAdapter();
};

class MmBaitserviceAtPriceAdapter : public WooCommerceForwardingAdapter
{
public:
    MmBaitserviceAtPriceAdapter();
};

class CarpsKitchenAtPriceAdapter : public WooCommerceForwardingAdapter
{
public:
    CarpsKitchenAtPriceAdapter();
};

class AaBaitsPriceAdapter : public WooCommerceForwardingAdapter
{
public:
    AaBaitsPriceAdapter();
};

class DnaBaitsPriceAdapter : public WooCommerceForwardingAdapter
{
public:
    DnaBaitsPriceAdapter();
};

class BlakesBaitsPriceAdapter : public WooCommerceForwardingAdapter
{
public:
    BlakesBaitsPriceAdapter();
};

class RollinBaitsPriceAdapter : public WooCommerceForwardingAdapter
{
public:
    RollinBaitsPriceAdapter();
};
