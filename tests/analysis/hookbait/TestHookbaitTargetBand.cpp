/*
 * Checks how a hookbait target row is turned into what a metric display shows: scale segments,
 * status label and band, marker position and the multi-line explanation. Most tests start from the
 * in-band fixture built by row(), change the fields under test and pass it to a HookbaitTargetBand
 * function. The row carries its states as plain ints, so a test can also feed in a code outside
 * the known range. No test leaves state behind for another, so each can be run alone.
 */
#include "analysis/hookbait/HookbaitTargetBand.h"
#include "support/NearCompare.h"

#include <QtTest>

// QtTest keeps table cells in QVariant, so these types are made known to the meta-type system
// before addColumn and QFETCH use them. The macro has to stand at global scope, outside the
// anonymous namespace below.
Q_DECLARE_METATYPE(HookbaitTargetMetricRow)
Q_DECLARE_METATYPE(MetricStatusBand)
Q_DECLARE_METATYPE(MetricTargetPosition)
Q_DECLARE_METATYPE(MetricScaleKind)

namespace {

// Builds a row whose value 0.52 lies inside the stretch 0.4 to 0.7, which by default splits the
// bar into three segments. Status and position are set independently, so a test can pair two that
// disagree.
HookbaitTargetMetricRow row(HookbaitTargetDisplayStatus status, HookbaitTargetBandPosition position,
                            HookbaitTargetBoundKind bound = HookbaitTargetBoundKind::Range)
{
    HookbaitTargetMetricRow r;
    r.metricId = QStringLiteral("physics_balance");
    r.labelKey = QStringLiteral("metric_physics_balance");
    r.evidenceAvailable = true;
    r.value = 0.52;
    r.normalizedValue = 0.52;
    // The target pair feeds the explanation text and the band pair the drawn segments. They are
    // equal here, so a test that has to tell them apart changes one pair: segments() moves the
    // band, explanation() moves targetMin.
    r.targetMin = 0.4;
    r.targetMax = 0.7;
    r.bandLow = 0.4;
    r.bandHigh = 0.7;
    r.hasTargetBand = true;
    r.displayStatus = int(status);
    r.bandPosition = int(position);
    r.boundKind = int(bound);
    return r;
}

// Flattens the segments into one string, so a mismatch prints the whole layout at once. Numbers
// use the default six significant digits of QString::arg, which makes 0.999999999999 read as 1.
QString segmentsText(const MetricBandSegments &segments)
{
    QStringList parts;
    for (const MetricBandSegment &s : segments)
        parts << QStringLiteral("%1-%2 %3 %4").arg(s.start).arg(s.end).arg(s.band).arg(s.label);
    return parts.join(QStringLiteral("; "));
}

} // namespace

// QtTest runs the private slots as tests; a slot ending in _data is called first and fills the
// table for the slot it is named after.
class TestHookbaitTargetBand : public QObject
{
    Q_OBJECT
private slots:
    void segments_data();
    void segments();
    void presentation_data();
    void presentation();
    void explanation();
    void titles_data();
    void titles();
    void stateBands();
};

void TestHookbaitTargetBand::segments_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("evidence");
    QTest::addColumn<QString>("expected");

    const int weak = int(MetricStatusBand::Weak);
    const int good = int(MetricStatusBand::Good);
    // Ends given in the wrong order are sorted, so 0.7 and 0.3 become the stretch 0.3 to 0.7. Each
    // arg() call replaces every occurrence of the lowest marker left, so a single weak fills both
    // outer segments.
    QTest::addRow("swapped stretch") << 0.7 << 0.3 << true
                                     << QStringLiteral("0-0.3 %1 OutsideLow; 0.3-0.7 %2 WithinTarget; 0.7-1 %1 OutsideHigh")
                                            .arg(weak)
                                            .arg(good);
    // Outer segments without width are dropped, which leaves just the target here.
    QTest::addRow("whole scale") << 0.0 << 1.0 << true << QStringLiteral("0-1 %1 WithinTarget").arg(good);
    // The gap of 1e-12 above the target must not show up as a third, invisible segment.
    QTest::addRow("end within float noise of 1") << 0.2 << 0.999999999999 << true
                                                 << QStringLiteral("0-0.2 %1 OutsideLow; 0.2-1 %2 WithinTarget")
                                                        .arg(weak)
                                                        .arg(good);
    // Both ends lie off the bar and are pulled back to 0 and 1, after which this equals the whole
    // scale.
    QTest::addRow("clamped to the bar") << -0.5 << 1.5 << true << QStringLiteral("0-1 %1 WithinTarget").arg(good);
    // Unlike an empty outer segment, a target without width is kept, so a single-point target
    // still has its place between the two weak parts.
    QTest::addRow("point stretch") << 0.5 << 0.5 << true
                                   << QStringLiteral("0-0.5 %1 OutsideLow; 0.5-0.5 %2 WithinTarget; 0.5-1 %1 OutsideHigh")
                                          .arg(weak)
                                          .arg(good);
    QTest::addRow("no evidence") << 0.3 << 0.7 << false << QString();
}

void TestHookbaitTargetBand::segments()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, evidence);
    QFETCH(QString, expected);
    HookbaitTargetMetricRow r = row(HookbaitTargetDisplayStatus::InTarget, HookbaitTargetBandPosition::WithinTarget);
    r.bandLow = low;
    r.bandHigh = high;
    r.evidenceAvailable = evidence;
    const MetricBandSegments segments = HookbaitTargetBand::targetSegments(r);
    QCOMPARE(segmentsText(segments), expected);
    // A layout that exists has to reach the end of the bar. The guard is needed because last()
    // requires a non-empty list and the row without evidence yields none.
    if (!segments.isEmpty())
        QCOMPARE(segments.last().end, 1.0);
}

void TestHookbaitTargetBand::presentation_data()
{
    QTest::addColumn<HookbaitTargetMetricRow>("input");
    QTest::addColumn<QString>("label");
    QTest::addColumn<MetricStatusBand>("band");
    QTest::addColumn<MetricTargetPosition>("position");
    QTest::addColumn<MetricScaleKind>("scale");
    QTest::addColumn<bool>("indicator");
    QTest::addColumn<int>("segments");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("targetLine");

    using S = HookbaitTargetDisplayStatus;
    using P = HookbaitTargetBandPosition;
    QTest::addRow("in target") << row(S::InTarget, P::WithinTarget) << "Within target" << MetricStatusBand::Good
                               << MetricTargetPosition::WithinTarget << MetricScaleKind::Range << true << 3 << true
                               << "Target: 40.0%–70.0%";
    // Label and band follow the display status while the target position follows the band
    // position, so contradicting inputs are passed through rather than reconciled.
    QTest::addRow("in target while the model says below")
        << row(S::InTarget, P::OutsideLow) << "Within target" << MetricStatusBand::Good
        << MetricTargetPosition::BelowTarget << MetricScaleKind::Range << true << 3 << true << "Target: 40.0%–70.0%";
    // With no known side the label falls back to the neutral "Outside target"; the next row shows
    // that a known side names the direction instead.
    QTest::addRow("advisory without relation") << row(S::AdvisoryOutsideTarget, P::Unknown) << "Outside target"
                                               << MetricStatusBand::Weak << MetricTargetPosition::None
                                               << MetricScaleKind::Range << true << 3 << true << "Target: 40.0%–70.0%";
    QTest::addRow("advisory above") << row(S::AdvisoryOutsideTarget, P::OutsideHigh) << "Above target"
                                    << MetricStatusBand::Weak << MetricTargetPosition::AboveTarget
                                    << MetricScaleKind::Range << true << 3 << true << "Target: 40.0%–70.0%";
    // The bound kind changes the wording, which now quotes just the lower limit, but the bar still
    // gets three segments.
    QTest::addRow("mandatory gate, minimum only")
        << row(S::MandatoryGateFailure, P::OutsideLow, HookbaitTargetBoundKind::AtLeast)
        << "Mandatory target not met" << MetricStatusBand::Critical << MetricTargetPosition::BelowTarget
        << MetricScaleKind::Range << true << 3 << true << "Target: at least 40.0%";
    QTest::addRow("confidence limited, maximum only")
        << row(S::ConfidenceLimited, P::WithinTarget, HookbaitTargetBoundKind::NoMoreThan) << "Confidence limited"
        << MetricStatusBand::LowConfidence << MetricTargetPosition::WithinTarget << MetricScaleKind::Range << true << 3
        << true << "Target: no more than 70.0%";
    // This status removes scale, indicator, segments and position even though the row has
    // evidence. Marker and target text depend on the evidence flag instead, so they stay.
    QTest::addRow("unavailable keeps the marker")
        << row(S::Unavailable, P::WithinTarget) << "Evidence unavailable" << MetricStatusBand::InsufficientData
        << MetricTargetPosition::None << MetricScaleKind::None << false << 0 << true << "Target: 40.0%–70.0%";
    // Status 9 shares its label with the unavailable state but gets the Unknown band, and the bar
    // is still drawn in full.
    QTest::addRow("state out of range") << row(static_cast<S>(9), P::WithinTarget) << "Evidence unavailable"
                                        << MetricStatusBand::Unknown << MetricTargetPosition::WithinTarget
                                        << MetricScaleKind::Range << true << 3 << true << "Target: 40.0%–70.0%";
    // Without a bound there is no scale kind and no target text, yet indicator and segments
    // remain.
    QTest::addRow("no bound") << row(S::InTarget, P::WithinTarget, HookbaitTargetBoundKind::None) << "Within target"
                              << MetricStatusBand::Good << MetricTargetPosition::WithinTarget << MetricScaleKind::None
                              << true << 3 << true << "Target: —";
    // The reverse of the unavailable status: label, band, position and scale kind still follow the
    // status, while the missing evidence takes away indicator, segments, marker and target text.
    HookbaitTargetMetricRow noValue = row(S::AdvisoryOutsideTarget, P::OutsideLow);
    noValue.evidenceAvailable = false;
    QTest::addRow("no value, target kept") << noValue << "Below target" << MetricStatusBand::Weak
                                           << MetricTargetPosition::BelowTarget << MetricScaleKind::Range << false << 0
                                           << false << "Target: —";
}

void TestHookbaitTargetBand::presentation()
{
    QFETCH(HookbaitTargetMetricRow, input);
    QFETCH(QString, label);
    QFETCH(MetricStatusBand, band);
    QFETCH(MetricTargetPosition, position);
    QFETCH(MetricScaleKind, scale);
    QFETCH(bool, indicator);
    QFETCH(int, segments);
    QFETCH(bool, marker);
    QFETCH(QString, targetLine);

    const MetricStatus s = HookbaitTargetBand::presentation(input, QString(), BaitType::Popup);
    QCOMPARE(s.title, QStringLiteral("Physics balance"));
    QCOMPARE(s.displayLabel, label);
    QCOMPARE(s.band, band);
    QCOMPARE(s.bandLabel, MetricStatus::bandLabelFor(band));
    QCOMPARE(s.targetPosition, position);
    QCOMPARE(s.scaleKind, scale);
    QCOMPARE(s.showIndicator, indicator);
    QCOMPARE(s.bands.size(), segments);
    QCOMPARE(s.hasMarker, marker);
    QVERIFY(s.preferDisplayLabel);
    // value_or(-1) turns an empty optional into a plain mismatch with 0.52 instead of reading a
    // value that is not there.
    if (marker) {
        QVN_COMPARE_NEAR(s.value.value_or(-1), 0.52, 1e-12);
        QVN_COMPARE_NEAR(s.markerPosition.value_or(-1), 0.52, 1e-12);
    }
    // The target text is the third line of the explanation, after value and status. value(2) gives
    // an empty string when there are fewer lines, so a short text fails the comparison without an
    // out-of-range access.
    QCOMPARE(s.explanation.split(QLatin1Char('\n')).value(2), targetLine);
}

void TestHookbaitTargetBand::explanation()
{
    HookbaitTargetMetricRow r = row(HookbaitTargetDisplayStatus::AdvisoryOutsideTarget,
                                    HookbaitTargetBandPosition::OutsideLow, HookbaitTargetBoundKind::AtLeast);
    // Just targetMin and value move, while bandLow stays 0.4 and normalizedValue 0.52. The
    // expected 35.0% and 20.0% therefore prove which fields the text quotes.
    r.targetMin = 0.35;
    r.value = 0.2;
    r.mandatory = true;
    QCOMPARE(HookbaitTargetBand::presentation(r, QString(), BaitType::Wafter).explanation,
             QStringLiteral("Physics balance: 20.0%\nStatus: Below target\nTarget: at least 35.0%\nRecipe type: "
                            "Wafter\nTarget source: Hookbait target profile\nRole: Required"));

    // Losing the evidence blanks the value and the target but not the status line. The call below
    // also passes a source name, which replaces the general one, and the cleared mandatory flag
    // turns the role into Supporting.
    r.evidenceAvailable = false;
    r.mandatory = false;
    QCOMPARE(HookbaitTargetBand::presentation(r, QStringLiteral("Balanced"), BaitType::Boilie).explanation,
             QStringLiteral("Physics balance: unavailable\nStatus: Below target\nTarget: —\nRecipe type: "
                            "Boilie\nTarget source: Balanced\nRole: Supporting"));
}

void TestHookbaitTargetBand::titles_data()
{
    QTest::addColumn<QString>("labelKey");
    QTest::addColumn<QString>("title");
    QTest::addRow("soluble release") << "metric_soluble_release" << "Soluble release";
    QTest::addRow("popup stability") << "metric_popup_stability" << "Popup stability";
    // The prefix is matched case-sensitively, so this key is not recognised and comes back
    // unchanged, like the unknown id below.
    QTest::addRow("case matters") << "Metric_popup_lift" << "Metric_popup_lift";
    QTest::addRow("unknown id is its own label") << "hook_grip" << "hook_grip";
    QTest::addRow("nothing at all") << "" << "Target metric";
}

void TestHookbaitTargetBand::titles()
{
    QFETCH(QString, labelKey);
    QFETCH(QString, title);
    HookbaitTargetMetricRow r;
    r.labelKey = labelKey;
    QCOMPARE(HookbaitTargetBand::metricLabel(r), title);
}

// Uses bare numbers on purpose of pinning the integer codes: row() converts enumerators, so a
// renumbered enum could pass unnoticed in presentation() but not here. A code outside 0 to 4, such
// as -1, gives Unknown.
void TestHookbaitTargetBand::stateBands()
{
    QCOMPARE(HookbaitTargetBand::stateBand(0), MetricStatusBand::Good);
    QCOMPARE(HookbaitTargetBand::stateBand(1), MetricStatusBand::Weak);
    QCOMPARE(HookbaitTargetBand::stateBand(2), MetricStatusBand::Critical);
    QCOMPARE(HookbaitTargetBand::stateBand(3), MetricStatusBand::LowConfidence);
    QCOMPARE(HookbaitTargetBand::stateBand(4), MetricStatusBand::InsufficientData);
    QCOMPARE(HookbaitTargetBand::stateBand(-1), MetricStatusBand::Unknown);
}

// Starts the tests with a core application and no GUI. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHookbaitTargetBand)
#include "TestHookbaitTargetBand.moc"
