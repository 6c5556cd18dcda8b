/*
 * Checks the texts that production feedback is turned into: status lines from process
 * observations, the HTML evidence block, the view built for one record, and the strict date
 * comparison behind it. Expected texts are written out in full, so wording, line order and
 * separators are all held fixed. The table-driven tests take their rows from the function of the
 * same name with the _data suffix, which Qt Test runs first. No state is shared: the tests build
 * their own records and observations.
 */
#include "core/production/ProductionRecord.h"
#include "production/ProductionFeedback.h"

#include <QtTest>

// Table columns pass through Qt's meta-type system, which is how a whole record can be one cell of
// a row.
Q_DECLARE_METATYPE(ProductionRecord)

class TestProductionFeedback : public QObject
{
    Q_OBJECT
private slots:
    void feedbackLines();
    void hoursInShortForm_data();
    void hoursInShortForm();
    void evidence_data();
    void evidence();
    void viewCopiesOnlyFlaggedBlocks();
    void earlierDateTime();
};

void TestProductionFeedback::feedbackLines()
{
    ProductionProcessObservations o;
    o.shelfOutcomeId = QStringLiteral("acceptable");
    // Outcome ids are matched trimmed and without regard to case, so this reads as Good.
    // "not_recorded" gives no line, and rolling comes before shelf although shelf is set first.
    o.rollingOutcomeId = QStringLiteral(" GOOD ");
    o.cookingBreakageId = QStringLiteral("not_recorded");
    QCOMPARE(productionFeedbackStatusLines(o), (QStringList{"Rolling: Good", "Shelf: Acceptable"}));

    const QDateTime utc(QDate(2025, 5, 1), QTime(10, 30), Qt::UTC);
    o.shelfFailureObservedAt = utc;
    // An unknown id is shown as an unsupported value rather than dropped. Its line stands at index
    // 1, ahead of the failure time, which closes the list.
    o.releaseVsExpectedId = QStringLiteral("bogus");
    const QStringList lines = productionFeedbackStatusLines(o);
    QCOMPARE(lines.at(1), QStringLiteral("Release vs QVN: Unsupported value"));
    // The expected time goes through the same local-time and locale conversion, so the check also
    // holds in other zones and languages.
    QCOMPARE(lines.last(),
             QStringLiteral("Shelf failure observed: %1").arg(QLocale().toString(utc.toLocalTime(), QLocale::ShortFormat)));
}

void TestProductionFeedback::hoursInShortForm_data()
{
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("line");
    QTest::addRow("12") << 12.0 << "Water stability: 12 h";
    QTest::addRow("1.5") << 1.5 << "Water stability: 1.5 h";
    // Six significant digits, not six decimals: 1.23456789 is cut to 1.23457, while 12.0 prints as
    // 12.
    QTest::addRow("six digits") << 1.23456789 << "Water stability: 1.23457 h";
}

void TestProductionFeedback::hoursInShortForm()
{
    QFETCH(double, hours);
    QFETCH(QString, line);
    ProductionProcessObservations o;
    o.hasObservedWaterStabilityHours = true;
    o.observedWaterStabilityHours = hours;
    o.hasObservedBuoyancyDurationHours = true;
    o.observedBuoyancyDurationHours = 2;
    QCOMPARE(productionFeedbackStatusLines(o), (QStringList{line, "Buoyancy duration: 2 h"}));
}

void TestProductionFeedback::evidence_data()
{
    QTest::addColumn<ProductionRecord>("record");
    QTest::addColumn<QString>("html");

    ProductionRecord bare;
    QTest::addRow("nothing") << bare
                             << "<b>Observed Production</b><br>No feedback<br>No production observations recorded.";

    // A snapshot that is flagged but holds buoyancy alone gives the same text as no snapshot.
    ProductionRecord buoyancyOnly;
    buoyancyOnly.hasPredictionSnapshot = true;
    buoyancyOnly.predictionSnapshot.buoyancy01.set(0.4);
    QTest::addRow("prediction without the three values")
        << buoyancyOnly << "<b>Observed Production</b><br>No feedback<br>No production observations recorded.";

    ProductionRecord structured;
    structured.hasPredictionSnapshot = true;
    // Shares are shown as whole percentages with the half rounded up: 0.625 is 62.5 and reads 63.
    structured.predictionSnapshot.hardness01.set(0.625);
    structured.predictionSnapshot.leakage01.set(0.1);
    structured.hasProcessObservations = true;
    structured.processObservations.rollingOutcomeId = QStringLiteral("too_dry");
    QTest::addRow("structured with prediction")
        << structured
        << "<b>QVN Prediction</b><br>Hardness: 63<br>Leakage: 10<br><br>"
           "<b>Observed Production</b><br>Structured feedback<br>Rolling: Too dry";

    // The note has to be escaped before its line break becomes a break tag; the other way round,
    // that tag would be escaped too.
    ProductionRecord notes;
    notes.hasProcessObservations = true;
    notes.processObservations.notes = QStringLiteral("<b>not markup</b>\ncracked on the second day");
    QTest::addRow("process notes: the note itself, as plain text")
        << notes
        << "<b>Observed Production</b><br>Process notes<br>Outcome notes: &lt;b&gt;not markup&lt;/b&gt;<br>"
           "cracked on the second day";

    ProductionRecord otherNotes;
    otherNotes.hasProcessObservations = true;
    otherNotes.processObservations.doughConditionNote = QStringLiteral("sticky");
    QTest::addRow("process notes without an outcome note")
        << otherNotes << "<b>Observed Production</b><br>Process notes<br>Process observations are available.";

    ProductionRecord structuredWithNote = structured;
    structuredWithNote.processObservations.notes = QStringLiteral("rolled well");
    QTest::addRow("structured with an outcome note")
        << structuredWithNote
        << "<b>QVN Prediction</b><br>Hardness: 63<br>Leakage: 10<br><br>"
           "<b>Observed Production</b><br>Structured feedback<br>Rolling: Too dry<br>Outcome notes: rolled well";
}

void TestProductionFeedback::evidence()
{
    QFETCH(ProductionRecord, record);
    QFETCH(QString, html);
    QCOMPARE(productionFeedbackEvidenceHtmlForRecord(record), html);
}

void TestProductionFeedback::viewCopiesOnlyFlaggedBlocks()
{
    ProductionRecord record;
    record.batchId = QStringLiteral(" B7 ");
    record.productionRecordId = QStringLiteral("  ");
    // The flags for both blocks stay unset, so these filled values must not reach the view.
    record.predictionSnapshot.hardness01.set(0.5);
    record.processObservations.notes = QStringLiteral("x");
    ProductionFeedbackView view = makeProductionFeedbackView(record);
    QCOMPARE(view.displayId, QStringLiteral("B7"));
    QVERIFY(!view.predictionSnapshot.hardness01.has);
    QVERIFY(view.processObservations.isEmpty());

    record.productionRecordId = QStringLiteral("PR-1");
    view = makeProductionFeedbackView(record);
    QCOMPARE(view.displayId, QStringLiteral("PR-1"));
}

void TestProductionFeedback::earlierDateTime()
{
    const QDateTime a(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    QVERIFY(isEarlierDateTime(a, a.addSecs(1)));
    // Equal times are not earlier in either direction, as a sort comparator requires.
    QVERIFY(!isEarlierDateTime(a, a));
    QVERIFY(!isEarlierDateTime(a.addSecs(1), a));
}

QTEST_GUILESS_MAIN(TestProductionFeedback)
#include "TestProductionFeedback.moc"
