#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

/**
 * Typed key readers of the knowledge files and snapshots: each key is taken by
 * its JSON type, and a missing key or a value of another type gives the
 * caller's default.
 */
namespace KnowledgeJson {

/** The string value of `key`, else empty. */
QString text(const QJsonObject &object, const char *key);

/** The boolean value of `key`, else `fallback`. */
bool flag(const QJsonObject &object, const char *key, bool fallback);

/** A JSON number with a whole value within 32 bits (1.0 counts); else `fallback`. */
qint32 integer(const QJsonObject &object, const char *key, qint32 fallback);

/** Any JSON number, else `fallback`. */
double number(const QJsonObject &object, const char *key, double fallback);

/** Set only from a finite JSON number. */
std::optional<double> optionalNumber(const QJsonObject &object, const char *key);

/** One text per array item (non-strings give an empty text); not an array: empty. */
QStringList texts(const QJsonValue &value);

} // namespace KnowledgeJson
