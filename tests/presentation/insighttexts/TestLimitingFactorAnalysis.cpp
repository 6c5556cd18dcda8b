/*
 * Checks how limiting-factor findings are identified, validated, scored, merged, ranked, tiered
 * and turned into panel text. Most tests start from small findings built by shared helpers, change
 * a few fields and compare exact output, so the expected strings and numbers are the contract.
 * Tests of the finished state pass their findings through finalizeTiers first, because tiers,
 * order and dominant identity are set there and the panel is rendered from that result.
 * Data-driven tests pair a table of rows with a test body that runs once per row. The tests share
 * no mutable state and can run alone.
 */
#include "presentation/insighttexts/LimitingFactorAnalysis.h"

#include "support/NearCompare.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace LimitingFactorAnalysis;

namespace {

// Expected separator between the fields of an identity key, the control character U+001F. It must
// match the one identityKey uses, or the layout test fails.
const QString kSep = QString(QChar(0x1F));

// Builds a finding that passes validation as long as the id is valid. Title and detail are derived
// from the id, so a panel test can tell from the text which finding was printed.
LimitingFactorFinding finding(const QString &id, LimitingFactorKind kind, LimitingFactorSeverity severity, int impact,
                              const QString &source = QStringLiteral("amino"))
{
    LimitingFactorFinding f;
    f.factorId = id;
    // Kind, severity and impact are plain ints in the finding, which lets other tests store values
    // outside the enums, such as kind 9.
    f.kind = static_cast<int>(kind);
    f.severity = static_cast<int>(severity);
    f.impact = impact;
    f.sourceSystem = source;
    f.titleKey = QStringLiteral("Title of ") + id;
    f.detailKey = QStringLiteral("Detail of ") + id;
    f.status = QStringLiteral("reliable");
    return f;
}

// The neutral finding for most tests. As a low limitation it adds nothing to the blocker,
// critical, high or data-quality counts, so a hand-built result can leave those counts at their
// defaults and still be consistent.
LimitingFactorFinding limitation(const QString &id)
{
    return finding(id, LimitingFactorKind::Limitation, LimitingFactorSeverity::Low, 1);
}

// A result as the aggregation leaves it: findings, counts and dominant identity set.
LimitingFactorResult finalized(const QList<LimitingFactorFinding> &findings)
{
    LimitingFactorResult result;
    result.findings = findings;
    // Works in place, so the findings must be assigned first. Afterwards the list may be shorter
    // and in another order than the input, since suppressed findings are dropped and the rest are
    // ranked.
    finalizeTiers(result);
    return result;
}

// Splits panel output into its lines. This works because texts from findings are escaped, so a
// break tag can only come from the panel itself. Empty input would still give one empty part.
QStringList htmlParts(const QString &html)
{
    return html.split(QStringLiteral("<br/>"));
}

} // namespace

// Qt Test runs the private slots as tests in the order of declaration and calls the slot with the
// suffix _data first to fill the table for its namesake. Renaming one of such a pair without the
// other leaves the test without rows.
class TestLimitingFactorAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void factorIds_data();
    void factorIds();
    void identityKeyIgnoresListOrderRepeatsAndBlanks();
    void identityKeyTakesOnlyIdentityParameters();
    void identityKeyLayout();
    void findingValidation_data();
    void findingValidation();
    void resultValidation_data();
    void resultValidation();
    void priorityScores_data();
    void priorityScores();
    void aggregateOfNothing();
    void aggregateRunsProducersAndReportsInvalidFindings();
    void mergeKeepsFirstPlaceAndMetadata();
    void mergeOnEqualScoreKeepsFirst();
    void suppressedFindingsLeaveNoTrace();
    void tiers_data();
    void tiers();
    void tierKeepsEvidenceAlreadyGiven();
    void ranking_data();
    void ranking();
    void dominantIsFirstFinding();
    void panelParts_data();
    void panelParts();
    void panelSingleFindingHtml();
    void panelRowTexts_data();
    void panelRowTexts();
    void panelEscapesTexts();
};

// Rules covered by the rows: an id starts with a lower-case ASCII letter, holds no upper-case
// letters, blanks or slashes, and uses points only between non-empty parts. Digits, underscores
// and hyphens are fine after the first letter.
void TestLimitingFactorAnalysis::factorIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    QTest::addRow("dotted id") << "amino.amino.limiting" << true;
    QTest::addRow("single letter") << "a" << true;
    QTest::addRow("digits underscore hyphen") << "a1_b-c.d2" << true;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("upper-case start") << "Amino.limit" << false;
    QTest::addRow("upper-case inside") << "amino.Limit" << false;
    QTest::addRow("digit start") << "9abc" << false;
    QTest::addRow("leading point") << ".amino" << false;
    QTest::addRow("trailing point") << "amino." << false;
    QTest::addRow("double point") << "amino..limit" << false;
    QTest::addRow("blank") << "amino limit" << false;
    QTest::addRow("slash") << "amino/limit" << false;
    QTest::addRow("underscore start") << "_amino" << false;
}

void TestLimitingFactorAnalysis::factorIds()
{
    QFETCH(QString, id);
    QFETCH(bool, valid);
    QCOMPARE(isValidFactorId(id), valid);
}

void TestLimitingFactorAnalysis::identityKeyIgnoresListOrderRepeatsAndBlanks()
{
    LimitingFactorFinding a = limitation(QStringLiteral("amino.amino.limiting"));
    LimitingFactorFinding b = a;
    a.subjectLists[1] = {QStringLiteral("lysine"), QStringLiteral("fishmeal")};
    // The blank and the second fishmeal are dropped and the rest is sorted, so both findings
    // reduce to the same two entries, fishmeal and lysine.
    b.subjectLists[1] = {QStringLiteral("fishmeal"), QString(), QStringLiteral("lysine"), QStringLiteral("fishmeal")};
    QCOMPARE(identityKey(a), identityKey(b));

    // If the comparison ignored case, this entry would count as a repeat of lysine and the keys
    // would stay equal.
    b.subjectLists[1].append(QStringLiteral("Lysine"));
    QVERIFY2(identityKey(a) != identityKey(b), "case differs, so the keys must differ");
}

void TestLimitingFactorAnalysis::identityKeyTakesOnlyIdentityParameters()
{
    LimitingFactorFinding a = limitation(QStringLiteral("amino.data_quality.low_coverage"));
    LimitingFactorFinding b = a;
    // The ratio is a measured value and not part of the identity: 0.5 and 0.9 must give the same
    // key, otherwise a changed measurement would turn the same finding into a new one.
    a.parameters.insert(QStringLiteral("ratio"), 0.5);
    b.parameters.insert(QStringLiteral("ratio"), 0.9);
    QCOMPARE(identityKey(a), identityKey(b));

    // The coverage does belong to the identity, and without coarse rounding: 0.3 and 0.35 must
    // stay apart. The differing ratios are still present but play no part.
    a.parameters.insert(QStringLiteral("coverage01"), 0.3);
    b.parameters.insert(QStringLiteral("coverage01"), 0.35);
    QVERIFY(identityKey(a) != identityKey(b));

    QMap<QString, QVariant> params{{QStringLiteral("tier"), QStringLiteral("too_dry")},
                                   {QStringLiteral("coverage01"), 0.25},
                                   {QStringLiteral("ratio"), 0.7}};
    // Only the accepted names are written, as name=value pairs in key order joined by semicolons.
    // The ratio disappears without leaving an empty pair behind.
    QCOMPARE(identityParameters(params), QStringLiteral("coverage01=0.25;tier=too_dry"));
    QCOMPARE(identityParameters({}), QString());
}

// Pins the exact field order of the key. Any change to it changes every stored or compared key, so
// this test should fail only when that is intended.
void TestLimitingFactorAnalysis::identityKeyLayout()
{
    LimitingFactorFinding f = limitation(QStringLiteral("a.b.c"));
    f.subjectKey = QStringLiteral("subject");
    f.subjectLists[0] = {QStringLiteral("y"), QStringLiteral("x")};
    // List 0 is written sorted, so y, x becomes x|y. Empty fields in the middle keep their
    // separators, which stops a value from sliding into the place of another field.
    QCOMPARE(identityKey(f), QStringList({"a.b.c", "amino", "subject", "x|y", "", "", ""}).join(kSep));

    // Parameters and fingerprint come after the seven fixed fields. In the case above both are
    // absent and nothing trails the seventh field, not even a separator.
    f.parameters.insert(QStringLiteral("record_id"), QStringLiteral("r1"));
    f.fingerprint = QStringLiteral("fp");
    QCOMPARE(identityKey(f),
             QStringList({"a.b.c", "amino", "subject", "x|y", "", "", "", "record_id=r1", "fp"}).join(kSep));
}

void TestLimitingFactorAnalysis::findingValidation_data()
{
    QTest::addColumn<LimitingFactorFinding>("finding");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("warnings");

    const LimitingFactorFinding sound = limitation(QStringLiteral("amino.amino.limiting"));
    QTest::addRow("sound") << sound << true << QStringList() << QStringList();

    // One finding is changed step by step from here on. Each row stores its own copy, so later
    // changes do not reach rows already added, but the order of the statements matters: a row
    // inherits what was set before it.
    LimitingFactorFinding f = sound;
    f.titleKey.clear();
    // Warnings leave ok true; only errors make a finding invalid.
    QTest::addRow("empty title is a warning") << f << true << QStringList() << QStringList{"empty_title_key"};

    f = sound;
    f.factorId = QStringLiteral("Amino");
    f.sourceSystem.clear();
    // Both faults are reported in one pass, in this order. The check does not stop at the first
    // error, and the test compares the lists as ordered.
    QTest::addRow("bad id and no source") << f << false << QStringList{"invalid_factor_id", "empty_source_system"}
                                          << QStringList();

    f = sound;
    f.setMagnitude(0.0);
    // Both ends of the range 0 to 1 are allowed for the magnitude.
    QTest::addRow("magnitude 0") << f << true << QStringList() << QStringList();
    f.setMagnitude(1.0);
    QTest::addRow("magnitude 1") << f << true << QStringList() << QStringList();
    f.setMagnitude(std::numeric_limits<double>::infinity());
    QTest::addRow("magnitude infinite") << f << false << QStringList{"magnitude_out_of_range"} << QStringList();
    // The value is still infinite here. Clearing the flag alone must be enough to skip the range
    // check, so the flag and not the number decides whether a magnitude exists.
    f.hasMagnitude = false;
    QTest::addRow("absent magnitude unchecked") << f << true << QStringList() << QStringList();

    f = sound;
    f.improvement = -0.1;
    f.hasImprovement = true;
    QTest::addRow("improvement below 0") << f << false << QStringList{"improvement_out_of_range"} << QStringList();

    f = sound;
    f.confidence.label = QStringLiteral("data_record");
    f.confidence.origin = QStringLiteral("ingredient_synergy");
    f.confidence.value01 = 1.0;
    f.confidence.hasValue = true;
    QTest::addRow("confidence 1 with identifier label") << f << true << QStringList() << QStringList();
    f.confidence.value01 = 0.0;
    QTest::addRow("confidence 0") << f << true << QStringList() << QStringList();
    f.confidence.value01 = 1.5;
    QTest::addRow("confidence 1.5") << f << false << QStringList{"invalid_confidence"} << QStringList();
    // Not-a-number compares false with everything, so a check written as below 0 or above 1 would
    // let it through. This row keeps such a rewrite from passing.
    f.confidence.value01 = std::nan("");
    QTest::addRow("confidence not a number") << f << false << QStringList{"invalid_confidence"} << QStringList();
    f.confidence.value01 = 0.5;
    f.confidence.label = QStringLiteral("data record");
    QTest::addRow("label with blank") << f << false << QStringList{"invalid_confidence"} << QStringList();
    f.confidence.label = QStringLiteral("data_record");
    f.confidence.origin = QStringLiteral("ingredient/synergy");
    QTest::addRow("origin with slash") << f << false << QStringList{"invalid_confidence"} << QStringList();
    // Label and origin follow looser rules than factor ids: upper case, points and letters beyond
    // ASCII are accepted, while blanks and slashes are not. The source must be read as UTF-8 for
    // this literal to keep its letters.
    f.confidence.origin = QStringLiteral("Überprüfung.9");
    QTest::addRow("non-ASCII letters are letters") << f << true << QStringList() << QStringList();
}

void TestLimitingFactorAnalysis::findingValidation()
{
    // QFETCH declares a local variable named after the column, so inside this test the name hides
    // the helper function finding.
    QFETCH(LimitingFactorFinding, finding);
    QFETCH(bool, ok);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, warnings);
    const LimitingFactorValidation v = validateFinding(finding);
    QCOMPARE(v.ok, ok);
    QCOMPARE(v.errors, errors);
    QCOMPARE(v.warnings, warnings);
}

void TestLimitingFactorAnalysis::resultValidation_data()
{
    QTest::addColumn<LimitingFactorResult>("result");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("warnings");

    QTest::addRow("empty") << LimitingFactorResult() << true << QStringList() << QStringList();

    LimitingFactorResult r;
    r.blockerCount = 1;
    // Counts are checked against the findings even when the list is empty: one blocker is claimed
    // and none is found.
    QTest::addRow("count_mismatch without findings") << r << false << QStringList{"count_mismatch"} << QStringList();

    const LimitingFactorFinding same = limitation(QStringLiteral("amino.amino.limiting"));
    r = LimitingFactorResult();
    r.findings = {same, same, same};
    // A non-empty list needs a dominant identity that matches one of its findings, so it is set
    // here to leave the repeated keys as the only thing to report.
    r.dominantIdentity = identityKey(same);
    QTest::addRow("three equal keys") << r << true << QStringList()
                                      << QStringList{"duplicate_identity_after_finalize",
                                                     "duplicate_identity_after_finalize"};

    r = LimitingFactorResult();
    r.findings = {same};
    QTest::addRow("missing dominant") << r << false << QStringList{"missing_dominant"} << QStringList();
    r.dominantIdentity = QStringLiteral("elsewhere");
    QTest::addRow("dominant elsewhere") << r << false << QStringList{"dominant_not_in_findings"} << QStringList();

    LimitingFactorFinding bad = finding(QStringLiteral("Bad"), LimitingFactorKind::Blocker,
                                        LimitingFactorSeverity::Critical, 3);
    r = LimitingFactorResult();
    r.findings = {bad};
    r.dominantIdentity = identityKey(bad);
    r.blockerCount = 1;
    // The finding is critical, so the right count would be 1. The blocker count and the dominant
    // identity are correct, which leaves one count error after the error of the finding itself.
    r.criticalCount = 0;
    QTest::addRow("invalid finding and wrong count")
        << r << false << QStringList{"invalid_factor_id", "count_mismatch"} << QStringList();
}

void TestLimitingFactorAnalysis::resultValidation()
{
    QFETCH(LimitingFactorResult, result);
    QFETCH(bool, ok);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, warnings);
    const LimitingFactorValidation v = validateResult(result);
    QCOMPARE(v.ok, ok);
    QCOMPARE(v.errors, errors);
    QCOMPARE(v.warnings, warnings);
}

// Kind, severity and impact are given as raw numbers and the row names tell what they stand for,
// so renumbering an enum breaks these rows. The scores are fixed totals of the weights; two rows
// spell the sum out, for example 700 + 400 + 60 + 20 + 20 = 1200.
void TestLimitingFactorAnalysis::priorityScores_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("severity");
    QTest::addColumn<int>("impact");
    QTest::addColumn<int>("score");
    QTest::addRow("critical blocker impact 3") << 3 << 4 << 3 << 17690;
    QTest::addRow("high limitation impact 3") << 0 << 3 << 3 << 3830;
    QTest::addRow("high data quality impact 1") << 2 << 3 << 1 << 2220;
    // Even with the lowest severity and no impact the score is not zero, because the kind still
    // contributes.
    QTest::addRow("info data quality impact 0") << 2 << 0 << 0 << 70;
    QTest::addRow("medium context mismatch impact 1") << 5 << 2 << 1 << 700 + 400 + 60 + 20 + 20;
    QTest::addRow("low opportunity impact 2") << 4 << 1 << 2 << 100 + 20 + 10 + 30;
    // Numbers outside the known range add nothing instead of failing. Kind 9 and impact 7 are both
    // unknown here, so the total is 0.
    QTest::addRow("unknown kind and impact") << 9 << 0 << 7 << 0;
}

void TestLimitingFactorAnalysis::priorityScores()
{
    QFETCH(int, kind);
    QFETCH(int, severity);
    QFETCH(int, impact);
    QFETCH(int, score);
    LimitingFactorFinding f = limitation(QStringLiteral("a.b"));
    f.kind = kind;
    f.severity = severity;
    f.impact = impact;
    QCOMPARE(priorityScore(f), score);
}

void TestLimitingFactorAnalysis::aggregateOfNothing()
{
    const LimitingFactorResult result = aggregate(LimitingFactorInputs());
    QVERIFY(result.findings.isEmpty());
    QVERIFY(result.dominantIdentity.isEmpty());
    QCOMPARE(result.status, 5);
    QCOMPARE(result.blockerCount + result.criticalCount + result.highCount + result.dataQualityCount, 0);
    QVERIFY(result.diagnostics.isEmpty());
    // Compares the whole key list, so any further diagnostic value on an empty run would fail
    // here.
    QCOMPARE(result.diagnosticValues.keys(), QStringList{"finding_count"});
    const QVariant count = result.diagnosticValues.value(QStringLiteral("finding_count"));
    // The type is checked apart from the value because a QVariant holding a plain int would also
    // convert to 0 through toLongLong.
    QCOMPARE(count.typeId(), QMetaType::LongLong);
    QCOMPARE(count.toLongLong(), 0);
}

void TestLimitingFactorAnalysis::aggregateRunsProducersAndReportsInvalidFindings()
{
    LimitingFactorInputs inputs;
    ShelfLifeSupportFlags shelf;
    // Evaluated but with no support flag set, which yields the missing-support finding.
    shelf.evaluated = true;
    inputs.shelfLifeSupport = shelf;
    BuoyancyLiftInput lift;
    lift.evaluated = true;
    lift.liftExpected = true;
    // Lift is expected but the score of 20 is too low, which yields the blocker.
    lift.liftScore = 20;
    inputs.buoyancy = lift;
    IngredientSynergyEntry conflict;
    conflict.recordId = QStringLiteral("syn.conflict-1");
    conflict.type = 1;
    conflict.explanationKey = QStringLiteral("These two fight.");
    conflict.confidence.label = QStringLiteral("data record"); // not identifier-like
    conflict.weight = 1000;
    inputs.synergyEntries = {conflict};

    const LimitingFactorResult result = aggregate(inputs);
    QStringList ids;
    for (const LimitingFactorFinding &f : result.findings)
        ids.append(f.factorId);
    // Blocker first although its producer runs last; the invalid conflict is kept.
    QCOMPARE(ids, QStringList({"buoyancy.buoyancy.no_lift_support", "shelf_life.preservation.missing_support",
                               "synergy.synergy.advisory_conflict"}));
    QCOMPARE(result.dominantIdentity, identityKey(result.findings.constFirst()));
    QCOMPARE(result.blockerCount, 1);
    QCOMPARE(result.criticalCount, 1);
    QCOMPARE(result.highCount, 1);
    QCOMPARE(result.dataQualityCount, 0);
    // An invalid finding is reported through its error code, yet it stays in the list and is
    // counted, so a bad record does not vanish silently.
    QCOMPARE(result.diagnostics, QStringList{"invalid_confidence"});
    QCOMPARE(result.diagnosticValues.value(QStringLiteral("finding_count")).toLongLong(), 3);
}

void TestLimitingFactorAnalysis::mergeKeepsFirstPlaceAndMetadata()
{
    LimitingFactorFinding first = limitation(QStringLiteral("amino.amino.limiting"));
    first.subjectKey = QStringLiteral("lysine");
    first.subjectLists[0] = {QStringLiteral("b"), QStringLiteral("a")};
    first.metadata.insert(QStringLiteral("note"), QStringLiteral("kept"));
    LimitingFactorFinding middle = limitation(QStringLiteral("hydration.hydration.too_dry"));
    LimitingFactorFinding second = first;
    // The lists differ in order and repeats only, so second has the same identity as first and
    // merges with it across the unrelated finding between them.
    second.subjectLists[0] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")};
    // The higher severity raises the score of second above that of first, so its title and
    // severity win.
    second.severity = static_cast<int>(LimitingFactorSeverity::High);
    second.titleKey = QStringLiteral("Stronger title");
    second.metadata.clear();
    second.sourceSystem = QStringLiteral("amino");

    LimitingFactorResult input;
    input.findings = {first, middle, second};
    const QList<LimitingFactorFinding> merged = mergeFindings(input);
    // The stronger finding takes over the content, but the merged entry stays at the position of
    // the first occurrence and keeps its metadata, although second has none.
    QCOMPARE(merged.size(), 2);
    QCOMPARE(merged.at(0).titleKey, QStringLiteral("Stronger title"));
    QCOMPARE(merged.at(0).severity, static_cast<int>(LimitingFactorSeverity::High));
    QCOMPARE(merged.at(0).metadata.value(QStringLiteral("note")).toString(), QStringLiteral("kept"));
    // Names the source of the finding that was folded in, even if it equals the source of the
    // survivor.
    QCOMPARE(merged.at(0).metadata.value(QStringLiteral("secondary_sources")).toStringList(), QStringList{"amino"});
    QCOMPARE(merged.at(1).factorId, middle.factorId);
    QCOMPARE(input.findings.size(), 3); // the input result is not changed
}

// The three findings differ in source and partly in title but have equal scores. A later one
// replaces an earlier one only with a strictly higher score, so the result does not depend on
// anything but input order.
void TestLimitingFactorAnalysis::mergeOnEqualScoreKeepsFirst()
{
    LimitingFactorFinding first = limitation(QStringLiteral("x.y.z"));
    LimitingFactorFinding second = first;
    second.titleKey = QStringLiteral("Other title");
    // Merging reaches across sources, although identityKey does contain the source. The two keys
    // must not be treated as interchangeable.
    second.sourceSystem = QStringLiteral("hydration");
    LimitingFactorFinding third = first;
    third.sourceSystem = QStringLiteral("buoyancy");
    LimitingFactorResult input;
    input.findings = {first, second, third};
    const QList<LimitingFactorFinding> merged = mergeFindings(input);
    QCOMPARE(merged.size(), 1);
    QCOMPARE(merged.at(0).titleKey, first.titleKey);
    QCOMPARE(merged.at(0).sourceSystem, QStringLiteral("amino"));
    // The folded-in sources come out sorted by name, not in input order; the survivor's own
    // source, amino, is not listed.
    QCOMPARE(merged.at(0).metadata.value(QStringLiteral("secondary_sources")).toStringList(),
             QStringList({"buoyancy", "hydration"}));
}

void TestLimitingFactorAnalysis::suppressedFindingsLeaveNoTrace()
{
    LimitingFactorFinding kept = limitation(QStringLiteral("a.b.c"));
    LimitingFactorFinding suppressed = finding(QStringLiteral("a.b.c"), LimitingFactorKind::Blocker,
                                               LimitingFactorSeverity::Critical, 3, QStringLiteral("buoyancy"));
    // As a critical blocker with impact 3 this finding would easily win a merge against the low
    // limitation with the same id. Suppressed findings therefore have to go before merging and
    // counting, otherwise the source, the counts or the secondary sources would show traces of it.
    suppressed.status = QStringLiteral("suppressed");
    const LimitingFactorResult result = finalized({suppressed, kept});
    QCOMPARE(result.findings.size(), 1);
    QCOMPARE(result.findings.at(0).sourceSystem, QStringLiteral("amino"));
    QVERIFY(!result.findings.at(0).metadata.contains(QStringLiteral("secondary_sources")));
    QCOMPARE(result.blockerCount, 0);
    QCOMPARE(result.criticalCount, 0);
}

// In the value column -1.0 means no confidence value, and in the coverage column it means no
// coverage. Qt Test checks each value against the type of its column, so the double columns need
// literals such as 1.0 and not 1.
void TestLimitingFactorAnalysis::tiers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("basis");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("eligibility");
    QTest::addColumn<double>("coverage"); // -1: absent

    // The kind is looked at before the status: a data-quality finding gets state 2 and eligibility
    // 2, where a tentative limitation in the next row gets 1 and 1.
    QTest::addRow("data quality even when tentative") << 2 << "tentative" << 0 << -1.0 << 2 << 2 << -1.0;
    QTest::addRow("tentative status") << 0 << "tentative" << 0 << -1.0 << 1 << 1 << -1.0;
    QTest::addRow("basis 1 at 0.99") << 0 << "reliable" << 1 << 0.99 << 1 << 1 << 0.99;
    // With basis 1 the confidence value is read as coverage. Just below the limit of 0.999999 it
    // is still partial and passed on unchanged.
    QTest::addRow("basis 1 at 0.9999989") << 0 << "reliable" << 1 << 0.9999989 << 1 << 1 << 0.9999989;
    // From this value on the coverage counts as complete and is reported as exactly 1.0, which
    // absorbs rounding errors from summing shares.
    QTest::addRow("basis 1 at 0.999999") << 0 << "reliable" << 1 << 0.999999 << 0 << 0 << 1.0;
    QTest::addRow("basis 1 at 1.0") << 0 << "reliable" << 1 << 1.0 << 0 << 0 << 1.0;
    // With another basis the confidence says nothing about coverage, so even 0.2 leaves a reliable
    // finding complete.
    QTest::addRow("basis 2 at 0.2") << 0 << "reliable" << 2 << 0.2 << 0 << 0 << 1.0;
    // Coverage taken from a tentative finding is clamped to 0 to 1: -0.5 becomes 0.0 here and 1.7
    // becomes 1.0 in the next row.
    QTest::addRow("tentative negative confidence") << 0 << "tentative" << 5 << -0.5 << 1 << 1 << 0.0;
    QTest::addRow("tentative confidence above 1") << 1 << "tentative" << 5 << 1.7 << 1 << 1 << 1.0;
}

void TestLimitingFactorAnalysis::tiers()
{
    QFETCH(int, kind);
    QFETCH(QString, status);
    QFETCH(int, basis);
    QFETCH(double, value);
    QFETCH(int, state);
    QFETCH(int, eligibility);
    QFETCH(double, coverage);

    LimitingFactorFinding f = limitation(QStringLiteral("a.b.c"));
    f.kind = kind;
    f.status = status;
    f.confidence.basis = basis;
    // The exact comparison is fine because the marker comes from the same literal and is not
    // calculated. The row with -0.5 is a real value and gets past it.
    if (value != -1.0) {
        f.confidence.value01 = value;
        f.confidence.hasValue = true;
    }
    // The finding is copied out on purpose: at(0) returns a reference into a temporary result that
    // is gone after this statement.
    const LimitingFactorFinding tiered = finalized({f}).findings.at(0);
    QCOMPARE(static_cast<int>(tiered.evidence.state), state);
    QCOMPARE(tiered.eligibility, eligibility);
    QCOMPARE(tiered.evidence.coverage01.has_value(), coverage >= 0.0);
    // The tolerance of 1e-12 is far smaller than the gap between 0.999999 and 1.0, so the test
    // still notices when a value was not raised to 1.0.
    if (coverage >= 0.0)
        QVN_COMPARE_NEAR(*tiered.evidence.coverage01, coverage, 1e-12);
    QCOMPARE(tiered.evidence.requiredProperties.size(), 1);
    QVERIFY(tiered.evidence.legacyProperties.isEmpty());
}

// Evidence and eligibility set by a producer win over the derived tier. finalizeTiers may only
// fill in what is not given, otherwise the listed property protein would be lost.
void TestLimitingFactorAnalysis::tierKeepsEvidenceAlreadyGiven()
{
    LimitingFactorFinding f = limitation(QStringLiteral("a.b.c"));
    f.evidence.state = CoverageState::LegacyUnknown;
    f.evidence.requiredProperties = {QStringLiteral("protein")};
    f.eligibility = 3;
    const LimitingFactorFinding tiered = finalized({f}).findings.at(0);
    QCOMPARE(tiered.evidence.state, CoverageState::LegacyUnknown);
    QCOMPARE(tiered.evidence.requiredProperties, QStringList{"protein"});
    QCOMPARE(tiered.eligibility, 3);
}

// In each row the first finding must rank before the second. Where a stronger criterion is tested,
// the winner has the later id, so a comparison that skipped the criterion and fell through to the
// id would fail.
void TestLimitingFactorAnalysis::ranking_data()
{
    QTest::addColumn<LimitingFactorFinding>("first");
    QTest::addColumn<LimitingFactorFinding>("second");

    QTest::addRow("blocker beats critical limitation")
        << finding(QStringLiteral("z.blocker"), LimitingFactorKind::Blocker, LimitingFactorSeverity::Medium, 0)
        << finding(QStringLiteral("a.limit"), LimitingFactorKind::Limitation, LimitingFactorSeverity::Critical, 0);

    LimitingFactorFinding a = limitation(QStringLiteral("z.with"));
    LimitingFactorFinding b = limitation(QStringLiteral("a.without"));
    a.priority = 1;
    QTest::addRow("priority before weight") << a << b;
    // Taken back so that the next row is decided by the weight and not by the priority again. The
    // weight is reset below for the same reason.
    a.priority = 0;
    a.weight = 5;
    QTest::addRow("weight") << a << b;
    a.weight = 0;
    a.setMagnitude(0.3);
    QTest::addRow("some magnitude beats none") << a << b;
    a.setMagnitude(0.0);
    // Having a magnitude counts by itself: a measured 0 is different from no measurement.
    QTest::addRow("magnitude 0 beats none") << a << b;

    // A gap of 1e-13 is no difference: the factor id decides.
    LimitingFactorFinding small = limitation(QStringLiteral("a.small"));
    LimitingFactorFinding large = limitation(QStringLiteral("b.large"));
    small.setMagnitude(0.5);
    large.setMagnitude(0.5 + 1e-13);
    QTest::addRow("tiny magnitude gap falls through") << small << large;

    a = limitation(QStringLiteral("z.improve"));
    a.improvement = 0.2;
    a.hasImprovement = true;
    QTest::addRow("improvement") << a << limitation(QStringLiteral("a.plain"));

    a = limitation(QStringLiteral("z.domain"));
    b = limitation(QStringLiteral("a.domain"));
    b.domain = 3;
    QTest::addRow("lower domain") << a << b;

    a = limitation(QStringLiteral("a.same"));
    b = limitation(QStringLiteral("a.same"));
    b.sourceSystem = QStringLiteral("buoyancy");
    QTest::addRow("source order") << a << b;
    // From here the findings are made equal before one more field is changed, so each row reaches
    // the next tie-breaker: source, then subject, then the full identity key.
    b = a;
    a.subjectKey = QStringLiteral("alpha");
    b.subjectKey = QStringLiteral("beta");
    QTest::addRow("subject order") << a << b;
    b = a;
    b.fingerprint = QStringLiteral("z");
    a.fingerprint = QStringLiteral("a");
    QTest::addRow("identity key order") << a << b;
}

void TestLimitingFactorAnalysis::ranking()
{
    QFETCH(LimitingFactorFinding, first);
    QFETCH(LimitingFactorFinding, second);
    QVERIFY(rankBefore(first, second));
    // Both directions are checked because sorting needs a strict order. A comparison that is true
    // both ways makes std::sort behave in an undefined way.
    QVERIFY(!rankBefore(second, first));
}

void TestLimitingFactorAnalysis::dominantIsFirstFinding()
{
    const LimitingFactorResult result = finalized(
        {limitation(QStringLiteral("c.c")),
         finding(QStringLiteral("b.b"), LimitingFactorKind::Risk, LimitingFactorSeverity::High, 3),
         limitation(QStringLiteral("a.a"))});
    QCOMPARE(result.findings.at(0).factorId, QStringLiteral("b.b"));
    QCOMPARE(result.dominantIdentity, identityKey(result.findings.at(0)));
    // The two limitations tie in everything except the id, so a.a moves ahead of c.c although it
    // was added last.
    QCOMPARE(result.findings.at(1).factorId, QStringLiteral("a.a"));
    QVERIFY(validateResult(result).ok);
}

// The columns lines and additional hold the expected number of finding rows and whether the extra
// heading appears. A limit of 0 or below falls back to 5 rows instead of hiding everything.
void TestLimitingFactorAnalysis::panelParts_data()
{
    QTest::addColumn<int>("findingCount");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("additional");
    QTest::addRow("none") << 0 << 5 << 0 << false;
    QTest::addRow("one") << 1 << 5 << 1 << false;
    QTest::addRow("seven at 5") << 7 << 5 << 5 << true;
    QTest::addRow("seven at 0") << 7 << 0 << 5 << true;
    QTest::addRow("seven at -3") << 7 << -3 << 5 << true;
    QTest::addRow("seven at 1") << 7 << 1 << 1 << false;
}

void TestLimitingFactorAnalysis::panelParts()
{
    QFETCH(int, findingCount);
    QFETCH(int, maxRows);
    QFETCH(int, lines);
    QFETCH(bool, additional);
    QList<LimitingFactorFinding> findings;
    // The findings differ only in their id, so the id decides the order and f.n0 leads. Text and
    // number order agree here because the counter has a single digit.
    for (int i = 0; i < findingCount; ++i)
        findings.append(limitation(QStringLiteral("f.n%1").arg(i)));
    LimitingFactorPanelOptions options;
    options.maxRows = maxRows;
    const QStringList parts = htmlParts(panelHtml(finalized(findings), options));
    // Heading, note and headline are present in each case, hence 3. Seven findings at a limit of 5
    // give 3 + 1 + 5 = 9 parts, an empty result just 3.
    QCOMPARE(parts.size(), 3 + (additional ? 1 : 0) + lines);
    QCOMPARE(parts.at(0), QStringLiteral("<b>What limits this recipe?</b>"));
    QCOMPARE(parts.at(1), QStringLiteral("<small>%1</small>").arg(panelNote()));
    if (findingCount == 0)
        QCOMPARE(parts.at(2), QStringLiteral("No limiting factors detected"));
    else
        QCOMPARE(parts.at(2), QStringLiteral("Main limiting factor: Title of f.n0"));
    QCOMPARE(parts.contains(QStringLiteral("<i>Additional findings</i>")), additional);
}

// Pins the complete output for one finding, including the default options: the source is shown in
// brackets at the end of the row, and the row begins with the severity.
void TestLimitingFactorAnalysis::panelSingleFindingHtml()
{
    const LimitingFactorResult result = finalized({limitation(QStringLiteral("a.b.c"))});
    QCOMPARE(panelHtml(result, LimitingFactorPanelOptions()),
             QStringLiteral("<b>What limits this recipe?</b><br/>"
                            "<small>A limiting factor currently constrains improvement "
                            "under the QVN model. It does not automatically mean the recipe is poor, or that a high or "
                            "above-target metric is a failure.</small><br/>"
                            "Main limiting factor: Title of a.b.c<br/>"
                            "Low: Title of a.b.c \u2014 Detail of a.b.c [Amino analysis]"));
}

void TestLimitingFactorAnalysis::panelRowTexts_data()
{
    QTest::addColumn<LimitingFactorFinding>("finding");
    QTest::addColumn<bool>("showConfidence");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("source");

    LimitingFactorFinding dq = finding(QStringLiteral("amino.data_quality.low_coverage"), LimitingFactorKind::DataQuality,
                                       LimitingFactorSeverity::High, 1);
    dq.titleKey = QStringLiteral("Amino profile coverage is limited");
    dq.detailKey = QStringLiteral("Some detail.");
    // The finding is what the evaluation found; it is not a verdict that could not be evaluated.
    QTest::addRow("data quality") << dq << false << "Amino profile coverage is limited" << "Some detail."
                                  << "Amino analysis";

    // Each limiting amino row names its acid and how far it reaches, instead of one sentence for all.
    LimitingFactorFinding amino = limitation(QStringLiteral("amino.amino.limiting"));
    amino.titleKey = QStringLiteral("Limiting amino acid");
    amino.detailKey = QStringLiteral("A limiting amino acid was identified for this recipe.");
    // The group name is added to the title and opens a new detail sentence that replaces the
    // general one. The ratio of 0.82 is printed as 82%.
    amino.parameters.insert(QStringLiteral("amino_group_key"), QStringLiteral("Phenylalanine + Tyrosine"));
    amino.parameters.insert(QStringLiteral("ratio"), 0.82);
    QTest::addRow("limiting amino acid") << amino << false << "Limiting amino acid: Phenylalanine + Tyrosine"
                                         << "Phenylalanine + Tyrosine reaches 82% of the reference amino profile."
                                         << "Amino analysis";

    LimitingFactorFinding tentative = limitation(QStringLiteral("a.b"));
    // The status alone adds a remark to the title and two to the detail, so the reader sees the
    // reservation even if only one of them is read.
    tentative.status = QStringLiteral("tentative");
    tentative.detailKey = QStringLiteral("Detail.");
    QTest::addRow("tentative")
        << tentative << false << "Title of a.b (based on partial ingredient data)"
        << "Detail. Tentative finding \u2014 based on incomplete data Recommendation based on partial data"
        << "Amino analysis";

    LimitingFactorFinding noDetail = limitation(QStringLiteral("a.b"));
    noDetail.detailKey.clear();
    // A source without a label of its own is shown by its raw name, while an empty source, used
    // further down, becomes the plain word Analysis. An empty detail or title is replaced by a
    // fixed text.
    noDetail.sourceSystem = QStringLiteral("reference_profile");
    QTest::addRow("empty detail key") << noDetail << false << "Title of a.b" << "Evaluation unavailable"
                                      << "reference_profile";

    LimitingFactorFinding confident = limitation(QStringLiteral("a.b"));
    confident.sourceSystem.clear();
    confident.confidence.basis = 2;
    // Rounded to whole percent for display: 75.6 becomes 76%. It is printed only if the option is
    // on and a value exists, which the following two rows check separately.
    confident.confidence.value01 = 0.756;
    confident.confidence.hasValue = true;
    QTest::addRow("confidence shown") << confident << true << "Title of a.b" << "Detail of a.b 76%" << "Analysis";
    confident.confidence.hasValue = false;
    QTest::addRow("no confidence value") << confident << true << "Title of a.b" << "Detail of a.b" << "Analysis";
    confident.confidence.hasValue = true;
    QTest::addRow("confidence hidden") << confident << false << "Title of a.b" << "Detail of a.b" << "Analysis";

    LimitingFactorFinding noTitle = limitation(QStringLiteral("a.b"));
    noTitle.titleKey.clear();
    QTest::addRow("empty title key") << noTitle << false << "Evaluation unavailable" << "Detail of a.b"
                                     << "Amino analysis";
}

void TestLimitingFactorAnalysis::panelRowTexts()
{
    QFETCH(LimitingFactorFinding, finding);
    QFETCH(bool, showConfidence);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    QFETCH(QString, source);
    LimitingFactorPanelOptions options;
    options.showConfidence = showConfidence;
    // The row text is taken from a finalized finding, as in the panel, and copied because the
    // result is a temporary.
    const LimitingFactorFinding tiered = finalized({finding}).findings.at(0);
    const LimitingFactorRow row = severityText(tiered, options);
    QCOMPARE(row.title, title);
    QCOMPARE(row.detail, detail);
    QCOMPARE(row.sourceLabel, source);
    // Turning the source off must empty the label in each row, also where a fallback text would
    // otherwise be used.
    options.showSource = false;
    QVERIFY(severityText(tiered, options).sourceLabel.isEmpty());
}

void TestLimitingFactorAnalysis::panelEscapesTexts()
{
    LimitingFactorFinding f = limitation(QStringLiteral("a.b"));
    // Title, detail and source each carry markup characters, because each is inserted separately.
    // The title is checked twice, as it appears in the headline and in the row.
    f.titleKey = QStringLiteral("Salt < 1 g & sugar");
    f.detailKey = QStringLiteral("<b>not bold</b>");
    f.sourceSystem = QStringLiteral("x<y");
    const QStringList parts = htmlParts(panelHtml(finalized({f}), LimitingFactorPanelOptions()));
    QCOMPARE(parts.at(2), QStringLiteral("Main limiting factor: Salt &lt; 1 g &amp; sugar"));
    QCOMPARE(parts.at(3), QStringLiteral("Low: Salt &lt; 1 g &amp; sugar \u2014 &lt;b&gt;not bold&lt;/b&gt; [x&lt;y]"));
}

// Creates a main function without a GUI, so the tests run on machines with no display. The moc
// include after it is needed because a class with Q_OBJECT is declared in a source file rather
// than a header; without it the meta-object code is missing at link time.
QTEST_GUILESS_MAIN(TestLimitingFactorAnalysis)
#include "TestLimitingFactorAnalysis.moc"
