/*
 * Repeats an advice item's dry replacement on a copy of the current recipe, or reports the first
 * check that failed. Data passes through three stages, each calling the one before: the item
 * becomes a mutation, the mutation becomes a plan with real grams, and the plan is applied. The
 * first stage looks at the item alone, the second compares recipe keys, dry mass and donor stock,
 * and the third changes the copy through `applyDryReplacementKeepingDryTotal`. The caller's recipe
 * is never written; the changed one is in `after`, and only when `applied` is true.
 */
#include "advisor/RecommendationMutationApply.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "core/RecipeImprovementAdvice.h"
#include "core/RecipeLine.h"

#include <cmath>

namespace {

using S = MutationApplyStatus;

// Looks at lines of every type, so that `donorStatus` can tell a donor that is not dry from one
// that is missing.
const RecipeLine *firstLineMatching(const Recipe &recipe, const QString &key)
{
    for (const RecipeLine &line : recipe.items) {
        if (recipeLineMatchesKey(line, key))
            return &line;
    }
    return nullptr;
}

/** Why the donor cannot give `grams`; None when it can. */
S donorStatus(const Recipe &recipe, const QString &donorId, double grams)
{
    const RecipeLine *donor = firstLineMatching(recipe, donorId);
    if (!donor)
        return S::DonorMissing;
    if (!isDryType(donor->type))
        return S::DonorNotDry;
    // A donor may be used up completely: 40 g needed from a 40 g line passes and leaves zero.
    if (grams > donor->gramsPerKg + 1e-9)
        return S::InsufficientDonor;
    return S::None;
}

// The result is trimmed, and a text of spaces alone counts as empty. The order of the arguments is
// the order of preference.
QString firstNonEmpty(std::initializer_list<QString> texts)
{
    for (const QString &text : texts) {
        const QString t = text.trimmed();
        if (!t.isEmpty())
            return t;
    }
    return QString();
}

} // namespace

QString mutationApplyStatusName(int status)
{
    // Indexed by the enum's number, so the order must follow `MutationApplyStatus`; 5 gives
    // "InsufficientDonor". A new status needs an entry here and a higher upper bound below.
    static const char *const names[] = {
        "None",           "UnsupportedMutation",  "StaleRecommendation", "CandidateMissing",
        "DonorMissing",   "InsufficientDonor",    "InvalidDose",         "MassBasisUnavailable",
        "RecipeNotEditable", "IdentityMismatch",  "CandidateEqualsDonor", "DonorNotDry",
        "CandidateNotDryCapable", "MassNotConserved", "SimulationIncomplete",
    };
    if (status < 0 || status > 14)
        return QStringLiteral("UnsupportedMutation");
    return QString::fromLatin1(names[status]);
}

bool isDryType(RecipeLineType type)
{
    return type == RecipeLineType::Dry;
}

bool recipeLineMatchesKey(const RecipeLine &line, const QString &key)
{
    // Without this an empty key would equal the blank id of a line that has only a name.
    if (key.trimmed().isEmpty())
        return false;
    // Neither side is trimmed here, so callers pass the key already trimmed.
    return line.ingredientId.compare(key, Qt::CaseInsensitive) == 0
           || line.name.compare(key, Qt::CaseInsensitive) == 0;
}

// The descriptive fields are filled before any check, so a refused mutation still has a label and
// its prediction to show. `valid` stays false until the last check passes.
RecommendationMutation recommendationMutationFromAdvice(const RecipeImprovementItem &item, const QString &recipeKey)
{
    RecommendationMutation m;
    m.recipeKey = recipeKey.trimmed();
    m.label = firstNonEmpty({item.suggestion, item.title, item.detail});
    m.confidence = item.confidence;
    m.predictedDelta = item.predictedDelta;
    m.predictedDeltaPoints = item.predictedDeltaPoints;
    m.simulated = item.simulated;
    m.targetOutcome = item.targetOutcome.trimmed();
    m.targetMetric = item.targetMetric.trimmed().toLower();
    m.kind = item.mutationKind;
    if (m.recipeKey.isEmpty()) {
        m.status = S::StaleRecommendation;
        return m;
    }
    if (m.kind != MutationKind::DryReplacement) {
        m.status = S::UnsupportedMutation;
        return m;
    }
    // Upper-cased for the comparison only; the mutation keeps the outcome as the item wrote it. An
    // outcome other than the two improvements counts as an incomplete simulation, even if the item
    // is marked simulated.
    const QString outcome = m.targetOutcome.toUpper();
    if (!m.simulated || m.targetOutcome.isEmpty()
        || (outcome != QLatin1String("MEANINGFUL_TARGET_IMPROVEMENT")
            && outcome != QLatin1String("WEAK_TARGET_IMPROVEMENT"))) {
        m.status = S::SimulationIncomplete;
        return m;
    }
    // Ids are required but names are not: a blank name falls back to its id, so the plan has
    // something to write into a new recipe line.
    m.candidateId = item.candidateId.trimmed();
    m.candidateName = item.candidateName.trimmed().isEmpty() ? m.candidateId : item.candidateName.trimmed();
    m.donorId = item.donorId.trimmed();
    m.donorName = item.donorName.trimmed().isEmpty() ? m.donorId : item.donorName.trimmed();
    if (m.candidateId.isEmpty()) {
        m.status = S::CandidateMissing;
        return m;
    }
    if (m.donorId.isEmpty()) {
        m.status = S::DonorMissing;
        return m;
    }
    if (m.candidateId.compare(m.donorId, Qt::CaseInsensitive) == 0) {
        m.status = S::CandidateEqualsDonor;
        return m;
    }
    // Stored before the test, so a refusal still shows the doses. 50 and 50.1 differ too much and
    // give InvalidDose, as does NaN on either side, because its comparisons are false.
    m.candidateDose = item.suggestedAmount;
    m.donorDose = item.donorAmount;
    // 1e-6 g/kg apart still agree; the small slack keeps a difference written
    // as exactly 1e-6 from failing on its binary rounding.
    if (m.candidateDose > 1e-9 && m.donorDose > 1e-9 && std::abs(m.candidateDose - m.donorDose) <= 1e-6 + 1e-12) {
        m.valid = true;
        m.status = S::None;
    } else {
        m.status = S::InvalidDose;
    }
    return m;
}

RecommendationMutationPlan planRecommendationMutation(const RecipeImprovementItem &item, const Recipe &recipe,
                                                      const QString &adviceRecipeKey,
                                                      const QString &currentRecipeKey, double baselineValue,
                                                      bool hasBaseline)
{
    RecommendationMutationPlan plan;
    // Assigns only the base part of the plan; the mass, baseline and readiness fields keep their
    // defaults until the steps below fill them.
    static_cast<RecommendationMutation &>(plan) = recommendationMutationFromAdvice(item, adviceRecipeKey);
    if (!plan.valid) {
        plan.planStatus = plan.status;
        return plan;
    }
    // The keys are compared as stored: a key that differs in any character
    // describes other recipe content.
    if (adviceRecipeKey.trimmed().isEmpty() || currentRecipeKey.trimmed().isEmpty()
        || adviceRecipeKey != currentRecipeKey) {
        // A stale key also withdraws `valid`. The later refusals leave it true and only keep
        // `ready` false, so `ready` is the flag to test before applying.
        plan.planStatus = S::StaleRecommendation;
        plan.valid = false;
        plan.status = S::StaleRecommendation;
        return plan;
    }
    const double dry = RecipeMath::dryGramsOfRecipe(recipe);
    // Recorded before it is judged, so a refused plan still tells which dry mass was found.
    plan.dryMassGrams = dry;
    if (!(dry > 0.0) || !std::isfinite(dry)) {
        plan.massBasisStatus = S::MassBasisUnavailable;
    } else if (plan.candidateDose <= 1e-9 || plan.donorDose <= 1e-9) {
        plan.massBasisStatus = S::InvalidDose;
    } else {
        // Doses are per kilogram of dry mix, the recipe may hold another amount: with 1200 g dry
        // the scale is 1.2, and a dose of 50 becomes 60 g.
        plan.massScale = dry / 1000.0;
        plan.candidateGrams = plan.massScale * plan.candidateDose;
        plan.donorGrams = plan.massScale * plan.donorDose;
        // Tested again after scaling, because a tiny dry mass can push a valid dose below the
        // limit.
        plan.massBasisValid = plan.candidateGrams > 1e-9 && plan.donorGrams > 1e-9;
        plan.massBasisStatus = plan.massBasisValid ? S::None : S::InvalidDose;
    }
    if (!plan.massBasisValid) {
        plan.planStatus = plan.massBasisStatus;
        return plan;
    }
    // Checks the scaled grams, not the dose: a donor line of 55 g covers a dose of 50 but not the
    // 60 g needed at scale 1.2.
    plan.planStatus = donorStatus(recipe, plan.donorId, plan.donorGrams);
    if (plan.planStatus != S::None)
        return plan;
    // The baseline feeds the forecast alone; a plan without one is just as ready.
    plan.hasBaseline = hasBaseline;
    plan.baselineTargetValue = hasBaseline ? baselineValue : 0.0;
    if (hasBaseline)
        plan.expectedTargetValue = baselineValue + plan.predictedDelta;
    plan.ready = true;
    return plan;
}

RecommendationMutationApplyResult applyRecommendationMutation(const RecipeImprovementItem &item, const Recipe &recipe,
                                                              const QString &adviceRecipeKey,
                                                              const QString &currentRecipeKey, bool editable)
{
    RecommendationMutationApplyResult result;
    // Set first so that every refusal below also returns the recipe it was given.
    result.before = recipe;
    if (!editable) {
        result.status = S::RecipeNotEditable;
        return result;
    }
    // Planned without a baseline, since applying needs the grams and not the expected target
    // value.
    const RecommendationMutationPlan plan =
        planRecommendationMutation(item, recipe, adviceRecipeKey, currentRecipeKey, 0.0, false);
    // Copies only the mutation part of the plan, which is why the mass figures are carried over
    // one by one.
    result.mutation = plan;
    result.dryMassGrams = plan.dryMassGrams;
    result.massScale = plan.massScale;
    result.candidateGrams = plan.candidateGrams;
    result.donorGrams = plan.donorGrams;
    result.massBasisValid = plan.massBasisValid;
    result.massBasisStatus = plan.massBasisStatus;
    if (!plan.ready) {
        result.status = plan.planStatus;
        return result;
    }
    Recipe changed = recipe;
    // The donor gives the candidate's grams: building made both doses agree.
    if (applyDryReplacementKeepingDryTotal(changed, plan.candidateId, plan.candidateName, plan.candidateGrams,
                                           plan.donorId)) {
        // The replacement checks the dry total alone, so eggs and water are compared here; a dry
        // swap must leave them as they were.
        const bool liquidsKept = std::abs(changed.eggsPerKg - recipe.eggsPerKg) <= 1e-12
                                 && std::abs(changed.mlPerEgg - recipe.mlPerEgg) <= 1e-12
                                 && std::abs(changed.extraWaterMlPerKg - recipe.extraWaterMlPerKg) <= 1e-12;
        if (!liquidsKept) {
            result.status = S::MassNotConserved;
            return result;
        }
        result.after = changed;
        result.applied = true;
        result.status = S::None;
        return result;
    }
    // The replacement only reports failure, so the donor is checked again to name the cause. If
    // the donor is fine, the mass did not hold, for example because the candidate's line is not
    // dry.
    const S donor = donorStatus(recipe, plan.donorId, plan.donorGrams);
    result.status = donor == S::None ? S::MassNotConserved : donor;
    return result;
}
