/*
 * Finds, loads and hands out the synergy records. `ensureLoaded` and `reload` share
 * `loadCandidates`, which tries the paths in order and publishes the outcome; readers fetch the
 * published pointer through `loaded`. The process-wide instance starts empty, and
 * `loadedSynergyDatabase` gives null until someone has called a loading method on it.
 */
#include "analysis/insights/SynergyDatabase.h"

#include "analysis/AnalysisLog.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"
#include "platform/DiagnosticSwitch.h"

#include <QDir>
#include <QFileInfo>

SynergyDatabase::SynergyDatabase() = default;

SynergyDatabase::~SynergyDatabase() = default;

OperationStatus SynergyDatabase::ensureLoaded(const QStringList &candidates, bool logFailure)
{
    // The predicate tells the holder when the current state is good enough to skip the load;
    // `reload` has no such test.
    return m_database.ensureLoaded([](const std::shared_ptr<const SynergyRecordsLoader> &db) { return db != nullptr; },
                                   [&] { return loadCandidates(candidates, logFailure); });
}

OperationStatus SynergyDatabase::reload(const QStringList &candidates, bool logFailure)
{
    return m_database.runLoad([&] { return loadCandidates(candidates, logFailure); });
}

OperationStatus SynergyDatabase::loadCandidates(const QStringList &candidates, bool logFailure)
{
    std::shared_ptr<SynergyRecordsLoader> database;
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // Each path gets its own loader, so records read from a file that then fails cannot mix
        // with those of the next one.
        auto candidate = std::make_shared<SynergyRecordsLoader>();
        if (const OperationStatus status = candidate->load(path); status) {
            qCDebug(lcAnalysis).noquote().nospace()
                << "Synergy DB loaded from " << path << " activePositive=" << candidate->activePositiveCount()
                << " activeConflict=" << candidate->activeConflictCount();
            database = std::move(candidate);
            break;
        } else if (logFailure) {
            qCDebug(lcAnalysis).noquote().nospace() << "Synergy DB load failed: " << path << " code=" << status.code;
        }
    }
    if (!database && logFailure)
        qCDebug(lcAnalysis) << "Failed to load synergy DB (missing or invalid)";
    // Taken before the move below, which leaves `database` null in either case.
    const bool ok = database != nullptr;
    // Publishes null as well when nothing loaded, which is how a failed reload drops the earlier
    // database.
    m_database.publish(std::move(database));
    if (!ok)
        return OperationStatus::failure(QStringLiteral("no_synergy_file"),
                                        QStringLiteral("No synergy file could be loaded."));
    return OperationStatus::success();
}

std::shared_ptr<const SynergyRecordsLoader> SynergyDatabase::loaded() const
{
    return m_database.current();
}

namespace RecipeInsightsService {

QStringList synergyFileCandidates(const QString &applicationDir)
{
    const QDir dir(applicationDir);
    // Order is preference: the development path is tried only when the file beside the executable
    // is missing or fails to load.
    QStringList candidates{dir.filePath(QStringLiteral("data/ingredient_synergies.json"))};
    if (isDiagnosticSwitchSet("QVN_DEV_DATA_FALLBACK"))
        candidates << dir.filePath(QStringLiteral("../../data/ingredient_synergies.json"));
    return candidates;
}

SynergyDatabase &synergyDatabase()
{
    // Created on the first call; the language makes this initialisation safe when several threads
    // arrive together.
    static SynergyDatabase database;
    return database;
}

std::shared_ptr<const SynergyRecordsLoader> loadedSynergyDatabase()
{
    return synergyDatabase().loaded();
}

} // namespace RecipeInsightsService
