// "My Inventory" with 500 stocked ingredients: one full table rebuild, and one
// keystroke in the search field (which only hides rows).
#include "BenchKnowledge.h"
#include "ui/inventory/InventoryTab.h"
#include "session/AppSession.h"
#include "workbench/inventory/InventoryWorkbench.h"
#include "workbench/settings/SettingsWorkbench.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kItems = 500;

// Filled through the pointer main hands to the runner. Fixture takes a remainder by its size, so
// it must hold at least one ingredient before a Fixture is built.
IngredientCatalog g_catalog;

struct Fixture
{
    // Declared first so that it is destroyed last: the folder outlasts the session that points at
    // it.
    QTemporaryDir dir;
    AppSession session;
    /** Built before the tab and outliving it, as the window's are. */
    SettingsWorkbench settings{&session};
    InventoryWorkbench workbench{&session, &settings};
    std::unique_ptr<InventoryTab> tab;

    Fixture()
    {
        session.setDataDirectory(dir.path());
        session.setCatalog(g_catalog);
        QList<InventoryItem> items;
        for (int i = 0; i < kItems; ++i) {
            InventoryItem item;
            // Wraps round when the catalog has fewer than 500 entries, so several items can then
            // share an ingredient.
            item.ingredientIndex = i % int(g_catalog.size());
            item.quantity = 10.0 * (i % 90);
            // Mixes stock above and below its minimum: item 4 has 40 against 400, item 89 has 890
            // against 400.
            item.minStock = (i % 5) * 100.0;
            item.costPerUnit = 0.001 * (1 + i % 30);
            item.unit = QStringLiteral("g");
            item.supplier = QStringLiteral("Supplier %1").arg(i % 12);
            items.append(item);
        }
        session.setInventoryItems(items);
        tab = std::make_unique<InventoryTab>(&workbench);
        tab->resize(1280, 800);
    }
};

void BM_InventoryFillTable(benchmark::State &state)
{
    Fixture fixture;
    for (auto _ : state)
        fixture.tab->refreshView();
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_InventoryFillTable)->Unit(benchmark::kMillisecond);

void BM_InventorySearchKeystroke(benchmark::State &state)
{
    Fixture fixture;
    auto *search = fixture.tab->findChild<QLineEdit *>(QStringLiteral("inventorySearch"));
    bool flip = false;
    for (auto _ : state) {
        // The text has to differ each time, because QLineEdit emits textChanged only on a real
        // change. Supplier numbers run from 0 to 11, so the shorter text also begins suppliers 10
        // and 11.
        search->setText(flip ? QStringLiteral("supplier 1") : QStringLiteral("supplier 11"));
        flip = !flip;
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_InventorySearchKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this must be
    // set before the runner is called.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runWithBuiltInCatalog<QApplication>(argc, argv, &g_catalog);
}
