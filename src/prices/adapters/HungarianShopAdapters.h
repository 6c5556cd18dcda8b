#pragma once

#include "prices/adapters/ClaimedShopAdapter.h"

/** Registry position 58: packages as rows of a property selector, each priced in a "property_price_N" input. */
class SensationBaitsPriceAdapter : public ClaimedShopAdapter
{
public:
    SensationBaitsPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/** Registry position 59: a WooCommerce shop selling one package per page, named in the title. */
class TtmBioPriceAdapter : public ClaimedShopAdapter
{
public:
    TtmBioPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/** Registry position 60: a package selector and the price shown for its package; reviews are cut out first. */
class SCarpProductPriceAdapter : public ClaimedShopAdapter
{
public:
    SCarpProductPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/** Registry position 61: a UNAS shop; JSON-LD price, package from the title or the current-package link. */
class CarpmaniaHuPriceAdapter : public ClaimedShopAdapter
{
public:
    CarpmaniaHuPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/** Registry position 62: a UNAS shop; JSON-LD price, package from the first heading only. */
class CarpHunterHuPriceAdapter : public ClaimedShopAdapter
{
public:
    CarpHunterHuPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/** Registry position 63: a ShopRenter shop; JSON-LD price, package from the parameter table's "Kiszerelés" row. */
class ExtremeFishingHuPriceAdapter : public ClaimedShopAdapter
{
public:
    ExtremeFishingHuPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * A forint amount as written on Hungarian pages: groups of exactly three
 * digits after a point, a comma or a space are thousands ("12.990", "12,990",
 * "12 990" → 12990); otherwise only digits and a decimal point count. True
 * and `price` written only for a finite value above 0.
 */
bool readForintAmount(const QString &text, double *price);

/**
 * The first JSON-LD block whose first "price" value reads as a forint amount
 * above 0 (the value taken whole: "12.990" and "12 990" are 12990) and that
 * names a three-letter upper-case "priceCurrency".
 */
bool extractJsonLdPrice(const QString &page, double *price, QString *currency);
