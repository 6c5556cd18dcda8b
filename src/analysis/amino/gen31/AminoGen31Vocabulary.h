#pragma once

// Shared vocabulary of the hybrid amino model: the ten essential groups, the
// twelve acid ids, the test of a usable amino value, the enumerations of the
// evidence records and of the group evaluation, each with its stored snake_case
// id. Constant tables and pure functions only; safe from any thread.

#include "core/AminoAcid.h"

#include <QString>

struct Ingredient;

namespace AminoGen31 {

/** Number of essential amino groups; a group's index is its position everywhere. */
inline constexpr int kGroupCount = 10;
/** Indexes of the two paired groups. */
inline constexpr int kMethionineCystineGroup = 1;
inline constexpr int kPhenylalanineTyrosineGroup = 8;
/** Number of amino acids of a profile. */
inline constexpr int kAcidCount = 12;

/** Zero tolerance of the model: amounts and values at or below it count as nothing. */
inline constexpr double kZeroTolerance = 1e-12;

// --- Essential groups ------------------------------------------------------

/** Id of group `index` ("lysine", "methionine_cystine", ...), empty outside 0..9. */
QString essentialGroupIds(int index);
/** Fixed English label of group `index` ("Methionine + Cystine", ...), empty outside 0..9. */
QString essentialGroupLabels(int index);
/**
 * The group named by `text`: trimmed, it equals a group id ignoring case or a
 * label exactly. Groups are tried in order 0..9. On a match stores the index in
 * `*index` and returns true; otherwise returns false and leaves `*index` as it
 * was. False for an empty text or a null `index`.
 */
bool essentialGroupIndex(const QString &text, int *index);
/** Acid index of the group's primary member. `group` must be 0..9. */
int groupPrimaryAcid(int group);
/** Acid index of the group's second member, or -1 for a single-member group. */
int groupSecondaryAcid(int group);

/** Acid id at `index` of the acid order ("lysine" ... "histidine"), empty outside 0..11. */
QString aminoAcidId(int index);

// --- Amino values -------------------------------------------------------------

/** A value counts when it is finite and above 1e-12; a missing value is unknown, never zero. */
bool isUsableAminoValue(double value);
/** More than 3 of the twelve values count. */
bool hasUsableAminoValues(const AminoProfile &values);

// --- Unit words --------------------------------------------------------------

/** Trimmed and lower-cased, one of "g", "kg", "gram", "grams". */
bool isMassUnit(const QString &unit);
/** Trimmed and lower-cased, one of "ml", "l", "liter", "litre". */
bool isVolumeUnit(const QString &unit);

// --- Group evaluation enumerations ---------------------------------------------

/** The evidence behind a group's value. */
enum class EvidenceIndication : int {
    ManufacturerSupported = 0,
    MeasuredSupported = 1,
    UserEnteredSupported = 2,
    LiteratureSupported = 3,
    MixedSourceIndication = 4,
    FallbackDependentIndication = 5,
    ComparableReferenceEstimate = 6,
    InsufficientDirectEvidence = 7,
    Unknown = 8,
};

/** A group's place in the limiting ranking. */
enum class RankingState : int {
    Ranked = 0,
    EligibleNotMateriallyLimiting = 1,
    IneligibleCoverage = 2,
    IneligiblePartialPair = 3,
    IneligibleFallbackPolicy = 4,
    IneligibleComparablePolicy = 5,
    Unknown = 6,
};

/** How a group's value was completed. */
enum class Completeness : int {
    FullPrimary = 0,
    FullMixedPrimary = 1,
    FullFallbackCompleted = 2,
    FullComparableCompleted = 3,
    PartialPair = 4,
    Incomplete = 5,
    Unavailable = 6,
};

/** The recipe's eligibility for the comparison. */
enum class Eligibility : int {
    Eligible = 0,
    InsufficientEvidence = 1,
    NotApplicableLowProtein = 2,
    NotApplicableNoNutritionalProtein = 3,
    UnknownNoEligibleGroups = 4,
    UnknownDueToUnresolvedNutritionalRoles = 5,
    Unknown = 6,
};

/** What the lines of unknown nutritional role put at risk. */
enum class UnknownRoleRisk : int {
    None = 0,
    ImmaterialWarned = 1,
    MaterialEligibilityRisk = 2,
    MaterialCoverageRisk = 3,
    MaterialUnresolvedMassBasis = 4,
    BoundsUnstable = 5,
};

/** Id of an evidence indication; any other code gives "unknown". */
QString evidenceIndicationId(int code);
/** Id of a ranking state; any other code gives "unknown". */
QString rankingStateId(int code);
/** Id of a completeness; any other code gives "unavailable". */
QString completenessId(int code);
/** Id of an eligibility; any other code gives "unknown". */
QString eligibilityId(int code);
/** Id of an unknown-role risk; any other code gives "none". */
QString unknownRoleRiskId(int code);

// --- Evidence record vocabularies ------------------------------------------------

/** Strength of amino evidence; the lower the code, the stronger. */
enum class EvidenceClass : int {
    Measured = 0,
    ManufacturerSpecification = 1,
    UserEntered = 2,
    LiteratureEstimate = 3,
    ComparableReference = 4,
    LegacyBucket = 5,
    Unavailable = 6,
};

/** Why an acid value is or is not there. */
enum class PresenceState : int {
    Present = 0,
    MissingNotSupplied = 1,
    MissingNotMeasured = 2,
    MissingNormalizationUnavailable = 3,
    NotApplicable = 4,
    Deferred = 5,
    Conflict = 6,
    QualitativeOnly = 7,
    LegacyBucketEstimate = 8,
};

/** On which basis an acid value was declared. */
enum class BasisConversion : int {
    None = 0,
    ProductBasisToProteinBasis = 1,
    PercentProductToProteinBasis = 2,
};

/** Which members of a group are known. */
enum class PairState : int {
    NotPaired = 0,
    BothKnown = 1,
    PrimaryOnly = 2,
    SecondaryOnly = 3,
    NeitherKnown = 4,
};

/** How the protein basis of an ingredient's amino values was obtained. */
enum class ProteinBasisSource : int {
    DirectProteinBasis = 0,
    ProductBasisTypicalAsIs = 1,
    ProductBasisBoundedMidpoint = 2,
    ProductBasisManufacturerMinimum = 3,
    Unavailable = 4,
};

/** Id of an evidence class; any other code gives "unavailable". */
QString evidenceClassId(int code);
/** Id of a presence state; any other code gives "missing_not_supplied". */
QString presenceStateId(int code);
/** Id of a basis conversion; any other code gives "none". */
QString basisConversionId(int code);
/** Id of a pair state; any other code gives "neither_known". */
QString pairStateId(int code);
/** Id of a protein-basis source; any other code gives "unavailable". */
QString proteinBasisSourceId(int code);

inline QString evidenceClassId(EvidenceClass c) { return evidenceClassId(int(c)); }
inline QString presenceStateId(PresenceState s) { return presenceStateId(int(s)); }
inline QString basisConversionId(BasisConversion b) { return basisConversionId(int(b)); }
inline QString pairStateId(PairState s) { return pairStateId(int(s)); }
inline QString proteinBasisSourceId(ProteinBasisSource s) { return proteinBasisSourceId(int(s)); }

/**
 * The protein-basis source of amino values of class `evidenceClass` declared on
 * the basis word `aminoSourceBasis` (trimmed, lower-cased): unavailable for the
 * class unavailable or the word "unavailable", typical-as-is for
 * "g_per_100g_product", manufacturer minimum for "percent_of_product", a direct
 * protein basis for any other word, the empty one included.
 */
ProteinBasisSource proteinBasisSourceOf(const QString &aminoSourceBasis, EvidenceClass evidenceClass);
/** `proteinBasisSourceOf` on the ingredient's `aminoSourceBasis`. */
ProteinBasisSource proteinBasisSource(const Ingredient &ingredient, EvidenceClass evidenceClass);

} // namespace AminoGen31
