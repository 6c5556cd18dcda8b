/*
 * Covers the rules that come before a verdict: when a MetricTarget is valid, and how it is cut
 * into segments of a bar from 0 to 1. It also tests the builders for statuses that carry no rating
 * of a value, and the mapping from confidence levels to bands. The helpers build targets without
 * checking them, so that invalid ones can be passed on; targetBandSegments answers those with an
 * empty list. Segment lists are flattened by describe and compared as one string.
 */
#include "analysis/metrics/MetricStatus.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(MetricTarget)

namespace {

// The bounds are not ordered or checked; the segments test relies on this to pass 0.6 and 0.4 in
// the wrong order.
MetricTarget rangeTarget(double lower, double upper)
{
    MetricTarget t;
    t.kind = MetricScaleKind::Range;
    t.lower = lower;
    t.upper = upper;
    return t;
}

// Tolerance is left at its default, which works out as 0.05 of the scale length in the segment
// rows.
MetricTarget pointTarget(double point, double min = 0.0, double max = 1.0)
{
    MetricTarget t;
    t.kind = MetricScaleKind::Point;
    t.point = point;
    t.scaleMin = min;
    t.scaleMax = max;
    return t;
}

// One string per list lets a failure print the whole layout at once. Four decimals hide rounding
// noise in sums such as 0.60 + 0.02, and an empty list becomes an empty string.
QString describe(const MetricBandSegments &segments)
{
    QStringList parts;
    for (const MetricBandSegment &s : segments)
        parts << QStringLiteral("%1-%2:%3:%4").arg(s.start, 0, 'f', 4).arg(s.end, 0, 'f', 4).arg(s.band).arg(s.label);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestMetricTargets : public QObject
{
    Q_OBJECT
private slots:
    // Zero tolerance is a legal, exact target, whereas a range with equal bounds is not. Negative
    // margins and NaN are refused as well.
    void validity_data()
    {
        QTest::addColumn<MetricTarget>("target");
        QTest::addColumn<bool>("valid");
        MetricTarget zeroTolerance = pointTarget(0.5);
        zeroTolerance.tolerance = 0.0;
        MetricTarget negativeTolerance = pointTarget(0.5);
        negativeTolerance.tolerance = -0.1;
        MetricTarget nanPoint = pointTarget(std::numeric_limits<double>::quiet_NaN());
        // Borders are expressed as fractions of the scale length, and a length of zero leaves
        // nothing to divide by.
        MetricTarget flatScale = pointTarget(0.5, 2.0, 2.0);
        // Built by hand because pointTarget would overwrite scaleMin and scaleMax, and the
        // defaults of these fields are what this row is about.
        MetricTarget defaultScale;
        defaultScale.kind = MetricScaleKind::Point;
        defaultScale.point = 0.5;
        MetricTarget scoreKind = rangeTarget(0.2, 0.4);
        // The bounds remain good, so the kind alone makes this target invalid.
        scoreKind.kind = MetricScaleKind::Score;
        MetricTarget negativeFar = rangeTarget(0.2, 0.4);
        negativeFar.farMarginFraction = -0.1;
        QTest::addRow("tolerance 0") << zeroTolerance << true;
        QTest::addRow("negative tolerance") << negativeTolerance << false;
        QTest::addRow("NaN point") << nanPoint << false;
        QTest::addRow("max equals min") << flatScale << false;
        QTest::addRow("point on the default scale") << defaultScale << true;
        QTest::addRow("upper equals lower") << rangeTarget(0.4, 0.4) << false;
        QTest::addRow("range") << rangeTarget(0.4, 0.6) << true;
        QTest::addRow("kind score") << scoreKind << false;
        QTest::addRow("negative far fraction") << negativeFar << false;
    }
    void validity()
    {
        QFETCH(MetricTarget, target);
        QFETCH(bool, valid);
        QCOMPARE(MetricTarget::isValid(target), valid);
    }

    // A range of 0.40 to 0.60 is 0.20 wide; a tenth of that, 0.02, forms the zones next to it,
    // giving 0.38 and 0.62. A point uses its tolerance twice: 0.05 for the target zone and another
    // 0.05 for the zone beside it. Segment bands are one lower than the status bands from
    // evaluateHardness outside the target: 1 beside it and 0 far away.
    void segments_data()
    {
        QTest::addColumn<MetricTarget>("target");
        QTest::addColumn<QString>("expected");
        QTest::addRow("range 0.40-0.60")
            << rangeTarget(0.40, 0.60)
            << "0.0000-0.3800:0:FarBelowTarget 0.3800-0.4000:1:BelowTarget 0.4000-0.6000:3:WithinTarget "
               "0.6000-0.6200:1:AboveTarget 0.6200-1.0000:0:FarAboveTarget";
        QTest::addRow("point 0.5 default tolerance")
            << pointTarget(0.5)
            << "0.0000-0.4000:0:FarBelowTarget 0.4000-0.4500:1:BelowTarget 0.4500-0.5500:3:WithinTarget "
               "0.5500-0.6000:1:AboveTarget 0.6000-1.0000:0:FarAboveTarget";
        // Nothing lies below the minimum, so both lower zones are dropped instead of being kept
        // with zero width, and the bar starts within the target.
        QTest::addRow("point at the scale minimum")
            << pointTarget(0.0)
            << "0.0000-0.0500:3:WithinTarget 0.0500-0.1000:1:AboveTarget 0.1000-1.0000:0:FarAboveTarget";
        // Same text as for 0.5 on the default scale, since 45 of 100 becomes 0.45.
        QTest::addRow("point 50 on 0..100")
            << pointTarget(50.0, 0.0, 100.0)
            << "0.0000-0.4000:0:FarBelowTarget 0.4000-0.4500:1:BelowTarget 0.4500-0.5500:3:WithinTarget "
               "0.5500-0.6000:1:AboveTarget 0.6000-1.0000:0:FarAboveTarget";
        QTest::addRow("invalid target") << rangeTarget(0.6, 0.4) << "";
    }
    void segments()
    {
        QFETCH(MetricTarget, target);
        QFETCH(QString, expected);
        const MetricBandSegments segments = MetricStatus::targetBandSegments(target);
        QCOMPARE(describe(segments), expected);
        // The check avoids calling last() on the empty list of an invalid target.
        if (!segments.isEmpty())
            QCOMPARE(segments.last().end, 1.0);
    }

    // Missing data keeps its indicator, while Unknown and Not applicable lose it. With scale kind
    // None this flag is not the full answer: hasIndicator also asks for bands of its own.
    void fromBand_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("indicator");
        QTest::addColumn<QString>("label");
        QTest::addRow("insufficient data keeps the indicator") << 7 << true << "Insufficient data";
        QTest::addRow("unknown") << 8 << false << "Unknown";
        QTest::addRow("not applicable") << 9 << false << "Not applicable";
        QTest::addRow("good") << 3 << true << "Good";
    }
    void fromBand()
    {
        QFETCH(int, band);
        QFETCH(bool, indicator);
        QFETCH(QString, label);
        const MetricStatus s = MetricStatus::fromBand(6, static_cast<MetricStatusBand>(band), QStringLiteral("why"));
        QCOMPARE(s.showIndicator, indicator);
        QCOMPARE(s.bandLabel, label);
        QCOMPARE(s.explanation, QStringLiteral("why"));
        QCOMPARE(s.scaleKind, MetricScaleKind::None);
        QVERIFY(!s.hasMarker);
    }

    // The marker position is clamped, so 1.4 ends up at 1.0. A marker needs both the flag and a
    // real number: 0.3 without the flag and NaN with it give none.
    void informationalMagnitude_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<double>("position");
        QTest::addRow("value above the scale") << 1.4 << true << true << 1.0;
        QTest::addRow("value inside") << 0.3 << true << true << 0.3;
        QTest::addRow("flag not set") << 0.3 << false << false << 0.0;
        QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true << false << 0.0;
    }
    void informationalMagnitude()
    {
        QFETCH(double, value);
        QFETCH(bool, hasValue);
        QFETCH(bool, marker);
        QFETCH(double, position);
        const MetricStatus s = MetricStatus::informationalMagnitude(6, value, hasValue, QStringLiteral("Hardness"),
                                                                    QStringLiteral("Firm"), QStringLiteral("x"));
        QCOMPARE(s.band, MetricStatusBand::Informational);
        QCOMPARE(MetricStatus::statusText(s), QStringLiteral("Firm"));
        // The marker can be present while the indicator is off, so the two must be read
        // separately.
        QVERIFY(!s.showIndicator);
        QCOMPARE(s.hasMarker, marker);
        QCOMPARE(s.markerPosition.has_value(), marker);
        if (marker)
            QCOMPARE(*s.markerPosition, position);
    }

    // Levels 2 and 3 both map to band 2, so a level cannot be recovered from its band. Level 4
    // maps to the low confidence band and not to Weak or Critical. Each range includes its lower
    // border, and an unlisted number such as 11 gives band 8 and the text "unknown".
    void confidenceLevelBands_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("range");
        QTest::addRow("very high") << 0 << 4 << "Current range: 0.90 to 1.00";
        QTest::addRow("high") << 1 << 3 << "Current range: 0.75 to below 0.90";
        QTest::addRow("moderate") << 2 << 2 << "Current range: 0.55 to below 0.75";
        QTest::addRow("limited is acceptable") << 3 << 2 << "Current range: 0.30 to below 0.55";
        QTest::addRow("low") << 4 << 6 << "Current range: 0.00 to below 0.30";
        QTest::addRow("not applicable") << 5 << 9 << "Current range: not applicable";
        QTest::addRow("out of range") << 11 << 8 << "Current range: unknown";
    }
    void confidenceLevelBands()
    {
        QFETCH(int, level);
        QFETCH(int, band);
        QFETCH(QString, range);
        const auto l = static_cast<RecipeConfidenceLevel>(level);
        QCOMPARE(int(MetricStatus::bandForConfidenceLevel(l)), band);
        QCOMPARE(MetricStatus::confidenceRangeText(l), range);
    }
};

QTEST_GUILESS_MAIN(TestMetricTargets)
#include "TestMetricTargets.moc"
