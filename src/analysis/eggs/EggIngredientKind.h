#pragma once

#include <QString>

struct Ingredient;
struct InventoryIngredientRow;
struct RecipeLine;

/** Egg product kind of a recipe line. */
enum class EggIngredientKind : int {
    NotEgg = 0,
    EggCompound = 1,
    WholeEggPowder = 2,
    Albumin = 3,
    YolkPowder = 4,
    OtherEggProduct = 5,
};

/*
 * Egg recognition on a line's identity text: one text per line built from
 * the line, its inventory row and its catalog ingredient, tested against fixed
 * word lists. Tests are case-sensitive on the text as given unless said
 * otherwise. Pure functions.
 */

/**
 * The identity text of a line: the canonical keys of the line's id and name,
 * the row's id, name and lookup key (with a row), and the ingredient's id,
 * name, tags and functional tags (with an ingredient), joined with single
 * spaces (empty keys included).
 */
QString eggLineIdentityKey(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient);

/**
 * The egg kind of a text (lower-cased first): milk proteins are never egg;
 * then albumin, yolk, egg compound, whole egg powder, other egg products, and
 * last any text containing "egg" is an other egg product.
 */
EggIngredientKind eggIngredientKind(const QString &text);

/** The source tag of a kind ("egg_compound", ...); empty for NotEgg. */
QString eggKindSourceTag(EggIngredientKind kind);

/**
 * A milk protein that may sound like albumin: a milk-protein word is a whole
 * token of the text, or the text contains "lactalbumin" / "lact_albumin".
 */
bool isMilkProteinNotEgg(const QString &text);

/** Contains "egg_compound" or "eggcompound". */
bool isEggCompoundText(const QString &text);

/** Contains "whole_egg_powder", "egg_powder", "dried_whole_egg" or "full_egg_powder". */
bool isWholeEggPowderText(const QString &text);

/** Contains a liquid egg word ("liquid_egg", "pasteurized_egg", ...). */
bool isLiquidEggText(const QString &text);

/** The lower-cased text contains a base-mix text ("base mix", "popup_mix", ...); false when empty. */
bool isBaseMixText(const QString &text);

/** The key as given contains "base_mix", "basemix", "popup_mix" or "pop_up_mix"; false when empty. */
bool hasBaseMixKeyWord(const QString &key);

/** Not a base-mix text, and an egg compound, whole egg powder, yolk or other egg product (albumin is not). */
bool isEggSystemDrySolidKey(const QString &key);
