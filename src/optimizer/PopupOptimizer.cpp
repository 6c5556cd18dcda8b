/*
 * Plans one pop-up optimization from baseline to final message. The baseline is built first,
 * because the base-mix check, the refusals and the search all depend on it. The base-mix text is
 * then prepared once and put in front of whichever message results. A search hit is passed on with
 * that longer message, while refusals and fruitless searches are rebuilt from the baseline.
 */
#include "optimizer/PopupOptimizer.h"

#include "optimizer/BaseMixRules.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerLog.h"

OptimizationResult PopupOptimizer::planOptimization(const Recipe &recipe,
                                                    const QList<InventoryIngredientRow> &inventoryRows,
                                                    const QList<Ingredient> &catalog, int profile,
                                                    const OptimizerConstraints &constraints, double eggLiquidMl,
                                                    const TrialAnalyzer &analyze)
{
    qCDebug(lcOptimizer).noquote() << "[OPT_CALL_CHAIN] entering PopupOptimizer::planOptimization"
                                   << "profile=" + QString::number(profile);
    const OptimizationBaseline baseline = BaseOptimizer::buildBaseline(recipe, inventoryRows, profile, catalog);
    qCDebug(lcOptimizer).noquote() << "[POPUP] ===== POPUP OPTIMIZER START =====";
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP] baseline score=" << baseline.displayScore;
    const BaseMixCheck check = BaseOptimizer::checkConstraints(recipe, baseline, constraints, catalog);
    const QString mixText = baseMixText(check);
    // Adds the blank line only when there is a summary, so a refusal without one starts directly
    // with its message.
    const auto lead = [&mixText](const QString &message) {
        return mixText.isEmpty() ? message : mixText + QStringLiteral("\n\n") + message;
    };

    OptimizationResult result;
    // Validity is tested before the bait type, so an unreadable baseline is reported as such even
    // if it is also marked as boilie.
    if (!baseline.valid) {
        result = buildNoCandidateResult(baseline, lead(tr("Unable to analyze recipe baseline.")));
    } else if (baseline.isBoilie) {
        result = buildNoCandidateResult(baseline, lead(tr("Popup optimizer received boilie bait type.")));
    } else {
        OptimizationResult searched = BaseOptimizer::runMutationSearch(recipe, baseline, constraints, profile,
                                                                       catalog, inventoryRows, eggLiquidMl, analyze);
        qCDebug(lcOptimizer).noquote().nospace() << "[POPUP] result hasCandidate=" << searched.hasCandidate;
        qCDebug(lcOptimizer).noquote().nospace() << "[POPUP] result delta=" << searched.scoreDelta;
        if (searched.hasCandidate) {
            // The message must be extended before the move, which hands the contents of `searched`
            // over to `result`.
            searched.message = lead(searched.message);
            result = std::move(searched);
        } else {
            qCDebug(lcOptimizer).noquote() << "[POPUP] NO CANDIDATE FOUND";
            // The separator stands even without a summary: the message always reads the same way.
            result = buildNoCandidateResult(baseline, mixText + QStringLiteral("\n\n")
                                                          + tr("No improvement found - optimizer exhausted candidates"));
        }
    }
    BaseOptimizer::logPlannerLeaving("PopupOptimizer", result);
    return result;
}

OptimizationResult PopupOptimizer::buildNoCandidateResult(const OptimizationBaseline &baseline,
                                                          const QString &message)
{
    return BaseOptimizer::noCandidateResult(baseline, message, "popup");
}

QString PopupOptimizer::baseMixText(const BaseMixCheck &check)
{
    QStringList lines;
    // A negative share stands for "not measured" and prints nothing, whereas a measured 0 still
    // prints "0.0%". A share of 62.34 reads "62.3%".
    if (check.baseSharePct >= 0.0)
        lines.append(tr("Base mix (popup/base-tagged): %1%").arg(QString::number(check.baseSharePct, 'f', 1)));
    if (!check.violations.isEmpty()) {
        lines.append(tr("Violations:"));
        lines.append(check.violations);
    }
    // With neither a share nor violations the list is empty and so is the text, which is the case
    // `lead` tests for.
    return lines.join(QLatin1Char('\n'));
}
