/*
 * Checks versionCost, which prices a recipe mix per kg, and versionCostPricesText, which puts into
 * words where the prices came from. The cost is worked out from the recipe lines, an egg count, a
 * VersionPriceSource, the stock rows with their lookup, and today's egg price. A draft takes
 * today's prices, a locked version its kept ones, and a locked version that kept none falls back
 * to today's and is marked as such. One mix, its stock and its kept prices serve the cost tests.
 */
#include "inventory/VersionCost.h"

#include "core/inventory/InventoryIngredientRow.h"
#include "inventory/RecipeIngredientResolution.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::recipeLine;

namespace {

// The builder gets id, price and kind; index and name are set afterwards, so that a row carries
// the same keys as the lines of mix and the kept prices.
InventoryIngredientRow row(int index, const QString &id, const QString &name, const QString &tab, double cost)
{
    InventoryIngredientRow r = TestSupport::pricedStockRow(id, cost, tab);
    r.ingredientIndex = index;
    r.name = name;
    return r;
}

/** 300 g fishmeal, 100 g krill and 40 ml liver per kg, and four eggs. */
QList<RecipeLine> mix()
{
    // The eggs are not in this list: the tests pass their count to versionCost as 4.0. The catalog
    // indexes 0, 5 and 7 differ from the positions 0, 1 and 2, so confusing the two would show.
    return {recipeLine(QStringLiteral("Fishmeal"), 300.0, QStringLiteral("dry"), QStringLiteral("fishmeal"), 0),
            recipeLine(QStringLiteral("Krill Meal"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5),
            recipeLine(QStringLiteral("Liquid Liver"), 40.0, QStringLiteral("liquid"), QStringLiteral("liver"), 7)};
}

/** The stock today: fishmeal went up from 0.010 to 0.012 a gram since the version was priced. */
QList<InventoryIngredientRow> todaysStock()
{
    return {row(0, QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("dry"), 0.012),
            row(5, QStringLiteral("krill"), QStringLiteral("Krill Meal"), QStringLiteral("dry"), 0.03),
            row(7, QStringLiteral("liver"), QStringLiteral("Liquid Liver"), QStringLiteral("liquid"), 0.02)};
}

/** The prices the version was priced at. */
const QList<RecipeCostLine> &keptPrices()
{
    // Static, because VersionPriceSource holds a pointer to the list and the address has to stay
    // valid. Only the fishmeal price differs from todaysStock.
    static const QList<RecipeCostLine> prices{{0, 0.010, QStringLiteral("Fishmeal")},
                                              {5, 0.03, QStringLiteral("Krill Meal")},
                                              {7, 0.02, QStringLiteral("Liquid Liver")}};
    return prices;
}

} // namespace

class TestVersionCost : public QObject
{
    Q_OBJECT

private slots:
    void costAtItsPrices_data();
    void costAtItsPrices();
    void unpricedLineLeavesTheCostIncomplete_data();
    void unpricedLineLeavesTheCostIncomplete();
    void wordsNameThePrices();
};

void TestVersionCost::costAtItsPrices_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("pricesKept");
    QTest::addColumn<bool>("eggPriceKept");
    QTest::addColumn<double>("dry");
    QTest::addColumn<double>("liquid");
    QTest::addColumn<double>("eggs");
    QTest::addColumn<int>("prices");
    // By hand, per kg of dry mix. Today: 300 × 0.012 + 100 × 0.03 = 6.60 dry, 40 × 0.02 = 0.80 liquid,
    // 4 eggs × 0.30 = 1.20. Kept: 300 × 0.010 + 100 × 0.03 = 6.00 dry, 4 × 0.25 = 1.00 eggs.
    QTest::addRow("a draft at today's prices") << false << true << true << 6.6 << 0.8 << 1.2
                                               << int(VersionCostPrices::Today);
    // Fishmeal falls to 3.00 and the eggs to 1.00, which makes 7.80 in total. The draft above
    // comes to 8.60, although it has the same kept prices at hand.
    QTest::addRow("a locked version at its kept prices") << true << true << true << 6.0 << 0.8 << 1.0
                                                         << int(VersionCostPrices::Stored);
    // Only the eggs fall back to today's 0.30; the ingredients stay at their kept prices, and the
    // result still counts as Stored.
    QTest::addRow("a locked version whose egg price was not kept") << true << true << false << 6.0 << 0.8 << 1.2
                                                                   << int(VersionCostPrices::Stored);
    // The figures equal the draft's, so the prices value is what tells the two apart.
    QTest::addRow("a locked version from a file without prices") << true << false << false << 6.6 << 0.8 << 1.2
                                                                 << int(VersionCostPrices::TodayNoneStored);
}

void TestVersionCost::costAtItsPrices()
{
    QFETCH(bool, locked);
    QFETCH(bool, pricesKept);
    QFETCH(bool, eggPriceKept);
    QFETCH(double, dry);
    QFETCH(double, liquid);
    QFETCH(double, eggs);
    QFETCH(int, prices);
    const QList<InventoryIngredientRow> rows = todaysStock();
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    const QList<RecipeCostLine> none;
    VersionPriceSource source;
    source.locked = locked;
    source.lockedAtUtc = QDateTime(QDate(2026, 11, 3), QTime(9, 0), Qt::UTC);
    // The source only points at a list, so both candidates have to live past the versionCost call.
    // An empty list stands for a file without prices.
    source.storedLines = pricesKept ? &keptPrices() : &none;
    if (eggPriceKept)
        source.storedEggCostPerUnit = 0.25;

    const VersionCost cost = versionCost(mix(), 4.0, source, rows, lookup, 0.30);
    QCOMPARE(int(cost.prices), prices);
    QVERIFY(cost.complete);
    // Sums of products in double are rarely exact, hence a tolerance and not equality.
    QVERIFY2(std::abs(cost.dryCost - dry) < 1e-9, qPrintable(QStringLiteral("dry %1, by hand %2").arg(cost.dryCost).arg(dry)));
    QVERIFY2(std::abs(cost.liquidCost - liquid) < 1e-9,
             qPrintable(QStringLiteral("liquid %1, by hand %2").arg(cost.liquidCost).arg(liquid)));
    QVERIFY2(std::abs(cost.eggCost - eggs) < 1e-9, qPrintable(QStringLiteral("eggs %1, by hand %2").arg(cost.eggCost).arg(eggs)));
    QVERIFY2(std::abs(cost.totalCost - (dry + liquid + eggs)) < 1e-9, qPrintable(QString::number(cost.totalCost)));
    // The lines add up to the total: a sheet that prints them at these prices agrees with it.
    double lines = cost.eggCost;
    // unitPrices is read by the line's position in the mix, not by catalog index. At the kept
    // prices this adds 1.00 + 3.00 + 3.00 + 0.80 = 7.80.
    for (int i = 0; i < mix().size(); ++i)
        lines += cost.unitPrices.value(i) * mix().at(i).gramsPerKg;
    QVERIFY2(std::abs(lines - cost.totalCost) < 1e-9, qPrintable(QString::number(lines)));
}

void TestVersionCost::unpricedLineLeavesTheCostIncomplete_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<double>("krillToday");
    QTest::addColumn<double>("krillKept");
    // False: the kept prices have no line for the krill at all, as a version locked before it was added.
    QTest::addColumn<bool>("krillLineKept");
    // A price of 0.0 counts as no price. The draft must not borrow the 0.03 that was kept for the
    // krill.
    QTest::addRow("a draft whose row nobody priced") << false << 0.0 << 0.03 << true;
    QTest::addRow("a locked version that kept no price for it") << true << 0.03 << 0.0 << true;
    // Today's price is no price it was made at: the lock date would vouch for a line it never priced.
    QTest::addRow("a locked version whose kept prices lack the line") << true << 0.03 << 0.0 << false;
}

void TestVersionCost::unpricedLineLeavesTheCostIncomplete()
{
    QFETCH(bool, locked);
    QFETCH(double, krillToday);
    QFETCH(double, krillKept);
    QFETCH(bool, krillLineKept);
    QList<InventoryIngredientRow> rows = todaysStock();
    // Position 1 is the krill in todaysStock and in keptPrices alike; reordering either fixture
    // would put these prices on another ingredient.
    rows[1].costPerUnit = krillToday;
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    // A copy, so the edits below leave the static list as it is for the other tests.
    QList<RecipeCostLine> kept = keptPrices();
    kept[1].costPerUnit = krillKept;
    if (!krillLineKept)
        kept.removeAt(1);
    VersionPriceSource source;
    source.locked = locked;
    source.storedLines = &kept;
    // The same as today's egg price, so the eggs come to 4 × 0.30 = 1.20 whether the version is
    // locked or not.
    source.storedEggCostPerUnit = 0.30;
    const VersionCost cost = versionCost(mix(), 4.0, source, rows, lookup, 0.30);
    QVERIFY(!cost.complete);
    // What is known is kept apart from what is not: the krill adds nothing, the rest is there.
    const double fishmeal = locked ? 3.0 : 3.6;
    // Fishmeal is 300 × 0.010 = 3.00 when locked and 300 × 0.012 = 3.60 for the draft, so the
    // totals are 5.00 and 5.60.
    QVERIFY2(std::abs(cost.totalCost - (fishmeal + 0.8 + 1.2)) < 1e-9, qPrintable(QString::number(cost.totalCost)));
}

void TestVersionCost::wordsNameThePrices()
{
    // A fixed locale keeps the short date format from depending on the machine.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    VersionCost cost;
    // A cost left at its defaults already reads as priced today.
    QCOMPARE(versionCostPricesText(cost, english), QStringLiteral("at today's prices"));
    cost.prices = VersionCostPrices::Stored;
    cost.pricedAtUtc = QDateTime(QDate(2026, 11, 3), QTime(12, 0), Qt::UTC);
    // The text shows the local date, so the expected value goes through toLocalTime too and agrees
    // in whatever time zone the test runs.
    QCOMPARE(versionCostPricesText(cost, english),
             QStringLiteral("at the prices of %1").arg(english.toString(cost.pricedAtUtc.toLocalTime().date(),
                                                                         QLocale::ShortFormat)));
    cost.prices = VersionCostPrices::TodayNoneStored;
    // Only the beginning is fixed; the check after this one requires the text to say more than a
    // draft's does.
    QVERIFY2(versionCostPricesText(cost, english).startsWith(QStringLiteral("at today's prices")),
             qPrintable(versionCostPricesText(cost, english)));
    QVERIFY(versionCostPricesText(cost, english) != QStringLiteral("at today's prices"));
}

QTEST_GUILESS_MAIN(TestVersionCost)
#include "TestVersionCost.moc"
