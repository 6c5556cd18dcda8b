// What a refresh of the price dashboard costs with 1,000 inventory items, each
// with a checked preferred supplier link: one status snapshot per item, the
// filter and sort, and filling the table.
#include "BenchWidgets.h"
#include "core/AppSettings.h"
#include "core/DisplayLanguage.h"
#include "ui/prices/PriceIntelligenceDashboardTab.h"

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// Sets both the number of items built and the per-item rate reported, so the two stay in step when
// it changes.
constexpr int kItems = 1000;

// Keeps the whole inventory in memory. The accessors hand out references to the members and the
// store access is made over the member's address, so the object has to outlive the tab that reads
// it.
class BenchInventory : public PriceDashboardInventory
{
public:
    QList<InventoryItem> itemList;
    IngredientCatalog catalogList;
    SupplierPriceIntelligenceStore store;

    const QList<InventoryItem> &items() const override { return itemList; }
    const IngredientCatalog &catalog() const override { return catalogList; }
    DisplayLanguage displayLanguage() const override { return displayLanguageOf(QStringLiteral("en")); }
    SupplierPriceStoreAccess supplierPriceStore() override { return SupplierPriceStoreAccess::over(&store); }
    bool openPriceIntelligence(int) override { return false; }
};

// Builds one ingredient, one stock item and one supplier link per pass, tied together by the
// ingredient's id and its position.
std::unique_ptr<BenchInventory> linkedInventory()
{
    auto inventory = std::make_unique<BenchInventory>();
    const QDateTime checked = QDateTime::currentDateTimeUtc().addDays(-2);
    for (int i = 0; i < kItems; ++i) {
        Ingredient ingredient;
        ingredient.id = QStringLiteral("ingredient_%1").arg(i);
        // Names count down while positions count up (item 0 is "Ingredient 1000", item 999
        // "Ingredient 1"), so the items do not arrive in name order.
        ingredient.name = QStringLiteral("Ingredient %1").arg(kItems - i);
        ingredient.unit = i % 7 == 0 ? QStringLiteral("ml") : QStringLiteral("g");
        inventory->catalogList.append(ingredient);
        InventoryItem item;
        // Equals the ingredient's position in the catalog, because each pass appends exactly one
        // to a list that started empty.
        item.ingredientIndex = i;
        item.quantity = 1000.0;
        item.costPerUnit = 0.01 + (i % 13) * 0.001;
        item.supplier = QStringLiteral("Supplier %1").arg(i % 17);
        inventory->itemList.append(item);
        SupplierProductLink link;
        link.linkId = newSupplierLinkId();
        link.ingredientId = ingredient.id;
        link.supplierName = item.supplier;
        link.productUrl = QStringLiteral("https://shop%1.example/p/%2").arg(i % 17).arg(i);
        link.preferredPackAmount = 1.0;
        link.preferredPackUnit = ingredient.unit == QLatin1String("ml") ? QStringLiteral("l") : QStringLiteral("kg");
        link.currency = QStringLiteral("EUR");
        link.currencyProvenance = CurrencyProvenance::ExplicitSource;
        link.lastCheckedAt = checked;
        link.lastSuccessfulPrice = 12.5 + i % 5;
        // The pack is 1 kg or 1 l and the item is counted in g or ml, hence the division: at i =
        // 14 the price 16.5 becomes 0.0165 per unit, against a stock cost of 0.011.
        link.lastNormalizedPrice = link.lastSuccessfulPrice / 1000.0;
        link.lastCheckStatus = SupplierPriceCheckStatus::Ok;
        link.hasLastCheckStatus = true;
        link.preferred = true;
        // The link becomes the preferred one only after the store has accepted it.
        if (inventory->store.upsertLink(link))
            inventory->store.setPreferredLink(ingredient.id, link.linkId);
    }
    return inventory;
}

void BM_RefreshDashboard1000Linked(benchmark::State &state)
{
    // Declared before the tab, as are the settings: locals are destroyed in reverse order, so the
    // pointers given to the tab stay valid until it is gone.
    auto inventory = linkedInventory();
    AppSettings settings;
    PriceIntelligenceDashboardTab tab(inventory.get(), &settings);
    tab.resize(1280, 800);
    for (auto _ : state)
        tab.refreshDashboard();
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_RefreshDashboard1000Linked)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
