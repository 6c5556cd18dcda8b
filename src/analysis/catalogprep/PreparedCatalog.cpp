#include "analysis/catalogprep/PreparedCatalog.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/LruCache.h"

#include <atomic>
#include <mutex>

namespace {

quint64 nextSerial()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}

struct LineageToken
{
};

/**
 * What a preparation describes: a catalog's storage, size and revision. The
 * registry's one invalidation rule: a preparation answers only this very key,
 * so an owner that bumps its revision (or a content fingerprint that changes)
 * gets a new preparation; the least recently used ones are dropped.
 */
struct RegistryKey
{
    const void *data = nullptr;
    qsizetype size = 0;
    quint64 revision = 0;

    friend bool operator==(const RegistryKey &, const RegistryKey &) = default;
};

/** Enough for the session's catalog, a test catalog or two and an editor's draft. */
constexpr qsizetype kSlots = 6;

std::mutex &registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

LruCache<RegistryKey, PreparedCatalog::Ptr> &registry()
{
    static LruCache<RegistryKey, PreparedCatalog::Ptr> entries(kSlots);
    return entries;
}

void insertFirst(QHash<QString, int> &table, const QString &key, int row)
{
    if (!key.isEmpty() && !table.contains(key))
        table.insert(key, row);
}

} // namespace

PreparedCatalog::PreparedCatalog(const IngredientCatalog &catalog, quint64 revision)
    : m_data(catalog.constData())
    , m_size(catalog.size())
    , m_revision(revision)
    , m_serial(nextSerial())
    , m_lineage(std::make_shared<const LineageToken>())
    , m_keyIndex(catalog)
{
    QList<QString> names;
    QList<QString> nameKeys;
    QList<QString> nameWords;
    QList<QString> foldedNames;
    m_ids.reserve(m_size);
    m_categories.reserve(m_size);
    m_idKeys.reserve(m_size);
    names.reserve(m_size);
    nameKeys.reserve(m_size);
    nameWords.reserve(m_size);
    foldedNames.reserve(m_size);
    for (qsizetype i = 0; i < m_size; ++i) {
        const Ingredient &row = catalog.at(i);
        m_ids.append(row.id);
        names.append(row.name);
        m_categories.append(row.category);
        m_idKeys.append(canonicalIngredientKey(row.id));
        nameKeys.append(canonicalIngredientKey(row.name));
        nameWords.append(RecipeMath::stripNonAlphanumeric(row.name));
        foldedNames.append(row.name.toCaseFolded());
        insertFirst(m_firstByExactId, row.id, int(i));
        insertFirst(m_firstByFoldedId, row.id.trimmed().toLower(), int(i));
        const QString id = row.id.trimmed();
        if (!id.isEmpty())
            m_categoryById.insert(id, row.category);
    }
    m_names = RowKeyTable(std::move(names), false);
    m_nameKeys = RowKeyTable(std::move(nameKeys));
    m_nameWords = RowKeyTable(std::move(nameWords));
    m_foldedNames = RowKeyTable(std::move(foldedNames));
}

PreparedCatalog::PreparedCatalog(const PreparedCatalog &identity, const IngredientCatalog &catalog, quint64 revision)
    : m_data(catalog.constData())
    , m_size(catalog.size())
    , m_revision(revision)
    , m_serial(nextSerial())
    , m_lineage(identity.m_lineage)
    , m_ids(identity.m_ids)
    , m_names(identity.m_names)
    , m_categories(identity.m_categories)
    , m_keyIndex(identity.m_keyIndex)
    , m_idKeys(identity.m_idKeys)
    , m_nameKeys(identity.m_nameKeys)
    , m_nameWords(identity.m_nameWords)
    , m_foldedNames(identity.m_foldedNames)
    , m_categoryById(identity.m_categoryById)
    , m_firstByExactId(identity.m_firstByExactId)
    , m_firstByFoldedId(identity.m_firstByFoldedId)
{
}

namespace {

/** A rename of more rows than this is prepared from the rows: an import or a restore, not a user's edit. */
constexpr qsizetype kMendedRenames = 8;

} // namespace

PreparedCatalog::PreparedCatalog(const PreparedCatalog &before, const IngredientCatalog &catalog, quint64 revision,
                                 const QList<int> &renamed)
    : PreparedCatalog(before, catalog, revision)
{
    m_lineage = std::make_shared<const LineageToken>();
    m_renamedFrom = before.m_serial;
    m_renamedFromLineage = before.m_lineage;
    m_renamedRows = renamed;
    QHash<int, QString> names;
    QHash<int, QString> nameKeys;
    QHash<int, QString> nameWords;
    QHash<int, QString> foldedNames;
    for (const int row : renamed) {
        if (row < 0 || row >= m_size)
            continue;
        const QString &name = catalog.at(row).name;
        const QString nameKey = canonicalIngredientKey(name);
        m_keyIndex.renameRow(row, before.m_nameKeys.at(row), m_ids.at(row), name);
        names.insert(row, name);
        nameKeys.insert(row, nameKey);
        nameWords.insert(row, RecipeMath::stripNonAlphanumeric(name));
        foldedNames.insert(row, name.toCaseFolded());
    }
    m_names = m_names.withKeys(names);
    m_nameKeys = m_nameKeys.withKeys(nameKeys);
    m_nameWords = m_nameWords.withKeys(nameWords);
    m_foldedNames = m_foldedNames.withKeys(foldedNames);
}

std::optional<QList<int>> PreparedCatalog::renamedRows(const IngredientCatalog &catalog, qsizetype limit) const
{
    if (catalog.size() != m_size)
        return std::nullopt;
    for (qsizetype i = 0; i < m_size; ++i) {
        const Ingredient &row = catalog.at(i);
        if (!sameRowText(row.id, m_ids.at(i)) || !sameRowText(row.category, m_categories.at(i)))
            return std::nullopt;
    }
    return m_names.differingRows([&catalog](qsizetype i) -> const QString & { return catalog.at(i).name; }, limit);
}

bool PreparedCatalog::sameIdentity(const IngredientCatalog &catalog) const
{
    const std::optional<QList<int>> renamed = renamedRows(catalog, 0);
    return renamed && renamed->isEmpty();
}

PreparedCatalog::Ptr PreparedCatalog::of(const IngredientCatalog &catalog, quint64 revision)
{
    // Built under the lock: concurrent first users of one revision build it once,
    // and a build costs about what one cold analysis costs.
    std::lock_guard<std::mutex> lock(registryMutex());
    LruCache<RegistryKey, PreparedCatalog::Ptr> &entries = registry();
    const RegistryKey key{catalog.constData(), catalog.size(), revision};
    if (const PreparedCatalog::Ptr *found = entries.find(key))
        return *found;
    // An edit that kept every row's id, name and category (the most recent
    // preparation is tried first) leaves all the tables as they were: they are
    // shared, and only an attachment is built anew. A rename of a row or two
    // keeps every id and category: the renamed rows' keys are laid over the
    // tables of the preparation before it instead of making them again from
    // every row. One pass over the candidate's rows tells both; the first
    // candidate that allows either is taken (after a rename back to an older
    // name, one more rename of that row rather than a pass over every kept
    // preparation: the results are the same).
    PreparedCatalog::Ptr prepared;
    entries.forEach([&](const RegistryKey &slot, const PreparedCatalog::Ptr &candidate) {
        if (prepared || slot.size != catalog.size())
            return;
        const std::optional<QList<int>> rows = candidate->renamedRows(catalog, kMendedRenames);
        if (!rows)
            return;
        prepared = rows->isEmpty() ? std::make_shared<const PreparedCatalog>(*candidate, catalog, revision)
                                   : std::make_shared<const PreparedCatalog>(*candidate, catalog, revision, *rows);
    });
    if (!prepared)
        prepared = std::make_shared<const PreparedCatalog>(catalog, revision);
    return entries.insert(key, prepared);
}

namespace {

thread_local const PreparedCatalog *t_currentPreparation = nullptr;

} // namespace

PreparedCatalogScope::PreparedCatalogScope(PreparedCatalog::Ptr prepared)
    : m_prepared(std::move(prepared))
    , m_outer(t_currentPreparation)
{
    t_currentPreparation = m_prepared.get();
}

PreparedCatalogScope::~PreparedCatalogScope()
{
    t_currentPreparation = m_outer;
}

const PreparedCatalog *PreparedCatalogScope::current(const IngredientCatalog &catalog)
{
    const PreparedCatalog *prepared = t_currentPreparation;
    return prepared && prepared->describes(catalog) ? prepared : nullptr;
}

const PreparedCatalog *PreparedCatalogScope::holding(const Ingredient *row)
{
    const PreparedCatalog *prepared = t_currentPreparation;
    return prepared && prepared->positionOf(row) >= 0 ? prepared : nullptr;
}
