#pragma once

// The one way the file readers take single fields out of a JSON object: a field of
// the wrong type reads as missing (the fallback), never as a converted value, so
// "0.4" as text is not a number and 1 is not a bool.

#include "core/CheckedNumber.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>


namespace JsonFields {

/** True when `key` is there and not null. */
inline bool isPresent(const QJsonObject &object, const char *key)
{
    const auto it = object.constFind(QLatin1String(key));
    return it != object.constEnd() && !it.value().isNull() && !it.value().isUndefined();
}

/** True when `key` holds a JSON number. */
inline bool isNumber(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).isDouble();
}

/** The string at `key`, or `fallback` when it is missing or not a string. */
inline QString text(const QJsonObject &object, const char *key, const QString &fallback = QString())
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

/** The number at `key`, or `fallback` when it is missing or not a number. */
inline double number(const QJsonObject &object, const char *key, double fallback = 0.0)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toDouble() : fallback;
}

/** The bool at `key`, or `fallback` when it is missing or not a bool. */
inline bool boolean(const QJsonObject &object, const char *key, bool fallback = false)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

/** The value as a whole number within int range, or `fallback` (missing, not a number,
 *  a fraction, not finite or out of range). */
inline int wholeNumber(const QJsonValue &value, int fallback = 0)
{
    if (!value.isDouble())
        return fallback;
    return checkedWholeNumber<int>(value.toDouble()).value_or(fallback);
}

/** `wholeNumber` of the value at `key`. */
inline int wholeNumber(const QJsonObject &object, const char *key, int fallback = 0)
{
    return wholeNumber(object.value(QLatin1String(key)), fallback);
}

} // namespace JsonFields
