/*
 * Decides whether two catalog rows are equal by comparing groups of their fields. Each helper ties
 * one group into a tuple of references, and sameRowContent() compares the tuples pairwise until
 * one differs. A field takes part only if a helper lists it, so a field added to one of these
 * structs must be added here too, or its changes go unnoticed.
 */
#include "analysis/catalogprep/RowContent.h"

#include "core/Ingredient.h"

#include <tuple>

namespace {

// The tuple refers to the members of c and copies nothing, so it must not outlive c. The same
// holds for the other helpers.
auto fieldsOf(const IngredientLiquidComposition &c)
{
    return std::tie(c.present, c.moisturePct, c.dryMatterPct, c.ashPct, c.saltPct, c.ph, c.kcalPer100g,
                    c.proteinBasis, c.sourceQuality, c.sourceReference);
}

auto fieldsOf(const IngredientPreservation &p)
{
    return std::tie(p.present, p.role, p.activePct, p.targetUsePctMin, p.targetUsePctMax, p.awReductionStrength,
                    p.moldInhibitionStrength, p.yeastInhibitionStrength, p.bacteriaInhibitionStrength, p.phEffect,
                    p.effectivePhMax, p.requiresLowPh, p.sourceQuality, p.sourceReference);
}

auto fieldsOf(const IngredientNutritionHandling &n)
{
    return std::tie(n.present, n.mode, n.bulkNutritionWeight, n.aminoScoringMode, n.displayMacros, n.sourceQuality);
}

auto fieldsOf(const ReferenceUsePolicy &p)
{
    return std::tie(p.useAminoProfile, p.usePrimaryCategory, p.useSecondaryCategories, p.useFunctionalTags,
                    p.useBehavioralMetadata, p.useNutrition, p.useDensity, p.useBuoyancy, p.metadata);
}

// Compares directly instead of returning a tuple, because the nested policy is compared through
// its own fieldsOf() overload.
bool same(const ReferenceAssignment &a, const ReferenceAssignment &b)
{
    return std::tie(a.userIngredientId, a.referenceIngredientId, a.status, a.assignmentSource, a.assignedUtc,
                    a.modifiedUtc, a.referenceCatalogVersion, a.referenceFingerprint, a.metadata)
        == std::tie(b.userIngredientId, b.referenceIngredientId, b.status, b.assignmentSource, b.assignedUtc,
                    b.modifiedUtc, b.referenceCatalogVersion, b.referenceFingerprint, b.metadata)
        && fieldsOf(a.policy) == fieldsOf(b.policy);
}

auto fieldsOf(const IdentityMapping &m)
{
    return std::tie(m.canonicalIngredientId, m.confirmationSource, m.confirmedUtc, m.confidenceAtConfirmation01,
                    m.methodologyVersion, m.evidenceIds);
}

auto identityFields(const Ingredient &i)
{
    return std::tie(i.id, i.name, i.category, i.primaryCategoryId, i.secondaryCategoryId, i.tagIds,
                    i.categoryUnresolved, i.form, i.unit);
}

// Values are compared with plain equality and no tolerance: a double computed as 0.1 + 0.2 would
// differ from one stored as 0.3.
auto valueFields(const Ingredient &i)
{
    return std::tie(i.protein, i.fat, i.fiber, i.binding, i.density, i.buoyancyFactor, i.buoyancyFactorExplicit,
                    i.densityExplicit, i.densityFromModel, i.waterAbsorptionExplicit, i.spareFactor1, i.spareFactor2,
                    i.categoryFactor, i.solubility, i.digestibility, i.oilContent, i.usageMin, i.usageMax,
                    i.functionalTags, i.bindingRating, i.attraction, i.gluten, i.intelligenceTags, i.functionalRole,
                    i.seasonal, i.description, i.notes, i.imagePath);
}

// The usage bookkeeping counts as content, so two rows that differ only in usageCount or
// lastUsedAt are not the same.
auto userFields(const Ingredient &i)
{
    return std::tie(i.userAdded, i.userModified, i.favourite, i.hidden, i.owned, i.usageCount, i.lastUsedAt,
                    i.createdAt, i.modifiedAt);
}

auto aminoFields(const Ingredient &i)
{
    return std::tie(i.aminoProfile, i.aminoProfileSource, i.aminoProfileConfidence, i.aminoProfileKind,
                    i.hasMeasuredAminoProfile, i.hasEstimatedAminoProfile, i.aminoSourceReference, i.aminoSourceNote,
                    i.aminoSourceBasis, i.profileCompleteness, i.productSpecific, i.productSpecificSet,
                    i.sourceDocument, i.sourceDocumentRevision, i.nutritionSource);
}

// The last two flags say only whether an assignment or mapping exists; their contents are compared
// separately in sameRowContent().
auto otherFields(const Ingredient &i)
{
    return std::tie(i.isHumectant, i.isOil, i.evaporationFactor, i.dryEggPowderPercent, i.matchMethod, i.matchedKey,
                    i.matchConfidence, i.hasReferenceAssignment, i.hasIdentityMapping);
}

} // namespace

bool sameRowContent(const Ingredient &a, const Ingredient &b)
{
    // The nested blocks are compared even when both are marked not present, so differing leftover
    // values in them still make the rows unequal. There is no shortcut for a and b being one
    // object, which keeps a row holding a NaN unequal to itself.
    return identityFields(a) == identityFields(b) && valueFields(a) == valueFields(b)
        && userFields(a) == userFields(b) && aminoFields(a) == aminoFields(b) && otherFields(a) == otherFields(b)
        && fieldsOf(a.liquidComposition) == fieldsOf(b.liquidComposition)
        && fieldsOf(a.preservation) == fieldsOf(b.preservation)
        && fieldsOf(a.nutritionHandling) == fieldsOf(b.nutritionHandling)
        && same(a.referenceAssignment, b.referenceAssignment) && fieldsOf(a.identityMapping) == fieldsOf(b.identityMapping);
}
