/*
 * Tests how FunctionalSystemAnalyzer turns recipe scores into a snapshot of functional systems.
 * The tests follow its stages: baseState gives a system its state from the scores, analyze adds
 * coverage, confidence and explanations, applyRules lets rules change states and record effects
 * between systems, and buildBalance sums up strengths, weaknesses and trade-offs. Rules and
 * balance are also called directly with results built by the helpers, so a failure there points to
 * one stage. Rule order matters, because an earlier rule can change a state that a later condition
 * reads.
 */
#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/FunctionalSystemAnalyzer.h"

#include <QTest>

#include <cmath>

using namespace FunctionalSystemAnalyzer;

namespace {

// The relevant properties are placeholders p0, p1 and so on. Tests vary their number, which sets
// how much evidence a system asks for and so affects its coverage.
FunctionalSystemDefinition definition(const QString &id, int relevant = 1, const QStringList &baitTypes = {})
{
    FunctionalSystemDefinition d;
    d.systemId = id;
    d.displayNameKey = id;
    for (int i = 0; i < relevant; ++i)
        d.relevantAnalyticalProperties << QStringLiteral("p%1").arg(i);
    d.applicableBaitTypes = baitTypes;
    return d;
}

// Returns a pointer into the snapshot's own list, so it is valid only while that snapshot lives
// and is not replaced. An unknown id gives null, and callers read through the pointer at once, so
// they must ask for ids they passed in as definitions.
const FunctionalSystemResult *find(const FunctionalSystemSnapshot &s, const QString &id)
{
    for (const FunctionalSystemResult &r : s.systems) {
        if (r.systemId == id)
            return &r;
    }
    return nullptr;
}

DetectedInteraction interaction(const QString &id, RelationshipActivationState state, const QStringList &domains,
                                RelationshipPolarity polarity = RelationshipPolarity::Positive)
{
    DetectedInteraction d;
    d.relationshipId = id;
    d.activationState = state;
    d.affectedDomains = domains;
    d.polarity = polarity;
    return d;
}

FunctionalSystemResult result(const QString &id, FunctionalSystemState state,
                              FunctionalExpressionState expression = FunctionalExpressionState::WellExpressed)
{
    FunctionalSystemResult r;
    r.systemId = id;
    r.state = state;
    r.expressionState = expression;
    r.confidence01 = 0.85;
    return r;
}

FunctionalSystemRule rule(const QString &id, const QString &system, const QString &condition)
{
    FunctionalSystemRule r;
    r.ruleId = id;
    r.systemId = system;
    r.conditionSet = condition;
    return r;
}

} // namespace

class TestFunctionalSystemAnalyzer : public QObject
{
    Q_OBJECT

private slots:
    void bands_data();
    void bands();
    void coverageAndConfidence();
    void attractionConfidence();
    void baitTypes();
    void noSystems();
    void explanations();
    void ruleOrder();
    void porosityConditions_data();
    void porosityConditions();
    void ruleEffects();
    void expressionMerging();
    void balance();
};

void TestFunctionalSystemAnalyzer::bands_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("second");
    QTest::addColumn<int>("state");
    using S = FunctionalSystemState;
    // Stands for a score that was not supplied. It is distinct from 0, which is a measured value
    // and gives Limited, as the rows for binding 0 and -1 show.
    const double none = -1.0;
    // Lower bounds are inclusive: 0.7 is Strong and 0.6999 is Adequate, 0.45 is still Adequate and
    // 0.25 still Developing.
    QTest::addRow("binding 0.7") << "Binding" << "binding" << 0.7 << none << int(S::Strong);
    QTest::addRow("binding 0.6999") << "Binding" << "binding" << 0.6999 << none << int(S::Adequate);
    QTest::addRow("binding 0.45") << "Binding" << "binding" << 0.45 << none << int(S::Adequate);
    QTest::addRow("binding 0.25") << "Binding" << "binding" << 0.25 << none << int(S::Developing);
    QTest::addRow("binding 0") << "Binding" << "binding" << 0.0 << none << int(S::Limited);
    QTest::addRow("binding -1") << "Binding" << "binding" << -1.0 << none << int(S::NotEvaluable);
    // NaN fails every ordered comparison, so a plain test for a negative value would let it
    // through into a band. It has to count as missing.
    QTest::addRow("binding NaN") << "Binding" << "binding" << std::nan("") << none << int(S::NotEvaluable);
    QTest::addRow("structure 70") << "Structure" << "structure" << 70.0 << none << int(S::Strong);
    QTest::addRow("structure 0.9 on the score scale") << "Structure" << "structure" << 0.9 << none << int(S::Limited);
    QTest::addRow("nutrition mean 0.7") << "Nutrition" << "nutrition" << 0.5 << 0.9 << int(S::Strong);
    // Nutrition is the mean of protein and fat coverage, and a missing value is left out of it, so
    // 0.5 stands alone as Adequate. Counting the missing fat as 0 would give 0.25 and Developing.
    QTest::addRow("nutrition protein only") << "Nutrition" << "nutrition" << 0.5 << none << int(S::Adequate);
    QTest::addRow("nutrition missing") << "Nutrition" << "nutrition" << none << none << int(S::NotEvaluable);
    // The liquid rows follow the higher of oil and solubility, not their mean: 0.75 with 0.1 is
    // Strong, where the mean of 0.425 would be Developing, and 0.3 with 0.5 is Adequate.
    QTest::addRow("liquid oil 0.75") << "LiquidPhase" << "liquid" << 0.75 << 0.1 << int(S::Strong);
    QTest::addRow("liquid oil 0.3 solubility 0.5") << "LiquidPhase" << "liquid" << 0.3 << 0.5 << int(S::Adequate);
    QTest::addRow("liquid oil 0.3 alone") << "LiquidPhase" << "liquid" << 0.3 << none << int(S::Developing);
    QTest::addRow("rolling") << "RollingWorkability" << "binding" << 0.9 << none << int(S::NotEvaluable);
    QTest::addRow("preservation metadata limited") << "Preservation" << "binding" << 0.9 << none << int(S::Limited);
}

void TestFunctionalSystemAnalyzer::bands()
{
    QFETCH(QString, system);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(double, second);
    QFETCH(int, state);
    // The other scores keep their defaults, so the state can come only from the field the row
    // names. A field name outside the chain below sets nothing and raises no error.
    FunctionalSystemAnalysisInput in;
    if (field == QLatin1String("binding"))
        in.bindingScore = value;
    else if (field == QLatin1String("structure"))
        in.structureScore = value;
    else if (field == QLatin1String("nutrition")) {
        in.finishedProteinCoverage01 = value;
        in.finishedFatCoverage01 = second;
    } else if (field == QLatin1String("liquid")) {
        in.oilScore = value;
        in.solubilityScore = second;
    }
    QCOMPARE(int(baseState(system, in)), state);
}

void TestFunctionalSystemAnalyzer::coverageAndConfidence()
{
    FunctionalSystemAnalysisInput in;
    in.leakageScore = 0.5;
    in.solubilityScore = 0.5;
    in.bindingScore = 0.8;
    in.oilScore = 0.2;
    const FunctionalSystemSnapshot s = analyze(
        in, {definition(QStringLiteral("LeakageRelease"), 3), definition(QStringLiteral("Binding"), 1),
             definition(QStringLiteral("Digestibility"), 2), definition(QStringLiteral("Preservation"), 2)},
        {});
    const FunctionalSystemResult *leakage = find(s, QStringLiteral("LeakageRelease"));
    // LeakageRelease asks for three properties and gets evidence for some of them, so its coverage
    // is Partial and its confidence 0.65, against 0.85 for Binding, whose single property is
    // covered.
    QCOMPARE(leakage->coverage, RelationshipCoverage::Partial);
    QVERIFY2(std::abs(leakage->confidence01 - 0.65) < 1e-12, qPrintable(QString::number(leakage->confidence01)));
    QCOMPARE(leakage->confidenceExplanation, QStringLiteral("Confidence is moderate because evidence coverage is partial."));
    const FunctionalSystemResult *binding = find(s, QStringLiteral("Binding"));
    QCOMPARE(binding->coverage, RelationshipCoverage::Complete);
    QVERIFY2(std::abs(binding->confidence01 - 0.85) < 1e-12, qPrintable(QString::number(binding->confidence01)));
    QCOMPARE(binding->evidence.provenance, QStringLiteral("FunctionalSystemAnalyzer"));
    // Without a digestibility score the system has no usable state and zero confidence, and
    // unknownReasons names it. Its coverage is still Partial, so it is one of the two partial
    // systems in the summary below.
    const FunctionalSystemResult *digestibility = find(s, QStringLiteral("Digestibility"));
    QCOMPARE(digestibility->state, FunctionalSystemState::NotEvaluable);
    QCOMPARE(digestibility->coverage, RelationshipCoverage::Partial);
    QCOMPARE(digestibility->confidence01, 0.0);
    QCOMPARE(s.unknownReasons, QStringList{"No evaluable evidence for system Digestibility."});
    const FunctionalSystemResult *preservation = find(s, QStringLiteral("Preservation"));
    QCOMPARE(preservation->coverage, RelationshipCoverage::Limited);
    QVERIFY2(std::abs(preservation->confidence01 - 0.4) < 1e-12, qPrintable(QString::number(preservation->confidence01)));
    QCOMPARE(s.coverageSummary, QStringLiteral("Coverage: 1 complete, 2 partial, 1 limited systems."));
    // Mean of 0.65, 0.85 and 0.4 over the three evaluable systems.
    QVERIFY2(std::abs(s.balance.overallConfidence01 - (0.65 + 0.85 + 0.4) / 3.0) < 1e-12,
             qPrintable(QString::number(s.balance.overallConfidence01)));
    // 1.9 / 3 is about 0.633 and reads as Medium. Digestibility's zero is left out; with it the
    // mean would be 0.475.
    QCOMPARE(s.confidenceSummary, QStringLiteral("Overall functional-system confidence is Medium."));
}

void TestFunctionalSystemAnalyzer::attractionConfidence()
{
    FunctionalSystemAnalysisInput in;
    in.attractionScore = 80.0;
    in.solubilityScore = 0.5;
    // The padded domain name must still match Attraction, so domains are trimmed before they are
    // compared.
    in.relationships.detectedInteractions = {
        interaction(QStringLiteral("rel_a"), RelationshipActivationState::Active, {QStringLiteral(" Attraction ")})};
    const QList<FunctionalSystemDefinition> defs{definition(QStringLiteral("Attraction"), 2)};
    FunctionalSystemSnapshot s = analyze(in, defs, {});
    const FunctionalSystemResult *a = find(s, QStringLiteral("Attraction"));
    // An active interaction in a matching domain adds 0.08 to the 0.85 that full coverage gives.
    QVERIFY2(std::abs(a->confidence01 - 0.93) < 1e-12, qPrintable(QString::number(a->confidence01)));
    QCOMPARE(a->detectedInteractionIds, QStringList{"rel_a"});
    QCOMPARE(a->evidence.interactionEvidenceIds, QStringList{"rel_a"});
    QCOMPARE(a->confidenceExplanation,
             QStringLiteral("Confidence is supported by active ingredient interaction evidence in Attraction or "
                            "Solubility domains."));

    DetectedInteraction experimental =
        interaction(QStringLiteral("rel_x"), RelationshipActivationState::Experimental, {QStringLiteral("Solubility")});
    // The active interaction stays in the list beside the experimental one, and the experimental
    // one prevails: confidence drops by 0.12 from 0.93 to 0.81, and the explanation speaks of the
    // reduction, not of the support.
    in.relationships.detectedInteractions.append(experimental);
    s = analyze(in, defs, {});
    // Looked up again because assigning to s replaced the list that the earlier pointer pointed
    // into.
    a = find(s, QStringLiteral("Attraction"));
    QVERIFY2(std::abs(a->confidence01 - 0.81) < 1e-12, qPrintable(QString::number(a->confidence01)));
    QCOMPARE(a->confidenceExplanation,
             QStringLiteral("Confidence is reduced because supporting relationship evidence is experimental."));
}

void TestFunctionalSystemAnalyzer::baitTypes()
{
    FunctionalSystemAnalysisInput in;
    in.bindingScore = 0.5;
    const QList<FunctionalSystemDefinition> defs{definition(QStringLiteral("Binding"), 1, {QStringLiteral("boilie")})};
    in.baitType = BaitType::Popup;
    in.hasBaitType = true;
    FunctionalSystemSnapshot s = analyze(in, defs, {});
    const FunctionalSystemResult *b = find(s, QStringLiteral("Binding"));
    // A bait type outside the definition's list makes the system NotApplicable, although its score
    // of 0.5 would be Adequate.
    QCOMPARE(b->state, FunctionalSystemState::NotApplicable);
    QVERIFY(!b->recommendationEligible);
    QCOMPARE(b->explanation, QStringLiteral("The Binding system is not applicable for this bait type."));
    // Not applicable is different from unknown: such a system gives no unknown reason and is left
    // out of the coverage counts. With no evaluable system left, overall confidence reads Very
    // low.
    QVERIFY(s.unknownReasons.isEmpty());
    QCOMPARE(s.coverageSummary, QStringLiteral("Coverage: 0 complete, 0 partial, 0 limited systems."));
    QCOMPARE(s.confidenceSummary, QStringLiteral("Overall functional-system confidence is Very low."));

    in.baitType = BaitType::Boilie;
    QCOMPARE(find(analyze(in, defs, {}), QStringLiteral("Binding"))->state, FunctionalSystemState::Adequate);
    // With the flag cleared, the definition's list is not held against the system and the score
    // decides again.
    in.hasBaitType = false;
    QCOMPARE(find(analyze(in, defs, {}), QStringLiteral("Binding"))->state, FunctionalSystemState::Adequate);

    // Two definitions of one id: one result, from the later one.
    const FunctionalSystemSnapshot twice =
        analyze(in, {definition(QStringLiteral("Binding"), 1, {QStringLiteral("popup")}),
                     definition(QStringLiteral("Binding"), 1)},
                {});
    QCOMPARE(twice.systems.size(), 1);
}

void TestFunctionalSystemAnalyzer::noSystems()
{
    const FunctionalSystemSnapshot s = analyze(FunctionalSystemAnalysisInput(), {}, {});
    QVERIFY(s.systems.isEmpty() && s.strongestSystems.isEmpty() && s.limitedSystems.isEmpty());
    QVERIFY(s.conflictedSystems.isEmpty() && s.crossSystemEffects.isEmpty() && s.unknownReasons.isEmpty());
    QCOMPARE(s.balance.dominantTradeOff, QStringLiteral("Insufficient evidence to describe a dominant system trade-off."));
    QCOMPARE(s.balance.summaryExplanation,
             QStringLiteral("Functional system evidence is incomplete; absence of evidence is not treated as system "
                            "failure."));
    QVERIFY(s.generatedAtUtc.endsWith(QLatin1Char('Z')));
}

void TestFunctionalSystemAnalyzer::explanations()
{
    FunctionalSystemAnalysisInput in;
    FunctionalSystemSnapshot s = analyze(in, {definition(QStringLiteral("Nutrition"), 2)}, {});
    QCOMPARE(s.systems.first().explanation,
             QStringLiteral("Nutrition cannot be evaluated yet because finished protein and fat coverage evidence is "
                            "unavailable for this functional system."));
    in.contributionNames = {QStringLiteral("Fishmeal")};
    s = analyze(in, {definition(QStringLiteral("Nutrition"), 2)}, {});
    QVERIFY(s.systems.first().explanation.startsWith(QLatin1String("Nutrition evidence is partial")));

    FunctionalSystemResult r = result(QStringLiteral("MatrixOpenness"), FunctionalSystemState::Strong,
                                      FunctionalExpressionState::PartiallyRestricted);
    QCOMPARE(stateExplanation(r),
             QStringLiteral("Matrix openness is Strong, but other parts of the mix hold some of it back."));
    // The expression state is still PartiallyRestricted here, so the text for a missing evaluation
    // takes precedence over the one for a restriction.
    r.state = FunctionalSystemState::NotEvaluable;
    QCOMPARE(stateExplanation(r),
             QStringLiteral("The Matrix openness system is not evaluable because required evidence is unavailable."));
}

void TestFunctionalSystemAnalyzer::ruleOrder()
{
    // All three rules share one condition and one target, so activatedRuleIds records the order in
    // which they ran. They are passed as b_spec1, a_spec1, z_spec2 and must come out the other way
    // round.
    FunctionalSystemRule a = rule(QStringLiteral("b_spec1"), QStringLiteral("Preservation"),
                                  QStringLiteral("preservation_missing_metadata"));
    a.specificity = 1;
    a.priority = 9;
    FunctionalSystemRule b = a;
    b.ruleId = QStringLiteral("a_spec1");
    FunctionalSystemRule c = a;
    c.ruleId = QStringLiteral("z_spec2");
    // Higher specificity runs first and outranks priority: this rule leads with specificity 2
    // despite priority 0 against 9. The other two tie on both and fall back to the id, so a_spec1
    // precedes b_spec1.
    c.specificity = 2;
    c.priority = 0;
    FunctionalSystemResults results{{QStringLiteral("Preservation"), result(QStringLiteral("Preservation"),
                                                                            FunctionalSystemState::Limited)}};
    applyRules({a, b, c}, results, FunctionalSystemAnalysisInput(), RelationshipSignals());
    QCOMPARE(results.value(QStringLiteral("Preservation")).activatedRuleIds,
             (QStringList{"z_spec2", "a_spec1", "b_spec1"}));
}

void TestFunctionalSystemAnalyzer::porosityConditions_data()
{
    QTest::addColumn<double>("porosity");
    QTest::addColumn<int>("leakageState");
    QTest::addColumn<bool>("restricts");
    QTest::addColumn<bool>("strongly");
    using S = FunctionalSystemState;
    // At 0.15 binding restricts leakage but not strongly, while at 0.1 both conditions hold, so
    // the strong one needs the lower porosity.
    QTest::addRow("porosity 0.15") << 0.15 << int(S::Adequate) << true << false;
    QTest::addRow("porosity 0.1") << 0.1 << int(S::Adequate) << true << true;
    // Leakage that cannot be evaluated blocks both conditions, while leakage marked NotApplicable
    // does not.
    QTest::addRow("leakage not evaluable") << 0.1 << int(S::NotEvaluable) << false << false;
    QTest::addRow("leakage not applicable") << 0.1 << int(S::NotApplicable) << true << true;
}

void TestFunctionalSystemAnalyzer::porosityConditions()
{
    QFETCH(double, porosity);
    QFETCH(int, leakageState);
    QFETCH(bool, restricts);
    QFETCH(bool, strongly);
    FunctionalSystemAnalysisInput in;
    in.porosityScore = porosity;
    // Binding is Strong and the matrix Limited in all rows, so only porosity and the leakage state
    // change the answer.
    const FunctionalSystemResults results{
        {QStringLiteral("Binding"), result(QStringLiteral("Binding"), FunctionalSystemState::Strong)},
        {QStringLiteral("MatrixOpenness"), result(QStringLiteral("MatrixOpenness"), FunctionalSystemState::Limited)},
        {QStringLiteral("LeakageRelease"), result(QStringLiteral("LeakageRelease"), FunctionalSystemState(leakageState))}};
    // Condition names are trimmed, and an unknown name is simply false, so a rule with a mistyped
    // condition stays inactive without an error.
    QCOMPARE(conditionHolds(QStringLiteral(" bind_restricts_leakage "), in, results, {}), restricts);
    QCOMPARE(conditionHolds(QStringLiteral("bind_strongly_restricts_leakage"), in, results, {}), strongly);
    QVERIFY(!conditionHolds(QStringLiteral("no_such_condition"), in, results, {}));
}

void TestFunctionalSystemAnalyzer::ruleEffects()
{
    FunctionalSystemResults results{
        {QStringLiteral("Binding"), result(QStringLiteral("Binding"), FunctionalSystemState::Strong)},
        {QStringLiteral("LeakageRelease"), result(QStringLiteral("LeakageRelease"), FunctionalSystemState::Adequate)},
        {QStringLiteral("Attraction"), result(QStringLiteral("Attraction"), FunctionalSystemState::Strong)},
        {QStringLiteral("MatrixOpenness"), result(QStringLiteral("MatrixOpenness"), FunctionalSystemState::Limited)}};
    // So close to zero that the reduction made by the rules must stop at 0 instead of going
    // negative; the check below expects exactly 0.
    results[QStringLiteral("Binding")].confidence01 = 0.03;
    results[QStringLiteral("Binding")].explanation = QStringLiteral("before");

    // Sets Binding Limited first, so the second rule (needs Binding Strong) does not fire.
    FunctionalSystemRule limit = rule(QStringLiteral("a_limit"), QStringLiteral("Binding"),
                                      QStringLiteral("preservation_missing_metadata"));
    limit.specificity = 5;
    limit.resultingState = FunctionalSystemState::Limited;
    limit.status = RelationshipStatus::Experimental;
    limit.limitationKey = QStringLiteral("Binder data is thin.");
    limit.crossEffectType = CrossSystemEffectType::Restricts;
    // LeakageRelease is named twice and Buoyancy has no entry in results. The three targets give
    // two effects, and LeakageRelease lists the source system and the rule once.
    limit.crossTargetSystemIds = {QStringLiteral("LeakageRelease"), QStringLiteral("LeakageRelease"),
                                  QStringLiteral("Buoyancy")};
    limit.expressionEffect = FunctionalExpressionState::StronglyRestricted;
    // A copy that repeats the limitation text and asks for Strong. The text must appear once, and
    // Binding must stay Limited, or needsStrong could find it Strong again and fire.
    FunctionalSystemRule twin = limit;
    twin.ruleId = QStringLiteral("b_twin");
    twin.crossTargetSystemIds.clear();
    twin.expressionEffect = FunctionalExpressionState::Unknown;
    twin.resultingState = FunctionalSystemState::Strong;
    FunctionalSystemRule needsStrong = rule(QStringLiteral("c_needs_strong"), QStringLiteral("LeakageRelease"),
                                            QStringLiteral("bind_restricts_leakage"));
    // No resultingState is set on this rule here; with the signal below switched on, its condition
    // is enough to turn Attraction from Strong to Conflicted.
    FunctionalSystemRule redundancy = rule(QStringLiteral("d_redundancy"), QStringLiteral("Attraction"),
                                           QStringLiteral("binder_redundancy"));
    RelationshipSignals signalsOn;
    signalsOn.activeNegativeBindingOrLeakage = true;

    const QList<CrossSystemEffect> effects = applyRules({needsStrong, limit, twin, redundancy}, results,
                                                        FunctionalSystemAnalysisInput(), signalsOn);
    const FunctionalSystemResult &binding = results[QStringLiteral("Binding")];
    QCOMPARE(binding.state, FunctionalSystemState::Limited);
    QCOMPARE(binding.confidence01, 0.0);
    QCOMPARE(binding.limitations, QStringList{"Binder data is thin."});
    QCOMPARE(binding.evidence.limitations, QStringList{"Binder data is thin."});
    QCOMPARE(binding.explanation, QStringLiteral("before"));
    QCOMPARE(effects.size(), 2);
    QCOMPARE(effects.at(0).explanation, QStringLiteral("Binding Restricts LeakageRelease"));
    QCOMPARE(effects.at(0).confidence01, 0.0);
    QCOMPARE(effects.at(0).evidence, QStringLiteral("preservation_missing_metadata"));
    const FunctionalSystemResult &leakage = results[QStringLiteral("LeakageRelease")];
    QCOMPARE(leakage.restrictingSystems, QStringList{"Binding"});
    // The target records the rule that acted on it, though that rule belongs to Binding. The
    // absence of c_needs_strong shows that the later rule did not fire.
    QCOMPARE(leakage.activatedRuleIds, QStringList{"a_limit"});
    QCOMPARE(leakage.expressionState, FunctionalExpressionState::StronglyRestricted);
    QCOMPARE(results[QStringLiteral("Attraction")].state, FunctionalSystemState::Conflicted);
}

void TestFunctionalSystemAnalyzer::expressionMerging()
{
    using E = FunctionalExpressionState;
    // The first argument is changed in place. A partial restriction does not soften a strong one,
    // a restriction replaces support from other systems, and Unknown gives way to a known value.
    E current = E::StronglyRestricted;
    mergeExpression(current, E::PartiallyRestricted);
    QCOMPARE(current, E::StronglyRestricted);
    current = E::SupportedByOtherSystems;
    mergeExpression(current, E::PartiallyRestricted);
    QCOMPARE(current, E::PartiallyRestricted);
    current = E::Unknown;
    mergeExpression(current, E::WellExpressed);
    QCOMPARE(current, E::WellExpressed);
}

void TestFunctionalSystemAnalyzer::balance()
{
    using S = FunctionalSystemState;
    // Passed in id order, so the lists below show ranking by state: the two Strong systems lead
    // and the Adequate one comes third, while the weakest list puts Limited before Developing.
    const QList<FunctionalSystemResult> systems{
        result(QStringLiteral("Attraction"), S::Adequate), result(QStringLiteral("Binding"), S::Strong),
        result(QStringLiteral("Preservation"), S::Limited), result(QStringLiteral("Solubility"), S::Developing),
        result(QStringLiteral("Structure"), S::Strong)};
    // The three integers act as counts of completely, partly and barely covered systems. Complete
    // ones alone give Complete, one complete and one limited give Partial, limited ones alone give
    // Limited, and no systems give Unavailable.
    FunctionalSystemBalance b = buildBalance(systems, {}, 2, 0, 0, 0.8);
    QCOMPARE(b.strongestSystemIds, (QStringList{"Binding", "Structure", "Attraction"}));
    QCOMPARE(b.weakestEvaluableSystemIds, (QStringList{"Preservation", "Solubility"}));
    QCOMPARE(b.dominantTradeOff, QStringLiteral("Strongest evaluated systems: Binding, Structure, Attraction."));
    QCOMPARE(b.summaryExplanation,
             QStringLiteral("The recipe shows strength in Binding, Structure, Attraction with no major cross-system "
                            "expression restrictions detected."));
    QCOMPARE(b.overallCoverage, RelationshipCoverage::Complete);

    CrossSystemEffect restricts;
    restricts.sourceSystemId = QStringLiteral("Binding");
    restricts.targetSystemId = QStringLiteral("LeakageRelease");
    restricts.effectType = CrossSystemEffectType::Restricts;
    // The same pair with a mere dependency. It must not count as a balanced pair, and the doubled
    // restriction must yield its conflicting pair once.
    CrossSystemEffect depends = restricts;
    depends.effectType = CrossSystemEffectType::DependsOn;
    QList<FunctionalSystemResult> withRestricted = systems;
    withRestricted.append(result(QStringLiteral("LeakageRelease"), S::Adequate, FunctionalExpressionState::StronglyRestricted));
    b = buildBalance(withRestricted, {restricts, depends, restricts}, 1, 0, 1, 0.5);
    QCOMPARE(b.conflictingSystemPairs, QStringList{"Binding|LeakageRelease"});
    QVERIFY(b.wellBalancedPairs.isEmpty());
    // Sentences for the reader use display names such as Leakage & release, while the pair above
    // keeps the ids.
    QCOMPARE(b.dominantTradeOff, QStringLiteral("Binding may restrict Leakage & release expression."));
    QCOMPARE(b.summaryExplanation,
             QStringLiteral("The recipe shows strength in Binding, Structure, Attraction, while Leakage & release may "
                            "be expression-limited by other systems."));
    QCOMPARE(b.overallCoverage, RelationshipCoverage::Partial);

    // Conflicted and Imbalanced systems count as evaluable but not as strong. The weakest list
    // holds three names and takes these tied systems from the end, so A drops out.
    b = buildBalance({result(QStringLiteral("A"), S::Conflicted), result(QStringLiteral("B"), S::Imbalanced),
                      result(QStringLiteral("C"), S::Conflicted), result(QStringLiteral("D"), S::Imbalanced)},
                     {}, 0, 0, 2, 0.0);
    QVERIFY(b.strongestSystemIds.isEmpty());
    QCOMPARE(b.weakestEvaluableSystemIds, (QStringList{"D", "C", "B"}));
    QCOMPARE(b.overallCoverage, RelationshipCoverage::Limited);
    QCOMPARE(buildBalance({}, {}, 0, 0, 0, 0.0).overallCoverage, RelationshipCoverage::Unavailable);
}

QTEST_GUILESS_MAIN(TestFunctionalSystemAnalyzer)
#include "TestFunctionalSystemAnalyzer.moc"
