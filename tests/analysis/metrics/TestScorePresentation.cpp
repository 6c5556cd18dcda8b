/*
 * Checks how raw analysis scores turn into the numbers, words and notes a user reads: calibration
 * curves, whole percents, band labels, descriptors and leakage notes. Most checks are Qt Test
 * pairs, in which a function ending in _data fills a table and its partner of the same name runs
 * once per row. Many rows sit on a limit or right beside it, so a moved limit or a swapped < and
 * <= makes a row fail. The checks share no state, so their order does not matter.
 */
#include "analysis/metrics/ScorePresentation.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Inclusive, so a tolerance of 0.0 demands an exact match, as the NaN and infinity rows do. A NaN
// result makes the comparison false and fails the check instead of slipping through.
bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

class TestScorePresentation : public QObject
{
    Q_OBJECT
private slots:
    // The rows at raw 30 and below show the floor of 10, those at 95 and above show 100. A NaN or
    // infinite raw value shows 0, which is below the floor and so differs from a poor score.
    void qualityCalibration_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("display");
        QTest::addColumn<double>("tolerance");
        // The expected value is rounded to two decimals, hence the wider tolerance. Raw 40 lies
        // two thirds of the way from 30 to 45.
        QTest::addRow("raw 40 between 30 and 45") << 40.0 << 20.67 << 0.005;
        QTest::addRow("raw 50") << 50.0 << 36.0 << 1e-9;
        QTest::addRow("raw 60") << 60.0 << 63.0 << 1e-9;
        QTest::addRow("raw 70 on a point") << 70.0 << 84.0 << 1e-9;
        QTest::addRow("raw 75") << 75.0 << 88.0 << 1e-9;
        QTest::addRow("raw 85") << 85.0 << 97.0 << 1e-9;
        QTest::addRow("raw 95") << 95.0 << 100.0 << 1e-9;
        QTest::addRow("raw 120 above the table") << 120.0 << 100.0 << 1e-9;
        QTest::addRow("raw 0 shows the floor") << 0.0 << 10.0 << 1e-9;
        QTest::addRow("raw 30 first point") << 30.0 << 10.0 << 1e-9;
        QTest::addRow("negative raw") << -5.0 << 10.0 << 1e-9;
        QTest::addRow("NaN") << kNaN << 0.0 << 0.0;
        QTest::addRow("infinite") << std::numeric_limits<double>::infinity() << 0.0 << 0.0;
    }
    void qualityCalibration()
    {
        QFETCH(double, raw);
        QFETCH(double, display);
        QFETCH(double, tolerance);
        const double actual = ScorePresentation::calibratedQualityScore(raw);
        QVERIFY2(near(actual, display, tolerance), qPrintable(QStringLiteral("%1 vs %2").arg(actual).arg(display)));
    }

    void attractionCalibration_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("display");
        QTest::addColumn<int>("score100");
        QTest::addRow("0.10") << 0.10 << 4.0 << 4;
        QTest::addRow("0.35") << 0.35 << 24.857 << 24;
        QTest::addRow("0.50") << 0.50 << 58.0 << 58;
        // The fraction is cut off, not rounded: 78.5 gives 78 where rounding would give 79. The
        // 0.35 row shows the same, with 24.857 giving 24.
        QTest::addRow("0.56 truncates") << 0.56 << 78.5 << 78;
        QTest::addRow("0.70") << 0.70 << 100.0 << 100;
        QTest::addRow("negative") << -0.2 << 0.0 << 0;
        QTest::addRow("NaN") << kNaN << 0.0 << 0;
    }
    void attractionCalibration()
    {
        QFETCH(double, raw);
        QFETCH(double, display);
        QFETCH(int, score100);
        const double actual = CarpAttractionDisplay::displayScore(raw);
        // The table holds 24.857 with three decimals only, so the tolerance covers what that
        // rounding leaves out.
        QVERIFY2(near(actual, display, 0.001), qPrintable(QStringLiteral("%1 vs %2").arg(actual).arg(display)));
        QCOMPARE(CarpAttractionDisplay::score100(raw), score100);
    }

    // Flooring keeps 99.99 from being shown as a full 100. The second row is only 5e-10 short of
    // 100, inside the 1e-9 allowance, and counts as 100. Scores outside 0 to 100 are clamped, and
    // NaN gives 0.
    void displayPercent_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("percent");
        QTest::addRow("99.99 floors") << 99.99 << 99;
        QTest::addRow("within 1e-9 of 100") << 99.9999999995 << 100;
        QTest::addRow("50.7") << 50.7 << 50;
        QTest::addRow("above 100") << 130.0 << 100;
        QTest::addRow("negative") << -3.0 << 0;
        QTest::addRow("NaN") << kNaN << 0;
    }
    void displayPercent()
    {
        QFETCH(double, score);
        QFETCH(int, percent);
        QCOMPARE(ScorePresentation::displayPercent(score), percent);
    }

    // Lower limits belong to the better band: 90 has index 4 and 89.999 has index 3. Quality and
    // attraction use the same limits here with different words.
    void bandWords_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("attraction");
        QTest::addColumn<int>("index");
        QTest::addRow("90") << 90.0 << "Elite" << "Exceptional" << 4;
        QTest::addRow("89.999") << 89.999 << "Very Good" << "Very Strong" << 3;
        QTest::addRow("75") << 75.0 << "Very Good" << "Very Strong" << 3;
        QTest::addRow("60") << 60.0 << "Good" << "Strong" << 2;
        QTest::addRow("40") << 40.0 << "Average" << "Moderate" << 1;
        QTest::addRow("39.999") << 39.999 << "Problematic" << "Weak" << 0;
    }
    void bandWords()
    {
        QFETCH(double, score);
        QFETCH(QString, quality);
        QFETCH(QString, attraction);
        QFETCH(int, index);
        QCOMPARE(RecipeQualityDisplay::bandLabel(score), quality);
        QCOMPARE(CarpAttractionDisplay::bandLabel(score), attraction);
        QCOMPARE(CarpAttractionDisplay::bandIndex(score), index);
    }

    // A score has to exceed the limit to reach the better band: 70 is still "Very Good", 70.01 is
    // "Elite". These limits differ from those of bandLabel, so the two functions cannot replace
    // each other.
    void insightsBandIsStrict_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("label");
        QTest::addRow("70 exactly") << 70.0 << "Very Good";
        QTest::addRow("70.01") << 70.01 << "Elite";
        QTest::addRow("65 exactly") << 65.0 << "Good";
        QTest::addRow("58 exactly") << 58.0 << "Average";
        QTest::addRow("48 exactly") << 48.0 << "Problematic";
    }
    void insightsBandIsStrict()
    {
        QFETCH(double, score);
        QFETCH(QString, label);
        QCOMPARE(RecipeQualityDisplay::bandLabelInsights(score), label);
    }


    void descriptors()
    {
        const ScoreDescriptor wafter = ScorePresentation::scoreDescriptor(BaitType::Wafter);
        // The parentheses around the list keep the preprocessor from reading its commas as further
        // macro arguments.
        QCOMPARE(wafter.componentLabels, (QStringList{"Neutral buoyancy", "Balanced leakage", "Structure"}));
        QCOMPARE(wafter.excludedComponentLabels.size(), 4);
        QVERIFY(ScorePresentation::scoreDescriptor(BaitType::Boilie).excludedComponentLabels.isEmpty());
        QVERIFY(ScorePresentation::scoreDescriptor(static_cast<BaitType>(7)).title.isEmpty());
        QVERIFY(ScorePresentation::waterInsteadOfEggsNote(BaitType::Boilie)
                    .endsWith(QLatin1String("included in the Recipe Quality Score score.")));
    }


    // The balanced range includes both ends, 0.345 and 0.535. The band follows from the leakage
    // alone, while the note above the range also depends on the contribution: 0.049 reads "Very
    // high leakage", 0.05 reads "Leakage is above".
    void wafterLeakage_data()
    {
        QTest::addColumn<double>("leakage");
        QTest::addColumn<double>("contribution");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("noteStart");
        QTest::addRow("NaN") << kNaN << 0.0 << 0 << "Leakage data is unavailable";
        QTest::addRow("0.3449 below") << 0.3449 << 0.0 << 1 << "Leakage is below";
        QTest::addRow("0.345 within") << 0.345 << 0.0 << 2 << "Balanced leakage contribution";
        QTest::addRow("0.535 within") << 0.535 << 0.0 << 2 << "Balanced leakage contribution";
        QTest::addRow("above without points") << 0.6 << 0.049 << 3 << "Very high leakage";
        QTest::addRow("above with points") << 0.6 << 0.05 << 3 << "Leakage is above";
        QTest::addRow("1.4 clamps above") << 1.4 << 1.0 << 3 << "Leakage is above";
    }
    void wafterLeakage()
    {
        QFETCH(double, leakage);
        QFETCH(double, contribution);
        QFETCH(int, band);
        QFETCH(QString, noteStart);
        QCOMPARE(ScorePresentation::wafterLeakageBand(leakage), band);
        const QString note = ScorePresentation::wafterLeakageNote(leakage, contribution);
        QVERIFY2(note.startsWith(noteStart), qPrintable(note));
    }
};

// Runs without a GUI application. The moc include after it is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestScorePresentation)
#include "TestScorePresentation.moc"
