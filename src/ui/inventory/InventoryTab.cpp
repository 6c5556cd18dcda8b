/*
 * Builds and runs a page that shows the workbench's inventory rows in a table, with filters,
 * summary numbers, a notes box and action buttons around it. User actions go to the workbench, and
 * its `changed` and `summaryChanged` signals bring the page up to date again. Table row i is
 * looked up as row i of the workbench's state, so the order of the two must not drift apart.
 * Widgets are created once without most of their texts; a separate pass fills these in, at
 * construction and after each language change, so it can only run once the widgets exist.
 */
#include "ui/inventory/InventoryTab.h"

#include "inventory/InventoryTableDisplay.h"
#include "ui/inventory/InventoryCellDelegate.h"
#include "ui/inventory/NumericDelegate.h"
#include "ui/prices/PriceIntelligenceDialog.h"
#include "ui/catalog/CategoryFilterCombos.h"
#include "ui/catalog/IngredientTagFilterButton.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/common/ElidingHeaderView.h"
#include "ui/common/tabs/TabInfoButton.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "workbench/inventory/InventoryWorkbench.h"
#include "ui/PlainMessageBox.h"
#include "ui/common/WrappedLabel.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Widths at a 1280 px window, where they fit without scrolling sideways; a wider table gives the
// room to the ingredient, supplier and website columns (`fitColumns`).
constexpr int kColumnWidths[int(InventoryColumn::Count)] = {220, 95, 80, 95, 70, 140, 160, 140};
// Floor for the ingredient column when the viewport is too narrow. It is 60 below the column's
// base width of 220, so it is reached at a viewport of 940 pixels; below that the table scrolls
// sideways.
constexpr int kNarrowestIngredientColumn = 160;
// Upper bound of the three numeric editors, tied to the inventory's own limit so that the two
// cannot diverge.
constexpr double kEditorMaximum = kInventoryAmountMaximum;

// Indexed by `InventoryColumn`, as are `kColumnWidths` and `kHeaderTips`: a new or moved column
// needs its entry at the same place in all three. The macro only marks the texts for translation;
// `retranslateUi` looks them up with `tr` at run time, so they follow a language change.
const char *const kHeaders[int(InventoryColumn::Count)] = {
    QT_TRANSLATE_NOOP("InventoryTab", "Ingredient"),       QT_TRANSLATE_NOOP("InventoryTab", "Quantity"),
    QT_TRANSLATE_NOOP("InventoryTab", "Cost"),             QT_TRANSLATE_NOOP("InventoryTab", "Value"),
    QT_TRANSLATE_NOOP("InventoryTab", "Min"),              QT_TRANSLATE_NOOP("InventoryTab", "Supplier"),
    QT_TRANSLATE_NOOP("InventoryTab", "Supplier Website"), QT_TRANSLATE_NOOP("InventoryTab", "Price Intelligence"),
};

// A null entry means the column has no tip, as for Supplier; `applyTooltips` tests for it before
// it translates.
const char *const kHeaderTips[int(InventoryColumn::Count)] = {
    QT_TRANSLATE_NOOP("InventoryTab", "Ingredient name linked to the catalog."),
    QT_TRANSLATE_NOOP("InventoryTab", "Quantity currently in stock."),
    QT_TRANSLATE_NOOP("InventoryTab", "Cost per selected unit (gram or kilogram)."),
    QT_TRANSLATE_NOOP("InventoryTab", "Inventory value from current quantity and cost."),
    QT_TRANSLATE_NOOP("InventoryTab", "Minimum quantity — stock is considered low below this level."),
    nullptr,
    // The two link columns are easily confused: a website typed here is not what a price check reads.
    QT_TRANSLATE_NOOP("InventoryTab", "The supplier's website, opened with a click. Price checks do not read it: "
                                      "link the product page with Price Intelligence."),
    QT_TRANSLATE_NOOP("InventoryTab", "The price check state of the product page linked with Price Intelligence."),
};

} // namespace

// The order matters: the default hooks are in place before any widget can trigger them, `buildUi`
// creates what the slots and `retranslateUi` dereference without a check, and `retranslateUi`
// comes last to give the first texts and the first rendering.
InventoryTab::InventoryTab(InventoryWorkbench *workbench, QWidget *parent)
    : QWidget(parent)
    , m_workbench(workbench)
{
    // Runs modally with the tab as parent, so the caller goes on only after the user has closed
    // the box.
    m_presentMessage = [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
        QMessageBox box(icon, title, text, QMessageBox::Ok, this);
        usePlainText(box);
        box.exec();
    };
    m_openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    installDefaultFileHooks();
    buildUi();
    connect(m_workbench, &InventoryWorkbench::changed, this, &InventoryTab::refreshView);
    connect(m_workbench, &InventoryWorkbench::summaryChanged, this, &InventoryTab::updateInventorySummary);
    retranslateUi();
}

// Nothing is released by hand: the widgets have Qt parents that delete them, and the workbench
// belongs to someone else.
InventoryTab::~InventoryTab() = default;

// Creates the widgets and their layout, then the shortcuts and connections, then the filter
// entries and numeric delegates. To be called once, since it sets the tab's layout and assigns the
// widget members. Buttons and labels without a text here get it from `retranslateUi`.
void InventoryTab::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);

    auto *header = new QWidget(this);
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(10);
    m_title = new QLabel(header);
    m_title->setProperty("role", QStringLiteral("section-title"));
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_infoButton = new QToolButton(header);
    styleTabInfoButton(m_infoButton, QStringLiteral("inventoryInfoButton"), tr("About My Inventory"),
                       tr("About My Inventory"));
    headerLayout->addWidget(m_title);
    headerLayout->addStretch();
    headerLayout->addWidget(m_infoButton);
    layout->addWidget(header);

    auto *filters = new QHBoxLayout();
    filters->setContentsMargins(0, 0, 0, 0);
    filters->setSpacing(8);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("inventorySearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setFixedHeight(30);
    m_search->setMaximumWidth(400);
    m_search->setMinimumWidth(260);
    m_primaryCombo = new QComboBox(this);
    m_primaryCombo->setMinimumHeight(30);
    m_primaryCombo->setMaximumWidth(200);
    m_secondaryCombo = new QComboBox(this);
    m_secondaryCombo->setMinimumHeight(30);
    m_secondaryCombo->setMaximumWidth(180);
    m_tagButton = new IngredientTagFilterButton(this);
    m_tagButton->setMinimumHeight(30);
    filters->addWidget(m_search);
    filters->addWidget(m_primaryCombo);
    filters->addWidget(m_secondaryCombo);
    filters->addWidget(m_tagButton);
    filters->addStretch();
    layout->addLayout(filters);

    auto *body = new QHBoxLayout();
    auto *left = new QVBoxLayout();
    auto *summary = new QHBoxLayout();
    m_itemsLabel = new QLabel(this);
    m_itemsNumber = new AnimatedNumberLabel(this);
    m_itemsNumber->setObjectName(QStringLiteral("inventoryItemCount"));
    m_lowLabel = new QLabel(this);
    m_lowNumber = new AnimatedNumberLabel(this);
    m_lowNumber->setObjectName(QStringLiteral("inventoryLowStockCount"));
    m_valueLabel = new QLabel(this);
    m_valueNumber = new AnimatedNumberLabel(this);
    m_valueNumber->setObjectName(QStringLiteral("inventoryTotalValue"));
    summary->addWidget(m_itemsLabel);
    summary->addWidget(m_itemsNumber);
    summary->addSpacing(20);
    summary->addWidget(m_lowLabel);
    summary->addWidget(m_lowNumber);
    summary->addSpacing(20);
    summary->addWidget(m_valueLabel);
    summary->addWidget(m_valueNumber);
    summary->addStretch();
    left->addLayout(summary);

    // Stock nobody entered is said to be so where the stock is, with the one action that clears it.
    m_exampleBanner = new QWidget(this);
    m_exampleBanner->setObjectName(QStringLiteral("exampleStockBanner"));
    auto *banner = new QHBoxLayout(m_exampleBanner);
    banner->setContentsMargins(0, 0, 0, 0);
    m_exampleNote = new WrappedLabel(m_exampleBanner);
    m_exampleNote->setWordWrap(true);
    m_exampleNote->setProperty("role", QStringLiteral("warning"));
    m_removeExampleButton = new QPushButton(m_exampleBanner);
    m_removeExampleButton->setObjectName(QStringLiteral("removeExampleStockButton"));
    m_removeExampleButton->setProperty("role", QStringLiteral("secondary"));
    banner->addWidget(m_exampleNote, 1);
    banner->addWidget(m_removeExampleButton);
    m_exampleBanner->hide();
    left->addWidget(m_exampleBanner);

    // Starts without rows; the columns are fixed by the enum, so a column number converts directly
    // to an `InventoryColumn`.
    m_table = new QTableWidget(0, int(InventoryColumn::Count), this);
    m_table->setObjectName(QStringLiteral("inventoryTable"));
    // Translated titles are longer than the columns at 1280 pixels: they end in "…" and show whole on hover.
    m_table->setHorizontalHeader(new ElidingHeaderView(Qt::Horizontal, m_table));
    // As the table's own header is: a click on a title sorts, the current column's title is marked.
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setHighlightSections(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setAlternatingRowColors(false);
    m_table->setShowGrid(false);
    m_table->setFocusPolicy(Qt::StrongFocus);
    m_table->verticalHeader()->setVisible(false);
    // The view must not reorder rows by itself: `openPriceIntelligence` and
    // `refreshIngredientName` use a table row number as an index into the workbench's rows, and a
    // sorted view would lead them to another ingredient.
    m_table->setSortingEnabled(false);
    // The table is the parent because `setItemDelegate` does not take ownership. This delegate
    // serves the columns without one of their own; Quantity, Cost and Min get a `NumericDelegate`,
    // which takes precedence.
    m_cellDelegate = new InventoryCellDelegate(m_table);
    watchEditorRelease(m_cellDelegate);
    m_table->setItemDelegate(m_cellDelegate);
    // Section settings belong to the header object, so this and the loop below must follow the
    // replacement of the header above; set earlier, they would be lost with the old one.
    m_table->horizontalHeader()->setMinimumSectionSize(60);
    // Interactive mode lets the user drag a column's edge. A dragged width lasts until the
    // viewport is next resized, when `fitColumns` sets every column again.
    for (int column = 0; column < int(InventoryColumn::Count); ++column) {
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
        m_table->setColumnWidth(column, kColumnWidths[column]);
    }
    // The viewport is watched, not the table: a vertical scroll bar that appears or goes changes
    // the width left for the columns while the table keeps its size.
    m_table->viewport()->installEventFilter(this);
    left->addWidget(m_table, 1);
    m_emptyState = new UiEmptyStateWidget(this);
    left->addWidget(m_emptyState);

    auto *buttons = new QHBoxLayout();
    m_costModeButton = new QPushButton(this);
    m_costModeButton->setIconSize(QSize(20, 20));
    m_costModeButton->setMaximumWidth(160);
    m_removeButton = new QPushButton(this);
    m_removeButton->setProperty("role", QStringLiteral("danger"));
    m_lotsButton = new QPushButton(this);
    m_lotsButton->setObjectName(QStringLiteral("manageLotsButton"));
    m_historyButton = new QPushButton(this);
    m_historyButton->setObjectName(QStringLiteral("transactionHistoryButton"));
    m_priceButton = new QPushButton(this);
    m_priceButton->setObjectName(QStringLiteral("priceIntelligenceButton"));
    for (QPushButton *button : {m_removeButton, m_lotsButton, m_historyButton, m_priceButton})
        button->setIconSize(QSize(20, 20));
    m_lotsButton->setProperty("role", QStringLiteral("secondary"));
    m_historyButton->setProperty("role", QStringLiteral("secondary"));
    m_priceButton->setProperty("role", QStringLiteral("secondary"));
    buttons->addWidget(m_costModeButton);
    buttons->addWidget(m_removeButton);
    buttons->addWidget(m_lotsButton);
    buttons->addWidget(m_historyButton);
    buttons->addWidget(m_priceButton);
    buttons->addStretch();
    m_importButton = new QPushButton(this);
    m_importButton->setObjectName(QStringLiteral("inventoryImportButton"));
    m_importButton->setProperty("role", QStringLiteral("secondary"));
    m_exportButton = new QPushButton(this);
    m_exportButton->setObjectName(QStringLiteral("inventoryExportButton"));
    m_exportButton->setProperty("role", QStringLiteral("secondary"));
    // With a menu set, a click on the export button opens the menu instead of exporting. The
    // actions are kept in members because their texts are still empty here and are set again for
    // each language.
    auto *exportMenu = new QMenu(m_exportButton);
    m_exportExcelAction = exportMenu->addAction(QString(), this, &InventoryTab::exportInventoryExcel);
    m_exportCsvAction = exportMenu->addAction(QString(), this, &InventoryTab::exportInventoryCSV);
    m_exportButton->setMenu(exportMenu);
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_exportButton);
    left->addLayout(buttons);
    // The table side and the notes share spare width 4 to 1, but the notes box stops growing at
    // its maximum and leaves the rest to the table.
    body->addLayout(left, 4);

    m_notesBox = new QGroupBox(tr("Notes"), this);
    // Notes are short; the table needs the width more.
    m_notesBox->setMinimumWidth(220);
    m_notesBox->setMaximumWidth(340);
    auto *notesLayout = new QVBoxLayout(m_notesBox);
    m_notes = new QPlainTextEdit(m_notesBox);
    m_notes->setPlaceholderText(tr("Notes for selected ingredient…"));
    // Disabled at first, as no ingredient is selected yet that a note could belong to.
    m_notes->setEnabled(false);
    notesLayout->addWidget(m_notes);
    body->addWidget(m_notesBox, 1);
    layout->addLayout(body, 1);

    // The context limits these three shortcuts to the table and its children. With a window-wide
    // context, Select All, Delete and Undo would compete with the text editing keys of the search
    // field and the notes.
    auto *selectAll = new QShortcut(QKeySequence::SelectAll, m_table, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(selectAll, &QShortcut::activated, m_table, &QTableWidget::selectAll);
    auto *remove = new QShortcut(QKeySequence::Delete, m_table, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(remove, &QShortcut::activated, this, &InventoryTab::removeSelectedInventoryItem);
    auto *undo = new QShortcut(QKeySequence::Undo, m_table, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, &InventoryTab::undoLastRemoval);

    connect(m_infoButton, &QToolButton::clicked, this, &InventoryTab::showHelpPanel);
    connect(m_table, &QTableWidget::cellClicked, this, &InventoryTab::onCellClicked);
    // `cellChanged` fires for changes made by code as well as by the user. Code that writes to
    // cells has to block the table's signals, as `refreshIngredientName` does, or its own writes
    // arrive in `onCellEdited` as edits.
    connect(m_table, &QTableWidget::cellChanged, this, &InventoryTab::onCellEdited);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &InventoryTab::onSelectionChanged);
    connect(m_notes, &QPlainTextEdit::textChanged, this, &InventoryTab::onNotesEdited);
    connect(m_search, &QLineEdit::textChanged, this, &InventoryTab::applyFilters);
    connect(m_primaryCombo, &QComboBox::currentIndexChanged, this, &InventoryTab::onPrimaryCategoryChanged);
    // The filter is taken from the entry's data, not from its visible text, which changes with the
    // language.
    connect(m_secondaryCombo, &QComboBox::currentIndexChanged, this, [this] {
        m_secondaryCategoryFilter = m_secondaryCombo->currentData().toString();
        applyFilters();
    });
    connect(m_tagButton, &IngredientTagFilterButton::tagsChanged, this, &InventoryTab::applyFilters);
    connect(m_costModeButton, &QPushButton::clicked, this, &InventoryTab::toggleCostMode);
    connect(m_removeButton, &QPushButton::clicked, this, &InventoryTab::removeSelectedInventoryItem);
    connect(m_removeExampleButton, &QPushButton::clicked, this, &InventoryTab::removeExampleStock);
    connect(m_lotsButton, &QPushButton::clicked, this, &InventoryTab::openManageLots);
    connect(m_historyButton, &QPushButton::clicked, this, &InventoryTab::openTransactionHistory);
    connect(m_priceButton, &QPushButton::clicked, this, &InventoryTab::openPriceIntelligence);
    // The empty state offers two ways out: its primary action clears the filters, its secondary
    // one starts an import.
    connect(m_emptyState, &UiEmptyStateWidget::primaryActionClicked, this, &InventoryTab::clearFilters);
    connect(m_emptyState, &UiEmptyStateWidget::secondaryActionClicked, this, &InventoryTab::loadInventory);
    connect(m_importButton, &QPushButton::clicked, this, &InventoryTab::loadInventory);

    reloadPrimaryCategories();
    populateSecondaryCategoryCombo(m_secondaryCombo, tr("All Types"), QString(), false);
    // Needs `m_table`, which is both the parent of the delegates and the place where they are set.
    installNumericDelegates();
}

// Only observes: the event is passed on to the base class, so the viewport still handles its own
// resize. By the time a resize event arrives the viewport has its new width, which `fitColumns`
// reads.
bool InventoryTab::eventFilter(QObject *watched, QEvent *event)
{
    if (m_table && watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

// Starts from the base widths on each call, not from the current ones, so repeated resizes do not
// add up. The base widths total 1000 pixels. At a viewport of 1200 the extra 200 are split 80 to
// the ingredient, 60 to the supplier and 60 to the website; the other columns keep their width.
void InventoryTab::fitColumns()
{
    int widths[int(InventoryColumn::Count)];
    int total = 0;
    for (int column = 0; column < int(InventoryColumn::Count); ++column) {
        widths[column] = kColumnWidths[column];
        total += widths[column];
    }
    const int extra = m_table->viewport()->width() - total;
    const int ingredient = int(InventoryColumn::Ingredient);
    if (extra >= 0) {
        // Names, suppliers and web addresses are what gets cut; numbers fit as they are.
        const int toIngredient = extra * 2 / 5;
        // Both shares round down, and the website column takes what is left, so the widths add up
        // to the viewport exactly. With 7 extra pixels the shares are 2, 2 and 3.
        const int toSupplier = extra * 3 / 10;
        widths[ingredient] += toIngredient;
        widths[int(InventoryColumn::Supplier)] += toSupplier;
        widths[int(InventoryColumn::Website)] += extra - toIngredient - toSupplier;
    } else {
        // `extra` is negative here, and the ingredient column alone gives way. At a viewport of
        // 970 it shrinks from 220 to 190. At 900 it would be 120 but stops at 160, so the columns
        // total 940 and 40 pixels have to be scrolled.
        widths[ingredient] = std::max(kNarrowestIngredientColumn, widths[ingredient] + extra);
    }
    for (int column = 0; column < int(InventoryColumn::Count); ++column)
        m_table->setColumnWidth(column, widths[column]);
}

// Goes through the replaceable presenter; if that was set to an empty function, the message is
// dropped silently.
void InventoryTab::message(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (m_presentMessage)
        m_presentMessage(icon, title, text);
}

// Runs at construction and on each language change, so every step has to be repeatable. The static
// texts come first, then the workbench refreshes its own texts, and only then are the button,
// table and summary rendered from them.
void InventoryTab::retranslateUi()
{
    m_title->setText(tr("My Inventory"));
    m_infoButton->setToolTip(tr("About My Inventory"));
    m_infoButton->setAccessibleName(tr("About My Inventory"));
    m_search->setPlaceholderText(tr("Search…"));
    m_primaryCombo->setAccessibleName(tr("Primary category"));
    m_secondaryCombo->setAccessibleName(tr("Secondary category"));
    m_secondaryCombo->setToolTip(tr("Filter by secondary ingredient class"));
    reloadPrimaryCategories();
    {
        // Refilling the combo moves its current index. Unblocked, that would run the connected
        // handler, overwrite `m_secondaryCategoryFilter` and filter a table that is not yet in the
        // new language. The blocker ends with this scope.
        const QSignalBlocker blocker(m_secondaryCombo);
        populateSecondaryCategoryCombo(m_secondaryCombo, tr("All Types"), m_primaryCategoryFilter, false);
    }
    m_tagButton->retranslate();
    m_removeButton->setText(tr("Remove"));
    m_removeExampleButton->setText(tr("Remove example stock"));
    m_lotsButton->setText(tr("Manage Lots"));
    m_historyButton->setText(tr("Transaction History"));
    m_priceButton->setText(tr("Price Intelligence"));
    m_importButton->setText(tr("Import"));
    m_exportButton->setText(tr("Export"));
    m_exportExcelAction->setText(tr("Excel (.xlsx)"));
    m_exportCsvAction->setText(tr("CSV (.csv)"));
    m_itemsLabel->setText(tr("Items:"));
    m_lowLabel->setText(tr("Low stock:"));
    m_valueLabel->setText(tr("Total value:"));
    // Names and price texts are in the language just chosen.
    m_workbench->refresh();
    QStringList headers;
    for (const char *header : kHeaders)
        headers << tr(header);
    // Creates the header items on the first run. `applyTooltips` looks these items up and skips
    // missing ones, so it has to come after this call.
    m_table->setHorizontalHeaderLabels(headers);
    updateCostModeButton();
    applyTooltips();
    fillTable();
    updateInventorySummary();
}

// The tooltip setting governs only the cost mode, lots and history buttons, where an empty string
// removes an earlier tip. The primary category's tip and the column tips are set regardless of it.
void InventoryTab::applyTooltips()
{
    const bool on = m_workbench->state().tooltipsEnabled;
    m_costModeButton->setToolTip(
        on ? tr("Switches between cost per base unit (g or ml) and per 1000 units (kg or L).") : QString());
    m_lotsButton->setToolTip(on ? tr("Lots, their expiry and stock movements of the selected ingredient.")
                                : QString());
    m_historyButton->setToolTip(on ? tr("Every recorded stock change, newest first.") : QString());
    m_primaryCombo->setToolTip(tr("Filter Inventory by primary ingredient category"));
    for (int column = 0; column < int(InventoryColumn::Count); ++column) {
        if (QTableWidgetItem *header = m_table->horizontalHeaderItem(column); header && kHeaderTips[column])
            header->setToolTip(tr(kHeaderTips[column]));
    }
    updateRemoveButtonState();
}

// Replaces all three delegates, and can be called any number of times. On the first call the
// pointers are null and there is nothing to discard. Old delegates go through `deleteLater`, so
// one that is still in use further up the call stack survives until control is back in the event
// loop.
void InventoryTab::installNumericDelegates()
{
    for (QPointer<NumericDelegate> &delegate : m_delegates) {
        if (delegate)
            delegate->deleteLater();
    }
    // The editor keeps what is typed: rounded to the display decimals, 0.012 per gram was stored as 0.01.
    const int costDecimals = 6;
    // The array order is Quantity, Cost, Min, and has to match the assignments to columns below.
    // Quantity and Min take one decimal, Cost six, and all three range from 0 to `kEditorMaximum`.
    m_delegates[0] = new NumericDelegate(1, 0.0, kEditorMaximum, m_table);
    m_delegates[1] = new NumericDelegate(costDecimals, 0.0, kEditorMaximum, m_table);
    m_delegates[2] = new NumericDelegate(1, 0.0, kEditorMaximum, m_table);
    for (NumericDelegate *delegate : m_delegates) {
        watchEditorRelease(delegate);
        connect(delegate, &NumericDelegate::entryRefused, this,
                // A toast, not a box: the refusal comes while the editor closes, and a modal box would take its focus.
                [this](const QString &text) { showToast(this, text, ToastWidget::Warning); });
    }
    // The table does not own column delegates; it switches to the new one here, before the old one
    // is deleted.
    m_table->setItemDelegateForColumn(int(InventoryColumn::Quantity), m_delegates[0]);
    m_table->setItemDelegateForColumn(int(InventoryColumn::Cost), m_delegates[1]);
    m_table->setItemDelegateForColumn(int(InventoryColumn::Min), m_delegates[2]);
}

void InventoryTab::updateCostModeButton()
{
    m_costModeButton->setText(m_workbench->state().costModeText);
}

// Changes the tab only after the workbench has accepted the switch. On a refusal the user sees the
// reason, and the button, cells and delegates stay as they were, still matching the old mode.
void InventoryTab::toggleCostMode()
{
    const OperationStatus switched = m_workbench->toggleCostMode();
    if (!switched.ok) {
        showToast(this, switched.message, ToastWidget::Warning);
        return;
    }
    emit settingsChanged();
    updateCostModeButton();
    fillTable();
    installNumericDelegates();
}

// Renders the workbench's state as it stands, without the `refresh` call that `retranslateUi`
// makes, since the language is unchanged.
void InventoryTab::applySettings()
{
    installNumericDelegates();
    updateCostModeButton();
    applyTooltips();
    fillTable();
    updateInventorySummary();
}

void InventoryTab::refreshView()
{
    fillTable();
    updateInventorySummary();
}

// An empty name from the workbench leaves the cells untouched. The loop does not stop at the first
// match, so each row with this catalog index is renamed.
void InventoryTab::refreshIngredientName(int catalogIndex)
{
    const QString name = m_workbench->ingredientName(catalogIndex);
    if (name.isEmpty())
        return;
    const QList<InventoryRowState> &rows = m_workbench->state().rows;
    // Without this, `setText` would emit `cellChanged` and the rename would be handled as a user's
    // edit. The cell still repaints, because the view listens to the table's model, whose signals
    // are not blocked.
    const QSignalBlocker blocker(m_table);
    // Both sizes are checked because the table can lag behind the state: a rebuild asked for while
    // a cell editor is open is put off until the editor is released.
    for (int row = 0; row < rows.size() && row < m_table->rowCount(); ++row) {
        if (rows[row].catalogIndex == catalogIndex) {
            if (QTableWidgetItem *item = m_table->item(row, int(InventoryColumn::Ingredient)))
                item->setText(name);
        }
    }
}

void InventoryTab::updateIconColors(const QColor &colour)
{
    const QSize size(20, 20);
    m_costModeButton->setIcon(tintedIcon(QStringLiteral(":/icons/cost.svg"), colour, size));
    m_removeButton->setIcon(tintedIcon(QStringLiteral(":/icons/remove.svg"), colour, size));
    setInfoIcon(m_infoButton, colour);
}

void InventoryTab::focusPrimaryControl()
{
    if (m_search)
        m_search->setFocus(Qt::OtherFocusReason);
    else if (m_table)
        m_table->setFocus(Qt::OtherFocusReason);
}

// Qt sends `LanguageChange` when a translator is installed or removed. The event still goes to the
// base class afterwards.
void InventoryTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Catches a Delete that the focused child left unhandled, for instance on a button. When the table
// has focus, its shortcut takes the key first, so one press does not remove twice. Returning
// without the base call leaves the event accepted, so it does not travel on to the parent.
void InventoryTab::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        removeSelectedInventoryItem();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InventoryTab::openPriceIntelligence()
{
    // Gives -1 when there is no current row or a filter hides it, so the user is asked to select
    // one instead of getting prices for a row out of sight. The upper bound covers a table that
    // still shows more rows than the state has.
    const int row = visibleCurrentRow();
    const QList<InventoryRowState> &rows = m_workbench->state().rows;
    if (row < 0 || row >= rows.size()) {
        message(QMessageBox::Information, tr("Price Intelligence"), tr("Select an inventory ingredient first."));
        return;
    }
    openPriceIntelligenceForIngredientIndex(rows.at(row).catalogIndex);
}

// Resolves the index to a target through the workbench, runs the dialog on it and reports whether
// a price was applied. If no target is found, the user sees the workbench's message and no dialog
// is created.
bool InventoryTab::openPriceIntelligenceForIngredientIndex(int catalogIndex)
{
    InventoryPriceTarget target;
    if (const OperationStatus found = m_workbench->priceTarget(catalogIndex, &target); !found.ok) {
        // Not being stocked is no fault, only a missing identity is.
        message(found.code == QLatin1String("not_stocked") ? QMessageBox::Information : QMessageBox::Warning,
                tr("Price Intelligence"), found.message);
        return false;
    }
    // The dialog changes the session's store through its workbench; every change announces itself.
    PriceIntelligenceDialog dialog(m_workbench->priceWorkbench(target.context), this, m_priceServiceFactory);
    // The dialog lives on the stack, so a replacement runner must be finished with it when it
    // returns. Accepting is not enough for a true result: a dialog accepted without an applied
    // price gives false, and so does a cancelled one.
    const int result = m_runPriceDialog ? m_runPriceDialog(dialog) : dialog.exec();
    // An applied price is in the item already: the dialog closes only after its write.
    return result == QDialog::Accepted && dialog.applied();
}
