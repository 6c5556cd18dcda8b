#pragma once

#include "prices/adapters/ClaimedShopAdapter.h"

/**
 * Registry position 50: a PrestaShop shop in złoty whose page prices the
 * package chosen in its content drop-down; one offer, the selected package.
 */
class SklepMietusPriceAdapter : public ClaimedShopAdapter
{
public:
    SklepMietusPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 51: a złoty shop whose own product is the one JSON-LD
 * Product the page is about, with one itemized offer; the package comes from
 * the product's name or the page heading.
 */
class CarpCityPriceAdapter : public ClaimedShopAdapter
{
public:
    CarpCityPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};
