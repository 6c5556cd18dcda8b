#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

/** Small pieces the single-shop adapters share; each is a pure function. */

/** "%1 %2": the amount with up to six significant digits (1 reads 1, 2.5 reads 2.5) and the unit. */
QString shopPackLabel(double amount, const QString &unit);

/**
 * True when the first `window` characters of `page`, lower-cased, hold a
 * bot-check marker ("<title>just a moment", "cf-browser-verification",
 * "challenge-platform").
 */
bool shopPageHeadIsChallenge(const QString &page, int window = 8000);

/**
 * The access-check pattern some shops need over the whole page: challenge
 * and "access denied", "ddos-guard" or "attention required" pages.
 */
const QRegularExpression &shopAccessBlockPattern();

/** The trimmed contents of every `application/ld+json` script, in page order. */
QStringList shopJsonLdScripts(const QString &page);

/** A finite price above 0 from a JSON number, or from text cleaned as `parsePlainPriceNumber` does. */
bool readPositivePriceValue(const QJsonValue &value, double *price);

/** Text without tags, with white space runs made single blanks and the ends trimmed. */
QString shopStripTags(const QString &html);

/** Fills the candidate's price per base unit when its package size converts. */
void fillNormalizedUnitPrice(SupplierPriceCandidate &candidate);

/**
 * The product objects of every JSON-LD script of `page`, in page order (groups
 * included, arrays and "@graph" followed). `malformedProduct` is set when a
 * script that does not parse mentions "Product".
 */
QList<QJsonObject> shopJsonLdPageProducts(const QString &page, bool *malformedProduct);

/** The offers of an "offers" value: an object is a list of one, an array gives its objects, anything else none. */
QList<QJsonObject> shopJsonLdOfferList(const QJsonValue &offers);

/** True for an offer typed Offer and not AggregateOffer. */
bool shopJsonLdIsItemizedOffer(const QJsonObject &offer);
