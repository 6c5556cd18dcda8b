#pragma once

// A record's plain fields listed once, for reading and for writing. A record kept as a
// JSON object (the lot file's lots, movements and usages, the price file's links and
// observations) would otherwise name each key in its reader and again in its writer, and
// a key spelled differently on one side reads back as the default without a word. A
// table binds each key to its member once; the reader and the writer walk the same table.

#include "platform/JsonFields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <type_traits>
#include <variant>

namespace JsonFields {

/**
 * One plain field of `Record`: a key and the member it holds as it is, a text, a
 * number, a whole number (int) or a bool. A field that is converted on the way (a
 * stored word, a date, a normalised unit) or written only sometimes is not plain: its
 * record reads and writes it beside its table.
 */
template<typename Record>
struct PlainField
{
    using Member = std::variant<QString Record::*, double Record::*, int Record::*, bool Record::*>;

    const char *key;
    Member member;
};

/**
 * Reads every field of `fields` (a range of `PlainField<Record>`) from `object` into
 * `record`, each by the rules of JsonFields: a field that is missing or of another type
 * (a whole number that is a fraction or out of range, for an int) keeps the value the
 * record has, its default for a fresh record. Never fails.
 */
template<typename Record, typename Fields>
void readPlainFields(const QJsonObject &object, Record &record, const Fields &fields)
{
    for (const PlainField<Record> &field : fields) {
        std::visit(
            [&object, &record, &field](auto member) {
                auto &value = record.*member;
                using Value = std::remove_reference_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString>)
                    value = text(object, field.key, value);
                else if constexpr (std::is_same_v<Value, double>)
                    value = number(object, field.key, value);
                else if constexpr (std::is_same_v<Value, int>)
                    value = wholeNumber(object, field.key, value);
                else
                    value = boolean(object, field.key, value);
            },
            field.member);
    }
}

/** Writes every field of `fields` from `record` into `object`, each under its key, always. */
template<typename Record, typename Fields>
void writePlainFields(QJsonObject &object, const Record &record, const Fields &fields)
{
    for (const PlainField<Record> &field : fields) {
        std::visit(
            [&object, &record, &field](auto member) {
                object.insert(QLatin1String(field.key), QJsonValue(record.*member));
            },
            field.member);
    }
}

/** A new object holding the fields of `fields` of `record` (see `writePlainFields`). */
template<typename Record, typename Fields>
QJsonObject plainFieldsObject(const Record &record, const Fields &fields)
{
    QJsonObject object;
    writePlainFields(object, record, fields);
    return object;
}

} // namespace JsonFields
