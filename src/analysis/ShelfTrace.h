#pragma once

#include <QtGlobal>

/**
 * True when "QVN_DEBUG_SHELF_LIFE" holds a non-empty value: the free-water,
 * shelf-state and shelf-life calculations then write their "[SHELF_…]" and
 * "[FREE_WATER_MODEL]" debug lines. Callers test it once per calculation.
 */
inline bool shelfTraceEnabled()
{
    return !qEnvironmentVariableIsEmpty("QVN_DEBUG_SHELF_LIFE");
}

/** True when "QVN_DEBUG_EGG" holds a non-empty value (egg water and egg advice lines). */
inline bool eggTraceEnabled()
{
    return !qEnvironmentVariableIsEmpty("QVN_DEBUG_EGG");
}
