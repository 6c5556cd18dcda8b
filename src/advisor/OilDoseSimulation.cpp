/*
 * Estimates how far the Oil Load falls when part of an oily dry ingredient is swapped for a drier
 * base. The caller picks a base with findLowerOilDryBase and passes its id to
 * simulateOilDoseCandidates, which moves each dose on its own copy through applyFixedTotalDryMove,
 * checks the dry mass and analyses the copy. Oil scores become intensities and then band keys, and
 * a candidate reaches the boundary when it leaves the high bands. The input recipe stays
 * untouched; only applyFixedTotalDryMove edits the recipe it is given.
 */
#include "advisor/OilDoseSimulation.h"

#include "advisor/AdviceTargetMatching.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/insights/AdviceStage.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/Recipe.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

const QString kSimulationTag = QStringLiteral("AQR1.OilCandidateSim");

// `normalizedKey` must already be normalised; only `id` is normalised here. Refusing an empty key
// keeps a blank search from matching lines whose id is blank too.
bool sameKey(const QString &id, const QString &normalizedKey)
{
    return !normalizedKey.isEmpty() && normalizeMatchKey(id) == normalizedKey;
}

double percentOf(double part, double whole)
{
    return whole > 1e-9 ? part * 100.0 / whole : 0.0;
}

} // namespace

double oilLoadIntensity(double oilScore)
{
    // A value that is not a number gives no intensity rather than poisoning the bands.
    if (!std::isfinite(oilScore))
        return 0.0;
    // A score of 0.7 gives 10.5, which is in the "High" band; scores above 1 stop at 15.
    return 15.0 * std::clamp(oilScore, 0.0, 1.0);
}

bool isHighOilBand(const QString &bandKey)
{
    return bandKey == QLatin1String("High") || bandKey == QLatin1String("Very High");
}

bool applyFixedTotalDryMove(Recipe &recipe, const QString &from, const QString &to, double grams)
{
    // The negated test also refuses a gram value that is not a number.
    if (!(grams > 1e-9) || to.trimmed().isEmpty())
        return false;
    const QString fromKey = normalizeMatchKey(from);
    const QString fromName = normalizeMatchText(from);
    const QString toKey = normalizeMatchKey(to);
    int source = -1;
    int destination = -1;
    for (int i = 0; i < recipe.items.size(); ++i) {
        const RecipeLine &line = recipe.items.at(i);
        if (!RecipeMath::isDryLine(line))
            continue;
        // The first match wins for both roles. The source may be found by id or by name, the
        // destination by id only, so a line that merely shares the destination's name does not
        // receive the grams.
        if (source < 0
            && (sameKey(line.ingredientId, fromKey)
                || (!fromName.isEmpty() && normalizeMatchText(line.name) == fromName)))
            source = i;
        if (destination < 0 && sameKey(line.ingredientId, toKey))
            destination = i;
    }
    // All refusals come before the first write, which is what leaves the recipe unchanged on
    // false. The small tolerance lets a dose equal to the whole line pass despite rounding; the
    // clamp below then stops the line at 0.
    if (source < 0 || grams > recipe.items.at(source).gramsPerKg + 1e-9)
        return false;
    RecipeLine &sourceLine = recipe.items[source];
    sourceLine.gramsPerKg = std::max(0.0, sourceLine.gramsPerKg - grams);
    if (destination >= 0) {
        recipe.items[destination].gramsPerKg += grams;
    } else {
        // The new line has no catalogue index and uses the id as its name too. Appending can
        // reallocate the list, so `sourceLine` must not be used after it.
        RecipeLine line;
        line.ingredientIndex = -1;
        line.name = to;
        line.type = RecipeLineType::Dry;
        line.gramsPerKg = grams;
        line.ingredientId = to;
        recipe.items.append(line);
    }
    return true;
}

namespace RecipeImprovementAdvisor {

// Each limit belongs to the band above it: 9.5 is already "High". A value that is not a number
// would fail each comparison and end as "Very High", which oilLoadIntensity prevents by returning
// 0 for it.
QString oilIntensityBand(double intensity)
{
    if (intensity < 3.5)
        return QStringLiteral("Very Low");
    if (intensity < 6.0)
        return QStringLiteral("Low");
    if (intensity < 9.5)
        return QStringLiteral("Moderate");
    if (intensity < 12.5)
        return QStringLiteral("High");
    return QStringLiteral("Very High");
}

QString findLowerOilDryBase(const Recipe &recipe)
{
    // The preferred ids form the outer loop, so their order beats the order of the lines: a recipe
    // listing wholemeal flour before semolina still gives semolina. The literals are compared as
    // they stand and must be in the form normalizeMatchKey produces.
    for (const char *preferred : {"semolina", "rice_flour", "wholemeal_flour"}) {
        const QString key = QString::fromLatin1(preferred);
        for (const RecipeLine &line : recipe.items) {
            if (normalizeMatchKey(line.ingredientId) == key)
                return line.ingredientId;
        }
    }
    for (const RecipeLine &line : recipe.items) {
        if (!RecipeMath::isDryLine(line))
            continue;
        const QString text = normalizeMatchText(line.name) + QLatin1Char(' ') + line.ingredientId.toLower();
        // Excludes marine meals from the "meal" test, so "corn meal" qualifies and "krill meal"
        // does not.
        const bool marineMeal = text.contains(QLatin1String("krill")) || text.contains(QLatin1String("fish"));
        if (text.contains(QLatin1String("semolina")) || text.contains(QLatin1String("flour"))
            || (text.contains(QLatin1String("meal")) && !marineMeal))
            return line.ingredientId;
    }
    return QString();
}

double dryGramsForKey(const Recipe &recipe, const QString &key)
{
    const QString wanted = normalizeMatchKey(key);
    double grams = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (RecipeMath::isDryLine(line) && sameKey(line.ingredientId, wanted))
            grams += line.gramsPerKg;
    }
    return grams;
}

QList<OilDoseCandidate> simulateOilDoseCandidates(const Recipe &recipe, const QString &sourceKey,
                                                  const QString &replacementId,
                                                  const RecipeCompositionInsight &baseline,
                                                  const InsightConfig &config,
                                                  const QList<InventoryIngredientRow> &inventoryRows,
                                                  const CompositionEngine &engine)
{
    QList<OilDoseCandidate> result;
    if (sourceKey.trimmed().isEmpty() || replacementId.trimmed().isEmpty())
        return result;
    const double sourceBefore = dryGramsForKey(recipe, sourceKey);
    if (!(sourceBefore > 1e-9))
        return result;
    const double replacementBefore = dryGramsForKey(recipe, replacementId);
    const double dryBefore = RecipeMath::dryGramsOfRecipe(recipe);
    const double baselineIntensity = oilLoadIntensity(baseline.oilScore);
    const QString baselineBand = oilIntensityBand(baselineIntensity);

    // Actual dose → nominal dose; a source of 20 g/kg or less keeps the first step.
    QMap<double, double> doses;
    // Keyed by actual dose, the map sorts the doses and drops repeats. A source of 30 g/kg gives
    // 20 and 30, the latter with nominal dose 40; a source of 15 gives 15 once, with nominal dose
    // 20.
    for (const double nominal : {20.0, 40.0}) {
        const double actual = std::min(sourceBefore, nominal);
        if (actual > 1e-9 && !doses.contains(actual))
            doses.insert(actual, nominal);
    }

    // Only the copies' oil scores are read.
    InsightConfig options = targetMetricTrialOptions(config);
    options.skipPostScore = true;
    options.omitAdvice = true;
    // Adds to the caller's tag instead of replacing it, so the audit still shows where the
    // simulation was started from.
    if (options.auditCallerTag.isEmpty())
        options.auditCallerTag = kSimulationTag;
    else
        options.auditCallerTag += QLatin1Char('|') + kSimulationTag;

    result.reserve(doses.size());
    for (auto it = doses.cbegin(); it != doses.cend(); ++it) {
        OilDoseCandidate candidate;
        candidate.sourceKey = sourceKey;
        candidate.replacementId = replacementId;
        candidate.nominalDose = it.value();
        candidate.actualDose = it.key();
        candidate.sourceGramsBefore = sourceBefore;
        candidate.replacementGramsBefore = replacementBefore;
        candidate.dryTotalBefore = dryBefore;
        candidate.baselineIntensity = baselineIntensity;
        candidate.baselineBand = baselineBand;
        candidate.doseShareOfDry = percentOf(candidate.actualDose, dryBefore);
        candidate.doseShareOfSource = percentOf(candidate.actualDose, sourceBefore);

        Recipe copy = recipe;
        // The dose was limited by the sum over all lines of the source, while the move draws on
        // the first matching line alone. With lines of 10 and 15 g/kg, the 20 g/kg dose is refused
        // and recorded as failed.
        if (!applyFixedTotalDryMove(copy, sourceKey, replacementId, candidate.actualDose)) {
            candidate.failureReason = QStringLiteral("applyFixedTotalDryMove_failed");
            result.append(candidate);
            continue;
        }
        candidate.dryTotalAfter = RecipeMath::dryGramsOfRecipe(copy);
        candidate.sourceGramsAfter = dryGramsForKey(copy, sourceKey);
        candidate.replacementGramsAfter = dryGramsForKey(copy, replacementId);
        // A destination line with a negative amount is clamped in the total, so
        // the move would not keep the dry mass it claims to keep.
        if (std::abs(candidate.dryTotalAfter - dryBefore) > 0.5) {
            // For example, a destination at -10 counts as 0 before the move; 20 g/kg bring it to
            // 10, so the total falls by 10.
            candidate.failureReason = QStringLiteral("mass_mismatch");
            result.append(candidate);
            continue;
        }
        // A changed copy like the dose searches' ones: analysed as a simulation
        // (nothing of the post-score stages or the advice runs either way) and
        // so cached apart from the user's analyses.
        const RecommendationSimulationScope simulation;
        // The scope object above has to stay a named variable: an unnamed temporary would be
        // destroyed at the end of its own statement, before this analysis runs.
        const RecipeCompositionInsight changed =
            engine ? engine(copy, inventoryRows, options)
                   : RecipeInsightsService::analyzeComposition(copy, inventoryRows, options, true);
        candidate.predictedIntensity = oilLoadIntensity(changed.oilScore);
        candidate.intensityChange = candidate.predictedIntensity - baselineIntensity;
        candidate.predictedBand = oilIntensityBand(candidate.predictedIntensity);
        // Going from 10.5 to 9.0 counts, "High" to "Moderate". Going from "Very High" to "High"
        // does not, nor does a drop that starts below the high bands.
        candidate.boundaryReached = isHighOilBand(baselineBand) && !isHighOilBand(candidate.predictedBand);
        // Set only after both checks and the analysis, so a false value tells readers that the
        // predicted fields still hold their defaults.
        candidate.simulationValid = true;
        result.append(candidate);
    }
    return result;
}

} // namespace RecipeImprovementAdvisor
