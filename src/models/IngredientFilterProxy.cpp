/*
 * Filters the catalog rows and, while a query is set, ranks them by relevance. The setters record
 * a criterion, drop the scores and run the filter again; `computeRelevanceScores` then scores the
 * matching rows and `lessThan` orders by those scores. Texts, prepared subjects and scores sit in
 * hashes keyed by source row number, filled from const methods, so they hold good only while those
 * numbers mean the same ingredients. Scores also depend on the query and the filters, which is why
 * they are dropped far more often than the other two.
 */
#include "IngredientFilterProxy.h"

#include "catalog/IngredientRelevance.h"
#include "catalog/IngredientSearch.h"
#include "models/IngredientTableModel.h"
#include "models/ModelsLog.h"

#include <QElapsedTimer>

#include <cmath>

namespace {

int g_filterAcceptsCalls = 0;
int g_lessThanCalls = 0;

const IngredientTableModel *tableModel(const QAbstractItemModel *model)
{
    return qobject_cast<const IngredientTableModel *>(model);
}

} // namespace

bool isIngredientEditPerfTraceEnabled()
{
    return lcModelsEditPerf().isDebugEnabled();
}

IngredientFilterProxy::IngredientFilterProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Matches the initial `m_viewMode`, so both agree before the first `setViewMode`.
    m_criteria.setCatalogViewMode(int(CatalogViewFilter::All));
}

IngredientFilterProxy::~IngredientFilterProxy() = default;

void IngredientFilterProxy::setSourceModel(QAbstractItemModel *sourceModel)
{
    // Without this, a reset of the former source would go on clearing the caches of the new one.
    disconnect(m_resetConnection);
    resetSearchCaches();
    QSortFilterProxyModel::setSourceModel(sourceModel);
    // A reset may bring other ingredients under the same row count (a restored
    // default catalog), which the count check cannot see; "about to" runs before
    // the base class filters the new rows.
    if (sourceModel)
        m_resetConnection = connect(sourceModel, &QAbstractItemModel::modelAboutToBeReset, this,
                                    [this] { resetSearchCaches(); });
}

void IngredientFilterProxy::rerank()
{
    // Without a query there are no scores to rank by, and the order is left to the base class.
    if (m_normalizedSearchText.isEmpty())
        return;
    computeRelevanceScores();
    sort(0, Qt::AscendingOrder);
}

void IngredientFilterProxy::setTypeFilter(std::optional<RecipeLineType> type)
{
    if (type == m_typeFilter)
        return;
    m_typeFilter = type;
    // The type is held twice: `typeMatches` reads `m_typeFilter`, while `criteria()` hands out the
    // copy in `m_criteria`. Set both together.
    m_criteria.type = type;
    m_relevanceCache.clear();
    invalidateFilter();
    rerank();
}

void IngredientFilterProxy::setCategoryFilter(const QString &categoryId)
{
    if (categoryId == m_criteria.category)
        return;
    m_criteria.category = categoryId;
    // Cleared before the filter runs, because newly accepted rows may be sorted at once through
    // `lessThan`, and a row absent from the old scores would rank as 0.
    m_relevanceCache.clear();
    invalidateFilter();
    rerank();
}

void IngredientFilterProxy::setSecondaryCategoryFilter(const QString &secondaryId)
{
    if (secondaryId == m_criteria.secondaryCategory)
        return;
    m_criteria.secondaryCategory = secondaryId;
    m_relevanceCache.clear();
    // No `rerank` here: the scores stay empty until `lessThan` next needs them and computes them
    // itself.
    invalidateFilter();
}

void IngredientFilterProxy::setTagFilter(const QSet<QString> &tags, int matchMode)
{
    if (tags == m_criteria.tags && matchMode == m_criteria.tagMatchMode)
        return;
    m_criteria.tags = tags;
    m_criteria.tagMatchMode = matchMode;
    m_relevanceCache.clear();
    invalidateFilter();
}

void IngredientFilterProxy::setViewMode(int view)
{
    // Always re-filtered: re-applying the current view must catch rows whose flags
    // changed meanwhile (an ingredient hidden from the list it is shown in).
    m_viewMode = view;
    m_criteria.setCatalogViewMode(view);
    m_relevanceCache.clear();
    invalidateFilter();
    rerank();
}

void IngredientFilterProxy::setSearchText(const QString &query)
{
    const QString normalized = IngredientSearch::normalizeSearchText(query);
    // The raw text is compared too, since the prepared query and the fallback match in
    // `filterAcceptsRow` are made from it and not from the normalised form.
    if (query == m_rawSearchText && normalized == m_normalizedSearchText)
        return;
    // The query fields must all be set before the invalidation below, which runs
    // `filterAcceptsRow` and `lessThan` on them.
    m_rawSearchText = query;
    m_normalizedSearchText = normalized;
    m_query = IngredientSearch::prepareQuery(query);
    m_criteria.searchText = query;
    m_relevanceCache.clear();
    if (m_normalizedSearchText.isEmpty()) {
        invalidateFilter();
        // Column -1 switches sorting off, which brings the rows back to the source model's order.
        sort(-1, Qt::AscendingOrder);
        return;
    }
    computeRelevanceScores();
    // Rows that matched the last query as well keep their place under a mere
    // filter change, and sort() on the column already sorted does nothing: a new
    // query changes every score, so the order is rebuilt with the filter.
    if (sortColumn() == 0 && sortOrder() == Qt::AscendingOrder) {
        invalidate();
    } else {
        invalidateFilter();
        sort(0, Qt::AscendingOrder);
    }
}

// Compares the source and its row count with those the caches were filled from. When a catalog of
// 120 rows grows to 121, every cached row is dropped, as the numbers may have shifted. An edit
// that keeps the count goes unnoticed here and needs `refreshSourceRow`.
void IngredientFilterProxy::checkCacheSource() const
{
    const QAbstractItemModel *model = sourceModel();
    const int rows = model ? model->rowCount() : -1;
    if (model != m_cacheSourceModel || rows != m_cacheSourceRowCount) {
        resetSearchCaches();
        // Recorded after the reset, which itself sets both fields back to null and -1.
        m_cacheSourceModel = model;
        m_cacheSourceRowCount = rows;
    }
}

bool IngredientFilterProxy::typeMatches(int sourceRow) const
{
    if (!m_typeFilter)
        return true;
    // Reads the type through the model's role, not through `ingredientAt`, so a source of another
    // class that answers `TypeRole` works as well. Callers must have made sure that there is a
    // source model.
    return sourceModel()->index(sourceRow, 0).data(IngredientTableModel::TypeRole).value<RecipeLineType>()
           == *m_typeFilter;
}

QString IngredientFilterProxy::cachedSearchText(int sourceRow) const
{
    const auto it = m_searchTextCache.constFind(sourceRow);
    // An empty cached text counts as missing and is built again.
    if (it != m_searchTextCache.constEnd() && !it.value().isEmpty())
        return it.value();
    const IngredientTableModel *model = tableModel(sourceModel());
    const Ingredient *ingredient = model ? model->ingredientAt(sourceRow) : nullptr;
    // Nothing is cached for a row without an ingredient; the empty result sends `filterAcceptsRow`
    // to the display text.
    if (!ingredient)
        return QString();
    const QString text = IngredientSearch::searchTextForIngredient(*ingredient, language());
    m_searchTextCache.insert(sourceRow, text);
    return text;
}

// The text match comes last, as it may have to build a search text. A row without an ingredient
// fails as soon as a category or tag filter is set, but passes the view test.
bool IngredientFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (isIngredientEditPerfTraceEnabled())
        ++g_filterAcceptsCalls;
    const QAbstractItemModel *model = sourceModel();
    if (!model)
        return true;
    if (!typeMatches(sourceRow))
        return false;

    const IngredientTableModel *table = tableModel(model);
    const Ingredient *ingredient = table ? table->ingredientAt(sourceRow) : nullptr;
    if (m_criteria.hasCategoryFilter() && (!ingredient || !m_criteria.matchesCategory(*ingredient)))
        return false;
    if (m_criteria.hasSecondaryCategoryFilter()
        && (!ingredient || !m_criteria.matchesSecondaryCategory(*ingredient)))
        return false;
    if (m_criteria.hasTagFilter() && (!ingredient || !m_criteria.matchesTags(*ingredient)))
        return false;
    if (ingredient && !m_criteria.matchesViewFlags(*ingredient))
        return false;
    if (m_normalizedSearchText.isEmpty())
        return true;

    if (table) {
        // Must come before the cached text is read, or a row number could fetch the text of an
        // ingredient that has since moved.
        checkCacheSource();
        // Cached search texts are normalised by construction.
        const QString text = cachedSearchText(sourceRow);
        if (!text.isEmpty())
            return IngredientSearch::matchesPreparedQuery(text, m_query);
    }
    // Reached when the source is another kind of model or the row has no search text: the
    // displayed text of column 1 is matched instead.
    const QString display = IngredientSearch::normalizeSearchText(
        model->index(sourceRow, 1, sourceParent).data(Qt::DisplayRole).toString());
    return IngredientSearch::matchesQuery(display, m_rawSearchText);
}

bool IngredientFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (isIngredientEditPerfTraceEnabled())
        ++g_lessThanCalls;
    const auto valid = [](const QModelIndex &i) { return i.row() >= 0 && i.column() >= 0 && i.model(); };
    if (m_normalizedSearchText.isEmpty() || !valid(left) || !valid(right))
        return QSortFilterProxyModel::lessThan(left, right);
    if (m_relevanceCache.isEmpty())
        computeRelevanceScores();
    // Rows that were not scored count as 0 and so sink below those with a positive score.
    const double l = m_relevanceCache.value(left.row(), 0.0);
    const double r = m_relevanceCache.value(right.row(), 0.0);
    // The higher score counts as "less", so an ascending sort lists the best match first. Scores
    // closer than 1e-6 are a tie: 0.8 and 0.8000001 keep their source order.
    if (std::abs(l - r) > 1e-6)
        return l > r;
    return left.row() < right.row();
}

void IngredientFilterProxy::computeRelevanceScores() const
{
    m_relevanceCache.clear();
    const IngredientTableModel *table = tableModel(sourceModel());
    if (m_normalizedSearchText.isEmpty() || !table)
        return;
    // Done once ahead of the loop, because a mismatch empties the score hash as well.
    checkCacheSource();
    const int rows = table->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!typeMatches(row))
            continue;
        const Ingredient *ingredient = table->ingredientAt(row);
        if (!ingredient || !m_criteria.matches(*ingredient))
            continue;
        m_relevanceCache.insert(row, cachedRelevance(row, *ingredient));
    }
}

double IngredientFilterProxy::cachedRelevance(int sourceRow, const Ingredient &ingredient) const
{
    // The subject does not depend on the query, so a new query repeats only the scoring. Building
    // it calls `cachedSearchText`, which writes to another hash and leaves this one alone.
    auto it = m_subjectCache.constFind(sourceRow);
    if (it == m_subjectCache.constEnd())
        it = m_subjectCache.insert(sourceRow,
                                   IngredientSearch::relevanceSubject(ingredient.id, ingredient.name, ingredient.form,
                                                                      cachedSearchText(sourceRow),
                                                                      language()));
    return IngredientSearch::relevanceScore(it.value(), m_query);
}

void IngredientFilterProxy::resetSearchCaches() const
{
    m_searchTextCache.clear();
    m_relevanceCache.clear();
    m_subjectCache.clear();
    // With null and -1 recorded, the next check against a real model finds a difference and
    // records it afresh.
    m_cacheSourceModel = nullptr;
    m_cacheSourceRowCount = -1;
}

void IngredientFilterProxy::prewarmSearchCache()
{
    const IngredientTableModel *table = tableModel(sourceModel());
    if (!table)
        return;
    const bool trace = lcModelsSearch().isDebugEnabled();
    QElapsedTimer timer;
    if (trace)
        timer.start();
    checkCacheSource();
    const int rows = table->rowCount();
    int cached = 0;
    for (int row = 0; row < rows; ++row) {
        if (!typeMatches(row))
            continue;
        const Ingredient *ingredient = table->ingredientAt(row);
        // Rows outside the present criteria are skipped; their texts are built on demand if a
        // later filter lets them in.
        if (ingredient && !m_criteria.matches(*ingredient))
            continue;
        if (!m_searchTextCache.contains(row) && ingredient)
            m_searchTextCache.insert(row, IngredientSearch::searchTextForIngredient(*ingredient, language()));
        // Counts texts that were there before this call too, so the figure is the coverage and not
        // the work done.
        if (m_searchTextCache.contains(row))
            ++cached;
    }
    if (trace)
        qCDebug(lcModelsSearch).noquote().nospace()
            << "[SEARCH_PERF_PREWARM_PROXY] type=" << recipeLineTypeWord(m_typeFilter) << " sourceRows=" << rows
            << " cachedRows=" << cached << " elapsedMs=" << timer.elapsed();
}

void IngredientFilterProxy::refreshSourceRow(int sourceRow)
{
    const IngredientTableModel *table = tableModel(sourceModel());
    if (!table || sourceRow < 0 || sourceRow >= table->rowCount())
        return;
    // All three entries go before the early returns, so an ingredient that changed to another form
    // leaves nothing stale behind.
    m_searchTextCache.remove(sourceRow);
    m_relevanceCache.remove(sourceRow);
    m_subjectCache.remove(sourceRow);
    const Ingredient *ingredient = table->ingredientAt(sourceRow);
    if (!ingredient)
        return;
    if (m_typeFilter && recipeLineTypeOfForm(ingredient->form) != *m_typeFilter)
        return;
    // Stored before the score, which reads this text through `cachedSearchText`.
    m_searchTextCache.insert(sourceRow, IngredientSearch::searchTextForIngredient(*ingredient, language()));
    if (!m_normalizedSearchText.isEmpty()) {
        // Only the type was checked above; whether the row is shown remains up to
        // `filterAcceptsRow`.
        m_relevanceCache.insert(sourceRow, cachedRelevance(sourceRow, *ingredient));
        sort(0, Qt::AscendingOrder);
    }
}

int IngredientFilterProxy::filterAcceptsCallCount()
{
    return g_filterAcceptsCalls;
}

int IngredientFilterProxy::lessThanCallCount()
{
    return g_lessThanCalls;
}

// The counts run on across all proxies, so zero them right before the step to be measured.
void IngredientFilterProxy::resetCallCounters()
{
    g_filterAcceptsCalls = 0;
    g_lessThanCalls = 0;
}
