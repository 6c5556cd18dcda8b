/*
 * Keeps one immutable set of ingredient data for the whole process and lets a thread hold on to
 * the set it began with. Data flows from the JSON file through the intelligence database into
 * `create`, which derives the physics table, and then to `publish`, which swaps the shared pointer
 * under a mutex and notifies the listener. Readers either take a counted reference from `current`
 * or pin one in thread-local state, where a later publish cannot replace it. `ensurePublished`
 * ties loading and publishing together and is the call to make before reading.
 */
#include "analysis/results/SharedAnalysisDataSnapshot.h"

#include "analysis/AnalysisLog.h"
#include "catalog/IngredientIntelligenceDb.h"
#include "platform/InstallDataPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <mutex>

namespace {

// Lock order: `ensurePublished` holds `loadMutex` while it calls functions that take `mutex`, so
// code holding `mutex` must not go on to take `loadMutex`.
struct PublishedSnapshot
{
    std::mutex mutex;
    SharedAnalysisDataSnapshot::Ptr published;
    // Written under `mutex` but read without it. A thread that sees a new number and then calls
    // `current` waits for that publish to finish, so it gets that snapshot or a later one.
    std::atomic<quint64> generation{0};
    SharedAnalysisDataSnapshot::PublishListener listener;
    // Serialises first loads so that callers racing through `ensurePublished`
    // read the file once and publish once.
    std::mutex loadMutex;
};

PublishedSnapshot &state()
{
    static PublishedSnapshot s;
    return s;
}

struct ThreadPin
{
    int count = 0;
    SharedAnalysisDataSnapshot::Ptr snapshot;
};

thread_local ThreadPin t_pin;

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // Without an application object (command-line tools) there is no GUI
    // thread to defer to; the load mutex still keeps publishing single.
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

SharedAnalysisDataSnapshot::Ptr SharedAnalysisDataSnapshot::create(IngredientIntelligenceMap intelligence,
                                                                   quint64 generation)
{
    auto snapshot = std::shared_ptr<SharedAnalysisDataSnapshot>(new SharedAnalysisDataSnapshot);
    snapshot->m_generation = generation;
    // Must run before the next line, which moves `intelligence` away.
    snapshot->m_physicsTable = std::make_shared<const PhysicsTable>(buildPhysicsTable(intelligence));
    snapshot->m_intelligence = std::make_shared<const IngredientIntelligenceMap>(std::move(intelligence));
    return snapshot;
}

SharedAnalysisDataSnapshot::LoadResult SharedAnalysisDataSnapshot::loadFromDisk()
{
    return loadFromFile(installDataFilePath(QStringLiteral("ingredient_intelligence.json")));
}

SharedAnalysisDataSnapshot::LoadResult SharedAnalysisDataSnapshot::loadFromFile(const QString &path)
{
    IngredientIntelligenceDb db;
    if (const OperationStatus status = db.loadFile(path); !status)
        return {nullptr, OperationStatus::failure(status.code, QStringLiteral("Failed to load ingredient intelligence: ")
                                                                   + QFileInfo(path).absoluteFilePath())};
    return {create(db.map()), OperationStatus::success()};
}

SharedAnalysisDataSnapshot::PhysicsTable
SharedAnalysisDataSnapshot::buildPhysicsTable(const IngredientIntelligenceMap &intelligence)
{
    PhysicsTable table;
    for (auto it = intelligence.cbegin(); it != intelligence.cend(); ++it) {
        const IngredientIntelligence &record = it.value();
        Ingredient entry;
        entry.id = it.key();
        // Set for every record, whether or not the value was given; for density the flags below
        // tell the two apart, while binding has no such flag.
        entry.density.set(record.density);
        entry.binding.set(record.bindingStrength);
        entry.buoyancyFactor = record.buoyancyFactor;
        entry.spareFactor1 = record.waterAbsorption;
        entry.spareFactor2 = record.oilAffinity;
        entry.buoyancyFactorExplicit = record.hasBuoyancyFactor;
        // A density filled in by the density model is no explicit density.
        entry.densityExplicit = record.hasDensity && !record.densityFromModel;
        // With `hasDensity` and `densityFromModel` both true, the entry ends up with
        // `densityExplicit` false and `densityFromModel` true.
        entry.densityFromModel = record.densityFromModel;
        entry.waterAbsorptionExplicit = record.hasWaterAbsorption;
        table.insert(it.key(), entry);
    }
    return table;
}

bool SharedAnalysisDataSnapshot::publish(const Ptr &snapshot)
{
    if (!snapshot)
        return false;
    if (!onGuiThread()) {
        qCWarning(lcAnalysis) << "[SNAPSHOT_PUBLISH] refused: not on the GUI thread";
        return false;
    }
    PublishedSnapshot &s = state();
    PublishListener listener;
    quint64 generation = 0;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        Ptr toPublish = snapshot;
        // Published snapshots are const, so the number goes on a new object and the caller's own
        // pointer stays at generation 0. After generation 4 an unstamped snapshot becomes 5; one
        // created with 9 stays 9, and the next unstamped one becomes 10.
        if (snapshot->m_generation == 0) {
            auto stamped = std::shared_ptr<SharedAnalysisDataSnapshot>(new SharedAnalysisDataSnapshot);
            stamped->m_generation = s.generation.load() + 1;
            stamped->m_intelligence = snapshot->m_intelligence;
            stamped->m_physicsTable = snapshot->m_physicsTable;
            toPublish = stamped;
        }
        generation = toPublish->m_generation;
        s.generation.store(generation);
        s.published = toPublish;
        // Copied so that it can run after the lock is released; a listener calling `current` under
        // this non-recursive mutex would deadlock.
        listener = s.listener;
    }
    if (listener)
        listener(generation);
    return true;
}

bool SharedAnalysisDataSnapshot::isPublished()
{
    PublishedSnapshot &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A snapshot without records counts as unpublished, so `ensurePublished` reads the file again
    // on the next call.
    return s.published && !s.published->m_intelligence->isEmpty();
}

OperationStatus SharedAnalysisDataSnapshot::ensurePublished()
{
    if (isPublished())
        return OperationStatus::success();
    if (!onGuiThread())
        return OperationStatus::failure(QStringLiteral("not_gui_thread"),
                                        QStringLiteral("Ingredient intelligence is loaded on the GUI thread only."));
    PublishedSnapshot &s = state();
    std::lock_guard<std::mutex> loadLock(s.loadMutex);
    // Another caller may have finished loading while this one waited for the lock.
    if (isPublished())
        return OperationStatus::success();
    const LoadResult loaded = loadFromDisk();
    if (!loaded.status)
        return loaded.status;
    // Comes before the check for records, so an empty file still takes a generation and reaches
    // the listener although the call reports failure.
    publish(loaded.snapshot);
    if (loaded.snapshot->m_intelligence->isEmpty())
        return OperationStatus::failure(QStringLiteral("no_records"),
                                        QStringLiteral("The ingredient intelligence file holds no records."));
    return OperationStatus::success();
}

SharedAnalysisDataSnapshot::Ptr SharedAnalysisDataSnapshot::current()
{
    PublishedSnapshot &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.published;
}

quint64 SharedAnalysisDataSnapshot::currentGeneration()
{
    return state().generation.load();
}

SharedAnalysisDataSnapshot::PinGuard SharedAnalysisDataSnapshot::pinForThread(const Ptr &snapshot)
{
    PinGuard guard;
    // Only the outermost pin chooses the snapshot. If nothing is published then, the thread stays
    // pinned to null, and nested pins do not fill it in.
    if (t_pin.count == 0) {
        t_pin.snapshot = snapshot ? snapshot : current();
        guard.ownsPin = true;
    }
    ++t_pin.count;
    return guard;
}

void SharedAnalysisDataSnapshot::unpinForThread(const PinGuard &guard)
{
    if (t_pin.count <= 0)
        return;
    --t_pin.count;
    // Guards must come back in reverse order. Pinning A, then B, gives count 2 with A kept; B's
    // guard lowers it to 1, and A's guard reaches 0 and releases. Returned the other way round,
    // the last guard owns nothing and A stays referenced.
    if (guard.ownsPin && t_pin.count == 0)
        t_pin.snapshot.reset();
}

SharedAnalysisDataSnapshot::Ptr SharedAnalysisDataSnapshot::pinned()
{
    return t_pin.snapshot;
}

const IngredientIntelligenceMap *SharedAnalysisDataSnapshot::pinnedIntelligence()
{
    return t_pin.snapshot ? t_pin.snapshot->m_intelligence.get() : nullptr;
}

const SharedAnalysisDataSnapshot::PhysicsTable *SharedAnalysisDataSnapshot::pinnedPhysicsTable()
{
    return t_pin.snapshot ? t_pin.snapshot->m_physicsTable.get() : nullptr;
}

void SharedAnalysisDataSnapshot::setPublishListener(PublishListener listener)
{
    PublishedSnapshot &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.listener = std::move(listener);
}

// A publish that has already copied the listener still calls it after this returns.
void SharedAnalysisDataSnapshot::clearPublishListener()
{
    PublishedSnapshot &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.listener = nullptr;
}
