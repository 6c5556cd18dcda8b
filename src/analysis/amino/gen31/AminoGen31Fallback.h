#pragma once

// Optional per-ingredient fallback declarations of the hybrid amino model: where
// an ingredient's own profile has gaps, missing acids may be borrowed from another
// catalog ingredient once that source passes the check here.

#include "analysis/amino/gen31/AminoGen31Vocabulary.h"
#include "core/Ingredient.h"

#include <QHash>
#include <QString>

#include <optional>

namespace AminoGen31 {

/** How a fallback borrows: none, as an estimate, or from a confirmed comparable source. */
enum class FallbackMode : qint32 {
    None = 0,
    Estimate = 1,
    Comparable = 2,
};

/** One ingredient's fallback declaration. */
struct FallbackDeclaration
{
    FallbackMode mode = FallbackMode::None;
    /** Id of the catalog ingredient to borrow from. */
    std::optional<QString> sourceIngredientId;
    /** Required for mode comparable. */
    bool comparableConfirmed = false;
};

/** Declarations keyed by ingredient id, compared exactly. */
using FallbackDeclarationMap = QHash<QString, FallbackDeclaration>;

/** Why a fallback source was rejected; 0 when accepted or not declared. */
enum class FallbackRejection : int {
    None = 0,
    MissingFallbackSource = 1,
    SelfReference = 2,
    ReferenceCycle = 3,
    UnusableFallbackProfile = 4,
    QualitativeOnlyFallback = 5,
    FreeAminoFallbackRejected = 6,
    LegacyBucketFallbackRejected = 7,
    ComparableNotConfirmed = 8,
    AmbiguousIdentity = 9, ///< never produced by the check
    RecursiveFallbackRejected = 10,
};

/** Outcome of `checkFallbackSource`. */
struct FallbackCheck
{
    bool accepted = false;
    FallbackRejection rejection = FallbackRejection::None;
    /** Id of `rejection`; "None" when accepted. */
    QString rejectionId;
    /** The declared source id, trimmed, once a non-blank one was given. */
    QString sourceIngredientId;
    /** Class of the borrowed values when accepted with a source. */
    EvidenceClass evidenceClass = EvidenceClass::Unavailable;
    /** The source's inferred profile kind, trimmed and lower-cased, once the source was found. */
    QString sourceProfileKind;
};

/** Id of a rejection ("MissingFallbackSource", ...); a code outside 1..10 gives "None". */
QString fallbackRejectionId(int code);

/**
 * Checks `declaration` of `ingredient` against its source in `catalog` (may be
 * null): the source must exist, must not be the ingredient or map back to it,
 * must not be a single amino acid, a qualitative or legacy-bucket declaration,
 * must carry more than 3 usable values of its own, and a comparable source must be
 * confirmed. A rejection is an ordinary result.
 */
FallbackCheck checkFallbackSource(const Ingredient &ingredient, const FallbackDeclaration &declaration,
                                  const IngredientCatalog *catalog);

} // namespace AminoGen31
