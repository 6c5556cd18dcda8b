#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

class SynergyRecordsLoader;

/**
 * A synergy database loaded on first use: the first candidate file that loads
 * successfully is kept for the life of the object and never reloaded; while
 * none has loaded, every `ensureLoaded` tries the candidates again. The check,
 * the load and the publication of the loaded flag form one step under a
 * mutex, so readers on other threads only ever see a complete database.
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

    /** The loaded database, or nullptr while none has loaded. */
    const SynergyRecordsLoader *loaded() const;

private:
    std::mutex m_mutex;
    std::atomic<bool> m_loaded{false};
    std::unique_ptr<SynergyRecordsLoader> m_database;
};

namespace RecipeInsightsService {

/**
 * The synergy file candidates beside the executable: `applicationDir` joined
 * with "data/ingredient_synergies.json", then with
 * "../../data/ingredient_synergies.json".
 */
QStringList synergyFileCandidates(const QString &applicationDir);

/** The process-wide synergy database of the composition analysis. */
SynergyDatabase &synergyDatabase();

/** The process-wide database once loaded, else nullptr; never loads. */
const SynergyRecordsLoader *loadedSynergyDatabase();

} // namespace RecipeInsightsService
