#include "analysis/insights/InsightCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

qint64 InsightCacheKey::micro(double value)
{
    // Non-finite and huge values keep distinct ends of the grid instead of
    // overflowing the conversion.
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    constexpr qint64 bottom = std::numeric_limits<qint64>::min();
    if (std::isnan(value))
        return bottom;
    const double scaled = value * 1e6;
    if (scaled >= 9.2e18)
        return top;
    if (scaled <= -9.2e18)
        return bottom + 1;
    return std::llround(scaled);
}

size_t qHash(const InsightCacheKey::Line &line, size_t seed)
{
    // Equal lines hash alike; the id (the name without one) and the amount tell
    // lines apart well enough, so the other texts are left to the comparison.
    return qHashMulti(seed, line.ingredientId.isEmpty() ? line.name : line.ingredientId, line.microGrams,
                      line.ingredientIndex);
}

size_t InsightCacheKey::linesHash(const QList<Line> &lines)
{
    return qHashRange(lines.cbegin(), lines.cend(), size_t(0));
}

size_t qHash(const InsightCacheKey &key, size_t seed)
{
    size_t h = qHashMulti(seed, key.linesHashValue);
    h = qHashMulti(h, qint32(key.baitType), key.eggLiquidMicroMl, key.eggsPerKgMicro,
                   key.mlPerEggMicro, key.extraWaterMicroMl, key.eggSourceMode, key.eggSourceExplicit,
                   key.massAccountingMode);
    h = qHashMulti(h, key.preservationCopy, key.preservationProfile, key.profile, key.useProfileWeights);
    h = qHashMulti(h, key.adviceRuns, key.adviceDefersBinding, key.adviceDefersSolubilityHardness,
                   key.adviceOptimizationProfile, key.adviceGoalProfile);
    return qHashMulti(h, key.postScoreRuns, key.structureScoresOnly, key.snapshotGeneration, key.catalogData,
                      key.catalogSize, key.catalogRevision, key.categoryMap, key.categoryMapRevision,
                      key.inventoryRevision, key.language, key.englishNames, key.namesRevision);
}

InsightCache::InsightCache(int capacity)
    : m_capacity(std::max(1, capacity))
    , m_entries(m_capacity)
{
}

void InsightCache::prepare(quint64 generation, quint64 catalogRevision)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (generation == m_generation && catalogRevision == m_catalogRevision)
        return;
    m_entries.clear();
    m_generation = generation;
    m_catalogRevision = catalogRevision;
}

std::shared_ptr<const RecipeCompositionInsight> InsightCache::find(const InsightCacheKey &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // object() marks the entry as most recently used.
    if (const std::shared_ptr<const RecipeCompositionInsight> *entry = m_entries.object(key))
        return *entry;
    return nullptr;
}

void InsightCache::store(const InsightCacheKey &key, const RecipeCompositionInsight &insight)
{
    // Copied before the lock is taken: a reader of another entry does not wait for it.
    auto entry = std::make_shared<const RecipeCompositionInsight>(insight);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.insert(key, new std::shared_ptr<const RecipeCompositionInsight>(std::move(entry)));
}

void InsightCache::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

int InsightCache::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_entries.size());
}
