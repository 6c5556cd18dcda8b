#pragma once

#include "prices/SupplierPriceAdapter.h"

/**
 * Registry position 27: a WooCommerce shop whose base mixes come with or
 * without an optional hookbait add-on at different prices. Where the add-on
 * exists only the variations that decline it count, so a price applies to
 * the base mix alone.
 */
class JohnBakerBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};
