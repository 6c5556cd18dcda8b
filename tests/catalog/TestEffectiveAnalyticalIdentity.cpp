/*
 * Checks how an ingredient gets its effective analytical identity: from a confirmed mapping, from
 * an assigned reference, or from its own values. Most tests take the rows of catalog(), build a
 * user ingredient with custom(), assignedTo() or mappedAndAssigned(), pass both to
 * resolveEffectiveAnalyticalIdentity() and compare status, warnings, metadata and the source of
 * each field. The others cover the parts around it: lookup by id, mapping rules, texts for codes
 * and the fingerprint that tells whether a reference has changed since it was assigned. Stored
 * digests and label texts are pinned literally, so changing one of them in the code makes a test
 * fail.
 */
#include "core/Ingredient.h"
#include "catalog/EffectiveAnalyticalIdentity.h"
#include "catalog/IngredientReferenceRules.h"

#include <QtTest>

class TestEffectiveAnalyticalIdentity : public QObject
{
    Q_OBJECT
private slots:
    void findById_data();
    void findById();
    void identityMappingValidity_data();
    void identityMappingValidity();
    void validateMapping_data();
    void validateMapping();
    void codeTexts();
    void mappingWinsOverAssignment();
    void assignmentInOtherCaseIsNotSetAside();
    void brokenMappingFallsBackToAssignment();
    void assignmentOutcomes_data();
    void assignmentOutcomes();
    void ownValuesWin();
    void policyWarnings();
    void fingerprintTracksIdentityNotName();
    void storedFingerprintsStillMatch_data();
    void storedFingerprintsStillMatch();
    void effectiveFieldsFallBackToOwn();
    void behaviourGroup_data();
    void behaviourGroup();

private:
    static Ingredient builtIn(const QString &id);
    static Ingredient custom(const QString &id);
    /** `custom(id)` assigned to the reference `referenceId` in `status`. */
    static Ingredient assignedTo(const QString &id, const QString &referenceId,
                                 qint32 status = qint32(ReferenceAssignmentStatus::Active));
    /** `assignedTo(id, referenceId)` that the user also mapped (source 3) to `canonicalId`. */
    static Ingredient mappedAndAssigned(const QString &id, const QString &canonicalId, const QString &referenceId);
    static QList<Ingredient> catalog();
};

namespace {

// Starts from the unknown profile and fills the first six entries. Six are enough for the resolver
// to treat the profile as present and to lend it. The value passed in tells later whose profile
// was taken: 4.0 for built-in rows, 2.0 for the user's own in ownValuesWin().
AminoProfile usableProfile(double value)
{
    AminoProfile p = unknownAminoProfile();
    for (int i = 0; i < 6; ++i)
        p[size_t(i)] = value;
    return p;
}

} // namespace

// A row that can serve as reference: it has categories, tags and a usable profile, and `userAdded`
// stays at its default. Solubility, binding and digestibility are not set, so tests of the
// behaviour group add them on their own copy.
Ingredient TestEffectiveAnalyticalIdentity::builtIn(const QString &id)
{
    Ingredient i;
    i.id = id;
    i.name = id;
    i.primaryCategoryId = QStringLiteral("MARINE");
    i.secondaryCategoryId = QStringLiteral("KRILL");
    i.tagIds = {QStringLiteral("PROTEIN"), QStringLiteral("ATTRACTOR")};
    i.functionalTags = QStringLiteral("protein|marine");
    i.aminoProfile = usableProfile(4.0);
    i.aminoProfileKind = AminoProfileKind::IntactProtein;
    i.aminoProfileConfidence = 0.7;
    return i;
}

// Has nothing but id, name and the user flag, so any other value in a resolved result must have
// come from a reference.
Ingredient TestEffectiveAnalyticalIdentity::custom(const QString &id)
{
    Ingredient i;
    i.id = id;
    i.name = id;
    i.userAdded = true;
    return i;
}

// Leaves the policy at its default and the stored fingerprint empty. The empty fingerprint is why
// tests built on this expect LegacyWithoutFingerprint whenever the reference is found.
Ingredient TestEffectiveAnalyticalIdentity::assignedTo(const QString &id, const QString &referenceId, qint32 status)
{
    Ingredient i = custom(id);
    i.hasReferenceAssignment = true;
    i.referenceAssignment.referenceIngredientId = referenceId;
    i.referenceAssignment.status = status;
    return i;
}

// Both routes are filled in on purpose; which of them counts is for the resolver to decide.
Ingredient TestEffectiveAnalyticalIdentity::mappedAndAssigned(const QString &id, const QString &canonicalId,
                                                              const QString &referenceId)
{
    Ingredient i = assignedTo(id, referenceId);
    i.hasIdentityMapping = true;
    i.identityMapping.canonicalIngredientId = canonicalId;
    i.identityMapping.confirmationSource = 3;
    return i;
}

// Builds a new list on each call, so a test may change its rows freely. The order matters to
// behaviourGroup(), which edits index 0, krill_meal. my_paste is the one user row, and so the one
// that must not serve as a reference.
QList<Ingredient> TestEffectiveAnalyticalIdentity::catalog()
{
    return {builtIn("krill_meal"), builtIn("squid_meal"), custom("my_paste")};
}

void TestEffectiveAnalyticalIdentity::findById_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("found");
    QTest::addRow("exact") << "squid_meal" << "squid_meal";
    QTest::addRow("other case and blanks") << "  Squid_Meal " << "squid_meal";
    QTest::addRow("user rows are found") << "my_paste" << "my_paste";
    QTest::addRow("blank id") << "  " << "";
    QTest::addRow("unknown") << "cork_dust" << "";
}

void TestEffectiveAnalyticalIdentity::findById()
{
    QFETCH(QString, id);
    QFETCH(QString, found);
    const QList<Ingredient> rows = catalog();
    const Ingredient *hit = findIngredientById(&rows, id);
    // A miss is turned into an empty string, so that the rows with an empty `found` can be
    // compared in the same way as the hits.
    QCOMPARE(hit ? hit->id : QString(), found);
    // A null list is permitted and finds nothing.
    QVERIFY(!findIngredientById(nullptr, "krill_meal"));
}

void TestEffectiveAnalyticalIdentity::identityMappingValidity_data()
{
    QTest::addColumn<QString>("canonicalId");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("valid");
    QTest::addRow("confirmed") << "krill_meal" << 3 << true;
    // 5 is still accepted and 6 is not, while 0 means unresolved and is refused as well.
    QTest::addRow("legacy source") << "krill_meal" << 5 << true;
    QTest::addRow("unresolved") << "krill_meal" << 0 << false;
    QTest::addRow("source out of range") << "krill_meal" << 6 << false;
    // The source is fine here, so the blank id alone makes the mapping invalid.
    QTest::addRow("blank id") << "   " << 3 << false;
}

void TestEffectiveAnalyticalIdentity::identityMappingValidity()
{
    QFETCH(QString, canonicalId);
    QFETCH(int, source);
    QFETCH(bool, valid);
    IdentityMapping m;
    m.canonicalIngredientId = canonicalId;
    m.confirmationSource = source;
    QCOMPARE(isValidIdentityMapping(m), valid);
}

void TestEffectiveAnalyticalIdentity::validateMapping_data()
{
    // What the function must know about the target is passed as two flags, so these rules are
    // tested without a catalog.
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("canonicalId");
    QTest::addColumn<bool>("targetUserAdded");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("error");
    QTest::addRow("valid") << "my_paste" << "krill_meal" << false << true << "";
    // A blank within the id makes it malformed, even though the flags claim that the target
    // exists.
    QTest::addRow("blank inside") << "my_paste" << "krill meal" << false << true << "invalid_canonical_id";
    QTest::addRow("missing target") << "my_paste" << "krill_meal" << false << false << "missing_canonical_target";
    QTest::addRow("custom to custom") << "my_paste" << "my_other" << true << true << "custom_to_custom_forbidden";
    // The ids differ in case only, which still counts as mapping an ingredient to itself.
    QTest::addRow("self mapping ignoring case") << "Krill_Meal" << "krill_meal" << false << true << "self_mapping_forbidden";
}

void TestEffectiveAnalyticalIdentity::validateMapping()
{
    QFETCH(QString, userId);
    QFETCH(QString, canonicalId);
    QFETCH(bool, targetUserAdded);
    QFETCH(bool, targetExists);
    QFETCH(QString, error);
    const IdentityMappingValidation v = validateIdentityMapping(userId, canonicalId, targetUserAdded,
                                                                targetExists);
    QCOMPARE(v.ok, error.isEmpty());
    // Compares the whole list, so each bad row must give its one error and no second one.
    QCOMPARE(v.errors, error.isEmpty() ? QStringList{} : QStringList{error});
}

void TestEffectiveAnalyticalIdentity::codeTexts()
{
    // Parsing ignores case and outer blanks, and unknown text such as "paused" becomes None
    // instead of failing.
    QCOMPARE(parseReferenceAssignmentStatus(" ACTIVE "), ReferenceAssignmentStatus::Active);
    QCOMPARE(parseReferenceAssignmentStatus("paused"), ReferenceAssignmentStatus::None);
    // The status is stored as a plain number and may hold anything, so the label function needs an
    // answer for values outside the enum. The confirmation source 7 below falls back to
    // "unresolved" in the same way.
    QCOMPARE(referenceAssignmentStatusLabel(9), QStringLiteral("none"));
    QCOMPARE(parseIdentityConfirmationSource("Legacy_Mapping"), IdentityConfirmationSource::LegacyMapping);
    QCOMPARE(identityConfirmationSourceLabel(7), QStringLiteral("unresolved"));
    QCOMPARE(referenceFingerprintStatusLabel(4), QStringLiteral("legacy_without_fingerprint"));
    QCOMPARE(inheritedFieldSourceLabel(5), QStringLiteral("missing"));
}

void TestEffectiveAnalyticalIdentity::mappingWinsOverAssignment()
{
    // The mapped id has blanks around it and must still resolve to krill_meal, while the
    // assignment points to a different row, squid_meal.
    Ingredient paste =
        mappedAndAssigned(QStringLiteral("my_paste"), QStringLiteral(" krill_meal "), QStringLiteral("squid_meal"));
    const QList<Ingredient> rows = catalog();

    const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(paste, &rows);
    QCOMPARE(e.effectiveIngredientId, QStringLiteral("krill_meal"));
    // Active and Current describe the mapping here. It has no stored fingerprint to compare, and
    // still is not reported as LegacyWithoutFingerprint the way the assignment in the fallback
    // test is.
    QCOMPARE(e.assignmentStatus, ReferenceAssignmentStatus::Active);
    QCOMPARE(e.fingerprintStatus, ReferenceFingerprintStatus::Current);
    // Raised because the assignment names another ingredient than the mapping does. Setting it
    // aside is reported here and once more in the metadata below.
    QCOMPARE(e.warnings, QStringList{"profile_assignment_ignored_due_to_identity"});
    QCOMPARE(e.metadata.value("analytical_identity_source").toString(), QStringLiteral("user_confirmed_identity"));
    QCOMPARE(e.metadata.value("canonical_ingredient_id").toString(), QStringLiteral("krill_meal"));
    QVERIFY(e.metadata.value("profile_assignment_ignored").toBool());
    // The default policy does not lend the primary category, but does the secondary.
    QCOMPARE(e.primaryCategory.source, InheritedFieldSource::Missing);
    // The paste has no category of its own, so KRILL can only come from the krill_meal row.
    QCOMPARE(e.secondaryCategory.value, QStringLiteral("KRILL"));
    QCOMPARE(e.secondaryCategory.source, InheritedFieldSource::ReferenceIngredient);
    QCOMPARE(e.aminoProfile.source, InheritedFieldSource::ReferenceIngredient);
    QCOMPARE(e.aminoProfile.sourceIngredientId, QStringLiteral("krill_meal"));
    QCOMPARE(e.aminoProfile.provenance.profileKind, AminoProfileKind::IntactProtein);
    QCOMPARE(e.aminoProfile.provenance.sourceLabel, QStringLiteral("reference_amino"));
    // The effective tags are a sorted list, although the ingredient keeps them in a set without a
    // fixed order.
    QCOMPARE(e.taxonomyTagIds.value, (QStringList{"ATTRACTOR", "PROTEIN"}));
    QCOMPARE(e.metadata.value("amino_source").toString(), QStringLiteral("reference_ingredient"));
}

void TestEffectiveAnalyticalIdentity::assignmentInOtherCaseIsNotSetAside()
{
    // Mapping and assignment name the same row in different letter case. Nothing is set aside, so
    // there must be no warning.
    Ingredient paste =
        mappedAndAssigned(QStringLiteral("my_paste"), QStringLiteral("krill_meal"), QStringLiteral("KRILL_MEAL"));
    const QList<Ingredient> rows = catalog();
    QVERIFY(resolveEffectiveAnalyticalIdentity(paste, &rows).warnings.isEmpty());
}

void TestEffectiveAnalyticalIdentity::brokenMappingFallsBackToAssignment()
{
    // The mapping points to my_paste, which exists but was added by the user and so cannot be a
    // canonical target. The ingredient itself is called my_paste2, so that this is not a case of
    // mapping to itself.
    Ingredient paste =
        mappedAndAssigned(QStringLiteral("my_paste2"), QStringLiteral("my_paste"), QStringLiteral("squid_meal"));
    const QList<Ingredient> rows = catalog();
    const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(paste, &rows);
    // The broken mapping is reported, but the assignment is now in use and must not be called
    // ignored as well.
    QCOMPARE(e.warnings, QStringList{"identity_mapping_broken_target"});
    QCOMPARE(e.metadata.value("identity_mapping_status").toString(), QStringLiteral("broken"));
    QCOMPARE(e.effectiveIngredientId, QStringLiteral("squid_meal"));
    QCOMPARE(e.assignmentStatus, ReferenceAssignmentStatus::Active);
    // From here on the usual rules for assignments apply, and this one has no stored fingerprint.
    QCOMPARE(e.fingerprintStatus, ReferenceFingerprintStatus::LegacyWithoutFingerprint);
}

void TestEffectiveAnalyticalIdentity::assignmentOutcomes_data()
{
    QTest::addColumn<QString>("ownId");
    QTest::addColumn<bool>("ownUserAdded");
    QTest::addColumn<QString>("referenceId");
    // The stored status is what the user's data say, `status` what the resolver makes of it. They
    // differ where the reference is missing or not allowed.
    QTest::addColumn<int>("storedStatus");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("fingerprint");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("inherits");

    using S = ReferenceAssignmentStatus;
    using F = ReferenceFingerprintStatus;
    QTest::addRow("active") << "my_x" << true << "squid_meal" << int(S::Active) << int(S::Active)
                            << int(F::LegacyWithoutFingerprint) << QStringList{} << true;
    // The reference is found, so the fingerprint status is the same as for an active assignment,
    // but nothing is lent.
    QTest::addRow("disabled stays disabled") << "my_x" << true << "squid_meal" << int(S::Disabled)
                                             << int(S::Disabled) << int(F::LegacyWithoutFingerprint)
                                             << QStringList{} << false;
    // No row of catalog() is called cork_dust.
    QTest::addRow("missing reference") << "my_x" << true << "cork_dust" << int(S::Active)
                                       << int(S::MissingReference) << int(F::MissingReference)
                                       << QStringList{"missing_reference"} << false;
    // Disabled outranks missing: the status stays as stored and no warning is given, though the
    // fingerprint status still tells that the reference is gone.
    QTest::addRow("missing and disabled is quiet") << "my_x" << true << "cork_dust" << int(S::Disabled)
                                                   << int(S::Disabled) << int(F::MissingReference)
                                                   << QStringList{} << false;
    // my_paste is in the catalog, but as a user row. The assignment is invalid, and the
    // fingerprint is treated as if there were no reference.
    QTest::addRow("user to user") << "my_x" << true << "my_paste" << int(S::Active) << int(S::Invalid)
                                  << int(F::MissingReference) << QStringList{"user_to_user_reference"} << false;
    // The one case with a built-in owner. Its target is a built-in row too, so only the rule
    // against self reference can refuse it.
    QTest::addRow("built-in self reference") << "squid_meal" << false << "squid_meal" << int(S::Active)
                                             << int(S::Invalid) << int(F::MissingReference)
                                             << QStringList{"self_reference"} << false;
}

void TestEffectiveAnalyticalIdentity::assignmentOutcomes()
{
    QFETCH(QString, ownId);
    QFETCH(bool, ownUserAdded);
    QFETCH(QString, referenceId);
    QFETCH(int, storedStatus);
    QFETCH(int, status);
    QFETCH(int, fingerprint);
    QFETCH(QStringList, warnings);
    QFETCH(bool, inherits);

    // Set up by hand because assignedTo() always marks the ingredient as user-added. It has no
    // profile of its own, so the source of the profile shows directly whether the reference was
    // used.
    Ingredient own;
    own.id = ownId;
    own.userAdded = ownUserAdded;
    own.hasReferenceAssignment = true;
    own.referenceAssignment.referenceIngredientId = referenceId;
    own.referenceAssignment.status = storedStatus;
    const QList<Ingredient> rows = catalog();
    const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(own, &rows);
    QCOMPARE(int(e.assignmentStatus), status);
    QCOMPARE(int(e.fingerprintStatus), fingerprint);
    QCOMPARE(e.warnings, warnings);
    QCOMPARE(e.aminoProfile.source == InheritedFieldSource::ReferenceIngredient, inherits);
    // The short check and the full resolver must agree on every outcome; otherwise one part of the
    // program would treat an assignment as active and another would not.
    QCOMPARE(hasActiveReferenceAssignment(own, &rows), inherits);
    QCOMPARE(e.metadata.value("assignment_status").toString(), referenceAssignmentStatusLabel(status));
}

void TestEffectiveAnalyticalIdentity::ownValuesWin()
{
    Ingredient paste = assignedTo(QStringLiteral("my_paste"), QStringLiteral("krill_meal"));
    paste.primaryCategoryId = QStringLiteral("BINDER");
    paste.aminoProfile = usableProfile(2.0);
    // Permits lending the category, so that BINDER wins because it is the ingredient's own value
    // and not because the policy held MARINE back.
    paste.referenceAssignment.policy.usePrimaryCategory = true;
    const QList<Ingredient> rows = catalog();
    const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(paste, &rows);
    QCOMPARE(e.primaryCategory.value, QStringLiteral("BINDER"));
    QCOMPARE(e.primaryCategory.source, InheritedFieldSource::UserIngredient);
    // 2.0 is the paste's own value; krill_meal would have given 4.0.
    QCOMPARE(e.aminoProfile.value[0], 2.0);
    QCOMPARE(e.aminoProfile.provenance.sourceLabel, QStringLiteral("user_amino"));
    // Own values win field by field: the paste has no functional tags, so these still come from
    // the reference.
    QCOMPARE(e.functionalTags.value, QStringLiteral("protein|marine"));

    // An ingredient without mapping or assignment must come out as None throughout, with no
    // warning state such as a missing reference. It need not be in the catalog to be resolved.
    const Ingredient plain = builtIn("plain");
    const EffectiveAnalyticalIdentity none = resolveEffectiveAnalyticalIdentity(plain, &rows);
    QCOMPARE(none.assignmentStatus, ReferenceAssignmentStatus::None);
    QCOMPARE(none.fingerprintStatus, ReferenceFingerprintStatus::None);
    QCOMPARE(none.metadata.value("assignment_status").toString(), QStringLiteral("none"));
}

void TestEffectiveAnalyticalIdentity::behaviourGroup_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("policyAllows");
    QTest::addColumn<bool>("ownValues");
    QTest::addColumn<int>("source");
    // The keys show which values ended up in the group, and so whether it was taken whole or
    // mixed.
    QTest::addColumn<QStringList>("keys");
    const int own = int(InheritedFieldSource::UserIngredient);
    const int lent = int(InheritedFieldSource::ReferenceIngredient);
    const int missing = int(InheritedFieldSource::Missing);
    // The reference states solubility and the working binding, not digestibility.
    QTest::addRow("inherited whole, own values set aside") << 1 << true << true << lent
                                                           << QStringList{"bindingStrength", "solubility"};
    // The paste states only digestibility, so with lending switched off by the policy, or by the
    // disabled status in the next row, that is the single key left.
    QTest::addRow("policy off, own values") << 1 << false << true << own << QStringList{"digestibility"};
    QTest::addRow("disabled assignment, own values") << 3 << true << true << own << QStringList{"digestibility"};
    QTest::addRow("policy off, nothing own") << 1 << false << false << missing << QStringList();
}

void TestEffectiveAnalyticalIdentity::behaviourGroup()
{
    QFETCH(int, status);
    QFETCH(bool, policyAllows);
    QFETCH(bool, ownValues);
    QFETCH(int, source);
    QFETCH(QStringList, keys);
    QList<Ingredient> rows = catalog();
    // Changes this test's own copy of krill_meal. Its binding rating of 0.4 has to reappear under
    // the key bindingStrength.
    rows[0].solubility.set(0.6);
    rows[0].bindingRating.set(0.4);
    Ingredient paste = assignedTo(QStringLiteral("my_paste"), QStringLiteral("krill_meal"), status);
    // Digestibility is a value the reference lacks. If the group were merged field by field, this
    // key would turn up beside the lent ones and the first row would fail.
    if (ownValues)
        paste.digestibility.set(0.9);
    paste.referenceAssignment.policy.useBehavioralMetadata = policyAllows;
    const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(paste, &rows);
    QCOMPARE(int(e.behaviour.source), source);
    // The keys come sorted, so the expected lists have to be in alphabetical order.
    QCOMPARE(e.behaviour.value.keys(), keys);
    // Only a lent group names the ingredient it came from.
    if (source == int(InheritedFieldSource::ReferenceIngredient)) {
        QCOMPARE(e.behaviour.sourceIngredientId, QStringLiteral("krill_meal"));
        QCOMPARE(e.behaviour.value.value(QStringLiteral("bindingStrength")).toDouble(), 0.4);
    }
}

void TestEffectiveAnalyticalIdentity::policyWarnings()
{
    Ingredient paste = assignedTo(QStringLiteral("my_paste"), QStringLiteral("krill_meal"));
    // Three permissions but two warnings: density and buoyancy share the one about physical
    // values.
    paste.referenceAssignment.policy.useNutrition = true;
    paste.referenceAssignment.policy.useDensity = true;
    paste.referenceAssignment.policy.useBuoyancy = true;
    const QList<Ingredient> rows = catalog();
    QCOMPARE(resolveEffectiveAnalyticalIdentity(paste, &rows).warnings,
             (QStringList{"nutrition_inheritance_not_applied_in_3_5", "physical_inheritance_blocked"}));
}

void TestEffectiveAnalyticalIdentity::storedFingerprintsStillMatch_data()
{
    // Fingerprints stored with assignments by earlier releases, which hashed the
    // kind as the catalog file spells it: the kind's word must not change.
    QTest::addColumn<int>("kind");
    // Expected values for the input built in the test function. They change with any field that
    // enters the hash, so they must not simply be replaced when the test fails.
    QTest::addColumn<QString>("stored");
    QTest::addRow("unknown") << int(AminoProfileKind::Unknown) << "957cdbd10c6ac9fe6095fcc0cd6fdae24037af93";
    QTest::addRow("intact") << int(AminoProfileKind::IntactProtein) << "caca645381217cf28193a34707ac4543c8e4b285";
    QTest::addRow("hydrolysate") << int(AminoProfileKind::HydrolysateEstimate)
                                 << "db0da8f471dd79c99691188eec9a118fc7767de9";
    QTest::addRow("free amino") << int(AminoProfileKind::FreeAminoCompound)
                                << "332977f0eba98250660558f2ca7aa609b96810b0";
}

void TestEffectiveAnalyticalIdentity::storedFingerprintsStillMatch()
{
    QFETCH(int, kind);
    QFETCH(QString, stored);
    // Built field by field and not with builtIn(), so that a change to that helper cannot disturb
    // the pinned digests.
    Ingredient reference;
    reference.id = QStringLiteral("krill_meal");
    reference.aminoProfileKind = AminoProfileKind(kind);
    reference.aminoProfileSource = QStringLiteral("literature_estimate");
    reference.aminoProfileConfidence = 0.65;
    reference.primaryCategoryId = QStringLiteral("MARINE");
    reference.secondaryCategoryId = QStringLiteral("KRILL");
    reference.tagIds = {QStringLiteral("protein"), QStringLiteral("marine")};
    // A mismatch here would mean that assignments already saved are reported as ReferenceUpdated
    // although their reference is the same.
    QCOMPARE(computeReferenceFingerprint(reference, ReferenceUsePolicy()), stored);
}

void TestEffectiveAnalyticalIdentity::fingerprintTracksIdentityNotName()
{
    Ingredient krill = builtIn("krill_meal");
    const ReferenceUsePolicy policy = defaultInheritancePolicy();
    const QString base = computeReferenceFingerprint(krill, policy);
    QCOMPARE(base.size(), 40);
    Ingredient renamed = krill;
    renamed.name = QStringLiteral("Other name");
    // The profile values go from 4.0 to 9.0 and the name changes too, yet the digest must stay:
    // neither is part of what the fingerprint covers.
    renamed.aminoProfile = usableProfile(9.0);
    QCOMPARE(computeReferenceFingerprint(renamed, policy), base);
    ReferenceUsePolicy density = policy;
    // The policy is hashed together with the reference, so changing a permission also changes the
    // fingerprint.
    density.useDensity = true;
    QVERIFY(computeReferenceFingerprint(krill, density) != base);
    Ingredient recategorised = krill;
    recategorised.secondaryCategoryId = QStringLiteral("SHRIMP");
    QVERIFY(computeReferenceFingerprint(recategorised, policy) != base);

    // A stored fingerprint in other letter case counts as changed.
    ReferenceAssignment a;
    a.referenceIngredientId = QStringLiteral("krill_meal");
    a.status = qint32(ReferenceAssignmentStatus::Active);
    // Same digits, upper case: the comparison is exact, unlike the comparison of ids.
    a.referenceFingerprint = base.toUpper();
    QCOMPARE(assignmentFingerprintStatus(a, true, base), ReferenceFingerprintStatus::ReferenceUpdated);
    a.referenceFingerprint = base;
    QCOMPARE(assignmentFingerprintStatus(a, true, base), ReferenceFingerprintStatus::Current);
}

void TestEffectiveAnalyticalIdentity::effectiveFieldsFallBackToOwn()
{
    Ingredient paste = assignedTo(QStringLiteral("my_paste"), QStringLiteral("krill_meal"));
    // The default policy does not lend the primary category, so the paste's own one has to come
    // through, while the secondary, which it lacks, is taken from krill_meal.
    paste.primaryCategoryId = QStringLiteral("BINDER");
    const QList<Ingredient> rows = catalog();
    QString primary, secondary, tags;
    QSet<QString> tagIds;
    // This variant writes plain values through pointers and does not say where each came from.
    resolveEffectiveIngredientFields(paste, &rows, &primary, &secondary, &tagIds, &tags);
    QCOMPARE(primary, QStringLiteral("BINDER"));
    QCOMPARE(secondary, QStringLiteral("KRILL"));
    QCOMPARE(tagIds, (QSet<QString>{"PROTEIN", "ATTRACTOR"}));
    QCOMPARE(tags, QStringLiteral("protein|marine"));
}

QTEST_GUILESS_MAIN(TestEffectiveAnalyticalIdentity)
#include "TestEffectiveAnalyticalIdentity.moc"
