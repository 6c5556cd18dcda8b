/*
 * Checks the rules that judge a single pair of values: which tolerance applies, how far a value
 * lies from its target, whether it is inside, and which classification follows. Most cases go
 * through compare, which prepares a row the way compareValues needs it and hands the filled row
 * back. The tolerance and distance tests call their functions directly, so a wrong classification
 * can be traced to the step that caused it. Each table lists its columns in the order in which the
 * rows stream their values, and the two have to be changed together.
 */
#include "compare/IntelligentCompare.h"
#include "support/NearCompare.h"

#include <QtTest>

// The four types are table columns, and QTest stores them in a QVariant, which needs these
// declarations at global scope.
Q_DECLARE_METATYPE(IntelligentCompareClassification)
Q_DECLARE_METATYPE(IntelligentComparePreference)
Q_DECLARE_METATYPE(ReferenceComparisonMode)
Q_DECLARE_METATYPE(ReferenceTargetProperty)

namespace {

// The tolerance is a share, not an amount: 0.1 stands for a tenth of the preferred value or of the
// range's width.
ReferenceTargetProperty target(ReferenceComparisonMode mode, std::optional<double> min, std::optional<double> max,
                               std::optional<double> preferred, double tolerance = 0.1)
{
    ReferenceTargetProperty t;
    t.propertyId = QStringLiteral("protein");
    t.comparisonMode = mode;
    t.min = min;
    t.max = max;
    t.preferred = preferred;
    t.tolerance = tolerance;
    return t;
}

IntelligentComparePropertyComparison compare(const QString &id, double a, double b,
                                             const ReferenceTargetProperty *t = nullptr)
{
    IntelligentComparePropertyComparison row;
    row.propertyId = id;
    // Tolerance and comparable are set first because compareValues judges the difference by them;
    // it then fills in deltas, classification and, when a target is given, the distances.
    row.difference.tolerance = IntelligentCompare::toleranceFor(id, nullptr, t);
    row.difference.comparable = true;
    IntelligentCompare::compareValues(row, a, b, t, std::nullopt, std::nullopt);
    return row;
}

} // namespace

class TestIntelligentCompareClassification : public QObject
{
    Q_OBJECT

private slots:
    void withoutTarget_data();
    void withoutTarget();
    void withTarget_data();
    void withTarget();
    void toleranceFromTarget_data();
    void toleranceFromTarget();
    void distances_data();
    void distances();
    void relativeDeltaNeedsB();
};

void TestIntelligentCompareClassification::withoutTarget_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<IntelligentCompareClassification>("classification");
    QTest::addColumn<bool>("meaningful");
    using C = IntelligentCompareClassification;
    QTest::addRow("protein 20.3/20.0") << QStringLiteral("protein") << 20.3 << 20.0 << C::Equivalent << false;
    QTest::addRow("protein 21/20") << QStringLiteral("protein") << 21.0 << 20.0 << C::RecipeAHigher << true;
    QTest::addRow("cost 2.004/2.000") << QStringLiteral("cost") << 2.004 << 2.0 << C::Equivalent << false;
    QTest::addRow("cost 2.00/2.02") << QStringLiteral("cost") << 2.0 << 2.02 << C::RecipeBHigher << true;
    // Without a tolerance even a difference of 0.001 is meaningful.
    QTest::addRow("rolling hydration has no tolerance") << QStringLiteral("rolling_hydration") << 40.001 << 40.0
                                                        << C::RecipeAHigher << true;
    QTest::addRow("buoyancy 50.0/50.05") << QStringLiteral("buoyancy") << 50.0 << 50.05 << C::Equivalent << false;
    QTest::addRow("buoyancy 50/52") << QStringLiteral("buoyancy") << 50.0 << 52.0 << C::RecipeBHigher << true;
    QTest::addRow("attraction 50.0/50.9") << QStringLiteral("attraction") << 50.0 << 50.9 << C::Equivalent << false;
    // The other end of that rule: a difference of exactly 0 is not meaningful, tolerance or not.
    QTest::addRow("equal values, no tolerance") << QStringLiteral("amino_balance") << 0.7 << 0.7 << C::Equivalent
                                                << false;
}

void TestIntelligentCompareClassification::withoutTarget()
{
    QFETCH(QString, id);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(IntelligentCompareClassification, classification);
    QFETCH(bool, meaningful);
    const IntelligentComparePropertyComparison row = compare(id, a, b);
    QCOMPARE(row.classification, classification);
    QCOMPARE(row.difference.meaningful, meaningful);
    QVERIFY(!row.target);
    // The sign is part of the result: cost 2.00 against 2.02 gives -0.02, negative because B is
    // higher.
    QVN_COMPARE_NEAR(*row.difference.signedDelta, a - b, 1e-12);
}

void TestIntelligentCompareClassification::withTarget_data()
{
    QTest::addColumn<ReferenceComparisonMode>("mode");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<IntelligentCompareClassification>("classification");
    QTest::addColumn<IntelligentComparePreference>("preference");
    using C = IntelligentCompareClassification;
    using P = IntelligentComparePreference;
    // The range is 10 to 20 with a tolerance of 0.1, so differences up to about 1.0 count as
    // equal. Distances run from the nearer bound: 5 and 25 are both 5 away, 5 and 8 are 5 and 2
    // away.
    const auto range = ReferenceComparisonMode::Range;
    QTest::addRow("15/25 A closer") << range << 15.0 << 25.0 << C::RecipeACloserToTarget << P::RecipeA;
    QTest::addRow("5/25 opposite") << range << 5.0 << 25.0 << C::BothOutsideTargetOppositeDirections << P::Equal;
    QTest::addRow("5/8 same direction") << range << 5.0 << 8.0 << C::BothOutsideTargetSameDirection << P::RecipeB;
    // The difference of 0.01 is within the tolerance as well, so being inside on both sides has to
    // be tested before equivalence.
    QTest::addRow("12/12.01 both inside") << range << 12.0 << 12.01 << C::BothInsideTarget << P::Equal;
    // Both lie above the range, but the gap of 0.5 is below 1.0, so equivalence wins over the
    // shared direction. The preference ignores the tolerance and still picks A, 5.0 away against
    // 5.5.
    QTest::addRow("25/25.5 equivalent") << range << 25.0 << 25.5 << C::Equivalent << P::RecipeA;
    // Only B is inside although A's distance is smaller: the value inside is the closer one.
    QTest::addRow("prefer higher 8/12") << ReferenceComparisonMode::PreferHigher << 8.0 << 12.0
                                        << C::RecipeBCloserToTarget << P::RecipeA;
}

void TestIntelligentCompareClassification::withTarget()
{
    QFETCH(ReferenceComparisonMode, mode);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(IntelligentCompareClassification, classification);
    QFETCH(IntelligentComparePreference, preference);
    // PreferHigher gets a minimum of 10 and a preferred value of 15. For 8 and 12 this gives
    // distances of 2, up to the minimum, and 3, up to the preferred value. The preference follows
    // the distances and the classification follows being inside, so the two can name different
    // recipes.
    const ReferenceTargetProperty t = mode == ReferenceComparisonMode::Range
                                          ? target(mode, 10.0, 20.0, std::nullopt)
                                          : target(mode, 10.0, std::nullopt, 15.0);
    const IntelligentComparePropertyComparison row = compare(QStringLiteral("protein"), a, b, &t);
    QCOMPARE(row.classification, classification);
    QVERIFY(row.target && row.target->distance);
    QCOMPARE(row.target->distance->preference, preference);
    QCOMPARE(row.difference.tolerance.source, QStringLiteral("profile"));
}

void TestIntelligentCompareClassification::toleranceFromTarget_data()
{
    QTest::addColumn<ReferenceTargetProperty>("t");
    QTest::addColumn<bool>("hasAbsolute");
    QTest::addColumn<double>("absolute");
    // No preferred value, so the width counts: 0.1 of 20 - 10 is 1.0.
    QTest::addRow("range") << target(ReferenceComparisonMode::Range, 10.0, 20.0, std::nullopt) << true << 1.0;
    // The preferred value is the base: 0.1 of 15 is 1.5.
    QTest::addRow("preferred 15") << target(ReferenceComparisonMode::PreferHigher, 10.0, std::nullopt, 15.0) << true
                                  << 1.5;
    // A tenth of 0 would allow no difference at all, so the width of the range takes over and
    // gives 1.0.
    QTest::addRow("preferred 0 with range") << target(ReferenceComparisonMode::Range, 10.0, 20.0, 0.0) << true << 1.0;
    // Neither a preferred value nor a width exists, so no absolute tolerance results; the relative
    // one remains and the source is still the profile.
    QTest::addRow("minimum only") << target(ReferenceComparisonMode::Range, 10.0, std::nullopt, std::nullopt) << false
                                  << 0.0;
}

void TestIntelligentCompareClassification::toleranceFromTarget()
{
    QFETCH(ReferenceTargetProperty, t);
    QFETCH(bool, hasAbsolute);
    QFETCH(double, absolute);
    const IntelligentCompareTolerance tolerance = IntelligentCompare::toleranceFor(QStringLiteral("protein"), nullptr, &t);
    QCOMPARE(tolerance.source, QStringLiteral("profile"));
    QCOMPARE(tolerance.absoluteTolerance.has_value(), hasAbsolute);
    if (hasAbsolute)
        QVN_COMPARE_NEAR(*tolerance.absoluteTolerance, absolute, 1e-12);
    // The fallback of -1.0 turns an absent tolerance into a failed comparison instead of a read
    // from an empty optional.
    QVN_COMPARE_NEAR(tolerance.relativeTolerance.value_or(-1.0), 0.1, 1e-12);
    // Found in the profile when not given.
    ReferenceProfile profile;
    profile.targetProperties << t;
    QCOMPARE(IntelligentCompare::toleranceFor(QStringLiteral("protein"), &profile, nullptr).source,
             QStringLiteral("profile"));
    // The profile has a target for protein only, so fat falls back to the analytical tolerance,
    // and rolling_hydration, which has none, reports "none".
    QCOMPARE(IntelligentCompare::toleranceFor(QStringLiteral("fat"), &profile, nullptr).source,
             QStringLiteral("analytical"));
    QCOMPARE(IntelligentCompare::toleranceFor(QStringLiteral("rolling_hydration"), &profile, nullptr).source,
             QStringLiteral("none"));
}

void TestIntelligentCompareClassification::distances_data()
{
    QTest::addColumn<ReferenceTargetProperty>("t");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("inside");
    // Preferred 20, maximum 30. Up to the maximum the distance runs to the preferred value, so 25
    // gives 5; beyond it the distance runs to the maximum, so 35 gives 5 and not 15. Below the
    // preferred value it is 0.
    const auto lower = target(ReferenceComparisonMode::PreferLower, std::nullopt, 30.0, 20.0);
    QTest::addRow("prefer lower 25") << lower << 25.0 << 5.0 << true;
    QTest::addRow("prefer lower 35") << lower << 35.0 << 5.0 << false;
    QTest::addRow("prefer lower 18") << lower << 18.0 << 0.0 << true;
    // With a point but no bounds a value counts as inside even though it is 3 away.
    QTest::addRow("prefer near 47") << target(ReferenceComparisonMode::PreferNear, std::nullopt, std::nullopt, 50.0)
                                    << 47.0 << 3.0 << true;
    QTest::addRow("prefer near without point")
        << target(ReferenceComparisonMode::PreferNear, 10.0, 20.0, std::nullopt) << 22.0 << 2.0 << false;
    // Distance 0 does not by itself mean inside: without bounds 5.0 gives 0 and is not inside,
    // while the NaN row gives 0 and is.
    QTest::addRow("no bound") << target(ReferenceComparisonMode::Range, std::nullopt, std::nullopt, std::nullopt)
                              << 5.0 << 0.0 << false;
    QTest::addRow("not finite") << target(ReferenceComparisonMode::Range, 10.0, 20.0, std::nullopt)
                                << std::numeric_limits<double>::quiet_NaN() << 0.0 << true;
}

void TestIntelligentCompareClassification::distances()
{
    QFETCH(ReferenceTargetProperty, t);
    QFETCH(double, value);
    QFETCH(double, distance);
    QFETCH(bool, inside);
    QVN_COMPARE_NEAR(IntelligentCompare::targetDistance(value, t), distance, 1e-12);
    QCOMPARE(IntelligentCompare::isInsideTarget(value, t), inside);
}

void TestIntelligentCompareClassification::relativeDeltaNeedsB()
{
    // Only a minimum: no absolute tolerance, so the relative one decides, and it needs B.
    const ReferenceTargetProperty t = target(ReferenceComparisonMode::Range, 10.0, std::nullopt, std::nullopt, 0.5);
    // A relative delta divides by B, so with B at 0 there is none. No tolerance is left to apply,
    // and the difference of 0.1 counts as meaningful.
    const IntelligentComparePropertyComparison zeroB = compare(QStringLiteral("protein"), 0.1, 0.0, &t);
    QVERIFY(!zeroB.difference.relativeDelta);
    QVERIFY(zeroB.difference.meaningful);
    // (11 - 10) / 10 is 0.1, within the tolerance of 0.5. Dividing by A would give about 0.091, so
    // the check also settles which side is the base.
    const IntelligentComparePropertyComparison close = compare(QStringLiteral("protein"), 11.0, 10.0, &t);
    QVN_COMPARE_NEAR(*close.difference.relativeDelta, 0.1, 1e-12);
    QVERIFY(!close.difference.meaningful);
    // B equals the minimum of 10 exactly, so the bound itself belongs to the target.
    QCOMPARE(close.classification, IntelligentCompareClassification::BothInsideTarget);
}

QTEST_GUILESS_MAIN(TestIntelligentCompareClassification)
#include "TestIntelligentCompareClassification.moc"
