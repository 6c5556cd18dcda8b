/*
 * Tries dry replacements on copies of a recipe, analyses each copy and grades how far one metric
 * moved against a baseline analysis. The four list searches build on evaluateMutationTrial, which
 * copies the recipe, applies the change, hands the copy to analyzeMutatedClone and lets classify
 * judge the delta; the binding search gets there through searchCandidateDose. Three of the
 * searches may score trials with cheaper options and a structure-only engine, and then analyse
 * just the winner again with the caller's own. Cancellation is polled between trials, so a
 * cancelled search returns the best it has so far. Work counters go to the audit record reached
 * through the options, and only while that record is active.
 */
#include "advisor/RecommendationSimulation.h"

#include "advisor/RecommendationMutation.h"
#include "analysis/insights/AdviceStage.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/Recipe.h"

#include <QElapsedTimer>

#include <cmath>
#include <optional>

namespace {

// Marks analyses made for a changed copy in the caller tag; analyzeMutatedClone searches for this
// exact text so that it is added once.
const QString kCloneTag = QStringLiteral("RecommendationMutation.analyzeClone");

/** The options' worker audit when it counts, else null. */
WorkerAuditCounters *activeAudit(const InsightConfig &options)
{
    // Null covers three cases: no advisor context, a context without an audit, and an audit that
    // is not active. Callers therefore need a single null check before they count or time
    // anything.
    WorkerAuditCounters *audit = options.advisorContext ? options.advisorContext->workerAudit : nullptr;
    return audit && audit->active ? audit : nullptr;
}

// A null flag means the work cannot be cancelled. Relaxed order is enough because the flag is only
// polled and no other data is read on the strength of it.
bool cancelled(const std::atomic_bool *flag)
{
    return flag && flag->load(std::memory_order_relaxed);
}

// Thresholds for one target, in the units of mutationTargetValue. The two wrong-way bounds apply
// to the signed delta, and `lowerIsBetter` picks which one is read; `meaningful` and `weak` apply
// to the gain, which is positive when the metric moved the wanted way.
struct Grade
{
    double wrongWhenAtMost = 0.0;
    double wrongWhenAtLeast = 0.0;
    bool lowerIsBetter = false;
    double meaningful = 0.0;
    double weak = 0.0;
};

// Hardness is the one target where a fall is the gain, so it fills the at-least bound and leaves
// the other at an unread 0.0. Binding, structure and leakage share the row after the switch, with
// lower bars than hardness and solubility.
Grade gradeOf(MutationTarget target)
{
    switch (target) {
    case MutationTarget::Hardness:
        return {0.0, 0.002, true, 0.02, 0.008};
    case MutationTarget::Solubility:
        return {-0.002, 0.0, false, 0.02, 0.008};
    case MutationTarget::Binding:
    case MutationTarget::Structure:
    case MutationTarget::Leakage:
        break;
    }
    return {-0.002, 0.0, false, 0.015, 0.005};
}

// Grades a trial from its `targetDelta` and `qualityDelta`, so both must be set first. Hardness
// moving by -0.01 gives a gain of 0.01, which is weak (at least 0.008, below 0.02); binding moving
// by +0.01 is weak as well (at least 0.005, below 0.015).
void classify(MutationTrialResult &trial, MutationTarget target)
{
    const Grade grade = gradeOf(target);
    const double d = trial.targetDelta;
    // The bounds are inclusive and leave a small dead band: a binding delta of -0.001 is no
    // improvement, while -0.002 already counts as the wrong direction.
    const bool wrong = grade.lowerIsBetter ? d >= grade.wrongWhenAtLeast : d <= grade.wrongWhenAtMost;
    if (wrong) {
        trial.targetOutcome = TargetOutcome::WrongDirection;
        trial.overallOutcome = OverallOutcome::WrongDirection;
        return;
    }
    // Flips the sign for hardness so that one pair of comparisons serves both directions.
    const double gain = grade.lowerIsBetter ? -d : d;
    if (gain >= grade.meaningful) {
        trial.targetOutcome = TargetOutcome::MeaningfulImprovement;
        // Quality is consulted only for a meaningful gain; the weaker grades get their overall
        // outcome whatever the quality did.
        trial.overallOutcome = overallOutcomeFromTarget(TargetOutcome::MeaningfulImprovement, trial.qualityDelta);
    } else if (gain >= grade.weak) {
        trial.targetOutcome = TargetOutcome::WeakImprovement;
        trial.overallOutcome = OverallOutcome::NoMeaningfulImprovement;
    } else {
        // Also a delta that is not a number: it fails every comparison above.
        trial.targetOutcome = TargetOutcome::NoImprovement;
        trial.overallOutcome = OverallOutcome::NoMeaningfulImprovement;
    }
}

// An attempt counts even when the replacement could not be applied or the trial was cancelled, so
// attempts above zero with none evaluated means nothing could be judged. Either pointer may be
// null.
void countAttempt(int *attempts, int *evaluated, const MutationTrialResult &trial)
{
    if (attempts)
        ++*attempts;
    if (evaluated && trial.evaluated)
        ++*evaluated;
}

} // namespace


bool trialShortcutsAllowed(const InsightConfig &options)
{
    // Shortcuts are the default: options without an advisor context allow them, and only a context
    // asking for exhaustive trials turns them off.
    return !(options.advisorContext && options.advisorContext->exhaustiveTrials);
}

// Works on a copy, so the caller's options keep their preservation setting for the later full
// analysis of the winner.
InsightConfig targetMetricTrialOptions(const InsightConfig &options)
{
    InsightConfig reduced = options;
    if (trialShortcutsAllowed(options))
        reduced.preservationPerformanceCopy = false;
    return reduced;
}

void countWorkerAnalysis(const InsightConfig &options)
{
    if (WorkerAuditCounters *audit = activeAudit(options))
        ++audit->skippedPostScoreAnalyses;
}

void setWorkerAuditActive(WorkerAuditCounters &counters, bool active)
{
    counters.active = active;
}

void resetWorkerAuditCounters(WorkerAuditCounters &counters)
{
    // The flag is saved first because assigning a fresh record would also clear it and silently
    // stop a count in progress.
    const bool active = counters.active;
    counters = WorkerAuditCounters();
    counters.active = active;
}

WorkerAuditCounters workerAuditSnapshot(const InsightConfig &options)
{
    // Reads the record directly instead of through activeAudit, so counts stay readable after
    // counting was stopped. The result is a copy that later trials do not change.
    const WorkerAuditCounters *audit = options.advisorContext ? options.advisorContext->workerAudit : nullptr;
    return audit ? *audit : WorkerAuditCounters();
}

// Brings the targets to one scale so that the thresholds in gradeOf fit them all: a structure
// score of 72 becomes 0.72, comparable with a binding score of 0.72.
double mutationTargetValue(const RecipeCompositionInsight &insight, MutationTarget target)
{
    switch (target) {
    case MutationTarget::Binding:
        return insight.bindingScore;
    case MutationTarget::Hardness:
        return insight.hardnessScore;
    case MutationTarget::Structure:
        return insight.structureScore / 100.0;
    case MutationTarget::Solubility:
        return insight.solubilityScore;
    case MutationTarget::Leakage:
        return insight.leakageScore;
    }
    return 0.0;
}

// Structure is rounded from its raw score, which is already in points, rather than divided by 100
// and multiplied back, which could push a value at a half to the other side.
int mutationTargetPoints(const RecipeCompositionInsight &insight, MutationTarget target)
{
    switch (target) {
    case MutationTarget::Structure:
        return int(std::round(insight.structureScore));
    case MutationTarget::Binding:
    case MutationTarget::Hardness:
    case MutationTarget::Solubility:
    case MutationTarget::Leakage:
        return int(std::round(mutationTargetValue(insight, target) * 100.0));
    }
    return 0;
}

// Takes a plain number so that a stored outcome can be named; a value outside the known range
// falls to the default instead of failing. The numbers follow the values of TargetOutcome and must
// change together with them.
QString targetOutcomeName(int outcome)
{
    switch (outcome) {
    case 0:
        return QStringLiteral("MEANINGFUL_TARGET_IMPROVEMENT");
    case 1:
        return QStringLiteral("WEAK_TARGET_IMPROVEMENT");
    case 2:
        return QStringLiteral("NO_TARGET_IMPROVEMENT");
    case 3:
        return QStringLiteral("WRONG_DIRECTION");
    default:
        return QStringLiteral("NOT_EVALUABLE");
    }
}

// The same scheme for OverallOutcome, whose numbers 0 to 2 carry other meanings than those of
// TargetOutcome, so the two functions are not interchangeable.
QString overallOutcomeName(int outcome)
{
    switch (outcome) {
    case 0:
        return QStringLiteral("OVERALL_IMPROVEMENT");
    case 1:
        return QStringLiteral("TARGETED_IMPROVEMENT_WITH_TRADEOFF");
    case 2:
        return QStringLiteral("NO_MEANINGFUL_IMPROVEMENT");
    case 3:
        return QStringLiteral("WRONG_DIRECTION");
    default:
        return QStringLiteral("NOT_EVALUABLE");
    }
}

// Only a meaningful gain goes on to the quality check. A quality loss of up to 0.35 is tolerated,
// bound included: -0.35 is still an overall improvement, -0.4 a trade-off.
OverallOutcome overallOutcomeFromTarget(TargetOutcome outcome, double qualityDelta)
{
    switch (outcome) {
    case TargetOutcome::WeakImprovement:
    case TargetOutcome::NoImprovement:
        return OverallOutcome::NoMeaningfulImprovement;
    case TargetOutcome::WrongDirection:
        return OverallOutcome::WrongDirection;
    case TargetOutcome::NotEvaluable:
        return OverallOutcome::NotEvaluable;
    case TargetOutcome::MeaningfulImprovement:
        break;
    }
    // A quality delta that is not a number counts as a trade-off.
    return (qualityDelta >= -0.35) ? OverallOutcome::OverallImprovement
                                   : OverallOutcome::TargetedImprovementWithTradeoff;
}

// Shared by isDualReduction and the ranking in searchBreakdownStabilizer. That ranking relies on
// both using the same number: a trial that passed the test without a full solubility fall must
// have a full leakage fall.
double dualReductionThreshold()
{
    return 0.02;
}

bool isDualReduction(double solubilityDelta, double leakageDelta)
{
    const double t = dualReductionThreshold();
    // The metric that does not fall may rise a little, leakage by up to 0.005 and solubility by up
    // to 0.004. A solubility change of -0.03 with leakage at +0.004 passes; leakage at -0.03 with
    // solubility at +0.005 does not.
    return (solubilityDelta <= -t && leakageDelta <= 0.005) || (leakageDelta <= -t && solubilityDelta <= 0.004);
}

RecipeCompositionInsight analyzeMutatedClone(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                             InsightConfig options, const CompositionEngine &engine)
{
    // The options were passed by value, so these switches and the tag below stay with this
    // analysis and never reach the caller's set.
    options.skipPostScore = true;
    options.omitAdvice = true;
    options.deferBinding = true;
    options.deferSolHard = true;
    // A caller tag of "View" becomes "View|RecommendationMutation.analyzeClone". A tag that
    // already holds the marker is left alone, so it does not grow when tagged options come through
    // again.
    if (options.auditCallerTag.isEmpty())
        options.auditCallerTag = kCloneTag;
    else if (!options.auditCallerTag.contains(kCloneTag))
        options.auditCallerTag += QLatin1Char('|') + kCloneTag;

    // Must stay a named local: it holds the simulation depth until the function returns, and an
    // unnamed temporary would give it up before the analysis starts.
    const RecommendationSimulationScope depth;
    QElapsedTimer timer;
    // Looked up once, so the timer is read below exactly when it was started here, even if
    // counting is switched on or off during the analysis.
    WorkerAuditCounters *audit = activeAudit(options);
    if (audit)
        timer.start();
    // Cached under the copy's own key (in the simulation cache, see
    // analyzeComposition): the same advice asked again, or by another view with
    // other display options, finds its trials there. The options carry the
    // parent's catalog preparation, and lines are remembered per preparation,
    // so a copy resolves only what the change brought in.
    RecipeCompositionInsight result = engine ? engine(recipe, inventoryRows, options)
                                             : RecipeInsightsService::analyzeComposition(recipe, inventoryRows,
                                                                                         options, true);
    if (audit) {
        audit->cloneAnalysisMs += timer.elapsed();
        ++audit->cloneAnalyses;
    }
    return result;
}

// Returns early with `evaluated` false and both outcomes at NotEvaluable; callers must test that
// flag before they read the changed copy's values or `dose`, which are still at their defaults
// then.
MutationTrialResult evaluateMutationTrial(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &options, const RecipeCompositionInsight &baseline,
                                          const QString &candidateId, const QString &candidateName, double dose,
                                          MutationTarget target, const QString &donorKey,
                                          const std::atomic_bool *cancelFlag, const CompositionEngine &engine)
{
    MutationTrialResult trial;
    // The baseline fields are filled before the first cancellation check, so even a trial that
    // never ran can show where the recipe started.
    trial.baseline = baseline;
    trial.baselineQuality = baseline.recipeQualityScore;
    trial.baselineValue = mutationTargetValue(baseline, target);
    if (cancelled(cancelFlag))
        return trial;

    QElapsedTimer timer;
    WorkerAuditCounters *audit = activeAudit(options);
    if (audit)
        timer.start();
    // The replacement edits this copy, so the caller's recipe stays as it is for the next dose.
    Recipe changed = recipe;
    QString usedDonor;
    const bool applied =
        trialApplyDryReplacement(changed, candidateId, candidateName, dose, donorKey, &usedDonor, audit);
    if (audit)
        audit->trialApplyMs += timer.elapsed();
    // Asked again here because the analysis that follows is the costly step. There is no check
    // after it: an analysis that finished is graded and kept even if cancellation arrived
    // meanwhile.
    if (!applied || cancelled(cancelFlag))
        return trial;

    // The donor actually used, which is the way to learn it when the caller passed a blank key.
    trial.donorId = usedDonor;
    trial.donorDose = dose;
    trial.mutated = analyzeMutatedClone(changed, inventoryRows, options, engine);
    trial.mutatedQuality = trial.mutated.recipeQualityScore;
    trial.qualityDelta = trial.mutatedQuality - trial.baselineQuality;
    trial.mutatedValue = mutationTargetValue(trial.mutated, target);
    trial.targetDelta = trial.mutatedValue - trial.baselineValue;
    // The difference of two rounded figures, so it matches what a reader sees when both are
    // displayed. From 0.734 to 0.746 the points go from 73 to 75, a change of 2, although the
    // delta itself would round to 1.
    trial.targetDeltaPoints = mutationTargetPoints(trial.mutated, target) - mutationTargetPoints(baseline, target);
    trial.dose = dose;
    trial.evaluated = true;
    // Comes last because it reads the target and quality deltas set above.
    classify(trial, target);
    return trial;
}

namespace {

/**
 * The trials' analysis of a search that compares structural scores only: the
 * caller's engine, else the structure pass (see `analyzeStructureScores`).
 */
CompositionEngine structureScoreTrialEngine(const CompositionEngine &engine, const InsightConfig &options)
{
    // With shortcuts off an empty engine is handed back empty, which makes analyzeMutatedClone run
    // the full analysis. A caller's engine is never replaced, so for it the only saving is in the
    // reduced options.
    if (engine || !trialShortcutsAllowed(options))
        return engine;
    return [](const Recipe &recipe, const QList<InventoryIngredientRow> &rows, const InsightConfig &trialOptions) {
        return RecipeInsightsService::analyzeStructureScores(recipe, rows, trialOptions);
    };
}

/**
 * The trial of `winner` at `dose` for a search whose trials ran on
 * `targetMetricTrialOptions` and `structureScoreTrialEngine`, analysed again
 * with the caller's options and engine, so its quality delta and every value
 * of the changed copy are the ones a full analysis of every trial gives.
 * Nothing when the trials already were that analysis (the shortcuts off, or a
 * caller's engine on options without the preservation copy) or when it was
 * cancelled: the search keeps its trial.
 */
std::optional<MutationTrialResult> winnerInFull(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                                const InsightConfig &options, const RecipeCompositionInsight &baseline,
                                                const AdviceTarget &winner, double dose, MutationTarget target,
                                                const std::atomic_bool *cancelFlag, const CompositionEngine &engine)
{
    // Without a caller's engine the trials ran on the structure pass, so the second analysis is
    // needed whatever the preservation option says.
    if (!trialShortcutsAllowed(options) || (engine && !options.preservationPerformanceCopy))
        return std::nullopt;
    // The blank donor key picks the default donor, as the searches using this helper do, so the
    // repeated trial makes the same change to the recipe.
    MutationTrialResult full = evaluateMutationTrial(recipe, inventoryRows, options, baseline, winner.key,
                                                     winner.displayName, dose, target, QString(), cancelFlag, engine);
    if (!full.evaluated)
        return std::nullopt;
    return full;
}

/** `winnerInFull` for the best trial of `result`, which it replaces. */
void analyzeWinnerInFull(CandidateDoseSearchResult &result, const Recipe &recipe,
                         const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &options,
                         const RecipeCompositionInsight &baseline, const QList<AdviceTarget> &candidates,
                         MutationTarget target, const std::atomic_bool *cancelFlag, const CompositionEngine &engine)
{
    // A search without a winner leaves the index at -1, which must not reach `candidates.at`.
    if (result.bestIndex < 0)
        return;
    // Only the trial is replaced. The chosen index and dose, and the class a breakdown search
    // assigned, stand as the search decided them.
    if (std::optional<MutationTrialResult> full =
            winnerInFull(recipe, inventoryRows, options, baseline, candidates.at(result.bestIndex), result.bestDose,
                         target, cancelFlag, engine))
        result.bestTrial = std::move(*full);
}

} // namespace

// Walks the grid in its given order and stops at the first meaningful trial, so that dose is the
// smallest one only if the grid ascends. The returned trial is unevaluated when no dose could be
// tried.
MutationTrialResult searchCandidateDose(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                        const InsightConfig &options, const RecipeCompositionInsight &baseline,
                                        const QString &candidateId, const QString &candidateName,
                                        MutationTarget target, const QList<double> &doseGrid, double maximumDose,
                                        const std::atomic_bool *cancelFlag, const CompositionEngine &engine,
                                        int *attempts, int *evaluatedTrials)
{
    WorkerAuditCounters *audit = activeAudit(options);
    if (audit)
        ++audit->doseSearches;
    // Chosen once for the whole grid, so the doses differ only in amount and their deltas can be
    // compared.
    const QString donor = defaultDonorKey(recipe, candidateId, audit);
    if (!donor.isEmpty() && audit)
        ++audit->searchesWithDonor;

    MutationTrialResult best;
    for (double dose : doseGrid) {
        // Leaves the loop instead of returning an empty trial, so the best dose judged before the
        // cancellation is still reported.
        if (cancelled(cancelFlag))
            break;
        // Zero and negative doses are skipped, as are those above the maximum; the small tolerance
        // keeps a dose equal to the maximum from being lost to rounding.
        if (dose <= 1e-9 || dose > maximumDose + 1e-9)
            continue;
        if (audit)
            ++audit->doseAttempts;
        const MutationTrialResult trial = evaluateMutationTrial(recipe, inventoryRows, options, baseline, candidateId,
                                                                candidateName, dose, target, donor, cancelFlag,
                                                                engine);
        countAttempt(attempts, evaluatedTrials, trial);
        if (!trial.evaluated)
            continue;
        if (trial.targetOutcome == TargetOutcome::MeaningfulImprovement)
            return trial;
        // Any judged trial beats none, so a candidate that only moved the
        // wrong way says so instead of looking untested.
        const bool firstJudged = !best.evaluated;
        // With binding deltas of 0.004, 0.007 and 0.006 at rising doses, the first is kept as the
        // first judged trial, the second replaces it as a weak gain, and the third loses because
        // it is weak too and smaller.
        const bool weakOverOther = trial.targetOutcome == TargetOutcome::WeakImprovement
                                   && best.targetOutcome != TargetOutcome::WeakImprovement;
        const bool judgedOverNothing = best.targetOutcome == TargetOutcome::NotEvaluable
                                       && trial.targetOutcome != TargetOutcome::WrongDirection;
        if (firstJudged || weakOverOther || judgedOverNothing || trial.targetDelta > best.targetDelta)
            best = trial;
    }
    return best;
}

// Compares each candidate's own result by gain, not by dose: 0.025 at 30 g/kg beats 0.018 at 10
// g/kg. Within one candidate the first meaningful dose stands, even if a larger one would gain
// more.
BindingCandidateSearchResult searchBindingCandidates(const Recipe &recipe,
                                                     const QList<InventoryIngredientRow> &inventoryRows,
                                                     const InsightConfig &options,
                                                     const RecipeCompositionInsight &baseline,
                                                     const QList<AdviceTarget> &candidates,
                                                     const std::atomic_bool *cancelFlag, const CompositionEngine &engine)
{
    // Must ascend, since searchCandidateDose stops at the first meaningful dose. The limit of 150
    // passed below lies above the whole grid and drops nothing.
    static const QList<double> grid{10.0, 15.0, 20.0, 25.0, 30.0, 40.0, 50.0};
    BindingCandidateSearchResult result;
    // Only the winner's overall outcome reads the copy's quality: every trial
    // is scored by the structure pass, and the winner analysed again in full.
    const InsightConfig trialOptions = targetMetricTrialOptions(options);
    const CompositionEngine trialEngine = structureScoreTrialEngine(engine, options);
    double bestDelta = -1e9;
    for (int i = 0; i < candidates.size(); ++i) {
        if (cancelled(cancelFlag))
            break;
        const AdviceTarget &candidate = candidates.at(i);
        const MutationTrialResult trial =
            searchCandidateDose(recipe, inventoryRows, trialOptions, baseline, candidate.key, candidate.displayName,
                                MutationTarget::Binding, grid, 150.0, cancelFlag, trialEngine, &result.attempts,
                                &result.evaluatedTrials);
        // Stored whatever the outcome, so the caller can explain why a candidate lost. Candidates
        // not reached before a cancellation have no entry, and a repeated key keeps the later
        // trial.
        result.trialsByCandidate.insert(candidate.key, trial);
        // A later candidate must be better by more than the tolerance, so an equal gain leaves the
        // earlier one in the list as winner.
        if (trial.targetOutcome == TargetOutcome::MeaningfulImprovement && trial.targetDelta > bestDelta + 1e-12) {
            bestDelta = trial.targetDelta;
            result.bestIndex = i;
            result.bestDose = trial.dose;
            result.bestTrial = trial;
        }
    }
    if (result.bestIndex >= 0) {
        const AdviceTarget &winner = candidates.at(result.bestIndex);
        if (std::optional<MutationTrialResult> full =
                winnerInFull(recipe, inventoryRows, options, baseline, winner, result.bestDose,
                             MutationTarget::Binding, cancelFlag, engine)) {
            // The map takes its copy before the next statement moves the trial away; swapping the
            // two would store an emptied trial. Updating both keeps the winner's map entry equal
            // to `bestTrial`.
            result.trialsByCandidate.insert(winner.key, *full);
            result.bestTrial = std::move(*full);
        }
    }
    return result;
}

// Runs each trial with the caller's full options and engine. The cheaper scoring would not do
// here, because ties at one dose are settled by the overall outcome, which depends on the copy's
// quality.
HardnessReplacementSearchResult searchHardnessReplacement(const Recipe &recipe,
                                                          const QList<InventoryIngredientRow> &inventoryRows,
                                                          const InsightConfig &options,
                                                          const RecipeCompositionInsight &baseline,
                                                          const QList<HardnessDonor> &donors,
                                                          const QList<AdviceTarget> &replacements,
                                                          const std::atomic_bool *cancelFlag,
                                                          const CompositionEngine &engine)
{
    static const QList<double> grid{20.0, 25.0, 30.0, 35.0, 40.0};
    HardnessReplacementSearchResult result;
    // Set before the loops so that a cancelled search still reports how many donors and
    // replacements it was given.
    result.donorCount = int(donors.size());
    result.replacementCount = int(replacements.size());
    bool haveBest = false;
    for (int d = 0; d < donors.size(); ++d) {
        if (cancelled(cancelFlag))
            return result;
        const HardnessDonor &donor = donors.at(d);
        for (int r = 0; r < replacements.size(); ++r) {
            const AdviceTarget &replacement = replacements.at(r);
            // An ingredient cannot replace itself; keys that differ only in letter case count as
            // the same one.
            if (replacement.key.compare(donor.key, Qt::CaseInsensitive) == 0)
                continue;
            for (double dose : grid) {
                if (cancelled(cancelFlag))
                    return result;
                // No more can be taken than the recipe holds: a donor at 28 g/kg is tried at 20
                // and 25 only.
                if (dose > donor.recipeAmount + 1e-9)
                    continue;
                // The smallest dose wins, so larger ones are dropped once a winner exists. An
                // equal dose must still run, as it can win the tie-break below.
                if (haveBest && dose > result.bestDose + 1e-9)
                    continue;
                const MutationTrialResult trial = evaluateMutationTrial(
                    recipe, inventoryRows, options, baseline, replacement.key, replacement.displayName, dose,
                    MutationTarget::Hardness, donor.key, cancelFlag, engine);
                countAttempt(&result.attempts, &result.evaluatedTrials, trial);
                if (!trial.evaluated || trial.targetOutcome != TargetOutcome::MeaningfulImprovement)
                    continue;
                bool wins = !haveBest || result.bestDose > dose + 1e-9;
                // At equal doses an overall improvement goes first, then the larger fall in
                // hardness, then list order. At 25 g/kg, -0.03 without a quality trade-off beats
                // -0.05 with one.
                if (!wins && std::abs(result.bestDose - dose) <= 1e-9) {
                    const bool trialOverall = trial.overallOutcome == OverallOutcome::OverallImprovement;
                    const bool bestOverall = result.bestTrial.overallOutcome == OverallOutcome::OverallImprovement;
                    if (trialOverall != bestOverall)
                        wins = trialOverall;
                    else if (result.bestTrial.targetDelta > trial.targetDelta + 1e-12)
                        wins = true;
                    else if (trial.targetDelta > result.bestTrial.targetDelta + 1e-12)
                        wins = false;
                    else
                        wins = d < result.bestDonorIndex
                               || (d == result.bestDonorIndex && r < result.bestReplacementIndex);
                }
                if (wins) {
                    haveBest = true;
                    result.bestDonorIndex = d;
                    result.bestReplacementIndex = r;
                    result.bestDose = dose;
                    result.bestTrial = trial;
                }
            }
        }
    }
    return result;
}

// Picks by the falls in solubility and leakage, not by the trial's own outcome, which grades a
// rise in solubility as the gain. The smallest passing dose wins; at equal doses the better rank
// does, then the earlier candidate.
CandidateDoseSearchResult searchBreakdownStabilizer(const Recipe &recipe,
                                                    const QList<InventoryIngredientRow> &inventoryRows,
                                                    const InsightConfig &options,
                                                    const RecipeCompositionInsight &baseline,
                                                    const QList<AdviceTarget> &candidates,
                                                    const std::atomic_bool *cancelFlag,
                                                    const CompositionEngine &engine)
{
    // Starts at 15, so a success there still lets 10 run and take over, while 20 and above are
    // then settled. The order affects which trials are skipped, not which dose wins.
    static const QList<double> grid{15.0, 10.0, 20.0, 25.0, 30.0};
    CandidateDoseSearchResult result;
    // Worse than the real ranks 0 to 2.
    int bestRank = 99;
    const double t = dualReductionThreshold();
    const bool shortcuts = trialShortcutsAllowed(options);
    const InsightConfig trialOptions = targetMetricTrialOptions(options);
    const CompositionEngine trialEngine = structureScoreTrialEngine(engine, options);
    for (int i = 0; i < candidates.size(); ++i) {
        const AdviceTarget &candidate = candidates.at(i);
        for (double dose : grid) {
            if (cancelled(cancelFlag))
                return result;
            // A larger dose never wins, nor an equal one of a later candidate
            // once the best already lowers both metrics.
            const bool settled = result.bestIndex >= 0
                                 && (dose > result.bestDose + 1e-9
                                     || (std::abs(dose - result.bestDose) <= 1e-9 && bestRank == 0));
            // Saves work without changing the winner, since `wins` below rejects the same trials.
            // With shortcuts off they all run, and the attempt counts are higher.
            if (shortcuts && settled)
                continue;
            const MutationTrialResult trial =
                evaluateMutationTrial(recipe, inventoryRows, trialOptions, baseline, candidate.key,
                                      candidate.displayName, dose, MutationTarget::Solubility, QString(), cancelFlag,
                                      trialEngine);
            countAttempt(&result.attempts, &result.evaluatedTrials, trial);
            if (!trial.evaluated)
                continue;
            // Both metrics are read straight from the two analyses, because a trial carries the
            // delta of a single target.
            const double s = trial.mutated.solubilityScore - trial.baseline.solubilityScore;
            const double l = trial.mutated.leakageScore - trial.baseline.leakageScore;
            if (!isDualReduction(s, l))
                continue;
            // Starts from the leakage case, which is what remains once the trial has passed
            // isDualReduction and neither branch below applies. Solubility -0.03 with leakage
            // -0.025 ranks 0, with leakage +0.001 it ranks 1; leakage -0.03 with solubility +0.002
            // ranks 2.
            int rank = 2;
            QString dualClass = QStringLiteral("LEAKAGE_PRIMARY");
            if (s <= -t && l <= -t) {
                rank = 0;
                dualClass = QStringLiteral("DUAL_MEANINGFUL");
            } else if (s <= -t) {
                rank = 1;
                dualClass = QStringLiteral("SOLUBILITY_PRIMARY");
            }
            bool wins = result.bestIndex < 0 || result.bestDose > dose + 1e-9;
            if (!wins && std::abs(result.bestDose - dose) <= 1e-9)
                wins = rank < bestRank || (rank == bestRank && i < result.bestIndex);
            if (wins) {
                result.bestIndex = i;
                result.bestDose = dose;
                result.bestTrial = trial;
                result.dualClass = dualClass;
                bestRank = rank;
            }
        }
    }
    // Reached only when the loops ran to their end; a cancelled search returns earlier with the
    // trial as the search scored it.
    analyzeWinnerInFull(result, recipe, inventoryRows, options, baseline, candidates, MutationTarget::Solubility,
                        cancelFlag, engine);
    return result;
}

// Here a rise in solubility is the gain. The smallest meaningful dose wins across all candidates,
// and at equal doses the larger gain.
CandidateDoseSearchResult searchSolubilityCandidates(const Recipe &recipe,
                                                     const QList<InventoryIngredientRow> &inventoryRows,
                                                     const InsightConfig &options,
                                                     const RecipeCompositionInsight &baseline,
                                                     const QList<AdviceTarget> &candidates,
                                                     const std::atomic_bool *cancelFlag,
                                                     const CompositionEngine &engine)
{
    static const QList<double> grid{10.0, 15.0, 20.0, 25.0};
    CandidateDoseSearchResult result;
    const InsightConfig trialOptions = targetMetricTrialOptions(options);
    const CompositionEngine trialEngine = structureScoreTrialEngine(engine, options);
    for (int i = 0; i < candidates.size(); ++i) {
        const AdviceTarget &candidate = candidates.at(i);
        for (double dose : grid) {
            if (cancelled(cancelFlag))
                return result;
            // Applies with shortcuts on or off. Once a candidate succeeds at 15 g/kg, later ones
            // are tried at 10 and 15 only, the latter because a larger gain at the same dose can
            // still win.
            if (result.bestIndex >= 0 && dose > result.bestDose + 1e-9)
                continue;
            const MutationTrialResult trial =
                evaluateMutationTrial(recipe, inventoryRows, trialOptions, baseline, candidate.key,
                                      candidate.displayName, dose, MutationTarget::Solubility, QString(), cancelFlag,
                                      trialEngine);
            countAttempt(&result.attempts, &result.evaluatedTrials, trial);
            if (!trial.evaluated || trial.targetOutcome != TargetOutcome::MeaningfulImprovement)
                continue;
            bool wins = result.bestIndex < 0 || result.bestDose > dose + 1e-9;
            if (!wins && std::abs(result.bestDose - dose) <= 1e-9) {
                const double diff = trial.targetDelta - result.bestTrial.targetDelta;
                // Differences within the tolerance count as a tie, which goes to the candidate
                // listed first.
                wins = diff > 1e-12 || (std::abs(diff) <= 1e-12 && i < result.bestIndex);
            }
            if (wins) {
                result.bestIndex = i;
                result.bestDose = dose;
                result.bestTrial = trial;
            }
        }
    }
    analyzeWinnerInFull(result, recipe, inventoryRows, options, baseline, candidates, MutationTarget::Solubility,
                        cancelFlag, engine);
    return result;
}
