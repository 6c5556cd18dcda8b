#pragma once

#include "core/inventory/InventoryItem.h"

#include <QList>
#include <QString>

/**
 * A text that changes when the price or unit of a stocked ingredient changes:
 * the FNV-1a 64 hash of `inventoryFingerprintText`, as an unsigned decimal
 * number. Quantities, minimums, suppliers and notes do not count, nor does the
 * item order. Recipe versions store it and a batch commit compares it, so its
 * exact form is part of the data; the hash is fixed (not `qHash`, which may
 * change between Qt versions).
 */
QString inventoryFingerprint(const QList<InventoryItem> &items);

/** The hashed text: "index|cost with 6 decimals|unit|" per item, sorted by index. */
QString inventoryFingerprintText(const QList<InventoryItem> &items);
