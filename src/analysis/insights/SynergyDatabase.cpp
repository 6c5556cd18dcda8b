#include "analysis/insights/SynergyDatabase.h"

#include "analysis/AnalysisLog.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"

#include <QDir>
#include <QFileInfo>

SynergyDatabase::SynergyDatabase() : m_database(std::make_unique<SynergyRecordsLoader>()) {}

SynergyDatabase::~SynergyDatabase() = default;

bool SynergyDatabase::ensureLoaded(const QStringList &candidates, bool logFailure)
{
    if (m_loaded.load(std::memory_order_acquire))
        return true;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_loaded.load(std::memory_order_relaxed))
        return true;
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        if (m_database->load(path)) {
            qCDebug(lcAnalysis) << "Synergy DB loaded from" << path << "activePositive="
                                << m_database->activePositiveCount() << "activeConflict="
                                << m_database->activeConflictCount();
            m_loaded.store(true, std::memory_order_release);
            return true;
        }
        if (logFailure)
            qCDebug(lcAnalysis) << "Synergy DB load failed:" << path << m_database->errors();
    }
    if (logFailure)
        qCDebug(lcAnalysis) << "Failed to load synergy DB (missing or invalid)";
    return false;
}

const SynergyRecordsLoader *SynergyDatabase::loaded() const
{
    return m_loaded.load(std::memory_order_acquire) ? m_database.get() : nullptr;
}

namespace RecipeInsightsService {

QStringList synergyFileCandidates(const QString &applicationDir)
{
    const QDir dir(applicationDir);
    return {dir.filePath(QStringLiteral("data/ingredient_synergies.json")),
            dir.filePath(QStringLiteral("../../data/ingredient_synergies.json"))};
}

SynergyDatabase &synergyDatabase()
{
    static SynergyDatabase database;
    return database;
}

const SynergyRecordsLoader *loadedSynergyDatabase()
{
    return synergyDatabase().loaded();
}

} // namespace RecipeInsightsService
