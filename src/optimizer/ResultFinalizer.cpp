// The finalizer every optimizer run ends in: the apply decision, its reason word,
// the audits and the score floor.

#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerLog.h"

#include <cmath>

namespace {

// The gain must be strictly above this: 0.01 does not pass, 0.011 does. It also serves as the
// tolerance of the score delta audit.
constexpr double kApplyThreshold = 0.01;
// A displayed score may fall by up to this much before the candidate is withdrawn; -0.04 is kept,
// -0.06 is not.
constexpr double kScoreFloor = -0.05;

QString number(double value)
{
    return QString::number(value);
}

} // namespace

// Works on its own copy of the result and returns it. Two separate figures are involved:
// `qualityDelta` drives the apply decision, while `result.scoreDelta` drives the score floor at
// the end. The floor comes last and can overrule a decision already logged as applicable.
OptimizationResult BaseOptimizer::finalizeResult(OptimizationResult result, double qualityDelta,
                                                 BaitType baitType)
{
    // Captures the result by reference and reads the sizes at each call, so a log line shows the
    // counts of that moment.
    const auto counts = [&result] {
        return QStringLiteral("changes=%1 suggestions=%2")
            .arg(QString::number(result.changes.size()), QString::number(result.suggestions.size()));
    };
    qCDebug(lcOptimizer).noquote() << "[OPT_FINALIZER_ENTERED]";
    qCDebug(lcOptimizer).noquote() << "[OPT_TRACE][FINAL] canApply=" + logFlag(result.canApply)
                                   << "hasCandidate=" + logFlag(result.hasCandidate) << counts()
                                   << "missing=" + QString::number(result.missingIngredients.size());

    // A candidate needs both lists filled: changes to carry out and suggestions to show for them.
    const bool complete = result.hasCandidate && !result.changes.isEmpty() && !result.suggestions.isEmpty();
    const bool passed = qualityDelta > kApplyThreshold;
    qCDebug(lcOptimizer).noquote() << "[OPT_THRESHOLD_CHECK] qualityDelta=" + number(qualityDelta)
                                   << "passed=" + logFlag(passed);
    // Overwrites whatever the optimizer had set; the incoming value is only logged above.
    result.canApply = complete && passed;

    bool refused = !result.canApply;
    // Ingredients that are missing block the apply step even for a complete candidate with enough
    // gain. The candidate itself stays, so its changes can still be shown.
    if (!result.missingIngredients.isEmpty()) {
        qCDebug(lcOptimizer).noquote() << "[OPT_BLOCK_APPLY] reason=missing_ingredients count="
                + QString::number(result.missingIngredients.size());
        refused = true;
    }
    if (!refused) {
        qCDebug(lcOptimizer).noquote() << "[OPT_CANAPPLY_TRUE] reason=valid_candidate" << counts()
                                       << "delta=" + number(qualityDelta);
    } else {
        result.canApply = false;
        QString reason;
        // The first matching cause wins, so the order matters: a result without a candidate
        // usually has empty lists too and should be reported as no_candidate, not as no_changes. A
        // complete candidate whose gain passed is held back by its missing ingredients.
        if (!result.hasCandidate)
            reason = QStringLiteral("no_candidate");
        else if (result.changes.isEmpty())
            reason = QStringLiteral("no_changes");
        else if (result.suggestions.isEmpty())
            reason = QStringLiteral("no_suggestions");
        else if (passed)
            reason = result.missingIngredients.isEmpty() ? QStringLiteral("unknown_block")
                                                          : QStringLiteral("missing_ingredients");
        else
            reason = QStringLiteral("delta_too_small");
        qCDebug(lcOptimizer).noquote() << "[OPT_CANAPPLY_FALSE] reason=" + reason << counts()
                                       << "delta=" + number(qualityDelta);
    }

    qCDebug(lcOptimizer).noquote() << "[OPT_RESULT_FINAL_STATE] canApply=" + logFlag(result.canApply)
                                   << "hasCandidate=" + logFlag(result.hasCandidate) << counts();
    qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_PART2] passedThreshold_uses=finalOptimizerDeltaUnified(recipe_quality)";

    // Audits only report; they never change the decision.
    if (result.canApply && !(qualityDelta > 0.010000001))
        qCWarning(lcOptimizer).noquote() << "[OPT_AUDIT_ERROR] canApply true but unified delta not above threshold"
                                   << "unified=" + number(qualityDelta);
    // Compares the delta stored in the result with the one used for the decision. With 3.0 stored
    // and 2.5 passed in, the gap of 0.5 is logged and nothing else happens.
    if (std::abs(result.scoreDelta - qualityDelta) > kApplyThreshold)
        qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_ERROR] scoreDelta not optimizer-unified"
                                       << "scoreDelta=" + number(result.scoreDelta)
                                       << "optimizerDeltaUnified=" + number(qualityDelta);
    qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_RESULT] canApply=" + logFlag(result.canApply)
                                   << "hasCandidate=" + logFlag(result.hasCandidate)
                                   << "scoreDelta=" + number(result.scoreDelta)
                                   << "suggestions=" + QString::number(result.suggestions.size())
                                   << "missingIngredients=" + QString::number(result.missingIngredients.size());
    if (result.hasCandidate && result.scoreDelta <= 0.0)
        qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_ERROR] candidate with zero delta";
    if (result.canApply && result.suggestions.isEmpty())
        qCWarning(lcOptimizer).noquote() << "[OPT_AUDIT_ERROR] canApply but no suggestions";
    // Points out results whose gain is over one point although they cannot be applied, for
    // instance because an ingredient is missing.
    if (!result.canApply && result.scoreDelta > 1.0)
        qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_ERROR] strong improvement but blocked"
                                       << "scoreDelta=" + number(result.scoreDelta);

    // Unlike the audits above, this step changes the result. It must stay after them, because it
    // clears the candidate flag and the lists they read.
    if (result.hasCandidate && result.scoreDelta < kScoreFloor) {
        qCInfo(lcOptimizer).noquote() << "[OPT_SCORE_FLOOR] baitType=" + baitTypeWord(baitType) << "route=mutation_finalize"
                                      << "originalScore=" + number(result.baseline.displayScore)
                                      << "candidateScore=" + number(result.optimizedDisplayScore)
                                      << "scoreDelta=" + number(result.scoreDelta) << "action=rejected";
        result.canApply = false;
        result.hasCandidate = false;
        result.changes.clear();
        result.suggestions.clear();
        result.message = tr("No safe optimization found that improves this recipe.");
        // Put in front, so the withdrawal is read before the stop reasons collected during the
        // run.
        result.stopReasons.prepend(BaseOptimizer::tr("The best trial would lower the displayed score, so it was "
                                                     "withdrawn (score floor)."));
    }
    return result;
}
