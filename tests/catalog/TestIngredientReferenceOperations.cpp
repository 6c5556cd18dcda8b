/*
 * Checks the two links an ingredient can have to a catalog entry: a confirmed identity mapping and
 * a reference assignment with its inheritance policy. The identity takes precedence: confirming
 * one disables an active assignment to a different id, clearing it brings that assignment back,
 * and resolveEffectiveAnalyticalIdentity shows which entry counts in the end. Other tests cover
 * reading and writing both links as JSON and comparing reference fingerprints. The operations
 * receive the catalog and the current time as arguments, so the tests can compare exact timestamps
 * and share no mutable state.
 */
#include "catalog/EffectiveAnalyticalIdentity.h"
#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientReferenceJson.h"
#include "catalog/IngredientReferenceOperations.h"
#include "catalog/IngredientReferenceRules.h"
#include "core/Ingredient.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The 250 milliseconds are there to be dropped: the stamps expected below read
// 2026-05-06T07:08:09Z, in whole seconds.
const QDateTime kNow(QDate(2026, 5, 6), QTime(7, 8, 9, 250), Qt::UTC);
// Differs from kNow so that a modifiedUtc value tells which of two calls wrote it last.
const QDateTime kLater(QDate(2026, 6, 1), QTime(10, 0), Qt::UTC);

// The name equals the id and the category is fixed, so rows differ in id and userAdded alone.
Ingredient row(const QString &id, bool userAdded)
{
    Ingredient i;
    i.id = id;
    i.name = id;
    i.userAdded = userAdded;
    i.primaryCategoryId = QStringLiteral("MARINE");
    return i;
}

// Order matters: assignRecordsAssignment takes krill_meal by its index 1. "other custom" is not
// user-added despite its id; it exists to show an id that is in the catalog and still malformed
// because of the space.
QList<Ingredient> catalog()
{
    return {row(QStringLiteral("fishmeal_lt94"), false), row(QStringLiteral("krill_meal"), false),
            row(QStringLiteral("my_fishmeal"), true), row(QStringLiteral("other custom"), false)};
}

// Gives my_fishmeal an active assignment made through the real assignReference call, so
// fingerprint, stamps and policy are those the operation itself writes.
Ingredient activelyAssigned(const QString &referenceId)
{
    Ingredient i = row(QStringLiteral("my_fishmeal"), true);
    const QList<Ingredient> cat = catalog();
    // QVERIFY expands to a plain return and cannot be used in a function that returns a value, so
    // a failed setup aborts the run with qFatal.
    if (const OperationStatus assigned = assignReference(i, referenceId, &cat, kNow); !assigned)
        qFatal("fixture assignment failed: %s", qPrintable(assigned.code));
    // Assigning sets this flag. Resetting it lets a later check, as in clearAssignment, show that
    // the operation under test raised it.
    i.userModified = false;
    return i;
}

} // namespace

// Qt Test runs the slots in declaration order and calls a slot ending in _data to supply rows for
// the test of the same name. The two names must stay in step, or the QFETCH calls find no data.
class TestIngredientReferenceOperations : public QObject
{
    Q_OBJECT

private slots:
    void policyReadsOnlyGivenFlags_data();
    void policyReadsOnlyGivenFlags();
    void catalogFileReadsAndDropsMappings();
    void confirmRefusals_data();
    void confirmRefusals();
    void confirmRecordsMapping();
    void confirmSupersedesOtherAssignment_data();
    void confirmSupersedesOtherAssignment();
    void clearMappingReactivatesOnlySuperseded();
    void assignRefusals_data();
    void assignRefusals();
    void assignRecordsAssignment();
    void clearAssignment();
    void fingerprintStatus_data();
    void fingerprintStatus();
    void physicalWarningOnce();
};

void TestIngredientReferenceOperations::policyReadsOnlyGivenFlags_data()
{
    QTest::addColumn<QVariantMap>("json");
    QTest::addColumn<QList<bool>>("flags");

    // amino, primary, secondary, functional, behaviour, nutrition, density, buoyancy
    QTest::addRow("only useNutrition") << QVariantMap{{"useNutrition", true}}
                                       << QList<bool>{true, false, true, true, true, true, false, false};
    // An empty object shows the defaults: the amino profile and the three descriptive flags after
    // primary category are on; primary category, nutrition, density and buoyancy are off.
    QTest::addRow("empty object") << QVariantMap() << QList<bool>{true, false, true, true, true, false, false, false};
    // Values follow QVariant's bool conversion: the texts "false" and "0" become false and the
    // number 2 becomes true. "false" also overrides a default of true here, so a given key wins
    // over the default.
    QTest::addRow("texts and numbers") << QVariantMap{{"useAminoProfile", "false"}, {"useDensity", 2}, {"useBuoyancy", "0"}}
                                       << QList<bool>{false, false, true, true, true, false, true, false};
}

void TestIngredientReferenceOperations::policyReadsOnlyGivenFlags()
{
    QFETCH(QVariantMap, json);
    QFETCH(QList<bool>, flags);
    const ReferenceUsePolicy p = readInheritancePolicyJson(json);
    // The list order must match the column order noted in the data function; a swapped pair would
    // compare the wrong flags.
    QCOMPARE((QList<bool>{p.useAminoProfile, p.usePrimaryCategory, p.useSecondaryCategories, p.useFunctionalTags,
                          p.useBehavioralMetadata, p.useNutrition, p.useDensity, p.useBuoyancy}),
             flags);
    const QVariantMap written = writeInheritancePolicyJson(p);
    // Writing emits all eight flags, including those that equal their default, and adds no
    // metadata key.
    QCOMPARE(written.size(), 8);
    QVERIFY(!written.contains(QStringLiteral("metadata")));
}

void TestIngredientReferenceOperations::catalogFileReadsAndDropsMappings()
{
    // The same document is a seed of the catalog file's fuzz target.
    const QString seed = qEnvironmentVariable("QVN_TEST_SOURCE_DIR")
                         + QStringLiteral("/fuzz/corpus/ingredients_json/reference_assignment_and_mapping.json");
    // Entries are checked by position, so reordering the seed document breaks this test: index 1
    // has both links, index 2 loses its mapping but keeps its assignment, and index 3 ends up with
    // neither.
    IngredientCatalog read;
    const OperationStatus status = loadIngredientCatalogJson(seed, &read);
    QVERIFY2(status.ok, qPrintable(status.message));
    QCOMPARE(read.size(), 4);

    const Ingredient &mine = read.at(1);
    QVERIFY(mine.hasReferenceAssignment);
    QCOMPARE(mine.referenceAssignment.status, qint32(ReferenceAssignmentStatus::Active));
    QVERIFY(mine.referenceAssignment.policy.useNutrition);
    QVERIFY(mine.referenceAssignment.policy.useDensity);
    QVERIFY(!mine.referenceAssignment.policy.useBuoyancy);
    QVERIFY(!mine.referenceAssignment.policy.usePrimaryCategory);
    QCOMPARE(mine.referenceAssignment.userIngredientId, QStringLiteral("my_fishmeal"));
    QVERIFY(mine.hasIdentityMapping);
    QCOMPARE(mine.identityMapping.canonicalIngredientId, QStringLiteral("fishmeal_lt94"));
    QCOMPARE(mine.identityMapping.confidenceAtConfirmation01, 0.97);

    const Ingredient &krill = read.at(2);
    QVERIFY(!krill.hasIdentityMapping);
    // Dropping a mapping clears its content as well as the flag, so no stale id is left behind it.
    QVERIFY(krill.identityMapping.canonicalIngredientId.isEmpty());
    QCOMPARE(krill.referenceAssignment.status, qint32(ReferenceAssignmentStatus::Active));
    // The assignment is judged apart from the mapping: it stays active with its policy although
    // the mapping beside it was dropped.
    QVERIFY(krill.referenceAssignment.policy.useAminoProfile);

    const Ingredient &blank = read.at(3);
    QVERIFY(!blank.hasIdentityMapping);
    QVERIFY(!blank.hasReferenceAssignment);

    // Written back, the dropped mapping and the empty assignment stay away.
    QTemporaryDir dir;
    // The copy goes to a temporary folder, which QTemporaryDir deletes at the end of the test, so
    // the seed is not touched.
    const QString path = dir.filePath(QStringLiteral("ingredients.json"));
    QVERIFY(saveIngredientCatalogJson(path, read).ok);
    IngredientCatalog again;
    QVERIFY(loadIngredientCatalogJson(path, &again).ok);
    QVERIFY(again.at(1).hasIdentityMapping);
    QCOMPARE(again.at(1).identityMapping.methodologyVersion, QStringLiteral("ingredient_reference_suggestions_4.11.1"));
    QVERIFY(!again.at(2).hasIdentityMapping);
    QVERIFY(!again.at(3).hasReferenceAssignment);
}

// Several rows break more than one rule, so the expected code also fixes which refusal takes
// precedence.
void TestIngredientReferenceOperations::confirmRefusals_data()
{
    QTest::addColumn<QString>("ingredientId");
    QTest::addColumn<bool>("userAdded");
    QTest::addColumn<QString>("canonicalId");
    QTest::addColumn<QString>("error");

    // This is also a mapping to itself, yet the custom target is what gets reported. The last row
    // gets the self-mapping code because krill_meal is built in.
    QTest::addRow("own custom id") << "my_fishmeal" << true << "my_fishmeal" << "custom_to_custom_forbidden";
    // "other custom" is in the catalog, so the lookup would succeed; the malformed id is refused
    // all the same. assignRefusals_data expects a different order of checks.
    QTest::addRow("inner space") << "my_fishmeal" << true << "other custom" << "invalid_canonical_id";
    // The catalog lookup is case-sensitive: Krill_Meal does not find krill_meal.
    QTest::addRow("other letter case") << "my_fishmeal" << true << "Krill_Meal" << "missing_canonical_target";
    QTest::addRow("unknown id") << "my_fishmeal" << true << "tiger_nut" << "missing_canonical_target";
    QTest::addRow("blank") << "my_fishmeal" << true << "  " << "invalid_canonical_id";
    QTest::addRow("built-in to itself") << "krill_meal" << false << "krill_meal" << "self_mapping_forbidden";
}

void TestIngredientReferenceOperations::confirmRefusals()
{
    QFETCH(QString, ingredientId);
    QFETCH(bool, userAdded);
    QFETCH(QString, canonicalId);
    QFETCH(QString, error);

    Ingredient i = row(ingredientId, userAdded);
    // Kept to show that a refusal leaves the ingredient as it was: no mapping, and userModified
    // unchanged.
    const Ingredient before = i;
    const QList<Ingredient> cat = catalog();
    const OperationStatus refused = confirmIdentityMapping(i, canonicalId, 0.9, {}, &cat, kNow);
    QVERIFY(!refused);
    QCOMPARE(refused.code, error);
    // The dialog shows the message: a sentence, never the bare code.
    QVERIFY2(refused.message.contains(QLatin1Char(' ')), qPrintable(refused.message));
    QVERIFY(!i.hasIdentityMapping);
    QCOMPARE(i.userModified, before.userModified);
}

void TestIngredientReferenceOperations::confirmRecordsMapping()
{
    Ingredient i = row(QStringLiteral("my_fishmeal"), true);
    const QList<Ingredient> cat = catalog();
    // The confidence of 1.25 is above 1 on purpose: the value is stored as given, not clamped, as
    // the check below confirms.
    QVERIFY(confirmIdentityMapping(i, QStringLiteral("krill_meal"), 1.25, {QStringLiteral("exact_alias")}, &cat, kNow));
    QVERIFY(i.hasIdentityMapping);
    QVERIFY(i.userModified);
    QCOMPARE(i.identityMapping.canonicalIngredientId, QStringLiteral("krill_meal"));
    // Enum fields are stored as qint32, so the expected enumerator has to be cast before
    // comparing.
    QCOMPARE(i.identityMapping.confirmationSource, qint32(IdentityConfirmationSource::UserConfirmedIdentity));
    QCOMPARE(i.identityMapping.confirmedUtc, QStringLiteral("2026-05-06T07:08:09Z"));
    QCOMPARE(i.identityMapping.confidenceAtConfirmation01, 1.25);
    QCOMPARE(i.identityMapping.methodologyVersion, QStringLiteral("ingredient_reference_suggestions_4.11.1"));
    QCOMPARE(i.identityMapping.evidenceIds, QStringList{"exact_alias"});
}

// One row assigns and confirms different ids, the other the same id. Only a differing id may
// disable the assignment.
void TestIngredientReferenceOperations::confirmSupersedesOtherAssignment_data()
{
    QTest::addColumn<QString>("assignedTo");
    QTest::addColumn<QString>("confirmedAs");
    QTest::addColumn<qint32>("status");

    QTest::addRow("other id: disabled") << "fishmeal_lt94" << "krill_meal" << qint32(ReferenceAssignmentStatus::Disabled);
    QTest::addRow("same id other case: active") << "krill_meal" << "krill_meal"
                                                << qint32(ReferenceAssignmentStatus::Active);
}

void TestIngredientReferenceOperations::confirmSupersedesOtherAssignment()
{
    QFETCH(QString, assignedTo);
    QFETCH(QString, confirmedAs);
    QFETCH(qint32, status);

    Ingredient i = activelyAssigned(assignedTo);
    // Written straight into the field, because assignReference refuses an upper-case id. Comparing
    // KRILL_MEAL with the confirmed krill_meal must still count as the same reference, so the
    // second row stays active.
    i.referenceAssignment.referenceIngredientId = assignedTo.toUpper();
    const QList<Ingredient> cat = catalog();
    // Assigned at kNow and confirmed at kLater: modifiedUtc moves to the June stamp only if the
    // assignment was superseded, and otherwise keeps the May one.
    QVERIFY(confirmIdentityMapping(i, confirmedAs, 0.95, {}, &cat, kLater));
    QCOMPARE(i.referenceAssignment.status, status);
    const bool superseded = status == qint32(ReferenceAssignmentStatus::Disabled);
    // For an assignment that stays active the key is absent; value() then gives an invalid
    // QVariant, whose toString() is an empty string.
    QCOMPARE(i.referenceAssignment.metadata.value(QStringLiteral("disabledReason")).toString(),
             superseded ? QStringLiteral("superseded_by_identity_mapping") : QString());
    QCOMPARE(i.referenceAssignment.modifiedUtc,
             superseded ? QStringLiteral("2026-06-01T10:00:00Z") : QStringLiteral("2026-05-06T07:08:09Z"));

    // The identity wins; a superseded assignment is named in the resolution.
    const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(i, &cat);
    QCOMPARE(e.effectiveIngredientId, confirmedAs);
    QCOMPARE(e.warnings.contains(QStringLiteral("profile_assignment_ignored_due_to_identity")), superseded);
}

// The stored disabledReason decides whether clearing the mapping reactivates an assignment.
// Without that check, clearing would also switch on assignments that were disabled for another
// reason.
void TestIngredientReferenceOperations::clearMappingReactivatesOnlySuperseded()
{
    const QList<Ingredient> cat = catalog();
    Ingredient superseded = activelyAssigned(QStringLiteral("fishmeal_lt94"));
    QVERIFY(confirmIdentityMapping(superseded, QStringLiteral("krill_meal"), 0.95, {}, &cat, kNow));
    // Reactivation removes the reason and stamps the change, so modifiedUtc takes the kLater time.
    QVERIFY(clearIdentityMapping(superseded, kLater));
    QVERIFY(!superseded.hasIdentityMapping);
    QCOMPARE(superseded.referenceAssignment.status, qint32(ReferenceAssignmentStatus::Active));
    QVERIFY(!superseded.referenceAssignment.metadata.contains(QStringLiteral("disabledReason")));
    QCOMPARE(superseded.referenceAssignment.modifiedUtc, QStringLiteral("2026-06-01T10:00:00Z"));

    Ingredient otherwise = activelyAssigned(QStringLiteral("fishmeal_lt94"));
    otherwise.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Disabled);
    // The reason "user" has to survive the confirm call as well: had confirming replaced it with
    // the superseded reason, the clear call would reactivate the assignment.
    otherwise.referenceAssignment.metadata.insert(QStringLiteral("disabledReason"), QStringLiteral("user"));
    QVERIFY(confirmIdentityMapping(otherwise, QStringLiteral("krill_meal"), 0.95, {}, &cat, kNow));
    QVERIFY(clearIdentityMapping(otherwise, kLater));
    QCOMPARE(otherwise.referenceAssignment.status, qint32(ReferenceAssignmentStatus::Disabled));
}

void TestIngredientReferenceOperations::assignRefusals_data()
{
    QTest::addColumn<QString>("referenceId");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<QString>("error");

    // Here the target is looked up before its form is checked. "fish meal" does not exist and is
    // an invalid target, while "other custom" on the next row exists and so reaches the check that
    // rejects the space.
    QTest::addRow("id with a space, none such") << "fish meal" << false << "invalid_reference_target";
    QTest::addRow("id with a space that exists") << "other custom" << false << "invalid_reference_id";
    QTest::addRow("custom target") << "my_fishmeal" << false << "invalid_reference_target";
    QTest::addRow("other case") << "KRILL_MEAL" << false << "invalid_reference_target";
    // With my_fishmeal mapped to krill_meal, a profile from any other ingredient is refused.
    // assignRecordsAssignment covers the allowed case, where both name krill_meal.
    QTest::addRow("identity elsewhere") << "fishmeal_lt94" << true << "identity_mapping_blocks_profile";
}

void TestIngredientReferenceOperations::assignRefusals()
{
    QFETCH(QString, referenceId);
    QFETCH(bool, mapped);
    QFETCH(QString, error);

    const QList<Ingredient> cat = catalog();
    Ingredient i = row(QStringLiteral("my_fishmeal"), true);
    // The mapping must be in place before assignReference runs, since it is what causes the
    // refusal in the last row.
    if (mapped)
        QVERIFY(confirmIdentityMapping(i, QStringLiteral("krill_meal"), 0.9, {}, &cat, kNow));
    const OperationStatus refused = assignReference(i, referenceId, &cat, kNow);
    QVERIFY(!refused);
    QCOMPARE(refused.code, error);
    QVERIFY2(refused.message.contains(QLatin1Char(' ')), qPrintable(refused.message));
    QVERIFY(!i.hasReferenceAssignment);
}

void TestIngredientReferenceOperations::assignRecordsAssignment()
{
    const QList<Ingredient> cat = catalog();
    Ingredient i = row(QStringLiteral("my_fishmeal"), true);
    QVERIFY(confirmIdentityMapping(i, QStringLiteral("krill_meal"), 0.9, {}, &cat, kNow));
    // Confirming the mapping has already set the flag; without this reset the check below would
    // pass even if assignReference never touched it.
    i.userModified = false;
    // The mapped ingredient itself may still be the reference.
    QVERIFY(assignReference(i, QStringLiteral("krill_meal"), &cat, kNow));
    QVERIFY(i.hasReferenceAssignment);
    QVERIFY(i.userModified);
    const ReferenceAssignment &a = i.referenceAssignment;
    QCOMPARE(a.userIngredientId, QStringLiteral("my_fishmeal"));
    QCOMPARE(a.status, qint32(ReferenceAssignmentStatus::Active));
    QCOMPARE(a.assignmentSource, QStringLiteral("user"));
    QCOMPARE(a.assignedUtc, QStringLiteral("2026-05-06T07:08:09Z"));
    QCOMPARE(a.modifiedUtc, a.assignedUtc);
    // The fingerprint covers the reference entry together with a policy: it equals the one
    // computed for krill_meal with the default policy, so a new assignment starts from those
    // defaults.
    QCOMPARE(a.referenceFingerprint, computeReferenceFingerprint(cat.at(1), defaultInheritancePolicy()));
    QCOMPARE(a.referenceFingerprint.size(), 40);
}

void TestIngredientReferenceOperations::clearAssignment()
{
    Ingredient i = activelyAssigned(QStringLiteral("fishmeal_lt94"));
    // Off by default, so switching it on first lets the last check prove that clearing resets the
    // policy too, not just the flag and the id.
    i.referenceAssignment.policy.useNutrition = true;
    QVERIFY(clearReferenceAssignment(i));
    QVERIFY(!i.hasReferenceAssignment);
    QVERIFY(i.userModified);
    QVERIFY(i.referenceAssignment.referenceIngredientId.isEmpty());
    QCOMPARE(i.referenceAssignment.status, qint32(ReferenceAssignmentStatus::None));
    QVERIFY(!i.referenceAssignment.policy.useNutrition);
}

void TestIngredientReferenceOperations::fingerprintStatus_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("status");

    // Forty characters, the same length assignRecordsAssignment expects of a computed fingerprint.
    const QString fp = QStringLiteral("abcdef0123456789abcdef0123456789abcdef01");
    QTest::addRow("same") << fp << true << fp << int(ReferenceFingerprintStatus::Current);
    // Fingerprints are compared exactly, so a change of letter case alone reports an updated
    // reference.
    QTest::addRow("differs only in case") << fp.toUpper() << true << fp << int(ReferenceFingerprintStatus::ReferenceUpdated);
    // An empty current fingerprint gives nothing to compare with, so the assignment counts as
    // current rather than outdated.
    QTest::addRow("no current") << fp << true << "" << int(ReferenceFingerprintStatus::Current);
    QTest::addRow("legacy") << "" << true << fp << int(ReferenceFingerprintStatus::LegacyWithoutFingerprint);
    // Stored and current are equal here, yet the missing reference is reported: existence outranks
    // the comparison.
    QTest::addRow("gone") << fp << false << fp << int(ReferenceFingerprintStatus::MissingReference);
}

// Needs no catalog: the status follows from the assignment, the exists flag and the current
// fingerprint passed in. Enum values travel through the data table as int.
void TestIngredientReferenceOperations::fingerprintStatus()
{
    QFETCH(QString, stored);
    QFETCH(bool, exists);
    QFETCH(QString, current);
    QFETCH(int, status);

    ReferenceAssignment a;
    a.referenceIngredientId = QStringLiteral("krill_meal");
    a.status = qint32(ReferenceAssignmentStatus::Active);
    a.referenceFingerprint = stored;
    QCOMPARE(int(assignmentFingerprintStatus(a, exists, current)), status);
}

// Density and buoyancy are both requested, but the resolution must report the block once.
// Comparing the whole list catches a duplicate as well as any extra warning.
void TestIngredientReferenceOperations::physicalWarningOnce()
{
    const QList<Ingredient> cat = catalog();
    Ingredient i = activelyAssigned(QStringLiteral("fishmeal_lt94"));
    i.referenceAssignment.policy.useDensity = true;
    i.referenceAssignment.policy.useBuoyancy = true;
    const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(i, &cat);
    QCOMPARE(e.warnings, QStringList{"physical_inheritance_blocked"});
}

QTEST_GUILESS_MAIN(TestIngredientReferenceOperations)
#include "TestIngredientReferenceOperations.moc"
