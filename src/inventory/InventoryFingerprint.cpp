/*
 * Writes the items as text in one sorted order and hashes that text, so the same stock listed in
 * another order gives the same fingerprint.
 */
#include "inventory/InventoryFingerprint.h"

#include "platform/Fnv1aHash.h"

#include <algorithm>

QString inventoryFingerprint(const QList<InventoryItem> &items)
{
    return fnv1a64Text(inventoryFingerprintText(items));
}

QString inventoryFingerprintText(const QList<InventoryItem> &items)
{
    QList<const InventoryItem *> sorted;
    sorted.reserve(items.size());
    for (const InventoryItem &item : items)
        sorted.append(&item);
    // Ties broken by cost and unit too, so two items of one index cannot make the order matter.
    std::sort(sorted.begin(), sorted.end(), [](const InventoryItem *a, const InventoryItem *b) {
        if (a->ingredientIndex != b->ingredientIndex)
            return a->ingredientIndex < b->ingredientIndex;
        if (a->costPerUnit != b->costPerUnit)
            return a->costPerUnit < b->costPerUnit;
        return a->unit < b->unit;
    });
    QString text;
    for (const InventoryItem *item : std::as_const(sorted)) {
        // Written with a point whatever the language: index 3 at 0.0125 per g gives
        // "3|0.012500|g|". Costs that differ only past the sixth decimal can give the same text.
        text += QString::number(item->ingredientIndex) + QLatin1Char('|')
                + QString::number(item->costPerUnit, 'f', 6) + QLatin1Char('|') + item->unit + QLatin1Char('|');
    }
    return text;
}
