/*
 * Checks the estimate of bait lift and density scores, from the mapping of one value to 0..100 up
 * to whole recipes and their change while soaking. Small ingredient tables are built in memory,
 * measured by tableRanges, and recipes are then scored against those ranges, so an expected score
 * depends on the extremes of the table as well as on the recipe. The later tests pass the same
 * kind of table to EggVolumeModel, which adds the soaking hours. Tables are built anew inside the
 * tests, so one test's edits do not reach another's entries.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/physics/BaitPhysics.h"
#include "analysis/eggs/EggVolumeModel.h"
#include "core/Recipe.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <cmath>
#include <limits>

using TestSupport::catalogLine;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// With hasDensity false the density is left unset, which the model treats differently from a
// stored 0.0: an unset one takes the default and stays out of the density range. Absorption and
// oil affinity travel in spareFactor1 and spareFactor2.
Ingredient entry(double lift, double density, double absorption = 0.0, double oilAffinity = 0.0,
                 bool hasDensity = true)
{
    Ingredient e;
    e.buoyancyFactor = lift;
    if (hasDensity)
        e.density.set(density);
    e.spareFactor1 = absorption;
    e.spareFactor2 = oilAffinity;
    return e;
}

// Lifts −1..1, densities 0.2..1.4.
BaitPhysics::PhysicsTable table()
{
    // The expected scores below rest on these extremes. Cork holds the highest lift and lowest
    // density, chalk the reverse, so changing either entry shifts the scale for the other tests.
    // Density 0.8 gives (0.8 − 0.2) / 1.2 × 100 = 50.
    BaitPhysics::PhysicsTable t;
    t.insert(QStringLiteral("cork_dust"), entry(1.0, 0.2, 0.1, 0.2));
    t.insert(QStringLiteral("calcium_carbonate"), entry(-1.0, 1.4));
    t.insert(QStringLiteral("semolina"), entry(0.0, 0.8, 1.0));
    return t;
}

// The comparison is strict and is false for NaN, so a score that is not a number fails the check
// instead of slipping through.
bool near(double a, double b, double tolerance = 1e-9)
{
    return qAbs(a - b) < tolerance;
}

} // namespace

class TestBaitPhysics : public QObject
{
    Q_OBJECT

private slots:
    void placeOnScale_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("expected");
        QTest::addRow("middle") << 5.0 << 0.0 << 10.0 << 50.0;
        QTest::addRow("above") << 12.0 << 0.0 << 10.0 << 100.0;
        QTest::addRow("below") << -1.0 << 0.0 << 10.0 << 0.0;
        // With low equal to high there is no width to divide by, so the value itself is taken as a
        // fraction: 0.3 becomes 30, and the limits 2 and 2 play no part.
        QTest::addRow("degenerate range uses the value") << 0.3 << 2.0 << 2.0 << 30.0;
        // NaN has no place on the scale and lands on the neutral middle, 50, so it cannot spread
        // into later scores.
        QTest::addRow("not finite") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 10.0 << 50.0;
    }

    void placeOnScale()
    {
        QFETCH(double, value);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, expected);
        const double actual = BaitPhysics::placeOnScale(value, low, high);
        QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("%1 != %2").arg(actual).arg(expected)));
    }

    void placePair()
    {
        PhysicsRanges ranges;
        ranges.liftMin = 0;
        ranges.liftMax = 1;
        ranges.densityMin = 0;
        ranges.densityMax = 1;
        ranges.liftRangeUsable = ranges.densityRangeUsable = true;
        BaitPhysicsEstimate e = BaitPhysics::placePhysicsPair(0.5, 0.5, ranges);
        QCOMPARE(e.balanceScore, 100.0);
        // The balance score drops as the two scores move apart. These numbers fit 100 − |lift −
        // density|: 80 and 20 differ by 60, which leaves 40, while equal scores give 100.
        e = BaitPhysics::placePhysicsPair(0.8, 0.2, ranges);
        QVN_COMPARE_NEAR(e.liftScore, 80, 1e-9);
        QVN_COMPARE_NEAR(e.densityScore, 20, 1e-9);
        QVN_COMPARE_NEAR(e.balanceScore, 40, 1e-9);

        // All-zero lifts are read as −1..1; the density range has no such rescue.
        ranges.liftMax = 0;
        // On −1..1 a lift of 0 scores 50. Density 0.3 on the empty range 0..0 falls under the
        // degenerate rule of placeOnScale and scores 30.
        ranges.densityMin = ranges.densityMax = 0;
        e = BaitPhysics::placePhysicsPair(0.0, 0.3, ranges);
        QCOMPARE(e.liftScore, 50.0);
        QVN_COMPARE_NEAR(e.densityScore, 30, 1e-9);

        // The flags outrank the limits: once a range is marked unusable its score is a neutral 50,
        // whatever value is passed in.
        ranges.liftRangeUsable = ranges.densityRangeUsable = false;
        e = BaitPhysics::placePhysicsPair(0.9, 0.9, ranges);
        QCOMPARE(e.liftScore, 50.0);
        QCOMPARE(e.densityScore, 50.0);
    }

    void ranges()
    {
        BaitPhysics::PhysicsTable t = table();
        // This entry has a lift but no density. Were its missing density read as 0.0, densityMin
        // would come out as 0 instead of 0.2.
        t.insert(QStringLiteral("mystery"), entry(0.2, 0.0, 0, 0, false));
        const PhysicsRanges r = BaitPhysics::tableRanges(&t);
        QCOMPARE(r.liftMin, -1.0);
        QCOMPARE(r.liftMax, 1.0);
        QCOMPARE(r.densityMin, 0.2);
        QCOMPARE(r.densityMax, 1.4);
        QVERIFY(r.liftRangeUsable && r.densityRangeUsable);
        // A null table and an empty one are both valid input and report unusable ranges, which
        // placePhysicsPair then turns into neutral scores.
        QVERIFY(!BaitPhysics::tableRanges(nullptr).liftRangeUsable);
        const BaitPhysics::PhysicsTable empty;
        QVERIFY(!BaitPhysics::tableRanges(&empty).densityRangeUsable);
    }

    // The ranges of the last table measured are remembered per thread: a
    // table edited in place must be measured again, a copy gives the same.
    void rangesFollowTableEdits_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<double>("liftMax");
        QTest::addColumn<double>("densityMin");
        QTest::addRow("the same table again") << 0 << 1.0 << 0.2;
        QTest::addRow("a copy of the table") << 1 << 1.0 << 0.2;
        QTest::addRow("entry added in place") << 2 << 3.0 << 0.2;
        QTest::addRow("entry's density changed in place") << 3 << 1.0 << 0.05;
        QTest::addRow("another table of the same size") << 4 << 0.5 << 0.8;
    }
    void rangesFollowTableEdits()
    {
        QFETCH(int, edit);
        QFETCH(double, liftMax);
        QFETCH(double, densityMin);
        BaitPhysics::PhysicsTable t = table();
        // This first call fills the remembered ranges. Without it the edits below would meet
        // nothing stale and the test would prove nothing.
        QCOMPARE(BaitPhysics::tableRanges(&t).liftMax, 1.0);
        BaitPhysics::PhysicsTable copy = t;
        BaitPhysics::PhysicsTable other;
        // Edit 0 has no case of its own: asked stays on the unedited table, which is simply
        // measured a second time.
        const BaitPhysics::PhysicsTable *asked = &t;
        switch (edit) {
        case 1:
            asked = &copy;
            break;
        case 2:
            t.insert(QStringLiteral("lift_powder"), entry(3.0, 0.4));
            break;
        case 3:
            // The table keeps its three entries here, so the entry count alone cannot reveal that
            // the remembered ranges are out of date.
            t[QStringLiteral("cork_dust")].density.set(0.05);
            break;
        case 4:
            // Three entries again, the same count as the table measured first, but with lifts
            // −0.5..0.5 and densities 0.8..1.0.
            other.insert(QStringLiteral("a"), entry(0.5, 0.8));
            other.insert(QStringLiteral("b"), entry(0.0, 0.9));
            other.insert(QStringLiteral("c"), entry(-0.5, 1.0));
            asked = &other;
            break;
        }
        const PhysicsRanges r = BaitPhysics::tableRanges(asked);
        QCOMPARE(r.liftMax, liftMax);
        QCOMPARE(r.densityMin, densityMin);
    }

    void estimates_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<double>("lift");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("balance");
        // A recipe without weight scores 0 throughout. That differs from the next row, where there
        // is weight but no known ingredient, and the scores are the neutral 50, 50 and 100.
        QTest::addRow("lines weigh nothing")
            << QList<RecipeLine>{catalogLine("cork_dust", "Cork Dust", 0)} << 0.0 << 0.0 << 0.0;
        QTest::addRow("nothing in the table")
            << QList<RecipeLine>{catalogLine("mystery", "Mystery", 100)} << 50.0 << 50.0 << 100.0;
        QTest::addRow("cork only") << QList<RecipeLine>{catalogLine("cork_dust", "Cork Dust", 100)} << 100.0 << 0.0
                                   << 0.0;
        // The averages are taken over matched grams: the 900 g of the unknown line are left out,
        // so lift stays at 100 and is not pulled towards the middle.
        QTest::addRow("unmatched lines do not dilute")
            << QList<RecipeLine>{catalogLine("cork_dust", "Cork Dust", 100), catalogLine("mystery", "Mystery", 900)}
            << 100.0 << 0.0 << 0.0;
        // Equal weights average to lift 0 and density (0.2 + 1.4) / 2 = 0.8, both in the middle of
        // their ranges, hence full balance.
        QTest::addRow("half cork half chalk") << QList<RecipeLine>{catalogLine("cork_dust", "Cork Dust", 500),
                                                                   catalogLine("calcium_carbonate", "Chalk", 500)}
                                              << 50.0 << 50.0 << 100.0;
        // A line whose id is not in the table counts as unmatched even though its name would fit
        // cork. The name is used when there is no id, as the last row shows.
        QTest::addRow("id wins over name")
            << QList<RecipeLine>{catalogLine("home_blend", "Cork Dust", 100)} << 50.0 << 50.0 << 100.0;
        QTest::addRow("name without id") << QList<RecipeLine>{recipeLine("Cork Dust", 100)} << 100.0 << 0.0 << 0.0;
    }

    void estimates()
    {
        QFETCH(QList<RecipeLine>, items);
        QFETCH(double, lift);
        QFETCH(double, density);
        QFETCH(double, balance);
        const BaitPhysics::PhysicsTable t = table();
        const BaitPhysicsEstimate e = BaitPhysics::estimate(recipeOf(items), &t);
        QVERIFY2(near(e.liftScore, lift) && near(e.densityScore, density) && near(e.balanceScore, balance),
                 qPrintable(QStringLiteral("%1/%2/%3").arg(e.liftScore).arg(e.densityScore).arg(e.balanceScore)));
    }

    void missingDensityUsesDefault()
    {
        BaitPhysics::PhysicsTable t;
        t.insert(QStringLiteral("foam"), entry(0.5, 0.0, 0, 0, false));
        PhysicsAggregates a;
        // The aggregate is written through the pointer, and the return value tells whether there
        // was anything to sum up. An empty recipe returns false, as the last check shows.
        QVERIFY(BaitPhysics::aggregate(recipeOf({catalogLine("foam", "Foam", 10)}), &t, &a));
        QCOMPARE(a.density, 0.6);
        QVERIFY(a.usesDefaults);
        QVERIFY(BaitPhysics::estimate(recipeOf({catalogLine("foam", "Foam", 10)}), &t).usesDefaults);
        QVERIFY(!BaitPhysics::aggregate(Recipe(), &t, &a));
    }

    void soakPreview()
    {
        const BaitPhysics::PhysicsTable t = table();
        // Cork: A 1, B 0.2, C 0.1, D 0.2: retention c = 0.85 − 0.045 + 0.03 = 0.835.
        const Recipe cork = recipeOf({catalogLine("cork_dust", "Cork Dust", 100)});
        BaitPhysicsEstimate e = EggVolumeModel::estimate(cork, &t, 0);
        QVERIFY2(near(e.liftScore, 97.5), qPrintable(QString::number(e.liftScore))); // 0.95 of lift 1 on −1..1
        // Retention falls from 1 towards c at a rate of 0.18 per hour. After 24 h it is about
        // 0.837, which on −1..1 is a lift score near 91.9.
        const double r24 = 1.0 - (1.0 - std::exp(-0.18 * 24)) * (1.0 - 0.835);
        // Density rises by at most 0.45 × absorption, at 0.2 per hour. For cork that is about 0.2
        // + 0.0446, a score near 3.7. Soaked values are still scored on the dry table's range
        // 0.2..1.4.
        const double b24 = 0.2 + 0.45 * 0.1 * (1.0 - std::exp(-0.2 * 24));
        e = EggVolumeModel::estimate(cork, &t, 24);
        QVN_COMPARE_NEAR(e.liftScore, (r24 + 1.0) / 2.0 * 100.0, 1e-9);
        QVN_COMPARE_NEAR(e.densityScore, (b24 - 0.2) / 1.2 * 100.0, 1e-9);
        // Negative hours count as 0; put into the exponentials they would otherwise make the
        // retention exceed 1.
        QCOMPARE(EggVolumeModel::estimate(cork, &t, -5).liftScore, EggVolumeModel::estimate(cork, &t, 0).liftScore);

        // Semolina absorbs fully: density rises by 0.45 × (1 − e^−4.8) at 24 h.
        const Recipe semolina = recipeOf({catalogLine("semolina", "Semolina", 100)});
        e = EggVolumeModel::estimate(semolina, &t, 24);
        const double soaked = 0.8 + 0.45 * (1.0 - std::exp(-4.8));
        QVN_COMPARE_NEAR(e.densityScore, (soaked - 0.2) / 1.2 * 100.0, 1e-9);

        // Soaking keeps the rules of the plain estimate: an empty recipe has balance 0, and one
        // with no known ingredient is neutral with balance 100.
        QCOMPARE(EggVolumeModel::estimate(Recipe(), &t, 24).balanceScore, 0.0);
        QCOMPARE(EggVolumeModel::estimate(recipeOf({catalogLine("mystery", "Mystery", 1)}), &t, 24).balanceScore,
                 100.0);
    }

    void liftFloor()
    {
        // A dense absorbent lifter: retention floor 0.25, but the 0.25 A floor only while B' ≤ 1.
        BaitPhysics::PhysicsTable t;
        t.insert(QStringLiteral("lifter"), entry(1.0, 0.9, 1.0));
        // The sinker is not in the recipe. It stretches the lift range to −1..1, which the
        // expected score below is calculated on.
        t.insert(QStringLiteral("sinker"), entry(-1.0, 2.0));
        const Recipe recipe = recipeOf({catalogLine("lifter", "Lifter", 100)});
        // At 100 h the decay term e^−18 is about 1.5e-8. That shifts the score by roughly 5e-7, so
        // the check below allows 1e-6 where other tests use 1e-9.
        const BaitPhysicsEstimate e = EggVolumeModel::estimate(recipe, &t, 100);
        // c = 0.85 − 0.45 − 0.105 = 0.295; r ≈ 0.295; B' = 1.35 > 1, so no floor: A' = 0.295.
        QVERIFY2(near(e.liftScore, (0.295 + 1.0) / 2.0 * 100.0, 1e-6), qPrintable(QString::number(e.liftScore)));
    }
};

QTEST_GUILESS_MAIN(TestBaitPhysics)
#include "TestBaitPhysics.moc"
