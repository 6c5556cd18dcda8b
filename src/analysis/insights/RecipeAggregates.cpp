/*
 * Turns the sums gathered in the composition state into the scores, labels and shares of the
 * recipe insight. computeBaseScores has to run first: it works from binding through hardness,
 * digestibility, oil and solubility to porosity and leakage, each step reading results of earlier
 * ones from the state. After it, structureOnlyInsight finishes a short analysis, while
 * computeNutritionStructureAttraction builds the next scores of a longer one. Shelf stability,
 * energy and the final shares read gathered sums and not those scores. The trace keeps the terms
 * behind binding, hardness, digestibility, solubility and leakage.
 */
#include "analysis/insights/RecipeAggregates.h"

#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/physics/BaitPhysics.h"
#include "analysis/water/DryMassAccounting.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/catalogprep/RecipeStyle.h"
#include "analysis/insights/DoughStructureEvaluation.h"
#include "analysis/insights/InsightLabels.h"
#include "analysis/catalogprep/ResolvedLines.h"
#include "analysis/insights/PorosityEstimate.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/insights/RoleGroups.h"
#include "analysis/insights/ScoreCurves.h"
#include "core/AppSettings.h"
#include "core/KeywordMatch.h"

#include <algorithm>
#include <cmath>

namespace {

double clamp01(double x)
{
    return RecipeInsightsService::clampUnit(x);
}

// Clamp that lets NaN through, as the score formulas are written.
double clampTo(double x, double lo, double hi)
{
    if (x > hi)
        return hi;
    if (x < lo)
        return lo;
    return x;
}

// The dough structure of the call's recipe from the entries and eggs found once.
DoughStructureAssessment doughStructureOf(const CompositionCoreState &state, const RecipeCompositionInsight &insight,
                                          bool quickMode)
{
    // Water absorption, leakage and porosity come from the insight passed in, not from the state,
    // so the caller chooses which stage of the scores the dough is judged with. The entries and
    // fresh eggs must already be in the state.
    DoughStructureFrame frame;
    frame.totalDryGrams = state.dryGrams;
    frame.freshEggsPerKg = state.freshEggsPerKg;
    frame.waterAbsorption = insight.waterAbsorptionScore;
    frame.leakageScore = insight.leakageScore;
    frame.porosityScore = insight.porosityScore;
    frame.baitType = state.recipe.baitType;
    // A quick pass skips the hydration band and leaves the frame's initial one in place.
    if (!quickMode)
        frame.hydrationBand = RecipeInsightsService::doughHydrationBand(state.recipe, state.inventoryRows, state.config);
    return RecipeInsightsService::assessDoughStructure(state.doughEntries, frame, quickMode);
}

double structuralBaseOf(const RoleGroupMap &groups, double dryDivisor)
{
    return clamp01(groups.value(QStringLiteral("binder")) / dryDivisor
                   + 0.34 * groups.value(QStringLiteral("cereal")) / dryDivisor
                   + 0.12 * groups.value(QStringLiteral("fiber")) / dryDivisor);
}

// Release factor of a liquid or flavour line into the dough water.
double releaseFactor(const RecipeLine &line, const ResolvedLine &resolved)
{
    // Answered before the tags are read, so a flavour tagged as an extract still gets 0.3.
    if (line.type == RecipeLineType::Flavour)
        return 0.3;
    const QStringList &tags = resolved.knowledgeTags.lowerCase;
    const auto has = [&tags](const char *tag) { return tags.contains(QLatin1String(tag)); };
    // The order of these tests settles lines with several tags: binder wins over extract, and
    // carrier wins over oil.
    if (has("binder"))
        return 0.15;
    if (has("hydrolysate") || has("extract") || has("attractor"))
        return 0.92;
    if (has("humectant") || has("solvent") || has("carrier"))
        return 0.78;
    // "oil" as a word of the id: "boilie_base_mix" is no oil. Case still
    // matters, as ids are stored in lower case.
    const bool oilId =
        line.ingredientId.contains(QLatin1String("oil")) && containsWord(line.ingredientId, u"oil");
    if (has("oil") || oilId)
        return 0.35;
    return 0.7;
}

// A rougher measure than the release sum used for binding: it goes by line type alone and ignores
// the tags. With 200 g of liquid and 10 g of flavour over 1000 g dry it is (140 + 2.5) / 1000 =
// 0.1425.
double liquidLoadOf(const Recipe &recipe, double dryDivisor)
{
    double grams = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type == RecipeLineType::Liquid)
            grams += 0.7 * line.gramsPerKg;
        else if (line.type == RecipeLineType::Flavour)
            grams += 0.25 * line.gramsPerKg;
    }
    return clampTo(grams / dryDivisor, 0.0, 0.5);
}

// Buoyancy and density scores of the bait physics estimate.
void applyPhysicsEstimate(CompositionCoreState &state, double *buoyancy, double *density)
{
    const BaitPhysicsEstimate estimate = BaitPhysics::estimate(state.recipe, state.physicsTable);
    *buoyancy = estimate.liftScore;
    *density = estimate.densityScore;
}

// Binding weighs most, and solubility counts inversely with a small weight. The weights add up to
// 1.005, so the upper clamp matters even when each input is within 0..1. Hardness 0.5, binding
// 0.6, density 0.7, water absorption 0.3 and solubility 0.4 give 56.9.
double structureScoreOf(const CompositionCoreState &state)
{
    return clampTo(100.0
                       * (0.28 * state.hardnessScore + 0.44 * state.bindingScore + 0.18 * clamp01(state.densitySum)
                          + 0.08 * state.waterAbsorptionSum + 0.025 * (1.0 - state.solubilityScore)),
                   0.0, 100.0);
}

} // namespace

namespace RecipeInsightsService {

// Copies the three scores from the trace, so that the insight and the explained terms cannot
// differ.
void applyScoreContext(RecipeCompositionInsight &insight, const CoreScoreTrace &trace)
{
    insight.bindingScore = trace.binding.bindingScore;
    insight.hardnessScore = trace.hardness.hardnessScore;
    insight.leakageScore = trace.leakage.leakageScore;
}

// The steps depend on their order. The dry divisor must arrive nonzero, as the shares are divided
// by it directly, and the resolved lines must still match the recipe's lines by index.
void computeBaseScores(CompositionCoreState &state)
{
    const double D = state.dryDivisor;
    RecipeCompositionInsight &insight = state.insight;

    // 1-2. Structural bases of the role groups, with and without the protein-binder split.
    const double binderShare = state.groupsA.value(QStringLiteral("binder")) / D;
    const double cerealShare = state.groupsA.value(QStringLiteral("cereal")) / D;
    const double fiberShare = state.groupsA.value(QStringLiteral("fiber")) / D;
    const double structuralBase = structuralBaseOf(state.groupsA, D);
    const double structuralBaseB = structuralBaseOf(state.groupsB, D);

    // 3. Eggs.
    AppSettings settings;
    // A negative egg volume from the configuration is read as none.
    settings.eggLiquidMl = std::max(0.0, state.config.eggLiquidMl);
    state.eggSystem = RecipeMath::computeEggSystem(state.recipe, settings, state.inventoryRows, state.config.catalog);
    state.freshEggsPerKg = state.eggSystem.freshEggCount;
    // Two egg counts are kept: the effective equivalents drive the binding and hardness terms,
    // while the fresh eggs go into the dough frame.
    state.effectiveEggEquivalents = state.eggSystem.effectiveEggEquivalents();
    state.doughEntries = collectDoughStructureEntries(state.recipe, state.intelligence, state.config);
    const double egg = eggStructureContribution(state.effectiveEggEquivalents);
    // Rescales the contribution so that 0.36 counts as full: 0.18 becomes 0.5. Binding uses this
    // factor, hardness the unscaled contribution.
    const double eggFactor = clamp01(egg / 0.36);

    // 4. Liquid release.
    double releaseSum = 0.0;
    const QList<RecipeLine> &lines = state.recipe.items;
    // Walked by index because the resolved entry of a line is found at the same position.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const RecipeLine &line = lines.at(i);
        if ((line.type == RecipeLineType::Liquid || line.type == RecipeLineType::Flavour) && line.gramsPerKg > 0.0)
            releaseSum += releaseFactor(line, state.resolved().at(i)) * line.gramsPerKg;
    }
    const double liquidRelease = clampTo(releaseSum / D, 0.0, 0.6);

    // 5. Binding.
    BindingTrace &b = state.trace.binding;
    b.bindingEffectSum = clamp01(state.bindingEffectSum);
    b.structuralBase = structuralBase;
    b.binderShare = clamp01(binderShare);
    b.cerealShare = clamp01(cerealShare);
    b.fiberShare = clamp01(fiberShare);
    b.eggContribution = egg;
    b.eggFactor = eggFactor;
    b.liquidRelease = liquidRelease;
    // Stored as a negative number and therefore added below. The cap of 0.18 is reached at a
    // release of 0.5625, just before the release's own limit of 0.6.
    b.liquidPenalty = -std::min(0.32 * liquidRelease, 0.18);
    // Takes the unclamped effect sum, unlike the trace field above, so a sum of 2 yields 0.48 and
    // not 0.24. An effect sum of 1.2, structural base 0.25, egg factor 0.5 and release 0.1 give
    // 0.288 + 0.125 + 0.13 - 0.032 = 0.511.
    b.bindingTerm = clamp01(0.24 * state.bindingEffectSum);
    b.structureTerm = clamp01(0.5 * structuralBase);
    b.eggTerm = clamp01(0.26 * eggFactor);
    b.termsClamped = clamp01(b.bindingTerm + b.structureTerm + b.eggTerm);
    b.bindingScore = clamp01(b.termsClamped + b.liquidPenalty);
    state.bindingScore = b.bindingScore;

    // 6. Dough structure, quick mode, on a working insight.
    RecipeCompositionInsight working;
    // Leakage and porosity are still unknown here: both need the hardness, and the hardness needs
    // this quick pass. The separate insight leaves them at their initial values and keeps the real
    // one untouched.
    working.bindingScore = state.bindingScore;
    working.waterAbsorptionScore = state.waterAbsorptionSum;
    const DoughStructureAssessment quick = doughStructureOf(state, working, true);
    const double cohesionSum = quick.ingredientCohesionRaw;
    const double thermalSum = quick.ingredientThermalSetRaw;
    // Reaches one half at a sum of 0.55 and approaches 1 without getting there; 1.1 gives 0.667.
    // The added constant also makes a sum of zero harmless.
    const double cohesionRatio = cohesionSum / (cohesionSum + 0.55);
    const double thermalRatio = thermalSum / (thermalSum + 0.55);

    // 7. Hardness.
    HardnessTrace &h = state.trace.hardness;
    const double liquidLoad = liquidLoadOf(state.recipe, D);
    h.cohesionSum = cohesionSum;
    h.cohesionRatio = clamp01(cohesionRatio);
    h.thermalSum = thermalSum;
    h.thermalRatio = clamp01(thermalRatio);
    h.eggContribution = egg;
    h.structuralBase = structuralBaseB;
    // The leading factor is the most this term can add. Thermal setting leans on the saturation
    // curve, cohesion below leans on the ratio, and the base term uses the second grouping of the
    // roles instead of the one binding used.
    h.thermalTerm = 0.46 * clamp01(0.65 * saturation(thermalSum, 0.9) + 0.35 * clamp01(thermalRatio));
    h.cohesionTerm = 0.24 * clamp01(0.3 * saturation(cohesionSum, 0.8) + 0.7 * clamp01(cohesionRatio));
    h.eggTerm = 0.4 * egg;
    h.baseTerm = 0.1 * structuralBaseB;
    h.ingredientHardnessTerm = 0.06 * clamp01(state.ingredientHardnessSum / D);
    // The cap of 0.12 is met exactly at the highest liquid load, 0.5.
    h.liquidPenalty = -std::min(0.24 * liquidLoad, 0.12);
    h.liquidLoad = liquidLoad;
    h.hardnessGramsShare = clamp01(state.hardnessGrams / D);
    h.rawClamped =
        clamp01(h.thermalTerm + h.cohesionTerm + h.eggTerm + h.baseTerm + h.ingredientHardnessTerm + h.liquidPenalty);
    h.hardnessScore = hardnessCurve(h.rawClamped);
    h.rawClampedAgain = h.rawClamped;
    state.hardnessScore = h.hardnessScore;

    // True for a mix with practically no fishmeal, krill or other marine weight that has birdfood,
    // nuts or seeds, and milk at 0.05 or more each. It limits the digestibility below.
    state.nonFishBirdfoodProfile =
        !(state.fishmealGrams > 0.5 || state.krillWeight > 0.02 || state.marineWeight > 0.02)
        && state.birdfoodWeight >= 0.05 && state.nutSeedWeight >= 0.05 && state.milkWeight >= 0.05;

    // 8. Digestibility.
    DigestibilityTrace digest;
    digest.sources = state.digestibilitySources;
    const double cerealGroupShare = state.groupsA.value(QStringLiteral("cereal")) / D;
    // The limits are exclusive: a cereal share of exactly 0.55 still gets 0.95, and one of exactly
    // 0.4 is not reduced.
    digest.cerealFactor = cerealGroupShare > 0.55 ? 0.9 : cerealGroupShare > 0.4 ? 0.95 : 1.0;
    // Without any weight there is no mean to take, and the trace keeps its initial values.
    if (state.digestibilityWeight > 1e-12) {
        digest.meanDigestibility = state.digestibilitySumA / state.digestibilityWeight;
        digest.meanAdjustment = state.digestibilitySumB / state.digestibilityWeight;
    }
    // May exceed 1 up to 1.35 at this point; the soft cap is applied afterwards. A mean of 0.8
    // with an adjustment of 0.05 and a cereal share of 0.45 gives 0.85 * 0.95 = 0.8075.
    digest.rawClamped =
        clampTo((digest.meanDigestibility + digest.meanAdjustment) * digest.cerealFactor, 0.0, 1.35);
    double digestibility = digestibilitySoftCap(digest.rawClamped);
    // This limit can only lower the score; hydrolysate above 0.02 raises the limit from 0.72 to
    // 0.82.
    if (state.nonFishBirdfoodProfile)
        digestibility = std::min(digestibility, state.hydrolysateWeight > 0.02 ? 0.82 : 0.72);
    digest.digestibilityScore = digestibility;
    state.digestibilityScore = digestibility;

    // 9. Digestibility confidence and the share of each source.
    double influence = 0.0;
    double contributions = 0.0;
    for (const DigestibilitySourceEntry &source : std::as_const(digest.sources)) {
        influence += source.influenceWeight;
        contributions += source.contribution;
    }
    const double confidence =
        (!digest.sources.isEmpty() && influence > 1e-12) ? state.digestibilityWeight / influence : 0.0;
    digest.digestibilityConfidence = confidence;
    digest.confidenceLabel = confidenceLevelLabel(confidence);
    insight.digestibilityConfidence = confidence;
    insight.digestibilityConfidenceText = digest.confidenceLabel;
    // Replaces the gathered contributions by each source's part of the final score: a confidence
    // weight of 2 out of 8 at a score of 0.6 becomes 0.15. When one of the totals is practically
    // zero, the gathered figures stay as they were.
    if (contributions > 1e-12 && digestibility > 1e-12 && state.digestibilityWeight > 1e-12) {
        for (DigestibilitySourceEntry &source : digest.sources)
            source.contribution = source.confidenceWeight / state.digestibilityWeight * digestibility;
    }
    // Stored last, so that the trace carries the rewritten contributions.
    state.trace.digestibility = digest;

    // 10. Oil.
    state.oilLevel = std::min(100.0, state.fatPercent + (state.liquidOil ? 1.5 : 0.0));
    // The root lifts small amounts: 0.04 becomes 0.2. Clamping first keeps a negative sum from
    // turning into NaN.
    state.oilIntensity = std::sqrt(clamp01(state.oilReleaseSum));
    state.oilPerMille = state.oilIntensity * 1000.0;

    // 11. Role-group percentages.
    // Without a category map the catalog's own categories are the fallback,
    // taken from its preparation instead of a pass over the catalog.
    const QHash<QString, QString> *categories = state.config.catalogCategoryMap;
    // This pointer must stay in scope until the role shares are computed, because the category map
    // used there belongs to the prepared catalog.
    const PreparedCatalog::Ptr prepared = categories ? nullptr : preparedCatalogFor(state.config);
    if (prepared)
        categories = &prepared->categoryById();
    // A copy is thinned out, since removing lines from the state's recipe would shift them against
    // the resolved lines. Dry lines that belong to the egg system drop out of the shares only in
    // this accounting mode.
    Recipe shareRecipe = state.recipe;
    if (shareRecipe.massAccountingMode == MassAccountingMode::BasePlusEggSystem) {
        shareRecipe.items.removeIf([&state](const RecipeLine &line) {
            return RecipeMath::isEggSystemDryLine(line, state.inventoryRows, state.config.catalog);
        });
    }
    const RoleGroupMap shares = roleGroupShares(shareRecipe, state.inventoryRows, state.intelligence, categories);
    insight.roleGroupPercentages.clear();
    double shareSum = 0.0;
    for (auto it = shares.constBegin(); it != shares.constEnd(); ++it) {
        insight.roleGroupPercentages.append({it.key(), it.value()});
        shareSum += it.value();
    }
    // Scales the shares to a total of 100: 0.3 and 0.5 become 37.5 and 62.5. An empty total is
    // left alone instead of being divided by.
    if (shareSum > 0.0) {
        for (InsightShare &entry : insight.roleGroupPercentages)
            entry.second = entry.second / shareSum * 100.0;
    }
    // Filled after the scaling, because the solubility step reads its soluble percentage from
    // here.
    state.percentageMap.clear();
    for (const InsightShare &entry : std::as_const(insight.roleGroupPercentages))
        state.percentageMap.insert(entry.first, entry.second);

    // 12. Solubility.
    SolubilityTrace &s = state.trace.solubility;
    s.weightedSum = clamp01(state.solubilityWeightedSum);
    s.solubleSignal = clamp01(state.percentageMap.value(QStringLiteral("soluble")) / 100.0);
    s.attractorTerm = softCap(state.dryAttractorLoad + state.liquidAttractorLoad, 0.18);
    // Three micro attractors already reach the limit of 0.15.
    s.microAttractorTerm = std::min(0.05 * state.microAttractorCount, 0.15);
    s.signalBlend = clamp01(s.attractorTerm + s.solubleSignal + s.microAttractorTerm);
    // A signal blend of 0.6 and a weighted sum of 0.5 give 0.39 + 0.175 = 0.565, before the
    // digestive signals add their part.
    s.baseBlend = clamp01(0.65 * s.signalBlend + 0.35 * state.solubilityWeightedSum);
    s.digestiveSignalTerm = 0.3 * softCap(state.digestiveSignalLoad, 0.2);
    s.solubilityScore = clamp01(s.baseBlend + s.digestiveSignalTerm);
    state.signalBlend = s.signalBlend;
    state.solubilityScore = s.solubilityScore;

    // 13. Physics and porosity.
    double buoyancy = 0.0;
    double density = 0.0;
    // Without physics the density stays 0, which does not disturb the porosity: it is passed on
    // for the trace alone.
    if (state.computePhysics)
        applyPhysicsEstimate(state, &buoyancy, &density);
    PorosityInputs porosity;
    porosity.binding = state.bindingScore;
    porosity.hardness = state.hardnessScore;
    porosity.waterAbsorption = state.waterAbsorptionSum;
    porosity.densityRaw = density;
    porosity.oil = state.oilIntensity;
    porosity.dryGrams = state.dryGrams;
    porosity.roleGroups = state.groupsA;
    porosity.birdfoodCategoryWeight = state.birdfoodWeight;
    porosity.nutSeedCategoryWeight = state.nutSeedWeight;
    // Bait types other than boilies get a score of 0 here, so porosity adds nothing to their
    // leakage.
    const PorosityEstimate porosityEstimate = estimatePorosity(porosity, state.recipe.name, state.baitType);
    insight.porosityScore = porosityEstimate.score;
    insight.porosityText = porosityEstimate.rating;

    // 14. Leakage.
    const double structureValue = clamp01(0.05 * clamp01(state.waterAbsorptionSum) + 0.45 * quick.thermalSet01
                                          + 0.3 * quick.cohesion01 + 0.2 * quick.elasticity01);
    // Four terms open the bait and two hold it back. Solubility 0.6, leakage sum 0.5, porosity
    // 0.5, water absorption 0.4, structure 0.5 and oil 0.3 give 0.204 + 0.11 + 0.14 + 0.056 - 0.09
    // - 0.024 = 0.396, which then goes through the leakage curve.
    LeakageTrace &l = state.trace.leakage;
    l.solubilityTerm = 0.34 * clamp01(state.solubilityScore);
    l.leakageSumTerm = 0.22 * clamp01(state.leakageSum);
    l.porosityTerm = 0.28 * clamp01(insight.porosityScore);
    l.waterAbsorptionTerm = 0.14 * clamp01(state.waterAbsorptionSum);
    l.structurePenalty = -0.18 * clamp01(structureValue);
    l.oilPenalty = -0.08 * clamp01(state.oilIntensity);
    l.rawClamped = clamp01(l.solubilityTerm + l.leakageSumTerm + l.porosityTerm + l.waterAbsorptionTerm
                           + l.structurePenalty + l.oilPenalty);
    l.rawClampedAgain = l.rawClamped;
    l.leakageScore = leakageCurve(l.rawClamped);
    state.leakageScore = l.leakageScore;

    // 15. Base fields.
    applyScoreContext(insight, state.trace);
    insight.solubilityScore = state.solubilityScore;
    insight.digestibilityScore = state.digestibilityScore;
    insight.waterAbsorptionScore = state.waterAbsorptionSum;
    // When physics was not computed, the insight keeps its own initial values instead of receiving
    // the zeros above.
    if (state.computePhysics) {
        insight.densityScore = density;
        insight.buoyancyScore = buoyancy;
    }
    if (!state.structureScoresOnly)
        insight.hydrationDemand =
            RecipeStyle::computeCompositionShares(state.recipe, state.inventoryRows, state.intelligence);
    // The labels are read from the insight's fields, so they have to follow the assignments above.
    insight.bindingText = fiveLevelLabel(PropertyMetric::Binding, insight.bindingScore);
    insight.solubilityText = fiveLevelLabel(PropertyMetric::Solubility, insight.solubilityScore);
    insight.digestibilityText = fiveLevelLabel(PropertyMetric::Digestibility, insight.digestibilityScore);
    // Full at an oil level of 15. The text below grades the level itself, not this score: a level
    // of 9 scores 0.6 and reads "Moderate", and exactly 3.5 is already "Low".
    insight.oilScore = clamp01(state.oilLevel / 15.0);
    if (state.oilLevel < 3.5)
        insight.oilText = RecipeInsightsText::tr("Very Low");
    else if (state.oilLevel < 6.0)
        insight.oilText = RecipeInsightsText::tr("Low");
    else if (state.oilLevel < 9.5)
        insight.oilText = RecipeInsightsText::tr("Moderate");
    else if (state.oilLevel < 12.5)
        insight.oilText = RecipeInsightsText::tr("High");
    else
        insight.oilText = RecipeInsightsText::tr("Very High");
    insight.hardnessText = hardnessLabel(insight.hardnessScore);
    insight.leakageText = fiveLevelLabel(PropertyMetric::Leakage, insight.leakageScore);
}

// Ends an analysis that needs no more than the structure. It writes into the state's insight and
// returns a copy of it.
RecipeCompositionInsight structureOnlyInsight(CompositionCoreState &state)
{
    RecipeCompositionInsight &insight = state.insight;
    insight.structureScore = structureScoreOf(state);
    insight.ingredientDensityIndex = state.densitySum;
    // Unlike the quick pass, this one sees the finished leakage and porosity and includes the
    // hydration band.
    if (!state.structureScoresOnly)
        insight.doughStructure = doughStructureOf(state, insight, false);
    applyScoreContext(insight, state.trace);
    return insight;
}

void computeNutritionStructureAttraction(CompositionCoreState &state)
{
    RecipeCompositionInsight &insight = state.insight;

    // 17. Nutrition. A negative base never reaches the power.
    const double nutritionBase =
        std::max(0.0, 0.28 * state.digestibilitySum + 0.55 * state.digestibilityScore + 0.06 * state.oilIntensity);
    // The exponent lowers values below 1 slightly: a base of 0.6 scores about 57.6 instead of 60.
    state.nutritionScore = clampTo(100.0 * std::pow(nutritionBase, 1.08), 0.0, 100.0);
    // The catalog factor counts only with enough confidence and when its mean is above 0.75; even
    // then it moves the score by no more than -5% to +6%.
    if (state.nutritionFactor.weight > 0.0 && insight.digestibilityConfidence >= 0.55) {
        const double factor = state.nutritionFactor.sum / state.nutritionFactor.weight;
        if (factor > 0.75)
            state.nutritionScore *= std::clamp(factor, 0.95, 1.06);
    }

    // 18. Structure.
    state.structureScore = structureScoreOf(state);
    insight.structureScore = state.structureScore;
    insight.ingredientDensityIndex = state.densitySum;
    // The full assessment (with the dough's hydration band) is read by the
    // binding-matrix lines and the shown result, not by the score.
    if (!state.config.scoresOnly)
        insight.doughStructure = doughStructureOf(state, insight, false);

    // 19. Attraction.
    const double attractionBase = std::max(
        0.0, 0.17 * state.solubilityScore + 0.07 + 0.16 * 1.3 * state.leakageSum
                 + 0.2 * state.diffusionSpeedFactor.mean() + 0.12 * state.aminoSignalFactor.mean()
                 + 0.08 * state.feedingSignalFactor.mean());
    // The first power compresses the base and the second lifts middling results a little: a base
    // of 0.5 gives about 48.8, then about 51.0.
    const double raw = 88.0 * std::pow(attractionBase, 0.85);
    const double a = 100.0 * std::pow(clampTo(raw, 0.0, 100.0) / 100.0, 0.94);
    // Leakage under 0.38 costs points: 0.28 loses 3.2, or 1.92 when the release speed is below
    // 0.25.
    double shortfall = insight.leakageScore < 0.38 ? std::min((0.38 - insight.leakageScore) * 32.0, 14.0) : 0.0;
    if (state.releaseSpeed < 0.25)
        shortfall *= 0.6;
    double attraction = clampTo(a - shortfall, 0.0, 100.0);
    // The attractant score is blended in, not added, so it can also pull down: 60 becomes 62.6
    // with a boost of 80, but 54.8 with a boost of 20.
    if (state.attractantShare > 0.0) {
        const double boost =
            clampTo(state.attractantPoints * softCap(state.attractantShare, 0.12) * 100.0, 0.0, 100.0);
        attraction = clampTo(0.87 * attraction + 0.13 * boost, 0.0, 100.0);
    }
    // The weight check avoids dividing by zero when no ingredient supplied this factor; the same
    // holds for cold water below.
    if (state.aminoSignalFactor.weight > 0.0)
        attraction *= std::clamp(state.aminoSignalFactor.sum / state.aminoSignalFactor.weight, 0.9, 1.18);
    if (state.coldWaterFactor.weight > 0.0)
        attraction *= std::clamp(state.coldWaterFactor.sum / state.coldWaterFactor.weight, 0.92, 1.06);
    state.attractionScore = attraction;
    insight.attractionScore = attraction;
}

void computeShelfStability(CompositionCoreState &state)
{
    // Without water activity data the score is a fixed 70; otherwise a mean of 0.8 gives 100 - 48
    // = 52.
    const TagFactorSum &water = state.waterActivityFactor;
    state.shelfStabilityScore =
        water.weight <= 0.0 ? 70.0 : clampTo(100.0 - 60.0 * (water.sum / water.weight), 0.0, 100.0);
}

void computeEnergy(CompositionCoreState &state)
{
    // Dry fat weighs more than free oil, and fat that belongs to neither weighs less. The inner
    // maximum keeps that remainder from going negative when the two parts exceed the total. Total
    // fat 8 with 4 dry and 2 free gives 5.04 + 2 + 1.84 = 8.88.
    const double f = clampTo(1.26 * state.dryFatPercent + state.freeOilPercent
                                 + 0.92 * std::max(0.0, state.fatPercent - (state.dryFatPercent + state.freeOilPercent)),
                             0.0, 100.0);
    double points = 0.0;
    // The pieces meet at 50, 85, 95 and 80 points, so changing one constant alone creates a jump.
    // The peak is at 9; beyond 12 each further unit costs 2 points, down to 50 at 27.
    if (f < 3.0)
        points = 28.0 + f / 3.0 * 22.0;
    else if (f < 6.0)
        points = 50.0 + (f - 3.0) / 3.0 * 35.0;
    else if (f <= 9.0)
        points = 85.0 + (f - 6.0) / 3.0 * 10.0;
    else if (f <= 12.0)
        points = 95.0 - (f - 9.0) / 3.0 * 15.0;
    else
        points = 80.0 - std::min(30.0, 2.0 * (f - 12.0));
    // The oxidation load can add at most 7.2 points.
    state.energyScore = clampTo(points + 6.0 * clampTo(state.oxidationLoad, 0.0, 1.2), 0.0, 100.0);
}

void computeFinalShares(CompositionCoreState &state)
{
    // writeProfileTexts reads several of these shares, so they must be set before it runs.
    const double D = state.dryDivisor;
    state.proteinShare = state.proteinGroup / D;
    state.solubleShare = state.solubleGroup / D;
    state.birdfoodShare = state.birdfoodGroup / D;
    state.cerealShareFinal = state.cerealGroup / D;
    state.proteinPercent = state.proteinShare * 100.0;
    // These two divide by the dry grams with a floor of 1 g, so a nearly empty recipe cannot
    // inflate them.
    state.insight.fishmealShare = state.fishmealGrams / std::max(1.0, state.dryGrams);
    state.insight.marineProteinShare = state.marineProteinGrams / std::max(1.0, state.dryGrams);
}

} // namespace RecipeInsightsService
