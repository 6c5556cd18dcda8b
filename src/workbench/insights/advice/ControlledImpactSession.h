#pragma once

#include "advisor/ControlledImpact.h"
#include "analysis/results/InsightConfig.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>

#include <functional>

/** How one run of the controlled-impact test ended. */
enum class ControlledImpactRunStatus {
    /** The request failed validation; nothing was analysed and the result was reset. */
    Refused,
    /** The change was analysed. */
    Ran,
    /** The same request on the same baseline was answered from the session's cache. */
    FromCache,
    /** An analysis threw; the result was reset. */
    Failed,
};

/** The outcome of `ControlledImpactSession::run`. */
struct ControlledImpactRun
{
    ControlledImpactRunStatus status = ControlledImpactRunStatus::Refused;
    /** The validation of the request (its code and message when refused). */
    ControlledImpactValidation validation;
    /** The cache key of a single-change request; empty for a step series or a refused request. */
    QString cacheKey;
};

/**
 * What the controlled-ingredient-impact dialog computes, without widgets: the
 * baseline (the recipe and its analysis the caller handed over), the analysis
 * inputs, the runs of each kind of change with their cache, and the refresh of
 * the baseline against the recipe as it is now. The dialog reads `context()`
 * and renders it. Every analysis runs synchronously on the calling thread.
 */
class ControlledImpactSession
{
public:
    /** The analyses one run makes; replaceable so tests can count or fail them. */
    struct Runners
    {
        std::function<ControlledImpactResult(const Recipe &, const QString &, const QList<InventoryIngredientRow> &,
                                             const InsightConfig &)>
            removal;
        std::function<ControlledImpactResult(const Recipe &, const QString &, double,
                                             const QList<InventoryIngredientRow> &, const InsightConfig &)>
            addAmount;
        std::function<ControlledImpactResult(const Recipe &, const QString &, double,
                                             const QList<InventoryIngredientRow> &, const InsightConfig &)>
            quantityChange;
        std::function<ControlledImpactResult(const Recipe &, const QString &, const QString &, double,
                                             const QList<InventoryIngredientRow> &, const InsightConfig &)>
            replacement;
        std::function<DiminishingReturnsSeries(const Recipe &, const QString &, const QList<double> &,
                                               const QList<InventoryIngredientRow> &, const InsightConfig &)>
            diminishingReturns;
        std::function<ControlledImpactBaseline(const ControlledImpactBaseline &, const Recipe &,
                                               const QList<InventoryIngredientRow> &, const InsightConfig &)>
            refreshBaseline;
    };

    /** A session with the controlled-impact analyses of the advisor. */
    ControlledImpactSession();
    /** Replaces the analyses (tests). */
    void setRunners(const Runners &runners);

    /**
     * Starts over for `recipe` with its analysis `insight` (taken as the
     * baseline, not recomputed), the analysis `rows` and `config` (the
     * request the workbench built) and `catalog` (not owned, may be null).
     * Clears the result and the cache.
     */
    void open(const Recipe &recipe, const RecipeCompositionInsight &insight, const QList<InventoryIngredientRow> &rows,
              const InsightConfig &config, const IngredientCatalog *catalog);

    /**
     * Validates and runs `request` on the baseline: a single change is
     * answered from the cache when it ran before on this baseline, else
     * analysed and, when valid, cached; a step series always runs. Never
     * throws: a failing analysis ends as `Failed` with the result reset.
     */
    ControlledImpactRun run(const ControlledImpactRequest &request);

    /** Re-analyses the recipe as it is now (`sourceRecipe`) and makes it the baseline; the result is reset. */
    void refreshBaseline();

    /** The baseline recipe's amount (g/kg) of ingredient `id`, all its lines together. */
    double baselineAmount(const QString &id) const;

    const ControlledImpactContext &context() const { return m_context; }
    /** The context for the dialog's own bookkeeping (the request shown, the cache on a control change). */
    ControlledImpactContext &context() { return m_context; }
    /** The recipe as the caller handed it over: what a stale test and an apply compare against. */
    const Recipe &sourceRecipe() const { return m_sourceRecipe; }
    const QList<InventoryIngredientRow> &rows() const { return m_rows; }
    const IngredientCatalog *catalog() const { return m_catalog; }

private:
    ControlledImpactResult runSingleChange(const ControlledImpactRequest &request) const;

    Runners m_runners;
    QList<InventoryIngredientRow> m_rows;
    InsightConfig m_config;
    const IngredientCatalog *m_catalog = nullptr;
    Recipe m_sourceRecipe;
    ControlledImpactContext m_context;
};
