#pragma once

#include <QList>
#include <QSet>
#include <QString>

struct Ingredient;
struct IngredientTraits;
struct OptimizationChange;

/*
 * The keyword tests by which the pairing stages accept a primary ingredient that
 * serves the profile and a support that goes with it, and the clean-up that
 * turns a raw recipe difference into the change list a result shows. Keyword
 * tests read the ingredient's keyword text (never its name); a test on an absent
 * number is false. Profiles without a rule (−1, 0, 6) accept nothing. Pure.
 */

/** Boilie bridge primary: digestion, attraction, structure or hardness words by profile. */
bool isBridgePrimary(const Ingredient &ingredient, int profile);

/**
 * Boilie bridge support for the primary whose id (its name when the id is empty)
 * is `primaryIdOrName`; never the primary itself. Under profiles 3 and 4 only
 * when the goals hold "attraction" or "leakage".
 */
bool isBridgeSupport(const Ingredient &support, const QString &primaryIdOrName, int profile,
                     const QSet<QString> &problemGoals);

/**
 * Pop-up balanced support: soluble, yeast or hydrolysate, or a binder or albumin
 * that is not a pop-up base, by the trait table; by keyword when the table has
 * no record for it.
 */
bool isPopupBalancedSupport(const Ingredient &ingredient, const QList<IngredientTraits> &traitTable);

/** Pop-up bridge primary; under profiles 3 and 4 by traits (false when the table lacks the ingredient). */
bool isPopupBridgePrimary(const Ingredient &ingredient, int profile, const QList<IngredientTraits> &traitTable);

/** Pop-up bridge support for the given primary; never the primary itself. */
bool isPopupBridgeSupport(const Ingredient &support, const QString &primaryIdOrName, int profile);

/**
 * The canonical change list of a raw difference: changes under 1 g dropped;
 * "add", "increase" and adjustments above 1 g summed per canonical key into one
 * "add", "remove", "reduce" and adjustments below −1 g into one "reduce" (by
 * magnitude); other actions and blank keys dropped. Adds first, then reduces,
 * each in key order, then sorted by |grams|, largest first (equal amounts keep
 * that order). An addition and a reduction of one key are not netted.
 */
QList<OptimizationChange> canonicalChangeList(QList<OptimizationChange> changes);
