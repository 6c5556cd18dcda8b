/*
 * Pins down how reference profiles are read from JSON and written back, from one optional number
 * up to a whole store document. Most cases are data-driven: a `_data` slot lists fixture texts
 * with the expected outcome, and Qt Test runs the slot of the same name once per row. Fixtures go
 * through `parse`, and single profiles also through `profileObject`, which supplies the keys a
 * profile needs so that a row states just what it varies. Stores are read two ways: the lenient
 * reader drops bad entries and leaves notes about them, while the strict one stops at the first
 * bad entry. The tests share no state, so each can run alone.
 */
#include "core/ReferenceProfileJson.h"

#include "support/NearCompare.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Stops the whole run through qFatal when a fixture is malformed, so a typo in a row can't pass
// for a reader that rejects its input. A document whose root is an array parses but comes back as
// an empty object.
QJsonObject parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture does not parse: %s", json.constData());
    return doc.object();
}

// A minimal profile object that reads; `extra` keys are merged over it.
QJsonObject profileObject(const QByteArray &extra = "{}")
{
    QJsonObject object = parse(R"({"profileId":"my_profile","displayName":"Mine"})");
    const QJsonObject more = parse(extra);
    // `insert` replaces a key that exists, so a row can also spoil the two base values:
    // `{"displayName":" "}` gives a profile with a blank name.
    for (auto it = more.begin(); it != more.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// Makes a set and an unset value comparable in one text column. QString::number keeps six
// significant digits by default, so 1e2 shows as "100" and finer differences vanish; tests that
// need exact values compare the doubles themselves.
QString optionalText(const std::optional<double> &value)
{
    return value ? QString::number(*value) : QStringLiteral("unset");
}

} // namespace

// Each slot `x` with an `x_data` partner gets its rows from there, so the column names and types
// declared in the one must match the QFETCH calls in the other.
class TestReferenceProfileJson : public QObject
{
    Q_OBJECT
private slots:
    void optionalNumbers_data();
    void optionalNumbers();
    void targetReading_data();
    void targetReading();
    void profileReading_data();
    void profileReading();
    void originAndProvenanceDefaults_data();
    void originAndProvenanceDefaults();
    void failedReadLeavesOutputAlone();
    void tagsReadTrimmedAndWrittenSorted();
    void roundTripSortsTagsAndTargets();
    void writtenFormOmitsEmptyTexts();
    void lenientStoreNotes();
    void strictStoreFailures_data();
    void strictStoreFailures();
    void emptyStoreRoundTrip();
    void storeSchemaVersion_data();
    void storeSchemaVersion();
    void storeWithoutItsListIsRefused_data();
    void storeWithoutItsListIsRefused();
};

void TestReferenceProfileJson::optionalNumbers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    QTest::addRow("number") << QByteArray(R"({"v":12.5})") << "12.5";
    QTest::addRow("numeric text") << QByteArray(R"({"v":"12.5"})") << "12.5";
    // Surrounding blanks are dropped and exponents understood: "  1e2 " becomes 100.
    QTest::addRow("numeric text with blanks and exponent") << QByteArray(R"({"v":"  1e2 "})") << "100";
    // The decimal sign is a point whatever the user's locale; "12,5" is not read as 12.5 or cut to
    // 12.
    QTest::addRow("comma decimal text") << QByteArray(R"({"v":"12,5"})") << "unset";
    QTest::addRow("null") << QByteArray(R"({"v":null})") << "unset";
    QTest::addRow("word") << QByteArray(R"({"v":"abc"})") << "unset";
    // The whole text has to be a number. A leading 12.5 followed by a unit yields nothing.
    QTest::addRow("trailing garbage") << QByteArray(R"({"v":"12.5kg"})") << "unset";
    QTest::addRow("boolean") << QByteArray(R"({"v":true})") << "unset";
    QTest::addRow("array") << QByteArray(R"({"v":[1]})") << "unset";
    // Qt's own text conversion accepts "inf" as a valid double, so being parseable isn't enough:
    // the value must be finite as well.
    QTest::addRow("infinite text") << QByteArray(R"({"v":"inf"})") << "unset";
    // 1e400 lies beyond the largest double, about 1.8e308, and reads as unset instead of infinity
    // or a clamped value.
    QTest::addRow("huge text overflows") << QByteArray(R"({"v":"1e400"})") << "unset";
    QTest::addRow("missing") << QByteArray(R"({})") << "unset";
}

void TestReferenceProfileJson::optionalNumbers()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    QCOMPARE(optionalText(readOptionalJsonDouble(parse(json), QStringLiteral("v"))), expected);
}

void TestReferenceProfileJson::targetReading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("preferred");

    // Blanks around the property id are trimmed, which the check for "fat" in `targetReading`
    // confirms, and an absent tolerance becomes 0.1.
    QTest::addRow("defaults") << QByteArray(R"({"propertyId":" fat "})") << "" << 0.1 << "unset" << "unset";
    // Unlike the range bounds, tolerance is taken from a JSON number only. The text "0.2" is no
    // error; it leaves the default 0.1.
    QTest::addRow("tolerance as text reads default")
        << QByteArray(R"({"propertyId":"fat","tolerance":"0.2"})") << "" << 0.1 << "unset" << "unset";
    // Zero is the lowest tolerance allowed and must not be mistaken for a missing one, which would
    // give 0.1.
    QTest::addRow("tolerance zero accepted")
        << QByteArray(R"({"propertyId":"fat","tolerance":0})") << "" << 0.0 << "unset" << "unset";
    // The error comes with the target as read so far: its tolerance is the refused -1, not the
    // default.
    QTest::addRow("negative tolerance")
        << QByteArray(R"({"propertyId":"fat","tolerance":-1})") << "invalid_tolerance" << -1.0 << "unset" << "unset";
    // Ids are checked as spelled, not lower-cased first. The last three columns are only fillers
    // here, since `targetReading` returns before it looks at them.
    QTest::addRow("upper-case property id")
        << QByteArray(R"({"propertyId":"Protein","targetRange":{"min":1}})") << "invalid_property_id" << 0.1
        << "unset" << "unset";
    QTest::addRow("min as text") << QByteArray(R"({"propertyId":"fat","targetRange":{"min":"12.5"}})") << "" << 0.1
                                 << "12.5" << "unset";
    QTest::addRow("min null") << QByteArray(R"({"propertyId":"fat","targetRange":{"min":null}})") << "" << 0.1
                              << "unset" << "unset";
    // A range of the wrong type counts as no range, not as an error, and its numbers are not taken
    // as bounds by position.
    QTest::addRow("range not an object") << QByteArray(R"({"propertyId":"fat","targetRange":[1,2]})") << "" << 0.1
                                         << "unset" << "unset";
    // The mere presence of `preferredValue` decides: "x" gives no number, yet it still wipes the 5
    // from the range instead of falling back to it.
    QTest::addRow("unusable preferredValue clears the preferred bound")
        << QByteArray(R"({"propertyId":"fat","targetRange":{"preferred":5},"preferredValue":"x"})") << "" << 0.1
        << "unset" << "unset";
    // With both given, the separate key wins over the range: 5 is read first or ignored, but 7 is
    // the result, and text is accepted here too.
    QTest::addRow("preferredValue replaces the preferred bound")
        << QByteArray(R"({"propertyId":"fat","targetRange":{"preferred":5},"preferredValue":"7"})") << "" << 0.1
        << "unset" << "7";
}

void TestReferenceProfileJson::targetReading()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QFETCH(double, tolerance);
    QFETCH(QString, min);
    QFETCH(QString, preferred);

    const ReferenceTargetRead read = readReferenceTargetJson(parse(json));
    // An empty code means success, so the same comparison covers good and bad rows.
    QCOMPARE(read.status.code, error);
    const ReferenceTargetProperty &target = read.target;
    if (error == QLatin1String("invalid_property_id"))
        return; // the target keeps its defaults; nothing else is read
    QCOMPARE(target.propertyId, QStringLiteral("fat"));
    QVN_COMPARE_NEAR(target.tolerance, tolerance, 1e-12);
    // After a refused tolerance nothing beyond the id and the tolerance is promised, so the bounds
    // go unchecked.
    if (!error.isEmpty())
        return;
    QCOMPARE(optionalText(target.min), min);
    QCOMPARE(optionalText(target.preferred), preferred);
    // No row sets importance or comparison mode, so these two lines pin their defaults.
    QCOMPARE(target.importance, ReferenceTargetImportance::Medium);
    QCOMPARE(target.comparisonMode, ReferenceComparisonMode::Range);
}

void TestReferenceProfileJson::profileReading_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QString>("error");

    QTest::addRow("minimal") << QByteArray("{}") << "";
    QTest::addRow("schema 2") << QByteArray(R"({"schemaVersion":2})") << "unsupported_schema";
    // Only a whole number counts as a version. 1.5 and the text "2" below fall back to the default
    // and the profile reads, while the number 2 above is refused.
    QTest::addRow("schema 1.5 reads as default") << QByteArray(R"({"schemaVersion":1.5})") << "";
    QTest::addRow("schema as text reads as default") << QByteArray(R"({"schemaVersion":"2"})") << "";
    // An entry that isn't an object is skipped, whereas an object with a bad id or tolerance, as
    // in the rows below, fails the whole profile.
    QTest::addRow("number in the target list is passed over")
        << QByteArray(R"({"targetProperties":[5,{"propertyId":"fat"}]})") << "";
    QTest::addRow("upper-case property fails the profile")
        << QByteArray(R"({"targetProperties":[{"propertyId":"Protein"}]})") << "invalid_property_id";
    // Reading judges the form of the id, not whether the property is a supported one: "moisture"
    // passes where "Protein" fails.
    QTest::addRow("unsupported property is read")
        << QByteArray(R"({"targetProperties":[{"propertyId":"moisture"}]})") << "";
    QTest::addRow("negative tolerance fails the profile")
        << QByteArray(R"({"targetProperties":[{"propertyId":"fat","tolerance":-1}]})") << "invalid_tolerance";
    // Three values are bad at once: the id, the blank name and version 0. Only the code for the id
    // is returned, which fixes the order of the checks.
    QTest::addRow("first validation code")
        << QByteArray(R"({"profileId":"","displayName":" ","version":0})") << "invalid_profile_id";
    // The offending id follows the colon, so callers that match on this code must allow for the
    // suffix.
    QTest::addRow("duplicate property")
        << QByteArray(R"({"targetProperties":[{"propertyId":"fat"},{"propertyId":"fat"}]})")
        << "duplicate_property:fat";
    // A name of blanks counts as empty, and `displayNameKey` steps in, itself trimmed to "Pop-up
    // base".
    QTest::addRow("blank name with key fallback")
        << QByteArray(R"({"displayName":"  ","displayNameKey":" Pop-up base "})") << "";
}

void TestReferenceProfileJson::profileReading()
{
    QFETCH(QByteArray, extra);
    QFETCH(QString, error);
    ReferenceProfile profile;
    const OperationStatus read = readReferenceProfileJson(profileObject(extra), &profile);
    QCOMPARE(read.ok, error.isEmpty());
    QCOMPARE(read.code, error);
    if (error.isEmpty())
        QVERIFY(!profile.displayName.isEmpty());
    // Looks for the key in the raw fixture bytes, so any new row that mentions `displayNameKey`
    // must also expect this name.
    if (extra.contains("displayNameKey"))
        QCOMPARE(profile.displayName, QStringLiteral("Pop-up base"));
}

void TestReferenceProfileJson::originAndProvenanceDefaults_data()
{
    // Both columns hold the numeric enum values, so reordering either enum changes what these rows
    // mean. The rows themselves show origin 1 for "UserCreated" and 2 for "Imported", and source
    // type 4 for "Legacy".
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("sourceType");

    QTest::addRow("no origin, starter source") << QByteArray(R"({"source":"starter"})") << 0 << 0;
    // With no origin given, the source text is matched by exact case: "starter" above yields 0,
    // "Starter" with the free id `my_profile` yields 1.
    QTest::addRow("no origin, Starter source, free id") << QByteArray(R"({"source":"Starter"})") << 1 << 1;
    // A reserved id also leads to origin 0, and it is recognised after trimming: " river " counts
    // as "river".
    QTest::addRow("no origin, reserved id") << QByteArray(R"({"profileId":" river "})") << 0 << 0;
    // An origin that is present but unknown is not treated as absent. Absent, with this free id,
    // would give 1; the misspelt word gives 0, and so does the number 2 below.
    QTest::addRow("origin imported lower case") << QByteArray(R"({"origin":"imported"})") << 0 << 0;
    QTest::addRow("origin Imported") << QByteArray(R"({"origin":"Imported"})") << 2 << 1;
    QTest::addRow("origin not a text") << QByteArray(R"({"origin":2})") << 0 << 0;
    QTest::addRow("provenance object kept")
        << QByteArray(R"({"origin":"UserCreated","provenance":{"sourceType":"Legacy"}})") << 1 << 4;
    // Once provenance is an object, its own type is used even when unknown: "legacy" gives 0, not
    // the 1 that would follow from the origin.
    QTest::addRow("provenance object with unknown type")
        << QByteArray(R"({"origin":"UserCreated","provenance":{"sourceType":"legacy"}})") << 1 << 0;
    // Anything but an object is ignored, and the source type is derived from the origin again.
    QTest::addRow("provenance not an object")
        << QByteArray(R"({"origin":"UserCreated","provenance":"Legacy"})") << 1 << 1;
}

void TestReferenceProfileJson::originAndProvenanceDefaults()
{
    QFETCH(QByteArray, extra);
    QFETCH(int, origin);
    QFETCH(int, sourceType);
    ReferenceProfile profile;
    const OperationStatus read = readReferenceProfileJson(profileObject(extra), &profile);
    QVERIFY2(read, qPrintable(read.message));
    QCOMPARE(int(profile.origin), origin);
    QCOMPARE(int(profile.provenance.sourceType), sourceType);
}

// The reader must leave the caller's profile untouched on failure, so callers can pass one that is
// already in use.
void TestReferenceProfileJson::failedReadLeavesOutputAlone()
{
    ReferenceProfile profile;
    // A marker value: any partial write before the schema check fails would replace or clear it.
    profile.profileId = QStringLiteral("kept");
    const OperationStatus read = readReferenceProfileJson(profileObject(R"({"schemaVersion":3})"), &profile);
    QVERIFY(!read);
    QCOMPARE(profile.profileId, QStringLiteral("kept"));
    QCOMPARE(read.code, QStringLiteral("unsupported_schema"));
    // A null output is reported as a failed status, even though the profile itself would read.
    QVERIFY(!readReferenceProfileJson(profileObject(), nullptr));
}

void TestReferenceProfileJson::tagsReadTrimmedAndWrittenSorted()
{
    ReferenceProfile profile;
    QVERIFY(readReferenceProfileJson(profileObject(R"({"tags":[" b","a","",7,"a"]})"), &profile));
    // " b" is trimmed, the empty text and the number 7 are dropped, and the repeated "a" stays.
    // Order is that of the document.
    QCOMPARE(profile.tags, (QStringList{"b", "a", "a"}));
    const QJsonArray written = writeReferenceProfileJson(profile).value("tags").toArray();
    QCOMPARE(written, QJsonArray::fromStringList({"a", "a", "b"}));
    // Sorting happens on a copy while writing; the profile passed in keeps its own order.
    QCOMPARE(profile.tags, (QStringList{"b", "a", "a"}));
}

// Fills nearly every field with a value unlike its default, so a key that is forgotten in the
// writer or the reader shows up as a mismatch.
void TestReferenceProfileJson::roundTripSortsTagsAndTargets()
{
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("my_profile");
    profile.displayName = QStringLiteral("Mine");
    profile.description = QStringLiteral("Winter mix");
    profile.profileCategory = QStringLiteral("custom");
    profile.version = 4;
    // The blanks are deliberate input: unlike tags and ids, the author text has to come back
    // untrimmed.
    profile.author = QStringLiteral(" User ");
    profile.source = QStringLiteral("user");
    profile.origin = ReferenceProfileOrigin::Imported;
    profile.archived = true;
    profile.tags = {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("a")};
    profile.provenance.sourceType = ReferenceProvenanceSourceType::ImportedFile;
    profile.provenance.sourceFileName = QStringLiteral("winter.json");
    profile.createdAt = QStringLiteral("2026-01-01T12:00:00Z");
    profile.modifiedAt = QStringLiteral("2026-01-02T12:00:00Z");
    // Metadata of profiles and targets isn't part of the stored form. It is set here so the
    // emptiness checks after reading have something to prove.
    profile.metadata.insert(QStringLiteral("memo"), 1);

    ReferenceTargetProperty fat;
    fat.propertyId = QStringLiteral("fat");
    fat.importance = ReferenceTargetImportance::Critical;
    fat.comparisonMode = ReferenceComparisonMode::PreferLower;
    fat.max = 0.1 + 0.2; // needs the shortest exact form to come back equal
    fat.tolerance = 0.05;
    fat.unitId = QStringLiteral("percent");
    fat.notes = QStringLiteral("keep low");
    fat.metadata.insert(QStringLiteral("memo"), 2);
    ReferenceTargetProperty buoyancy;
    buoyancy.propertyId = QStringLiteral("buoyancy");
    // Negative zero equals 0.0 in the check further down, so either sign passes there.
    buoyancy.min = -0.0;
    buoyancy.preferred = 55.5;
    buoyancy.unitId = QStringLiteral("score100");
    // Put in the opposite of alphabetical order, so that sorting by property id is visible:
    // buoyancy has to come back first.
    profile.targetProperties = {fat, buoyancy};

    // Going through real bytes, not just a QJsonObject, brings number formatting and parsing into
    // the test.
    const QByteArray bytes = QJsonDocument(writeReferenceProfileStore({profile})).toJson(QJsonDocument::Indented);
    QList<ReferenceProfile> read;
    QStringList notes;
    const OperationStatus stored = readReferenceProfileStore(parse(bytes), &read, &notes);
    QVERIFY2(stored, qPrintable(stored.message));
    // The lenient reader succeeds even when it drops entries, so success alone proves little; the
    // notes must be empty as well.
    QCOMPARE(notes, QStringList{});
    QCOMPARE(read.size(), 1);
    const ReferenceProfile &back = read.constFirst();

    QCOMPARE(back.tags, (QStringList{"a", "a", "b"}));
    QCOMPARE(back.targetProperties.size(), 2);
    QCOMPARE(back.targetProperties.at(0).propertyId, QStringLiteral("buoyancy"));
    QCOMPARE(back.targetProperties.at(1).propertyId, QStringLiteral("fat"));
    QVERIFY(back.metadata.isEmpty());
    QVERIFY(back.targetProperties.at(1).metadata.isEmpty());

    const ReferenceTargetProperty &f = back.targetProperties.at(1);
    QCOMPARE(f.importance, ReferenceTargetImportance::Critical);
    QCOMPARE(f.comparisonMode, ReferenceComparisonMode::PreferLower);
    // Compared with `==`, not with a margin: 0.1 + 0.2 is 0.30000000000000004, and a writer that
    // rounds to 0.3 must fail.
    QVERIFY(f.max && *f.max == 0.1 + 0.2);
    QVERIFY(!f.min && !f.preferred);
    QCOMPARE(f.tolerance, 0.05);
    QCOMPARE(f.unitId, QStringLiteral("percent"));
    QCOMPARE(f.notes, QStringLiteral("keep low"));
    const ReferenceTargetProperty &b = back.targetProperties.at(0);
    QVERIFY(b.min && *b.min == 0.0 && b.preferred && *b.preferred == 55.5 && !b.max);

    QCOMPARE(back.profileId, profile.profileId);
    QCOMPARE(back.displayName, profile.displayName);
    QCOMPARE(back.description, profile.description);
    QCOMPARE(back.profileCategory, profile.profileCategory);
    QCOMPARE(back.version, 4);
    QCOMPARE(back.author, QStringLiteral(" User "));
    QCOMPARE(back.source, profile.source);
    QCOMPARE(back.origin, ReferenceProfileOrigin::Imported);
    QCOMPARE(back.archived, true);
    QCOMPARE(back.provenance.sourceType, ReferenceProvenanceSourceType::ImportedFile);
    QCOMPARE(back.provenance.sourceFileName, QStringLiteral("winter.json"));
    QCOMPARE(back.createdAt, profile.createdAt);
    QCOMPARE(back.modifiedAt, profile.modifiedAt);

    // Written again, the document is byte-identical: the form is canonical.
    QCOMPARE(QJsonDocument(writeReferenceProfileStore(read)).toJson(QJsonDocument::Indented), bytes);
    // The line break and four spaces are QJsonDocument's indented layout for a key at the top
    // level.
    QVERIFY(bytes.contains("\n    \"profiles\""));
}

void TestReferenceProfileJson::writtenFormOmitsEmptyTexts()
{
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("p");
    ReferenceTargetProperty t;
    t.propertyId = QStringLiteral("fat");
    profile.targetProperties = {t};
    const QJsonObject object = writeReferenceProfileJson(profile);
    // QJsonObject returns its keys sorted, hence the alphabetical list. `displayName` is present
    // though never set, while empty description, author, source, tags and time stamps leave no key
    // at all.
    QCOMPARE(object.keys(), (QStringList{"archived", "displayName", "origin", "profileCategory", "profileId",
                                         "provenance", "schemaVersion", "targetProperties", "version"}));
    QCOMPARE(object.value("provenance").toObject().keys(), QStringList{"sourceType"});
    const QJsonObject target = object.value("targetProperties").toArray().at(0).toObject();
    QCOMPARE(target.keys(), (QStringList{"comparisonMode", "importance", "propertyId", "targetRange", "tolerance",
                                         "unitId"}));
    // The range object is written even with no bound set, so the key is always there for this
    // target, just empty.
    QVERIFY(target.value("targetRange").toObject().isEmpty());
    // Checks the number's text: a plain 1, not 1.0. The comma can be relied on because
    // `targetProperties` sorts after `schemaVersion`.
    QVERIFY(QJsonDocument(object).toJson(QJsonDocument::Compact).contains("\"schemaVersion\":1,"));
}

void TestReferenceProfileJson::lenientStoreNotes()
{
    // One good entry followed by four that fail in different ways. Entry 4 shows that reading goes
    // on to the end after each failure.
    const QJsonObject document = parse(R"({"schemaVersion":1,"profiles":[
        {"profileId":"mine","displayName":"Mine"},
        5,
        {"profileId":"balanced","displayName":"Own balanced","origin":"UserCreated"},
        {"profileId":"mine","displayName":"Mine again"},
        {"profileId":"Bad","displayName":"Bad"}
    ]})");
    QList<ReferenceProfile> profiles;
    QStringList notes;
    QVERIFY(readReferenceProfileStore(document, &profiles, &notes));
    QCOMPARE(profiles.size(), 1);
    QCOMPARE(profiles.constFirst().displayName, QStringLiteral("Mine"));
    // Indexes count from zero over the raw array, so the 5 that isn't an object still takes number
    // 1. A reserved id is refused even when the entry claims "UserCreated", and for a repeated id
    // the first one wins.
    QCOMPARE(notes, (QStringList{"entry_1:not_object", "entry_2:builtin_collision:balanced",
                                 "entry_3:duplicate_id:mine", "entry_4:invalid_profile_id"}));

    // Same document, same list: the strict reader stops at entry 1. The list still has size 1
    // because it was replaced by what was read before the failure; appending would have made it 2.
    const OperationStatus strict = readReferenceProfileStoreStrict(document, &profiles);
    QVERIFY(!strict);
    QCOMPARE(strict.code, QStringLiteral("invalid_profile_entry"));
    QCOMPARE(profiles.size(), 1);
}

void TestReferenceProfileJson::strictStoreFailures_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("readBefore");

    // Neither reserved nor repeated ids are checked in strict reading, so both entries arrive. A
    // caller that needs unique ids has to see to that itself.
    QTest::addRow("all good, reserved and repeated ids allowed")
        << QByteArray(R"({"profiles":[{"profileId":"balanced","displayName":"B"},{"profileId":"balanced","displayName":"B"}]})")
        << "" << 2;
    // The failure carries the code of the profile's own check, and the first profile stays in the
    // list. Output is therefore not all-or-nothing, unlike reading a single profile.
    QTest::addRow("bad profile fails with its code")
        << QByteArray(R"({"profiles":[{"profileId":"a","displayName":"A"},{"profileId":"b","displayName":""}]})")
        << "empty_display_name" << 1;
    // The lenient reader refuses the same shape with `no_profile_list`; the strict one succeeds
    // with nothing.
    QTest::addRow("profiles not an array reads as empty") << QByteArray(R"({"profiles":{}})") << "" << 0;
}

void TestReferenceProfileJson::strictStoreFailures()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QFETCH(int, readBefore);
    QList<ReferenceProfile> profiles;
    const OperationStatus read = readReferenceProfileStoreStrict(parse(json), &profiles);
    QCOMPARE(read.ok, error.isEmpty());
    QCOMPARE(read.code, error);
    QCOMPARE(profiles.size(), readBefore);
}

void TestReferenceProfileJson::emptyStoreRoundTrip()
{
    const QJsonObject document = writeReferenceProfileStore({});
    QCOMPARE(document.value("schemaVersion").toInt(), 1);
    // The list has to be written even when empty, or the lenient reader would refuse the store it
    // gets back.
    QVERIFY(document.value("profiles").isArray());
    QVERIFY(document.value("profiles").toArray().isEmpty());
    // Both outputs start with stale content, to prove that reading replaces them instead of adding
    // to them.
    QList<ReferenceProfile> profiles{ReferenceProfile()};
    QStringList notes{QStringLiteral("stale")};
    QVERIFY(readReferenceProfileStore(document, &profiles, &notes));
    QVERIFY(profiles.isEmpty());
    QVERIFY(notes.isEmpty());
    QVERIFY(!readReferenceProfileStore(document, nullptr));
}

void TestReferenceProfileJson::storeSchemaVersion_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    // A store with no version is taken as version 1.
    QTest::addRow("missing") << QByteArray(R"({"profiles":[]})") << true;
    QTest::addRow("one") << QByteArray(R"({"schemaVersion":1,"profiles":[]})") << true;
    QTest::addRow("two") << QByteArray(R"({"schemaVersion":2,"profiles":[]})") << false;
    // The list is missing too, yet the expected code is `unsupported_schema`: the version is
    // checked before the list.
    QTest::addRow("zero") << QByteArray(R"({"schemaVersion":0})") << false;
}

void TestReferenceProfileJson::storeWithoutItsListIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    // Read as no profiles, another store's file in the store's place would be saved over.
    QTest::addRow("schema version only") << QByteArray(R"({"schemaVersion":1})");
    // The version is a valid 1 here, so the absent list is the only thing that tells this file
    // from a profile store.
    QTest::addRow("the settings file") << QByteArray(R"({"schemaVersion":1,"settings":{"theme":"light"}})");
    QTest::addRow("profiles not a list") << QByteArray(R"({"schemaVersion":1,"profiles":{"mine":{}}})");
}

void TestReferenceProfileJson::storeWithoutItsListIsRefused()
{
    QFETCH(QByteArray, json);
    QList<ReferenceProfile> profiles;
    const OperationStatus read = readReferenceProfileStore(parse(json), &profiles);
    QVERIFY(!read);
    QCOMPARE(read.code, QStringLiteral("no_profile_list"));
}

void TestReferenceProfileJson::storeSchemaVersion()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QList<ReferenceProfile> profiles;
    // Both calls finish before the loop body starts, and they share one list; that does no harm,
    // as only the statuses are examined.
    for (const OperationStatus &read :
         {readReferenceProfileStore(parse(json), &profiles), readReferenceProfileStoreStrict(parse(json), &profiles)}) {
        QCOMPARE(read.ok, ok);
        QCOMPARE(read.code, ok ? QString() : QStringLiteral("unsupported_schema"));
    }
}

// Runs the slots under a QCoreApplication, so no display is needed. The `.moc` include that
// follows is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestReferenceProfileJson)
#include "TestReferenceProfileJson.moc"
