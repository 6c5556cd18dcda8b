/*
 * Covers how a choice of reference profile is remembered and later compared with the profile as it
 * is now. A profile is reduced to a canonical text, that text to a fingerprint, and a selection
 * stores the fingerprint next to the profile's id and version; `fingerprintState` then compares
 * the stored value with a fresh one. One example profile and its known fingerprint serve as the
 * common reference for these tests. Further tests cover the selection's JSON form, in which
 * unknown metadata keys must survive, and the snapshot of the targets kept in that metadata. Only
 * the test that creates a new selection touches global state: it installs a clock and removes it
 * again.
 */
#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileJson.h"
#include "core/ReferenceProfileSelection.h"
#include "platform/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <limits>

namespace {

// The worked example: balanced, version 3, category Boilie, one protein target.
ReferenceProfile exampleProfile()
{
    // `kExampleFingerprint` depends on these values: changing the id, version, category or any
    // field set on the target makes it wrong. Only the display name is free to change.
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("balanced");
    profile.displayName = QStringLiteral("Balanced");
    profile.version = 3;
    profile.profileCategory = QStringLiteral("Boilie");
    ReferenceTargetProperty protein;
    protein.propertyId = QStringLiteral("protein");
    protein.importance = ReferenceTargetImportance::High;
    protein.comparisonMode = ReferenceComparisonMode::Range;
    protein.unitId = QStringLiteral("percent");
    protein.tolerance = 1.5;
    protein.min = 14.0;
    protein.max = 18.0;
    profile.targetProperties = {protein};
    return profile;
}

// A second target with just an upper bound. It gives the fingerprint tests something to swap with
// protein, and leaves two bounds unset.
ReferenceTargetProperty fatTarget()
{
    ReferenceTargetProperty fat;
    fat.propertyId = QStringLiteral("fat");
    fat.unitId = QStringLiteral("percent");
    fat.max = 9.0;
    return fat;
}

// A text that doesn't parse yields an empty object without any message, so a mistyped fixture
// shows up as a selection with default values.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Written out as a literal instead of computed, so a change to the canonical text or the hashing
// can't go unnoticed. Such a change would make stored fingerprints differ from new ones, and
// unchanged profiles would be reported as updated.
const QString kExampleFingerprint = QStringLiteral("9c703a3b718a9ce60260c048b259c41208d2ea2f");

} // namespace

// Expected states are passed as plain integers and compared after a cast, so the order of the two
// enums is part of what is tested.
class TestReferenceProfileSelection : public QObject
{
    Q_OBJECT

private slots:
    void fingerprintOfExample();
    void fingerprintChanges_data();
    void fingerprintChanges();

    void enumerationTexts_data();
    void enumerationTexts();

    void readSelection_data();
    void readSelection();
    void writeSelection_data();
    void writeSelection();
    void metadataRoundTripsUnknownKeys();

    void fingerprintState_data();
    void fingerprintState();

    void newSelectionCarriesSnapshot();
    void snapshotKeepsOtherMetadata();
};

void TestReferenceProfileSelection::fingerprintOfExample()
{
    const ReferenceProfile profile = exampleProfile();
    // The ASCII unit separator goes between fields, so that neighbouring values can't run
    // together: "1" and "23" stay distinct from "12" and "3".
    const QChar us(0x1F);
    // Three fields for the profile, then eight per target: id, importance, mode, unit, tolerance,
    // minimum, maximum and preferred value. The category arrives as "Boilie" and is lower-cased,
    // numbers have six decimals, and an unset bound is a dash.
    const QString expectedText = QStringList{QStringLiteral("balanced"), QStringLiteral("3"), QStringLiteral("boilie"),
                                             QStringLiteral("protein"), QStringLiteral("high"), QStringLiteral("range"),
                                             QStringLiteral("percent"), QStringLiteral("1.500000"),
                                             QStringLiteral("14.000000"), QStringLiteral("18.000000"),
                                             QStringLiteral("-")}
                                     .join(us);
    QCOMPARE(referenceProfileCanonicalText(profile), expectedText);
    QCOMPARE(referenceProfileFingerprint(profile), kExampleFingerprint);

    ReferenceProfile empty = profile;
    empty.targetProperties.clear();
    // Without targets just the three profile fields remain; a trailing separator would make this
    // 4.
    QCOMPARE(referenceProfileCanonicalText(empty).split(us).size(), 3);
}

void TestReferenceProfileSelection::fingerprintChanges_data()
{
    // `change` picks a case of the switch in `fingerprintChanges`, so a new row needs a new case
    // there. A number with no case would compare two equal profiles.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("changes");

    // Six decimals are the resolution: 14.0000004 rounds to 14.000000 and is no change, while
    // 14.000001 in the next row alters the last digit.
    QTest::addRow("min 14.0000004 prints as 14.000000") << 0 << false;
    QTest::addRow("min 14.000001") << 1 << true;
    QTest::addRow("display name, tags and notes") << 2 << false;
    QTest::addRow("version number") << 3 << true;
    QTest::addRow("category") << 4 << true;
    // Targets enter in list order and aren't sorted first, so the same targets in another order
    // count as a different profile.
    QTest::addRow("target order") << 5 << true;
    QTest::addRow("unit id") << 6 << true;
    QTest::addRow("upper-case id, category, property and unit") << 7 << false;
    QTest::addRow("infinite maximum reads as unset") << 8 << false;
    QTest::addRow("archived, origin and metadata") << 9 << false;
    QTest::addRow("preferred value added") << 10 << true;
}

void TestReferenceProfileSelection::fingerprintChanges()
{
    QFETCH(int, change);
    QFETCH(bool, changes);

    ReferenceProfile before = exampleProfile();
    // Two targets are needed: one alone couldn't be swapped, and the infinity case works on the
    // second.
    before.targetProperties.append(fatTarget());
    ReferenceProfile after = before;
    // Non-const access detaches the copy's list from the one it shares with `before`, so edits
    // through this reference don't reach `before`.
    ReferenceTargetProperty &protein = after.targetProperties[0];
    switch (change) {
    case 0:
        protein.min = 14.0000004;
        break;
    case 1:
        protein.min = 14.000001;
        break;
    // Texts meant for people are left out of the fingerprint, so renaming or annotating a profile
    // doesn't make existing selections look outdated.
    case 2:
        after.displayName = QStringLiteral("Something else");
        after.tags = {QStringLiteral("winter")};
        protein.notes = QStringLiteral("A note");
        after.description = QStringLiteral("Changed");
        break;
    case 3:
        after.version = 4;
        break;
    case 4:
        after.profileCategory = QStringLiteral("popup");
        break;
    case 5:
        after.targetProperties.swapItemsAt(0, 1);
        break;
    case 6:
        protein.unitId = QStringLiteral("score01");
        break;
    // Id, category, property and unit are all lower-cased in the canonical text, so none of these
    // spellings counts as a change.
    case 7:
        after.profileId = QStringLiteral("Balanced");
        after.profileCategory = QStringLiteral("BOILIE");
        protein.propertyId = QStringLiteral("Protein");
        protein.unitId = QStringLiteral("PERCENT");
        break;
    case 8:
        // Here `before` changes too. Left at 9.0, it would differ from infinity simply because a
        // bound was lost; cleared, it shows that infinite and unset give the same text.
        before.targetProperties[1].max.reset();
        after.targetProperties[1].max = std::numeric_limits<double>::infinity();
        break;
    case 9:
        after.archived = true;
        after.origin = ReferenceProfileOrigin::UserCreated;
        after.metadata.insert(QStringLiteral("k"), 1);
        protein.metadata.insert(QStringLiteral("k"), 2);
        break;
    case 10:
        // Turns the last protein field from a dash into 16.000000.
        protein.preferred = 16.0;
        break;
    }
    const QString a = referenceProfileFingerprint(before);
    const QString b = referenceProfileFingerprint(after);
    // Guards against two empty results, which would pass every row that expects no change.
    QCOMPARE(a.size(), 40);
    QVERIFY2((a != b) == changes, qPrintable(referenceProfileCanonicalText(after)));
}

void TestReferenceProfileSelection::enumerationTexts_data()
{
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sourceText");
    QTest::addColumn<int>("source");

    // Blanks and case are ignored on reading: "ACTIVE " gives 1 and " Imported" gives 2.
    QTest::addRow("upper case with blank") << "ACTIVE " << 1 << " Imported" << 2;
    QTest::addRow("persisted texts") << "profile_updated" << 3 << "legacy_environment" << 4;
    QTest::addRow("none and user_selected") << "none" << 0 << "user_selected" << 0;
    // Unknown words fall back to 0, exactly like an empty text, and there is no error to tell the
    // two apart.
    QTest::addRow("unknown words") << "retired" << 0 << "wizard" << 0;
    QTest::addRow("empty") << "" << 0 << "" << 0;
}

void TestReferenceProfileSelection::enumerationTexts()
{
    QFETCH(QString, statusText);
    QFETCH(int, status);
    QFETCH(QString, sourceText);
    QFETCH(int, source);
    QCOMPARE(int(parseReferenceSelectionStatus(statusText)), status);
    QCOMPARE(int(parseReferenceSelectionSource(sourceText)), source);
    // Values outside the enum must still give a text that can be stored. Both names fall back to
    // that of value 0, so they read back as the defaults. These two checks don't depend on the
    // row.
    QCOMPARE(referenceSelectionStatusName(static_cast<ReferenceSelectionStatus>(9)), QStringLiteral("none"));
    QCOMPARE(referenceSelectionSourceName(static_cast<ReferenceSelectionSource>(-1)), QStringLiteral("user_selected"));
}

void TestReferenceProfileSelection::readSelection_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("hasSelection");
    QTest::addColumn<int>("metadataKeys");

    // An id with no status is read as status 4, legacy, and the source defaults to 0.
    QTest::addRow("id without status is legacy") << QByteArray(R"({"profileId":"balanced"})") << "balanced" << 4 << 0
                                                  << "" << true << 0;
    QTest::addRow("status trimmed and lower-cased")
        << QByteArray(R"({"profileId":" river ","status":"ACTIVE ","source":"suggested_accepted"})") << "river" << 1
        << 1 << "" << true << 0;
    // "gone" parses to none, and none together with an id becomes legacy, so an id is never left
    // with status 0 here.
    QTest::addRow("unknown status with id becomes legacy")
        << QByteArray(R"({"profileId":"river","status":"gone"})") << "river" << 4 << 0 << "" << true << 0;
    // The status is kept as read, but without an id there is no selection: `hasSelection` needs
    // more than an active status.
    QTest::addRow("empty id with status") << QByteArray(R"({"profileId":"","status":"active"})") << "" << 1 << 0 << ""
                                          << false << 0;
    // The version is a text field; the number 3 isn't converted but reads as empty. The next row
    // shows that a text is kept as it is, blank included, although id and status are trimmed.
    QTest::addRow("version stored as a number reads empty")
        << QByteArray(R"({"profileId":"river","status":"active","selectedProfileVersion":3})") << "river" << 1 << 0
        << "" << true << 0;
    QTest::addRow("version text kept untrimmed")
        << QByteArray(R"({"profileId":"river","status":"active","selectedProfileVersion":" 3"})") << "river" << 1 << 0
        << " 3" << true << 0;
    QTest::addRow("metadata array ignored")
        << QByteArray(R"({"profileId":"river","status":"active","metadata":[1,2]})") << "river" << 1 << 0 << ""
        << true << 0;
    QTest::addRow("metadata string ignored")
        << QByteArray(R"({"profileId":"river","status":"active","metadata":"x"})") << "river" << 1 << 0 << "" << true
        << 0;
    // Only top-level keys are counted, so `a` and `b` make 2 however deep `b` goes. With no status
    // given, the result is legacy as well.
    QTest::addRow("metadata object read") << QByteArray(R"({"profileId":"river","metadata":{"a":1,"b":{"c":[1]}}})")
                                          << "river" << 4 << 0 << "" << true << 2;
    QTest::addRow("empty object") << QByteArray("{}") << "" << 0 << 0 << "" << false << 0;
    // An id of the wrong type is treated like an empty one, leaving status 1 without a selection.
    QTest::addRow("id of the wrong type") << QByteArray(R"({"profileId":7,"status":"active"})") << "" << 1 << 0 << ""
                                          << false << 0;
}

void TestReferenceProfileSelection::readSelection()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, profileId);
    QFETCH(int, status);
    QFETCH(int, source);
    QFETCH(QString, version);
    QFETCH(bool, hasSelection);
    QFETCH(int, metadataKeys);

    const ReferenceProfileSelection selection = readReferenceProfileSelectionJson(parse(json.constData()));
    QCOMPARE(selection.profileId, profileId);
    QCOMPARE(int(selection.status), status);
    QCOMPARE(int(selection.source), source);
    QCOMPARE(selection.selectedProfileVersion, version);
    QCOMPARE(selection.hasSelection(), hasSelection);
    QCOMPARE(selection.metadata.size(), metadataKeys);
}

void TestReferenceProfileSelection::writeSelection_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("written");

    // Writing isn't a plain echo: the legacy status and default source worked out while reading
    // are now spelled out, so the next read finds them explicitly.
    QTest::addRow("legacy id only") << QByteArray(R"({"profileId":"balanced"})")
                                    << QByteArray(R"({"profileId":"balanced","source":"user_selected","status":"legacy"})");
    QTest::addRow("default writes nothing") << QByteArray("{}") << QByteArray("{}");
    // The status alone is enough to have the object written, with its empty id. Only a selection
    // with nothing set, as above, gives `{}`.
    QTest::addRow("empty id with status still written")
        << QByteArray(R"({"profileId":"","status":"active"})")
        << QByteArray(R"({"profileId":"","source":"user_selected","status":"active"})");
    // `modifiedUtc` is stored as an empty text and disappears, while the id, source and status are
    // written regardless.
    QTest::addRow("texts only when not empty")
        << QByteArray(R"({"profileId":"x","status":"active","selectedUtc":"2025-03-01T09:30:00Z","modifiedUtc":""})")
        << QByteArray(R"({"profileId":"x","selectedUtc":"2025-03-01T09:30:00Z","source":"user_selected","status":"active"})");
    QTest::addRow("empty metadata not written")
        << QByteArray(R"({"profileId":"x","status":"active","metadata":{}})")
        << QByteArray(R"({"profileId":"x","source":"user_selected","status":"active"})");
}

void TestReferenceProfileSelection::writeSelection()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, written);
    const ReferenceProfileSelection selection = readReferenceProfileSelectionJson(parse(stored.constData()));
    // Compared as objects, so the order of keys in the fixtures doesn't matter.
    QCOMPARE(writeReferenceProfileSelectionJson(selection), parse(written.constData()));

    ReferenceProfileSelection none;
    QCOMPARE(writeReferenceProfileSelectionJson(none), QJsonObject());
}

void TestReferenceProfileSelection::metadataRoundTripsUnknownKeys()
{
    // `futureKey` stands for data this code knows nothing about. It mixes nesting, a fraction, a
    // boolean and null, because metadata passes through variants on the way and each kind of value
    // has to come back as it was.
    const QJsonObject stored = parse(R"({"profileId":"balanced","status":"profile_updated","source":"imported",
        "selectedProfileVersion":"3","selectedProfileFingerprint":"9c703a3b718a9ce60260c048b259c41208d2ea2f",
        "selectedUtc":"2025-03-01T09:30:00Z","modifiedUtc":"2025-03-02T10:00:00Z",
        "metadata":{"referenceProfileChangeHistory":[{"kind":"acknowledged","at":"2025-03-02T10:00:00Z"}],
                    "futureKey":{"nested":[1,2.5,"x",true,null]},"schemaVersion":1}})");
    const ReferenceProfileSelection selection = readReferenceProfileSelectionJson(stored);
    // Equality with the whole stored object means that nothing may be lost, added or normalised
    // when all fields are filled in.
    QCOMPARE(writeReferenceProfileSelectionJson(selection), stored);
}

void TestReferenceProfileSelection::fingerprintState_data()
{
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<bool>("withProfile");
    QTest::addColumn<int>("expected");

    const QString upper = kExampleFingerprint.toUpper();
    // Status 1 and a matching fingerprint don't help: with no id the state is 0. The next row
    // shows the same for an id whose status is none.
    QTest::addRow("no selection") << "" << 1 << kExampleFingerprint << true << 0;
    QTest::addRow("status none") << "balanced" << 0 << kExampleFingerprint << true << 0;
    // The profile is looked at before the fingerprint. Both are missing here, and the answer is 2
    // for the profile, not the 4 that a missing fingerprint gives below.
    QTest::addRow("missing profile even without fingerprint") << "balanced" << 1 << "" << false << 2;
    QTest::addRow("no stored fingerprint") << "balanced" << 1 << "" << true << 4;
    // The stored status is 4, yet the answer is 1: beyond none, the state comes from the
    // comparison, not from what was saved.
    QTest::addRow("same fingerprint") << "balanced" << 4 << kExampleFingerprint << true << 1;
    // Fingerprints are compared by exact case, so the same digits in upper case count as an
    // updated profile.
    QTest::addRow("upper-case fingerprint is an update") << "balanced" << 1 << upper << true << 3;
    QTest::addRow("other fingerprint") << "balanced" << 1 << QString(40, QLatin1Char('0')) << true << 3;
}

void TestReferenceProfileSelection::fingerprintState()
{
    QFETCH(QString, profileId);
    QFETCH(int, status);
    QFETCH(QString, fingerprint);
    QFETCH(bool, withProfile);
    QFETCH(int, expected);

    ReferenceProfileSelection selection;
    selection.profileId = profileId;
    selection.status = static_cast<ReferenceSelectionStatus>(status);
    selection.selectedProfileFingerprint = fingerprint;
    const ReferenceProfile profile = exampleProfile();
    // A null pointer is how the caller says that the selected profile no longer exists.
    QCOMPARE(int(selection.fingerprintState(withProfile ? &profile : nullptr)), expected);
}

void TestReferenceProfileSelection::newSelectionCarriesSnapshot()
{
    ManualClock clock;
    clock.setUtcBase(QDateTime(QDate(2025, 3, 1), QTime(9, 30, 0), Qt::UTC));
    // Replaces the clock for the whole process, so that the time stamps below are known in
    // advance.
    Clock::setInstance(&clock);

    ReferenceProfile profile = exampleProfile();
    // The blanks separate two rules: the id is trimmed in the selection and its snapshot, while
    // the display name is copied with its blanks.
    profile.profileId = QStringLiteral(" balanced ");
    profile.displayName = QStringLiteral(" Balanced ");
    const ReferenceProfileSelection selection =
        makeReferenceProfileSelection(profile, ReferenceSelectionSource::SuggestedAccepted);
    // Has to come before the first QCOMPARE. A failing one returns from the function at once,
    // which would leave the global pointer aimed at a destroyed local clock.
    Clock::setInstance(nullptr);

    QCOMPARE(selection.profileId, QStringLiteral("balanced"));
    QCOMPARE(selection.status, ReferenceSelectionStatus::Active);
    QCOMPARE(selection.source, ReferenceSelectionSource::SuggestedAccepted);
    QCOMPARE(selection.selectedProfileVersion, QStringLiteral("3"));
    // Holds although the profile still has " balanced " as its id, as both sides are computed from
    // this same profile.
    QCOMPARE(selection.selectedProfileFingerprint, referenceProfileFingerprint(profile));
    QCOMPARE(selection.selectedUtc, QStringLiteral("2025-03-01T09:30:00Z"));
    // A new selection starts with both stamps equal; the clock stands at 09:30:00 and the text is
    // UTC in whole seconds.
    QCOMPARE(selection.modifiedUtc, selection.selectedUtc);
    QCOMPARE(selection.fingerprintState(&profile), ReferenceSelectionStatus::Active);

    // The map returns its keys sorted, so this also proves that exactly these four are present.
    QCOMPARE(selection.metadata.keys(),
             (QStringList{QStringLiteral("schemaVersion"), QStringLiteral("snapshotProfileId"),
                          QStringLiteral("targetSnapshot"), QStringLiteral("targetSnapshotDisplayName")}));
    QCOMPARE(selection.metadata.value(QStringLiteral("snapshotProfileId")).toString(), QStringLiteral("balanced"));
    QCOMPARE(selection.metadata.value(QStringLiteral("targetSnapshotDisplayName")).toString(),
             QStringLiteral(" Balanced "));
    QCOMPARE(selection.metadata.value(QStringLiteral("schemaVersion")).toInt(), 1);
    const QVariantList targets = selection.metadata.value(QStringLiteral("targetSnapshot")).toList();
    QCOMPARE(targets.size(), 1);
    // The snapshot holds targets as variant maps. Turned back into JSON, each must equal what the
    // target writer produces, so one format serves both places.
    QCOMPARE(QJsonObject::fromVariantMap(targets.first().toMap()),
             writeReferenceTargetJson(profile.targetProperties.first()));

    // Written and read back, the snapshot survives unchanged.
    const ReferenceProfileSelection read =
        readReferenceProfileSelectionJson(writeReferenceProfileSelectionJson(selection));
    // Comparing the written forms covers every stored field, metadata included, without a
    // field-by-field check.
    QCOMPARE(writeReferenceProfileSelectionJson(read), writeReferenceProfileSelectionJson(selection));
    QCOMPARE(read.fingerprintState(&profile), ReferenceSelectionStatus::Active);
}

void TestReferenceProfileSelection::snapshotKeepsOtherMetadata()
{
    ReferenceProfile profile = exampleProfile();
    // With no targets the snapshot must be written as an empty list, not skipped, or the old one
    // would stay behind.
    profile.targetProperties.clear();
    ReferenceProfileSelection selection;
    selection.metadata.insert(QStringLiteral("referenceProfileChangeHistory"), QVariantList{QStringLiteral("x")});
    // An outdated snapshot that has to be replaced, not extended.
    selection.metadata.insert(QStringLiteral("targetSnapshot"), QVariantList{1, 2});
    writeTargetSnapshotJson(selection, profile);
    // The history key plus the four snapshot keys. `targetSnapshot` was there before and is
    // overwritten, so it isn't counted twice.
    QCOMPARE(selection.metadata.size(), 5);
    QVERIFY(selection.metadata.value(QStringLiteral("targetSnapshot")).toList().isEmpty());
    QCOMPARE(selection.metadata.value(QStringLiteral("referenceProfileChangeHistory")).toList().size(), 1);
}

// Like the JSON tests, this runs without a display and needs the `.moc` include below for the
// class defined here.
QTEST_GUILESS_MAIN(TestReferenceProfileSelection)
#include "TestReferenceProfileSelection.moc"
