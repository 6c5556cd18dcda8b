/*
 * Sets the analyses of two recipe versions side by side as judged rows and renders them as an HTML
 * table. `compute` turns both snapshots into recipes, picks and scales the figures, and hands each
 * pair to `appendRow`, directly or through `appendEggRow`, which decides whether the row counts as
 * changed. `summaryLine` and the final state read those flags, so they must run after the last row
 * is appended. Nothing is kept between calls: the functions pass one `InsightDeltaResult` along,
 * and `tableHtml` only reads it.
 */
#include "compare/RecipeInsightDeltaTable.h"

#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/metrics/RecipeFigures.h"
#include "analysis/metrics/ScorePresentation.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/water/HydrationModel.h"
#include "compare/RecipeComparisonEngine.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/CurrencyFormat.h"
#include "core/Recipe.h"
#include "core/RecipeVersionSnapshot.h"
#include "inventory/VersionCost.h"
#include "optimizer/BaseOptimizer.h"
#include "presentation/insighttexts/RecipeInsightDelta.h"
#include "production/EggSystemTexts.h"

#include <algorithm>
#include <cmath>

namespace {

// Amounts and scales at or below this count as absent, so a rounding residue neither makes a
// figure look recorded nor serves as a divisor.
constexpr double kPresent = 1e-9;

/** Not applicable: a summary part that was not recorded. */
bool notRecorded(EggDataSource source)
{
    return source == EggDataSource::NotRecorded;
}

// One sign of an egg source is enough: a recorded data source, one of the ingredient flags or an
// effective mode other than `None`. `appendEggSystemRows` uses the answer to tell a real zero from
// a missing figure: with a known egg system, an unused egg ingredient shows 0 instead of "Not
// recorded".
bool hasEggSystem(const EggPreparationSummary &egg)
{
    return !notRecorded(egg.eggDataSource) || egg.hasFreshEggs || egg.hasWholeEggPowder || egg.hasEggCompound
           || egg.hasAlbumin || egg.eggSourceEffectiveMode != EggSourceMode::None;
}

// Keeps a recorded 0 apart from no record at all; `appendEggRow` shows the first as a number and
// the second as "Not recorded".
std::optional<double> recordedIf(bool recorded, double value)
{
    return recorded ? std::optional<double>(value) : std::nullopt;
}

// Brings a batch amount down to one kilogram: 300 ml at scale 2 gives 150. A zero, tiny or
// negative scale leaves the value as it is, which avoids dividing by zero.
double perKg(double value, double scaleKg)
{
    return scaleKg > kPresent ? value / scaleKg : value;
}

/** The title attribute is single-quoted, so apostrophes are escaped as well. */
QString attributeEscaped(const QString &text)
{
    // The apostrophe is replaced after the HTML escaping; the other way round, the ampersand of
    // "&#39;" would itself be escaped and the tooltip would show the entity as text.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// Chooses what a value cell shows. A given text wins over the number, so a missing egg figure,
// stored as 0, reads "Not recorded" and not "0". Currency follows the settings' symbol and
// precision and ignores the row's `decimals`; other units use them. The result is not escaped
// here; `tableHtml` does that.
QString valueCell(const InsightDeltaRow &row, double value, const QString &text, const AppSettings &settings)
{
    if (!text.isEmpty())
        return text;
    if (row.unitCode == QLatin1String("currency"))
        return formatCurrencyAmount(value, settings.currency, settings.precision);
    return RecipeInsightDelta::formatValue(value, row.decimals, row.unitCode);
}

} // namespace

// The scale is told from the size of the value alone: 0.8 becomes 80 and 1.5 becomes 150, while
// 1.6 and 62 stay as they are. Negative values pass unchanged too.
double RecipeInsightDeltaTable::percentScaled(double value)
{
    return value >= 0.0 && value <= 1.5 ? value * 100.0 : value;
}

// The common end of every row. It stores the figures, corrects a judgement that the displayed
// difference does not support, and then sets `changed`, which `summaryLine` and the result's state
// rely on. The correction has to come before the flag, because the flag reads the corrected
// outcome.
void RecipeInsightDeltaTable::appendRow(InsightDeltaResult &result, const QString &key, const QString &label,
                                        double valueA, double valueB, const QString &unit, int decimals,
                                        const MetricComparison &comparison, const QString &textA,
                                        const QString &textB, const QString &deltaText)
{
    InsightDeltaRow row;
    row.rowKey = key;
    row.label = label;
    row.valueA = valueA;
    row.valueB = valueB;
    row.difference = valueB - valueA;
    row.unitCode = unit;
    row.decimals = decimals;
    row.textA = textA;
    row.textB = textB;
    row.textDelta = deltaText;
    row.comparison = comparison;
    // A difference the row shows as zero ("+0" at its decimals) is no change, and
    // no change is never better or worse: the judgement follows what is shown.
    const bool numeric = unit != QLatin1String("currency") && unit != QLatin1String("text");
    // The limit is half of the last shown digit: 0.5 at no decimals, 0.05 at one, 0.005 at two. A
    // difference of 0.4 in a row without decimals therefore counts as zero. Negative `decimals`
    // are treated as 0. A row with its own difference text is left out, since its number is not
    // what the reader sees.
    const bool shownAsZero =
        numeric && deltaText.isEmpty() && std::abs(row.difference) < 0.5 * std::pow(10.0, -std::max(decimals, 0));
    // Only Better and Worse are taken back; informational and other outcomes keep their label and
    // explanation. `row.comparison` is the row's own copy, so the caller's object is untouched.
    if (shownAsZero
        && (row.comparison.outcome == MetricComparisonOutcome::Better
            || row.comparison.outcome == MetricComparisonOutcome::Worse)) {
        row.comparison.outcome = MetricComparisonOutcome::Equivalent;
        row.comparison.outcomeLabel = MetricComparison::outcomeText(MetricComparisonOutcome::Equivalent);
        row.comparison.explanation = MetricComparison::tr("Values are equivalent within display precision.");
    }
    // Two equal display texts, or a judgement that finds the values equivalent, are no change:
    // identical versions must read as very similar.
    // A judged cost stays informational; within its 0.005 band it reads "Equivalent" too.
    const bool equivalentCost = row.comparison.outcome == MetricComparisonOutcome::Informational
                                && row.comparison.delta && std::abs(*row.comparison.delta) <= 0.005;
    const bool judgedApart = row.comparison.comparable
                             && row.comparison.outcome != MetricComparisonOutcome::Equivalent && !equivalentCost;
    // Three independent ways to count as changed: a visible difference of at least 0.05, a
    // judgement that sets the sides apart, or unequal texts. The last one catches rows whose
    // numbers say nothing, such as the egg source row with 0 on both sides, or an egg row where
    // one side reads "Not recorded".
    row.changed = (std::abs(row.difference) >= 0.05 && !shownAsZero) || judgedApart || textA != textB;
    result.rows.append(row);
}

// A missing side enters the row as 0 for the arithmetic, while the comparison still gets the empty
// optional. With 12 against nothing the stored difference is -12, but the table shows "—", and the
// unequal texts mark the row as changed. With both sides missing, texts and numbers agree and the
// row stays unchanged.
void RecipeInsightDeltaTable::appendEggRow(InsightDeltaResult &result, const QString &key, const QString &label,
                                           std::optional<double> valueA, std::optional<double> valueB,
                                           const QString &unit, int decimals, const QString &eggNote)
{
    const QString missing = tr("Not recorded");
    const bool both = valueA.has_value() && valueB.has_value();
    appendRow(result, key, label, valueA.value_or(0.0), valueB.value_or(0.0), unit, decimals,
              MetricComparison::informational(key, valueA, valueB, label, eggNote),
              valueA ? QString() : missing, valueB ? QString() : missing,
              both ? QString() : QStringLiteral("\u2014"));
}

// Writes the egg source row first, then the amounts and water figures through `appendEggRow`. They
// are all informational, so different egg systems are never ranked; the shared `note` becomes
// their explanation and says more when the effective modes differ.
void RecipeInsightDeltaTable::appendEggSystemRows(InsightDeltaResult &result, const EggPreparationSummary &eggA,
                                                  const EggPreparationSummary &eggB)
{
    const QString note =
        eggA.eggSourceEffectiveMode != eggB.eggSourceEffectiveMode
            ? tr("The recipes use different physical egg systems. Values are shown for formulation comparison and "
                 "do not represent a quality ranking.")
            : tr("Egg-system values are informational and do not represent a quality ranking.");
    const QString mode = QStringLiteral("egg_source_mode");
    // A row of texts only: both numbers are 0 and the comparison has no values, so the two source
    // labels alone decide whether it counts as changed.
    appendRow(result, mode, tr("Egg source mode"), 0.0, 0.0, QStringLiteral("text"), 0,
              MetricComparison::informational(mode, std::nullopt, std::nullopt, tr("Egg source mode"), note),
              EggSystemTexts::eggSourceLabel(eggA.eggSourceEffectiveMode),
              EggSystemTexts::eggSourceLabel(eggB.eggSourceEffectiveMode), QStringLiteral("\u2014"));

    const bool systemA = hasEggSystem(eggA);
    const bool systemB = hasEggSystem(eggB);
    const QString gramsUnit = QStringLiteral("g/kg");
    const QString waterUnit = QStringLiteral("ml/kg");
    // Pairs each side's value with its own recorded flag, so one recipe can show a number while
    // the other reads "Not recorded" in the same row.
    auto both = [&](const QString &key, const QString &label, bool recA, double a, bool recB, double b,
                    const QString &unit, int decimals) {
        appendEggRow(result, key, label, recordedIf(recA, a), recordedIf(recB, b), unit, decimals, note);
    };
    both(QStringLiteral("fresh_eggs_per_kg"), tr("Fresh eggs per kg"),
         eggA.hasFreshEggs || !notRecorded(eggA.freshEggsSource) || systemA, eggA.freshEggs,
         eggB.hasFreshEggs || !notRecorded(eggB.freshEggsSource) || systemB, eggB.freshEggs, QString(), 2);
    both(QStringLiteral("whole_egg_powder_g_per_kg"), tr("Whole egg powder g/kg"), eggA.hasWholeEggPowder || systemA,
         eggA.wholeEggPowderG, eggB.hasWholeEggPowder || systemB, eggB.wholeEggPowderG, gramsUnit, 1);
    // Depends on the powder flag alone, without the fallback to a known egg system: a recipe
    // without whole egg powder has no equivalent to state, so it reads "Not recorded" here though
    // the powder row above may show 0. The compound equivalent works the same way.
    both(QStringLiteral("wep_egg_equivalent"), tr("WEP egg equivalent"), eggA.hasWholeEggPowder,
         eggA.wepEggEquivalent, eggB.hasWholeEggPowder, eggB.wepEggEquivalent, QString(), 2);
    both(QStringLiteral("egg_compound_g_per_kg"), tr("Egg Compound g/kg"), eggA.hasEggCompound || systemA,
         eggA.eggCompoundG, eggB.hasEggCompound || systemB, eggB.eggCompoundG, gramsUnit, 1);
    both(QStringLiteral("egg_compound_equivalent"), tr("Egg Compound equivalent"), eggA.hasEggCompound,
         eggA.eggCompoundEquivalent, eggB.hasEggCompound, eggB.eggCompoundEquivalent, QString(), 2);
    both(QStringLiteral("albumin_g_per_kg"), tr("Albumin g/kg"), eggA.hasAlbumin || systemA, eggA.albuminG,
         eggB.hasAlbumin || systemB, eggB.albuminG, gramsUnit, 1);
    // Appears only when at least one side has yolk powder; the side without it then reads "Not
    // recorded" and not 0.
    if (eggA.hasYolkPowder || eggB.hasYolkPowder) {
        both(QStringLiteral("yolk_powder_g_per_kg"), tr("Yolk powder g/kg"), eggA.hasYolkPowder, eggA.yolkPowderG,
             eggB.hasYolkPowder, eggB.yolkPowderG, gramsUnit, 1);
    }
    // The planned water is used as stored, already per kilogram, whereas the recommendation
    // figures below are batch amounts and go through `perKg`.
    both(QStringLiteral("actual_extra_water_ml_per_kg"), tr("Actual extra water ml/kg"),
         systemA || eggA.plannedExtraWaterMlPerKg > kPresent, eggA.plannedExtraWaterMlPerKg,
         systemB || eggB.plannedExtraWaterMlPerKg > kPresent, eggB.plannedExtraWaterMlPerKg, waterUnit, 0);
    const auto recommended = [](const EggPreparationSummary &egg) {
        return egg.recommendedWepWaterMl > kPresent || !notRecorded(egg.recommendationSource);
    };
    both(QStringLiteral("recommended_wep_water_ml_per_kg"), tr("Recommended WEP water ml/kg"), recommended(eggA),
         perKg(eggA.recommendedWepWaterMl, eggA.batchScale), recommended(eggB),
         perKg(eggB.recommendedWepWaterMl, eggB.batchScale), waterUnit, 0);
    // One signed figure for both cases: what is still left of the recommendation is positive,
    // water beyond it negative. An excess of 30 ml at batch scale 2 gives -15 ml/kg.
    const auto remaining = [](const EggPreparationSummary &egg) {
        return perKg(egg.aboveRecommendation ? -egg.excessWaterMl : egg.remainingRecommendationMl, egg.batchScale);
    };
    // A remainder makes sense only against a recommendation, so the row needs a recommended amount
    // or a recorded source for it; otherwise its 0 would read as "recommendation exactly used up".
    const auto remainingRecorded = [](const EggPreparationSummary &egg) {
        return !(egg.recommendedWepWaterMl < kPresent && notRecorded(egg.recommendationSource));
    };
    both(QStringLiteral("remaining_recommendation_ml_per_kg"), tr("Remaining recommendation ml/kg"),
         remainingRecorded(eggA), remaining(eggA), remainingRecorded(eggB), remaining(eggB), waterUnit, 0);
    // Albumin and yolk powder do not count here: a recipe with only these and a total of 0 reads
    // "Not recorded".
    const auto totalRecorded = [](const EggPreparationSummary &egg) {
        return egg.totalWholeEggEquivalent > kPresent || egg.hasFreshEggs || egg.hasWholeEggPowder
               || egg.hasEggCompound;
    };
    both(QStringLiteral("total_whole_egg_equivalent"), tr("Total whole-egg equivalent"), totalRecorded(eggA),
         eggA.totalWholeEggEquivalent, totalRecorded(eggB), eggB.totalWholeEggEquivalent, QString(), 2);
}

// Makes one sentence for the improved and one for the worsened rows, then adds explanations as
// notes. Unchanged rows are passed over, so a judgement that `appendRow` reduced to Equivalent
// leaves no trace in the text.
void RecipeInsightDeltaTable::summaryLine(InsightDeltaResult &result)
{
    QStringList improved;
    QStringList worsened;
    QStringList candidates;
    for (const InsightDeltaRow &row : std::as_const(result.rows)) {
        if (!row.changed)
            continue;
        const MetricComparison &c = row.comparison;
        // Explanations are collected before the `comparable` check below, so a row that could not
        // be judged, for instance because the recipe types differ, can still explain itself in the
        // notes.
        switch (c.reason) {
        case MetricComparisonReason::HigherDataConfidence:
        case MetricComparisonReason::LowerCost:
        case MetricComparisonReason::HigherCost:
        case MetricComparisonReason::DifferentRecipeTypes:
            if (!c.explanation.isEmpty())
                candidates.append(c.explanation);
            break;
        default:
            break;
        }
        if (!c.comparable)
            continue;
        // Named as the table names them: lowering the case wrote German nouns in small letters
        // ("verbessert lockwirkung") and acronyms as words.
        if (c.outcome == MetricComparisonOutcome::Better)
            improved.append(row.label);
        else if (c.outcome == MetricComparisonOutcome::Worse)
            worsened.append(row.label);
    }
    // "A, B and C": at most three, the last two joined by the language's "and".
    const auto listed = [](const QStringList &names) {
        // Further names are dropped without a sign: four improved rows A to D give "A, B and C".
        // Row order thus decides which are named, and `compute` puts the score first.
        const QStringList shown = names.mid(0, 3);
        if (shown.size() < 2)
            return shown.join(QString());
        return shown.mid(0, shown.size() - 1).join(QStringLiteral(", ")) + tr(" and ") + shown.last();
    };
    if (!improved.isEmpty())
        result.summaryLines.append(tr("Recipe B improves %1.").arg(listed(improved)));
    if (!worsened.isEmpty())
        result.summaryLines.append(tr("Recipe B worsens %1.").arg(listed(worsened)));
    // Several rows can carry the same explanation; the check keeps each text once and also leaves
    // out one that is already a summary line.
    for (const QString &note : std::as_const(candidates)) {
        if (!result.summaryLines.contains(note) && !result.notes.contains(note))
            result.notes.append(note);
    }
}

InsightDeltaResult RecipeInsightDeltaTable::compute(const RecipeCompositionInsight &insightA,
                                                    const RecipeCompositionInsight &insightB,
                                                    const RecipeVersionSnapshot &entryA,
                                                    const RecipeVersionSnapshot &entryB,
                                                    const QList<InventoryIngredientRow> &inventoryRows,
                                                    const AppSettings &settings, const QList<Ingredient> *catalog)
{
    // Costs both versions with the same stock rows and egg price, then leaves the rest to the
    // overload below, so both entry points give the same rows.
    return compute(insightA, insightB, entryA, entryB, versionCost(entryA, inventoryRows, settings.eggCostPerUnit),
                   versionCost(entryB, inventoryRows, settings.eggCostPerUnit), inventoryRows, settings, catalog);
}

InsightDeltaResult RecipeInsightDeltaTable::compute(const RecipeCompositionInsight &insightA,
                                                    const RecipeCompositionInsight &insightB,
                                                    const RecipeVersionSnapshot &entryA,
                                                    const RecipeVersionSnapshot &entryB, const VersionCost &costA,
                                                    const VersionCost &costB,
                                                    const QList<InventoryIngredientRow> &inventoryRows,
                                                    const AppSettings &settings, const QList<Ingredient> *catalog)
{
    InsightDeltaResult result;
    // An unavailable result carries no rows, summary or notes. The lines are checked again after
    // the conversion, since the figures below are read from the recipes and not from the
    // snapshots.
    if (entryA.items.isEmpty() || entryB.items.isEmpty()) {
        result.state = InsightDeltaState::Unavailable;
        return result;
    }
    const Recipe recipeA = recipeFromSnapshotEntry(entryA);
    const Recipe recipeB = recipeFromSnapshotEntry(entryB);
    if (recipeA.items.isEmpty() || recipeB.items.isEmpty()) {
        result.state = InsightDeltaState::Unavailable;
        return result;
    }
    const BaitType typeA = recipeA.baitType;
    const BaitType typeB = recipeB.baitType;

    // The label follows A's bait type alone, while each score is selected by its own recipe's
    // type. For a popup against a boilie the row is called "Performance score"; the comparison
    // receives both types to judge such a pair.
    const QString scoreLabel = typeA == BaitType::Popup    ? tr("Performance score")
                               : typeA == BaitType::Wafter ? tr("Balance score")
                                                           : tr("Recipe Quality Score");
    const double scoreA = BaseOptimizer::selectDisplayScore(insightA, recipeA.baitType);
    const double scoreB = BaseOptimizer::selectDisplayScore(insightB, recipeB.baitType);
    // A boilie's quality index is shown calibrated, as the recipes tab and the insights show it: one
    // recipe, one quality score. The judgement reads the index, which it calibrates itself.
    const auto shown = [](double score, BaitType type) {
        return type == BaitType::Boilie ? ScorePresentation::calibratedQualityScore(score) : score;
    };
    appendRow(result, QStringLiteral("display_score"), scoreLabel, shown(scoreA, typeA), shown(scoreB, typeB),
              QString(), 1, MetricComparison::compareDisplayScore(scoreA, scoreB, typeA, typeB, true, true));

    // A structure score of 0 or less counts as not available, and the binding score stands in for
    // it on the percent scale: a binding of 0.62 gives 62. Each side decides for itself.
    const auto structureOf = [](const RecipeCompositionInsight &insight) {
        return insight.structureScore > 0.0 ? insight.structureScore : percentScaled(insight.bindingScore);
    };
    const double structureA = structureOf(insightA);
    const double structureB = structureOf(insightB);
    appendRow(result, QStringLiteral("structure"), tr("Structure"), structureA, structureB, QString(), 0,
              MetricComparison::informational(QStringLiteral("structure"), structureA, structureB, tr("Structure"),
                                              tr("Structure difference is informational; higher structure is not "
                                                 "treated as universally better.")));

    // The carp attraction the Recipes diagnosis and the Insights card show, on their 0..100 display
    // scale and under their name. The analysis's own attraction score is a part of the quality index,
    // not this figure: shown here as "Attraction" it read as a different verdict on the same property.
    // The judgement gets the fishing scores themselves and bands them as the Insights card does.
    const double fishingA = FishingPerformanceEngine::fishingScore(insightA, recipeA);
    const double fishingB = FishingPerformanceEngine::fishingScore(insightB, recipeB);
    appendRow(result, QStringLiteral("carp_attraction"), tr("Carp Attraction"),
              CarpAttractionDisplay::score100(fishingA), CarpAttractionDisplay::score100(fishingB), QString(), 0,
              MetricComparison::compareCarpAttraction(fishingA, fishingB, true, true));

    // The cells get the scaled figures, the judgement the analysis's own leakage scores.
    appendRow(result, QStringLiteral("leakage"), tr("Leakage"), percentScaled(insightA.leakageScore),
              percentScaled(insightB.leakageScore), QString(), 0,
              MetricComparison::compareLeakage(insightA.leakageScore, insightB.leakageScore, typeA, typeB, true,
                                               true));

    const double digestA = percentScaled(insightA.digestibilityScore);
    const double digestB = percentScaled(insightB.digestibilityScore);
    appendRow(result, QStringLiteral("digestibility"), tr("Digestibility"), digestA, digestB, QString(), 0,
              MetricComparison::informational(QStringLiteral("digestibility"), digestA, digestB,
                                              tr("Digestibility"), QString()));

    // The rolling hydration the recipes tab and the batch plan show and judge the dough by, under their
    // name: the totals' hydration (every gram of liquid) under the same word read as a second figure.
    const double hydrationA =
        RecipeMath::doughWorkability(recipeA, settings, inventoryRows, catalog, typeA).state.effectiveHydrationPct;
    const double hydrationB =
        RecipeMath::doughWorkability(recipeB, settings, inventoryRows, catalog, typeB).state.effectiveHydrationPct;
    appendRow(result, QStringLiteral("hydration"), tr("Rolling hydration"), hydrationA, hydrationB,
              QStringLiteral("pp"), 1,
              MetricComparison::informational(QStringLiteral("hydration"), hydrationA, hydrationB,
                                              tr("Rolling hydration"), QString()));

    // With one cost incomplete the row is left out altogether, because a partial sum would look
    // like a cheaper recipe. The note on prices further down has the same condition, so row and
    // note appear together.
    if (costA.complete && costB.complete) {
        appendRow(result, QStringLiteral("cost_per_kg"), tr("Cost / kg"), costA.totalCost, costB.totalCost,
                  QStringLiteral("currency"), 2,
                  MetricComparison::compareCostPerKg(costA.totalCost, costB.totalCost, true));
    }

    // Both summaries are made at the same scale of 1.0, which keeps their amounts comparable
    // whatever batch sizes the recipes were used for.
    appendEggSystemRows(result,
                        RecipeMath::eggPreparationForRecipe(recipeA, 1.0, settings, inventoryRows, nullptr),
                        RecipeMath::eggPreparationForRecipe(recipeB, 1.0, settings, inventoryRows, nullptr));
    // Has to follow the last `appendRow`, as later rows would be missing from the sentences. The
    // cost note is added afterwards and so stands below the explanations.
    summaryLine(result);
    if (costA.complete && costB.complete) {
        // A locked version is costed at the prices it was made at, a draft at today's: the row's two
        // figures say which, so a difference of prices is not read as a difference of recipes.
        const QLocale locale;
        result.notes.append(tr("Cost A: %1 / kg %2; cost B: %3 / kg %4.")
                                .arg(formatCurrencyAmount(costA.totalCost, settings.currency, settings.precision),
                                     versionCostPricesText(costA, locale),
                                     formatCurrencyAmount(costB.totalCost, settings.currency, settings.precision),
                                     versionCostPricesText(costB, locale)));
    }
    // One changed row is enough for `Compared`, egg rows included: two recipes with equal scores
    // but different egg sources are not "very similar".
    const bool anyChanged =
        std::any_of(result.rows.cbegin(), result.rows.cend(), [](const InsightDeltaRow &r) { return r.changed; });
    result.state = anyChanged ? InsightDeltaState::Compared : InsightDeltaState::VerySimilar;
    return result;
}

// Without items not even the title is written, so no empty heading appears. Title and items must
// arrive as plain text; markup in them would be shown literally.
void RecipeInsightDeltaTable::appendHtmlList(QString &html, const QString &title, const QStringList &items)
{
    if (items.isEmpty())
        return;
    html += QStringLiteral("<p style='margin:8px 0 2px 0;'><b>%1</b></p>").arg(title.toHtmlEscaped());
    html += QStringLiteral("<ul style='margin:0 0 4px 14px;padding:0;'>");
    for (const QString &item : items)
        html += QStringLiteral("<li style='margin:0 0 1px 0;'>%1</li>").arg(item.toHtmlEscaped());
    html += QStringLiteral("</ul>");
}

QString RecipeInsightDeltaTable::tableHtml(const InsightDeltaResult &result, const AppSettings &settings)
{
    // These two paragraphs are translated together with their markup and returned unescaped, so a
    // translation has to keep the tags intact.
    if (result.state == InsightDeltaState::NoSelection)
        return tr("<p style='margin:0;'>Select two recipes to compare insight deltas.</p>");
    if (result.state == InsightDeltaState::Unavailable)
        return tr("<p style='margin:0;'>Insight delta unavailable for these recipes.</p>");
    QString html = QStringLiteral("<table style='border-collapse:collapse;width:100%;'><tr><td style='padding:1px 4px "
                                  "1px 0;'><b>%1</b></td><td style='padding:1px 4px;text-align:right;'><b>A</b></"
                                  "td><td style='padding:1px 4px;text-align:right;'><b>B</b></td><td "
                                  "style='padding:1px 4px;text-align:right;'><b>\u0394</b></td><td style='padding:1px "
                                  "0 1px 4px;text-align:left;'><b>%2</b></td></tr>")
                       .arg(tr("Metric"), tr("Result"));
    // A difference text set on the row, such as the "—" of a one-sided egg figure, takes
    // precedence; only without one is the stored number formatted.
    for (const InsightDeltaRow &row : result.rows) {
        const QString delta =
            row.textDelta.isEmpty() ? RecipeInsightDelta::formatDelta(row, settings) : row.textDelta;
        // The six texts go into one `arg` call, which fills the places in a single pass. With
        // chained calls, a label or explanation containing something like "%3" would be taken for
        // a place to fill. The explanation becomes the row's tooltip and needs the attribute
        // escaping, the cells only the HTML one.
        html += QStringLiteral("<tr title='%1'><td style='padding:1px 4px 1px 0;'>%2</td><td style='padding:1px "
                               "4px;text-align:right;'>%3</td><td style='padding:1px 4px;text-align:right;'>%4</"
                               "td><td style='padding:1px 4px;text-align:right;'>%5</td><td style='padding:1px 0 1px "
                               "4px;text-align:left;'>%6</td></tr>")
                    .arg(attributeEscaped(row.comparison.explanation), row.label.toHtmlEscaped(),
                         valueCell(row, row.valueA, row.textA, settings).toHtmlEscaped(),
                         valueCell(row, row.valueB, row.textB, settings).toHtmlEscaped(), delta.toHtmlEscaped(),
                         MetricComparison::outcomeLabelOf(row.comparison).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    // Summary sentences and notes share one list, the sentences first.
    appendHtmlList(html, tr("Notes"), result.summaryLines + result.notes);
    // The closing line is an addition: a very similar pair still gets its full table, so the
    // reader can see the figures behind the statement.
    if (result.state == InsightDeltaState::VerySimilar)
        html += tr("<p style='margin:8px 0 0 0;'><i>Performance metrics are very similar.</i></p>");
    return html;
}
