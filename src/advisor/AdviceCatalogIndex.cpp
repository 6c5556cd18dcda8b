#include "advisor/AdviceCatalogIndex.h"

#include "advisor/AdviceMatchText.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/IngredientNameLocalizer.h"

#include <QStringMatcher>

#include <algorithm>
#include <vector>

namespace {

/** Memos past this size are dropped whole; the advice asks for a few dozen lists. */
constexpr qsizetype kMemoEntries = 1024;

/** Ends each match text in `MatchTables::allTexts`: not a letter, digit or space, so in no normalised keyword. */
constexpr QChar kTextEnd(u'\x01');

/**
 * The rows of `tables` whose match name or id contains one of `keywords`:
 * each keyword searched once over all rows' texts, a row left as soon as it
 * matched. Keywords that are empty or hold the separator are not normalised:
 * those rows come from testing each row.
 */
QList<int> rowsContainingAny(const AdviceCatalogIndex::MatchTables &tables, const QStringList &keywords)
{
    const qsizetype count = tables.matchIds.size();
    const bool searchable = std::none_of(keywords.cbegin(), keywords.cend(), [](const QString &keyword) {
        return keyword.isEmpty() || keyword.contains(kTextEnd);
    });
    QList<int> rows;
    if (!searchable) {
        for (qsizetype r = 0; r < count; ++r) {
            if (matchesNormalizedKeywords(tables.matchNames.at(r), tables.matchIds.at(r), keywords))
                rows.append(int(r));
        }
        return rows;
    }
    std::vector<bool> matched(size_t(count), false);
    const QString &allTexts = tables.joined->allTexts;
    const QList<qsizetype> &rowEnds = tables.joined->rowEnds;
    for (const QString &keyword : keywords) {
        const QStringMatcher matcher(keyword);
        qsizetype from = 0;
        for (qsizetype at; (at = matcher.indexIn(allTexts, from)) >= 0;) {
            const qsizetype row = std::upper_bound(rowEnds.cbegin(), rowEnds.cend(), at) - rowEnds.cbegin();
            matched[size_t(row)] = true;
            from = rowEnds.at(row);
        }
    }
    // The joined texts hold the names the renamed rows had.
    for (const int row : tables.matchNames.overlaidRows())
        matched[size_t(row)] = matchesNormalizedKeywords(tables.matchNames.at(row), tables.matchIds.at(row), keywords);
    for (qsizetype r = 0; r < count; ++r) {
        if (matched[size_t(r)])
            rows.append(int(r));
    }
    return rows;
}

/** Lineages whose match tables are kept for the next preparation: a few catalogs at a time, as preparations. */
constexpr size_t kLineages = 8;

void insertFirst(QHash<QString, int> &table, const QString &key, int row)
{
    if (!key.isEmpty() && !table.contains(key))
        table.insert(key, row);
}

/**
 * The match tables of the latest index of a lineage, while an index holds
 * them. The lineage is held weakly: a dead one's token is not reused while it
 * is compared here, and a dead one's tables go with its last index.
 */
struct LineageTables
{
    std::weak_ptr<const void> lineage;
    std::weak_ptr<const AdviceCatalogIndex::MatchTables> tables;
};

std::mutex &lineageMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<LineageTables> &lineageTables()
{
    static std::vector<LineageTables> entries;
    return entries;
}

bool sameLineage(const std::weak_ptr<const void> &a, const std::shared_ptr<const void> &b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

/** The tables kept for `prepared`'s lineage, if they still live; under `lineageMutex`. */
std::shared_ptr<const AdviceCatalogIndex::MatchTables> keptTablesLocked(const PreparedCatalog &prepared)
{
    for (const LineageTables &slot : lineageTables()) {
        if (!sameLineage(slot.lineage, prepared.lineage()))
            continue;
        if (auto tables = slot.tables.lock(); tables && tables->matchIds.size() == prepared.size())
            return tables;
    }
    return nullptr;
}

/**
 * The tables of `prepared`'s lineage: those of an earlier preparation of it
 * (every row kept its id and name), else made from `rows` and kept for the
 * next one. Made outside the lock; when two threads race, the first kept wins.
 */
std::shared_ptr<const AdviceCatalogIndex::MatchTables> tablesFor(const PreparedCatalog &prepared,
                                                                 std::span<const Ingredient> rows)
{
    std::shared_ptr<const AdviceCatalogIndex::MatchTables> renamedFrom;
    {
        std::lock_guard<std::mutex> lock(lineageMutex());
        if (auto tables = keptTablesLocked(prepared))
            return tables;
        // After a rename the tables of the preparation before it are mended, not made from every row.
        if (const std::shared_ptr<const void> before = prepared.renamedFromLineage().lock()) {
            for (const LineageTables &slot : lineageTables()) {
                if (!sameLineage(slot.lineage, before))
                    continue;
                if (auto tables = slot.tables.lock(); tables && tables->matchIds.size() == prepared.size())
                    renamedFrom = std::move(tables);
            }
        }
    }
    auto made = renamedFrom ? std::make_shared<const AdviceCatalogIndex::MatchTables>(*renamedFrom, rows,
                                                                                      prepared.renamedRows())
                            : std::make_shared<const AdviceCatalogIndex::MatchTables>(rows);
    std::lock_guard<std::mutex> lock(lineageMutex());
    if (auto kept = keptTablesLocked(prepared))
        return kept;
    std::vector<LineageTables> &entries = lineageTables();
    std::erase_if(entries, [&prepared](const LineageTables &slot) {
        return slot.lineage.expired() || slot.tables.expired() || sameLineage(slot.lineage, prepared.lineage());
    });
    if (entries.size() >= kLineages)
        entries.erase(entries.begin());
    entries.push_back({prepared.lineage(), made});
    return made;
}

AdviceCatalogIndex::Ptr indexOf(const PreparedCatalog &prepared, std::span<const Ingredient> rows)
{
    return prepared.attachment<AdviceCatalogIndex>(
        [&prepared, rows] { return std::make_shared<const AdviceCatalogIndex>(tablesFor(prepared, rows)); });
}

std::span<const Ingredient> rowsOf(const IngredientCatalog &catalog)
{
    return {catalog.constData(), size_t(catalog.size())};
}

} // namespace

AdviceCatalogIndex::Ptr AdviceCatalogIndex::of(const InsightConfig &config)
{
    if (!config.catalog)
        return nullptr;
    const PreparedCatalog::Ptr prepared = RecipeInsightsService::preparedCatalogFor(config);
    return indexOf(*prepared, rowsOf(*config.catalog));
}

AdviceCatalogIndex::Ptr AdviceCatalogIndex::ofScoped(const IngredientCatalog &catalog)
{
    const PreparedCatalog *prepared = PreparedCatalogScope::current(catalog);
    return prepared ? indexOf(*prepared, rowsOf(catalog)) : nullptr;
}

AdviceCatalogIndex::Ptr AdviceCatalogIndex::holding(const Ingredient *row, qsizetype *position)
{
    const PreparedCatalog *prepared = PreparedCatalogScope::holding(row);
    if (!prepared)
        return nullptr;
    const qsizetype at = prepared->positionOf(row);
    if (position)
        *position = at;
    return indexOf(*prepared, {row - at, size_t(prepared->size())});
}

AdviceCatalogIndex::MatchTables::MatchTables(std::span<const Ingredient> rows)
{
    const qsizetype count = qsizetype(rows.size());
    QList<QString> names;
    names.reserve(count);
    matchIds.reserve(count);
    firstByMatchKey.reserve(count);
    firstByFoldedId.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const Ingredient &row = rows[size_t(i)];
        names.append(normalizeMatchText(row.name));
        matchIds.append(normalizeMatchText(row.id));
        insertFirst(firstByMatchKey, QString(matchIds.constLast()).replace(QLatin1Char(' '), QLatin1Char('_')),
                    int(i));
        insertFirst(firstByFoldedId, row.id.trimmed().toLower(), int(i));
    }
    matchNames = RowKeyTable(std::move(names));
    joinTexts();
}

AdviceCatalogIndex::MatchTables::MatchTables(const MatchTables &before, std::span<const Ingredient> rows,
                                             const QList<int> &renamed)
    : matchIds(before.matchIds)
    , firstByMatchKey(before.firstByMatchKey)
    , firstByFoldedId(before.firstByFoldedId)
{
    const qsizetype count = matchIds.size();
    QHash<int, QString> names;
    for (const int row : renamed) {
        if (row >= 0 && row < count && size_t(row) < rows.size())
            names.insert(row, normalizeMatchText(rows[size_t(row)].name));
    }
    matchNames = before.matchNames.withKeys(names);
    if (matchNames.sharesRowsWith(before.matchNames))
        joined = before.joined;
    else
        joinTexts();
    // The keyword rows found so far stay good but for the renamed rows: each of
    // those is tested again, instead of every search running over all rows anew.
    // Only a list a renamed row enters or leaves is copied.
    {
        std::lock_guard<std::mutex> lock(before.memoMutex);
        rowsByKeywords = before.rowsByKeywords;
    }
    const QList<int> renamedRows = names.keys();
    QList<std::pair<QStringList, QList<int>>> mendedLists;
    for (auto it = rowsByKeywords.cbegin(); it != rowsByKeywords.cend(); ++it) {
        const QList<int> &matching = it.value();
        QList<int> mended;
        bool changed = false;
        for (const int row : renamedRows) {
            const QList<int> &current = changed ? mended : matching;
            const auto at = std::lower_bound(current.cbegin(), current.cend(), row);
            const bool listed = at != current.cend() && *at == row;
            if (listed == matchesNormalizedKeywords(matchNames.at(row), matchIds.at(row), it.key()))
                continue;
            const qsizetype position = at - current.cbegin();
            if (!changed) {
                mended = matching;
                changed = true;
            }
            if (listed)
                mended.removeAt(position);
            else
                mended.insert(position, row);
        }
        if (changed)
            mendedLists.append({it.key(), std::move(mended)});
    }
    for (auto &[keywords, matching] : mendedLists)
        rowsByKeywords.insert(keywords, std::move(matching));
}

void AdviceCatalogIndex::MatchTables::joinTexts()
{
    const qsizetype count = matchIds.size();
    const QList<QString> &names = matchNames.sharedKeys();
    auto texts = std::make_shared<JoinedTexts>();
    qsizetype textLength = 0;
    for (qsizetype i = 0; i < count; ++i)
        textLength += names.at(i).size() + matchIds.at(i).size() + 2;
    texts->allTexts.reserve(textLength);
    texts->rowEnds.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        texts->allTexts.append(names.at(i));
        texts->allTexts.append(kTextEnd);
        texts->allTexts.append(matchIds.at(i));
        texts->allTexts.append(kTextEnd);
        texts->rowEnds.append(texts->allTexts.size());
    }
    joined = std::move(texts);
}

AdviceCatalogIndex::AdviceCatalogIndex(std::span<const Ingredient> rows)
    : AdviceCatalogIndex(std::make_shared<const MatchTables>(rows))
{
}

AdviceCatalogIndex::AdviceCatalogIndex(std::shared_ptr<const MatchTables> tables)
    : m_tables(std::move(tables))
{
}

QList<int> AdviceCatalogIndex::rowsMatching(const QStringList &keywords) const
{
    const MatchTables &tables = *m_tables;
    {
        std::lock_guard<std::mutex> lock(tables.memoMutex);
        if (const auto it = tables.rowsByKeywords.constFind(keywords); it != tables.rowsByKeywords.cend())
            return it.value();
    }
    const QList<int> rows = rowsContainingAny(tables, keywords);
    std::lock_guard<std::mutex> lock(tables.memoMutex);
    if (tables.rowsByKeywords.size() >= kMemoEntries)
        tables.rowsByKeywords.clear();
    tables.rowsByKeywords.insert(keywords, rows);
    return rows;
}

int AdviceCatalogIndex::bestRowMatching(const QStringList &keywords, const QStringList &preferred,
                                        const IngredientCatalog &catalog) const
{
    const std::pair<QStringList, QStringList> key(keywords, preferred);
    {
        std::lock_guard<std::mutex> lock(m_memoMutex);
        if (const auto it = m_bestRows.constFind(key); it != m_bestRows.cend())
            return it.value();
    }
    int best = -1;
    int bestScore = 0;
    for (const int r : rowsMatching(keywords)) {
        int score = catalog.at(r).userAdded ? 1 : 0;
        if (!preferred.isEmpty() && matchesNormalizedKeywords(matchName(r), matchId(r), preferred))
            score += 25;
        // Only a strictly higher score replaces, so the earlier row wins a tie.
        if (best < 0 || score > bestScore) {
            best = r;
            bestScore = score;
        }
    }
    std::lock_guard<std::mutex> lock(m_memoMutex);
    if (m_bestRows.size() >= kMemoEntries)
        m_bestRows.clear();
    m_bestRows.insert(key, best);
    return best;
}

QString AdviceCatalogIndex::displayName(const Ingredient &ingredient, qsizetype row,
                                        const DisplayLanguage &language) const
{
    // The names follow the language and the name tables, not the catalog
    // revision alone: the memo holds the names of one such state.
    const quint64 revision = IngredientNameLocalizer::namesRevision();
    {
        std::lock_guard<std::mutex> lock(m_memoMutex);
        if (revision != m_namesRevision || language != m_namesLanguage) {
            m_displayNames.clear();
            m_namesRevision = revision;
            m_namesLanguage = language;
        }
        if (const auto it = m_displayNames.constFind(row); it != m_displayNames.cend())
            return it.value();
    }
    const QString name = IngredientNameLocalizer::displayName(ingredient, language);
    std::lock_guard<std::mutex> lock(m_memoMutex);
    if (revision == m_namesRevision && language == m_namesLanguage)
        m_displayNames.insert(row, name);
    return name;
}
