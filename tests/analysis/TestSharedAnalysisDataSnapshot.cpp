/*
 * Checks how a shared ingredient snapshot is built or loaded, published for the whole process
 * under a generation number, and pinned by one thread so that its readers keep one set of data.
 * The published snapshot is process-wide state, and Qt Test runs the slots in the order they are
 * declared, so a later slot starts from what an earlier one published. Pins belong to a thread. A
 * slot that takes one gives it back before it returns, since a pin left behind would turn the next
 * slot's pin into a nested one that is ignored.
 */
#include "analysis/results/SharedAnalysisDataSnapshot.h"

#include <QtTest>

#include <QTemporaryDir>

#include <thread>

namespace {

// The values differ from field to field, so a table that swaps two of them is caught. The key
// tells snapshots apart where a test publishes or pins several.
IngredientIntelligenceMap oneRecord(const QString &key, double density = 0.9)
{
    IngredientIntelligence record;
    record.density = density;
    record.hasDensity = true;
    record.bindingStrength = 0.4;
    record.buoyancyFactor = -0.1;
    record.hasBuoyancyFactor = true;
    record.waterAbsorption = 0.7;
    record.oilAffinity = 0.2;
    return {{key, record}};
}

} // namespace

class TestSharedAnalysisDataSnapshot : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, while nothing has been published in this process.
    void pinWithNothingPublished()
    {
        QCOMPARE(SharedAnalysisDataSnapshot::currentGeneration(), quint64(0));
        QVERIFY(!SharedAnalysisDataSnapshot::isPublished());
        const auto guard = SharedAnalysisDataSnapshot::pinForThread(nullptr);
        // A pin of null still counts as a pin: the guard owns it, and the three reads below give
        // null.
        QVERIFY(guard.ownsPin);
        QVERIFY(!SharedAnalysisDataSnapshot::pinned());
        QVERIFY(!SharedAnalysisDataSnapshot::pinnedIntelligence());
        QVERIFY(!SharedAnalysisDataSnapshot::pinnedPhysicsTable());
        // If this pin stayed in place, the outer pin in nestedPins() would no longer own its
        // guard.
        SharedAnalysisDataSnapshot::unpinForThread(guard);
    }

    void physicsTable()
    {
        IngredientIntelligenceMap map = oneRecord(QStringLiteral("fishmeal"));
        // This record has a density but marks it as modelled, the case in which the table must not
        // call the density explicit.
        IngredientIntelligence modelled;
        modelled.hasDensity = true;
        modelled.densityFromModel = true;
        map.insert(QStringLiteral("cork_dust"), modelled);
        const auto table = SharedAnalysisDataSnapshot::buildPhysicsTable(map);
        QCOMPARE(table.size(), 2);
        const Ingredient &fish = table.value(QStringLiteral("fishmeal"));
        QCOMPARE(fish.id, QStringLiteral("fishmeal"));
        QVERIFY(fish.density.isSet());
        QCOMPARE(fish.density.value, 0.9);
        QCOMPARE(fish.binding.value, 0.4);
        QCOMPARE(fish.buoyancyFactor, -0.1);
        // Water absorption (0.7) and oil affinity (0.2) travel in the two spare factors, so
        // readers of the table depend on this assignment.
        QCOMPARE(fish.spareFactor1, 0.7);
        QCOMPARE(fish.spareFactor2, 0.2);
        QVERIFY(fish.buoyancyFactorExplicit);
        QVERIFY(fish.densityExplicit);
        const Ingredient &cork = table.value(QStringLiteral("cork_dust"));
        // hasDensity is set here as it is for fishmeal; densityFromModel is what turns the
        // explicit flag off.
        QVERIFY(!cork.densityExplicit);
        QVERIFY(cork.densityFromModel);
        QVERIFY(cork.name.isEmpty());
        QVERIFY(!cork.solubility.isSet());
    }

    void missingFile()
    {
        // A fresh temporary directory is empty, so the file is sure to be absent.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("absent.json"));
        const SharedAnalysisDataSnapshot::LoadResult loaded = SharedAnalysisDataSnapshot::loadFromFile(path);
        QVERIFY(!loaded.snapshot);
        QVERIFY(!loaded.status);
        QCOMPARE(loaded.status.code, QStringLiteral("file_missing"));
        QCOMPARE(loaded.status.message, QStringLiteral("Failed to load ingredient intelligence: ") + path);
    }

    void generationRules()
    {
        // The listener holds a reference to this local list and must be cleared before the slot
        // returns, or a publish in a later slot would write to a dead object.
        QList<quint64> heard;
        SharedAnalysisDataSnapshot::setPublishListener([&heard](quint64 g) { heard << g; });
        const quint64 before = SharedAnalysisDataSnapshot::currentGeneration();

        const auto loaded = SharedAnalysisDataSnapshot::create(oneRecord(QStringLiteral("a")));
        QVERIFY(SharedAnalysisDataSnapshot::publish(loaded));
        QCOMPARE(SharedAnalysisDataSnapshot::currentGeneration(), before + 1);
        const auto published = SharedAnalysisDataSnapshot::current();
        QCOMPARE(published->generation(), before + 1);
        // publish() stamps a copy, so the snapshot passed in keeps generation 0 for whoever still
        // holds it.
        QCOMPARE(loaded->generation(), quint64(0));
        // The stamped copy shares the loaded maps.
        QCOMPARE(&published->intelligence(), &loaded->intelligence());
        QVERIFY(SharedAnalysisDataSnapshot::isPublished());

        // A snapshot that brings its own generation keeps it: the counter jumps to 7, and the next
        // snapshot without a number gets 7 + 1 = 8.
        QVERIFY(SharedAnalysisDataSnapshot::publish(
            SharedAnalysisDataSnapshot::create(oneRecord(QStringLiteral("b")), 7)));
        QCOMPARE(SharedAnalysisDataSnapshot::currentGeneration(), quint64(7));
        QVERIFY(SharedAnalysisDataSnapshot::publish(
            SharedAnalysisDataSnapshot::create(oneRecord(QStringLiteral("c")))));
        QCOMPARE(SharedAnalysisDataSnapshot::currentGeneration(), quint64(8));

        // Null is refused without using up a generation or calling the listener.
        QVERIFY(!SharedAnalysisDataSnapshot::publish(nullptr));
        QCOMPARE(SharedAnalysisDataSnapshot::currentGeneration(), quint64(8));

        SharedAnalysisDataSnapshot::clearPublishListener();
        QVERIFY(SharedAnalysisDataSnapshot::publish(
            SharedAnalysisDataSnapshot::create(oneRecord(QStringLiteral("d")))));
        // The publish of "d" was accepted but came after the listener was cleared, so it leaves no
        // entry here.
        QCOMPARE(heard, (QList<quint64>{before + 1, 7, 8}));
    }

    void emptyIntelligenceIsNotPublished()
    {
        // An empty map is accepted and replaces the full snapshot before it, yet isPublished()
        // then answers false: it depends on there being records, not on the last call's success.
        QVERIFY(SharedAnalysisDataSnapshot::publish(SharedAnalysisDataSnapshot::create({})));
        QVERIFY(!SharedAnalysisDataSnapshot::isPublished());
        QVERIFY(SharedAnalysisDataSnapshot::publish(
            SharedAnalysisDataSnapshot::create(oneRecord(QStringLiteral("e")))));
        QVERIFY(SharedAnalysisDataSnapshot::isPublished());
        QVERIFY(SharedAnalysisDataSnapshot::ensurePublished());
    }

    void publishRefusedOffTheGuiThread()
    {
        const quint64 before = SharedAnalysisDataSnapshot::currentGeneration();
        // Starts as true, so only the worker's refused call can make the check below pass.
        bool accepted = true;
        std::thread worker([&accepted] {
            accepted = SharedAnalysisDataSnapshot::publish(
                SharedAnalysisDataSnapshot::create(oneRecord(QStringLiteral("w"))));
        });
        // The join must come before the read of accepted, which both threads use without a lock.
        worker.join();
        QVERIFY(!accepted);
        QCOMPARE(SharedAnalysisDataSnapshot::currentGeneration(), before);
    }

    void nestedPins()
    {
        const auto outer = SharedAnalysisDataSnapshot::create(oneRecord(QStringLiteral("outer")), 100);
        const auto inner = SharedAnalysisDataSnapshot::create(oneRecord(QStringLiteral("inner")), 200);

        const auto outerGuard = SharedAnalysisDataSnapshot::pinForThread(outer);
        QVERIFY(outerGuard.ownsPin);
        QCOMPARE(SharedAnalysisDataSnapshot::pinned(), outer);

        const auto innerGuard = SharedAnalysisDataSnapshot::pinForThread(inner);
        // The outermost pin wins. A nested call gets a guard that owns nothing, so inner code
        // keeps reading the data the outer run began with.
        QVERIFY(!innerGuard.ownsPin);
        QCOMPARE(SharedAnalysisDataSnapshot::pinned(), outer);
        QVERIFY(SharedAnalysisDataSnapshot::pinnedIntelligence()->contains(QStringLiteral("outer")));

        // Releasing a guard that owns nothing must leave the outer pin standing.
        SharedAnalysisDataSnapshot::unpinForThread(innerGuard);
        QCOMPARE(SharedAnalysisDataSnapshot::pinned(), outer);
        SharedAnalysisDataSnapshot::unpinForThread(outerGuard);
        QVERIFY(!SharedAnalysisDataSnapshot::pinned());

        // A stray unpin with nothing pinned changes nothing.
        SharedAnalysisDataSnapshot::unpinForThread(outerGuard);
        QVERIFY(!SharedAnalysisDataSnapshot::pinned());
    }

    void pinWithoutArgumentTakesThePublished()
    {
        // In a full run the published snapshot is the one holding "e", since the worker's publish
        // was refused. The pin ends with this scope.
        SharedAnalysisDataSnapshot::ScopedPin pin(nullptr);
        QCOMPARE(SharedAnalysisDataSnapshot::pinned(), SharedAnalysisDataSnapshot::current());
    }

    void pinsArePerThread()
    {
        const auto mine = SharedAnalysisDataSnapshot::create(oneRecord(QStringLiteral("mine")), 300);
        SharedAnalysisDataSnapshot::ScopedPin pin(mine);
        // Starts non-null, so a null afterwards was written by the worker. It gets null although a
        // snapshot is published: pinned() does not fall back to current().
        SharedAnalysisDataSnapshot::Ptr seenByWorker = mine;
        std::thread worker([&seenByWorker] { seenByWorker = SharedAnalysisDataSnapshot::pinned(); });
        worker.join();
        QVERIFY(!seenByWorker);
        QCOMPARE(SharedAnalysisDataSnapshot::pinned(), mine);
    }
};

QTEST_GUILESS_MAIN(TestSharedAnalysisDataSnapshot)
#include "TestSharedAnalysisDataSnapshot.moc"
