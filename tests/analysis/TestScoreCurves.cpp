/*
 * Checks the curves that map raw measures to scores, at their ends, at knots and between them, and
 * then the small helpers for saturation, soft caps and clamping. Each curve slot takes its rows
 * from the data slot of the same name plus "_data", so the two names must change together.
 */
#include "analysis/insights/ScoreCurves.h"
#include "support/NearCompare.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace RecipeInsightsService;

namespace {

// The tolerance is absolute, and a NaN on either side makes the comparison false, so a NaN result
// fails the check.
bool near(double a, double b, double tolerance = 1e-9)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

class TestScoreCurves : public QObject
{
    Q_OBJECT

private slots:
    void hardnessCurve_data();
    void hardnessCurve();
    void leakageCurve_data();
    void leakageCurve();
    void digestibilitySoftCap_data();
    void digestibilitySoftCap();
    void helpers();
};

void TestScoreCurves::hardnessCurve_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("expected");
    QTest::addRow("0") << 0.0 << 0.0;
    QTest::addRow("below 0") << -0.3 << 0.0;
    QTest::addRow("mid first segment") << 0.1 << 0.14;
    QTest::addRow("knot 0.2") << 0.2 << 0.28;
    // A straight line from 0.2 to 0.35 would give 0.64 here, so the curve bends once more between
    // those two points.
    QTest::addRow("0.3 between knots") << 0.3 << 0.695;
    QTest::addRow("knot 0.35") << 0.35 << 0.82;
    QTest::addRow("0.6") << 0.6 << 0.968;
    QTest::addRow("1") << 1.0 << 1.0;
    QTest::addRow("above 1") << 1.7 << 1.0;
}

void TestScoreCurves::hardnessCurve()
{
    QFETCH(double, raw);
    QFETCH(double, expected);
    // The qualifier is needed: this slot has the same name and would hide the function under test.
    const double actual = RecipeInsightsService::hardnessCurve(raw);
    QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("%1 vs %2").arg(actual).arg(expected)));
}

void TestScoreCurves::leakageCurve_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("expected");
    QTest::addRow("0") << 0.0 << 0.0;
    QTest::addRow("0.05") << 0.05 << 0.08;
    QTest::addRow("knot 0.3") << 0.3 << 0.44;
    // Written as an interpolation: 0.02 into a segment 0.07 wide that rises by 0.08 from 0.64,
    // about 0.6629.
    QTest::addRow("0.5") << 0.5 << 0.64 + 0.02 / 0.07 * 0.08;
    QTest::addRow("0.9") << 0.9 << 0.96;
    QTest::addRow("1") << 1.0 << 1.0;
}

void TestScoreCurves::leakageCurve()
{
    QFETCH(double, raw);
    QFETCH(double, expected);
    const double actual = RecipeInsightsService::leakageCurve(raw);
    QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("%1 vs %2").arg(actual).arg(expected)));
}

void TestScoreCurves::digestibilitySoftCap_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("expected");
    QTest::addRow("negative") << -0.2 << 0.0;
    QTest::addRow("below cap") << 0.5 << 0.5;
    // This row and the next fit a cap of 0.72 with 0.3 of the excess kept: 0.72 + 0.28 * 0.3 =
    // 0.804.
    QTest::addRow("1.0") << 1.0 << 0.804;
    QTest::addRow("1.35") << 1.35 << 0.909;
}

void TestScoreCurves::digestibilitySoftCap()
{
    QFETCH(double, raw);
    QFETCH(double, expected);
    QVN_COMPARE_NEAR(RecipeInsightsService::digestibilitySoftCap(raw), expected, 1e-9);
}

void TestScoreCurves::helpers()
{
    QCOMPARE(saturation(0.0, 0.8), 0.0);
    // Infinity gives 0 and not the upper limit of 1.
    QCOMPARE(saturation(std::numeric_limits<double>::infinity(), 0.8), 0.0);
    QVN_COMPARE_NEAR(saturation(0.9, 0.9), 0.5, 1e-9);
    // A negative half point is replaced by 0.000001, which keeps the divisor positive.
    QVN_COMPARE_NEAR(saturation(1.0, -3.0), 1.0 / 1.000001, 1e-9);
    QCOMPARE(softCap(0.1, 0.18), 0.1);
    // Above the cap, 0.35 of the excess remains: 0.18 + 0.07 = 0.25.
    QVN_COMPARE_NEAR(softCap(0.38, 0.18), 0.18 + 0.2 * 0.35, 1e-9);
    QCOMPARE(eggStructureContribution(4.0), 0.22);
    QCOMPARE(eggStructureContribution(7.0), 0.36);
    QCOMPARE(eggStructureContribution(-1.0), 0.0);
    QCOMPARE(eggStructureContribution(std::nan("")), 0.0);
    QCOMPARE(clampUnit(1.2), 1.0);
    // NaN passes through the clamp, unlike in the egg helper, which turns it into 0.
    QVERIFY(std::isnan(clampUnit(std::nan(""))));
}

QTEST_GUILESS_MAIN(TestScoreCurves)
#include "TestScoreCurves.moc"
