/*
 * Stores an analysis, then trims the hash to capacity, stepping over the new entry when it comes
 * first in iteration order.
 */
#include "models/AnalysisContentCache.h"

void storeContentCacheEntry(AnalysisContentCache &cache, const QString &key, const AnalysisCacheEntry &entry)
{
    if (key.isEmpty())
        return;
    cache.insert(key, entry);
    while (cache.size() > kAnalysisContentCacheCapacity) {
        auto it = cache.begin();
        if (it.key() == key)
            ++it;
        if (it == cache.end())
            break;
        cache.erase(it);
    }
}
