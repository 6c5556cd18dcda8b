#pragma once

#include "advisor/RecommendationSimulation.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>

/** How a background advice job ended. A result starts as `Failed`. */
enum class AdviceJobStatus : int { Completed = 0, Cancelled = 1, Failed = 2 };

using AdviceCancelFlag = std::shared_ptr<std::atomic_bool>;

/**
 * Everything one background advice job reads, copied on the GUI thread so
 * the worker never touches the owner's data. The same record serves the
 * binding job and the solubility/hardness job.
 */
struct BackgroundAdviceRequest
{
    QString requestId;
    QString runtimeSessionId;
    QString recipeName;
    quint64 generation = 0;
    quint64 snapshotGeneration = 0;
    Recipe recipe;
    IngredientCatalog catalog;
    QList<InventoryIngredientRow> inventoryRows;
    /** Its `catalog` is cleared; the worker points it at the request's own copy. */
    InsightConfig config;
    /** The current analysis without its improvement advice. */
    RecipeCompositionInsight baseline;
    SharedAnalysisDataSnapshot::Ptr snapshot;
    AdviceCancelFlag cancelFlag;
    /** The analysis the trials run; empty for the real one (tests hand in a fake). */
    CompositionEngine engine;
};

using BindingAdviceRequest = BackgroundAdviceRequest;
using SolHardAdviceRequest = BackgroundAdviceRequest;

/** The outcome of the background binding job. */
struct BindingAdviceAsyncResult
{
    QString requestId;
    QString runtimeSessionId;
    QString recipeName;
    quint64 generation = 0;
    quint64 snapshotGeneration = 0;
    AdviceJobStatus status = AdviceJobStatus::Failed;
    /** "WorkerException" after an exception, else empty. */
    QString errorCode;
    bool hasItem = false;
    RecipeImprovementItem item;
    /** Without an item: "NoCandidate", "EvaluatedNoneMeaningful", "NoMassConservingDonor" or "SimulationUnavailable". */
    QString noteStatus;
    QString noteMessage;
    qint64 workerMs = 0;

    /** Same generations, session id and name (exact): the result still belongs to what the owner shows. */
    bool matchesRequest(const QString &runtimeSessionId, const QString &recipeName, quint64 generation,
                        quint64 snapshotGeneration) const;
};

/** The outcome of the background solubility/hardness job. */
struct SolHardAdviceAsyncResult
{
    QString requestId;
    QString runtimeSessionId;
    QString recipeName;
    quint64 generation = 0;
    quint64 snapshotGeneration = 0;
    AdviceJobStatus status = AdviceJobStatus::Failed;
    QString errorCode;
    /** Items of "improve.too_hard", "improve.low_solubility" and "improve.high_solubility", in advice order. */
    QList<RecipeImprovementItem> items;
    /** Notes of the same three rules, pending notes left out. */
    QList<AdviceEvaluationNote> evaluationNotes;
    qint64 workerMs = 0;
    qint32 afterAnalyses = 0;
    qint32 doseAttempts = 0;

    /** As the binding test, and the snapshot generation must still be the published one. */
    bool matchesRequest(const QString &runtimeSessionId, const QString &recipeName, quint64 generation,
                        quint64 snapshotGeneration) const;
};

/*
 * The binding job's GUI-thread services: warm the process-wide knowledge,
 * then copy a self-contained request. The owner (a tab) keeps a generation
 * counter, a cancel flag and a future watcher per job, raises the flag and
 * bumps the generation whenever what it shows changes, and merges a finished
 * result only when `matchesRequest` still holds and it was not cancelled.
 */
namespace BindingAdviceAsyncService {

/** Loads the relationship database, the functional systems and the snapshot, and runs one warm-up analysis. */
void warmSharedDependencies(const IngredientCatalog &catalog, quint64 catalogRevision = 0);

/** A request for the binding job; `cancelFlag` (created false for this launch) moves into it. */
BindingAdviceRequest makeRequest(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                 const IngredientCatalog &catalog, const InsightConfig &config,
                                 const RecipeCompositionInsight &baseline, const QString &runtimeSessionId,
                                 quint64 generation, AdviceCancelFlag cancelFlag);

} // namespace BindingAdviceAsyncService

namespace SolHardAdviceAsyncService {

/** The binding warm-up. */
void warmSharedDependencies(const IngredientCatalog &catalog, quint64 catalogRevision = 0);

/** A request for the solubility/hardness job. */
SolHardAdviceRequest makeRequest(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                 const IngredientCatalog &catalog, const InsightConfig &config,
                                 const RecipeCompositionInsight &baseline, const QString &runtimeSessionId,
                                 quint64 generation, AdviceCancelFlag cancelFlag);

} // namespace SolHardAdviceAsyncService

namespace RecipeImprovementAdvisor {

/** The binding job's body: proves one binder addition or says why not. Never throws. */
BindingAdviceAsyncResult evaluateBindingAdvice(BindingAdviceRequest request);

/** The solubility/hardness job's body: the advisor pass with those rules searching. Never throws. */
SolHardAdviceAsyncResult evaluateSolHardAdvice(SolHardAdviceRequest request);

} // namespace RecipeImprovementAdvisor

/** The binding job's task on the pool thread. */
BindingAdviceAsyncResult runBindingAdviceWorker(BindingAdviceRequest request);

/** The solubility/hardness job's task; writes the "[QVN_AUDIT_ASHR]" line when that audit is on. */
SolHardAdviceAsyncResult runSolHardAdviceWorker(SolHardAdviceRequest request);
