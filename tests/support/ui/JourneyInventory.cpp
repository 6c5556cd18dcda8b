/*
 * Works the inventory through the journey's window and reads stock either from the table a user
 * sees or from the session behind it. Comparing the two shows whether the display follows the
 * data.
 */
#include "support/ui/JourneyInventory.h"

#include "app/ui/MainWindow.h"
#include "inventory/InventoryTableDisplay.h"
#include "session/AppSession.h"
#include "support/ui/JourneyWindow.h"
#include "ui/inventory/InventoryTab.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTableWidget>

namespace JourneyInventory {

InventoryTab *openInventoryTab(JourneyWindow &journey)
{
    InventoryTab *tab = journey.window()->inventoryTab();
    QTabWidget *tabs = journey.window()->tabs();
    // The inventory may sit inside a tab's page and not be the page itself, hence the ancestor
    // check. With no inventory tab the loop is skipped and null is returned.
    for (int index = 0; tab && index < tabs->count(); ++index) {
        if (tabs->widget(index) == tab || tabs->widget(index)->isAncestorOf(tab))
            journey.openTab(index);
    }
    return tab;
}

bool importFile(JourneyWindow &journey, const QString &path)
{
    // The user opens the inventory's tab first.
    InventoryTab *tab = openInventoryTab(journey);
    if (!tab)
        return false;
    InventoryTab::FileHooks hooks;
    // The hook takes the place of the file box and must be set before the click. It captures the
    // path by value because the tab may call it after this function returns.
    hooks.chooseImportFile = [path](QWidget *) { return path; };
    tab->setFileHooks(hooks);
    QAbstractButton *import = JourneyWindow::button(tab, QStringLiteral("Import"));
    if (!import)
        return false;
    import->click();
    return true;
}

QString quantityShown(const QTableWidget *table, const QString &name)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *ingredient = table->item(row, int(InventoryColumn::Ingredient));
        if (ingredient && ingredient->text() == name)
            return table->item(row, int(InventoryColumn::Quantity))->text();
    }
    return {};
}

const InventoryItem *stockItem(const AppSession &session, int index)
{
    for (const InventoryItem &item : session.inventoryItems()) {
        if (item.ingredientIndex == index)
            return &item;
    }
    return nullptr;
}

double stockQuantity(const AppSession &session, int index)
{
    const InventoryItem *item = stockItem(session, index);
    // An item with nothing left gives 0, so -1 stays distinct as "no item".
    return item ? item->quantity : -1.0;
}

} // namespace JourneyInventory
