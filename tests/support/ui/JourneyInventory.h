#pragma once

// What journeys over the inventory do as a user: open its tab and read the stock back.

#include <QString>

class AppSession;
struct InventoryItem;
class InventoryTab;
class JourneyWindow;
class QTableWidget;

namespace JourneyInventory {

/** Opens the inventory's tab as a click on its title does; null when the window has none. */
InventoryTab *openInventoryTab(JourneyWindow &journey);

/**
 * Opens the inventory's tab and clicks "Import" with `path` as the file the
 * user picks; the boxes that follow are answered as the journey queued. False
 * when the tab or its button is missing.
 */
bool importFile(JourneyWindow &journey, const QString &path);

/** The text of the Quantity cell in the row of `table` that shows ingredient `name`; empty when none does. */
QString quantityShown(const QTableWidget *table, const QString &name);

/** The session's item of catalog ingredient `index`, or null when it holds none. */
const InventoryItem *stockItem(const AppSession &session, int index);

/** The stock of catalog ingredient `index` in the session, or -1 when it holds no item for it. */
double stockQuantity(const AppSession &session, int index);

} // namespace JourneyInventory
