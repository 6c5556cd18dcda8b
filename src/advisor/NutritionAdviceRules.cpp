/*
 * Turns analysis values, recipe settings and the computed egg system into ready-worded
 * suggestions. Each rule tests its gate and hands its texts to addRuleHit together with the
 * caller's list and sequence counter, so the rules build up one common list. The pop-up and wafter
 * rule also reads that list, so it has to run after the rules that add structure or release
 * suggestions. The egg rules work from a freshly computed egg state and not from AdviceMetrics.
 */
#include "advisor/NutritionAdviceRules.h"

#include "analysis/eggs/EggSystem.h"
#include "analysis/results/InsightConfig.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/OptimizationProfile.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Gives the free functions below a static tr() with the context RecipeImprovementAdvisor.
// Translations are looked up by context and source text, so renaming the context would lose the
// existing ones.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

} // namespace

namespace RecipeImprovementAdvisor {

void addLowDigestibilityRule(QList<RuleHit> &hits, int &sequence, const AdviceMetrics &metrics)
{
    // Written as a negated comparison so that a value that is not a number also leaves without a
    // suggestion. Exactly 0.45 adds nothing; 0.44 does.
    if (!(metrics.digestibility < 0.45))
        return;
    addRuleHit(hits, sequence, QStringLiteral("improve.low_digestibility"), Text::tr("Improve digestibility"),
               Text::tr("Consider Hydrolyzed Fish Protein, Yeast Extract, or reducing heavy cereal fraction"),
               Text::tr("+10–20 g/kg soluble digestible source"),
               Text::tr("Digestibility appears below balanced range."), QStringLiteral("Medium"), 3, 3, 1,
               Text::tr("Improving digestibility may boost feed response, but reducing cereals can lower bulk and "
                        "structure."),
               0.6);
}

void addShelfSupportRule(QList<RuleHit> &hits, int &sequence, const Recipe &recipe, const AdviceMetrics &metrics,
                         const QString &insightText)
{
    if (metrics.shelfStabilized)
        return;
    static const char *const words[] = {"shelf life", "mould", "mold", "preservation risk", "free water"};
    // The search is case-sensitive and the words are in lower case, so `insightText` has to arrive
    // in lower case. One word found anywhere in it is enough.
    const bool risk = std::any_of(std::begin(words), std::end(words),
                                  [&insightText](const char *w) { return insightText.contains(QLatin1String(w)); });
    if (!risk)
        return;
    // Only the suggestion text depends on the water. Advice to reduce free water makes sense only
    // when the recipe adds some, so a recipe with 0 ml/kg extra gets the humectant or preservative
    // text instead.
    const QString suggestion = recipe.extraWaterMlPerKg > 1e-9
                                   ? Text::tr("Consider preservation support and reducing free water additions")
                                   : Text::tr("Consider humectant or preservative support for the finished bait");
    addRuleHit(hits, sequence, QStringLiteral("improve.shelf_support"), Text::tr("Improve shelf stability support"),
               suggestion, Text::tr("Recipe-dependent, use small incremental adjustments"),
               Text::tr("Finished bait stability signals suggest possible preservation risk."),
               QStringLiteral("Medium"), 4, 5, 1,
               Text::tr("Adding preservation support may improve shelf stability, but it can affect taste and cost."),
               0.55);
    // Completes the suggestion added just above. This relies on addRuleHit having put it at the
    // end of the list, so nothing may be added in between.
    RecipeImprovementItem &item = hits.last().item;
    item.targetMetric = QStringLiteral("finished_moisture");
    item.detail = Text::tr("Shelf-stabilization support is not yet fully established for this finished-bait moisture "
                           "profile.");
}

void addPopupWafterBalanceRule(QList<RuleHit> &hits, int &sequence, const Recipe &recipe)
{
    if (!isHookbaitType(recipe.baitType))
        return;
    // A structure or release suggestion already tunes the same balance.
    const QStringList structureTitles{Text::tr("Improve Binding"), Text::tr("Reduce Hardness"),
                                      Text::tr("Improve soluble attraction"), Text::tr("Stabilize breakdown")};
    // Titles are compared in translated form. This works in every interface language only while
    // the rules that add these suggestions use the same source texts in the same translation
    // context; rewording a title there means changing it here too. std::as_const keeps the loop
    // from detaching the shared list.
    for (const RuleHit &hit : std::as_const(hits)) {
        if (structureTitles.contains(hit.item.title))
            return;
    }
    addRuleHit(hits, sequence, QStringLiteral("improve.popup_wafter_balance"), Text::tr("Balance buoyancy and leakage"),
               Text::tr("Adjust binder/soluble ratio with small steps"), Text::tr("±5–15 g/kg"),
               Text::tr("Surface bait performance often benefits from tighter structure-release tuning."),
               QStringLiteral("Low"), 1, 5, 2,
               Text::tr("Adjusting buoyancy and leakage may sharpen presentation, but changes can shift the "
                        "structure-release balance."),
               0.5);
}

// The four gates are tested independently, so one recipe can get several of these suggestions. The
// albumin rule needs whole egg powder to be absent while the water and mixed-system rules need it
// present, so it never appears together with those two.
void addEggRules(QList<RuleHit> &hits, int &sequence, const Recipe &recipe,
                 const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config)
{
    AppSettings settings;
    // Only the egg liquid comes from the analysis options, with a negative value taken as 0; the
    // other settings keep their defaults.
    settings.eggLiquidMl = std::max(config.eggLiquidMl, 0.0);
    const EggSystemState egg = RecipeMath::computeEggSystem(recipe, settings, inventoryRows, config.catalog);
    // What is still missing after the water the recipe already adds, so the suggestion does not
    // ask for the full recommended amount again.
    const double remainingWater = RecipeMath::remainingRecommendation(
        EggSystem::recommendedWepWaterMl(egg, settings.effectiveEggLiquidMl()), recipe.extraWaterMlPerKg);
    const bool boilie = recipe.baitType == BaitType::Boilie;

    // Applies when the recipe is set to whole egg powder as its egg source but holds albumin and
    // neither powder nor egg compound. The 1e-9 limits treat rounding residue as zero grams.
    if (egg.albuminG > 1e-9 && egg.wholeEggPowderG < 1e-9 && egg.eggCompoundG < 1e-9
        && recipe.eggSourceMode == EggSourceMode::WholeEggPowder)
        addRuleHit(hits, sequence, QStringLiteral("improve.egg_albumin_structural_only"),
                   Text::tr("Egg-source-compatible suggestion"), Text::tr("Treat albumin as structural support only"),
                   QString(),
                   Text::tr("Albumin supports structure but does not provide a complete whole-egg replacement."),
                   QStringLiteral("Medium"), 0, 5, 2,
                   Text::tr(
                       "Albumin can strengthen the protein matrix and influence moisture handling, but it does not "
                       "replace whole egg."),
                   0.82);

    // The amount is shown without decimals, so the 0.5 limit keeps "~0 ml/kg" from appearing: 0.4
    // adds nothing, 0.6 reads "~1 ml/kg". Bait types other than boilies get no such advice.
    if (egg.wholeEggPowderG > 1e-9 && remainingWater > 0.5 && boilie)
        addRuleHit(
            hits, sequence, QStringLiteral("improve.egg_wep_water_advisory"),
            Text::tr("Suggested physical extra water"),
            Text::tr("Additional physical water may improve rolling workability. The value is advisory and has not "
                     "been applied."),
            Text::tr("~%1 ml/kg").arg(QString::number(remainingWater, 'f', 0)),
            Text::tr("Reconstitution water is advisory. Actual water has not been changed."), QStringLiteral("Medium"),
            0, 5, 2,
            Text::tr("Applying remaining water is an explicit Egg System action, not an automatic Advisor change."),
            0.8);

    if (egg.hasFreshEggs && egg.wholeEggPowderG > 1e-9)
        addRuleHit(hits, sequence, QStringLiteral("improve.egg_mixed_system"), Text::tr("Mixed egg system"),
                   Text::tr("Keep fresh eggs and powder contributions separate"), QString(),
                   Text::tr("Fresh eggs and whole egg powder contribute separately."), QStringLiteral("Low"), 0, 5, 2,
                   Text::tr("Do not add powder equivalents to physical eggs or double-count water."), 0.78);

    // The profile is stored as a plain integer in the options, hence the cast before comparing.
    if (egg.hasFreshEggs && config.optimizationProfile == int(OptimizationProfile::ShelfStable))
        addRuleHit(hits, sequence, QStringLiteral("improve.egg_shelf_fresh_review"),
                   Text::tr("Shelf-stable recipe contains fresh eggs"), Text::tr("Review preservation and drying"),
                   QString(),
                   Text::tr("Fresh eggs add physical water risk in shelf-stable formulations; review drying and "
                            "preservation support."),
                   QStringLiteral("Medium"), 4, 5, 1,
                   Text::tr("This is contextual risk pressure, not an unconditional prohibition."), 0.81);
}

} // namespace RecipeImprovementAdvisor
