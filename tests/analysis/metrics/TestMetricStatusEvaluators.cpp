/*
 * Runs metric values through the MetricStatus evaluators and checks the resulting band, label,
 * marker and explanation. Some tests go through the evaluate dispatcher, which picks a rule by
 * metric id, and others call the evaluator for one metric directly. The rows sit on or next to the
 * borders between bands, because whether a border belongs to the upper or lower band differs
 * between metrics. Optional fields are dereferenced without a check where the rows always supply a
 * value, so a new row without one needs its own test, as the "WithoutVerdict" slots show.
 */
#include "analysis/metrics/MetricStatus.h"

#include <QTest>

#include <cmath>
#include <limits>

// Needed so that a MetricTarget can be stored in a QVariant and thus serve as a column type. The
// macro has to stand outside the namespace below.
Q_DECLARE_METATYPE(MetricTarget)

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Tolerance and far margin keep their defaults. On this scale of 0 to 100 that makes 45 to 55 the
// target zone, with the far zones starting beyond 40 and 60.
MetricTarget hardnessPoint50()
{
    MetricTarget t;
    t.kind = MetricScaleKind::Point;
    t.point = 50.0;
    t.scaleMin = 0.0;
    t.scaleMax = 100.0;
    t.sourceLabel = QStringLiteral("Soft hookbait profile");
    return t;
}

// The far margin is a tenth of the width, here 0.02, so the far zones begin beyond 0.38 and 0.62.
// No source label is set, which lets hardnessTexts check the default one.
MetricTarget hardnessRange()
{
    MetricTarget t;
    t.kind = MetricScaleKind::Range;
    t.lower = 0.40;
    t.upper = 0.60;
    return t;
}

} // namespace

class TestMetricStatusEvaluators : public QObject
{
    Q_OBJECT
private slots:
    // Boilie scores are calibrated before they are banded, so 77 is shown as 90 and 58 as 56; the
    // other bait types keep their score. The two scales also treat borders differently. Calibrated
    // bands include their lower border ("40 to below 60"), while the others include their upper
    // one, so a popup at exactly 70 is still Very Good and 70.01 is Elite.
    void qualityScore_data()
    {
        QTest::addColumn<int>("baitType");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("rangeText");
        QTest::addRow("boilie calibrated 90") << 0 << 77.0 << 4 << "Elite" << 90.0 << "Current range: 90 to 100 (Elite)";
        QTest::addRow("boilie calibrated 56") << 0 << 58.0 << 1 << "Average" << 56.0
                                              << "Current range: 40 to below 60 (Average)";
        // Calibration does not start at zero: a raw 0 becomes 10, which still falls into the
        // lowest band.
        QTest::addRow("boilie raw 0 shows 10") << 0 << 0.0 << 0 << "Problematic" << 10.0
                                               << "Current range: 0 to below 40 (Problematic)";
        QTest::addRow("popup 70 exactly") << 2 << 70.0 << 3 << "Very Good" << 70.0
                                          << "Current range: greater than 65 to 70 (Very Good)";
        QTest::addRow("popup 70.01") << 2 << 70.01 << 4 << "Elite" << 70.01 << "Current range: greater than 70 (Elite)";
        QTest::addRow("wafter 48") << 1 << 48.0 << 0 << "Problematic" << 48.0 << "Current range: 0 to 48 (Problematic)";
    }
    void qualityScore()
    {
        QFETCH(int, baitType);
        QFETCH(double, score);
        QFETCH(int, band);
        QFETCH(QString, label);
        QFETCH(double, value);
        QFETCH(QString, rangeText);
        const MetricStatus s = MetricStatus::evaluateQualityScore(score, static_cast<BaitType>(baitType), true, true);
        QCOMPARE(int(s.band), band);
        QCOMPARE(s.displayLabel, label);
        // Calibrated values come out of floating-point arithmetic, so they are compared with a
        // small absolute tolerance.
        QVERIFY2(std::abs(*s.value - value) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(*s.value).arg(value)));
        QVERIFY2(s.explanation.contains(rangeText), qPrintable(s.explanation));
        // The raw score is kept just where it differs in meaning from the shown one, that is, for
        // the calibrated bait type 0.
        QCOMPARE(s.rawValue.has_value(), baitType == 0);
        QCOMPARE(s.bands.size(), 5);
        // The bar must match the scale used for the verdict: the first segment ends at 0.40 when
        // calibrated and at 0.48 otherwise, in line with the range texts.
        QCOMPARE(s.bands.at(1).start, baitType == 0 ? 0.40 : 0.48);
        QVERIFY(s.showIndicator && s.hasMarker && s.preferDisplayLabel);
    }

    // Being not applicable outranks a perfectly good value of 60. NaN counts as no value even
    // though hasValue is true, so the flag alone does not decide.
    void qualityWithoutVerdict_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<bool>("applicable");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("explanation");
        QTest::addRow("not applicable") << 60.0 << true << false << 9
                                        << "Not applicable — add ingredients to calculate.";
        QTest::addRow("no value") << 60.0 << false << true << 8 << "Score unavailable.";
        QTest::addRow("NaN") << kNaN << true << true << 8 << "Score unavailable.";
    }
    void qualityWithoutVerdict()
    {
        QFETCH(double, score);
        QFETCH(bool, hasValue);
        QFETCH(bool, applicable);
        QFETCH(int, band);
        QFETCH(QString, explanation);
        const MetricStatus s = MetricStatus::evaluateQualityScore(score, BaitType::Boilie, hasValue, applicable);
        QCOMPARE(int(s.band), band);
        QCOMPARE(s.explanation, explanation);
        // The title is filled in even when there is no verdict, so the metric can still be named.
        QCOMPARE(s.title, QStringLiteral("Recipe Quality Score"));
        QVERIFY(!s.showIndicator && !s.hasMarker);
    }

    // The percentage is rounded for display, but the band comes from the unrounded value: 0.7499
    // reads as 75% and is still Moderate, since High starts at 0.75. Values outside 0 to 1 are
    // clamped before both steps.
    void confidence_data()
    {
        QTest::addColumn<int>("metricId");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("clamped");
        QTest::addColumn<QString>("percentLine");
        QTest::addRow("0.90") << 1 << 0.90 << 4 << "Very High" << 0.90 << "Data Confidence: 90%";
        QTest::addRow("0.7499 moderate") << 1 << 0.7499 << 2 << "Moderate" << 0.7499 << "Data Confidence: 75%";
        // Limited and Moderate share band 2, so just the display label tells them apart. This is
        // why statusText must return the level and not the band label.
        QTest::addRow("limited is acceptable") << 2 << 0.40 << 2 << "Limited" << 0.40 << "Amino confidence: 40%";
        QTest::addRow("1.2 clamps") << 1 << 1.2 << 4 << "Very High" << 1.0 << "Data Confidence: 100%";
        QTest::addRow("-0.1 clamps") << 1 << -0.1 << 6 << "Low" << 0.0 << "Data Confidence: 0%";
    }
    void confidence()
    {
        QFETCH(int, metricId);
        QFETCH(double, value);
        QFETCH(int, band);
        QFETCH(QString, label);
        QFETCH(double, clamped);
        QFETCH(QString, percentLine);
        const MetricStatus s = MetricStatus::evaluate(metricId, value, BaitType::Boilie, true, true);
        QCOMPARE(int(s.band), band);
        QCOMPARE(MetricStatus::statusText(s), label);
        QCOMPARE(*s.value, clamped);
        QVERIFY2(s.explanation.startsWith(percentLine), qPrintable(s.explanation));
    }

    // Each row sends 0.6 with hasValue set, so the differences come from the metric id and the
    // applicable flag alone.
    void dispatcher_data()
    {
        QTest::addColumn<int>("metricId");
        QTest::addColumn<bool>("applicable");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("explanationStart");
        QTest::addColumn<bool>("marker");
        // The flag wins over the value: 0.6 would otherwise be rated Moderate.
        QTest::addRow("confidence not applicable with a value") << 1 << false << 9 << "Confidence is not applicable"
                                                                << false;
        // A severity cannot be read from a plain number, so the dispatcher answers Unknown;
        // evaluateWarningSeverity is the call that takes the severity itself.
        QTest::addRow("warning severity") << 4 << true << 8 << "Warning severity is rated from the recipe" << false;
        QTest::addRow("no policy") << 9 << true << 5 << "No quality rating applies" << true;
        QTest::addRow("unsupported id") << 13 << true << 8 << "Unsupported metric identifier." << false;
        // Unlike metric 1, this metric is rated although applicable is false: 0.6 lies between
        // 0.55 and 0.75 and gives band 2.
        QTest::addRow("amino coverage") << 3 << false << 2 << "Amino data coverage: 60%" << true;
    }
    void dispatcher()
    {
        QFETCH(int, metricId);
        QFETCH(bool, applicable);
        QFETCH(int, band);
        QFETCH(QString, explanationStart);
        QFETCH(bool, marker);
        const MetricStatus s = MetricStatus::evaluate(metricId, 0.6, BaitType::Boilie, true, applicable);
        QCOMPARE(int(s.band), band);
        QVERIFY2(s.explanation.startsWith(explanationStart), qPrintable(s.explanation));
        QCOMPARE(s.hasMarker, marker);
    }

    // Without a rating policy the value is kept, but markerPosition stays empty. Code that draws a
    // marker has to test that optional before reading it, whatever hasMarker says.
    void noPolicyKeepsNoMarkerPosition()
    {
        const MetricStatus s = MetricStatus::evaluate(12, 0.4, BaitType::Popup, true, true);
        QCOMPARE(*s.value, 0.4);
        QVERIFY(!s.markerPosition.has_value());
        QVERIFY(!s.showIndicator);
    }

    // Severity numbers are not band numbers: 2 maps to band 5, while 0 and 3 happen to coincide.
    // An empty detail is replaced by the label in the explanation. An unknown severity has no
    // label, so there the detail is the one text left.
    void warningSeverity_data()
    {
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("explanation");
        QTest::addRow("critical") << 0 << "" << 0 << "Critical" << "Critical";
        QTest::addRow("info") << 2 << "" << 5 << "Info" << "Info";
        QTest::addRow("ok with detail") << 3 << "All good" << 3 << "Ok" << "All good";
        QTest::addRow("unknown severity") << 7 << "Detail" << 8 << "" << "Detail";
    }
    void warningSeverity()
    {
        QFETCH(int, severity);
        QFETCH(QString, detail);
        QFETCH(int, band);
        QFETCH(QString, label);
        QFETCH(QString, explanation);
        const MetricStatus s = MetricStatus::evaluateWarningSeverity(severity, detail);
        QCOMPARE(int(s.band), band);
        QCOMPARE(s.displayLabel, label);
        QCOMPARE(s.explanation, explanation);
        // This holds for the unknown severity too, although its band is Unknown.
        QVERIFY(s.showIndicator && s.hasMarker);
    }

    // The raw fraction is stretched and rounded to a whole number from 0 to 100, so 0.35 is shown
    // as 24, 0.56 as 78, and 0.70 already fills the scale. Band and range text follow the shown
    // number: 78 falls into 75 to 90.
    void attraction_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("rangeText");
        QTest::addRow("0.56") << 0.56 << 78 << 3 << "Very Strong" << "Current range: 75 to 90 (Very Strong)";
        QTest::addRow("0.35") << 0.35 << 24 << 0 << "Weak" << "Current range: 0 to 40 (Weak)";
        QTest::addRow("0.70") << 0.70 << 100 << 4 << "Exceptional" << "Current range: 90 to 100 (Exceptional)";
    }
    void attraction()
    {
        QFETCH(double, raw);
        QFETCH(int, value);
        QFETCH(int, band);
        QFETCH(QString, label);
        QFETCH(QString, rangeText);
        const MetricStatus s = MetricStatus::evaluateCarpAttraction(raw, true, true);
        QCOMPARE(*s.value, double(value));
        // rawValue holds the input as a percentage before stretching, 56 for 0.56. The product is
        // inexact in binary, hence the tolerance.
        QVERIFY2(std::abs(*s.rawValue - raw * 100.0) < 1e-9, qPrintable(QString::number(*s.rawValue)));
        QCOMPARE(int(s.band), band);
        QCOMPARE(s.displayLabel, label);
        QVERIFY2(s.explanation.contains(rangeText), qPrintable(s.explanation));
        // The marker follows the stretched value, so 0.56 puts it at 0.78.
        QCOMPARE(*s.markerPosition, value / 100.0);
    }

    // Positions run from 0, far below, through 2, within, to 4, far above. Within the target the
    // band is 4 near the centre and 3 towards the edge; outside it is 2, and in the far zones 1.
    void hardness_data()
    {
        QTest::addColumn<MetricTarget>("target");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("label");
        // 52.5 is 2.5 away from the point, half of the tolerance of 5, and is still excellent; 54
        // is 4 away and just good.
        QTest::addRow("point 52.5 excellent") << hardnessPoint50() << 52.5 << 2 << 4 << "Within target";
        QTest::addRow("point 54 good") << hardnessPoint50() << 54.0 << 2 << 3 << "Within target";
        // A value exactly at 50 - 5 belongs to the target. Below it, 41 is 9 away and counts as
        // below, while 39.9 is more than 10 away and counts as far below.
        QTest::addRow("point 45 on the tolerance") << hardnessPoint50() << 45.0 << 2 << 3 << "Within target";
        QTest::addRow("point 41 below") << hardnessPoint50() << 41.0 << 1 << 2 << "Below target";
        QTest::addRow("point 39.9 far below") << hardnessPoint50() << 39.9 << 0 << 1 << "Far below target";
        QTest::addRow("point 61 far above") << hardnessPoint50() << 61.0 << 4 << 1 << "Far above target";
        QTest::addRow("range 0.45 central") << hardnessRange() << 0.45 << 2 << 4 << "Within target";
        QTest::addRow("range 0.50 central") << hardnessRange() << 0.50 << 2 << 4 << "Within target";
        // On paper (0.55 - 0.40) / 0.20 is 0.75, the end of the central half, but in doubles the
        // quotient comes out slightly higher and the band drops to 3. Its mirror image 0.45, at
        // 0.25, stays at 4. Rearranging the formula or adding an epsilon can change this row.
        QTest::addRow("range 0.55 rounds past 0.75") << hardnessRange() << 0.55 << 2 << 3 << "Within target";
        QTest::addRow("range 0.42") << hardnessRange() << 0.42 << 2 << 3 << "Within target";
        QTest::addRow("range 0.58") << hardnessRange() << 0.58 << 2 << 3 << "Within target";
        QTest::addRow("range 0.40 edge") << hardnessRange() << 0.40 << 2 << 3 << "Within target";
        QTest::addRow("range 0.39 below") << hardnessRange() << 0.39 << 1 << 2 << "Below target";
        QTest::addRow("range 0.37 far below") << hardnessRange() << 0.37 << 0 << 1 << "Far below target";
    }
    void hardness()
    {
        QFETCH(MetricTarget, target);
        QFETCH(double, value);
        QFETCH(int, position);
        QFETCH(int, band);
        QFETCH(QString, label);
        const MetricStatus s = MetricStatus::evaluateHardness(value, true, true, target, QString());
        QCOMPARE(int(s.targetPosition), position);
        QCOMPARE(int(s.band), band);
        QCOMPARE(s.displayLabel, label);
        QCOMPARE(*s.value, value);
        // Both targets leave room on either side, so no zone is dropped from the bar.
        QCOMPARE(s.bands.size(), 5);
    }

    // Numbers are printed with two decimals. The magnitude line appears when a text is passed and
    // is left out for an empty one, and a target without a source label is credited to "Reference
    // profile".
    void hardnessTexts()
    {
        const MetricStatus point = MetricStatus::evaluateHardness(41.0, true, true, hardnessPoint50(), "Firm");
        QCOMPARE(point.explanation, QStringLiteral("Hardness: 41.00\nStatus: Below target\nTarget point: 50.00\n"
                                                   "Target source: Soft hookbait profile\nMagnitude: Firm"));
        QCOMPARE(*point.markerPosition, 0.41);
        const MetricStatus range = MetricStatus::evaluateHardness(0.5, true, true, hardnessRange(), QString());
        QCOMPARE(range.explanation, QStringLiteral("Hardness: 0.50\nStatus: Within target\nTarget range: 0.40–0.60\n"
                                                   "Target source: Reference profile"));
    }

    // Shows which obstacle wins. A missing value with a valid target gives InsufficientData. If
    // the target is invalid as well, here with upper 0.3 below lower 0.40, the result is
    // Informational, since more data would not allow a rating. A metric that is not applicable is
    // reported as such even with a value and a target.
    void hardnessWithoutVerdict()
    {
        const MetricStatus noValue = MetricStatus::evaluateHardness(std::nullopt, false, true, hardnessPoint50(), "");
        QCOMPARE(noValue.band, MetricStatusBand::InsufficientData);
        QCOMPARE(noValue.targetSource, QStringLiteral("Soft hookbait profile"));
        MetricTarget invalid = hardnessRange();
        invalid.upper = 0.3;
        const MetricStatus informational = MetricStatus::evaluateHardness(std::nullopt, false, true, invalid, "");
        QCOMPARE(informational.band, MetricStatusBand::Informational);
        const MetricStatus na = MetricStatus::evaluateHardness(0.5, true, false, hardnessRange(), "");
        QCOMPARE(na.band, MetricStatusBand::NotApplicable);
        QCOMPARE(na.title, QStringLiteral("Hardness"));
    }

    // Just bait type 1 has a target here, 0.345 to 0.535 with both borders included; the others
    // get band 5 and position 5, meaning no position relative to a target. Input is clamped first,
    // so 1.4 is judged and shown as 1.0. Both sides outside the target give band 1.
    void leakage_data()
    {
        QTest::addColumn<int>("baitType");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("shown");
        QTest::addRow("wafter 0.345 within") << 1 << 0.345 << 3 << 2 << 0.345;
        QTest::addRow("wafter 0.535 within") << 1 << 0.535 << 3 << 2 << 0.535;
        QTest::addRow("wafter 0.3449 below") << 1 << 0.3449 << 1 << 1 << 0.3449;
        QTest::addRow("wafter 1.4 clamps above") << 1 << 1.4 << 1 << 3 << 1.0;
        QTest::addRow("boilie informational") << 0 << 0.9 << 5 << 5 << 0.9;
        QTest::addRow("popup informational") << 2 << 0.44 << 5 << 5 << 0.44;
    }
    void leakage()
    {
        QFETCH(int, baitType);
        QFETCH(double, value);
        QFETCH(int, band);
        QFETCH(int, position);
        QFETCH(double, shown);
        const MetricStatus s =
            MetricStatus::evaluateLeakage(value, static_cast<BaitType>(baitType), true, true, QString());
        QCOMPARE(int(s.band), band);
        QCOMPARE(int(s.targetPosition), position);
        QCOMPARE(*s.value, shown);
        if (baitType == 1) {
            // The expected number is formatted with the same precision as the text, so a value
            // such as 0.345 is rounded alike on both sides.
            QVERIFY2(s.explanation.startsWith(QStringLiteral("Wafter Leakage: %1\n").arg(shown, 0, 'f', 2)),
                     qPrintable(s.explanation));
            QCOMPARE(s.bands.size(), 3);
        }
    }
};

QTEST_GUILESS_MAIN(TestMetricStatusEvaluators)
#include "TestMetricStatusEvaluators.moc"
