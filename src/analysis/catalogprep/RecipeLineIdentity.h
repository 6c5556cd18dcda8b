#pragma once

#include "core/RecipeLine.h"

#include <QList>

class IngredientKeyIndex;
struct Ingredient;
struct Recipe;

/**
 * What one line identity pass changed, counted per line; a line may count under
 * two counters. Owned by the caller, all counters start at 0.
 */
struct RecipeIngredientIndexRecoveryStats
{
    /** Index re-pointed at the first catalog entry of the line's stable id. */
    int repairedByStableId = 0;
    /** Index pointed at a later entry of the same identity, or dropped for lack of a usable id. */
    int staleIndexIgnored = 0;
    /** Index pointed at an ingredient of another identity. */
    int indexIdentityMismatch = 0;
    /** Non-empty id matched no catalog entry; the line keeps id and name, index -1. */
    int unresolvedPreserved = 0;
    /** Index lay at or beyond the end of the catalog. */
    int outOfRangeCleared = 0;

    /** Sum of the five counters. */
    int total() const
    {
        return repairedByStableId + staleIndexIgnored + indexIdentityMismatch
               + unresolvedPreserved + outOfRangeCleared;
    }
    /** Adds another pass's counters to these. */
    RecipeIngredientIndexRecoveryStats &operator+=(const RecipeIngredientIndexRecoveryStats &other);
};

/**
 * Repair of the two names a recipe line gives its ingredient: the stable
 * `ingredientId` and the cached catalog position `ingredientIndex`. Lines read
 * from files carry stale indices and legacy ids; these passes make the id the
 * truth and the index follow it. Only `ingredientId`, `name` and
 * `ingredientIndex` are ever changed. Pure functions over the caller's lines;
 * safe on any thread for lines the caller owns.
 */
namespace RecipeMath {

/**
 * Rewrites a legacy id through the proven alias table. The alias applies only
 * when the catalog has no entry with the line's id (else it is a real
 * ingredient, not a legacy id) and has an entry with the target id; the name
 * becomes that entry's display name. Without a catalog nothing is rewritten.
 * Returns true when the line changed; the index is left to the relink.
 */
bool remapLegacyIngredientId(RecipeLine &line, const QList<Ingredient> *catalog);

/** The legacy id rewrite over every line; returns the number of lines changed. */
int remapLegacyIngredientIds(QList<RecipeLine> &lines, const QList<Ingredient> *catalog);

/** The same over the lines of `recipe`. */
int remapLegacyIngredientIds(Recipe &recipe, const QList<Ingredient> *catalog);

/** The same with a key index of `catalog` built beforehand (no index is built per call). */
int remapLegacyIngredientIds(QList<RecipeLine> &lines, const QList<Ingredient> &catalog,
                             const IngredientKeyIndex &index);

/**
 * Gives lines without an id the id, display name and index of the one catalog
 * entry of their kind whose display name has the line name's key. Generic family
 * names (Fish Meal, Whey, ...) and ambiguous names never receive an id. Returns
 * the number of lines that received one; 0 without a catalog.
 */
int backfillIngredientIdsFromNames(QList<RecipeLine> &lines, const QList<Ingredient> *catalog);

/**
 * Points the line's index at the first catalog entry of its stable id (or of
 * the id's proven alias), or clears it to -1 when the line has no resolvable id.
 * Counts into `stats` when given. Returns true when the index changed; false
 * without a catalog.
 */
bool relinkIngredientIndex(RecipeLine &line, const QList<Ingredient> *catalog,
                           RecipeIngredientIndexRecoveryStats *stats);

/**
 * The whole pass: legacy id rewrite over all lines, id backfill over all lines,
 * then the index relink line by line. Returns the sum of the three counts;
 * running it twice in a row changes nothing the second time.
 */
int resolveRecipeLineIdentities(QList<RecipeLine> &lines, const QList<Ingredient> *catalog,
                                RecipeIngredientIndexRecoveryStats *stats);

/**
 * The whole pass with a key index already built from `catalog`, for callers
 * that repair many recipes against one catalog. An index of another size is
 * ignored and a fresh one built.
 */
int resolveRecipeLineIdentities(QList<RecipeLine> &lines, const QList<Ingredient> &catalog,
                                const IngredientKeyIndex &index,
                                RecipeIngredientIndexRecoveryStats *stats);

} // namespace RecipeMath
