#pragma once

#include "analysis/character/IngredientCharacterClassifier.h"
#include "analysis/character/RecipeCharacterProfile.h"
#include "core/Ingredient.h"
#include "core/LruCache.h"
#include "core/BaitType.h"

#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

struct Recipe;

/*
 * Character profiles kept per recipe content, bait type, model version and
 * catalog, so that the views that show, export or compare a recipe's
 * character do not classify every line again on each refresh.
 *
 * Owners and when they empty their cache with `RecipeCharacter::invalidateCache`
 * (the catalog fingerprint covers ingredient ids only, so a changed ingredient
 * leaves the key texts as they were):
 * - the main window owns the cache that the recipes tab and the insights tab
 *   share, and empties it whenever the session's catalog or inventory changes;
 * - the recipes tab and the insights tab each own one for while none is handed
 *   to them, and empty it (or the shared one) when they receive a different
 *   catalog and on the main window's catalog-and-inventory rebuild;
 * - the recipe compare tab owns one and empties it on the same rebuild.
 */
class RecipeCharacterCache
{
public:
    RecipeCharacterCache();
    Q_DISABLE_COPY_MOVE(RecipeCharacterCache)

private:
    friend struct RecipeCharacterCacheAccess;

    /** Guards the fields below; held only while they are read or changed, never while a profile is computed. */
    mutable QMutex m_mutex;
    /** Profiles by key text, at most `RecipeCharacter::kCharacterCacheCapacity`. */
    LruCache<QString, RecipeCharacterProfile> m_entries;

    // The lookup of the catalog last asked for, kept because copying every
    // ingredient costs far more than a cache hit; rebuilt for another catalog
    // object or changed ids, and dropped by `invalidateCache`.
    const IngredientCatalog *m_lookupSource = nullptr;
    QStringList m_lookupIds;
    CatalogIngredientLookup m_lookup;
    QString m_catalogFingerprint;
    /** The classifications of `m_lookup`'s ingredients; made and dropped with it. */
    std::shared_ptr<IngredientCharacterMemo> m_memo;
};

namespace CharacterProfileState {
enum Code : int { NoRecipe = 0, NoAmounts = 1, ComputedWithoutCatalog = 2, ComputedWithCatalog = 3 };
}

/** What `RecipeCharacter::profileForRecipe` found. */
struct RecipeCharacterProfileResult
{
    int state = CharacterProfileState::NoRecipe;
    /** Present in the two computed states. */
    std::optional<RecipeCharacterProfile> profile;
};

namespace RecipeCharacter {

/** Most profiles a cache keeps; the one stored longest ago goes first. */
inline constexpr int kCharacterCacheCapacity = 32;

/**
 * The character profile of `recipe` (may be null: NoRecipe) with its bait type
 * resolved. A recipe without a positive amount gives NoAmounts. With a catalog
 * the profile comes from `cache` or is computed and stored there; without one
 * (null, or no ingredient with an id) it is computed every time and not
 * stored. `recipeKey` and `versionKey` name the recipe in the key. The cache
 * keeps the catalog lookup between calls while the same catalog object comes
 * with the same ids in the same order.
 */
RecipeCharacterProfileResult profileForRecipe(RecipeCharacterCache &cache, const Recipe *recipe,
                                              const QString &recipeKey, const IngredientCatalog *catalog,
                                              const QString &versionKey = QString());

/**
 * Removes every profile of `cache` and the catalog lookup it keeps. Call it
 * when ingredient data may have changed: neither the key texts nor the kept
 * lookup notice a changed ingredient whose id stayed the same.
 */
void invalidateCache(RecipeCharacterCache &cache);

/** The key of `recipe` under `lookup`: the two texts unchanged and both fingerprints. */
RecipeCharacterCacheKey cacheKey(const QString &recipeKey, const QString &versionKey, const Recipe &recipe,
                                 const CatalogIngredientLookup &lookup);

/**
 * A decimal text that changes with the bait type and with every line's id and
 * amount (to 0.001 g/kg) and their order.
 */
QString recipeFingerprint(const Recipe &recipe);

/** A decimal text of the lookup's ids, independent of catalog order; "0" for a null or empty lookup. */
QString catalogFingerprint(const CatalogIngredientLookup &lookup);

/**
 * Every ingredient with a non-empty id under that exact id, a later one
 * replacing an earlier one of the same id; null for a null catalog or one
 * without ids.
 */
CatalogIngredientLookup buildCatalogLookup(const IngredientCatalog *catalog);

/** "recipeKey|versionKey|recipeFingerprint|baitType|modelVersion|catalogFingerprint", the bait type as its stored word. */
QString cacheKeyText(const RecipeCharacterCacheKey &key, BaitType baitType, int modelVersion);

/** The stored profile of the key, or one computed now and stored. */
RecipeCharacterProfile lookupOrCompute(RecipeCharacterCache &cache, const Recipe &recipe,
                                       const CatalogIngredientLookup &lookup, const RecipeCharacterCacheKey &key);

/** Stores `profile` under `keyText` as the newest entry, evicting the oldest when the cache is full. */
void storeInCache(RecipeCharacterCache &cache, const QString &keyText, const RecipeCharacterProfile &profile);

/** Key texts held, oldest store first; for diagnostics and tests. */
QStringList cachedKeyTexts(const RecipeCharacterCache &cache);

} // namespace RecipeCharacter
