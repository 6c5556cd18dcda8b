#pragma once

#include "core/inventory/InventoryLotUsage.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

/**
 * The JSON object of one lot usage, shared by the lot file's consumptions,
 * the ledger lines and the lot assignments of process observations.
 */

/**
 * Canonical unit text: "g", "gram", "grams" give "g"; "kg", "kilogram",
 * "kilograms" give "kg"; "ml", "millilitre", "milliliter" give "ml" (compared
 * trimmed, in any letter case). Any other text comes back trimmed, its letter
 * case unchanged.
 */
QString normalizeInventoryUnit(const QString &unit);

/**
 * Reads a usage. Missing keys or values of another type give the record's
 * defaults; the unit is normalised; an empty or unparsable time gives a null
 * date-time.
 */
InventoryLotUsage readLotUsageJson(const QJsonObject &object);

/**
 * Writes every key; the two cost values only when their flag is set, a null
 * time as the empty string.
 */
QJsonObject writeLotUsageJson(const InventoryLotUsage &usage);

/**
 * A date-time key of the inventory's JSON: a blank or missing text is null,
 * other text is parsed as ISO 8601 (without a zone: local time); unparsable
 * text gives a null value.
 */
QDateTime readInventoryDateTime(const QJsonObject &object, const char *key);
/** The same reading of a date-time text found already. */
QDateTime inventoryDateTimeFromText(const QString &text);
/** ISO 8601 in UTC to the second with "Z", or the empty string for a null time. */
QString inventoryDateTimeText(const QDateTime &dateTime);
/** A "yyyy-MM-dd" key; blank, missing or unparsable text gives a null date. */
QDate readInventoryDate(const QJsonObject &object, const char *key);
/** The same reading of a date text found already. */
QDate inventoryDateFromText(const QString &text);
