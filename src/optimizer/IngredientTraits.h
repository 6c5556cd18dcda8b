#pragma once

#include <QList>
#include <QString>

struct Ingredient;

/**
 * The keyword traits of one catalog ingredient, read from its keyword text
 * (functional tags, tags and category; never the name) and a few id tests.
 * Refers to the catalog it was built from without owning it.
 */
struct IngredientTraits
{
    const Ingredient *ingredient = nullptr;
    /** The ingredient keyword text (lower case). */
    QString keywordText;
    /** The id, lower-cased. */
    QString idLower;
    bool isHydrolysate = false;
    bool isYeast = false;
    bool isCasein = false;
    bool isAlbumin = false;
    bool isBinder = false;
    bool isSoluble = false;
    bool mentionsLiquid = false;
    bool isProtein = false;
    bool isGluten = false;
    bool isPlasma = false;
    bool isMilk = false;
    bool isEnzyme = false;
    bool isAmino = false;
    bool isLiver = false;
    bool isPopupBase = false;
    bool isFlavourOrColour = false;
    bool isLiquidForm = false;
};

/**
 * The traits of `ingredient`; the record keeps a pointer to it. "soluble" counts
 * only at a word start (an "insoluble" tag is not soluble); "color" is the
 * colour word the tags use ("colour" alone does not count).
 */
IngredientTraits classifyIngredientTraits(const Ingredient &ingredient);

/**
 * One record per catalog ingredient, in catalog order. The records point into
 * `catalog`, which must outlive the table and stay unchanged (one search).
 */
QList<IngredientTraits> buildIngredientTraitTable(const QList<Ingredient> &catalog);
