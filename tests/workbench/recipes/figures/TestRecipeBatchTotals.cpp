#include "workbench/recipes/figures/RecipeBatchTotals.h"

#include "inventory/RecipeIngredientResolution.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

/** A dough of 1000 g dry mix, 80 ml of liquid lines, six eggs and 50 ml of water per kilogram. */
Recipe dough()
{
    return TestSupport::recipeOf({TestSupport::recipeLine(QStringLiteral("Semolina"), 600.0),
                                  TestSupport::recipeLine(QStringLiteral("Fishmeal"), 400.0),
                                  TestSupport::recipeLine(QStringLiteral("Liquid liver"), 80.0,
                                                          QStringLiteral("liquid"))},
                                 6.0, 50.0);
}

struct Fixture
{
    AppSettings settings;
    QList<InventoryIngredientRow> rows;
    mutable InventoryRowLookup lookup;

    /**
     * The dough's stock: 600 g semolina at 0.002 a gram, 400 g fishmeal at 0.003 and 80 ml liver at
     * 0.00375 make 2.70 a kilogram, and six eggs at 0.25 another 1.50; unpriced, the liver has no cost.
     */
    explicit Fixture(bool priced = true)
    {
        settings.eggCostPerUnit = 0.25;
        rows = {TestSupport::pricedStockRow(QStringLiteral("Semolina"), 0.002),
                TestSupport::pricedStockRow(QStringLiteral("Fishmeal"), 0.003),
                TestSupport::pricedStockRow(QStringLiteral("Liquid liver"), priced ? 0.00375 : 0.0, QStringLiteral("liquid"))};
        lookup.rebuild(rows);
    }

    RecipeBatchTotals totals(const Recipe &recipe, double dry, double nonDry, double factor) const
    {
        RecipeBatchTotalsInput input;
        input.recipe = &recipe;
        input.settings = &settings;
        input.inventoryRows = &rows;
        input.lookup = &lookup;
        input.dryMass_gPerKg = dry;
        input.nonDryMass_gPerKg = nonDry;
        input.eggLiquid_mlPerKg = recipe.eggsPerKg * settings.effectiveEggLiquidMl();
        input.scaleFactor = factor;
        return buildRecipeBatchTotals(input);
    }
};

} // namespace

class TestRecipeBatchTotals : public QObject
{
    Q_OBJECT

private slots:
    void scalesEveryFigure_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("priced");
        QTest::addRow("base batch, priced") << 1.0 << true;
        QTest::addRow("2.5 kg batch, priced") << 2.5 << true;
        QTest::addRow("half batch, not priced") << 0.5 << false;
    }

    void scalesEveryFigure()
    {
        QFETCH(double, factor);
        QFETCH(bool, priced);
        const Fixture fixture(priced);
        const Recipe recipe = dough();

        const RecipeBatchTotals base = fixture.totals(recipe, 1000.0, 80.0, 1.0);
        const RecipeBatchTotals batch = fixture.totals(recipe, 1000.0, 80.0, factor);
        QVERIFY(base.dryingEstimated);
        QVERIFY(batch.dryingEstimated);
        QVN_COMPARE_NEAR(batch.dryMass_g, 1000.0 * factor, 1e-9);
        QVN_COMPARE_NEAR(batch.liquidMass_ml, 80.0 * factor, 1e-9);
        QVN_COMPARE_NEAR(batch.eggs, 6.0 * factor, 1e-9);
        QVN_COMPARE_NEAR(batch.extraWater_ml, 50.0 * factor, 1e-9);
        // The dough and the dried bait grow with the batch; drying loses water.
        QVN_COMPARE_NEAR(batch.wetDough_g, base.wetDough_g * factor, 1e-6);
        QVN_COMPARE_NEAR(batch.finishedBait_g, base.finishedBait_g * factor, 1e-6);
        QVERIFY2(batch.finishedBait_g < batch.wetDough_g,
                 qPrintable(QStringLiteral("%1 vs %2").arg(batch.finishedBait_g).arg(batch.wetDough_g)));
        QVN_COMPARE_NEAR(batch.yield_pct, 100.0 * batch.finishedBait_g / batch.wetDough_g, 1e-6);

        QCOMPARE(batch.costComplete, priced);
        QCOMPARE(batch.costPerKilogram, factor == 1.0);
        QVN_COMPARE_NEAR(batch.cost, priced ? 4.2 * factor : 0.0, 1e-9);
    }

    // Water alone has no dry matter to dry: the finished bait shows the wet dough, and there is no yield.
    void withoutDryMatterTheFinishedBaitIsTheDough()
    {
        const Fixture fixture;
        const Recipe water = TestSupport::recipeOf({}, 0.0, 120.0);
        const RecipeBatchTotals totals = fixture.totals(water, 0.0, 0.0, 2.0);
        QVERIFY(!totals.dryingEstimated);
        QVERIFY(totals.wetDough_g > 0.0);
        QVN_COMPARE_NEAR(totals.finishedBait_g, totals.wetDough_g, 1e-9);
        QCOMPARE(totals.yield_pct, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestRecipeBatchTotals)
#include "TestRecipeBatchTotals.moc"
