#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcInventory)

// Sub-categories whose debug level a QVN_… switch turns on (platform/DiagnosticSwitches).
Q_DECLARE_LOGGING_CATEGORY(lcInventoryLot)
Q_DECLARE_LOGGING_CATEGORY(lcInventoryTransaction)

/**
 * Writes "[QVN_INVENTORY_LOT_DIAG] <event> <detail>" while the switch of that
 * name holds a non-zero whole number (a word such as true counts as 0). An
 * empty detail leaves the tag and the event.
 */
void inventoryLotDiagEnabled(const QString &event, const QString &detail);

/** The same line for "[QVN_INVENTORY_TRANSACTION_DIAG]" and its switch. */
void inventoryTransactionDiagEnabled(const QString &event, const QString &detail);

/** A quantity in the general format with at most six significant digits, as the diagnostic details write it. */
QString inventoryDiagNumber(double value);
