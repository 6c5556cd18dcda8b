/*
 * Reads single values out of JSON objects, mostly by passing the key and fallback on to
 * `JsonFields`. Only `optionalNumber` and `texts` inspect the JSON value themselves.
 */
#include "analysis/knowledge/KnowledgeJson.h"

#include "platform/JsonFields.h"

#include <QJsonArray>

#include <cmath>

namespace KnowledgeJson {

QString text(const QJsonObject &object, const char *key)
{
    return JsonFields::text(object, key);
}

bool flag(const QJsonObject &object, const char *key, bool fallback)
{
    return JsonFields::boolean(object, key, fallback);
}

qint32 integer(const QJsonObject &object, const char *key, qint32 fallback)
{
    return JsonFields::wholeNumber(object, key, fallback);
}

double number(const QJsonObject &object, const char *key, double fallback)
{
    return JsonFields::number(object, key, fallback);
}

std::optional<double> optionalNumber(const QJsonObject &object, const char *key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    // No fallback is taken here, so a caller can tell an absent number from a stored 0.
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return std::nullopt;
    return v.toDouble();
}

QStringList texts(const QJsonValue &value)
{
    QStringList result;
    if (!value.isArray())
        return result;
    const QJsonArray array = value.toArray();
    result.reserve(array.size());
    // Unusable items keep their place, so positions match the array: "a", 3, "b" gives "a", "",
    // "b".
    for (const QJsonValue &item : array)
        result.append(item.isString() ? item.toString() : QString());
    return result;
}

} // namespace KnowledgeJson
