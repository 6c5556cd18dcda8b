#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;
struct OptimizationChange;
struct Recipe;
struct RecipeLine;

/*
 * Small stateless tests the optimizer's stages, planners and base-mix rules call
 * again and again. Keyword tests lower-case the text and look for plain
 * substrings in a fixed order. Pure, safe on any thread.
 */

/** Name, id, category, tab, functional tags or tags mention "emulsifier", "polysorbate" or "tween". */
bool isEmulsifierIngredient(const Ingredient &ingredient);

/**
 * A liquid: the oil flag; "liquid" in category or tab; "csl", "syrup",
 * "molasses", "liquid " or " liquid" in the name; "liquid attractor" or
 * "liquid food" in the keyword text.
 */
bool isLiquidIngredient(const Ingredient &ingredient);

/**
 * Some "add" or "increase" change (trimmed, any case) names a protein attractor:
 * fish hydrolysates, hydrolysed fishmeal, krill meal, brewers yeast, liver
 * powder, LT94 or fishmeal.
 */
bool changesAddProteinAttractor(const QList<OptimizationChange> &changes);

/**
 * A "reduce" of a structural line (cereal, soya, fishmeal, a non-krill meal, a
 * protein, albumin or casein); never of a water, humectant, salt or preservative line.
 */
bool isStructuralReduceChange(const OptimizationChange &change);

/**
 * The ingredient's keyword text split at ",", parts trimmed, empty parts
 * dropped, sorted (case-sensitive) and joined with "|"; empty without parts.
 */
QString ingredientKeywordSignature(const Ingredient &ingredient);

/** `text` contains one of `keywords` (case-sensitive); false for an empty list. */
bool containsAnyLatin1Keyword(const QString &text, const QList<QLatin1String> &keywords);
