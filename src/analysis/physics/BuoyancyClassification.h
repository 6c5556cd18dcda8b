#pragma once

#include <QStringList>

struct Ingredient;

/*
 * Buoyancy classes of catalog ingredients from their buoyancy factor and the
 * keyword tokens of their tag texts. Pure predicates, safe on any thread.
 */

/**
 * The keyword tokens of an ingredient: its functional tags, tags and category
 * lower-cased and split at ",", ";", "|" and white space, without repeats
 * (first occurrence kept). "pop-up" and "pop_up" stay single tokens; the id
 * and the display name are not tokens.
 */
QStringList ingredientKeywordTokens(const Ingredient &ingredient);

/** The keyword, trimmed and lower-cased, is one of the ingredient's tokens; an empty keyword matches nothing. */
bool ingredientMatchesKeyword(const Ingredient &ingredient, const QString &keyword);

/** Some word of `keywords` matches. */
bool ingredientMatchesAnyKeyword(const Ingredient &ingredient, const QStringList &keywords);

/**
 * A high-buoyancy material: an explicit factor of at least 0.55, a
 * microballoon-type keyword, or a cork/foam keyword or "balsa" in the name
 * with a factor of at least 0.55.
 */
bool isHighBuoyancyIngredient(const Ingredient &ingredient);

/** A pop-up buoyancy ingredient: an explicit factor of at least 0.25 or a pop-up keyword. */
bool isPopupBuoyancyIngredient(const Ingredient &ingredient);

/**
 * A buoyancy aid: a pop-up buoyancy ingredient that is not a high-buoyancy
 * material, or one that is but by cork or balsa rather than a microballoon-type
 * keyword.
 */
bool isBuoyancyAidIngredient(const Ingredient &ingredient);

/**
 * A line name that marks a weighting ingredient: lower-cased, it contains
 * "fishmeal", "krill", "liver", "blood", "clay" or "mineral".
 */
bool isWeightingIngredientName(const QString &name);

/**
 * A line name that marks a lift booster: lower-cased, it contains "cork",
 * "microballoon", "perlite", "foam" or "aircell".
 */
bool isLiftBoosterName(const QString &name);
