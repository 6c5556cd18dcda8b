/*
 * Evaluates one recipe on eight threads at once and requires each result to equal an evaluation
 * made on the main thread afterwards. The setup writes a two-record JSON file and points the
 * install data directory at it, which has to happen before the test publishes the shared snapshot.
 * The workers share the recipe, config and catalog, and write to separate result slots.
 */
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/Recipe.h"
#include "platform/InstallDataPath.h"
#include "support/Builders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

namespace {

struct Outcome
{
    // A slot left unfilled keeps an empty issue list, so it cannot equal the expected outcome,
    // which must hold at least one code.
    double overall = -1.0;
    QString fingerprint;
    QStringList issues;
    bool operator==(const Outcome &other) const
    {
        // The doubles are compared exactly, without tolerance, and the issue codes must also come
        // in the same order.
        return overall == other.overall && fingerprint == other.fingerprint && issues == other.issues;
    }
};

} // namespace

class TestRecipeConfidenceThreads : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        QFile file(m_dataDir.filePath(QStringLiteral("ingredient_intelligence.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"fishmeal": {"binding": 0.3}, "maize_flour": {"binding": 0.5}})");
        file.close();
        setInstallDataDirOverride(m_dataDir.path());
    }

    void cleanupTestCase() { setInstallDataDirOverride(QString()); }

    // Analysis workers evaluate side by side once the GUI thread has published the
    // intelligence (the session does at its load): every one must see those records.
    void concurrentCallsAgree()
    {
        QVERIFY(SharedAnalysisDataSnapshot::ensurePublished());
        QList<Ingredient> catalog;
        for (const char *id : {"fishmeal", "maize_flour"}) {
            Ingredient row = TestSupport::identityRow(QString::fromLatin1(id), QString::fromLatin1(id),
                                                      QStringLiteral("dry"));
            row.protein.set(40.0);
            catalog << row;
        }
        InsightConfig config;
        // The config keeps only the address, so the catalog has to outlive the workers that read
        // it.
        config.catalog = &catalog;
        const Recipe recipe = TestSupport::makeRecipe(
            {{"fishmeal", "Fishmeal", "dry", 600}, {"maize_flour", "Maize Flour", "dry", 300}, {"", "Mystery", "dry", 100}},
            4.0);
        const RecipeCompositionInsight insight;
        const auto run = [&] {
            const RecipeConfidence c = RecipeConfidence::evaluate(recipe, insight, config);
            Outcome outcome{c.overall, c.fingerprint, {}};
            for (const RecipeConfidenceIssue &issue : c.issues)
                outcome.issues << issue.code;
            return outcome;
        };

        constexpr int kWorkers = 8;
        // Sized up front so nothing reallocates: worker w fills slots w * 4 to w * 4 + 3, for
        // example 8 to 11 for worker 2, and needs no lock.
        std::vector<Outcome> results(kWorkers * 4);
        std::vector<std::thread> workers;
        for (int w = 0; w < kWorkers; ++w) {
            workers.emplace_back([&, w] {
                for (int i = 0; i < 4; ++i)
                    results[size_t(w * 4 + i)] = run();
            });
        }
        // Joined before the first check, because a failing check returns from the test, and
        // destroying a running thread object ends the program.
        for (std::thread &worker : workers)
            worker.join();

        QCOMPARE(SharedAnalysisDataSnapshot::current()->intelligence().size(), 2);
        const Outcome expected = run();
        // Only the unknown line runs on neutral defaults.
        QVERIFY2(expected.issues.contains(QStringLiteral("neutral_intelligence_defaults")),
                 qPrintable(expected.issues.join(QLatin1Char(','))));
        for (const Outcome &outcome : results)
            QVERIFY(outcome == expected);
    }
};

QTEST_GUILESS_MAIN(TestRecipeConfidenceThreads)
#include "TestRecipeConfidenceThreads.moc"
