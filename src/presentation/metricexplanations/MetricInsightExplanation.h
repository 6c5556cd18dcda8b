#pragma once

#include "core/DisplayLanguage.h"
#include "presentation/metricexplanations/AnalysisLedgers.h"
#include "presentation/metricexplanations/MetricExplanationRecords.h"

#include <QList>
#include <QString>

struct ContributionRow;
struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeCompositionInsight;
struct RecipeIngredientKnowledgeEntry;
struct RecipeIngredientKnowledgeView;
struct RecipeLine;

/**
 * The "Why is …?" explanation of one metric for the insights view: which
 * ingredients, score terms, aggregate influences and limits stand behind the
 * value, with an interpretation, an attribution note and functional-knowledge
 * notes on the ingredient rows. A pure function of its inputs; texts in the
 * context "MetricExplanation".
 */
namespace MetricExplanation {

/**
 * The explanation of `metric` (1..8; other values give the title alone).
 * `ledgers` may be invalid (no ledger terms, no Digestibility rows), `catalog`
 * null (no Fat & Oil rows), `catalogRows` empty and `view` null (no knowledge
 * notes). Missing inputs thin the result; nothing fails. Ingredients are named
 * in `language`.
 */
MetricExplanationResult explainMetric(DiagnosisMetric metric, const RecipeCompositionInsight &insight,
                                      const AnalysisLedgers &ledgers, const Recipe &recipe,
                                      const QList<InventoryIngredientRow> &catalogRows,
                                      const QList<Ingredient> *catalog, const RecipeIngredientKnowledgeView *view,
                                      const DisplayLanguage &language);

/**
 * A recipe-level term: Up above 1e-9, Down below -1e-9, graded by
 * `strengthLevel`; below 0.008 in magnitude it is Neutral with level 0.
 * Kind "aggregate" when `aggregate`, else "mechanism".
 */
MetricExplanationRow termRow(const QString &id, const QString &label, double value, bool aggregate,
                             const QString &detail);

/** Appends a Down row of kind "limit" with the given level to `result.limits`. */
void limitRow(MetricExplanationResult &result, const QString &id, const QString &label, const QString &detail,
              InfluenceLevel level);

/**
 * Attaches the first plain-knowledge excerpt of the row's ingredient, in the
 * metric's unit order, that the row's detail does not already say. Only
 * ingredient rows with an id get a note; a null view attaches nothing.
 */
void attachKnowledgeNote(MetricExplanationRow &row, const RecipeIngredientKnowledgeView *view,
                         DiagnosisMetric metric);

/**
 * The first line whose id or name equals the key in any letter case, or whose
 * ingredient key has the key's preferred canonical id; null when none does.
 * The pointer refers into `recipe`.
 */
const RecipeLine *findRecipeLine(const Recipe &recipe, const QString &key);

/**
 * The view's entry for the row's trimmed id: the exact id first, else the
 * first entry with the same preferred canonical id; null for a blank id, a
 * null view or no match. The pointer refers into `view`.
 */
const RecipeIngredientKnowledgeEntry *findKnowledgeEntry(const RecipeIngredientKnowledgeView *view,
                                                         const MetricExplanationRow &row);

/**
 * The share of Structure left to functional density, 0..1: the Structure score
 * (0..100) read as 44 points of Binding, 28 of Hardness, 18 of density, 8 of
 * water absorption and 2.5 of closed matrix (1 − Solubility). Every input
 * fraction is clamped to 0..1 first.
 */
double structureDensityShare(double binding01, double hardness01, double waterAbsorption01, double solubility01,
                             double structureScore);

/**
 * The Fat & Oil contributor rows of a fat decomposition: most fat first, rows
 * of 1e-6 g or less and repeated keys (any letter case) left out, at most
 * `maxRows`. Level 3 from a share of 0.12, 2 from 0.05, else 1.
 */
QList<MetricExplanationRow> fatOilContributorRows(const QList<ContributionRow> &fatRows, const Recipe &recipe,
                                                  const QList<Ingredient> *catalog, int maxRows,
                                                  const DisplayLanguage &language);

} // namespace MetricExplanation
