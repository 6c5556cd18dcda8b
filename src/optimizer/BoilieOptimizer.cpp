/*
 * Runs one boilie planning call in a straight line: the baseline comes first, then either a
 * refusal or a constraint check followed by the mutation search, and last a closing log entry.
 * Every branch fills the same result, so refusals and search results leave by one exit. The
 * constraint check only feeds the message; the search call does not receive it.
 */
#include "optimizer/BoilieOptimizer.h"

#include "optimizer/BaseMixRules.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerLog.h"

OptimizationResult BoilieOptimizer::planOptimization(const Recipe &recipe,
                                                     const QList<InventoryIngredientRow> &inventoryRows,
                                                     const QList<Ingredient> &catalog, int profile,
                                                     const OptimizerConstraints &constraints, double eggLiquidMl,
                                                     const TrialAnalyzer &analyze)
{
    qCDebug(lcOptimizer).noquote() << "[OPT_CALL_CHAIN] entering BoilieOptimizer::planOptimization"
                                   << "profile=" + QString::number(profile);
    const OptimizationBaseline baseline = BaseOptimizer::buildBaseline(recipe, inventoryRows, profile, catalog);
    OptimizationResult result;
    // The bait type is looked at only once the baseline is valid, so an unreadable recipe gets the
    // analysis message, not the bait-type one.
    if (!baseline.valid) {
        result = buildNoCandidateResult(baseline, tr("Unable to analyze recipe baseline."));
    } else if (baseline.isPopup || baseline.isWafter) {
        result = buildNoCandidateResult(baseline, tr("Boilie optimizer received non-boilie bait type."));
    } else {
        // Checks the recipe as it came in, before any mutation, so the violations listed describe
        // the starting mix and need not hold for the proposed one.
        const BaseMixCheck check = BaseOptimizer::checkConstraints(recipe, baseline, constraints, catalog);
        result = BaseOptimizer::runMutationSearch(recipe, baseline, constraints, profile, catalog, inventoryRows,
                                                  eggLiquidMl, analyze);
        const QString violations = violationsText(check);
        if (!violations.isEmpty())
            result.message = violations + QStringLiteral("\n\n") + result.message;
    }
    BaseOptimizer::logPlannerLeaving("BoilieOptimizer", result);
    return result;
}

OptimizationResult BoilieOptimizer::buildNoCandidateResult(const OptimizationBaseline &baseline,
                                                           const QString &message)
{
    return BaseOptimizer::noCandidateResult(baseline, message, "boilie");
}

QString BoilieOptimizer::violationsText(const BaseMixCheck &check)
{
    if (check.violations.isEmpty())
        return QString();
    // Two violations give three lines with no trailing line break, which is why the caller adds
    // its own separator.
    return (QStringList{tr("Violations:")} + check.violations).join(QLatin1Char('\n'));
}
