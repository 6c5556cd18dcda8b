/*
 * Scans the recipe's lines and returns the name of the heaviest one that holds a wanted word. The
 * choosers share one scan and hand it their own word lists, and the bait type decides which
 * chooser runs. Nothing is remembered between calls.
 */
#include "optimizer/DominantBaseLine.h"

#include "core/Recipe.h"
#include "optimizer/BaitTypePredicates.h"

#include <algorithm>
#include <initializer_list>

namespace {

QString heaviestLineNaming(const Recipe &recipe, std::initializer_list<QStringView> words)
{
    QString best;
    // Starts below zero so that a matching line of 0 g can still be chosen.
    double bestGrams = -1.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type == RecipeLineType::Liquid || line.type == RecipeLineType::Flavour)
            continue;
        const QString name = line.name.toLower();
        if (std::none_of(words.begin(), words.end(), [&name](QStringView word) { return name.contains(word); }))
            continue;
        // Strictly heavier only: of two equal lines the earlier stays.
        if (line.gramsPerKg > bestGrams) {
            // The recipe's own spelling is returned, not the lower-cased copy used for matching.
            best = line.name;
            bestGrams = line.gramsPerKg;
        }
    }
    return best;
}

} // namespace

QString dominantBaseLineName(const Recipe &recipe, BaitType baitType)
{
    if (isPopupBaitType(baitType) || isWafterBaitType(baitType))
        return heaviestHookbaitBaseLine(recipe);
    return heaviestBoilieBaseLine(recipe);
}

QString heaviestBoilieBaseLine(const Recipe &recipe)
{
    const QString name = heaviestLineNaming(recipe, {QStringView(u"flour"), QStringView(u"semolina"),
                                                     QStringView(u"birdfood"), QStringView(u"cereal")});
    // The fallback tests the same four words plus "binder", so it can only find a binder line: a
    // recipe whose one match is "Egg binder" yields that name.
    return name.isEmpty() ? heaviestBaseLine(recipe) : name;
}

QString heaviestBaseLine(const Recipe &recipe)
{
    return heaviestLineNaming(recipe, {QStringView(u"cereal"), QStringView(u"semolina"), QStringView(u"birdfood"),
                                       QStringView(u"flour"), QStringView(u"binder")});
}

QString heaviestHookbaitBaseLine(const Recipe &recipe)
{
    return heaviestLineNaming(recipe, {QStringView(u"fishmeal"), QStringView(u"marine"), QStringView(u"flour"),
                                       QStringView(u"birdfood"), QStringView(u"cereal")});
}
