#pragma once

#include <QString>

/** Status of a custom ingredient's reference assignment; stored as its text. */
enum class ReferenceAssignmentStatus : qint32 {
    None = 0, ///< "none": no assignment in force (also every unknown text)
    Active = 1, ///< "active"
    MissingReference = 2, ///< "missing_reference": the reference is not in the catalog
    Disabled = 3, ///< "disabled": switched off, e.g. by a confirmed identity mapping
    Invalid = 4, ///< "invalid": the reference is user-added or the ingredient itself
};

/** How an identity mapping was confirmed; stored as its text. */
enum class IdentityConfirmationSource : qint32 {
    Unresolved = 0, ///< "unresolved" (also every unknown text)
    BuiltInCanonical = 1, ///< "built_in_canonical"
    BuiltInAlias = 2, ///< "built_in_alias"
    UserConfirmedIdentity = 3, ///< "user_confirmed_identity"
    ImportedConfirmedMapping = 4, ///< "imported_confirmed_mapping"
    LegacyMapping = 5, ///< "legacy_mapping"
};

/** Whether the reference ingredient changed since it was assigned. */
enum class ReferenceFingerprintStatus : qint32 {
    None = 0, ///< "none"
    Current = 1, ///< "current"
    ReferenceUpdated = 2, ///< "reference_updated"
    MissingReference = 3, ///< "missing_reference"
    LegacyWithoutFingerprint = 4, ///< "legacy_without_fingerprint"
};

/** Where an effective analytical field came from. */
enum class InheritedFieldSource : qint32 {
    UserIngredient = 0, ///< "user_ingredient"
    ReferenceIngredient = 1, ///< "reference_ingredient"
    CatalogDefault = 2, ///< "catalog_default"
    Missing = 3, ///< "missing"
};

/** The status named by `text` (trimmed, lower-cased); None for anything else. */
ReferenceAssignmentStatus parseReferenceAssignmentStatus(const QString &text);
/** Text of a status code; "none" for an unknown code. */
QString referenceAssignmentStatusLabel(qint32 code);

/** The source named by `text` (trimmed, lower-cased); Unresolved for anything else. */
IdentityConfirmationSource parseIdentityConfirmationSource(const QString &text);
/** Text of a confirmation source code; "unresolved" for a code outside 1..5. */
QString identityConfirmationSourceLabel(qint32 code);

/** Text of a fingerprint status code; "none" for an unknown code. */
QString referenceFingerprintStatusLabel(qint32 code);

/** Text of a field source code; "missing" for any code other than 0..2. */
QString inheritedFieldSourceLabel(qint32 code);
