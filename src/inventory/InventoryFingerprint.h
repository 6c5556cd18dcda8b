#pragma once

#include "core/InventoryItem.h"

#include <QList>
#include <QString>

/**
 * A text that changes when the price or unit of a stocked ingredient changes:
 * the items' (catalog index, cost per unit with 6 decimals, unit) sorted by
 * index, hashed with Qt's string hash (seed 0), as an unsigned decimal number.
 * Quantities, minimums, suppliers and notes do not count, nor does the item
 * order. Recipe versions store it, so its exact form is part of the data.
 */
QString inventoryFingerprint(const QList<InventoryItem> &items);
