#pragma once

#include "analysis/AnalysisLog.h"

/**
 * True when "QVN_DEBUG_SHELF_LIFE" holds a non-empty value (read once at start-up
 * into the category "qvn.analysis.shelf"): the free-water,
 * shelf-state and shelf-life calculations then write their "[SHELF_…]" and
 * "[FREE_WATER_MODEL]" debug lines. Callers test it once per calculation.
 */
inline bool shelfTraceEnabled()
{
    return lcAnalysisShelf().isDebugEnabled();
}

/** True when "QVN_DEBUG_EGG" holds a non-empty value ("qvn.analysis.egg"; egg water and egg advice lines). */
inline bool eggTraceEnabled()
{
    return lcAnalysisEgg().isDebugEnabled();
}
