/*
 * Checks how buildInventoryIngredientRows joins a catalog with a list of stock items. Each test
 * builds its catalog in memory with identityRow and its stock with item(), where an item points to
 * its ingredient by position in the catalog. An ingredient gets a row when some stocked ingredient
 * bears its name, while quantity and cost come from the item with its own index. The tests share
 * no state and can run in any order.
 */
#include "core/inventory/InventoryIngredientRow.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::identityRow;

namespace {

InventoryItem item(int index, double quantity, double cost)
{
    InventoryItem it;
    it.ingredientIndex = index;
    it.quantity = quantity;
    it.costPerUnit = cost;
    return it;
}

} // namespace

/* Rows join the catalog with the stock for the recipe tools and the advice jobs. */
class TestInventoryIngredientRows : public QObject
{
    Q_OBJECT
private slots:
    void rowsFollowCatalogOrderWithStockValues();
    void sameNamedIngredientsBothGetARow();
    void catalogValuesAreCopiedAsPairs();
    void emptyInventoryGivesNoRows();
};

void TestInventoryIngredientRows::rowsFollowCatalogOrderWithStockValues()
{
    const QList<Ingredient> catalog{identityRow("a", "Alpha", QStringLiteral("dry")),
                                    identityRow("b", "Beta", QStringLiteral("dry")),
                                    identityRow("c", "Gamma", QStringLiteral("dry"))};
    // Stock listed out of catalog order, and an item whose index lies outside the catalog.
    const QList<InventoryItem> items{item(2, 300.0, 0.03), item(0, 100.0, 0.01), item(7, 5.0, 1.0)};
    // The items come as 2, 0, 7 but the rows come out as 0, 2, because the catalog sets the order.
    // Index 7 has no entry in a catalog of three and is dropped, and Beta has no stock, so two
    // rows remain.
    const QList<InventoryIngredientRow> rows = buildInventoryIngredientRows(catalog, items);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).ingredientIndex, 0);
    QCOMPARE(rows.at(0).id, QStringLiteral("a"));
    QCOMPARE(rows.at(0).quantity, 100.0);
    QCOMPARE(rows.at(0).costPerUnit, 0.01);
    QCOMPARE(rows.at(1).ingredientIndex, 2);
    QCOMPARE(rows.at(1).name, QStringLiteral("Gamma"));
    QCOMPARE(rows.at(1).quantity, 300.0);
}

void TestInventoryIngredientRows::sameNamedIngredientsBothGetARow()
{
    // Membership goes by name, the stock by index: the unstocked twin shows with nothing in stock.
    const QList<Ingredient> catalog{identityRow("fishmeal_a", "Fishmeal", QStringLiteral("dry")),
                                    identityRow("fishmeal_b", "Fishmeal", QStringLiteral("dry")),
                                    identityRow("other", "fishmeal", QStringLiteral("dry"))};
    // The third entry differs in case alone and gets no row, so names are compared
    // case-sensitively here.
    const QList<InventoryIngredientRow> rows = buildInventoryIngredientRows(catalog, {item(0, 500.0, 0.02)});
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).id, QStringLiteral("fishmeal_a"));
    QCOMPARE(rows.at(0).quantity, 500.0);
    QCOMPARE(rows.at(1).id, QStringLiteral("fishmeal_b"));
    QCOMPARE(rows.at(1).quantity, 0.0);
    QCOMPARE(rows.at(1).costPerUnit, 0.0);
}

void TestInventoryIngredientRows::catalogValuesAreCopiedAsPairs()
{
    Ingredient stocked = identityRow("egg", "Egg powder", QStringLiteral("dry"));
    stocked.usageMax.set(8.0);
    stocked.bindingRating.set(0.7);
    stocked.oilContent.set(0.1);
    stocked.categoryFactor = 0.2;
    stocked.dryEggPowderPercent = 100;
    Ingredient bare = identityRow("bare", "Bare", QStringLiteral("dry"));
    // Both ingredients need an item, or the bare one would get no row to compare with.
    const QList<InventoryIngredientRow> rows =
        buildInventoryIngredientRows({stocked, bare}, {item(0, 1.0, 0.0), item(1, 1.0, 0.0)});
    QCOMPARE(rows.size(), 2);
    QVERIFY(!rows.at(0).usageMin.isSet());
    QVERIFY(rows.at(0).usageMax.isSet());
    QCOMPARE(rows.at(0).usageMax.value, 8.0);
    // The catalog's bindingRating arrives in the row under the name bindingStrength.
    QCOMPARE(rows.at(0).bindingStrength.value, 0.7);
    QCOMPARE(rows.at(0).oilContent.value, 0.1);
    QCOMPARE(rows.at(0).categoryDefaultFactor, 0.2);
    QCOMPARE(rows.at(0).dryEggPowderPercent, 100);
    // -1 stands for a percentage that was never given, which keeps it apart from a real 0.
    QCOMPARE(rows.at(1).dryEggPowderPercent, -1);
    QVERIFY(!rows.at(1).bindingStrength.isSet());
}

void TestInventoryIngredientRows::emptyInventoryGivesNoRows()
{
    QVERIFY(buildInventoryIngredientRows({identityRow("a", "Alpha", QStringLiteral("dry"))}, {}).isEmpty());
}

QTEST_GUILESS_MAIN(TestInventoryIngredientRows)
#include "TestInventoryIngredientRows.moc"
