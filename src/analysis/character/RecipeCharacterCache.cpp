/*
 * Serves recipe character profiles from a bounded in-memory store and computes them when the store
 * has none. profileForRecipe is the main path: it sorts out null recipes and recipes without
 * amounts, gets the catalog lookup with its fingerprint, builds a key and hands over to
 * lookupOrCompute. Profiles, kept lookup and classification memo share one mutex, which is
 * released during the slow work of indexing a catalog or computing a profile. A lookup, its ids,
 * its fingerprint and its memo belong together and are replaced or dropped as one set.
 */
#include "analysis/character/RecipeCharacterCache.h"

#include "core/Recipe.h"
#include "core/Recipe.h"

#include <QMutexLocker>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

// Lets the free functions of RecipeCharacter reach the cache's private fields. The entries
// accessors take no lock, so a caller must already hold the mutex for as long as it uses the
// returned reference.
struct RecipeCharacterCacheAccess
{
    static QMutex &mutex(RecipeCharacterCache &c) { return c.m_mutex; }
    static QMutex &mutex(const RecipeCharacterCache &c) { return c.m_mutex; }
    static LruCache<QString, RecipeCharacterProfile> &entries(RecipeCharacterCache &c) { return c.m_entries; }
    static const LruCache<QString, RecipeCharacterProfile> &entries(const RecipeCharacterCache &c)
    {
        return c.m_entries;
    }

    // Lookup and fingerprint of `catalog`, from the cache when it was built from the same object with the same ids.
    static std::pair<CatalogIngredientLookup, QString> catalogLookup(RecipeCharacterCache &c,
                                                                     const IngredientCatalog *catalog)
    {
        {
            // The inner block ends this lock before the catalog is indexed. QMutex is not
            // recursive, so still holding it at the second locker below would deadlock.
            QMutexLocker locker(&c.m_mutex);
            // The address alone proves nothing, since a catalog can be edited in place; the id
            // comparison notices added, removed, renamed or reordered ingredients.
            if (c.m_lookupSource == catalog && sameIds(c.m_lookupIds, *catalog))
                return {c.m_lookup, c.m_catalogFingerprint};
        }
        // Built without the lock; it indexes every ingredient.
        QStringList ids;
        ids.reserve(catalog->size());
        for (const Ingredient &ingredient : *catalog)
            ids.append(ingredient.id);
        CatalogIngredientLookup lookup = RecipeCharacter::buildCatalogLookup(catalog);
        QString fingerprint = RecipeCharacter::catalogFingerprint(lookup);

        // All five fields change under one lock, so no reader sees a lookup paired with the
        // fingerprint or memo of another. When two threads build at once, the later one replaces
        // the whole set, and each still returns the lookup it built itself.
        QMutexLocker locker(&c.m_mutex);
        c.m_lookupSource = catalog;
        c.m_lookupIds = ids;
        c.m_lookup = lookup;
        c.m_catalogFingerprint = fingerprint;
        c.m_memo = lookup ? std::make_shared<IngredientCharacterMemo>() : nullptr;
        return {std::move(lookup), std::move(fingerprint)};
    }

    // Takes no lock itself; the caller must hold the mutex, as invalidateCache does.
    static void dropLookup(RecipeCharacterCache &c)
    {
        c.m_lookupSource = nullptr;
        c.m_lookupIds.clear();
        c.m_lookup.reset();
        c.m_catalogFingerprint.clear();
        c.m_memo.reset();
    }

    // The memo of `lookup` when it is the lookup the cache keeps; a memo serves that lookup only.
    static std::shared_ptr<IngredientCharacterMemo> memoFor(RecipeCharacterCache &c,
                                                            const CatalogIngredientLookup &lookup)
    {
        // The comparison is by pointer: an index built separately from the same catalog gets no
        // memo, and its profile is computed without one.
        QMutexLocker locker(&c.m_mutex);
        return lookup && lookup == c.m_lookup ? c.m_memo : nullptr;
    }

private:
    static bool sameIds(const QStringList &ids, const IngredientCatalog &catalog)
    {
        // Equal sizes are required before the loop, which indexes both lists with the same i.
        if (ids.size() != catalog.size())
            return false;
        for (qsizetype i = 0; i < ids.size(); ++i) {
            if (ids.at(i) != catalog.at(i).id)
                return false;
        }
        return true;
    }
};

RecipeCharacterCache::RecipeCharacterCache() : m_entries(RecipeCharacter::kCharacterCacheCapacity) {}

namespace {

using Access = RecipeCharacterCacheAccess;

// Part of each key text that lookupOrCompute builds, so another number here matches none of the
// profiles stored under the former one.
constexpr int kModelVersion = 1;

// The rotation makes the order of values count. From h = 0, the values 1 then 2 give 2 and then 0,
// while 2 then 1 give 4 and then 10.
quint64 combine(quint64 h, quint64 value)
{
    return std::rotl(h ^ value, 1);
}

// Amounts to the nearest 0.001 g/kg, half away from zero; values beyond the integer range saturate.
qint64 milligramsPerKg(double gramsPerKg)
{
    const double scaled = gramsPerKg * 1000.0;
    if (std::isnan(scaled))
        return 0;
    // Slightly below the qint64 maximum of about 9.22e18, because converting a double outside the
    // integer range is undefined behaviour. Infinities end in the two saturating branches too.
    constexpr double kLimit = 9.2e18;
    if (scaled >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (scaled <= -kLimit)
        return std::numeric_limits<qint64>::min();
    // The cast cuts toward zero, so the half is added away from zero first: 0.0126 g/kg scales to
    // 12.6, becomes 13.1 and yields 13.
    return static_cast<qint64>(scaled >= 0.0 ? scaled + 0.5 : scaled - 0.5);
}

} // namespace

QString RecipeCharacter::recipeFingerprint(const Recipe &recipe)
{
    // The stored word keeps the fingerprints of earlier versions.
    quint64 h = qHash(baitTypeWord(recipe.baitType), 0);
    // Rounding before hashing keeps tiny floating-point differences in an amount from producing a
    // new key, unless they cross a rounding step.
    for (const RecipeLine &line : recipe.items)
        h = combine(h, quint64(qHash(line.ingredientId, 0)) ^ quint64(qHash(milligramsPerKg(line.gramsPerKg), 0)));
    return QString::number(h);
}

QString RecipeCharacter::catalogFingerprint(const CatalogIngredientLookup &lookup)
{
    if (!lookup || lookup->isEmpty())
        return QStringLiteral("0");
    QStringList ids = lookup->ids();
    // combine depends on order, so the ids are sorted first to give a reordered catalog the same
    // fingerprint.
    std::sort(ids.begin(), ids.end());
    quint64 h = qHash(quint64(lookup->size()), 0);
    for (const QString &id : std::as_const(ids))
        h = combine(h, qHash(id, 0));
    return QString::number(h);
}

CatalogIngredientLookup RecipeCharacter::buildCatalogLookup(const IngredientCatalog *catalog)
{
    if (!catalog)
        return nullptr;
    auto index = std::make_shared<const CatalogIngredientIndex>(*catalog);
    // Turning an empty index into null lets callers treat a catalog without ids like no catalog at
    // all.
    if (index->isEmpty())
        return nullptr;
    return index;
}

// Fingerprints the lookup anew, sorting its ids on each call; profileForRecipe avoids that by
// using the fingerprint kept beside the lookup.
RecipeCharacterCacheKey RecipeCharacter::cacheKey(const QString &recipeKey, const QString &versionKey,
                                                  const Recipe &recipe, const CatalogIngredientLookup &lookup)
{
    return RecipeCharacterCacheKey{recipeKey, versionKey, recipeFingerprint(recipe), catalogFingerprint(lookup)};
}

QString RecipeCharacter::cacheKeyText(const RecipeCharacterCacheKey &key, BaitType baitType, int modelVersion)
{
    const QChar bar = QLatin1Char('|');
    return key.recipeKey + bar + key.versionKey + bar + key.recipeFingerprint + bar + baitTypeWord(baitType) + bar
        + QString::number(modelVersion) + bar + key.catalogFingerprint;
}

void RecipeCharacter::storeInCache(RecipeCharacterCache &cache, const QString &keyText,
                                   const RecipeCharacterProfile &profile)
{
    QMutexLocker locker(&Access::mutex(cache));
    Access::entries(cache).insert(keyText, profile);
}

// The key must have been made from this same recipe and lookup; nothing here checks that.
RecipeCharacterProfile RecipeCharacter::lookupOrCompute(RecipeCharacterCache &cache, const Recipe &recipe,
                                                        const CatalogIngredientLookup &lookup,
                                                        const RecipeCharacterCacheKey &key)
{
    const QString keyText = cacheKeyText(key, recipe.baitType, kModelVersion);
    {
        QMutexLocker locker(&Access::mutex(cache));
        // The profile is copied out while the lock is still held, because the pointer refers to an
        // entry that another thread could evict or clear once the lock is gone.
        if (const RecipeCharacterProfile *found = Access::entries(cache).peek(keyText))
            return *found;
    }
    // Computed without the lock: two callers missing one key both compute, and the later store wins.
    const std::shared_ptr<IngredientCharacterMemo> memo = Access::memoFor(cache, lookup);
    // The local shared pointer keeps the memo alive during the computation even if invalidateCache
    // drops the cache's own reference meanwhile.
    const RecipeCharacterProfile profile = computeProfile(recipe, lookup, key, memo.get());
    storeInCache(cache, keyText, profile);
    return profile;
}

void RecipeCharacter::invalidateCache(RecipeCharacterCache &cache)
{
    // One lock covers both steps, so no other thread finds the profiles gone but the old lookup
    // still in place.
    QMutexLocker locker(&Access::mutex(cache));
    Access::entries(cache).clear();
    Access::dropLookup(cache);
}

QStringList RecipeCharacter::cachedKeyTexts(const RecipeCharacterCache &cache)
{
    QMutexLocker locker(&Access::mutex(cache));
    return Access::entries(cache).keys();
}

RecipeCharacterProfileResult RecipeCharacter::profileForRecipe(RecipeCharacterCache &cache, const Recipe *recipe,
                                                               const QString &recipeKey,
                                                               const IngredientCatalog *catalog,
                                                               const QString &versionKey)
{
    RecipeCharacterProfileResult result;
    if (!recipe) {
        result.state = CharacterProfileState::NoRecipe;
        return result;
    }
    Recipe copy = *recipe;
    // Zero, negative and NaN amounts all fail this test, so a recipe holding only such lines ends
    // as NoAmounts.
    const bool anyAmount = std::any_of(copy.items.cbegin(), copy.items.cend(),
                                       [](const RecipeLine &line) { return line.gramsPerKg > 0.0; });
    if (!anyAmount) {
        result.state = CharacterProfileState::NoAmounts;
        return result;
    }

    if (!catalog) {
        result.state = CharacterProfileState::ComputedWithoutCatalog;
        // This path never touches the cache or its mutex; the null lookup gives the key the
        // catalog fingerprint "0".
        result.profile = computeProfile(copy, nullptr, cacheKey(recipeKey, versionKey, copy, nullptr));
        return result;
    }
    const auto [lookup, fingerprint] = Access::catalogLookup(cache, catalog);
    const RecipeCharacterCacheKey key{recipeKey, versionKey, recipeFingerprint(copy), fingerprint};
    // Reached with a null lookup when no ingredient has an id. The profile is then computed
    // without a memo and not stored.
    if (!lookup || lookup->isEmpty()) {
        result.state = CharacterProfileState::ComputedWithoutCatalog;
        result.profile = computeProfile(copy, lookup, key);
        return result;
    }
    result.state = CharacterProfileState::ComputedWithCatalog;
    result.profile = lookupOrCompute(cache, copy, lookup, key);
    return result;
}
