#pragma once

#include <QJsonArray>
#include <QMetaType>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

/**
 * The entries of the "targetSnapshot" value of a selection's metadata: the value as a
 * list when it is one (a variant list, a string list or a JSON array), else nothing.
 * QVariant would also turn a text into a list of its characters; a snapshot never is one.
 */
inline QVariantList targetSnapshotEntries(const QVariantMap &metadata)
{
    const auto found = metadata.constFind(QStringLiteral("targetSnapshot"));
    if (found == metadata.constEnd())
        return {};
    switch (found->metaType().id()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return found->toList();
    case QMetaType::QJsonArray:
        return found->toJsonArray().toVariantList();
    default:
        return {};
    }
}
