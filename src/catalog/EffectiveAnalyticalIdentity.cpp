/*
 * Works out, field by field, which analytical data count for an ingredient and notes where each
 * value came from. A confirmed identity mapping is tried first, and the reference assignment is
 * consulted only when no mapping takes effect. Whichever step applies fills status, policy and
 * warnings in the shared result and yields a catalog row or null, so both come before any field is
 * chosen. Lookups are passed in as a callable, which lets the list scan and the index share one
 * set of rules. The ingredient and the catalog are only read.
 */
#include "EffectiveAnalyticalIdentity.h"

#include "catalog/IngredientAmino.h"
#include "core/Ingredient.h"
#include "catalog/IngredientIdIndex.h"
#include "catalog/IngredientReferenceRules.h"


namespace {


// Sets value, source and id together so that they cannot disagree. Provenance is left alone;
// callers that need it fill it afterwards.
template<typename T>
void take(EffectiveField<T> &field, const T &value, InheritedFieldSource source,
          const QString &sourceId)
{
    field.value = value;
    field.source = source;
    field.sourceIngredientId = sourceId;
}

/** `lookup` answers `findIngredientById`, by a scan of the catalog or through an index. */
template<typename Lookup>
const Ingredient *applyIdentityMapping(const Ingredient &ingredient, const Lookup &lookup,
                                       EffectiveAnalyticalIdentity &e)
{
    // A mapping that is absent or malformed is passed over without a warning, unlike one whose
    // target fails below.
    if (!ingredient.hasIdentityMapping || !isValidIdentityMapping(ingredient.identityMapping))
        return nullptr;
    const QString canonicalId = ingredient.identityMapping.canonicalIngredientId.trimmed();
    const Ingredient *target = lookup(canonicalId);
    // The null test guards the read of userAdded, so a failed lookup reaches the validator as "not
    // user-added, not found".
    const IdentityMappingValidation v = validateIdentityMapping(
        ingredient.id, canonicalId, target && target->userAdded, target != nullptr);
    if (!v.ok || !target) {
        // Null sends the caller on to the reference assignment, so a broken mapping does not rule
        // out inheritance; the warning and the metadata entry remain in the result.
        e.warnings.append(QStringLiteral("identity_mapping_broken_target"));
        e.metadata.insert(QStringLiteral("identity_mapping_status"), QStringLiteral("broken"));
        return nullptr;
    }
    e.effectiveIngredientId = target->id;
    // A mapping in force counts as active and uses the default policy, even if the ingredient also
    // has an assignment with a policy of its own.
    e.assignmentStatus = ReferenceAssignmentStatus::Active;
    e.policy = defaultInheritancePolicy();
    e.metadata.insert(QStringLiteral("analytical_identity_source"),
                      QStringLiteral("user_confirmed_identity"));
    e.metadata.insert(QStringLiteral("canonical_ingredient_id"), target->id);
    // The assignment has no effect from here on; this block only reports that. Ids differing just
    // in case count as the same target, so "Egg" against "egg" gives no warning.
    if (ingredient.hasReferenceAssignment) {
        const ReferenceAssignment &a = ingredient.referenceAssignment;
        const QString refId = a.referenceIngredientId.trimmed();
        const bool otherTarget = !refId.isEmpty()
            && refId.compare(target->id, Qt::CaseInsensitive) != 0;
        // Besides active and disabled assignments, one whose metadata says the mapping superseded
        // it is reported, whatever its status code.
        const bool setAside = a.status == qint32(ReferenceAssignmentStatus::Active)
            || a.status == qint32(ReferenceAssignmentStatus::Disabled)
            || a.metadata.value(QStringLiteral("disabledReason")).toString()
                == QLatin1String("superseded_by_identity_mapping");
        if (otherTarget && setAside) {
            e.warnings.append(QStringLiteral("profile_assignment_ignored_due_to_identity"));
            e.metadata.insert(QStringLiteral("profile_assignment_ignored"), true);
        }
    }
    return target;
}

template<typename Lookup>
const Ingredient *applyReferenceAssignment(const Ingredient &ingredient, const Lookup &lookup,
                                           EffectiveAnalyticalIdentity &e)
{
    if (!ingredient.hasReferenceAssignment)
        return nullptr;
    const ReferenceAssignment &a = ingredient.referenceAssignment;
    e.assignmentStatus = ReferenceAssignmentStatus(a.status);
    // Stored codes outside 0 to 4 are treated as no assignment: 7 becomes None, and nothing is
    // inherited.
    if (a.status < 0 || a.status > 4)
        e.assignmentStatus = ReferenceAssignmentStatus::None;
    // Recorded before the lookup, so the result names the intended row even when it is missing or
    // refused below.
    e.effectiveIngredientId = a.referenceIngredientId;
    e.policy = a.policy;
    e.storedReferenceFingerprint = a.referenceFingerprint;
    const Ingredient *reference = lookup(a.referenceIngredientId);
    if (!reference) {
        // Only these two statuses turn into a missing reference with a warning; a disabled
        // assignment keeps its status and stays silent.
        if (e.assignmentStatus == ReferenceAssignmentStatus::Active
            || e.assignmentStatus == ReferenceAssignmentStatus::MissingReference) {
            e.assignmentStatus = ReferenceAssignmentStatus::MissingReference;
            e.warnings.append(QStringLiteral("missing_reference"));
        }
        return nullptr;
    }
    // A row added by the user cannot serve as a reference. This test precedes the self check, so a
    // user-added ingredient pointing at itself is reported with this code.
    if (reference->userAdded) {
        e.assignmentStatus = ReferenceAssignmentStatus::Invalid;
        e.warnings.append(QStringLiteral("user_to_user_reference"));
        return nullptr;
    }
    if (reference->id == ingredient.id) {
        e.assignmentStatus = ReferenceAssignmentStatus::Invalid;
        e.warnings.append(QStringLiteral("self_reference"));
        return nullptr;
    }
    // The row is returned whatever the status. A disabled assignment still gets its fingerprint
    // computed, while the active test in resolveEffectiveIdentity() blocks inheritance.
    return reference;
}

// Ratings that are not set are left out instead of entered as 0, so an empty map means that none
// is stated; the caller relies on this.
QVariantMap behaviourValues(const Ingredient &ingredient)
{
    QVariantMap values;
    if (ingredient.digestibility.isSet())
        values.insert(QStringLiteral("digestibility"), ingredient.digestibility.value);
    if (ingredient.solubility.isSet())
        values.insert(QStringLiteral("solubility"), ingredient.solubility.value);
    if (ingredient.bindingRating.isSet())
        values.insert(QStringLiteral("bindingStrength"), ingredient.bindingRating.value);
    return values;
}

template<typename Lookup>
EffectiveAnalyticalIdentity resolveEffectiveIdentity(const Ingredient &ingredient, const Lookup &lookup)
{
    EffectiveAnalyticalIdentity e;
    e.ingredientId = ingredient.id;
    e.policy = defaultInheritancePolicy();

    const Ingredient *effective = applyIdentityMapping(ingredient, lookup, e);
    const bool mappingInForce = effective != nullptr;
    if (!mappingInForce)
        effective = applyReferenceAssignment(ingredient, lookup, e);

    // Uses the policy in force, so it must follow the two steps above, which may replace the
    // default policy.
    if (effective)
        e.currentReferenceFingerprint = computeReferenceFingerprint(*effective, e.policy);
    // With a mapping in force no stored fingerprint is compared, so the status is Current by
    // definition.
    if (mappingInForce)
        e.fingerprintStatus = ReferenceFingerprintStatus::Current;
    else if (ingredient.hasReferenceAssignment)
        e.fingerprintStatus = assignmentFingerprintStatus(ingredient.referenceAssignment,
                                                          effective != nullptr,
                                                          e.currentReferenceFingerprint);

    // `active` implies a non-null row. Every read through `effective` below stands behind
    // allowed(), which is what keeps it from dereferencing null.
    const bool active = effective && e.assignmentStatus == ReferenceAssignmentStatus::Active;
    const auto allowed = [&](bool flag) { return active && flag; };
    const auto own = InheritedFieldSource::UserIngredient;
    const auto inherited = InheritedFieldSource::ReferenceIngredient;

    // The next four fields share one order: own value, then the inherited one if the policy allows
    // it and it is not empty, otherwise the source stays Missing.
    if (!ingredient.primaryCategoryId.isEmpty())
        take(e.primaryCategory, ingredient.primaryCategoryId, own, ingredient.id);
    else if (allowed(e.policy.usePrimaryCategory) && !effective->primaryCategoryId.isEmpty())
        take(e.primaryCategory, effective->primaryCategoryId, inherited, effective->id);

    if (!ingredient.secondaryCategoryId.isEmpty())
        take(e.secondaryCategory, ingredient.secondaryCategoryId, own, ingredient.id);
    else if (allowed(e.policy.useSecondaryCategories) && !effective->secondaryCategoryId.isEmpty())
        take(e.secondaryCategory, effective->secondaryCategoryId, inherited, effective->id);

    // Sorting gives a stable list, since a QSet has no defined order. One policy flag governs both
    // these ids and the functional tags text below.
    if (!ingredient.tagIds.isEmpty())
        take(e.taxonomyTagIds, sortedTagIds(ingredient.tagIds), own, ingredient.id);
    else if (allowed(e.policy.useFunctionalTags) && !effective->tagIds.isEmpty())
        take(e.taxonomyTagIds, sortedTagIds(effective->tagIds), inherited, effective->id);

    // Blank text counts as absent, but a value that is taken keeps its surrounding spaces.
    if (!ingredient.functionalTags.trimmed().isEmpty())
        take(e.functionalTags, ingredient.functionalTags, own, ingredient.id);
    else if (allowed(e.policy.useFunctionalTags) && !effective->functionalTags.trimmed().isEmpty())
        take(e.functionalTags, effective->functionalTags, inherited, effective->id);

    // The profile is taken as a whole from one side, so own and reference acids are not mixed.
    // Provenance is written after take(), with the confidence of the side that supplied the
    // profile.
    if (IngredientAmino::isUsableProfile(ingredient.aminoProfile)) {
        take(e.aminoProfile, ingredient.aminoProfile, own, ingredient.id);
        e.aminoProfile.provenance.basisCode = 2;
        e.aminoProfile.provenance.confidence = ingredient.aminoProfileConfidence;
        e.aminoProfile.provenance.hasConfidence = true;
        e.aminoProfile.provenance.sourceLabel = QStringLiteral("user_amino");
    } else if (allowed(e.policy.useAminoProfile)
               && IngredientAmino::isUsableProfile(effective->aminoProfile)) {
        take(e.aminoProfile, effective->aminoProfile, inherited, effective->id);
        e.aminoProfile.provenance.basisCode = 2;
        e.aminoProfile.provenance.confidence = effective->aminoProfileConfidence;
        e.aminoProfile.provenance.hasConfidence = true;
        e.aminoProfile.provenance.profileKind = effective->aminoProfileKind;
        e.aminoProfile.provenance.sourceLabel = QStringLiteral("reference_amino");
    }

    // Behaviour is taken whole from the reference when inherited: mixing own and
    // reference ratings would describe neither product.
    if (allowed(e.policy.useBehavioralMetadata)) {
        // Here the reference goes before the ingredient's own ratings, and even an empty map from
        // it is taken. The `own` declared in the other branch hides the enum constant of that
        // name, which is why the source is spelled out there.
        take(e.behaviour, behaviourValues(*effective), inherited, effective->id);
    } else if (QVariantMap own = behaviourValues(ingredient); !own.isEmpty()) {
        take(e.behaviour, own, InheritedFieldSource::UserIngredient, ingredient.id);
    }

    // Written last, when statuses and field sources no longer change.
    e.metadata.insert(QStringLiteral("assignment_status"),
                      referenceAssignmentStatusLabel(qint32(e.assignmentStatus)));
    e.metadata.insert(QStringLiteral("fingerprint_status"),
                      referenceFingerprintStatusLabel(qint32(e.fingerprintStatus)));
    e.metadata.insert(QStringLiteral("amino_source"),
                      inheritedFieldSourceLabel(qint32(e.aminoProfile.source)));
    e.metadata.insert(QStringLiteral("taxonomy_secondary_source"),
                      inheritedFieldSourceLabel(qint32(e.secondaryCategory.source)));

    // These policy flags inherit nothing here; they only add a warning, even when no row is in
    // force.
    if (e.policy.useNutrition)
        e.warnings.append(QStringLiteral("nutrition_inheritance_not_applied_in_3_5"));
    if (e.policy.useDensity || e.policy.useBuoyancy)
        e.warnings.append(QStringLiteral("physical_inheritance_blocked"));
    return e;
}

} // namespace

EffectiveAnalyticalIdentity resolveEffectiveAnalyticalIdentity(const Ingredient &ingredient,
                                                               const QList<Ingredient> *catalog)
{
    // Each lookup scans the list; the captured pointer is used only during this call.
    return resolveEffectiveIdentity(ingredient, [catalog](const QString &id) { return findIngredientById(catalog, id); });
}

EffectiveAnalyticalIdentity resolveEffectiveAnalyticalIdentity(const Ingredient &ingredient,
                                                               const IngredientIdIndex &index)
{
    return resolveEffectiveIdentity(ingredient, [&index](const QString &id) { return index.find(id); });
}

void resolveEffectiveIngredientFields(const Ingredient &ingredient, const QList<Ingredient> *catalog,
                                      QString *primaryCategory, QString *secondaryCategory,
                                      QSet<QString> *taxonomyTagIds, QString *functionalTags)
{
    // One resolution serves all four outputs, so requesting fewer of them does not make the call
    // cheaper.
    const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(ingredient, catalog);
    const auto missing = [](InheritedFieldSource s) { return s == InheritedFieldSource::Missing; };
    if (primaryCategory)
        *primaryCategory = missing(e.primaryCategory.source) || e.primaryCategory.value.isEmpty()
            ? ingredient.primaryCategoryId
            : e.primaryCategory.value;
    if (secondaryCategory)
        *secondaryCategory = missing(e.secondaryCategory.source) || e.secondaryCategory.value.isEmpty()
            ? ingredient.secondaryCategoryId
            : e.secondaryCategory.value;
    if (taxonomyTagIds) {
        const QStringList &tags = e.taxonomyTagIds.value;
        *taxonomyTagIds = missing(e.taxonomyTagIds.source) || tags.isEmpty()
            ? ingredient.tagIds
            : QSet<QString>(tags.cbegin(), tags.cend());
    }
    // Blank own text with nothing inherited has the source Missing, so the original text, spaces
    // included, is handed back.
    if (functionalTags)
        *functionalTags = missing(e.functionalTags.source) || e.functionalTags.value.trimmed().isEmpty()
            ? ingredient.functionalTags
            : e.functionalTags.value;
}
