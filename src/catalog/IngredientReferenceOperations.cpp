/*
 * Edits the identity mapping and the reference assignment held by one ingredient. Confirming and
 * assigning look the target up in the catalog, run the checks from the rules and write only once
 * all of them have passed, so a refusal leaves the ingredient as it was. The two records are tied
 * together: confirming an identity can disable an assignment and leaves a marker in its metadata,
 * and clearing the identity looks for that marker to revive it. Each successful change also sets
 * `userModified`.
 */
#include "catalog/IngredientReferenceOperations.h"

#include "catalog/IngredientReferenceRules.h"
#include "core/Ingredient.h"

#include <QCoreApplication>

namespace {

// This key and the value below form the marker that confirmIdentityMapping writes and
// clearIdentityMapping looks for. The marker is saved with the assignment's metadata, so with
// either text changed, assignments disabled earlier would not be revived.
const QString kDisabledReason = QStringLiteral("disabledReason");
const QString kSuperseded = QStringLiteral("superseded_by_identity_mapping");

// Gives the free functions here a tr() with a fixed translation context. Existing translations are
// filed under that context name, so renaming it would show the untranslated sentences.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(IngredientReferenceOperations)
};

/** The refusal of `code` with the sentence a user reads in the reference dialog. */
OperationStatus fail(const QString &code)
{
    QString message;
    // The last branch serves both "invalid_canonical_id" and "invalid_reference_id". A new code
    // needs its own branch, or the user is told that the id is invalid.
    if (code == QLatin1String("missing_canonical_target"))
        message = Text::tr("The chosen standard ingredient is not in the catalog.");
    else if (code == QLatin1String("custom_to_custom_forbidden"))
        message = Text::tr("An own ingredient can be confirmed only as a catalog ingredient, not as another own ingredient.");
    else if (code == QLatin1String("self_mapping_forbidden"))
        message = Text::tr("An ingredient cannot be confirmed as itself.");
    else if (code == QLatin1String("invalid_reference_target"))
        message = Text::tr("A reference profile must be a catalog ingredient.");
    else if (code == QLatin1String("identity_mapping_blocks_profile"))
        message = Text::tr("This ingredient is confirmed as another standard ingredient. Clear that identity before "
                           "assigning a different reference.");
    else
        message = Text::tr("The chosen ingredient has no valid id.");
    return OperationStatus::failure(code, message);
}

} // namespace

QString referenceUtcText(const QDateTime &utc)
{
    // The conversion comes first because the "Z" is simply appended: 14:30 at UTC+2 becomes
    // "12:30:00Z". Fractions of a second are dropped.
    return utc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

OperationStatus confirmIdentityMapping(Ingredient &ingredient, const QString &canonicalId, double confidence01,
                                       const QStringList &evidenceIds, const QList<Ingredient> *catalog,
                                       const QDateTime &nowUtc)
{
    const Ingredient *target = findIngredientByExactId(catalog, canonicalId);
    // `target` may be null here, so its ownership is read only behind the null check, and its
    // existence is passed separately.
    const IdentityMappingValidation validation =
        validateIdentityMapping(ingredient.id, canonicalId, target && target->userAdded, target != nullptr);
    if (!validation.ok)
        return fail(validation.errors.value(0, QStringLiteral("invalid_canonical_id")));

    // Taken once, so that the mapping and an assignment disabled by it carry the same time.
    const QString now = referenceUtcText(nowUtc);
    const QString canonical = canonicalId.trimmed();
    IdentityMapping mapping;
    mapping.canonicalIngredientId = canonical;
    mapping.confirmationSource = qint32(IdentityConfirmationSource::UserConfirmedIdentity);
    mapping.confirmedUtc = now;
    mapping.confidenceAtConfirmation01 = confidence01;
    mapping.methodologyVersion = QString::fromLatin1(kReferenceSuggestionMethodology);
    mapping.evidenceIds = evidenceIds;
    ingredient.identityMapping = mapping;
    ingredient.hasIdentityMapping = true;
    ingredient.userModified = true;

    ReferenceAssignment &assignment = ingredient.referenceAssignment;
    // Only an active assignment to a different ingredient is touched. Case is ignored: with
    // "Corn_Meal" assigned and "corn_meal" confirmed, the assignment stays active.
    if (ingredient.hasReferenceAssignment && assignment.status == qint32(ReferenceAssignmentStatus::Active)
        && assignment.referenceIngredientId.trimmed().compare(canonical, Qt::CaseInsensitive) != 0) {
        // Kept, not deleted: clearing the identity later brings it back.
        assignment.status = qint32(ReferenceAssignmentStatus::Disabled);
        assignment.modifiedUtc = now;
        // Without this marker the assignment would look like one disabled for another reason and
        // would stay disabled when the identity is cleared.
        assignment.metadata.insert(kDisabledReason, kSuperseded);
    }
    return OperationStatus::success();
}

OperationStatus assignReference(Ingredient &ingredient, const QString &referenceId, const QList<Ingredient> *catalog,
                                const QDateTime &nowUtc)
{
    const Ingredient *target = findIngredientByExactId(catalog, referenceId);
    // The null test must come first, as the next condition reads the target. The blank test also
    // refuses a catalog row whose own id is blank.
    if (!target || target->userAdded || referenceId.trimmed().isEmpty())
        return fail(QStringLiteral("invalid_reference_target"));
    if (!isValidIngredientIdText(referenceId))
        return fail(QStringLiteral("invalid_reference_id"));
    // An identity naming the same ingredient does not block, and neither does a mapping that fails
    // isValidIdentityMapping.
    if (ingredient.hasIdentityMapping && isValidIdentityMapping(ingredient.identityMapping)
        && ingredient.identityMapping.canonicalIngredientId.trimmed().compare(referenceId.trimmed(),
                                                                               Qt::CaseInsensitive)
               != 0)
        return fail(QStringLiteral("identity_mapping_blocks_profile"));

    const QString now = referenceUtcText(nowUtc);
    // Built from scratch rather than edited, so nothing of a previous assignment survives,
    // including a superseded marker that clearIdentityMapping would act on.
    ReferenceAssignment assignment;
    assignment.userIngredientId = ingredient.id;
    assignment.referenceIngredientId = referenceId.trimmed();
    assignment.status = qint32(ReferenceAssignmentStatus::Active);
    assignment.policy = defaultInheritancePolicy();
    assignment.assignmentSource = QStringLiteral("user");
    assignment.assignedUtc = now;
    assignment.modifiedUtc = now;
    // Must follow the policy line, since the policy's flags are part of the hash. It describes the
    // target as it is now, for later comparison by assignmentFingerprintStatus.
    assignment.referenceFingerprint = computeReferenceFingerprint(*target, assignment.policy);
    ingredient.referenceAssignment = assignment;
    ingredient.hasReferenceAssignment = true;
    ingredient.userModified = true;
    return OperationStatus::success();
}

bool clearIdentityMapping(Ingredient &ingredient, const QDateTime &nowUtc)
{
    ingredient.identityMapping = IdentityMapping();
    ingredient.hasIdentityMapping = false;
    ingredient.userModified = true;
    ReferenceAssignment &assignment = ingredient.referenceAssignment;
    // Being disabled is not enough: the marker must show that a confirmed identity was the cause.
    // An assignment disabled for another reason stays as it is.
    if (ingredient.hasReferenceAssignment && assignment.status == qint32(ReferenceAssignmentStatus::Disabled)
        && assignment.metadata.value(kDisabledReason).toString() == kSuperseded
        && !assignment.referenceIngredientId.trimmed().isEmpty()) {
        assignment.status = qint32(ReferenceAssignmentStatus::Active);
        assignment.modifiedUtc = referenceUtcText(nowUtc);
        // Removed so that a later disabling for another reason is not mistaken for this one.
        // `assignedUtc` keeps the original time.
        assignment.metadata.remove(kDisabledReason);
    }
    return true;
}

bool clearReferenceAssignment(Ingredient &ingredient)
{
    // With the record gone, clearing an identity later has nothing to revive. The identity mapping
    // itself is not touched.
    ingredient.referenceAssignment = ReferenceAssignment();
    ingredient.referenceAssignment.policy = defaultInheritancePolicy();
    ingredient.hasReferenceAssignment = false;
    ingredient.userModified = true;
    return true;
}
