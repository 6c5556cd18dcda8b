/*
 * Rates how well ingredient data backs the lift or balance of a hook bait, and derives its lift
 * class, scores, confidence and limitations. The catalog is collected first, keyed by the same
 * line key that the diagnosis later looks up; a line without an entry then counts as missing
 * evidence. The diagnosis makes one pass over the recipe lines, and the counts from that pass feed
 * the shares, the lift class, the scores and finally the confidence and limitation steps. Those
 * last two steps read fields set earlier, so they must stay at the end. The percentage split works
 * from the counts alone and can be called separately.
 */
#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"

#include "analysis/physics/BuoyancyClassification.h"
#include "core/Recipe.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "core/Recipe.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Lines at or below this amount are ignored both when collecting and when diagnosing. The two must
// agree, or a counted line would lack its catalog entry.
constexpr double kRelevantGrams = 1e-9;
// Smallest stated buoyancy factor that counts as explicit lift support; a lower stated factor on a
// pop-up buoyancy ingredient counts as estimated support instead.
constexpr double kPopupLiftFactor = 0.25;

bool isRelevant(const RecipeLine &line)
{
    return line.gramsPerKg > kRelevantGrams;
}

// Maps a 0..100 score to 0..1 and cuts off what lies outside: 62 gives 0.62, 130 gives 1.0 and -5
// gives 0.0.
double unitScore(double score100)
{
    return std::clamp(score100 / 100.0, 0.0, 1.0);
}

/** Both analysis scores are usable numbers (a negative one means not computed). */
bool insightHasPhysics(const RecipeCompositionInsight *insight)
{
    return insight && std::isfinite(insight->buoyancyScore) && insight->buoyancyScore >= 0.0
           && std::isfinite(insight->densityScore) && insight->densityScore >= 0.0;
}

Ingredient physicsIngredient(const QString &key, const RecipeLine &line, const IngredientIntelligence &entry)
{
    Ingredient ingredient;
    ingredient.id = key;
    ingredient.name = line.name.isEmpty() ? key : line.name;
    ingredient.buoyancyFactor = entry.buoyancyFactor;
    ingredient.buoyancyFactorExplicit = entry.hasBuoyancyFactor;
    ingredient.functionalTags = entry.tags;
    ingredient.intelligenceTags = entry.tags;
    ingredient.category = entry.category;
    ingredient.spareFactor1 = entry.waterAbsorption;
    ingredient.spareFactor2 = entry.oilAffinity;
    // The file's density is a default unless the entry states its buoyancy;
    // only then is it physics evidence.
    if (entry.hasBuoyancyFactor) {
        // The diagnosis counts a line as explicit evidence as soon as its density is set. Setting
        // a default density here would therefore raise the explicit share of ingredients nobody
        // has described.
        ingredient.density.set(entry.density);
        ingredient.densityExplicit = true;
    }
    return ingredient;
}

void fillConfidence(HookbaitSetupSnapshot &s)
{
    // Both early returns set a confidence and a code, so the two fields always change together.
    // The order matters: a recipe that is no hook bait is reported as such, not as one lacking
    // matched physics.
    if (!s.isHookbait) {
        s.physicsConfidence = int(HookbaitPhysicsConfidence::Unknown);
        s.diagnosisCode = QStringLiteral("not_hookbait");
        return;
    }
    if (!s.buoyancyKnown) {
        s.physicsConfidence = int(HookbaitPhysicsConfidence::Low);
        s.diagnosisCode = QStringLiteral("no_matched_physics");
        return;
    }
    // Explicit lines count in both shares, so they carry full weight and estimated lines only a
    // quarter. With 10 lines, 6 explicit and 2 estimated, the mix is 0.25 * 0.8 + 0.75 * 0.6 =
    // 0.65, which is medium. Estimates alone reach at most 0.25 and stay low.
    const double mix = std::clamp(0.25 * s.coveredShare + 0.75 * s.explicitShare, 0.0, 1.0);
    if (mix >= 0.75)
        s.physicsConfidence = int(HookbaitPhysicsConfidence::High);
    else if (mix >= 0.55)
        s.physicsConfidence = int(HookbaitPhysicsConfidence::Medium);
    else
        s.physicsConfidence = int(HookbaitPhysicsConfidence::Low);

    // The first match wins. With 10 lines, 2 explicit and 4 estimated, the explicit share of 0.2
    // fails the first test, then 4 > 2 and a covered share of 0.6 give "heuristic_dominant".
    if (s.explicitShare >= 0.75)
        s.diagnosisCode = QStringLiteral("explicit_dominant");
    else if (s.estimatedCount > s.explicitCount && s.coveredShare >= 0.55)
        s.diagnosisCode = QStringLiteral("heuristic_dominant");
    else if (s.coveredShare < 0.35)
        s.diagnosisCode = QStringLiteral("sparse_metadata");
    else
        s.diagnosisCode = QStringLiteral("mixed_coverage");
}

void fillLimitations(HookbaitSetupSnapshot &s)
{
    if (!s.isHookbait) {
        s.limitationFlags = 0;
        s.limitationsCode.clear();
        return;
    }
    int flags = HookbaitLimitationQualitativePrediction | HookbaitLimitationNoPhysicalForce
                | HookbaitLimitationNoHookWeightModel | HookbaitLimitationNoDiameterPhysics;
    // The share test also catches a recipe without relevant lines, whose share stays 0. The count
    // test reaches further: 2 covered and 3 missing lines give a share of 0.4, which passes the
    // first test, yet 3 > 2 sets the flag.
    if (s.coveredShare < 0.35 || s.missingCount > s.explicitCount + s.estimatedCount)
        flags |= HookbaitLimitationSparsePhysicsMetadata;
    if (s.estimatedCount > s.explicitCount && s.estimatedCount >= 1)
        flags |= HookbaitLimitationHeuristicDominant;
    // Any one of the three target sources is enough to leave this flag out, so the target block
    // must be filled before this runs.
    if (!s.overlayAvailable && !s.selectionAvailable && !s.wafterDiagnosisAvailable)
        flags |= HookbaitLimitationNoCalibratedTarget;
    s.limitationFlags = flags;
    s.limitationsCode = QStringLiteral("hookbait_qualitative_limitations");
}

} // namespace

QString hookbaitLineIngredientKey(const RecipeLine &line)
{
    // A blank id counts as no id and falls back to the name. Collecting and diagnosing both go
    // through this method, so a change to the key rule reaches both sides at once.
    const QString id = line.ingredientId.trimmed();
    return canonicalIngredientKey(id.isEmpty() ? line.name : id);
}

BaitPhysics::PhysicsTable collectHookbaitCatalogIngredients(const Recipe &recipe,
                                                           const IngredientIntelligenceMap *intelligence)
{
    BaitPhysics::PhysicsTable catalog;
    if (!intelligence || intelligence->isEmpty())
        return catalog;
    for (const RecipeLine &line : recipe.items) {
        if (!isRelevant(line))
            continue;
        const QString key = hookbaitLineIngredientKey(line);
        // The first line with a key supplies the catalog entry, including its display name. Later
        // lines with the same key add nothing here but are still counted one by one in the
        // diagnosis.
        if (key.isEmpty() || catalog.contains(key))
            continue;
        auto entry = intelligence->constFind(key);
        if (entry == intelligence->constEnd()) {
            // Fallback when the canonical key has no entry: the identity keys are tried in order
            // and the first hit is taken. If none matches, the iterator is at the end again, so
            // the single check below covers both lookups.
            const QStringList keys = IngredientIdentity::exactKeysForIdAndName(line.ingredientId, line.name);
            for (const QString &candidate : keys) {
                entry = intelligence->constFind(candidate);
                if (entry != intelligence->constEnd())
                    break;
            }
        }
        if (entry == intelligence->constEnd())
            continue;
        catalog.insert(key, physicsIngredient(key, line, entry.value()));
    }
    return catalog;
}

HookbaitSetupSnapshot diagnoseHookbaitPhysics(const Recipe &recipe, const BaitPhysics::PhysicsTable &catalog,
                                              const HookbaitSetupContext &context)
{
    HookbaitSetupSnapshot s;
    s.recipeLabel = context.recipeLabel.isEmpty() ? recipe.name : context.recipeLabel;
    s.versionLabel = context.versionLabel;
    s.sourceRevision = context.sourceRevision;

    const BaitType kind = recipe.baitType;
    s.baitKind = int(kind);
    s.isPopup = kind == BaitType::Popup;
    s.isWafter = kind == BaitType::Wafter;
    s.effectiveType = s.isWafter ? QStringLiteral("wafter") : s.isPopup ? QStringLiteral("popup")
                                                                         : QStringLiteral("boilie");
    s.isHookbait = s.isPopup || s.isWafter;
    s.physicsApplicable = s.isHookbait;

    int matched = 0;
    bool highBuoyancy = false;
    for (const RecipeLine &line : recipe.items) {
        if (!isRelevant(line))
            continue;
        ++s.relevantCount;
        const QString key = hookbaitLineIngredientKey(line);
        // A line with neither id nor name to form a key is treated like one not in the catalog:
        // relevant, and missing.
        const auto found = key.isEmpty() ? catalog.constEnd() : catalog.constFind(key);
        if (found == catalog.constEnd()) {
            ++s.missingCount;
            continue;
        }
        ++matched;
        const Ingredient &ingredient = found.value();
        const bool popupBuoyancy = isPopupBuoyancyIngredient(ingredient);
        // Each matched line adds to exactly one of the three counts, so together with the
        // unmatched lines they sum to the relevant count. A matched ingredient without explicit
        // data or a pop-up buoyancy trait is still missing evidence, though it counts as matched.
        if (ingredient.buoyancyFactorExplicit || ingredient.density.isSet())
            ++s.explicitCount;
        else if (popupBuoyancy)
            ++s.estimatedCount;
        else
            ++s.missingCount;

        if (popupBuoyancy) {
            s.popupBuoyancyPresent = true;
            // Needs a stated factor, not just a set density. Both support flags can end up true,
            // because different lines may set each of them.
            if (ingredient.buoyancyFactorExplicit && ingredient.buoyancyFactor >= kPopupLiftFactor)
                s.explicitLiftSupport = true;
            else
                s.estimatedLiftSupport = true;
        }
        if (isHighBuoyancyIngredient(ingredient))
            highBuoyancy = true;
    }
    if (s.relevantCount > 0) {
        s.explicitShare = double(s.explicitCount) / s.relevantCount;
        s.coveredShare = double(s.explicitCount + s.estimatedCount) / s.relevantCount;
    }

    // Tested from special case to weakest result. One high-buoyancy line is enough for Strong
    // whatever its amount, while Weak means that ingredients were matched but none showed lift.
    // Unknown is kept for no match at all.
    if (!s.isHookbait)
        s.liftClass = int(HookbaitLiftClass::NotApplicable);
    else if (matched == 0)
        s.liftClass = int(HookbaitLiftClass::Unknown);
    else if (highBuoyancy)
        s.liftClass = int(HookbaitLiftClass::Strong);
    else if (s.popupBuoyancyPresent)
        s.liftClass = int(HookbaitLiftClass::Moderate);
    else
        s.liftClass = int(HookbaitLiftClass::Weak);

    // Without a matched ingredient both scores stay unknown, even if the caller supplied an
    // analysis. Both scores come from the same source, so an analysis with only one usable score
    // is passed over for the estimate.
    if (matched > 0) {
        if (insightHasPhysics(context.insight)) {
            s.buoyancy01 = unitScore(context.insight->buoyancyScore);
            s.density01 = unitScore(context.insight->densityScore);
        } else {
            const BaitPhysicsEstimate estimate = BaitPhysics::estimate(recipe, &catalog);
            s.buoyancy01 = unitScore(estimate.liftScore);
            s.density01 = unitScore(estimate.densityScore);
        }
        s.buoyancyKnown = true;
        s.densityKnown = true;
    }

    if (s.isHookbait) {
        s.targetOverlayEnabled = context.targetOverlayEnabled;
        // Names the target by bait kind, whatever the user selected; the selected reference
        // profile goes into the source field below, where the context's choice takes precedence
        // over the recipe's own.
        s.targetProfileId = s.isPopup ? QStringLiteral("popup") : QStringLiteral("wafter");
        s.targetSelected =
            context.targetSelected || recipe.referenceProfileSelection.hasSelection();
        s.targetSource = context.selectedProfileId.isEmpty() ? recipe.referenceProfileSelection.profileId
                                                             : context.selectedProfileId;
        s.overlayAvailable = s.targetOverlayEnabled;
        s.selectionAvailable = s.targetSelected;
        if (s.isWafter) {
            s.wafterDiagnosisEnabled = context.wafterDiagnosisEnabled;
            s.wafterDiagnosisCode = QStringLiteral("wafter_diagnosis");
            s.wafterDiagnosisAvailable = s.wafterDiagnosisEnabled;
        }
    }

    fillConfidence(s);
    fillLimitations(s);
    return s;
}

HookbaitEvidenceShares hookbaitEvidencePercentages(const HookbaitSetupSnapshot &snapshot)
{
    return hookbaitEvidencePercentages(snapshot.explicitCount, snapshot.estimatedCount, snapshot.missingCount,
                                       snapshot.relevantCount);
}

HookbaitEvidenceShares hookbaitEvidencePercentages(int explicitCount, int estimatedCount, int missingCount,
                                                   int relevantCount)
{
    HookbaitEvidenceShares shares;
    // Negative counts are raised to 0. The percentages are then based on the sum of the three
    // counts; the relevant count only decides whether there is a result.
    const std::array<int, 3> counts = {std::max(explicitCount, 0), std::max(estimatedCount, 0),
                                       std::max(missingCount, 0)};
    const int sum = counts[0] + counts[1] + counts[2];
    if (relevantCount <= 0 || sum == 0)
        return shares;

    struct Entry
    {
        int index;
        double exact;
        int percent;
        double remainder;
    };
    std::array<Entry, 3> entries{};
    int assigned = 0;
    // Rounding each share down leaves the total at or below 100. Counts of 2, 1 and 0 give 66.67,
    // 33.33 and 0, so 66 + 33 + 0 = 99 and one point remains to be handed out.
    for (int i = 0; i < 3; ++i) {
        const double exact = counts[i] * (100.0 / sum);
        const int floored = int(std::floor(exact));
        entries[i] = {i, exact, floored, exact - floored};
        assigned += floored;
    }
    std::array<Entry, 3> order = entries;
    // Sorts a copy, so the entries keep their explicit, estimated, missing order for the result.
    // The stable sort settles full ties: counts 1, 1 and 1 give 33 each, and the spare point makes
    // explicit 34.
    std::stable_sort(order.begin(), order.end(), [](const Entry &a, const Entry &b) {
        if (a.remainder != b.remainder)
            return a.remainder > b.remainder;
        return a.exact > b.exact;
    });
    // Hands the open points to the largest remainders, using the stored index to reach the
    // unsorted entry. In the 2, 1, 0 case explicit has the larger remainder, so the result is 67,
    // 33 and 0.
    for (int k = 0; assigned < 100; k = (k + 1) % 3, ++assigned)
        ++entries[order[k].index].percent;

    shares.explicitPercent = entries[0].percent;
    shares.estimatedPercent = entries[1].percent;
    shares.missingPercent = entries[2].percent;
    shares.valid = true;
    return shares;
}
