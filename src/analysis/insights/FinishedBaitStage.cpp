/*
 * Fills the finished-bait part of a composition insight: moisture, yield, shelf fields, nutrition,
 * water sources, profile tags and a list of problems. One air-drying run of the moisture model
 * feeds both main steps, and the overloads taking a FinishedBaitMoisture let a caller reuse that
 * run. The model step should come first, because the problem step reads the moisture, yield and
 * protein it stored in the insight. Negative values mean "not known" throughout, so the checks
 * test for them before comparing with a limit.
 */
#include "analysis/insights/FinishedBaitStage.h"

#include "analysis/nutrition/DryNutrition.h"
#include "analysis/water/LiquidComposition.h"
#include "analysis/water/MoistureModel.h"
#include "analysis/preservation/PreservationSystem.h"
#include "analysis/preservation/ShelfState.h"
#include "analysis/AnalysisLog.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/InsightStageLog.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/catalogprep/RowDisplayNames.h"
#include "core/AppSettings.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <algorithm>

namespace {

// Masses, volumes and water amounts at or below this count as none; it also guards the divisions
// by dry matter and final mass.
constexpr double kTiny = 1e-6;

AppSettings settingsFor(const InsightConfig &config)
{
    // Only the egg liquid comes from the options; the other settings keep their defaults. Moisture
    // inputs and liquid rows both go through here, so they work with the same egg volume.
    AppSettings settings;
    settings.eggLiquidMl = std::max(0.0, config.eggLiquidMl);
    return settings;
}

bool isHumectantOrSolvent(const QString &lowerText)
{
    // Expects text already in lower case. The two English words may stand apart or in either
    // order, while the German spelling must appear as one word.
    return (lowerText.contains(QLatin1String("propylene")) && lowerText.contains(QLatin1String("glycol")))
        || lowerText.contains(QLatin1String("propylenglykol")) || lowerText.contains(QLatin1String("glycerin"))
        || lowerText.contains(QLatin1String("glycerol"));
}

// A line named in the insight's texts: in the analysis's language, the user's own name kept.
// The language and the names revision key the cached insight, so the name cannot go stale.
QString lineName(const QString &id, const QString &name, const InsightConfig &config)
{
    // Gives an empty name when there is nothing to show; callers check for that before adding it
    // to a list.
    if (name.trimmed().isEmpty() && id.trimmed().isEmpty())
        return {};
    return RowDisplayNames::lineDisplayNameIn(id, name, config.language);
}

/** The finished bait's protein, fat and fibre with their coverages, as `nutrition` gives them. */
void takeFinishedNutrition(RecipeCompositionInsight &insight, const DryNutritionResult &nutrition)
{
    // Callers check nutrition.valid first, so a failed calculation leaves the earlier values in
    // place instead of overwriting them.
    insight.finishedProteinPct = nutrition.proteinPct;
    insight.finishedFatPct = nutrition.fatPct;
    insight.finishedFiberPct = nutrition.fiberPct;
    insight.finishedProteinCoverage01 = nutrition.proteinCoverage01;
    insight.finishedFatCoverage01 = nutrition.fatCoverage01;
    insight.finishedFiberCoverage01 = nutrition.fiberCoverage01;
}

} // namespace

namespace RecipeInsightsService {

double applyShelfState(RecipeCompositionInsight &insight, const Recipe &recipe,
                       const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config)
{
    // Without a known finished moisture there is no shelf moisture either, and support is reported
    // as absent without looking at the recipe.
    if (insight.finishedMoisturePct < 0.0) {
        insight.shelfMoisturePct = -1.0;
        insight.hasPreservationSupport = false;
        return -1.0;
    }
    // The shelf state only writes its trace here; none of its values enter the
    // insight, so it is computed only while that trace is wanted.
    if (lcAnalysisShelf().isDebugEnabled())
        (void)ShelfLife::computeShelfState(recipe, &insight, &config, &inventoryRows);
    insight.shelfMoisturePct = insight.finishedMoisturePct;
    insight.hasPreservationSupport = PreservationSystem::hasFormulatedShelfStabilization(recipe.items, config.catalog);
    return insight.shelfMoisturePct;
}

FinishedBaitMoisture finishedBaitMoisture(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &config)
{
    // Inputs and result are kept together because the problem checks need both, for example the
    // loss from the result over the dry matter from the inputs.
    FinishedBaitMoisture moisture;
    moisture.inputs = MoistureModel::computeInputs(recipe, settingsFor(config), inventoryRows, config.catalog);
    // The drying profile is fixed to air drying, which is also what the profile tag added in
    // finishedBaitProblems() states.
    moisture.result = MoistureModel::computeResult(moisture.inputs, int(DryingProfile::AirDry));
    return moisture;
}

void applyFinishedBaitModel(RecipeCompositionInsight &insight, const Recipe &recipe,
                            const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config)
{
    // Runs the moisture model itself. A caller that also needs the problems can compute the
    // moisture once and pass it to both long overloads.
    applyFinishedBaitModel(insight, recipe, inventoryRows, config, finishedBaitMoisture(recipe, inventoryRows, config));
}

void applyFinishedBaitModel(RecipeCompositionInsight &insight, const Recipe &recipe,
                            const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config,
                            const FinishedBaitMoisture &moisture)
{
    const MoistureResult &result = moisture.result;
    // Only the shelf fields are reset here; finished moisture, yield and nutrition keep what the
    // insight held before.
    if (!result.valid) {
        insight.shelfMoisturePct = -1.0;
        insight.hasPreservationSupport = false;
        return;
    }
    // Must be stored before applyShelfState(), which reads the moisture from the insight and
    // copies it to the shelf moisture.
    insight.finishedMoisturePct = result.residualMoisturePct;
    insight.finishedYieldFactor = result.yieldFactorEquivalent;
    applyShelfState(insight, recipe, inventoryRows, config);

    // The nutrition model takes the egg liquid as the options give it.
    const DryNutritionResult nutrition = RecipeMath::computeDryNutrition(
        recipe, inventoryRows, config.catalog, config.eggLiquidMl, NutritionBasis::FinishedBait, result.finalMass);
    // Moisture, yield and shelf fields stay set even when the nutrition cannot be calculated.
    if (!nutrition.valid)
        return;
    takeFinishedNutrition(insight, nutrition);
}

void applyAsWrittenFinishedNutrition(RecipeCompositionInsight &insight, const Recipe &recipe,
                                     const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config)
{
    // A negative moisture means the insight has no finished-bait values to refine, so the moisture
    // model is not run.
    if (insight.finishedMoisturePct < 0.0)
        return;
    // Dries the recipe passed in just to get the final mass that the nutrition is related to.
    // Moisture, yield and shelf fields in the insight are left alone.
    const MoistureResult dried = finishedBaitMoisture(recipe, inventoryRows, config).result;
    if (!dried.valid)
        return;
    const DryNutritionResult nutrition = RecipeMath::computeDryNutrition(
        recipe, inventoryRows, config.catalog, config.eggLiquidMl, NutritionBasis::FinishedBait, dried.finalMass);
    if (!nutrition.valid)
        return;
    takeFinishedNutrition(insight, nutrition);
}

void addFinishedBaitProblem(RecipeCompositionInsight &insight, const QString &key, const QString &text)
{
    // Keys and texts are parallel lists: entry i of one belongs to entry i of the other, so add
    // problems only through this function. For a repeated key the first text stays.
    if (insight.finishedBaitProblemKeys.contains(key))
        return;
    insight.finishedBaitProblemKeys << key;
    insight.finishedBaitProblemTexts << text;
}

bool isRecipeWaterLine(const QString &name, const QString &ingredientId)
{
    // A pure test of the line's texts, asked per line by several stages: remembered for every thread.
    static SharedMemo<bool, std::pair<QString, QString>> memo;
    // Both texts form the key because both decide the answer. They are joined before the search,
    // so a match may span them: name "Plain" with id "water_1" counts. A line named just "Water"
    // counts only if its id is "water" in any case.
    return memo.get({name, ingredientId}, [&] {
        return (name + QLatin1Char(' ') + ingredientId).toLower().contains(QLatin1String("plain water"))
            || ingredientId.compare(QLatin1String("water"), Qt::CaseInsensitive) == 0;
    });
}

void addMoistureModelProblems(RecipeCompositionInsight &insight, const MoistureInputs &inputs,
                              const MoistureResult &result, double eggLiquidPerEgg_ml)
{
    const double moisture = insight.finishedMoisturePct;
    const double yield = insight.finishedYieldFactor;

    // Stays −1 when the result is invalid or either mass is negative, so a missing mass does not
    // turn into a false loss.
    const double loss = result.valid && result.wetDoughMass >= 0.0 && result.finalMass >= 0.0
        ? result.wetDoughMass - result.finalMass
        : -1.0;
    // Relates the loss to a kilogram of dry matter so batches of different size compare: 1200 g
    // wet and 800 g final with 800 g dry matter lose 400 g, or 500 g per kg.
    const double lossPerKg = result.valid && inputs.dryMatter > kTiny && loss >= 0.0
        ? loss * 1000.0 / inputs.dryMatter
        : -1.0;
    insight.dryingLossGrams = loss;
    insight.dryingLossPerKgDry = lossPerKg;

    // Also needs a known moisture. A yield of exactly 0.95 is not reported.
    if (yield >= 0.0 && moisture >= 0.0 && yield > 0.95)
        addFinishedBaitProblem(insight, QStringLiteral("excess_internal_water"),
                               RecipeInsightsText::tr("High finished yield keeps most wet-dough mass in the finished "
                                                      "bait (moisture-retention factor — not the same as added free "
                                                      "water)."));
    // The lower test keeps the −1 for "not known" from passing as a very small loss. 50 g per kg
    // is reported, 60 g is not.
    if (lossPerKg >= 0.0 && lossPerKg < 60.0)
        addFinishedBaitProblem(insight, QStringLiteral("low_drying_loss"),
                               RecipeInsightsText::tr("Low predicted drying loss — little mass leaves during air "
                                                      "drying (separate from finished yield and residual moisture)."));

    double eggLiquidPerKg = -1.0;
    if (inputs.dryMatter > kTiny) {
        eggLiquidPerKg = inputs.eggLiquid * 1000.0 / inputs.dryMatter;
        // The limit is a number of eggs times the volume of one egg. Without the first test, an
        // egg volume of zero would make the limit zero and report the smallest amount of egg
        // liquid.
        if (eggLiquidPerEgg_ml > kTiny && eggLiquidPerKg > kEggOverloadEggsPerKg * eggLiquidPerEgg_ml)
            addFinishedBaitProblem(insight, QStringLiteral("egg_overload"),
                                   RecipeInsightsText::tr("High egg content → may cause overly dense or rubbery bait"));
    }

    double waterRatio = -1.0;
    // Uses the water's share of the final mass, not the stored moisture percentage: 270 g water in
    // 1100 g is 0.245, above the 0.23 limit. The yield limit lies just under the one for
    // excess_internal_water, so a yield of 0.96 can raise both problems.
    if (result.valid && result.finalMass > kTiny && result.finalWaterMass >= 0.0) {
        waterRatio = result.finalWaterMass / result.finalMass;
        if (waterRatio > 0.23 && yield >= 0.0 && yield > 0.94)
            addFinishedBaitProblem(insight, QStringLiteral("weak_structure_balance"),
                                   RecipeInsightsText::tr("High water ratio with high yield → structure may be too "
                                                          "weak"));
    }

    // Unknown figures print as −1. The eggLiquidMlTotal field carries the egg liquid per kilogram
    // of dry matter calculated above.
    if (lcAnalysisFinishedProblemsExt().isDebugEnabled())
        qCDebug(lcAnalysisFinishedProblemsExt).noquote().nospace()
            << "[FINISHED_PROBLEMS_EXT]" << " yield=" << (yield < 0.0 ? -1.0 : yield) << " dryingLoss=" << loss
            << " waterRatio=" << waterRatio << " eggLiquidMlTotal=" << eggLiquidPerKg
            << " finishedProblems=" << insight.finishedBaitProblemKeys.join(QLatin1Char(','));
}

void finishedBaitProblems(RecipeCompositionInsight &insight, const Recipe &recipe,
                          const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config)
{
    finishedBaitProblems(insight, recipe, inventoryRows, config, finishedBaitMoisture(recipe, inventoryRows, config));
}

void finishedBaitProblems(RecipeCompositionInsight &insight, const Recipe &recipe,
                          const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config,
                          const FinishedBaitMoisture &moisture)
{
    // Both lists are cleared together to keep them parallel, and a second run then replaces the
    // problems instead of adding to them.
    insight.finishedBaitProblemKeys.clear();
    insight.finishedBaitProblemTexts.clear();

    const double moisturePct = insight.finishedMoisturePct;
    if (moisturePct >= 0.0) {
        // From 12 to 28 inclusive nothing is reported.
        if (moisturePct > 28.0)
            addFinishedBaitProblem(insight, QStringLiteral("moisture_too_high"),
                                   RecipeInsightsText::tr("Finished bait moisture is too high."));
        else if (moisturePct < 12.0)
            addFinishedBaitProblem(insight, QStringLiteral("too_dry"),
                                   RecipeInsightsText::tr("Finished bait moisture is too low."));
    }
    const double yield = insight.finishedYieldFactor;
    // A negative yield means not known and would otherwise count as low; the protein check below
    // is guarded the same way.
    if (yield >= 0.0 && yield < 0.7)
        addFinishedBaitProblem(insight, QStringLiteral("poor_yield"),
                               RecipeInsightsText::tr("Finished-bait yield factor is low."));
    const double protein = insight.finishedProteinPct;
    if (protein >= 0.0 && protein < 20.0)
        addFinishedBaitProblem(insight, QStringLiteral("low_finished_protein"),
                               RecipeInsightsText::tr("Finished-bait protein is low."));
    // Lists only the problems found so far; those from addMoistureModelProblems() appear in its
    // own trace.
    if (lcAnalysisFinishedProblems().isDebugEnabled())
        qCDebug(lcAnalysisFinishedProblems).noquote().nospace()
            << "[FINISHED_PROBLEMS] " << insight.finishedBaitProblemKeys.join(QLatin1Char(','));

    const MoistureInputs &inputs = moisture.inputs;

    // The order of filling is the order shown: extra water, fresh eggs, liquids with a stated
    // composition, then plain water lines.
    insight.finishedWaterSources.clear();
    insight.finishedProfileTags.clear();
    QStringList &sources = insight.finishedWaterSources;
    if (inputs.extraWater > kTiny)
        sources << RecipeInsightsText::tr("Extra water");
    if (inputs.eggWater > kTiny)
        sources << RecipeInsightsText::tr("Fresh eggs");
    const QList<LiquidCompositionRow> rows
        = MoistureModel::liquidCompositionRows(recipe, settingsFor(config), inventoryRows, config.catalog);
    for (const LiquidCompositionRow &row : rows) {
        // Only liquids whose own composition states their water are named here;
        // plain water lines follow by name below.
        if (!row.usesComposition || !(MoistureModel::lineWaterGrams(row) > kTiny))
            continue;
        const QString name = lineName(row.id, row.name, config);
        // Compares the shown names, so two lines that resolve to the same name appear once.
        if (!name.isEmpty() && !sources.contains(name))
            sources << name;
    }
    for (const RecipeLine &line : recipe.items) {
        // Written as a negated "greater than" so that a NaN amount is skipped too.
        if (!(line.gramsPerKg > kTiny) || !isRecipeWaterLine(line.name, line.ingredientId))
            continue;
        // A line can be recognised by its id alone, so one without a name gets a general label
        // instead of an empty entry.
        const QString name = line.name.trimmed().isEmpty() ? RecipeInsightsText::tr("Recipe water")
                                                           : lineName(line.ingredientId, line.name, config);
        if (!sources.contains(name))
            sources << name;
    }

    for (const RecipeLine &line : recipe.items) {
        // Limits the tags to liquid and flavour lines; a dry ingredient with glycerin in its name
        // is not tagged.
        if (line.type != RecipeLineType::Liquid && line.type != RecipeLineType::Flavour)
            continue;
        if (!isHumectantOrSolvent((line.name + QLatin1Char(' ') + line.ingredientId).toLower()))
            continue;
        const QString name = lineName(line.ingredientId, line.name, config);
        if (!name.isEmpty() && !insight.finishedProfileTags.contains(name))
            insight.finishedProfileTags << name;
    }
    // Added without a condition after the humectants and solvents, so the tag list ends with it
    // and is not empty.
    insight.finishedProfileTags << RecipeInsightsText::tr("Air-dried profile");

    // Must follow the clearing of the problem lists above, since it appends to them. The volume
    // per egg comes from the same settings as the liquid rows.
    addMoistureModelProblems(insight, inputs, moisture.result, settingsFor(config).effectiveEggLiquidMl());
}

} // namespace RecipeInsightsService
