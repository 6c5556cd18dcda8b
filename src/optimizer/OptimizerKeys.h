#pragma once

#include <QString>

struct Ingredient;
struct Recipe;
struct RecipeLine;

/*
 * How every optimizer rule and stage names an ingredient, finds its amount and
 * reads the bait type, so that all of them match in exactly the same way. Pure
 * functions, safe on any thread.
 */

/**
 * The text the optimizer's keyword tests read: functional tags, intelligence
 * tags and category joined by blanks, trimmed and lower-cased. Never the id or
 * the name; empty when all three are empty.
 */
QString ingredientKeywordText(const Ingredient &ingredient);

/** The canonical ingredient key of an id or name text, with nothing added. */
QString optimizerIngredientKey(const QString &text);

/**
 * The key of one recipe line: "id:" and the canonical key of its id when the
 * trimmed id is not empty, else "n:" and the canonical key of its name.
 */
QString recipeLineKey(const RecipeLine &line);

/**
 * Grams of the first line whose id key or name key equals the canonical key of
 * `key`; negative amounts and unmatched or empty keys give 0. Later lines of the
 * same ingredient are not added.
 */
double lineAmountForKey(const Recipe &recipe, const QString &key);

/** Some line carries the ingredient's id key (by line id) or its name key (by line name). */
bool recipeContainsIngredient(const Recipe &recipe, const Ingredient &ingredient);
