/*
 * Scores the recipe as received and turns the analysis into the baseline that optimizer results
 * are measured against. `buildBaseline` runs one composition analysis, resolves bait type and
 * style from it, copies the scores, derives weakness labels and writes the summary last, because
 * each step reads fields set by the ones before. The labels are plain strings that double as keys:
 * `weaknessToGoal` and `hasHighBinderOrCerealWeakness` search them for fixed phrases, so a label
 * and its lookup must change together. The last two functions build a result without a candidate
 * and log a planner's outcome.
 */
#include "optimizer/OptimizationBaseline.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/RecipeStyle.h"
#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "optimizer/BaitTypePredicates.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/DryMixFamilies.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Both the label writer and the goal lookup take the translated text from here, so the two match
// in whatever language is active.
QString bindingWeakLabel()
{
    return BaseOptimizer::tr("Binding support is weak");
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

// The closer the two scores, the higher the balance: buoyancy 70 against density 40 gives 100 - 30
// = 70. The sign of the gap is lost, so callers that need the direction compare the scores
// themselves.
double wafterBalance(const RecipeCompositionInsight &insight)
{
    return std::clamp(100.0 - std::abs(insight.buoyancyScore - insight.densityScore), 0.0, 100.0);
}

QString baselineSummary(const OptimizationBaseline &baseline)
{
    const QString bait = baitTypeLabel(baseline.baitType);
    QString text;
    if (baseline.baitType == BaitType::Popup)
        text = BaseOptimizer::tr("Style: %1 | Bait type: %2 | Baseline performance: %3");
    else if (baseline.baitType == BaitType::Wafter)
        text = BaseOptimizer::tr("Style: %1 | Bait type: %2 | Baseline balance: %3");
    else
        text = BaseOptimizer::tr("Style: %1 | Bait type: %2 | Baseline recipe quality: %3");
    const QString style = baseline.styleName.isEmpty() ? baseline.styleId : baseline.styleName;
    // The three-argument form replaces all markers in one pass, so a style name that itself
    // contains a marker such as %2 is not expanded again.
    return text.arg(style, bait, oneDecimal(baseline.displayScore));
}

} // namespace

// Works on copies of the recipe and the config, so the caller's objects keep their bait type and
// tag. The `baitType` argument overrides the one stored in the recipe.
RecipeCompositionInsight analyzeTrialRecipe(const Recipe &recipe, BaitType baitType,
                                            const QList<InventoryIngredientRow> &inventoryRows,
                                            const InsightConfig &config, bool useCache, const QString &callerTag)
{
    Recipe copy = recipe;
    copy.baitType = baitType;
    qCDebug(lcOptimizer).noquote() << "[BAIT_TYPE_CALL] caller=" + callerTag << "baitType=" + baitTypeWord(baitType);
    InsightConfig tagged = config;
    // A tag already set in the config wins; `buildBaseline` sets its own, so there the caller tag
    // shows only in the debug line.
    if (tagged.auditCallerTag.isEmpty() && !callerTag.isEmpty())
        tagged.auditCallerTag = QStringLiteral("Optimizer.") + callerTag;
    return RecipeInsightsService::analyzeComposition(copy, inventoryRows, tagged, useCache);
}

// Must run before `weaknessLabels`, which picks its buoyancy checks by the flags set here. Every
// bait type that is neither pop-up nor wafter counts as a boilie.
void resolveBaselineStyle(const Recipe &recipe, const RecipeCompositionInsight &insight,
                          const QList<Ingredient> &catalog, OptimizationBaseline &baseline)
{
    baseline.baitType = recipe.baitType;
    baseline.isPopup = isPopupBaitType(baseline.baitType);
    baseline.isWafter = isWafterBaitType(baseline.baitType);
    baseline.isBoilie = !baseline.isPopup && !baseline.isWafter;
    // The style found by the analysis is preferred; the dry mix is classified from the catalog
    // only when that id is blank or just whitespace.
    const QString analysed = insight.baitStyleId.trimmed();
    if (!analysed.isEmpty()) {
        baseline.styleId = analysed;
    } else {
        const DryMixFamilyShares s = classifyFlavourMarine(recipe, catalog);
        baseline.styleId = RecipeStyle::detectStyleId(baseline.baitType, s.marineProtein, s.milk, s.birdfood,
                                                      s.hydrolysate, s.yeast, s.marineProtein + s.milk, s.oil,
                                                      s.soluble);
    }
    baseline.styleName = RecipeStyle::displayName(baseline.styleId);
}

// The comparisons are strict, so a score exactly on a limit gets no label, and a binding score
// from 0.4 to 0.7 counts as neither weak nor high. One recipe can collect several labels, in the
// order of the checks.
QStringList weaknessLabels(const RecipeCompositionInsight &insight, const OptimizationBaseline &baseline)
{
    QStringList labels;
    if (insight.bindingScore < 0.4)
        labels.append(bindingWeakLabel());
    if (insight.solubilityScore < 0.4)
        labels.append(QStringLiteral("Low attraction"));
    if (insight.digestibilityScore < 0.5)
        labels.append(QStringLiteral("Low digestibility"));
    if (insight.leakageScore < 0.4)
        labels.append(QStringLiteral("Poor leakage"));
    if (insight.bindingScore > 0.7)
        labels.append(QStringLiteral("High binder"));
    // The density score is on its 0..100 scale.
    if (insight.densityScore > 65.0 && insight.digestibilityScore < 0.52)
        labels.append(QStringLiteral("High cereal"));
    if (baseline.isPopup)
        popupBuoyancyIssues(labels, insight);
    else if (baseline.isWafter)
        wafterBuoyancyIssues(labels, insight);
    return labels;
}

// Adds at most one label. A negative stability skips both class checks and leaves only the lift
// test.
void popupBuoyancyIssues(QStringList &labels, const RecipeCompositionInsight &insight)
{
    const double lift = insight.buoyancyScore;
    const double stability = insight.popupBuoyancyClassScore;
    if (stability >= 0.0) {
        // Instability is tested first and returns, so lift 50 with stability 60 is reported as
        // unstable and not also as weak. With stability 70 the same lift falls through to the
        // weak-lift label.
        if (lift >= 48.0 && stability < 65.0) {
            labels.append(QStringLiteral("Unstable popup buoyancy"));
            return;
        }
        // High lift counts as excessive only when the class score is high too: lift 80 with
        // stability 70 gets no label at all.
        if (lift >= 78.0 && stability >= 75.0) {
            labels.append(QStringLiteral("Excessive popup buoyancy"));
            return;
        }
    }
    if (lift < 60.0)
        labels.append(QStringLiteral("Weak popup lift"));
}

// Labels a gap of more than 48 points between buoyancy and density. Buoyancy 80 against density 30
// gives balance 50 and "too buoyant"; against density 32 the balance is exactly 52 and nothing is
// added. The balance is returned either way.
double wafterBuoyancyIssues(QStringList &labels, const RecipeCompositionInsight &insight)
{
    const double balance = wafterBalance(insight);
    if (balance < 52.0)
        labels.append(insight.buoyancyScore > insight.densityScore ? QStringLiteral("Wafter too buoyant")
                                                                   : QStringLiteral("Wafter too heavy"));
    return balance;
}

// Reads `baseline.weaknesses`, so that list must be filled first. The high binder and high cereal
// labels yield no goal here; they are queried through `hasHighBinderOrCerealWeakness`. Because the
// result is a set, repeated labels add nothing.
QSet<QString> weaknessToGoal(const OptimizationBaseline &baseline)
{
    const QString translatedBinding = bindingWeakLabel();
    QSet<QString> goals;
    for (const QString &entry : baseline.weaknesses) {
        if (entry.contains(QLatin1String("Low attraction")))
            goals.insert(QStringLiteral("attraction"));
        if (entry.contains(QLatin1String("Poor leakage")))
            goals.insert(QStringLiteral("leakage"));
        if (entry.contains(QLatin1String("Low digestibility")))
            goals.insert(QStringLiteral("digestibility"));
        // The binding label is the only translated one, so both the English phrase and the current
        // translation are accepted.
        if (entry.contains(QLatin1String("Binding support is weak")) || entry.contains(translatedBinding))
            goals.insert(QStringLiteral("structure"));
        if (entry.contains(QLatin1String("Weak popup lift"))) {
            // Weak lift is the one label that raises two goals, the specific one and the general
            // buoyancy goal.
            goals.insert(QStringLiteral("weak_lift"));
            goals.insert(QStringLiteral("buoyancy"));
        }
        if (entry.contains(QLatin1String("Excessive popup buoyancy")))
            goals.insert(QStringLiteral("excessive_buoyancy"));
        if (entry.contains(QLatin1String("Unstable popup buoyancy")))
            goals.insert(QStringLiteral("unstable_buoyancy"));
        if (entry.contains(QLatin1String("Wafter too buoyant")))
            goals.insert(QStringLiteral("wafter_too_buoyant"));
        if (entry.contains(QLatin1String("Wafter too heavy")))
            goals.insert(QStringLiteral("wafter_too_heavy"));
    }
    return goals;
}

bool hasHighBinderOrCerealWeakness(const OptimizationBaseline &baseline)
{
    return std::any_of(baseline.weaknesses.begin(), baseline.weaknesses.end(), [](const QString &entry) {
        return entry.contains(QLatin1String("High binder")) || entry.contains(QLatin1String("High cereal"));
    });
}

// At most one preference is set, with fish before birdfood before milk: a text naming both
// birdfood and milk sets only `preferBirdfood`. `balanced` is independent and can accompany any of
// them. Matching ignores case.
ProfileStyleFlags profileStyleKey(const QString &styleText)
{
    const QString text = styleText.toLower();
    ProfileStyleFlags flags;
    flags.preferFish = text.contains(QLatin1String("fishmeal")) || text.contains(QLatin1String("marine"));
    flags.preferBirdfood = !flags.preferFish && text.contains(QLatin1String("birdfood"));
    flags.preferMilk = !flags.preferFish && !flags.preferBirdfood && text.contains(QLatin1String("milk"));
    flags.fishStyle = flags.preferFish;
    flags.milkStyle = flags.preferMilk;
    flags.balanced = text.contains(QLatin1String("balanced"));
    return flags;
}

OptimizationBaseline BaseOptimizer::buildBaseline(const Recipe &recipe,
                                                  const QList<InventoryIngredientRow> &inventoryRows, int profile,
                                                  const QList<Ingredient> &catalog)
{
    OptimizationBaseline baseline;
    InsightConfig config;
    config.auditCallerTag = QStringLiteral("Optimizer.BaseBaseline");
    // The baseline reads scores and shares only; the advice would cost more
    // than the rest of the analysis.
    config.omitAdvice = true;
    if (!catalog.isEmpty()) {
        // The config holds a pointer to the caller's list, not a copy, so the list has to outlive
        // the analysis below.
        config.catalog = &catalog;
        // Inside a search the catalog is prepared already; naming its revision spares
        // the analysis a content fingerprint of the whole catalog.
        if (const PreparedCatalog *prepared = PreparedCatalogScope::current(catalog))
            config.catalogRevision = prepared->revision();
    }
    // Caching is turned off for this call, so the baseline scores come from a fresh analysis.
    const RecipeCompositionInsight insight = analyzeTrialRecipe(recipe, recipe.baitType, inventoryRows, config, false,
                                                                QStringLiteral("BaseOptimizer::buildBaseline"));
    const bool hookbait = isHookbaitType(recipe.baitType);
    // Hook baits are shown by performance and the other types by recipe quality. The profile plays
    // no part; it is only logged.
    const double display = hookbait ? insight.performanceScore : insight.recipeQualityScore;
    qCDebug(lcOptimizer).noquote() << "[OPT_BASELINE_INSIGHT_FRESH] recipeQuality="
            + QString::number(insight.recipeQualityScore)
                                   << "display=" + QString::number(display);

    resolveBaselineStyle(recipe, insight, catalog, baseline);
    baseline.recipeQuality = insight.recipeQualityScore;
    baseline.performanceScore = insight.performanceScore;
    baseline.displayScore = display;
    baseline.carpAttractionPercent = FishingPerformanceEngine::fishingScorePercent(insight, recipe);
    qCDebug(lcOptimizer).noquote() << "[OPT_BASELINE_DISPLAY_PROFILE_INDEPENDENT] profile=" + QString::number(profile)
                                   << "display=" + QString::number(baseline.displayScore);
    qCDebug(lcOptimizer).noquote().nospace() << "[BASELINE] display (profile-independent)=" << baseline.displayScore;
    baseline.weaknesses = weaknessLabels(insight, baseline);

    if (lcOptimizerBuoyancy().isDebugEnabled()) {
        // A set has no fixed order, so the goals are sorted to keep log lines of equal baselines
        // comparable. The work is skipped entirely when the category is off.
        QStringList goals = weaknessToGoal(baseline).values();
        std::sort(goals.begin(), goals.end());
        qCDebug(lcOptimizerBuoyancy).noquote()
            << QStringLiteral("[BUOYANCY_DIRECTION] bait=%1 air=%2 stability=%3 density=%4 balance=%5 "
                              "diagnostics=%6 problems=%7")
                   .arg(baitTypeWord(baseline.baitType), oneDecimal(insight.buoyancyScore),
                        oneDecimal(insight.popupBuoyancyClassScore), oneDecimal(insight.densityScore),
                        oneDecimal(wafterBalance(insight)), baseline.weaknesses.join(QLatin1Char('|')),
                        goals.join(QLatin1Char(',')));
    }

    // A baseline whose scores are all zero or below is marked invalid, yet it is still returned
    // with its style, labels and summary filled.
    baseline.valid = baseline.displayScore > 0.0 || baseline.recipeQuality > 0.0 || baseline.performanceScore > 0.0;
    baseline.summary = baselineSummary(baseline);
    return baseline;
}

// The optimized score is set to the baseline's own, which agrees with the zero delta. `planner`
// affects only the log line; the text shown comes from `message`.
OptimizationResult BaseOptimizer::noCandidateResult(const OptimizationBaseline &baseline, const QString &message,
                                                    const char *planner)
{
    OptimizationResult result;
    result.baseline = baseline;
    result.optimizedDisplayScore = baseline.displayScore;
    result.scoreDelta = 0.0;
    result.canApply = false;
    qCDebug(lcOptimizer).noquote() << "[OPT_RESULT_ASSIGN] field=canApply value=0"
                                   << QStringLiteral("location=%1_buildNoCandidateResult").arg(QLatin1String(planner));
    result.hasCandidate = false;
    result.message = message;
    return result;
}

void BaseOptimizer::logPlannerLeaving(const char *planner, const OptimizationResult &result)
{
    qCDebug(lcOptimizer).noquote() << QStringLiteral("[OPT_CALL_CHAIN] leaving %1::planOptimization")
                                          .arg(QLatin1String(planner))
                                   << QStringLiteral("canApply=%1").arg(result.canApply)
                                   << "changes=" + QString::number(result.changes.size())
                                   << "suggestions=" + QString::number(result.suggestions.size());
}
