/*
 * Turns one lot usage into a JSON object and back, with the text forms of dates, times and units
 * that this needs. The reader fetches fields through JsonFields and passes the time and the unit
 * through the helpers here. No state is kept between calls. A key must be spelled alike in reader
 * and writer, since a key missing on reading gives a default instead of an error.
 */
#include "InventoryLotUsageJson.h"

#include "platform/JsonFields.h"

#include <QJsonValue>

#include <cmath>

// The trim serves only the blank test; other text is parsed as it stands. A trailing Z gives a UTC
// time, no offset a local one.
QDateTime inventoryDateTimeFromText(const QString &t)
{
    return t.trimmed().isEmpty() ? QDateTime() : QDateTime::fromString(t, Qt::ISODate);
}

QDateTime readInventoryDateTime(const QJsonObject &o, const char *key)
{
    return inventoryDateTimeFromText(JsonFields::text(o, key));
}

// Converts to UTC first, so the text means the same moment in any time zone: 12:30 at +02:00 is
// written as 10:30:00Z. This format has no milliseconds, so they are lost on a round trip.
QString inventoryDateTimeText(const QDateTime &dt)
{
    return dt.isValid() ? dt.toUTC().toString(Qt::ISODate) : QString();
}

QDate inventoryDateFromText(const QString &t)
{
    return t.trimmed().isEmpty() ? QDate() : QDate::fromString(t, Qt::ISODate);
}

QDate readInventoryDate(const QJsonObject &o, const char *key)
{
    return inventoryDateFromText(JsonFields::text(o, key));
}

// Only the spelling changes, never the amount: " Grams " gives "g" and "KG" gives "kg", but
// kilograms are not turned into grams. An unknown " Pcs " gives "Pcs".
QString normalizeInventoryUnit(const QString &unit)
{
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
    u.usageId = JsonFields::text(o, "usageId");
    u.productionRecordId = JsonFields::text(o, "productionRecordId");
    u.batchId = JsonFields::text(o, "batchId");
    u.inventoryLotId = JsonFields::text(o, "inventoryLotId");
    u.inventoryItemId = JsonFields::text(o, "inventoryItemId");
    u.canonicalIngredientId = JsonFields::text(o, "canonicalIngredientId");
    // A missing index reads as -1, which stays distinct from a stored 0.
    u.canonicalIngredientIndex = JsonFields::wholeNumber(o, "canonicalIngredientIndex", -1);
    u.frozenIngredientName = JsonFields::text(o, "frozenIngredientName");
    u.supplierId = JsonFields::text(o, "supplierId");
    u.supplierName = JsonFields::text(o, "supplierName");
    u.supplierLotNumber = JsonFields::text(o, "supplierLotNumber");
    u.quantityUsed = JsonFields::number(o, "quantityUsed");
    u.unit = normalizeInventoryUnit(JsonFields::text(o, "unit"));
    u.hasUnitCostSnapshot = JsonFields::boolean(o, "hasUnitCostSnapshot");
    // Read whatever the flag says, so check hasUnitCostSnapshot before using the number; the same
    // holds for costSnapshot and its flag.
    u.unitCostSnapshot = JsonFields::number(o, "unitCostSnapshot");
    u.hasCostSnapshot = JsonFields::boolean(o, "hasCostSnapshot");
    u.costSnapshot = JsonFields::number(o, "costSnapshot");
    u.usageSource = JsonFields::text(o, "usageSource");
    u.consumedAtUtc = readInventoryDateTime(o, "consumedAtUtc");
    u.idempotencyKey = JsonFields::text(o, "idempotencyKey");
    // An object without a version counts as version 1 and is written back with that number.
    u.schemaVersion = JsonFields::wholeNumber(o, "schemaVersion", 1);
    return u;
}

QJsonObject writeLotUsageJson(const InventoryLotUsage &u)
{
    QJsonObject o;
    o.insert(QStringLiteral("usageId"), u.usageId);
    o.insert(QStringLiteral("productionRecordId"), u.productionRecordId);
    o.insert(QStringLiteral("batchId"), u.batchId);
    o.insert(QStringLiteral("inventoryLotId"), u.inventoryLotId);
    o.insert(QStringLiteral("inventoryItemId"), u.inventoryItemId);
    o.insert(QStringLiteral("canonicalIngredientId"), u.canonicalIngredientId);
    o.insert(QStringLiteral("canonicalIngredientIndex"), u.canonicalIngredientIndex);
    o.insert(QStringLiteral("frozenIngredientName"), u.frozenIngredientName);
    o.insert(QStringLiteral("supplierId"), u.supplierId);
    o.insert(QStringLiteral("supplierName"), u.supplierName);
    o.insert(QStringLiteral("supplierLotNumber"), u.supplierLotNumber);
    o.insert(QStringLiteral("quantityUsed"), u.quantityUsed);
    o.insert(QStringLiteral("unit"), u.unit);
    o.insert(QStringLiteral("hasUnitCostSnapshot"), u.hasUnitCostSnapshot);
    // Leaving the key out keeps an unknown cost apart from a real cost of 0.
    if (u.hasUnitCostSnapshot)
        o.insert(QStringLiteral("unitCostSnapshot"), u.unitCostSnapshot);
    o.insert(QStringLiteral("hasCostSnapshot"), u.hasCostSnapshot);
    if (u.hasCostSnapshot)
        o.insert(QStringLiteral("costSnapshot"), u.costSnapshot);
    o.insert(QStringLiteral("usageSource"), u.usageSource);
    o.insert(QStringLiteral("consumedAtUtc"), inventoryDateTimeText(u.consumedAtUtc));
    o.insert(QStringLiteral("idempotencyKey"), u.idempotencyKey);
    o.insert(QStringLiteral("schemaVersion"), u.schemaVersion);
    return o;
}
