/*
 * Recipe lines are repaired against a catalog in three steps: legacy ids are rewritten, missing
 * ids are filled in from names, and cached positions are made to follow the ids. Each step is a
 * file-local helper that takes a ready key index. The public functions check for a null catalog,
 * build that index where the caller has none, and add up the changes. The full pass depends on the
 * order of the steps, because the last one clears the position of a line that still has no
 * resolvable id.
 */
#include "analysis/catalogprep/RecipeLineIdentity.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "catalog/IngredientKeyIndex.h"
#include "analysis/catalogprep/IngredientResolution.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

namespace {

bool remapWithIndex(RecipeLine &line, const QList<Ingredient> &catalog,
                    const IngredientKeyIndex &index)
{
    const QString target = IngredientIdentity::provenAliasId(line.ingredientId);
    if (target.isEmpty())
        return false;
    const QString key = canonicalIngredientKey(line.ingredientId);
    const QString targetKey = canonicalIngredientKey(target);
    // An alias that differs from the id only in spelling is not a rewrite; stopping here leaves
    // such a line untouched and uncounted.
    if (targetKey == key)
        return false;
    if (index.applicableAliasTarget(key, targetKey).isEmpty())
        return false;

    line.ingredientId = target;
    // The position is used directly on `catalog`, so `index` must have been built from this same
    // list in its present order.
    const int position = index.firstIndexOfIdKey(targetKey);
    if (position >= 0)
        line.name = catalog.at(position).name;
    return true;
}

int backfillWithIndex(QList<RecipeLine> &lines, const QList<Ingredient> &catalog,
                      const IngredientKeyIndex &index)
{
    int filled = 0;
    for (RecipeLine &line : lines) {
        if (!line.ingredientId.trimmed().isEmpty() || line.name.trimmed().isEmpty()
            || IngredientIdentity::isGenericFamilyName(line.name))
            continue;
        // The empty id leaves the decision to name and kind. A resolution of any kind other than
        // the exact display match is dropped below, since an id written here is treated as the
        // truth by later passes.
        const IngredientResolution resolution =
            IngredientIdentity::resolve(QString(), line.name, line.type, catalog, index);
        if (!resolution.resolved
            || resolution.kind != IngredientResolutionKind::EXACT_STABLE_DISPLAY_MATCH
            || resolution.ingredientId.isEmpty())
            continue;
        line.ingredientId = resolution.ingredientId;
        if (!resolution.displayName.isEmpty())
            line.name = resolution.displayName;
        if (resolution.catalogIndex >= 0)
            line.ingredientIndex = resolution.catalogIndex;
        ++filled;
    }
    return filled;
}

bool relinkWithIndex(RecipeLine &line, const QList<Ingredient> &catalog,
                     const IngredientKeyIndex &index, RecipeIngredientIndexRecoveryStats *stats)
{
    const int size = int(catalog.size());
    const int current = line.ingredientIndex;
    const QString key = canonicalIngredientKey(line.ingredientId.trimmed());

    int found = -1;
    if (!key.isEmpty()) {
        found = index.firstIndexOfIdKey(key);
        // The alias is consulted only after the line's own key found nothing, so a real catalog
        // entry wins over an alias of the same id.
        if (found < 0) {
            const QString alias = IngredientIdentity::provenAliasId(line.ingredientId);
            if (!alias.isEmpty())
                found = index.firstIndexOfIdKey(canonicalIngredientKey(alias));
        }
    }

    if (found >= 0) {
        // An index that is already right touches no counter, which keeps a repeated pass from
        // counting the same repair again.
        if (found == current)
            return false;
        if (stats) {
            // The range test must precede catalog.at(current). With 10 entries, index 12 and the
            // id first found at 3, outOfRangeCleared and repairedByStableId each rise by one and
            // the index becomes 3. An index of -1 counts only as a repair.
            if (current >= size)
                ++stats->outOfRangeCleared;
            else if (current >= 0) {
                if (canonicalIngredientKey(catalog.at(current).id) == key)
                    ++stats->staleIndexIgnored;
                else
                    ++stats->indexIdentityMismatch;
            }
            ++stats->repairedByStableId;
        }
        line.ingredientIndex = found;
        return true;
    }

    // A catalog position is never trusted on a line without a resolvable stable id.
    bool changed = false;
    if (current >= 0) {
        if (stats) {
            if (current >= size)
                ++stats->outOfRangeCleared;
            else if (key.isEmpty())
                ++stats->staleIndexIgnored;
            else
                ++stats->indexIdentityMismatch;
        }
        line.ingredientIndex = -1;
        changed = true;
    }
    // Counted even when the index was already -1, so this counter can rise while the function
    // returns false.
    if (!key.isEmpty() && stats)
        ++stats->unresolvedPreserved;
    return changed;
}

} // namespace

// A new counter has to be added both here and in total(), or merged statistics lose it.
RecipeIngredientIndexRecoveryStats &
RecipeIngredientIndexRecoveryStats::operator+=(const RecipeIngredientIndexRecoveryStats &other)
{
    repairedByStableId += other.repairedByStableId;
    staleIndexIgnored += other.staleIndexIgnored;
    indexIdentityMismatch += other.indexIdentityMismatch;
    unresolvedPreserved += other.unresolvedPreserved;
    outOfRangeCleared += other.outOfRangeCleared;
    return *this;
}

namespace RecipeMath {

bool remapLegacyIngredientId(RecipeLine &line, const QList<Ingredient> *catalog)
{
    if (!catalog)
        return false;
    return remapWithIndex(line, *catalog, IngredientKeyIndex(*catalog));
}

int remapLegacyIngredientIds(QList<RecipeLine> &lines, const QList<Ingredient> *catalog)
{
    if (!catalog)
        return 0;
    // Built once for all lines; calling the single-line function in a loop would build an index
    // per line.
    const IngredientKeyIndex index(*catalog);
    int changed = 0;
    for (RecipeLine &line : lines)
        changed += remapWithIndex(line, *catalog, index) ? 1 : 0;
    return changed;
}

int remapLegacyIngredientIds(Recipe &recipe, const QList<Ingredient> *catalog)
{
    return remapLegacyIngredientIds(recipe.items, catalog);
}

int remapLegacyIngredientIds(QList<RecipeLine> &lines, const QList<Ingredient> &catalog,
                             const IngredientKeyIndex &index)
{
    int changed = 0;
    for (RecipeLine &line : lines)
        changed += remapWithIndex(line, catalog, index) ? 1 : 0;
    return changed;
}

int backfillIngredientIdsFromNames(QList<RecipeLine> &lines, const QList<Ingredient> *catalog)
{
    if (!catalog)
        return 0;
    return backfillWithIndex(lines, *catalog, IngredientKeyIndex(*catalog));
}

bool relinkIngredientIndex(RecipeLine &line, const QList<Ingredient> *catalog,
                           RecipeIngredientIndexRecoveryStats *stats)
{
    if (!catalog)
        return false;
    return relinkWithIndex(line, *catalog, IngredientKeyIndex(*catalog), stats);
}

int resolveRecipeLineIdentities(QList<RecipeLine> &lines, const QList<Ingredient> *catalog,
                                RecipeIngredientIndexRecoveryStats *stats)
{
    if (!catalog)
        return 0;
    return resolveRecipeLineIdentities(lines, *catalog, IngredientKeyIndex(*catalog), stats);
}

int resolveRecipeLineIdentities(QList<RecipeLine> &lines, const QList<Ingredient> &catalog,
                                const IngredientKeyIndex &index,
                                RecipeIngredientIndexRecoveryStats *stats)
{
    // Only the size is compared, so an index of equal size is taken as it is; the caller must pass
    // one built from this catalog.
    if (index.size() != catalog.size())
        return resolveRecipeLineIdentities(lines, catalog, IngredientKeyIndex(catalog), stats);

    // The relink comes last: run before the backfill, it would clear and count as stale the index
    // of a line about to receive an id. The sum counts changes, not lines, so one line with a
    // rewritten id and a moved index adds 2.
    int changed = 0;
    for (RecipeLine &line : lines)
        changed += remapWithIndex(line, catalog, index) ? 1 : 0;
    changed += backfillWithIndex(lines, catalog, index);
    for (RecipeLine &line : lines)
        changed += relinkWithIndex(line, catalog, index, stats) ? 1 : 0;
    return changed;
}

} // namespace RecipeMath
