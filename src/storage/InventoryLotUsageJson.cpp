/*
 * Converts one lot usage to and from its JSON object, and holds the date, time and unit readers
 * this relies on. One member table drives both directions, so a plain field added there is read
 * and written alike, while the unit, the two costs and the time are handled by hand in both
 * functions. Dates and times in the fixed written form are decoded digit by digit, and anything
 * that decoder turns down falls through to Qt's ISO parser. Nothing here reports an error:
 * unparsable times simply become null.
 */
#include "InventoryLotUsageJson.h"

#include "platform/JsonFields.h"
#include "platform/JsonPlainFields.h"

#include <QJsonValue>

#include <cmath>

namespace {

// The usage's plain fields; the unit (normalised on reading), the two costs (written
// under their flags) and the time are read and written beside the table.
const JsonFields::PlainField<InventoryLotUsage> kUsageFields[] = {
    {"usageId", &InventoryLotUsage::usageId},
    {"productionRecordId", &InventoryLotUsage::productionRecordId},
    {"batchId", &InventoryLotUsage::batchId},
    {"inventoryLotId", &InventoryLotUsage::inventoryLotId},
    {"inventoryItemId", &InventoryLotUsage::inventoryItemId},
    {"canonicalIngredientId", &InventoryLotUsage::canonicalIngredientId},
    {"canonicalIngredientIndex", &InventoryLotUsage::canonicalIngredientIndex},
    {"frozenIngredientName", &InventoryLotUsage::frozenIngredientName},
    {"supplierId", &InventoryLotUsage::supplierId},
    {"supplierName", &InventoryLotUsage::supplierName},
    {"supplierLotNumber", &InventoryLotUsage::supplierLotNumber},
    {"quantityUsed", &InventoryLotUsage::quantityUsed},
    {"hasUnitCostSnapshot", &InventoryLotUsage::hasUnitCostSnapshot},
    {"hasCostSnapshot", &InventoryLotUsage::hasCostSnapshot},
    {"usageSource", &InventoryLotUsage::usageSource},
    {"idempotencyKey", &InventoryLotUsage::idempotencyKey},
    {"schemaVersion", &InventoryLotUsage::schemaVersion},
};

/** The number of `count` ASCII digits at `at` of `t`, or -1. */
int digitsAt(const QString &t, qsizetype at, qsizetype count)
{
    // The caller must have checked that `t` reaches `at + count`, as the loop does no bounds
    // check. Callers ask for at most four digits, so the sum cannot overflow.
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

/** "yyyy-MM-dd" at the start of `t` as a valid date, or a null one (for Qt's parser to decide). */
QDate plainIsoDate(const QString &t)
{
    // The length test must come first, since the separators and digits are then read by position.
    // Text after the tenth character is ignored here, so callers check the total length
    // themselves.
    if (t.size() < 10 || t.at(4) != u'-' || t.at(7) != u'-')
        return {};
    const int year = digitsAt(t, 0, 4);
    const int month = digitsAt(t, 5, 2);
    const int day = digitsAt(t, 8, 2);
    // A part with a non-digit arrives as -1 and is refused here too: "2024-0x-10" gives month -1,
    // hence a null date.
    if (year < 1000 || !QDate::isValid(year, month, day))
        return {};
    return QDate(year, month, day);
}

} // namespace

QDateTime inventoryDateTimeFromText(const QString &t)
{
    // What this program writes ("yyyy-MM-ddTHH:mm:ssZ") is read here; any other form goes to Qt's parser.
    if (t.size() == 20 && t.at(10) == u'T' && t.at(13) == u':' && t.at(16) == u':' && t.at(19) == u'Z') {
        const QDate date = plainIsoDate(t);
        const int hour = digitsAt(t, 11, 2);
        const int minute = digitsAt(t, 14, 2);
        const int second = digitsAt(t, 17, 2);
        // A -1 from `digitsAt` fails `QTime::isValid`, so a malformed part leads to Qt's parser
        // below instead of a wrong time.
        if (date.isValid() && QTime::isValid(hour, minute, second))
            return QDateTime(date, QTime(hour, minute, second), Qt::UTC);
    }
    return t.trimmed().isEmpty() ? QDateTime() : QDateTime::fromString(t, Qt::ISODate);
}

QDateTime readInventoryDateTime(const QJsonObject &o, const char *key)
{
    return inventoryDateTimeFromText(JsonFields::text(o, key));
}

QString inventoryDateTimeText(const QDateTime &dt)
{
    // Converting to UTC first is what yields the "Z" ending: 14:30:05.250 at +02:00 becomes
    // "...T12:30:05Z", losing the milliseconds.
    return dt.isValid() ? dt.toUTC().toString(Qt::ISODate) : QString();
}

QDate inventoryDateFromText(const QString &t)
{
    // Exactly ten characters, or trailing text would be silently dropped by `plainIsoDate`.
    if (t.size() == 10) {
        if (const QDate date = plainIsoDate(t); date.isValid())
            return date;
    }
    return t.trimmed().isEmpty() ? QDate() : QDate::fromString(t, Qt::ISODate);
}

QDate readInventoryDate(const QJsonObject &o, const char *key)
{
    return inventoryDateFromText(JsonFields::text(o, key));
}

QString normalizeInventoryUnit(const QString &unit)
{
    // Only the spelling changes, never a quantity: " Grams " gives "g", while " Pcs " gives "Pcs".
    const QString trimmed = unit.trimmed();
    const QString lower = trimmed.toLower();
    if (lower == QLatin1String("g") || lower == QLatin1String("gram") || lower == QLatin1String("grams"))
        return QStringLiteral("g");
    if (lower == QLatin1String("kg") || lower == QLatin1String("kilogram") || lower == QLatin1String("kilograms"))
        return QStringLiteral("kg");
    if (lower == QLatin1String("ml") || lower == QLatin1String("millilitre") || lower == QLatin1String("milliliter"))
        return QStringLiteral("ml");
    return trimmed;
}

InventoryLotUsage readLotUsageJson(const QJsonObject &o)
{
    InventoryLotUsage u;
    JsonFields::readPlainFields(o, u, kUsageFields);
    u.unit = normalizeInventoryUnit(JsonFields::text(o, "unit"));
    // Both costs are read whatever their flags say, so check the flag before using a value.
    u.unitCostSnapshot = JsonFields::number(o, "unitCostSnapshot");
    u.costSnapshot = JsonFields::number(o, "costSnapshot");
    u.consumedAtUtc = readInventoryDateTime(o, "consumedAtUtc");
    return u;
}

QJsonObject writeLotUsageJson(const InventoryLotUsage &u)
{
    QJsonObject o = JsonFields::plainFieldsObject(u, kUsageFields);
    o.insert(QStringLiteral("unit"), u.unit);
    // A cost whose flag is off is left out, so it does not survive a write and re-read; a known
    // cost of 0 does, because its flag is set.
    if (u.hasUnitCostSnapshot)
        o.insert(QStringLiteral("unitCostSnapshot"), u.unitCostSnapshot);
    if (u.hasCostSnapshot)
        o.insert(QStringLiteral("costSnapshot"), u.costSnapshot);
    o.insert(QStringLiteral("consumedAtUtc"), inventoryDateTimeText(u.consumedAtUtc));
    return o;
}
