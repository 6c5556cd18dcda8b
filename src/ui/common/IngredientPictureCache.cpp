/*
 * Creates the cache on the first call and returns that same object afterwards.
 */
#include "ui/common/IngredientPictureCache.h"

QCache<QString, QPixmap> &ingredientPictureCache()
{
    static QCache<QString, QPixmap> cache(kIngredientPictureCacheCapacity);
    return cache;
}
