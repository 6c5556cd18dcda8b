#pragma once

#include "core/DisplayLanguage.h"
#include "presentation/metricexplanations/AnalysisLedgers.h"
#include "presentation/metricexplanations/FunctionalBindingAttribution.h"
#include "presentation/metricexplanations/MetricExplanationRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;
struct Recipe;
struct RecipeLine;

/**
 * Why one ingredient moves Digestibility Index, Fat & Oil Load, Solubility and
 * Leakage: ordered keyword rules over its key and display name, the first
 * matching rule giving one sentence. Also the soluble/mobile test and rows, and
 * the short Overall summary of a recipe line. Stateless.
 */
namespace MetricExplanation {

/** Whether the line's ingredient counts as soluble/mobile material (`key` is its ingredient key). */
bool isSolubleMobileIngredient(const RecipeLine &line, const QString &key);

/**
 * Why the ingredient contributes to the Digestibility Index, quoting the
 * recipe's summed amount for the key, else the line's amount (`line` may be
 * null), else "0.0 g".
 */
QString digestibilityRules(const QString &key, const QString &displayName, const Recipe &recipe,
                           const RecipeLine *line);

/**
 * Why the ingredient contributes to Fat & Oil Load; with a line and fat grams
 * above 1e-6 also "About N g fat from <amount>." (`line` may be null).
 */
QString fatOilRules(const QString &key, const QString &displayName, double fatGrams, const RecipeLine *line);

/** Why the ingredient raises Solubility or Leakage (worded for `metric`), quoting `amountText`. */
QString solubleReleaseRules(const QString &key, const QString &displayName, const QString &amountText,
                            DiagnosisMetric metric);

/**
 * The soluble/mobile contributors of the recipe, one row per canonical
 * ingredient with its summed amount, largest first, at most `maxRows`.
 * `catalog` may be null.
 */
QList<MetricExplanationRow> solubleContributorRows(const Recipe &recipe, const QList<Ingredient> *catalog,
                                                   DiagnosisMetric metric, int maxRows,
                                                   const DisplayLanguage &language);

/**
 * Appends the line's strongest effects (binding mechanisms, digestibility,
 * fat & oil, release; never growing `effects` past three by its own appends)
 * and their explanations. Does nothing when a list is null.
 */
void overallLineEffects(const QString &key, const QString &displayName,
                        const FunctionalBindingAttributionProfile &profile, const AnalysisLedgers &ledgers,
                        const RecipeLine &line, QList<OverallEffect> *effects, QStringList *detailLines);

} // namespace MetricExplanation
