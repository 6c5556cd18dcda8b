/*
 * Fixes the values a freshly built AppSettings holds, and the rule that replaces an unusable egg
 * volume by the default of 55 ml. The fallback is tested by writing the raw field and reading it
 * back through effectiveEggLiquidMl(), so the stored number may be bad while the used one is not.
 */
#include "core/AppSettings.h"

#include <QtTest>

#include <limits>

class TestAppSettings : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void eggLiquidFallsBackWhenUnusable_data();
    void eggLiquidFallsBackWhenUnusable();
};

void TestAppSettings::defaults()
{
    const AppSettings s;
    QCOMPARE(s.theme, QStringLiteral("dark"));
    QCOMPARE(s.currency, QStringLiteral("EUR"));
    QCOMPARE(s.precision, 2);
    QCOMPARE(s.unitMode, QStringLiteral("metric"));
    QCOMPARE(s.language, QStringLiteral("system"));
    QCOMPARE(s.operatorName, QStringLiteral("Operator"));
    QCOMPARE(s.eggCostPerUnit, 0.25);
    QCOMPARE(s.eggLiquidMl, 55.0);
    QVERIFY(s.tooltipsEnabled);
    QVERIFY(s.showPrebuiltRecipes);
    QVERIFY(s.automaticallyUpdateSupplierPricesAtStartup);
    QVERIFY(s.automaticallyCheckForUpdates);
    QVERIFY(!s.inventoryCostPerKg);
    QVERIFY(!s.compareInfoSeen);
}

void TestAppSettings::eggLiquidFallsBackWhenUnusable_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("used");

    QTest::addRow("user value") << 48.0 << 48.0;
    QTest::addRow("small but positive") << 0.5 << 0.5;
    QTest::addRow("zero") << 0.0 << 55.0;
    // The bound is exclusive: exactly 1e-9 already counts as zero, while 0.5 above is kept.
    QTest::addRow("at threshold") << 1e-9 << 55.0;
    QTest::addRow("negative") << -10.0 << 55.0;
    QTest::addRow("nan") << std::numeric_limits<double>::quiet_NaN() << 55.0;
    // Infinity passes any "greater than" test, so it needs a finiteness check of its own.
    QTest::addRow("infinite") << std::numeric_limits<double>::infinity() << 55.0;
}

void TestAppSettings::eggLiquidFallsBackWhenUnusable()
{
    QFETCH(double, stored);
    QFETCH(double, used);

    AppSettings s;
    s.eggLiquidMl = stored;
    QCOMPARE(s.effectiveEggLiquidMl(), used);
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "TestAppSettings.moc"
