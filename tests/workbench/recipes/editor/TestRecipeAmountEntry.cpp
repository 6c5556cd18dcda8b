#include "workbench/recipes/editor/RecipeAmountEntry.h"

#include "core/RecipeVersion.h"
#include "support/Builders.h"

#include <QtTest>

namespace {

/** Fish meal at 600 g/kg, egg powder at 100 g/kg, water at 200 g/kg; `row` 0 … 2. */
RecipeVersion amountEntryVersion(bool splitEggSystem)
{
    RecipeVersion version;
    version.massAccountingMode =
        splitEggSystem ? MassAccountingMode::BasePlusEggSystem : MassAccountingMode::LegacyUnified;
    version.items = {TestSupport::recipeLine(QStringLiteral("Fish Meal"), 600.0),
                     TestSupport::recipeLine(QStringLiteral("Whole Egg Powder"), 100.0),
                     TestSupport::recipeLine(QStringLiteral("Water"), 200.0, QStringLiteral("liquid"))};
    return version;
}

bool eggPowder(const RecipeLine &line)
{
    return line.name == QLatin1String("Whole Egg Powder");
}

} // namespace

class TestRecipeAmountEntry : public QObject
{
    Q_OBJECT

private slots:
    void baseMixTypes_data();
    void baseMixTypes();
    void typedAmount_data();
    void typedAmount();
    void aLiquidPercentNeedsNoBaseMix();
    void refusedNumbers_data();
    void refusedNumbers();
    void shownDecimals_data();
    void shownDecimals();
};

void TestRecipeAmountEntry::baseMixTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("counts");
    QTest::addRow("empty") << QString() << true;
    QTest::addRow("dry") << QStringLiteral("dry") << true;
    QTest::addRow("flavour") << QStringLiteral("flavour") << true;
    QTest::addRow("liquid") << QStringLiteral("liquid") << false;
    // The word a file holds is read as its kind, in any case and trimmed.
    QTest::addRow("other case") << QStringLiteral("Dry") << true;
    QTest::addRow("spaces") << QStringLiteral(" dry") << true;
}

void TestRecipeAmountEntry::baseMixTypes()
{
    QFETCH(QString, type);
    QFETCH(bool, counts);
    QCOMPARE(RecipeAmountEntry::countsTowardBaseMix(recipeLineTypeFromWord(type)), counts);
}

void TestRecipeAmountEntry::typedAmount_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("typed");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("grams");
    QTest::addColumn<bool>("capped");
    QTest::addColumn<double>("allowed");
    QTest::addRow("batch amount at twice the kilogram") << false << 0 << 1000.0 << false << 2.0 << 500.0 << false
                                                        << 100.0;
    // The kilogram a line may hold is per kg of dry mix: a 3 kg batch takes 1,500 g of fish meal.
    QTest::addRow("batch amount over a kilogram is within it per kg") << false << 0 << 1500.0 << false << 3.0 << 500.0
                                                                      << false << 100.0;
    QTest::addRow("batch amount without a scale") << false << 0 << 700.0 << false << 0.0 << 700.0 << false << 100.0;
    QTest::addRow("percent within room") << false << 0 << 50.0 << true << 1.0 << 500.0 << false << 90.0;
    // Egg powder (10 %) counts toward the Base Mix when the egg system is not split off.
    QTest::addRow("percent over room is capped") << false << 0 << 95.0 << true << 1.0 << 900.0 << true << 90.0;
    QTest::addRow("split egg system leaves room") << true << 0 << 95.0 << true << 1.0 << 950.0 << false << 100.0;
    QTest::addRow("over 100 is held to 100 first") << false << 1 << 150.0 << true << 1.0 << 400.0 << true << 40.0;
    QTest::addRow("egg solids are not capped") << true << 1 << 80.0 << true << 1.0 << 800.0 << false << 100.0;
    // Water is a percent of the column's one base, the kilogram of dry mix, whatever the Base Mix weighs
    // (700 g/kg combined, 600 g/kg with the egg powder split off).
    QTest::addRow("liquid percent of the kilogram") << false << 2 << 10.0 << true << 1.0 << 100.0 << false << 100.0;
    QTest::addRow("liquid percent, egg system split") << true << 2 << 10.0 << true << 1.0 << 100.0 << false << 100.0;
    // A flavour's 0.125 g per kg was stored as 0.13: in a 10 kg batch 1.3 g instead of 1.25 g.
    QTest::addRow("a thousandth is kept") << false << 0 << 0.125 << false << 1.0 << 0.125 << false << 100.0;
    QTest::addRow("1.25 g of a 10 kg batch") << false << 0 << 1.25 << false << 10.0 << 0.125 << false << 100.0;
    // The cell shows thousandths: a finer digit typed would be stored but never seen.
    QTest::addRow("a fourth decimal goes to the thousandth") << false << 0 << 10.0464 << false << 1.0 << 10.046
                                                            << false << 100.0;
    QTest::addRow("the batch amount is rounded, not g/kg") << false << 0 << 10.0464 << false << 2.0 << 5.023 << false
                                                          << 100.0;
    QTest::addRow("a percent to its thousandth") << false << 0 << 12.3444 << true << 1.0 << 123.44 << false << 90.0;
}

void TestRecipeAmountEntry::typedAmount()
{
    QFETCH(bool, split);
    QFETCH(int, row);
    QFETCH(double, typed);
    QFETCH(bool, percent);
    QFETCH(double, scale);
    QFETCH(double, grams);
    QFETCH(bool, capped);
    QFETCH(double, allowed);
    const RecipeAmountEntry::Result result =
        RecipeAmountEntry::gramsForTypedAmount(amountEntryVersion(split), row, typed, percent, scale, eggPowder);
    QVERIFY(result.accepted);
    QVERIFY2(qAbs(result.gramsPerKg - grams) < 1e-9,
             qPrintable(QStringLiteral("%1 g/kg, expected %2").arg(result.gramsPerKg).arg(grams)));
    QCOMPARE(result.capped, capped);
    QVERIFY2(qAbs(result.allowedPercent - allowed) < 1e-9,
             qPrintable(QStringLiteral("%1 %, expected %2").arg(result.allowedPercent).arg(allowed)));
}

void TestRecipeAmountEntry::aLiquidPercentNeedsNoBaseMix()
{
    RecipeVersion version = amountEntryVersion(true);
    version.items.removeFirst();
    // Only egg powder is left and it is split off: the water is still a percent of the kilogram.
    QCOMPARE(RecipeAmountEntry::baseMixMass(version, eggPowder), 0.0);
    const RecipeAmountEntry::Result result = RecipeAmountEntry::gramsForTypedAmount(version, 1, 10.0, true, 1.0, eggPowder);
    QVERIFY(result.accepted);
    QCOMPARE(result.gramsPerKg, 100.0);
    QCOMPARE(RecipeAmountEntry::percentOfKilogram(version.items.at(1)), 20.0);
}

void TestRecipeAmountEntry::refusedNumbers_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("refusal");
    const int negative = int(RecipeAmountEntry::Refusal::Negative);
    const int notFinite = int(RecipeAmountEntry::Refusal::NotFinite);
    QTest::addRow("-5 g") << -5.0 << false << 0 << negative;
    QTest::addRow("-5 percent, not turned into 0") << -5.0 << true << 0 << negative;
    QTest::addRow("-5 percent of the Base Mix for water") << -5.0 << true << 2 << negative;
    QTest::addRow("a hair below zero") << -0.0001 << false << 0 << negative;
    QTest::addRow("infinity") << qInf() << false << 0 << notFinite;
    QTest::addRow("not a number") << qQNaN() << true << 0 << notFinite;
    const int overMaximum = int(RecipeAmountEntry::Refusal::AboveLineMaximum);
    QTest::addRow("a dry line over the kilogram") << 1000.01 << false << 0 << overMaximum;
    QTest::addRow("water over 1000 ml per kg") << 1000.01 << false << 2 << overMaximum;
    // 200 % of the 700 g Base Mix is 1,400 ml per kg.
    QTest::addRow("water as a percent over 1000 ml per kg") << 200.0 << true << 2 << overMaximum;
}

void TestRecipeAmountEntry::refusedNumbers()
{
    QFETCH(double, typed);
    QFETCH(bool, percent);
    QFETCH(int, row);
    QFETCH(int, refusal);
    const RecipeAmountEntry::Result result =
        RecipeAmountEntry::gramsForTypedAmount(amountEntryVersion(false), row, typed, percent, 1.0, eggPowder);
    QVERIFY(!result.accepted);
    QCOMPARE(int(result.refusal), refusal);
    // Zero is an amount like any other: a line may be emptied.
    QVERIFY(RecipeAmountEntry::gramsForTypedAmount(amountEntryVersion(false), row, 0.0, percent, 1.0, eggPowder)
                .accepted);
}

void TestRecipeAmountEntry::shownDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addRow("whole grams") << 40.0 << 1;
    QTest::addRow("a tenth") << 12.5 << 1;
    QTest::addRow("a stored hundredth is shown") << 10.04 << 2;
    QTest::addRow("a stored thousandth is shown") << 0.125 << 3;
    QTest::addRow("float noise under a thousandth") << 10.0000001 << 1;
    QTest::addRow("a hundredth from float noise") << 10.039999999 << 2;
    QTest::addRow("a thousandth from float noise") << 0.12499999999 << 3;
    QTest::addRow("below zero alike") << -3.25 << 2;
}

void TestRecipeAmountEntry::shownDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QCOMPARE(RecipeAmountEntry::amountDecimals(value), decimals);
}

QTEST_GUILESS_MAIN(TestRecipeAmountEntry)
#include "TestRecipeAmountEntry.moc"
