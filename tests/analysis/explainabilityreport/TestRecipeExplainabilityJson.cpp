// The report's vocabulary, stored JSON form, content hash and validation.
#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QJsonDocument>
#include <QtTest>

#include <limits>

// Needed for the typed columns and for QFETCH. Declaring an element type also covers a QList of
// it, as in the secondary strategies column.
Q_DECLARE_METATYPE(RecipeExplainabilityStrategy)
Q_DECLARE_METATYPE(RecipeExplainabilityStatementType)
Q_DECLARE_METATYPE(RecipeExplainabilitySeverity)
Q_DECLARE_METATYPE(RecipeExplainabilityStatement)

namespace RE = RecipeExplainability;
using Strategy = RecipeExplainabilityStrategy;
using Type = RecipeExplainabilityStatementType;
using Severity = RecipeExplainabilitySeverity;

namespace {

// Text that does not parse gives an empty object, not an error. A typo in a row's JSON would
// therefore behave like "{}" and show up only through that row's expected values.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Gives a statement that passes validation: it has an id and one evidence reference. Title and
// body are built from the id, so statements with different ids differ in their text as well.
RecipeExplainabilityStatement statement(const QString &id, Type type = Type::Strength)
{
    RecipeExplainabilityStatement s;
    s.statementId = id;
    s.statementType = type;
    s.title = QStringLiteral("Title ") + id;
    s.body = QStringLiteral("Body ") + id;
    s.confidence01 = 0.7;
    s.evidenceReferences = {{QStringLiteral("system"), QStringLiteral("Binding")}};
    return s;
}

/** A report with every field set to something other than its default. */
RecipeExplainabilityReport fullReport()
{
    RecipeExplainabilityReport r;
    r.reportId = QStringLiteral("rexplain.full.v1");
    // Quotes and angle brackets make the round trip depend on correct escaping.
    r.recipeName = QStringLiteral("Full \"quoted\" <bait>");
    r.baitType = BaitType::Popup;
    r.assignedReferenceProfileId = QStringLiteral("profile.hnv");
    r.executiveSummary = QStringLiteral("Summary.");
    r.primaryStrategy = Strategy::Nutritional;
    r.secondaryStrategies = {Strategy::HighOil, Strategy::BuoyancyFocused};
    // The first statement fills the optional fields as well, while the appendix statement added
    // below leaves them at their defaults. One report thus covers both forms, and both pass
    // validation.
    RecipeExplainabilityStatement s = statement(QStringLiteral("stmt.strength.1"));
    s.severity = Severity::Warning;
    s.coverageId = QStringLiteral("Partial");
    s.limitationReferences = {QStringLiteral("lim")};
    s.relatedIngredientIds = {QStringLiteral("fishmeal")};
    s.relatedSystemIds = {QStringLiteral("Binding")};
    s.relatedRelationshipIds = {QStringLiteral("rel.a")};
    s.relatedRecommendationIds = {QStringLiteral("improve.x")};
    r.statements = {s, statement(QStringLiteral("stmt.appendix.1"), Type::Appendix)};
    r.sectionOrder = {QStringLiteral("ExecutiveSummary"), QStringLiteral("KeyStrengths")};
    r.omittedSections = {QStringLiteral("Interactions")};
    r.omittedReasons = {QStringLiteral("no_active_interactions")};
    r.contradictionsSuppressed = {QStringLiteral("rule:stmt.x")};
    // Ten decimals, so a writer that rounded the value would break the equality check in
    // roundTrip.
    r.overallConfidence01 = 0.6180339887;
    r.overallCoverageId = QStringLiteral("Limited");
    r.generatedAtUtc = QStringLiteral("2026-01-01T12:00:00Z");
    r.frozen = true;
    return r;
}

// Keeps the order and repeats of the issues, so tests can check how often a code is reported and
// not only that it appears.
QStringList issueCodes(const RecipeExplainabilityValidation &v)
{
    QStringList codes;
    for (const RecipeExplainabilityIssue &issue : v.issues)
        codes.append(issue.code);
    return codes;
}

} // namespace

class TestRecipeExplainabilityJson : public QObject
{
    Q_OBJECT

private slots:
    void strategyIds_data();
    void strategyIds();
    void strategyTexts_data();
    void strategyTexts();
    void statementTypeAndSeverityIds_data();
    void statementTypeAndSeverityIds();
    void priorityTexts();
    void defaults();
    void diagnosticSwitch_data();
    void diagnosticSwitch();
    void roundTrip();
    void writerWritesEveryKey();
    void readerFallbacks_data();
    void readerFallbacks();
    void nonFiniteConfidenceWritesNull();
    void contentHash_data();
    void contentHash();
    void validation_data();
    void validation();
    void usability_data();
    void usability();
};

// Reading trims blanks but otherwise wants the exact id. Anything else becomes MixedOrUnclear,
// with no sign that the text was unknown.
void TestRecipeExplainabilityJson::strategyIds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Strategy>("expected");
    QTest::addRow("exact id") << "AttractionFocused" << Strategy::AttractionFocused;
    QTest::addRow("blanks around") << "  Balanced \t" << Strategy::Balanced;
    // Matching is case-sensitive, so "balanced" is not taken for "Balanced".
    QTest::addRow("lower case") << "balanced" << Strategy::MixedOrUnclear;
    QTest::addRow("last assessed id") << "BuoyancyFocused" << Strategy::BuoyancyFocused;
    QTest::addRow("own id") << "MixedOrUnclear" << Strategy::MixedOrUnclear;
    QTest::addRow("empty") << "" << Strategy::MixedOrUnclear;
    // The display text and the stored id are separate vocabularies; a text meant for the user
    // cannot be read back as an id.
    QTest::addRow("shown text is no id") << "High oil" << Strategy::MixedOrUnclear;
}

void TestRecipeExplainabilityJson::strategyIds()
{
    QFETCH(QString, text);
    QFETCH(Strategy, expected);
    QCOMPARE(RE::strategyFromId(text), expected);
    // Unknown texts also end in MixedOrUnclear, so for that value the way back to the input text
    // does not exist. For the others the id must equal the input without its outer blanks.
    if (expected != Strategy::MixedOrUnclear)
        QCOMPARE(RE::strategyId(expected), text.trimmed());
}

// The numbers are the raw enum values, so these rows also pin the order of the enumerators:
// inserting one in the middle shifts the later rows. Values outside the range, such as 40 and -1,
// get the id and text of MixedOrUnclear.
void TestRecipeExplainabilityJson::strategyTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addRow("attraction") << 0 << "AttractionFocused" << "Attraction-focused";
    QTest::addRow("digestibility") << 3 << "DigestibilityFocused" << "Digestibility-focused";
    QTest::addRow("instant") << 6 << "InstantResponse" << "Instant response";
    QTest::addRow("hookbait") << 10 << "HookbaitTechnical" << "Hookbait technical";
    QTest::addRow("buoyancy") << 11 << "BuoyancyFocused" << "Buoyancy-focused";
    QTest::addRow("mixed") << 12 << "MixedOrUnclear" << "Mixed or unclear";
    QTest::addRow("out of range") << 40 << "MixedOrUnclear" << "Mixed or unclear";
    QTest::addRow("negative") << -1 << "MixedOrUnclear" << "Mixed or unclear";
}

void TestRecipeExplainabilityJson::strategyTexts()
{
    QFETCH(int, value);
    QFETCH(QString, id);
    QFETCH(QString, text);
    QCOMPARE(RE::strategyId(Strategy(value)), id);
    QCOMPARE(RE::strategyText(Strategy(value)), text);
}

// The same text goes to the type reader and the severity reader. A word known to one is unknown to
// the other, so each row also checks a fallback: "Warning" reads as severity Warning but as type
// Summary.
void TestRecipeExplainabilityJson::statementTypeAndSeverityIds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Type>("type");
    QTest::addColumn<Severity>("severity");
    QTest::addRow("empty") << "" << Type::Summary << Severity::Info;
    QTest::addRow("own defaults") << "Summary" << Type::Summary << Severity::Info;
    QTest::addRow("appendix") << " Appendix " << Type::Appendix << Severity::Info;
    QTest::addRow("warning") << "Warning" << Type::Summary << Severity::Warning;
    // Lower case is not recognised, so a warning spelled this way is read as plain Info.
    QTest::addRow("warning in lower case") << "warning" << Type::Summary << Severity::Info;
    QTest::addRow("info") << "Info" << Type::Summary << Severity::Info;
    QTest::addRow("trade-off") << "TradeOff" << Type::TradeOff << Severity::Info;
    QTest::addRow("caution") << "\tCaution" << Type::Summary << Severity::Caution;
}

void TestRecipeExplainabilityJson::statementTypeAndSeverityIds()
{
    QFETCH(QString, text);
    QFETCH(Type, type);
    QFETCH(Severity, severity);
    QCOMPARE(RE::statementTypeFromId(text), type);
    QCOMPARE(RE::severityFromId(text), severity);
    // Writing the id of the value just read and reading it again must give the same value, also
    // for the rows that ended in a fallback.
    QCOMPARE(RE::statementTypeFromId(RE::statementTypeId(type)), type);
    QCOMPARE(RE::severityFromId(RE::severityId(severity)), severity);
    // Numbers outside the enum are written as the default ids, so the stored form holds only ids
    // that the readers know.
    QCOMPARE(RE::statementTypeId(Type(12)), QStringLiteral("Summary"));
    QCOMPARE(RE::severityId(Severity(9)), QStringLiteral("Info"));
}

void TestRecipeExplainabilityJson::priorityTexts()
{
    using P = RecipeExplainabilityPriority;
    QCOMPARE(RE::priorityText(P::Primary), QStringLiteral("Primary"));
    QCOMPARE(RE::priorityText(P::Secondary), QStringLiteral("Secondary"));
    QCOMPARE(RE::priorityText(P::EvidenceNeeded), QStringLiteral("Evidence needed"));
    QCOMPARE(RE::priorityText(P::NotRecommended), QStringLiteral("Not recommended"));
    QCOMPARE(RE::priorityText(P::Optional), QStringLiteral("Optional"));
    // A number without a text of its own is shown as Optional, the same text as the real Optional
    // value.
    QCOMPARE(RE::priorityText(P(7)), QStringLiteral("Optional"));
}

// The reader falls back to these same values for missing or mistyped keys, so changing a default
// here also changes how incomplete stored reports are read; see readerFallbacks.
void TestRecipeExplainabilityJson::defaults()
{
    const RecipeExplainabilityReport r;
    QCOMPARE(r.schemaVersion, 1);
    QCOMPARE(r.primaryStrategy, Strategy::MixedOrUnclear);
    QVERIFY(!r.frozen);
    QCOMPARE(r.overallConfidence01, 0.0);
    QVERIFY(r.reportId.isEmpty() && r.executiveSummary.isEmpty() && r.generatedAtUtc.isEmpty());
    QVERIFY(r.statements.isEmpty() && r.sectionOrder.isEmpty() && r.secondaryStrategies.isEmpty());
    const RecipeExplainabilityStatement s;
    QCOMPARE(s.statementType, Type::Summary);
    QCOMPARE(s.severity, Severity::Info);
}

// Only "1" turns the output on. Other texts, even "yes", count as off. The two expected lines are
// the two logDiag calls in the test.
void TestRecipeExplainabilityJson::diagnosticSwitch_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("lines");
    QTest::addRow("on") << QByteArray("1") << 2;
    QTest::addRow("zero") << QByteArray("0") << 0;
    QTest::addRow("word") << QByteArray("yes") << 0;
}

void TestRecipeExplainabilityJson::diagnosticSwitch()
{
    QFETCH(QByteArray, value);
    QFETCH(int, lines);
    // The switch and the capture have to be in place before the first logDiag call, and they last
    // until the end of the test function.
    ScopedSwitch sw("QVN_RECIPE_EXPLAINABILITY_DIAG", value);
    LogCapture capture;
    RE::logDiag(QStringLiteral("load_ok"), QStringLiteral("statements=3"));
    RE::logDiag(QStringLiteral("compose_begin"));
    QCOMPARE(capture.containing(QStringLiteral("[QVN_RECIPE_EXPLAINABILITY_DIAG]")).size(), lines);
    if (lines) {
        // A message is the tag, the event and the detail, separated by single blanks. The detail
        // is optional, as the second call shows.
        QCOMPARE(capture.containing(QStringLiteral("[QVN_RECIPE_EXPLAINABILITY_DIAG] load_ok statements=3")).size(), 1);
        QVERIFY(capture.lines().contains(QStringLiteral("[QVN_RECIPE_EXPLAINABILITY_DIAG] compose_begin")));
    }
}

void TestRecipeExplainabilityJson::roundTrip()
{
    const RecipeExplainabilityReport r = fullReport();
    // Goes through the serialised bytes and not just the QJsonObject, so escaping and number
    // formatting are part of the check.
    const QByteArray bytes = QJsonDocument(RE::reportToJson(r)).toJson();
    const RecipeExplainabilityReport back = RE::reportFromJson(QJsonDocument::fromJson(bytes).object());
    QVERIFY(back == r);
    QCOMPARE(RE::reportToJson(RecipeExplainabilityReport()).value(QLatin1String("schemaVersion")), QJsonValue(1));
}

void TestRecipeExplainabilityJson::writerWritesEveryKey()
{
    const QJsonObject o = RE::reportToJson(RecipeExplainabilityReport());
    // Default values are written too and no key is left out, so a reader can tell an empty field
    // from a missing one. A new report field has to raise this count, and a new statement field
    // the 13 below.
    QCOMPARE(o.size(), 17);
    QCOMPARE(o.value(QLatin1String("primaryStrategy")), QJsonValue(QStringLiteral("MixedOrUnclear")));
    QVERIFY(o.value(QLatin1String("statements")).isArray());
    QVERIFY(o.value(QLatin1String("frozen")).isBool());
    QCOMPARE(RE::statementToJson(RecipeExplainabilityStatement()).size(), 13);
    // The integer stays an integer in the document.
    QVERIFY(QJsonDocument(o).toJson(QJsonDocument::Compact).contains("\"schemaVersion\":1"));
}

// The reader does not fail on a wrong type but puts a default in its place. The issues column
// shows which of these cases validation still notices; most of them pass without an issue.
void TestRecipeExplainabilityJson::readerFallbacks_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("schemaVersion");
    QTest::addColumn<QList<Strategy>>("secondary");
    QTest::addColumn<QStringList>("sectionOrder");
    QTest::addColumn<int>("statements");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<QStringList>("issues");

    QTest::addRow("empty object") << QByteArray("{}") << 1 << QList<Strategy>{} << QStringList{} << 0 << false
                                  << QStringList{};
    // A newer version number is kept as read and not reduced to 1, so that validation can reject
    // the report.
    QTest::addRow("newer schema") << QByteArray(R"({"schemaVersion":2})") << 2 << QList<Strategy>{} << QStringList{}
                                  << 0 << false << QStringList{"invalid_schema"};
    // A number stored as text is not converted: the "2" is ignored and the default 1 applies, so
    // no invalid_schema issue follows.
    QTest::addRow("schema as text") << QByteArray(R"({"schemaVersion":"2"})") << 1 << QList<Strategy>{}
                                    << QStringList{} << 0 << false << QStringList{};
    // 1.5 is no integer, so the default 1 is used. The value is not rounded, which would have
    // given 2.
    QTest::addRow("fractional schema") << QByteArray(R"({"schemaVersion":1.5})") << 1 << QList<Strategy>{}
                                       << QStringList{} << 0 << false << QStringList{};
    // The list keeps its length: the number 3 and the unknown "Nope" each become MixedOrUnclear
    // instead of being dropped.
    QTest::addRow("secondary of mixed elements")
        << QByteArray(R"({"secondaryStrategies":["Balanced",3,"Nope"]})") << 1
        << QList<Strategy>{Strategy::Balanced, Strategy::MixedOrUnclear, Strategy::MixedOrUnclear} << QStringList{}
        << 0 << false << QStringList{};
    // Statements are treated differently from strategies: the number is dropped, while the empty
    // object becomes a statement with default values. That one has neither id nor evidence, hence
    // two issues from a single statement.
    QTest::addRow("statements of a number and an empty object")
        << QByteArray(R"({"statements":[1,{}]})") << 1 << QList<Strategy>{} << QStringList{} << 1 << false
        << QStringList{"empty_statement_id", "missing_evidence"};
    QTest::addRow("section order as a string")
        << QByteArray(R"({"sectionOrder":"ExecutiveSummary"})") << 1 << QList<Strategy>{} << QStringList{} << 0
        << false << QStringList{};
    // The number turns into an empty section name and keeps its place in the list.
    QTest::addRow("section order with a number")
        << QByteArray(R"({"sectionOrder":["ExecutiveSummary",5]})") << 1 << QList<Strategy>{}
        << QStringList{"ExecutiveSummary", ""} << 0 << false << QStringList{};
    // Only a real JSON boolean can freeze a report; the text "true" leaves it unfrozen.
    QTest::addRow("frozen as text") << QByteArray(R"({"frozen":"true"})") << 1 << QList<Strategy>{} << QStringList{}
                                    << 0 << false << QStringList{};
    QTest::addRow("frozen as boolean") << QByteArray(R"({"frozen":true})") << 1 << QList<Strategy>{}
                                       << QStringList{} << 0 << true << QStringList{};
}

void TestRecipeExplainabilityJson::readerFallbacks()
{
    QFETCH(QByteArray, json);
    QFETCH(int, schemaVersion);
    QFETCH(QList<Strategy>, secondary);
    QFETCH(QStringList, sectionOrder);
    QFETCH(int, statements);
    QFETCH(bool, frozen);
    QFETCH(QStringList, issues);
    const RecipeExplainabilityReport r = RE::reportFromJson(parse(json));
    QCOMPARE(r.schemaVersion, schemaVersion);
    QCOMPARE(r.secondaryStrategies, secondary);
    QCOMPARE(r.sectionOrder, sectionOrder);
    QCOMPARE(r.statements.size(), statements);
    QCOMPARE(r.frozen, frozen);
    const RecipeExplainabilityValidation v = RE::validateReport(r);
    QCOMPARE(issueCodes(v), issues);
    QCOMPARE(v.ok, issues.isEmpty());
    // Only the row with the empty object gets here, so the statement is expected to hold the
    // defaults of every field checked.
    if (statements) {
        const RecipeExplainabilityStatement &s = r.statements.first();
        QVERIFY(s.statementId.isEmpty());
        QCOMPARE(s.statementType, Type::Summary);
        QCOMPARE(s.severity, Severity::Info);
        QCOMPARE(s.confidence01, 0.0);
    }
    if (schemaVersion == 2)
        QCOMPARE(v.issues.first().message, QStringLiteral("Unsupported schemaVersion 2"));
    // Nothing read here has a summary, so none of it is usable.
    QVERIFY(!r.isUsable());
}

void TestRecipeExplainabilityJson::nonFiniteConfidenceWritesNull()
{
    RecipeExplainabilityReport r = fullReport();
    // JSON has no form for NaN or infinity, so one of each is placed at report level and at
    // statement level.
    r.overallConfidence01 = std::numeric_limits<double>::quiet_NaN();
    r.statements[0].confidence01 = std::numeric_limits<double>::infinity();
    // One issue comes from the report's own confidence and one from the first statement's. The
    // second statement keeps 0.7 and adds none.
    QCOMPARE(issueCodes(RE::validateReport(r)),
             (QStringList{"non_finite_confidence", "non_finite_confidence"}));
    const QJsonObject o = RE::reportToJson(r);
    QVERIFY(o.value(QLatin1String("overallConfidence01")).isNull());
    const RecipeExplainabilityReport back =
        RE::reportFromJson(QJsonDocument::fromJson(QJsonDocument(o).toJson()).object());
    // The null is read back as 0.0, so storing such a report loses the non-finite value. The copy
    // passes validation although the report it came from did not.
    QCOMPARE(back.overallConfidence01, 0.0);
    QCOMPARE(back.statements.first().confidence01, 0.0);
    QVERIFY(RE::validateReport(back).ok);
}

// The report id and the composition time stay out of the hash, so the same content composed twice
// gets the same hash. The frozen flag does take part, so freezing a report changes its hash.
void TestRecipeExplainabilityJson::contentHash_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("sameHash");
    QTest::addRow("report id") << "reportId" << true;
    QTest::addRow("composition time") << "generatedAtUtc" << true;
    QTest::addRow("frozen") << "frozen" << false;
    QTest::addRow("schema version") << "schemaVersion" << false;
    QTest::addRow("a statement id") << "statementId" << false;
    QTest::addRow("confidence in the last digit") << "confidence" << false;
}

void TestRecipeExplainabilityJson::contentHash()
{
    QFETCH(QString, change);
    QFETCH(bool, sameHash);
    const RecipeExplainabilityReport base = fullReport();
    // A copy in which one field is changed, so a different hash can only come from that field. A
    // change name not listed in the chain ends in the last branch and alters the confidence.
    RecipeExplainabilityReport changed = base;
    if (change == QLatin1String("reportId"))
        changed.reportId = QStringLiteral("rexplain.other.v1");
    else if (change == QLatin1String("generatedAtUtc"))
        changed.generatedAtUtc = QStringLiteral("2030-05-05T00:00:00Z");
    else if (change == QLatin1String("frozen"))
        changed.frozen = !changed.frozen;
    else if (change == QLatin1String("schemaVersion"))
        changed.schemaVersion = 2;
    else if (change == QLatin1String("statementId"))
        changed.statements[0].statementId = QStringLiteral("stmt.strength.9");
    else
        changed.overallConfidence01 = std::nextafter(changed.overallConfidence01, 1.0);
    const QString hash = RE::contentHash(base);
    QCOMPARE(hash.size(), 64);
    // 64 digits stand for 256 bits. Only lower-case hex is accepted, which matters where stored
    // hashes are compared as text.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(hash).hasMatch());
    QCOMPARE(RE::contentHash(changed) == hash, sameHash);
}

// The codes and statementIds columns run in parallel: entry n of both describes the n-th issue, in
// the order validation reports them.
void TestRecipeExplainabilityJson::validation_data()
{
    QTest::addColumn<QList<RecipeExplainabilityStatement>>("statements");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("statementIds");

    const RecipeExplainabilityStatement a = statement(QStringLiteral("stmt.a.1"));
    RecipeExplainabilityStatement appendix = statement(QStringLiteral("stmt.appendix.1"), Type::Appendix);
    appendix.evidenceReferences.clear();
    RecipeExplainabilityStatement bare = statement(QStringLiteral("stmt.b.1"), Type::Summary);
    bare.evidenceReferences.clear();
    RecipeExplainabilityStatement blankId = statement(QStringLiteral("  "));
    RecipeExplainabilityStatement caseOnly = statement(QStringLiteral("STMT.A.1"));

    QTest::addRow("one clean statement") << QList{a} << QStringList{} << QStringList{};
    // Each repeat after the first occurrence is reported, so three equal ids give two issues.
    QTest::addRow("three with one id") << QList{a, a, a}
                                       << QStringList{"duplicate_statement_id", "duplicate_statement_id"}
                                       << QStringList{"stmt.a.1", "stmt.a.1"};
    // An appendix statement may go without evidence. The next row has the same gap in a Summary
    // statement and is rejected.
    QTest::addRow("appendix without evidence") << QList{appendix} << QStringList{} << QStringList{};
    QTest::addRow("summary without evidence") << QList{bare} << QStringList{"missing_evidence"}
                                              << QStringList{"stmt.b.1"};
    // Ids are not trimmed: two blanks are not an empty id, so no empty_statement_id is raised. The
    // second statement is still a duplicate of the first.
    QTest::addRow("blank id is an id") << QList{blankId, blankId} << QStringList{"duplicate_statement_id"}
                                       << QStringList{"  "};
    // Ids are compared with case, so "stmt.a.1" and "STMT.A.1" can stand in one report.
    QTest::addRow("ids differ in case") << QList{a, caseOnly} << QStringList{} << QStringList{};
}

void TestRecipeExplainabilityJson::validation()
{
    QFETCH(QList<RecipeExplainabilityStatement>, statements);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, statementIds);
    RecipeExplainabilityReport r;
    r.statements = statements;
    const RecipeExplainabilityValidation v = RE::validateReport(r);
    QCOMPARE(issueCodes(v), codes);
    QStringList ids;
    for (const RecipeExplainabilityIssue &issue : v.issues) {
        // The issues raised in these rows are all blocking, which is why ok can be compared with
        // an empty code list below.
        QVERIFY(issue.blocking);
        ids.append(issue.statementId);
    }
    QCOMPARE(ids, statementIds);
    QCOMPARE(v.ok, codes.isEmpty());
    if (codes.contains(QLatin1String("duplicate_statement_id")))
        QCOMPARE(v.issues.first().message, QStringLiteral("Duplicate statementId '%1'").arg(statementIds.first()));

    // A non-blocking issue leaves the verdict alone; a blocking one cannot be undone.
    RecipeExplainabilityValidation manual;
    manual.addIssue(QStringLiteral("note"), QStringLiteral("n"), false, QString());
    QVERIFY(manual.ok);
    manual.addIssue(QStringLiteral("bad"), QStringLiteral("b"), true, QStringLiteral("x"));
    manual.addIssue(QStringLiteral("note"), QStringLiteral("n"), false, QString());
    // The last issue added is non-blocking, so this fails if ok followed only the latest issue
    // instead of staying false once set.
    QVERIFY(!manual.ok);
    QCOMPARE(manual.issues.size(), 3);
}

// A report is usable only if its summary has visible text and it passes validation; each failing
// row breaks just one of the two.
void TestRecipeExplainabilityJson::usability_data()
{
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<bool>("usable");
    QTest::addRow("summary and valid") << "Summary." << false << true;
    // Blanks and a line break are not a summary, although the string is not empty.
    QTest::addRow("blank summary") << " \n " << false << false;
    QTest::addRow("duplicate statement id") << "Summary." << true << false;
}

void TestRecipeExplainabilityJson::usability()
{
    QFETCH(QString, summary);
    QFETCH(bool, duplicate);
    QFETCH(bool, usable);
    RecipeExplainabilityReport r = fullReport();
    r.executiveSummary = summary;
    // Appending a copy of the first statement repeats its id, a blocking issue, so the report is
    // unusable despite its summary.
    if (duplicate)
        r.statements.append(r.statements.first());
    QCOMPARE(r.isUsable(), usable);
}

// A core application is enough, since only values and JSON are tested. The moc include has to
// follow because the test class lives in this source file.
QTEST_GUILESS_MAIN(TestRecipeExplainabilityJson)
#include "TestRecipeExplainabilityJson.moc"
