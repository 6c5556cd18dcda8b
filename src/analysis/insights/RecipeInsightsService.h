#pragma once

#include "analysis/results/CoreScoreTrace.h"
#include "analysis/insights/InsightCache.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/RecipeLine.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct Recipe;

/*
 * The composition analysis of one recipe: the entry every view calls, its
 * insight cache and the per-thread analysis depth. The
 * entry copies the recipe onto the dry kilogram, pins the knowledge snapshot,
 * answers from the cache or scores, and runs the post-score stages. The score
 * trace travels in the returned insight. Runs on any thread.
 */
namespace RecipeInsightsService {

/**
 * The insight of `recipe` (never modified) with `inventoryRows` and `config`.
 * With `useCache` the result is looked up in and stored into the insight
 * cache (inside a recommendation simulation the simulation cache); a result
 * with ingredient hints or whose advice was cancelled is not stored. An empty
 * recipe gives the default insight, never cached. Nothing fails towards the
 * caller: missing knowledge gives defaults.
 */
RecipeCompositionInsight analyzeComposition(const Recipe &recipe,
                                            const QList<InventoryIngredientRow> &inventoryRows,
                                            const InsightConfig &config, bool useCache);

/**
 * The binding, hardness, solubility and leakage scores of `recipe` as
 * `analyzeComposition` gives them, from the boilie core's structure pass: for
 * the advice's changed copies whose searches compare nothing else. No texts,
 * warnings, full dough assessment, hydration demand, quality or performance
 * scores. Cached as `analyzeComposition` caches, under a key of its own. A
 * pop-up or wafter gets its full analysis through the cache; an empty recipe
 * the default insight.
 */
RecipeCompositionInsight analyzeStructureScores(const Recipe &recipe,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                const InsightConfig &config);

/**
 * The scoring stage of the entry for an analysis copy already on the dry
 * kilogram, run with the snapshot pinned: the scorer of the copy's
 * `baitType`. A boilie goes through the boilie core, which fills the
 * insight's score trace (a fresh one when the recipe has no dry mix); a
 * wafter or pop-up goes through its own scorer.
 */
RecipeCompositionInsight scoreComposition(const Recipe &analysisCopy,
                                          const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &config, bool useCache);

/**
 * The post-score stages of a fresh scoring: they run when
 * `config.forcePostScore` is set, or `config.skipPostScore` is clear and no
 * recommendation simulation runs on this thread (a skipped run is counted for
 * the worker audit). The finished-bait values and problems, the amino models,
 * the improvement advice (unless `config.omitAdvice`), the missing functional
 * systems and explainability report, the usage-purpose warnings (emptied and
 * rebuilt), the hook-bait release audit and the removal of low-binding advice
 * a sound hook bait does not need.
 */
void runPostScoreStages(const Recipe &analysisCopy, const QList<InventoryIngredientRow> &inventoryRows,
                        const InsightConfig &config, BaitType baitType, RecipeCompositionInsight &insight);

/**
 * The stages a cache hit runs again on the stored insight: the finished-bait
 * values and problems when the stored insight has none (every input of theirs
 * is in the key, so stored ones stand); behind the post-score gate the
 * usage-purpose warnings for the current options, the amino models and the
 * improvement advice only with ingredient hints (the key holds all their
 * other inputs), the missing knowledge results, the hook-bait release audit
 * when the stored insight has none or ingredient hints are given (its other
 * inputs are in the key), and the removal of low-binding advice.
 */
void refreshCachedInsight(const Recipe &analysisCopy, const QList<InventoryIngredientRow> &inventoryRows,
                          const InsightConfig &config, BaitType baitType, RecipeCompositionInsight &insight);

/**
 * Logs how much the preservation lines would have cost the shown score: one
 * nested analysis of `analysisCopy` without the performance copy and without
 * the cache. Changes nothing; the caller runs it only while its log is on.
 */
void checkPreservationScoreNeutrality(const Recipe &analysisCopy, const InsightConfig &config,
                                      const QList<InventoryIngredientRow> &inventoryRows, BaitType baitType,
                                      const RecipeCompositionInsight &insight);

/**
 * Whether the post-score stages run for `config` on this thread: forced, or
 * neither skipped nor inside a recommendation simulation.
 */
bool postScoreGateOpen(const InsightConfig &config);

/**
 * The analysis lines of `items`: lines of one ingredient merged, legacy ids
 * remapped in the catalog of `prepared` (none without a catalog), the dry mix
 * on the kilogram. A view asks again for the lines it asked for a moment ago
 * (a refresh, a cache hit), so the last few results are remembered per
 * thread. An entry holds the lines it was made from: an owner that edits its
 * list in place then edits a copy of its own and never matches a stale entry.
 *
 * The advice's trials ask for changed copies of lines handed out a moment
 * ago: the same lines in the same order with other grams, perhaps one line
 * added at the end. When those lines make analysis lines that differ from them
 * in grams only, so do the copy's kept lines: the copy's analysis lines are
 * the copy with its added line remapped and the dry mix scaled, unless the
 * added line merges with one of the others; then they are made anew.
 */
QList<RecipeLine> analysisLinesOf(const QList<RecipeLine> &items, const IngredientCatalog *catalog,
                                  const std::shared_ptr<const PreparedCatalog> &prepared);

/**
 * A text naming a recipe's lines for log lines and comparisons: per line
 * "kind|identity|grams" (the kind's stored word; id, else name, trimmed and lower-cased;
 * grams with three decimals), sorted and joined with ";". Empty for a recipe
 * without lines. The cache key holds the lines as values instead.
 */
QString recipeFingerprint(const Recipe &recipe);

/** Per line the lower-cased trimmed name, "_" and the grams with two decimals; sorted, joined with "|". */
QString itemsSignature(const Recipe &recipe);

/**
 * The cache key of an analysis copy (see `InsightCacheKey`): its lines, bait
 * type, mix and egg-source values, mass accounting mode, the egg liquid, the
 * snapshot generation, whether the post-score stages and the advice run on
 * this thread, the advice's deferral switches, optimization profile and the
 * recipe's goal profile (only when the advice runs), the preservation copy
 * option and profile, the score profile and profile weights, the catalog,
 * category map and inventory revisions of `config` (content fingerprints where
 * they are 0; the inventory fingerprint is taken of `inventoryRows`), the
 * interface language and the ingredient names' revision. Recipes that differ
 * only in scale share it once on the dry kilogram.
 */
InsightCacheKey cacheKey(const Recipe &analysisCopy, const InsightConfig &config, BaitType baitType,
                         quint64 snapshotGeneration, const QList<InventoryIngredientRow> &inventoryRows = {});

/** The process-wide insight cache. */
InsightCache &insightCache();

/**
 * The cache of analyses run inside a recommendation simulation (the advice's
 * changed copies of a recipe), apart from `insightCache` so that one advice
 * pass does not push the user's analyses out of it.
 */
InsightCache &simulationInsightCache();

/** The stored insight under `key` (with its score trace), or nothing. */
std::optional<RecipeCompositionInsight> cachedInsight(const InsightCacheKey &key);

/** Stores `insight`, whose score trace is that of the same analysis, under `key`. */
void storeCachedInsight(const InsightCacheKey &key, const RecipeCompositionInsight &insight);

/** Copies of the sections of the score trace an analysis returned with its insight. */
SolubilityTrace lastSolubilityTrace(const RecipeCompositionInsight &insight);
LeakageTrace lastLeakageTrace(const RecipeCompositionInsight &insight);
BindingTrace lastBindingTrace(const RecipeCompositionInsight &insight);
HardnessTrace lastHardnessTrace(const RecipeCompositionInsight &insight);
/** The digestibility record; nothing when the analysis ran no boilie core scoring. */
std::optional<DigestibilityTrace> lastDigestibilityTrace(const RecipeCompositionInsight &insight);

/** Nesting depth of analyses on this thread (0 outside any). */
int analysisDepth();

/** The audit record context of an analysis (caller tag, flags, depth, stack on the GUI thread). */
QJsonObject buildAuditContext(const Recipe &recipe, const InsightConfig &config, bool useCache);

/** `buildAuditContext` with "pfs8": true, for the advice stage. */
QJsonObject buildAdviceAuditContext(const Recipe &recipe, const InsightConfig &config, bool useCache);

/**
 * Removes every "improve.low_binding" advice item when the hook-bait release
 * evidence was evaluated with a breakdown risk of at most 0.05 and a retention
 * of at least 0.5; the other items keep their order.
 */
void suppressLowBindingAdvice(RecipeCompositionInsight &insight);

} // namespace RecipeInsightsService
