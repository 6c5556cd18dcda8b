#include "ui/production/BatchesTab.h"

#include "core/DisplayNumber.h"
#include "core/Vocabulary.h"
#include "production/BatchPlanning.h"
#include "ui/common/PaneScrollArea.h"
#include "ui/common/WrappedLabel.h"
#include "ui/common/keyboard/DeleteKey.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/combos/FullTextComboBox.h"
#include "ui/common/InfoPanel.h"
#include "ui/PlainToolTip.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/tabs/TabInfoButton.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/TypedNumberSpinBox.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/theme/UiScale.h"
#include "ui/production/BatchHistoryTableModel.h"
#include "ui/production/BatchesTabTables.h"
#include "workbench/batches/BatchesWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace BatchesTabTables;

BatchesTab::BatchesTab(BatchesWorkbench *workbench, QWidget *parent) : QWidget(parent), m_workbench(workbench)
{
    setObjectName(QStringLiteral("batchesTab"));
    buildUi();
    connect(m_workbench, &BatchesWorkbench::historyChanged, this, &BatchesTab::refreshHistory);
    // The commit appends to the history the table shares: held on, the whole history was copied
    // for one batch and the old copy freed at the refresh, about 15 ms of the commit's last step at
    // 40,000 batches. Nothing is drawn before the refresh that follows the commit.
    connect(m_workbench, &BatchesWorkbench::historyAboutToChange, m_historyModel, &BatchHistoryTableModel::releaseTable);
    // The recipes the workbench followed are taken as the ones the window hands over.
    connect(m_workbench, &BatchesWorkbench::recipesFollowed, this, &BatchesTab::setRecipeNames);
    refreshHistory();
    updateCommitState();
}

void BatchesTab::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The page scrolls rather than clip its controls in a small window.
    auto *scroll = makePaneScrollArea(this);
    outer->addWidget(scroll);
    auto *inner = new QWidget(scroll->viewport());
    scroll->setWidget(inner);
    auto *main = new QVBoxLayout(inner);
    main->setContentsMargins(UiScale::sectionSpacing(), UiScale::sectionSpacing(), UiScale::sectionSpacing(),
                             UiScale::sectionSpacing());
    main->setSpacing(UiScale::contentMargin());

    auto *header = new QHBoxLayout;
    m_title = new QLabel(inner);
    m_title->setProperty("role", "section-title");
    m_infoButton = new QToolButton(inner);
    styleTabInfoButton(m_infoButton, QStringLiteral("batchesInfoButton"), tr("About Batches"), tr("About Batches"));
    header->addWidget(m_title);
    header->addStretch(1);
    header->addWidget(m_infoButton);
    main->addLayout(header);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(UiScale::spacing());
    auto *recipeList = new FullTextComboBox(inner);
    // A whole recipe name where the row has room, up to 60 characters: held at 320 px the list
    // cut the built-in showcases' names beside an empty half row. A longer name is elided.
    recipeList->setSizedByContentsLength(true);
    recipeList->setMinimumContentsLength(24);
    recipeList->setWidestItemCharacters(60);
    m_recipeCombo = recipeList;
    m_recipeCombo->setMinimumWidth(220);
    m_recipeCombo->setObjectName(QStringLiteral("batchRecipeCombo"));
    m_versionCombo = new QComboBox(inner);
    m_versionCombo->setObjectName(QStringLiteral("batchVersionCombo"));
    m_versionCombo->setMinimumWidth(200);
    m_versionCombo->setMaximumWidth(280);
    auto *batchSize = new TypedNumberSpinBox(inner);
    m_batchSize = batchSize;
    m_batchSize->setObjectName(QStringLiteral("batchSizeSpin"));
    m_batchSize->setRange(BatchesWorkbench::kMinBatchKg, BatchesWorkbench::kMaxBatchKg);
    m_batchSize->setDecimals(kBatchKgDecimals);
    m_batchSize->setSingleStep(0.25);
    m_batchSize->setValue(1.0);
    // The size counts once it is typed (Return or leaving the box): on the way to
    // 10000 the box would otherwise take 1000 and keep it when 10000 is refused.
    m_batchSize->setKeyboardTracking(false);
    // The limit is read where the size is typed, and a size over it is refused there.
    m_batchSizeNote = new QLabel(inner);
    m_batchSizeNote->setObjectName(QStringLiteral("batchSizeNote"));
    batchSize->onOutOfRange = [this](double typed) {
        // Below the smallest size the box simply keeps its value, as it always did.
        if (typed < m_batchSize->minimum())
            return;
        m_batchSizeNote->setProperty("role", "warning");
        m_batchSizeNote->setText(tr("%1 kg is more than the largest batch of %2 kg; the batch stays at %3 kg.")
                                     .arg(displayNumber(typed, typed == std::floor(typed) ? 0 : 2),
                                          displayNumber(m_batchSize->maximum(), 0),
                                          displayNumber(m_batchSize->value(), 2)));
        m_batchSizeNote->style()->unpolish(m_batchSizeNote);
        m_batchSizeNote->style()->polish(m_batchSizeNote);
    };
    batchSize->onAmbiguous = [this](const QString &typed, double decimal, double grouped) {
        m_batchSizeNote->setProperty("role", "warning");
        m_batchSizeNote->setText(tr("\"%1\" could be %2 kg or %3 kg, so the batch stays at %4 kg. Type the size "
                                    "without a digit-group mark.")
                                     .arg(typed, displayNumber(decimal, 2), displayNumber(grouped, 0),
                                          displayNumber(m_batchSize->value(), 2)));
        m_batchSizeNote->style()->unpolish(m_batchSizeNote);
        m_batchSizeNote->style()->polish(m_batchSizeNote);
    };
    m_dryingCombo = new QComboBox(inner);
    m_dryingCombo->setObjectName(QStringLiteral("batchDryingCombo"));
    m_dryingCombo->addItems(BatchPlanning::dryingProfileLabels());
    m_lotId = new QLineEdit(inner);
    m_lotId->setObjectName(QStringLiteral("batchLotIdEdit"));
    m_lotId->setPlaceholderText(tr("Required"));
    m_lotId->setReadOnly(true);
    m_lotId->setMaximumWidth(160);
    m_note = new QLineEdit(inner);
    m_note->setPlaceholderText(tr("Optional"));
    m_note->setMaximumWidth(180);
    controls->addWidget(new QLabel(tr("Recipe"), inner));
    controls->addWidget(m_recipeCombo);
    controls->addSpacing(12);
    controls->addWidget(new QLabel(tr("Version"), inner));
    controls->addWidget(m_versionCombo);
    controls->addStretch(1);
    main->addLayout(controls);
    controls = new QHBoxLayout;
    controls->setSpacing(UiScale::spacing());
    m_scaleIcon = new QLabel(inner);
    m_scaleIcon->setAlignment(Qt::AlignCenter);
    controls->addWidget(m_scaleIcon);
    controls->addWidget(new QLabel(tr("Batch (kg)"), inner));
    controls->addWidget(m_batchSize);
    controls->addSpacing(12);
    controls->addWidget(new QLabel(tr("Drying"), inner));
    controls->addWidget(m_dryingCombo);
    controls->addSpacing(18);
    controls->addWidget(new QLabel(tr("Lot ID"), inner));
    controls->addWidget(m_lotId);
    controls->addSpacing(8);
    controls->addWidget(new QLabel(tr("Note"), inner));
    controls->addWidget(m_note);
    controls->addStretch(1);
    // The size's note sits right under the row, so a refusal never squeezes the fields beside it.
    auto *sizeRows = new QVBoxLayout;
    sizeRows->setSpacing(2);
    sizeRows->addLayout(controls);
    sizeRows->addWidget(m_batchSizeNote, 0, Qt::AlignLeft);
    main->addLayout(sizeRows);

    auto *body = new QHBoxLayout;
    body->setSpacing(UiScale::contentMargin());
    auto *left = new QVBoxLayout;
    left->setSpacing(UiScale::spacing());
    auto *tablesRow = new QHBoxLayout;
    auto *ingredientsBox = new QGroupBox(tr("Batch ingredients"), inner);
    ingredientsBox->setMinimumWidth(320);
    auto *ingredientsLayout = new QVBoxLayout(ingredientsBox);
    m_ingredientsTable = makeTable(ingredientsBox);
    m_ingredientsTable->setObjectName(QStringLiteral("batchIngredientsTable"));
    m_ingredientsTable->setMinimumHeight(200);
    ingredientsLayout->addWidget(m_ingredientsTable);
    auto *costBox = new QGroupBox(tr("Cost breakdown"), inner);
    costBox->setMinimumWidth(220);
    auto *costLayout = new QVBoxLayout(costBox);
    m_costTable = makeTable(costBox);
    m_costTable->setMinimumHeight(200);
    costLayout->addWidget(m_costTable);
    // The tables take a wide window's room, side by side: held at their 1280 px widths they cut
    // ingredient names short beside empty space.
    tablesRow->addWidget(ingredientsBox, 3);
    tablesRow->addWidget(costBox, 2);
    left->addLayout(tablesRow, 1);

    auto *totalsBox = new QGroupBox(tr("Totals"), inner);
    auto *grid = new QGridLayout(totalsBox);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(UiScale::contentMargin(), UiScale::spacing(), UiScale::contentMargin(),
                             UiScale::spacing());
    m_dryMix = new QLabel(tr("Dry mix\n—"), totalsBox);
    m_liquidPhase = new QLabel(tr("Liquid phase\n—"), totalsBox);
    m_freshEggs = new WrappedLabel(tr("Fresh eggs\n—"), totalsBox);
    m_freshEggs->setWordWrap(true);
    m_freshEggs->setMinimumWidth(230);
    m_hydration = new WrappedLabel(tr("Rolling hydration\n—"), totalsBox);
    m_hydration->setObjectName(QStringLiteral("batchHydrationLabel"));
    // Two hydrations and a verdict: wrapped, the longer names of some languages keep to the column.
    m_hydration->setWordWrap(true);
    m_shelfInfo = new QToolButton(totalsBox);
    m_shelfInfo->setObjectName(QStringLiteral("batchShelfLifeInfo"));
    m_shelfInfo->setAutoRaise(true);
    m_shelfInfo->setFixedSize(18, 18);
    m_shelfInfo->setCursor(Qt::PointingHandCursor);
    m_shelfInfo->setProperty("role", "inline-icon");
    m_shelfInfo->setAccessibleName(tr("Shelf life information"));
    auto *hydrationRow = new QHBoxLayout;
    hydrationRow->addWidget(m_hydration);
    hydrationRow->addSpacing(6);
    hydrationRow->addWidget(m_shelfInfo);
    hydrationRow->addStretch(1);
    m_finishedBait = new QLabel(tr("Finished bait\n—"), totalsBox);
    m_finishedBait->setObjectName(QStringLiteral("batchFinishedBaitLabel"));
    m_dryingTime = new QLabel(tr("Drying time\n—"), totalsBox);
    m_totalCost = new QLabel(tr("Total cost\n—"), totalsBox);
    m_totalCost->setProperty("role", "total-cost");
    grid->addWidget(m_dryMix, 0, 0);
    grid->addWidget(m_liquidPhase, 0, 1);
    grid->addWidget(m_freshEggs, 0, 2);
    grid->addLayout(hydrationRow, 0, 3);
    grid->addWidget(m_finishedBait, 1, 0, 1, 2);
    grid->addWidget(m_dryingTime, 1, 2);
    grid->addWidget(m_totalCost, 1, 3);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, c == 3 ? 2 : 1);
    left->addWidget(totalsBox);
    // What the stock or the recipe says against this batch, said before Commit rather than after it.
    // A long notice (every line short, example stock, a dry dough) scrolls in a few lines of its own:
    // grown to its full height it pushed the Commit button below the edge of a 1280×800 window.
    m_planNoticeArea = makePaneScrollArea(inner);
    m_planNoticeArea->setObjectName(QStringLiteral("batchPlanNoticeArea"));
    m_planNoticeArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Selectable, a QLabel lays its document out twice for every height a layout pass asks.
    m_planNotice = new WrappedLabel(m_planNoticeArea->viewport());
    m_planNotice->setObjectName(QStringLiteral("batchPlanNotice"));
    m_planNotice->setWordWrap(true);
    m_planNotice->setProperty("role", "warning");
    m_planNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_planNoticeArea->setWidget(m_planNotice);
    // Four lines and the label's padding; more scroll.
    m_planNoticeArea->setMaximumHeight(4 * m_planNotice->fontMetrics().lineSpacing() + 2 * UiScale::contentMargin());
    m_planNoticeArea->hide();
    left->addWidget(m_planNoticeArea);

    auto *commitRow = new QHBoxLayout;
    m_commitButton = new QPushButton(tr("Commit Batch"), inner);
    m_commitButton->setProperty("role", "primary");
    m_commitButton->setMinimumWidth(140);
    m_commitButton->setAccessibleName(tr("Commit Batch"));
    m_commitButton->setEnabled(false);
    m_commitButton->setAttribute(Qt::WA_AlwaysShowToolTips);
    m_commitButton->setObjectName(QStringLiteral("commitBatchButton"));
    commitRow->addWidget(m_commitButton);
    // The sheet of this batch (its size, the lots it will draw) is printed for the bench before it is made.
    m_sheetButton = new QPushButton(tr("Production Sheet (PDF)…"), inner);
    m_sheetButton->setObjectName(QStringLiteral("batchProductionSheetButton"));
    m_sheetButton->setProperty("role", "secondary");
    m_sheetButton->setEnabled(false);
    commitRow->addWidget(m_sheetButton);
    commitRow->addStretch(1);
    left->addLayout(commitRow);
    body->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    auto *chartBox = new QGroupBox(tr("Cost share"), inner);
    chartBox->setMinimumSize(320, 300);
    chartBox->setMaximumSize(640, 520);
    auto *chartLayout = new QVBoxLayout(chartBox);
    m_chartView = new QChartView(new QChart, chartBox);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFrameShape(QFrame::NoFrame);
    // A picture, not a control: as a Tab stop it drew no focus and took no key.
    m_chartView->setFocusPolicy(Qt::NoFocus);
    chartLayout->addWidget(m_chartView);
    right->addWidget(chartBox, 0, Qt::AlignTop);
    right->addStretch(1);
    body->addLayout(right, 2);
    main->addLayout(body, 3);

    auto *historyBox = new QGroupBox(tr("Batch history"), inner);
    auto *historyLayout = new QVBoxLayout(historyBox);
    auto *filterRow = new QHBoxLayout;
    m_searchIcon = new QLabel(historyBox);
    m_searchIcon->setProperty("role", "inline-icon");
    m_searchIcon->setAlignment(Qt::AlignCenter);
    filterRow->addWidget(m_searchIcon);
    m_historyFilter = new QLineEdit(historyBox);
    m_historyFilter->setObjectName(QStringLiteral("batchHistoryFilter"));
    m_historyFilter->setClearButtonEnabled(true);
    m_rangeCombo = new QComboBox(historyBox);
    m_rangeCombo->setObjectName(QStringLiteral("batchHistoryRange"));
    filterRow->addWidget(m_historyFilter, 1);
    filterRow->addWidget(m_rangeCombo);
    historyLayout->addLayout(filterRow);
    m_historyTable = new QTableView(historyBox);
    setUpReadOnlyTable(m_historyTable);
    m_historyModel = new BatchHistoryTableModel(this);
    m_historyTable->setModel(m_historyModel);
    m_historyTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_historyTable->setObjectName(QStringLiteral("batchHistoryTable"));
    m_historyTable->setMinimumHeight(160);
    m_historyTable->viewport()->installEventFilter(this);
    historyLayout->addWidget(m_historyTable, 1);
    m_emptyState = new UiEmptyStateWidget(historyBox);
    historyLayout->addWidget(m_emptyState);
    m_deleteButton = new QPushButton(tr("Delete selected batch…"), historyBox);
    m_deleteButton->setProperty("role", "danger");
    auto *deleteRow = new QHBoxLayout;
    deleteRow->addWidget(m_deleteButton);
    deleteRow->addStretch(1);
    auto *exportCsv = new QPushButton(tr(" Export CSV"), historyBox);
    exportCsv->setObjectName(QStringLiteral("batchHistoryExportCsv"));
    exportCsv->setProperty("role", "secondary");
    exportCsv->setMaximumWidth(160);
    auto *exportExcel = new QPushButton(tr(" Export Excel"), historyBox);
    exportExcel->setObjectName(QStringLiteral("batchHistoryExportExcel"));
    exportExcel->setProperty("role", "secondary");
    exportExcel->setMaximumWidth(160);
    deleteRow->addWidget(exportCsv);
    deleteRow->addWidget(exportExcel);
    connect(exportCsv, &QPushButton::clicked, this, &BatchesTab::exportCostCSV);
    connect(exportExcel, &QPushButton::clicked, this, &BatchesTab::exportCostExcel);
    historyLayout->addLayout(deleteRow);
    main->addWidget(historyBox, 2);

    retranslateUi();
    updateIconColors(palette().color(QPalette::Text));

    connect(m_recipeCombo, &QComboBox::currentIndexChanged, this, &BatchesTab::recipeChanged);
    connect(m_versionCombo, &QComboBox::currentIndexChanged, this, &BatchesTab::versionChanged);
    connect(m_recipeCombo, &QComboBox::activated, this, &BatchesTab::repick);
    connect(m_batchSize, &QDoubleSpinBox::valueChanged, this, &BatchesTab::batchSizeChanged);
    connect(m_dryingCombo, &QComboBox::currentIndexChanged, this, &BatchesTab::refreshBatchTable);
    connect(m_infoButton, &QToolButton::clicked, this, &BatchesTab::showAboutPanel);
    m_shelfInfo->installEventFilter(this);
    connect(m_shelfInfo, &QToolButton::clicked, this, [this] {
        resolveShelfLife();
        if (!m_shelfInfo->toolTip().isEmpty())
            QToolTip::showText(QCursor::pos(), m_shelfInfo->toolTip(), m_shelfInfo);
    });
    connect(m_commitButton, &QPushButton::clicked, this, &BatchesTab::commitBatch);
    connect(m_sheetButton, &QPushButton::clicked, this, &BatchesTab::exportProductionSheet);
    // The page opens on the filter the workbench keeps (the last one set, or the one a restart read).
    m_historyFilter->setText(m_workbench->historyFilterText());
    connect(m_historyFilter, &QLineEdit::textChanged, this, &BatchesTab::historyFilterEdited);
    connect(m_rangeCombo, &QComboBox::currentIndexChanged, this, &BatchesTab::historyFilterEdited);
    connect(m_deleteButton, &QPushButton::clicked, this, &BatchesTab::deleteSelectedCommittedBatch);
    clickOnDeleteKey(m_historyTable, m_deleteButton);
    connect(m_historyTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BatchesTab::historyRowSelected);
}

void BatchesTab::retranslateUi()
{
    m_title->setText(tr("Batches"));
    m_infoButton->setToolTip(tr("About Batches"));
    m_infoButton->setAccessibleName(tr("About Batches"));
    m_commitButton->setText(tr("Commit Batch"));
    m_sheetButton->setText(tr("Production Sheet (PDF)…"));
    // Its own name: read after the tab's title, the scrolled notice was a second "Batches".
    m_planNoticeArea->setAccessibleName(tr("What to check before this batch"));
    // The box stops at its range without a word; the limit has to be readable on it.
    const QString batchLimit = tr("Batch size from %1 to %2 kg")
                                   .arg(QLocale().toString(m_batchSize->minimum(), 'f', 1),
                                        QLocale().toString(m_batchSize->maximum(), 'f', 0));
    m_batchSize->setToolTip(plainToolTip(batchLimit));
    m_batchSize->setAccessibleDescription(batchLimit);
    showBatchSizeLimit();
    m_historyFilter->setPlaceholderText(tr("Filter by recipe..."));
    {
        // Filled anew in the new language, on the range the workbench keeps: the clear is no choice of the user's.
        const QSignalBlocker quiet(m_rangeCombo);
        m_rangeCombo->clear();
        m_rangeCombo->addItems({tr("All time"), tr("Today"), tr("Last 7 days"), tr("Last 30 days")});
        m_rangeCombo->setCurrentIndex(int(m_workbench->historyRange()));
    }
    // Without a label of its own it was read by the history box's title, as the table is.
    m_rangeCombo->setAccessibleName(tr("Time range"));
}

void BatchesTab::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // A showcase's name in the recipe list is the language's own.
        for (int row = 0; row < m_recipeCombo->count() && row < m_workbench->recipeNames().size(); ++row)
            m_recipeCombo->setItemText(row, builtInShowcaseText(m_workbench->recipeNames().at(row)));
        refreshBatchTable();
        refreshHistory();
    } else if (event->type() == QEvent::PaletteChange) {
        updateIconColors(palette().color(QPalette::Text));
    }
}

bool BatchesTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_shelfInfo && event->type() == QEvent::ToolTip)
        resolveShelfLife();
    if (watched == m_historyTable->viewport() && event->type() == QEvent::Resize)
        fitHistoryRecipeColumn();
    return QWidget::eventFilter(watched, event);
}

void BatchesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_presentationPending)
        rebuildPresentationFromStoredRecipes();
}

void BatchesTab::updateIconColors(const QColor &colour)
{
    setInfoIcon(m_infoButton, colour);
    m_scaleIcon->setPixmap(tintedIcon(QStringLiteral(":/icons/scale.svg"), colour, QSize(18, 18)).pixmap(18, 18));
    m_searchIcon->setPixmap(tintedIcon(QStringLiteral(":/icons/search.svg"), colour, QSize(16, 16)).pixmap(16, 16));
    // The primary button is filled with the accent; its icon is drawn like its text.
    m_commitButton->setIcon(tintedIcon(QStringLiteral(":/icons/commit.svg"), QColor(Qt::white), QSize(18, 18)));
    setInfoIcon(m_shelfInfo, colour);
    // The lock of a locked version, and of a batch made from one, is a picture: a stock Linux
    // desktop has no font with U+1F512 and drew a box.
    m_lockMark = tintedIcon(QStringLiteral(":/icons/lock.svg"), colour, QSize(14, 14));
    for (int i = 0; i < m_versionCombo->count(); ++i) {
        if (!m_versionCombo->itemIcon(i).isNull())
            m_versionCombo->setItemIcon(i, m_lockMark);
    }
    m_historyModel->setLockMark(m_lockMark);
}

void BatchesTab::setRecipeNames(const QStringList &names)
{
    if (m_recipeCombo->count() > 0)
        m_pendingRecipeName = selectedRecipeName();
    if (m_pendingVersionNumber < 0)
        m_pendingVersionNumber = m_liveSnapshot.versionNumber;
    m_workbench->setRecipeNames(names);
    m_presentationPending = true;
    if (isVisible())
        rebuildPresentationFromStoredRecipes();
}

void BatchesTab::presentBeforeFirstShow()
{
    // Filled while still hidden, the page is laid out once, at its show, with its plan and
    // totals; filled after, its first layout pass was followed by another with every text.
    const QScopedValueRollback<bool> hidden(m_fillingWhileHidden, true);
    rebuildPresentationFromStoredRecipes();
}

void BatchesTab::rebuildPresentationFromStoredRecipes()
{
    ++m_rebuildCount;
    const QStringList &stored = m_workbench->recipeNames();
    int targetVersion = m_pendingVersionNumber >= 0 ? m_pendingVersionNumber : m_liveSnapshot.versionNumber;
    QString targetName = m_pendingRecipeName;
    if (targetName.isEmpty() && m_recipeCombo->count() > 0)
        targetName = selectedRecipeName();
    if (targetName.isEmpty() && m_recipeCombo->count() == 0) {
        // The first build opens on the plan of the last session.
        targetName = m_workbench->plannedRecipeName();
        targetVersion = m_workbench->plannedVersionNumber();
    }
    const QString shownRecipe = m_recipeCombo->count() > 0 ? selectedRecipeName() : QString();
    {
        const QSignalBlocker block(m_recipeCombo);
        // A stock change or a lock leaves the names as they are: filled again, the list measured
        // its few thousand names once more for its width (30 ms after a commit at 4,000 families).
        if (!recipeListHolds(stored)) {
            m_recipeCombo->clear();
            m_listedRecipeNames = stored;
            QStringList shown;
            shown.reserve(stored.size());
            for (const QString &name : stored)
                shown << builtInShowcaseText(name);
            // A long collection's names (≈10 ms of the window's thread at four thousand) are
            // measured on the pool while the hidden page fills, not at its show.
            if (!isVisible())
                m_recipeCombo->measureItemsAhead(shown);
            // Put in at once, each row with its stored name, into the item model every combo box is
            // made with: added one by one, every row of a long collection was announced on its own.
            if (auto *items = qobject_cast<QStandardItemModel *>(m_recipeCombo->model()); items && !stored.isEmpty()) {
                QList<QStandardItem *> rows;
                rows.reserve(stored.size());
                for (qsizetype i = 0; i < stored.size(); ++i) {
                    auto *row = new QStandardItem(shown.at(i));
                    row->setData(stored.at(i), Qt::UserRole);
                    rows << row;
                }
                items->invisibleRootItem()->appendRows(rows);
            }
        }
        int row = 0;
        if (!targetName.isEmpty())
            row = std::max(0, m_recipeCombo->findData(targetName));
        m_recipeCombo->setCurrentIndex(stored.isEmpty() ? -1 : row);
        m_pendingRecipeName = selectedRecipeName();
        if (m_workbench->hasRecipeSource() && row < stored.size()) {
            const int family = m_workbench->familyIndexForRow(row);
            if (family >= 0)
                fillVersionCombo(family, m_workbench->versionIndexOfNumber(family, targetVersion,
                                                                           m_workbench->activeVersionIndex(family)));
        }
    }
    rebuildLiveSnapshot();
    const int row = m_recipeCombo->currentIndex();
    // A rebuild of the recipe already shown (every stock change brings one) keeps the size the user
    // typed: put back to the recipe's own size, a 5 kg plan was committed as 1 kg after a restock.
    if (row >= 0 && row < stored.size() && (shownRecipe.isEmpty() || shownRecipe != selectedRecipeName())) {
        const QSignalBlocker block(m_batchSize);
        m_batchSize->setValue(m_liveSnapshot.batchWeightKg);
    }
    m_presentationPending = false;
    m_pendingVersionNumber = -1;
    refreshBatchTable();
    updateCommitState();
}

bool BatchesTab::recipeListHolds(const QStringList &names) const
{
    // The names it was filled from, not its rows read back: a language change relabels the rows
    // in place, and reading 4,000 rows and their shown names back was 3.5 ms of a rebuild.
    return m_recipeCombo->count() == names.size() && names == m_listedRecipeNames;
}

void BatchesTab::fillVersionCombo(int familyIndex, int preferredVersionIndex)
{
    if (!m_workbench->hasRecipeSource() || familyIndex < 0)
        return;
    const QSignalBlocker block(m_versionCombo);
    m_versionCombo->clear();
    const int count = m_workbench->versionCount(familyIndex);
    for (int i = 0; i < count; ++i) {
        m_versionCombo->addItem(m_workbench->versionLocked(familyIndex, i) ? m_lockMark : QIcon(),
                                m_workbench->versionLabel(familyIndex, i));
        m_versionCombo->setItemData(i, plainToolTip(m_workbench->versionMarkText(familyIndex, i)), Qt::ToolTipRole);
    }
    if (preferredVersionIndex < 0 || preferredVersionIndex >= count)
        preferredVersionIndex = m_workbench->activeVersionIndex(familyIndex);
    if (count > 0 && preferredVersionIndex >= 0 && preferredVersionIndex < count)
        m_versionCombo->setCurrentIndex(preferredVersionIndex);
    showVersionMark();
}

void BatchesTab::showVersionMark()
{
    // The closed list says what the shown version's mark means, as its open rows do.
    const QString mark = currentFamilyIndex() >= 0 && m_versionCombo->currentIndex() >= 0
                             ? m_workbench->versionMarkText(currentFamilyIndex(), m_versionCombo->currentIndex())
                             : QString();
    m_versionCombo->setToolTip(plainToolTip(mark));
    m_versionCombo->setAccessibleDescription(mark);
}

QString BatchesTab::selectedRecipeName() const
{
    // The list shows a showcase in the interface language; the plan keeps to its stored name.
    return m_recipeCombo->currentData().toString();
}

void BatchesTab::rebuildLiveSnapshot()
{
    m_liveSnapshot = m_workbench->snapshotAt(m_recipeCombo->currentIndex(), m_versionCombo->currentIndex());
    if (rowInsideSnapshots())
        m_workbench->setPlannedRecipe(selectedRecipeName(), m_liveSnapshot.versionNumber);
}

void BatchesTab::leaveCommittedView()
{
    m_viewingCommittedBatch = false;
    // An empty selection shows no batch: clearing it leaves the live plan on screen.
    m_historyTable->clearSelection();
}

void BatchesTab::recipeChanged(int)
{
    m_pendingRecipeName = selectedRecipeName();
    const int row = m_recipeCombo->currentIndex();
    if (m_workbench->hasRecipeSource() && row >= 0) {
        const int family = m_workbench->familyIndexForRow(row);
        if (family >= 0)
            fillVersionCombo(family, m_workbench->activeVersionIndex(family));
    }
    leaveCommittedView();
    m_finishedBait->setText(tr("Finished bait: -"));
    showToast(this, tr("Switched back to live recipe"), ToastWidget::Info);
    refreshBatchTable();
    updateCommitState();
}

void BatchesTab::versionChanged(int)
{
    showVersionMark();
    m_pendingRecipeName = selectedRecipeName();
    leaveCommittedView();
    refreshBatchTable();
    updateCommitState();
}

void BatchesTab::repick()
{
    m_pendingRecipeName = selectedRecipeName();
    leaveCommittedView();
    refreshBatchTable();
    updateCommitState();
}

void BatchesTab::showBatchSizeLimit()
{
    m_batchSizeNote->setProperty("role", QStringLiteral("secondary"));
    m_batchSizeNote->setText(tr("%1 to %2 kg").arg(displayNumber(m_batchSize->minimum(), 1),
                                                  displayNumber(m_batchSize->maximum(), 0)));
    m_batchSizeNote->style()->unpolish(m_batchSizeNote);
    m_batchSizeNote->style()->polish(m_batchSizeNote);
}

void BatchesTab::batchSizeChanged(double)
{
    showBatchSizeLimit();
    leaveCommittedView();
    refreshBatchTable();
    updateCommitState();
}

bool BatchesTab::rowInsideSnapshots() const
{
    const int row = m_recipeCombo->currentIndex();
    return row >= 0 && row < m_workbench->recipeNames().size();
}

std::optional<RecipeVersionSnapshot> BatchesTab::selectedRecipeEntry() const
{
    if (m_workbench->recipeNames().isEmpty() || !m_workbench->hasRecipeSource() || !rowInsideSnapshots())
        return std::nullopt;
    const int family = m_workbench->familyIndexForRow(m_recipeCombo->currentIndex());
    if (family < 0)
        return std::nullopt;
    if (m_versionCombo->count() > 0
        && (m_versionCombo->currentIndex() < 0 || m_versionCombo->currentIndex() >= m_workbench->versionCount(family)))
        return std::nullopt;
    return m_liveSnapshot;
}

int BatchesTab::currentFamilyIndex() const
{
    const int row = m_recipeCombo->currentIndex();
    if (row < 0)
        return -1;
    return m_workbench->hasRecipeSource() ? m_workbench->familyIndexForRow(row) : row;
}

int BatchesTab::currentVersionIndex() const
{
    return m_versionCombo->currentIndex();
}

void BatchesTab::suggestLotId(const QString &lotId)
{
    if (m_lotId->text().trimmed().isEmpty())
        m_lotId->setText(lotId);
}

void BatchesTab::clearLotFields()
{
    m_lotId->clear();
    m_note->clear();
}

bool BatchesTab::commitRefused()
{
    const QString problem = recipeProblem();
    if (!problem.isEmpty()) {
        UiFailureMessage failure;
        failure.title = BatchesWorkbench::commitRefusedTitle();
        failure.message = problem;
        failure.impact = tr("No production record was created. Inventory was not changed.");
        failure.advice = tr("Review the batch quantities and inventory, then try again.");
        showOperationFailedMessage(this, failure);
        return true;
    }
    const double batchKg = m_batchSize->value();
    if (!rowInsideSnapshots() || !(batchKg > 0.0))
        return true;
    BatchPlanning::PlanState plan;
    if (m_workbench->commitForm(m_liveSnapshot, batchKg, m_dryingCombo->currentIndex(), &plan)
            .ingredientIndices.isEmpty())
        return true;
    // Every short ingredient at once: one box per ingredient sent the user back and forth.
    if (!plan.shortages.isEmpty()) {
        PlainMessageBox::warning(this, tr("Insufficient Stock"),
                             tr("%1\n\nRestock these ingredients in My Inventory before committing the batch.")
                                 .arg(plan.shortageSummaryText));
        return true;
    }
    return false;
}

void BatchesTab::commitBatch()
{
    rebuildLiveSnapshot();
    if (!selectedRecipeEntry())
        return;
    leaveCommittedView();
    // What refuses the commit is said before anything is asked: prices accepted in a box
    // whose commit was then refused for short stock were accepted for nothing.
    if (commitRefused())
        return;
    // Refused exactly when the recipes tab offers to accept the changes, so the
    // user always has a way forward.
    if (m_workbench->inventoryChangesPending(currentFamilyIndex(), currentVersionIndex())) {
        // The way forward is offered in place: sending the user to another tab for one click lost them.
        // Named item by item, as the recipes tab names them: a bare "outdated" gave the user nothing to check.
        const QStringList changes = m_workbench->inventoryChanges(currentFamilyIndex(), currentVersionIndex());
        QStringList lines;
        for (const QString &change : changes)
            lines << tr("• %1").arg(change);
        const QString what = changes.isEmpty()
                                 ? tr("This recipe was calculated with outdated inventory data.")
                                 : tr("These inventory prices changed since this recipe was priced:\n%1")
                                       .arg(lines.join(QLatin1Char('\n')));
        QMessageBox box(QMessageBox::Warning, tr("Inventory Changes Not Accepted"),
                        what + QStringLiteral("\n\n")
                            + tr("Accept the current inventory prices for this recipe and commit the batch?"),
                        QMessageBox::NoButton, this);
        usePlainText(box);
        QPushButton *acceptAndCommit = m_workbench->canAcceptInventoryChanges()
                                           ? box.addButton(tr("Accept and Commit"), QMessageBox::AcceptRole)
                                           : nullptr;
        box.addButton(QMessageBox::Cancel);
        if (acceptAndCommit)
            box.setDefaultButton(acceptAndCommit);
        box.exec();
        if (!acceptAndCommit || box.clickedButton() != acceptAndCommit)
            return;
        if (!m_workbench->acceptInventoryChanges(currentFamilyIndex(), currentVersionIndex()))
            return;
        rebuildLiveSnapshot();
        if (!selectedRecipeEntry() || commitRefused())
            return;
    }
    const double batchKg = m_batchSize->value();
    BatchPlanning::PlanState plan;
    BatchCommitRequest request = m_workbench->commitForm(m_liveSnapshot, batchKg, m_dryingCombo->currentIndex(), &plan);
    m_lotId->setText(m_workbench->nextLotId());

    UiDestructiveConfirmation confirm;
    confirm.title = tr("Confirm Batch");
    confirm.question = BatchPlanning::commitConfirmationText(batchKg);
    confirm.impact = tr("This will deduct ingredients from inventory.");
    // Said again where the commit is confirmed: the notice under the totals may be out of sight.
    confirm.note = plan.exampleStockText;
    confirm.confirmLabel = tr("Commit Batch");
    confirm.cancelLabel = tr("Cancel");
    // Not "cannot be undone": Delete batch gives the ingredients back, and the box says so.
    confirm.warning = tr("Delete batch in the batch history gives these ingredients back to inventory.");
    if (!confirmDestructiveAction(this, confirm))
        return;

    request.lotId = m_lotId->text();
    request.lotNote = m_note->text().trimmed();
    // The window clears the lot fields of a committed batch and offers the next lot id; a clear here,
    // after it, took that id away again.
    emit commitBatchRequested(request);
}

void BatchesTab::focusPrimaryControl()
{
    if (m_historyModel->rowCount() > 0)
        m_historyTable->setFocus(Qt::OtherFocusReason);
    else
        m_recipeCombo->setFocus(Qt::OtherFocusReason);
}

void BatchesTab::showAboutPanel()
{
    auto *panel = new InfoPanel(this);
    panel->setTitle(tr("Batches"));
    panel->setIntro({tr("Batches represent real production runs of a recipe."),
                     tr("They calculate exact ingredient usage, yield, drying behavior, and cost."),
                     tr("Use batches to plan, produce, and track bait manufacturing.")});
    panel->addSection(tr("Selecting a recipe"),
                      tr("Choose a recipe to produce.\nThe batch uses the current recipe projection, hydration, and costs."));
    panel->addSection(tr("Batch size & scaling"),
                      tr("Enter the production weight in kilograms.\nAll ingredient amounts scale automatically and precisely."));
    panel->addSection(tr("Committing a batch"),
                      tr("Commit when production is completed.\nIngredients are deducted from inventory.\nDelete batch in the "
                         "batch history gives them back."));
    panel->addSection(tr("Batch history & traceability"),
                      tr("Committed batches are stored for traceability.\nSelect a batch to view a read-only production "
                         "snapshot.\nHistory includes drying profile, yield, cost, and operator."));
    panel->showNear(m_infoButton);
}
