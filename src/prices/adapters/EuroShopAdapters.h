#pragma once

#include "prices/adapters/ClaimedShopAdapter.h"

/**
 * Registry position 54: a euro WooCommerce shop. A simple product names its
 * one package in its title; a variable product carries the package in a
 * "Formato" attribute of each variation.
 */
class FreedomBaitsPriceAdapter : public ClaimedShopAdapter
{
public:
    FreedomBaitsPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/** Registry position 55: a euro shop whose page is about one JSON-LD Product with one itemized offer. */
class CarpLabPriceAdapter : public ClaimedShopAdapter
{
public:
    CarpLabPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/** Registry position 57: a euro Shopify shop whose variant picker carries the variants as JSON. */
class CarpbaitPriceAdapter : public ClaimedShopAdapter
{
public:
    CarpbaitPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};
