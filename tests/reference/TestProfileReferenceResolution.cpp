/*
 * Checks how a recipe's stored reference profile is judged: first the target snapshot in its
 * metadata, then the stored id and fingerprint against the profile from the library. Snapshots are
 * written as JSON and turned into the variant map that the readers take. inspectTargetSnapshot
 * reports usability, errors, warnings, issues and targets, while hasUsableTargetSnapshot gives a
 * quick answer without checking entries. resolveProfileReference combines the snapshot with id,
 * archive flag and fingerprint into a single state, which the tests compare by name.
 */
#include "reference/ProfileReferenceResolution.h"

#include "core/ReferenceProfileSelection.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

/** Selection metadata written as JSON, the way recipe files hold it. */
QVariantMap metadataFrom(const char *json)
{
    // JSON that fails to parse becomes an empty map without any message, so a typo in a row looks
    // like metadata without a snapshot.
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

// Profiles with the same id but another protein minimum get different fingerprints, which is how
// the resolution test makes a stale one. The single target also gives the snapshot writer
// something to store.
ReferenceProfile profile(const QString &id, double proteinMin)
{
    ReferenceProfile p;
    p.profileId = id;
    p.displayName = id;
    ReferenceTargetProperty protein;
    protein.propertyId = QStringLiteral("protein");
    protein.min = proteinMin;
    p.targetProperties = {protein};
    return p;
}

} // namespace

// The class has no members, so each test and each row starts from its own local data.
class TestProfileReferenceResolution : public QObject
{
    Q_OBJECT
private slots:
    void inspection_data();
    void inspection();
    void plainReaderKeepsFirstOfDuplicates();
    void usableSnapshot_data();
    void usableSnapshot();
    void resolution_data();
    void resolution();
    void stateNames();
};

void TestProfileReferenceResolution::inspection_data()
{
    QTest::addColumn<QByteArray>("metadata");
    QTest::addColumn<QString>("selectionId");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("issueCodes");
    QTest::addColumn<QStringList>("targetIds");

    // A missing key is an error, while the empty or unreadable list in the next rows is only a
    // warning and stays usable. Neither adds an issue: issueCodes stays empty for findings about
    // the snapshot as a whole being missing or empty.
    QTest::addRow("no snapshot") << QByteArray("{}") << "balanced" << false
                                 << QStringList{"missing_target_snapshot"} << QStringList{} << QStringList{}
                                 << QStringList{};
    QTest::addRow("empty list") << QByteArray(R"({"targetSnapshot":[]})") << "balanced" << true << QStringList{}
                                << QStringList{"empty_target_snapshot"} << QStringList{} << QStringList{};
    QTest::addRow("not a list") << QByteArray(R"({"targetSnapshot":"protein"})") << "balanced" << true
                                << QStringList{} << QStringList{"empty_target_snapshot"} << QStringList{}
                                << QStringList{};
    QTest::addRow("good snapshot")
        << QByteArray(R"({"schemaVersion":1,"snapshotProfileId":"balanced","targetSnapshot":[
                          {"propertyId":"protein","targetRange":{"min":12}},
                          {"propertyId":"fat","targetRange":{"max":9}}]})")
        << "balanced" << true << QStringList{} << QStringList{} << QStringList{} << QStringList{"protein", "fat"};
    // The first entry is kept and the second dropped. The finding is listed as a warning, yet it
    // makes the snapshot unusable, so usable cannot be derived from an empty error list.
    QTest::addRow("duplicate property")
        << QByteArray(R"({"targetSnapshot":[{"propertyId":"protein","targetRange":{"min":12}},
                                            {"propertyId":"protein","targetRange":{"min":20}}]})")
        << "balanced" << false << QStringList{} << QStringList{"duplicate:protein"}
        << QStringList{"duplicate:protein"} << QStringList{"protein"};
    // One warning per bad entry, repeats included, and the good entry after them is still read.
    QTest::addRow("number and empty entry stay usable")
        << QByteArray(R"({"targetSnapshot":[5,{},{"propertyId":"fat","targetRange":{"max":9}}]})") << "balanced"
        << true << QStringList{} << QStringList{"empty_snapshot_entry", "empty_snapshot_entry"}
        << QStringList{"empty_snapshot_entry", "empty_snapshot_entry"} << QStringList{"fat"};
    // The fat entry is dropped for its negative tolerance. An entry with no range or tolerance at
    // all is kept, as the rows with only a propertyId show.
    QTest::addRow("unreadable tolerance stays usable")
        << QByteArray(R"({"targetSnapshot":[{"propertyId":"fat","tolerance":-1},
                                            {"propertyId":"protein","targetRange":{"min":12}}]})")
        << "balanced" << true << QStringList{} << QStringList{"invalid_tolerance"}
        << QStringList{"invalid_tolerance"} << QStringList{"protein"};
    // Ids are case-sensitive, so "Protein" is refused. That leaves no targets and adds the
    // empty_target_snapshot warning, which again does not appear among the issues.
    QTest::addRow("invalid property id")
        << QByteArray(R"({"targetSnapshot":[{"propertyId":"Protein","targetRange":{"min":12}}]})") << "balanced"
        << false << QStringList{} << QStringList{"invalid_property_id", "empty_target_snapshot"}
        << QStringList{"invalid_property_id"} << QStringList{};
    // A well-formed but unknown id stays in the targets. The error text carries the id as a
    // suffix, while the issue code stays bare.
    QTest::addRow("unsupported property")
        << QByteArray(R"({"targetSnapshot":[{"propertyId":"sweetness","targetRange":{"min":1}}]})") << "balanced"
        << false << QStringList{"unsupported_property:sweetness"} << QStringList{}
        << QStringList{"unsupported_property"} << QStringList{"sweetness"};
    // The entries are still read under an unknown schema, but the snapshot as a whole is refused.
    QTest::addRow("schema 2") << QByteArray(R"({"schemaVersion":2,"targetSnapshot":[{"propertyId":"fat"}]})")
                              << "balanced" << false << QStringList{"unsupported_schema"} << QStringList{}
                              << QStringList{"unsupported_schema"} << QStringList{"fat"};
    // Both ids are trimmed before they are compared, so " balanced " and " balanced" count as the
    // same profile.
    QTest::addRow("ids differing by blanks")
        << QByteArray(R"({"snapshotProfileId":" balanced ","targetSnapshot":[{"propertyId":"fat"}]})")
        << " balanced" << true << QStringList{} << QStringList{} << QStringList{} << QStringList{"fat"};
    QTest::addRow("other profile's snapshot")
        << QByteArray(R"({"snapshotProfileId":"cold_water","targetSnapshot":[{"propertyId":"fat"}]})") << "balanced"
        << false << QStringList{"snapshot_profile_id_mismatch"} << QStringList{}
        << QStringList{"snapshot_profile_id_mismatch"} << QStringList{"fat"};
    // With no selection id there is nothing to compare, so the foreign snapshot id that fails in
    // the row above passes here.
    QTest::addRow("empty selection id skips comparison")
        << QByteArray(R"({"snapshotProfileId":"cold_water","targetSnapshot":[{"propertyId":"fat"}]})") << ""
        << true << QStringList{} << QStringList{} << QStringList{} << QStringList{"fat"};
}

void TestProfileReferenceResolution::inspection()
{
    QFETCH(QByteArray, metadata);
    QFETCH(QString, selectionId);
    QFETCH(bool, usable);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, issueCodes);
    QFETCH(QStringList, targetIds);

    const TargetSnapshotInspection result = inspectTargetSnapshot(metadataFrom(metadata.constData()), selectionId);
    QCOMPARE(result.usable, usable);
    QCOMPARE(result.errors, errors);
    QCOMPARE(result.warnings, warnings);
    QStringList codes;
    // Collected in order of discovery, so the comparison also checks the sequence and any repeats.
    for (const TargetSnapshotIssue &issue : result.issues)
        codes << issue.code;
    QCOMPARE(codes, issueCodes);
    QStringList ids;
    for (const ReferenceTargetProperty &target : result.targets)
        ids << target.propertyId;
    QCOMPARE(ids, targetIds);
}

void TestProfileReferenceResolution::plainReaderKeepsFirstOfDuplicates()
{
    QStringList codes;
    const QList<ReferenceTargetProperty> targets = readTargetSnapshotJson(
        metadataFrom(R"({"targetSnapshot":[{"propertyId":"protein","targetRange":{"min":12}},
                                           {"propertyId":"protein","targetRange":{"min":20}}]})"),
        &codes);
    QCOMPARE(targets.size(), 1);
    // min is optional and must be tested before it is read. 12 is the first entry's value; 20
    // would mean the later duplicate had replaced it.
    QVERIFY2(targets.first().min && qFuzzyCompare(*targets.first().min, 12.0), "the first entry must win");
    QCOMPARE(codes, QStringList{"duplicate:protein"});

    // Without the key nothing is read and nothing reported; a null error list is allowed.
    codes.clear();
    QVERIFY(readTargetSnapshotJson(QVariantMap(), &codes).isEmpty());
    QVERIFY(codes.isEmpty());
    QCOMPARE(readTargetSnapshotJson(metadataFrom(R"({"targetSnapshot":[{}]})")).size(), 0);
}

// Unlike the inspection, this check turns down an empty list and any value that is not a list. It
// does not look inside entries: [7] passes here although the number could never become a target.
void TestProfileReferenceResolution::usableSnapshot_data()
{
    QTest::addColumn<QByteArray>("metadata");
    QTest::addColumn<bool>("usable");
    QTest::addRow("missing") << QByteArray("{}") << false;
    QTest::addRow("empty list") << QByteArray(R"({"targetSnapshot":[]})") << false;
    QTest::addRow("object") << QByteArray(R"({"targetSnapshot":{"protein":40}})") << false;
    QTest::addRow("text") << QByteArray(R"({"targetSnapshot":"protein"})") << false;
    QTest::addRow("unchecked entry") << QByteArray(R"({"targetSnapshot":[7]})") << true;
}

void TestProfileReferenceResolution::usableSnapshot()
{
    QFETCH(QByteArray, metadata);
    QFETCH(bool, usable);
    ReferenceProfileSelection selection;
    selection.metadata = metadataFrom(metadata.constData());
    QCOMPARE(hasUsableTargetSnapshot(selection.metadata), usable);
    // The selection's own method must give the same answer as the free function on its metadata.
    QCOMPARE(selection.hasUsableTargetSnapshot(), usable);
}

void TestProfileReferenceResolution::resolution_data()
{
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<QString>("fingerprintOf"); // "current", "stale" or "" (none stored)
    QTest::addColumn<bool>("withSnapshot");
    QTest::addColumn<QString>("library");        // "", "active" or "archived"
    QTest::addColumn<QString>("state");

    QTest::addRow("active, same fingerprint") << "balanced" << "current" << true << "active" << "ResolvedActive";
    QTest::addRow("active, no fingerprint") << "balanced" << "" << false << "active" << "ResolvedActive";
    // The archived state is reported even with a stale fingerprint, so archiving takes precedence
    // over the mismatch.
    QTest::addRow("archived, stale fingerprint")
        << "balanced" << "stale" << false << "archived" << "ResolvedArchived";
    // The same mismatch splits into two states, depending on whether a snapshot is there to fall
    // back on.
    QTest::addRow("stale with snapshot") << "balanced" << "stale" << true << "active"
                                         << "FingerprintMismatchWithSnapshot";
    QTest::addRow("stale without snapshot")
        << "balanced" << "stale" << false << "active" << "FingerprintMismatchWithoutSnapshot";
    QTest::addRow("missing with snapshot") << "balanced" << "current" << true << "" << "MissingWithUsableSnapshot";
    QTest::addRow("missing without snapshot") << "balanced" << "current" << false << "" << "MissingWithoutSnapshot";
    // Here the id is not trimmed: the leading blank makes it invalid even though the profile is in
    // the library and the fingerprint matches.
    QTest::addRow("leading blank") << " balanced" << "current" << true << "active" << "InvalidCanonicalId";
    // The library is empty in this row, yet the state is not a missing one, so the form of the id
    // is judged before the lookup result.
    QTest::addRow("upper case") << "Balanced" << "" << true << "" << "InvalidCanonicalId";
    // An id of blanks only is told apart from a malformed one and gets its own state.
    QTest::addRow("blank id") << "  " << "" << true << "active" << "UnsupportedLegacyReference";
}

void TestProfileReferenceResolution::resolution()
{
    QFETCH(QString, storedId);
    QFETCH(QString, fingerprintOf);
    QFETCH(bool, withSnapshot);
    QFETCH(QString, library);
    QFETCH(QString, state);

    // Stands for the library's copy. It also supplies the current fingerprint and the snapshot, so
    // "current" matches by construction.
    ReferenceProfile current = profile(QStringLiteral("balanced"), 12);
    current.archived = library == QLatin1String("archived");
    ReferenceProfileSelection selection;
    selection.profileId = storedId;
    selection.status = ReferenceSelectionStatus::Active;
    if (fingerprintOf == QLatin1String("current"))
        selection.selectedProfileFingerprint = referenceProfileFingerprint(current);
    else if (fingerprintOf == QLatin1String("stale"))
        selection.selectedProfileFingerprint = referenceProfileFingerprint(profile(QStringLiteral("balanced"), 10));
    if (withSnapshot)
        writeTargetSnapshotJson(selection, current);

    const ProfileReferenceState resolved =
        resolveProfileReference(selection, library.isEmpty() ? nullptr : &current);
    // Comparing names rather than enum values makes a failed row print readable states.
    QCOMPARE(profileReferenceStateName(resolved), state);
}

void TestProfileReferenceResolution::stateNames()
{
    QCOMPARE(profileReferenceStateName(ProfileReferenceState::ResolvedActive), QStringLiteral("ResolvedActive"));
    QCOMPARE(profileReferenceStateName(ProfileReferenceState::UnsupportedLegacyReference),
             QStringLiteral("UnsupportedLegacyReference"));
    // Values that name no state, such as one cast from a bad number, must still give a text. They
    // fall back to the state that promises neither a profile nor a snapshot.
    QCOMPARE(profileReferenceStateName(static_cast<ProfileReferenceState>(8)), QStringLiteral("MissingWithoutSnapshot"));
    QCOMPARE(profileReferenceStateName(static_cast<ProfileReferenceState>(-1)),
             QStringLiteral("MissingWithoutSnapshot"));
}

QTEST_GUILESS_MAIN(TestProfileReferenceResolution)
#include "TestProfileReferenceResolution.moc"
