#pragma once

#include "core/AminoProfileKind.h"
#include "core/IngredientReference.h"
#include "catalog/ReferenceCodes.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct Ingredient;

/** Result of `validateIdentityMapping`: ok, or one error code. */
struct IdentityMappingValidation
{
    bool ok = false;
    QStringList errors;
};

/** Methodology of the suggestion method that proposes identity mappings. */
inline constexpr const char *kReferenceSuggestionMethodology =
    "ingredient_reference_suggestions_4.11.1";

/**
 * A catalog row by id: the first whose id equals `id` exactly, else the first
 * whose trimmed, lower-cased id equals the trimmed, lower-cased `id`. nullptr for
 * an absent catalog or a blank id. User-added rows are found too.
 */
const Ingredient *findIngredientById(const QList<Ingredient> *catalog, const QString &id);

/** The first catalog row whose id equals `id` exactly, or nullptr. */
const Ingredient *findIngredientByExactId(const QList<Ingredient> *catalog, const QString &id);

/**
 * Whether `ingredient` has an active reference assignment to another, built-in
 * catalog row that exists.
 */
bool hasActiveReferenceAssignment(const Ingredient &ingredient, const QList<Ingredient> *catalog);

/** A mapping counts when its trimmed canonical id is not empty and its source is 1..5. */
bool isValidIdentityMapping(const IdentityMapping &mapping);

/**
 * Checks a mapping from `userId` to `canonicalId` (both trimmed): error codes
 * "invalid_canonical_id", "missing_canonical_target", "custom_to_custom_forbidden",
 * "self_mapping_forbidden", first that applies.
 */
IdentityMappingValidation validateIdentityMapping(const QString &userId, const QString &canonicalId,
                                                  bool targetIsUserAdded, bool targetExists);

/** Non-empty and only letters, digits, "_" and "-" (no trimming). */
bool isValidIngredientIdText(const QString &text);

/** The policy a new assignment gets. */
ReferenceUsePolicy defaultInheritancePolicy();

/** The tag ids in ascending UTF-16 code-unit order. */
QStringList sortedTagIds(const QSet<QString> &tagIds);

/**
 * SHA-1 (40 lower-case hex digits) over the reference's id, the policy flags and
 * the reference's amino metadata, categories, sorted tag ids and intelligence
 * source; it changes whenever any of them changes, not with the name or values.
 */
QString computeReferenceFingerprint(const QString &referenceId, const ReferenceUsePolicy &policy,
                                    AminoProfileKind aminoProfileKind,
                                    const QString &aminoProfileSource,
                                    double aminoProfileConfidence, const QString &primaryCategory,
                                    const QString &secondaryCategory,
                                    const QStringList &sortedTaxonomyTagIds,
                                    const QString &intelligenceSource);

/**
 * The fingerprint of a catalog row under `policy`. The record carries no
 * intelligence source, so that part is empty.
 */
QString computeReferenceFingerprint(const Ingredient &reference, const ReferenceUsePolicy &policy);

/** Whether a stored assignment's reference changed since it was assigned. */
ReferenceFingerprintStatus assignmentFingerprintStatus(const ReferenceAssignment &assignment,
                                                       bool referenceExists,
                                                       const QString &currentFingerprint);
