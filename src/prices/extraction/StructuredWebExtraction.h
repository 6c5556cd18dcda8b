#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QByteArray>
#include <QString>

class QJsonObject;
class QJsonValue;

/**
 * The generic reader of a product page that no shop adapter handles: JSON-LD
 * blocks, the shop-system "data-product" JSON, select options with a price,
 * radio labels with a price and embedded application/json, in that order,
 * reduced to one decision by candidate selection. Stateless; never throws or
 * logs.
 */
namespace SupplierPriceExtraction {

/** Largest page body that is read at all (2 MiB); the price check refuses bigger ones too. */
inline constexpr qsizetype kMaxPageBytes = 2 * 1024 * 1024;

/**
 * Reads `body` (UTF-8; invalid bytes become replacement characters). A body
 * over `kMaxPageBytes` is refused unread with OVERSIZED_RESPONSE.
 */
SupplierPriceExtractionResult extractStructuredWeb(const QByteArray &body);

/** One JSON-LD script body: its candidates after selection, or MALFORMED_DATA with the parser's reason. */
SupplierPriceExtractionResult parseJsonLdBlock(const QByteArray &block);

/** Follows arrays, "@graph" and the typed nodes (Product, AggregateOffer, Offer) of a JSON-LD value. */
void walkJsonLd(const QJsonValue &value, SupplierPriceCandidates &candidates, bool *rangeSeen);
void candidatesFromJsonLdProduct(const QJsonObject &product, SupplierPriceCandidates &candidates, bool *rangeSeen);
void candidateFromJsonLdOffer(const QJsonObject &offer, const QString &productName, const QString &productSku,
                              SupplierPriceCandidates &candidates);
void candidatesFromAggregateOffer(const QJsonObject &aggregate, const QString &productName,
                                  const QString &productSku, SupplierPriceCandidates &candidates, bool *rangeSeen);
/** Takes a positive "price" (and a currency when none is known yet) from a priceSpec that is no unit price. */
bool priceFromPriceSpecification(const QJsonObject &priceSpec, double *price, QString *currency, bool *found);
/** The reference quantity of a unit price becomes the candidate's pack size when it has none. */
void packFromReferenceQuantity(SupplierPriceCandidate &candidate, const QJsonObject &priceSpec);
/** Pack size from a QuantitativeValue ("value", "unitText" or the UN/CEFACT "unitCode"). */
void packFromQuantitativeValue(SupplierPriceCandidate &candidate, const QJsonObject &quantity);
/** "OutOfStock", "InStock" or the page's own word, trimmed. */
QString schemaAvailabilityWord(const QJsonValue &value);
/** With shop-system candidates present, JSON-LD ones and repeats of their packs at their prices go. */
void reconcileDataProductCandidates(SupplierPriceCandidates &candidates);

} // namespace SupplierPriceExtraction
