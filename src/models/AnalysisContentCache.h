#pragma once

#include "analysis/diagnosis/DiagnosisAnalysis.h"
#include "analysis/explanations/AnalysisLedgers.h"
#include "analysis/insights/RecipeCompositionInsight.h"

#include <QHash>
#include <QString>

/**
 * One analysed recipe as the recipes tab keeps it for reuse: the insight and
 * what the same analysis left beside it on its thread. The ledgers feed the
 * effect column, the side results the evidence ledgers; a cache hit therefore
 * never mixes an insight with another analysis' by-products.
 */
struct AnalysisCacheEntry
{
    RecipeCompositionInsight insight;
    /** Formulation ledgers (per-ingredient attributions) of the same analysis. */
    AnalysisLedgers attributions;
    /** Side results of the same analysis. */
    LastAnalysisDetails analysisDetails;
};

/** Analyses by content key (the recipe's analysis cache key). Implicitly shared. */
using AnalysisContentCache = QHash<QString, AnalysisCacheEntry>;

/** Most entries `storeContentCacheEntry` leaves in the cache. */
inline constexpr qsizetype kAnalysisContentCacheCapacity = 8;

/**
 * Inserts or replaces the entry of `key` with a copy of `entry`, then drops
 * entries in the hash's iteration order, never the one just stored, until at
 * most `kAnalysisContentCacheCapacity` remain. There is no recency order: the
 * bound limits memory, the newest entry is the one the refresh is about to use.
 * An empty key stores nothing.
 */
void storeContentCacheEntry(AnalysisContentCache &cache, const QString &key, const AnalysisCacheEntry &entry);
