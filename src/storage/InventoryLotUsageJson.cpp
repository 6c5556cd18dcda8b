#include "InventoryLotUsageJson.h"

#include "platform/JsonFields.h"

#include <QJsonValue>

#include <cmath>

namespace {

/** The number of `count` ASCII digits at `at` of `t`, or -1. */
int digitsAt(const QString &t, qsizetype at, qsizetype count)
{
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
    if (t.size() < 10 || t.at(4) != u'-' || t.at(7) != u'-')
        return {};
    const int year = digitsAt(t, 0, 4);
    const int month = digitsAt(t, 5, 2);
    const int day = digitsAt(t, 8, 2);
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
    return dt.isValid() ? dt.toUTC().toString(Qt::ISODate) : QString();
}

QDate inventoryDateFromText(const QString &t)
{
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
    u.canonicalIngredientIndex = JsonFields::wholeNumber(o, "canonicalIngredientIndex", -1);
    u.frozenIngredientName = JsonFields::text(o, "frozenIngredientName");
    u.supplierId = JsonFields::text(o, "supplierId");
    u.supplierName = JsonFields::text(o, "supplierName");
    u.supplierLotNumber = JsonFields::text(o, "supplierLotNumber");
    u.quantityUsed = JsonFields::number(o, "quantityUsed");
    u.unit = normalizeInventoryUnit(JsonFields::text(o, "unit"));
    u.hasUnitCostSnapshot = JsonFields::boolean(o, "hasUnitCostSnapshot");
    u.unitCostSnapshot = JsonFields::number(o, "unitCostSnapshot");
    u.hasCostSnapshot = JsonFields::boolean(o, "hasCostSnapshot");
    u.costSnapshot = JsonFields::number(o, "costSnapshot");
    u.usageSource = JsonFields::text(o, "usageSource");
    u.consumedAtUtc = readInventoryDateTime(o, "consumedAtUtc");
    u.idempotencyKey = JsonFields::text(o, "idempotencyKey");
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
