#pragma once

#include <QString>
#include <QStringList>

/*
 * The text the advice's searches match on: names, ids and keywords lower-cased,
 * trimmed and reduced to letters, digits and single spaces, and the plain
 * substring test between them. The catalog index and the target matching both
 * build on it. Pure functions, safe on any thread.
 */

/** Lower-cased, trimmed, every non letter-or-digit a space, spaces simplified. */
QString normalizeMatchText(const QString &text);

/** `normalizeMatchText` with spaces turned into "_". */
QString normalizeMatchKey(const QString &text);

/** Each keyword normalised; empty ones dropped, first of duplicates kept, order kept. */
QStringList normalizeKeywordList(const QStringList &keywords);

/** True when one keyword (normalised here) occurs in the normalised name or id. */
bool matchesAnyKeyword(const QString &name, const QString &id, const QStringList &keywords);

/** `matchesAnyKeyword` on a name, an id and keywords that are all normalised already. */
bool matchesNormalizedKeywords(const QString &normalizedName, const QString &normalizedId,
                               const QStringList &normalizedKeywords);
