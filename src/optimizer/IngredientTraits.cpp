/*
 * Precomputes keyword and value flags for ingredients, so later code can read a flag instead of
 * searching the texts again. Each record holds the keyword text, the lower-cased id and a pointer
 * back to its ingredient; the table is built by classifying the catalog entry by entry.
 */
#include "optimizer/IngredientTraits.h"

#include "core/Ingredient.h"
#include "core/KeywordMatch.h"
#include "optimizer/OptimizerKeys.h"

IngredientTraits classifyIngredientTraits(const Ingredient &ingredient)
{
    IngredientTraits t;
    // Stores the address, not a copy: the ingredient must outlive the record and stay where it is.
    t.ingredient = &ingredient;
    t.keywordText = ingredientKeywordText(ingredient);
    t.idLower = ingredient.id.toLower();
    const QString &k = t.keywordText;
    const auto has = [&k](QStringView word) { return k.contains(word); };
    t.isHydrolysate = has(QStringView(u"hydrolysate"));
    t.isYeast = has(QStringView(u"yeast"));
    t.isCasein = has(QStringView(u"casein")) || t.idLower.contains(QStringView(u"acid casein"))
        || t.idLower.contains(QStringView(u"acid_casein"));
    t.isAlbumin = has(QStringView(u"albumin"));
    t.isBinder = has(QStringView(u"binder"));
    // At a word start, so an "insoluble fibre" tag is not soluble.
    t.isSoluble = containsWordStart(k, u"soluble");
    t.mentionsLiquid = has(QStringView(u"liquid"));
    t.isGluten = has(QStringView(u"gluten"));
    t.isPlasma = has(QStringView(u"plasma"));
    t.isMilk = has(QStringView(u"milk"));
    t.isEnzyme = has(QStringView(u"enzyme"));
    t.isAmino = has(QStringView(u"amino"));
    t.isLiver = has(QStringView(u"liver"));
    t.isPopupBase = has(QStringView(u"popup")) || has(QStringView(u"base")) || has(QStringView(u"cork"));
    t.isFlavourOrColour =
        has(QStringView(u"flavour")) || has(QStringView(u"color")) || has(QStringView(u"sweetener"));
    // Reads mentionsLiquid, so it must come after it. An id with "liquid" counts only when the
    // keyword text does not say so.
    t.isLiquidForm = ingredient.category.trimmed().toLower().contains(QStringView(u"liquid"))
        || ingredient.form == RecipeLineType::Liquid
        || t.idLower.contains(QStringView(u"syrup")) || t.idLower.contains(QStringView(u"molasses"))
        || (t.idLower.contains(QStringView(u"liquid")) && !t.mentionsLiquid);
    // A set protein value of 12.0 or more is enough without a keyword.
    t.isProtein = has(QStringView(u"protein")) || t.isMilk
        || (ingredient.protein.isSet() && ingredient.protein.value >= 12.0);
    return t;
}

// Entries keep the catalog's order and point into it, so the catalog must outlive the table
// unchanged.
QList<IngredientTraits> buildIngredientTraitTable(const QList<Ingredient> &catalog)
{
    QList<IngredientTraits> table;
    table.reserve(catalog.size());
    for (const Ingredient &ingredient : catalog)
        table.append(classifyIngredientTraits(ingredient));
    return table;
}
