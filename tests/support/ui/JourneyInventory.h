#pragma once

// What journeys over the inventory do as a user: open its tab and read the stock back.

#include <QString>

class AppSession;
class InventoryTab;
class JourneyWindow;

namespace JourneyInventory {

/** Opens the inventory's tab as a click on its title does; null when the window has none. */
InventoryTab *openInventoryTab(JourneyWindow &journey);

/** The stock of catalog ingredient `index` in the session, or -1 when it holds no item for it. */
double stockQuantity(const AppSession &session, int index);

} // namespace JourneyInventory
