#pragma once

#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "platform/OperationStatus.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

/**
 * The ingredient knowledge that an analysis reads, as one immutable object:
 * the intelligence records by ingredient key and the physics table derived
 * from them, stamped with the generation under which it was published.
 *
 * One snapshot is published process-wide; an analysis pins one for its thread
 * so that the data cannot change under it while another thread publishes.
 * Publishing happens on the GUI thread only; workers read the snapshot they
 * were handed (or the published one) without locking, because a snapshot never
 * changes once built.
 *
 * Physics table entries are catalog `Ingredient` records that carry only the
 * key as their id and these physics values of the intelligence record:
 * `density` and `binding` (binding strength) as present numbers,
 * `buoyancyFactor`, the four explicit/model flags, and the water absorption in
 * `spareFactor1` and the oil affinity in `spareFactor2` (fields the catalog
 * itself never sets).
 */
class SharedAnalysisDataSnapshot
{
public:
    using Ptr = std::shared_ptr<const SharedAnalysisDataSnapshot>;
    using PhysicsTable = QMap<QString, Ingredient>;
    using PublishListener = std::function<void(quint64)>;

    /** Whether this thread's pin set the pinned snapshot; hand it back to `unpinForThread`. */
    struct PinGuard
    {
        bool ownsPin = false;
    };

    /** Pins a snapshot for the current scope and unpins it on every exit. */
    class ScopedPin
    {
    public:
        explicit ScopedPin(const Ptr &snapshot) : m_guard(pinForThread(snapshot)) {}
        ~ScopedPin() { unpinForThread(m_guard); }
        ScopedPin(const ScopedPin &) = delete;
        ScopedPin &operator=(const ScopedPin &) = delete;

    private:
        PinGuard m_guard;
    };

    /** 0 while loaded but not published; the published generation afterwards. */
    quint64 generation() const { return m_generation; }
    /** The intelligence records by ingredient key, in key order. */
    const IngredientIntelligenceMap &intelligence() const { return *m_intelligence; }
    /** One physics entry per intelligence key (see the class comment). */
    const PhysicsTable &physicsTable() const { return *m_physicsTable; }

    /**
     * A new unpublished snapshot of `intelligence` with its physics table built.
     * `generation` other than 0 is kept when the snapshot is published.
     */
    static Ptr create(IngredientIntelligenceMap intelligence, quint64 generation = 0);

    /** A loaded snapshot, or nullptr with the reason. */
    struct LoadResult
    {
        Ptr snapshot;
        OperationStatus status;
    };

    /**
     * Reads "ingredient_intelligence.json" in the data folder beside the
     * executable. Returns the snapshot (generation 0), or nullptr and a failure
     * with the intelligence file's code and the message
     * "Failed to load ingredient intelligence: " and the absolute path.
     */
    [[nodiscard]] static LoadResult loadFromDisk();

    /** As `loadFromDisk` for the intelligence file at `path`. */
    [[nodiscard]] static LoadResult loadFromFile(const QString &path);

    /** The physics table of `intelligence`, one entry per key. */
    static PhysicsTable buildPhysicsTable(const IngredientIntelligenceMap &intelligence);

    /**
     * Publishes `snapshot`: one of generation 0 is published as a copy sharing
     * its maps under the next generation, any other as it is. The publish
     * listener is then called with the generation, outside the lock. Returns
     * false, publishing nothing, for nullptr and when called from a thread other
     * than the application's GUI thread.
     */
    static bool publish(const Ptr &snapshot);

    /**
     * Success when a snapshot with intelligence records is published. Otherwise,
     * on the GUI thread, loads and publishes one (one load at a time, so racing
     * callers publish once) and returns the load's outcome ("no_records" for a
     * file without records); on other threads nothing is loaded
     * ("not_gui_thread").
     */
    static OperationStatus ensurePublished();

    /** Whether the published snapshot exists and has intelligence records. */
    static bool isPublished();

    /** The published snapshot, or nullptr. */
    static Ptr current();

    /** Generation of the last publish; 0 before any. */
    static quint64 currentGeneration();

    /**
     * Pins `snapshot` (the published one when null) for this thread. Pins nest:
     * a nested pin keeps the outer snapshot and ignores its argument.
     */
    static PinGuard pinForThread(const Ptr &snapshot);

    /** Ends a pin; the outermost one releases the thread's snapshot. */
    static void unpinForThread(const PinGuard &guard);

    /** The thread's pinned snapshot, or nullptr. */
    static Ptr pinned();

    /** The pinned intelligence map, or nullptr; valid while the pin lasts. */
    static const IngredientIntelligenceMap *pinnedIntelligence();

    /** The pinned physics table, or nullptr; valid while the pin lasts. */
    static const PhysicsTable *pinnedPhysicsTable();

    /** Installs the callable told the generation of every publish. */
    static void setPublishListener(PublishListener listener);

    /** Removes the publish listener. */
    static void clearPublishListener();

private:
    SharedAnalysisDataSnapshot() = default;

    quint64 m_generation = 0;
    std::shared_ptr<const IngredientIntelligenceMap> m_intelligence;
    std::shared_ptr<const PhysicsTable> m_physicsTable;
};
