#include "advisor/AdviceCatalogIndex.h"

#include "advisor/AdviceMatchText.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/IngredientNameLocalizer.h"

namespace {

/** Memos past this size are dropped whole; the advice asks for a few dozen lists. */
constexpr qsizetype kMemoEntries = 1024;

void insertFirst(QHash<QString, int> &table, const QString &key, int row)
{
    if (!key.isEmpty() && !table.contains(key))
        table.insert(key, row);
}

AdviceCatalogIndex::Ptr indexOf(const PreparedCatalog &prepared, std::span<const Ingredient> rows)
{
    return prepared.attachment<AdviceCatalogIndex>(
        [rows] { return std::make_shared<const AdviceCatalogIndex>(rows); });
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

AdviceCatalogIndex::AdviceCatalogIndex(std::span<const Ingredient> rows)
{
    const qsizetype count = qsizetype(rows.size());
    m_matchNames.reserve(count);
    m_matchIds.reserve(count);
    m_userAdded.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const Ingredient &row = rows[size_t(i)];
        m_matchNames.append(normalizeMatchText(row.name));
        m_matchIds.append(normalizeMatchText(row.id));
        m_userAdded.append(row.userAdded);
        insertFirst(m_firstByMatchKey, QString(m_matchIds.constLast()).replace(QLatin1Char(' '), QLatin1Char('_')),
                    int(i));
        insertFirst(m_firstByMatchName, m_matchNames.constLast(), int(i));
        insertFirst(m_firstByFoldedId, row.id.trimmed().toLower(), int(i));
    }
}

QList<int> AdviceCatalogIndex::rowsMatching(const QStringList &keywords) const
{
    {
        std::lock_guard<std::mutex> lock(m_memoMutex);
        if (const auto it = m_rowsByKeywords.constFind(keywords); it != m_rowsByKeywords.cend())
            return it.value();
    }
    QList<int> rows;
    for (qsizetype r = 0; r < size(); ++r) {
        if (matchesNormalizedKeywords(m_matchNames.at(r), m_matchIds.at(r), keywords))
            rows.append(int(r));
    }
    std::lock_guard<std::mutex> lock(m_memoMutex);
    if (m_rowsByKeywords.size() >= kMemoEntries)
        m_rowsByKeywords.clear();
    m_rowsByKeywords.insert(keywords, rows);
    return rows;
}

int AdviceCatalogIndex::bestRowMatching(const QStringList &keywords, const QStringList &preferred) const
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
        int score = m_userAdded.at(r) ? 1 : 0;
        if (!preferred.isEmpty() && matchesNormalizedKeywords(m_matchNames.at(r), m_matchIds.at(r), preferred))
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

QString AdviceCatalogIndex::displayName(const Ingredient &ingredient, qsizetype row) const
{
    // The names follow the language and the name tables, not the catalog
    // revision alone: the memo holds the names of one such state.
    const quint64 revision = IngredientNameLocalizer::namesRevision();
    const QString language = IngredientNameLocalizer::currentLanguage();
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
    const QString name = IngredientNameLocalizer::displayName(ingredient);
    std::lock_guard<std::mutex> lock(m_memoMutex);
    if (revision == m_namesRevision && language == m_namesLanguage)
        m_displayNames.insert(row, name);
    return name;
}
