#pragma once

#include "platform/OperationStatus.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <span>

/**
 * The kinds of the fields a stored record is written with, checked before the
 * record is read. The field readers (`JsonFields`) take a value of another kind
 * as missing; for a data file that is damage, not a default: a batch whose
 * "items" is a text read as no lines would be saved back without them. A
 * reader checks each record against its shape and, on a mismatch, fails the
 * whole file with "record_damaged", so the file takes the road every damaged
 * file takes (kept as ".corrupted", its newest readable copy put in its place)
 * and its notice names the record and the field.
 */
enum class JsonFieldKind { Text, Number, Bool, List, Object };

struct JsonFieldShape
{
    const char *key;
    JsonFieldKind kind;
    /**
     * For a list of records: the shape of each element, which must be an object;
     * for an object: the shape of its fields (empty: not checked).
     */
    std::span<const JsonFieldShape> elements = {};
};

/** The status code of a record that does not read as its kind. */
inline const QLatin1String kRecordDamagedCode("record_damaged");

/**
 * Success when every field of `record` that `shape` names is absent, null or of
 * its kind; else "record_damaged" with a message naming `recordName` (as the
 * user reads it, e.g. "Batch 3 (B17)") and the field.
 */
OperationStatus checkJsonRecord(const QJsonObject &record, const QString &recordName,
                                std::span<const JsonFieldShape> shape);

/**
 * `checkJsonRecord` for each element of `records`, which must all be objects.
 * `recordNoun` is the translated word for one record ("Batch"); a record is
 * named with its place in the list (from 1) and, when it holds one, the text at
 * `idKey`.
 */
OperationStatus checkJsonRecords(const QJsonArray &records, const QString &recordNoun, const char *idKey,
                                 std::span<const JsonFieldShape> shape);

/**
 * `checkJsonRecord` for each member of `records`, an object holding one record
 * under each key (every member must be an object); `recordName` gives the name
 * of the record under a key.
 */
OperationStatus checkJsonRecordsByKey(const QJsonObject &records,
                                      const std::function<QString(const QString &key)> &recordName,
                                      std::span<const JsonFieldShape> shape);

/**
 * The name `checkJsonRecords` gives the record at `index` (from 0) of a list:
 * `recordNoun`, its place from 1 and, when `record` holds a text at `idKey`, that text.
 */
QString jsonRecordName(const QString &recordNoun, qsizetype index, const QJsonObject &record, const char *idKey);
