#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

/** Finding product objects, their single offer, its price and stock in schema.org JSON-LD. */

/** "@type" (a string or an array of strings) contains `type`, ignoring case. */
bool jsonLdTypeContains(const QJsonValue &typeValue, const QString &type);
/** Appends every object typed as a product (groups included), following arrays and "@graph" only. */
void collectJsonLdProducts(const QJsonValue &value, QList<QJsonObject> *products);
/** As `collectJsonLdProducts` without product groups; their "@graph" is still followed. */
void collectJsonLdProductsExceptGroups(const QJsonValue &value, QList<QJsonObject> *products);
/** Appends `value` to `groups` when it is an object typed as a product group. */
void appendIfProductGroup(QList<QJsonObject> &groups, const QJsonValue &value);
/**
 * The one offer of an "offers" value (an object, or an array of exactly one
 * object); empty otherwise. An AggregateOffer gives empty and sets `aggregate`.
 */
QJsonObject singleJsonLdOffer(const QJsonValue &offers, bool *aggregate = nullptr);
/** A finite price above 0 from a number or a plain decimal string ("12,50"). */
bool readJsonLdPrice(const QJsonValue &value, double *price);
/** The offer's stock as "OutOfStock", "OutOfStock" (sold out), "BackOrder", "InStock", or empty. */
QString jsonLdOfferAvailability(const QJsonObject &offer);
/** "name|sku|price" (price with two decimals), to drop a product described twice. */
QString jsonLdProductFingerprint(const QJsonObject &product);

namespace SupplierPriceExtraction {
/** The offer's stock word with the back-order step: "OutOfStock", "BackOrder", "InStock" or empty. */
QString schemaOrgAvailability(const QJsonObject &offer);
} // namespace SupplierPriceExtraction
