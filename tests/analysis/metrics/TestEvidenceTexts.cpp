/*
 * Pins the wording produced for data coverage: the rounded percentage, the presentation of a
 * single property, the summary of a whole recommendation and the remark added to a limiting
 * factor. Rows pair an input with the complete expected strings, so changing a word in those texts
 * means changing it here too. The summary takes a coverage state and an eligibility as separate
 * inputs and turns each into text on its own.
 */
#include "analysis/ClampPercent.h"
#include "analysis/metrics/DecisionEvidence.h"

#include <QTest>

#include <limits>

namespace {

NutrientCoverage coverage(CoverageState state, double fraction, bool known, int available = 0, int total = 0,
                          bool fallback = false)
{
    // A total of 0 sources produces no ingredient notes, so rows that leave out the counts expect
    // none.
    NutrientCoverage c;
    c.state = state;
    c.coverage01 = fraction;
    c.hasCoverage01 = known;
    c.availableSourceCount = available;
    c.totalSourceCount = total;
    c.usedComputationalFallback = fallback;
    return c;
}

} // namespace

Q_DECLARE_METATYPE(NutrientCoverage)
Q_DECLARE_METATYPE(EvidenceCoverage)

class TestEvidenceTexts : public QObject
{
    Q_OBJECT
private slots:
    void clampPercentRounds_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("percent");
        QTest::addRow("0.004 rounds down") << 0.004 << 0;
        QTest::addRow("0.005 rounds half up") << 0.005 << 1;
        // 0.675 is 67.5 percent and the half goes up to 68, just as 0.5 percent gives 1 in the row
        // above.
        QTest::addRow("0.675") << 0.675 << 68;
        QTest::addRow("1.5 limited to 100") << 1.5 << 100;
        QTest::addRow("negative limited to 0") << -0.2 << 0;
        QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
        // A value that is not finite counts as no coverage, so infinity gives 0 while the finite
        // 1.5 is held at 100.
        QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << 0;
    }
    void clampPercentRounds()
    {
        QFETCH(double, fraction);
        QTEST(clampPercent(fraction), "percent");
    }

    void describe_data()
    {
        QTest::addColumn<NutrientCoverage>("input");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("accessible");
        QTest::addColumn<QStringList>("notes");

        // An empty property name becomes the word Coverage in the accessible text, but with
        // complete data the detail sentence is dropped. Partial data keeps it, as a later row
        // shows.
        QTest::addRow("complete without a property label")
            << coverage(CoverageState::Complete, 1.0, true) << "" << "Complete data" << "100%" << ""
            << "Coverage: data coverage 100 percent, complete." << QStringList();
        QTest::addRow("complete protein")
            << coverage(CoverageState::Complete, 1.0, true) << "Protein" << "Complete data" << "100%"
            << "Protein is calculated from ingredients covering 100% of the recipe weight."
            << "Protein: data coverage 100 percent, complete." << QStringList();
        // The second note is the difference of the counts: 4 - 3 = 1 ingredient excluded. The
        // notes come from the counts, not from the fraction of 0.62.
        QTest::addRow("partial with sources")
            << coverage(CoverageState::Partial, 0.62, true, 3, 4) << "Protein" << "Partial data" << "62%"
            << "Protein is calculated from ingredients covering 62% of the recipe weight."
            << "Protein: data coverage 62 percent, partial."
            << QStringList{"Protein: 3 of 4 ingredients provided data.",
                           "Protein: 1 ingredients were excluded for lack of data."};
        QTest::addRow("partial keeps its detail without a label")
            << coverage(CoverageState::Partial, 0.5, true) << "" << "Partial data" << "50%"
            << "Coverage is calculated from ingredients covering 50% of the recipe weight."
            << "Coverage: data coverage 50 percent, partial." << QStringList();
        // Unavailable data still shows a known fraction above 0: 0.4 gives 40%, while 0.0 in the
        // next row gives an empty value text. The detail stays empty in both.
        QTest::addRow("unavailable with a known fraction shows it")
            << coverage(CoverageState::Unavailable, 0.4, true) << "Fat" << "Data unavailable" << "40%" << ""
            << "Fat: data unavailable." << QStringList();
        QTest::addRow("unavailable at 0 shows no number")
            << coverage(CoverageState::Unavailable, 0.0, true, 0, 2) << "Fat" << "Data unavailable" << "" << ""
            << "Fat: data unavailable."
            << QStringList{"Fat: 0 of 2 ingredients provided data.",
                           "Fat: 2 ingredients were excluded for lack of data."};
        // The known flag governs only the value text. The detail and accessible sentences still
        // use the stored 0.7 and say 70.
        QTest::addRow("unknown fraction shows no number")
            << coverage(CoverageState::Partial, 0.7, false) << "Fiber" << "Partial data" << ""
            << "Fiber is calculated from ingredients covering 70% of the recipe weight."
            << "Fiber: data coverage 70 percent, partial." << QStringList();
        // The legacy state wins over the fraction: 0.9 is marked as known, yet no number appears.
        // The fallback note does not need source counts, which are 0 here.
        QTest::addRow("historical")
            << coverage(CoverageState::LegacyUnknown, 0.9, true, 0, 0, true) << "Protein"
            << "Historical coverage unavailable" << "" << "Coverage was not recorded for this historical result."
            << "Protein: historical coverage was not recorded." << QStringList{"Uses conversion fallback"};
        // An unknown state borrows the unavailable label and still shows 50%, but its accessible
        // text is empty, unlike that of truly unavailable data.
        QTest::addRow("state out of range")
            << coverage(CoverageState(6), 0.5, true) << "Protein" << "Data unavailable" << "50%" << "" << ""
            << QStringList();
    }
    void describe()
    {
        QFETCH(NutrientCoverage, input);
        QFETCH(QString, property);
        const EvidencePresentation text = AnalyticalCoverage::describe(input, property);
        // QTEST compares with the column named in its second argument and leaves the slot on
        // failure, so the first differing text hides the later ones.
        QTEST(text.label, "label");
        QTEST(text.valueText, "valueText");
        QTEST(text.detail, "detail");
        QTEST(text.accessibleText, "accessible");
        QTEST(text.notes, "notes");
    }

    void summaryText_data()
    {
        QTest::addColumn<EvidenceCoverage>("input");
        QTest::addColumn<int>("eligibility");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QStringList>("notes");

        // Without required properties the detail falls back to the weight fraction: 0.857 is 85.7
        // percent, shown as 86%.
        EvidenceCoverage weighted;
        weighted.state = CoverageState::Complete;
        weighted.coverage01 = 0.857;
        QTest::addRow("no required properties: weight coverage")
            << weighted << 0 << "Recommendation supported by complete data" << "Eligible"
            << "Recommendation based on 86% recipe-weight coverage"
            << QStringList{"Recommendation supported by complete data"};
        // The summary does not limit the fraction as clampPercent does, so 1.2 reads 120%.
        EvidenceCoverage above = weighted;
        above.coverage01 = 1.2;
        QTest::addRow("coverage above 1 is shown as it is")
            << above << 0 << "Recommendation supported by complete data" << "Eligible"
            << "Recommendation based on 120% recipe-weight coverage"
            << QStringList{"Recommendation supported by complete data"};
        // With required properties the detail counts them, here 2 available of 3. The notes are
        // compared as an exact ordered list, in which the partial-data sentence is expected twice,
        // with the note on unavailable data in between.
        EvidenceCoverage partial;
        partial.state = CoverageState::Partial;
        partial.requiredProperties = QStringList{"protein", "binding", "fat"};
        partial.availableProperties = QStringList{"protein", "binding"};
        partial.unavailableProperties = QStringList{"fat"};
        partial.usedConversionFallback = true;
        QTest::addRow("partial, one property missing, fallback")
            << partial << 1 << "Recommendation based on partial data" << "Eligible with partial evidence"
            << "2 of 3 required properties were available"
            << QStringList{"Recommendation based on partial data", "Required data is unavailable",
                           "Recommendation based on partial data", "This conclusion uses a conversion fallback"};
        // A default-constructed EvidenceCoverage reads as unavailable, so a result that was not
        // filled in cannot pass for complete.
        EvidenceCoverage none;
        QTest::addRow("nothing evaluable")
            << none << 2 << "This recommendation could not be evaluated" << "Not evaluable" << ""
            << QStringList{"This recommendation could not be evaluated", "Missing data was not treated as zero"};
        EvidenceCoverage historical;
        historical.state = CoverageState::LegacyUnknown;
        QTest::addRow("historical")
            << historical << 3 << "Historical evidence coverage is unknown" << "Historical result" << ""
            << QStringList{"Historical evidence coverage is unknown", "Historical evidence coverage is unknown"};
        // The label follows the coverage state and the value text the eligibility. Here they
        // differ: the data is complete, yet 9 reads as not evaluable.
        QTest::addRow("eligibility out of range reads not evaluable")
            << weighted << 9 << "Recommendation supported by complete data" << "Not evaluable"
            << "Recommendation based on 86% recipe-weight coverage"
            << QStringList{"Recommendation supported by complete data"};
    }
    void summaryText()
    {
        QFETCH(EvidenceCoverage, input);
        QFETCH(int, eligibility);
        const EvidencePresentation text = DecisionEvidence::summaryText(input, DecisionEligibility(eligibility));
        QTEST(text.label, "label");
        QTEST(text.valueText, "valueText");
        QTEST(text.detail, "detail");
        QTEST(text.notes, "notes");
        QFETCH(QString, label);
        QFETCH(QString, detail);
        // The accessible text is label and detail joined by a space, with no trailing space when
        // the detail is empty. The eligibility text is not part of it.
        QCOMPARE(text.accessibleText, detail.isEmpty() ? label : label + QLatin1Char(' ') + detail);
    }

    void limitingFactorText_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addRow("complete") << 0 << "Binding is low";
        QTest::addRow("partial") << 1 << "Binding is low (based on partial ingredient data)";
        // The dash is outside ASCII and Qt decodes the literal as UTF-8, so the string has to
        // reach it in that encoding.
        QTest::addRow("unavailable")
            << 2 << "Binding is low — could not be evaluated: required ingredient data is unavailable";
        // Legacy replaces the factor text entirely, whereas partial and unavailable append to it.
        QTest::addRow("historical") << 3 << "This historical limiting-factor result has no recorded coverage";
        // An unknown state leaves the text unchanged here, although stateLabels expects the labels
        // to treat it as unavailable.
        QTest::addRow("out of range") << 5 << "Binding is low";
    }
    void limitingFactorText()
    {
        QFETCH(int, state);
        QTEST(DecisionEvidence::limitingFactorCoverageText(QStringLiteral("Binding is low"), CoverageState(state)),
              "text");
    }

    void stateLabels()
    {
        QCOMPARE(AnalyticalCoverage::stateLabel(CoverageState::Partial), QStringLiteral("Partial data"));
        // 4 lies just past the legacy state, 3, so it would expose a lookup that runs one step too
        // far.
        QCOMPARE(AnalyticalCoverage::stateLabel(CoverageState(4)), QStringLiteral("Data unavailable"));
        QCOMPARE(DecisionEvidence::coverageSummaryLabel(CoverageState(4)),
                 QStringLiteral("This recommendation could not be evaluated"));
    }
};

QTEST_GUILESS_MAIN(TestEvidenceTexts)
#include "TestEvidenceTexts.moc"
