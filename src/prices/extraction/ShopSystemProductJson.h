#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QString>
#include <QStringView>

class QJsonObject;

/**
 * Product JSON that shop systems put into the page: the "data-product"
 * attribute of PrestaShop-style shops (combinations, or the current
 * attributes) and "application/json" script blocks; plus the currency code
 * of a price text's sign.
 */
namespace SupplierPriceExtraction {

/**
 * Candidates of the "data-product" attributes of `page`: at most 8
 * attributes that add something, 64 candidates per attribute, values up to
 * 262,144 characters. Sources begin with "product data-product".
 */
void extractPrestaShopCombinations(QStringView page, SupplierPriceCandidates &candidates);

/**
 * The candidate of one combination (or of the data-product object itself): a
 * default candidate without a pack size when it has no price or no pack size
 * in its attribute names.
 */
SupplierPriceCandidate candidateFromPrestaShopCombination(const QJsonObject &object, const QString &productName,
                                                          const QString &productCurrency, bool isDefault);

/**
 * Product-like objects (a price and a name with a pack size) of the page's
 * "application/json" scripts, following "variants", "offers", "options" and
 * "products"; scripts with an id "ProductJson-…" are left to shop adapters.
 */
void extractEmbeddedProductJson(QStringView page, SupplierPriceCandidates &candidates);

/** Appends the candidate of one embedded object when it has a price, a label and a pack size. */
void candidateFromEmbeddedObject(SupplierPriceCandidates &candidates, const QJsonObject &object);

/** "EUR", "PLN", "RON", "GBP" or "USD" from a sign or code in `text` (first match in that order), else empty. */
QString currencyFromText(const QString &text);

} // namespace SupplierPriceExtraction
