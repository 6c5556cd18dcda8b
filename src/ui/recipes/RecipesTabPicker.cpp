#include "ui/recipes/RecipesTab.h"

#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientRelevance.h"
#include "catalog/IngredientSearch.h"
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "ui/UiLog.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QElapsedTimer>
#include <QBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QTableWidget>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Prewarm requests within this time are served by one prewarm.
constexpr int kPrewarmDelayMs = 250;
// Scores closer than this are a tie: the source position decides.
constexpr double kScoreTieTolerance = 1e-6;

struct PickerCatalogMatch
{
    quint64 catalogIndex = 0;
    double score = 0.0;
};

struct PickerInventoryMatch
{
    InventoryIngredientRow row;
    double score = 0.0;
};

// Better score first; near-equal scores keep ascending source keys.
template<typename Key>
bool pickerBefore(double scoreA, Key keyA, double scoreB, Key keyB)
{
    if (std::abs(scoreA - scoreB) > kScoreTieTolerance)
        return scoreA > scoreB;
    return keyA < keyB;
}

void appendThreadPoolDiagnostics(QJsonObject &fields)
{
    if (QThreadPool *pool = QThreadPool::globalInstance()) {
        fields.insert(QStringLiteral("poolActive"), pool->activeThreadCount());
        fields.insert(QStringLiteral("poolMax"), pool->maxThreadCount());
    }
    fields.insert(QStringLiteral("idealThreadCount"), QThread::idealThreadCount());
    AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    fields.insert(QStringLiteral("solHardActive"), counters.solHardActive.loadRelaxed());
    fields.insert(QStringLiteral("bindingActive"), counters.bindingActive.loadRelaxed());
}

// Time of the My Recipes scan, by step; only kept while the audit is on.
struct ScanTimings
{
    bool enabled = false;
    QElapsedTimer timer;
    qint64 mark = 0;
    double qty = 0, catalog = 0, facet = 0, cacheKey = 0, cacheLookup = 0, haystackBuild = 0, pred = 0,
           score = 0, accept = 0;
    double scoreMaxNs = 0, cacheKeyMaxNs = 0, buildMaxNs = 0;

    void start()
    {
        if (enabled) {
            timer.start();
            mark = 0;
        }
    }
    // Nanoseconds since the previous lap, added to `slot`.
    double lap(double &slot)
    {
        if (!enabled)
            return 0.0;
        const qint64 now = timer.nsecsElapsed();
        const double ns = double(now - mark);
        mark = now;
        slot += ns;
        return ns;
    }
};

double ms(double ns)
{
    return ns / 1e6;
}

} // namespace

// ---------------------------------------------------------------------------
// Search

QString RecipesTab::pickerViewKey() const
{
    if (!pickerFilterBar)
        return QStringLiteral("ALL");
    const int view = pickerFilterBar->viewFilter();
    if (view < int(CatalogViewFilter::All) || view > int(CatalogViewFilter::Hidden))
        return QStringLiteral("ALL");
    return catalogViewFilterKey(CatalogViewFilter(view));
}

void RecipesTab::filterInventory(const QString &query)
{
    const int catalogCount = catalogIngredients() ? int(catalogIngredients()->size()) : 0;
    const int inventoryCount = int(inventoryIngredients().size());
    const int mode = int(currentWorkspace());
    GuiFreezeAuditScope scope(QStringLiteral("FI0 RecipesTab::filterInventory"),
                              {{QStringLiteral("queryLen"), int(query.size())},
                               {QStringLiteral("mode"), mode},
                               {QStringLiteral("inventoryRows"), inventoryCount},
                               {QStringLiteral("catalogRows"), catalogCount}});
    if (!pickerTable)
        return;

    const QString q = IngredientSearch::normalizeSearchText(query);
    if (pickerFilterBar) {
        pickerFilterCriteria = pickerFilterBar->filterState();
    } else {
        pickerFilterCriteria = IngredientFilterCriteria();
        pickerFilterCriteria.setViewMode(int(CatalogViewFilter::All));
    }
    const QString categoryKey = pickerFilterCriteria.category.trimmed();
    const QString viewKey = pickerViewKey();

    const bool sameSource = currentWorkspace() == RecipeWorkspace::RecipeLab ? lastFillCatalogCount == catalogCount
                                                                        : lastFillInventoryCount == inventoryCount;
    if (lastFillMode == mode && lastFillQuery == q && lastFillCategoryKey == categoryKey
        && lastFillSecondaryCategory == pickerFilterCriteria.secondaryCategory
        && lastFillTags == pickerFilterCriteria.tags && lastFillTagMatchMode == pickerFilterCriteria.tagMatchMode
        && lastFillViewKey == viewKey && sameSource && lastFillGeneration == pickerDataGeneration) {
        GuiFreezeAudit::phase(QStringLiteral("FI1 filterInventory cache hit"), QStringLiteral("instant"),
                              {{QStringLiteral("cacheHit"), true}});
        updatePickerEmptyState();
        return;
    }
    GuiFreezeAudit::phase(QStringLiteral("FI1 filterInventory cache miss"), QStringLiteral("instant"),
                          {{QStringLiteral("cacheHit"), false}});

    const bool wasBlocked = pickerTable->blockSignals(true);
    pickerTable->setUpdatesEnabled(false);
    {
        GuiFreezeAuditScope clear(QStringLiteral("FI2 filterInventory setRowCount(0)"));
        pickerTable->setRowCount(0);
    }
    if (currentWorkspace() == RecipeWorkspace::RecipeLab)
        fillPickerFromCatalog(q, query);
    else
        fillPickerFromInventory(q, query);
    pickerTable->setUpdatesEnabled(true);
    pickerTable->blockSignals(wasBlocked);

    lastFillMode = mode;
    lastFillQuery = q;
    lastFillCategoryKey = categoryKey;
    lastFillSecondaryCategory = pickerFilterCriteria.secondaryCategory;
    lastFillTags = pickerFilterCriteria.tags;
    lastFillTagMatchMode = pickerFilterCriteria.tagMatchMode;
    lastFillViewKey = viewKey;
    lastFillCatalogCount = catalogCount;
    lastFillInventoryCount = inventoryCount;
    lastFillGeneration = pickerDataGeneration;
    updatePickerEmptyState();
}

void RecipesTab::fillPickerFromCatalog(const QString &normalizedQuery, const QString &rawQuery)
{
    if (!catalogIngredients() || catalogIngredients()->isEmpty())
        return;
    const QList<Ingredient> &catalog = *catalogIngredients();
    std::vector<PickerCatalogMatch> matches;
    // Search texts hold names of one language: the one the analyses are given.
    const DisplayLanguage searchLanguage = m_workbench->displayLanguage();
    matches.reserve(size_t(catalog.size()));
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        const Ingredient &ingredient = catalog.at(i);
        if (!pickerFilterCriteria.matches(ingredient))
            continue;
        const QString key = IngredientSearch::ingredientCacheKey(ingredient, searchLanguage);
        QString &haystack = catalogSearchTextCache[key];
        if (haystack.isEmpty())
            haystack = IngredientSearch::searchTextForIngredient(ingredient, searchLanguage);
        if (!IngredientSearch::matchesQuery(haystack, normalizedQuery))
            continue;
        const double score = normalizedQuery.isEmpty()
                                 ? 0.0
                                 : IngredientSearch::relevanceForIngredient(ingredient, haystack, rawQuery, searchLanguage);
        matches.push_back({quint64(i), score});
    }
    if (!normalizedQuery.isEmpty()) {
        std::stable_sort(matches.begin(), matches.end(), [](const PickerCatalogMatch &a, const PickerCatalogMatch &b) {
            return pickerBefore(a.score, a.catalogIndex, b.score, b.catalogIndex);
        });
    }
    for (const PickerCatalogMatch &match : matches) {
        const Ingredient &ingredient = catalog.at(qsizetype(match.catalogIndex));
        const int row = pickerTable->rowCount();
        pickerTable->insertRow(row);
        auto *item = new QTableWidgetItem(IngredientNameLocalizer::displayName(ingredient, searchLanguage));
        item->setData(Qt::UserRole, int(match.catalogIndex));
        item->setData(Qt::UserRole + 1, ingredient.id);
        pickerTable->setItem(row, 0, item);
    }
}

void RecipesTab::fillPickerFromInventory(const QString &normalizedQuery, const QString &rawQuery)
{
    // Search texts hold names of one language: the one the analyses are given.
    const DisplayLanguage searchLanguage = m_workbench->displayLanguage();
    const int catalogCount = catalogIngredients() ? int(catalogIngredients()->size()) : 0;
    const int inventoryCount = int(inventoryIngredients().size());
    const bool audit = GuiFreezeAudit::isEnabled();
    const int midpointRow = std::max(1, inventoryCount / 2);

    QJsonObject poolFields{{QStringLiteral("sourceRows"), inventoryCount},
                           {QStringLiteral("queryLen"), int(normalizedQuery.size())},
                           {QStringLiteral("categoryId"), pickerFilterCriteria.category.trimmed()},
                           {QStringLiteral("userViewId"), pickerViewKey()},
                           {QStringLiteral("excludeHidden"), pickerFilterCriteria.excludeHidden}};
    if (audit)
        appendThreadPoolDiagnostics(poolFields);
    GuiFreezeAudit::phase(QStringLiteral("FI3 filterInventory iteration pool"), QStringLiteral("instant"), poolFields);
    GuiFreezeAuditScope iteration(QStringLiteral("FI3 filterInventory source iteration"));

    // Rows without a catalog ingredient have nothing to test a category, tag or view flag on:
    // they pass only filters that ask for none of those that would exclude them.
    const bool unindexedRowsPass = !pickerFilterCriteria.hasCategoryFilter() && !pickerFilterCriteria.favouritesOnly
                                   && !pickerFilterCriteria.recentOnly && !pickerFilterCriteria.myIngredientsOnly;

    ScanTimings t;
    t.enabled = audit;
    int sourceRows = 0, rejectedQty = 0, rejectedFacet = 0, rejectedPred = 0, catalogIndexed = 0;
    int haystackHit = 0, haystackMiss = 0, predPass = 0, scoreCalls = 0;

    std::vector<PickerInventoryMatch> matches;
    matches.reserve(size_t(inventoryCount));
    for (const InventoryIngredientRow &row : std::as_const(inventoryIngredients())) {
        ++sourceRows;
        if (audit && sourceRows == midpointRow) {
            QJsonObject fields{{QStringLiteral("row"), sourceRows}};
            appendThreadPoolDiagnostics(fields);
            GuiFreezeAudit::phase(QStringLiteral("FI3 filterInventory iteration pool"), QStringLiteral("instant"),
                                  fields);
        }
        t.start();
        if (row.quantity <= 0.0) {
            t.lap(t.qty);
            ++rejectedQty;
            continue;
        }
        t.lap(t.qty);

        const Ingredient *ingredient = nullptr;
        if (row.ingredientIndex >= 0 && row.ingredientIndex < catalogCount) {
            ingredient = &catalogIngredients()->at(row.ingredientIndex);
            ++catalogIndexed;
        }
        t.lap(t.catalog);

        const bool facetPass = ingredient ? pickerFilterCriteria.matches(*ingredient) : unindexedRowsPass;
        t.lap(t.facet);
        if (!facetPass) {
            ++rejectedFacet;
            continue;
        }

        const QString key = IngredientSearch::inventoryRowCacheKey(row, searchLanguage);
        t.cacheKeyMaxNs = std::max(t.cacheKeyMaxNs, t.lap(t.cacheKey));
        QString &haystack = inventorySearchTextCache[key];
        t.lap(t.cacheLookup);
        if (haystack.isEmpty()) {
            haystack = IngredientSearch::searchTextForInventoryRow(row, searchLanguage);
            t.buildMaxNs = std::max(t.buildMaxNs, t.lap(t.haystackBuild));
            ++haystackMiss;
        } else {
            ++haystackHit;
        }

        const bool accepted = IngredientSearch::matchesQuery(haystack, normalizedQuery);
        t.lap(t.pred);
        if (!accepted) {
            ++rejectedPred;
            continue;
        }
        ++predPass;
        double score = 0.0;
        if (!normalizedQuery.isEmpty()) {
            score = IngredientSearch::relevanceForInventoryRow(row, haystack, rawQuery, searchLanguage);
            ++scoreCalls;
            t.scoreMaxNs = std::max(t.scoreMaxNs, t.lap(t.score));
        }
        matches.push_back({row, score});
        t.lap(t.accept);
    }

    if (audit) {
        QJsonObject breakdown{{QStringLiteral("acceptedRows"), int(matches.size())},
                              {QStringLiteral("fi3c_qty_ms"), ms(t.qty)},
                              {QStringLiteral("fi3d_catalog_ms"), ms(t.catalog)},
                              {QStringLiteral("fi3e_facet_ms"), ms(t.facet)},
                              {QStringLiteral("fi3g_cacheKey_ms"), ms(t.cacheKey)},
                              {QStringLiteral("fi3g_cacheLookup_ms"), ms(t.cacheLookup)},
                              {QStringLiteral("fi3h_haystackBuild_ms"), ms(t.haystackBuild)},
                              {QStringLiteral("fi3j_pred_ms"), ms(t.pred)},
                              {QStringLiteral("fi3q_score_ms"), ms(t.score)},
                              {QStringLiteral("scoreRebuildsHaystack"), false},
                              {QStringLiteral("emptyQuerySkipsScore"), normalizedQuery.isEmpty()},
                              {QStringLiteral("scoreUsesPreparedHaystack"), !normalizedQuery.isEmpty()},
                              {QStringLiteral("fi3q_scoreCalls"), scoreCalls},
                              {QStringLiteral("haystackHit"), haystackHit},
                              {QStringLiteral("haystackMiss"), haystackMiss}};
        appendThreadPoolDiagnostics(breakdown);
        GuiFreezeAudit::phase(QStringLiteral("FI3 filterInventory iteration breakdown"), QStringLiteral("instant"),
                              breakdown);
    }

    if (!normalizedQuery.isEmpty()) {
        GuiFreezeAuditScope sort(QStringLiteral("FI11 filterInventory sort matches"));
        std::stable_sort(matches.begin(), matches.end(),
                         [](const PickerInventoryMatch &a, const PickerInventoryMatch &b) {
                             return pickerBefore(a.score, qint32(a.row.ingredientIndex), b.score,
                                                 qint32(b.row.ingredientIndex));
                         });
    }

    {
        GuiFreezeAuditScope fill(QStringLiteral("FI8 filterInventory table item creation"),
                                 {{QStringLiteral("matchCount"), int(matches.size())},
                                  {QStringLiteral("sortingEnabled"), pickerTable->isSortingEnabled()}});
        QElapsedTimer fillTimer;
        double insertNs = 0, itemNs = 0, setNs = 0;
        if (audit)
            fillTimer.start();
        for (const PickerInventoryMatch &match : matches) {
            qint64 mark = audit ? fillTimer.nsecsElapsed() : 0;
            const auto lapNs = [&](double &slot) {
                if (!audit)
                    return;
                const qint64 now = fillTimer.nsecsElapsed();
                slot += double(now - mark);
                mark = now;
            };
            const int tableRow = pickerTable->rowCount();
            pickerTable->insertRow(tableRow);
            lapNs(insertNs);
            const QString key = match.row.id.isEmpty() ? ingredientLookupKey(match.row) : match.row.id;
            auto *item = new QTableWidgetItem(
                IngredientNameLocalizer::displayNameForMode(key, match.row.name, IngredientNameMode::Automatic,
                                                            searchLanguage));
            item->setData(Qt::UserRole, match.row.ingredientIndex);
            lapNs(itemNs);
            pickerTable->setItem(tableRow, 0, item);
            lapNs(setNs);
        }
        fill.insert(QStringLiteral("finalRows"), pickerTable->rowCount());
        fill.insert(QStringLiteral("fi5_insertRow_ms"), ms(insertNs));
        fill.insert(QStringLiteral("fi6_itemCtor_ms"), ms(itemNs));
        fill.insert(QStringLiteral("fi7_setItem_ms"), ms(setNs));
    }

    iteration.insert(QStringLiteral("haystackHit"), haystackHit);
    iteration.insert(QStringLiteral("haystackMiss"), haystackMiss);
    iteration.insert(QStringLiteral("predPass"), predPass);
    iteration.insert(QStringLiteral("matchCount"), int(matches.size()));
    iteration.insert(QStringLiteral("sourceRows"), sourceRows);
    iteration.insert(QStringLiteral("rejectedQty"), rejectedQty);
    iteration.insert(QStringLiteral("rejectedFacet"), rejectedFacet);
    iteration.insert(QStringLiteral("rejectedPred"), rejectedPred);
    iteration.insert(QStringLiteral("catalogIndexed"), catalogIndexed);
    iteration.insert(QStringLiteral("fi3c_qty_ms"), ms(t.qty));
    iteration.insert(QStringLiteral("fi3d_catalog_ms"), ms(t.catalog));
    iteration.insert(QStringLiteral("fi3e_facet_ms"), ms(t.facet));
    iteration.insert(QStringLiteral("fi3g_cacheKey_ms"), ms(t.cacheKey));
    iteration.insert(QStringLiteral("fi3g_cacheLookup_ms"), ms(t.cacheLookup));
    iteration.insert(QStringLiteral("fi3h_haystackBuild_ms"), ms(t.haystackBuild));
    iteration.insert(QStringLiteral("fi3j_pred_ms"), ms(t.pred));
    iteration.insert(QStringLiteral("fi3q_score_ms"), ms(t.score));
    iteration.insert(QStringLiteral("fi3q_accept_ms"), ms(t.accept));
    iteration.insert(QStringLiteral("fi3q_scoreCalls"), scoreCalls);
    iteration.insert(QStringLiteral("fi3q_scoreMaxUs"), t.scoreMaxNs / 1e3);
    iteration.insert(QStringLiteral("fi3g_cacheKeyMaxUs"), t.cacheKeyMaxNs / 1e3);
    iteration.insert(QStringLiteral("fi3h_buildMaxUs"), t.buildMaxNs / 1e3);
}

void RecipesTab::updatePickerEmptyState()
{
    if (!pickerTable || !pickerEmptyLabel)
        return;
    // An empty table would push the explanation to the bottom of a blank pane:
    // the label takes the table's place until there are rows again.
    const bool hasRows = pickerTable->rowCount() > 0;
    if (auto *box = qobject_cast<QBoxLayout *>(pickerEmptyLabel->parentWidget()->layout()))
        box->setStretchFactor(pickerEmptyLabel, 1);
    pickerTable->setVisible(hasRows);
    if (hasRows) {
        pickerEmptyLabel->hide();
        return;
    }
    QString title = tr("No matching ingredients");
    switch (pickerFilterBar ? CatalogViewFilter(pickerFilterBar->viewFilter()) : CatalogViewFilter::All) {
    case CatalogViewFilter::MyIngredients:
        title = tr("No matching ingredients in My Ingredients");
        break;
    case CatalogViewFilter::Favourites:
        title = tr("No matching favourite ingredients");
        break;
    case CatalogViewFilter::Recent:
        title = tr("No matching recently used ingredients");
        break;
    default:
        break;
    }
    pickerEmptyLabel->setText(title + QLatin1Char('\n') + tr("Try another search term or clear the active filters."));
    pickerEmptyLabel->show();
}

// ---------------------------------------------------------------------------
// Search-text caches

void RecipesTab::prewarmIngredientSearchCaches()
{
    // Search texts hold names of one language: the one the analyses are given.
    const DisplayLanguage searchLanguage = m_workbench->displayLanguage();
    const bool perfLog = lcUiSearch().isDebugEnabled();
    QElapsedTimer timer;
    if (perfLog)
        timer.start();
    if (catalogIngredients() && !catalogIngredients()->isEmpty()
        && catalogSearchTextCache.size() < catalogIngredients()->size()) {
        for (const Ingredient &ingredient : *catalogIngredients()) {
            const QString key = IngredientSearch::ingredientCacheKey(ingredient, searchLanguage);
            if (!catalogSearchTextCache.contains(key))
                catalogSearchTextCache.insert(key, IngredientSearch::searchTextForIngredient(ingredient, searchLanguage));
        }
    }
    if (!inventoryIngredients().isEmpty() && inventorySearchTextCache.size() < inventoryIngredients().size()) {
        for (const InventoryIngredientRow &row : std::as_const(inventoryIngredients())) {
            const QString key = IngredientSearch::inventoryRowCacheKey(row, searchLanguage);
            if (!inventorySearchTextCache.contains(key))
                inventorySearchTextCache.insert(key, IngredientSearch::searchTextForInventoryRow(row, searchLanguage));
        }
    }
    if (perfLog) {
        qCDebug(lcUiSearch).noquote().nospace()
            << "[SEARCH_PERF_PREWARM_RECIPES] catalogCount=" << (catalogIngredients() ? catalogIngredients()->size() : 0)
            << " inventoryCount=" << inventoryIngredients().size() << " elapsedMs=" << timer.elapsed()
            << " catalogCacheSize=" << catalogSearchTextCache.size()
            << " inventoryCacheSize=" << inventorySearchTextCache.size();
    }
}

void RecipesTab::schedulePrewarmIngredientSearchCaches()
{
    // Not while start-up fills the stores: the window would wait for it. The refresh
    // after start-up asks again once the window is shown. A request from the filling
    // itself is dropped, or its timer would build the texts behind the splash.
    if (prewarmPending || startupHydrationInProgress)
        return;
    prewarmPending = true;
    QTimer::singleShot(kPrewarmDelayMs, this, [this] {
        prewarmPending = false;
        if (!startupHydrationInProgress)
            prewarmIngredientSearchCaches();
    });
}

void RecipesTab::probeFilterInventoryQuiescent()
{
    if (!GuiFreezeAudit::isEnabled())
        return;
    QJsonObject fields{{QStringLiteral("probe"), QStringLiteral("quiescent")}};
    AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    fields.insert(QStringLiteral("solHardActive"), counters.solHardActive.loadRelaxed());
    fields.insert(QStringLiteral("bindingActive"), counters.bindingActive.loadRelaxed());
    if (QThreadPool *pool = QThreadPool::globalInstance()) {
        fields.insert(QStringLiteral("poolActive"), pool->activeThreadCount());
        fields.insert(QStringLiteral("poolMax"), pool->maxThreadCount());
    }
    GuiFreezeAudit::phase(QStringLiteral("FISC quiescent filterInventory probe"), QStringLiteral("begin"), fields);
    ++pickerDataGeneration;
    const QString text = pickerFilterBar ? pickerFilterBar->searchText() : QString();
    {
        GuiFreezeAuditScope scope(QStringLiteral("FISC quiescent RecipesTab::filterInventory"),
                                  {{QStringLiteral("forcedRebuild"), true}, {QStringLiteral("queryLen"), int(text.size())}});
        filterInventory(text);
    }
    GuiFreezeAudit::phase(QStringLiteral("FISC quiescent filterInventory probe"), QStringLiteral("end"), fields);
}

void RecipesTab::invalidateCatalogDependentCaches()
{
    clearAllAnalysisCaches(QStringLiteral("catalog_dependent"));
    IngredientNameLocalizer::resetCaches();
    catalogSearchTextCache.clear();
    inventorySearchTextCache.clear();
    lastFillQuery.clear();
    lastFillCatalogCount = -1;
    lastFillInventoryCount = -1;
}

// ---------------------------------------------------------------------------
// Filter state per workspace

void RecipesTab::savePickerFilterStateForCurrentMode()
{
    if (!pickerFilterBar)
        return;
    PickerFilterState state;
    pickerFilterBar->readFilterState(&state.searchText, &state.primaryCategory, &state.secondaryCategory,
                                     &state.viewKey, &state.tags, &state.tagMatchMode);
    (currentWorkspace() == RecipeWorkspace::RecipeLab ? labPickerFilterState : myRecipesPickerFilterState) = state;
}

void RecipesTab::restorePickerFilterStateForCurrentMode()
{
    if (!pickerFilterBar)
        return;
    const PickerFilterState &state =
        currentWorkspace() == RecipeWorkspace::RecipeLab ? labPickerFilterState : myRecipesPickerFilterState;
    pickerFilterBar->setFilterState(state.searchText, state.primaryCategory, state.secondaryCategory, state.viewKey,
                                    state.tags, state.tagMatchMode);
    pickerFilterCriteria = pickerFilterBar->filterState();
    lastFillCategoryKey = state.primaryCategory.trimmed();
    lastFillViewKey = state.viewKey.trimmed();
    lastFillQuery.clear();
}
