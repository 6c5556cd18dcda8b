#pragma once

#include <QCache>
#include <QPixmap>
#include <QString>

/** Most pictures the ingredient picture cache holds; each picture costs 1. */
inline constexpr int kIngredientPictureCacheCapacity = 64;

/**
 * Process-wide cache of ingredient pictures keyed by resource path; holds at
 * most 64 and drops the least recently used first. GUI thread only.
 */
QCache<QString, QPixmap> &ingredientPictureCache();
