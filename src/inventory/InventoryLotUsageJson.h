#pragma once

#include "core/InventoryLotUsage.h"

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
