#pragma once

// Small inventory records for the lot, ledger and inventory tab tests.

#include "inventory/InventoryLotStoreJson.h"
#include "inventory/InventoryRecords.h"

#include <QJsonArray>
#include <QJsonObject>

/** A valid Available lot of `ingredient` holding `remaining` (initial the same) in grams. */
inline InventoryLot stockLot(const QString &lotId, int ingredient, double remaining, double reserved = 0.0)
{
    InventoryLot lot;
    lot.lotId = lotId;
    lot.inventoryItemId = inventoryItemIdFor(ingredient);
    lot.canonicalIngredientIndex = ingredient;
    lot.canonicalIngredientId = QStringLiteral("ing_%1").arg(ingredient);
    lot.frozenIngredientName = QStringLiteral("Ingredient %1").arg(ingredient);
    lot.unit = QStringLiteral("g");
    lot.initialQuantity = remaining;
    lot.remainingQuantity = remaining;
    lot.reservedQuantity = reserved;
    return lot;
}

/** The same lot with an expiry date. */
inline InventoryLot expiringLot(const QString &lotId, int ingredient, double remaining, const QDate &expiry)
{
    InventoryLot lot = stockLot(lotId, ingredient, remaining);
    lot.hasExpiryDate = true;
    lot.expiryDate = expiry;
    return lot;
}

/** An item of `ingredient` holding `quantity` grams. */
inline InventoryItem stockItem(int ingredient, double quantity, double costPerUnit = 0.0)
{
    InventoryItem item;
    item.ingredientIndex = ingredient;
    item.quantity = quantity;
    item.unit = QStringLiteral("g");
    item.costPerUnit = costPerUnit;
    return item;
}

/** An item lot state of `ingredient` in `mode`. */
inline InventoryItemLotState itemState(int ingredient, LotTrackingMode mode, double legacy = 0.0)
{
    InventoryItemLotState state;
    state.inventoryItemId = inventoryItemIdFor(ingredient);
    state.ingredientIndex = ingredient;
    state.mode = mode;
    state.unallocatedLegacyQuantity = legacy;
    return state;
}

/** A usage of `quantity` from lot `lotId`. */
inline InventoryLotUsage lotUse(const QString &usageId, const QString &lotId, double quantity,
                                const QString &unit = QString())
{
    InventoryLotUsage usage;
    usage.usageId = usageId;
    usage.inventoryLotId = lotId;
    usage.quantityUsed = quantity;
    usage.unit = unit;
    return usage;
}

/** Everything a context holds as one JSON object, so two contexts compare (and print) as a whole. */
inline QJsonObject contextJson(const InventoryTransactionContext &context)
{
    QJsonArray items;
    for (const InventoryItem &item : context.items)
        items.append(QJsonObject{{QStringLiteral("index"), item.ingredientIndex},
                                 {QStringLiteral("quantity"), item.quantity},
                                 {QStringLiteral("unit"), item.unit},
                                 {QStringLiteral("cost"), item.costPerUnit}});
    QJsonObject root = writeInventoryLotStoreJson(context.lotStore);
    root.insert(QStringLiteral("items"), items);
    root.insert(QStringLiteral("ledger"), writeInventoryTransactionsJson(context.ledger));
    return root;
}
