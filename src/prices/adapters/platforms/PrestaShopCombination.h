#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

/** The PrestaShop pieces two shop readers share: the selected combination of a product page. */

/** "&quot;", "&#034;", "&amp;" and "&#39;", once each in that order. */
QString prestaShopDecodeAttributeEntities(QString text);
/** The decoded, trimmed double-quoted "data-product" of the "product-details" element; empty when absent. */
QString prestaShopProductDetailsPayload(const QString &page);
/** A finite number above 0 from a JSON number, or the first number of a JSON text ("12,50 €" reads 12.5). */
bool prestaShopPositiveNumber(const QJsonValue &value, double *number);
/** The first attribute group (in key order) whose "name" is a pack size. */
bool prestaShopAttributePack(const QJsonObject &combination, double *amount, QString *unit);
/**
 * Reads the selected combination of a PrestaShop product page into one
 * package offer (source and diagnostics start with `name`; no currency).
 * `pack` and `availability` are where the shops differ.
 */
SupplierPriceCheckStatus parsePrestaShopSelectedCombination(
    const QByteArray &body, const QString &name,
    const std::function<bool(const QJsonObject &, double *, QString *)> &pack,
    const std::function<QString(const QJsonObject &)> &availability, SupplierPriceCandidates &candidates,
    QString &diagnostic);
