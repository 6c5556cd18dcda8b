/*
 * Checks which ingredients are reported as changed in price since a recipe was costed, and when
 * two prices count as the same. The price test feeds recipe lines, the costs noted at pricing time
 * and the current stock rows with their lookup into linePriceChanges, then compares the indexes
 * reported and the names and prices with their sources. The second test feeds pairs of prices to
 * sameInventoryPrice in both orders.
 */
#include "inventory/InventoryLineChanges.h"

#include "inventory/RecipeIngredientResolution.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::recipeLine;

namespace {

InventoryIngredientRow row(int index, const QString &id, const QString &name, double cost)
{
    InventoryIngredientRow r;
    r.ingredientIndex = index;
    r.id = id;
    r.name = name;
    r.form = RecipeLineType::Dry;
    r.costPerUnit = cost;
    return r;
}

/** Fishmeal and krill priced as the recipe knew them; the stock also holds salt. */
QList<RecipeCostLine> snapshot()
{
    // The indexes 0, 5 and 9 differ from the list positions 0, 1 and 2, so code that confuses an
    // ingredient's index with its position gives a wrong answer.
    return {{0, 0.004, QStringLiteral("Fishmeal")}, {5, 0.02, QStringLiteral("Krill Meal")},
            {9, 0.001, QStringLiteral("Sea Salt")}};
}

} // namespace

class TestInventoryLineChanges : public QObject
{
    Q_OBJECT

private slots:
    void priceChanges_data();
    void priceChanges();
    void samePrice_data();
    void samePrice();
};

void TestInventoryLineChanges::priceChanges_data()
{
    QTest::addColumn<double>("fishmealNow");
    QTest::addColumn<double>("krillNow");
    QTest::addColumn<double>("saltNow");
    QTest::addColumn<bool>("krillStockedAtPricing");
    QTest::addColumn<QList<int>>("changedIndexes");

    QTest::addRow("nothing moved") << 0.004 << 0.02 << 0.001 << true << QList<int>();
    // Salt goes from 0.001 to 0.5, yet no recipe line uses index 9, so nothing is reported.
    QTest::addRow("a row no line uses moved") << 0.004 << 0.02 << 0.5 << true << QList<int>();
    QTest::addRow("the krill line's row moved") << 0.004 << 0.03 << 0.001 << true << QList<int>{5};
    // Krill comes first because its line does: the result follows the recipe lines, not the stock
    // rows or the index.
    QTest::addRow("both lines' rows moved, in line order") << 0.005 << 0.03 << 0.001 << true << QList<int>{5, 0};
    QTest::addRow("krill stocked after the pricing has no earlier price")
        << 0.004 << 0.03 << 0.001 << false << QList<int>();
}

void TestInventoryLineChanges::priceChanges()
{
    QFETCH(double, fishmealNow);
    QFETCH(double, krillNow);
    QFETCH(double, saltNow);
    QFETCH(bool, krillStockedAtPricing);
    QFETCH(QList<int>, changedIndexes);

    const QList<InventoryIngredientRow> rows{row(0, QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), fishmealNow),
                                             row(5, QStringLiteral("krill"), QStringLiteral("Krill Meal"), krillNow),
                                             row(9, QStringLiteral("sea_salt"), QStringLiteral("Sea Salt"), saltNow)};
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    QList<RecipeCostLine> priced = snapshot();
    // Position 1 is krill, index 5. Without it there is no earlier price to compare 0.03 with, so
    // no change is expected.
    if (!krillStockedAtPricing)
        priced.removeAt(1);
    // The krill line twice: one row, one change. The hemp line has no row at all.
    const QList<RecipeLine> lines{
        recipeLine(QStringLiteral("Krill Meal"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5),
        recipeLine(QStringLiteral("Fishmeal"), 400.0, QStringLiteral("dry"), QStringLiteral("fishmeal"), 0),
        recipeLine(QStringLiteral("Krill Meal"), 50.0, QStringLiteral("dry"), QStringLiteral("krill"), 5),
        recipeLine(QStringLiteral("Hemp Seed"), 50.0)};

    const QList<InventoryPriceChange> changes = linePriceChanges(lines, priced, rows, lookup);
    QList<int> indexes;
    for (const InventoryPriceChange &change : changes)
        indexes.append(change.ingredientIndex);
    QCOMPARE(indexes, changedIndexes);
    // Both searches are dereferenced without a check for the end. That holds because the
    // comparison above leaves the test on a mismatch, and the expected indexes exist in both
    // lists.
    for (const InventoryPriceChange &change : changes) {
        const auto now = std::find_if(rows.cbegin(), rows.cend(), [&change](const InventoryIngredientRow &r) {
            return r.ingredientIndex == change.ingredientIndex;
        });
        const auto then = std::find_if(priced.cbegin(), priced.cend(), [&change](const RecipeCostLine &e) {
            return e.ingredientIndex == change.ingredientIndex;
        });
        QCOMPARE(change.name, now->name);
        QCOMPARE(change.currentCostPerUnit, now->costPerUnit);
        QCOMPARE(change.snapshotCostPerUnit, then->costPerUnit);
    }
}

void TestInventoryLineChanges::samePrice_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("same");

    QTest::addRow("0 and 0") << 0.0 << 0.0 << true;
    // A tolerance relative to the smaller price shrinks to nothing at 0, so the rows with 0 pin
    // that free and priced differ while 0 equals 0.
    QTest::addRow("0 to a price") << 0.0 << 0.0125 << false;
    QTest::addRow("a price to 0") << 0.0125 << 0.0 << false;
    // The two differ by 1e-14, under one part in 10^12 of the price, which is rounding noise. The
    // row below differs by 0.0001, nearly one percent.
    QTest::addRow("thirteenth significant digit") << 0.01234567890123 << 0.01234567890124 << true;
    QTest::addRow("a visible change") << 0.0125 << 0.0126 << false;
}

void TestInventoryLineChanges::samePrice()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, same);
    QCOMPARE(sameInventoryPrice(a, b), same);
    // The order of the arguments must not matter, so a tolerance taken from one side only would be
    // caught here.
    QCOMPARE(sameInventoryPrice(b, a), same);
}

QTEST_GUILESS_MAIN(TestInventoryLineChanges)
#include "TestInventoryLineChanges.moc"
