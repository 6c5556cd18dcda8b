#include "analysis/amino/AminoCatalogIndex.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "catalog/CanonicalIngredientKey.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

void insertFirst(QHash<QString, int> &hash, const QString &key, int index)
{
    if (!key.isEmpty() && !hash.contains(key))
        hash.insert(key, index);
}

/** How many indexes of distinct catalogs are kept (live catalog, copies in tests and jobs). */
constexpr int kKeptIndexes = 4;

} // namespace

AminoCatalogIndex::AminoCatalogIndex(const IngredientCatalog &catalog)
{
    QList<QString> names;
    QList<QString> nameKeys;
    QList<QString> nameWords;
    m_ids.reserve(catalog.size());
    names.reserve(catalog.size());
    nameKeys.reserve(catalog.size());
    nameWords.reserve(catalog.size());
    for (int i = 0; i < catalog.size(); ++i) {
        const Ingredient &ingredient = catalog.at(i);
        m_ids.append(ingredient.id);
        names.append(ingredient.name);
        insertFirst(m_byIdKey, canonicalIngredientKey(ingredient.id), i);
        insertFirst(m_byExactId, ingredient.id, i);
        insertFirst(m_byFoldedId, ingredient.id.trimmed().toLower(), i);
        nameKeys.append(canonicalIngredientKey(ingredient.name));
        nameWords.append(RecipeMath::stripNonAlphanumeric(ingredient.name));
    }
    m_names = RowKeyTable(std::move(names), false);
    m_byNameKey = RowKeyTable(std::move(nameKeys));
    m_byNameWords = RowKeyTable(std::move(nameWords));
}

AminoCatalogIndex::AminoCatalogIndex(const PreparedCatalog &prepared)
    : m_ids(prepared.ids())
    , m_names(prepared.names())
    , m_byIdKey(prepared.keyIndex().firstIndexByIdKey())
    , m_byExactId(prepared.firstRowByExactId())
    , m_byFoldedId(prepared.firstRowByFoldedId())
    , m_byNameKey(prepared.nameKeys())
    , m_byNameWords(prepared.nameWordsTable())
{
}

bool AminoCatalogIndex::describes(const IngredientCatalog &catalog) const
{
    if (catalog.size() != m_ids.size())
        return false;
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        if (!sameRowText(catalog.at(i).id, m_ids.at(i)))
            return false;
    }
    const auto renamed =
        m_names.differingRows([&catalog](qsizetype i) -> const QString & { return catalog.at(i).name; }, 0);
    return renamed && renamed->isEmpty();
}

std::shared_ptr<const AminoCatalogIndex> AminoCatalogIndex::forCatalog(const IngredientCatalog &catalog)
{
    // Inside an analysis the index is the preparation's tables, made once per
    // preparation at no cost by the catalog's size (an edit or a rename gives a
    // new one); outside, the indexes of the last catalogs are kept.
    if (const PreparedCatalog *prepared = PreparedCatalogScope::current(catalog))
        return prepared->attachment<AminoCatalogIndex>(
            [prepared] { return std::make_shared<const AminoCatalogIndex>(*prepared); });
    return matchingIndex(catalog);
}

std::shared_ptr<const AminoCatalogIndex> AminoCatalogIndex::matchingIndex(const IngredientCatalog &catalog)
{
    // Each thread first tries the index it used last, without taking the lock.
    thread_local std::shared_ptr<const AminoCatalogIndex> t_last;
    if (t_last && t_last->describes(catalog))
        return t_last;

    static QMutex mutex;
    static QList<std::shared_ptr<const AminoCatalogIndex>> kept;
    QMutexLocker lock(&mutex);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept.at(i)->describes(catalog)) {
            t_last = kept.at(i);
            kept.move(i, 0);
            return t_last;
        }
    }
    t_last = std::make_shared<const AminoCatalogIndex>(catalog);
    kept.prepend(t_last);
    if (kept.size() > kKeptIndexes)
        kept.removeLast();
    return t_last;
}
