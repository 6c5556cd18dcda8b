#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct Ingredient;
struct Recipe;

/*
 * Brings a pop-up or wafter trial back to its 1000 g dry mix, and changes single
 * lines by key. Dry lines are those that are neither liquids nor flavours;
 * negative amounts count as 0 in every dry measure.
 */

/** Grams within this of the target count as on target. */
inline constexpr double kPopupDryMixTolerance_g = 0.100000001;

/**
 * A copy of `recipe` whose first line matching the canonical key of `key` (by
 * trimmed id, else by name; any kind) gets max(grams + `delta_g`, 0). Later lines
 * of the same ingredient stay as they are; a line cut to 0 g stays in the recipe;
 * no match (or an empty key) returns the copy unchanged.
 */
Recipe recipeWithLineDelta(const Recipe &recipe, const QString &key, double delta_g);

/**
 * Dry grams per `recipeLineKey`, ascending key order. With `names`, each key gets
 * the trimmed name of its last dry line whose trimmed name is not empty.
 */
QMap<QString, double> dryGramsByLineKey(const Recipe &recipe, QMap<QString, QString> *names = nullptr);

/**
 * The name of the dry line key that rose most from `before` to `after`, counting
 * only rises above 1 g (the first key in key order wins a tie); empty when none
 * rose that much or the key's lines carry no name.
 */
QString largestAddedDryLineName(const Recipe &before, const Recipe &after);

/**
 * The named dry line to top a short mix up with: the highest of grams, +1,000,000
 * when its catalog keyword text says "popup" or "base", +500 for "cork" or "foam"
 * (first wins a tie). Empty when no dry line has a name.
 */
QString popupTopUpLine(const Recipe &recipe, const QList<Ingredient> &catalog);

/**
 * Brings the dry total of `recipe` (changed in place) to `target_g`: named cuts on
 * `reduceKeys` in order, then a proportional cut sparing the line the trial added
 * most to against `sourceRecipe`, then a uniform cut, then a top-up of one base
 * line when short. True when the result lies within 0.1 g of the target; on false
 * the recipe is left part-normalized and the caller drops it.
 */
bool normalizePopupDryMix(Recipe &recipe, const Recipe &sourceRecipe, const QList<Ingredient> &catalog,
                          const QStringList &reduceKeys, double target_g);
