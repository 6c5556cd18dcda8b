#pragma once

#include "prices/adapters/platforms/WooCommerceVariations.h"

/**
 * Reads a JTL shop product page: the packages of its variation selector
 * (label and price badge in "data-content"), else the microdata base price
 * bound to its reference quantity plus one candidate per bulk-price row.
 * NO_PRICE when neither binding exists, so the generic reader may try.
 * Candidates carry `sourceName` as their source.
 */
ShopParseResult parseJtlShopProduct(const QByteArray &body, const QString &sourceName);
