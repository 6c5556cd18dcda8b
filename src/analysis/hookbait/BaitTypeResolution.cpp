#include "analysis/hookbait/BaitTypeResolution.h"

#include "core/Recipe.h"

QString baitTypeFromName(const QString &recipeName)
{
    const QString name = recipeName.toLower();
    if (name.contains(QLatin1String("(popup)")))
        return QStringLiteral("popup");
    if (name.contains(QLatin1String("(wafter)")))
        return QStringLiteral("wafter");
    return QStringLiteral("boilie");
}

QString resolveBaitType(const Recipe &recipe)
{
    const QString type = recipe.baitType.trimmed().toLower();
    if (type.isEmpty())
        return baitTypeFromName(recipe.name);
    if (type == QLatin1String("boilie") || type == QLatin1String("boil")) {
        // A boilie-typed recipe named as a pop-up or wafter was saved before
        // the type existed; the bare word counts only behind a space.
        const QString name = recipe.name.toLower();
        if (name.contains(QLatin1String("(popup)")) || name.contains(QLatin1String(" popup")))
            return QStringLiteral("popup");
        if (name.contains(QLatin1String("(wafter)")) || name.contains(QLatin1String(" wafter")))
            return QStringLiteral("wafter");
    }
    return type;
}

BaitType recipeBaitKind(const Recipe &recipe)
{
    Recipe resolved = recipe;
    resolved.baitType = resolveBaitType(recipe);
    return static_cast<BaitType>(detectBaitType(resolved));
}
