#pragma once

#include "prices/SupplierPriceAdapter.h"

// Shops whose pages need a reader of their own (positions 6 to 26).

/**
 * Registry position 6: a Shoptet shop whose containers (Gebinde) are options of one drop-down,
 * each bound to a hidden parameter-dependent price element by its value id.
 */
class RolledBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 9: a Gambio shop pricing by quantity ranges under "Staffelpreise";
 * each range becomes its smallest quantity at the range's unit price.
 */
class MmBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 11: a Wix shop; the catalog product of the warm-up data, bound to
 * packages through its quantity option, else one package named in the product name.
 */
class ProgressiveBaitingPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 12: a WooCommerce shop; variations through the shared reader, liquids
 * through their stated "Inhalt" volume and the product's offer price.
 */
class PrBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 14: one package per page, priced in Open Graph product tags, its size in
 * the product name. Also claims the shop's "shop." host.
 */
class BoiliemaschineAtPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 16: a JTL shop with one article per package size; reads the offer's own
 * microdata price and never the base price per reference quantity.
 */
class Carpline24PriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 19: one JSON-LD Offer per product, the package size at the end of the
 * article number; aggregate, multiple and bare from-prices are refused.
 */
class BacarelExpressPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 20: simple WooCommerce products only, their size in the "Net content"
 * row and one main price; variable products need evidence.
 */
class SpecimenBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 21: never prices. Refuses pages with itemized or weight-variant markers no
 * reader here binds, so no generic reader guesses; anything else goes on.
 */
class CcMoorePriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 22: a Magento shop in pounds; each package option of "spConfig" is priced
 * by its first product's final price.
 */
class TargetBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 26: a Shopify shop in pounds describing each product as one JSON-LD
 * ProductGroup; every variant naming one mass or volume is a package.
 */
class CarpCompanyPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};
