#pragma once

#include "presentation/metricexplanations/AnalysisLedgers.h"
#include "presentation/metricexplanations/BindingMechanismAttribution.h"
#include "presentation/metricexplanations/MetricExplanationRecords.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeCompositionInsight;
struct RecipeLine;

/**
 * The effect column of the recipes tab: for the selected metric, what each
 * recipe line does to it. Every cell is property-scoped and says what it cannot
 * attribute instead of inventing a number. Stateless; runs on the caller's thread.
 */
namespace MetricExplanation {

/**
 * One cell per distinct ingredient key of the recipe's lines (a later line
 * replaces an earlier one of the same key). `ledgers` may be invalid,
 * `catalog` null; `catalogRows` feed only the fat decomposition. A metric
 * outside 0..8 gives "No relevant effect" for every line. A line whose catalog
 * ingredient is kept out of bulk nutrition (bulk nutrition weight 0, e.g. salt)
 * is never credited with digestibility or the nutrition stage. Ingredients are
 * named in `language`.
 */
IngredientEffectMap explainIngredients(DiagnosisMetric metric, const RecipeCompositionInsight &insight,
                                       const AnalysisLedgers &ledgers, const Recipe &recipe,
                                       const QList<InventoryIngredientRow> &catalogRows,
                                       const QList<Ingredient> *catalog, const DisplayLanguage &language);

/**
 * `explainIngredients` over an attribution profile already taken from the
 * insight, for callers that hold one.
 */
IngredientEffectMap explainIngredients(DiagnosisMetric metric, const FunctionalBindingAttributionProfile &profile,
                                       const AnalysisLedgers &ledgers, const Recipe &recipe,
                                       const QList<InventoryIngredientRow> &catalogRows,
                                       const QList<Ingredient> *catalog, const DisplayLanguage &language);

/**
 * Whether the line looks like an oil or fat: "oil" as a word in its name or
 * key; for a liquid line also "fat" as a word.
 */
bool looksLikeOilOrFat(const RecipeLine &line, const QString &key);

/**
 * Sums the profile's attributions of `key` (any letter case) per mechanism,
 * keeping the first non-empty rule id; only mechanisms in `mechanisms` count
 * unless it is empty. Leaves both maps empty when the profile is not present.
 */
void collectMechanismTotals(const FunctionalBindingAttributionProfile &profile, const QString &key,
                            const QSet<QString> &mechanisms, MechanismTotals &totals, MechanismRuleIds &ruleIds);

/**
 * The grade of a line's fat (grams per kilogram of dry mix) and its optional
 * share of the decomposed fat: 3 for a share of at least 0.12 or at least 8 g,
 * 2 for a share of at least 0.05 or at least 3 g, else 1.
 */
InfluenceLevel fatIncreaseLevel(double fatGrams, std::optional<double> share);

/** The sum of all mechanism totals. */
double sumMechanismTotals(const MechanismTotals &totals);

/**
 * The Overall cell from a line's effect list and detail paragraphs: the first
 * three effects with a level above 0 and their marks, the cell's level the
 * highest among those three; "No relevant effect" when nothing remains.
 */
void overallEffectCell(IngredientEffectCell &cell, const QString &displayName, const QList<OverallEffect> &effects,
                       const QStringList &detailLines);

} // namespace MetricExplanation
