#pragma once

#include "prices/SupplierPriceAdapter.h"

// Dutch, Belgian and French shops (positions 29 to 40).

/**
 * Registry position 29: WooCommerce variations, else one fixed package named by a lone
 * "Per 500 g" description line and priced by the product's one current EUR Offer.
 */
class QAndQBaitproductsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 30: itemized WooCommerce variations only; a from-price or an
 * AggregateOffer without them is refused, never read generically.
 */
class BoilieDesignIngredientsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 31: a Lightspeed shop; the active variant (else the product name) sizes
 * the one itemized EUR Offer of the page's one Product at the product's own address.
 */
class RotterdamVisaasPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 32: one bulk package per page, named by its last "price per" line and
 * priced by the first euro amount of the main content; shipping weights are ignored.
 */
class BasBoilieShopPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 33: a Onetoshop shop advertising one VAT-exclusive price per kilogram in
 * its product-detail block, bound to a 1 kg package.
 */
class PowerFlavoursPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 34: a JouwWeb shop; priced selector options of the detail view, else one
 * package named in the detail title and priced by its offer meta tag.
 */
class HengelsportFlavoursPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 35: Fork CMS product-weight options, each a package; fails closed when
 * one weight has two prices or another selector offers a real choice.
 */
class DreambaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 36: a Lightspeed shop; the one Product's single EUR Offer, sized by the
 * product name or description (kilogram words in several languages).
 */
class ReniersFishingPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 37: a PrestaShop shop; the selected combination of the "product-details"
 * payload as one package. The page states no currency.
 */
class RouleTesBouillettesPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 39: a Shopify shop whose variant picker embeds the variants; they go
 * through the shared Shopify reader with the product title.
 */
class IngredientForBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 40: a PrestaShop shop read like Roule Tes Bouillettes; without a weight
 * attribute the product name gives the package.
 */
class CookCarpConceptPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};
