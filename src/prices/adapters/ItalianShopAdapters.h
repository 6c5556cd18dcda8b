#pragma once

#include "prices/adapters/ClaimedShopAdapter.h"

/** Registry position 52: a euro PrestaShop shop listing every variant as a row of its combinations table. */
class PagliariniFishingPriceAdapter : public ClaimedShopAdapter
{
public:
    PagliariniFishingPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 53: a euro shop whose product block lists commercial
 * tiers ("CONF. 5 KG € 18,00") among loose, ranged and on-request prices;
 * only explicit package tiers become offers.
 */
class PreZooPriceAdapter : public ClaimedShopAdapter
{
public:
    PreZooPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/** Registry position 56: a euro shop whose "Lista dei modelli" table prices one model per row. */
class LaMincioPriceAdapter : public ClaimedShopAdapter
{
public:
    LaMincioPriceAdapter();
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};
