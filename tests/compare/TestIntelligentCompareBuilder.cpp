/*
 * Exercises the building of a whole comparison report from two sets of property values, with an
 * optional profile, decompositions and findings. The helpers make a full set of fifteen values, in
 * which a test changes just the ones it is about, and send it through buildReport with two fixed
 * recipe identities. The tests then pick single rows by id with rowOf or check the report's
 * counts, warnings, tradeoffs and coverage. A profile takes part when the resolved source and the
 * profile in the input name the same id, so tests with targets set both. The last test reads the
 * log instead of the report.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "compare/IntelligentCompare.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QtTest>

// Needed because profileSourceWarnings_data keeps resolved sources in a table column.
Q_DECLARE_METATYPE(IntelligentCompareProfileSource)

namespace {

// Alphabetical, and it has to stay so: fifteenRowsWithoutProfile compares the order of the
// report's rows with this list as it stands.
const QStringList kFifteen = {
    QStringLiteral("amino_balance"), QStringLiteral("amino_coverage"),    QStringLiteral("attraction"),
    QStringLiteral("binding"),       QStringLiteral("buoyancy"),          QStringLiteral("cost"),
    QStringLiteral("digestibility"), QStringLiteral("fat"),               QStringLiteral("hardness"),
    QStringLiteral("leakage"),       QStringLiteral("oil"),               QStringLiteral("protein"),
    QStringLiteral("rolling_hydration"), QStringLiteral("shelf_life_days"), QStringLiteral("solubility")};

/** The fifteen rows an analysis gives, all with values unless named in `missing`. */
ReferenceProfileActuals actuals(const QMap<QString, double> &values, const QStringList &missing = {})
{
    ReferenceProfileActuals result;
    // An id in `missing` is still appended, only marked as having no value, so the report keeps a
    // row for it. Ids without a given value get 10.0; when both sides leave one out it is equal,
    // and only the ids a test names can differ.
    for (const QString &id : kFifteen)
        result.append(id, !missing.contains(id), values.value(id, 10.0), QStringLiteral("percent"),
                      QStringLiteral("recipe_insights"));
    return result;
}

// The default source names no profile, so a test without targets passes the input alone.
IntelligentCompareReport build(const IntelligentCompareInput &input,
                               const IntelligentCompareProfileSource &source = IntelligentCompareProfileSource())
{
    return IntelligentCompare::buildReport({QStringLiteral("Spring#1"), QStringLiteral("Spring"), QStringLiteral("fa")},
                                           {QStringLiteral("Autumn#2"), QStringLiteral("Autumn"), QStringLiteral("fb")},
                                           source, input);
}

// Returns a reference into the report, so the report must outlive it; a caller that passes a
// temporary has to copy the row within the same expression.
const IntelligentComparePropertyComparison &rowOf(const IntelligentCompareReport &report, const QString &id)
{
    for (const IntelligentComparePropertyComparison &row : report.properties) {
        if (row.propertyId == id)
            return row;
    }
    // An unknown id gives a default row. It is static because a reference to it leaves the
    // function.
    static const IntelligentComparePropertyComparison none;
    return none;
}

// Sets neither comparison mode nor tolerance, so targets made here use the defaults of the struct.
ReferenceTargetProperty targetOf(const QString &id, ReferenceTargetImportance importance, double min, double max)
{
    ReferenceTargetProperty t;
    t.propertyId = id;
    t.importance = importance;
    t.min = min;
    t.max = max;
    t.unitId = QStringLiteral("percent");
    return t;
}

ReferenceProfile profileWith(const QList<ReferenceTargetProperty> &targets)
{
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("balanced");
    // Reaches the report as text: profileTargetsAndUnreportedIds expects "3".
    profile.version = 3;
    profile.targetProperties = targets;
    return profile;
}

// Both recipes select the same id, the case in which a profile can be used. The id must also equal
// the profile's own, which is "balanced" from profileWith, or the report drops the profile with a
// warning.
IntelligentCompareProfileSource shared(const QString &id)
{
    return IntelligentCompare::resolveProfileSource(id, id, std::nullopt);
}

} // namespace

class TestIntelligentCompareBuilder : public QObject
{
    Q_OBJECT

private slots:
    void fifteenRowsWithoutProfile();
    void realActualsGiveFifteenRows();
    void proteinDifferenceLinks_data();
    void proteinDifferenceLinks();
    void missingSides_data();
    void missingSides();
    void profileTargetsAndUnreportedIds();
    void profileSourceWarnings_data();
    void profileSourceWarnings();
    void tradeoffsWithoutProfile();
    void tradeoffImportanceFilter_data();
    void tradeoffImportanceFilter();
    void tradeoffsCappedAtEight();
    void fatDecompositionLandsOnOil();
    void limitingFactorsAndCategories();
    void conclusionEvidence();
    void diagnosticBlock_data();
    void diagnosticBlock();
};

void TestIntelligentCompareBuilder::fifteenRowsWithoutProfile()
{
    IntelligentCompareInput input;
    input.actualsA = actuals({});
    input.actualsB = actuals({});
    const IntelligentCompareReport report = build(input);
    QStringList ids;
    for (const auto &row : report.properties) {
        ids << row.propertyId;
        QVERIFY(!row.target);
        QCOMPARE(row.stableRowId, QStringLiteral("row:") + row.propertyId);
    }
    QCOMPARE(ids, kFifteen);
    QCOMPARE(report.profileTargetCoverage01, 0.0);
    QCOMPARE(report.totalAlignedPropertyCount, 15);
    QCOMPARE(report.comparablePropertyCount, 15);
    // Computing the fingerprint again from the finished report gives the stored one, so the stored
    // fingerprint must not itself be part of what it is computed from.
    QCOMPARE(report.reportFingerprint, IntelligentCompare::reportFingerprint(report));
    QCOMPARE(report.recipeAId, QStringLiteral("Spring#1"));
    // Empty finding lists: no limiting factors anywhere.
    QCOMPARE(report.limitingFactorCoverage01, 0.0);
    QVERIFY(!report.properties.first().recipeA.limitingFactorAvailable);
}

void TestIntelligentCompareBuilder::realActualsGiveFifteenRows()
{
    const RecipeCompositionInsight insight;
    IntelligentCompareInput input;
    // Uses the real collector in place of actuals(), which holds the helper's fifteen rows to the
    // number the analysis delivers. Even an empty insight must yield a row for each property.
    input.actualsA = collectReferenceProfileActuals(insight, 45.0, true, 30.0, true, 2.5, true);
    input.actualsB = collectReferenceProfileActuals(insight, 45.0, true, 30.0, true, 2.5, true);
    QCOMPARE(build(input).properties.size(), 15);
}

void TestIntelligentCompareBuilder::proteinDifferenceLinks_data()
{
    QTest::addColumn<double>("proteinA");
    QTest::addColumn<QString>("classification");
    QTest::addColumn<int>("links");
    // A gap of 1.0 exceeds the tolerance for protein and earns one link. A gap of 0.3 stays within
    // it, so the row is equivalent and has no difference to give evidence for.
    QTest::addRow("21 against 20") << 21.0 << QStringLiteral("recipe_a_higher") << 1;
    QTest::addRow("20.3 against 20") << 20.3 << QStringLiteral("equivalent") << 0;
}

void TestIntelligentCompareBuilder::proteinDifferenceLinks()
{
    QFETCH(double, proteinA);
    QFETCH(QString, classification);
    QFETCH(int, links);
    IntelligentCompareInput input;
    input.actualsA = actuals({{QStringLiteral("protein"), proteinA}});
    input.actualsB = actuals({{QStringLiteral("protein"), 20.0}});
    // The row is copied, not bound to a reference: the report is a temporary that is gone at the
    // end of this statement.
    const IntelligentComparePropertyComparison row = rowOf(build(input), QStringLiteral("protein"));
    QCOMPARE(IntelligentCompare::classificationKey(row.classification), classification);
    QCOMPARE(row.evidenceLinks.size(), links);
    if (links == 1) {
        QCOMPARE(row.evidenceLinks.first().kind, QStringLiteral("difference"));
        QCOMPARE(row.evidenceLinks.first().side, QStringLiteral("shared"));
        // No profile is in play, so the tolerance that judged the difference is the analytical
        // one, and the link names it.
        QCOMPARE(row.evidenceLinks.first().reference, QStringLiteral("analytical"));
    }
}

void TestIntelligentCompareBuilder::missingSides_data()
{
    QTest::addColumn<bool>("missingA");
    QTest::addColumn<bool>("missingB");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("messageKey");
    QTest::addRow("only B has a value") << true << false << QStringLiteral("missing_in_a")
                                        << QStringLiteral("intelligent_compare.warning.property_missing");
    QTest::addRow("only A has a value") << false << true << QStringLiteral("missing_in_b")
                                        << QStringLiteral("intelligent_compare.warning.property_missing");
    QTest::addRow("neither") << true << true << QStringLiteral("both_missing")
                             << QStringLiteral("intelligent_compare.warning.both_missing");
}

void TestIntelligentCompareBuilder::missingSides()
{
    QFETCH(bool, missingA);
    QFETCH(bool, missingB);
    QFETCH(QString, reason);
    QFETCH(QString, messageKey);
    IntelligentCompareInput input;
    input.actualsA = actuals({}, missingA ? QStringList{QStringLiteral("fat")} : QStringList{});
    input.actualsB = actuals({}, missingB ? QStringList{QStringLiteral("fat")} : QStringList{});
    PropertyContributionResult decomposition;
    decomposition.propertyId = QStringLiteral("fat");
    decomposition.decompositionClass = DecompositionClass::Partial;
    decomposition.source = QStringLiteral("FinalBaitNutrition");
    decomposition.rows << ContributionRow();
    input.decompositionsB << decomposition;
    const IntelligentCompareReport report = build(input);
    const IntelligentComparePropertyComparison row = rowOf(report, QStringLiteral("fat"));
    QVERIFY(!row.difference.comparable);
    QCOMPARE(row.difference.notComparableReasonId, reason);
    QCOMPARE(row.classification, IntelligentCompareClassification::InsufficientData);
    // A value missing on both sides gives one warning, not one for each side.
    QCOMPARE(report.warnings.size(), 1);
    QCOMPARE(report.warnings.first().warningId, reason);
    QCOMPARE(report.warnings.first().messageKey, messageKey);
    // The three counters exclude one another: with fat missing on both sides only
    // propertiesMissingInBoth is 1, and both single-side counters stay 0.
    QCOMPARE(report.propertiesMissingInRecipeA, missingA && !missingB ? 1 : 0);
    QCOMPARE(report.propertiesMissingInRecipeB, missingB && !missingA ? 1 : 0);
    QCOMPARE(report.propertiesMissingInBoth, missingA && missingB ? 1 : 0);
    QCOMPARE(report.unevaluatedPropertyIds, QStringList{QStringLiteral("fat")});
    // Contributions still attach to a row that could not be compared.
    QCOMPARE(row.contributionsB.size(), 1);
    QCOMPARE(report.comparablePropertyCount, 14);
}

void TestIntelligentCompareBuilder::profileTargetsAndUnreportedIds()
{
    // Protein is 20 for A, inside 15 to 25, and 30 for B, outside it. moisture_extra is not among
    // the fifteen ids, so its target meets no value on either side.
    const ReferenceProfile profile = profileWith(
        {targetOf(QStringLiteral("protein"), ReferenceTargetImportance::High, 15.0, 25.0),
         targetOf(QStringLiteral("moisture_extra"), ReferenceTargetImportance::Low, 1.0, 2.0)});
    IntelligentCompareInput input;
    input.actualsA = actuals({{QStringLiteral("protein"), 20.0}});
    input.actualsB = actuals({{QStringLiteral("protein"), 30.0}});
    // The input holds a plain pointer, so the profile has to live until the report is built.
    input.profile = &profile;
    const IntelligentCompareReport report = build(input, shared(QStringLiteral("balanced")));
    // Fifteen rows from the values and one added for the id that only the profile knows.
    QCOMPARE(report.properties.size(), 16);
    QCOMPARE(report.referenceProfileId.value_or(QString()), QStringLiteral("balanced"));
    QCOMPARE(report.referenceProfileVersion.value_or(QString()), QStringLiteral("3"));
    QVERIFY(report.referenceProfileFingerprint && !report.referenceProfileFingerprint->isEmpty());
    const IntelligentComparePropertyComparison extra = rowOf(report, QStringLiteral("moisture_extra"));
    QCOMPARE(extra.difference.notComparableReasonId, QStringLiteral("both_missing"));
    // The added row shows the gap but carries no target. Coverage is still 1.0 below, so a target
    // whose property is not reported does not lower it.
    QVERIFY(!extra.target);
    QCOMPARE(report.propertiesMissingInBoth, 1);
    const IntelligentComparePropertyComparison protein = rowOf(report, QStringLiteral("protein"));
    QCOMPARE(protein.classification, IntelligentCompareClassification::RecipeACloserToTarget);
    QVERIFY(protein.recipeA.referenceStatus.has_value());
    QCOMPARE(report.profileTargetCoverage01, 1.0);
}

void TestIntelligentCompareBuilder::profileSourceWarnings_data()
{
    QTest::addColumn<IntelligentCompareProfileSource>("source");
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<QString>("warning");
    // The stray spaces show that ids are trimmed: the warning arguments checked later are p1 and
    // p2. The profile handed over has the id p1, so it is the differing selections that rule it
    // out and not a wrong id.
    QTest::addRow("selections differ") << IntelligentCompare::resolveProfileSource(QStringLiteral(" p1"),
                                                                                   QStringLiteral("p2 "), std::nullopt)
                                       << QStringLiteral("p1") << QStringLiteral("recipe_profile_selections_differ");
    QTest::addRow("profile id mismatch") << shared(QStringLiteral("p1")) << QStringLiteral("other")
                                         << QStringLiteral("profile_id_mismatch");
    // The empty id makes the test pass a null profile. A profile that was not found leaves no
    // warning, unlike one with the wrong id.
    QTest::addRow("profile not found") << shared(QStringLiteral("p1")) << QString() << QString();
}

void TestIntelligentCompareBuilder::profileSourceWarnings()
{
    QFETCH(IntelligentCompareProfileSource, source);
    QFETCH(QString, profileId);
    QFETCH(QString, warning);
    ReferenceProfile profile = profileWith({targetOf(QStringLiteral("protein"), ReferenceTargetImportance::High, 1, 2)});
    profile.profileId = profileId;
    IntelligentCompareInput input;
    input.actualsA = actuals({});
    input.actualsB = actuals({});
    input.profile = profileId.isEmpty() ? nullptr : &profile;
    const IntelligentCompareReport report = build(input, source);
    // In all three cases the profile is dropped as a whole. An id, version, fingerprint or row
    // target left behind would make the report claim a profile it did not use.
    QVERIFY(!report.referenceProfileId && !report.referenceProfileVersion && !report.referenceProfileFingerprint);
    for (const auto &row : report.properties)
        QVERIFY(!row.target);
    if (warning.isEmpty()) {
        QVERIFY(report.warnings.isEmpty());
        return;
    }
    QCOMPARE(report.warnings.size(), 1);
    QCOMPARE(report.warnings.first().warningId, warning);
    if (warning == QLatin1String("recipe_profile_selections_differ")) {
        QCOMPARE(report.warnings.first().args.value(QStringLiteral("recipeAProfileId")).toString(), QStringLiteral("p1"));
        QCOMPARE(report.warnings.first().args.value(QStringLiteral("recipeBProfileId")).toString(), QStringLiteral("p2"));
    }
}

void TestIntelligentCompareBuilder::tradeoffsWithoutProfile()
{
    IntelligentCompareInput input;
    // The other ids are 10 on both sides, so three properties differ: protein 25 to 10, cost 10 to
    // 12 and binding 0.2 to 0.8.
    input.actualsA = actuals({{QStringLiteral("protein"), 25.0}, {QStringLiteral("binding"), 0.2}});
    input.actualsB = actuals({{QStringLiteral("cost"), 12.0}, {QStringLiteral("binding"), 0.8}});
    const IntelligentCompareReport report = build(input);
    // Protein favours A, cost is higher in B (favours B by magnitude); binding favours neither.
    QCOMPARE(report.tradeoffs.size(), 1);
    const IntelligentCompareTradeoff &t = report.tradeoffs.first();
    QCOMPARE(t.stableTradeoffId, QStringLiteral("to:cost|protein"));
    QCOMPARE(t.reason, IntelligentCompareTradeoffReason::MeaningfulMagnitudeConflict);
    // The A and B in these field names mean the first and second property in the id, not the
    // recipes: cost comes first and favours recipe B, protein comes second and favours recipe A.
    QCOMPARE(t.preferredForPropertyA, IntelligentComparePreference::RecipeB);
    QCOMPARE(t.preferredForPropertyB, IntelligentComparePreference::RecipeA);
}

void TestIntelligentCompareBuilder::tradeoffImportanceFilter_data()
{
    // An int column needs no meta-type declaration; the test casts the value back to the enum.
    QTest::addColumn<int>("importance");
    QTest::addColumn<int>("tradeoffs");
    // The importance varied here is that of protein, while attraction stays at Medium. One High or
    // Critical property lets the pair through, two Medium ones do not.
    QTest::addRow("both medium") << int(ReferenceTargetImportance::Medium) << 0;
    QTest::addRow("one high") << int(ReferenceTargetImportance::High) << 1;
    QTest::addRow("one critical") << int(ReferenceTargetImportance::Critical) << 1;
}

void TestIntelligentCompareBuilder::tradeoffImportanceFilter()
{
    QFETCH(int, importance);
    QFETCH(int, tradeoffs);
    const ReferenceProfile profile =
        profileWith({targetOf(QStringLiteral("protein"), ReferenceTargetImportance(importance), 18.0, 22.0),
                     targetOf(QStringLiteral("attraction"), ReferenceTargetImportance::Medium, 50.0, 60.0)});
    IntelligentCompareInput input;
    // Protein 20 is inside 18 to 22 and 30 is not, which favours A. Attraction 55 is inside 50 to
    // 60 and 30 is not, which favours B. The conflict is the same in each row of the table, so
    // importance alone decides.
    input.actualsA = actuals({{QStringLiteral("protein"), 20.0}, {QStringLiteral("attraction"), 30.0}});
    input.actualsB = actuals({{QStringLiteral("protein"), 30.0}, {QStringLiteral("attraction"), 55.0}});
    input.profile = &profile;
    const IntelligentCompareReport report = build(input, shared(QStringLiteral("balanced")));
    QCOMPARE(report.tradeoffs.size(), tradeoffs);
    if (tradeoffs == 1)
        QCOMPARE(report.tradeoffs.first().reason, IntelligentCompareTradeoffReason::TargetClosenessConflict);
}

void TestIntelligentCompareBuilder::tradeoffsCappedAtEight()
{
    // Five favour A, five favour B: 25 opposite pairs, only the first eight kept.
    IntelligentCompareInput input;
    QMap<QString, double> a;
    QMap<QString, double> b;
    const QStringList favourA = {QStringLiteral("protein"), QStringLiteral("attraction"), QStringLiteral("cost"),
                                 QStringLiteral("digestibility"), QStringLiteral("buoyancy")};
    const QStringList favourB = {QStringLiteral("amino_balance"), QStringLiteral("amino_coverage"),
                                 QStringLiteral("rolling_hydration"), QStringLiteral("shelf_life_days"),
                                 QStringLiteral("fat")};
    // Each listed id is 90 on the side it favours and the default 10 on the other. The five ids in
    // neither list are equal and take no part.
    for (const QString &id : favourA)
        a.insert(id, 90.0);
    for (const QString &id : favourB)
        b.insert(id, 90.0);
    input.actualsA = actuals(a);
    input.actualsB = actuals(b);
    const IntelligentCompareReport report = build(input);
    QCOMPARE(report.tradeoffs.size(), 8);
    // The differences are all 80, so their size cannot rank the pairs; the first one kept is the
    // first by name.
    QCOMPARE(report.tradeoffs.first().stableTradeoffId, QStringLiteral("to:amino_balance|attraction"));
}

void TestIntelligentCompareBuilder::fatDecompositionLandsOnOil()
{
    PropertyContributionResult fat;
    fat.propertyId = QStringLiteral("oil");
    fat.decompositionClass = DecompositionClass::Exact;
    fat.source = QStringLiteral("FinalBaitNutrition");
    fat.coverage01 = 0.8;
    // Seven rows with values rising from 0 to 6, two more than the report keeps, so both the limit
    // of five and the order show: k6 has the largest value and must come first.
    for (int i = 0; i < 7; ++i) {
        ContributionRow row;
        row.key = QStringLiteral("k%1").arg(i);
        row.value = i;
        fat.rows << row;
    }
    IntelligentCompareInput input;
    input.actualsA = actuals({});
    input.actualsB = actuals({});
    input.decompositionsA << fat;
    const IntelligentCompareReport report = build(input);
    const IntelligentComparePropertyComparison oil = rowOf(report, QStringLiteral("oil"));
    QCOMPARE(oil.contributionsA.size(), 5);
    QCOMPARE(oil.contributionsA.first().key, QStringLiteral("k6"));
    QVERIFY(oil.contributionAvailableA && !oil.contributionAvailableB);
    QCOMPARE(oil.contributionCoverageA01, 0.8);
    // Oil is 10 on both sides and so has no link for a difference, which leaves the
    // decomposition's link in first place.
    QCOMPARE(oil.evidenceLinks.first().reference, QStringLiteral("FinalBaitNutrition"));
    // Contributions go to the row that propertyId names, here oil, and nothing spills over to fat.
    QVERIFY(rowOf(report, QStringLiteral("fat")).contributionsA.isEmpty());
    // One row of fifteen has contributions, and having them on one side is enough to count.
    QCOMPARE(report.contributionCoverage01, 1.0 / 15.0);
}

void TestIntelligentCompareBuilder::limitingFactorsAndCategories()
{
    // The whole id decides, not a word in it: hydration gives 12, but rolling_hydration gives 0.
    QCOMPARE(IntelligentCompare::limitingFactorCategoryFor(QStringLiteral("rolling_hydration")), 0);
    QCOMPARE(IntelligentCompare::limitingFactorCategoryFor(QStringLiteral("hydration")), 12);
    QCOMPARE(IntelligentCompare::limitingFactorCategoryFor(QStringLiteral("amino_balance")), 11);
    QCOMPARE(IntelligentCompare::limitingFactorCategoryFor(QStringLiteral("fat")), 9);
    LimitingFactorFinding general;
    general.factorId = QStringLiteral("general.one");
    // Domain 0 equals the category of rolling_hydration, and domain 10 is the one that lands on
    // protein. The first finding goes to A alone and the second to both recipes, which leads to
    // the two relations checked below.
    general.domain = 0;
    LimitingFactorFinding protein;
    protein.factorId = QStringLiteral("protein.low");
    protein.domain = 10;
    IntelligentCompareInput input;
    input.actualsA = actuals({});
    input.actualsB = actuals({});
    input.findingsA << general << protein;
    input.findingsB << protein;
    const IntelligentCompareReport report = build(input);
    QCOMPARE(rowOf(report, QStringLiteral("rolling_hydration")).limitingFactors.relation,
             IntelligentCompareLimitingFactorRelation::OnlyRecipeA);
    QCOMPARE(rowOf(report, QStringLiteral("protein")).limitingFactors.relation,
             IntelligentCompareLimitingFactorRelation::SameDominant);
    // Available means that the side has findings at all, not that one concerns this property. With
    // empty lists, as in fifteenRowsWithoutProfile, it is false.
    QVERIFY(rowOf(report, QStringLiteral("cost")).recipeA.limitingFactorAvailable);
    QCOMPARE(report.limitingFactorCoverage01, 2.0 / 15.0);
}

void TestIntelligentCompareBuilder::conclusionEvidence()
{
    IntelligentCompareInput input;
    input.actualsA = actuals({});
    input.actualsB = actuals({});
    IntelligentCompareReport report = build(input);
    QCOMPARE(report.conclusionEvidence.state, CoverageState::Complete);
    QCOMPARE(report.decisionEvidence.size(), 1);
    QCOMPARE(report.decisionEvidence.first().decisionId, QStringLiteral("compare.conclusion"));
    QCOMPARE(report.decisionEvidence.first().eligibility, DecisionEligibility::Eligible);
    QVERIFY(report.unevaluatedPropertyIds.isEmpty());

    // One missing value is enough to turn the conclusion from Complete to Unavailable. The
    // decision entry stays in the list and becomes NotEvaluable.
    input.actualsB = actuals({}, {QStringLiteral("cost")});
    report = build(input);
    QCOMPARE(report.conclusionEvidence.state, CoverageState::Unavailable);
    QCOMPARE(report.decisionEvidence.first().eligibility, DecisionEligibility::NotEvaluable);
    QCOMPARE(report.unevaluatedPropertyIds, QStringList{QStringLiteral("cost")});
}

void TestIntelligentCompareBuilder::diagnosticBlock_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("lines");
    // Three opening lines and one for each of the fifteen properties. Of the values tried, only 1
    // turns the block on; true and 2 leave the log silent.
    QTest::addRow("1") << QByteArray("1") << 3 + 15;
    QTest::addRow("true") << QByteArray("true") << 0;
    QTest::addRow("2") << QByteArray("2") << 0;
}

void TestIntelligentCompareBuilder::diagnosticBlock()
{
    QFETCH(QByteArray, value);
    QFETCH(int, lines);
    // The switch and the capture must be in place before build runs. The table rows run in one
    // process, so a switch value remembered from the first row would make the later ones fail.
    const ScopedSwitch on("QVN_INTELLIGENT_COMPARE_DIAG", value);
    LogCapture log("qvn.compare");
    IntelligentCompareInput input;
    input.actualsA = actuals({}, {QStringLiteral("fat")});
    input.actualsB = actuals({});
    build(input);
    QStringList block = log.lines();
    // Ingredient lines can share the log with the block but are not part of the count, so they are
    // removed before it is checked.
    block.erase(std::remove_if(block.begin(), block.end(),
                               [](const QString &l) { return l.contains(QStringLiteral("COMPARE_INGREDIENT_ROW")); }),
                block.end());
    QCOMPARE(block.size(), lines);
    // Without lines, first() and at(2) would reach into an empty list.
    if (lines > 0) {
        QVERIFY(block.first().startsWith(QStringLiteral("[QVN_INTELLIGENT_COMPARE_DIAG] schema=3.8.0 fp=")));
        QVERIFY(block.at(2).contains(QStringLiteral("profile_source=none shared=(none)")));
        // Fat has no value in A, so there is no delta to print; its line must still appear, once,
        // and still name the source of the tolerance.
        QVERIFY(block.filter(QStringLiteral("prop=fat class=insufficient_data tol=analytical delta=(n/a)")).size() == 1);
    }
}

QTEST_GUILESS_MAIN(TestIntelligentCompareBuilder)
#include "TestIntelligentCompareBuilder.moc"
