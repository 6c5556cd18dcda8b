#include "analysis/insights/ProfileTexts.h"

#include "analysis/AnalysisLog.h"
#include "analysis/catalogprep/RecipeStyle.h"
#include "analysis/insights/BehaviourTimeline.h"
#include "analysis/insights/CompositionWarnings.h"
#include "analysis/insights/InsightLabels.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/metrics/PropertyMetricSemantics.h"

#include <algorithm>

namespace {

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// The Leakage row's band of the leakage score (0 lowest, 4 "Very High").
constexpr int kHighBand = 3;

int leakageBand(const RecipeCompositionInsight &insight)
{
    return PropertyMetricSemantics::bandIndex(PropertyMetric::Leakage, 100.0 * insight.leakageScore);
}

} // namespace

namespace RecipeInsightsService {

void writeProfileTexts(CompositionCoreState &state)
{
    RecipeCompositionInsight &insight = state.insight;

    // 1-4. Season, style and waters rows.
    QString season = RecipeInsightsText::tr("Good all-season bait (spring / autumn)");
    if (state.coldWaterFactor.weight > 0.0) {
        const double c = state.coldWaterFactor.mean();
        if (c > 1.1 && state.oilIntensity < 0.15)
            season = RecipeInsightsText::tr("Excellent cold water bait (winter / early spring)");
        else if (c <= 0.95)
            season = RecipeInsightsText::tr("Better suited to warm water conditions");
    }
    QString style;
    if (state.digestibilityScore > 0.65 && state.proteinShare > 0.4)
        style = RecipeInsightsText::tr("Nutritional foodbait designed for campaign fishing");
    else if (state.solubilityScore > 0.5 && state.leakageSum > 0.45 && leakageBand(insight) >= kHighBand)
        // "Strong leakage" is a verdict on the leakage the Leakage row grades, so it waits for its High band.
        style = RecipeInsightsText::tr("Instant attraction bait with strong leakage");
    else if (state.birdfoodShare > 0.22)
        style = RecipeInsightsText::tr("Active birdfood bait with strong particle leakage");
    else
        style = RecipeInsightsText::tr("Balanced bait profile");
    QString waters;
    if (state.solubilityScore > 0.45 && state.leakageSum > 0.4)
        waters = RecipeInsightsText::tr("Highly effective in natural lakes and pressured waters");
    else if (state.oilIntensity > 0.15)
        waters = RecipeInsightsText::tr("Best suited to warmer commercial fisheries");
    else
        waters = RecipeInsightsText::tr("Versatile bait suitable for most waters");
    addProfileRows(insight, state.baitType, season, style, waters);

    // 5. Release.
    const double r =
        std::clamp(0.35 * state.leakageSum + 0.5 * state.solubilityScore - 0.25 * state.hardnessScore, 0.0, 1.0);
    // The page's one release figure: the behaviour card's release speed is this one, in its bands.
    insight.attractionRelease = r;
    const int releaseBand = BoiliePerformanceEngine::releaseBand(r);
    if (releaseBand == 2)
        state.releaseText = RecipeInsightsText::tr("Attraction release is fast. Bait may leak signals quickly.");
    else if (releaseBand == 1)
        state.releaseText = RecipeInsightsText::tr("Attraction release is moderate. Release profile looks balanced.");
    else
        state.releaseText = RecipeInsightsText::tr("Attraction release is slow. Durable structure may hold signals longer.");

    // 6-8. Diffusion, with the sustained-release reading of soluble boilies. Worded as diffusion: the
    // page's release figure is the one above, and a second "release" here read as its contradiction.
    const QString slow = RecipeInsightsText::tr("Slow attraction diffusion");
    QString diffusion = slow;
    if (state.diffusionSpeedFactor.weight > 0.0) {
        const double d = state.diffusionSpeedFactor.sum / state.diffusionSpeedFactor.weight;
        if (d > 1.15)
            diffusion = RecipeInsightsText::tr("Very fast amino diffusion");
        else if (d > 0.95)
            diffusion = RecipeInsightsText::tr("Balanced attraction diffusion");
    }
    const bool anyTrigger = state.solubleTriggerDensity >= 10.0 || state.hasHydrolysate || state.hasYeastExtract
        || state.hasLiverPowder || state.hasGLM || state.hasKrill;
    if (state.baitType == BaitType::Boilie && diffusion == slow) {
        // A soluble boilie whose leakage is high releases neither slowly nor, beside a text that
        // calls its leakage or release very high or fast, in a controlled way: every one of these
        // texts is shown on the same screen.
        TimelineMode timeline = TimelineMode::BalancedRelease;
        waterContactTimeline(insight, timeline);
        const bool fastStatement = leakageBand(insight) > kHighBand
            || state.leakageSum > kVeryHighIngredientLeakage || state.releaseSpeed > 0.75 || r > 0.65
            || timeline == TimelineMode::SoftFastRelease;
        if (state.solubilityScore >= 0.65 && insight.leakageScore >= 0.58 && anyTrigger && !fastStatement)
            diffusion = RecipeInsightsText::tr("Controlled sustained attraction diffusion");
        else if (leakageBand(insight) >= kHighBand)
            diffusion = RecipeInsightsText::tr("Fast attraction diffusion");
    }
    if (state.scoreAudit)
        qCDebug(lcAnalysis).noquote().nospace()
            << "[ATTRACTION_DIFFUSION_TEXT]" << " text=" << diffusion << " solubility=" << state.solubilityScore
            << " leakage=" << insight.leakageScore << " quality=" << insight.recipeQualityScore;

    // 9-10. Energy.
    QString energy;
    if (state.oilIntensity > 0.18)
        energy = RecipeInsightsText::tr("High energy bait suited for warm water feeding");
    else if (state.oilIntensity > 0.08)
        energy = RecipeInsightsText::tr("Moderate energy foodbait");
    else
        energy = RecipeInsightsText::tr("Low oil bait with light nutritional load");
    insight.behaviourInsights.append(RecipeInsightsText::tr("Release profile: %1").arg(state.releaseText));
    insight.attractionDetails.append(RecipeInsightsText::tr("Attraction diffusion: %1").arg(diffusion));
    insight.nutritionDetails.append(RecipeInsightsText::tr("Energy profile: %1").arg(energy));

    // 11-15. Protein base, trigger density, structural base and energy density rows.
    QString proteinBase;
    if (state.marineWeight > 0.2)
        proteinBase = RecipeInsightsText::tr("Marine proteins dominate the nutritional base");
    else if (state.milkWeight > 0.2)
        proteinBase = RecipeInsightsText::tr("Milk proteins dominate the nutritional base");
    else if (state.proteinShare > 0.35)
        proteinBase = RecipeInsightsText::tr("Mixed protein sources dominate the nutritional base");
    else
        proteinBase = RecipeInsightsText::tr("Protein density is moderate");
    QString triggerDensity;
    if (state.triggerWeight > 0.18)
        triggerDensity = RecipeInsightsText::tr("Very high soluble trigger density");
    else if (state.triggerWeight > 0.1)
        triggerDensity = RecipeInsightsText::tr("Moderate soluble trigger density");
    else
        triggerDensity = RecipeInsightsText::tr("Low soluble trigger density");
    // The row reads the binding score, so it says binder, not structure: "balanced structural base"
    // stood beside a Structure row above its preferred range.
    QString binderBase;
    if (state.bindingScore > 0.65)
        binderBase = RecipeInsightsText::tr("Binder base: strong");
    else if (state.bindingScore > 0.4)
        binderBase = RecipeInsightsText::tr("Binder base: balanced");
    else
        binderBase = RecipeInsightsText::tr("Binder base: light");
    const bool highEnergyProfile = insight.oilScore >= 0.7 || state.oilLevel >= 8.0;
    const bool energyDensityLow = state.oilShare <= 0.14;
    QString energyDensity;
    QString mode;
    if (highEnergyProfile) {
        energyDensity = RecipeInsightsText::tr("High energy density bait");
        mode = QStringLiteral("high");
    } else if (energyDensityLow) {
        energyDensity = RecipeInsightsText::tr("Low energy density bait");
        mode = QStringLiteral("low");
    } else {
        energyDensity = RecipeInsightsText::tr("Moderate energy density");
        mode = QStringLiteral("moderate");
    }
    if (state.scoreAudit)
        qCDebug(lcAnalysis).noquote().nospace()
            << "[NUTRITION_ENERGY_TEXT]" << " highEnergyProfile=" << boolText(highEnergyProfile)
            << " energyDensityLow=" << boolText(energyDensityLow) << " oilScore=" << insight.oilScore
            << " fatPercent=" << state.oilLevel << " textMode=" << mode;
    insight.nutritionDetails.append(RecipeInsightsText::tr("Protein base: %1").arg(proteinBase));
    insight.attractionDetails.append(RecipeInsightsText::tr("Soluble trigger density: %1").arg(triggerDensity));
    insight.structureDetails.append(binderBase);
    insight.nutritionDetails.append(RecipeInsightsText::tr("Energy density: %1").arg(energyDensity));

    // 16-17. Binder share and bait style. The style detection takes the marine
    // share as its marine input and the protein share as its protein sources.
    state.binderShare = state.binderGroup / state.dryDivisor;
    insight.baitStyleId = RecipeStyle::detectStyleId(state.recipe.baitType, insight.marineProteinShare,
                                                     state.milkWeight, state.birdfoodShare, state.hydrolysateWeight,
                                                     state.yeastWeight, state.proteinShare, state.oilShare,
                                                     state.solubleShare);
    // The profile card names the bait's profile, the DNA card its role spread and the character
    // card its character; this line says which view it is: the style the scores are fitted to.
    insight.behaviourInsights.append(
        RecipeInsightsText::tr("Bait style the scores are calibrated for: %1")
            .arg(RecipeStyle::displayName(insight.baitStyleId)));

    // 18. Nutrition notes.
    if (state.proteinShare > 0.75)
        insight.nutritionNotes.append(RecipeInsightsText::tr("Protein density is high. Suitable for nutritional bait."));
    if (state.proteinShare < 0.12)
        insight.nutritionNotes.append(
            RecipeInsightsText::tr("Protein density is low. Nutritional value may be limited."));
    const bool solubleTriggers = state.solubilityScore >= 0.65 || state.solubleTriggerDensity >= 55.0
        || state.hydrolysateWeight >= 0.03 || state.yeastWeight >= 0.03 || state.liverWeight >= 0.02
        || state.krillWeight >= 0.02;
    if (state.solubleShare < 0.1 && !solubleTriggers)
        insight.nutritionNotes.append(RecipeInsightsText::tr(
            "Soluble trigger level is low. Consider yeast extract, liver powder or hydrolysates."));
    if (state.binderShare > 0.7)
        insight.nutritionNotes.append(
            RecipeInsightsText::tr("Binder dominance detected. Mix may become overly hard."));
}

} // namespace RecipeInsightsService
