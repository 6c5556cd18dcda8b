#include "optimizer/DominantBaseLine.h"

#include "core/Recipe.h"
#include "optimizer/BaitTypePredicates.h"

#include <algorithm>
#include <initializer_list>

namespace {

QString heaviestLineNaming(const Recipe &recipe, std::initializer_list<QLatin1String> words)
{
    QString best;
    double bestGrams = -1.0;
    for (const RecipeLine &line : recipe.items) {
        const QString type = line.type.trimmed().toLower();
        if (type == QLatin1String("liquid") || type == QLatin1String("flavour"))
            continue;
        const QString name = line.name.toLower();
        if (std::none_of(words.begin(), words.end(), [&name](QLatin1String word) { return name.contains(word); }))
            continue;
        // Strictly heavier only: of two equal lines the earlier stays.
        if (line.gramsPerKg > bestGrams) {
            best = line.name;
            bestGrams = line.gramsPerKg;
        }
    }
    return best;
}

} // namespace

QString dominantBaseLineName(const Recipe &recipe, const QString &baitType)
{
    if (isPopupBaitType(baitType) || isWafterBaitType(baitType))
        return heaviestHookbaitBaseLine(recipe);
    return heaviestBoilieBaseLine(recipe);
}

QString heaviestBoilieBaseLine(const Recipe &recipe)
{
    const QString name = heaviestLineNaming(recipe, {QLatin1String("flour"), QLatin1String("semolina"),
                                                     QLatin1String("birdfood"), QLatin1String("cereal")});
    return name.isEmpty() ? heaviestBaseLine(recipe) : name;
}

QString heaviestBaseLine(const Recipe &recipe)
{
    return heaviestLineNaming(recipe, {QLatin1String("cereal"), QLatin1String("semolina"), QLatin1String("birdfood"),
                                       QLatin1String("flour"), QLatin1String("binder")});
}

QString heaviestHookbaitBaseLine(const Recipe &recipe)
{
    return heaviestLineNaming(recipe, {QLatin1String("fishmeal"), QLatin1String("marine"), QLatin1String("flour"),
                                       QLatin1String("birdfood"), QLatin1String("cereal")});
}
