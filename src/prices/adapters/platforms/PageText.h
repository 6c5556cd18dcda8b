#pragma once

#include <QString>

/** Small text functions that shop adapters share: entities, tag stripping, price numbers. */

/** Decodes "&quot;", "&#034;", "&#39;", "&apos;", "&amp;", "&lt;", "&gt;" and "&nbsp;", in that order; nothing else. */
QString decodeHtmlEntities(const QString &text);
/** An HTML fragment as one line of plain text: tags and non-breaking spaces become spaces, white space simplified. */
QString htmlFragmentToText(const QString &fragment);
/** As `htmlFragmentToText`, also turning the character references "&#122;&#322;" into "zł". */
QString htmlFragmentToTextWithZloty(const QString &fragment);
/**
 * A price from text such as "12,90 zł" or "€ 8.50": commas read as points,
 * everything but digits, points and minus signs dropped. Only a finite value
 * above 0 is written; "1.299,00" reads as nothing.
 */
bool parsePlainPriceNumber(const QString &text, double *value);
