#pragma once

// The one way the file readers take single fields out of a JSON object: a field of
// the wrong type reads as missing (the fallback), never as a converted value, so
// "0.4" as text is not a number and 1 is not a bool.

#include "platform/CheckedNumber.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QString>


namespace JsonFields {

/** A field name: a literal, a QLatin1String constant or a QString made at run time. */
class Key
{
public:
    Key(const char *name) : m_latin(name) {}
    Key(QLatin1String name) : m_latin(name) {}
    Key(const QString &name) : m_text(name), m_isText(true) {}

    /** The value of this field in `object` (undefined when missing). */
    QJsonValue in(const QJsonObject &object) const { return m_isText ? object.value(m_text) : object.value(m_latin); }

private:
    QLatin1String m_latin;
    QString m_text;
    bool m_isText = false;
};

/** True when `key` is there and not null. */
inline bool isPresent(const QJsonObject &object, const Key &key)
{
    const QJsonValue value = key.in(object);
    return !value.isNull() && !value.isUndefined();
}

/** True when `key` holds a JSON number. */
inline bool isNumber(const QJsonObject &object, const Key &key)
{
    return key.in(object).isDouble();
}

/** The string at `key`, or `fallback` when it is missing or not a string. */
inline QString text(const QJsonObject &object, const Key &key, const QString &fallback = QString())
{
    const QJsonValue value = key.in(object);
    return value.isString() ? value.toString() : fallback;
}

/** The number at `key`, or `fallback` when it is missing or not a number. */
inline double number(const QJsonObject &object, const Key &key, double fallback = 0.0)
{
    const QJsonValue value = key.in(object);
    return value.isDouble() ? value.toDouble() : fallback;
}

/** The bool at `key`, or `fallback` when it is missing or not a bool. */
inline bool boolean(const QJsonObject &object, const Key &key, bool fallback = false)
{
    const QJsonValue value = key.in(object);
    return value.isBool() ? value.toBool() : fallback;
}

/** The array at `key`, or an empty array when it is missing or not an array. */
inline QJsonArray array(const QJsonObject &parent, const Key &key)
{
    return key.in(parent).toArray();
}

/** The object at `key`, or an empty object when it is missing or not an object. */
inline QJsonObject object(const QJsonObject &parent, const Key &key)
{
    return key.in(parent).toObject();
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
inline int wholeNumber(const QJsonObject &object, const Key &key, int fallback = 0)
{
    return wholeNumber(key.in(object), fallback);
}

/**
 * The objects of `items`, each read by `read` (a `Record(const QJsonObject &)`), in
 * order; members that are not objects are passed over, as a hand-edited file may
 * hold them.
 */
template<typename Record, typename Reader>
QList<Record> records(const QJsonArray &items, Reader read)
{
    QList<Record> out;
    out.reserve(items.size());
    for (const QJsonValue &value : items) {
        if (value.isObject())
            out.append(read(value.toObject()));
    }
    return out;
}

/** `records` of the array at `key` (none when it is missing or not an array). */
template<typename Record, typename Reader>
QList<Record> records(const QJsonObject &parent, const Key &key, Reader read)
{
    return records<Record>(array(parent, key), read);
}

/** The array of `write(record)` (a `QJsonObject(const Record &)`) for each record, in order. */
template<typename Record, typename Writer>
QJsonArray arrayOf(const QList<Record> &records, Writer write)
{
    QJsonArray out;
    for (const Record &record : records)
        out.append(write(record));
    return out;
}

} // namespace JsonFields
