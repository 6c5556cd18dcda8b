#include "platform/JsonRecordShape.h"

#include <QCoreApplication>

namespace {

struct JsonRecordShapeText
{
    Q_DECLARE_TR_FUNCTIONS(JsonRecordShape)
};

bool holds(const QJsonValue &value, JsonFieldKind kind)
{
    switch (kind) {
    case JsonFieldKind::Text:
        return value.isString();
    case JsonFieldKind::Number:
        return value.isDouble();
    case JsonFieldKind::Bool:
        return value.isBool();
    case JsonFieldKind::List:
        return value.isArray();
    case JsonFieldKind::Object:
        return value.isObject();
    }
    return false;
}

QString kindWords(JsonFieldKind kind)
{
    switch (kind) {
    case JsonFieldKind::Text:
        return JsonRecordShapeText::tr("a text");
    case JsonFieldKind::Number:
        return JsonRecordShapeText::tr("a number");
    case JsonFieldKind::Bool:
        return JsonRecordShapeText::tr("true or false");
    case JsonFieldKind::List:
        return JsonRecordShapeText::tr("a list");
    case JsonFieldKind::Object:
        return JsonRecordShapeText::tr("a group of fields");
    }
    return {};
}

OperationStatus damaged(const QString &message)
{
    return OperationStatus::failure(kRecordDamagedCode, message);
}

} // namespace

QString jsonRecordName(const QString &recordNoun, qsizetype index, const QJsonObject &record, const char *idKey)
{
    const QString id = idKey ? record.value(QLatin1String(idKey)).toString() : QString();
    return id.isEmpty() ? JsonRecordShapeText::tr("%1 %2").arg(recordNoun).arg(index + 1)
                        : JsonRecordShapeText::tr("%1 %2 (%3)").arg(recordNoun).arg(index + 1).arg(id);
}

OperationStatus checkJsonRecord(const QJsonObject &record, const QString &recordName,
                                std::span<const JsonFieldShape> shape)
{
    for (const JsonFieldShape &field : shape) {
        const QJsonValue value = record.value(QLatin1String(field.key));
        if (value.isUndefined() || value.isNull())
            continue;
        if (!holds(value, field.kind))
            return damaged(JsonRecordShapeText::tr("%1: the field \"%2\" does not hold %3.")
                               .arg(recordName, QLatin1String(field.key), kindWords(field.kind)));
        if (field.elements.empty())
            continue;
        if (field.kind == JsonFieldKind::Object) {
            const QString innerName = JsonRecordShapeText::tr("%1, \"%2\"").arg(recordName, QLatin1String(field.key));
            if (const OperationStatus inner = checkJsonRecord(value.toObject(), innerName, field.elements); !inner)
                return inner;
            continue;
        }
        const QJsonArray elements = value.toArray();
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const QString elementName =
                JsonRecordShapeText::tr("%1, \"%2\" entry %3").arg(recordName, QLatin1String(field.key)).arg(i + 1);
            if (!elements.at(i).isObject())
                return damaged(JsonRecordShapeText::tr("%1 is not a group of fields.").arg(elementName));
            if (const OperationStatus inner = checkJsonRecord(elements.at(i).toObject(), elementName, field.elements);
                !inner)
                return inner;
        }
    }
    return OperationStatus::success();
}

OperationStatus checkJsonRecordsByKey(const QJsonObject &records,
                                      const std::function<QString(const QString &key)> &recordName,
                                      std::span<const JsonFieldShape> shape)
{
    for (auto it = records.begin(); it != records.end(); ++it) {
        const QString name = recordName(it.key());
        if (!it.value().isObject())
            return damaged(JsonRecordShapeText::tr("%1 is not a record.").arg(name));
        if (const OperationStatus checked = checkJsonRecord(it.value().toObject(), name, shape); !checked)
            return checked;
    }
    return OperationStatus::success();
}

OperationStatus checkJsonRecords(const QJsonArray &records, const QString &recordNoun, const char *idKey,
                                 std::span<const JsonFieldShape> shape)
{
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonValue record = records.at(i);
        if (!record.isObject())
            return damaged(JsonRecordShapeText::tr("%1 is not a record.")
                               .arg(jsonRecordName(recordNoun, i, QJsonObject(), nullptr)));
        const QJsonObject object = record.toObject();
        if (const OperationStatus checked = checkJsonRecord(object, jsonRecordName(recordNoun, i, object, idKey), shape);
            !checked)
            return checked;
    }
    return OperationStatus::success();
}
