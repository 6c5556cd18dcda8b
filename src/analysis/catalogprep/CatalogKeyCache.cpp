/*
 * Remembers, per thread and catalog row, the keys derived from a row's id and name. Slots are
 * found by row index alone, whichever catalog is passed; comparing the stored source text decides
 * whether a key still holds, so an edited row or another catalog causes a recomputation.
 */
#include "analysis/catalogprep/CatalogKeyCache.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"

#include <vector>

namespace {

/** A derived key with the text it was made from. */
struct Memo
{
    QString source;
    QString key;
    bool valid = false;
};

struct Entry
{
    Memo id;
    Memo name;
    Memo words;
};

template<typename Make>
const QString &memoised(Memo &memo, const QString &source, Make make)
{
    // The flag is needed because a fresh memo's empty source would otherwise match an empty text
    // before `make` had ever run.
    if (!memo.valid || memo.source != source) {
        memo.source = source;
        memo.key = make(source);
        memo.valid = true;
    }
    return memo.key;
}

Entry &entryAt(qsizetype index)
{
    // Being thread-local, the table needs no lock. It grows to the highest index asked for, and
    // growing may invalidate references handed out earlier.
    thread_local std::vector<Entry> entries;
    if (index >= qsizetype(entries.size()))
        entries.resize(size_t(index) + 1);
    return entries[size_t(index)];
}

} // namespace

QString CatalogKeyCache::idKey(const QList<Ingredient> &catalog, qsizetype index)
{
    return memoised(entryAt(index).id, catalog.at(index).id, canonicalIngredientKey);
}

QString CatalogKeyCache::nameKey(const QList<Ingredient> &catalog, qsizetype index)
{
    return memoised(entryAt(index).name, catalog.at(index).name, canonicalIngredientKey);
}

QString CatalogKeyCache::nameWords(const QList<Ingredient> &catalog, qsizetype index)
{
    return memoised(entryAt(index).words, catalog.at(index).name, RecipeMath::stripNonAlphanumeric);
}
