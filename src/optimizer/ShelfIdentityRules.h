#pragma once

#include <QList>
#include <QString>

struct OptimizationChange;
struct OptimizationResult;
struct Recipe;

/*
 * Shelf-stable support rules (a preservation-only correction must not bring in
 * protein or attractor ingredients) and the identity counts of what a candidate
 * adds by family, which keep milk out of fish-style recipes and fish out of
 * milk-style ones. Texts use the context "BaseOptimizer".
 */

/** Additions of a candidate by family; `totalAdds` is the sum of the five. */
struct IdentityAddCounts
{
    qint32 fishAdds = 0;
    qint32 birdAdds = 0;
    qint32 milkAdds = 0;
    qint32 solubleAdds = 0;
    qint32 otherAdds = 0;
    qint32 totalAdds = 0;
};

/** The lower-cased name names a protein or attractor support (caseinate, fishmeal, krill meal, amino …). */
bool isForbiddenShelfSupportName(const QString &name);

/**
 * Drops forbidden names from `missingIngredients`; when a change or suggestion
 * names a forbidden support, empties the whole result ("No valid
 * preservation-only improvement found.", one note) and returns false. True when
 * the result stands.
 */
bool applyShelfStableSupportFilter(OptimizationResult &result);

/**
 * Bonus of a shelf-stable candidate: glycerol or sorbate 4, salt 3, doubled when
 * the recipe's water load is above 50 ml/kg; 0 for any other name.
 */
double shelfStablePreservationBonus(const QString &name, const Recipe &recipe);

/**
 * `score` minus 12 per unit of free water above 2 and 4 per moisture point above
 * 22 %, plus 4 below 1.5 free water and 3 below 20 % moisture (strict bounds).
 */
double shelfMoistureAdjustedScore(double score, double freeWater, double moisture_pct);

/**
 * Counts, per family of `ingredientFamilyOf`, the dry ingredient keys whose grams
 * rose by more than 0.001 g/kg from `baseline` to `trial` (keys in ascending order).
 */
IdentityAddCounts classifyIdentityAdds(const Recipe &baseline, const Recipe &trial);

/** Counts the changes whose action is exactly "add" (case-sensitive, untrimmed) by family. */
IdentityAddCounts classifyIdentityAddChanges(const QList<OptimizationChange> &changes);
