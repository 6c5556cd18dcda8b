/*
 * Checks the vocabulary and the records of the functional systems: how text becomes an enum value,
 * an ID or a label, and how definitions, rules and snapshots are read from JSON and written back.
 * Two kinds of reading stand side by side. Registry documents are strict about schema version,
 * entry type and IDs and report a status code, while unusable values inside a record fall back to
 * defaults. Round trips are compared as JSON, so whatever is serialized takes part in the
 * comparison.
 */
#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/FunctionalSystemDefinition.h"
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/FunctionalSystemSnapshot.h"

#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// Text that is not valid JSON gives an empty object and no error, so a typing mistake in a literal
// shows up as fields that have their defaults.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Gives the codes in the order they were reported, without severity; tests that care about errors
// check the valid field themselves.
QStringList codes(const FunctionalSystemValidationResult &v)
{
    QStringList list;
    for (const FunctionalSystemValidationIssue &issue : v.issues)
        list << issue.code;
    return list;
}

} // namespace

// A slot whose name ends in _data is not a test of its own: Qt Test calls it to fill the table for
// the slot with the same name without the suffix, which then runs once per row.
class TestFunctionalSystemRecords : public QObject
{
    Q_OBJECT

private slots:
    void parsesVocabulary_data();
    void parsesVocabulary();
    void idsAndLabelsFallBack();
    void displayNames_data();
    void displayNames();
    void diagnosticSwitch();
    void readsDocuments_data();
    void readsDocuments();
    void readsEntries();
    void checksCrossReferences();
    void addIssue();
    void partsRoundTrip();
    void partsReadLeniently();
    void snapshotRoundTrip();
    void snapshotCountsSkippedSystems();
};

// The expected numbers are enum values, so reordering an enum breaks these rows. Parsing trims the
// text but respects case: " Strong " gives 0, while "strong" falls back to 6, the value of
// NotEvaluable.
void TestFunctionalSystemRecords::parsesVocabulary_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addRow("system Structure") << "system" << "Structure" << 0;
    // Empty and unknown system texts give 0, the same as Structure. The parsed value therefore
    // cannot tell whether an ID was recognised; isKnownSystemId() is the check for that.
    QTest::addRow("system empty") << "system" << "" << 0;
    QTest::addRow("system unknown") << "system" << "Crunch" << 0;
    QTest::addRow("system padded Buoyancy") << "system" << " Buoyancy " << 11;
    QTest::addRow("state NotEvaluable") << "state" << "NotEvaluable" << 6;
    QTest::addRow("state label text") << "state" << "Not evaluable" << 6;
    QTest::addRow("state NotApplicable") << "state" << "NotApplicable" << 7;
    QTest::addRow("state padded Strong") << "state" << " Strong " << 0;
    QTest::addRow("state lower strong") << "state" << "strong" << 6;
    QTest::addRow("expression Supported") << "expression" << "SupportedByOtherSystems" << 3;
    QTest::addRow("expression other") << "expression" << "Restricted" << 4;
    QTest::addRow("effect CompetesWith") << "effect" << "CompetesWith" << 3;
    // Labels are for display and are not accepted as input: "Competes with" falls back to 5,
    // whereas the ID "CompetesWith" gives 3.
    QTest::addRow("effect label text") << "effect" << "Competes with" << 5;
    QTest::addRow("coverage Unavailable") << "coverage" << "Unavailable" << 3;
    QTest::addRow("coverage empty") << "coverage" << "" << 3;
    // LegacyUnknown is a coverage value of its own, while plain "Unknown" is not in the vocabulary
    // and becomes 3, Unavailable.
    QTest::addRow("coverage LegacyUnknown") << "coverage" << "LegacyUnknown" << 4;
    QTest::addRow("coverage Unknown") << "coverage" << "Unknown" << 3;
}

void TestFunctionalSystemRecords::parsesVocabulary()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, expected);
    // No row expects -1, so a misspelt kind makes the row fail instead of passing by chance.
    int value = -1;
    if (kind == QLatin1String("system"))
        value = int(FunctionalSystem::parseSystemId(text));
    else if (kind == QLatin1String("state"))
        value = int(FunctionalSystem::parseState(text));
    else if (kind == QLatin1String("expression"))
        value = int(FunctionalSystem::parseExpressionState(text));
    else if (kind == QLatin1String("effect"))
        value = int(FunctionalSystem::parseEffectType(text));
    else if (kind == QLatin1String("coverage"))
        value = int(FunctionalSystem::parseCoverage(text));
    QCOMPARE(value, expected);
}

// Casting a number to an enum can give a value without a name. The functions that return IDs and
// labels must still answer with a fixed fallback, since such values can reach the text shown to
// users.
void TestFunctionalSystemRecords::idsAndLabelsFallBack()
{
    using namespace FunctionalSystem;
    QVERIFY(isKnownSystemId(QStringLiteral("Structure")));
    QVERIFY(!isKnownSystemId(QString()));
    // Surrounding spaces are ignored but case is not, which matches how parseSystemId() reads its
    // text.
    QVERIFY(isKnownSystemId(QStringLiteral(" Binding ")));
    QVERIFY(!isKnownSystemId(QStringLiteral("binding")));
    QCOMPARE(allSystemIds().size(), 12);
    QCOMPARE(allSystemIds().at(9), QStringLiteral("RollingWorkability"));
    // The twelve systems have the values 0 to 11, so 12 is the first value past the end and falls
    // back to the first ID.
    QCOMPARE(systemId(FunctionalSystemType(12)), QStringLiteral("Structure"));
    QCOMPARE(stateId(FunctionalSystemState(9)), QStringLiteral("NotEvaluable"));
    QCOMPARE(stateLabel(FunctionalSystemState(9)), QStringLiteral("Not evaluable"));
    QCOMPARE(stateLabel(FunctionalSystemState::NotApplicable), QStringLiteral("Not applicable"));
    QCOMPARE(effectTypeId(CrossSystemEffectType(7)), QStringLiteral("Unknown"));
    QCOMPARE(effectLabel(CrossSystemEffectType(7)), QStringLiteral("Unknown"));
    QCOMPARE(effectLabel(CrossSystemEffectType::CompetesWith), QStringLiteral("Competes with"));
    QCOMPARE(expressionLabel(FunctionalExpressionState(-1)), QStringLiteral("Unknown expression"));
    QCOMPARE(expressionStateId(FunctionalExpressionState::PartiallyRestricted), QStringLiteral("PartiallyRestricted"));
    // 3 is Unavailable itself, while 8 is out of range and only falls back to the same label.
    QCOMPARE(coverageLabel(RelationshipCoverage(3)), QStringLiteral("Unavailable"));
    QCOMPARE(coverageLabel(RelationshipCoverage(8)), QStringLiteral("Unavailable"));
    QCOMPARE(coverageLabel(RelationshipCoverage::LegacyUnknown), QStringLiteral("Legacy unknown"));
    QCOMPARE(magnitudeId(QualitativeMagnitude(3)), QStringLiteral("Unknown"));
    QCOMPARE(magnitudeId(QualitativeMagnitude(12)), QStringLiteral("Unknown"));
    // Relationship domains and systems are separate vocabularies with similar words. "Leakage" is
    // a domain and "LeakageRelease" a system, and neither is accepted in place of the other.
    const QSet<QString> domains = knownRelationshipDomainIds();
    QVERIFY(domains.contains(QStringLiteral("Leakage")) && domains.contains(QStringLiteral("Rolling")));
    QVERIFY(!domains.contains(QStringLiteral("LeakageRelease")) && !domains.contains(QStringLiteral("RollingWorkability")));
    QVERIFY(!isKnownSystemId(QStringLiteral("Leakage")) && !isKnownSystemId(QStringLiteral("Rolling")));
}

void TestFunctionalSystemRecords::displayNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    // A known ID gets its fixed label after trimming. Splitting the words could not produce the
    // "&" here, nor the "and" in the next row.
    QTest::addRow("known padded") << " LeakageRelease " << "Leakage & release";
    QTest::addRow("rolling") << "RollingWorkability" << "Rolling and workability";
    QTest::addRow("camel case") << "FeedingTrigger" << "Feeding trigger";
    // An ID without a fixed label is split where a capital follows a small letter or a digit, and
    // that capital becomes small: "Omega3Balance" turns into "Omega3 balance". In "PHValue" each
    // later capital follows another capital, so nothing is split.
    QTest::addRow("digit before capital") << "Omega3Balance" << "Omega3 balance";
    QTest::addRow("capitals in a row") << "PHValue" << "PHValue";
    QTest::addRow("lower case") << "texture" << "texture";
    QTest::addRow("empty") << "" << "";
    QTest::addRow("spaces only") << "   " << "";
}

void TestFunctionalSystemRecords::displayNames()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(FunctionalSystem::displayName(id), name);
    QVERIFY(FunctionalSystem::displayNames({}).isEmpty());
    // The list form maps its entries one by one and does not merge duplicates.
    QCOMPARE(FunctionalSystem::displayNames({QStringLiteral("Binding"), QStringLiteral("Binding")}),
             (QStringList{"Binding", "Binding"}));
}

void TestFunctionalSystemRecords::diagnosticSwitch()
{
    // Only "1" turns the output on; "0" and any other word, such as "word", leave it off. Only the
    // first pair spells out its type, and the element type of the braced list is taken from it.
    for (const auto &[value, expected] : {std::pair<const char *, int>{"1", 1}, {"0", 0}, {"word", 0}}) {
        ScopedSwitch sw("QVN_FUNCTIONAL_SYSTEM_DIAG", value);
        // Created anew in each pass, so a line captured for one value is not counted again for the
        // next.
        AnalysisLogCapture capture;
        functionalSystemDiag(QStringLiteral("analyze"), QStringLiteral("systems=0"));
        QCOMPARE(capture.containing(QStringLiteral("[QVN_FUNCTIONAL_SYSTEM_DIAG] analyze systems=0")).size(), expected);
    }
    ScopedSwitch unset("QVN_FUNCTIONAL_SYSTEM_DIAG");
    AnalysisLogCapture capture;
    functionalSystemDiag(QStringLiteral("analyze"), QStringLiteral("x"));
    // Stricter than the loop above: with the switch not set, nothing at all may be logged, not
    // just no matching line.
    QVERIFY(capture.all().isEmpty());
}

// The count is the number of entries left in the output list, also after a failure. An entry that
// cannot be read stops the reading but keeps those before it: two good systems followed by the
// number 4 give invalid_system_entry with a count of 2.
void TestFunctionalSystemRecords::readsDocuments_data()
{
    QTest::addColumn<bool>("rules");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("count");
    QTest::addRow("systems schema 2") << false << QByteArray(R"({"schemaVersion": 2, "systems": [{"systemId": "Binding"}]})")
                                      << false << "unsupported_schema" << 0;
    // The version must be a JSON number equal to 1. The text "1" and a missing version are both
    // refused, while 1.0 passes, as the "rule not an object" row shows by getting as far as its
    // entry.
    QTest::addRow("systems schema as text") << false << QByteArray(R"({"schemaVersion": "1"})") << false
                                            << "unsupported_schema" << 0;
    QTest::addRow("systems schema missing") << false << QByteArray(R"({"systems": []})") << false
                                            << "unsupported_schema" << 0;
    // A missing array is read as an empty list and is not an error, unlike a missing version.
    QTest::addRow("systems without array") << false << QByteArray(R"({"schemaVersion": 1})") << true << "" << 0;
    QTest::addRow("third system a number")
        << false << QByteArray(R"({"schemaVersion": 1, "systems": [{"systemId": "Binding"}, {"systemId": "Structure"}, 4]})")
        << false << "invalid_system_entry" << 2;
    QTest::addRow("blank system id") << false << QByteArray(R"({"schemaVersion": 1, "systems": [{"systemId": "  "}]})")
                                     << false << "empty_system_id" << 0;
    QTest::addRow("rule without id") << true << QByteArray(R"({"schemaVersion": 1, "rules": [{"systemId": "Binding"}]})")
                                     << false << "empty_rule_id" << 0;
    QTest::addRow("rule not an object") << true << QByteArray(R"({"schemaVersion": 1.0, "rules": ["r"]})") << false
                                        << "invalid_rule_entry" << 0;
    QTest::addRow("empty rules") << true << QByteArray(R"({"schemaVersion": 1, "rules": []})") << true << "" << 0;
}

void TestFunctionalSystemRecords::readsDocuments()
{
    QFETCH(bool, rules);
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, count);
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    OperationStatus status;
    if (rules) {
        // The list starts with one entry on purpose. A count of 0 then proves that the parser
        // empties its output first, even when it refuses the document because of its version.
        QList<FunctionalSystemRule> out{FunctionalSystemRule()};
        status = FunctionalSystemRegistry::parseRulesDocument(root, &out);
        QCOMPARE(out.size(), count);
    } else {
        QList<FunctionalSystemDefinition> out{FunctionalSystemDefinition()};
        status = FunctionalSystemRegistry::parseSystemsDocument(root, &out);
        QCOMPARE(out.size(), count);
    }
    QCOMPARE(status.ok, ok);
    QCOMPARE(status.code, error);
}

void TestFunctionalSystemRecords::readsEntries()
{
    FunctionalSystemDefinition d;
    // A missing output pointer is reported before the content matters: the empty object would have
    // no system ID either, but the code is null_out.
    QCOMPARE(FunctionalSystemDefinition::fromJson(QJsonObject(), nullptr).code, QStringLiteral("null_out"));
    // Each field has its own leniency. The ID is trimmed but the name key is kept as written, a
    // number in a list becomes an empty string, and text in place of a list gives an empty list.
    // The status respects case, so "experimental" falls back to Active.
    QVERIFY(FunctionalSystemDefinition::fromJson(
        parse(R"({"systemId": " Binding ", "displayNameKey": " Binding ", "supportingSystems": [3],
                  "potentiallyRestrictingSystems": "Structure", "status": "experimental"})"),
        &d));
    QCOMPARE(d.systemId, QStringLiteral("Binding"));
    QCOMPARE(d.displayNameKey, QStringLiteral(" Binding "));
    QCOMPARE(d.supportingSystems, QStringList{QString()});
    QVERIFY(d.potentiallyRestrictingSystems.isEmpty());
    QCOMPARE(d.status, RelationshipStatus::Active);
    QCOMPARE(d.schemaVersion, 1);

    FunctionalSystemRule r;
    QVERIFY(FunctionalSystemRule::fromJson(
        parse(R"({"ruleId": " r1 ", "systemId": " Binding ", "conditionSet": " bind_restricts_leakage ",
                  "priority": 2.5, "resultingState": "limited", "expressionEffect": "PartiallyRestricted",
                  "crossEffectType": "Restricts", "magnitude": "Strong", "status": "Experimental"})"),
        &r));
    QCOMPARE(r.ruleId, QStringLiteral("r1"));
    QCOMPARE(r.systemId, QStringLiteral("Binding"));
    QCOMPARE(r.conditionSet, QStringLiteral("bind_restricts_leakage"));
    // 2.5 is not a whole number, so it is not rounded but replaced by the default 0. Specificity
    // is missing from the JSON and gets 0 as well.
    QCOMPARE(r.priority, 0);
    QCOMPARE(r.specificity, 0);
    QCOMPARE(r.schemaVersion, 1);
    QCOMPARE(r.resultingState, FunctionalSystemState::NotEvaluable);
    QCOMPARE(r.expressionEffect, FunctionalExpressionState::PartiallyRestricted);
    QCOMPARE(r.crossEffectType, CrossSystemEffectType::Restricts);
    QCOMPARE(r.magnitude, QualitativeMagnitude::Strong);
    QCOMPARE(r.status, RelationshipStatus::Experimental);
    // Works on a copy that already holds a rule, to show that a failed read leaves the ID of the
    // target as it was.
    FunctionalSystemRule kept = r;
    QCOMPARE(FunctionalSystemRule::fromJson(parse(R"({"ruleId": ""})"), &kept).code, QStringLiteral("empty_rule_id"));
    QCOMPARE(kept.ruleId, QStringLiteral("r1"));
}

void TestFunctionalSystemRecords::checksCrossReferences()
{
    FunctionalSystemValidationResult v;
    // The references are trimmed and then tested in turn: " Binding" is the owner itself, the
    // empty one has its own code, and Crunch is not among the loaded IDs. Only that last case uses
    // the code given by the caller, which lets supporting and restricting lists be told apart.
    FunctionalSystemRegistry::validateCrossReferences(v, QStringLiteral("Binding"), {QStringLiteral("Binding")},
                                                      {QStringLiteral(" Binding"), QString(), QStringLiteral("Crunch")},
                                                      QStringLiteral("broken_supporting_ref"));
    QCOMPARE(codes(v), (QStringList{"self_cross_ref", "empty_cross_ref", "broken_supporting_ref"}));
    QVERIFY(v.issues.last().message.endsWith(QLatin1String("Crunch")));
    QCOMPARE(v.issues.first().systemId, QStringLiteral("Binding"));
    QVERIFY(v.issues.first().ruleId.isEmpty());
    QVERIFY(!v.valid);

    // A known id whose definition is not loaded is broken.
    FunctionalSystemValidationResult missing;
    FunctionalSystemRegistry::validateCrossReferences(missing, QStringLiteral("Binding"), {QStringLiteral("Binding")},
                                                      {QStringLiteral("Structure")},
                                                      QStringLiteral("broken_restricting_ref"));
    QCOMPARE(codes(missing), QStringList{"broken_restricting_ref"});
}

void TestFunctionalSystemRecords::addIssue()
{
    FunctionalSystemValidationResult v;
    v.addIssue(QStringLiteral("w"), QStringLiteral("warning"), false, QStringLiteral("Binding"));
    QVERIFY(v.valid);
    v.addIssue(QStringLiteral("e"), QStringLiteral("error"), true, QStringLiteral("Binding"), QStringLiteral("r1"));
    QVERIFY(!v.valid);
    // An error is final: a later warning must not make the result valid again.
    v.addIssue(QStringLiteral("w"), QStringLiteral("warning"), false, QString());
    QVERIFY(!v.valid);
    QCOMPARE(v.issues.at(1).ruleId, QStringLiteral("r1"));
}

void TestFunctionalSystemRecords::partsRoundTrip()
{
    CrossSystemEffect e;
    e.sourceSystemId = QStringLiteral("Binding");
    e.targetSystemId = QStringLiteral("LeakageRelease");
    e.effectType = CrossSystemEffectType::Restricts;
    e.magnitude = QualitativeMagnitude::Moderate;
    e.evidence = QStringLiteral("bind_restricts_leakage");
    e.confidence01 = 0.8;
    e.explanation = QStringLiteral("x");
    e.ruleId = QStringLiteral("r1");
    // The source is compared with itself after a trip through JSON and back, so a field that is
    // written but not read would show up as a difference.
    QCOMPARE(CrossSystemEffect::toJson(CrossSystemEffect::fromJson(CrossSystemEffect::toJson(e))),
             CrossSystemEffect::toJson(e));
    // The eight fields set above are exactly the eight keys written. A field added to the JSON has
    // to be added here as well, or the round trip would not cover it.
    QCOMPARE(CrossSystemEffect::toJson(e).size(), 8);

    FunctionalSystemEvidence evidence;
    evidence.coverage = RelationshipCoverage::LegacyUnknown;
    // An empty provenance is left out of the JSON instead of being written as an empty string.
    QVERIFY(!FunctionalSystemEvidence::toJson(evidence).contains(QLatin1String("provenance")));
    QCOMPARE(FunctionalSystemEvidence::toJson(evidence).value(QLatin1String("coverage")).toString(),
             QStringLiteral("LegacyUnknown"));
    evidence.provenance = QStringLiteral("FunctionalSystemAnalyzer");
    evidence.limitations = {QStringLiteral("l")};
    const FunctionalSystemEvidence back = FunctionalSystemEvidence::fromJson(FunctionalSystemEvidence::toJson(evidence));
    QCOMPARE(back.provenance, evidence.provenance);
    QCOMPARE(back.coverage, RelationshipCoverage::LegacyUnknown);
    QCOMPARE(back.limitations, evidence.limitations);

    const QJsonObject balance = FunctionalSystemBalance::toJson(FunctionalSystemBalance());
    QCOMPARE(balance.size(), 9);
    QCOMPARE(balance.value(QLatin1String("wellBalancedPairs")).toArray().size(), 0);
    // Asking an absent key for its array also gives an empty one, so isArray() is what shows that
    // the key is written even when the list is empty.
    QVERIFY(balance.value(QLatin1String("conflictingSystemPairs")).isArray());
}

void TestFunctionalSystemRecords::partsReadLeniently()
{
    // Reading never fails here; unusable values become defaults. The confidence is text, and text
    // is not converted to a number, so "0.5" gives 0.0.
    const CrossSystemEffect e = CrossSystemEffect::fromJson(
        parse(R"({"effectType": "Competes with", "magnitude": "Unknown", "confidence01": "0.5"})"));
    QCOMPARE(e.effectType, CrossSystemEffectType::Unknown);
    QCOMPARE(e.magnitude, QualitativeMagnitude::Unknown);
    QCOMPARE(e.confidence01, 0.0);
    QCOMPARE(CrossSystemEffect::fromJson(parse(R"({"effectType": "CompetesWith"})")).effectType,
             CrossSystemEffectType::CompetesWith);

    // Text in place of a list gives an empty list, while a list holding a number keeps its length
    // and gets an empty string in that position. The shortened "Complet" is not matched to
    // Complete.
    const FunctionalSystemEvidence evidence = FunctionalSystemEvidence::fromJson(
        parse(R"({"analyticalEvidence": "bindingScore", "limitations": [4], "coverage": "Complet"})"));
    QVERIFY(evidence.analyticalEvidence.isEmpty());
    QCOMPARE(evidence.limitations, QStringList{QString()});
    QCOMPARE(evidence.coverage, RelationshipCoverage::Unavailable);

    const FunctionalSystemBalance b = FunctionalSystemBalance::fromJson(QJsonObject());
    QCOMPARE(b.overallCoverage, RelationshipCoverage::Unavailable);
    QCOMPARE(b.overallConfidence01, 0.0);

    const FunctionalSystemResult r =
        FunctionalSystemResult::fromJson(parse(R"({"systemId": "Binding", "coverage": "Unknown", "evidence": "x"})"));
    // A missing eligibility means eligible, so results stored without that key can still take part
    // in recommendations. Evidence that is not an object is read as if it were empty.
    QVERIFY(r.recommendationEligible);
    QCOMPARE(r.state, FunctionalSystemState::NotEvaluable);
    QCOMPARE(r.coverage, RelationshipCoverage::Unavailable);
    QCOMPARE(r.evidence.coverage, RelationshipCoverage::Unavailable);
    const FunctionalSystemResult fresh;
    QCOMPARE(fresh.expressionState, FunctionalExpressionState::Unknown);
    QVERIFY(fresh.recommendationEligible);
}

void TestFunctionalSystemRecords::snapshotRoundTrip()
{
    const FunctionalSystemSnapshot empty;
    QVERIFY(!empty.toJson().contains(QLatin1String("unknownReasons")));
    QCOMPARE(FunctionalSystemSnapshot::fromJson(empty.toJson()).toJson(), empty.toJson());
    // An empty object reads as a default snapshot, so missing keys and default values have the
    // same meaning.
    QCOMPARE(FunctionalSystemSnapshot::fromJson(QJsonObject()).toJson(), empty.toJson());

    FunctionalSystemSnapshot s;
    FunctionalSystemResult r;
    r.systemId = QStringLiteral("Binding");
    r.state = FunctionalSystemState::Strong;
    r.expressionState = FunctionalExpressionState::PartiallyRestricted;
    r.confidence01 = 0.85;
    r.coverage = RelationshipCoverage::Complete;
    r.primaryContributors = {QStringLiteral("Semolina")};
    r.activatedRuleIds = {QStringLiteral("r1")};
    // The default is true, so only a false value can show that the field really survives the trip.
    r.recommendationEligible = false;
    s.systems = {r};
    s.strongestSystems = {QStringLiteral("Binding")};
    CrossSystemEffect e;
    e.sourceSystemId = QStringLiteral("Binding");
    e.targetSystemId = QStringLiteral("LeakageRelease");
    s.crossSystemEffects = {e};
    s.balance.summaryExplanation = QStringLiteral("summary");
    // Reading and writing keep a version other than 1 unchanged. Refusing it is left to
    // validation, which reports invalid_schema.
    s.schemaVersion = 2;
    s.generatedAtUtc = QStringLiteral("2026-03-01T09:30:00Z");
    const QJsonObject json = s.toJson();
    // Only eight fields were set, yet all seventeen keys are written, so a stored system has its
    // full set of keys.
    QCOMPARE(json.value(QLatin1String("systems")).toArray().at(0).toObject().size(), 17);
    const FunctionalSystemSnapshot back = FunctionalSystemSnapshot::fromJson(json);
    QCOMPARE(back.toJson(), json);
    QCOMPARE(back.schemaVersion, 2);
    QVERIFY(!back.systems.first().recommendationEligible);
}

void TestFunctionalSystemRecords::snapshotCountsSkippedSystems()
{
    const FunctionalSystemSnapshot s = FunctionalSystemSnapshot::fromJson(
        parse(R"({"unknownReasons": ["a", "b"], "systems": [1, {"systemId": "Binding"}, "x"],
                  "crossSystemEffects": [5, {"sourceSystemId": "Binding"}]})"));
    QCOMPARE(s.systems.size(), 1);
    QCOMPARE(s.crossSystemEffects.size(), 1);
    // The 1 and the "x" are dropped and counted in a single reason, which follows those already
    // stored. The 5 among the effects is dropped too, but no reason is added for it.
    QCOMPARE(s.unknownReasons, (QStringList{"a", "b", "skipped_non_object_system_entry:2"}));
    // Written again and read back with a clean systems array, nothing more is added.
    const FunctionalSystemSnapshot again = FunctionalSystemSnapshot::fromJson(s.toJson());
    QCOMPARE(again.unknownReasons, s.unknownReasons);
}

// The moc output is included at the end because the Q_OBJECT class is defined in a .cpp file, and
// the generated code needs the complete class above it.
QTEST_GUILESS_MAIN(TestFunctionalSystemRecords)
#include "TestFunctionalSystemRecords.moc"
