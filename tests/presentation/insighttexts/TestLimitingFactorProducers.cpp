/*
 * Feeds hand-made analysis results to the producers that turn them into LimitingFactorFinding
 * lists, and checks the ids, severities, weights and magnitudes that come out. The builders in the
 * anonymous namespace fill the input structs, so a test hands exact numbers straight to one
 * producer. Table tests come in pairs: the _data slot lists the rows and the slot of the same name
 * runs once per row. The last test passes several inputs together through aggregate and checks the
 * merged list, its order and its data-quality count. The test class holds no members, so nothing
 * carries over from one test to the next.
 */
#include "presentation/insighttexts/LimitingFactorAnalysis.h"

#include "support/NearCompare.h"

#include <QTest>

using namespace LimitingFactorAnalysis;

namespace {

// The deficit is derived from the ratio and floored at zero: a ratio of 0.7 gives about 30
// percent, while 1.2 gives 0 and not -20. The label lands in severity, which is text here; the
// severity number of a finding is worked out by the producer.
LimitingAminoGroup group(const QString &name, double ratio, const QString &label)
{
    LimitingAminoGroup g;
    g.name = name;
    g.ratio = ratio;
    g.deficitPercent = std::max(0.0, (1.0 - ratio) * 100.0);
    g.severity = label;
    return g;
}

// The result is marked valid, because aminoFindings returns nothing for an invalid one;
// aminoNotComputed clears the flag again. Coverage and confidence are fractions where 1 is full.
// The groups keep the order given, and the weights depend on that order.
AminoLimitingResult amino(double coverage, double confidence, const QList<LimitingAminoGroup> &groups)
{
    AminoLimitingResult r;
    r.valid = true;
    r.coverage = coverage;
    r.avgConfidence = confidence;
    r.confidenceLabel = QStringLiteral("Medium");
    r.limitingGroups = groups;
    return r;
}

// Keeps order and duplicates, so one comparison against the expected list checks the number, the
// order and the ids of the findings together. Tests do this before they index into the list, since
// a failed QCOMPARE leaves the test function.
QStringList factorIds(const QList<LimitingFactorFinding> &findings)
{
    QStringList ids;
    for (const LimitingFactorFinding &f : findings)
        ids.append(f.factorId);
    return ids;
}

// Title and detail are built from the key, so a test can tell that the text in a finding came from
// this very entry.
GuidedBalanceFinding balance(const QString &key, int severity)
{
    GuidedBalanceFinding f;
    f.id = key;
    f.severity = severity;
    f.title = QStringLiteral("Title ") + key;
    f.detail = QStringLiteral("Detail ") + key;
    return f;
}

// The property id is fixed to "protein", so a test that needs a second property must overwrite it
// afterwards. Residuals keep the order of the ids, which matters because the producer reports the
// first one that qualifies. Each gets the same non-zero value, 1.5.
PropertyContributionResult decomposition(DecompositionClass cls, double coverage, const QStringList &residualIds = {})
{
    PropertyContributionResult r;
    r.propertyId = QStringLiteral("protein");
    r.decompositionClass = cls;
    r.coverage01 = coverage;
    for (const QString &id : residualIds) {
        ContributionResidual residual;
        residual.id = id;
        residual.value = 1.5;
        r.residuals.append(residual);
    }
    return r;
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test has to be declared there as
// well as defined. A slot ending in _data is not run as a test; it supplies the rows for the slot
// whose name it extends, and the two names must match exactly.
class TestLimitingFactorProducers : public QObject
{
    Q_OBJECT

private slots:
    void sanitizeIdPart_data();
    void sanitizeIdPart();
    void aminoCoverageThreshold_data();
    void aminoCoverageThreshold();
    void aminoLimitingFields();
    void aminoSeverityFromRatio_data();
    void aminoSeverityFromRatio();
    void aminoNotComputed();
    void buoyancy_data();
    void buoyancy();
    void contribution_data();
    void contribution();
    void hydration_data();
    void hydration();
    void shelfLife_data();
    void shelfLife();
    void balanceKeyDomains_data();
    void balanceKeyDomains();
    void guidedBalanceFields_data();
    void guidedBalanceFields();
    void guidedBalanceWeightsAndSkips();
    void referenceProfileCap();
    void synergyConflictsOnly();
    void everyProducedFindingValidates();
};

void TestLimitingFactorProducers::sanitizeIdPart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::addRow("empty") << "" << "unknown";
    // Blanks and points alone leave nothing usable, so the result is the same fallback word as for
    // empty text.
    QTest::addRow("points and blanks") << ". . ." << "unknown";
    // A part may not begin with a digit, so an x is put in front and the digit is kept. The hyphen
    // row below follows the same rule.
    QTest::addRow("digit start") << "9abc" << "x9abc";
    QTest::addRow("double point, upper case") << "A..B" << "a.b";
    // The blank, the plus sign and the second blank each become one underscore, which gives three
    // in a row. Inner runs of underscores are not collapsed, unlike the double point in the row
    // above.
    QTest::addRow("group name") << "Methionine + Cystine" << "methionine___cystine";
    QTest::addRow("non-ASCII letter") << "Lysin\u00e9" << "lysin";
    QTest::addRow("hyphen start") << "-abc" << "x-abc";
    // Underscores are removed at both ends but kept inside.
    QTest::addRow("underscores trimmed") << "__a_b__" << "a_b";
}

void TestLimitingFactorProducers::sanitizeIdPart()
{
    QFETCH(QString, text);
    QFETCH(QString, part);
    QCOMPARE(LimitingFactorAnalysis::sanitizeIdPart(text), part);
    // The part has to pass as an id by itself too, whatever the input was, because producers build
    // factor ids from such text.
    QVERIFY(isValidFactorId(LimitingFactorAnalysis::sanitizeIdPart(text)));
}

// The coverage limit is exclusive: 0.4 still counts as enough and 0.39 does not. The third row has
// high coverage but a confidence of 0.44, and that alone is enough to raise the low-coverage
// finding.
void TestLimitingFactorProducers::aminoCoverageThreshold_data()
{
    QTest::addColumn<double>("coverage");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<bool>("lowCoverage");
    QTest::addRow("coverage 0.4") << 0.4 << 0.8 << false;
    QTest::addRow("coverage 0.39") << 0.39 << 0.8 << true;
    QTest::addRow("confidence 0.44 limits evidence") << 0.9 << 0.44 << true;
}

void TestLimitingFactorProducers::aminoCoverageThreshold()
{
    QFETCH(double, coverage);
    QFETCH(double, confidence);
    QFETCH(bool, lowCoverage);
    const QList<LimitingFactorFinding> findings = aminoFindings(
        amino(coverage, confidence, {group(QStringLiteral("Lysine"), 0.7, {}), group(QStringLiteral("Threonine"), 0.8, {})}));
    // Both groups give the same factor id; they differ by their subject and not by the id. The
    // data-quality finding, when there is one, comes before them, which is why index 0 is read
    // below.
    QStringList expected{"amino.amino.limiting", "amino.amino.limiting"};
    if (lowCoverage)
        expected.prepend(QStringLiteral("amino.data_quality.low_coverage"));
    QCOMPARE(factorIds(findings), expected);
    if (lowCoverage) {
        const LimitingFactorFinding &dq = findings.at(0);
        QCOMPARE(dq.weight, 90);
        QCOMPARE(dq.kind, static_cast<int>(LimitingFactorKind::DataQuality));
        QCOMPARE(dq.domain, static_cast<int>(FindingDomain::Comparison));
        QCOMPARE(dq.severity, 3);
        QCOMPARE(dq.confidence.basis, 1);
        QVERIFY(dq.hasMagnitude);
        // The magnitude is the coverage itself and not the shortfall or the weaker of the two
        // inputs. In the row with confidence 0.44 it is therefore still 0.9.
        QVN_COMPARE_NEAR(dq.magnitude, coverage, 1e-12);
        QVN_COMPARE_NEAR(dq.parameters.value(QStringLiteral("coverage01")).toDouble(), coverage, 1e-12);
    }
    for (const LimitingFactorFinding &f : findings) {
        // Low evidence does not remove the limiting findings, it downgrades them: each one turns
        // from reliable to tentative. The id check skips the data-quality finding.
        if (f.factorId == QLatin1String("amino.amino.limiting"))
            QCOMPARE(f.status, lowCoverage ? QStringLiteral("tentative") : QStringLiteral("reliable"));
    }
}

// Covers how one amino group is carried over into the fields of its finding, with ratios on both
// sides of the 0 to 1 range to show the clamping.
void TestLimitingFactorProducers::aminoLimitingFields()
{
    // The sum 0.3 + 0.35 need not be exactly 0.65 in binary, so the confidence is compared with a
    // tolerance below. At 0.65 confidence and 0.8 coverage no low-coverage finding is added, which
    // leaves exactly one finding per group.
    AminoLimitingResult r = amino(0.8, 0.3 + 0.35, {group(QStringLiteral("Methionine + Cystine"), 1.2, {}),
                                                    group(QStringLiteral("Lysine"), -0.5, {}),
                                                    group(QStringLiteral("Threonine"), 0.6, {})});
    // Outer blanks, capitals and an inner blank together: the parameter must keep this text
    // unchanged, while confidence.label becomes "very_low".
    r.confidenceLabel = QStringLiteral(" Very Low ");
    const QList<LimitingFactorFinding> findings = aminoFindings(r);
    QCOMPARE(findings.size(), 3);
    const LimitingFactorFinding &first = findings.at(0);
    // The subject key is the sanitized form of the group name, and amino_group_key keeps the
    // original spelling, so the name can still be read back from the finding.
    QCOMPARE(first.subjectKey, QStringLiteral("methionine___cystine"));
    QCOMPARE(first.parameters.value(QStringLiteral("amino_group_key")).toString(), QStringLiteral("Methionine + Cystine"));
    QVN_COMPARE_NEAR(first.parameters.value(QStringLiteral("ratio")).toDouble(), 1.2, 1e-12);
    QCOMPARE(first.parameters.value(QStringLiteral("confidence_label")).toString(), r.confidenceLabel);
    QCOMPARE(first.confidence.basis, 5);
    QCOMPARE(first.confidence.label, QStringLiteral("very_low"));
    QVN_COMPARE_NEAR(first.confidence.value01, 0.65, 1e-12);
    // Magnitude is 1 minus the ratio, held between 0 and 1. A ratio of 1.2 would give -0.2 and
    // becomes 0, -0.5 would give 1.5 and becomes 1, and 0.6 gives 0.4.
    QVN_COMPARE_NEAR(first.magnitude, 0.0, 1e-12);
    QVN_COMPARE_NEAR(findings.at(1).magnitude, 1.0, 1e-12);
    QVN_COMPARE_NEAR(findings.at(2).magnitude, 0.4, 1e-12);
    // Weights start at 80 and drop by one per group in input order. The size of the deficit plays
    // no part: the second group has the largest one and still gets 79.
    QCOMPARE(QList<int>({findings.at(0).weight, findings.at(1).weight, findings.at(2).weight}), QList<int>({80, 79, 78}));
    QCOMPARE(first.domain, static_cast<int>(FindingDomain::Amino));
    QCOMPARE(first.impact, 2);
}

// Severity is 3 for the rows at 0.7, 2 from 0.75 and 1 from 0.9. The last two rows use coverage
// 0.2 to show how weak evidence lowers the result.
void TestLimitingFactorProducers::aminoSeverityFromRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("coverage");
    QTest::addColumn<int>("severity");
    // The label may be in any language or even say the opposite: only the ratio counts.
    QTest::addRow("0.7 strong") << 0.7 << "Strong limitation" << 0.9 << 3;
    QTest::addRow("0.7 labelled mild") << 0.7 << "Mild limitation" << 0.9 << 3;
    QTest::addRow("0.7 German label") << 0.7 << "Starke Limitierung" << 0.9 << 3;
    QTest::addRow("0.85 moderate") << 0.85 << "Moderate limitation" << 0.9 << 2;
    QTest::addRow("0.85 labelled critical") << 0.85 << "critical" << 0.9 << 2;
    QTest::addRow("0.95 mild") << 0.95 << "Mild limitation" << 0.9 << 1;
    QTest::addRow("0.95 labelled high") << 0.95 << "HIGH" << 0.9 << 1;
    // A ratio exactly on a limit belongs to the milder band: 0.75 gives 2 and not 3, and 0.9 gives
    // 1 and not 2.
    QTest::addRow("0.75 boundary") << 0.75 << "" << 0.9 << 2;
    QTest::addRow("0.9 boundary") << 0.9 << "" << 0.9 << 1;
    // Low coverage takes the strong case down from 3 to 2. The mild case in the next row stays at
    // 1, so the reduction does not push a finding to 0.
    QTest::addRow("0.7 under low coverage") << 0.7 << "Strong limitation" << 0.2 << 2;
    QTest::addRow("0.95 under low coverage") << 0.95 << "Mild limitation" << 0.2 << 1;
}

void TestLimitingFactorProducers::aminoSeverityFromRatio()
{
    QFETCH(double, ratio);
    QFETCH(QString, label);
    QFETCH(double, coverage);
    QFETCH(int, severity);
    const QList<LimitingFactorFinding> findings =
        aminoFindings(amino(coverage, 0.8, {group(QStringLiteral("Lysine"), ratio, label)}));
    // The last finding is read because the rows with coverage 0.2 put a low-coverage finding in
    // front of the limiting one.
    QCOMPARE(findings.constLast().factorId, QStringLiteral("amino.amino.limiting"));
    QCOMPARE(findings.constLast().severity, severity);
}

void TestLimitingFactorProducers::aminoNotComputed()
{
    // Coverage, confidence and ratio are all poor enough to cause findings, so an empty list can
    // only come from the valid flag.
    AminoLimitingResult r = amino(0.1, 0.1, {group(QStringLiteral("Lysine"), 0.5, {})});
    r.valid = false;
    QVERIFY(aminoFindings(r).isEmpty());
}

// The magnitude column is 1 minus the lift as a fraction. A value of -1 is a marker for rows where
// the finding has no magnitude, or where there is no finding at all.
void TestLimitingFactorProducers::buoyancy_data()
{
    QTest::addColumn<bool>("evaluated");
    QTest::addColumn<bool>("liftExpected");
    QTest::addColumn<double>("liftScore");
    QTest::addColumn<bool>("noCredibleLift");
    QTest::addColumn<bool>("techMissing");
    QTest::addColumn<QString>("factorId");
    QTest::addColumn<double>("magnitude");
    QTest::addRow("lift 20 percent") << true << true << 20.0 << false << false << "buoyancy.buoyancy.no_lift_support" << 0.8;
    // Scores may be given as a fraction or as a percentage. Here 1.6 is taken as 1.6 percent, that
    // is 0.016, and 1 - 0.016 is 0.984; the next row has 1.5, which is still read as a fraction
    // and cut to 1, meaning full lift.
    QTest::addRow("1.6 read as percent") << true << true << 1.6 << false << false << "buoyancy.buoyancy.no_lift_support" << 0.984;
    QTest::addRow("1.5 limited to 1") << true << true << 1.5 << false << false << "" << -1.0;
    // Lift is sufficient here, so the missing hookbait tech is reported by itself, as a lesser
    // finding without magnitude.
    QTest::addRow("1.5 with tech missing") << true << true << 1.5 << false << true
                                           << "buoyancy.buoyancy.hookbait_tech_missing" << -1.0;
    // The flag overrides a good score of 80 percent, while the magnitude still follows the score:
    // 1 - 0.8 is 0.2. The tech is missing too, yet only the lift finding is expected, so the
    // blocker replaces the tech finding.
    QTest::addRow("no credible lift flag") << true << true << 80.0 << true << true << "buoyancy.buoyancy.no_lift_support" << 0.2;
    // This row and the next are gates: without an expected lift, or without an evaluation, even a
    // low score together with both flags gives no finding.
    QTest::addRow("lift not expected") << true << false << 5.0 << true << true << "" << -1.0;
    QTest::addRow("not evaluated") << false << true << 5.0 << true << true << "" << -1.0;
    // A negative score counts as zero lift, so the magnitude stops at 1.
    QTest::addRow("negative lift") << true << true << -3.0 << false << false << "buoyancy.buoyancy.no_lift_support" << 1.0;
}

void TestLimitingFactorProducers::buoyancy()
{
    QFETCH(bool, evaluated);
    QFETCH(bool, liftExpected);
    QFETCH(double, liftScore);
    QFETCH(bool, noCredibleLift);
    QFETCH(bool, techMissing);
    QFETCH(QString, factorId);
    QFETCH(double, magnitude);
    BuoyancyLiftInput input;
    input.evaluated = evaluated;
    input.liftExpected = liftExpected;
    input.liftScore = liftScore;
    input.noCredibleLift = noCredibleLift;
    input.hookbaitTechMissing = techMissing;
    input.classification = QStringLiteral("Weak Popup");
    const QList<LimitingFactorFinding> findings = buoyancyFindings(input);
    // Comparing the whole list also proves that a row never gives both buoyancy findings at once.
    QCOMPARE(factorIds(findings), factorId.isEmpty() ? QStringList() : QStringList{factorId});
    if (findings.isEmpty())
        return;
    const LimitingFactorFinding &f = findings.at(0);
    // Negative values stand for no magnitude, so the sign of the column decides which of the two
    // kinds of finding is checked below.
    QCOMPARE(f.hasMagnitude, magnitude >= 0.0);
    if (magnitude >= 0.0) {
        QVN_COMPARE_NEAR(f.magnitude, magnitude, 1e-12);
        QCOMPARE(f.kind, static_cast<int>(LimitingFactorKind::Blocker));
        QCOMPARE(f.severity, 4);
        QCOMPARE(f.weight, 100);
        QCOMPARE(f.parameters.value(QStringLiteral("classification")).toString(), QStringLiteral("Weak Popup"));
    } else {
        QCOMPARE(f.severity, 2);
        QCOMPARE(f.weight, 50);
    }
}

void TestLimitingFactorProducers::contribution_data()
{
    QTest::addColumn<PropertyContributionResult>("input");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<QList<int>>("severities");

    // The low coverage and the residual would each cause a finding of their own, but an
    // unavailable decomposition is reported once and nothing else is looked at.
    QTest::addRow("not available")
        << decomposition(DecompositionClass::NotAvailable, 0.2, {QStringLiteral("contribution.residual.clamping")})
        << QStringList{"contribution.data_quality.unsupported_property"} << QStringList{"protein"} << QList<int>{0};
    // Coverage this close to 1 counts as complete, so rounding noise in a sum of parts does not
    // raise a finding.
    QTest::addRow("coverage 0.9999995")
        << decomposition(DecompositionClass::Partial, 0.9999995) << QStringList() << QStringList() << QList<int>();
    QTest::addRow("coverage 0.49")
        << decomposition(DecompositionClass::Partial, 0.49)
        << QStringList{"contribution.data_quality.incomplete_coverage"} << QStringList{"protein.coverage"}
        << QList<int>{3};
    // The value 0.5 belongs to the milder side: severity 2 here against 3 for 0.49 in the row
    // above.
    QTest::addRow("coverage 0.5")
        << decomposition(DecompositionClass::Partial, 0.5)
        << QStringList{"contribution.data_quality.incomplete_coverage"} << QStringList{"protein.coverage"}
        << QList<int>{2};
    // The recipe constant is passed over and the first residual after it is reported; the third
    // one is left out, so there is at most one residual finding per property. Its subject is the
    // residual id, whereas the coverage finding uses the property id with a suffix.
    QTest::addRow("first non-constant residual")
        << decomposition(DecompositionClass::Exact, 1.0,
                         {QStringLiteral("contribution.residual.recipe_constant"),
                          QStringLiteral("contribution.residual.clamping"), QStringLiteral("contribution.residual.other")})
        << QStringList{"contribution.data_quality.large_residual"} << QStringList{"contribution.residual.clamping"}
        << QList<int>{1};
    QTest::addRow("only the recipe constant")
        << decomposition(DecompositionClass::Exact, 1.0, {QStringLiteral("contribution.residual.recipe_constant")})
        << QStringList() << QStringList() << QList<int>();
}

void TestLimitingFactorProducers::contribution()
{
    QFETCH(PropertyContributionResult, input);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, subjects);
    QFETCH(QList<int>, severities);
    const QList<LimitingFactorFinding> findings = contributionFindings(input);
    QCOMPARE(factorIds(findings), ids);
    // The ids were compared first, so the list has the length of the row and the subjects and
    // severities can be read by the same index.
    for (qsizetype i = 0; i < findings.size(); ++i) {
        const LimitingFactorFinding &f = findings.at(i);
        QCOMPARE(f.subjectKey, subjects.at(i));
        QCOMPARE(f.severity, severities.at(i));
        QCOMPARE(f.parameters.value(QStringLiteral("property_id")).toString(), QStringLiteral("protein"));
        // The fingerprint is the canonical text of the whole input, so findings from the same
        // decomposition share it.
        QCOMPARE(f.fingerprint, PropertyContribution::canonicalText(input));
        if (f.factorId == QLatin1String("contribution.data_quality.incomplete_coverage")) {
            // As with amino coverage, the magnitude is the coverage reached and not the part that
            // is missing.
            QVN_COMPARE_NEAR(f.magnitude, input.coverage01, 1e-12);
            QCOMPARE(f.weight, 55);
        }
    }
}

// Just the two outer bands give a finding; "soft" and "dry_firm" are accepted silently. The id is
// mapped and not copied from the band, as "wet_sticky" turns into too_wet.
void TestLimitingFactorProducers::hydration_data()
{
    QTest::addColumn<bool>("hasEstimate");
    QTest::addColumn<bool>("unavailable");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("factorId");
    QTest::addRow("too dry") << true << false << "too_dry" << "hydration.hydration.too_dry";
    QTest::addRow("wet sticky") << true << false << "wet_sticky" << "hydration.hydration.too_wet";
    QTest::addRow("soft") << true << false << "soft" << "";
    QTest::addRow("dry firm") << true << false << "dry_firm" << "";
    // No trimming or case folding is applied to the band, so a different spelling is treated like
    // an unknown band and gives nothing.
    QTest::addRow("band compared exactly") << true << false << "Too_Dry" << "";
    // An unavailable estimate is tested before the band, so a leftover band value cannot produce a
    // hydration finding. In the next row there is no estimate at all, and the band is ignored
    // there too.
    QTest::addRow("unavailable wins over band") << true << true << "too_dry" << "hydration.data_quality.estimate_unavailable";
    QTest::addRow("no estimate") << false << false << "too_dry" << "";
}

void TestLimitingFactorProducers::hydration()
{
    QFETCH(bool, hasEstimate);
    QFETCH(bool, unavailable);
    QFETCH(QString, band);
    QFETCH(QString, factorId);
    HydrationWorkabilityInput input;
    input.hasEstimate = hasEstimate;
    input.estimateUnavailable = unavailable;
    input.band = band;
    input.rollingHydrationPercent = 14.5;
    const QList<LimitingFactorFinding> findings = hydrationFindings(input);
    QCOMPARE(factorIds(findings), factorId.isEmpty() ? QStringList() : QStringList{factorId});
    // The unavailable finding is left out here, since the tier and the percentage are expected
    // only when a band was judged.
    if (!findings.isEmpty() && !unavailable) {
        QCOMPARE(findings.at(0).parameters.value(QStringLiteral("tier")).toString(), band);
        QVN_COMPARE_NEAR(findings.at(0).parameters.value(QStringLiteral("rolling_hydration_percent")).toDouble(), 14.5,
                         1e-12);
        QCOMPARE(findings.at(0).subjectKey, band);
    }
}

// The finding needs an evaluated recipe with all three support flags off; any single flag is
// enough to suppress it.
void TestLimitingFactorProducers::shelfLife_data()
{
    QTest::addColumn<bool>("evaluated");
    QTest::addColumn<bool>("any");
    QTest::addColumn<bool>("inEstimate");
    QTest::addColumn<bool>("inShelfState");
    QTest::addColumn<bool>("finding");
    QTest::addRow("no support") << true << false << false << false << true;
    QTest::addRow("not evaluated") << false << false << false << false << false;
    QTest::addRow("any support") << true << true << false << false << false;
    QTest::addRow("in estimate") << true << false << true << false << false;
    QTest::addRow("in shelf state") << true << false << false << true << false;
}

void TestLimitingFactorProducers::shelfLife()
{
    QFETCH(bool, evaluated);
    QFETCH(bool, any);
    QFETCH(bool, inEstimate);
    QFETCH(bool, inShelfState);
    QFETCH(bool, finding);
    // The four values fill the struct by position and have the same type, so swapping two of them
    // would still compile and test something else.
    const QList<LimitingFactorFinding> findings = shelfLifeFindings({evaluated, any, inEstimate, inShelfState});
    QCOMPARE(findings.size(), finding ? 1 : 0);
    if (finding) {
        QCOMPARE(findings.at(0).factorId, QStringLiteral("shelf_life.preservation.missing_support"));
        QCOMPARE(findings.at(0).confidence.basis, 2);
        // This basis comes without a number, so hasValue must stay false; a reader of the finding
        // may not take the value as a real confidence.
        QVERIFY(!findings.at(0).confidence.hasValue);
        // The terms add up to 3830. A change to any part of the score shows up here even if the
        // fields above still match.
        QCOMPARE(priorityScore(findings.at(0)), 2500 + 1200 + 50 + 30 + 50);
    }
}

// The expected numbers are the domains that guidedBalanceFields shows as the middle part of the
// id: 2 appears as binding, 6 as solubility, 14 as shelf_life, 19 as taxonomy and 0 as general.
void TestLimitingFactorProducers::balanceKeyDomains_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("domain");
    // The match is on text anywhere in the key, so the "structure" prefix does not keep this one
    // from going to the binder domain.
    QTest::addRow("binder inside structure key") << "structure_cold_dense_binders" << 2;
    QTest::addRow("cold oil") << "attraction_cold_oil_heavy" << 6;
    // For concentration keys the class after the prefix decides: a hydrolysate goes to 19, and the
    // binder in the next row goes to 2.
    QTest::addRow("hydrolysate class") << "concentration_hydrolysate_liquid" << 19;
    QTest::addRow("binder class") << "concentration_binder" << 2;
    QTest::addRow("flavour has no rule") << "flavour_missing" << 0;
    QTest::addRow("nutrition") << "nutrition_protein_vs_attraction" << 10;
    QTest::addRow("hookbait") << "structure_hookbait_missing" << 1;
    QTest::addRow("oil without soluble") << "oil_without_soluble" << 6;
    QTest::addRow("shelf") << "shelf_preservation_missing" << 14;
    QTest::addRow("hydro tag") << "hydro_tag_heavy" << 19;
    // Keys are matched as written, without case folding, so upper case falls through to 0. The
    // lower-case "protein_missing" gets the protein domain in guidedBalanceFields.
    QTest::addRow("case-sensitive") << "PROTEIN_missing" << 0;
}

void TestLimitingFactorProducers::balanceKeyDomains()
{
    QFETCH(QString, key);
    QFETCH(int, domain);
    QCOMPARE(balanceKeyDomain(key), domain);
}

// Kind depends on both key and severity. The two cold keys give kind 5 at severity 1 and at 2,
// while elsewhere severity 1 gives 4, severity 2 gives 0 and severity 4 gives 1.
void TestLimitingFactorProducers::guidedBalanceFields_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("severity");
    QTest::addColumn<QString>("factorId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("impact");
    QTest::addColumn<int>("findingSeverity");
    QTest::addColumn<QString>("list2");
    QTest::addRow("cold binders") << "structure_cold_dense_binders" << 1
                                  << "guided_balance.binding.structure_cold_dense_binders" << 5 << 1 << 1 << "";
    QTest::addRow("cold oil") << "attraction_cold_oil_heavy" << 2 << "guided_balance.solubility.attraction_cold_oil_heavy"
                              << 5 << 1 << 2 << "";
    // The class after "concentration_" is also put in upper case into the third subject list; keys
    // without that prefix leave the list empty.
    QTest::addRow("hydrolysate concentration") << "concentration_hydrolysate" << 2
                                               << "guided_balance.taxonomy.concentration_hydrolysate" << 0 << 1 << 2
                                               << "HYDROLYSATE";
    QTest::addRow("binder concentration") << "concentration_binder" << 2 << "guided_balance.binding.concentration_binder"
                                          << 0 << 1 << 2 << "BINDER";
    // With no class after the prefix, the trailing underscore is trimmed from the id and the
    // subject list stays empty. The subject key still keeps the underscore.
    QTest::addRow("bare concentration") << "concentration_" << 2 << "guided_balance.taxonomy.concentration" << 0 << 1
                                        << 2 << "";
    QTest::addRow("selection empty severity 2") << "selection_empty" << 2 << "guided_balance.general.selection_empty"
                                                << 0 << 1 << 2 << "";
    QTest::addRow("critical is a risk") << "shelf_preservation_missing" << 4
                                        << "guided_balance.shelf_life.shelf_preservation_missing" << 1 << 3 << 4 << "";
    QTest::addRow("note is an opportunity") << "flavour_missing" << 1 << "guided_balance.general.flavour_missing" << 4
                                            << 2 << 1 << "";
    // A negative severity is raised to 0 and the finding is still produced.
    QTest::addRow("negative severity") << "protein_missing" << -2 << "guided_balance.protein.protein_missing" << 0 << 1
                                       << 0 << "";
}

void TestLimitingFactorProducers::guidedBalanceFields()
{
    QFETCH(QString, key);
    QFETCH(int, severity);
    QFETCH(QString, factorId);
    QFETCH(int, kind);
    QFETCH(int, impact);
    QFETCH(int, findingSeverity);
    QFETCH(QString, list2);
    GuidedBalanceResult result;
    result.findings = {balance(key, severity)};
    const QList<LimitingFactorFinding> findings = guidedBalanceFindings(result);
    QCOMPARE(findings.size(), 1);
    const LimitingFactorFinding &f = findings.at(0);
    QCOMPARE(f.factorId, factorId);
    QCOMPARE(f.kind, kind);
    QCOMPARE(f.impact, impact);
    QCOMPARE(f.severity, findingSeverity);
    // The subject key is the raw key, not the sanitized one used in the id.
    QCOMPARE(f.subjectKey, key);
    QCOMPARE(f.subjectLists[2], list2.isEmpty() ? QStringList() : QStringList{list2});
    QCOMPARE(f.titleKey, QStringLiteral("Title ") + key);
    QCOMPARE(f.confidence.basis, 3);
    QVERIFY(isValidFactorId(f.factorId));
}

// Entries whose key starts with "strength_" are dropped, even at severity 2. They use up no weight
// either: the three that remain get 5, 4 and 3 without gaps.
void TestLimitingFactorProducers::guidedBalanceWeightsAndSkips()
{
    GuidedBalanceResult result;
    result.findings = {balance(QStringLiteral("protein_missing"), 2), balance(QStringLiteral("strength_marine_protein"), 0),
                       balance(QStringLiteral("binder_missing"), 2), balance(QStringLiteral("strength_cold_soluble"), 2),
                       balance(QStringLiteral("flavour_missing"), 1)};
    QList<int> weights;
    for (const LimitingFactorFinding &f : guidedBalanceFindings(result))
        weights.append(f.weight);
    QCOMPARE(weights, QList<int>({5, 4, 3}));

    // An empty selection is silent at severity 1, while guidedBalanceFields expects a finding for
    // the same key at severity 2.
    result.findings = {balance(QStringLiteral("selection_empty"), 1)};
    QVERIFY(guidedBalanceFindings(result).isEmpty());
}

void TestLimitingFactorProducers::referenceProfileCap()
{
    ReferenceProfileOutcome outcome;
    outcome.deviationPropertyIds = {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3"),
                                    QStringLiteral("p4"), QStringLiteral("p5")};
    // Without a profile id there is nothing the deviations could refer to, so all five are
    // ignored.
    QVERIFY(referenceProfileFindings(outcome).isEmpty());

    outcome.profileId = QStringLiteral("classic_boilie");
    const QList<LimitingFactorFinding> findings = referenceProfileFindings(outcome);
    // Five deviations are cut to the first three in input order, with weights falling by one from
    // 60.
    QCOMPARE(findings.size(), 3);
    QList<int> weights;
    QStringList subjects;
    for (const LimitingFactorFinding &f : findings) {
        weights.append(f.weight);
        subjects.append(f.subjectKey);
        QCOMPARE(f.factorId, QStringLiteral("reference_profile.general.property_deviation"));
        QCOMPARE(f.parameters.value(QStringLiteral("profile_id")).toString(), outcome.profileId);
        QCOMPARE(f.parameters.value(QStringLiteral("property_id")).toString(), f.subjectKey);
    }
    QCOMPARE(weights, QList<int>({60, 59, 58}));
    QCOMPARE(subjects, QStringList({"p1", "p2", "p3"}));
}

// Type 1 marks a conflict and type 0 a positive synergy, which must not become a finding. The
// entries are copies of the first one, so they differ just in record id, weight and, for the
// positive one, type.
void TestLimitingFactorProducers::synergyConflictsOnly()
{
    IngredientSynergyEntry conflictA;
    conflictA.recordId = QStringLiteral("syn.a");
    conflictA.type = 1;
    conflictA.ingredientIds = {QStringLiteral("fishmeal"), QStringLiteral("whey")};
    conflictA.categoryIds = {QStringLiteral("MARINE")};
    conflictA.otherIds = {QStringLiteral("ignored")};
    conflictA.tags = {QStringLiteral("HIGH_OIL")};
    conflictA.explanationKey = QStringLiteral("Oil and whey clash.");
    conflictA.weight = 1000;
    IngredientSynergyEntry positive = conflictA;
    positive.recordId = QStringLiteral("syn.p");
    positive.type = 0;
    positive.weight = 999;
    IngredientSynergyEntry conflictB = conflictA;
    conflictB.recordId = QStringLiteral("syn.b");
    conflictB.weight = 998;

    const QList<LimitingFactorFinding> findings = synergyFindings({conflictA, positive, conflictB});
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings.at(0).weight, 1000);
    // Weights are taken from the entries as they are, so the dropped positive entry leaves a gap
    // at 999. The guided balance producer instead numbers what it keeps.
    QCOMPARE(findings.at(1).weight, 998);
    QCOMPARE(findings.at(1).subjectKey, QStringLiteral("syn.b"));
    QCOMPARE(findings.at(0).subjectLists[0], conflictA.ingredientIds);
    QCOMPARE(findings.at(0).subjectLists[1], conflictA.categoryIds);
    // The other ids have no place in a finding: the third list stays empty instead of receiving
    // "ignored", and the tags still go to the fourth.
    QVERIFY(findings.at(0).subjectLists[2].isEmpty());
    QCOMPARE(findings.at(0).subjectLists[3], conflictA.tags);
    QCOMPARE(findings.at(0).confidence.label, QStringLiteral("data_record"));
    QCOMPARE(findings.at(0).detailKey, conflictA.explanationKey);
    // Both conflicts have the same ingredients, categories and tags, so the identity has to take
    // in something more, or two separate records would look like one.
    QVERIFY(identityKey(findings.at(0)) != identityKey(findings.at(1)));
}

void TestLimitingFactorProducers::everyProducedFindingValidates()
{
    LimitingFactorInputs inputs;
    inputs.amino = amino(0.2, 0.3, {group(QStringLiteral("Methionine + Cystine"), 0.6, {})});
    GuidedBalanceResult balanceResult;
    balanceResult.findings = {balance(QStringLiteral("concentration_egg"), 2)};
    inputs.guidedBalance = balanceResult;
    inputs.shelfLifeSupport = ShelfLifeSupportFlags{true, false, false, false};
    inputs.hydration = HydrationWorkabilityInput{true, QStringLiteral("wet_sticky"), 19.0, false};
    inputs.contributions = {decomposition(DecompositionClass::Partial, 0.3, {QStringLiteral("contribution.residual.x")}),
                            decomposition(DecompositionClass::NotAvailable, 0.0)};
    // The builder names both entries "protein"; a different id here makes them two separate
    // properties.
    inputs.contributions[1].propertyId = QStringLiteral("cost");
    BuoyancyLiftInput lift;
    lift.evaluated = lift.liftExpected = lift.hookbaitTechMissing = true;
    lift.liftScore = 60;
    inputs.buoyancy = lift;

    const LimitingFactorResult result = aggregate(inputs);
    // The nine are two from amino (low coverage and one group), one each from guided balance,
    // shelf life, hydration and buoyancy, and three from the contributions: incomplete coverage
    // and a residual for the first, an unsupported property for the second.
    QCOMPARE(result.findings.size(), 9);
    // The diagnostics are joined into the failure message, so a rejected finding can be identified
    // from the test log.
    QVERIFY2(result.diagnostics.isEmpty(), qPrintable(result.diagnostics.join(QLatin1Char(','))));
    // These are the amino low-coverage finding and the three contribution findings.
    QCOMPARE(result.dataQualityCount, 4);
    // The shelf-life finding leads the merged list; shelfLife() pins its score at 3830 for the
    // same flags.
    QCOMPARE(result.findings.at(0).factorId, QStringLiteral("shelf_life.preservation.missing_support"));
}

// The generated main uses a QCoreApplication, so no display is needed. The moc include must follow
// the class, because Q_OBJECT is used inside a .cpp file.
QTEST_GUILESS_MAIN(TestLimitingFactorProducers)
#include "TestLimitingFactorProducers.moc"
