#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class SynergyRecordsLoader;

/**
 * A synergy database loaded on first use: the first candidate file that loads
 * successfully is kept until an explicit `reload`; while none has loaded,
 * every `ensureLoaded` tries the candidates again. A load fills a new
 * database apart and publishes it whole under a mutex; readers hold their
 * own reference to the database they got, so a reload (the data-health
 * check) never changes what a running analysis reads.
 */
class SynergyDatabase
{
public:
    SynergyDatabase();
    ~SynergyDatabase();
    SynergyDatabase(const SynergyDatabase &) = delete;
    SynergyDatabase &operator=(const SynergyDatabase &) = delete;

    /**
     * Loads the first of `candidates` that exists and loads (missing files are
     * skipped silently) unless a database is loaded already; logs the outcome,
     * failures only when `logFailure` (they would repeat on every call). Returns whether a database is loaded.
     */
    bool ensureLoaded(const QStringList &candidates, bool logFailure);

    /**
     * Loads the candidates afresh whatever was loaded before and publishes the
     * result; a failed reload leaves no database, so the next `ensureLoaded`
     * tries again. Returns whether a database is loaded.
     */
    bool reload(const QStringList &candidates, bool logFailure);

    /** The loaded database, or null while none has loaded; stays valid while held. */
    std::shared_ptr<const SynergyRecordsLoader> loaded() const;

private:
    bool loadCandidates(const QStringList &candidates, bool logFailure);

    /** Serialises loads, so that concurrent first uses load once. */
    std::mutex m_loadMutex;
    /** Guards `m_database`. */
    mutable std::mutex m_mutex;
    std::shared_ptr<const SynergyRecordsLoader> m_database;
};

namespace RecipeInsightsService {

/**
 * The synergy file candidates beside the executable: `applicationDir` joined
 * with "data/ingredient_synergies.json"; a developer running from a build
 * tree sets QVN_DEV_DATA_FALLBACK to add "../../data/ingredient_synergies.json".
 */
QStringList synergyFileCandidates(const QString &applicationDir);

/** The process-wide synergy database of the composition analysis. */
SynergyDatabase &synergyDatabase();

/** The process-wide database once loaded, else null; never loads. */
std::shared_ptr<const SynergyRecordsLoader> loadedSynergyDatabase();

} // namespace RecipeInsightsService
