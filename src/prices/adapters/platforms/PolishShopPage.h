#pragma once

#include <QString>

/** Page pieces the Polish WooCommerce shop readers share. */

/** The page cut at the first related-products, upsells, cross-sells or product-loop container. */
QString stripRelatedProductSections(const QString &page);
/**
 * "GBP", "EUR" or "PLN" from the page's currency marks ("£", "&pound;", a
 * quoted "GBP"; "€", "&euro;", a quoted "EUR"; "zł", "&#122;&#322;", "PLN"),
 * first rule first; empty when none. The bare letters GBP or EUR do not count.
 */
QString currencyFromPageMarkers(const QString &page);
