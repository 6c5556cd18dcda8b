#pragma once

#include "prices/adapters/platforms/WooCommerceVariations.h"

#include <QRegularExpressionMatch>

/** What a caller of the Shopify reader passes. */
struct ShopifyProductJsonOptions
{
    /** Source of every candidate and start of every diagnostic; blank means "ShopifyProductJsonParser". */
    QString sourceName;
    /** A currency code stamped on every candidate; may be empty. */
    QString currency;
};

/** The "application/json" script whose id begins with "ProductJson-" (type before or after the id); group 1 is its content. */
QRegularExpressionMatch matchProductJsonScript(const QString &page);

/**
 * One candidate per variant of the page's Shopify product JSON whose option
 * text names a pack size and whose price is a whole number of cents above 0
 * (a JSON integer, or digits only as text). A price with a fraction or a
 * separator binds nothing: guessing its scale could be off by a hundred.
 */
ShopParseResult parseShopifyProductJson(const QByteArray &body, const ShopifyProductJsonOptions &options);
