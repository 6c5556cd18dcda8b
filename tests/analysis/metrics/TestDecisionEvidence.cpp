/*
 * Checks the path from a decision key to a verdict on its data: the key yields the required
 * properties, a property gets a coverage from the nutrition result, the coverages are merged into
 * one EvidenceCoverage, and a coverage state decides the eligibility. The tables hold enum values
 * as int; for the coverage state 0 is complete, 1 partial, 2 unavailable and 3 legacy. The last
 * two slots pin the text keys, the rule ids and the diagnostic log line.
 */
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/metrics/DecisionEvidence.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <limits>

namespace {

NutrientCoverage coverage(CoverageState state, double fraction, bool known)
{
    // Only three fields are set; the source counts and the fallback flag keep the defaults of
    // NutrientCoverage.
    NutrientCoverage c;
    c.state = state;
    c.coverage01 = fraction;
    c.hasCoverage01 = known;
    return c;
}

QStringList ids(const QList<RequiredProperty> &properties)
{
    QStringList result;
    for (const RequiredProperty &property : properties) {
        // A single property that is not required replaces the whole list with a marker no row
        // expects, so a lost flag fails the comparison instead of going unnoticed.
        if (!property.required)
            return {QStringLiteral("<not required>")};
        result << property.id;
    }
    return result;
}

} // namespace

// The macro specialises a Qt template and must stand outside any other namespace. It makes the
// list type known to the meta-type system, which test columns rely on.
Q_DECLARE_METATYPE(QList<NutrientCoverage>)

class TestDecisionEvidence : public QObject
{
    Q_OBJECT
private slots:
    void requiredProperties_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("properties");
        // The key is matched with its case, which is why the next row, with a capital I, yields an
        // empty list.
        QTest::addRow("advice protein") << "improve.low_protein" << QStringList{"protein"};
        QTest::addRow("advice key with a capital is unknown") << "Improve.low_protein" << QStringList();
        QTest::addRow("limiting binding") << "limiting.binding" << QStringList{"binding"};
        QTest::addRow("any amino advice") << "improve.amino_limit" << QStringList{"amino"};
        QTest::addRow("structure objective") << "optimizer.Structure" << QStringList{"binding", "hardness"};
        QTest::addRow("balanced objective")
            << "objective.balanced" << QStringList{"protein", "binding", "attraction", "digestibility"};
        QTest::addRow("comparison trade-off") << "compare.tradeoff.protein_binding" << QStringList{"protein", "binding"};
        QTest::addRow("density fallback") << "volume.density_fallback" << QStringList{"density"};
        QTest::addRow("strength of a property") << "strength.binding" << QStringList{"binding"};
        QTest::addRow("weakness of a property") << "weakness.fat" << QStringList{"fat"};
        // What follows the prefix becomes the id, so a bare prefix gives a list holding one empty
        // string. That is not equal to the empty list of an unknown key.
        QTest::addRow("strength without a property") << "strength." << QStringList{""};
        QTest::addRow("unknown key") << "improve.something_else" << QStringList();
    }
    void requiredProperties()
    {
        QFETCH(QString, key);
        QTEST(ids(DecisionEvidence::requiredPropertiesFor(key)), "properties");
    }

    void propertyCoverage_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("proteinFraction");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("known");
        // The state follows from the fraction: 0.6 is partial (1), 1.0 complete (0) and 0.0
        // unavailable (2). A fraction of 0.0 is still a known value, so hasCoverage01 stays true.
        QTest::addRow("protein partly covered") << "protein" << true << 0.6 << 1 << 0.6 << true;
        QTest::addRow("protein fully covered") << "protein" << true << 1.0 << 0 << 1.0 << true;
        QTest::addRow("protein not covered") << "protein" << true << 0.0 << 2 << 0.0 << true;
        // The stored 1.0 is ignored once the result is invalid. The fraction comes back as 0.0 and
        // marked unknown, which sets it apart from the measured 0.0 in the row above.
        QTest::addRow("invalid nutrition has no protein data") << "protein" << false << 1.0 << 2 << 0.0 << false;
        // Binding does not depend on the nutrition result, so even an invalid one gives complete
        // coverage.
        QTest::addRow("binding is not nutrition data") << "binding" << false << 0.0 << 0 << 1.0 << true;
    }
    void propertyCoverage()
    {
        QFETCH(QString, property);
        QFETCH(double, proteinFraction);
        QFETCH(double, fraction);
        DryNutritionResult nutrition;
        QFETCH(bool, valid);
        nutrition.valid = valid;
        nutrition.hasCoverage = valid;
        nutrition.proteinCoverage01 = proteinFraction;
        const NutrientCoverage c = DecisionEvidence::propertyCoverage(property, nutrition);
        QTEST(int(c.state), "state");
        QVN_COMPARE_NEAR(c.coverage01, fraction, 1e-12);
        QTEST(c.hasCoverage01, "known");
    }

    void fromPropertyAvailability_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<NutrientCoverage>>("coverages");
        QTest::addColumn<bool>("historical");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("mean"); // -1: unset
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QStringList>("partial");
        QTest::addColumn<QStringList>("unavailable");
        QTest::addColumn<QStringList>("legacy");

        const NutrientCoverage complete = coverage(CoverageState::Complete, 1.0, true);
        const NutrientCoverage legacy = coverage(CoverageState::LegacyUnknown, 0.0, false);
        const QStringList pb{"protein", "binding"};
        // Without required properties the historical flag alone picks the state: 2 for a current
        // result, 3 for a historical one.
        QTest::addRow("nothing, current") << QStringList() << QList<NutrientCoverage>() << false << 2 << -1.0
                                          << QStringList() << QStringList() << QStringList() << QStringList();
        QTest::addRow("nothing, historical") << QStringList() << QList<NutrientCoverage>() << true << 3 << -1.0
                                             << QStringList() << QStringList() << QStringList() << QStringList();
        // The mean is (0.5 + 1.0) / 2 = 0.75. A partly covered property also counts as available,
        // so protein appears in both lists.
        QTest::addRow("partial 0.5 and complete 1.0")
            << pb << QList<NutrientCoverage>{coverage(CoverageState::Partial, 0.5, true), complete} << false << 1
            << 0.75 << pb << QStringList{"protein"} << QStringList() << QStringList();
        // One unknown fraction withholds the whole mean, although the state and the lists come out
        // as in the row before.
        QTest::addRow("partial with an unknown fraction has no mean")
            << pb << QList<NutrientCoverage>{coverage(CoverageState::Partial, 0.5, false), complete} << false << 1
            << -1.0 << pb << QStringList{"protein"} << QStringList() << QStringList();
        // Legacy data makes a current result unavailable (2); the same input read as historical,
        // in the next row, stays legacy (3).
        QTest::addRow("complete and legacy, current")
            << pb << QList<NutrientCoverage>{complete, legacy} << false << 2 << -1.0 << QStringList{"protein"}
            << QStringList() << QStringList() << QStringList{"binding"};
        QTest::addRow("complete and legacy, historical")
            << pb << QList<NutrientCoverage>{complete, legacy} << true << 3 << -1.0 << QStringList{"protein"}
            << QStringList() << QStringList() << QStringList{"binding"};
        // A known lack of data outweighs the legacy entry and gives 2 even for a historical
        // result. With the fraction unknown, in the next row, the state is 3. The lists are the
        // same in both.
        QTest::addRow("known unavailable and legacy, historical")
            << pb << QList<NutrientCoverage>{coverage(CoverageState::Unavailable, 0.0, true), legacy} << true << 2
            << -1.0 << QStringList() << QStringList() << QStringList{"protein"} << QStringList{"binding"};
        QTest::addRow("unknown unavailable and legacy, historical")
            << pb << QList<NutrientCoverage>{coverage(CoverageState::Unavailable, 0.0, false), legacy} << true << 3
            << -1.0 << QStringList() << QStringList() << QStringList{"protein"} << QStringList{"binding"};
        // A corrupt state must not pass for complete data.
        QTest::addRow("state 7 counts as unavailable")
            << QStringList{"protein"} << QList<NutrientCoverage>{coverage(CoverageState(7), 1.0, true)} << false << 2
            << -1.0 << QStringList() << QStringList() << QStringList{"protein"} << QStringList();
        // Two coverages meet one id. The surplus entry has no id to be listed under, but it still
        // pulls the state down to 2 and leaves the mean unset.
        QTest::addRow("extra coverage entries still decide the state")
            << QStringList{"protein"}
            << QList<NutrientCoverage>{complete, coverage(CoverageState::Unavailable, 0.0, true)} << false << 2
            << -1.0 << QStringList{"protein"} << QStringList() << QStringList() << QStringList();
        QTest::addRow("mean above 1 is limited to 1")
            << QStringList{"protein"} << QList<NutrientCoverage>{coverage(CoverageState::Complete, 1.4, true)}
            << false << 0 << 1.0 << QStringList{"protein"} << QStringList() << QStringList() << QStringList();
    }
    void fromPropertyAvailability()
    {
        QFETCH(QStringList, ids);
        QFETCH(QList<NutrientCoverage>, coverages);
        QFETCH(bool, historical);
        QFETCH(double, mean);
        // The last argument is true in every row and must come back as usedConversionFallback,
        // whatever the state.
        const EvidenceCoverage result = DecisionEvidence::fromPropertyAvailability(ids, coverages, historical, true);
        QTEST(int(result.state), "state");
        // Presence is checked before the value is read. A row with -1 therefore fails if a mean
        // turns up, instead of just skipping the comparison below.
        QCOMPARE(result.coverage01.has_value(), mean >= 0.0);
        if (result.coverage01)
            QVN_COMPARE_NEAR(*result.coverage01, mean, 1e-12);
        QCOMPARE(result.requiredProperties, ids);
        QTEST(result.availableProperties, "available");
        QTEST(result.partialProperties, "partial");
        QTEST(result.unavailableProperties, "unavailable");
        QTEST(result.legacyProperties, "legacy");
        QVERIFY(result.usedConversionFallback);
    }

    void eligibility_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("eligibility");
        QTest::addRow("complete") << 0 << 0;
        QTest::addRow("partial") << 1 << 1;
        QTest::addRow("unavailable") << 2 << 2;
        // State 3 gives the same verdict as unavailable data, so HistoricalResult cannot be had
        // from the state alone.
        QTest::addRow("legacy is never historical by itself") << 3 << 2;
        QTest::addRow("out of range") << 9 << 2;
    }
    void eligibility()
    {
        QFETCH(int, state);
        QTEST(int(DecisionEvidence::eligibilityForState(CoverageState(state))), "eligibility");
    }

    void keysAndRuleIds()
    {
        QCOMPARE(DecisionEvidence::eligibilityKey(DecisionEligibility::EligibleWithPartialEvidence),
                 QStringLiteral("EligibleWithPartialEvidence"));
        QCOMPARE(DecisionEvidence::eligibilityKey(DecisionEligibility::HistoricalResult),
                 QStringLiteral("HistoricalResult"));
        // A number outside the enum reads as not evaluable, so a bad value cannot look eligible.
        QCOMPARE(DecisionEvidence::eligibilityKey(DecisionEligibility(8)), QStringLiteral("NotEvaluable"));
        QCOMPARE(DecisionEvidence::objectiveRuleId(OptimizationProfile::HighProtein),
                 QStringLiteral("optimizer.HighProtein"));
        QCOMPARE(DecisionEvidence::objectiveRuleId(OptimizationProfile::Attraction),
                 QStringLiteral("optimizer.Attraction"));
        // None has no rule id of its own: it shares the balanced one with unknown numbers such as
        // 12.
        QCOMPARE(DecisionEvidence::objectiveRuleId(OptimizationProfile::None), QStringLiteral("optimizer.Balanced"));
        QCOMPARE(DecisionEvidence::objectiveRuleId(OptimizationProfile(12)), QStringLiteral("optimizer.Balanced"));
    }

    void diagnosticsLine()
    {
        // Eligibility and coverage state are not set here, so the NotEvaluable and Unavailable
        // expected further down also pin their defaults.
        DecisionEvidence evidence;
        evidence.decisionId = QStringLiteral("optimizer.HighProtein");
        evidence.ruleId = evidence.decisionId;
        evidence.requiredProperties = QStringList{"protein"};
        evidence.coverage.unavailableProperties = QStringList{"protein"};
        evidence.suppressed = true;
        evidence.reason = QStringLiteral("objective_not_evaluable");
        {
            // The block ends the first capture before the second begins, and it relies on the
            // switch being off at the start. The same process must log later on, so logDiagnostics
            // cannot hold on to the setting it saw in its first call.
            AnalysisLogCapture quiet;
            DecisionEvidence::logDiagnostics(evidence);
            QVERIFY(quiet.linesContaining(QStringLiteral("[QVN_DECISION_EVIDENCE_DIAG]")).isEmpty());
        }
        AnalysisLogCapture log;
        ScopedSwitch diag("QVN_DECISION_EVIDENCE_DIAG", "1");
        DecisionEvidence::logDiagnostics(evidence);
        // The expected list has one entry, so logging the line twice would fail as well. Empty
        // lists keep their field name with nothing after the equals sign.
        QCOMPARE(log.linesContaining(QStringLiteral("[QVN_DECISION_EVIDENCE_DIAG]")),
                 QStringList{"[QVN_DECISION_EVIDENCE_DIAG] decisionId=optimizer.HighProtein ruleId="
                             "optimizer.HighProtein eligibility=NotEvaluable state=Unavailable required=protein "
                             "available= partial= unavailable=protein legacy= generated=false suppressed=true "
                             "reason=objective_not_evaluable fallback=false historical=false"});
    }
};

QTEST_GUILESS_MAIN(TestDecisionEvidence)
#include "TestDecisionEvidence.moc"
