/*
 * Lists the inventory's supplier prices in a searchable table and runs price checks over many
 * ingredients. A refresh builds the rows anew from inventory and store, narrows them by filter and
 * search, and refills the table; inventory signals, showing the tab and bulk progress all lead to
 * that one path. A bulk check goes from `buildJobs` through `startJobs` to the controller, whose
 * signals come back to `onBulkProgress` and `onBulkFinished`. While it runs, `setBulkCheckRunning`
 * locks the other controls, and `m_quietRun` decides whether a summary appears at the end.
 */
#include "ui/prices/PriceIntelligenceDashboardTab.h"

#include "core/AppSettings.h"
#include "ui/PlainToolTip.h"
#include "ui/common/ElidingHeaderView.h"
#include "ui/common/StandardMessages.h"
#include "ui/PlainMessageBox.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// `kIndexRole` has two meanings: in column 0 it is the ingredient's index in the inventory, in
// column 1 the status kind. Read the index from column 0 only. `kIdRole` is set in column 0 and
// `kRankRole` in column 1.
constexpr int kIndexRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kRankRole = Qt::UserRole + 2;

// The array's size sets the column count and its order must match the list of cell texts in
// `populateTable`, where columns 0 and 1 also carry item data.
const std::array<const char *, 10> kHeaders = {
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Ingredient"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Status"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Supplier"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Package"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Supplier Price"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Normalized Price"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Currency"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Inventory Cost"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Difference"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Last Checked"),
};

// The position is the value handed to `visiblePriceDashboardRows`. Index 0 counts as no filter in
// `populateTable`, and `reviewChanges` picks index 2, so a new order here needs changes in those
// places.
const std::array<const char *, 8> kFilters = {
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "All"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Needs attention"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Price changed"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Never checked"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Check failed / Needs review"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Evidence required"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Currency mismatch"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Not linked"),
};

// The position is the scope passed to `buildJobs`: 2 reads the table selection, and 0 is also what
// the startup refresh uses.
const std::array<const char *, 4> kScopes = {
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "All linked"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Needs attention"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Selected"),
    QT_TRANSLATE_NOOP("PriceIntelligenceDashboardTab", "Never checked"),
};

/** The Status cell sorts by the rank of its kind, not by its text. */
class RankItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Ranks compare as numbers, so rank 2 comes before rank 10 and the order does not change with
    // the language of the status texts. A cell without a rank counts as 0.
    bool operator<(const QTableWidgetItem &other) const override
    {
        return data(kRankRole).toInt() < other.data(kRankRole).toInt();
    }
};

template<std::size_t N>
void refill(QComboBox *combo, const std::array<const char *, N> &texts)
{
    // Clearing and adding entries would each move the current index and start a table refresh
    // through `onFilterChanged`, on a half-filled list.
    const QSignalBlocker blocker(combo);
    // An empty box reports -1, so the first fill selects entry 0. Later fills keep the choice by
    // position: with entry 3 chosen, entry 3 is current again in the new language.
    const int current = std::max(0, combo->currentIndex());
    combo->clear();
    for (const char *text : texts)
        combo->addItem(QCoreApplication::translate("PriceIntelligenceDashboardTab", text));
    combo->setCurrentIndex(std::min(current, combo->count() - 1));
}

} // namespace

PriceIntelligenceDashboardTab::PriceIntelligenceDashboardTab(PriceDashboardInventory *inventory,
                                                             const AppSettings *settings, QWidget *parent,
                                                             BulkPriceCheckController *controller)
    : QWidget(parent)
    , m_inventory(inventory)
    , m_settings(settings)
{
    // Both prompts are stored as callables and block in `exec` until answered. Names or supplier
    // texts in a message appear as written, since the box is set to plain text.
    m_presentMessage = [this](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
        usePlainText(box);
        box.setTextFormat(Qt::PlainText);
        keepTitleVisible(&box);
        box.exec();
    };
    m_askQuestion = [this](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, this);
        usePlainText(box);
        box.setTextFormat(Qt::PlainText);
        // Enter pressed by mistake must not start a long run, so Cancel is the default; closing
        // the box also counts as no.
        box.setDefaultButton(QMessageBox::Cancel);
        keepTitleVisible(&box);
        return box.exec() == QMessageBox::Ok;
    };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    m_title = new QLabel(tr("Price Intelligence Dashboard"), this);
    m_title->setProperty("role", QStringLiteral("section-title"));
    layout->addWidget(m_title);

    auto *first = new QHBoxLayout;
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("priceDashboardSearch"));
    m_search->setPlaceholderText(tr("Search ingredient or supplier…"));
    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(320);
    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("priceDashboardFilter"));
    m_filter->setMinimumWidth(200);
    m_openButton = new QPushButton(this);
    m_openButton->setObjectName(QStringLiteral("openPriceIntelligenceButton"));
    m_openButton->setToolTip(tr("Open supplier price details for the selected ingredient."));
    m_reviewButton = new QPushButton(this);
    m_reviewButton->setObjectName(QStringLiteral("reviewChangesButton"));
    first->addWidget(m_search);
    first->addWidget(m_filter);
    first->addStretch();
    first->addWidget(m_openButton);
    first->addWidget(m_reviewButton);
    layout->addLayout(first);

    auto *second = new QHBoxLayout;
    m_scope = new QComboBox(this);
    m_scope->setObjectName(QStringLiteral("priceDashboardScope"));
    m_scope->setMinimumWidth(180);
    m_updateButton = new QPushButton(this);
    m_updateButton->setObjectName(QStringLiteral("updateAllPricesButton"));
    m_updateButton->setToolTip(tr("Check supplier prices for linked ingredients (one at a time)."));
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelPriceCheckButton"));
    m_cancelButton->hide();
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("priceDashboardProgress"));
    m_progress->setTextFormat(Qt::PlainText);
    m_progress->hide();
    second->addWidget(m_scope);
    second->addWidget(m_updateButton);
    second->addWidget(m_cancelButton);
    second->addStretch();
    second->addWidget(m_progress);
    layout->addLayout(second);

    m_table = new QTableWidget(0, int(kHeaders.size()), this);
    m_table->setObjectName(QStringLiteral("priceDashboardTable"));
    // Translated titles ("Dernière vérification") are longer than their columns: they end in "…" and
    // show whole on hover, as the stock table's do.
    m_table->setHorizontalHeader(new ElidingHeaderView(Qt::Horizontal, m_table));
    // A header made by hand is not clickable, unlike the one a table brings along; without this a
    // click on a title would not sort.
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setHighlightSections(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, so the "Selected" scope covers at most one ingredient.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(false);
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSortingEnabled(true);
    // No column is sorted until the user asks: the prepared order (rank, then name) stands.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    m_emptyHint = new QLabel(this);
    m_emptyHint->setObjectName(QStringLiteral("priceDashboardEmptyHint"));
    m_emptyHint->setWordWrap(true);
    m_emptyHint->hide();
    layout->addWidget(m_emptyHint);

    connect(m_search, &QLineEdit::textChanged, this, &PriceIntelligenceDashboardTab::onSearchChanged);
    connect(m_filter, &QComboBox::currentIndexChanged, this, &PriceIntelligenceDashboardTab::onFilterChanged);
    connect(m_openButton, &QPushButton::clicked, this, &PriceIntelligenceDashboardTab::openSelectedPriceIntelligence);
    connect(m_reviewButton, &QPushButton::clicked, this, &PriceIntelligenceDashboardTab::reviewChanges);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &PriceIntelligenceDashboardTab::onRowActivated);
    m_controller = controller ? controller : new BulkPriceCheckController(this);
    // A controller passed in without a parent is adopted and dies with the tab; one that has a
    // parent stays with that owner.
    if (!m_controller->parent())
        m_controller->setParent(this);
    connect(m_updateButton, &QPushButton::clicked, this, &PriceIntelligenceDashboardTab::startBulkCheck);
    connect(m_cancelButton, &QPushButton::clicked, this, &PriceIntelligenceDashboardTab::cancelBulkCheck);
    connect(m_controller, &BulkPriceCheckController::progressChanged, this,
            &PriceIntelligenceDashboardTab::onBulkProgress);
    connect(m_controller, &BulkPriceCheckController::finished, this, &PriceIntelligenceDashboardTab::onBulkFinished);
    // The tab also works without an inventory: it then has no rows, no jobs and nothing to listen
    // to.
    if (m_inventory) {
        connect(m_inventory, &PriceDashboardInventory::supplierPriceStoreChanged, this,
                &PriceIntelligenceDashboardTab::refreshDashboard);
        connect(m_inventory, &PriceDashboardInventory::inventoryChanged, this,
                &PriceIntelligenceDashboardTab::refreshDashboard);
        connect(m_inventory, &PriceDashboardInventory::settingsChanged, this,
                &PriceIntelligenceDashboardTab::refreshDashboard);
    }
    // Fills the headers and both boxes, which are empty until now. The blocker in `refill` keeps
    // this from refreshing the table through the connections made above.
    retranslateUi();
}

void PriceIntelligenceDashboardTab::retranslateUi()
{
    QStringList headers;
    for (const char *header : kHeaders)
        headers << tr(header);
    m_table->setHorizontalHeaderLabels(headers);
    refill(m_filter, kFilters);
    refill(m_scope, kScopes);
    // Read by their current item ("All", "All linked") the two boxes said nothing of what they choose.
    m_filter->setAccessibleName(tr("Price filter"));
    m_scope->setAccessibleName(tr("Prices to check"));
    m_openButton->setText(tr("Open Price Intelligence"));
    m_reviewButton->setText(tr("Review Changes"));
    m_reviewButton->setToolTip(tr("Show supplier prices that differ from current Inventory costs."));
    m_updateButton->setText(tr("Update All Prices"));
    m_cancelButton->setText(tr("Cancel"));
}

void PriceIntelligenceDashboardTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The constructor loads no rows, so the table gets its content here or from an inventory signal,
// whichever comes first.
void PriceIntelligenceDashboardTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshDashboard();
}

QList<PriceDashboardRow> PriceIntelligenceDashboardTab::buildRows() const
{
    if (!m_inventory)
        return {};
    const SupplierPriceStoreAccess store = m_inventory->supplierPriceStore();
    PriceDashboardRequest request;
    // The request points at the inventory's own lists instead of copying them, so it must not
    // outlive this call.
    request.items = &m_inventory->items();
    request.catalog = &m_inventory->catalog();
    request.store = store.store;
    // Without settings the rows use EUR and two decimals. `startJobs` falls back to the same
    // currency, so list and check agree.
    request.currency = m_settings ? m_settings->currency : QStringLiteral("EUR");
    request.precision = m_settings ? m_settings->precision : 2;
    request.locale = QLocale();
    request.language = m_inventory->displayLanguage();
    return buildPriceDashboardRows(request);
}

// The single way to new table content; rows are rebuilt in full, never patched.
void PriceIntelligenceDashboardTab::refreshDashboard()
{
    if (!m_table)
        return;
    populateTable(visiblePriceDashboardRows(buildRows(), m_filter->currentIndex(), m_search->text()));
}

void PriceIntelligenceDashboardTab::populateTable(const QList<PriceDashboardRow> &rows)
{
    const bool sorting = m_table->isSortingEnabled();
    // With sorting on, setting a cell in the sorted column could move its row at once, and the
    // remaining cells of that row would land in another one.
    m_table->setSortingEnabled(false);
    // Dropping to zero rows first deletes the old items, so no cell or selection of the earlier
    // list carries over.
    m_table->setRowCount(0);
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const PriceDashboardRow &row = rows.at(r);
        const QStringList texts{row.displayName,   row.statusTitle, row.supplier, row.package,    row.supplierPrice,
                                row.normalizedPrice, row.currency,  row.inventoryCost, row.difference, row.lastChecked};
        for (int c = 0; c < texts.size(); ++c) {
            // Only the status column needs the rank order; the others sort by their text.
            QTableWidgetItem *item = c == 1 ? new RankItem(texts.at(c)) : new QTableWidgetItem(texts.at(c));
            item->setToolTip(plainToolTip(row.details));
            if (c == 0) {
                // The row number changes with sorting and filtering, the inventory index does not:
                // the top row may well be ingredient 7, and `onRowActivated` must open that one.
                item->setData(kIndexRole, row.ingredientIndex);
                item->setData(kIdRole, row.ingredientId);
            } else if (c == 1) {
                item->setData(kIndexRole, int(row.kind));
                item->setData(kRankRole, row.rank);
            }
            m_table->setItem(r, c, item);
        }
    }
    m_table->resizeColumnsToContents();
    // Puts back the earlier state, not simply true, since a bulk check keeps sorting off.
    // Switching it on sorts the new rows by the column the user chose.
    m_table->setSortingEnabled(sorting);
    if (rows.isEmpty()) {
        // The hint separates a list narrowed to nothing from an empty inventory. A search of
        // blanks alone does not count as narrowing.
        const bool narrowed = m_filter->currentIndex() > 0 || !m_search->text().trimmed().isEmpty();
        m_emptyHint->setText(narrowed ? tr("No ingredients match the current filter or search.")
                                      : tr("No inventory ingredients yet. Add ingredients to My Inventory to follow "
                                           "their supplier prices here."));
    }
    m_emptyHint->setVisible(rows.isEmpty());
}

void PriceIntelligenceDashboardTab::onFilterChanged()
{
    refreshDashboard();
}

void PriceIntelligenceDashboardTab::onSearchChanged()
{
    refreshDashboard();
}

void PriceIntelligenceDashboardTab::onRowActivated(int row, int column)
{
    Q_UNUSED(column)
    if (!m_table || !m_inventory)
        return;
    // The clicked column is ignored, because only column 0 carries the inventory index.
    const QTableWidgetItem *item = m_table->item(row, 0);
    if (!item)
        return;
    m_inventory->openPriceIntelligence(item->data(kIndexRole).toInt());
}

void PriceIntelligenceDashboardTab::openSelectedPriceIntelligence()
{
    // The current row is -1 when none is chosen, and the button then does nothing.
    if (m_table && m_table->currentRow() >= 0)
        onRowActivated(m_table->currentRow(), 0);
}

void PriceIntelligenceDashboardTab::reviewChanges()
{
    // Index 2 is "Price changed". The box signals only a real change, so the call below refreshes
    // the table when that filter was already set.
    m_filter->setCurrentIndex(2);
    refreshDashboard();
}

QList<BulkPriceCheckController::Job> PriceIntelligenceDashboardTab::buildJobs(int scope) const
{
    if (!m_inventory)
        return {};
    QSet<QString> selected;
    // Ids are collected for "Selected" alone; for other scopes the set goes on empty. With no row
    // selected it is empty here too.
    if (scope == 2) {
        for (const QModelIndex &index : m_table->selectionModel()->selectedRows(0))
            selected.insert(index.data(kIdRole).toString());
    }
    const SupplierPriceStoreAccess store = m_inventory->supplierPriceStore();
    // The store is dereferenced below, so without one there are no jobs.
    if (!store.store)
        return {};
    // The rows come straight from `buildRows`, so the filter and search text do not limit which
    // ingredients are checked.
    return buildBulkPriceJobs(buildRows(), *store.store, scope, selected);
}

void PriceIntelligenceDashboardTab::startBulkCheck()
{
    if (!m_inventory || !m_controller || m_controller->isRunning())
        return;
    const QList<BulkPriceCheckController::Job> jobs = buildJobs(m_scope ? m_scope->currentIndex() : 0);
    const QString title = tr("Update All Prices");
    // Answered before the question, so nobody is asked to confirm a run over nothing.
    if (jobs.isEmpty()) {
        m_presentMessage(title, tr("No linked supplier prices to update."));
        return;
    }
    // `%n` is filled with the job count and lets a translation choose its plural form.
    const QString question = tr("Check supplier prices for %n linked ingredients?\n\nChecks are performed one at a "
                                "time.\nThis may take several minutes.\nSome suppliers may block automated requests.",
                                nullptr, static_cast<int>(jobs.size()));
    if (m_askQuestion(title, question))
        startJobs(jobs, false);
}

void PriceIntelligenceDashboardTab::startJobs(const QList<BulkPriceCheckController::Job> &jobs, bool quiet)
{
    // Checked again although `startBulkCheck` did so: the question box runs an event loop, and
    // another run may have begun while it was open.
    if (!m_inventory || !m_controller || m_controller->isRunning() || jobs.isEmpty())
        return;
    // Flag and locked controls are set before `start`, so a signal sent from within it already
    // finds the running state.
    m_quietRun = quiet;
    setBulkCheckRunning(true);
    m_progress->setText(tr("Updating prices…"));
    // The store announces each recorded outcome itself (and is then saved); no extra callback.
    if (!m_controller->start(jobs, m_inventory->supplierPriceStore(),
                             m_settings ? m_settings->currency : QStringLiteral("EUR"))) {
        // A refused start must undo both steps, or the controls would stay disabled with nothing
        // running.
        m_quietRun = false;
        setBulkCheckRunning(false);
    }
}

// Only passes the request on. The controls are unlocked in `onBulkFinished`, not here.
void PriceIntelligenceDashboardTab::cancelBulkCheck()
{
    if (m_controller)
        m_controller->cancel();
}

void PriceIntelligenceDashboardTab::onBulkProgress(int completed, int total, const QString &ingredientName,
                                                   const QString &supplierName)
{
    if (!m_progress)
        return;
    // A missing supplier name leaves out the dash as well.
    const QString subject = supplierName.trimmed().isEmpty()
                                ? ingredientName
                                : QStringLiteral("%1 \u2014 %2").arg(ingredientName, supplierName);
    // The names go in last, so a "%1" inside one cannot be taken for a placeholder. With 3 of 12
    // done the text begins "Updating prices… 3 / 12".
    m_progress->setText(tr("Updating prices… %1 / %2 \u2014 %3").arg(completed).arg(total).arg(subject));
    // Outcomes already recorded show up while the run goes on; sorting is off during this time, so
    // the rows keep their prepared order.
    refreshDashboard();
}

void PriceIntelligenceDashboardTab::onBulkFinished(const BulkPriceCheckController::Summary &summary)
{
    // Read before the reset, because the next run must start from a clear flag while this one
    // still has to decide about its summary.
    const bool quiet = m_quietRun;
    m_quietRun = false;
    setBulkCheckRunning(false);
    refreshDashboard();
    // The message comes last since it blocks: by then the controls work again and the table behind
    // it shows the new prices.
    if (!quiet)
        m_presentMessage(tr("Update All Prices"), bulkPriceSummaryText(summary));
}

void PriceIntelligenceDashboardTab::setBulkCheckRunning(bool running)
{
    // The cancel button is not in this list, as it has to work during the run.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_updateButton, m_scope, m_search, m_filter, m_table,
                                                            m_openButton, m_reviewButton})
        widget->setEnabled(!running);
    // `populateTable` saves and restores this value, so the refreshes during a run do not turn
    // sorting back on.
    m_table->setSortingEnabled(!running);
    m_cancelButton->setVisible(running);
    m_progress->setVisible(running);
}

void PriceIntelligenceDashboardTab::startStartupPriceRefresh()
{
    if (m_startupRefreshAttempted)
        return;
    // Set before the setting is read, so a call with the option off also uses up the single
    // attempt of this tab.
    m_startupRefreshAttempted = true;
    // Only settings that say no stop the refresh; without settings it goes ahead.
    if (m_settings && !m_settings->automaticallyUpdateSupplierPricesAtStartup)
        return;
    // Scope 0 is "All linked". The quiet run asks no question and shows no summary, but still
    // locks the controls and shows its progress; an empty job list ends in `startJobs` without a
    // trace.
    if (m_controller && !m_controller->isRunning())
        startJobs(buildJobs(0), true);
}
