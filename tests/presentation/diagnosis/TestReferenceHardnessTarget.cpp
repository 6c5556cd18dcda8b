/*
 * Checks which reference profiles yield a hardness target and what that target holds. profileWith
 * builds a profile of two properties, a fixed buoyancy one and one shaped by the test, and each
 * test hands it to referenceHardnessTargetFromProfile. The rows of noTarget must give an empty
 * result, rangeTarget expects a range from two bounds, and pointTarget expects a point from a
 * preferred value alone. The tests share no state, so their order does not matter.
 */
#include "presentation/diagnosis/ReferenceHardnessTarget.h"
#include "core/ReferenceProfile.h"

#include <QTest>

#include <optional>

namespace {

using Bound = std::optional<double>;

ReferenceProfile profileWith(const QString &propertyId, ReferenceComparisonMode mode, Bound min, Bound max,
                             Bound preferred, double tolerance = 0.1)
{
    // Buoyancy stands first with both bounds set, so a lookup that took the first property instead
    // of matching the id would produce a 0.1 to 0.2 target and fail the tests.
    ReferenceTargetProperty buoyancy;
    buoyancy.propertyId = QStringLiteral("buoyancy");
    buoyancy.min = 0.1;
    buoyancy.max = 0.2;
    ReferenceTargetProperty property;
    property.propertyId = propertyId;
    property.comparisonMode = mode;
    property.min = min;
    property.max = max;
    property.preferred = preferred;
    property.tolerance = tolerance;
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("firm_winter");
    profile.displayName = QStringLiteral("Firm winter boilie");
    profile.targetProperties = {buoyancy, property};
    return profile;
}

} // namespace

class TestReferenceHardnessTarget : public QObject
{
    Q_OBJECT
private slots:
    void noTarget_data()
    {
        QTest::addColumn<QString>("propertyId");
        // The mode travels as an int and noTarget casts it back to the enum, so the rows depend on
        // the numeric values of the enumerators.
        QTest::addColumn<int>("mode");
        QTest::addColumn<Bound>("min");
        QTest::addColumn<Bound>("max");
        QTest::addColumn<Bound>("preferred");
        // Both bounds are usable here, so the capital H alone must prevent the match.
        QTest::addRow("other letter case") << "Hardness" << 0 << Bound(0.4) << Bound(0.7) << Bound();
        QTest::addRow("range with only a minimum") << "hardness" << 0 << Bound(0.4) << Bound() << Bound();
        QTest::addRow("prefer higher with one bound") << "hardness" << 1 << Bound(0.4) << Bound() << Bound();
        QTest::addRow("prefer lower with one bound") << "hardness" << 2 << Bound() << Bound(0.7) << Bound();
        QTest::addRow("minimum above maximum") << "hardness" << 0 << Bound(0.7) << Bound(0.4) << Bound();
    }
    void noTarget()
    {
        QFETCH(QString, propertyId);
        QFETCH(int, mode);
        QFETCH(Bound, min);
        QFETCH(Bound, max);
        QFETCH(Bound, preferred);
        const ReferenceProfile profile =
            profileWith(propertyId, static_cast<ReferenceComparisonMode>(mode), min, max, preferred);
        QVERIFY(!referenceHardnessTargetFromProfile(profile).has_value());
    }

    void rangeTarget()
    {
        // Both modes must give the same range: with 0.4 and 0.7 present, the preferred 0.55 does
        // not turn PreferNear into a point.
        for (ReferenceComparisonMode mode : {ReferenceComparisonMode::Range, ReferenceComparisonMode::PreferNear}) {
            const std::optional<MetricTarget> target = referenceHardnessTargetFromProfile(
                profileWith(QStringLiteral("hardness"), mode, 0.4, 0.7, 0.55));
            QVERIFY(target.has_value());
            QCOMPARE(int(target->kind), int(MetricScaleKind::Range));
            QCOMPARE(target->scaleMin, Bound(0.0));
            QCOMPARE(target->scaleMax, Bound(1.0));
            QCOMPARE(target->lower, Bound(0.4));
            QCOMPARE(target->upper, Bound(0.7));
            QCOMPARE(target->farMarginFraction, Bound(0.1));
            QVERIFY(!target->tolerance.has_value());
            QVERIFY(!target->farMargin.has_value());
            QCOMPARE(target->id, QStringLiteral("firm_winter"));
            QCOMPARE(target->sourceLabel, QStringLiteral("Firm winter boilie"));
        }
    }

    void pointTarget()
    {
        const std::optional<MetricTarget> target = referenceHardnessTargetFromProfile(
            profileWith(QStringLiteral("hardness"), ReferenceComparisonMode::PreferNear, Bound(), Bound(), 0.6));
        QVERIFY(target.has_value());
        QCOMPARE(int(target->kind), int(MetricScaleKind::Point));
        QCOMPARE(target->point, Bound(0.6));
        // The value is dereferenced next, and a failed QVERIFY returns from the test before that.
        // The expected 0.0150001 is not the 0.1 that profileWith stores as the property's
        // tolerance.
        QVERIFY(target->tolerance.has_value());
        QVERIFY2(qAbs(*target->tolerance - 0.0150001) < 1e-12,
                 qPrintable(QStringLiteral("%1 vs 0.0150001").arg(*target->tolerance, 0, 'g', 12)));
    }
};

QTEST_GUILESS_MAIN(TestReferenceHardnessTarget)
#include "TestReferenceHardnessTarget.moc"
