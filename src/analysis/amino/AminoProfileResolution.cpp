// Amino profile of one catalog ingredient: its own values, an active reference
// ingredient's, an ingredient-specific estimate or the class fallback, with the
// source tier and a capped confidence.
#include "analysis/amino/AminoLimitingModel.h"
#include "analysis/catalogprep/CarriedRowMemo.h"
#include "analysis/results/InsightConfig.h"
#include "core/SharedMemo.h"

#include "analysis/amino/AminoCatalogIndex.h"
#include "analysis/amino/AminoModelInternals.h"
#include "analysis/amino/AminoText.h"
#include "analysis/amino/AminoTrace.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/ReferenceCodes.h"

#include <algorithm>
#include <functional>
#include <array>

namespace {

// Grams per 100 g of protein: Lys, Met, Thr, Trp, Arg, Leu, Ile, Val, Phe, His;
// row i is bucket id i + 1.
constexpr std::array<AminoGroupProfile, 9> kClassFallbackProfiles = {{
    {7.5, 3.8, 4.1, 1.0, 6.0, 7.5, 4.5, 5.0, 7.5, 2.3}, // fish_protein
    {8.0, 3.3, 4.5, 1.4, 3.5, 9.5, 5.8, 6.4, 8.5, 2.5}, // milk_protein
    {6.3, 2.8, 3.9, 1.3, 7.2, 7.8, 4.7, 5.0, 8.7, 2.6}, // soy_protein
    {2.8, 3.6, 2.9, 1.1, 4.5, 6.8, 3.5, 4.4, 8.0, 2.2}, // cereal_wheat
    {4.5, 3.4, 3.5, 1.1, 5.0, 7.0, 4.0, 4.8, 7.8, 2.3}, // birdfood
    {7.0, 2.5, 4.8, 1.2, 5.0, 7.0, 4.4, 5.2, 7.0, 2.0}, // yeast
    {7.0, 5.7, 4.7, 1.5, 6.2, 8.8, 5.5, 6.6, 9.0, 2.4}, // egg
    {7.0, 3.2, 4.0, 1.0, 6.5, 7.5, 4.2, 5.0, 7.4, 2.8}, // meat_blood_liver
    {5.5, 3.2, 3.7, 1.1, 5.5, 7.2, 4.2, 4.9, 7.8, 2.3}, // generic_protein
}};

constexpr double kHydrolysateCoverageWeight = 0.45;

/** Places a ten-value profile into the twelve amino slots (cysteine and tyrosine absent). */
AminoProfile placeGroupProfile(const AminoGroupProfile &ten)
{
    AminoProfile twelve = unknownAminoProfile();
    twelve[aminoAcidIndex(AminoAcid::Lysine)] = ten[0];
    twelve[aminoAcidIndex(AminoAcid::Methionine)] = ten[1];
    // Copies ten[2] to ten[8], Thr to Phe, into seven neighbouring slots, so it relies on
    // AminoAcid listing these seven in the same order without a gap: i = 6 puts ten[8], Phe, six
    // slots past threonine. Reordering the enum would mix up values without an error. Histidine is
    // placed by name instead.
    for (int i = 0; i < 7; ++i)
        twelve[aminoAcidIndex(AminoAcid::Threonine) + i] = ten[2 + i];
    twelve[aminoAcidIndex(AminoAcid::Histidine)] = ten[9];
    return twelve;
}

// Stands in when an ingredient has usable values but no positive confidence of its own. No figure
// is above the cap applySourceCap picks for the same source, for example 0.72 against 0.78 for
// literature, so a default passes that step unchanged; the 0.6 hydrolysate cap can still lower it.
double defaultConfidence(AminoSourceTier tier)
{
    switch (tier) {
    case AminoSourceTier::Measured:
        return 0.92;
    case AminoSourceTier::Literature:
        return 0.72;
    case AminoSourceTier::Estimated:
        return 0.55;
    case AminoSourceTier::BucketFallback:
        return 0.35;
    case AminoSourceTier::Unknown:
        break;
    }
    return 0.0;
}

/** The source text of the trace lines: normalised key, the raw text, or "(blank)". */
QString traceSourceText(const Ingredient &ingredient)
{
    const QString trimmed = ingredient.aminoProfileSource.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("(blank)");
    const QString key = IngredientAmino::normalizeSourceKey(trimmed);
    return key.isEmpty() ? trimmed : key;
}

// Only lowers the confidence, to a ceiling chosen by where the values come from: a user-entered
// 0.9 becomes 0.80, a user-entered 0.5 stays 0.5. The trace flag affects what is written, not the
// result.
void applySourceCap(ResolvedAminoProfile &profile, const Ingredient &ingredient, bool trace)
{
    using AminoTrace::fixed;
    const QString label = AminoInternal::ingredientLabel(ingredient);
    const double original = profile.confidence;
    // Class fallback values do not come from the ingredient, so its source type is not consulted
    // and a row marked as lab-measured still gets at most 0.35. resolveProfile sets exactly 0.35
    // itself; the limit bites for profiles passed in through applySourceConfidenceCap with more.
    if (profile.tier == AminoSourceTier::BucketFallback) {
        profile.confidence = std::min(0.35, profile.confidence);
        if (trace && original > profile.confidence + 1e-9)
            AminoTrace::write({QStringLiteral("[AMINO_SOURCE_CONFIDENCE_CAP]"), QStringLiteral("ingredient="), label,
                               QStringLiteral("source=bucket_fallback"), QStringLiteral("original="),
                               fixed(original, 2), QStringLiteral("capped="), fixed(profile.confidence, 2)});
        return;
    }

    AminoSourceType type = IngredientAmino::sourceTypeOf(ingredient);
    // Without a recognised source the type is inferred from the tier. In resolveProfile, own
    // values of unknown source get the Literature tier, so a stored 0.9 is cut to 0.78. A
    // Literature profile on an ingredient without usable values of its own matches no branch, and
    // its type stays Unknown.
    if (type == AminoSourceType::Unknown) {
        if (profile.tier == AminoSourceTier::Literature && IngredientAmino::isUsableProfile(ingredient.aminoProfile))
            type = AminoSourceType::LiteratureEstimate;
        else if (profile.tier == AminoSourceTier::Measured)
            type = AminoSourceType::MeasuredLab;
        else if (profile.tier == AminoSourceTier::Estimated)
            type = AminoSourceType::UserEntered;
    }

    const QString rawSource = ingredient.aminoProfileSource.trimmed();
    if (trace && !rawSource.isEmpty() && IngredientAmino::normalizeSourceKey(rawSource).isEmpty())
        AminoTrace::write({QStringLiteral("[AMINO_SOURCE_UNKNOWN]"), QStringLiteral("ingredient="), label,
                           QStringLiteral("rawSource="), AminoTrace::quoted(rawSource)});

    // A negative value means no cap, because 0.0 would be a genuine limit that wipes out the
    // confidence.
    double cap = -1.0;
    switch (type) {
    case AminoSourceType::LiteratureEstimate:
        cap = 0.78;
        break;
    case AminoSourceType::ManufacturerSpec:
        cap = 0.90;
        break;
    case AminoSourceType::MeasuredLab:
        cap = 0.95;
        break;
    case AminoSourceType::UserEntered:
        cap = 0.80;
        break;
    case AminoSourceType::Unknown:
        break;
    }
    if (cap >= 0.0)
        profile.confidence = std::min(cap, profile.confidence);

    if (!trace)
        return;
    const QString source = traceSourceText(ingredient);
    AminoTrace::write({QStringLiteral("[AMINO_SOURCE_TYPE]"), QStringLiteral("ingredient="), label,
                       QStringLiteral("source="), source, QStringLiteral("type="),
                       IngredientAmino::sourceTypeKey(type), QStringLiteral("confidence="),
                       fixed(profile.confidence, 2)});
    if (cap >= 0.0 && original > profile.confidence + 1e-9)
        AminoTrace::write({QStringLiteral("[AMINO_SOURCE_CONFIDENCE_CAP]"), QStringLiteral("ingredient="), label,
                           QStringLiteral("source="), source, QStringLiteral("original="), fixed(original, 2),
                           QStringLiteral("capped="), fixed(profile.confidence, 2)});
}

// Runs after applySourceCap, so the lower of the two limits holds: a lab-measured hydrolysate at
// 0.92 passes the 0.95 cap and ends at 0.6, while 0.55 stays as it is. With tracing on, the line
// is written even when nothing was lowered.
void applyHydrolysateCap(ResolvedAminoProfile &profile, const Ingredient &ingredient, bool trace)
{
    const double original = profile.confidence;
    profile.confidence = std::min(0.6, profile.confidence);
    if (trace)
        AminoTrace::write({QStringLiteral("[AMINO_HYDROLYSATE_CONFIDENCE_CAP]"), QStringLiteral("ingredient="),
                           AminoInternal::ingredientLabel(ingredient), QStringLiteral("original="),
                           AminoTrace::fixed(original, 2), QStringLiteral("capped="),
                           AminoTrace::fixed(profile.confidence, 2), QStringLiteral("coverageWeight="),
                           AminoTrace::fixed(kHydrolysateCoverageWeight, 2)});
}

/**
 * The reference ingredient whose amino profile `ingredient` borrows, or null:
 * an active assignment to another built-in row that allows the amino profile.
 */
const Ingredient *aminoReferenceOf(const Ingredient &ingredient, const IngredientCatalog &catalog,
                                   const AminoCatalogIndex *index)
{
    if (!ingredient.hasReferenceAssignment || !ingredient.referenceAssignment.policy.useAminoProfile)
        return nullptr;
    if (!index)
        return hasActiveReferenceAssignment(ingredient, &catalog)
                   ? findIngredientById(&catalog, ingredient.referenceAssignment.referenceIngredientId)
                   : nullptr;

    // The same rule as hasActiveReferenceAssignment and findIngredientById, by index.
    const ReferenceAssignment &assignment = ingredient.referenceAssignment;
    if (assignment.status != qint32(ReferenceAssignmentStatus::Active) || assignment.referenceIngredientId.isEmpty())
        return nullptr;
    // An id made of blanks passes the isEmpty test above and is caught here once trimmed.
    const QString folded = assignment.referenceIngredientId.trimmed().toLower();
    if (folded.isEmpty())
        return nullptr;
    // The exact id is tried first, so if two rows differ only in case, the one spelled like the
    // assignment wins even when the other stands earlier. Positions are used on catalog directly,
    // so index must have been built for this same catalog.
    int position = index->firstByExactId(assignment.referenceIngredientId);
    if (position < 0)
        position = index->firstByFoldedId(folded);
    if (position < 0)
        return nullptr;
    const Ingredient *reference = &catalog.at(position);
    if (reference->userAdded || reference->id == ingredient.id)
        return nullptr;
    return reference;
}

} // namespace

namespace AminoInternal {

// Gives the row only when the ingredient is the very object stored in the catalog and the prepared
// catalog describes that catalog. A copy with identical content lies elsewhere in memory and gives
// -1.
qsizetype preparedRowOf(const InsightConfig &config, const Ingredient &ingredient)
{
    const IngredientCatalog *catalog = config.catalog;
    if (!catalog || !config.preparedCatalog || !config.preparedCatalog->describes(*catalog))
        return -1;
    const Ingredient *first = catalog->constData();
    // std::less orders pointers from unrelated blocks, for which a plain < has no specified
    // result. The subtraction at the end is defined only inside one array, so the range test must
    // come first. With an empty catalog the range is empty and the answer is -1.
    const std::less<const Ingredient *> before;
    if (before(&ingredient, first) || !before(&ingredient, first + catalog->size()))
        return -1;
    return &ingredient - first;
}

ResolvedAminoProfile resolveCatalogProfile(const Ingredient &ingredient, const InsightConfig &config,
                                           const AminoCatalogIndex *index, bool trace)
{
    // Tracing bypasses the memo, since a remembered result would write no trace lines. An
    // ingredient outside the prepared catalog has no row to be remembered under and is resolved on
    // each call.
    const qsizetype row = trace ? -1 : preparedRowOf(config, ingredient);
    if (row < 0)
        return resolveProfile(ingredient, config.catalog, index, trace);
    // Kept after an edit of another row; a row that borrows a reference's
    // profile reads that row too and is resolved again.
    static CarriedRowMemo<qsizetype, ResolvedAminoProfile> memo;
    return memo.get(
        *config.preparedCatalog, *config.catalog, nullptr, row,
        [&] { return resolveProfile(ingredient, config.catalog, index, false); },
        [&](const ResolvedAminoProfile &) {
            CatalogRowReads reads;
            reads.rows.append(row);
            // The test looks at the flags alone: an assignment that is inactive or bars the amino
            // profile still makes the reads unknown, which errs towards resolving again over
            // keeping a stale borrowed profile.
            reads.known = !ingredient.hasReferenceAssignment && !ingredient.hasIdentityMapping;
            return reads;
        },
        [](ResolvedAminoProfile &, const Ingredient *, const Ingredient *) {});
}

QString ingredientLabel(const Ingredient &ingredient)
{
    return ingredient.name.isEmpty() ? ingredient.id : ingredient.name;
}

double proteinPercentOf(const Ingredient *ingredient, const InventoryIngredientRow *row)
{
    if (ingredient && ingredient->protein.isSet())
        return ingredient->protein.value;
    if (row && row->protein.isSet())
        return row->protein.value;
    return 0.0;
}

// Each source is tried only when the one before has nothing usable, and free amino compounds leave
// before any of them. A null catalog skips the reference step; a null index only changes how the
// reference is looked up.
ResolvedAminoProfile resolveProfile(const Ingredient &ingredient, const IngredientCatalog *catalog,
                                    const AminoCatalogIndex *index, bool trace)
{
    using AminoTrace::fixed;
    ResolvedAminoProfile profile;
    const AminoText text(AminoLimitingModel::classificationText(ingredient));
    profile.proteinClass = classifyProteinSource(ingredient, text);
    const QString label = ingredientLabel(ingredient);

    profile.kind = ingredient.aminoProfileKind;
    if (profile.kind == AminoProfileKind::Unknown) {
        profile.kind = IngredientAmino::inferProfileKind(ingredient);
        if (trace && profile.kind != AminoProfileKind::Unknown)
            AminoTrace::write({QStringLiteral("[AMINO_PROFILE_KIND_INFERRED]"), QStringLiteral("ingredient="), label,
                               QStringLiteral("kind="), aminoProfileKindWord(profile.kind)});
    }
    if (trace)
        AminoTrace::write({QStringLiteral("[AMINO_PROFILE_KIND]"), QStringLiteral("ingredient="), label,
                           QStringLiteral("kind="), aminoProfileKindWord(profile.kind)});

    // Comes before the look at the ingredient's values, so a free amino compound keeps the initial
    // values, tier and confidence of a new ResolvedAminoProfile even if it has a usable profile.
    // It gets no reference or fallback either, which would count it as intact protein.
    if (profile.kind == AminoProfileKind::FreeAminoCompound) {
        if (trace)
            AminoTrace::write({QStringLiteral("[AMINO_FREE_COMPOUND_EXCLUDED]"), QStringLiteral("ingredient="), label,
                               QStringLiteral("reason=free_amino_not_intact_protein")});
    } else if (IngredientAmino::isUsableProfile(ingredient.aminoProfile)) {
        profile.aminoValues = ingredient.aminoProfile;
        switch (IngredientAmino::sourceTypeOf(ingredient)) {
        case AminoSourceType::MeasuredLab:
            profile.tier = AminoSourceTier::Measured;
            break;
        case AminoSourceType::UserEntered:
            profile.tier = AminoSourceTier::Estimated;
            break;
        case AminoSourceType::LiteratureEstimate:
        case AminoSourceType::ManufacturerSpec:
        case AminoSourceType::Unknown:
            profile.tier = AminoSourceTier::Literature;
            break;
        }
        // A stored confidence of zero or less counts as not given. A lab value stored as 1.4
        // becomes 1.0 here and 0.95 in applySourceCap; stored as 0 it gets the default 0.92.
        profile.confidence = ingredient.aminoProfileConfidence > 0.0 ? std::min(1.0, ingredient.aminoProfileConfidence)
                                                                     : defaultConfidence(profile.tier);
        applySourceCap(profile, ingredient, trace);
        if (profile.kind == AminoProfileKind::HydrolysateEstimate)
            applyHydrolysateCap(profile, ingredient, trace);
    } else {
        if (catalog) {
            const Ingredient *reference = aminoReferenceOf(ingredient, *catalog, index);
            if (reference && IngredientAmino::isUsableProfile(reference->aminoProfile)) {
                // The reference's own assignment is never followed: no catalog.
                const ResolvedAminoProfile borrowed = resolveProfile(*reference, nullptr, nullptr, trace);
                if (trace)
                    AminoTrace::write({QStringLiteral("[AMINO_REFERENCE_ASSIGNMENT]"), QStringLiteral("user="),
                                       ingredient.id, QStringLiteral("reference="), reference->id,
                                       QStringLiteral("source=reference_amino")});
                // Returned whole: class, kind, tier and confidence are the reference's too, and
                // what was worked out for this ingredient above is dropped. With tracing on, the
                // closing lines were already written for the reference inside the nested call.
                return borrowed;
            }
        }
        if (const auto specific = ingredientSpecificProfile(text)) {
            profile.aminoValues = placeGroupProfile(*specific);
            profile.tier = AminoSourceTier::Estimated;
            // The ingredient's stored confidence is not read here, as it belongs to values that
            // were not usable. The source caps for this tier start at 0.78 and the hydrolysate cap
            // is 0.6, so 0.55 passes through both; raising it above 0.6 would bring them into
            // play.
            profile.confidence = 0.55;
            applySourceCap(profile, ingredient, trace);
            if (profile.kind == AminoProfileKind::HydrolysateEstimate)
                applyHydrolysateCap(profile, ingredient, trace);
        } else {
            // The bucket comes out between 1 and 9 for any class, and classFallbackProfile has a
            // row for each of those, which is what the unchecked dereference below relies on.
            // Blood, for example, gives bucket 8 and so a lysine value of 7.0.
            const int bucket = AminoLimitingModel::bucketOfProteinClass(profile.proteinClass);
            profile.aminoValues = placeGroupProfile(*AminoLimitingModel::classFallbackProfile(bucket));
            profile.tier = AminoSourceTier::BucketFallback;
            profile.confidence = 0.35;
            profile.fallbackFlag = true;
            applySourceCap(profile, ingredient, trace);
        }
    }

    if (!trace)
        return profile;
    AminoTrace::write({QStringLiteral("[AMINO_PROFILE_RESOLVE]"), QStringLiteral("ingredient="), label,
                       QStringLiteral("kind="), aminoProfileKindWord(profile.kind), QStringLiteral("source="),
                       AminoLimitingModel::sourceTierName(profile.tier), QStringLiteral("confidence="),
                       fixed(profile.confidence, 2), QStringLiteral("completeness="),
                       fixed(IngredientAmino::coverageFraction(profile.aminoValues), 2)});
    if (profile.fallbackFlag)
        AminoTrace::write({QStringLiteral("[AMINO_PROFILE_FALLBACK]"), QStringLiteral("ingredient="), label,
                           QStringLiteral("fallback="), proteinSourceClassKey(profile.proteinClass),
                           QStringLiteral("confidence="), fixed(profile.confidence, 2)});
    else if (!ingredient.aminoProfileSource.isEmpty())
        AminoTrace::write({QStringLiteral("[AMINO_PROFILE_SOURCE]"), QStringLiteral("ingredient="), label,
                           QStringLiteral("catalogSource="), ingredient.aminoProfileSource});
    return profile;
}

} // namespace AminoInternal

ResolvedAminoProfile AminoLimitingModel::resolveAminoProfile(const Ingredient &ingredient,
                                                             const IngredientCatalog *catalog)
{
    return AminoInternal::resolveProfile(ingredient, catalog, nullptr, AminoTrace::dataSwitchOn());
}

ResolvedAminoProfile AminoLimitingModel::resolveAminoProfile(const Ingredient &ingredient,
                                                             const IngredientCatalog *catalog,
                                                             const AminoCatalogIndex *index)
{
    return AminoInternal::resolveProfile(ingredient, catalog, index, AminoTrace::dataSwitchOn());
}

// Changes the given profile in place and applies the source cap alone; the hydrolysate cap belongs
// to resolveProfile.
void AminoLimitingModel::applySourceConfidenceCap(ResolvedAminoProfile &profile, const Ingredient &ingredient)
{
    applySourceCap(profile, ingredient, AminoTrace::dataSwitchOn());
}

std::optional<AminoGroupProfile> AminoLimitingModel::classFallbackProfile(int bucketId)
{
    // Bucket 1 is row 0 and bucket 9 is row 8; 0 and 10 give no profile.
    if (bucketId < 1 || bucketId > int(kClassFallbackProfiles.size()))
        return std::nullopt;
    return kClassFallbackProfiles[bucketId - 1];
}

// Maps the class, not keywords, so it can differ from proteinBucketOf for one ingredient: whey
// hydrolysate is classed as Hydrolysate and gets bucket 1, whereas the keyword rules find whey and
// give bucket 2. The ids must stay in step with the row order of kClassFallbackProfiles.
int AminoLimitingModel::bucketOfProteinClass(ProteinSourceClass proteinClass)
{
    switch (proteinClass) {
    case ProteinSourceClass::MarineFish:
    case ProteinSourceClass::Crustacean:
    case ProteinSourceClass::Hydrolysate:
    case ProteinSourceClass::LiquidAttractor:
        return 1;
    case ProteinSourceClass::Milk:
        return 2;
    case ProteinSourceClass::PlantConcentrate:
        return 3;
    case ProteinSourceClass::Cereal:
        return 4;
    case ProteinSourceClass::NutSeed:
        return 5;
    case ProteinSourceClass::YeastFermented:
        return 6;
    case ProteinSourceClass::Egg:
        return 7;
    case ProteinSourceClass::Blood:
        return 8;
    // Neither class says what the protein is made of, so both get the generic bucket 9.
    case ProteinSourceClass::Unknown:
    case ProteinSourceClass::BinderFiller:
        break;
    }
    return 9;
}
