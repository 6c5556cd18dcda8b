/*
 * Serves the production log tabs from the session's records and batch history, and passes exports,
 * label branding and edited observations on to the services that write them. The log table and its
 * filter lists are costly enough to be made ahead on a pool thread and then cached. The cache
 * holds shares of the session's lists: views() uses it only while those are still the same lists,
 * and dropViews has to release it before they are changed. Everything else is computed from the
 * session at each call.
 */
#include "workbench/production/ProductionWorkbench.h"

#include "production/LotCertificate.h"

#include "platform/ManagedFileService.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityStoredReport.h"
#include "production/ProductionFeedback.h"
#include "production/ProductionLogExport.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "storage/ProductionKnowledgeEvidence.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QUuid>

namespace {

// Gives the texts below the "ProductionWorkbench" translation context. Translations are looked up
// by that name, so changing it would leave these texts untranslated.
struct LogWorkbenchText
{
    Q_DECLARE_TR_FUNCTIONS(ProductionWorkbench)
};

} // namespace

ProductionWorkbench::ProductionWorkbench(AppSession *session, BatchInventory *inventory, QObject *parent)
    : QObject(parent), m_session(session), m_inventory(inventory)
{
    // Before the tabs hear of a change: their refresh makes the views of the new lists.
    connect(m_session, &AppSession::productionLogChanged, this, &ProductionWorkbench::dropViews);
    // Qt calls the slots of a signal in the order they were connected, so the dropViews
    // connections have to stay above those that forward to the tabs.
    connect(m_session, &AppSession::batchHistoryChanged, this, &ProductionWorkbench::dropViews);
    // Before the commit appends: the views' copies, and the tab's table made from them, would
    // make it copy both lists.
    connect(m_session, &AppSession::productionStoresAboutToChange, this, [this] {
        // The workbench releases its own copies first and then asks the listeners to release
        // theirs; a single remaining share is enough to make the append copy a whole list.
        dropViews();
        emit recordsAboutToChange();
    });
    // Connecting reads nothing: the stores stay unread until a tab asks.
    connect(m_session, &AppSession::productionLogChanged, this, &ProductionWorkbench::recordsChanged);
    connect(m_session, &AppSession::inventoryChanged, this, &ProductionWorkbench::stockChanged);
    // The log's first showing needs its table and filter lists: made once the stores are read.
    connect(m_session, &AppSession::productionStoresRead, this, &ProductionWorkbench::prepareViews);
    // If the stores were read before this object existed, the signal above has already passed, so
    // the work is started directly.
    if (m_session->productionStoresLoaded())
        prepareViews();
}

ProductionWorkbench::~ProductionWorkbench()
{
    // The job holds copies of the lists, never this workbench: it may finish on its own.
    m_viewsAhead.waitForFinished();
}

// Uses its arguments and no member, which lets it run on a pool thread as well as directly from
// views(). The lists are stored beside the results so that views() can later tell what they were
// made from.
ProductionWorkbench::LogViews ProductionWorkbench::makeViews(QList<ProductionRecord> log, QList<BatchRecord> history)
{
    ProductionLogView::Table table(log, history);
    ProductionLogView::FilterOptions options = ProductionLogView::filterOptions(log);
    // The lists are moved only here, after the table and the options have been read from them;
    // moving them earlier would leave both to be built from emptied lists.
    return {std::move(log), std::move(history), std::move(table), std::move(options)};
}

void ProductionWorkbench::prepareViews()
{
    // One job at a time. A running job may have older lists, which does no harm because views()
    // compares them before using the result.
    if (m_viewsAhead.isValid() && !m_viewsAhead.isFinished())
        return;
    // Loaded: asking reads nothing. The copies share the session's lists, which stay as they are for the job.
    m_viewsAhead = QtConcurrent::run(QThreadPool::globalInstance(), &ProductionWorkbench::makeViews,
                                     m_session->productionRecords(), m_session->batchHistory());
}

// Blocks until a running job ends, because the job holds shares of the lists too. Resetting the
// future matters as much as resetting the cache: a finished future keeps its result, and with it
// those shares. With no job started the wait returns at once.
void ProductionWorkbench::dropViews()
{
    m_viewsAhead.waitForFinished();
    m_viewsAhead = {};
    m_views.reset();
}

// Returns the cached views, the ones made ahead or newly built ones, in that order of preference.
// The reference points into m_views and is good only until the next dropViews or rebuild, so
// callers copy what they need.
const ProductionWorkbench::LogViews &ProductionWorkbench::views() const
{
    const QList<ProductionRecord> &log = m_session->productionRecords();
    const QList<BatchRecord> &history = m_session->batchHistory();
    // Compares the storage, not the records, so the test is quick however long the log is. It
    // works because the cache keeps its own share: changing the session's list then detaches it
    // into new storage, and the two no longer match.
    const auto madeFrom = [&log, &history](const LogViews &views) {
        return views.log.isSharedWith(log) && views.log.size() == log.size() && views.history.isSharedWith(history)
               && views.history.size() == history.size();
    };
    if ((!m_views || !madeFrom(*m_views)) && m_viewsAhead.isValid()) {
        // Waits if the job is still running, which takes no longer than what is left of the work.
        LogViews ahead = m_viewsAhead.result();
        // The future is cleared whether or not its result fits, so each job is used at most once
        // and keeps no share of the lists alive.
        m_viewsAhead = {};
        if (madeFrom(ahead))
            m_views = std::move(ahead);
    }
    // Reached with no usable result from the job; the views are then built on the calling thread.
    if (!m_views || !madeFrom(*m_views))
        m_views = makeViews(log, history);
    return *m_views;
}

const QList<ProductionRecord> &ProductionWorkbench::records() const
{
    return m_session->productionRecords();
}

ProductionLogView::Table ProductionWorkbench::table() const
{
    return views().table;
}

ProductionLogView::FilterOptions ProductionWorkbench::filterOptions() const
{
    return views().options;
}

QSet<QString> ProductionWorkbench::passingBatchIds(const ProductionLogView::Filter &filter) const
{
    // A set, so batches are looked up by id without regard to order; filteredRecords is the
    // counterpart that returns the records themselves.
    QSet<QString> passing;
    for (const ProductionRecord &r : records()) {
        if (ProductionLogView::passes(r, filter))
            passing.insert(r.batchId);
    }
    return passing;
}

QList<ProductionRecord> ProductionWorkbench::filteredRecords(const ProductionLogView::Filter &filter) const
{
    return ProductionLogView::filteredRecords(records(), filter);
}

// The pointer leads into the session's own list and must not be kept across a change of the log.
// Only the id asked for is trimmed, the stored ones are compared as they are. The first match
// wins, and an unknown id gives null.
const ProductionRecord *ProductionWorkbench::record(const QString &batchId) const
{
    const QString id = batchId.trimmed();
    for (const ProductionRecord &r : records()) {
        if (r.batchId == id)
            return &r;
    }
    return nullptr;
}

// Unlike record(), this returns a copy, which stays valid when the history changes; an unknown id
// gives an empty optional.
std::optional<BatchRecord> ProductionWorkbench::batch(const QString &batchId) const
{
    return findBatchById(m_session->batchHistory(), batchId.trimmed());
}

// A record without stored evidence yields a default snapshot instead of an error. Callers have to
// test whether it is usable, as runDetail does; the explainability report below works the same
// way.
FunctionalSystemSnapshot ProductionWorkbench::frozenFunctionalSystems(const ProductionRecord &record) const
{
    if (!record.frozen.hasFunctionalSystems)
        return FunctionalSystemSnapshot();
    return ProductionKnowledgeEvidence::functionalSystems(record.frozen);
}

RecipeExplainabilityReport ProductionWorkbench::frozenExplainabilityReport(const ProductionRecord &record) const
{
    if (!record.frozen.hasExplainabilityReport)
        return RecipeExplainabilityReport();
    return ProductionKnowledgeEvidence::explainabilityReport(record.frozen);
}

// Distinguishes three cases: no row selected, a row without a production record, and a row with
// one. The first asks for a selection, the second says that data was not recorded or stored, and
// the third shows the evidence.
ProductionRunDetail ProductionWorkbench::runDetail(const ProductionRecord *record, bool hasRow) const
{
    ProductionRunDetail detail;
    if (!hasRow)
        detail.eggText = LogWorkbenchText::tr("Select a production run to view egg-system details.");
    else
        detail.eggText =
            record ? ProductionLogView::eggSystemDetail(*record, m_session->batchHistory())
                   : LogWorkbenchText::tr("Not recorded");
    detail.hookbait = ProductionLogView::hookbaitDetail(hasRow ? record : nullptr);
    // Without lot lines the text stays empty, heading included. Two lots give three lines: the
    // heading and one line for each.
    if (const QStringList lots = record ? rawMaterialLotLines(*record) : QStringList(); !lots.isEmpty())
        detail.lotsText = LogWorkbenchText::tr("Raw material lots") + QLatin1Char('\n') + lots.join(QLatin1Char('\n'));
    // Has to follow the hookbaitDetail call, whose answer for a null record it replaces: here a
    // run is selected, only its data is absent.
    if (hasRow && !record)
        detail.hookbait.text = LogWorkbenchText::tr("Historical hookbait data unavailable");
    if (record) {
        detail.feedbackIsRichText = true;
        detail.feedbackText = productionFeedbackEvidenceHtmlForRecord(*record);
    } else {
        detail.feedbackText =
            LogWorkbenchText::tr("Select a production run to view observed production feedback.");
    }
    const FunctionalSystemSnapshot systems = record ? frozenFunctionalSystems(*record) : FunctionalSystemSnapshot();
    // Stored evidence that turns out not to be usable counts as not stored, so the pane shows that
    // text and not an empty report.
    detail.hasFrozenFunctionalSystems = record && FunctionalSystemSnapshot::isUsable(systems);
    const RecipeExplainabilityReport report =
        record ? frozenExplainabilityReport(*record) : RecipeExplainabilityReport();
    detail.hasFrozenExplainabilityReport = record && report.isUsable();
    // Without a selection the two evidence panes ask for one, as the other three do.
    if (!hasRow) {
        detail.functionalSystemsText =
            LogWorkbenchText::tr("Select a production run to view its functional systems evidence.");
        detail.explainabilityText =
            LogWorkbenchText::tr("Select a production run to view its recipe explainability report.");
        return detail;
    }
    detail.functionalSystemsText = detail.hasFrozenFunctionalSystems
                                       ? FunctionalSystemSnapshot::evidenceText(systems, true)
                                       : FunctionalSystemSnapshot::notStoredText();
    detail.explainabilityText = detail.hasFrozenExplainabilityReport
                                    ? RecipeExplainability::frozenReportText(report, true)
                                    : RecipeExplainability::reportNotStoredText();
    return detail;
}

double ProductionWorkbench::eggLiquidMl() const
{
    return m_session->settings().eggLiquidMl;
}

// Gives one row per inventory item, in inventory order, without merging items that share a
// supplier.
QList<InventorySupplierRow> ProductionWorkbench::supplierRows() const
{
    QList<InventorySupplierRow> rows;
    const QList<Ingredient> &catalog = m_session->catalog();
    for (const InventoryItem &item : m_session->inventoryItems()) {
        InventorySupplierRow row;
        row.ingredientIndex = item.ingredientIndex;
        // The index may point outside the catalog. With 40 ingredients, -1 and 40 both leave the
        // name empty, but the row is kept so that its supplier still appears.
        if (item.ingredientIndex >= 0 && item.ingredientIndex < catalog.size())
            row.ingredientName = catalog.at(item.ingredientIndex).name;
        row.supplier = item.supplier;
        row.supplierWebsite = item.supplierWebsite;
        rows.append(row);
    }
    return rows;
}

LabelBrandingStore ProductionWorkbench::labelBrandingStore() const
{
    // The branding lives in the platform settings store; the editor's changes go
    // through the session's writer like every other platform setting.
    LabelBrandingStore store;
    PersistenceManager *persistence = m_session->persistenceManager();
    // The closure keeps the bare pointer, so the returned store must not be written to after the
    // session's persistence manager is gone.
    store.write = [persistence](const QVariantMap &changes) {
        persistence->writePlatformSettings(changes);
        // The next label export reads the store afresh: the change must have landed.
        persistence->waitForPendingWrites();
    };
    return store;
}

// The caller chooses the records, for example a filtered set, while the batch history passed along
// is the session's complete one. The workbook export does the same.
OperationStatus ProductionWorkbench::exportCsv(const QString &path, const QList<ProductionRecord> &records) const
{
    return ManagedFileService::writeFileAtomically(path, productionLogCsv(records, m_session->batchHistory()));
}

OperationStatus ProductionWorkbench::exportWorkbook(const QString &path, const QList<ProductionRecord> &records) const
{
    return writeProductionLogWorkbook(path, records, m_session->batchHistory());
}

ProductionActionResult ProductionWorkbench::saveObservations(const QString &batchId,
                                                             const ProductionProcessObservations &observations,
                                                             bool hasObservations)
{
    // Without an inventory nothing is saved and the caller gets a default result, since the
    // service needs a real inventory to work on.
    if (!m_inventory)
        return {};
    ProductionService service(*m_inventory, *m_session);
    // Every save is its own inventory request: re-entered usages move stock again.
    return service.saveObservations(batchId, observations, hasObservations,
                                    QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// The language is read from the settings at each call, so a changed language shows the next time
// the title is asked for.
QString ProductionWorkbench::monthTitle(const QDate &monthStart) const
{
    return ProductionOverview::monthTitle(monthStart, m_session->settings().language);
}

OverviewMonthView ProductionWorkbench::overviewMonth(const QDate &monthStart) const
{
    // Computed once and used for the banner, the actions and the cards, so the three cannot
    // contradict each other. The log goes in unfiltered, and the stock is the present one even
    // when a past month is shown.
    const OverviewMonthMetrics metrics =
        ProductionOverview::computeMonthMetrics(records(), m_session->inventoryItems(), monthStart);
    OverviewMonthView view;
    view.monthTitle = monthTitle(monthStart);
    view.banner = ProductionOverview::bannerText(metrics);
    view.actions = ProductionOverview::buildRecommendedActions(metrics);
    const AppSettings &settings = m_session->settings();
    view.cards = ProductionOverview::cardTexts(metrics, settings.currency, settings.precision);
    return view;
}
