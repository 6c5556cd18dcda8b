/*
 * Runs lists of typed ingredient names through planStocking against a fixed three-entry catalog
 * and compares the plan with expected lists. plan_data supplies the names, the catalog indexes
 * already in stock and the expected outcome. plan turns those indexes into stock items, asks for
 * the plan and then checks isStocked on the same items.
 */
#include "inventory/InventoryStocking.h"

#include "support/Builders.h"

#include <QtTest>

/* Which rows a stocking request adds and highlights, and which entries it cannot place. */
class TestInventoryStocking : public QObject
{
    Q_OBJECT
private slots:
    void plan_data();
    void plan();
};

namespace {

// The data rows name entries by position: krill_meal is 0, molasses 1 and scopex 2. Reordering the
// list changes what their numbers mean.
IngredientCatalog catalog()
{
    return {TestSupport::identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), QStringLiteral("dry")),
            TestSupport::identityRow(QStringLiteral("molasses"), QStringLiteral("Molasses"), QStringLiteral("liquid")),
            TestSupport::identityRow(QStringLiteral("scopex"), QStringLiteral("Scopex"), QStringLiteral("flavour"))};
}

InventoryItem stockOf(int catalogIndex)
{
    InventoryItem item;
    item.ingredientIndex = catalogIndex;
    item.quantity = 500.0;
    return item;
}

} // namespace

void TestInventoryStocking::plan_data()
{
    QTest::addColumn<QStringList>("request");
    QTest::addColumn<QList<int>>("stocked");
    QTest::addColumn<QList<int>>("rowsToAdd");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("unresolved");

    // A request may use the display name or the id: "Molasses" finds row 1 and "scopex" row 2, and
    // the keys come back as ids.
    QTest::addRow("nothing stocked yet") << QStringList{"Molasses", "scopex"} << QList<int>{} << QList<int>{1, 2}
                                         << QStringList{"molasses", "scopex"} << QStringList{};
    // Already stocked rows are highlighted, not added again.
    QTest::addRow("one already stocked") << QStringList{"molasses", "krill_meal"} << QList<int>{0} << QList<int>{1}
                                         << QStringList{"molasses", "krill_meal"} << QStringList{};
    // Id, name and another letter case collapse into one row and one key, so a repeated ingredient
    // is added once.
    QTest::addRow("three names of one row") << QStringList{"krill_meal", "Krill Meal", "KRILL MEAL"} << QList<int>{}
                                            << QList<int>{0} << QStringList{"krill_meal"} << QStringList{};
    // Entries that match nothing keep their spelling and order, and do not stop scopex from being
    // placed.
    QTest::addRow("unknown entries are listed") << QStringList{"no such thing", "scopex", "???"} << QList<int>{}
                                                << QList<int>{2} << QStringList{"scopex"}
                                                << QStringList{"no such thing", "???"};
    QTest::addRow("empty request") << QStringList{} << QList<int>{0} << QList<int>{} << QStringList{}
                                   << QStringList{};
}

void TestInventoryStocking::plan()
{
    QFETCH(QStringList, request);
    QFETCH(QList<int>, stocked);
    QFETCH(QList<int>, rowsToAdd);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, unresolved);
    QList<InventoryItem> items;
    for (int index : stocked)
        items.append(stockOf(index));
    const StockingPlan plan = planStocking(request, catalog(), items, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(plan.rowsToAdd, rowsToAdd);
    QCOMPARE(plan.keys, keys);
    QCOMPARE(plan.unresolved, unresolved);
    for (int index : stocked)
        QVERIFY(isStocked(index, items));
    // The loop above checks nothing when no row is stocked; here index 2 must not be reported for
    // items 0 and 1.
    QVERIFY(!isStocked(2, {stockOf(0), stockOf(1)}));
}

QTEST_GUILESS_MAIN(TestInventoryStocking)
#include "TestInventoryStocking.moc"
