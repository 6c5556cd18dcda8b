/*
 * Turns a composition analysis into a short list of improvement suggestions with a summary. The
 * rule functions add hits to a shared list, which is ranked, copied into the advice and sorted for
 * the recipe's goal. When a warning list is given, its advice is added, duplicates are merged and
 * the list is cut to three. Evidence, notes and role texts are attached after that, so they go to
 * the items that remained. The shorter entry points lead to analyzeWithEngine, while
 * finalizeAdvice sorts finished advice again once nothing in it is pending.
 */
#include "advisor/RecipeImprovementAdvisor.h"

#include "advisor/AdviceDecisionEvidence.h"
#include "advisor/AdviceOrdering.h"
#include "advisor/AdviceRuleHit.h"
#include "advisor/AdviceTitlesAndNotes.h"
#include "advisor/AdviceTargetMatching.h"
#include "advisor/AdvisorLog.h"
#include "advisor/AminoAdviceRules.h"
#include "advisor/NutritionAdviceRules.h"
#include "advisor/OilLoadAdviceRules.h"
#include "advisor/RecommendationMutation.h"
#include "advisor/StructureAdviceRules.h"
#include "advisor/WarningListAdvice.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "presentation/metricexplanations/AdviceRoleTexts.h"
#include "presentation/insighttexts/InsightMessageText.h"
#include "analysis/insights/AdviceStage.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/GoalProfile.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions here a tr() whose translation context is RecipeImprovementAdvisor.
// Translations are looked up by that name, so changing it would lose them.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

// Levels 0 to 2 stand as they are, with 0 the most urgent. Anything else, such as -1 or 7, becomes
// 3 and sorts behind them instead of ahead.
int priorityClass(int level)
{
    return (level >= 0 && level <= 2) ? level : 3;
}

bool mentionsShelfRisk(const RecipeImprovementItem &item)
{
    // Lower-casing the joined texts lets the lower-case phrases below match whatever the
    // capitalisation.
    const QString text = (item.ruleKey + item.title + item.suggestion + item.reason + item.detail).toLower();
    return text.contains(QLatin1String("preservation risk")) || text.contains(QLatin1String("consider preservation"))
           || text.contains(QLatin1String("fine-tune shelf stability"))
           || text.contains(QLatin1String("improve shelf stability"));
}

/** The item that replaces `kept` when both answer the same thing. */
bool isBetter(const RecipeImprovementItem &candidate, const RecipeImprovementItem &kept)
{
    // Urgency decides first, then confidence, then the earlier rule. Confidences of 0.8 and 0.8 +
    // 1e-12 count as equal, so rounding noise cannot outweigh the rule order. On a complete tie
    // the kept item stays.
    const int a = priorityClass(candidate.priorityLevel);
    const int b = priorityClass(kept.priorityLevel);
    if (a != b)
        return a < b;
    if (std::abs(candidate.confidence - kept.confidence) > 1e-9)
        return candidate.confidence > kept.confidence;
    return candidate.ruleOrder < kept.ruleOrder;
}

bool sameSubject(const RecipeImprovementItem &a, const RecipeImprovementItem &b)
{
    // One shared key is enough. Empty keys never match, otherwise all items without a rule key
    // would collapse into one. The same candidate with a different ingredient action remains a
    // separate suggestion.
    return (!a.ruleKey.isEmpty() && a.ruleKey == b.ruleKey) || (!a.mergeKey.isEmpty() && a.mergeKey == b.mergeKey)
           || (!a.candidateName.isEmpty() && a.candidateName == b.candidateName
               && a.ingredientAction == b.ingredientAction);
}

} // namespace

// 0 and values outside 1 to 4 give "NONE", so a result is returned for any input.
QString mutationKindName(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("DRY_REPLACEMENT");
    case 2:
        return QStringLiteral("LIQUID_PER_KG_ADD");
    case 3:
        return QStringLiteral("MANUAL_ADVISORY");
    case 4:
        return QStringLiteral("OTHER");
    default:
        return QStringLiteral("NONE");
    }
}

RecipeImprovementAdvice buildRecipeImprovementAdvice(const Recipe &recipe,
                                                     const QList<InventoryIngredientRow> &inventoryRows,
                                                     const RecipeCompositionInsight &insight,
                                                     const InsightConfig &config)
{
    // Without a warning list the merging and the cut to three in analyzeWithEngine are skipped.
    return RecipeImprovementAdvisor::analyze(recipe, inventoryRows, insight, config, nullptr);
}

namespace RecipeImprovementAdvisor {

// Each item is compared with those kept so far and meets at most the first match. A better item
// takes over the place of the one it replaces: for A, B, A2, where A2 beats A, the result is A2,
// B. Later items are then compared with the keys of A2.
void mergeDuplicateAdvice(QList<RecipeImprovementItem> &items)
{
    QList<RecipeImprovementItem> kept;
    kept.reserve(items.size());
    for (const RecipeImprovementItem &item : std::as_const(items)) {
        auto match = std::find_if(kept.begin(), kept.end(),
                                  [&item](const RecipeImprovementItem &k) { return sameSubject(item, k); });
        if (match == kept.end())
            kept.append(item);
        else if (isBetter(item, *match))
            *match = item;
    }
    items = kept;
}

void finalizeAdvice(RecipeImprovementAdvice *advice)
{
    // While either result is pending the advice is left exactly as it is, so this has to be called
    // again after the flags are cleared for the sorting to happen.
    if (!advice || advice->bindingPending || advice->solHardPending)
        return;
    GoalProfile::sortAdviceByGoal(advice->items, 3, advice->goalProfileId);
    sortAdviceItems(advice);
    // Merging may have replaced items: their ingredient excerpts are filled again.
    MetricExplanation::applyAdviceRoleTexts(*advice, nullptr);
}

RecipeImprovementAdvice analyze(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                const RecipeCompositionInsight &insight, const InsightConfig &config,
                                const RecipeWarningList *warnings)
{
    // The temporary engine lives until the call has returned, so the rules may refer to it while
    // they run but must not keep a reference.
    return analyzeWithEngine(recipe, inventoryRows, insight, config, warnings, CompositionEngine());
}

RecipeImprovementAdvice analyzeWithEngine(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const RecipeCompositionInsight &insight, const InsightConfig &config,
                                          const RecipeWarningList *warnings, const CompositionEngine &engine)
{
    // The result is default-constructed and no rule runs, so an analysis made within a simulation
    // cannot start another round of advice.
    if (recommendationSimulationActive())
        return RecipeImprovementAdvice();

    const bool debug = lcAdvisor().isDebugEnabled();
    if (debug)
        qCDebug(lcAdvisor).noquote() << "[ADVICE_INPUT]" << "recipe=" + recipe.name << "baitType=" + baitTypeWord(recipe.baitType)
                                     << "items=" + QString::number(recipe.items.size())
                                     << "quality=" + QString::number(insight.recipeQualityScore)
                                     << "performance=" + QString::number(insight.performanceScore)
                                     << "finishedProteinPct=" + QString::number(insight.finishedProteinPct);

    RecipeImprovementAdvice advice;
    // Set before any rule runs: valid advice with no items means that nothing was found, not that
    // the analysis failed.
    advice.valid = true;
    advice.goalProfileId = recipe.goalProfileId.trimmed();

    AdviceMetrics metrics;
    metrics.binding = normalizedMetric(insight.bindingScore);
    metrics.solubility = normalizedMetric(insight.solubilityScore);
    metrics.digestibility = normalizedMetric(insight.digestibilityScore);
    metrics.oil = normalizedMetric(insight.oilScore);
    metrics.hardness = normalizedMetric(insight.hardnessScore);
    metrics.leakage = normalizedMetric(insight.leakageScore);
    metrics.hydrationDemand = normalizedMetric(insight.hydrationDemand);
    metrics.waterAbsorption = normalizedMetric(insight.waterAbsorptionScore);
    // Used twice: as input to the shelf support rule, and at the end to drop preservation advice
    // from any origin, including the warning list.
    metrics.shelfStabilized = insight.hasPreservationSupport;
    if (debug)
        qCDebug(lcAdvisor).noquote() << "[ADVICE_METRICS]" << "binding=" + QString::number(metrics.binding)
                                     << "solubility=" + QString::number(metrics.solubility)
                                     << "digestibility=" + QString::number(metrics.digestibility)
                                     << "oil=" + QString::number(metrics.oil)
                                     << "hardness=" + QString::number(metrics.hardness)
                                     << "leakage=" + QString::number(metrics.leakage)
                                     << "hydrationDemand=" + QString::number(metrics.hydrationDemand)
                                     << "waterAbsorption=" + QString::number(metrics.waterAbsorption)
                                     << QStringLiteral("finishedHasShelfStabilization=%1")
                                            .arg(metrics.shelfStabilized ? "true" : "false")
                                     << QStringLiteral("aminoValid=%1").arg(insight.aminoLimiting.valid ? "true" : "false")
                                     << "aminoCoverage=" + QString::number(insight.aminoLimiting.coverage)
                                     << "aminoConfidence=" + QString::number(insight.aminoLimiting.avgConfidence);

    QList<RuleHit> hits;
    hits.reserve(12);
    int sequence = 0;
    const QString insightText = insightMessageText(insight);
    addStructureRules(hits, sequence, advice, StructureRuleInputs{recipe, inventoryRows, insight, config, engine});
    addLowDigestibilityRule(hits, sequence, metrics);
    addOilLoadRules(hits, sequence, recipe, inventoryRows, insight, config, engine);
    addLowProteinRule(hits, sequence, insight);
    addShelfSupportRule(hits, sequence, recipe, metrics, insightText);
    addAminoLimitRule(hits, sequence, recipe, inventoryRows, insight, config);
    addPopupWafterBalanceRule(hits, sequence, recipe);
    addEggRules(hits, sequence, recipe, inventoryRows, config);

    // Higher rank comes first, and equal ranks follow the sequence number. Ranks 5, 9, 5 with
    // sequences 0, 1, 2 come out as sequences 1, 0, 2.
    std::stable_sort(hits.begin(), hits.end(), [](const RuleHit &a, const RuleHit &b) {
        if (a.priorityRank != b.priorityRank)
            return a.priorityRank > b.priorityRank;
        return a.sequence < b.sequence;
    });
    advice.items.clear();
    for (const RuleHit &hit : std::as_const(hits))
        advice.items.append(hit.item);
    GoalProfile::sortAdviceByGoal(advice.items, 3, advice.goalProfileId);
    sortAdviceItems(&advice);

    // One of the two scores is enough: quality 72 with performance 40 counts as strong. Titles are
    // reworded here, before the warning advice is added, so items from that list keep their own
    // titles.
    const bool strong = insight.recipeQualityScore >= 70.0 || insight.performanceScore >= 70.0;
    if (strong) {
        for (RecipeImprovementItem &item : advice.items)
            item.title = fineTuneTitle(item.title);
    }
    // Strength is tested before emptiness, so a strong recipe without any suggestion is still
    // called strong.
    if (strong)
        advice.summary = Text::tr("This recipe is already strong. Suggestions below are fine-tuning ideas only.");
    else if (advice.items.isEmpty())
        advice.summary = Text::tr("Recipe looks well balanced. No major manual improvement suggestions detected.");
    else
        advice.summary = Text::tr("Estimated manual guidance based on current insight metrics.");
    if (debug) {
        if (advice.items.isEmpty())
            qCDebug(lcAdvisor).noquote() << "[ADVICE_EMPTY]" << "recipe=" + recipe.name
                                         << "summary=" + advice.summary;
        for (int i = 0; i < advice.items.size(); ++i) {
            const RecipeImprovementItem &item = advice.items.at(i);
            qCDebug(lcAdvisor).noquote() << "[ADVICE_SELECTED]" << "rank=" + QString::number(i + 1)
                                         << "title=" + item.title << "priority=" + item.priorityText
                                         << "suggested=" + item.suggestion << "amount=" + item.amountText;
        }
    }

    if (warnings) {
        // Remembered before the warnings are applied, because a summary written for an empty list
        // no longer fits once they contribute items. The replacement below also applies to a
        // strong recipe.
        const bool wasEmpty = advice.items.isEmpty();
        applyStructureReleaseGuard(advice.items, *warnings);
        addWarningListAdvice(advice.items, *warnings);
        linkAdviceToWarnings(advice.items, *warnings);
        // Merging comes before the cut, so two answers to the same problem do not take up two of
        // the three places.
        mergeDuplicateAdvice(advice.items);
        // Sorts the whole list by urgency and then rule order. The goal order set earlier survives
        // only between items equal in both.
        std::stable_sort(advice.items.begin(), advice.items.end(),
                         [](const RecipeImprovementItem &a, const RecipeImprovementItem &b) {
                             const int ca = priorityClass(a.priorityLevel);
                             const int cb = priorityClass(b.priorityLevel);
                             if (ca != cb)
                                 return ca < cb;
                             return a.ruleOrder < b.ruleOrder;
                         });
        if (advice.items.size() > 3)
            advice.items.resize(3);
        if (wasEmpty && !advice.items.isEmpty())
            advice.summary = Text::tr("Estimated manual guidance based on current insight metrics.");
    }

    // Runs after the cut, so no evidence or notes are worked out for items that have been dropped.
    applyDecisionEvidence(advice, insight);
    addInteractionNotes(advice, insight);
    addSystemNotes(advice, insight);
    addProteinUnavailableNote(advice, insight);
    // A finished bait that is already shelf-stabilised needs no preservation advice.
    if (metrics.shelfStabilized)
        advice.items.removeIf([](const RecipeImprovementItem &item) {
            return item.category == 4 || item.ruleKey.contains(QLatin1String("shelf_support"))
                   || mentionsShelfRisk(item);
        });
    markManualDryAdditions(advice, recipe, config.language);
    // The proposed ingredient's own knowledge goes with each item. Looked up
    // directly by id: a per-recipe knowledge view would cost every analysis
    // far more than the at most three items need.
    MetricExplanation::applyAdviceRoleTexts(advice, nullptr);
    return advice;
}

} // namespace RecipeImprovementAdvisor
