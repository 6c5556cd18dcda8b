/*
 * Comparisons of recipe A with recipe B are checked for attraction, cost, display score and
 * leakage, each with its own idea of what better means. The table describes each comparison as a
 * Case, run() sends it to the matching MetricComparison function, and policies() checks the
 * verdict, its wording, the stored values and their difference. B is judged relative to A
 * throughout, so the order of the two values matters. The later tests cover statuses, distances,
 * invalid targets and fallback labels that the table does not reach.
 */
#include "analysis/metrics/MetricComparison.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <cmath>
#include <limits>

// The enums are table columns, so they are declared to Qt's meta type system at global scope
// before addColumn uses them.
Q_DECLARE_METATYPE(MetricComparisonOutcome)
Q_DECLARE_METATYPE(MetricComparisonReason)

namespace {

// A plain double column cannot hold an empty optional, so NaN marks absence in inputs and expected
// values. NaN never equals itself, so it must be tested with std::isnan and not with ==.
const double kNone = std::numeric_limits<double>::quiet_NaN();

/** NaN stands for "no value" in the tables. */
std::optional<double> opt(double v)
{
    // Only NaN becomes empty. Infinity passes through as a value, which lets a row check that the
    // comparison itself rejects it.
    return std::isnan(v) ? std::nullopt : std::optional<double>(v);
}

/** The inputs of one comparison row. */
struct Case
{
    QString policy;
    double a = kNone;
    double b = kNone;
    BaitType typeA = BaitType::Boilie;
    BaitType typeB = BaitType::Boilie;
    // These flags are separate from the numbers: a row can supply a number and still declare it
    // missing, and the flag must win.
    bool hasA = true;
    bool hasB = true;
};

// The policy text picks the function. Attraction and cost ignore the bait types, while display
// score and leakage need both.
MetricComparison run(const Case &c)
{
    if (c.policy == QLatin1String("attraction"))
        return MetricComparison::compareCarpAttraction(opt(c.a), opt(c.b), c.hasA, c.hasB);
    // Cost takes a single flag for both recipes, so one incomplete recipe makes the whole
    // comparison incomplete.
    if (c.policy == QLatin1String("cost"))
        return MetricComparison::compareCostPerKg(opt(c.a), opt(c.b), c.hasA && c.hasB);
    if (c.policy == QLatin1String("display"))
        return MetricComparison::compareDisplayScore(opt(c.a), opt(c.b), c.typeA, c.typeB, c.hasA, c.hasB);
    // This is the fallthrough: any policy text not matched above is run as leakage, so a misspelt
    // name would test the wrong function.
    return MetricComparison::compareLeakage(opt(c.a), opt(c.b), c.typeA, c.typeB, c.hasA, c.hasB);
}

Case make(const char *policy, double a, double b, BaitType typeA = BaitType::Boilie,
          BaitType typeB = BaitType::Boilie, bool hasA = true, bool hasB = true)
{
    // The values fill Case in the order of its fields. Reordering fields of the same type there
    // would still compile but swap their meaning here.
    return {QString::fromLatin1(policy), a, b, typeA, typeB, hasA, hasB};
}

} // namespace

// Case lives in the unnamed namespace, but this macro must stand outside it, after the struct is
// complete.
Q_DECLARE_METATYPE(Case)

class TestMetricComparison : public QObject
{
    Q_OBJECT
private slots:
    void policies_data();
    void policies();
    void attractionIsNormalizedForJudgingOnly();
    void targetMetricWithoutPoint();
    void helpers();
};

// Each row gives one Case and then the expected result in column order. Boundary rows come in
// pairs, one just inside a tolerance and one just outside.
void TestMetricComparison::policies_data()
{
    QTest::addColumn<Case>("input");
    QTest::addColumn<MetricComparisonOutcome>("outcome");
    QTest::addColumn<MetricComparisonReason>("reason");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("explanation"); // empty: not checked
    QTest::addColumn<bool>("comparable");
    // The expected values also tell whether a number is kept when no verdict is possible. Some
    // rows keep the one that is present, others drop both.
    QTest::addColumn<double>("valueA"); // NaN: no value stored
    QTest::addColumn<double>("valueB");

    using O = MetricComparisonOutcome;
    using R = MetricComparisonReason;
    const BaitType W = BaitType::Wafter;

    // Values on the 100 scale are judged as 0.62 and 0.70 but stored as given, so 62 and 70 are
    // expected back.
    QTest::addRow("attraction 62 to 70 on the 100 scale")
        << make("attraction", 62, 70) << O::Better << R::HigherValuePreferred << "Better" << "" << true << 62.0 << 70.0;
    // The two differ by 0.0000004, below the tolerance, so B is not called better although it is
    // slightly higher.
    QTest::addRow("attraction within 1e-6") << make("attraction", 0.6200001, 0.6200005) << O::Equivalent
                                            << R::HigherValuePreferred << "Equivalent" << "" << true << 0.6200001
                                            << 0.6200005;
    // Up to 1.5 a value counts as a fraction and is limited to 1.0, so B at 0.7 is worse. Read as
    // a percentage, A would be 0.015 and the verdict would flip.
    QTest::addRow("attraction 1.5 read as a fraction") << make("attraction", 1.5, 0.7) << O::Worse
                                                       << R::HigherValuePreferred << "Worse" << "" << true << 1.5 << 0.7;
    // B has the number 0.6, but its flag is false, so the number is ignored and not stored.
    QTest::addRow("attraction, only A") << make("attraction", 0.5, 0.6, BaitType::Boilie, BaitType::Boilie, true, false)
                                        << O::InsufficientData << R::MissingValue << "Insufficient data"
                                        << "One or both values are missing; comparison is not available." << false
                                        << 0.5 << kNone;
    // Infinity counts as missing even though its flag is true. With both sides missing the outcome
    // is not applicable, whereas one missing side gives insufficient data.
    QTest::addRow("attraction, neither") << make("attraction", kNone, std::numeric_limits<double>::infinity())
                                         << O::NotApplicable << R::MissingValue << "Not applicable"
                                         << "Both values are missing for this metric." << false << kNone << kNone;

    // A difference of 0.004 is labelled equivalent and one of 0.010 in the next row is not. The
    // outcome stays informational and the reason still reads LowerCost, so equivalence shows only
    // in the label and explanation.
    QTest::addRow("cost 4.000 and 4.004")
        << make("cost", 4.000, 4.004) << O::Informational << R::LowerCost << "Equivalent"
        << "Cost per kilogram is equivalent. This is an economic difference, not a better-recipe judgment." << true
        << 4.0 << 4.004;
    QTest::addRow("cost 4.000 and 4.010") << make("cost", 4.000, 4.010) << O::Informational << R::HigherCost
                                          << "Higher cost"
                                          << "Recipe B costs more per kilogram. This does not mean it is a worse "
                                             "recipe."
                                          << true << 4.0 << 4.010;
    // With B cheaper by 0.010 the label changes but the outcome does not: a lower price is never
    // reported as a better recipe.
    QTest::addRow("cost 4.010 and 4.000") << make("cost", 4.010, 4.000) << O::Informational << R::LowerCost
                                          << "Lower cost" << "" << true << 4.010 << 4.0;
    // Both numbers are present, yet neither is stored, because a cost from incomplete data must
    // not be shown as a real one.
    QTest::addRow("cost incomplete") << make("cost", 4.0, 5.0, BaitType::Boilie, BaitType::Boilie, true, false)
                                     << O::InsufficientData << R::MissingValue << "Insufficient data"
                                     << "Cost comparison requires complete cost data for both recipes." << false
                                     << kNone << kNone;
    // Here the data are flagged complete and only the number for B is absent, so A keeps its 4.0.
    QTest::addRow("cost complete, B missing") << make("cost", 4.0, kNone) << O::InsufficientData << R::MissingValue
                                              << "Insufficient data" << "" << false << 4.0 << kNone;

    // The higher score earns no verdict across bait types. Both values are still stored, so the
    // difference of 10 remains available for display.
    QTest::addRow("display score across types")
        << make("display", 60, 70, BaitType::Boilie, BaitType::Popup) << O::Informational << R::DifferentRecipeTypes
        << "Different recipe types"
        << "Selected display scores represent different constructs across recipe types and are not directly "
           "comparable."
        << false << 60.0 << 70.0;
    // A difference of 0.05 still counts as equal, and 0.06 in the next row does not. This
    // tolerance is far wider than the one for attraction because scores are shown with few
    // decimals.
    QTest::addRow("display 71.00 and 71.05") << make("display", 71.00, 71.05) << O::Equivalent
                                             << R::HigherValuePreferred << "Equivalent"
                                             << "Values are equivalent within display precision." << true << 71.0
                                             << 71.05;
    QTest::addRow("display 71.00 and 71.06") << make("display", 71.00, 71.06) << O::Better << R::HigherValuePreferred
                                             << "Better" << "Recipe B has a higher selected display score." << true
                                             << 71.0 << 71.06;
    // Two wafters are compared in the same way as two boilies; what matters is that the types
    // match.
    QTest::addRow("display 71.06 and 71.00") << make("display", 71.06, 71.00, W, W) << O::Worse
                                             << R::HigherValuePreferred << "Worse"
                                             << "Recipe B has a lower selected display score." << true << 71.06 << 71.0;
    QTest::addRow("display, B flagged missing")
        << make("display", 71.0, 72.0, BaitType::Popup, BaitType::Popup, true, false) << O::InsufficientData
        << R::MissingValue << "Insufficient data" << "" << false << 71.0 << kNone;

    // For wafters the range is judged first. 0.30 lies below it and 0.40 inside, so B is better
    // because it entered, not because its leakage is higher.
    QTest::addRow("wafter leakage enters the range")
        << make("leakage", 0.30, 0.40, W, W) << O::Better << R::EnteredTargetRange << "Better"
        << "Recipe B entered the target range." << true << 0.30 << 0.40;
    QTest::addRow("wafter leakage leaves the range") << make("leakage", 0.40, 0.60, W, W) << O::Worse
                                                     << R::LeftTargetRange << "Worse"
                                                     << "Recipe B left the target range." << true << 0.40 << 0.60;
    // Both lie inside the range, so the distance to the point 0.44 decides: 0.08 on either side.
    // The two subtractions may differ in their last bits, so equality needs a tolerance.
    QTest::addRow("wafter leakage, same distance inside")
        << make("leakage", 0.36, 0.52, W, W) << O::Equivalent << R::SameTargetDistance << "Equivalent"
        << "Same distance to the target point." << true << 0.36 << 0.52;
    // Neither value is in the range, so the distance to 0.44 falls from 0.24 to 0.14 and B is
    // better.
    QTest::addRow("wafter leakage, both below") << make("leakage", 0.20, 0.30, W, W) << O::Better
                                                << R::CloserToTarget << "Better"
                                                << "Recipe B is closer to the target point (0.44)." << true << 0.20
                                                << 0.30;
    // The distance grows from 0.16 to 0.26. The reason is CloserToTarget for worse results too, so
    // the direction has to be read from the outcome.
    QTest::addRow("wafter leakage, both above, farther") << make("leakage", 0.60, 0.70, W, W) << O::Worse
                                                         << R::CloserToTarget << "Worse"
                                                         << "Recipe B is farther from the target point (0.44)." << true
                                                         << 0.60 << 0.70;
    // Boilies have no active leakage target, so the rise from 0.2 to 0.5 is reported without a
    // verdict and marked as not comparable.
    QTest::addRow("two boilies' leakage")
        << make("leakage", 0.2, 0.5) << O::Informational << R::InformationalMetric << "Informational"
        << "Leakage is informational for this recipe type because no approved target is active. Higher leakage is "
           "not treated as better."
        << false << 0.2 << 0.5;
    // Different types are reported as such even though one of them has a target; the wafter's
    // range is not applied to the boilie.
    QTest::addRow("boilie and wafter leakage")
        << make("leakage", 0.2, 0.5, BaitType::Boilie, W) << O::Informational << R::DifferentRecipeTypes
        << "Different recipe types"
        << "The recipes use different bait types, so leakage quality targets are not directly comparable." << false
        << 0.2 << 0.5;
    QTest::addRow("wafter leakage, A missing") << make("leakage", kNone, 0.5, W, W) << O::InsufficientData
                                               << R::MissingValue << "Insufficient data" << "" << false << kNone
                                               << 0.5;
}

void TestMetricComparison::policies()
{
    QFETCH(Case, input);
    QFETCH(MetricComparisonOutcome, outcome);
    QFETCH(MetricComparisonReason, reason);
    QFETCH(QString, label);
    QFETCH(QString, explanation);
    QFETCH(bool, comparable);
    QFETCH(double, valueA);
    QFETCH(double, valueB);

    // The outcome, reason and wording are checked separately because they can disagree on purpose,
    // as with costs that are equivalent but informational.
    const MetricComparison c = run(input);
    QCOMPARE(c.outcome, outcome);
    QCOMPARE(c.reason, reason);
    QCOMPARE(MetricComparison::outcomeLabelOf(c), label);
    if (!explanation.isEmpty())
        QCOMPARE(c.explanation, explanation);
    QCOMPARE(c.comparable, comparable);
    // Presence is compared before the values, so the optionals are read below only when they hold
    // something and NaN never enters a numeric comparison.
    QCOMPARE(c.valueA.has_value(), !std::isnan(valueA));
    QCOMPARE(c.valueB.has_value(), !std::isnan(valueB));
    if (c.valueA)
        QVN_COMPARE_NEAR(*c.valueA, valueA, 1e-12);
    if (c.valueB)
        QVN_COMPARE_NEAR(*c.valueB, valueB, 1e-12);
    // The difference is B minus A and exists whenever both values do, even if comparable is false.
    // Costs of 4.010 and 4.000 give -0.010.
    QCOMPARE(c.delta.has_value(), c.valueA.has_value() && c.valueB.has_value());
    if (c.delta)
        QVN_COMPARE_NEAR(*c.delta, valueB - valueA, 1e-12);
}

// Statuses and explanation must come from the normalized values: 62.0 has to get the same label as
// 0.62 evaluated directly. The table has already shown that the stored values stay on their own
// scale.
void TestMetricComparison::attractionIsNormalizedForJudgingOnly()
{
    const MetricComparison c = MetricComparison::compareCarpAttraction(62.0, 70.0, true, true);
    const MetricStatus a = MetricStatus::evaluateCarpAttraction(0.62, true, true);
    const MetricStatus b = MetricStatus::evaluateCarpAttraction(0.70, true, true);
    QCOMPARE(c.statusA.displayLabel, a.displayLabel);
    QCOMPARE(c.statusB.displayLabel, b.displayLabel);
    // The expected text is built from the evaluated labels, so rewording a status label does not
    // break this test.
    QCOMPARE(c.explanation,
             QStringLiteral("Higher predicted attraction score (%1 → %2).").arg(a.displayLabel, b.displayLabel));

    const MetricComparison leak = MetricComparison::compareLeakage(0.30, 0.40, BaitType::Wafter, BaitType::Wafter,
                                                                   true, true);
    QCOMPARE(leak.statusA.scaleKind, MetricScaleKind::Point);
    // These distances are measured to the range and not to the point: 0.30 is 0.045 below the
    // range, though 0.14 from the point 0.44. The fallback of -1 makes a missing distance fail
    // instead of reading an empty optional.
    QVN_COMPARE_NEAR(leak.distanceA.value_or(-1), 0.045, 1e-12);
    QVN_COMPARE_NEAR(leak.distanceB.value_or(-1), 0.0, 1e-12);
}

// Both values lie inside the valid range 0.3 to 0.6, but the target point is NaN. The comparison
// must then refuse a verdict instead of falling back to the range alone.
void TestMetricComparison::targetMetricWithoutPoint()
{
    const MetricComparison c = MetricComparison::compareTargetMetric(QStringLiteral("hardness"), 0.4, 0.5, kNone,
                                                                     0.3, 0.6, 1e-9);
    QCOMPARE(c.outcome, MetricComparisonOutcome::Informational);
    QCOMPARE(c.reason, MetricComparisonReason::UnsupportedPolicy);
    QCOMPARE(c.explanation, QStringLiteral("Invalid target point."));
    QCOMPARE(c.metricKey, QStringLiteral("hardness"));

    // NaN is passed directly here, without opt(), so the function itself has to turn it into an
    // absent value. With B absent there is no difference either, and an empty explanation is
    // replaced by a sentence built from the label.
    const MetricComparison plain = MetricComparison::informational(QStringLiteral("structure"), 50.0, kNone,
                                                                   QStringLiteral("Structure"), QString());
    QCOMPARE(plain.explanation, QStringLiteral("Structure difference is shown without a quality judgment."));
    QVERIFY(plain.valueA && !plain.valueB && !plain.delta);
}

void TestMetricComparison::helpers()
{
    // The bounds are given in reverse and must still work as 0.3 to 0.6, which puts 0.2 a distance
    // of 0.1 below. A value inside the range has distance 0.
    QVN_COMPARE_NEAR(MetricComparison::rangeDistance(0.2, 0.6, 0.3), 0.1, 1e-12);
    QVN_COMPARE_NEAR(MetricComparison::rangeDistance(0.4, 0.6, 0.3), 0.0, 1e-12);
    // An input that is not finite gives NaN and not 0, since 0 would claim that the target was
    // met.
    QVERIFY(std::isnan(MetricComparison::rangeDistance(kNone, 0.3, 0.6)));
    QVERIFY(std::isnan(MetricComparison::pointDistance(0.3, std::numeric_limits<double>::infinity())));
    // 1.5 is the last value read as a fraction and is cut to 1.0, while 1.6 is divided by 100. The
    // result therefore drops sharply at this limit, and negative input ends at 0.
    QVN_COMPARE_NEAR(MetricComparison::normalizeAttraction(1.5), 1.0, 1e-12);
    QVN_COMPARE_NEAR(MetricComparison::normalizeAttraction(1.6), 0.016, 1e-12);
    QVN_COMPARE_NEAR(MetricComparison::normalizeAttraction(-0.2), 0.0, 1e-12);
    // Numbers outside the enums fall back to the informational texts, so an unexpected value still
    // gives a readable label.
    QCOMPARE(MetricComparison::outcomeText(static_cast<MetricComparisonOutcome>(42)), QStringLiteral("Informational"));
    QCOMPARE(MetricComparison::reasonLabel(static_cast<MetricComparisonReason>(42)),
             QStringLiteral("Informational metric"));
    // Only the outcome is set, so the second check shows that a default-made comparison already
    // has a reason with a usable label.
    MetricComparison c;
    c.outcome = MetricComparisonOutcome::Mixed;
    QCOMPARE(MetricComparison::outcomeLabelOf(c), QStringLiteral("Mixed"));
    QCOMPARE(MetricComparison::reasonLabelOf(c), QStringLiteral("Informational metric"));
}

// The class above only declares its slots and their bodies follow it, so the generated moc code is
// included at the end, where the full class is known.
QTEST_GUILESS_MAIN(TestMetricComparison)
#include "TestMetricComparison.moc"
