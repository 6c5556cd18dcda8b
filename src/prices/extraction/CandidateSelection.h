#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QString>

class QJsonObject;
class QJsonValue;

/**
 * From the offers read off one page to a decision: duplicates go, every offer
 * gets its price per base unit, two prices for one pack are refused rather
 * than guessed, and the offer to show first is chosen.
 */
namespace SupplierPriceExtraction {

/** "%1 %2" of the pack amount (6 significant digits) and unit when the pack size is known, else empty. */
QString packLabel(const SupplierPriceCandidate &candidate);

/**
 * Appends a candidate with a finite price above 0; a blank label of a
 * candidate with a pack size becomes its pack label, an empty id falls back to
 * the SKU, then to the product code. Anything else is dropped.
 */
void appendPricedCandidate(SupplierPriceCandidates &candidates, SupplierPriceCandidate candidate);

/**
 * "id:…" or "sku:…" (each followed by "|amount unit" when the pack is known) or
 * "t:label|amount|unit|price|currency": equal keys are one offer.
 */
QString candidateKey(const SupplierPriceCandidate &candidate);
/** Drops later candidates whose key an earlier one has; order is kept. */
void dedupeCandidates(SupplierPriceCandidates &candidates);
/** The labels still differ once each one's own pack label is taken out. */
bool labelsDifferBeyondPack(const SupplierPriceCandidate &a, const SupplierPriceCandidate &b);
/** The labels mark a sale and a regular price, or two sale prices. */
bool isSaleRegularPair(const SupplierPriceCandidate &a, const SupplierPriceCandidate &b);

/**
 * Completes `result` in place: de-duplicates, normalises every price, sets the
 * status (ambiguity, one offer, several packs, prices without packs) and the
 * selected index, preferring an available offer of the preferred pack when
 * `preferredAmount` > 0 and `preferredUnit` is not empty. Null is ignored.
 */
void selectCandidate(SupplierPriceExtractionResult *result, double preferredAmount, const QString &preferredUnit);

/** A JSON string trimmed, a number as whole decimal digits, anything else empty. */
QString jsonScalarText(const QJsonValue &value);
/** The first member (key order) that is a non-blank string, or an object with a non-blank "name". */
QString firstNamedValue(const QJsonObject &object);

} // namespace SupplierPriceExtraction
