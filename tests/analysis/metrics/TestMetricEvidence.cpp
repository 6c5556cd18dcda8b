/*
 * Tests how a catalog ingredient is found by id and name, how a coverage fraction becomes a
 * confidence level, and how evidence records are written out as text. A slot with a _data partner
 * runs once per row of that table and fetches the columns by name, so a renamed column must change
 * in both. Evidence records pass through stages: kind, evaluable and coverage01 are set first,
 * finalizeMetricEvidence derives level and key from them, and the text functions read the result.
 */
#include "analysis/ClampUnit.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/metrics/MetricEvidence.h"
#include "core/Ingredient.h"
#include "support/Builders.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Row positions are the expected values of the lookup test, so new rows belong at the end. The
// overlaps matter: the name of row 0 has the same words as the id of row 1, and rows 2 and 3 share
// a name. The list is static because the test compares addresses of its elements, which would
// differ if each call built a new list.
const QList<Ingredient> &catalog()
{
    static const QList<Ingredient> rows{
        TestSupport::identityRow(QStringLiteral("fish_meal"), QStringLiteral("Krill Meal"), QStringLiteral("dry")),
        TestSupport::identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill"), QStringLiteral("dry")),
        TestSupport::identityRow(QStringLiteral("maize"), QStringLiteral("Maize Flour"), QStringLiteral("dry")),
        TestSupport::identityRow(QStringLiteral("maize_2"), QStringLiteral("Maize Flour"), QStringLiteral("dry")),
    };
    return rows;
}

} // namespace

class TestMetricEvidence : public QObject
{
    Q_OBJECT
private slots:
    void findCatalogIngredientForLine_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        // Case and separator do not count: Fish-Meal and fish_meal are the same key.
        QTest::addRow("id by canonical key") << "Fish-Meal" << "" << 0;
        // The whole catalog is searched by id before any name is compared.
        QTest::addRow("id wins over an earlier name match") << "krill_meal" << "Krill Meal" << 1;
        QTest::addRow("unknown id falls back to the name") << "nothing" << "maize flour" << 2;
        // The two blanks count as one, and rows 2 and 3 both match, so the lower position wins.
        QTest::addRow("first of two equal names") << "" << "Maize  Flour" << 2;
        // Krill matches row 1 and not row 0, whose name merely begins with it, so names are
        // compared whole.
        QTest::addRow("id of only brackets tries the name") << "(custom)" << "Krill" << 1;
        QTest::addRow("nothing matches") << "nothing" << "nobody" << -1;
        QTest::addRow("empty id and name") << "" << "" << -1;
    }
    void findCatalogIngredientForLine()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, row);
        const Ingredient *expected = row >= 0 ? &catalog().at(row) : nullptr;
        QCOMPARE(MetricEvidence::findCatalogIngredientForLine(&catalog(), id, name), expected);
        // The overload that takes a PreparedCatalog must still return a pointer into catalog(),
        // because the comparison is by address.
        const PreparedCatalog prepared(catalog());
        QCOMPARE(MetricEvidence::findCatalogIngredientForLine(catalog(), prepared, id, name), expected);
    }

    // Levels count downwards in confidence: 0 is the best, 3 the lowest, and 4 means not
    // evaluable. The lower bounds 0.75, 0.55 and 0.30 belong to the better level, so 0.75 gives 0
    // while 0.7499 gives 1.
    void confidenceLevels_data()
    {
        QTest::addColumn<double>("coverage");
        QTest::addColumn<bool>("evaluable");
        QTest::addColumn<int>("level");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addRow("high from 0.75") << 0.75 << true << 0;
        QTest::addRow("just below high") << 0.7499 << true << 1;
        QTest::addRow("medium from 0.55") << 0.55 << true << 1;
        QTest::addRow("low from 0.30") << 0.30 << true << 2;
        QTest::addRow("just below low") << 0.2999 << true << 3;
        QTest::addRow("above one is clamped") << 1.7 << true << 0;
        QTest::addRow("negative is very low") << -0.2 << true << 3;
        // Sent through clampUnit, NaN and infinity would become 0.0 and read as level 3, so
        // non-finite coverage has to be told apart before any clamping.
        QTest::addRow("NaN is not evaluable") << nan << true << 4;
        QTest::addRow("infinity is not evaluable") << inf << true << 4;
        QTest::addRow("not evaluable") << 0.9 << false << 4;
    }
    void confidenceLevels()
    {
        QFETCH(double, coverage);
        QFETCH(bool, evaluable);
        QFETCH(int, level);
        QCOMPARE(evidenceConfidenceLevel(coverage, evaluable), level);
        // Neither key nor level is set here, so both have to come out of finalizeMetricEvidence,
        // the key from kind 5.
        MetricEvidence record;
        record.kind = 5;
        record.evaluable = evaluable;
        record.coverage01 = coverage;
        const MetricEvidence done = finalizeMetricEvidence(record);
        QCOMPARE(done.level, level);
        QCOMPARE(done.key, QStringLiteral("hardness"));
    }

    // Positive infinity goes to 0.0 and not to 1.0, unlike a finite value above the range such as
    // 1.2.
    void clampUnitMapsNonFiniteToZero()
    {
        QCOMPARE(clampUnit(std::numeric_limits<double>::infinity()), 0.0);
        QCOMPARE(clampUnit(-std::numeric_limits<double>::infinity()), 0.0);
        QCOMPARE(clampUnit(std::numeric_limits<double>::quiet_NaN()), 0.0);
        QCOMPARE(clampUnit(1.2), 1.0);
        QCOMPARE(clampUnit(0.3), 0.3);
    }

    void keys()
    {
        QCOMPARE(metricEvidenceKey(0), QStringLiteral("protein_quality"));
        QCOMPARE(metricEvidenceKey(14), QStringLiteral("density"));
        QCOMPARE(metricEvidenceKey(20), QStringLiteral("energy"));
        QCOMPARE(metricEvidenceKey(21), QStringLiteral("unknown"));
        QCOMPARE(metricEvidenceKey(-1), QStringLiteral("unknown"));
        const MetricEvidence init = initMetricEvidence(19, QStringLiteral("why"));
        QCOMPARE(init.key, QStringLiteral("amino_estimate"));
        QVERIFY(!init.evaluable);
        QCOMPARE(init.level, 4);
        QCOMPARE(init.note, QStringLiteral("why"));
    }

    // The label stays empty while a record is not evaluable. Setting evaluable and coverage01
    // alone leaves the level at the 4 that initMetricEvidence gave it, so the record is finalized
    // again before the label is read; 0.1 lies below 0.30 and gives level 3.
    void confidenceLabel()
    {
        MetricEvidence record = initMetricEvidence(1, QString());
        QVERIFY(metricConfidenceLabel(record).isEmpty());
        record.evaluable = true;
        record.coverage01 = 0.1;
        QCOMPARE(metricConfidenceLabel(finalizeMetricEvidence(record)), QStringLiteral("Confidence: Very Low"));
    }

    // An empty list drops the heading too. No newline follows the last bullet, so whoever joins
    // sections has to supply the gap.
    void sectionText()
    {
        QVERIFY(evidenceSectionText(QStringLiteral("Heading"), {}).isEmpty());
        QCOMPARE(evidenceSectionText(QStringLiteral("Heading"), {QStringLiteral("one")}),
                 QStringLiteral("Heading\n• one"));
        QCOMPARE(evidenceSectionText(QStringLiteral("H"), {QStringLiteral("a"), QStringLiteral("b")}),
                 QStringLiteral("H\n• a\n• b"));
    }

    // A result made of blanks counts as empty, so no "Current result" paragraph appears. The note
    // stands where an evaluable record has its closing paragraph.
    void detailsOfARecordThatIsNotEvaluable()
    {
        const MetricEvidence record = initMetricEvidence(2, QStringLiteral("No recipe analysis available."));
        QCOMPARE(metricEvidenceDetailsText(QStringLiteral("Binding"), QStringLiteral("  "), record),
                 QStringLiteral("Binding\n\nConfidence: Confidence not yet evaluable\n\nNo recipe analysis available."));
    }

    void detailsOfAnEvaluableRecord()
    {
        MetricEvidence record;
        record.kind = 2;
        record.evaluable = true;
        record.coverage01 = 0.8;
        record = finalizeMetricEvidence(record);
        const QString closing = QStringLiteral(
            "Data Confidence is recipe-wide catalog coverage and evidence quality — not fishing success, and not the "
            "same as metric confidence or amino estimate confidence. Metric confidence describes evidence quality for "
            "one analytical result only.");
        QCOMPARE(metricEvidenceDetailsText(QStringLiteral("Binding"), QString(), record),
                 QStringLiteral("Binding\n\nConfidence: High\n\n") + closing);

        record.hasMassCoverage = true;
        record.coverageText = QStringLiteral(" 62% recipe mass ");
        record.supportingEvidence = {QStringLiteral("s")};
        record.limitations = {QStringLiteral("l")};
        record.missingEvidence = {QStringLiteral("m")};
        record.improvements = {QStringLiteral("i")};
        QCOMPARE(metricEvidenceDetailsText(QStringLiteral("Binding"), QStringLiteral("70%"), record),
                 QStringLiteral("Binding\n\nCurrent result: 70%\n\nConfidence: High\n\nEvidence coverage: 62% recipe "
                                "mass\n\nEvidence supporting this estimate\n• s\n\nWhy confidence is not High\n• l\n\n"
                                "Missing evidence\n• m\n\nHow to improve evidence\n• i\n\n")
                     + closing);

        // Only the exact prefix selects the physical variant.
        record.ledgerCode = QStringLiteral("Physics_density");
        QVERIFY(!metricEvidenceDetailsText(QStringLiteral("Density"), QString(), record)
                     .contains(QStringLiteral("Incomplete physical evidence")));
        // The record still carries the lists set above, yet the physical variant leaves out the
        // "Missing evidence" section. Its first tier entry becomes the strongest evidence and the
        // second one the limiting evidence.
        record.ledgerCode = QStringLiteral("physics_density");
        record.evidenceTierSummary = {QStringLiteral("strong"), QStringLiteral("weak")};
        const QString physical = metricEvidenceDetailsText(QStringLiteral("Density"), QString(), record);
        QVERIFY2(physical.contains(QStringLiteral("Evidence coverage\n62% recipe mass\n\nStrongest available evidence\n"
                                                  "• strong\n\nLimiting evidence\n• weak")),
                 qPrintable(physical));
        QVERIFY(!physical.contains(QStringLiteral("Missing evidence")));
        QVERIFY(physical.endsWith(QStringLiteral(
                    "Incomplete physical evidence does not mean the recipe formulation itself is defective.\n\n")
                                  + closing));
    }

    void nullCatalogFindsNothing()
    {
        QCOMPARE(MetricEvidence::findCatalogIngredientForLine(nullptr, QStringLiteral("maize"), QStringLiteral("Maize")),
                 static_cast<const Ingredient *>(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestMetricEvidence)
#include "TestMetricEvidence.moc"
