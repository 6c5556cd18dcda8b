// The binding and solubility/hardness jobs: their outcomes, cancellation,
// failures, stale results, and the owner's launch/finish protocol with both
// jobs on the pool while the GUI thread republishes, cancels and relaunches.
#include "DecisionExplanationFixture.h"
#include "FakeCompositionEngine.h"

#include "advisor/AdviceMerging.h"
#include "advisor/BackgroundAdviceServices.h"
#include "advisor/RecipeImprovementAdvisor.h"
#include "support/Builders.h"

#include <QFutureWatcher>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <stdexcept>
#include <tuple>

// Checks both background jobs, first by calling their workers directly on the test thread with a
// scripted engine, then by running them on the thread pool. In the direct tests, request() builds
// the job from a recipe and an adjusted baseline, and the test reads the status, item, notes and
// identity fields of the result. The pool test goes through JobOwner, whose launch() starts both
// workers and whose finish handlers merge or drop each result on the owner's thread. A result is
// merged only if it was not cancelled and still matches the owner's current session, recipe name,
// job generation and snapshot generation.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::identityRow;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

const IngredientCatalog kCatalog{identityRow("wheat_gluten", "Wheat Gluten", "dry"),
                                 identityRow("yeast_extract", "Yeast Extract", "dry"),
                                 identityRow("whey_protein", "Whey Protein", "dry")};

// The lines add up to 1000 g. The name and session id matter as much as the amounts, because
// staleResults() compares the result's identity with these same literals.
Recipe dryRecipe()
{
    Recipe r = recipeOf({recipeLine("Fishmeal", 500.0, "dry", "fishmeal"), recipeLine("Semolina", 300.0, "dry", "semolina"),
                         recipeLine("Soya Flour", 200.0, "dry", "soya_flour")});
    r.name = QStringLiteral("Tiger nut boilie");
    r.runtimeSessionId = QStringLiteral("session-1");
    return r;
}

/** Binding, hardness and solubility all low enough for their rules; digestibility low too. */
RecipeCompositionInsight weakBaseline(const Recipe &recipe, const FakeCompositionEngine &fake)
{
    RecipeCompositionInsight insight = fake.analyse(recipe);
    insight.bindingScore = 0.30;
    insight.hardnessScore = 0.85;
    insight.solubilityScore = 0.30;
    insight.structureScore = 40.0;
    insight.digestibilityScore = 0.2;
    insight.improvementAdvice.valid = true; // the request must drop it
    return insight;
}

// Builds either job with the same inputs, so that the data-driven tests differ only in the solHard
// switch. The generation is fixed at 7, which bindingOutcomes() and staleResults() expect to find
// again in the result. Passing cancelled = true hands over a flag that is already set before the
// worker begins.
BackgroundAdviceRequest request(const Recipe &recipe, const RecipeCompositionInsight &baseline, bool solHard,
                                const CompositionEngine &engine, bool cancelled = false)
{
    InsightConfig config;
    config.deferBinding = true;
    config.deferSolHard = true;
    auto flag = std::make_shared<std::atomic_bool>(cancelled);
    BackgroundAdviceRequest r =
        solHard ? SolHardAdviceAsyncService::makeRequest(recipe, {}, kCatalog, config, baseline, recipe.runtimeSessionId, 7,
                                                         flag)
                : BindingAdviceAsyncService::makeRequest(recipe, {}, kCatalog, config, baseline, recipe.runtimeSessionId, 7,
                                                         flag);
    // makeRequest() takes no engine, so the test's engine has to be put into the finished request
    // before the worker gets it.
    r.engine = engine;
    return r;
}

// The explicit return type is needed: the body only throws, so the lambda would otherwise be
// deduced to return void and could not stand in for an engine that returns an insight.
const CompositionEngine kThrowing = [](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &)
    -> RecipeCompositionInsight { throw std::runtime_error("analysis failed"); };

/**
 * A tab's side of the protocol: a generation per job, a fresh cancel flag per
 * launch, the snapshot generation of the latest launch, and a watcher per
 * launch so that superseded results also come back and must be dropped.
 */
class JobOwner : public QObject
{
public:
    Recipe recipe;
    IngredientCatalog catalog;
    InsightConfig config;
    RecipeCompositionInsight insight;
    RecipeImprovementAdvice advice;
    // The generations count up in invalidate(), and each request carries the value current at its
    // launch. The finish handlers compare that value with the member as it is when the result
    // arrives, so an older result no longer matches.
    quint64 bindingGeneration = 0;
    quint64 solHardGeneration = 0;
    quint64 snapshotGeneration = 0;
    // Each launch replaces these pointers instead of resetting the old flags. They are null until
    // the first launch.
    AdviceCancelFlag bindingFlag;
    AdviceCancelFlag solHardFlag;
    // Counts launched jobs whose handler has not yet run. These three counters need no locking,
    // because watch() and the handlers run on the owner's thread and the workers never touch them.
    int running = 0;
    int merged = 0;
    int dropped = 0;

    // Withdraws whatever is running without waiting for it. The flag asks a worker to stop early,
    // while the raised generation rejects a result from a worker that had already finished or did
    // not notice the flag in time. Calling it twice in a row is harmless: the flags stay set and
    // the generations move on by one more.
    void invalidate()
    {
        if (bindingFlag)
            bindingFlag->store(true);
        if (solHardFlag)
            solHardFlag->store(true);
        ++bindingGeneration;
        ++solHardGeneration;
    }

    void launch()
    {
        invalidate();
        // This advice is what the handlers later merge into. Assigning it afresh also discards
        // anything merged from an earlier launch.
        advice = RecipeImprovementAdvisor::analyze(recipe, {}, insight, config);
        // New flag objects are essential here. Storing false in the old ones would clear the
        // cancellation for superseded workers that still share them.
        bindingFlag = std::make_shared<std::atomic_bool>(false);
        solHardFlag = std::make_shared<std::atomic_bool>(false);
        BindingAdviceAsyncService::warmSharedDependencies(catalog);
        BindingAdviceRequest b = BindingAdviceAsyncService::makeRequest(
            recipe, {}, catalog, config, insight, recipe.runtimeSessionId, bindingGeneration, bindingFlag);
        // Must be read before the request is moved into the pool call below. The second request
        // overwrites it further down, so the member ends up with the snapshot generation of the
        // last request made.
        snapshotGeneration = b.snapshotGeneration;
        SolHardAdviceAsyncService::warmSharedDependencies(catalog);
        SolHardAdviceRequest s = SolHardAdviceAsyncService::makeRequest(
            recipe, {}, catalog, config, insight, recipe.runtimeSessionId, solHardGeneration, solHardFlag);
        snapshotGeneration = s.snapshotGeneration;
        // The handler captures only the owner, so every value it compares against is read when the
        // result arrives and not when the job was launched. That is how a result from an earlier
        // launch is recognised.
        watch<BindingAdviceAsyncResult>(QtConcurrent::run(runBindingAdviceWorker, std::move(b)), [this](const auto &r) {
            if (r.status != AdviceJobStatus::Cancelled
                && r.matchesRequest(recipe.runtimeSessionId, recipe.name, bindingGeneration, snapshotGeneration)) {
                applyBindingAdviceResult(&advice, r);
                ++merged;
            } else {
                ++dropped;
            }
        });
        watch<SolHardAdviceAsyncResult>(QtConcurrent::run(runSolHardAdviceWorker, std::move(s)), [this](const auto &r) {
            if (r.status != AdviceJobStatus::Cancelled
                && r.matchesRequest(recipe.runtimeSessionId, recipe.name, solHardGeneration, snapshotGeneration)) {
                applySolHardAdviceResult(&advice, r);
                ++merged;
            } else {
                ++dropped;
            }
        });
    }

private:
    // Ties one pool job to one handler call on the owner's thread. Each launch gets its own
    // watcher, since giving a shared watcher a new future would lose the finish signal of the
    // previous one, and the dropped count would come out too low. The watcher is a child of the
    // owner, so it cannot outlive the object its lambda uses.
    template<typename Result, typename Handler>
    void watch(QFuture<Result> future, Handler handler)
    {
        auto *watcher = new QFutureWatcher<Result>(this);
        ++running;
        connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, handler] {
            handler(watcher->result());
            // Lowered only after the handler has run, so running == 0 means that every result has
            // been counted as merged or dropped.
            --running;
            // The watcher is still emitting its signal at this point, so its deletion has to wait
            // until control is back in the event loop.
            watcher->deleteLater();
        });
        // Set after the connection is made, because a short job may already be done and its finish
        // signal must not go by unheard.
        watcher->setFuture(future);
    }
};

} // namespace

class TestBackgroundAdviceThreads : public QObject
{
    Q_OBJECT
private slots:
    void cancelledBeforeStartSearchesNothing_data()
    {
        QTest::addColumn<bool>("solHard");
        QTest::addRow("binding") << false;
        QTest::addRow("solubility and hardness") << true;
    }

    // The counting engine may capture locals by reference and use a plain int because the worker
    // is called directly and returns before they go out of scope. Zero analyses shows that the
    // flag is looked at before the first engine call. The baseline's own analysis goes straight to
    // the fake and is not counted.
    void cancelledBeforeStartSearchesNothing()
    {
        QFETCH(bool, solHard);
        FakeCompositionEngine fake;
        const Recipe recipe = dryRecipe();
        int analyses = 0;
        const CompositionEngine counting = [&](const Recipe &r, const QList<InventoryIngredientRow> &, const InsightConfig &) {
            ++analyses;
            return fake.analyse(r);
        };
        BackgroundAdviceRequest r = request(recipe, weakBaseline(recipe, fake), solHard, counting, true);
        const AdviceJobStatus status = solHard ? runSolHardAdviceWorker(r).status : runBindingAdviceWorker(r).status;
        QCOMPARE(int(status), int(AdviceJobStatus::Cancelled));
        QCOMPARE(analyses, 0);
    }

    void throwingAnalysisFails_data()
    {
        QTest::addColumn<bool>("solHard");
        QTest::addRow("binding") << false;
        QTest::addRow("solubility and hardness") << true;
    }

    // An exception from the engine must not leave the worker: it has to come back as an ordinary
    // result with a status and an error code. On the pool it would otherwise be rethrown in the
    // finish handler when the result is read.
    void throwingAnalysisFails()
    {
        QFETCH(bool, solHard);
        FakeCompositionEngine fake;
        const Recipe recipe = dryRecipe();
        BackgroundAdviceRequest r = request(recipe, weakBaseline(recipe, fake), solHard, kThrowing);
        if (solHard) {
            const SolHardAdviceAsyncResult result = runSolHardAdviceWorker(r);
            QCOMPARE(int(result.status), int(AdviceJobStatus::Failed));
            QCOMPARE(result.errorCode, QStringLiteral("WorkerException"));
        } else {
            const BindingAdviceAsyncResult result = runBindingAdviceWorker(r);
            QCOMPARE(int(result.status), int(AdviceJobStatus::Failed));
            QCOMPARE(result.errorCode, QStringLiteral("WorkerException"));
            QVERIFY(!result.hasItem);
        }
        // Checked on the same thread that ran the worker, after the exception: the simulation
        // state must have been left even though the normal end of the search was never reached.
        QVERIFY(!recommendationSimulationActive());
    }

    // An empty noteStatus has a double role: it is the expected note and also says that an item
    // must be produced. The other rows expect a note in place of an item, with its exact
    // user-visible text.
    void bindingOutcomes_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<bool>("withBinders");
        QTest::addColumn<double>("gainPerGram");
        QTest::addColumn<QString>("noteStatus");
        QTest::addColumn<QString>("noteMessage");
        // Turns all three lines liquid while the binder and its gain stay available, so the
        // expected outcome can only come from the recipe and not from the catalog.
        Recipe liquidOnly = dryRecipe();
        for (RecipeLine &line : liquidOnly.items)
            line.type = RecipeLineType::Liquid;
        QTest::addRow("proven binder") << dryRecipe() << true << 0.002 << "" << "";
        QTest::addRow("no binder") << dryRecipe() << false << 0.002 << "NoCandidate"
                                   << "No suitable binder candidate was available, so QVN could not evaluate an "
                                      "additional Binding replacement recommendation for this warning.";
        QTest::addRow("no gain") << dryRecipe() << true << 0.0 << "EvaluatedNoneMeaningful"
                                 << "No tested ingredient change produced a meaningful Binding improvement at the "
                                    "current suggested dosage.";
        QTest::addRow("nothing could be tried") << liquidOnly << true << 0.002 << "SimulationUnavailable"
                                                << "Binding improvement options could not be evaluated for this recipe.";
    }

    void bindingOutcomes()
    {
        QFETCH(Recipe, recipe);
        QFETCH(bool, withBinders);
        QFETCH(double, gainPerGram);
        QFETCH(QString, noteStatus);
        QFETCH(QString, noteMessage);
        FakeCompositionEngine fake;
        fake.perGram.insert("wheat_gluten", LineEffect{gainPerGram, 0, 0, 0, 0});
        // The baseline is analysed from the dry recipe in every row, including the liquid one, so
        // all rows start from the same weak scores and differ only in what the search can try.
        RecipeCompositionInsight baseline = fake.analyse(dryRecipe());
        baseline.structureScore = 40.0;
        baseline.hardnessScore = 0.35;
        baseline.leakageScore = 0.70;
        BackgroundAdviceRequest r = request(recipe, baseline, false, fake.engine());
        // Replaces the request's catalog after it was built, leaving yeast extract alone. The
        // wheat gluten effect set above then has no ingredient to act through.
        if (!withBinders)
            r.catalog = {identityRow("yeast_extract", "Yeast Extract", "dry")};
        const BindingAdviceAsyncResult result = runBindingAdviceWorker(r);
        QCOMPARE(int(result.status), int(AdviceJobStatus::Completed));
        // Item and note exclude each other here: "proven binder" expects hasItem with both note
        // strings empty, and the other three rows expect the reverse.
        QCOMPARE(result.hasItem, noteStatus.isEmpty());
        QCOMPARE(result.noteStatus, noteStatus);
        QCOMPARE(result.noteMessage, noteMessage);
        QCOMPARE(result.recipeName, recipe.name);
        QCOMPARE(result.generation, quint64(7));
    }

    void backgroundBindingItemEqualsTheSynchronousOne()
    {
        // A soft, leaky recipe: deferring binding (the normal path) must not
        // turn its reason into "Binding appears moderate".
        FakeCompositionEngine fake;
        fake.perGram.insert("wheat_gluten", LineEffect{0.002, 0, 0, 0, 0});
        const Recipe recipe = dryRecipe();
        RecipeCompositionInsight baseline = fake.analyse(recipe);
        baseline.structureScore = 40.0;
        baseline.hardnessScore = 0.35;
        baseline.leakageScore = 0.70;
        InsightConfig config;
        config.catalog = &kCatalog;
        // The reference result: the same recipe, baseline and engine as the worker gets below, but
        // run through the advisor directly without setting the defer flags.
        const RecipeImprovementAdvice sync =
            RecipeImprovementAdvisor::analyzeWithEngine(recipe, {}, baseline, config, nullptr, fake.engine());
        const auto syncItem = std::find_if(sync.items.cbegin(), sync.items.cend(), [](const RecipeImprovementItem &i) {
            return i.ruleKey == QLatin1String("improve.low_binding");
        });
        // Guards the dereferences of syncItem that follow, which would be undefined on the end
        // iterator.
        QVERIFY(syncItem != sync.items.cend());
        const BindingAdviceAsyncResult result = runBindingAdviceWorker(request(recipe, baseline, false, fake.engine()));
        QVERIFY(result.hasItem);
        const RecipeImprovementItem &bg = result.item;
        QCOMPARE(bg.ruleOrder, 980);
        QCOMPARE(bg.reason, syncItem->reason);
        QVERIFY(bg.reason.startsWith(QLatin1String("Binding support may be insufficient")));
        // Naming each field lets a failure say which text differs. The braced list needs one
        // common tuple type, so a field that is not a QString cannot simply be added here and is
        // compared separately below.
        for (const auto &[field, a, b] : {std::tuple{"suggestion", bg.suggestion, syncItem->suggestion},
                                          std::tuple{"amountText", bg.amountText, syncItem->amountText},
                                          std::tuple{"predictionText", bg.predictionText, syncItem->predictionText},
                                          std::tuple{"tradeOff", bg.tradeOff, syncItem->tradeOff},
                                          std::tuple{"donorName", bg.donorName, syncItem->donorName},
                                          std::tuple{"candidateId", bg.candidateId, syncItem->candidateId},
                                          std::tuple{"targetOutcome", bg.targetOutcome, syncItem->targetOutcome}})
            QVERIFY2(a == b, qPrintable(QStringLiteral("%1: '%2' vs '%3'").arg(QLatin1String(field), a, b)));
        QCOMPARE(bg.priorityText, syncItem->priorityText);
        QCOMPARE(bg.priorityLevel, syncItem->priorityLevel);
        // Only the number of decisions is compared, not their contents.
        QCOMPARE(bg.candidateDecisions.size(), syncItem->candidateDecisions.size());
    }

    void solHardCarriesOnlyItsRules()
    {
        FakeCompositionEngine flat;
        const Recipe recipe = dryRecipe();
        int analyses = 0;
        const CompositionEngine counting = [&](const Recipe &r, const QList<InventoryIngredientRow> &,
                                               const InsightConfig &) {
            ++analyses;
            return flat.analyse(r);
        };
        const RecipeCompositionInsight baseline = weakBaseline(recipe, flat);
        SolHardAdviceAsyncResult result;
        // Two passes on one thread: the second reports its own analyses only,
        // not what the first left behind.
        for (int pass = 0; pass < 2; ++pass) {
            analyses = 0;
            result = runSolHardAdviceWorker(request(recipe, baseline, true, counting));
            QCOMPARE(int(result.status), int(AdviceJobStatus::Completed));
            // Without this check, a worker that analysed nothing would pass the comparison below
            // with 0 equal to 0.
            QVERIFY(result.afterAnalyses > 0);
            QCOMPARE(result.afterAnalyses, analyses);
        }
        // Notes and items go into one list because a rule may end as either. Comparing the whole
        // sorted list also catches a rule that appears twice, for instance as both a note and an
        // item.
        QStringList keys;
        for (const AdviceEvaluationNote &note : result.evaluationNotes) {
            QVERIFY2(note.status != QLatin1String("EvaluationPending"), qPrintable(note.ruleKey));
            keys.append(note.ruleKey);
        }
        for (const RecipeImprovementItem &item : result.items)
            keys.append(item.ruleKey);
        keys.sort();
        // The digestibility item and the binding rule's pending note stay behind.
        QCOMPARE(keys, (QStringList{"improve.low_solubility", "improve.too_hard"}));
    }

    // Only the binding worker is run. The other result is filled in by hand with the same
    // identity, so any difference in the answers comes from the two types' own matching rules.
    // Each negative check changes exactly one argument of a call that was accepted before.
    void staleResults()
    {
        FakeCompositionEngine fake;
        const Recipe recipe = dryRecipe();
        const RecipeCompositionInsight baseline = weakBaseline(recipe, fake);
        const BindingAdviceAsyncResult binding = runBindingAdviceWorker(request(recipe, baseline, false, fake.engine()));
        SolHardAdviceAsyncResult solHard;
        solHard.runtimeSessionId = binding.runtimeSessionId;
        solHard.recipeName = binding.recipeName;
        solHard.generation = binding.generation;
        solHard.snapshotGeneration = binding.snapshotGeneration;
        const quint64 snap = binding.snapshotGeneration;
        QVERIFY(binding.matchesRequest("session-1", "Tiger nut boilie", 7, snap));
        QVERIFY(solHard.matchesRequest("session-1", "Tiger nut boilie", 7, snap));
        QVERIFY(!binding.matchesRequest("session-1", "Tiger nut boilie (2)", 7, snap));
        QVERIFY(!binding.matchesRequest("session-2", "Tiger nut boilie", 7, snap));
        QVERIFY(!binding.matchesRequest("session-1", "Tiger nut boilie", 8, snap));
        QVERIFY(!binding.matchesRequest("session-1", "Tiger nut boilie", 7, snap + 1));

        // A newer snapshot: only the solubility/hardness result goes stale.
        QVERIFY(SharedAnalysisDataSnapshot::publish(SharedAnalysisDataSnapshot::create({})));
        // Both calls repeat arguments that were accepted above. The binding result looks only at
        // the generation passed in, whereas the solubility/hardness result also turns stale when a
        // newer snapshot has been published.
        QVERIFY(binding.matchesRequest("session-1", "Tiger nut boilie", 7, snap));
        QVERIFY(!solHard.matchesRequest("session-1", "Tiger nut boilie", 7, snap));
    }

    void bothJobsWhileTheGuiRepublishesCancelsAndRelaunches()
    {
        DecisionExplanationFixture fx;
        QVERIFY2(fx.load(), qPrintable(fx.showcase.error));
        QVERIFY(SharedAnalysisDataSnapshot::publish(fx.showcase.snapshot));
        JobOwner owner;
        // A small catalog keeps the searches short: one binder, two solubles.
        for (const Ingredient &ingredient : std::as_const(fx.showcase.catalog)) {
            if (QStringList{"fishmeal", "rice_flour", "soya_flour", "whey_protein_concentrate", "wheat_gluten",
                            "yeast_extract"}
                    .contains(ingredient.id))
                owner.catalog.append(ingredient);
        }
        owner.recipe = fx.recipe;
        owner.recipe.runtimeSessionId = QStringLiteral("session-9");
        owner.config = fx.showcase.config();
        // The config holds a pointer, so it is aimed at the owner's reduced catalog, which lives
        // as long as the owner does.
        owner.config.catalog = &owner.catalog;
        owner.config.deferBinding = true;
        owner.config.deferSolHard = true;
        owner.insight = fx.insight;
        owner.insight.bindingScore = 0.30;
        owner.insight.structureScore = 40.0;
        owner.insight.hardnessScore = 0.85;
        owner.insight.solubilityScore = 0.30;

        // Three launches start six jobs. Since launch() invalidates first, the generations run 1,
        // 2, then 3 for the explicit invalidate() and 4 for the last launch, so only the last two
        // results can match.
        owner.launch();
        // The shared snapshot is republished: the owner cancels and relaunches.
        QVERIFY(SharedAnalysisDataSnapshot::publish(SharedAnalysisDataSnapshot::create(fx.showcase.snapshot->intelligence())));
        owner.launch();
        owner.invalidate(); // the view is hidden
        owner.launch();
        // No events have been processed since the first launch, so no handler has run yet, however
        // quickly the workers finished. The pending state can therefore be checked without a race.
        QVERIFY(owner.advice.bindingPending || owner.advice.solHardPending);
        // The wait has to keep the event loop turning, because the watchers deliver their results
        // through it. The limit is ten minutes, but the wait ends as soon as the last handler has
        // run.
        QTRY_VERIFY_WITH_TIMEOUT(owner.running == 0, 600000);

        // Two merged and four dropped account for all six jobs. An exact count also shows that no
        // superseded result was lost or merged by mistake.
        QCOMPARE(owner.merged, 2);
        QCOMPARE(owner.dropped, 4);
        QVERIFY(!owner.advice.bindingPending);
        QVERIFY(!owner.advice.solHardPending);
        // Merging two separately computed results must still leave at most three items.
        QVERIFY(owner.advice.items.size() <= 3);
        for (const AdviceEvaluationNote &note : std::as_const(owner.advice.evaluationNotes))
            QVERIFY2(note.status != QLatin1String("EvaluationPending"), qPrintable(note.ruleKey));
    }
};

// A core application without a GUI is enough, as the watchers need only an event loop. The moc
// include below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestBackgroundAdviceThreads)
#include "TestBackgroundAdviceThreads.moc"
