#pragma once

#include "catalog/IngredientFilterCriteria.h"
#include "catalog/IngredientRelevance.h"
#include "core/DisplayLanguage.h"

#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>

#include <functional>

class QAbstractItemModel;

/** Whether filter and sort calls are counted (QVN_DEBUG_INGREDIENT_EDIT_PERF or QVN_DEBUG_SEARCH_PERF). */
bool isIngredientEditPerfTraceEnabled();

/**
 * One catalog table's view of the `IngredientTableModel`: keeps the rows of one
 * physical form that pass the category, tag and view criteria and match the
 * query, and lists them best match first (catalog order among equal scores).
 *
 * Search texts are costly, so each source row's text is built once and kept until
 * the source model is reset or changes its row count, or the row is refreshed;
 * relevance scores are computed in one pass per filter or query change. The owner
 * sets the form; no type filter shows every form.
 * GUI thread only.
 */
class IngredientFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit IngredientFilterProxy(QObject *parent = nullptr);
    ~IngredientFilterProxy() override;

    /** Drops the caches whenever the new source is reset. */
    void setSourceModel(QAbstractItemModel *sourceModel) override;

    /** The physical form shown; none shows every form. An ingredient without a form shows as dry. */
    void setTypeFilter(std::optional<RecipeLineType> type);
    /** Primary category id; blank for all. */
    void setCategoryFilter(const QString &categoryId);
    /** Secondary category id; blank for all. */
    void setSecondaryCategoryFilter(const QString &secondaryId);
    /** Tag ids and `TagMatchMode`. */
    void setTagFilter(const QSet<QString> &tags, int matchMode);
    /** A `CatalogViewFilter` value; giving the current one again re-evaluates every row. */
    void setViewMode(int view);
    /** The last view filter given. */
    int viewMode() const { return m_viewMode; }
    /** The query as typed; normalised here. */
    void setSearchText(const QString &query);
    /** The criteria in force (category, tags, view flags, type and query carried along). */
    const IngredientFilterCriteria &criteria() const { return m_criteria; }

    /** Where the language of the search texts' names is read; empty: the system's language. */
    void setLanguageSource(std::function<DisplayLanguage()> language) { m_language = std::move(language); }

    /** Builds the search texts of the rows this proxy can show, ahead of the first keystroke. */
    void prewarmSearchCache();
    /** Re-caches one source row after its ingredient was edited; the caller refreshes the model rows. */
    void refreshSourceRow(int sourceRow);

    /** Calls of `filterAcceptsRow` counted while tracing, over all proxies. */
    static int filterAcceptsCallCount();
    /** Calls of `lessThan` counted while tracing, over all proxies. */
    static int lessThanCallCount();
    /** Zeroes both counters. */
    static void resetCallCounters();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void computeRelevanceScores() const;
    void resetSearchCaches() const;
    void checkCacheSource() const;
    bool typeMatches(int sourceRow) const;
    QString cachedSearchText(int sourceRow) const;
    double cachedRelevance(int sourceRow, const Ingredient &ingredient) const;
    void rerank();

    DisplayLanguage language() const { return m_language ? m_language() : DisplayLanguage{}; }

    std::function<DisplayLanguage()> m_language;
    std::optional<RecipeLineType> m_typeFilter;
    IngredientFilterCriteria m_criteria;
    int m_viewMode = int(CatalogViewFilter::All);
    QString m_rawSearchText;
    QString m_normalizedSearchText;
    mutable QHash<int, QString> m_searchTextCache;
    mutable QHash<int, double> m_relevanceCache;
    // What the score reads of each row besides its search text, kept as long as
    // the search text: a keystroke then only compares prepared texts.
    mutable QHash<int, IngredientSearch::RelevanceSubject> m_subjectCache;
    IngredientSearch::PreparedQuery m_query;
    mutable const QAbstractItemModel *m_cacheSourceModel = nullptr;
    mutable int m_cacheSourceRowCount = -1;
    QMetaObject::Connection m_resetConnection;
};
