/*
 * Holds the checks behind reference assignments and identity mappings: finding catalog rows,
 * judging ids and mappings, and fingerprinting a reference to notice later changes. Nothing here
 * modifies its input; the operations call these functions before they write. A fingerprint is
 * stored when a reference is assigned, and assignmentFingerprintStatus later compares it with one
 * computed afresh, so both must be built by the same recipe. Row lookups return pointers into the
 * caller's list, valid only while that list stays unchanged.
 */
#include "IngredientReferenceRules.h"

#include "core/Ingredient.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

const Ingredient *findIngredientById(const QList<Ingredient> *catalog, const QString &id)
{
    // A blank id is refused up front, otherwise the second pass could match a row whose own id is
    // blank.
    if (!catalog || id.trimmed().isEmpty())
        return nullptr;
    // An exact match anywhere in the list wins over a looser one earlier in it. With rows "Corn"
    // and "corn", the id "corn" finds the second row, while " CORN " matches neither exactly and
    // finds the first.
    for (const Ingredient &row : *catalog) {
        if (row.id == id)
            return &row;
    }
    const QString wanted = id.trimmed().toLower();
    for (const Ingredient &row : *catalog) {
        if (row.id.trimmed().toLower() == wanted)
            return &row;
    }
    return nullptr;
}

// Unlike findIngredientById, neither case nor outer blanks are forgiven. The operations use it, so
// a new link is made only to an id spelled as in the catalog.
const Ingredient *findIngredientByExactId(const QList<Ingredient> *catalog, const QString &id)
{
    if (!catalog)
        return nullptr;
    for (const Ingredient &row : *catalog) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

bool hasActiveReferenceAssignment(const Ingredient &ingredient, const QList<Ingredient> *catalog)
{
    if (!ingredient.hasReferenceAssignment)
        return false;
    const ReferenceAssignment &a = ingredient.referenceAssignment;
    if (a.status != qint32(ReferenceAssignmentStatus::Active) || a.referenceIngredientId.isEmpty())
        return false;
    // The forgiving lookup lets a stored id still resolve when only its case or outer blanks
    // differ from the catalog's.
    const Ingredient *reference = findIngredientById(catalog, a.referenceIngredientId);
    // The target is checked again on each call, because the catalog may have changed since the
    // assignment was made: a row that is gone, user-added or the ingredient itself makes the
    // assignment inactive.
    return reference && !reference->userAdded && reference->id != ingredient.id;
}

bool isValidIdentityMapping(const IdentityMapping &mapping)
{
    // The source is kept as a plain integer, so a value outside the accepted range can occur and
    // is rejected here; 0 and 6 both fail.
    return !mapping.canonicalIngredientId.trimmed().isEmpty() && mapping.confirmationSource >= 1
        && mapping.confirmationSource <= 5;
}

bool isValidIngredientIdText(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Letters and digits are judged by Unicode, not ASCII: "maïs_2" passes, "corn meal" and
    // "corn.meal" fail. Nothing is trimmed, so an outer blank fails too.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
    });
}

IdentityMappingValidation validateIdentityMapping(const QString &userId, const QString &canonicalId,
                                                  bool targetIsUserAdded, bool targetExists)
{
    IdentityMappingValidation v;
    const QString user = userId.trimmed();
    const QString canonical = canonicalId.trimmed();
    // The chain reports at most one error, the first that applies, and the callers' messages
    // depend on this order. A user-added ingredient mapped to itself therefore gives
    // "custom_to_custom_forbidden"; "self_mapping_forbidden" is left for a catalog row. An empty
    // user id skips the self check.
    if (!isValidIngredientIdText(canonical))
        v.errors.append(QStringLiteral("invalid_canonical_id"));
    else if (!targetExists)
        v.errors.append(QStringLiteral("missing_canonical_target"));
    else if (targetIsUserAdded)
        v.errors.append(QStringLiteral("custom_to_custom_forbidden"));
    else if (!user.isEmpty() && user.compare(canonical, Qt::CaseInsensitive) == 0)
        v.errors.append(QStringLiteral("self_mapping_forbidden"));
    v.ok = v.errors.isEmpty();
    return v;
}

ReferenceUsePolicy defaultInheritancePolicy()
{
    // The defaults live in the struct itself, so this equals what readInheritancePolicyJson gives
    // for an empty map.
    return ReferenceUsePolicy{};
}

QStringList sortedTagIds(const QSet<QString> &tagIds)
{
    QStringList list(tagIds.cbegin(), tagIds.cend());
    // A QSet has no dependable order, so without sorting, equal tag sets could give different
    // fingerprints. QString's own comparison does not depend on the locale.
    std::sort(list.begin(), list.end());
    return list;
}

QString computeReferenceFingerprint(const QString &referenceId, const ReferenceUsePolicy &policy,
                                    AminoProfileKind aminoProfileKind,
                                    const QString &aminoProfileSource,
                                    double aminoProfileConfidence, const QString &primaryCategory,
                                    const QString &secondaryCategory,
                                    const QStringList &sortedTaxonomyTagIds,
                                    const QString &intelligenceSource)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // NaN and infinity count as 0, giving "conf=0.0000". With four decimals, 0.81234 and 0.81230
    // both become "0.8123", so tiny differences do not mark a reference as updated.
    const double confidence = std::isfinite(aminoProfileConfidence) ? aminoProfileConfidence : 0.0;
    // Order, labels and upper or lower casing are all part of the hash. Changing any of them makes
    // fingerprints already stored differ, and their assignments would show as updated although the
    // reference did not change.
    const QStringList parts = {
        referenceId.trimmed().toLower(),
        QStringLiteral("amino=") + flag(policy.useAminoProfile),
        QStringLiteral("pri=") + flag(policy.usePrimaryCategory),
        QStringLiteral("sec=") + flag(policy.useSecondaryCategories),
        QStringLiteral("tags=") + flag(policy.useFunctionalTags),
        QStringLiteral("beh=") + flag(policy.useBehavioralMetadata),
        QStringLiteral("nut=") + flag(policy.useNutrition),
        QStringLiteral("den=") + flag(policy.useDensity),
        QStringLiteral("buo=") + flag(policy.useBuoyancy),
        // The kind's stored word, as the catalog file spells it, so that the
        // fingerprints stored with assignments keep matching.
        QStringLiteral("kind=") + aminoProfileKindWord(aminoProfileKind),
        QStringLiteral("src=") + aminoProfileSource.trimmed().toLower(),
        QStringLiteral("conf=") + QString::number(confidence, 'f', 4),
        QStringLiteral("pcat=") + primaryCategory.trimmed().toUpper(),
        QStringLiteral("scat=") + secondaryCategory.trimmed().toUpper(),
        QStringLiteral("tagids=") + sortedTaxonomyTagIds.join(QLatin1Char('|')),
        QStringLiteral("intel=") + intelligenceSource.trimmed().toLower(),
    };
    // The control character 0x1F separates the parts because it is not expected in ordinary text,
    // which keeps neighbouring values from running together. The result is 40 lower-case hex
    // digits.
    const QByteArray bytes = parts.join(QChar(0x1F)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString computeReferenceFingerprint(const Ingredient &reference, const ReferenceUsePolicy &policy)
{
    // Only the fields passed here count; editing another field of the reference leaves its
    // fingerprint as it was.
    return computeReferenceFingerprint(reference.id, policy, reference.aminoProfileKind,
                                       reference.aminoProfileSource,
                                       reference.aminoProfileConfidence, reference.primaryCategoryId,
                                       reference.secondaryCategoryId, sortedTagIds(reference.tagIds),
                                       QString());
}

ReferenceFingerprintStatus assignmentFingerprintStatus(const ReferenceAssignment &assignment,
                                                       bool referenceExists,
                                                       const QString &currentFingerprint)
{
    // The order of the tests decides the answer: an assignment without a reference id is None even
    // if its status says the reference is missing. A disabled assignment is still compared like an
    // active one.
    if (assignment.status == qint32(ReferenceAssignmentStatus::None)
        || assignment.referenceIngredientId.isEmpty())
        return ReferenceFingerprintStatus::None;
    if (!referenceExists || assignment.status == qint32(ReferenceAssignmentStatus::MissingReference))
        return ReferenceFingerprintStatus::MissingReference;
    // Tested before the comparison, since an empty stored fingerprint would differ from any
    // computed one and wrongly read as updated.
    if (assignment.referenceFingerprint.isEmpty())
        return ReferenceFingerprintStatus::LegacyWithoutFingerprint;
    // An empty current fingerprint means there is nothing to compare with, so no change is
    // reported.
    if (currentFingerprint.isEmpty() || currentFingerprint == assignment.referenceFingerprint)
        return ReferenceFingerprintStatus::Current;
    return ReferenceFingerprintStatus::ReferenceUpdated;
}
