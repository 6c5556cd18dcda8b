#include "analysis/hookbait/HookbaitDualPerformanceModel.h"
#include "analysis/results/InsightConfig.h"
#include "support/HookbaitFixtures.h"

#include <QtTest>

#include <atomic>
#include <thread>

using namespace TestSupport;

// The hook-bait models run inside every analysis, on the GUI thread and on the advice
// and optimizer workers at once. Two workers build all six results over shared inputs
// while the profile definitions are first built and the amino route switch flips.
class TestHookbaitModelsThreads : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setHookbaitGen31AminoRouteEnabled(false); }

    void twoWorkersBuildEveryModel()
    {
        HookbaitCase popup = strongReleaseCase();
        popup.baitKind = 2;
        popup.insight.buoyancyScore = 70.0;
        popup.insight.popupBuoyancyClassScore = 80.0;
        const HookbaitCase wafter = strongReleaseCase();
        const IngredientCatalog catalog;
        const InsightConfig config;
        constexpr int rounds = 150;

        std::atomic<bool> go{false};
        QStringList seen[2];
        QString routes[2];
        auto work = [&](int slot) {
            while (!go.load())
                std::this_thread::yield();
            QStringList fingerprints;
            for (int i = 0; i < rounds; ++i) {
                const HookbaitChain first = buildHookbaitChain(slot == 0 ? popup : wafter);
                const HookbaitChain second = buildHookbaitChain(slot == 0 ? wafter : popup);
                fingerprints << first.fingerprints() << second.fingerprints();
                // Worker 0 hands the amino route its catalog, worker 1 does not: each must
                // read back the route of its own last computation.
                const double confidence = wafter.confidence.overall;
                const QString route =
                    computeHookbaitBiologicalDimension(BaitType::Wafter, first.release, &wafter.insight, &confidence,
                                                       false, &wafter.recipe, slot == 0 ? &catalog : nullptr, &config)
                        .aminoRouteId;
                const QString foreign = slot == 0 ? QStringLiteral("BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_MISSING")
                                                  : QStringLiteral("BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_UNSUPPORTED");
                if (route == foreign || route.isEmpty())
                    routes[slot] = route.isEmpty() ? QStringLiteral("(empty)") : route;
            }
            seen[slot] = fingerprints;
        };
        std::thread a(work, 0);
        std::thread b(work, 1);
        go.store(true);
        for (int i = 0; i < 200; ++i)
            setHookbaitGen31AminoRouteEnabled(i % 2 == 0);
        a.join();
        b.join();
        setHookbaitGen31AminoRouteEnabled(false);

        const QString popupPrints = buildHookbaitChain(popup).fingerprints();
        const QString wafterPrints = buildHookbaitChain(wafter).fingerprints();
        QVERIFY2(!popupPrints.contains(QLatin1String("||")), qPrintable(popupPrints));
        QVERIFY(popupPrints != wafterPrints);
        for (int slot = 0; slot < 2; ++slot) {
            QCOMPARE(seen[slot].size(), 2 * rounds);
            for (int i = 0; i < seen[slot].size(); ++i) {
                const bool popupFirst = (slot == 0) == (i % 2 == 0);
                QCOMPARE(seen[slot].at(i), popupFirst ? popupPrints : wafterPrints);
            }
            // The route of each worker is its own: never a value another thread could have left.
            QVERIFY2(routes[slot].isEmpty(), qPrintable(routes[slot]));
        }
    }
};

QTEST_GUILESS_MAIN(TestHookbaitModelsThreads)
#include "TestHookbaitModelsThreads.moc"
