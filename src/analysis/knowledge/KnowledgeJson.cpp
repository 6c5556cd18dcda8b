#include "analysis/knowledge/KnowledgeJson.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace KnowledgeJson {

QString text(const QJsonObject &object, const char *key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

bool flag(const QJsonObject &object, const char *key, bool fallback)
{
    const QJsonValue v = object.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : fallback;
}

qint32 integer(const QJsonObject &object, const char *key, qint32 fallback)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || d < std::numeric_limits<qint32>::min()
        || d > std::numeric_limits<qint32>::max())
        return fallback;
    return static_cast<qint32>(d);
}

double number(const QJsonObject &object, const char *key, double fallback)
{
    const QJsonValue v = object.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : fallback;
}

std::optional<double> optionalNumber(const QJsonObject &object, const char *key)
{
    const QJsonValue v = object.value(QLatin1String(key));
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
    for (const QJsonValue &item : array)
        result.append(item.isString() ? item.toString() : QString());
    return result;
}

} // namespace KnowledgeJson
