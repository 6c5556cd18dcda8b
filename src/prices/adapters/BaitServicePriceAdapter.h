#pragma once

#include "prices/SupplierPriceAdapter.h"

/**
 * Registry position 1: a German bait shop with plain HTML pages. Tried in
 * order: quantity tiers written as sentences ("bei 5 kg = 3,20 € pro kg"),
 * variation options with surcharges on a microdata base price, and a single
 * base price whose pack size the page text names unambiguously.
 */
class BaitServicePriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};
