#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QByteArray>
#include <QString>

/** What a shared shop-platform parser read from a page. */
struct ShopParseResult
{
    SupplierPriceCheckStatus status = SupplierPriceCheckStatus::NoPrice;
    SupplierPriceCandidates candidates;
    QString diagnostic;
};

/**
 * Reads the "data-product_variations" JSON of a WooCommerce product page:
 * one candidate per variation with a package size and an itemised price
 * (source `sourceName`). Fails closed: package options or a from-price
 * without itemised prices give MULTIPLE_VARIANTS_NO_ITEMIZED_OFFERS, a
 * bot-check page ACCESS_VERIFICATION_REQUIRED, broken JSON MALFORMED_DATA,
 * no variation data NO_PRICE. Diagnostics begin with `sourceName`.
 */
ShopParseResult parseWooCommerceVariations(const QByteArray &body, const QString &sourceName);
