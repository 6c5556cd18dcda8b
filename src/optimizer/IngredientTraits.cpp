#include "optimizer/IngredientTraits.h"

#include "core/Ingredient.h"
#include "core/KeywordMatch.h"
#include "optimizer/OptimizerKeys.h"

IngredientTraits classifyIngredientTraits(const Ingredient &ingredient)
{
    IngredientTraits t;
    t.ingredient = &ingredient;
    t.keywordText = ingredientKeywordText(ingredient);
    t.idLower = ingredient.id.toLower();
    const QString &k = t.keywordText;
    const auto has = [&k](QLatin1String word) { return k.contains(word); };
    t.isHydrolysate = has(QLatin1String("hydrolysate"));
    t.isYeast = has(QLatin1String("yeast"));
    t.isCasein = has(QLatin1String("casein")) || t.idLower.contains(QLatin1String("acid casein"))
        || t.idLower.contains(QLatin1String("acid_casein"));
    t.isAlbumin = has(QLatin1String("albumin"));
    t.isBinder = has(QLatin1String("binder"));
    // At a word start, so an "insoluble fibre" tag is not soluble.
    t.isSoluble = containsWordStart(k, u"soluble");
    t.mentionsLiquid = has(QLatin1String("liquid"));
    t.isGluten = has(QLatin1String("gluten"));
    t.isPlasma = has(QLatin1String("plasma"));
    t.isMilk = has(QLatin1String("milk"));
    t.isEnzyme = has(QLatin1String("enzyme"));
    t.isAmino = has(QLatin1String("amino"));
    t.isLiver = has(QLatin1String("liver"));
    t.isPopupBase = has(QLatin1String("popup")) || has(QLatin1String("base")) || has(QLatin1String("cork"));
    t.isFlavourOrColour =
        has(QLatin1String("flavour")) || has(QLatin1String("color")) || has(QLatin1String("sweetener"));
    t.isLiquidForm = ingredient.category.trimmed().toLower().contains(QLatin1String("liquid"))
        || ingredient.tab.trimmed().toLower().contains(QLatin1String("liquid"))
        || t.idLower.contains(QLatin1String("syrup")) || t.idLower.contains(QLatin1String("molasses"))
        || (t.idLower.contains(QLatin1String("liquid")) && !t.mentionsLiquid);
    t.isProtein = has(QLatin1String("protein")) || t.isMilk
        || (ingredient.protein.isSet() && ingredient.protein.value >= 12.0);
    return t;
}

QList<IngredientTraits> buildIngredientTraitTable(const QList<Ingredient> &catalog)
{
    QList<IngredientTraits> table;
    table.reserve(catalog.size());
    for (const Ingredient &ingredient : catalog)
        table.append(classifyIngredientTraits(ingredient));
    return table;
}
