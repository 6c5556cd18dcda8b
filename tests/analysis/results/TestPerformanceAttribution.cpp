/*
 * Exercises PerformanceAttribution, which records how a score came about as rows in a
 * RecipePerformanceBreakdown and then reconciles those rows with the final score. A recorder is
 * bound to a breakdown with startRecording and appends weighted components and pipeline stages to
 * it while keeping a running score and a sequence number. The static finalize comes after
 * recording and after finalScore is set; it drops old reconciliation rows and adds a residual
 * where the sum does not match. Breakdowns are local to each test, and the recorder writes to them
 * through a pointer, so they are declared before it.
 */
#include "analysis/results/PerformanceAttribution.h"

#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The valid flag matters to finalize, which leaves an invalid breakdown as it is.
RecipePerformanceBreakdown openBreakdown()
{
    RecipePerformanceBreakdown b;
    b.valid = true;
    b.baitType = BaitType::Boilie;
    return b;
}

/** Weighted rows of `points`, recorded through a recorder. */
RecipePerformanceBreakdown recorded(const QList<double> &points)
{
    // Row i gets the id c<i>_weighted and sequence i, so recorded({50.0}) holds the single row
    // c0_weighted. The final score is left to the caller, who must set it before finalize.
    RecipePerformanceBreakdown b = openBreakdown();
    PerformanceAttribution recorder;
    recorder.startRecording(&b);
    for (int i = 0; i < points.size(); ++i)
        recorder.addWeightedComponent(QStringLiteral("c%1_weighted").arg(i), QStringLiteral("C%1").arg(i),
                                      points.at(i), QString(), true);
    return b;
}

// Counts by the isResidual flag and not by id, so a residual row under another id would be noticed
// too.
int residualRows(const RecipePerformanceBreakdown &b)
{
    int n = 0;
    for (const PerformanceContribution &c : b.contributions)
        n += c.isResidual ? 1 : 0;
    return n;
}

} // namespace

class TestPerformanceAttribution : public QObject
{
    Q_OBJECT
private slots:
    // Two limits are at work: a change below 1e-12 is not recorded unless forced, and a recorded
    // one below 1e-9 counts as neutral. So 5e-10 gives a neutral row, and 5e-13 gives a row only
    // with force. Force does not help a non-finite change. Polarity -1 is a filler for rows in
    // which nothing is recorded.
    void stagePolarityAndThreshold_data()
    {
        QTest::addColumn<double>("delta");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("polarity");
        QTest::addRow("5e-10 is neutral") << 5e-10 << false << 1 << 2;
        QTest::addRow("2e-9 is positive") << 2e-9 << false << 1 << 0;
        QTest::addRow("-2e-9 is negative") << -2e-9 << false << 1 << 1;
        QTest::addRow("below 1e-12 not recorded") << 5e-13 << false << 0 << -1;
        QTest::addRow("below 1e-12 forced") << 5e-13 << true << 1 << 2;
        QTest::addRow("non-finite never recorded") << std::numeric_limits<double>::infinity() << true << 0 << -1;
    }
    void stagePolarityAndThreshold()
    {
        QFETCH(double, delta);
        QFETCH(bool, force);
        QFETCH(int, rows);
        QFETCH(int, polarity);
        RecipePerformanceBreakdown b = openBreakdown();
        PerformanceAttribution recorder;
        recorder.startRecording(&b);
        recorder.recordStage(QStringLiteral("attraction_boost"), QStringLiteral("Attraction boost"), 60.0, 60.0 + delta,
                             QStringLiteral("bonus"), QString(), AttributionKind::ExactPipelineStage, true, force);
        QCOMPARE(b.contributions.size(), rows);
        // A skipped stage uses no sequence number.
        QCOMPARE(recorder.nextSequence(), rows);
        if (rows == 1) {
            QCOMPARE(int(b.contributions.first().polarity), polarity);
            QCOMPARE(b.contributions.first().calculationSource, QStringLiteral("bonus"));
        }
        // The running score moves to the new value even when the stage itself was skipped, so the
        // next stage starts from the right place.
        QCOMPARE(recorder.runningScore(), 60.0 + delta);
    }

    void weightedComponents()
    {
        RecipePerformanceBreakdown b = openBreakdown();
        PerformanceAttribution recorder;
        recorder.startRecording(&b);
        recorder.addWeightedComponent(QStringLiteral("nutrition_weighted"), QStringLiteral("Nutrition"), 12.5,
                                      QString(), true);
        // A weighted component of exactly 0 is kept as a neutral row, unlike an unforced stage
        // without a change. Only the non-finite one below is dropped, which leaves two rows with
        // sequences 0 and 1.
        recorder.addWeightedComponent(QStringLiteral("oil_weighted"), QStringLiteral("Oil"), 0.0, QString(), true);
        recorder.addWeightedComponent(QStringLiteral("bad_weighted"), QStringLiteral("Bad"), std::nan(""), QString(),
                                      true);
        QCOMPARE(b.contributions.size(), 2);
        QCOMPARE(b.contributions.at(1).polarity, ContributionPolarity::Neutral);
        QCOMPARE(b.contributions.at(1).attributionKind, AttributionKind::ExactWeightedComponent);
        QCOMPARE(b.contributions.at(1).sequence, 1);
        QVERIFY(std::isnan(recorder.runningScore())); // the dropped row still moved the running score
    }

    // With no target the recorder is switched off altogether: the running score stays at 0,
    // whereas a row that is merely dropped still moves it. The two static calls have no result to
    // compare; they pass by returning.
    void nullTargetDoesNothing()
    {
        PerformanceAttribution recorder;
        recorder.startRecording(nullptr);
        recorder.addWeightedComponent(QStringLiteral("a"), QStringLiteral("A"), 3.0, QString(), true);
        recorder.recordStage(QStringLiteral("s"), QStringLiteral("S"), 1.0, 5.0, QStringLiteral("bonus"), QString());
        QCOMPARE(recorder.runningScore(), 0.0);
        PerformanceAttribution::finalize(nullptr);
        PerformanceAttribution::appendContribution(nullptr, PerformanceContribution());
    }

    void finalizeReconciles_data()
    {
        QTest::addColumn<double>("finalScore");
        QTest::addColumn<int>("residuals");
        QTest::addColumn<double>("residual");
        // Equals 40 + 20 + 11.234567, the rows recorded below. A gap of 5e-7 is within the
        // tolerance of 1e-6 and needs no residual; 71.24 leaves +0.005433 and 71.23 leaves
        // -0.004567.
        const double sum = 71.234567;
        QTest::addRow("within 1e-6") << sum + 5e-7 << 0 << 0.0;
        QTest::addRow("rounded up to 71.24") << 71.24 << 1 << 71.24 - sum;
        QTest::addRow("rounded down") << 71.23 << 1 << 71.23 - sum;
    }
    void finalizeReconciles()
    {
        QFETCH(double, finalScore);
        QFETCH(int, residuals);
        QFETCH(double, residual);
        RecipePerformanceBreakdown b = recorded({40.0, 20.0, 11.234567});
        b.finalScore = finalScore;
        // The second pass checks that finalize can be repeated: it must replace its own residual
        // and not add another one, so the count stays the same.
        for (int pass = 0; pass < 2; ++pass) {
            PerformanceAttribution::finalize(&b);
            QCOMPARE(residualRows(b), residuals);
        }
        const double sum = RecipePerformanceBreakdown::contributionSum(b);
        QVERIFY2(std::abs(sum - finalScore) <= 1e-6, qPrintable(QStringLiteral("%1 vs %2").arg(sum).arg(finalScore)));
        if (residuals == 1) {
            const PerformanceContribution &r = b.contributions.last();
            QCOMPARE(r.contributionId, QStringLiteral("final_residual"));
            QCOMPARE(r.attributionKind, AttributionKind::Residual);
            // The three components use sequences 0 to 2, so the residual comes next, also after
            // the second pass.
            QCOMPARE(r.sequence, 3);
            QCOMPARE(r.polarity, residual < 0 ? ContributionPolarity::Negative : ContributionPolarity::Positive);
            QVERIFY2(std::abs(r.contribution - residual) < 1e-9,
                     qPrintable(QStringLiteral("%1 vs %2").arg(r.contribution).arg(residual)));
        }
    }

    void finalizeRemovesOlderReconciliationRows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addRow("pipeline adjustments") << "pipeline_adjustments";
        QTest::addRow("calibration residual") << "calibration_residual";
    }
    // The old row has to go before the sum is taken. Then 50 matches the final score and one row
    // is left; had its 3 points been counted, the sum would be 53 and a residual of -3 would
    // appear.
    void finalizeRemovesOlderReconciliationRows()
    {
        QFETCH(QString, id);
        RecipePerformanceBreakdown b = recorded({50.0});
        PerformanceContribution old;
        old.contributionId = id;
        old.contribution = 3.0;
        b.contributions.append(old);
        b.finalScore = 50.0;
        PerformanceAttribution::finalize(&b);
        QCOMPARE(b.contributions.size(), 1);
        QCOMPARE(b.contributions.first().contributionId, QStringLiteral("c0_weighted"));
    }

    // The gap of 10 between the sum and the final score would call for a residual, so a row count
    // of 1 shows that the valid flag stopped it.
    void finalizeIgnoresInvalidBreakdown()
    {
        RecipePerformanceBreakdown b = recorded({10.0});
        b.valid = false;
        b.finalScore = 20.0;
        PerformanceAttribution::finalize(&b);
        QCOMPARE(b.contributions.size(), 1);
    }

    // Empty ids are filled from the others. The contribution id takes the stage id first and the
    // category id second, and the stage id takes the category id. A category that is given stays,
    // hence clamp,clamp,cat. With nothing to copy from, all three stay empty and the row is still
    // appended.
    void appendCompletesIds_data()
    {
        QTest::addColumn<QString>("contributionId");
        QTest::addColumn<QString>("stageId");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<QString>("expected");
        QTest::addRow("category only") << "" << "" << "nutrition" << "nutrition,nutrition,nutrition";
        QTest::addRow("stage wins over category") << "" << "clamp" << "cat" << "clamp,clamp,cat";
        QTest::addRow("all empty") << "" << "" << "" << ",,";
    }
    void appendCompletesIds()
    {
        QFETCH(QString, contributionId);
        QFETCH(QString, stageId);
        QFETCH(QString, categoryId);
        QFETCH(QString, expected);
        RecipePerformanceBreakdown b;
        PerformanceContribution c;
        c.contributionId = contributionId;
        c.stageId = stageId;
        c.categoryId = categoryId;
        PerformanceAttribution::appendContribution(&b, c);
        QCOMPARE(b.contributions.size(), 1);
        const PerformanceContribution &r = b.contributions.first();
        QCOMPARE(QStringList({r.contributionId, r.stageId, r.categoryId}).join(QLatin1Char(',')), expected);
    }

    // Ids are matched with their exact letter case. An unknown or empty id falls back to kind 1
    // and to polarity 2, which is Neutral, and does not fail.
    void idMappings_data()
    {
        QTest::addColumn<QString>("kindId");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("polarityId");
        QTest::addColumn<int>("polarity");
        QTest::addRow("exact ids") << "ExactWeightedComponent" << 0 << "Negative" << 1;
        QTest::addRow("other letter case") << "exactweightedcomponent" << 1 << "negative" << 2;
        QTest::addRow("empty") << "" << 1 << "" << 2;
        QTest::addRow("residual and positive") << "Residual" << 3 << "Positive" << 0;
    }
    void idMappings()
    {
        QFETCH(QString, kindId);
        QFETCH(int, kind);
        QFETCH(QString, polarityId);
        QFETCH(int, polarity);
        QCOMPARE(int(PerformanceAttribution::attributionKindFromId(kindId)), kind);
        QCOMPARE(int(PerformanceAttribution::polarityFromId(polarityId)), polarity);
        // In the other direction, a number outside the enum also gets a fixed id, so the text is
        // never empty for a damaged value.
        QCOMPARE(PerformanceAttribution::attributionKindId(static_cast<AttributionKind>(9)),
                 QStringLiteral("Informational"));
        QCOMPARE(PerformanceAttribution::polarityId(static_cast<ContributionPolarity>(7)), QStringLiteral("Neutral"));
    }

    // The switch is read as a number: 1 turns the lines on, while 0 and text that is not a number
    // leave them off.
    void diagnosticLinesFollowTheSwitch_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("lines");
        QTest::addRow("on") << QByteArray("1") << 1;
        QTest::addRow("zero") << QByteArray("0") << 0;
        QTest::addRow("not a number") << QByteArray("yes") << 0;
    }
    void diagnosticLinesFollowTheSwitch()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, lines);
        ScopedSwitch attribution("QVN_PERFORMANCE_ATTRIBUTION_DIAG", value);
        AnalysisLogCapture capture;
        // The row is recorded in all three cases; the switch affects the log alone. The capture
        // has to be in place before this call to see the line.
        QCOMPARE(recorded({1.0}).contributions.size(), 1);
        const QStringList found = capture.containing(QStringLiteral("[QVN_PERFORMANCE_ATTRIBUTION_DIAG] weighted"));
        QCOMPARE(found.size(), lines);
        if (lines == 1)
            QCOMPARE(found.first(),
                     QStringLiteral("[QVN_PERFORMANCE_ATTRIBUTION_DIAG] weighted stage=c0_weighted points=1.0000"));
    }
};

// Needs only a QCoreApplication, and the moc output follows the class because Q_OBJECT is used
// inside a .cpp.
QTEST_GUILESS_MAIN(TestPerformanceAttribution)
#include "TestPerformanceAttribution.moc"
