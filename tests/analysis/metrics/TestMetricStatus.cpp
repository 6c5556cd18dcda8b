/*
 * Checks the parts of MetricStatus that need no metric value: the label of a band, the choice
 * between two labels, the rule for showing an indicator, and the fixed band scales. Enum values
 * travel through the tables as plain ints and are cast back in the test slots, so the numbers here
 * depend on the order of the enumerators. The scales are compared by their first segment and the
 * start of the second, then walked to prove that they fill the bar.
 */
#include "analysis/metrics/MetricStatus.h"

#include <QtTest>

class TestMetricStatus : public QObject
{
    Q_OBJECT

private slots:
    // Band numbers are not a quality order beyond 4: from 5 on they name states such as missing
    // data. Values outside 0 to 9 must give the same text as band 8, so a bad cast still yields a
    // readable label.
    void bandLabels_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("label");
        QTest::addRow("0") << 0 << "Critical";
        QTest::addRow("1") << 1 << "Weak";
        QTest::addRow("2") << 2 << "Acceptable";
        QTest::addRow("3") << 3 << "Good";
        QTest::addRow("4") << 4 << "Excellent";
        QTest::addRow("5") << 5 << "Informational";
        QTest::addRow("6") << 6 << "Low confidence";
        QTest::addRow("7") << 7 << "Insufficient data";
        QTest::addRow("8") << 8 << "Unknown";
        QTest::addRow("9") << 9 << "Not applicable";
        QTest::addRow("below range") << -1 << "Unknown";
        QTest::addRow("above range") << 10 << "Unknown";
    }

    void bandLabels()
    {
        QFETCH(int, band);
        QFETCH(QString, label);
        QCOMPARE(MetricStatus::bandLabelFor(static_cast<MetricStatusBand>(band)), label);
    }

    // The band label wins unless preferDisplayLabel is set or the scale is Confidence. Whichever
    // label is chosen, an empty one gives way to the other: with Confidence, "Good" and an empty
    // display label the result is "Good".
    void statusText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("preferDisplay");
        QTest::addColumn<QString>("bandLabel");
        QTest::addColumn<QString>("displayLabel");
        QTest::addColumn<QString>("expected");
        const int none = static_cast<int>(MetricScaleKind::None);
        const int confidence = static_cast<int>(MetricScaleKind::Confidence);
        QTest::addRow("band label by default") << none << false << "Good" << "High" << "Good";
        QTest::addRow("preferred display label") << none << true << "Good" << "High" << "High";
        QTest::addRow("confidence shows its level") << confidence << false << "Good" << "High" << "High";
        QTest::addRow("empty display falls back") << confidence << true << "Good" << "" << "Good";
        QTest::addRow("empty band label") << none << false << "" << "Strong" << "Strong";
    }

    void statusText()
    {
        QFETCH(int, kind);
        QFETCH(bool, preferDisplay);
        QFETCH(QString, bandLabel);
        QFETCH(QString, displayLabel);
        QFETCH(QString, expected);
        MetricStatus status;
        status.scaleKind = static_cast<MetricScaleKind>(kind);
        status.preferDisplayLabel = preferDisplay;
        status.bandLabel = bandLabel;
        status.displayLabel = displayLabel;
        QCOMPARE(MetricStatus::statusText(status), expected);
    }

    // showIndicator is necessary but not sufficient. Kinds 0, 2, 3 and 6 have an indicator once it
    // is set, while 7 and 8 do not; kind 8 gains one when the status brings its own bands.
    void hasIndicator_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ownBands");
        QTest::addColumn<bool>("expected");
        QTest::addRow("hidden score") << false << 0 << false << false;
        QTest::addRow("score") << true << 0 << false << true;
        QTest::addRow("range") << true << 2 << false << true;
        QTest::addRow("point") << true << 3 << false << true;
        QTest::addRow("confidence") << true << 6 << false << true;
        QTest::addRow("severity") << true << 7 << false << false;
        QTest::addRow("none") << true << 8 << false << false;
        QTest::addRow("none with own bands") << true << 8 << true << true;
    }

    void hasIndicator()
    {
        QFETCH(bool, show);
        QFETCH(int, kind);
        QFETCH(bool, ownBands);
        QFETCH(bool, expected);
        MetricStatus status;
        status.showIndicator = show;
        status.scaleKind = static_cast<MetricScaleKind>(kind);
        // Used here just as a ready, non-empty list of bands.
        if (ownBands)
            status.bands = MetricStatus::confidenceBandScale();
        QCOMPARE(MetricStatus::hasIndicator(status), expected);
    }

    void fixedScalesCoverTheWholeBar_data()
    {
        QTest::addColumn<MetricBandSegments>("segments");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<int>("firstBand");
        // Because neighbouring segments must touch, this value also fixes where the first segment
        // ends.
        QTest::addColumn<double>("secondStart");
        // The lowest confidence segment has the LowConfidence band, whereas the quality and
        // attraction scales begin with Critical.
        QTest::addRow("confidence") << MetricStatus::confidenceBandScale() << 5 << "Low"
                                    << static_cast<int>(MetricStatusBand::LowConfidence) << 0.30;
        QTest::addRow("quality") << MetricStatus::qualityBandScale() << 5 << "Problematic"
                                 << static_cast<int>(MetricStatusBand::Critical) << 0.48;
        QTest::addRow("calibrated quality") << MetricStatus::calibratedQualityBandScale() << 5 << "Problematic"
                                            << static_cast<int>(MetricStatusBand::Critical) << 0.40;
        QTest::addRow("attraction") << MetricStatus::attractionBandScale() << 5 << "Weak"
                                    << static_cast<int>(MetricStatusBand::Critical) << 0.40;
        QTest::addRow("wafter leakage") << MetricStatus::wafterLeakageBandScale() << 3 << "BelowTarget"
                                        << static_cast<int>(MetricStatusBand::Weak) << 0.345;
    }

    void fixedScalesCoverTheWholeBar()
    {
        QFETCH(MetricBandSegments, segments);
        QFETCH(int, count);
        QFETCH(QString, firstLabel);
        QFETCH(int, firstBand);
        QFETCH(double, secondStart);
        // A failing QCOMPARE leaves the slot, so a list that is too short never reaches the at(1)
        // below.
        QCOMPARE(segments.size(), count);
        QCOMPARE(segments.at(1).start, secondStart);
        QCOMPARE(segments.first().label, firstLabel);
        QCOMPARE(segments.first().band, firstBand);
        // QCOMPARE is tolerant for doubles, but against 0.0 it accepts no deviation at all.
        QCOMPARE(segments.first().start, 0.0);
        QCOMPARE(segments.last().end, 1.0);
        // With the two ends fixed at 0.0 and 1.0, equal borders between neighbours rule out both
        // gaps and overlaps.
        for (int i = 1; i < segments.size(); ++i)
            QCOMPARE(segments.at(i).start, segments.at(i - 1).end);
    }
};

QTEST_GUILESS_MAIN(TestMetricStatus)
#include "TestMetricStatus.moc"
