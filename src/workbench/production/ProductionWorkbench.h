#pragma once

#include "analysis/knowledge/FunctionalSystemSnapshot.h"
#include "analysis/results/RecipeExplainabilityReport.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionProcessObservations.h"
#include "core/production/ProductionRecord.h"
#include "platform/OperationStatus.h"
#include "production/LabelBranding.h"
#include "production/ObservationPrefill.h"
#include "production/ProductionLogView.h"
#include "production/ProductionOverview.h"
#include "production/ProductionService.h"

#include <QDate>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class AppSession;
class BatchInventory;

/** The detail panels of the production log's current run. */
struct ProductionRunDetail
{
    QString eggText;
    ProductionLogView::HookbaitDetail hookbait;
    QString feedbackText;
    /** The feedback is rich text (the run's evidence), else plain (a request to pick a run). */
    bool feedbackIsRichText = false;
    QString functionalSystemsText;
    QString explainabilityText;
    /** The run froze usable evidence of its kind: the button that opens it is enabled. */
    bool hasFrozenFunctionalSystems = false;
    bool hasFrozenExplainabilityReport = false;
    /** The raw-material lots the run drew on ("Raw material lots" and one line per ingredient); empty without lots. */
    QString lotsText;
};

/** The dashboard of one calendar month: its title, banner, recommended actions and card texts. */
struct OverviewMonthView
{
    QString monthTitle;
    QString banner;
    QList<RecommendedAction> actions;
    OverviewCards cards;
};

/**
 * The producer of the production log tab and the overview tab, without
 * widgets: it reads the session's production log, batch history, stock and
 * settings, computes what the two tabs show and takes their commands (the
 * observation save, the exports). It keeps no copy of a store: every answer
 * is read from the session when it is asked, and nothing is read when it is
 * built. GUI thread only.
 */
class ProductionWorkbench : public QObject
{
    Q_OBJECT
public:
    /** Works on `session` and `inventory` (neither owned; both outlive the workbench; `inventory` may be null). */
    ProductionWorkbench(AppSession *session, BatchInventory *inventory, QObject *parent = nullptr);
    ~ProductionWorkbench() override;

    // ---------------------------------------------------------------------
    // The production log

    /** Every production run in log order (the session's list, read on first use). */
    const QList<ProductionRecord> &records() const;
    /** The table of every run, newest first, over the session's log and history (shared, not copied). */
    ProductionLogView::Table table() const;
    /** The recipes, operators and lots the log's filters offer, for the log as it is now. */
    ProductionLogView::FilterOptions filterOptions() const;
    /** The batch ids of the runs that pass `filter`. */
    QSet<QString> passingBatchIds(const ProductionLogView::Filter &filter) const;
    QList<ProductionRecord> filteredRecords(const ProductionLogView::Filter &filter) const;
    /** The first run whose batch id equals `batchId` trimmed; null when none (valid until the log changes). */
    const ProductionRecord *record(const QString &batchId) const;
    /** The committed batch of `batchId` (trimmed); none when the history holds none. */
    std::optional<BatchRecord> batch(const QString &batchId) const;
    /**
     * The panels of `record` (may be null); `hasRow` says whether a row is
     * current at all, so a row without a run reads differently from no row.
     */
    ProductionRunDetail runDetail(const ProductionRecord *record, bool hasRow) const;
    /** The evidence `record` froze; not usable when it froze none. */
    FunctionalSystemSnapshot frozenFunctionalSystems(const ProductionRecord &record) const;
    RecipeExplainabilityReport frozenExplainabilityReport(const ProductionRecord &record) const;
    /** The stock's suppliers by ingredient, as the observation editor offers them. */
    QList<InventorySupplierRow> supplierRows() const;
    /** The liquid of one fresh egg (ml) the settings give, as the plan counted it. */
    double eggLiquidMl() const;
    /** Where the label editor reads the branding and whom it hands the changes to (the platform settings). */
    LabelBrandingStore labelBrandingStore() const;
    /** `records` with their batches as CSV / workbook at `path`. */
    OperationStatus exportCsv(const QString &path, const QList<ProductionRecord> &records) const;
    OperationStatus exportWorkbook(const QString &path, const QList<ProductionRecord> &records) const;
    /**
     * Stores a run's observations, moving lot stock first; refused with its
     * reason without a run of `batchId` or when the inventory refuses the
     * move, and without a word when there is no inventory to move stock in.
     * Every call is its own inventory request.
     */
    ProductionActionResult saveObservations(const QString &batchId, const ProductionProcessObservations &observations,
                                            bool hasObservations);

    // ---------------------------------------------------------------------
    // The overview

    /** The month of `monthStart` against the month before, with the stock's low items. */
    OverviewMonthView overviewMonth(const QDate &monthStart) const;
    /** The month's standalone name in the interface language. */
    QString monthTitle(const QDate &monthStart) const;

signals:
    /** The production log changed: rows, filters and details read differently. */
    void recordsChanged();
    /**
     * A commit is about to append to the log and the history: a table that shares them lets
     * them go now, or the append copies every run and batch of years. `recordsChanged`
     * follows once the commit has given them back.
     */
    void recordsAboutToChange();
    /** The stock changed: the overview's inventory card reads differently. */
    void stockChanged();

private:
    /** The table and filter lists of one log and history, with the lists they were made from. */
    struct LogViews
    {
        QList<ProductionRecord> log;
        QList<BatchRecord> history;
        ProductionLogView::Table table;
        ProductionLogView::FilterOptions options;
    };
    static LogViews makeViews(QList<ProductionRecord> log, QList<BatchRecord> history);
    /**
     * The views of the session's log and history as they are now: made again only when either is
     * another list, as a change makes it, not at each refresh; 40,000 runs took the log's first
     * opening 45 ms to sort their lots and times on the window's thread.
     */
    const LogViews &views() const;
    /** Makes the views of the stores as they were read on a pool thread, before the log is first shown. */
    void prepareViews();
    /** Drops the views of a log or history since changed: their copies would keep the old lists alive. */
    void dropViews();

    AppSession *m_session = nullptr;
    BatchInventory *m_inventory = nullptr;
    mutable std::optional<LogViews> m_views;
    mutable QFuture<LogViews> m_viewsAhead;
};
