/*
 * Lists the production runs in a sortable table with filters and shows the current run's details
 * beneath. `refresh` is the main path: it refills the filter lists, gives the model a new table
 * and hides the rows that do not pass. Filter controls go straight to `applyFilters`, which leaves
 * the model alone; a new selection goes to `updateDetails`. Around a commit, `releaseTable` first
 * lets go of the shared data and remembers the run, then `followRecords` refreshes or waits until
 * the tab is shown. Rows are matched to records by batch id, since sorting moves them.
 */
#include "ui/production/ProductionLogTab.h"

#include "core/DisplayDate.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "production/ProductionObservationCodes.h"
#include "ui/PlainToolTip.h"
#include "ui/production/LabelEditorDialog.h"
#include "ui/production/LotCertificatePdf.h"
#include "ui/production/ProductionEvidenceDetailDialog.h"
#include "ui/production/ProductionIntelligenceDialog.h"
#include "ui/production/ProductionLogTableModel.h"
#include "ui/production/ProductionObservationDialog.h"
#include "ui/common/PaneScrollArea.h"
#include "ui/common/WrappedLabel.h"
#include "ui/common/TableColumnFit.h"
#include "ui/common/files/ManagedFileDialogs.h"
#include "ui/explain/FunctionalSystemEvidenceDialog.h"
#include "ui/explain/RecipeExplainabilityReportDialog.h"
#include "ui/common/DateField.h"
#include "ui/common/combos/ContentsLengthComboBox.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/tabs/TabInfoButton.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/theme/TintedIcon.h"
#include "workbench/production/ProductionWorkbench.h"

#include <QToolButton>

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Aligned to the top, so that texts of different length start level across the detail grid. The
// mouse can select the text for copying.
QLabel *detailLabel(const QString &objectName, QWidget *parent)
{
    // Selectable, a QLabel lays its document out twice for every height a layout pass asks.
    auto *label = new WrappedLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The frozen evidence texts run to dozens of lines; bounded, they no longer push the actions off the tab.
QScrollArea *boundedDetail(QLabel *label, QWidget *parent)
{
    auto *area = makePaneScrollArea(parent);
    // The label wraps to the width of the area, so a long text overflows in height and needs the
    // vertical bar alone.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumHeight(110);
    area->setMaximumHeight(180);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(label);
    // `setWidget` turns on background filling for the widget it takes, so this has to come after
    // it, or the label would paint its own background over the panel.
    label->setAutoFillBackground(false);
    return area;
}

} // namespace

// `WhenAsked` sets `m_columnFitDeferred` before `buildUi` runs, because `buildUi` already reaches
// `fitColumns` through `retranslateUi`. The columns then stay unfitted until `fitColumnsToRows` is
// called.
ProductionLogTab::ProductionLogTab(ProductionWorkbench *workbench, QWidget *parent, ColumnFit columnFit)
    : QWidget(parent), m_workbench(workbench), m_columnFitDeferred(columnFit == ColumnFit::WhenAsked)
{
    setObjectName(QStringLiteral("productionLogTab"));
    buildUi();
    connect(m_workbench, &ProductionWorkbench::recordsChanged, this, &ProductionLogTab::followRecords);
    // The commit appends to the log and the history the table shares: held on, both were copied
    // whole for one run. Nothing is drawn before the refresh that follows the commit.
    connect(m_workbench, &ProductionWorkbench::recordsAboutToChange, this, &ProductionLogTab::releaseTable);
    // Fills the tab at once even though it is not visible yet, unlike the later refreshes, which
    // `followRecords` may put off.
    refresh();
}

// Works in three steps: create the widgets, fill the texts and the feedback list, then connect the
// signals. In that order, `applyFilters` cannot run on a half-built tab.
void ProductionLogTab::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = makePaneScrollArea(this);
    outer->addWidget(scroll);
    auto *inner = new QWidget(scroll);
    scroll->setWidget(inner);
    auto *layout = new QVBoxLayout(inner);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(12);

    auto *header = new QHBoxLayout;
    m_title = new QLabel(inner);
    m_title->setProperty("role", "section-title");
    auto *info = new QToolButton(inner);
    m_infoButton = info;
    connect(info, &QToolButton::clicked, this, &ProductionLogTab::showAboutPanel);
    styleTabInfoButton(info, QStringLiteral("productionLogInfoButton"), tr("About Production Log"),
                       tr("About Production Log"));
    header->addWidget(m_title);
    header->addStretch(1);
    header->addWidget(info);
    setInfoIcon(info, palette().color(QPalette::Text));
    layout->addLayout(header);

    auto *filters = new QGroupBox(tr("Filters"), inner);
    filters->setObjectName(QStringLiteral("productionLogFilters"));
    // Two independent rows: a grid would tie the columns of both rows together,
    // so the widest field of either row set the width of both and the group ran
    // past the right edge of a 1280 px window.
    auto *filterRows = new QVBoxLayout(filters);
    filterRows->setContentsMargins(12, 10, 12, 10);
    filterRows->setSpacing(8);
    auto *searchIcon = new QLabel(filters);
    searchIcon->setProperty("role", "inline-icon");
    searchIcon->setFixedWidth(18);
    searchIcon->setPixmap(
        tintedIcon(QStringLiteral(":/icons/search.svg"), palette().color(QPalette::Text), QSize(16, 16)).pixmap(16, 16));
    m_search = new QLineEdit(filters);
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(200);
    // A long recipe or lot name widens its list, not the filter row.
    const auto filterCombo = [filters](int minimumWidth) {
        auto *box = new ContentsLengthComboBox(filters);
        box->setSizedByContentsLength(true);
        box->setMinimumContentsLength(12);
        box->setMinimumWidth(minimumWidth);
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return box;
    };
    m_recipe = filterCombo(200);
    m_lot = filterCombo(150);
    m_operator = filterCombo(150);
    // The values of the log: a list of strings shared with the records, where an item object a
    // value would take about 200 bytes each (a log of 10,000 runs names 10,000 lots).
    for (QComboBox *box : {m_recipe, m_lot, m_operator})
        box->setModel(new QStringListModel(box));
    // A short fixed list: wide enough for its longest item in every language, unlike the user-named filters.
    auto *feedback = filterCombo(170);
    feedback->setSizedByContentsLength(false);
    feedback->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_feedback = feedback;
    const auto dateField = [filters] {
        auto *edit = new DateField(filters);
        edit->setCalendarPopup(true);
        edit->setMinimumWidth(120);
        edit->setDateRange(QDate(2000, 1, 1), QDate(7999, 12, 31));
        // Without a bound the field says so: it showed today's date while every run passed,
        // and a bound on today itself could not be set, being the day that stood for none.
        edit->setNoDateText(tr("Any date"), &QDate::currentDate);
        // Starts without a bound, so `currentFilter` leaves the date out until one is set.
        edit->clearDate();
        return edit;
    };
    m_from = dateField();
    m_to = dateField();
    const auto label = [filters](const QString &text) {
        auto *l = new QLabel(text, filters);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    first->addWidget(searchIcon);
    // Search and recipe carry the stretch factors, so they share the spare width of the row while
    // lot and operator do not grow with it.
    first->addWidget(m_search, 1);
    first->addSpacing(10);
    first->addWidget(label(tr("Recipe")));
    first->addWidget(m_recipe, 1);
    first->addSpacing(10);
    first->addWidget(label(tr("Lot")));
    first->addWidget(m_lot);
    first->addSpacing(10);
    first->addWidget(label(tr("Operator")));
    first->addWidget(m_operator);
    filterRows->addLayout(first);
    auto *second = new QHBoxLayout;
    second->setSpacing(6);
    second->addWidget(label(tr("From")));
    second->addWidget(m_from);
    second->addSpacing(10);
    second->addWidget(label(tr("To")));
    second->addWidget(m_to);
    second->addSpacing(10);
    second->addWidget(label(tr("Feedback")));
    second->addWidget(m_feedback);
    second->addSpacing(18);
    auto *days7 = new QPushButton(tr("7d"), filters);
    auto *days30 = new QPushButton(tr("30d"), filters);
    // "7d" is short for the eye; a reader says what range it sets (German read "7 T.").
    days7->setAccessibleName(tr("Last 7 days"));
    days30->setAccessibleName(tr("Last 30 days"));
    auto *thisYear = new QPushButton(tr("This Year"), filters);
    auto *clear = new QPushButton(tr("Clear"), filters);
    clear->setObjectName(QStringLiteral("productionLogClearFilters"));
    clear->setProperty("role", "secondary");
    second->addWidget(days7);
    second->addWidget(days30);
    second->addWidget(thisYear);
    second->addStretch(1);
    second->addWidget(clear);
    filterRows->addLayout(second);
    layout->addWidget(filters);

    // The tab owns the model; `setModel` does not take ownership.
    m_model = new ProductionLogTableModel(this);
    m_table = new QTableView(inner);
    m_table->setModel(m_model);
    m_table->setObjectName(QStringLiteral("productionLogTable"));
    // Resizes are watched on the viewport, whose width also changes when the vertical scroll bar
    // comes or goes. `m_table` has to be set by now, because `eventFilter` reads it.
    m_table->viewport()->installEventFilter(this);
    // One whole row at a time, because the details, labels and evidence below describe a single
    // run.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(24);
    // The columns fit the rows a screen shows at most (`fitColumns`). A hidden table, as the page
    // is while it is built, measured its first 1,000 rows, every cell of them, at each refresh.
    m_table->verticalHeader()->setResizeContentsPrecision(60);
    m_table->setAlternatingRowColors(true);
    m_table->setMinimumHeight(220);
    // The last column does not take the spare width; it goes to the recipe column through
    // `fitRecipeColumn`.
    m_table->horizontalHeader()->setStretchLastSection(false);
    layout->addWidget(m_table, 1);
    // Stands in for the table when there is nothing to list; `applyFilters` shows one or the
    // other.
    m_emptyState = new WrappedLabel(inner);
    m_emptyState->setAlignment(Qt::AlignCenter);
    m_emptyState->setWordWrap(true);
    m_emptyState->setMinimumHeight(160);
    layout->addWidget(m_emptyState);

    auto *details = new QGridLayout;
    details->setHorizontalSpacing(18);
    details->setVerticalSpacing(10);
    m_eggDetail = detailLabel(QStringLiteral("productionLogEggSystemDetail"), inner);
    m_hookbaitDetail = detailLabel(QStringLiteral("productionLogHookbaitDetail"), inner);
    m_feedbackDetail = detailLabel(QStringLiteral("productionLogFeedbackDetail"), inner);
    m_systemsDetail = detailLabel(QStringLiteral("productionLogFunctionalSystemsDetail"), inner);
    m_explainabilityDetail = detailLabel(QStringLiteral("productionLogExplainabilityDetail"), inner);
    m_lotsDetail = detailLabel(QStringLiteral("productionLogLotsDetail"), inner);
    // The egg text spans two rows on the left, beside hookbait and feedback. The lots text runs
    // across the three columns below them.
    details->addWidget(m_eggDetail, 0, 0, 2, 1);
    details->addWidget(m_hookbaitDetail, 0, 1);
    details->addWidget(m_feedbackDetail, 1, 1);
    details->addWidget(boundedDetail(m_systemsDetail, inner), 0, 2);
    details->addWidget(boundedDetail(m_explainabilityDetail, inner), 1, 2);
    details->addWidget(m_lotsDetail, 2, 0, 1, 3);
    for (int c = 0; c < 3; ++c)
        details->setColumnStretch(c, 1);
    layout->addLayout(details);

    auto *actions = new QHBoxLayout;
    m_openBatch = new QPushButton(tr("Open batch details"), inner);
    m_openBatch->setProperty("role", "secondary");
    m_openBatch->setIcon(tintedIcon(QStringLiteral(":/icons/open.svg"), palette().color(QPalette::Text), QSize(20, 20)));
    m_openBatch->setIconSize(QSize(20, 20));
    actions->addWidget(m_openBatch);
    m_label = new QPushButton(tr("Label"), inner);
    m_label->setObjectName(QStringLiteral("productionLogLabel"));
    m_label->setProperty("role", "secondary");
    actions->addWidget(m_label);
    m_exportLabel = new QPushButton(tr("Export label"), inner);
    m_exportLabel->setObjectName(QStringLiteral("productionLogExportLabel"));
    m_exportLabel->setProperty("role", "secondary");
    // A button with a menu opens it on a click, so the two actions are connected here and the
    // button needs no click handler of its own.
    auto *labelMenu = new QMenu(m_exportLabel);
    labelMenu->addAction(tr("Export as PDF…"), this, &ProductionLogTab::exportLabelPdfForSelection);
    labelMenu->addAction(tr("Export as PNG…"), this, &ProductionLogTab::exportLabelPngForSelection);
    m_exportLabel->setMenu(labelMenu);
    actions->addWidget(m_exportLabel);
    m_labelEditor = new QPushButton(tr("Label Editor"), inner);
    m_labelEditor->setObjectName(QStringLiteral("productionLogLabelEditor"));
    m_labelEditor->setProperty("role", "secondary");
    actions->addWidget(m_labelEditor);
    m_editObservations = new QPushButton(tr("Edit observations"), inner);
    m_editObservations->setObjectName(QStringLiteral("productionLogEditObservations"));
    m_editObservations->setProperty("role", "secondary");
    actions->addWidget(m_editObservations);
    m_viewEvidence = new QPushButton(tr("View production evidence"), inner);
    m_viewEvidence->setObjectName(QStringLiteral("productionLogViewEvidence"));
    m_viewEvidence->setProperty("role", "secondary");
    actions->addWidget(m_viewEvidence);
    m_frozenSystems = new QPushButton(tr("View frozen Functional Systems evidence"), inner);
    m_frozenSystems->setObjectName(QStringLiteral("productionLogFrozenSystems"));
    m_frozenSystems->setProperty("role", "secondary");
    // Off until `updateDetails` finds a run that has this frozen evidence; the same goes for the
    // report button below.
    m_frozenSystems->setEnabled(false);
    m_frozenReport = new QPushButton(tr("View frozen Recipe Explainability Report"), inner);
    m_frozenReport->setObjectName(QStringLiteral("productionLogFrozenReport"));
    m_frozenReport->setProperty("role", "secondary");
    m_frozenReport->setEnabled(false);
    m_intelligence = new QPushButton(tr("Production Intelligence"), inner);
    m_intelligence->setObjectName(QStringLiteral("productionLogIntelligence"));
    m_intelligence->setProperty("role", "secondary");
    m_export = new QPushButton(tr("Export"), inner);
    m_export->setObjectName(QStringLiteral("productionLogExport"));
    m_export->setProperty("role", "secondary");
    auto *exportMenu = new QMenu(m_export);
    exportMenu->addAction(tr("Export CSV (all)"), this, &ProductionLogTab::exportCsvAll);
    exportMenu->addAction(tr("Export CSV (filtered)"), this, &ProductionLogTab::exportCsvFiltered);
    exportMenu->addAction(tr("Export Excel (all)"), this, &ProductionLogTab::exportExcelAll);
    exportMenu->addAction(tr("Export Excel (filtered)"), this, &ProductionLogTab::exportExcelFiltered);
    exportMenu->addSeparator();
    exportMenu->addAction(tr("Export Lot Certificate"), this, &ProductionLogTab::exportLotCertificate);
    m_export->setMenu(exportMenu);
    actions->addStretch(1);
    layout->addLayout(actions);
    // The frozen evidence follows the detail panels above it. The log's own analysis and
    // export share its row: on the first one the French and Spanish texts left the page
    // wider than a 1280 px window.
    auto *evidenceActions = new QHBoxLayout;
    evidenceActions->addWidget(m_frozenSystems);
    evidenceActions->addWidget(m_frozenReport);
    evidenceActions->addStretch(1);
    evidenceActions->addWidget(m_intelligence);
    evidenceActions->addWidget(m_export);
    layout->addLayout(evidenceActions);

    // Needs the model, the table and both date fields to exist, since it sets the headers, fits
    // the columns and formats the dates.
    retranslateUi();
    populateFeedbackFilter();

    connect(m_search, &QLineEdit::textChanged, this, &ProductionLogTab::applyFilters);
    // An index change covers a choice by the user as well as the reset in `clearFilters`. Where
    // code refills a list, a signal blocker keeps this quiet.
    for (QComboBox *box : {m_recipe, m_lot, m_operator, m_feedback})
        connect(box, &QComboBox::currentIndexChanged, this, &ProductionLogTab::applyFilters);
    connect(m_from, &QDateEdit::dateChanged, this, &ProductionLogTab::applyFilters);
    connect(m_to, &QDateEdit::dateChanged, this, &ProductionLogTab::applyFilters);
    connect(clear, &QPushButton::clicked, this, &ProductionLogTab::clearFilters);
    connect(days7, &QPushButton::clicked, this, [this] { quickRange(ProductionLogView::QuickRange::Days7); });
    connect(days30, &QPushButton::clicked, this, [this] { quickRange(ProductionLogView::QuickRange::Days30); });
    connect(thisYear, &QPushButton::clicked, this, [this] { quickRange(ProductionLogView::QuickRange::ThisYear); });
    // `setModel` creates the selection model, so this comes after it. Giving the view another
    // model would replace the selection model, and this connection would not follow.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ProductionLogTab::updateDetails);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &ProductionLogTab::openSelectedBatch);
    connect(m_openBatch, &QPushButton::clicked, this, &ProductionLogTab::openSelectedBatch);
    connect(m_label, &QPushButton::clicked, this, &ProductionLogTab::openLabelForSelection);
    connect(m_labelEditor, &QPushButton::clicked, this, &ProductionLogTab::openLabelEditor);
    // Without this policy the table does not emit `customContextMenuRequested`.
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &ProductionLogTab::onTableContextMenu);
    connect(m_frozenSystems, &QPushButton::clicked, this, &ProductionLogTab::openFrozenFunctionalSystemsEvidence);
    connect(m_frozenReport, &QPushButton::clicked, this, &ProductionLogTab::openFrozenExplainabilityReport);
    connect(m_editObservations, &QPushButton::clicked, this, &ProductionLogTab::openObservationEditor);
    connect(m_viewEvidence, &QPushButton::clicked, this, &ProductionLogTab::openEvidenceDetail);
    connect(m_intelligence, &QPushButton::clicked, this, &ProductionLogTab::openProductionIntelligence);
}

void ProductionLogTab::retranslateUi()
{
    m_title->setText(tr("Production Log"));
    m_search->setPlaceholderText(tr("Search recipe / operator / batch ID / version…"));
    m_model->setHeaders(ProductionLogView::headers());
    // The language's short date, as the label and every other date of the program is written
    // (the locale follows the interface language): an ISO "2027-01-03" stood here alone.
    for (DateField *edit : {m_from, m_to}) {
        edit->setDisplayFormat(displayDateFormat());
        edit->setNoDateText(tr("Any date"), &QDate::currentDate);
    }
    // New header texts need new widths, so the columns are fitted again. While the fit is deferred
    // this returns at once.
    fitColumns();
}

// Ends the deferral for good: from now on `rebuildTable` and `retranslateUi` fit the columns by
// themselves.
void ProductionLogTab::fitColumnsToRows()
{
    m_columnFitDeferred = false;
    fitColumns();
}

void ProductionLogTab::fitColumns()
{
    if (m_columnFitDeferred)
        return;
    QHeaderView *header = m_table->horizontalHeader();
    const QList<int> widths = ProductionLogView::columnWidths();
    // Never narrower than the header text, which was cut at both ends ("Fresh eggs used"), nor than
    // the rows in view ("5.32 (estimated)" read "5.32 …"). The recipe takes the room the others leave.
    fitColumnsToShownRows(m_table, widths, ProductionLogTableModel::RecipeColumn);
    constexpr int recipe = ProductionLogTableModel::RecipeColumn;
    // Both the width list and the header must reach the recipe column; a model without columns
    // leaves the header with no section to resize.
    if (recipe < widths.size() && recipe < header->count()) {
        header->setSectionResizeMode(recipe, QHeaderView::Fixed);
        // Takes the larger of the planned width and what the header text needs: a plan of 180 with
        // a header of 210 gives 210. In fixed mode the user cannot drag the column, so its width
        // is set by code alone.
        header->resizeSection(recipe, std::max(widths.at(recipe), header->sectionSizeHint(recipe)));
    }
    // The base width, taken before the column is stretched. `fitRecipeColumn` passes it on at each
    // resize, so the column can become narrower again along with the window. A missing section
    // gives 0.
    m_recipeColumnWidth = header->sectionSize(recipe);
    fitRecipeColumn();
}

void ProductionLogTab::fitRecipeColumn()
{
    // Without a positive base width there is nothing to start from, and the column is left as it
    // is.
    if (m_recipeColumnWidth > 0)
        fillRoomWithColumn(m_table, ProductionLogTableModel::RecipeColumn, m_recipeColumnWidth);
}

// Watches the resize without taking it: the event goes on, so the table still handles it itself.
bool ProductionLogTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitRecipeColumn();
    return QWidget::eventFilter(watched, event);
}

void ProductionLogTab::changeEvent(QEvent *event)
{
    // `refresh` comes last because it refills the lists headed by the translated "All", the word
    // `currentFilter` compares with. A combo that stood on the old word does not find it in the
    // new list and falls back to index 0, which is the new "All".
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        populateFeedbackFilter();
        refresh();
    }
    QWidget::changeEvent(event);
}

void ProductionLogTab::followRecords()
{
    // A commit from the Batches tab changes the log behind this one: its table and filter
    // lists, rebuilt there for years of runs, took the window's thread for a commit's last step
    // at a time nobody could see them.
    if (!isVisible()) {
        // Several changes while the tab is hidden set the same flag and cost one refresh when it
        // is shown.
        m_refreshWhenShown = true;
        return;
    }
    refresh();
}

// The flag is read and cleared in one step, so showing the tab again without a new change rebuilds
// nothing.
void ProductionLogTab::showEvent(QShowEvent *event)
{
    // Before the first paint: the tab is never drawn with the log it had before.
    if (std::exchange(m_refreshWhenShown, false))
        refresh();
    QWidget::showEvent(event);
}

// The order counts: `applyFilters` reads the filter lists and sets visibility row by row, so it
// needs both the new lists and the new table.
void ProductionLogTab::refresh()
{
    rebuildFilterOptions();
    rebuildTable();
    applyFilters();
}

void ProductionLogTab::populateFeedbackFilter()
{
    // The code is remembered, not the text, so the choice survives a change of language.
    const QString key = m_feedback->currentData().toString();
    // Keeps `clear` and the refill from running `applyFilters` with a choice that is about to
    // change.
    const QSignalBlocker block(m_feedback);
    m_feedback->clear();
    m_feedback->addItem(tr("All feedback"), QString());
    for (int status = 0; status <= 2; ++status)
        m_feedback->addItem(feedbackStatusText(status), feedbackStatusCode(status));
    // `findData` gives -1 for a code it does not find, which `max` turns into 0, the "All
    // feedback" entry.
    m_feedback->setCurrentIndex(std::max(0, m_feedback->findData(key)));
}

// Swaps each list in one step and restores the earlier choice where wanted. Signals are blocked
// meanwhile, since the table still has its old rows; `refresh` applies the filters at the end.
void ProductionLogTab::rebuildFilterOptions()
{
    const QString all = tr("All");
    const auto refill = [&all](QComboBox *box, const QStringList &values, bool keep) {
        const QString current = box->currentText();
        const QSignalBlocker block(box);
        // Made at its size: the combo keeps this list as it is.
        QStringList choices;
        choices.reserve(values.size() + 1);
        choices << all << values;
        // The cast holds because `buildUi` gives these three combos a `QStringListModel`.
        // `m_feedback` is not given one, so it must not be passed here.
        static_cast<QStringListModel *>(box->model())->setStringList(choices);
        // Text and case must match in full: with "Tiger" chosen, neither "tiger" nor "Tiger 2"
        // counts. If the value is gone, or `keep` is false, -1 becomes 0 and the filter is "All"
        // again.
        const int again = keep ? box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
        box->setCurrentIndex(std::max(0, again));
    };
    const ProductionLogView::FilterOptions options = m_workbench->filterOptions();
    refill(m_recipe, options.recipes, true);
    refill(m_operator, options.operators, true);
    // The lot is not kept, so each refresh sets this filter back to "All".
    refill(m_lot, options.lots, false);
}

// Puts in the workbench's current table, then restores order, selection, column widths and
// details. The run to keep is the one `releaseTable` saved, if it saved one, and `std::exchange`
// empties that so it serves once; otherwise it is the current run. It has to be read before
// `setTable` replaces the rows.
void ProductionLogTab::rebuildTable()
{
    // The run the user is on stays chosen: saving its observations rebuilt the table without it,
    // Edit observations went off and the focus jumped from it to another button.
    const QString keptBatchId = m_batchIdAcrossCommit.isEmpty() ? currentBatchId()
                                                                 : std::exchange(m_batchIdAcrossCommit, {});
    m_table->setSortingEnabled(false);
    m_model->setTable(m_workbench->table());
    // Turning sorting on sorts by the column the header last showed; newest first then keeps
    // that order among runs of the same time.
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(ProductionLogTableModel::ProducedAtColumn, Qt::DescendingOrder);
    // Searches after the sort, because the row numbers are those of the sorted table. A run that
    // is no longer there selects nothing, and an empty id skips the search.
    for (int row = 0; !keptBatchId.isEmpty() && row < m_model->rowCount(); ++row) {
        if (m_model->recordAt(row).batchId == keptBatchId) {
            // Sets the current row and the selected row together: `selectedRecord` goes by the
            // current index, the highlight by the selection.
            m_table->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect
                                                                                  | QItemSelectionModel::Rows);
            break;
        }
    }
    // Comes after the rows are in and sorted, since the widths depend on the rows in view.
    fitColumns();
    // Called directly, because the selection signal does not cover each case: a model reset clears
    // the selection without emitting it, and the details would go on showing the former run.
    updateDetails();
}

void ProductionLogTab::releaseTable()
{
    // Taken before the model lets go of its rows; `rebuildTable` uses it to find the run again
    // after the commit.
    m_batchIdAcrossCommit = currentBatchId();
    m_model->releaseTable();
}

// Turns the controls into a filter for the workbench, with an empty text for a combo that stands
// on "All". The comparison is by the translated word, so it must stay the same word that
// `rebuildFilterOptions` puts at the head of the lists.
ProductionLogView::Filter ProductionLogTab::currentFilter() const
{
    ProductionLogView::Filter f;
    const QString all = tr("All");
    f.search = m_search->text();
    f.recipe = m_recipe->currentText() == all ? QString() : m_recipe->currentText();
    f.lot = m_lot->currentText() == all ? QString() : m_lot->currentText();
    f.op = m_operator->currentText() == all ? QString() : m_operator->currentText();
    // Feedback goes by its stored code, not by its text; "All feedback" carries an empty one.
    f.feedbackKey = m_feedback->currentData().toString();
    // A date field has some date behind it even when none is set, so `hasDate` decides. Without
    // one the filter's bound keeps its default.
    if (m_from->hasDate())
        f.from = m_from->date();
    if (m_to->hasDate())
        f.to = m_to->date();
    return f;
}

// Uses the same filter as `applyFilters`, read from the controls at the moment of the call.
QList<ProductionRecord> ProductionLogTab::filteredRecords() const
{
    return m_workbench->filteredRecords(currentFilter());
}

// Shows and hides rows in the view; the model, its sort order and the current row stay as they
// are.
void ProductionLogTab::applyFilters()
{
    const ProductionLogView::Filter filter = currentFilter();
    // Without a filter every run shows: no set of every batch id to look each row up in.
    const bool everything = filter.passesEverything();
    const QSet<QString> passing = everything ? QSet<QString>() : m_workbench->passingBatchIds(filter);
    int visible = 0;
    // Walks the rows in their sorted order and looks each up by batch id. Both states are written,
    // so a row hidden by an earlier filter comes back. If 2 of 5 rows pass, `visible` ends at 2.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const bool show = everything || passing.contains(m_model->recordAt(r).batchId);
        m_table->setRowHidden(r, !show);
        visible += show ? 1 : 0;
    }
    // Takes the size of the whole log and the number of rows left, two different reasons for an
    // empty table. An empty text means the table is shown.
    const QString empty = ProductionLogView::emptyStateText(int(m_workbench->records().size()), visible);
    m_emptyState->setText(empty);
    m_emptyState->setVisible(!empty.isEmpty());
    m_table->setVisible(empty.isEmpty());
}

// Index 0 is the "All" entry in the four combos, because both refill methods put it first. The
// resets may run `applyFilters` through their signals; the last call settles the table whichever
// signals came.
void ProductionLogTab::clearFilters()
{
    m_search->clear();
    for (QComboBox *box : {m_recipe, m_operator, m_lot, m_feedback})
        box->setCurrentIndex(0);
    m_from->clearDate();
    m_to->clearDate();
    applyFilters();
}

// To becomes today and From a start counted from that same day, read from the clock once so that
// both agree. They are ordinary dates afterwards and can be changed by hand.
void ProductionLogTab::quickRange(ProductionLogView::QuickRange range)
{
    const QDate today = QDate::currentDate();
    m_to->setDate(today);
    m_from->setDate(ProductionLogView::quickRangeStart(range, today));
    applyFilters();
}

// Goes from the current row to its batch id and from there to the workbench's record, because row
// numbers follow the sort and not the log. Null when no row is current. The workbench owns the
// record, so fetch it again after a change instead of keeping the pointer.
const ProductionRecord *ProductionLogTab::selectedRecord() const
{
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? m_workbench->record(m_model->recordAt(current.row()).batchId) : nullptr;
}

void ProductionLogTab::updateDetails()
{
    // Kept apart from `record` in case a row is current but no record is found; `runDetail` is
    // told both. For the same reason Open batch goes by the record, while observations and
    // evidence go by the row.
    const bool hasRow = m_table->currentIndex().isValid();
    const ProductionRecord *record = selectedRecord();
    const ProductionRunDetail detail = m_workbench->runDetail(record, hasRow);
    m_eggDetail->setText(detail.eggText);
    m_hookbaitDetail->setText(detail.hookbait.text);
    m_hookbaitDetail->setToolTip(plainToolTip(detail.hookbait.toolTip));
    m_hookbaitDetail->setAccessibleDescription(detail.hookbait.accessibleDescription);
    // Set before the text and in both cases, so angle brackets in a plain text are not read as
    // markup and the format of the run shown before does not stay on.
    m_feedbackDetail->setTextFormat(detail.feedbackIsRichText ? Qt::RichText : Qt::PlainText);
    m_feedbackDetail->setText(detail.feedbackText);
    m_systemsDetail->setText(detail.functionalSystemsText);
    m_explainabilityDetail->setText(detail.explainabilityText);
    m_lotsDetail->setText(detail.lotsText);
    // Hidden when empty, so the lots row leaves no blank label under the details.
    m_lotsDetail->setVisible(!detail.lotsText.isEmpty());
    // Two separate flags, since a run may hold one kind of frozen evidence without the other.
    m_frozenSystems->setEnabled(detail.hasFrozenFunctionalSystems);
    m_frozenReport->setEnabled(detail.hasFrozenExplainabilityReport);
    m_openBatch->setEnabled(record != nullptr);
    m_editObservations->setEnabled(hasRow);
    // Labels need a batch id, not merely a row. The export button copies the state, so the two
    // agree.
    m_label->setEnabled(!currentBatchId().isEmpty());
    m_exportLabel->setEnabled(m_label->isEnabled());
    m_viewEvidence->setEnabled(hasRow);
}

void ProductionLogTab::focusPrimaryControl()
{
    m_table->setFocus(Qt::OtherFocusReason);
}

// Builds the help panel anew at each call, so `tr` gives its texts in the language of that moment.
// The tab is its parent.
void ProductionLogTab::showAboutPanel()
{
    auto *panel = new InfoPanel(this);
    panel->setTitle(tr("Production Log"));
    panel->setIntro({tr("Production Log lists every batch you commit from the Batches tab."),
                     tr("Each row is immutable traceability: time, identity, recipe version, weight, operator, and lot."),
                     tr("Search, filter, export, open the frozen snapshot, or print labels without leaving this tab.")});
    panel->addSection(tr("What gets recorded"),
                      tr("Each run stores:\n• production date & time\n• lot ID and batch ID\n• recipe name & version\n"
                         "• batch weight (kg)\n• operator\n\nTogether these fields support audits and recall lookups."));
    panel->addSection(tr("Finding production runs"),
                      tr("Use the search field for recipe name, operator, batch ID, or version.\nRecipe, operator, and lot "
                         "dropdowns narrow the table to matching rows."));
    panel->addSection(tr("Date filtering"), tr("Set From / To or use quick ranges:\n• 7d\n• 30d\n• This year\n• Clear\n\n"
                                               "Combine date filters with text search for precise slices."));
    panel->addSection(tr("Opening batch details"),
                      tr("Double-click a row or choose Open batch details to jump to the same frozen snapshot\nin the "
                         "Batches tab (batch history).\n\nUse this when you need the full committed mix, notes, and context."));
    panel->addSection(tr("Labels & certificates"),
                      tr("Label opens a printable-style summary for the selected row.\nExport label saves PDF or PNG; Label "
                         "Editor adjusts branding before export.\nExport Lot Certificate produces a formal lot document when "
                         "you need paperwork beyond the table export."));
    panel->addSection(tr("Traceability & accountability"),
                      tr("Runs stay tied to operators and approved recipe versions,\nso you can demonstrate who produced "
                         "what, when, and from which formulation."));
    panel->addSection(tr("Filtered vs full export"),
                      tr("CSV and Excel can export filtered rows only or the entire log.\nFiltered exports match what you see "
                         "in the table—ideal for stakeholder reports."));
    panel->addSection(tr("CSV & Excel export"),
                      tr("Spreadsheet exports include the same columns as on screen for accounting,\nQA folders, or long-term "
                         "archives beside native app backups."));
    // Comes last, so the panel opens next to the info button with its sections already in place.
    panel->showNear(m_infoButton);
}
