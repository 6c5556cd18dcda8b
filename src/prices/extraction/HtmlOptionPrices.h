#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QStringView>

/**
 * Pack sizes listed as plain markup: drop-down options with a price
 * attribute, radio labels with a pack size and a price, and the test for
 * variant controls that the browser fills in. Markup is matched as it
 * arrives, without an HTML parser or entity decoding.
 */
namespace SupplierPriceExtraction {

/** Every option with a positive "data-price" and a pack size in its text (source "HTML select data-price"). */
void extractSelectOptionPrices(QStringView page, SupplierPriceCandidates &candidates);

/**
 * The first 200 labels holding a radio input (or a shop-system attribute
 * block) whose name gives a pack size not yet among `candidates` and whose
 * markup gives a price beside a currency sign (source "HTML attribute radio
 * scoped price"). A number that is part of a longer number ("1.299,00 €")
 * is no price: the label adds nothing.
 */
void extractRadioScopedPrices(QStringView page, SupplierPriceCandidates &candidates);

/** A size or variant drop-down whose options or variant list the server left empty. */
bool hasClientSideVariants(QStringView page);

} // namespace SupplierPriceExtraction
