// Composition runs on analysis, advice and optimizer workers at once: the same
// analysis must give the same report on every thread.
#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "analysis/explainabilityreport/RecipeExplainabilityComposer.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QtConcurrent>
#include <QtTest>

namespace RE = RecipeExplainability;

class TestRecipeExplainabilityThreads : public QObject
{
    Q_OBJECT

private slots:
    void sameReportOnEveryThread();
};

// Composes once on the calling thread for the reference hash, then 64 tasks of 20 rounds each,
// 1280 compositions, read the same input concurrently.
void TestRecipeExplainabilityThreads::sameReportOnEveryThread()
{
    RecipeCompositionInsight insight;
    // The four systems are identical apart from the id, so their ranking rests on the tie-break
    // alone.
    for (const char *id : {"Attraction", "LeakageRelease", "Binding", "Nutrition"}) {
        FunctionalSystemResult s;
        s.systemId = QLatin1String(id);
        s.state = FunctionalSystemState::Strong;
        s.expressionState = FunctionalExpressionState::PartiallyRestricted;
        s.confidence01 = 0.6;
        insight.functionalSystems.systems.append(s);
    }
    DetectedInteraction d;
    d.relationshipId = QStringLiteral("rel_a");
    d.activationState = RelationshipActivationState::Active;
    d.explanation = QStringLiteral("Per rel.a and QVN internal rules, established experimental pairing.");
    d.experimental = true;
    insight.interactionEvidence.detectedInteractions = {d};
    RecipeImprovementItem item;
    item.title = QStringLiteral("Improve soluble attraction");
    item.reason = QStringLiteral("Release is held back.");
    insight.improvementAdvice.items = {item};

    RecipeExplainabilityInput input;
    input.recipeName = QStringLiteral("Threaded");
    input.baitType = BaitType::Boilie;
    // Only a pointer is stored: the insight must stay alive and unchanged until the workers
    // finish. blockingMapped guarantees that by returning only when they have.
    input.insight = &insight;
    const QString expected = RE::contentHash(RE::compose(input));

    // Just the number of elements matters; the lambda ignores their values.
    QList<int> runs(64);
    const QList<QString> hashes = QtConcurrent::blockingMapped(runs, [&input](int) {
        QString last;
        for (int i = 0; i < 20; ++i)
            last = RE::contentHash(RE::compose(input));
        return last;
    });
    // Checked here and not in the lambda, because a failing QCOMPARE does a plain return, which
    // does not fit a function returning QString.
    for (const QString &hash : hashes)
        QCOMPARE(hash, expected);
}

QTEST_GUILESS_MAIN(TestRecipeExplainabilityThreads)
#include "TestRecipeExplainabilityThreads.moc"
