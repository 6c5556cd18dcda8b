#include "core/production/ProductionFrozenSnapshot.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

bool isContainer(const QJsonValue &value)
{
    return value.isObject() || value.isArray();
}

/**
 * Sets `shared` to `fresh` with every object and array equal to its counterpart in
 * `earlier` (the same key or index) replaced by that counterpart, whose data it then
 * shares; false, and `shared` untouched, when no part of it is alike. Only a
 * container with a part to replace is copied (its own level, not what it holds).
 */
bool shareWith(const QJsonValue &fresh, const QJsonValue &earlier, QJsonValue &shared)
{
    if (fresh == earlier) {
        shared = earlier;
        return true;
    }
    if (fresh.isObject() && earlier.isObject()) {
        const QJsonObject object = fresh.toObject();
        const QJsonObject before = earlier.toObject();
        QJsonObject result;
        bool any = false;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const auto counterpart = before.constFind(it.key());
            QJsonValue part;
            if (counterpart == before.constEnd() || !isContainer(it.value())
                || !shareWith(it.value(), counterpart.value(), part))
                continue;
            if (!any)
                result = object;
            any = true;
            result.insert(it.key(), part);
        }
        if (any)
            shared = result;
        return any;
    }
    if (fresh.isArray() && earlier.isArray()) {
        const QJsonArray array = fresh.toArray();
        const QJsonArray before = earlier.toArray();
        QJsonArray result;
        bool any = false;
        for (qsizetype i = 0; i < array.size() && i < before.size(); ++i) {
            QJsonValue part;
            if (!isContainer(array.at(i)) || !shareWith(array.at(i), before.at(i), part))
                continue;
            if (!any)
                result = array;
            any = true;
            result.replace(i, part);
        }
        if (any)
            shared = result;
        return any;
    }
    return false;
}

} // namespace

void shareEvidenceWith(ProductionFrozenSnapshot &fresh, const ProductionFrozenSnapshot &earlier)
{
    for (QJsonObject ProductionFrozenSnapshot::*section : kFrozenEvidenceObjects) {
        if ((fresh.*section).isEmpty() || (earlier.*section).isEmpty())
            continue;
        QJsonValue shared;
        if (shareWith(fresh.*section, earlier.*section, shared))
            fresh.*section = shared.toObject();
    }
}
