#pragma once

#include "advisor/AdviceCandidateSearch.h"
#include "advisor/AdvisorContext.h"
#include "advisor/WorkerAuditCounters.h"
#include "analysis/insights/AdviceStage.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

struct Recipe;

/** The metric a trial measures. */
enum class MutationTarget : int { Binding = 0, Hardness = 1, Structure = 2, Solubility = 3, Leakage = 4 };

/** How a trial moved its target metric. */
enum class TargetOutcome : int {
    MeaningfulImprovement = 0,
    WeakImprovement = 1,
    NoImprovement = 2,
    WrongDirection = 3,
    NotEvaluable = 4,
};

/** The target outcome weighed against the recipe quality score. */
enum class OverallOutcome : int {
    OverallImprovement = 0,
    TargetedImprovementWithTradeoff = 1,
    NoMeaningfulImprovement = 2,
    WrongDirection = 3,
    NotEvaluable = 4,
};

/** One simulated dose of one candidate. */
struct MutationTrialResult
{
    /** The dry replacement applied and the changed copy was analysed. */
    bool evaluated = false;
    RecipeCompositionInsight baseline;
    RecipeCompositionInsight mutated;
    double baselineValue = 0.0;
    double mutatedValue = 0.0;
    double targetDelta = 0.0;
    int targetDeltaPoints = 0;
    double baselineQuality = 0.0;
    double mutatedQuality = 0.0;
    double qualityDelta = 0.0;
    /** g/kg of dry mix added to the candidate. */
    double dose = 0.0;
    QString donorId;
    /** g/kg of dry mix taken from the donor (equal to `dose`). */
    double donorDose = 0.0;
    TargetOutcome targetOutcome = TargetOutcome::NotEvaluable;
    OverallOutcome overallOutcome = OverallOutcome::NotEvaluable;
};

/** Binder search: the candidate with the largest meaningful binding gain. */
struct BindingCandidateSearchResult
{
    int bestIndex = -1;
    double bestDose = 0.0;
    MutationTrialResult bestTrial;
    /** Each candidate's dose-search result by candidate key (see `searchBindingCandidates` for what it holds). */
    QHash<QString, MutationTrialResult> trialsByCandidate;
    /** Trials run. */
    int attempts = 0;
    /** Trials that applied and were analysed; 0 means nothing could be judged. */
    int evaluatedTrials = 0;
};

/** Hardness search: the smallest meaningful soluble replacement of a binder donor. */
struct HardnessReplacementSearchResult
{
    int bestDonorIndex = -1;
    int bestReplacementIndex = -1;
    double bestDose = 0.0;
    MutationTrialResult bestTrial;
    int attempts = 0;
    int evaluatedTrials = 0;
    int donorCount = 0;
    int replacementCount = 0;
};

/** Breakdown-stabilisation and solubility searches. */
struct CandidateDoseSearchResult
{
    int bestIndex = -1;
    double bestDose = 0.0;
    MutationTrialResult bestTrial;
    int attempts = 0;
    int evaluatedTrials = 0;
    /** Breakdown search only: "DUAL_MEANINGFUL", "SOLUBILITY_PRIMARY" or "LEAKAGE_PRIMARY". */
    QString dualClass;
};

/**
 * The composition analysis a simulation runs on a changed copy (recipe,
 * inventory rows, options). An empty function means the real analysis through
 * the simulation cache; tests hand in a fake to check the search stages.
 */
using CompositionEngine =
    std::function<RecipeCompositionInsight(const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &)>;

/*
 * Recommendation simulation: a dry replacement is tried on a copy of the
 * recipe, the copy is analysed without advice or post-score stages, and the
 * target metric is graded. Searches run on the calling thread and never change
 * the caller's recipe. The simulation depth is per thread; the audit
 * counters are the ones the options' advisor context points to.
 */

/** The target's value of an analysis (structure as score / 100); 0 for an unknown target. */
double mutationTargetValue(const RecipeCompositionInsight &insight, MutationTarget target);

/** The target's whole display points, halves away from zero; 0 for an unknown target. */
int mutationTargetPoints(const RecipeCompositionInsight &insight, MutationTarget target);

QString targetOutcomeName(int outcome);
QString overallOutcomeName(int outcome);

/** Overall outcome of a stored target outcome and quality delta. */
OverallOutcome overallOutcomeFromTarget(TargetOutcome outcome, double qualityDelta);

/** 0.02: the least solubility or leakage fall that counts for breakdown stabilisation. */
double dualReductionThreshold();

/** Solubility falls by the threshold and leakage does not rise, or the other way round. */
bool isDualReduction(double solubilityDelta, double leakageDelta);

/**
 * The analysis of a changed copy, cached under its own key in the simulation
 * cache: options copied with post-score stages, advice, binding and
 * solubility/hardness deferred, the clone tag appended to the caller tag, and
 * the thread's simulation depth raised for the call (also restored when the
 * analysis throws).
 */
RecipeCompositionInsight analyzeMutatedClone(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                             InsightConfig options, const CompositionEngine &engine = {});

/**
 * One dose of one candidate against the baseline analysis. Not evaluated
 * (outcomes NOT_EVALUABLE) when cancelled or when the dry replacement cannot
 * be applied. A blank donor key selects the default donor.
 */
MutationTrialResult evaluateMutationTrial(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &options, const RecipeCompositionInsight &baseline,
                                          const QString &candidateId, const QString &candidateName, double dose,
                                          MutationTarget target, const QString &donorKey,
                                          const std::atomic_bool *cancelFlag, const CompositionEngine &engine = {});

/** The smallest meaningful dose of the grid, else the best weaker trial; the default donor for every dose. */
MutationTrialResult searchCandidateDose(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                        const InsightConfig &options, const RecipeCompositionInsight &baseline,
                                        const QString &candidateId, const QString &candidateName,
                                        MutationTarget target, const QList<double> &doseGrid, double maximumDose,
                                        const std::atomic_bool *cancelFlag, const CompositionEngine &engine = {},
                                        int *attempts = nullptr, int *evaluatedTrials = nullptr);

/**
 * Binders at 10 … 50 g/kg; the largest meaningful binding gain wins. While
 * `trialShortcutsAllowed`, the trials are scored by the structure pass and only
 * the winner's copy is analysed in full: another candidate's trial carries its
 * structural scores and target outcome, not its quality.
 */
BindingCandidateSearchResult searchBindingCandidates(const Recipe &recipe,
                                                     const QList<InventoryIngredientRow> &inventoryRows,
                                                     const InsightConfig &options,
                                                     const RecipeCompositionInsight &baseline,
                                                     const QList<AdviceTarget> &candidates,
                                                     const std::atomic_bool *cancelFlag,
                                                     const CompositionEngine &engine = {});

/** Each replacement for each donor at 20 … 40 g/kg; the smallest meaningful hardness reduction wins. */
HardnessReplacementSearchResult searchHardnessReplacement(const Recipe &recipe,
                                                          const QList<InventoryIngredientRow> &inventoryRows,
                                                          const InsightConfig &options,
                                                          const RecipeCompositionInsight &baseline,
                                                          const QList<HardnessDonor> &donors,
                                                          const QList<AdviceTarget> &replacements,
                                                          const std::atomic_bool *cancelFlag,
                                                          const CompositionEngine &engine = {});

/** Every candidate at 15, 10, 20, 25, 30 g/kg; the smallest dose that lowers solubility or leakage wins. */
CandidateDoseSearchResult searchBreakdownStabilizer(const Recipe &recipe,
                                                    const QList<InventoryIngredientRow> &inventoryRows,
                                                    const InsightConfig &options,
                                                    const RecipeCompositionInsight &baseline,
                                                    const QList<AdviceTarget> &candidates,
                                                    const std::atomic_bool *cancelFlag,
                                                    const CompositionEngine &engine = {});

/** Every candidate at 10 … 25 g/kg; the smallest meaningful solubility gain wins. */
CandidateDoseSearchResult searchSolubilityCandidates(const Recipe &recipe,
                                                     const QList<InventoryIngredientRow> &inventoryRows,
                                                     const InsightConfig &options,
                                                     const RecipeCompositionInsight &baseline,
                                                     const QList<AdviceTarget> &candidates,
                                                     const std::atomic_bool *cancelFlag,
                                                     const CompositionEngine &engine = {});

/** Whether searches may skip trials that can no longer win and score trials for their target only. */
bool trialShortcutsAllowed(const InsightConfig &options);

/**
 * The options of a changed copy whose caller reads neither its quality nor its
 * performance score: the preservation copy, which sets those alone (and their
 * breakdown), is not scored, so every other value is the one the caller's
 * options give. Unchanged when `trialShortcutsAllowed` says no.
 */
InsightConfig targetMetricTrialOptions(const InsightConfig &options);

/** Starts or stops counting into `counters`. */
void setWorkerAuditActive(WorkerAuditCounters &counters, bool active);

/** Every counter of `counters` to 0; `active` kept. */
void resetWorkerAuditCounters(WorkerAuditCounters &counters);

/** The counters of the options' advisor context; a zero, inactive record when it carries none. */
WorkerAuditCounters workerAuditSnapshot(const InsightConfig &options);

/** Counts one analysis that skipped its post-score stages into the options' worker audit while it is active. */
void countWorkerAnalysis(const InsightConfig &options);
