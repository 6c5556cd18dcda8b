#include "analysis/insights/SynergyDatabase.h"

#include "analysis/AnalysisLog.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"
#include "platform/DiagnosticSwitch.h"

#include <QDir>
#include <QFileInfo>

SynergyDatabase::SynergyDatabase() = default;

SynergyDatabase::~SynergyDatabase() = default;

bool SynergyDatabase::ensureLoaded(const QStringList &candidates, bool logFailure)
{
    if (loaded())
        return true;
    std::lock_guard<std::mutex> loadLock(m_loadMutex);
    if (loaded())
        return true;
    return loadCandidates(candidates, logFailure);
}

bool SynergyDatabase::reload(const QStringList &candidates, bool logFailure)
{
    std::lock_guard<std::mutex> loadLock(m_loadMutex);
    return loadCandidates(candidates, logFailure);
}

bool SynergyDatabase::loadCandidates(const QStringList &candidates, bool logFailure)
{
    std::shared_ptr<SynergyRecordsLoader> database;
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        auto candidate = std::make_shared<SynergyRecordsLoader>();
        if (candidate->load(path)) {
            qCDebug(lcAnalysis) << "Synergy DB loaded from" << path << "activePositive="
                                << candidate->activePositiveCount() << "activeConflict="
                                << candidate->activeConflictCount();
            database = std::move(candidate);
            break;
        }
        if (logFailure)
            qCDebug(lcAnalysis) << "Synergy DB load failed:" << path << candidate->errors();
    }
    if (!database && logFailure)
        qCDebug(lcAnalysis) << "Failed to load synergy DB (missing or invalid)";
    const bool ok = database != nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_database = std::move(database);
    return ok;
}

std::shared_ptr<const SynergyRecordsLoader> SynergyDatabase::loaded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_database;
}

namespace RecipeInsightsService {

QStringList synergyFileCandidates(const QString &applicationDir)
{
    const QDir dir(applicationDir);
    QStringList candidates{dir.filePath(QStringLiteral("data/ingredient_synergies.json"))};
    if (isDiagnosticSwitchSet("QVN_DEV_DATA_FALLBACK"))
        candidates << dir.filePath(QStringLiteral("../../data/ingredient_synergies.json"));
    return candidates;
}

SynergyDatabase &synergyDatabase()
{
    static SynergyDatabase database;
    return database;
}

std::shared_ptr<const SynergyRecordsLoader> loadedSynergyDatabase()
{
    return synergyDatabase().loaded();
}

} // namespace RecipeInsightsService
