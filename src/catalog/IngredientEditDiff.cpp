/*
 * Compares two states of an ingredient one group of fields at a time and turns the result into a
 * list of views to refresh. The comparison collects the differing groups as bits in `flags`, using
 * small helpers that fix what counts as equal for texts, optional numbers, references and
 * mappings. The plan is computed from those bits alone, so it never looks at an ingredient.
 * Nothing is kept between calls.
 */
#include "IngredientEditDiff.h"

#include "core/Ingredient.h"

namespace {

// Case counts but outer whitespace does not: "Corn " equals "Corn", while "corn" differs from it.
bool trimmedDiffers(const QString &a, const QString &b)
{
    return a.trimmed() != b.trimmed();
}

// Outer whitespace and case are both ignored, so "KG " equals "kg".
bool foldedDiffers(const QString &a, const QString &b)
{
    return a.trimmed().toLower() != b.trimmed().toLower();
}

// Two absent numbers are equal whatever value they carry.
bool optionalDiffers(const OptionalNumber &a, const OptionalNumber &b)
{
    // Presence is part of the value: an absent number differs from a recorded 0.
    if (a.has != b.has)
        return true;
    return a.has && a.value != b.value;
}

// Each switch has to be listed here. One left out could be toggled without setting
// ReferenceChanged, and an edit of that switch alone would then refresh nothing.
bool policyDiffers(const ReferenceUsePolicy &a, const ReferenceUsePolicy &b)
{
    return a.useAminoProfile != b.useAminoProfile || a.usePrimaryCategory != b.usePrimaryCategory
           || a.useSecondaryCategories != b.useSecondaryCategories || a.useFunctionalTags != b.useFunctionalTags
           || a.useBehavioralMetadata != b.useBehavioralMetadata || a.useNutrition != b.useNutrition
           || a.useDensity != b.useDensity || a.useBuoyancy != b.useBuoyancy;
}

bool referenceDiffers(const Ingredient &a, const Ingredient &b)
{
    if (a.hasReferenceAssignment != b.hasReferenceAssignment)
        return true;
    // With no assignment on either side, whatever the unused assignment fields still hold is
    // ignored.
    if (!a.hasReferenceAssignment)
        return false;
    const ReferenceAssignment &x = a.referenceAssignment;
    const ReferenceAssignment &y = b.referenceAssignment;
    return x.referenceIngredientId != y.referenceIngredientId || x.status != y.status
           || policyDiffers(x.policy, y.policy) || x.referenceFingerprint != y.referenceFingerprint;
}

// Gaining or losing a mapping is a change. Two existing mappings differ only by their canonical
// id, and two missing ones are equal.
bool identityMappingDiffers(const Ingredient &a, const Ingredient &b)
{
    if (a.hasIdentityMapping != b.hasIdentityMapping)
        return true;
    return a.hasIdentityMapping
           && a.identityMapping.canonicalIngredientId != b.identityMapping.canonicalIngredientId;
}

} // namespace

// The tests are independent, so one edit can set several bits: a new name together with a new unit
// gives 0x001 | 0x080 = 0x081.
IngredientEditDiff IngredientEditDiff::compare(const Ingredient &a, const Ingredient &b)
{
    IngredientEditDiff diff;
    quint32 &f = diff.flags;
    if (trimmedDiffers(a.name, b.name))
        f |= NameChanged;
    if (a.imagePath != b.imagePath)
        f |= ImageChanged;
    if (trimmedDiffers(a.category, b.category) || a.primaryCategoryId != b.primaryCategoryId
        || a.secondaryCategoryId != b.secondaryCategoryId || a.categoryUnresolved != b.categoryUnresolved)
        f |= CategoryChanged;
    if (optionalDiffers(a.protein, b.protein) || optionalDiffers(a.fat, b.fat) || optionalDiffers(a.fiber, b.fiber)
        || a.dryEggPowderPercent != b.dryEggPowderPercent)
        f |= NutritionChanged;
    if (optionalDiffers(a.binding, b.binding) || optionalDiffers(a.density, b.density)
        || optionalDiffers(a.solubility, b.solubility) || optionalDiffers(a.digestibility, b.digestibility)
        || optionalDiffers(a.oilContent, b.oilContent) || a.categoryFactor != b.categoryFactor
        || a.buoyancyFactor != b.buoyancyFactor || a.buoyancyFactorExplicit != b.buoyancyFactorExplicit
        || a.spareFactor1 != b.spareFactor1 || a.spareFactor2 != b.spareFactor2 || a.isHumectant != b.isHumectant
        || a.isOil != b.isOil)
        f |= PhysicalChanged;
    if (a.aminoProfile != b.aminoProfile || a.aminoProfileSource != b.aminoProfileSource
        || a.aminoProfileKind != b.aminoProfileKind || a.aminoProfileConfidence != b.aminoProfileConfidence)
        f |= AminoChanged;
    if (referenceDiffers(a, b))
        f |= ReferenceChanged;
    if (a.form != b.form || foldedDiffers(a.unit, b.unit))
        f |= TabOrUnitChanged;
    // These texts are compared untrimmed, unlike the name, so a single added trailing space
    // already sets NotesChanged.
    if (a.description != b.description || a.notes != b.notes)
        f |= NotesChanged;
    if (optionalDiffers(a.usageMin, b.usageMin) || optionalDiffers(a.usageMax, b.usageMax))
        f |= UsageRangeChanged;
    if (identityMappingDiffers(a, b))
        f |= IdentityMappingChanged;
    return diff;
}

// The single-group cases test for equality and return early; every other combination reaches the
// general part below. A changed unit (0x080) needs analysis and also resets the model, so it
// switches on all nine refreshes.
IngredientEditRefreshPlan ingredientEditRefreshPlan(quint32 flags)
{
    IngredientEditRefreshPlan plan;
    if (flags == 0)
        return plan;
    if (IngredientEditDiff::isNameOnly(flags)) {
        plan.refreshCatalogRow = true;
        plan.refreshInventoryNames = true;
        plan.refreshRecipeLabels = true;
        plan.refreshInfoPanel = true;
        plan.refreshSearchIndex = true;
        plan.refreshInsights = true;
        plan.refreshCompare = true;
        return plan;
    }
    if (IngredientEditDiff::isNotesOnly(flags)) {
        plan.refreshInfoPanel = true;
        return plan;
    }
    if (IngredientEditDiff::isImageOnly(flags)) {
        plan.refreshCatalogRow = true;
        plan.refreshInfoPanel = true;
        return plan;
    }
    const bool analysis = IngredientEditDiff::needsAnalysis(flags);
    // These groups add up to 0xC7. A pure nutrition edit (0x008) shares no bit with them and
    // leaves the catalog row alone.
    constexpr quint32 rowGroups = IngredientEditDiff::NameChanged | IngredientEditDiff::ImageChanged
                                  | IngredientEditDiff::CategoryChanged | IngredientEditDiff::ReferenceChanged
                                  | IngredientEditDiff::TabOrUnitChanged;
    plan.refreshCatalogRow = (flags & rowGroups) != 0;
    // The panel shows every group an edit can change (nutrition, density, usage, amino, identity …).
    plan.refreshInfoPanel = true;
    // Analysis groups refresh these three as well, even when the name stayed the same.
    plan.refreshInventoryNames = plan.refreshRecipeLabels = plan.refreshSearchIndex =
        (flags & IngredientEditDiff::NameChanged) != 0 || analysis;
    plan.resetCatalogModel = (flags & IngredientEditDiff::TabOrUnitChanged) != 0;
    plan.rebuildInventorySnapshot = plan.refreshInsights = plan.refreshCompare = analysis;
    return plan;
}
