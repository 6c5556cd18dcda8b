/*
 * Compares a boilie's finished scores with limits that depend on the purpose set in the options,
 * and adds an advisory text for each limit that is missed. applyUsagePurposeWarnings picks the
 * rule set and hands each hit to addUsagePurposeWarning, which drops a message when
 * containsSimilarText finds a like text already on the insight. It has to run after the scores,
 * protein figures and other note lists are filled in, because it reads them both as input and for
 * the duplicate check. Only the usage-purpose list is changed; no score is touched.
 */
#include "analysis/insights/UsagePurposeWarnings.h"

#include "analysis/results/InsightConfig.h"
#include "analysis/insights/InsightStageLog.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "core/BaitType.h"
#include "core/Recipe.h"
#include "core/RecipeEnums.h"

#include <algorithm>

namespace RecipeInsightsService {

// Matching runs in both directions, so a short text is caught by a longer one and the other way
// round: "low binding" matches an entry "Low binding risk".
bool containsSimilarText(const QStringList &list, const QString &text)
{
    const QString needle = text.trimmed().toLower();
    if (needle.isEmpty())
        return false;
    for (const QString &entry : list) {
        const QString other = entry.trimmed().toLower();
        // Every string contains the empty string, so without this skip one blank entry would match
        // any text and silence all later messages.
        if (other.isEmpty())
            continue;
        if (other == needle || other.contains(needle) || needle.contains(other))
            return true;
    }
    return false;
}

void addUsagePurposeWarning(RecipeCompositionInsight &insight, const QString &recipeName, const QString &purpose,
                            const QString &warningId, const QString &message, const QString &metricKey,
                            double value, double threshold)
{
    // The purpose list itself is searched too, so among similar messages the first one added wins,
    // and a second run over the same insight adds nothing. A suppressed message leaves no log line
    // either, since the return comes before the logging.
    if (containsSimilarText(insight.warnings, message) || containsSimilarText(insight.performanceWarnings, message)
        || containsSimilarText(insight.nutritionNotes, message)
        || containsSimilarText(insight.usagePurposeWarnings, message))
        return;
    insight.usagePurposeWarnings << message;
    qCDebug(lcAnalysisUsagePurpose).noquote().nospace()
        << "[INSIGHT_USAGE_PURPOSE_WARNING]" << " recipe=" << recipeName << " usagePurpose=" << purpose
        << " warningId=" << warningId << " metric=" << metricKey << " value=" << QString::number(value)
        << " threshold=" << QString::number(threshold);
}

// The purpose comes from the config, not from the recipe's own field. The applied line is logged
// for any non-empty purpose, even one that matches none of the branches below.
void applyUsagePurposeWarnings(const Recipe &recipe, const InsightConfig &config, RecipeCompositionInsight &insight)
{
    if (recipe.baitType != BaitType::Boilie)
        return;
    const QString purpose = storableUsagePurpose(config.usagePurpose);
    if (purpose.isEmpty())
        return;
    qCDebug(lcAnalysisUsagePurpose).noquote().nospace()
        << "[INSIGHT_USAGE_PURPOSE_APPLIED]" << " recipe=" << recipe.name << " usagePurpose=" << purpose
        << " mode=warnings";

    // These four scores are stored as fractions and scaled to 0 to 100 to match the limits below:
    // a stored 0.38 binding becomes 38. Attraction, structure and protein are compared as stored,
    // while digestibility stays a fraction and is scaled only for the log.
    const double binding = 100.0 * insight.bindingScore;
    const double hardness = 100.0 * insight.hardnessScore;
    const double leakage = 100.0 * insight.leakageScore;
    const double solubility = 100.0 * insight.solubilityScore;
    const double digestibility = insight.digestibilityScore;
    const double attraction = insight.attractionScore;
    const double structure = insight.structureScore;
    const double protein = insight.finishedProteinPct;
    // The value and threshold given here serve the log alone. The limit that decides stands in the
    // condition before each call, so a changed limit has to be edited in both places.
    const auto warn = [&](const char *id, const QString &message, const char *metric, double value, double threshold) {
        addUsagePurposeWarning(insight, recipe.name, purpose, QLatin1String(id), message, QLatin1String(metric), value,
                               threshold);
    };

    // The purposes exclude each other, but the checks within a branch are independent, so one
    // recipe can collect several warnings.
    if (purpose == QLatin1String("Feeding boilie")) {
        if (digestibility < 0.45)
            warn("feeding_low_digestibility",
                 RecipeInsightsText::tr("This recipe is marked as a feeding boilie, but digestibility appears low. "
                                        "Feeding baits usually benefit from digestible proteins, cereals and soluble "
                                        "food signals."),
                 "digestibilityScore", digestibility * 100.0, 45.0);
        // Amino coverage or protein data coverage vouch for the food value of a
        // low-protein but digestible mix.
        const bool aminoCovered = insight.aminoLimiting.valid && insight.aminoLimiting.coverage >= 0.7;
        const bool proteinDataCovered = insight.finishedProteinCoverage01 >= 0.65;
        // A negative protein value skips the check. With protein 30 and digestibility 0.55, amino
        // coverage of 0.7 keeps this quiet; without either coverage it warns. At digestibility
        // 0.48 it warns whatever the coverage, because data coverage cannot make up for poor
        // digestibility.
        if (protein >= 0.0 && protein < 45.0 && (digestibility < 0.5 || !(aminoCovered || proteinDataCovered)))
            warn("feeding_low_food_value",
                 RecipeInsightsText::tr("This recipe is marked as a feeding boilie, but the food-value profile looks "
                                        "weak. Consider improving nutritional value rather than relying only on "
                                        "signal ingredients."),
                 "finishedProteinPct", protein, 45.0);
        // Either score alone is enough, and the lower one is logged, so the value shown is one
        // that missed the limit: structure 35 with binding 62 logs 35.
        if (binding < 40.0 || structure < 40.0)
            warn("feeding_poor_structure",
                 RecipeInsightsText::tr("This recipe is marked as a feeding boilie, but structure/binding may be weak "
                                        "for production use."),
                 "bindingScore/structureScore", std::min(structure, binding), 40.0);
    } else if (purpose == QLatin1String("Hookbait")) {
        if (attraction < 45.0)
            warn("hookbait_low_attraction",
                 RecipeInsightsText::tr("This recipe is marked as a hookbait, but attraction/signal strength appears "
                                        "low. Hookbaits usually benefit from stronger soluble signals, flavours, "
                                        "attractors or visual support."),
                 "attractionScore", attraction, 45.0);
        if (hardness < 40.0 || binding < 40.0)
            warn("hookbait_too_soft",
                 RecipeInsightsText::tr("This recipe is marked as a hookbait, but structure or hardness may be weak. "
                                        "Hookbaits usually need enough durability to stay intact on the rig."),
                 "hardnessScore/bindingScore", std::min(binding, hardness), 40.0);
        // Fast leakage raises the strength asked for from 40 to 60. With leakage 70, hardness 55
        // and binding 70 the check above stays silent but this one warns. Leakage of exactly 65
        // does not count as high.
        if (leakage > 65.0 && (hardness < 60.0 || binding < 60.0))
            warn("hookbait_too_leaky_if_structure_weak",
                 RecipeInsightsText::tr("This recipe is marked as a hookbait and may release signal quickly, but the "
                                        "structure looks weak. Consider balancing leakage with binder or hardening "
                                        "support."),
                 "leakageScore", leakage, 65.0);
    } else if (purpose == QLatin1String("Hard hookbait")) {
        if (hardness < 55.0)
            warn("hard_hookbait_low_hardness",
                 RecipeInsightsText::tr("This recipe is marked as a hard hookbait, but hardness/durability appears "
                                        "low. Consider stronger binders or hardening ingredients."),
                 "hardnessScore", hardness, 55.0);
        // One high score suffices and the larger is logged: leakage 50 with solubility 72 logs 72.
        // Unlike the plain hookbait rule, this one does not depend on hardness or binding.
        if (leakage > 65.0 || solubility > 65.0)
            warn("hard_hookbait_high_leakage",
                 RecipeInsightsText::tr("This recipe is marked as a hard hookbait, but leakage/solubility appears "
                                        "high. Hard hookbaits usually need controlled release and longer durability."),
                 "leakageScore/solubilityScore", std::max(solubility, leakage), 65.0);
        if (binding < 50.0 || structure < 50.0)
            warn("hard_hookbait_weak_structure",
                 RecipeInsightsText::tr("This recipe is marked as a hard hookbait, but structure/binding may be weak "
                                        "for long rig exposure."),
                 "bindingScore/structureScore", std::min(structure, binding), 50.0);
    }
}

} // namespace RecipeInsightsService
