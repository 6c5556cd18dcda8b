/*
 * Starts several analyses at the same moment while the knowledge databases are still unloaded, and
 * checks that each database loads once and that no analysis works with a partly filled one. Loads
 * are counted through a Qt message handler that recognises the databases' own log lines. The test
 * depends on being the first user of both databases in its process.
 */
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "core/Recipe.h"
#include "platform/InstallDataPath.h"

#include "support/Builders.h"

#include <QLoggingCategory>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The handler runs on whichever thread logs, so the counters are atomic; they sit at namespace
// level because Qt takes a plain function that cannot capture anything.
std::atomic<int> g_relationshipLoads{0};
std::atomic<int> g_systemLoads{0};

// Counts the single line each database writes when a load completes.
void countLoads(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // While installed, this handler replaces the previous one, so messages matching neither prefix
    // are dropped.
    if (message.startsWith(QLatin1String("[QVN_INGREDIENT_RELATIONSHIP_DIAG] load ")))
        ++g_relationshipLoads;
    else if (message.startsWith(QLatin1String("[QVN_FUNCTIONAL_SYSTEM_DIAG] load ")))
        ++g_systemLoads;
}

Recipe boilie(int variant)
{
    // The amount and the name vary with the slot, 300 to 304 for slots 0 to 4, so no two threads
    // analyse the same recipe.
    Recipe recipe = TestSupport::makeRecipe({{"lt94_fishmeal", "LT94 fishmeal", "dry", 300.0 + variant},
                                             {"krill_meal", "Krill meal", "dry", 100.0},
                                             {"semolina", "Semolina", "dry", 600.0}},
                                            8.0);
    recipe.name = QStringLiteral("Threaded boilie %1").arg(variant);
    return recipe;
}

} // namespace

/**
 * The first analyses of a session start on four worker threads and the GUI
 * thread together, before any knowledge database was loaded. Each database
 * must load once and every analysis see it complete; the tsan build checks
 * the rest.
 */
class TestKnowledgeAttachmentThreads : public QObject
{
    Q_OBJECT

private slots:
    void firstAnalysesLoadOnce();
};

void TestKnowledgeAttachmentThreads::firstAnalysesLoadOnce()
{
    const QString data = qEnvironmentVariable("QVN_TEST_BUILD_DATA_DIR");
    QVERIFY2(!data.isEmpty(), "QVN_TEST_BUILD_DATA_DIR is not set");
    setInstallDataDirOverride(data);
    // Asking for the instances must not load them; if either were loaded by now, there would be no
    // first load left to race for.
    QVERIFY(!IngredientRelationshipDatabase::instance().isLoaded());
    QVERIFY(!FunctionalSystemRegistry::instance().loaded());

    // The counted lines are debug output of these two categories, so the rules and the handler
    // must be in place before any thread starts.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qvn.analysis.relationships.debug=true\nqvn.analysis.systems.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(&countLoads);

    constexpr int kWorkers = 4;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    // Sized before the threads start and never resized. Each thread writes just its own element,
    // so no lock is needed, and the elements are read after the joins.
    std::vector<int> systemCounts(kWorkers + 1, 0);
    std::vector<int> evaluatedCounts(kWorkers + 1, 0);
    auto analyse = [&](int slot) {
        ++ready;
        while (!go.load())
            std::this_thread::yield();
        const RecipeCompositionInsight insight
            = RecipeInsightsService::analyzeComposition(boilie(slot), {}, InsightConfig(), false);
        systemCounts[slot] = int(insight.functionalSystems.systems.size());
        evaluatedCounts[slot] = insight.interactionEvidence.evaluatedRelationshipCount;
    };
    std::vector<std::thread> workers;
    // Slots 1 to 4 belong to the workers; slot 0 is the calling thread's.
    for (int i = 1; i <= kWorkers; ++i)
        workers.emplace_back(analyse, i);
    // Waits until all four workers are at the gate, otherwise an early one could finish loading
    // before the others exist.
    while (ready.load() < kWorkers)
        std::this_thread::yield();
    go = true;
    analyse(0);
    for (std::thread &worker : workers)
        worker.join();

    // Restored before the checks, because a failing check returns from the test at once and would
    // leave the counting handler installed.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(g_relationshipLoads.load(), 1);
    QCOMPARE(g_systemLoads.load(), 1);
    const int expectedSystems = int(FunctionalSystemRegistry::instance().activeSystems().size());
    const int expectedEvaluated = int(IngredientRelationshipDatabase::instance().activeRelationships().size());
    // The result vectors start at zero, so an empty database would make the comparisons below pass
    // without proving anything.
    QVERIFY(expectedSystems > 0);
    QVERIFY(expectedEvaluated > 0);
    for (int slot = 0; slot <= kWorkers; ++slot) {
        QVERIFY2(systemCounts[slot] == expectedSystems,
                 qPrintable(QStringLiteral("slot %1: %2 systems of %3").arg(slot).arg(systemCounts[slot]).arg(expectedSystems)));
        QVERIFY2(evaluatedCounts[slot] == expectedEvaluated,
                 qPrintable(QStringLiteral("slot %1: %2 relationships of %3")
                                .arg(slot)
                                .arg(evaluatedCounts[slot])
                                .arg(expectedEvaluated)));
    }
}

QTEST_GUILESS_MAIN(TestKnowledgeAttachmentThreads)
#include "TestKnowledgeAttachmentThreads.moc"
