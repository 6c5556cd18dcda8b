#pragma once

// Per-line amino evidence of the hybrid amino model: the resolved profile of an
// ingredient with one entry per acid and per essential group, and the line record
// that carries it. Plain values, copied by value, built and read on one thread.

#include "analysis/amino/gen31/AminoGen31Vocabulary.h"

#include <QString>

#include <array>

namespace AminoGen31 {

/** One amino acid of a resolved profile. */
struct AcidEvidence
{
    /** The value as declared, grams per 100 g on the declared basis; meaningful only when `known`. */
    double value = 0.0;
    /** `value` is a finite number above 1e-12 taken from a source. */
    bool known = false;
    PresenceState presence = PresenceState::MissingNotSupplied;
    EvidenceClass evidenceClass = EvidenceClass::Unavailable;
    BasisConversion basisConversion = BasisConversion::None;
    /** 0..1. */
    double confidence01 = 0.0;
    /** Discount of the declared basis: 1 for a protein basis, 0 when unknown. */
    double basisFactor = 0.0;
    bool productSpecific = false;
    bool fromFallback = false;
    /** The fallback source ingredient, when `fromFallback`. */
    QString fallbackSourceId;
    EvidenceClass fallbackEvidenceClass = EvidenceClass::Unavailable;
};

/** One essential group of a resolved profile. */
struct GroupEvidence
{
    QString groupId;
    QString label;
    PairState pairState = PairState::NotPaired;
    /** The member value, or the sum of both members; meaningful only when `known`. */
    double value = 0.0;
    /** A complete value or a partial pair. */
    bool known = false;
    /** Every member is known. */
    bool complete = false;
    /** A paired group with exactly one member known. */
    bool partialPair = false;
    EvidenceClass evidenceClass = EvidenceClass::Unavailable;
    bool primaryFromFallback = false;
    bool secondaryFromFallback = false;
    /** Class of the primary member (paired groups only). */
    EvidenceClass primaryEvidenceClass = EvidenceClass::Unavailable;
    /** Class of the secondary member (paired groups only). */
    EvidenceClass secondaryEvidenceClass = EvidenceClass::Unavailable;
};

/** The resolved amino profile of one ingredient. */
struct IngredientAminoProfile
{
    QString ingredientId;
    EvidenceClass evidenceClass = EvidenceClass::Unavailable;
    /** Kind of the ingredient whose values are used ("intact_protein", "free_amino_compound", ...). */
    QString profileKind;
    /** The source ingredient's completeness word as stored. */
    QString profileCompleteness;
    /** The source ingredient's basis word as stored. */
    QString aminoSourceBasis;
    bool productSpecific = false;
    /** The line's ingredient was added by the user or is owned. */
    bool inMyIngredients = false;
    /** Free amino compound or non-protein nitrogen. */
    bool excludedFromProtein = false;
    bool hydrolysateEstimate = false;
    bool intactProtein = false;
    /** Amino content declared only as a note, without values. */
    bool qualitativeOnly = false;
    bool viaIdentityMapping = false;
    bool viaReferenceAssignment = false;
    QString identityMappedIngredientId;
    QString referenceIngredientId;
    /** No usable profile, no usable fallback and no qualitative declaration. */
    bool profileUnavailable = false;
    /** More than 3 acids were known before a fallback was applied. */
    bool usableProfile = false;
    bool fallbackFilled = false;
    bool fallbackRejected = false;
    /** Rejection id of the fallback check. */
    QString fallbackRejectionReason;
    QString fallbackSourceId;
    /** Mode code of the fallback declaration, 0 = none. */
    qint32 fallbackMode = 0;
    qint32 fallbackFilledCount = 0;
    qint32 knownBeforeFallback = 0;
    qint32 acidTotal = kAcidCount;
    qint32 knownAcidCount = 0;
    qint32 groupTotal = kGroupCount;
    qint32 groupsWithValue = 0;
    qint32 completeGroups = 0;
    qint32 partialGroups = 0;
    PairState methionineCystinePairState = PairState::NeitherKnown;
    PairState phenylalanineTyrosinePairState = PairState::NeitherKnown;
    /** Means over the known acids, each 0..1; 0 without known acids. */
    double meanAcidConfidence01 = 0.0;
    double acidCoverage01 = 0.0;
    double meanBasisFactor = 0.0;
    double productSpecificShare01 = 0.0;
    /** In acid order. */
    std::array<AcidEvidence, kAcidCount> acids{};
    /** In group order. */
    std::array<GroupEvidence, kGroupCount> groups{};
};

/** The evidence of one dry recipe line. Masses in grams per kilogram of dry mix. */
struct LineEvidence
{
    /** The line's ingredient id, or the matched catalog ingredient's id when the line has none. */
    QString ingredientId;
    double gramsPerKg = 0.0;
    /** Protein percent used for the line's ingredient. */
    double proteinPercent = 0.0;
    /** `proteinPercent` × `gramsPerKg` / 100. */
    double proteinMassGPerKg = 0.0;
    EvidenceClass evidenceClass = EvidenceClass::Unavailable;
    QString profileKind;
    /** Free amino compound or non-protein nitrogen. */
    bool excludedFromProtein = false;
    bool hydrolysateEstimate = false;
    bool qualitativeOnly = false;
    bool viaReferenceAssignment = false;
    bool viaIdentityMapping = false;
    bool profileUnavailable = false;
    bool noCatalogIngredient = false;
    IngredientAminoProfile profile;
};

} // namespace AminoGen31
