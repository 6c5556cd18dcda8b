/*
 * Runs the binding search and the solubility and hardness advice as jobs that work on their own
 * copies of the input. A request is built with the recipe, catalog, inventory, options, baseline
 * and shared snapshot; the worker takes it by value, points the options at the request's own
 * catalog, and fills a result carrying the request's identity. The receiver uses `matchesRequest`
 * to tell whether a result still belongs to what it is showing. Cancellation is polled between the
 * costly steps, and an exception during evaluation becomes a failed status. Warming the shared
 * databases beforehand spares the first job their loading.
 */
#include "advisor/BackgroundAdviceServices.h"

#include "advisor/AdviceCandidateSearch.h"
#include "advisor/AdvisorLog.h"
#include "advisor/RecipeImprovementAdvisor.h"
#include "advisor/StructureAdviceRules.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "platform/GuiFreezeAuditScope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSet>
#include <QUuid>

namespace {

// Carries `tr` for the note texts of the binding job, in the context the advisor's rules use.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

// A null flag means the job cannot be cancelled. Relaxed order is enough, because the flag only
// says stop and no other data is published through it.
bool cancelled(const AdviceCancelFlag &flag)
{
    return flag && flag->load(std::memory_order_relaxed);
}

// Both kinds share one request layout; the kind selects the options and the audit names.
enum class JobKind { Binding, SolHard };

// Copies what the worker will read, so later edits to the recipe, catalog or inventory cannot
// reach a running job. The copying happens in the calling thread, which is why each part is timed
// for the freeze audit.
BackgroundAdviceRequest makeJobRequest(JobKind kind, const Recipe &recipe,
                                       const QList<InventoryIngredientRow> &inventoryRows,
                                       const IngredientCatalog &catalog, const InsightConfig &config,
                                       const RecipeCompositionInsight &baseline, const QString &runtimeSessionId,
                                       quint64 generation, AdviceCancelFlag cancelFlag)
{
    const bool binding = kind == JobKind::Binding;
    GuiFreezeAuditScope audit(binding ? QStringLiteral("BindingAdviceAsyncService::makeRequest")
                                      : QStringLiteral("SolHardAdviceAsyncService::makeRequest"),
                              QJsonObject{{QStringLiteral("recipe"), recipe.name},
                                          {QStringLiteral("generation"), QString::number(generation)},
                                          {QStringLiteral("catalogRows"), int(catalog.size())},
                                          {QStringLiteral("inventoryRows"), int(inventoryRows.size())},
                                          {QStringLiteral("recipeLines"), int(recipe.items.size())}});
    // Each `restart` returns the lap just ended and begins the next one, so the laps can be added
    // up at the end without overlap.
    QElapsedTimer timer;
    timer.start();
    BackgroundAdviceRequest request;
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    // Publishing is tried first so that there is a snapshot to take. The pointer may still be
    // null, and the generation below allows for that.
    const SharedAnalysisDataSnapshot::Ptr snapshot = SharedAnalysisDataSnapshot::current();
    const qint64 sharedAcquireMs = timer.restart();

    request.requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    request.runtimeSessionId = runtimeSessionId;
    request.recipeName = recipe.name;
    request.generation = generation;
    // Read from the snapshot the job will use, so the number and the data belong together even if
    // a newer snapshot is published in the meantime. Only without a snapshot does the current
    // generation stand in.
    request.snapshotGeneration = snapshot ? snapshot->generation() : SharedAnalysisDataSnapshot::currentGeneration();
    request.snapshot = snapshot;

    // Drops the time spent on the identity fields, so the next lap measures the recipe copy alone.
    timer.restart();
    request.recipe = recipe;
    const qint64 recipeCopyMs = timer.restart();
    request.catalog = catalog;
    const qint64 catalogCopyMs = timer.restart();
    request.inventoryRows = inventoryRows;
    const qint64 inventoryCopyMs = timer.restart();

    request.config = config;
    // The caller's catalog may change or go before the worker runs. Pointing at `request.catalog`
    // here would not do either, since that address changes when the request is moved; the
    // evaluation sets the pointer once the request has come to rest.
    request.config.catalog = nullptr;
    request.config.skipPostScore = true;
    request.config.snapshot = snapshot;
    // The jobs set `deferBinding` to opposite values. The binding job leaves `deferSolHard` and
    // `omitAdvice` as the caller had them, while the other job sets both to false, because its
    // items come out of the advice pass itself.
    if (binding) {
        request.config.deferBinding = false;
        request.config.auditCallerTag = QStringLiteral("RecommendationMutation.BindingWorker");
    } else {
        request.config.deferBinding = true;
        request.config.deferSolHard = false;
        request.config.omitAdvice = false;
        request.config.auditCallerTag = QStringLiteral("RecommendationMutation.SolHardWorker");
    }
    // The options poll the job's own flag: the caller's flag may be gone
    // before the worker runs.
    request.config.cancelFlag = cancelFlag.get();
    const qint64 configCopyMs = timer.restart();

    request.baseline = baseline;
    // The copy drops the advice of the earlier pass; the job works out its own from the remaining
    // baseline figures.
    request.baseline.improvementAdvice = RecipeImprovementAdvice();
    const qint64 baselineCopyMs = timer.restart();

    // Has to come after the raw pointer was taken for the options, as a moved-from flag would give
    // null. The request now keeps the flag alive for that pointer.
    request.cancelFlag = std::move(cancelFlag);

    audit.insert(QStringLiteral("sharedAcquireMs"), sharedAcquireMs);
    audit.insert(QStringLiteral("recipeCopyMs"), recipeCopyMs);
    audit.insert(QStringLiteral("catalogCopyMs"), catalogCopyMs);
    audit.insert(QStringLiteral("inventoryCopyMs"), inventoryCopyMs);
    audit.insert(QStringLiteral("configCopyMs"), configCopyMs);
    audit.insert(QStringLiteral("baselineCopyMs"), baselineCopyMs);
    // The sum of the six laps. The identity fields and the audit calls are not part of it.
    audit.insert(binding ? QStringLiteral("BindingSnapshotBuildMs") : QStringLiteral("SolHardSnapshotBuildMs"),
                 sharedAcquireMs + recipeCopyMs + catalogCopyMs + inventoryCopyMs + configCopyMs + baselineCopyMs);
    return request;
}

// All four parts must agree. The two numbers are compared first, so an outdated result, say
// generation 7 against 8, is turned away without comparing strings.
bool sameIdentity(const QString &sessionA, const QString &nameA, quint64 genA, quint64 snapA,
                  const QString &sessionB, const QString &nameB, quint64 genB, quint64 snapB)
{
    return genA == genB && snapA == snapB && sessionA == sessionB && nameA == nameB;
}

// The rules the solubility and hardness job may report. Its pass can yield advice for other rules
// too, and this test keeps that out of the result.
bool isSolHardRule(const QString &key)
{
    return key == QLatin1String("improve.too_hard") || key == QLatin1String("improve.low_solubility")
           || key == QLatin1String("improve.high_solubility");
}

// Ends a binding job that has no item to offer. The status is Completed, not Failed, because
// finding nothing is a proper outcome that the note explains.
void bindingNote(BindingAdviceAsyncResult &result, const QString &status, const QString &message)
{
    result.status = AdviceJobStatus::Completed;
    result.noteStatus = status;
    result.noteMessage = message;
}

// Leaves through the first outcome that applies: cancelled, no candidate, no trial evaluated, no
// winner, no donor, or an item. The order matters, since each later step relies on what the
// earlier ones ruled out.
void evaluateBinding(BindingAdviceRequest &request, BindingAdviceAsyncResult &result)
{
    using namespace RecipeImprovementAdvisor;
    if (cancelled(request.cancelFlag)) {
        result.status = AdviceJobStatus::Cancelled;
        return;
    }
    InsightConfig &config = request.config;
    // The request stays in place for the whole evaluation, so a pointer to its own catalog is good
    // until the worker returns.
    config.catalog = &request.catalog;
    config.deferBinding = false;
    config.forcePostScore = false;
    config.snapshot = request.snapshot;

    const QList<AdviceTarget> candidates =
        findBinderCandidates(request.recipe, request.inventoryRows, config, request.baseline);
    if (cancelled(request.cancelFlag)) {
        result.status = AdviceJobStatus::Cancelled;
        return;
    }
    if (candidates.isEmpty()) {
        bindingNote(result, QStringLiteral("NoCandidate"),
                    Text::tr(
                        "No suitable binder candidate was available, so QVN could not evaluate an additional Binding "
                        "replacement recommendation for this warning."));
        return;
    }
    const BindingCandidateSearchResult search =
        searchBindingCandidates(request.recipe, request.inventoryRows, config, request.baseline, candidates,
                                request.cancelFlag.get(), request.engine);
    // Checked before the search result is read: a search cut short may have no winner yet, and
    // that must not be reported as nothing having helped.
    if (cancelled(request.cancelFlag)) {
        result.status = AdviceJobStatus::Cancelled;
        return;
    }
    // Comes before the winner test, so that a recipe on which no trial could run is not described
    // as tested without success.
    if (search.evaluatedTrials == 0) {
        bindingNote(result, QStringLiteral("SimulationUnavailable"),
                    Text::tr("Binding improvement options could not be evaluated for this recipe."));
        return;
    }
    // A negative index means that trials ran but none won, so there is no winning trial to read
    // below.
    if (search.bestIndex < 0) {
        bindingNote(result, QStringLiteral("EvaluatedNoneMeaningful"),
                    Text::tr("No tested ingredient change produced a meaningful Binding improvement at the current "
                             "suggested dosage."));
        return;
    }
    // The winning addition must be offset by reducing another ingredient, so it needs a donor with
    // an id and a real dose. The negated comparison also refuses a dose that is not a number; a
    // dose of 0.0 and an id of blanks are refused as well.
    if (search.bestTrial.donorId.trimmed().isEmpty() || !(search.bestTrial.donorDose > 1e-9)) {
        bindingNote(result, QStringLiteral("NoMassConservingDonor"),
                    Text::tr(
                        "No suitable ingredient could be removed safely to keep the recipe mass-conserving for this "
                        "change."));
        return;
    }
    fillBindingAdviceItem(result.item, request.recipe, &request.catalog, request.baseline, candidates, search,
                          request.config.language);
    // Below the synchronous rules' orders, so a merged item ranks after them on ties.
    result.item.ruleOrder = 980;
    result.hasItem = true;
    result.status = AdviceJobStatus::Completed;
}

// Runs a whole advice pass on the request's copies and keeps only the items and notes of its own
// three rules. The binding work stays deferred, as it belongs to the other job.
void evaluateSolHard(SolHardAdviceRequest &request, SolHardAdviceAsyncResult &result)
{
    if (cancelled(request.cancelFlag)) {
        result.status = AdviceJobStatus::Cancelled;
        return;
    }
    InsightConfig &config = request.config;
    config.catalog = &request.catalog;
    config.deferBinding = true;
    config.deferSolHard = false;
    config.omitAdvice = false;
    config.forcePostScore = false;
    config.snapshot = request.snapshot;
    config.cancelFlag = request.cancelFlag.get();

    // Declared outside the block because it is read after the counters and the context are gone.
    RecipeImprovementAdvice advice;
    {
        // This pass's own counters, handed down in the options: they count
        // nothing another pass on this thread did.
        WorkerAuditCounters counters;
        // Switched on before the pass starts, so the counts cover it from its first simulation.
        setWorkerAuditActive(counters, true);
        // The options hold only a pointer to this local. The guard below is declared later and
        // therefore runs earlier on leaving the block, so the pointer is cleared before the
        // context dies. `exhaustiveTrials` keeps its default of false.
        const AdvisorContext context{&counters};
        config.advisorContext = &context;
        // The request outlives the pass, also when the pass throws.
        const auto detach = qScopeGuard([&config] { config.advisorContext = nullptr; });
        // Held until the block ends, so the pass runs against the snapshot whose generation the
        // result carries.
        const SharedAnalysisDataSnapshot::ScopedPin pin(request.snapshot);
        advice = RecipeImprovementAdvisor::analyzeWithEngine(request.recipe, request.inventoryRows, request.baseline,
                                                             config, nullptr, request.engine);
        // Copied out while the counters still exist. They are stored before the cancel check, so a
        // cancelled job also reports the work it did.
        result.afterAnalyses = counters.cloneAnalyses;
        result.doseAttempts = counters.doseAttempts;
    }
    // A cancelled pass may have returned partial advice, so nothing of it is copied into the
    // result.
    if (cancelled(request.cancelFlag)) {
        result.status = AdviceJobStatus::Cancelled;
        return;
    }
    for (const RecipeImprovementItem &item : std::as_const(advice.items)) {
        if (isSolHardRule(item.ruleKey))
            result.items.append(item);
    }
    // Pending notes are left out because this job is the evaluation they wait for; passing one on
    // would keep the warning saying that it is still running.
    for (const AdviceEvaluationNote &note : std::as_const(advice.evaluationNotes)) {
        if (isSolHardRule(note.ruleKey) && note.status != QLatin1String("EvaluationPending"))
            result.evaluationNotes.append(note);
    }
    result.status = AdviceJobStatus::Completed;
}

} // namespace

// Compares only with the values passed in. Whether the snapshot is still the current one is left
// to the caller, unlike in the solubility and hardness result.
bool BindingAdviceAsyncResult::matchesRequest(const QString &sessionId, const QString &name, quint64 gen,
                                              quint64 snapshotGen) const
{
    return sameIdentity(runtimeSessionId, recipeName, generation, snapshotGeneration, sessionId, name, gen,
                        snapshotGen);
}

// Also asks whether the snapshot is still current. A result made on generation 5 is refused once 6
// is published, even if the caller still asks with 5.
bool SolHardAdviceAsyncResult::matchesRequest(const QString &sessionId, const QString &name, quint64 gen,
                                              quint64 snapshotGen) const
{
    return sameIdentity(runtimeSessionId, recipeName, generation, snapshotGeneration, sessionId, name, gen,
                        snapshotGen)
           && snapshotGeneration == SharedAnalysisDataSnapshot::currentGeneration();
}

namespace BindingAdviceAsyncService {

// Loads the relationship and function databases, publishes the snapshot, and then runs one small
// analysis so that a first job does not meet cold shared data. The audit receives a separate time
// for each stage.
void warmSharedDependencies(const IngredientCatalog &catalog, quint64 catalogRevision)
{
    GuiFreezeAuditScope audit(QStringLiteral("BindingAdviceAsyncService::warmSharedDependencies"),
                              QJsonObject{{QStringLiteral("catalogRows"), int(catalog.size())}});
    QElapsedTimer timer;
    timer.start();
    // The ids only serve the relationship database's first load (nothing
    // unloads it), so every later launch skips a pass over the catalog.
    IngredientRelationshipDatabase &relationships = IngredientRelationshipDatabase::instance();
    // Stays empty when the database is already loaded, as the ids are then not needed.
    QSet<QString> knownIds;
    if (!relationships.isLoaded()) {
        knownIds.reserve(catalog.size());
        for (const Ingredient &ingredient : catalog)
            knownIds.insert(ingredient.id.trimmed());
    }
    audit.insert(QStringLiteral("knownIdsMs"), timer.restart());

    // Failures report through the databases' own diagnostics; a worker then
    // reads an empty database, as the synchronous pass would.
    (void)relationships.ensureLoaded(knownIds);
    audit.insert(QStringLiteral("relMs"), timer.restart());
    (void)FunctionalSystemRegistry::instance().ensureLoaded();
    audit.insert(QStringLiteral("fsMs"), timer.restart());
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    audit.insert(QStringLiteral("ensurePublishedMs"), timer.restart());

    // The sample recipe needs a first ingredient, so an empty catalog ends here. The databases and
    // the snapshot have been dealt with by then.
    if (catalog.isEmpty())
        return;
    // The smallest recipe that can go through an analysis: one dry ingredient at 1000 g/kg makes
    // up the whole mix, with 4 eggs of 55 ml, which is 220 ml of egg per kg.
    Recipe warm;
    warm.name = QStringLiteral("__dodid_warm__");
    warm.baitType = BaitType::Boilie;
    warm.eggsPerKg = 4.0;
    warm.mlPerEgg = 55.0;
    RecipeLine line;
    // Gives no catalog position; the name and id below identify the ingredient.
    line.ingredientIndex = -1;
    line.name = catalog.first().name;
    line.ingredientId = catalog.first().id;
    line.type = RecipeLineType::Dry;
    line.gramsPerKg = 1000.0;
    warm.items.append(line);
    InsightConfig config;
    // The caller's catalog can be used directly here, because the analysis finishes before this
    // function returns.
    config.catalog = &catalog;
    // The owner's revision spares the warm-up a fingerprint of the whole catalog.
    config.catalogRevision = catalogRevision;
    // The same defer and advice options as in the solubility and hardness job, so the warm-up
    // takes a path like the one that job takes later.
    config.deferBinding = true;
    config.deferSolHard = false;
    config.skipPostScore = true;
    config.omitAdvice = false;
    config.forcePostScore = false;
    config.snapshot = SharedAnalysisDataSnapshot::current();
    config.cancelFlag = nullptr;
    config.auditCallerTag = QStringLiteral("Binding.WarmSharedDependencies");
    // Leaves the building of the sample out of the measured time. The analysis result is
    // discarded, since only what the run leaves in shared data is of use.
    timer.restart();
    (void)RecipeInsightsService::analyzeComposition(warm, {}, config, false);
    audit.insert(QStringLiteral("warmAnalyzeCompositionMs"), timer.elapsed());
}

// The flag is taken by value and moved on, so a caller that keeps its own copy can still cancel
// the job.
BindingAdviceRequest makeRequest(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                 const IngredientCatalog &catalog, const InsightConfig &config,
                                 const RecipeCompositionInsight &baseline, const QString &runtimeSessionId,
                                 quint64 generation, AdviceCancelFlag cancelFlag)
{
    return makeJobRequest(JobKind::Binding, recipe, inventoryRows, catalog, config, baseline, runtimeSessionId,
                          generation, std::move(cancelFlag));
}

} // namespace BindingAdviceAsyncService

namespace SolHardAdviceAsyncService {

// Both jobs rest on the same shared data, so warming for either serves both. A second call skips
// the id pass but runs the sample analysis again.
void warmSharedDependencies(const IngredientCatalog &catalog, quint64 catalogRevision)
{
    BindingAdviceAsyncService::warmSharedDependencies(catalog, catalogRevision);
}

SolHardAdviceRequest makeRequest(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                 const IngredientCatalog &catalog, const InsightConfig &config,
                                 const RecipeCompositionInsight &baseline, const QString &runtimeSessionId,
                                 quint64 generation, AdviceCancelFlag cancelFlag)
{
    return makeJobRequest(JobKind::SolHard, recipe, inventoryRows, catalog, config, baseline, runtimeSessionId,
                          generation, std::move(cancelFlag));
}

} // namespace SolHardAdviceAsyncService

namespace RecipeImprovementAdvisor {

// Taking the request by value makes the worker its owner for the whole run, which the pointers
// inside its options depend on.
BindingAdviceAsyncResult evaluateBindingAdvice(BindingAdviceRequest request)
{
    BindingAdviceAsyncResult result;
    // The identity is copied before anything can fail, so a failed or cancelled result can still
    // be matched to its request.
    result.requestId = request.requestId;
    result.runtimeSessionId = request.runtimeSessionId;
    result.recipeName = request.recipeName;
    result.generation = request.generation;
    result.snapshotGeneration = request.snapshotGeneration;
    QElapsedTimer timer;
    timer.start();
    // An exception from the evaluation ends here as a status, so it does not escape into the
    // thread that runs the job.
    try {
        evaluateBinding(request, result);
    } catch (...) {
        // Whatever was half built is not shown: the merge turns a failure into a note.
        result.status = AdviceJobStatus::Failed;
        result.errorCode = QStringLiteral("WorkerException");
        result.hasItem = false;
        result.item = RecipeImprovementItem();
        result.noteStatus.clear();
        result.noteMessage.clear();
    }
    // Set after the handler, so failed and cancelled jobs report their time as well.
    result.workerMs = timer.elapsed();
    return result;
}

// Follows the same steps as the binding counterpart: identity first, then the guarded evaluation,
// then the time.
SolHardAdviceAsyncResult evaluateSolHardAdvice(SolHardAdviceRequest request)
{
    SolHardAdviceAsyncResult result;
    result.requestId = request.requestId;
    result.runtimeSessionId = request.runtimeSessionId;
    result.recipeName = request.recipeName;
    result.generation = request.generation;
    result.snapshotGeneration = request.snapshotGeneration;
    QElapsedTimer timer;
    timer.start();
    try {
        evaluateSolHard(request, result);
    } catch (...) {
        // The lists are emptied because an exception may come while they are being filled, and
        // half a list would pass for a full answer.
        result.status = AdviceJobStatus::Failed;
        result.errorCode = QStringLiteral("WorkerException");
        result.items.clear();
        result.evaluationNotes.clear();
    }
    result.workerMs = timer.elapsed();
    return result;
}

} // namespace RecipeImprovementAdvisor

BindingAdviceAsyncResult runBindingAdviceWorker(BindingAdviceRequest request)
{
    return RecipeImprovementAdvisor::evaluateBindingAdvice(std::move(request));
}

// Adds only a timing line to the evaluation; the result is returned unchanged.
SolHardAdviceAsyncResult runSolHardAdviceWorker(SolHardAdviceRequest request)
{
    // Both values are copied out first, because the request is moved into the evaluation and must
    // not be read afterwards.
    const QString recipeName = request.recipeName;
    const quint64 generation = request.generation;
    const SolHardAdviceAsyncResult result = RecipeImprovementAdvisor::evaluateSolHardAdvice(std::move(request));
    // The status is printed as its enum number. With the category's debug level off, Qt skips the
    // whole streaming expression.
    qCDebug(lcAdvisorSolHard).noquote().nospace()
        << "[QVN_AUDIT_ASHR] solHardWorkerMs=" << result.workerMs << " status=" << int(result.status)
        << " afterAnalyses=" << result.afterAnalyses << " doseAttempts=" << result.doseAttempts
        << " GUI_BLOCKED_BY_SOLHARD_MS=0 recipe=" << recipeName << " gen=" << generation;
    return result;
}
