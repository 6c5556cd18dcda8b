/*
 * Checks how each diagnosis metric reports the evidence behind it: a coverage from 0 to 1, a
 * level, counts of sources and texts for the user. A test fills a Fixture with just the data it
 * needs, takes a context that points into it, and calls a single ledger function,
 * buildMetricEvidenceForKind with a metric number, or buildMetricEvidenceMap for the whole set.
 * Later steps in a test often change the same fixture and ask again, so their order matters.
 * Expected values are worked out by hand from the inputs.
 */
#include "presentation/diagnosis/DiagnosisAnalysis.h"
#include "presentation/diagnosis/MetricEvidenceLedgers.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QTest>

#include <limits>

namespace {

// Score and coverage are separate inputs: the score feeds the evidence's coverage01, while the
// factor's coverage is the share of recipe mass quoted in texts such as "62% recipe mass". A
// factor that is not applicable is treated as if it were absent.
RecipeConfidenceFactor factor(const char *id, double score, bool applicable = true, double coverage = 0.0)
{
    RecipeConfidenceFactor f;
    f.id = QString::fromLatin1(id);
    f.score = score;
    f.applicable = applicable;
    f.coverage = coverage;
    f.explanation = QStringLiteral("%1 explanation").arg(f.id);
    return f;
}

/** An analysed recipe with nothing known yet; each case adds what it shows. */
struct Fixture
{
    Recipe recipe;
    DiagnosisAnalysis analysis;
    LastAnalysisDetails details;
    RecipeConfidence confidence;
    IngredientCatalog catalog;

    // The context holds pointers to this fixture's members, so the fixture must outlive it.
    // Passing false leaves the details pointer null, which stands for an analysis without side
    // results.
    MetricEvidenceContext context(bool withDetails = true)
    {
        MetricEvidenceContext c;
        c.recipe = &recipe;
        c.analysis = &analysis;
        c.analysisDetails = withDetails ? &details : nullptr;
        c.confidence = &confidence;
        c.catalog = &catalog;
        c.analysisAvailable = true;
        return c;
    }
};

// Level 0 is the best: it starts at a coverage of 0.75, level 1 at 0.55, and anything lower is
// level 2. A failed check returns from this helper only; the calling test is marked as failed but
// continues with its next line.
void checkCoverage(const MetricEvidence &e, double coverage, int level)
{
    QVERIFY2(e.evaluable, qPrintable(e.note));
    QVERIFY2(qAbs(e.coverage01 - coverage) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(e.coverage01).arg(coverage)));
    QCOMPARE(e.level, level);
}

} // namespace

class TestMetricEvidenceLedgers : public QObject
{
    Q_OBJECT
private slots:
    void mapHasTwentyKeysWithoutEnergy()
    {
        Fixture f;
        const MetricEvidenceMap map = buildMetricEvidenceMap(f.context());
        QCOMPARE(map.size(), 20);
        QVERIFY(map.contains(QStringLiteral("protein_quality")));
        QVERIFY(map.contains(QStringLiteral("amino_estimate")));
        QVERIFY(!map.contains(QStringLiteral("energy")));
        // Each entry also stores its own key, which must agree with the key it is filed under.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            QCOMPARE(it->key, it.key());
    }

    void withoutAnalysisNothingIsEvaluable()
    {
        Fixture f;
        // Strong factors are supplied on purpose: they must not make a metric evaluable while the
        // analysis is marked as unavailable.
        f.confidence.factors << factor("functional_evidence", 0.9) << factor("amino_data", 0.9);
        MetricEvidenceContext context = f.context();
        context.analysisAvailable = false;
        const MetricEvidenceMap map = buildMetricEvidenceMap(context);
        // The list skips 18. The shelf_life entry has a note of its own and is checked by key
        // after the loop.
        for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}) {
            // value() returns a temporary, and binding it to a const reference keeps it alive
            // until the end of the loop body.
            const MetricEvidence &e = map.value(metricEvidenceKey(kind));
            QVERIFY2(!e.evaluable, qPrintable(e.key));
            QCOMPARE(e.note, QStringLiteral("No recipe analysis available."));
        }
        QVERIFY(map.value(QStringLiteral("shelf_life")).note.contains(QStringLiteral("shelf-life")));
        // Number 21 matches no metric, and this note appears even though the analysis is
        // unavailable too.
        QCOMPARE(buildMetricEvidenceForKind(21, context).note, QStringLiteral("Unknown metric."));
        QCOMPARE(buildMetricEvidenceForKind(21, context).key, QStringLiteral("unknown"));
    }

    void composite_data()
    {
        QTest::addColumn<bool>("functionalUsable");
        QTest::addColumn<double>("functionalScore");
        QTest::addColumn<bool>("aminoUsable");
        QTest::addColumn<double>("aminoScore");
        QTest::addColumn<double>("coverage");
        // The unusable functional factor is ignored despite its 0.9, and the amino score of 1.4 is
        // limited to 1.0.
        QTest::addRow("amino only") << false << 0.9 << true << 1.4 << 1.0;
        // With both factors usable the functional score weighs 0.65, so 1.0 and 0.0 give 0.65.
        QTest::addRow("both at 1 and 0") << true << 1.0 << true << 0.0 << 0.65;
        // A factor on its own counts in full: 0.5 stays 0.5 and is not multiplied by its weight.
        QTest::addRow("functional only") << true << 0.5 << false << 0.0 << 0.5;
    }
    void composite()
    {
        QFETCH(bool, functionalUsable);
        QFETCH(double, functionalScore);
        QFETCH(bool, aminoUsable);
        QFETCH(double, aminoScore);
        QFETCH(double, coverage);
        Fixture f;
        f.confidence.factors << factor("functional_evidence", functionalScore, functionalUsable)
                             << factor("amino_data", aminoScore, aminoUsable);
        const MetricEvidence e = buildMetricEvidenceForKind(8, f.context());
        QCOMPARE(e.ledgerCode, QStringLiteral("composite_intel"));
        QCOMPARE(e.key, QStringLiteral("carp_attraction"));
        // The expected level follows from the coverage: 1.0 gives 0, 0.65 gives 1 and 0.5 gives 2.
        checkCoverage(e, coverage, coverage >= 0.75 ? 0 : (coverage >= 0.55 ? 1 : 2));
    }

    void compositeWithoutFactorsNamesTheMetric()
    {
        Fixture f;
        f.confidence.factors << factor("functional_evidence", 0.9, false);
        // Metric 12 is named in the note, while metric 9 below gets the general wording "Fishing
        // metric".
        QCOMPARE(buildMetricEvidenceForKind(12, f.context()).note,
                 QStringLiteral("Cold water suitability: confidence not yet evaluable — no dedicated evidence ledger."));
        QCOMPARE(buildMetricEvidenceForKind(9, f.context()).note,
                 QStringLiteral("Fishing metric: confidence not yet evaluable — no dedicated evidence ledger."));
    }

    void binding()
    {
        Fixture f;
        f.analysis.bindingProfile.valid = true;
        f.analysis.bindingProfile.functionalCoverage01 = 0.8;
        // Four contributions holding 3, 2, 1 and 0 are expected to count as one explicit, one
        // inferred and two fallback, so two of the values share the fallback count.
        f.analysis.bindingProfile.contributions = {{3}, {2}, {1}, {0}};
        RecipeConfidenceFactor functional = factor("functional_evidence", 0.4, true, 0.624);
        functional.notes = {QStringLiteral("first note")};
        f.confidence.factors << functional;
        const MetricEvidence e = buildMetricEvidenceForKind(2, f.context());
        checkCoverage(e, 0.62, 1);
        QCOMPARE(e.explicitCount, 1);
        QCOMPARE(e.inferredCount, 1);
        QCOMPARE(e.fallbackCount, 2);
        QCOMPARE(e.coverageText, QStringLiteral("62% recipe mass with functional intelligence"));
        // The factor's own notes come before the general remarks. value(0) yields an empty string
        // for an empty list, so a missing note fails the comparison instead of stopping the
        // program.
        QCOMPARE(e.limitations.value(0), QStringLiteral("first note"));
        QVERIFY(e.limitations.contains(QStringLiteral("Some structural effects use category or profile inference.")));

        // A new fixture has neither a valid binding profile nor a functional factor, which leaves
        // nothing to judge by.
        Fixture none;
        QCOMPARE(buildMetricEvidenceForKind(2, none.context()).note,
                 QStringLiteral("Binding: evidence is not available for this recipe."));
    }

    void hardness()
    {
        Fixture f;
        f.details.valid = true;
        f.details.hardnessMetadataShare01 = 0.5;
        const MetricEvidence e = hardnessLedgerEvidence(f.context());
        // No binding profile is valid yet, so the metadata share of 0.5 is used as the coverage
        // without weighting.
        checkCoverage(e, 0.5, 2);
        QCOMPARE(e.coverageText, QStringLiteral("50% dry mass with explicit hardness-related data"));
        QCOMPARE(e.limitations,
                 QStringList{QStringLiteral("Hardness-specific data is incomplete for part of the dry matrix.")});
        QCOMPARE(e.improvements.size(), 1);

        // Side results that were not captured for this analysis are not used.
        f.details.valid = false;
        // The share is still 0.5 at this point, but details marked as invalid count the same as a
        // null details pointer.
        QCOMPARE(hardnessLedgerEvidence(f.context()).note, QStringLiteral("Hardness evidence is not available."));
        QCOMPARE(hardnessLedgerEvidence(f.context(false)).note, QStringLiteral("Hardness evidence is not available."));

        f.details.valid = true;
        f.details.hardnessMetadataShare01 = 0.9;
        f.analysis.bindingProfile.valid = true;
        f.analysis.bindingProfile.functionalCoverage01 = 0.4;
        f.analysis.bindingProfile.thermalSetTotal = 0.2;
        // With a valid binding profile the two sources are blended: 0.6 × 0.9 + 0.4 × 0.4 = 0.70,
        // which is level 1.
        checkCoverage(hardnessLedgerEvidence(f.context()), 0.6 * 0.9 + 0.4 * 0.4, 1);
        QVERIFY(hardnessLedgerEvidence(f.context()).supportingEvidence.contains(
            QStringLiteral("Thermal-set contributors detected.")));
    }

    void digestibility()
    {
        Fixture f;
        f.analysis.digestibilityLedgerConfidence01 = 0.6;
        f.details.valid = true;
        // Source names are trimmed and compared without regard to case, so " explicit" counts.
        // "estimated" is none of the three known kinds and is left out of the counts.
        f.details.digestibilityLedger = {{QStringLiteral(" explicit")}, {QStringLiteral("Inferred")},
                                         {QStringLiteral("fallback")}, {QStringLiteral("estimated")}};
        MetricEvidence e = digestibilityLedgerEvidence(f.context());
        checkCoverage(e, 0.6, 1);
        QCOMPARE(e.coverageText, QStringLiteral("1 explicit, 1 inferred, 1 fallback ingredient lines"));
        // Explicit and inferred lines are divided by the counted lines only: 2 of 3. Including the
        // "estimated" line would give 2 of 4.
        QVERIFY2(qAbs(e.massCoverage01 - 2.0 / 3.0) < 1e-9, qPrintable(QString::number(e.massCoverage01)));
        QVERIFY(e.limitations.isEmpty());

        f.details.digestibilityLedger = {{QStringLiteral("EXPLICIT")}, {QStringLiteral("FALLBACK")},
                                         {QStringLiteral("FALLBACK")}};
        // Two fallbacks in three lines bring up the limitation. The explicit line added next makes
        // it two in four, and an even split is not enough.
        QCOMPARE(digestibilityLedgerEvidence(f.context()).limitations,
                 QStringList{QStringLiteral("Several digestibility lines rely on class fallbacks.")});
        f.details.digestibilityLedger << DigestibilityLedgerEntry{QStringLiteral("EXPLICIT")};
        QVERIFY(digestibilityLedgerEvidence(f.context()).limitations.isEmpty());

        f.analysis.digestibilityConfidenceBand = QStringLiteral("Medium");
        e = digestibilityLedgerEvidence(f.context(false));
        QCOMPARE(e.supportingEvidence,
                 QStringList{QStringLiteral("Digestibility confidence band from formulation ledger.")});
        // The mass coverage is worked out from the ledger lines, so it is absent without details,
        // while the confidence band still comes from the analysis.
        QVERIFY(!e.hasMassCoverage);
    }

    void amino()
    {
        Fixture f;
        RecipeConfidenceFactor aminoData = factor("amino_data", 0.7, true, 0.5);
        aminoData.supportingCount = 3;
        aminoData.gapCount = 1;
        f.confidence.factors << aminoData;
        f.analysis.aminoValid = true;
        f.analysis.aminoConfidence = 0.3;
        f.analysis.aminoCoverage = 0.35;
        f.analysis.aminoNote = QStringLiteral(" Low ");
        MetricEvidence e = aminoCoverageEvidence(f.context(), 19);
        // The confidence of 0.3 from the analysis takes precedence over the factor's score of 0.7,
        // and the 35% in the text is the analysis coverage. The factor still supplies the counts
        // of 3 and 1.
        checkCoverage(e, 0.3, 2);
        QCOMPARE(e.coverageText, QStringLiteral("35% amino-profile coverage"));
        QCOMPARE(e.evidenceTierSummary, QStringList{QStringLiteral("Low")});
        QCOMPARE(e.explicitCount, 3);
        QCOMPARE(e.fallbackCount, 1);
        QVERIFY(e.limitations.contains(
            QStringLiteral("Amino coverage is partial — limiting-amino conclusions are provisional.")));
        QVERIFY(e.limitations.contains(QStringLiteral("Amino sources rely on estimates or class fallbacks.")));

        // An unknown source confidence takes the factor path.
        f.analysis.aminoConfidence = -1.0;
        e = aminoCoverageEvidence(f.context(), 0);
        // A confidence of -1.0 means unknown, not zero, so the factor's score of 0.7 becomes the
        // coverage and its own coverage of 0.5 becomes the 50% in the text.
        checkCoverage(e, 0.7, 1);
        QCOMPARE(e.coverageText, QStringLiteral("50% recipe mass with amino data"));
        QCOMPARE(e.key, QStringLiteral("protein_quality"));

        f.confidence.factors.clear();
        // The confidence is still -1.0 here, so without the factor both sources are gone.
        QCOMPARE(aminoCoverageEvidence(f.context(), 0).note,
                 QStringLiteral("Amino evidence is not available for this bait type."));
    }

    void missingIngredientsAreNamed()
    {
        Fixture f;
        f.recipe.items << TestSupport::recipeLine(QStringLiteral("Robin Red"), 50.0, QStringLiteral("dry"),
                                                  QStringLiteral("robin_red"));
        // This id appears in the catalog but not in the recipe, so its display name has to come
        // from here, with the surrounding blanks removed.
        f.catalog << TestSupport::identityRow(QStringLiteral("tiger_nut"), QStringLiteral(" Tiger Nut "),
                                              QStringLiteral("dry"));
        f.confidence.factors << factor("functional_evidence", 0.8, true, 0.9);
        f.details.valid = true;
        RecipeConfidenceIssue issue;
        issue.code = QStringLiteral("neutral_intelligence_defaults");
        issue.ingredients = {QStringLiteral("robin_red"), QStringLiteral("tiger_nut"), QStringLiteral("robin_red"),
                             QStringLiteral("ghost"), QStringLiteral(" ")};
        f.confidence.issues << issue;
        const MetricEvidence e = buildMetricEvidenceForKind(4, f.context());
        // Five entries give three: the repeated robin_red and the blank one are dropped. "ghost"
        // is found in neither recipe nor catalog and is shown by its id.
        QCOMPARE(e.missingCount, 3);
        QCOMPARE(e.missingEvidence, (QStringList{QStringLiteral("Robin Red"), QStringLiteral("Tiger Nut"),
                                                 QStringLiteral("ghost")}));
        QCOMPARE(e.supportingEvidence.value(1),
                 QStringLiteral("Leakage ledger combines soluble, openness, hydration, and retention evidence."));

        QStringList nine;
        for (int i = 0; i < 9; ++i)
            nine << QStringLiteral("id_%1").arg(i);
        f.confidence.issues.first().ingredients = nine;
        const MetricEvidence many = buildMetricEvidenceForKind(3, f.context());
        // The count covers all nine ingredients even though the list of names stops at eight, so a
        // caller can tell how many are not listed.
        QCOMPARE(many.missingCount, 9);
        QCOMPARE(many.missingEvidence.size(), 8);
    }

    void nutrition()
    {
        Fixture f;
        f.confidence.factors << factor("nutrition_data", 0.8, true, 0.624);
        const MetricEvidence e = nutritionDataEvidence(f.context());
        // The coverage is the factor's score of 0.8. The text below uses the factor's coverage
        // instead, with 0.624 rounded to 62%.
        checkCoverage(e, 0.8, 0);
        QCOMPARE(e.coverageText, QStringLiteral("62% recipe mass with protein, fat and fibre all given"));
        // The score is still 0.8; switching off applicable is enough to make the evidence
        // unavailable.
        f.confidence.factors.first().applicable = false;
        QCOMPARE(nutritionDataEvidence(f.context()).note, QStringLiteral("Nutrition evidence is not available."));
    }
};

QTEST_GUILESS_MAIN(TestMetricEvidenceLedgers)
#include "TestMetricEvidenceLedgers.moc"
