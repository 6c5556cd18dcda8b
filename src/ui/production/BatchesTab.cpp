#include "ui/production/BatchesTab.h"

#include "inventory/InventoryFingerprint.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "production/BatchCostExport.h"
#include "production/BatchInventory.h"
#include "production/BatchPlanning.h"
#include "production/EggSystemTexts.h"
#include "session/AppSession.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/ManagedFileDialogs.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/StyleManager.h"
#include "ui/common/TabInfoButton.h"
#include "ui/common/TintedIcon.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiEmptyStateContent.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/UiScale.h"
#include "core/DisplayNumber.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr double kTiny = 1e-9;

/**
 * A spin box that lets a number over its maximum be typed to the end and then
 * refuses it with its reason (`onRefused`), keeping the value it had. A plain
 * box drops the keystroke that goes over, so 10000 typed reads 1000 without a word.
 */
class RefusingSpinBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    /** Called with the typed number when an edit ends over the maximum. */
    std::function<void(double typed)> onRefused;

    QValidator::State validate(QString &input, int &pos) const override
    {
        const QValidator::State state = QDoubleSpinBox::validate(input, pos);
        return state == QValidator::Invalid && overMaximum(input) ? QValidator::Intermediate : state;
    }

    void fixup(QString &input) const override
    {
        // An edit that ends on a text that is not acceptable is put back to the last value.
        if (const std::optional<double> typed = overMaximum(input); typed && onRefused)
            onRefused(*typed);
        QDoubleSpinBox::fixup(input);
    }

private:
    std::optional<double> overMaximum(const QString &input) const
    {
        QString number = input;
        if (!suffix().isEmpty() && number.endsWith(suffix()))
            number.chop(suffix().size());
        if (!prefix().isEmpty() && number.startsWith(prefix()))
            number.remove(0, prefix().size());
        bool ok = false;
        const double value = locale().toDouble(number.trimmed(), &ok);
        if (!ok)
            return std::nullopt;
        if (!std::isfinite(value) || value <= maximum())
            return std::nullopt;
        return value;
    }
};

QTableWidget *makeTable(QWidget *parent)
{
    auto *table = new QTableWidget(parent);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(24);
    table->setAlternatingRowColors(true);
    return table;
}

void setColumns(QTableWidget *table, const QStringList &headers)
{
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < headers.size(); ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

void appendRow(QTableWidget *table, const QStringList &cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int c = 0; c < cells.size(); ++c)
        table->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

// Amounts and money line up on the right in the two plan tables.
void alignNumbersRight(QTableWidget *table)
{
    const int row = table->rowCount() - 1;
    for (int c = 1; c < table->columnCount(); ++c) {
        if (QTableWidgetItem *item = table->item(row, c))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

BatchesTab::BatchesTab(AppSession *session, BatchInventory *inventory, QWidget *parent)
    : QWidget(parent), m_session(session), m_inventory(inventory)
{
    setObjectName(QStringLiteral("batchesTab"));
    buildUi();
    updateCommitState();
}

void BatchesTab::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The page scrolls rather than clip its controls in a small window.
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *inner = new QWidget(scroll);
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
    m_recipeCombo = new QComboBox(inner);
    m_recipeCombo->setMinimumWidth(220);
    m_recipeCombo->setMaximumWidth(320);
    m_recipeCombo->setObjectName(QStringLiteral("batchRecipeCombo"));
    m_versionCombo = new QComboBox(inner);
    m_versionCombo->setMinimumWidth(200);
    m_versionCombo->setMaximumWidth(280);
    auto *batchSize = new RefusingSpinBox(inner);
    m_batchSize = batchSize;
    m_batchSize->setObjectName(QStringLiteral("batchSizeSpin"));
    m_batchSize->setRange(0.1, 1000.0);
    m_batchSize->setDecimals(2);
    m_batchSize->setSingleStep(0.25);
    m_batchSize->setValue(1.0);
    // The size counts once it is typed (Return or leaving the box): on the way to
    // 10000 the box would otherwise take 1000 and keep it when 10000 is refused.
    m_batchSize->setKeyboardTracking(false);
    // The limit is read where the size is typed, and a size over it is refused there.
    m_batchSizeNote = new QLabel(inner);
    m_batchSizeNote->setObjectName(QStringLiteral("batchSizeNote"));
    batchSize->onRefused = [this](double typed) {
        m_batchSizeNote->setProperty("role", "warning");
        m_batchSizeNote->setText(tr("%1 kg is more than the largest batch of %2 kg; the batch stays at %3 kg.")
                                     .arg(displayNumber(typed, typed == std::floor(typed) ? 0 : 2),
                                          displayNumber(m_batchSize->maximum(), 0),
                                          displayNumber(m_batchSize->value(), 2)));
        m_batchSizeNote->style()->unpolish(m_batchSizeNote);
        m_batchSizeNote->style()->polish(m_batchSizeNote);
    };
    m_dryingCombo = new QComboBox(inner);
    m_dryingCombo->addItems(BatchPlanning::dryingProfileLabels());
    m_lotId = new QLineEdit(inner);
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
    ingredientsBox->setMaximumWidth(420);
    auto *ingredientsLayout = new QVBoxLayout(ingredientsBox);
    m_ingredientsTable = makeTable(ingredientsBox);
    m_ingredientsTable->setObjectName(QStringLiteral("batchIngredientsTable"));
    m_ingredientsTable->setMinimumHeight(200);
    ingredientsLayout->addWidget(m_ingredientsTable);
    auto *costBox = new QGroupBox(tr("Cost breakdown"), inner);
    costBox->setMinimumWidth(220);
    costBox->setMaximumWidth(320);
    auto *costLayout = new QVBoxLayout(costBox);
    m_costTable = makeTable(costBox);
    m_costTable->setMinimumHeight(200);
    costLayout->addWidget(m_costTable);
    // The tables take the width up to their maximum before the chart does: names were cut short at 1280 px.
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
    m_freshEggs = new QLabel(tr("Fresh eggs\n—"), totalsBox);
    m_freshEggs->setWordWrap(true);
    m_freshEggs->setMinimumWidth(230);
    m_hydration = new QLabel(tr("Hydration\n—"), totalsBox);
    m_shelfInfo = new QToolButton(totalsBox);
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
    m_planNotice = new QLabel(inner);
    m_planNotice->setObjectName(QStringLiteral("batchPlanNotice"));
    m_planNotice->setWordWrap(true);
    m_planNotice->setProperty("role", "warning");
    m_planNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_planNotice->hide();
    left->addWidget(m_planNotice);

    auto *commitRow = new QHBoxLayout;
    m_commitButton = new QPushButton(tr("Commit Batch"), inner);
    m_commitButton->setProperty("role", "primary");
    m_commitButton->setMinimumWidth(140);
    m_commitButton->setAccessibleName(tr("Commit Batch"));
    m_commitButton->setEnabled(false);
    m_commitButton->setAttribute(Qt::WA_AlwaysShowToolTips);
    m_commitButton->setObjectName(QStringLiteral("commitBatchButton"));
    commitRow->addWidget(m_commitButton);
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
    m_historyFilter->setClearButtonEnabled(true);
    m_rangeCombo = new QComboBox(historyBox);
    filterRow->addWidget(m_historyFilter, 1);
    filterRow->addWidget(m_rangeCombo);
    historyLayout->addLayout(filterRow);
    m_historyTable = makeTable(historyBox);
    m_historyTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_historyTable->setObjectName(QStringLiteral("batchHistoryTable"));
    m_historyTable->setMinimumHeight(160);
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
    connect(m_shelfInfo, &QToolButton::clicked, this, [this] {
        if (!m_shelfInfo->toolTip().isEmpty())
            QToolTip::showText(QCursor::pos(), m_shelfInfo->toolTip(), m_shelfInfo);
    });
    connect(m_commitButton, &QPushButton::clicked, this, &BatchesTab::commitBatch);
    connect(m_historyFilter, &QLineEdit::textChanged, this, &BatchesTab::applyHistoryFilter);
    connect(m_rangeCombo, &QComboBox::currentIndexChanged, this, &BatchesTab::applyHistoryFilter);
    connect(m_deleteButton, &QPushButton::clicked, this, &BatchesTab::deleteSelectedCommittedBatch);
    connect(m_historyTable, &QTableWidget::itemSelectionChanged, this, &BatchesTab::historyRowSelected);
}

void BatchesTab::retranslateUi()
{
    m_title->setText(tr("Batches"));
    m_infoButton->setToolTip(tr("About Batches"));
    m_infoButton->setAccessibleName(tr("About Batches"));
    m_commitButton->setText(tr("Commit Batch"));
    // The box stops at its range without a word; the limit has to be readable on it.
    const QString batchLimit = tr("Batch size from %1 to %2 kg")
                                   .arg(QLocale().toString(m_batchSize->minimum(), 'f', 1),
                                        QLocale().toString(m_batchSize->maximum(), 'f', 0));
    m_batchSize->setToolTip(batchLimit);
    m_batchSize->setAccessibleDescription(batchLimit);
    showBatchSizeLimit();
    m_historyFilter->setPlaceholderText(tr("Filter by recipe..."));
    m_rangeCombo->clear();
    m_rangeCombo->addItems({tr("All time"), tr("Today"), tr("Last 7 days"), tr("Last 30 days")});
}

void BatchesTab::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        refreshBatchTable();
        setHistory(m_history);
    } else if (event->type() == QEvent::PaletteChange) {
        updateIconColors(palette().color(QPalette::Text));
    }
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
}

void BatchesTab::setRecipeSource(const BatchRecipeSource &source)
{
    m_source = source;
}

void BatchesTab::setRecipesSnapshot(const QList<RecipeVersionSnapshot> &snapshots)
{
    if (m_recipeCombo->count() > 0)
        m_pendingRecipeName = m_recipeCombo->currentText();
    if (m_pendingVersionNumber < 0)
        m_pendingVersionNumber = m_liveSnapshot.versionNumber;
    m_storedSnapshots = snapshots;
    m_presentationPending = true;
    if (isVisible())
        rebuildPresentationFromStoredRecipes();
}

void BatchesTab::rebuildPresentationFromStoredRecipes()
{
    ++m_rebuildCount;
    const int targetVersion = m_pendingVersionNumber >= 0 ? m_pendingVersionNumber : m_liveSnapshot.versionNumber;
    QString targetName = m_pendingRecipeName;
    if (targetName.isEmpty() && m_recipeCombo->count() > 0)
        targetName = m_recipeCombo->currentText();
    const QString shownName = m_recipeCombo->count() > 0 ? m_recipeCombo->currentText() : QString();
    {
        const QSignalBlocker block(m_recipeCombo);
        m_recipeCombo->clear();
        for (const RecipeVersionSnapshot &snapshot : std::as_const(m_storedSnapshots))
            m_recipeCombo->addItem(snapshot.name);
        int row = 0;
        if (!targetName.isEmpty())
            row = std::max(0, m_recipeCombo->findText(targetName, Qt::MatchExactly));
        m_recipeCombo->setCurrentIndex(m_storedSnapshots.isEmpty() ? -1 : row);
        m_pendingRecipeName = m_recipeCombo->currentText();
        if (m_source.isSet() && row < m_storedSnapshots.size()) {
            const int family = m_source.familyIndexForRow(row);
            if (family >= 0) {
                const int count = m_source.versionCount(family);
                int chosen = m_source.activeVersionIndex ? m_source.activeVersionIndex(family) : 0;
                if (targetVersion >= 0) {
                    for (int i = 0; i < count; ++i) {
                        if (m_source.snapshotForVersion(family, i).versionNumber == targetVersion) {
                            chosen = i;
                            break;
                        }
                    }
                }
                fillVersionCombo(family, chosen);
            }
        }
    }
    const int row = m_recipeCombo->currentIndex();
    // A rebuild of the recipe already shown (every stock change brings one) keeps the size the user
    // typed: put back to the recipe's own size, a 5 kg plan was committed as 1 kg after a restock.
    if (row >= 0 && row < m_storedSnapshots.size() && (shownName.isEmpty() || shownName != m_recipeCombo->currentText())) {
        const QSignalBlocker block(m_batchSize);
        m_batchSize->setValue(m_storedSnapshots.at(row).batchWeightKg);
    }
    m_presentationPending = false;
    m_pendingVersionNumber = -1;
    rebuildLiveSnapshot();
    refreshBatchTable();
    updateCommitState();
}

void BatchesTab::fillVersionCombo(int familyIndex, int preferredVersionIndex)
{
    if (!m_source.isSet() || familyIndex < 0)
        return;
    const QSignalBlocker block(m_versionCombo);
    m_versionCombo->clear();
    const int count = m_source.versionCount(familyIndex);
    for (int i = 0; i < count; ++i)
        m_versionCombo->addItem(m_source.versionLabel ? m_source.versionLabel(familyIndex, i)
                                                      : QString::number(i + 1));
    if (preferredVersionIndex < 0 || preferredVersionIndex >= count)
        preferredVersionIndex = m_source.activeVersionIndex ? m_source.activeVersionIndex(familyIndex) : 0;
    if (count > 0 && preferredVersionIndex >= 0 && preferredVersionIndex < count)
        m_versionCombo->setCurrentIndex(preferredVersionIndex);
}

void BatchesTab::rebuildLiveSnapshot()
{
    const int row = m_recipeCombo->currentIndex();
    const int family = m_source.isSet() && row >= 0 ? m_source.familyIndexForRow(row) : -1;
    const int version = m_versionCombo->currentIndex();
    if (row >= 0 && row < m_storedSnapshots.size() && family >= 0 && version >= 0
        && version < m_source.versionCount(family))
        m_liveSnapshot = m_source.snapshotForVersion(family, version);
    else
        m_liveSnapshot = RecipeVersionSnapshot();
}

void BatchesTab::leaveCommittedView()
{
    m_viewingCommittedBatch = false;
    const QSignalBlocker block(m_historyTable);
    m_historyTable->clearSelection();
}

void BatchesTab::recipeChanged(int)
{
    m_pendingRecipeName = m_recipeCombo->currentText();
    const int row = m_recipeCombo->currentIndex();
    if (m_source.isSet() && row >= 0) {
        const int family = m_source.familyIndexForRow(row);
        if (family >= 0)
            fillVersionCombo(family, m_source.activeVersionIndex ? m_source.activeVersionIndex(family) : 0);
    }
    leaveCommittedView();
    m_finishedBait->setText(tr("Finished bait: -"));
    showToast(this, tr("Switched back to live recipe"), ToastWidget::Info);
    refreshBatchTable();
    updateCommitState();
}

void BatchesTab::versionChanged(int)
{
    m_pendingRecipeName = m_recipeCombo->currentText();
    leaveCommittedView();
    refreshBatchTable();
    updateCommitState();
}

void BatchesTab::repick()
{
    m_pendingRecipeName = m_recipeCombo->currentText();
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
    return row >= 0 && row < m_storedSnapshots.size();
}

void BatchesTab::refreshBatchTable()
{
    if (!isVisible()) {
        m_presentationPending = true;
        return;
    }
    if (m_viewingCommittedBatch || m_storedSnapshots.isEmpty() || !rowInsideSnapshots())
        return;
    rebuildLiveSnapshot();
    const double batchKg = m_batchSize->value();
    if (!(batchKg > 0.0))
        return;

    const BatchPlanning::PlanRequest request = planRequest(batchKg);
    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(request);
    fillTables(plan.ingredientRows, plan.costRows);
    showPlanNotice(plan);
    m_totalCost->setText(plan.totalCostText);
    updateCostChart(plan.costShare);
    m_dryMix->setText(plan.dryMixText);
    m_liquidPhase->setText(plan.liquidPhaseText);
    m_freshEggs->setText(plan.freshEggsText);
    m_hydration->setText(plan.hydrationText);
    m_finishedBait->setText(plan.finishedBaitText);
    m_dryingTime->setText(plan.dryingTimeText);

    const QString range =
        BatchPlanning::shelfLifeRange(BatchPlanning::recipeFromBatchSnapshot(m_liveSnapshot), request.inventoryRows,
                                      request.settings, request.catalog, request.dryingCode);
    m_shelfInfo->setToolTip(tooltipsEnabled() ? tr("Shelf life: %1").arg(range.isEmpty() ? tr("Not available") : range)
                                              : QString());
}

void BatchesTab::fillTables(const QList<BatchPlanning::PlanIngredientRow> &rows,
                            const QList<QPair<QString, QString>> &costRows)
{
    const QSignalBlocker blockA(m_ingredientsTable);
    const QSignalBlocker blockB(m_costTable);
    setColumns(m_ingredientsTable, {tr("Ingredient"), tr("Amount"), tr("Cost")});
    setColumns(m_costTable, {tr("Ingredient"), tr("Cost")});
    for (const BatchPlanning::PlanIngredientRow &row : rows) {
        appendRow(m_ingredientsTable, {row.name, row.amountText, row.costText});
        alignNumbersRight(m_ingredientsTable);
        if (row.isShort) {
            const int r = m_ingredientsTable->rowCount() - 1;
            for (int c = 0; c < m_ingredientsTable->columnCount(); ++c) {
                if (QTableWidgetItem *item = m_ingredientsTable->item(r, c)) {
                    item->setForeground(StyleManager::criticalColor());
                    item->setData(Qt::UserRole, true);
                    item->setToolTip(row.shortText);
                }
            }
            if (QTableWidgetItem *first = m_ingredientsTable->item(r, 0))
                first->setText(tr("⚠ %1").arg(row.name));
        }
    }
    for (const auto &[name, cost] : costRows) {
        appendRow(m_costTable, {name, cost});
        alignNumbersRight(m_costTable);
    }
}

BatchPlanning::PlanRequest BatchesTab::planRequest(double batchKg) const
{
    BatchPlanning::PlanRequest request;
    request.snapshot = m_liveSnapshot;
    request.batchKg = batchKg;
    request.dryingCode = BatchPlanning::dryingCodeForIndex(m_dryingCombo->currentIndex());
    request.settings = m_session->settings();
    request.inventoryRows = m_session->inventoryRows();
    request.catalog = &m_session->catalog();
    request.language = m_session->displayLanguage();
    for (const RecipeLine &line : std::as_const(m_liveSnapshot.items)) {
        if (line.ingredientIndex >= 0 && m_inventory)
            request.costPerUnit.insert(line.ingredientIndex, m_inventory->costPerUnit(line.ingredientIndex));
    }
    request.exampleStockIndices = exampleStockIndices();
    return request;
}

QList<int> BatchesTab::exampleStockIndices() const
{
    QList<int> indices;
    for (const InventoryItem &item : m_session->inventoryItems()) {
        if (item.isExample)
            indices << item.ingredientIndex;
    }
    return indices;
}

void BatchesTab::showPlanNotice(const BatchPlanning::PlanState &plan)
{
    QStringList parts;
    if (!plan.shortageSummaryText.isEmpty())
        parts << plan.shortageSummaryText;
    parts << plan.notes;
    m_planNotice->setText(parts.join(QStringLiteral("\n\n")));
    m_planNotice->setVisible(!parts.isEmpty());
}

QString BatchesTab::planNoticeText() const
{
    return m_planNotice->isHidden() ? QString() : m_planNotice->text();
}

void BatchesTab::updateCostChart(const QList<QPair<QString, double>> &costShare)
{
    const BatchHistoryView::CostChart model =
        BatchHistoryView::costChart(costShare, m_session->settings().currency);
    auto *chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins());
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    const bool light = palette().color(QPalette::Window).lightness() > 127;
    const QColor centreColour(light ? "#202020" : "#EAF9FF");
    const QColor labelColour(light ? "#222222" : "#EAF9FF");
    const QColor legendColour(light ? "#222222" : "#f0f0f0");
    auto *centre = new QGraphicsSimpleTextItem(chart);
    QFont centreFont(QStringLiteral("Segoe UI"), 11);
    centreFont.setWeight(QFont::DemiBold);
    centre->setFont(centreFont);
    centre->setBrush(centreColour);
    const auto placeCentre = [chart, centre] {
        const QRectF area = chart->plotArea();
        const QRectF box = centre->boundingRect();
        centre->setPos(area.center() - QPointF(box.width() / 2.0, box.height() / 2.0));
    };
    if (!model.slices.isEmpty()) {
        auto *series = new QPieSeries(chart);
        const QStringList palette = BatchHistoryView::chartPalette();
        const QString currency = m_session->settings().currency;
        for (const BatchHistoryView::Slice &s : model.slices) {
            auto *slice = series->append(s.label, s.value);
            // "Other" in a neutral grey: the chart's default navy vanished on the dark themes.
            slice->setBrush(QColor(s.colorIndex >= 0 ? palette.at(s.colorIndex) : QStringLiteral("#90A4AE")));
            slice->setPen(Qt::NoPen);
            slice->setLabelColor(labelColour);
            slice->setLabelVisible(false);
            if (s.highlighted) {
                slice->setExploded(true);
                slice->setExplodeDistanceFactor(0.06);
                slice->setBrush(slice->brush().color().lighter(115));
                slice->setLabelVisible(true);
                QFont font(QStringLiteral("Segoe UI"), 9);
                font.setWeight(QFont::DemiBold);
                slice->setLabelFont(font);
                slice->setLabel(QStringLiteral("%1\n%2").arg(s.label, BatchPlanning::formatMoney(s.value, currency)));
            }
            const double share = s.value / model.sum * 100.0;
            const QString name = s.label;
            connect(slice, &QPieSlice::hovered, this, [=](bool entered) {
                slice->setExploded(entered);
                slice->setExplodeDistanceFactor(entered ? 0.08 : 0.0);
                if (entered) {
                    const QString money = BatchPlanning::formatMoney(s.value, currency);
                    centre->setText(QStringLiteral("%1\n%2").arg(name, money));
                    QToolTip::showText(QCursor::pos(), s.colorIndex < 0
                                                           ? QStringLiteral("%1\n%2").arg(name, money)
                                                           : QStringLiteral("%1\n%2 (%3%)")
                                                                 .arg(name, money, displayNumber(share, 1)));
                } else {
                    centre->setText(QString());
                    QToolTip::hideText();
                }
                placeCentre();
            });
        }
        series->setHoleSize(0.55);
        series->setPieSize(0.82);
        chart->addSeries(series);
        // Below the ring the names get the chart's whole width: on the right a
        // 1280 px window cut them to "Fr…".
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->legend()->setBackgroundVisible(false);
        chart->legend()->setLabelColor(legendColour);
        chart->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
        chart->legend()->setFont(QFont(QStringLiteral("Segoe UI"), 9));
        chart->setAnimationOptions(QChart::SeriesAnimations);
        centre->setText(model.centreText);
    }
    if (model.slices.isEmpty())
        centre->setText(tr("No costs recorded"));
    connect(chart, &QChart::plotAreaChanged, this, placeCentre);
    QChart *old = m_chartView->chart();
    m_chartView->setChart(chart);
    delete old;
    placeCentre();
}

void BatchesTab::updateCommitState()
{
    if (m_viewingCommittedBatch) {
        m_commitButton->setEnabled(false);
        const QString text =
            tr("Cannot Commit Batch while viewing Production Log history. Select a planned batch to record production.");
        m_commitButton->setToolTip(text);
        m_commitButton->setAccessibleDescription(text);
        return;
    }
    const QString problem = recipeProblem();
    m_commitButton->setEnabled(problem.isEmpty());
    if (problem.isEmpty()) {
        const QString action =
            tr("Record this batch in Production Log using the current scaled quantities and existing inventory rules.");
        m_commitButton->setToolTip(tooltipsEnabled() ? action : QString());
        m_commitButton->setAccessibleDescription(action);
    } else {
        m_commitButton->setToolTip(problem);
        m_commitButton->setAccessibleDescription(problem);
    }
}

QString BatchesTab::recipeProblem() const
{
    const bool selection = !m_storedSnapshots.isEmpty() && m_source.isSet();
    return BatchPlanning::recipeProblem(selection, rowInsideSnapshots(), m_liveSnapshot);
}

std::optional<RecipeVersionSnapshot> BatchesTab::selectedRecipeEntry() const
{
    if (m_storedSnapshots.isEmpty() || !m_source.isSet() || !rowInsideSnapshots())
        return std::nullopt;
    const int family = m_source.familyIndexForRow(m_recipeCombo->currentIndex());
    if (family < 0)
        return std::nullopt;
    if (m_versionCombo->count() > 0
        && (m_versionCombo->currentIndex() < 0 || m_versionCombo->currentIndex() >= m_source.versionCount(family)))
        return std::nullopt;
    return m_liveSnapshot;
}

int BatchesTab::currentFamilyIndex() const
{
    const int row = m_recipeCombo->currentIndex();
    if (row < 0)
        return -1;
    return m_source.isSet() ? m_source.familyIndexForRow(row) : row;
}

int BatchesTab::currentVersionIndex() const
{
    return m_versionCombo->currentIndex();
}

QString BatchesTab::nextLotId() const
{
    return BatchPlanning::nextLotId(m_history, QDate::currentDate());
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

void BatchesTab::commitBatch()
{
    if (!m_inventory)
        return;
    const QString fingerprint = inventoryFingerprint(m_session->inventoryItems());
    rebuildLiveSnapshot();
    if (!selectedRecipeEntry())
        return;
    // Refused exactly when the recipes tab offers to accept the changes, so the
    // user always has a way forward.
    const bool outdated = m_source.inventoryChangesPending
                              ? m_source.inventoryChangesPending(currentFamilyIndex(), currentVersionIndex())
                              : fingerprint != m_liveSnapshot.inventoryFingerprint;
    if (outdated) {
        // The way forward is offered in place: sending the user to another tab for one click lost them.
        QMessageBox box(QMessageBox::Warning, tr("Inventory Changes Not Accepted"),
                        tr("This recipe was calculated with outdated inventory data.\n\n"
                           "Accept the current inventory prices for this recipe and commit the batch?"),
                        QMessageBox::NoButton, this);
        QPushButton *acceptAndCommit =
            m_source.acceptInventoryChanges ? box.addButton(tr("Accept and Commit"), QMessageBox::AcceptRole) : nullptr;
        box.addButton(QMessageBox::Cancel);
        if (acceptAndCommit)
            box.setDefaultButton(acceptAndCommit);
        box.exec();
        if (!acceptAndCommit || box.clickedButton() != acceptAndCommit)
            return;
        const int family = currentFamilyIndex();
        const int version = currentVersionIndex();
        if (!m_source.acceptInventoryChanges(family, version))
            return;
        rebuildLiveSnapshot();
        if (!selectedRecipeEntry())
            return;
    }
    leaveCommittedView();
    const QString problem = recipeProblem();
    if (!problem.isEmpty()) {
        UiFailureMessage failure;
        failure.title = tr("Batch Commit Failed");
        failure.message = problem;
        failure.impact = tr("No production record was created. Inventory was not changed.");
        failure.advice = tr("Review the batch quantities and inventory, then try again.");
        showOperationFailedMessage(this, failure);
        return;
    }
    const double batchKg = m_batchSize->value();
    if (!rowInsideSnapshots() || !(batchKg > 0.0))
        return;
    BatchCommitRequest request;
    for (const RecipeLine &line : std::as_const(m_liveSnapshot.items)) {
        if (line.ingredientIndex >= 0) {
            request.ingredientIndices.append(line.ingredientIndex);
            request.amounts.append(batchKg * line.gramsPerKg);
        }
    }
    if (request.ingredientIndices.isEmpty())
        return;
    const BatchPlanning::PlanState plan = BatchPlanning::buildPlan(planRequest(batchKg));
    // Every short ingredient at once: one box per ingredient sent the user back and forth.
    if (!plan.shortages.isEmpty()) {
        QMessageBox::warning(this, tr("Insufficient Stock"),
                             tr("%1\n\nRestock these ingredients in My Inventory before committing the batch.")
                                 .arg(plan.shortageSummaryText));
        return;
    }
    m_lotId->setText(nextLotId());

    UiDestructiveConfirmation confirm;
    confirm.title = tr("Confirm Batch");
    confirm.question = BatchPlanning::commitConfirmationText(batchKg);
    confirm.impact = tr("This will deduct ingredients from inventory.");
    // Said again where the commit is confirmed: the notice under the totals may be out of sight.
    confirm.note = plan.exampleStockText;
    confirm.confirmLabel = tr("Commit Batch");
    confirm.cancelLabel = tr("Cancel");
    confirm.irreversible = true;
    if (!confirmDestructiveAction(this, confirm))
        return;

    request.recipeName = m_liveSnapshot.name;
    request.batchKg = batchKg;
    request.wetMixKg = plan.wetMixKg;
    request.dryingProfile = m_dryingCombo->currentText();
    request.yieldFactor = plan.commitYieldFactor;
    request.lotId = m_lotId->text();
    request.lotNote = m_note->text().trimmed();
    emit commitBatchRequested(request);
    m_lotId->clear();
}

void BatchesTab::setHistory(const QList<BatchRecord> &history)
{
    m_history = history;
    m_historyRows = BatchHistoryView::rows(m_history, m_session->settings(), m_session->inventoryRows(),
                                           &m_session->catalog(), m_session->productionRecords());
    {
        const QSignalBlocker block(m_historyTable);
        m_historyTable->clear();
        const QStringList headers = BatchHistoryView::headers();
        m_historyTable->setColumnCount(int(headers.size()));
        m_historyTable->setHorizontalHeaderLabels(headers);
        m_historyTable->setRowCount(0);
        for (const BatchHistoryView::Row &row : std::as_const(m_historyRows)) {
            appendRow(m_historyTable, row.cells);
            QTableWidgetItem *first = m_historyTable->item(m_historyTable->rowCount() - 1, 0);
            first->setData(Qt::UserRole, row.historyIndex);
            first->setToolTip(row.toolTip);
        }
        QHeaderView *header = m_historyTable->horizontalHeader();
        header->setStretchLastSection(false);
        const QList<int> widths = BatchHistoryView::columnWidths();
        for (int c = 0; c < widths.size(); ++c) {
            header->setSectionResizeMode(c, QHeaderView::Fixed);
            // Never narrower than the header text ("Actual extra water" was cut at both ends).
            header->resizeSection(c, std::max(widths.at(c), header->sectionSizeHint(c)));
        }
        // The recipe name takes the room the fixed columns leave.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (m_history.isEmpty()) {
        UiEmptyStateContent content;
        content.title = tr("No prepared batches");
        content.description = tr("Scale a recipe and create a batch to prepare production.");
        m_emptyState->setContent(content);
        m_emptyState->show();
        m_historyTable->hide();
    } else {
        m_emptyState->clear();
        m_emptyState->hide();
        m_historyTable->show();
    }
    applyHistoryFilter();
}

void BatchesTab::applyHistoryFilter()
{
    const QString needle = m_historyFilter->text();
    const auto range = BatchHistoryView::Range(std::max(0, m_rangeCombo->currentIndex()));
    const QDateTime now = QDateTime::currentDateTime();
    for (int r = 0; r < m_historyTable->rowCount() && r < m_historyRows.size(); ++r)
        m_historyTable->setRowHidden(r, !BatchHistoryView::isVisible(m_historyRows.at(r), needle, range, now));
}

void BatchesTab::historyRowSelected()
{
    const QList<QTableWidgetItem *> selected = m_historyTable->selectedItems();
    if (selected.isEmpty())
        return;
    const QTableWidgetItem *first = m_historyTable->item(selected.first()->row(), 0);
    if (first)
        emit requestShowCommittedBatch(first->data(Qt::UserRole).toInt());
}

void BatchesTab::selectHistoryBatch(const QString &batchId)
{
    if (batchId.trimmed().isEmpty())
        return;
    for (int r = 0; r < m_historyTable->rowCount(); ++r) {
        QTableWidgetItem *item = m_historyTable->item(r, 0);
        if (item && item->toolTip().contains(tr("Batch ID: %1").arg(batchId))) {
            {
                const QSignalBlocker block(m_historyTable);
                m_historyTable->clearSelection();
            }
            m_historyTable->selectRow(r);
            m_historyTable->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

void BatchesTab::deleteSelectedCommittedBatch()
{
    if (m_historyTable->selectedItems().isEmpty()) {
        QMessageBox::information(this, tr("Delete batch"), BatchHistoryView::noSelectionMessage());
        return;
    }
    const int row = m_historyTable->currentRow();
    const QTableWidgetItem *item = row >= 0 ? m_historyTable->item(row, 0) : nullptr;
    const int index = item ? item->data(Qt::UserRole).toInt() : -1;
    if (index < 0 || index >= m_history.size()) {
        QMessageBox::warning(this, tr("Delete batch"), tr("Could not resolve the selected batch."));
        return;
    }
    const BatchRecord &batch = m_history.at(index);
    UiDestructiveConfirmation confirm;
    confirm.title = tr("Delete Batch");
    confirm.question = tr("Delete batch %1?").arg(batch.batchId);
    confirm.impact = tr("Recipe: %1").arg(batch.recipeName);
    confirm.note = tr("Inventory is restored from the stored BatchCommit transaction (deductions are not "
                        "recalculated). The Production Log record for this batch is not deleted.");
    confirm.confirmLabel = tr("Delete");
    confirm.cancelLabel = tr("Cancel");
    confirm.irreversible = true;
    if (confirmDestructiveAction(this, confirm))
        emit deleteBatchRequested(batch.batchId);
}

void BatchesTab::showCommittedBatch(const BatchRecord &batch, const ProductionRecord *production)
{
    m_viewingCommittedBatch = true;
    // The notice speaks of the plan, not of a batch already made.
    m_planNotice->clear();
    m_planNotice->hide();
    const QString currency = m_session->settings().currency;
    QList<BatchPlanning::PlanIngredientRow> rows;
    QList<QPair<QString, QString>> costRows;
    QList<QPair<QString, double>> share;
    for (const BatchItem &item : batch.items) {
        QString name = item.ingredientName;
        if (name.isEmpty() && item.ingredientIndex >= 0 && item.ingredientIndex < m_session->catalog().size())
            name = m_session->catalog().at(item.ingredientIndex).name;
        if (name.isEmpty())
            name = tr("Ingredient #%1").arg(item.ingredientIndex);
        const QString money = BatchPlanning::formatMoney(item.cost, currency);
        rows.append({name, QStringLiteral("%1 g").arg(displayNumber(item.amount, 1)), money, false, {}});
        costRows.append({name, money});
        const auto existing = std::find_if(share.begin(), share.end(), [&name](const auto &e) { return e.first == name; });
        if (existing != share.end())
            existing->second = item.cost;
        else
            share.append({name, item.cost});
    }
    fillTables(rows, costRows);
    m_totalCost->setText(tr("Total cost: %1").arg(batch.totalCost > 0.0 ? BatchPlanning::formatMoney(batch.totalCost, currency)
                                                                         : QStringLiteral("—")));
    m_dryMix->setText(batch.batchKg > kTiny ? tr("Dry mix\n%1 g").arg(displayNumber(batch.batchKg * 1000.0, 1))
                                            : tr("Dry mix\n—"));
    const BatchPlanning::CommittedBatchFigures figures = BatchPlanning::committedBatchFigures(
        batch, production, m_storedSnapshots, m_session->settings(), m_session->inventoryRows(), &m_session->catalog());
    m_liquidPhase->setText(figures.hasLiquidPhase
                               ? tr("Liquid phase\n%1 ml").arg(displayNumber(figures.liquidPhase_ml, 0))
                               : tr("Liquid phase\n—"));
    if (figures.eggsRecorded) {
        m_freshEggs->setText(EggSystemTexts::eggSystemDetailParagraph(figures.eggs));
        m_freshEggs->setToolTip(tooltipsEnabled() ? EggSystemTexts::eggDataSourceLabel(figures.eggs.freshEggsSource)
                                                  : QString());
    } else {
        m_freshEggs->setText(tr("Fresh eggs: %1").arg(tr("Not recorded")));
        m_freshEggs->setToolTip(QString());
    }
    m_hydration->setText(batch.hasHydration ? tr("Hydration: %1%").arg(displayNumber(batch.hydrationPercent, 1))
                                            : tr("Hydration: —"));
    {
        const QSignalBlocker block(m_batchSize);
        const double size = batch.batchKg > kTiny ? batch.batchKg : batch.wetMixKg;
        if (size > kTiny)
            m_batchSize->setValue(size);
    }
    if (!batch.dryingProfile.trimmed().isEmpty()) {
        const QSignalBlocker block(m_dryingCombo);
        m_dryingCombo->setCurrentIndex(BatchPlanning::dryingIndexForText(batch.dryingProfile));
    }
    updateCostChart(share);
    const QString &range = figures.shelfLifeRange;
    m_shelfInfo->setToolTip(tooltipsEnabled() ? tr("Shelf life: %1").arg(range.isEmpty() ? tr("Not available") : range)
                                              : QString());
    const double finished = batch.finishedKg > 0.0 ? batch.finishedKg : (batch.wetMixKg > 0.0 ? batch.wetMixKg : batch.batchKg);
    m_finishedBait->setText(tr("Finished bait: %1 kg\nYield: %2")
                                .arg(displayNumber(finished, 2),
                                     batch.dryingYieldFactor > kTiny
                                         ? QStringLiteral("%1%").arg(displayNumber(batch.dryingYieldFactor * 100.0, 1))
                                         : QStringLiteral("—")));
    updateCommitState();
}

void BatchesTab::focusPrimaryControl()
{
    if (m_historyTable->rowCount() > 0)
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
                      tr("Commit when production is completed.\nIngredients are deducted from inventory.\nThis action cannot be undone."));
    panel->addSection(tr("Batch history & traceability"),
                      tr("Committed batches are stored for traceability.\nSelect a batch to view a read-only production "
                         "snapshot.\nHistory includes drying profile, yield, cost, and operator."));
    panel->showNear(m_infoButton);
}

namespace {

BatchCostExportRequest costExportRequest(const QList<BatchRecord> &history, const AppSession *session)
{
    BatchCostExportRequest request;
    request.history = history;
    request.locale = QLocale();
    if (session) {
        request.settings = session->settings();
        request.inventoryRows = session->inventoryRows();
        request.catalog = &session->catalog();
    }
    return request;
}

} // namespace

void BatchesTab::exportCostCSV()
{
    if (m_history.isEmpty()) {
        QMessageBox::information(this, tr("No Batch History"), tr("No batches have been committed yet."));
        return;
    }
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, tr("Export Batch History"), AppDataPaths::exportsProductionDir(), QStringLiteral("batch_history"),
        QStringLiteral("csv"));
    if (!target.accepted)
        return;
    const OperationStatus written =
        ManagedFileService::writeFileAtomically(target.path, batchHistoryCsv(costExportRequest(m_history, m_session)));
    if (!written) {
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                                written.message.isEmpty() ? tr("Could not write CSV file.")
                                                                          : written.message);
        return;
    }
    ManagedFileDialogs::reportExportSuccess(this, tr("Export Batch History"), target.path);
}

void BatchesTab::exportCostExcel()
{
    if (m_history.isEmpty()) {
        showToast(this, tr("No batches to export"), ToastWidget::Info);
        return;
    }
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, tr("Export Batch History"), AppDataPaths::exportsProductionDir(), QStringLiteral("batch_history"),
        QStringLiteral("xlsx"));
    if (!target.accepted)
        return;
    if (const OperationStatus written =
            writeBatchHistoryWorkbook(target.path, costExportRequest(m_history, m_session));
        !written) {
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                                tr("Could not write Excel file."));
        return;
    }
    ManagedFileDialogs::reportExportSuccess(this, tr("Export Batch History"), target.path);
}
