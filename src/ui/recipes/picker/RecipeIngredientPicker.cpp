/*
 * Fills the ingredient table from the catalog or from the stock, ranked by the search, and
 * explains an empty or weak result beside it. Every search goes through filter(), which compares
 * its inputs with m_lastFill, refills the table by one of two fill methods when they differ,
 * records the new inputs and then calls updateEmptyState(). The fills share two caches of search
 * texts with a prewarm that builds them in short slices from the event loop; a fill builds
 * whatever text is still lacking. Dropping the texts of a source also outdates the remembered fill
 * for it, so the next search there reads the source again.
 */
#include "ui/recipes/picker/RecipeIngredientPicker.h"

#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientRelevance.h"
#include "catalog/IngredientSearch.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "ui/UiLog.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Prewarm requests within this time are served by one prewarm.
constexpr int kPrewarmDelayMs = 250;
// One prewarm slice builds at most this many texts or runs this long, whichever comes
// first: a text takes 0.05–0.2 ms, so a slice stays well under the 10 ms after which a
// held-up pointer or key press starts to show.
constexpr int kPrewarmSliceTexts = 32;
constexpr qint64 kPrewarmSliceNs = 4'000'000;
// Scores closer than this are a tie: the source position decides.
constexpr double kScoreTieTolerance = 1e-6;

// A catalog hit by position, so sorting moves two numbers and not whole ingredients. The position
// is valid only while the catalog stays as it was during the scan.
struct PickerCatalogMatch
{
    quint64 catalogIndex = 0;
    double score = 0.0;
};

// A stock hit with its own copy of the row, so sorting the hits leaves the workbench's rows in
// their order.
struct PickerInventoryMatch
{
    InventoryIngredientRow row;
    double score = 0.0;
};

// Better score first; near-equal scores keep ascending source keys.
template<typename Key>
bool pickerBefore(double scoreA, Key keyA, double scoreB, Key keyB)
{
    // Scores of 5.0000004 and 5.0 differ by 4e-7 and count as equal, so the smaller key goes
    // first; 5.1 against 5.0 is decided by the score. Without the tolerance, rounding noise in the
    // scores could reorder equally good matches.
    if (std::abs(scoreA - scoreB) > kScoreTieTolerance)
        return scoreA > scoreB;
    return keyA < keyB;
}

// Adds the load of the global thread pool and the counters of the advice jobs to an audit record,
// so a slow scan can be told from one that competed with background work. The counters are read
// relaxed: each is a snapshot of its own, and together they need not describe one instant.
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
    // While false, start() and lap() return before touching the timer, so the scan can call them
    // unconditionally.
    bool enabled = false;
    QElapsedTimer timer;
    qint64 mark = 0;
    // Sums in nanoseconds over all rows of one scan; ms() converts them for the audit.
    double qty = 0, catalog = 0, facet = 0, cacheKey = 0, cacheLookup = 0, haystackBuild = 0, pred = 0,
           score = 0, accept = 0;
    double scoreMaxNs = 0, cacheKeyMaxNs = 0, buildMaxNs = 0;

    // Called once per row: the clock and the mark restart together, so the work between two rows
    // is charged to no step.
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
        // Each lap is the difference to the previous mark: readings of 300 and then 450 ns add 300
        // to the first slot and 150 to the second. A step without its own lap would be charged to
        // the next one.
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

// The workbench is kept as a plain pointer and used without a null test, so it must be there and
// outlive the picker. The deferPrewarm function may be empty, which means the prewarm is never put
// off; that is why each use tests it before calling it.
RecipeIngredientPicker::RecipeIngredientPicker(const RecipeWorkbench *workbench, std::function<bool()> deferPrewarm,
                                               QObject *parent)
    : QObject(parent)
    , m_workbench(workbench)
    , m_deferPrewarm(std::move(deferPrewarm))
{
    setObjectName(QStringLiteral("recipesIngredientPicker"));
}

// Each of the three may be null: without a filter bar all ingredients are searched unfiltered,
// without a table filter() fills nothing, and without a label no empty state is shown. The event
// filter on the search field is what starts the first prewarm.
void RecipeIngredientPicker::setWidgets(IngredientPickerFilterBar *filterBar, QTableWidget *table, QLabel *emptyLabel)
{
    m_filterBar = filterBar;
    m_table = table;
    m_emptyLabel = emptyLabel;
    if (m_filterBar && m_filterBar->searchEdit())
        m_filterBar->searchEdit()->installEventFilter(this);
}

bool RecipeIngredientPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && !m_searchTextsWanted && m_filterBar
        && watched == m_filterBar->searchEdit()) {
        // Set even when the prewarm is put off just below: schedulePrewarm() ignores requests
        // until this flag is set, so a later request can then make up for it. It also makes this
        // branch run once only.
        m_searchTextsWanted = true;
        // No delay: the first key press follows the click that focused the field. A key
        // pressed before the last slice builds the texts the search still lacks itself.
        if (!m_deferPrewarm || !m_deferPrewarm())
            prewarmSearchTexts();
    }
    // The focus event is only observed and goes on to the search field as usual.
    return QObject::eventFilter(watched, event);
}

void RecipeIngredientPicker::dropSearchTexts()
{
    dropInventoryTexts();
    dropCatalogTexts();
}

// Besides the texts, this resets what would hide the change. The cursor goes back so that a
// running prewarm visits the rows again, and a count of -1 equals no real row count, so the next
// My Recipes search cannot be taken for a repeat. Clearing the query alone would not do, since an
// empty search would still compare equal.
void RecipeIngredientPicker::dropInventoryTexts()
{
    m_inventorySearchTexts.clear();
    m_prewarmRowCursor = 0;
    m_lastFill.query.clear();
    m_lastFill.inventoryCount = -1;
}

// The counterpart for the catalog: the count of -1 forces the next Recipe Lab search to refill. A
// running prewarm starts over with the catalog before it goes on with the rows.
void RecipeIngredientPicker::dropCatalogTexts()
{
    m_catalogSearchTexts.clear();
    m_prewarmCatalogCursor = 0;
    m_lastFill.query.clear();
    m_lastFill.catalogCount = -1;
}

// ---------------------------------------------------------------------------
// Search

QString RecipeIngredientPicker::viewKey() const
{
    if (!m_filterBar)
        return QStringLiteral("ALL");
    const int view = m_filterBar->viewFilter();
    // The bar's number is cast to the enum only inside the range from All to Hidden; a value
    // outside it reads as no view filter. A new view has to lie between these two, or it would be
    // treated as "ALL" here.
    if (view < int(CatalogViewFilter::All) || view > int(CatalogViewFilter::Hidden))
        return QStringLiteral("ALL");
    return catalogViewFilterKey(CatalogViewFilter(view));
}

void RecipeIngredientPicker::filter(const QString &query)
{
    filter(m_workbench->selection().workspace(), query);
}

// Repeats the search with the text now in the field. It goes through the same comparison as a
// typed search, so with nothing changed the table is left alone.
void RecipeIngredientPicker::searchAgain()
{
    filter(m_filterBar ? m_filterBar->searchText() : QString());
}

void RecipeIngredientPicker::filter(RecipeWorkspace workspace, const QString &query)
{
    // Cleared ahead of both early returns, so a repeated search or a missing table settles a
    // pending fill as well.
    m_fillPending = false;
    const int catalogCount = m_workbench->catalog() ? int(m_workbench->catalog()->size()) : 0;
    const int inventoryCount = int(m_workbench->inventoryRows().size());
    const int mode = int(workspace);
    GuiFreezeAuditScope scope(QStringLiteral("RecipesTab::filterInventory"),
                              {{QStringLiteral("queryLen"), int(query.size())},
                               {QStringLiteral("mode"), mode},
                               {QStringLiteral("inventoryRows"), inventoryCount},
                               {QStringLiteral("catalogRows"), catalogCount}});
    if (!m_table)
        return;

    // Two forms of the query travel on from here: the normalized one decides which entries match
    // and whether the search counts as repeated, the raw one is passed to the scoring.
    const QString q = IngredientSearch::normalizeSearchText(query);
    if (m_filterBar) {
        // m_criteria must be set before any fill, because the scans below read it as a member and
        // do not get it as a parameter.
        m_criteria = m_filterBar->filterState();
    } else {
        m_criteria = IngredientFilterCriteria();
        m_criteria.setViewMode(int(CatalogViewFilter::All));
    }
    const QString categoryKey = m_criteria.category.trimmed();
    const QString view = viewKey();

    // Only the count of the source being listed matters: a new stock row does not outdate a Recipe
    // Lab list. A change that keeps the count, such as a quantity going from 0 to 500, is not seen
    // here; it takes a new m_dataGeneration or dropped texts to force the refill.
    const bool sameSource = workspace == RecipeWorkspace::RecipeLab ? m_lastFill.catalogCount == catalogCount
                                                                        : m_lastFill.inventoryCount == inventoryCount;
    if (m_lastFill.mode == mode && m_lastFill.query == q && m_lastFill.categoryKey == categoryKey
        && m_lastFill.secondaryCategory == m_criteria.secondaryCategory
        && m_lastFill.tags == m_criteria.tags && m_lastFill.tagMatchMode == m_criteria.tagMatchMode
        && m_lastFill.viewKey == view && sameSource && m_lastFill.generation == m_dataGeneration) {
        GuiFreezeAudit::phase(QStringLiteral("filterInventory cache hit"), QStringLiteral("instant"),
                              {{QStringLiteral("cacheHit"), true}});
        // The rows stay, but the label, the note and the actions are set again from the state of
        // the last fill.
        updateEmptyState();
        return;
    }
    GuiFreezeAudit::phase(QStringLiteral("filterInventory cache miss"), QStringLiteral("instant"),
                          {{QStringLiteral("cacheHit"), false}});

    // Emptying and refilling would otherwise report selection changes and repaint for intermediate
    // states. The earlier blocking state is put back afterwards, so a caller that had blocked the
    // signals itself keeps them blocked.
    const bool wasBlocked = m_table->blockSignals(true);
    m_table->setUpdatesEnabled(false);
    {
        GuiFreezeAuditScope clear(QStringLiteral("filterInventory setRowCount(0)"));
        m_table->setRowCount(0);
    }
    // The results of the stock check belong to one search. They are reset here because
    // collectUnstockedMatches() runs only for some My Recipes searches; otherwise Recipe Lab or a
    // good match would show the previous search's names.
    m_shownWorkspace = workspace;
    m_unstockedIds.clear();
    m_unstockedNames.clear();
    m_unstockedUnits.clear();
    m_noStock = false;
    if (workspace == RecipeWorkspace::RecipeLab) {
        fillFromCatalog(q, query);
    } else {
        fillFromInventory(q, query);
        // An empty result must say why, and a best match that shares only a word of the search is no
        // answer either: the catalog may hold what the stock does not ("wheat glu": Wheat Gluten).
        if (m_table->rowCount() == 0 || partialBestMatch(q))
            collectUnstockedMatches(q, query);
    }
    m_table->setUpdatesEnabled(true);
    m_table->blockSignals(wasBlocked);

    // Recorded before updateEmptyState(), whose partial match note takes the query from
    // m_lastFill. In the other order the note would judge the new rows by the previous search.
    m_lastFill.mode = mode;
    m_lastFill.query = q;
    m_lastFill.categoryKey = categoryKey;
    m_lastFill.secondaryCategory = m_criteria.secondaryCategory;
    m_lastFill.tags = m_criteria.tags;
    m_lastFill.tagMatchMode = m_criteria.tagMatchMode;
    m_lastFill.viewKey = view;
    m_lastFill.catalogCount = catalogCount;
    m_lastFill.inventoryCount = inventoryCount;
    m_lastFill.generation = m_dataGeneration;
    updateEmptyState();
}

// Scans the catalog with m_criteria and the query and returns positions in display order: by score
// with a query, by localized name without one. It serves both the Recipe Lab list and the search
// for ingredients missing from stock, so both apply the same filters. A null or empty catalog
// gives an empty list.
QList<qsizetype> RecipeIngredientPicker::matchingCatalogIndices(const QString &normalizedQuery, const QString &rawQuery)
{
    QList<qsizetype> indices;
    if (!m_workbench->catalog() || m_workbench->catalog()->isEmpty())
        return indices;
    const QList<Ingredient> &catalog = *m_workbench->catalog();
    std::vector<PickerCatalogMatch> matches;
    // Search texts hold names of one language: the one the analyses are given.
    const DisplayLanguage searchLanguage = m_workbench->displayLanguage();
    matches.reserve(size_t(catalog.size()));
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        const Ingredient &ingredient = catalog.at(i);
        if (!m_criteria.matches(ingredient))
            continue;
        const QString key = IngredientSearch::ingredientCacheKey(ingredient, searchLanguage);
        // The lookup creates an empty entry when the key is new, and empty means "not built yet".
        // The reference is used within this pass only, since a later insertion into the cache may
        // move the entries.
        QString &haystack = m_catalogSearchTexts[key];
        if (haystack.isEmpty())
            haystack = IngredientSearch::searchTextForIngredient(ingredient, searchLanguage);
        if (!IngredientSearch::matchesQuery(haystack, normalizedQuery))
            continue;
        // Scoring is skipped without a query, as the name order below replaces the score.
        const double score = normalizedQuery.isEmpty()
                                 ? 0.0
                                 : IngredientSearch::relevanceForIngredient(ingredient, haystack, rawQuery, searchLanguage);
        matches.push_back({quint64(i), score});
    }
    if (!normalizedQuery.isEmpty()) {
        // The position decides between tied scores, so the same search lists its matches in the
        // same order each time.
        std::stable_sort(matches.begin(), matches.end(), [](const PickerCatalogMatch &a, const PickerCatalogMatch &b) {
            return pickerBefore(a.score, a.catalogIndex, b.score, b.catalogIndex);
        });
    } else {
        // Without a query the list is read as an index: by the names it shows, in the order of their
        // language. The catalog's own order follows the English names, which put "Säurekasein" among the A's.
        const QCollator collator = searchLanguage.nameCollator();
        // Each sort key is computed once and then compared many times, which is cheaper than
        // collating two names at each comparison. Equal names keep the catalog's order because the
        // sort is stable.
        std::vector<std::pair<QCollatorSortKey, quint64>> keyed;
        keyed.reserve(matches.size());
        for (const PickerCatalogMatch &match : matches)
            keyed.emplace_back(
                collator.sortKey(IngredientNameLocalizer::displayName(catalog.at(qsizetype(match.catalogIndex)), searchLanguage)),
                match.catalogIndex);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
        // Both vectors have one entry per match, so the sorted positions can overwrite the matches
        // in place.
        for (size_t i = 0; i < keyed.size(); ++i)
            matches[i] = {keyed[i].second, 0.0};
    }
    indices.reserve(qsizetype(matches.size()));
    for (const PickerCatalogMatch &match : matches)
        indices << qsizetype(match.catalogIndex);
    return indices;
}

// The table must be empty when this runs, as rows are appended in the order the scan returns. The
// cell shows only the localized name; identity travels in the item data.
void RecipeIngredientPicker::fillFromCatalog(const QString &normalizedQuery, const QString &rawQuery)
{
    const DisplayLanguage searchLanguage = m_workbench->displayLanguage();
    for (qsizetype index : matchingCatalogIndices(normalizedQuery, rawQuery)) {
        const Ingredient &ingredient = m_workbench->catalog()->at(index);
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        auto *item = new QTableWidgetItem(IngredientNameLocalizer::displayName(ingredient, searchLanguage));
        // The catalog position is what links the row back to its ingredient, and it holds only
        // until the catalog changes; the id is stored beside it. Stock rows carry the position
        // alone.
        item->setData(Qt::UserRole, int(index));
        item->setData(Qt::UserRole + 1, ingredient.id);
        // The table takes ownership of the item here.
        m_table->setItem(row, 0, item);
    }
}

// Finds the catalog ingredients that match the search but have no stock, into three parallel
// lists: entry i of each describes the same ingredient. Append to all three or to none, since
// unstockedChoices() reads them by one common index.
void RecipeIngredientPicker::collectUnstockedMatches(const QString &normalizedQuery, const QString &rawQuery)
{
    m_unstockedIds.clear();
    m_unstockedNames.clear();
    m_unstockedUnits.clear();
    const QList<InventoryIngredientRow> &rows = m_workbench->inventoryRows();
    // True for an inventory without rows too, as well as for one whose rows are all at 0. It is
    // set before the return for an empty query, because the empty state needs it even when nothing
    // was searched.
    m_noStock = std::none_of(rows.cbegin(), rows.cend(), [](const InventoryIngredientRow &row) { return row.quantity > 0.0; });
    // Without a query every catalog ingredient would "match": only the missing stock is worth saying then.
    if (normalizedQuery.isEmpty())
        return;
    // What is in stock is no news here: the search missed it in the stock for a reason
    // of its own (another name, a filter), and calling it "not in stock" is untrue.
    QSet<qsizetype> stocked;
    for (const InventoryIngredientRow &row : rows) {
        // Only a positive quantity counts, so an ingredient with a row at 0 g is still offered.
        // Rows with a negative index belong to no catalog ingredient and cannot rule one out.
        if (row.quantity > 0.0 && row.ingredientIndex >= 0)
            stocked.insert(row.ingredientIndex);
    }
    const DisplayLanguage language = m_workbench->displayLanguage();
    for (qsizetype index : matchingCatalogIndices(normalizedQuery, rawQuery)) {
        const Ingredient &ingredient = m_workbench->catalog()->at(index);
        // An ingredient with a blank id is left out, since the id is what a choice hands on to
        // identify it.
        if (ingredient.id.trimmed().isEmpty() || stocked.contains(index))
            continue;
        m_unstockedIds << ingredient.id.trimmed();
        m_unstockedNames << IngredientNameLocalizer::displayName(ingredient, language);
        m_unstockedUnits << ingredient.unit;
    }
}

QList<StockChoice> RecipeIngredientPicker::unstockedChoices() const
{
    QList<StockChoice> choices;
    for (qsizetype i = 0; i < m_unstockedIds.size(); ++i)
        choices.append({m_unstockedIds.at(i), m_unstockedNames.at(i), m_unstockedUnits.at(i)});
    return choices;
}

// Lists the stock rows that pass, in order, the quantity, the filters and the query. The cheap
// tests come first, so no search text is built or scored for a row that is out anyway. Without a
// query the rows keep the inventory's order. The timing and counting around the steps feeds the
// audit and does not affect the result.
void RecipeIngredientPicker::fillFromInventory(const QString &normalizedQuery, const QString &rawQuery)
{
    // Search texts hold names of one language: the one the analyses are given.
    const DisplayLanguage searchLanguage = m_workbench->displayLanguage();
    const int catalogCount = m_workbench->catalog() ? int(m_workbench->catalog()->size()) : 0;
    const int inventoryCount = int(m_workbench->inventoryRows().size());
    const bool audit = GuiFreezeAudit::isEnabled();
    // The row, counted from 1, at which the pool is sampled a second time: 7 rows give 3, and a
    // single row gives 1 where the plain half would be 0 and never be reached.
    const int midpointRow = std::max(1, inventoryCount / 2);

    QJsonObject poolFields{{QStringLiteral("sourceRows"), inventoryCount},
                           {QStringLiteral("queryLen"), int(normalizedQuery.size())},
                           {QStringLiteral("categoryId"), m_criteria.category.trimmed()},
                           {QStringLiteral("userViewId"), viewKey()},
                           {QStringLiteral("excludeHidden"), m_criteria.excludeHidden}};
    if (audit)
        appendThreadPoolDiagnostics(poolFields);
    GuiFreezeAudit::phase(QStringLiteral("filterInventory iteration pool"), QStringLiteral("instant"), poolFields);
    GuiFreezeAuditScope iteration(QStringLiteral("filterInventory source iteration"));

    // Rows without a catalog ingredient have nothing to test a category, tag or view flag on:
    // they pass only filters that ask for none of those that would exclude them.
    const bool unindexedRowsPass = !m_criteria.hasCategoryFilter() && !m_criteria.favouritesOnly
                                   && !m_criteria.recentOnly && !m_criteria.myIngredientsOnly;

    ScanTimings t;
    t.enabled = audit;
    int sourceRows = 0, rejectedQty = 0, rejectedFacet = 0, rejectedPred = 0, catalogIndexed = 0;
    int haystackHit = 0, haystackMiss = 0, predPass = 0, scoreCalls = 0;

    std::vector<PickerInventoryMatch> matches;
    matches.reserve(size_t(inventoryCount));
    for (const InventoryIngredientRow &row : std::as_const(m_workbench->inventoryRows())) {
        ++sourceRows;
        if (audit && sourceRows == midpointRow) {
            QJsonObject fields{{QStringLiteral("row"), sourceRows}};
            appendThreadPoolDiagnostics(fields);
            GuiFreezeAudit::phase(QStringLiteral("filterInventory iteration pool"), QStringLiteral("instant"),
                                  fields);
        }
        t.start();
        // Rows at zero or below are what My Recipes does not list; collectUnstockedMatches() may
        // still name their ingredients.
        if (row.quantity <= 0.0) {
            t.lap(t.qty);
            ++rejectedQty;
            continue;
        }
        t.lap(t.qty);

        const Ingredient *ingredient = nullptr;
        // An index outside the catalog is treated like a missing one: the row stays in the
        // running, without an ingredient to test filters on.
        if (row.ingredientIndex >= 0 && row.ingredientIndex < catalogCount) {
            ingredient = &m_workbench->catalog()->at(row.ingredientIndex);
            ++catalogIndexed;
        }
        t.lap(t.catalog);

        const bool facetPass = ingredient ? m_criteria.matches(*ingredient) : unindexedRowsPass;
        t.lap(t.facet);
        if (!facetPass) {
            ++rejectedFacet;
            continue;
        }

        const QString key = IngredientSearch::inventoryRowCacheKey(row, searchLanguage);
        t.cacheKeyMaxNs = std::max(t.cacheKeyMaxNs, t.lap(t.cacheKey));
        QString &haystack = m_inventorySearchTexts[key];
        t.lap(t.cacheLookup);
        // An empty text means the entry was created by the lookup just above, so the prewarm had
        // not reached this row or its texts were dropped.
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
            // Given the text already prepared above, so scoring does not have to build it a second
            // time.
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
        GuiFreezeAudit::phase(QStringLiteral("filterInventory iteration breakdown"), QStringLiteral("instant"),
                              breakdown);
    }

    if (!normalizedQuery.isEmpty()) {
        GuiFreezeAuditScope sort(QStringLiteral("filterInventory sort matches"));
        // Ties go by catalog index. Rows sharing an index, such as several without an ingredient,
        // keep the inventory's order because the sort is stable.
        std::stable_sort(matches.begin(), matches.end(),
                         [](const PickerInventoryMatch &a, const PickerInventoryMatch &b) {
                             return pickerBefore(a.score, qint32(a.row.ingredientIndex), b.score,
                                                 qint32(b.row.ingredientIndex));
                         });
    }

    {
        GuiFreezeAuditScope fill(QStringLiteral("filterInventory table item creation"),
                                 {{QStringLiteral("matchCount"), int(matches.size())},
                                  {QStringLiteral("sortingEnabled"), m_table->isSortingEnabled()}});
        QElapsedTimer fillTimer;
        double insertNs = 0, itemNs = 0, setNs = 0;
        if (audit)
            fillTimer.start();
        for (const PickerInventoryMatch &match : matches) {
            // Declared inside the loop, so each row measures from its own start; the lambda moves
            // the mark on after each step, as ScanTimings does for the scan.
            qint64 mark = audit ? fillTimer.nsecsElapsed() : 0;
            const auto lapNs = [&](double &slot) {
                if (!audit)
                    return;
                const qint64 now = fillTimer.nsecsElapsed();
                slot += double(now - mark);
                mark = now;
            };
            const int tableRow = m_table->rowCount();
            m_table->insertRow(tableRow);
            lapNs(insertNs);
            // The name is looked up by the row's id or, for a row without one, by a key derived
            // from the row; the row's own name is passed along with it.
            const QString key = match.row.id.isEmpty() ? ingredientLookupKey(match.row) : match.row.id;
            auto *item = new QTableWidgetItem(
                IngredientNameLocalizer::displayNameForMode(key, match.row.name, IngredientNameMode::Automatic,
                                                            searchLanguage));
            // May be negative or beyond the catalog for a row without a catalog ingredient, so a
            // reader has to check the range before using it.
            item->setData(Qt::UserRole, match.row.ingredientIndex);
            lapNs(itemNs);
            m_table->setItem(tableRow, 0, item);
            lapNs(setNs);
        }
        fill.insert(QStringLiteral("finalRows"), m_table->rowCount());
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

// Decides what stands in the table's place, from the rows, m_shownWorkspace, m_noStock and the
// unstocked lists. It must therefore run after these are set for the current search. The partial
// match note is refreshed in every case, so a note from an earlier search does not linger.
void RecipeIngredientPicker::updateEmptyState()
{
    if (!m_table || !m_emptyLabel)
        return;
    // An empty table would push the explanation to the bottom of a blank pane:
    // the label takes the table's place until there are rows again.
    const bool hasRows = m_table->rowCount() > 0;
    // With a stretch factor the label fills the space the hidden table leaves. This applies only
    // when the parent has a box layout.
    if (auto *box = qobject_cast<QBoxLayout *>(m_emptyLabel->parentWidget()->layout()))
        box->setStretchFactor(m_emptyLabel, 1);
    m_table->setVisible(hasRows);
    showPartialMatchNote();
    const bool myRecipes = m_shownWorkspace == RecipeWorkspace::MyRecipes;
    if (hasRows) {
        m_emptyLabel->hide();
        // Beside a best match that shares only a word of the search, the catalog's matches are offered
        // as after an empty search: the note names them, and "Add to Inventory…" stocks one.
        if (m_emptyActions)
            m_emptyActions->setVisible(myRecipes && !m_unstockedIds.isEmpty());
        return;
    }
    // My Recipes lists stock only; when the catalog has what the search asked for, or there is no
    // stock at all, the state names that and offers the two ways on instead of "try another term".
    const bool offersWaysOn = myRecipes && (m_noStock || !m_unstockedIds.isEmpty());
    if (m_emptyActions)
        m_emptyActions->setVisible(offersWaysOn);
    if (offersWaysOn) {
        // Up to three lines are put together: the reason, the matching catalog names if the search
        // found some, and the ways on. With no stock and no query the middle line is missing.
        QString text = m_noStock ? RecipeIngredientPicker::tr("Your inventory has no stock yet.")
                                 : RecipeIngredientPicker::tr("No ingredient in stock matches.");
        if (!m_unstockedNames.isEmpty())
            text += QLatin1Char('\n') + unstockedMatchesSentence();
        text += QLatin1Char('\n')
                + RecipeIngredientPicker::tr(
                                              "My Recipes offers what your inventory holds. Enter a stock quantity in "
                                              "the inventory, or design the recipe in Recipe Lab from the whole catalog.");
        m_emptyLabel->setText(text);
        m_emptyLabel->show();
        return;
    }
    // Reached in Recipe Lab, and in My Recipes when there is stock but the catalog has no
    // unstocked match either. The view filter then picks the title, so the user sees which filter
    // may be hiding ingredients.
    QString title = RecipeIngredientPicker::tr("No matching ingredients");
    switch (m_filterBar ? CatalogViewFilter(m_filterBar->viewFilter()) : CatalogViewFilter::All) {
    case CatalogViewFilter::MyIngredients:
        title = RecipeIngredientPicker::tr("No matching ingredients in My Ingredients");
        break;
    case CatalogViewFilter::Favourites:
        title = RecipeIngredientPicker::tr("No matching favourite ingredients");
        break;
    case CatalogViewFilter::Recent:
        title = RecipeIngredientPicker::tr("No matching recently used ingredients");
        break;
    default:
        break;
    }
    m_emptyLabel->setText(title + QLatin1Char('\n')
                          + RecipeIngredientPicker::tr(
                                                        "Try another search term or clear the active filters."));
    m_emptyLabel->show();
}

QString RecipeIngredientPicker::unstockedMatchesSentence() const
{
    // A handful of names is enough to recognise the search; the count says how many more.
    constexpr int kNamesShown = 5;
    // With 7 names this gives the first five followed by ", …", while the count in the sentence
    // still says 7. With five or fewer all are named and nothing is appended.
    QString names = m_unstockedNames.mid(0, kNamesShown).join(QStringLiteral(", "));
    if (m_unstockedNames.size() > kNamesShown)
        names += QStringLiteral(", \u2026");
    QString text = RecipeIngredientPicker::tr(
                                               "%n catalog ingredient(s) match but are not in stock or at 0 g: %1.",
                                               nullptr, int(m_unstockedNames.size()))
                       .arg(names);
    // An ellipsis closing the sentence takes the full stop into itself.
    text.replace(QStringLiteral("\u2026."), QStringLiteral("\u2026"));
    return text;
}

// Returns the best row when its name alone does not satisfy the query, and null when it does, when
// there is no row or when there is no query. A non-null result thus means "weak match", not "match
// found".
const QTableWidgetItem *RecipeIngredientPicker::partialBestMatch(const QString &query) const
{
    if (!m_table || query.isEmpty())
        return nullptr;
    // The first row shown is the one Enter in the search adds.
    const QTableWidgetItem *best = nullptr;
    for (int row = 0; row < m_table->rowCount() && !best; ++row) {
        if (!m_table->isRowHidden(row))
            best = m_table->item(row, 0);
    }
    // The name is read with the matching the list itself was filtered with, so a word begun
    // ("glu") counts as in "Gluten" here exactly as it does there.
    return best && !IngredientSearch::matchesQuery(best->text(), query) ? best : nullptr;
}

void RecipeIngredientPicker::showPartialMatchNote()
{
    if (!m_partialMatchNote)
        return;
    const QString query = m_lastFill.query;
    const QTableWidgetItem *best = partialBestMatch(query);
    if (!best) {
        m_partialMatchNote->hide();
        return;
    }
    // Each word is tried on its own to say what the name does share. For "wheat glu" with "Wheat
    // Germ" on top, "wheat" is kept and "glu" is not; with no word kept, the match came from other
    // parts of the search text, and the first wording is used.
    QStringList shared;
    for (const QString &word : IngredientSearch::queryTokens(query)) {
        if (IngredientSearch::matchesQuery(best->text(), word))
            shared << word;
    }
    // The values go into the text in a single arg() call, so a "%2" typed into the search is shown
    // as it is and not replaced by the name.
    const QString text =
        shared.isEmpty()
            ? RecipeIngredientPicker::tr("No name here holds \u201c%1\u201d. The best match, %2, is "
                                                        "found by its description; Enter adds it.")
                  .arg(query, best->text())
            : RecipeIngredientPicker::tr("No name here holds \u201c%1\u201d. The best match, %2, "
                                                        "shares only \u201c%3\u201d; Enter adds it.")
                  .arg(query, best->text(), shared.join(QLatin1Char(' ')));
    m_partialMatchNote->setText(m_unstockedNames.isEmpty() ? text : text + QLatin1Char('\n') + unstockedMatchesSentence());
    m_partialMatchNote->show();
}

// Starts a run over both sources from the beginning. While a run is going, a second call does
// nothing: two chains of slices would advance the same cursors. Texts dropped meanwhile need no
// new run, as dropping moves the cursors back for the current one.
void RecipeIngredientPicker::prewarmSearchTexts()
{
    if (m_prewarmRunning)
        return;
    m_prewarmRunning = true;
    m_prewarmCatalogCursor = 0;
    m_prewarmRowCursor = 0;
    prewarmSlice();
}

// Does one bounded piece of the prewarm and queues itself again until both cursors have reached
// their ends. The progress lives in the cursors, and the catalog and rows are fetched anew each
// time, because they may change between two slices.
void RecipeIngredientPicker::prewarmSlice()
{
    // Start-up began to fill the stores again: the refresh after it asks anew.
    if (m_deferPrewarm && m_deferPrewarm()) {
        // The flag must fall here as well, or no later call could start a run again.
        m_prewarmRunning = false;
        return;
    }
    // Search texts hold names of one language: the one the analyses are given. A
    // language or catalog change between slices drops the texts and moves the
    // cursors back, so no slice mixes two languages into one run.
    const DisplayLanguage searchLanguage = m_workbench->displayLanguage();
    QElapsedTimer timer;
    timer.start();
    int built = 0;
    const auto sliceFull = [&] { return built >= kPrewarmSliceTexts || timer.nsecsElapsed() >= kPrewarmSliceNs; };
    const QList<Ingredient> *catalog = m_workbench->catalog();
    const qsizetype catalogSize = catalog ? catalog->size() : 0;
    while (m_prewarmCatalogCursor < catalogSize && !sliceFull()) {
        const Ingredient &ingredient = catalog->at(m_prewarmCatalogCursor++);
        const QString key = IngredientSearch::ingredientCacheKey(ingredient, searchLanguage);
        // Texts already present move the cursor on without counting towards the 32, so only the
        // time limit bounds a slice that finds everything built.
        if (!m_catalogSearchTexts.contains(key)) {
            m_catalogSearchTexts.insert(key, IngredientSearch::searchTextForIngredient(ingredient, searchLanguage));
            ++built;
        }
    }
    const QList<InventoryIngredientRow> &rows = m_workbench->inventoryRows();
    // The rows wait for the catalog to be finished and share its allowance: if the catalog's last
    // 10 texts were built in this slice, at most 22 row texts follow.
    while (m_prewarmCatalogCursor >= catalogSize && m_prewarmRowCursor < rows.size() && !sliceFull()) {
        const InventoryIngredientRow &row = rows.at(m_prewarmRowCursor++);
        const QString key = IngredientSearch::inventoryRowCacheKey(row, searchLanguage);
        if (!m_inventorySearchTexts.contains(key)) {
            m_inventorySearchTexts.insert(key, IngredientSearch::searchTextForInventoryRow(row, searchLanguage));
            ++built;
        }
    }
    if (m_prewarmCatalogCursor < catalogSize || m_prewarmRowCursor < rows.size()) {
        // A delay of 0 returns to the event loop first, so waiting input is handled between
        // slices. With the picker as context, a queued slice is dropped if the picker is
        // destroyed.
        QTimer::singleShot(0, this, &RecipeIngredientPicker::prewarmSlice);
        return;
    }
    m_prewarmRunning = false;
    qCDebug(lcUiSearch).noquote().nospace()
        << "[SEARCH_PERF_PREWARM_RECIPES] catalogCount=" << catalogSize << " inventoryCount=" << rows.size()
        << " catalogCacheSize=" << m_catalogSearchTexts.size()
        << " inventoryCacheSize=" << m_inventorySearchTexts.size();
}

void RecipeIngredientPicker::schedulePrewarm()
{
    // Not while start-up fills the stores: the window would wait for it. The refresh
    // after start-up asks again once the window is shown. A request from the filling
    // itself is dropped, or its timer would build the texts behind the splash.
    if (!m_searchTextsWanted || m_prewarmPending || (m_deferPrewarm && m_deferPrewarm()))
        return;
    m_prewarmPending = true;
    QTimer::singleShot(kPrewarmDelayMs, this, [this] {
        // Cleared before the prewarm is considered, so requests made from now on can start a new
        // wait. Whether to defer is asked again because start-up may have begun filling in the 250
        // ms since the request.
        m_prewarmPending = false;
        if (!m_deferPrewarm || !m_deferPrewarm())
            prewarmSearchTexts();
    });
}

// Keeps one set of search text, category, tags and view for each workspace, replacing the earlier
// one as a whole. It has to be called before the bar is changed for the other workspace, as it
// reads what the bar shows now.
void RecipeIngredientPicker::saveFilterState(RecipeWorkspace workspace)
{
    if (!m_filterBar)
        return;
    PickerFilterState state;
    m_filterBar->readFilterState(&state.searchText, &state.primaryCategory, &state.secondaryCategory,
                                     &state.viewKey, &state.tags, &state.tagMatchMode);
    (workspace == RecipeWorkspace::RecipeLab ? m_labState : m_myRecipesState) = state;
}

void RecipeIngredientPicker::restoreFilterState(RecipeWorkspace workspace)
{
    if (!m_filterBar)
        return;
    // A workspace never saved before yields the default state.
    const PickerFilterState &state =
        workspace == RecipeWorkspace::RecipeLab ? m_labState : m_myRecipesState;
    m_filterBar->setFilterState(state.searchText, state.primaryCategory, state.secondaryCategory, state.viewKey,
                                    state.tags, state.tagMatchMode);
    // The criteria are read back from the bar, so they match what it made of the restored values.
    // The table is not filled by this method itself; the rows follow with the next filter().
    m_criteria = m_filterBar->filterState();
    m_lastFill.categoryKey = state.primaryCategory.trimmed();
    m_lastFill.viewKey = state.viewKey.trimmed();
    m_lastFill.query.clear();
}
