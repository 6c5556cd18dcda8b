/*
 * Checks parsed JSON records against tables of field shapes and turns the first mismatch into a
 * failed status with a translated message. The list check and the by-key check name each record
 * and hand it to the single-record check, which calls itself for nested objects and list elements.
 * A failure goes back up unchanged, so the name built on the way down tells where it lies.
 * Repeated ids are found through one helper that tags each id with its field's key.
 */
#include "platform/JsonRecordShape.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <cmath>

namespace {

struct JsonRecordShapeText
{
    Q_DECLARE_TR_FUNCTIONS(JsonRecordShape)
};

// Undefined and null match no kind, so the caller must sort them out first.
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

/** A number as the notice shows it: whole amounts in full, others with six digits (1e+300 stays short). */
QString numberWords(double value)
{
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QLocale().toString(value, 'f', 0);
    return QLocale().toString(value, 'g', 6);
}

OperationStatus checkNeed(const QJsonValue &value, const QString &recordName, const JsonFieldShape &field)
{
    if (field.need != JsonFieldNeed::Required && field.need != JsonFieldNeed::UniqueId)
        return OperationStatus::success();
    // toString() gives an empty text for a value that is no text, so for a Text field absent, null
    // and "  " are all blank. For the other kinds only absent or null is; 0 and false pass.
    const bool blank = field.kind == JsonFieldKind::Text ? value.toString().trimmed().isEmpty()
                                                         : value.isUndefined() || value.isNull();
    if (blank)
        return damaged(JsonRecordShapeText::tr("%1: the field \"%2\" is missing; it holds the record's id.")
                           .arg(recordName, QLatin1String(field.key)));
    return OperationStatus::success();
}

OperationStatus checkRange(double number, const QString &recordName, const JsonFieldShape &field)
{
    const JsonNumberRange &range = field.range;
    if (isWithin(number, range))
        return OperationStatus::success();
    const QString held = numberWords(number);
    // Without an upper bound a number out of range can only be too low, so the message leaves out
    // the upper end: -500 with a lowest of 0 reads as "holds -500, less than 0".
    if (std::isinf(range.highest))
        return damaged(JsonRecordShapeText::tr("%1: the field \"%2\" holds %3, less than %4.")
                           .arg(recordName, QLatin1String(field.key), held, numberWords(range.lowest)));
    return damaged(JsonRecordShapeText::tr("%1: the field \"%2\" holds %3, not a number from %4 to %5.")
                       .arg(recordName, QLatin1String(field.key), held, numberWords(range.lowest),
                            numberWords(range.highest)));
}

/** The texts of `record`'s `UniqueId` fields, each with its key so that two fields never meet. */
QStringList uniqueIdsOf(const QJsonObject &record, std::span<const JsonFieldShape> shape)
{
    QStringList ids;
    for (const JsonFieldShape &field : shape) {
        if (field.need != JsonFieldNeed::UniqueId && field.need != JsonFieldNeed::Unique)
            continue;
        const QString id = record.value(QLatin1String(field.key)).toString();
        // An absent, empty or non-text id takes no part, so two records without one do not clash.
        // "B17" under "id" becomes "id", a line break and "B17"; callers cut the key back out at
        // the first line break, so a key must not contain one.
        if (!id.isEmpty())
            ids.append(QLatin1String(field.key) + QLatin1Char('\n') + id);
    }
    return ids;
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
    // The loop runs over the shape, so a field of the record that the shape does not name passes
    // unseen.
    for (const JsonFieldShape &field : shape) {
        const QJsonValue value = record.value(QLatin1String(field.key));
        // Absent and null are handled before the kind check, which would otherwise report an
        // optional field left out as one of the wrong kind.
        if (value.isUndefined() || value.isNull()) {
            if (const OperationStatus need = checkNeed(value, recordName, field); !need)
                return need;
            continue;
        }
        if (!holds(value, field.kind))
            return damaged(JsonRecordShapeText::tr("%1: the field \"%2\" does not hold %3.")
                               .arg(recordName, QLatin1String(field.key), kindWords(field.kind)));
        // With the kind known to be right, this catches a required text that is there but blank.
        // Run before the kind check, it would call a number in a text field missing.
        if (const OperationStatus need = checkNeed(value, recordName, field); !need)
            return need;
        if (field.kind == JsonFieldKind::Number)
            if (const OperationStatus ranged = checkRange(value.toDouble(), recordName, field); !ranged)
                return ranged;
        // A list without an element shape ends here, so DistinctElements and the id comparison
        // take effect only when `elements` is not empty.
        if (field.elements.empty())
            continue;
        if (field.kind == JsonFieldKind::Object) {
            const QString innerName = JsonRecordShapeText::tr("%1, \"%2\"").arg(recordName, QLatin1String(field.key));
            if (const OperationStatus inner = checkJsonRecord(value.toObject(), innerName, field.elements); !inner)
                return inner;
            continue;
        }
        const QJsonArray elements = value.toArray();
        const auto elementName = [&recordName, &field](qsizetype i) {
            return JsonRecordShapeText::tr("%1, \"%2\" entry %3").arg(recordName, QLatin1String(field.key)).arg(i + 1);
        };
        // Both tables are fresh for each list field, so ids and elements are compared only within
        // their own list; the same id in another record's list is no repeat.
        QHash<QJsonObject, qsizetype> firstOf;
        QHash<QString, qsizetype> idAt;
        for (qsizetype i = 0; i < elements.size(); ++i) {
            if (!elements.at(i).isObject())
                return damaged(JsonRecordShapeText::tr("%1 is not a group of fields.").arg(elementName(i)));
            const QJsonObject element = elements.at(i).toObject();
            if (const OperationStatus inner = checkJsonRecord(element, elementName(i), field.elements); !inner)
                return inner;
            // If entries 1 and 4 both hold "x" under "id", the round with i = 3 finds place 0 in
            // the table, and the message names entry 4, the key "id" and entry 1.
            for (const QString &id : uniqueIdsOf(element, field.elements)) {
                if (const auto first = idAt.constFind(id); first != idAt.constEnd())
                    return damaged(JsonRecordShapeText::tr("%1: the field \"%2\" holds the id of %3 as well.")
                                       .arg(elementName(i), id.section(QLatin1Char('\n'), 0, 0),
                                            elementName(first.value())));
                idAt.insert(id, i);
            }
            if (field.need != JsonFieldNeed::DistinctElements)
                continue;
            // Whole objects are compared, fields the shape does not name included, so two elements
            // that differ only in such a field are distinct.
            if (const auto first = firstOf.constFind(element); first != firstOf.constEnd())
                return damaged(JsonRecordShapeText::tr("%1 is entry %2 again.").arg(elementName(i)).arg(first.value() + 1));
            firstOf.insert(element, i);
        }
    }
    return OperationStatus::success();
}

OperationStatus checkJsonRecordsByKey(const QJsonObject &records,
                                      const std::function<QString(const QString &key)> &recordName,
                                      std::span<const JsonFieldShape> shape)
{
    // Ids are not compared between members here, even where the shape marks a field UniqueId.
    // `recordName` is called for each member before its check, so it must hold a callable.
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
    QHash<QString, qsizetype> firstWithId;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonValue record = records.at(i);
        if (!record.isObject())
            return damaged(JsonRecordShapeText::tr("%1 is not a record.")
                               .arg(jsonRecordName(recordNoun, i, QJsonObject(), nullptr)));
        const QJsonObject object = record.toObject();
        const QString name = jsonRecordName(recordNoun, i, object, idKey);
        if (const OperationStatus checked = checkJsonRecord(object, name, shape); !checked)
            return checked;
        for (const QString &id : uniqueIdsOf(object, shape)) {
            const auto at = firstWithId.constFind(id);
            if (at == firstWithId.constEnd()) {
                firstWithId.insert(id, i);
                continue;
            }
            // Only the place is stored, and the earlier record's name is rebuilt from it; that
            // record is known to be an object, as it passed the check in its own round.
            const qsizetype first = at.value();
            return damaged(JsonRecordShapeText::tr("%1: the field \"%2\" holds the id of %3 as well.")
                               .arg(name, id.section(QLatin1Char('\n'), 0, 0),
                                    jsonRecordName(recordNoun, first, records.at(first).toObject(), idKey)));
        }
    }
    return OperationStatus::success();
}

bool JsonRecordIds::repeats(const QJsonObject &record)
{
    bool repeated = false;
    // The loop goes on after a repeat so that all ids of this record are remembered for later
    // ones. The lookup comes before the insert, or every id would count as its own repeat.
    for (const QString &id : uniqueIdsOf(record, m_shape)) {
        repeated = repeated || m_seen.contains(id);
        m_seen.insert(id);
    }
    return repeated;
}
