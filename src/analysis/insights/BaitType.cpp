/*
 * Classifies a recipe by its bait-type text first and its name second, falling back to boilie.
 */
#include "analysis/insights/BaitType.h"

#include "core/Recipe.h"

qint32 detectBaitType(const Recipe &recipe)
{
    const QString type = recipe.baitType.toLower().trimmed();
    if (type == QLatin1String("popup") || type == QLatin1String("pop-up") || type == QLatin1String("pop_up"))
        return qint32(BaitType::Popup);
    if (type == QLatin1String("wafter"))
        return qint32(BaitType::Wafter);
    if (type == QLatin1String("boilie") || type == QLatin1String("boil"))
        return qint32(BaitType::Boilie);
    // Reached only when the type text is not recognised. Pop-up is tested before wafter, so
    // "Wafter popup mix" counts as a pop-up.
    const QString name = recipe.name.toLower();
    if (name.contains(QLatin1String("popup")) || name.contains(QLatin1String("pop-up"))
        || name.contains(QLatin1String("pop_up")))
        return qint32(BaitType::Popup);
    if (name.contains(QLatin1String("wafter")))
        return qint32(BaitType::Wafter);
    return qint32(BaitType::Boilie);
}
