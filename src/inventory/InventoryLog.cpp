/*
 * Defines the inventory's logging categories and writes tagged diagnostic lines to two of them
 * through one shared helper.
 */
#include "inventory/InventoryLog.h"

// With QtInfoMsg as the threshold, debug output stays off until a category is switched on.
Q_LOGGING_CATEGORY(lcInventory, "qvn.inventory", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInventoryLot, "qvn.inventory.lot", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInventoryTransaction, "qvn.inventory.transaction", QtInfoMsg)

namespace {

// Checks the category first, so no string is joined while it is off; noquote() keeps quotation
// marks out of the line.
void writeLine(const QLoggingCategory &category, const char *tag, const QString &event, const QString &detail)
{
    if (!category.isDebugEnabled())
        return;
    QString line = QLatin1String(tag) + QLatin1Char(' ') + event;
    if (!detail.isEmpty())
        line += QLatin1Char(' ') + detail;
    qCDebug(category).noquote() << line;
}

} // namespace

void inventoryLotDiagEnabled(const QString &event, const QString &detail)
{
    writeLine(lcInventoryLot(), "[QVN_INVENTORY_LOT_DIAG]", event, detail);
}

void inventoryTransactionDiagEnabled(const QString &event, const QString &detail)
{
    writeLine(lcInventoryTransaction(), "[QVN_INVENTORY_TRANSACTION_DIAG]", event, detail);
}

QString inventoryDiagNumber(double value)
{
    return QString::number(value, 'g', 6);
}
