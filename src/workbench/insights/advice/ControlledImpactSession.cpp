/*
 * Keeps one baseline recipe with its analysis and tries changes against it. Opening stores the
 * inputs and a fresh context; a run validates its request, then takes a cached result or calls the
 * matching runner; a refresh replaces the baseline. Results land in the shared context, which the
 * caller reads, while the returned outcome tells how the run ended. The session has to be opened
 * first, since the runs read the baseline, rows and config stored there.
 */
#include "workbench/insights/advice/ControlledImpactSession.h"

#include "advisor/ControlledImpactRunners.h"

#include <exception>

ControlledImpactSession::ControlledImpactSession()
{
    m_runners.removal = &ControlledIngredientImpact::runRemoval;
    m_runners.addAmount = &ControlledIngredientImpact::runAddAmount;
    m_runners.quantityChange = &ControlledIngredientImpact::runQuantityChange;
    m_runners.replacement = &ControlledIngredientImpact::runReplacement;
    m_runners.diminishingReturns = &ControlledIngredientImpact::runDiminishingReturns;
    m_runners.refreshBaseline = &ControlledIngredientImpact::refreshedBaseline;
}

void ControlledImpactSession::setRunners(const Runners &runners)
{
    // Replaces the whole set, so a member left empty is not filled from the defaults. Calling it
    // throws std::bad_function_call, which run() reports as Failed.
    m_runners = runners;
}

void ControlledImpactSession::open(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                   const QList<InventoryIngredientRow> &rows, const InsightConfig &config,
                                   const IngredientCatalog *catalog)
{
    m_rows = rows;
    m_config = config;
    // Only the pointer is kept, so the catalog has to outlive its use through this session.
    m_catalog = catalog;
    m_sourceRecipe = recipe;

    ControlledImpactBaseline baseline;
    baseline.recipe = recipe;
    baseline.insight = insight;
    baseline.config = config;
    baseline.recipeName = recipe.name;
    baseline.recipeType = recipe.baitType;
    baseline.recipeIdentity = ControlledIngredientImpact::recipeFingerprint(recipe);
    baseline.valid = true;
    // The new context must come before the two setters, whose values it would otherwise wipe.
    m_context = ControlledImpactContext();
    m_context.setBaseline(baseline);
    m_context.setLineTypes(m_rows, m_catalog);
}

ControlledImpactResult ControlledImpactSession::runSingleChange(const ControlledImpactRequest &request) const
{
    const Recipe &recipe = m_context.baseline.recipe;
    switch (request.mode) {
    case ControlledImpactMode::Remove:
        return m_runners.removal(recipe, request.ingredientId, m_rows, m_config);
    case ControlledImpactMode::Add:
        return m_runners.addAmount(recipe, request.ingredientId, request.proposedAmountG, m_rows, m_config);
    case ControlledImpactMode::Quantity:
        return m_runners.quantityChange(recipe, request.ingredientId, request.proposedAmountG, m_rows, m_config);
    case ControlledImpactMode::Replace: {
        // Keeping the original amount means the replacement takes over the ingredient's total in
        // the baseline: lines of 40 and 25 g/kg give 65, and the proposed amount is ignored.
        const double amount = request.preserveOriginalAmount
                                  ? ControlledIngredientImpact::ingredientAmount(recipe, request.ingredientId)
                                  : request.proposedAmountG;
        return m_runners.replacement(recipe, request.ingredientId, request.replacementIngredientId, amount, m_rows,
                                     m_config);
    }
    // run() handles a step series before it gets here, because that yields a series and not a
    // single result.
    case ControlledImpactMode::DiminishingReturns:
        break;
    }
    return ControlledImpactResult();
}

ControlledImpactRun ControlledImpactSession::run(const ControlledImpactRequest &request)
{
    ControlledImpactRun outcome;
    // Stored ahead of validation, so the context is given the request even when it is refused.
    m_context.setRequest(request);
    outcome.validation = m_context.validateRequest(request);
    // The status keeps its default, Refused, and the cache key stays empty.
    if (!outcome.validation.ok) {
        m_context.resetResult();
        return outcome;
    }
    // The analyses are third-party-heavy; a throw must end as a failed run, not leave the dialog.
    try {
        if (request.mode == ControlledImpactMode::DiminishingReturns) {
            m_context.setDiminishingResult(m_runners.diminishingReturns(m_context.baseline.recipe, request.ingredientId,
                                                                        request.incrementsG, m_rows, m_config));
            outcome.status = ControlledImpactRunStatus::Ran;
            return outcome;
        }
        outcome.cacheKey = ControlledIngredientImpact::cacheKey(m_context, request);
        ControlledImpactResult cached;
        if (m_context.lookupCachedResult(outcome.cacheKey, &cached)) {
            m_context.setResult(cached);
            outcome.status = ControlledImpactRunStatus::FromCache;
            return outcome;
        }
        const ControlledImpactResult result = runSingleChange(request);
        m_context.setResult(result);
        // An invalid result still reaches the context but is not cached, so the same request is
        // analysed again next time.
        if (result.valid)
            m_context.storeCachedResult(outcome.cacheKey, result);
        outcome.status = ControlledImpactRunStatus::Ran;
    } catch (const std::exception &) {
        outcome.status = ControlledImpactRunStatus::Failed;
        m_context.resetResult();
    } catch (...) {
        outcome.status = ControlledImpactRunStatus::Failed;
        m_context.resetResult();
    }
    return outcome;
}

double ControlledImpactSession::baselineAmount(const QString &id) const
{
    return ControlledIngredientImpact::ingredientAmount(m_context.baseline.recipe, id);
}

void ControlledImpactSession::refreshBaseline()
{
    // The runner finishes before the baseline is replaced, so if it throws, the old baseline and
    // result stay and the exception reaches the caller.
    m_context.setBaseline(m_runners.refreshBaseline(m_context.baseline, m_sourceRecipe, m_rows, m_config));
    m_context.resetResult();
}
