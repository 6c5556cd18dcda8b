/*
 * Checks how relationship records turn text into enum values and back, read and write JSON, get
 * validated singly or as a registry, and have their explanation texts reworded. All input is built
 * in memory and handed to static functions, so the tests share no state and can run in any order.
 * The validation tests start from validRelationship(), which raises no issue, and alter it, so the
 * expected codes describe just that alteration. The vocabulary table compares plain enum numbers,
 * so inserting or moving an enumerator changes its results.
 */
#include "analysis/knowledge/IngredientRelationship.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"

#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Text that is not valid JSON gives an empty object and no error. A typing mistake in a test
// literal therefore shows up as missing fields or a missing id.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

/** A relationship that passes every check: two participants, evidence, provenance. */
IngredientRelationship validRelationship(const QString &id)
{
    IngredientRelationship r;
    r.relationshipId = id;
    RelationshipParticipant a;
    a.ingredientId = QStringLiteral("fishmeal");
    RelationshipParticipant b;
    b.ingredientId = QStringLiteral("krill_meal");
    // The order matters to the validation tests: they change index 1, or remove the last entry, to
    // break a single participant.
    r.participants = {a, b};
    RelationshipEvidence e;
    e.sourceType = EvidenceSourceType::ExpertPractice;
    // Together with the named source type this keeps the weak_evidence check quiet; a record with
    // the default source and a confidence of -0.1 does raise it.
    e.confidence01 = 0.5;
    r.evidence = {e};
    r.provenance = QStringLiteral("test");
    r.confidence01 = 0.7;
    return r;
}

// Preserves order and repeats, so the tests also pin the sequence in which the checks report.
QStringList codes(const RelationshipValidationResult &result)
{
    QStringList list;
    for (const RelationshipValidationIssue &issue : result.issues)
        list << issue.code;
    return list;
}

} // namespace

// Each function ending in _data feeds the slot of the same name without the suffix, and Qt Test
// runs that slot once per row.
class TestIngredientRelationship : public QObject
{
    Q_OBJECT

private slots:
    void parsesVocabulary_data();
    void parsesVocabulary();
    void writesIdsWithFallbacks();
    void labelsFallBack();
    void newRecordsHoldTheirDefaults();
    void addIssueClearsValidOnErrorsOnly();
    void diagnosticSwitch_data();
    void diagnosticSwitch();
    void readsRelationshipObjects();
    void relationshipIdIsRequired_data();
    void relationshipIdIsRequired();
    void readsParts();
    void writesEvidence();
    void readsDocuments_data();
    void readsDocuments();
    void validatesEntries_data();
    void validatesEntries();
    void validatesRegistry();
    void cleansExplanationWording_data();
    void cleansExplanationWording();
};

// The expected number is the enumerator's integer value. Text that isn't recognised gives a
// fallback, which differs by kind: 0 for type, direction, status and polarity, but 5 for domain, 3
// for magnitude and 6 for source.
void TestIngredientRelationship::parsesVocabulary_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    // Surrounding blanks are trimmed before matching, so this gives 1. The next two rows show that
    // case isn't ignored: both spellings end at the fallback 0.
    QTest::addRow("type padded Synergistic") << "type" << " Synergistic " << 1;
    QTest::addRow("type lower case") << "type" << "synergistic" << 0;
    QTest::addRow("type upper case") << "type" << "SYNERGISTIC" << 0;
    // 0 is also what unknown text gives, so writing the default id out and leaving it empty have
    // the same result.
    QTest::addRow("type default id") << "type" << "Complementary" << 0;
    QTest::addRow("type empty") << "type" << "" << 0;
    QTest::addRow("type StructuralBalance") << "type" << "StructuralBalance" << 8;
    // The display label is not an id: with its blank and small b it falls back to 0, while
    // "StructuralBalance" gives 8.
    QTest::addRow("type label text") << "type" << "Structural balance" << 0;
    QTest::addRow("direction padded") << "direction" << " Directional " << 1;
    QTest::addRow("direction lower") << "direction" << "directional" << 0;
    QTest::addRow("direction other") << "direction" << "Bidirectional" << 0;
    QTest::addRow("direction empty") << "direction" << "" << 0;
    // Attraction has the number 5 and is also the fallback, so the four Attraction, unknown,
    // lower-case and empty rows all agree.
    QTest::addRow("domain Attraction") << "domain" << "Attraction" << 5;
    QTest::addRow("domain unknown word") << "domain" << "Crunch" << 5;
    QTest::addRow("domain lower attraction") << "domain" << "attraction" << 5;
    QTest::addRow("domain empty") << "domain" << "" << 5;
    QTest::addRow("domain Rolling") << "domain" << "Rolling" << 10;
    QTest::addRow("domain Buoyancy") << "domain" << "Buoyancy" << 11;
    // Structure is the domain numbered 0. A domain parser that fell back to 0 would turn unknown
    // words into Structure.
    QTest::addRow("domain Structure") << "domain" << "Structure" << 0;
    QTest::addRow("magnitude Unknown") << "magnitude" << "Unknown" << 3;
    QTest::addRow("magnitude lower strong") << "magnitude" << "strong" << 3;
    // Empty text means an unknown magnitude, not the smallest one: Minor is 0 and Unknown is 3.
    QTest::addRow("magnitude empty") << "magnitude" << "" << 3;
    QTest::addRow("magnitude Strong") << "magnitude" << "Strong" << 2;
    QTest::addRow("magnitude Minor") << "magnitude" << "Minor" << 0;
    // Unknown is a real id here as well as the fallback, so a source written as "Unknown" and one
    // nobody recognises can't be told apart after reading.
    QTest::addRow("source Unknown") << "source" << "Unknown" << 6;
    QTest::addRow("source other text") << "source" << "Journal" << 6;
    QTest::addRow("source InternalDeterministicRule") << "source" << "InternalDeterministicRule" << 5;
    QTest::addRow("source PublishedResearch") << "source" << "PublishedResearch" << 0;
    QTest::addRow("status Active") << "status" << "Active" << 0;
    QTest::addRow("status lower active") << "status" << "active" << 0;
    // An unrecognised status reads as Active, so a misspelt "Disabled" would leave the
    // relationship active rather than switch it off.
    QTest::addRow("status other") << "status" << "Retired" << 0;
    QTest::addRow("status empty") << "status" << "" << 0;
    QTest::addRow("status Disabled") << "status" << "Disabled" << 3;
    QTest::addRow("status padded Experimental") << "status" << "  Experimental" << 1;
    QTest::addRow("polarity Negative") << "polarity" << "Negative" << 1;
    QTest::addRow("polarity Conditional") << "polarity" << "Conditional" << 3;
    // The wrong case reverses the meaning here: "negative" isn't matched and falls back to 0,
    // which is Positive.
    QTest::addRow("polarity lower negative") << "polarity" << "negative" << 0;
}

// One table serves seven parsers; kind selects the one that receives the text.
void TestIngredientRelationship::parsesVocabulary()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, expected);
    // No row expects -1, so a row whose kind matches no branch fails and can't pass by accident.
    int value = -1;
    if (kind == QLatin1String("type"))
        value = static_cast<int>(IngredientRelationship::parseType(text));
    else if (kind == QLatin1String("direction"))
        value = static_cast<int>(IngredientRelationship::parseDirection(text));
    else if (kind == QLatin1String("domain"))
        value = static_cast<int>(IngredientRelationship::parseDomain(text));
    else if (kind == QLatin1String("magnitude"))
        value = static_cast<int>(IngredientRelationship::parseMagnitude(text));
    else if (kind == QLatin1String("source"))
        value = static_cast<int>(IngredientRelationship::parseEvidenceSource(text));
    else if (kind == QLatin1String("status"))
        value = static_cast<int>(IngredientRelationship::parseStatus(text));
    else if (kind == QLatin1String("polarity"))
        value = static_cast<int>(IngredientRelationship::parsePolarity(text));
    QCOMPARE(value, expected);
}

// Feeds the writers numbers outside the named values. Each has to answer with a fixed id, so a
// record holding a stray number is still written as text that the parser knows.
void TestIngredientRelationship::writesIdsWithFallbacks()
{
    using R = IngredientRelationship;
    QCOMPARE(R::typeId(RelationshipType(18)), QStringLiteral("Complementary"));
    QCOMPARE(R::typeId(RelationshipType::NutritionalBalance), QStringLiteral("NutritionalBalance"));
    // Conditional is 3, so 4 is the first number past the end of the polarities; it is written as
    // Positive, the same value that unknown text is read as.
    QCOMPARE(R::polarityId(RelationshipPolarity(4)), QStringLiteral("Positive"));
    // A negative number has to be caught too; testing only the upper end would let it through to a
    // lookup.
    QCOMPARE(R::statusId(RelationshipStatus(-1)), QStringLiteral("Active"));
    QCOMPARE(R::statusId(RelationshipStatus::Deprecated), QStringLiteral("Deprecated"));
    QCOMPARE(R::activationId(RelationshipActivationState(4)), QStringLiteral("NotEvaluable"));
    QCOMPARE(R::activationId(RelationshipActivationState(7)), QStringLiteral("NotEvaluable"));
    QCOMPARE(R::activationId(RelationshipActivationState::PartiallyActive), QStringLiteral("PartiallyActive"));
    QCOMPARE(R::coverageId(RelationshipCoverage(3)), QStringLiteral("Unavailable"));
    QCOMPARE(R::coverageId(RelationshipCoverage(5)), QStringLiteral("Unavailable"));
    QCOMPARE(R::coverageId(RelationshipCoverage::LegacyUnknown), QStringLiteral("LegacyUnknown"));
    // 6 is the number of Unknown itself and 9 lies beyond it; both give the same id.
    QCOMPARE(R::evidenceSourceId(EvidenceSourceType(6)), QStringLiteral("Unknown"));
    QCOMPARE(R::evidenceSourceId(EvidenceSourceType(9)), QStringLiteral("Unknown"));
    // Buoyancy is 11, so 12 is one past the last domain. It falls back to Attraction, in line with
    // parseDomain.
    QCOMPARE(R::domainId(FunctionalDomain(12)), QStringLiteral("Attraction"));
    QCOMPARE(R::domainId(FunctionalDomain::LiquidPhase), QStringLiteral("LiquidPhase"));
    QCOMPARE(R::magnitudeId(QualitativeMagnitude(9)), QStringLiteral("Unknown"));
    // Twelve ids match the domain numbers 0 to 11; a new domain has to change this count.
    QCOMPARE(R::domainIdSet().size(), 12);
    QVERIFY(R::domainIdSet().contains(QStringLiteral("Leakage")));
}

// Labels are text for display and differ from ids in blanks and case, but out-of-range numbers are
// handled the same way: 40 gives the label of type 0.
void TestIngredientRelationship::labelsFallBack()
{
    using R = IngredientRelationship;
    QCOMPARE(R::activationLabel(RelationshipActivationState(4)), QStringLiteral("Not evaluable"));
    QCOMPARE(R::activationLabel(RelationshipActivationState(9)), QStringLiteral("Not evaluable"));
    QCOMPARE(R::activationLabel(RelationshipActivationState::ConditionNotMet), QStringLiteral("Condition not met"));
    QCOMPARE(R::typeLabel(RelationshipType(0)), QStringLiteral("Complementary"));
    QCOMPARE(R::typeLabel(RelationshipType(40)), QStringLiteral("Complementary"));
    QCOMPARE(R::typeLabel(RelationshipType::StructuralBalance), QStringLiteral("Structural balance"));
}

// These are the values a record keeps when its JSON leaves the keys out. Such a record is readable
// but not valid, since it has no participants, evidence or provenance.
void TestIngredientRelationship::newRecordsHoldTheirDefaults()
{
    const IngredientRelationship r;
    QCOMPARE(r.schemaVersion, 1);
    QCOMPARE(r.status, RelationshipStatus::Active);
    QCOMPARE(r.relationshipType, RelationshipType::Complementary);
    QCOMPARE(r.polarity, RelationshipPolarity::Positive);
    QCOMPARE(r.direction, RelationshipDirection::Bidirectional);
    QCOMPARE(r.confidence01, 0.0);
    QCOMPARE(r.priority, 0);
    QCOMPARE(r.specificity, 0);
    QVERIFY(r.participants.isEmpty() && r.evidence.isEmpty() && r.functionalDomains.isEmpty());
    // A participant is required unless its JSON says otherwise with a real boolean.
    QVERIFY(RelationshipParticipant().required);
    const RelationshipEffect effect;
    // Attraction is number 5 and Unknown magnitude is 3, so neither default would come from
    // zero-initialising the enum; they have to be set explicitly.
    QCOMPARE(effect.affectedDomain, FunctionalDomain::Attraction);
    QCOMPARE(effect.qualitativeMagnitude, QualitativeMagnitude::Unknown);
    const RelationshipEvidence evidence;
    QCOMPARE(evidence.sourceType, EvidenceSourceType::Unknown);
    QCOMPARE(evidence.publicationYear, 0);
    QCOMPARE(evidence.confidence01, 0.0);
    QVERIFY(!evidence.verified);
}

// The valid flag only moves one way: a warning leaves it as it is, an error clears it, and the
// warning after that doesn't bring it back.
void TestIngredientRelationship::addIssueClearsValidOnErrorsOnly()
{
    RelationshipValidationResult result;
    // Set before issues are added, because addIssue copies this id into each of them; the caller
    // passes only code, message and severity.
    result.currentRelationshipId = QStringLiteral("r1");
    result.addIssue(QStringLiteral("w1"), QStringLiteral("warning"), false);
    QVERIFY(result.valid);
    result.addIssue(QStringLiteral("e1"), QStringLiteral("error"), true);
    QVERIFY(!result.valid);
    result.addIssue(QStringLiteral("w2"), QStringLiteral("warning"), false);
    QVERIFY(!result.valid);
    QCOMPARE(result.issues.size(), 3);
    QCOMPARE(result.issues.at(1).relationshipId, QStringLiteral("r1"));
    QCOMPARE(result.issues.at(1).message, QStringLiteral("error"));
    QVERIFY(result.issues.at(1).isError);
}

// Only the value "1" turns the output on. Other text, even "yes", counts as off, just like an
// unset variable.
void TestIngredientRelationship::diagnosticSwitch_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("unset");
    QTest::addColumn<bool>("written");
    QTest::addRow("one") << QByteArray("1") << false << true;
    QTest::addRow("zero") << QByteArray("0") << false << false;
    QTest::addRow("word") << QByteArray("yes") << false << false;
    QTest::addRow("unset") << QByteArray() << true << false;
}

void TestIngredientRelationship::diagnosticSwitch()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, unset);
    QFETCH(bool, written);
    // Which constructor to use is known only at run time, and the switch has to stay in force
    // until the function ends, hence the pointer.
    std::unique_ptr<ScopedSwitch> sw = unset ? std::make_unique<ScopedSwitch>("QVN_INGREDIENT_RELATIONSHIP_DIAG")
                                             : std::make_unique<ScopedSwitch>("QVN_INGREDIENT_RELATIONSHIP_DIAG", value);
    AnalysisLogCapture capture;
    ingredientRelationshipDiag(QStringLiteral("load"), QStringLiteral("path=x count=1"));
    // Filtering on the tag keeps unrelated log lines out of the count.
    const QStringList lines = capture.containing(QStringLiteral("[QVN_INGREDIENT_RELATIONSHIP_DIAG]"));
    // For the switched-on row the exact line is then compared as well: the tag, the event and the
    // detail, separated by single blanks.
    QCOMPARE(lines.size(), written ? 1 : 0);
    if (written)
        QCOMPARE(lines.first(), QStringLiteral("[QVN_INGREDIENT_RELATIONSHIP_DIAG] load path=x count=1"));
}

// Reads a minimal object, then a crowded one with wrongly typed values, then tries a null target.
// Apart from the id, a wrong type doesn't fail the read.
void TestIngredientRelationship::readsRelationshipObjects()
{
    IngredientRelationship r;
    QVERIFY(IngredientRelationship::fromJson(parse(R"({"relationshipId": "  r1 "})"), &r));
    // The record's own id is trimmed: "  r1 " is stored as "r1".
    QCOMPARE(r.relationshipId, QStringLiteral("r1"));
    QCOMPARE(r.relationshipType, RelationshipType::Complementary);
    QCOMPARE(r.status, RelationshipStatus::Active);
    QCOMPARE(r.schemaVersion, 1);
    QVERIFY(r.participants.isEmpty() && r.conditions.isEmpty() && r.effects.isEmpty());

    QVERIFY(IngredientRelationship::fromJson(parse(R"({
        "relationshipId": "r2", "relationshipType": "Antagonistic", "direction": "Directional",
        "polarity": "Negative", "status": "Experimental", "schemaVersion": 2, "confidence01": "0.5",
        "priority": 2.5, "specificity": 3, "provenance": "p", "groupId": "g",
        "functionalDomains": ["Binding", "xyz", 7, "Binding"],
        "participants": [{"ingredientId": "a"}, "b", 4, {"ingredientId": "c"}],
        "supersedesRelationshipIds": [" r1 ", 5]
    })"), &r));
    QCOMPARE(r.relationshipType, RelationshipType::Antagonistic);
    QCOMPARE(r.direction, RelationshipDirection::Directional);
    QCOMPARE(r.polarity, RelationshipPolarity::Negative);
    QCOMPARE(r.status, RelationshipStatus::Experimental);
    QCOMPARE(r.schemaVersion, 2);
    // The confidence was given as the text "0.5", which isn't converted, so the default remains.
    QCOMPARE(r.confidence01, 0.0);
    // 2.5 is not a whole number, so it gives 0 and isn't rounded to 2 or 3; the specificity 3 is
    // taken as it is.
    QCOMPARE(r.priority, 0);
    QCOMPARE(r.specificity, 3);
    // Each array entry yields one domain: "xyz" and the number 7 both become Attraction, and the
    // second Binding is kept. Four entries in, four out.
    QCOMPARE(r.functionalDomains, (QList<FunctionalDomain>{FunctionalDomain::Binding, FunctionalDomain::Attraction,
                                                          FunctionalDomain::Attraction, FunctionalDomain::Binding}));
    // Participants behave differently: the entries "b" and 4 are not objects and are skipped, so
    // four entries leave two.
    QCOMPARE(r.participants.size(), 2);
    QCOMPARE(r.participants.at(0).ingredientId, QStringLiteral("a"));
    QCOMPARE(r.participants.at(1).ingredientId, QStringLiteral("c"));
    // These ids are not trimmed, unlike the record's own id, and the number 5 leaves an empty
    // string in its place.
    QCOMPARE(r.supersedesRelationshipIds, (QStringList{QStringLiteral(" r1 "), QString()}));

    // A null target gives a failed status even though the object itself is readable.
    QVERIFY(!IngredientRelationship::fromJson(parse(R"({"relationshipId": "x"})"), nullptr));
}

// An id of the wrong type or made of blanks counts as missing, the same as no key at all.
void TestIngredientRelationship::relationshipIdIsRequired_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addRow("missing") << QByteArray(R"({"relationshipType": "Synergistic"})");
    QTest::addRow("number") << QByteArray(R"({"relationshipId": 12})");
    QTest::addRow("white space") << QByteArray(R"({"relationshipId": "   "})");
}

void TestIngredientRelationship::relationshipIdIsRequired()
{
    QFETCH(QByteArray, json);
    IngredientRelationship r;
    // Filled beforehand to show that a refused object leaves the caller's record untouched.
    r.relationshipId = QStringLiteral("kept");
    QCOMPARE(IngredientRelationship::fromJson(QJsonDocument::fromJson(json).object(), &r).code,
             QStringLiteral("missing_relationship_id"));
    QCOMPARE(r.relationshipId, QStringLiteral("kept"));
}

void TestIngredientRelationship::readsParts()
{
    // Mixes well-typed and badly typed values to show how each field reacts. Optional amounts
    // matter most here, since having no limit and a limit of 0 are different things.
    const RelationshipParticipant p = RelationshipParticipant::fromJson(parse(R"({
        "ingredientId": " fishmeal ", "role": " base ", "required": "false",
        "matchIngredientIds": [" krill ", "", "   ", 3, "squid"], "interactionFamilyId": " marine ",
        "minimumAmountG": "20", "maximumAmountG": 0, "minimumPercent": null})"));
    QCOMPARE(p.ingredientId, QStringLiteral("fishmeal"));
    // The role keeps its blanks, whereas the ingredient id and the family id are trimmed.
    QCOMPARE(p.role, QStringLiteral(" base "));
    // "false" in quotes is text, not a boolean, so the default true stays; the real false below is
    // honoured.
    QVERIFY(p.required);
    // Of five entries two remain: " krill " is trimmed, while the empty one, the blank one and the
    // number are dropped.
    QCOMPARE(p.matchIngredientIds, (QStringList{QStringLiteral("krill"), QStringLiteral("squid")}));
    QCOMPARE(p.interactionFamilyId, QStringLiteral("marine"));
    QVERIFY(!p.minimumAmountG.has_value());
    // 0 is a stored limit. The text "20" and null leave their fields without a value, so code that
    // uses them has to test has_value() first.
    QVERIFY(p.maximumAmountG.has_value() && *p.maximumAmountG == 0.0);
    QVERIFY(!p.minimumPercent.has_value());
    QVERIFY(!RelationshipParticipant::fromJson(parse(R"({"required": false})")).required);

    // Conditions are read more literally than participants: the type keeps its blanks, and the
    // number in baitTypes becomes an empty string at its position and isn't dropped.
    const RelationshipCondition c = RelationshipCondition::fromJson(
        parse(R"({"conditionType": " min_g ", "threshold": null, "baitTypes": ["boilie", 3], "operator": ">="})"));
    QCOMPARE(c.conditionType, QStringLiteral(" min_g "));
    QVERIFY(!c.threshold.has_value());
    QCOMPARE(c.baitTypes, (QStringList{QStringLiteral("boilie"), QString()}));
    QCOMPARE(c.operatorText, QStringLiteral(">="));

    // Only the effect type is given, so domain and magnitude show what absent keys turn into.
    const RelationshipEffect e = RelationshipEffect::fromJson(parse(R"({"effectType": "boost"})"));
    QCOMPARE(e.affectedDomain, FunctionalDomain::Attraction);
    QCOMPARE(e.qualitativeMagnitude, QualitativeMagnitude::Unknown);
}

void TestIngredientRelationship::writesEvidence()
{
    const RelationshipEvidence read =
        RelationshipEvidence::fromJson(parse(R"({"sourceType": "PublishedResearch", "publicationYear": 2019})"));
    const QJsonObject written = RelationshipEvidence::toJson(read);
    // Empty text fields are left out of the output, while confidence01 and verified are written
    // even at their defaults. Key order plays no part in comparing JSON objects.
    QCOMPARE(written, parse(R"({"sourceType": "PublishedResearch", "publicationYear": 2019,
                                "confidence01": 0, "verified": false})"));

    // Each field gets a value other than its default, so one that is lost on the way through JSON
    // can't be mistaken for a default.
    RelationshipEvidence full;
    full.sourceType = EvidenceSourceType::SupplierSpecification;
    full.sourceTitle = QStringLiteral("Sheet");
    full.sourceReference = QStringLiteral("ref-1");
    full.publicationYear = 2020;
    full.authorOrOrganization = QStringLiteral("Mill");
    full.evidenceScope = QStringLiteral("binding");
    full.notes = QStringLiteral("n");
    full.confidence01 = 0.75;
    full.verified = true;
    full.addedAt = QStringLiteral("2026-01-01");
    const RelationshipEvidence back = RelationshipEvidence::fromJson(RelationshipEvidence::toJson(full));
    QCOMPARE(RelationshipEvidence::toJson(back), RelationshipEvidence::toJson(full));
    // Compared directly as well, because two JSON objects that both lacked this key would still be
    // equal.
    QCOMPARE(back.addedAt, full.addedAt);

    // A negative year doesn't survive writing and reading; it comes back as 0, the value of a
    // record without a year.
    RelationshipEvidence negativeYear;
    negativeYear.publicationYear = -5;
    QCOMPARE(RelationshipEvidence::fromJson(RelationshipEvidence::toJson(negativeYear)).publicationYear, 0);
}

// The ids column lists what the target holds after the call, for failed documents too.
void TestIngredientRelationship::readsDocuments_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("ids");

    // Leaving out the array is the same as an empty one; only the schema version is required.
    QTest::addRow("no relationships") << QByteArray(R"({"schemaVersion": 1})") << true << QString() << QStringList();
    QTest::addRow("schema as text") << QByteArray(R"({"schemaVersion": "1", "relationships": [{"relationshipId": "a"}]})")
                                    << false << "unsupported_schema" << QStringList();
    // An absent version isn't taken to be 1; it is refused like any unsupported one.
    QTest::addRow("schema missing") << QByteArray(R"({"relationships": []})") << false << "unsupported_schema"
                                    << QStringList();
    QTest::addRow("schema 2") << QByteArray(R"({"schemaVersion": 2})") << false << "unsupported_schema"
                              << QStringList();
    QTest::addRow("schema 1.0") << QByteArray(R"({"schemaVersion": 1.0, "relationships": [{"relationshipId": "a"}]})")
                                << true << QString() << QStringList{"a"};
    // Reading stops at the first bad entry: a and b were already added and stay, d is never
    // reached. A caller that sees a failure has to expect a partly filled list.
    QTest::addRow("string third entry")
        << QByteArray(R"({"schemaVersion": 1, "relationships": [{"relationshipId": "a"}, {"relationshipId": "b"},
                          "c", {"relationshipId": "d"}]})")
        << false << "invalid_relationship_entry" << QStringList{"a", "b"};
    // The code is the one that reading a single relationship gives for a missing id, now reported
    // for the whole document.
    QTest::addRow("entry without id")
        << QByteArray(R"({"schemaVersion": 1, "relationships": [{"relationshipId": "a"}, {"relationshipType": "x"}]})")
        << false << "missing_relationship_id" << QStringList{"a"};
    // Repeated ids are no reading error; validateRegistry is what reports them.
    QTest::addRow("duplicates kept")
        << QByteArray(R"({"schemaVersion": 1, "relationships": [{"relationshipId": "a"}, {"relationshipId": "a"}]})")
        << true << QString() << QStringList{"a", "a"};
}

void TestIngredientRelationship::readsDocuments()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QStringList, ids);
    QList<IngredientRelationship> out;
    const OperationStatus status = IngredientRelationshipDatabase::parseDocument(QJsonDocument::fromJson(json).object(), &out);
    QCOMPARE(status.ok, ok);
    // Rows that succeed expect an empty code, so the code may be set only on failure.
    QCOMPARE(status.code, error);
    QStringList read;
    for (const IngredientRelationship &r : out)
        read << r.relationshipId;
    QCOMPARE(read, ids);
    // Run for each row, including those with an unsupported schema or a bad entry, so the missing
    // target has to be noticed before the document is looked at.
    QCOMPARE(IngredientRelationshipDatabase::parseDocument(QJsonDocument::fromJson(json).object(), nullptr).code,
             QStringLiteral("no_target"));
}

// change names the alteration that the test function makes. valid has its own column because some
// codes are only warnings: the list of codes can be non-empty while the entry is still valid.
void TestIngredientRelationship::validatesEntries_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("valid");

    QTest::addRow("valid") << "" << QStringList() << true;
    QTest::addRow("confidence 1.0") << "confidence=1" << QStringList() << true;
    QTest::addRow("confidence 0") << "confidence=0" << QStringList() << true;
    // Both ends of the range are allowed, as the two rows above show; the smallest step past 1
    // tried here is an error.
    QTest::addRow("confidence above 1") << "confidence=1.0000001" << QStringList{"confidence"} << false;
    // NaN compares false with everything, so a test written as "below 0 or above 1" would let it
    // pass; it has to be reported too.
    QTest::addRow("confidence NaN") << "confidence=nan" << QStringList{"confidence"} << false;
    QTest::addRow("one participant") << "one participant" << QStringList{"participant_count"} << false;
    QTest::addRow("schema 2") << "schema" << QStringList{"schema"} << false;
    QTest::addRow("no evidence") << "no evidence" << QStringList{"missing_evidence"} << false;
    // Provenance made of blanks counts as missing, but only as a warning.
    QTest::addRow("blank provenance") << "no provenance" << QStringList{"missing_provenance"} << true;
    QTest::addRow("unknown ingredient") << "unknown ingredient" << QStringList{"unknown_ingredient"} << false;
    // An unknown alternative id is a warning, while an unknown main id is an error. The alteration
    // also adds a blank alternative, which raises no code of its own.
    QTest::addRow("unknown match id") << "unknown match" << QStringList{"unknown_match_ingredient"} << true;
    QTest::addRow("duplicate participant") << "duplicate participant" << QStringList{"duplicate_participant"} << false;
    QTest::addRow("empty participant") << "empty participant" << QStringList{"empty_participant"} << false;
    QTest::addRow("infinite minimum") << "infinite min" << QStringList{"non_finite_min_g"} << false;
    QTest::addRow("empty condition and infinite threshold")
        << "bad condition" << QStringList{"empty_condition", "non_finite_threshold"} << false;
    QTest::addRow("weak and bad evidence") << "bad evidence" << QStringList{"evidence_confidence", "weak_evidence"}
                                           << false;
}

void TestIngredientRelationship::validatesEntries()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    QFETCH(bool, valid);
    // Starts from a fresh valid record for each row; an empty change matches no branch below and
    // leaves it as it is.
    IngredientRelationship r = validRelationship(QStringLiteral("r"));
    // Holds exactly the two ingredients of the valid record, so "unicorn" is the only id that can
    // be unknown.
    const QSet<QString> known{QStringLiteral("fishmeal"), QStringLiteral("krill_meal")};
    if (change.startsWith(QLatin1String("confidence=")))
        r.confidence01 = change.mid(11) == QLatin1String("nan") ? std::numeric_limits<double>::quiet_NaN()
                                                                : change.mid(11).toDouble();
    else if (change == QLatin1String("one participant"))
        r.participants.removeLast();
    else if (change == QLatin1String("schema"))
        r.schemaVersion = 2;
    else if (change == QLatin1String("no evidence"))
        r.evidence.clear();
    else if (change == QLatin1String("no provenance"))
        r.provenance = QStringLiteral("  ");
    else if (change == QLatin1String("unknown ingredient"))
        r.participants[1].ingredientId = QStringLiteral("unicorn");
    else if (change == QLatin1String("unknown match"))
        r.participants[1].matchIngredientIds = {QStringLiteral("unicorn"), QStringLiteral("  ")};
    else if (change == QLatin1String("duplicate participant"))
        r.participants[1].ingredientId = QStringLiteral("fishmeal");
    else if (change == QLatin1String("empty participant")) {
        // A default participant has an empty id. Appending it as the third, not replacing one,
        // leaves two good participants, so no participant_count code joins the result.
        r.participants.append(RelationshipParticipant());
    } else if (change == QLatin1String("infinite min"))
        r.participants[0].minimumAmountG = std::numeric_limits<double>::infinity();
    else if (change == QLatin1String("bad condition")) {
        // One condition breaks two rules: its type is only a blank, and its threshold is present
        // but NaN. Both codes are expected, so the first finding doesn't end the check.
        RelationshipCondition c;
        c.conditionType = QStringLiteral(" ");
        c.threshold = std::numeric_limits<double>::quiet_NaN();
        r.conditions = {c};
    } else if (change == QLatin1String("bad evidence")) {
        // The source type stays Unknown and the confidence lies below 0, which gives the range
        // error first and then weak_evidence.
        RelationshipEvidence e;
        e.confidence01 = -0.1;
        r.evidence = {e};
    }
    const RelationshipValidationResult result = IngredientRelationship::validate(r, known);
    QCOMPARE(codes(result), expected);
    QCOMPARE(result.valid, valid);
    // Every issue has to carry the id of the record, because in a registry run that is what ties
    // it to its entry.
    for (const RelationshipValidationIssue &issue : result.issues)
        QCOMPARE(issue.relationshipId, QStringLiteral("r"));

    // Without known ids no unknown-id check runs.
    const RelationshipValidationResult open = IngredientRelationship::validate(r, {});
    QVERIFY(!codes(open).contains(QStringLiteral("unknown_ingredient")));
    QVERIFY(!codes(open).contains(QStringLiteral("unknown_match_ingredient")));
}

// Checks what can only be seen across entries: repeated ids, and supersession that points at an id
// nobody has. Each entry is valid by itself, and the empty set of known ingredients turns the
// ingredient lookups off.
void TestIngredientRelationship::validatesRegistry()
{
    IngredientRelationship a = validRelationship(QStringLiteral("a"));
    IngredientRelationship second = validRelationship(QStringLiteral("a"));
    IngredientRelationship b = validRelationship(QStringLiteral("b"));
    // Only "gone" is broken; "d" exists in the list.
    b.supersedesRelationshipIds = {QStringLiteral("gone"), QStringLiteral("d")};
    IngredientRelationship deprecated = validRelationship(QStringLiteral("d"));
    // A deprecated entry still counts as a target, so superseding it is no broken reference.
    deprecated.status = RelationshipStatus::Deprecated;
    const RelationshipValidationResult result =
        IngredientRelationshipDatabase::validateRegistry({a, second, b, deprecated}, {});
    QVERIFY(!result.valid);
    // Two codes for four entries: one for the second "a" and one for "gone", which the message and
    // id below confirm.
    QCOMPARE(codes(result), (QStringList{"duplicate_relationship_id", "broken_supersession"}));
    QCOMPARE(result.issues.at(1).message, QStringLiteral("Supersedes unknown ID: gone"));
    QCOMPARE(result.issues.at(1).relationshipId, QStringLiteral("b"));

    // Without the second "a" the duplicate code disappears and the supersession finding remains,
    // so the two checks don't depend on each other.
    const RelationshipValidationResult clean = IngredientRelationshipDatabase::validateRegistry({a, b, deprecated}, {});
    QCOMPARE(codes(clean), QStringList{"broken_supersession"});
}

// Each row pairs a full explanation with its reworded form. Some phrases are cut, others are
// replaced by a fixed sentence, and ordinary text has to come through unchanged.
void TestIngredientRelationship::cleansExplanationWording_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The cut starts at the semicolon and takes the final full stop along, so the result ends
    // without punctuation.
    QTest::addRow("clause after semicolon")
        << "Marine meals raise amino release; documented in QVN internal rules."
        << "Marine meals raise amino release";
    // The whole second sentence goes, including the part after its own semicolon, while the
    // sentence before it keeps its full stop.
    QTest::addRow("complementary pairing sentence")
        << "Yeast lifts the base. This complementary pairing is documented in QVN internal pairing guidance; it "
           "does not guarantee improved fish response."
        << "Yeast lifts the base.";
    QTest::addRow("documented pairing sentence")
        << "Works together. This is a documented QVN pairing, not a guarantee of improved response."
        << "Works together.";
    // The phrase is cut together with its verb, so only the two names are left of the sentence.
    QTest::addRow("attractor support")
        << "Betaine and squid form a documented QVN attractor-support pairing."
        << "Betaine and squid";
    QTest::addRow("practical sentence")
        << "Evidence is internal/practical, not a scored formula change."
        << "This is supportive formulation guidance and does not change the scored formula.";
    // Differs from the row above only in its first letter, which shows that this phrase is matched
    // regardless of that letter's case.
    QTest::addRow("practical sentence lower case")
        << "evidence is internal/practical, not a scored formula change."
        << "This is supportive formulation guidance and does not change the scored formula.";
    // The input has no closing full stop and is still matched; the replacement brings its own.
    QTest::addRow("rule based sentence")
        << "Good match. Evidence is internal/rule-based and should be interpreted as supportive, not proven catch "
           "improvement"
        << "Good match. Read this as supportive formulation knowledge, not proven catch improvement.";
    // Runs of blanks shrink to one, the ends are trimmed, and a semicolon left at the end is
    // removed with the blank before it.
    QTest::addRow("white space") << "  two   spaces ;  " << "two spaces";
    // The full stop stays here, so final punctuation is lost only where a phrase is cut.
    QTest::addRow("untouched") << "Plain text." << "Plain text.";
}

void TestIngredientRelationship::cleansExplanationWording()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(IngredientRelationship::cleanExplanationWording(text), expected);
}

// Generates main() without a GUI application; none of these tests needs a window.
QTEST_GUILESS_MAIN(TestIngredientRelationship)
#include "TestIngredientRelationship.moc"
