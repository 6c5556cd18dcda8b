#pragma once

#include "platform/OperationStatus.h"

#include <QJsonArray>
#include <QSet>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <limits>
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

/**
 * The numbers a field's reader allows, bounds included. A value outside them
 * (a stock of -500 g, a batch of 1e300 kg) is no figure the program could have
 * written: it is damage, as a value of another kind, never clamped or read as 0.
 */
struct JsonNumberRange
{
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
};

/** Whether `value` lies within `range`, bounds included (never a NaN). */
constexpr bool isWithin(double value, const JsonNumberRange &range)
{
    return value >= range.lowest && value <= range.highest;
}

/** What a field of a record needs besides its kind. */
enum class JsonFieldNeed {
    /** Absent or null reads as the reader's default. */
    Optional,
    /** The record's id: there, as a text that is not blank. */
    Required,
    /**
     * The record's id, and no other record of its list holds the same one (two
     * batches with one id would be one batch twice to every reader after).
     */
    UniqueId,
    /** Optional, but a text no other record of its list holds (a link id, made anew when missing). */
    Unique,
    /**
     * For a list of records without an id of their own: no element is another
     * one again, field for field (a price observation twice would count twice
     * in every price trend).
     */
    DistinctElements,
};

struct JsonFieldShape
{
    const char *key;
    JsonFieldKind kind;
    /**
     * For a list of records: the shape of each element, which must be an object;
     * for an object: the shape of its fields (empty: not checked).
     */
    std::span<const JsonFieldShape> elements = {};
    JsonFieldNeed need = JsonFieldNeed::Optional;
    /** For a number: the values its reader allows. */
    JsonNumberRange range = {};
};

/** The status code of a record that does not read as its kind. */
inline const QLatin1String kRecordDamagedCode("record_damaged");

/**
 * Success when every field of `record` that `shape` names is absent, null or of
 * its kind, a number within its range, and every required id is there; else
 * "record_damaged" with a message naming `recordName` (as the user reads it,
 * e.g. "Batch 3 (B17)"), the field and, for a number, its value.
 */
OperationStatus checkJsonRecord(const QJsonObject &record, const QString &recordName,
                                std::span<const JsonFieldShape> shape);

/**
 * `checkJsonRecord` for each element of `records`, which must all be objects,
 * and no two of them with one text in a field the shape names a `UniqueId`.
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

/**
 * The ids of one list's records seen so far, for a reader that takes its
 * records one by one: `repeats` is true when `record`'s `UniqueId` fields hold
 * an id an earlier record of the list held. A reader of its own declines then,
 * and the whole document's read (`checkJsonRecords`) names both records.
 */
class JsonRecordIds
{
public:
    explicit JsonRecordIds(std::span<const JsonFieldShape> shape) : m_shape(shape) {}
    bool repeats(const QJsonObject &record);

private:
    std::span<const JsonFieldShape> m_shape;
    QSet<QString> m_seen;
};
