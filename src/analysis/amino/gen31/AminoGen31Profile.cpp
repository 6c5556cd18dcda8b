/*
 * Builds the amino evidence profile of one ingredient: which acids are known, from which source,
 * with what confidence, and how they combine into the essential groups. resolveIngredientProfile
 * first drops free amino acids and non-protein nitrogen, then picks one source of values, copies
 * them in and, if a declaration asks for it, fills the gaps from a fallback ingredient. The
 * per-acid entries are the base data; counts, means and groups are derived from them by
 * summarizeProfile. Any step that changes an acid's value, known flag, confidence or basis must
 * therefore run summarizeProfile again. The catalog is only read, and may be null.
 */
#include "analysis/amino/gen31/AminoGen31Profile.h"

#include "analysis/ClampUnit.h"
#include "analysis/amino/gen31/AminoGen31Policy.h"
#include "catalog/IngredientReferenceRules.h"
#include "core/RecipeLine.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <algorithm>
#include <cmath>

namespace AminoGen31 {

namespace {

// How a source states its amounts. The factor is recorded beside each acid and averaged in the
// summary; the acid values themselves are copied unscaled in this code.
struct Basis
{
    BasisConversion conversion = BasisConversion::None;
    double factor = 1.0;
};

// Recognises two basis words regardless of case and outer blanks. Anything else, including an
// empty text, gives no conversion and factor 1.0.
Basis basisOf(const QString &aminoSourceBasis)
{
    const QString word = aminoSourceBasis.trimmed().toLower();
    if (word == QLatin1String("g_per_100g_product"))
        return {BasisConversion::ProductBasisToProteinBasis, 0.85};
    if (word == QLatin1String("percent_of_product"))
        return {BasisConversion::PercentProductToProteinBasis, 0.75};
    return {};
}

/** The stated confidence limited to 0..1 and raised to the class floor; NaN gives the floor. */
double confidenceFor(double stated, EvidenceClass evidenceClass)
{
    const double floor = evidenceClassConfidenceFloor(evidenceClass);
    // NaN would pass through both std::clamp and std::max, because each comparison with it is
    // false, so it needs its own exit.
    if (std::isnan(stated))
        return floor;
    // For a user-entered source with floor 0.85, a stated 0.5 becomes 0.85, 0.9 stays 0.9 and 1.7
    // becomes 1.0.
    return std::max(std::clamp(stated, 0.0, 1.0), floor);
}

bool equalsIgnoringCase(const QString &text, const char *word)
{
    return text.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Takes the kind that IngredientAmino infers from `source`, which may be a mapped or reference
// ingredient instead of the one being profiled.
void setKind(IngredientAminoProfile &profile, const Ingredient &source)
{
    const AminoProfileKind kind = IngredientAmino::inferProfileKind(source);
    profile.profileKind = aminoProfileKindWord(kind);
    profile.hydrolysateEstimate = kind == AminoProfileKind::HydrolysateEstimate;
    profile.intactProtein = kind == AminoProfileKind::IntactProtein;
}

// Derives one group from the acid entries alone, so it can be repeated whenever they change. A
// group has a primary acid and, for pairs, a secondary one; a negative secondary index means the
// group stands on a single acid.
GroupEvidence groupFrom(int group, const IngredientAminoProfile &profile)
{
    GroupEvidence entry;
    entry.groupId = essentialGroupIds(group);
    entry.label = essentialGroupLabels(group);
    const AcidEvidence &primary = profile.acids.at(std::size_t(groupPrimaryAcid(group)));
    const int secondaryIndex = groupSecondaryAcid(group);
    // A single-acid group is either complete or without a value; it can never be a partial pair.
    if (secondaryIndex < 0) {
        entry.pairState = primary.known ? PairState::NotPaired : PairState::NeitherKnown;
        if (primary.known) {
            entry.value = primary.value;
            entry.known = true;
            entry.complete = true;
            entry.evidenceClass = primary.evidenceClass;
        }
        return entry;
    }
    const AcidEvidence &secondary = profile.acids.at(std::size_t(secondaryIndex));
    entry.primaryFromFallback = primary.known && primary.fromFallback;
    entry.secondaryFromFallback = secondary.known && secondary.fromFallback;
    // An unknown acid is reported as Unavailable here, even if its entry carries another class, as
    // the qualitative-only case can leave behind.
    entry.primaryEvidenceClass = primary.known ? primary.evidenceClass : EvidenceClass::Unavailable;
    entry.secondaryEvidenceClass = secondary.known ? secondary.evidenceClass : EvidenceClass::Unavailable;
    if (primary.known && secondary.known) {
        entry.pairState = PairState::BothKnown;
        // The pair counts as the sum: 2.0 for the primary and 1.5 for the secondary give 3.5. The
        // group takes the primary's evidence class, even if the secondary came from a weaker
        // source.
        entry.value = secondary.value + primary.value;
        entry.complete = true;
        entry.evidenceClass = primary.evidenceClass;
    } else if (primary.known) {
        entry.pairState = PairState::PrimaryOnly;
        entry.value = primary.value;
        // Only half of the pair is in the value, so `complete` stays unset and partialPair warns
        // readers that the sum may be too low.
        entry.partialPair = true;
        entry.evidenceClass = primary.evidenceClass;
    } else if (secondary.known) {
        entry.pairState = PairState::SecondaryOnly;
        entry.value = secondary.value;
        entry.partialPair = true;
        entry.evidenceClass = secondary.evidenceClass;
    } else {
        entry.pairState = PairState::NeitherKnown;
        return entry;
    }
    entry.known = true;
    return entry;
}

/** The ingredient whose values the profile uses, and how it was reached. */
struct SourceChoice
{
    const Ingredient *source = nullptr;
    bool viaIdentityMapping = false;
    bool viaReferenceAssignment = false;
};

// Tries the ingredient's own values, then its identity mapping, then its reference assignment.
// Sources are never mixed here: the first with usable values supplies everything. An empty choice
// sends the caller to applyNoSource.
SourceChoice chooseSource(const Ingredient &ingredient, const IngredientCatalog *catalog)
{
    if (hasUsableAminoValues(ingredient.aminoProfile))
        return {&ingredient, false, false};
    if (!catalog)
        return {}; // mapped and reference ingredients live in the catalog
    // A mapping that is invalid, points to no ingredient or leads to one without usable values
    // does not end the search; the reference assignment is still tried.
    if (ingredient.hasIdentityMapping && isValidIdentityMapping(ingredient.identityMapping)) {
        const Ingredient *mapped = findIngredientById(catalog, ingredient.identityMapping.canonicalIngredientId);
        if (mapped && hasUsableAminoValues(mapped->aminoProfile))
            return {mapped, true, false};
    }
    // An active assignment is not enough, since its policy must also allow the amino profile to be
    // used.
    if (ingredient.hasReferenceAssignment && hasActiveReferenceAssignment(ingredient, catalog)
        && ingredient.referenceAssignment.policy.useAminoProfile) {
        const Ingredient *reference = findIngredientById(catalog, ingredient.referenceAssignment.referenceIngredientId);
        if (reference && hasUsableAminoValues(reference->aminoProfile))
            return {reference, false, true};
    }
    return {};
}

// Requires a choice with a non-null source. Values, confidence and basis come from the source,
// while the mapping and reference ids come from `ingredient`.
void applySource(IngredientAminoProfile &profile, const Ingredient &ingredient, const SourceChoice &choice)
{
    const Ingredient &source = *choice.source;
    setKind(profile, source);

    // Values borrowed through a reference assignment keep this class however well the reference
    // itself was measured. Own and identity-mapped values are classed by the source's type
    // instead.
    EvidenceClass evidenceClass = EvidenceClass::ComparableReference;
    if (!choice.viaReferenceAssignment) {
        evidenceClass = evidenceClassOfSourceType(IngredientAmino::sourceTypeOf(source));
        if (evidenceClass == EvidenceClass::Unavailable) {
            // Values of unknown origin on the user's own ingredients are the user's entries.
            const bool usersOwn = source.userAdded || ingredient.userAdded || ingredient.owned;
            // Ownership of either side is enough: an owned ingredient mapped to a catalog entry of
            // unknown origin yields UserEntered, with floor 0.85 instead of 0.65.
            evidenceClass = usersOwn ? EvidenceClass::UserEntered : EvidenceClass::LiteratureEstimate;
        }
    }
    // Only manufacturer specifications get a basis conversion here. A measured source marked
    // "g_per_100g_product" keeps factor 1.0, while a manufacturer's gets 0.85.
    const Basis basis = evidenceClass == EvidenceClass::ManufacturerSpecification ? basisOf(source.aminoSourceBasis)
                                                                                   : Basis{};
    const double confidence = confidenceFor(source.aminoProfileConfidence, evidenceClass);

    for (int a = 0; a < kAcidCount; ++a) {
        AcidEvidence &acid = profile.acids[std::size_t(a)];
        const double v = source.aminoProfile.at(std::size_t(a));
        // Starts from a blank entry so that no earlier value or fallback mark survives.
        acid = AcidEvidence{};
        if (isUsableAminoValue(v)) {
            acid.value = v;
            acid.known = true;
            acid.presence = PresenceState::Present;
            acid.evidenceClass = evidenceClass;
            acid.basisConversion = basis.conversion;
            acid.confidence01 = confidence;
            acid.basisFactor = basis.factor;
            acid.productSpecific = source.productSpecific;
        } else {
            acid.presence = PresenceState::MissingNotMeasured;
        }
    }
    summarizeProfile(profile);

    // Runs after the summary without harm, because summarizeProfile does not read `presence`.
    if (equalsIgnoringCase(source.profileCompleteness, "partial")) {
        // A profile declared partial never supplied the missing acids; they were not left unmeasured.
        for (AcidEvidence &acid : profile.acids) {
            if (!acid.known)
                acid.presence = PresenceState::MissingNotSupplied;
        }
    }

    profile.evidenceClass = evidenceClass;
    profile.viaIdentityMapping = choice.viaIdentityMapping;
    profile.viaReferenceAssignment = choice.viaReferenceAssignment;
    if (choice.viaIdentityMapping)
        profile.identityMappedIngredientId = ingredient.identityMapping.canonicalIngredientId;
    if (choice.viaReferenceAssignment)
        profile.referenceIngredientId = ingredient.referenceAssignment.referenceIngredientId;
    profile.productSpecific = source.productSpecific;
    profile.aminoSourceBasis = source.aminoSourceBasis;
    profile.profileCompleteness = source.profileCompleteness;
}

// Handles an ingredient for which no source has usable values. The result has no known acid and is
// either qualitative only or unavailable.
void applyNoSource(IngredientAminoProfile &profile, const Ingredient &ingredient)
{
    setKind(profile, ingredient);
    profile.aminoSourceBasis = ingredient.aminoSourceBasis;
    profile.profileCompleteness = ingredient.profileCompleteness;
    // Both conditions are needed: a source note that is not blank and a completeness stated as
    // "none". The note alone leads to the unavailable result below.
    if (!ingredient.aminoSourceNote.trimmed().isEmpty() && equalsIgnoringCase(ingredient.profileCompleteness, "none")) {
        const EvidenceClass evidenceClass = evidenceClassOfSourceType(IngredientAmino::sourceTypeOf(ingredient));
        setAllAcidsAbsent(profile, PresenceState::QualitativeOnly, evidenceClass);
        profile.qualitativeOnly = true;
        profile.evidenceClass = evidenceClass;
        return;
    }
    setAllAcidsAbsent(profile, PresenceState::MissingNotSupplied, EvidenceClass::Unavailable);
    profile.profileUnavailable = true;
    profile.evidenceClass = EvidenceClass::Unavailable;
}

// Fills only the gaps of a profile that already has its own result. Mode, prior count and any
// rejection are recorded even when nothing is filled; the profile's overall evidence class and its
// unavailable flag are left as they were.
void applyFallback(IngredientAminoProfile &profile, const Ingredient &ingredient, const IngredientCatalog *catalog,
                   const FallbackDeclaration &declaration)
{
    // Must be read before the loop, since the summary at the end overwrites knownAcidCount with
    // the new total.
    profile.knownBeforeFallback = profile.knownAcidCount;
    profile.fallbackMode = qint32(declaration.mode);
    const FallbackCheck check = checkFallbackSource(ingredient, declaration, catalog);
    if (!check.accepted) {
        profile.fallbackRejected = true;
        profile.fallbackRejectionReason = check.rejectionId;
        return;
    }
    // An accepted declaration can still have nothing to do. These exits set neither a rejection
    // nor a fallback source id.
    if (profile.knownAcidCount >= kAcidCount || !catalog || check.sourceIngredientId.isEmpty())
        return;
    const Ingredient *source = findIngredientById(catalog, check.sourceIngredientId);
    if (!source || !hasUsableAminoValues(source->aminoProfile))
        return;

    // Set before it is known whether any gap can be filled, so a source id alone does not prove a
    // contribution; fallbackFilled does.
    profile.fallbackSourceId = source->id;
    const EvidenceClass evidenceClass = declaration.mode == FallbackMode::Comparable
        ? EvidenceClass::ComparableReference
        : EvidenceClass::LiteratureEstimate;
    const Basis basis = basisOf(source->aminoSourceBasis);
    const double confidence = confidenceFor(source->aminoProfileConfidence, evidenceClass);
    for (int a = 0; a < kAcidCount; ++a) {
        AcidEvidence &acid = profile.acids[std::size_t(a)];
        const double v = source->aminoProfile.at(std::size_t(a));
        if (acid.known || !isUsableAminoValue(v))
            continue; // a known acid is never overwritten
        acid.value = v;
        acid.known = true;
        acid.presence = PresenceState::Present;
        acid.evidenceClass = evidenceClass;
        acid.basisConversion = basis.conversion;
        acid.basisFactor = basis.factor;
        acid.confidence01 = confidence;
        // A borrowed value is never specific to this product, and so lowers the share: 6
        // product-specific acids plus 2 filled ones give 6/8 = 0.75.
        acid.productSpecific = false;
        acid.fromFallback = true;
        acid.fallbackSourceId = source->id;
        acid.fallbackEvidenceClass = evidenceClass;
        ++profile.fallbackFilledCount;
    }
    profile.fallbackFilled = profile.fallbackFilledCount > 0;
    // Groups and means still describe the state before filling; a partial pair may now be
    // complete.
    summarizeProfile(profile);
}

} // namespace

EvidenceClass evidenceClassOfSourceType(AminoSourceType type)
{
    switch (type) {
    case AminoSourceType::MeasuredLab:
        return EvidenceClass::Measured;
    case AminoSourceType::ManufacturerSpec:
        return EvidenceClass::ManufacturerSpecification;
    case AminoSourceType::UserEntered:
        return EvidenceClass::UserEntered;
    case AminoSourceType::LiteratureEstimate:
        return EvidenceClass::LiteratureEstimate;
    case AminoSourceType::Unknown:
        break;
    }
    // Unknown origin ends here. applySource takes this result as the cue to choose between
    // user-entered and literature evidence.
    return EvidenceClass::Unavailable;
}

// Lowest confidence for each class, used by confidenceFor to raise a smaller stated value.
double evidenceClassConfidenceFloor(EvidenceClass evidenceClass)
{
    switch (evidenceClass) {
    case EvidenceClass::Measured:
        return 0.95;
    case EvidenceClass::ManufacturerSpecification:
        return 0.90;
    case EvidenceClass::UserEntered:
        return 0.85;
    case EvidenceClass::LiteratureEstimate:
        return 0.65;
    case EvidenceClass::ComparableReference:
        return 0.55;
    case EvidenceClass::LegacyBucket:
        return 0.30;
    case EvidenceClass::Unavailable:
        break;
    }
    return 0.0;
}

// Tries the line's own id, then the lookup key of the stock row, then the stored catalog position.
// An index hit points at the catalog's own element, so the catalog must outlive it unchanged.
const Ingredient *findLineIngredient(const IngredientCatalog *catalog, const RecipeLine &line,
                                     const InventoryIngredientRow *row)
{
    if (!catalog)
        return nullptr;
    if (const Ingredient *byId = findIngredientById(catalog, line.ingredientId))
        return byId;
    if (row) {
        if (const Ingredient *byRow = findIngredientById(catalog, ingredientLookupKey(*row)))
            return byRow;
    }
    // A position is checked against the current size, since it may be negative or past the end:
    // with 10 entries only 0 to 9 are accepted.
    if (line.ingredientIndex >= 0 && line.ingredientIndex < catalog->size())
        return &catalog->at(line.ingredientIndex);
    return nullptr;
}

IngredientAminoProfile resolveIngredientProfile(const Ingredient &ingredient, const IngredientCatalog *catalog,
                                                const FallbackDeclaration *declaration)
{
    IngredientAminoProfile profile;
    profile.ingredientId = ingredient.id;
    profile.inMyIngredients = ingredient.isInMyIngredients();

    const PolicyClassification role = classifyNutritionalRole(ingredient);
    // Returns before any source or fallback is considered, so a declaration for such an ingredient
    // has no effect and leaves no rejection mark.
    if (role.code == int(NutritionalRole::FreeAmino) || role.code == int(NutritionalRole::NonProteinNitrogen)) {
        // Free amino acids and non-protein nitrogen carry no intact protein profile.
        profile.profileKind = role.code == int(NutritionalRole::FreeAmino)
            ? aminoProfileKindWord(AminoProfileKind::FreeAminoCompound)
            : QStringLiteral("non_protein_nitrogen");
        setAllAcidsAbsent(profile, PresenceState::NotApplicable, EvidenceClass::Unavailable);
        profile.excludedFromProtein = true;
        profile.evidenceClass = EvidenceClass::Unavailable;
        profile.aminoSourceBasis = ingredient.aminoSourceBasis;
        profile.profileCompleteness = ingredient.profileCompleteness;
        return profile;
    }

    const SourceChoice choice = chooseSource(ingredient, catalog);
    if (choice.source)
        applySource(profile, ingredient, choice);
    else
        applyNoSource(profile, ingredient);

    // At least 4 acids are needed: 3 give false, 4 give true. It is set before the fallback and
    // not updated by it, so it speaks for the ingredient's own source only.
    profile.usableProfile = profile.knownAcidCount > 3;
    if (declaration && declaration->mode != FallbackMode::None)
        applyFallback(profile, ingredient, catalog, *declaration);
    return profile;
}

// Recomputes every derived field from the acid entries, so it may be called repeatedly. Means run
// over known acids only: confidences 0.95 and 0.55 give 0.75, however many acids are missing.
void summarizeProfile(IngredientAminoProfile &profile)
{
    int known = 0;
    double confidence = 0.0;
    double basis = 0.0;
    int productSpecific = 0;
    for (const AcidEvidence &acid : profile.acids) {
        if (!acid.known)
            continue;
        ++known;
        confidence += acid.confidence01;
        basis += acid.basisFactor;
        if (acid.productSpecific)
            ++productSpecific;
    }
    profile.knownAcidCount = known;
    profile.acidCoverage01 = clampUnit(double(known) / double(kAcidCount));
    // With no known acid the means are set to 0.0, which avoids dividing by zero.
    profile.meanAcidConfidence01 = known > 0 ? clampUnit(confidence / known) : 0.0;
    profile.meanBasisFactor = known > 0 ? clampUnit(basis / known) : 0.0;
    profile.productSpecificShare01 = known > 0 ? clampUnit(double(productSpecific) / known) : 0.0;

    // The counters are cleared because a second call, such as the one after a fallback, would
    // otherwise add to the first result.
    profile.groupsWithValue = 0;
    profile.completeGroups = 0;
    profile.partialGroups = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        GroupEvidence &entry = profile.groups[std::size_t(g)];
        entry = groupFrom(g, profile);
        profile.groupsWithValue += entry.known ? 1 : 0;
        profile.completeGroups += entry.complete ? 1 : 0;
        profile.partialGroups += entry.partialPair ? 1 : 0;
    }
    // Copies taken from the groups just rebuilt, so they have to follow the loop.
    profile.methionineCystinePairState = profile.groups[kMethionineCystineGroup].pairState;
    profile.phenylalanineTyrosinePairState = profile.groups[kPhenylalanineTyrosineGroup].pairState;
}

void setAllAcidsAbsent(IngredientAminoProfile &profile, PresenceState presence, EvidenceClass evidenceClass)
{
    for (AcidEvidence &acid : profile.acids) {
        // The number survives the reset while the other fields return to their defaults. Readers
        // must go by `known`, as groupFrom does, and not by a non-zero value.
        const double value = acid.value;
        acid = AcidEvidence{};
        acid.value = value;
        acid.presence = presence;
        acid.evidenceClass = evidenceClass;
    }
    summarizeProfile(profile);
}

} // namespace AminoGen31
