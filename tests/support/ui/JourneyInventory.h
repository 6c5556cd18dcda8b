#pragma once

// What journeys over the inventory do as a user: open its tab and read the stock back.

#include <QString>

class AppSession;
struct InventoryItem;
class InventoryTab;
class JourneyWindow;

namespace JourneyInventory {

/** Opens the inventory's tab as a click on its title does; null when the window has none. */
InventoryTab *openInventoryTab(JourneyWindow &journey);

/** The session's item of catalog ingredient `index`, or null when it holds none. */
const InventoryItem *stockItem(const AppSession &session, int index);

/** The stock of catalog ingredient `index` in the session, or -1 when it holds no item for it. */
double stockQuantity(const AppSession &session, int index);

} // namespace JourneyInventory
