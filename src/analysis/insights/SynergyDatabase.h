#pragma once

#include "platform/OperationStatus.h"
#include "platform/PublishedState.h"

#include <QString>
#include <QStringList>

#include <memory>

class SynergyRecordsLoader;

/**
 * A synergy database loaded on first use: the first candidate file that loads
 * successfully is kept until an explicit `reload`; while none has loaded,
 * every `ensureLoaded` tries the candidates again. A load fills a new
 * database apart and publishes it whole; readers hold their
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
     * failures only when `logFailure` (they would repeat on every call).
     * Fails with "no_synergy_file" when no candidate loads.
     */
    [[nodiscard]] OperationStatus ensureLoaded(const QStringList &candidates, bool logFailure);

    /**
     * Loads the candidates afresh whatever was loaded before and publishes the
     * result; a failed reload leaves no database, so the next `ensureLoaded`
     * tries again. Fails as `ensureLoaded`.
     */
    [[nodiscard]] OperationStatus reload(const QStringList &candidates, bool logFailure);

    /** The loaded database, or null while none has loaded; stays valid while held. */
    std::shared_ptr<const SynergyRecordsLoader> loaded() const;

private:
    OperationStatus loadCandidates(const QStringList &candidates, bool logFailure);

    /** Null while no database has loaded. */
    PublishedState<SynergyRecordsLoader> m_database{nullptr};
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
