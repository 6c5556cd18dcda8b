/*
 * Puts one of two things on the tab: the plan of the live snapshot, through refreshBatchTable(),
 * or a stored batch, through showCommittedBatch(). Both take ready-made texts from the workbench
 * and pass them to the same helpers for the tables, the total and the cost ring.
 * m_viewingCommittedBatch settles which one holds the page: while it is set, a plan refresh
 * returns before writing and the commit and sheet buttons stay disabled. Shelf life differs
 * between the two: a batch brings its own range, while a plan only leaves a request that
 * resolveShelfLife() answers later.
 */
#include "ui/production/BatchesTab.h"

#include "core/DisplayNumber.h"
#include "ui/common/ActionAvailability.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/production/BatchesTabTables.h"
#include "workbench/batches/BatchesWorkbench.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

// What the tab shows of a batch: the plan of the live version or a committed batch read-only.

using namespace BatchesTabTables;

void BatchesTab::refreshBatchTable()
{
    // A hidden page computes nothing and only notes that a refresh is due, unless
    // m_fillingWhileHidden asks for the work anyway. The test comes first, so the note is left
    // even while a committed batch is on show.
    if (!isVisible() && !m_fillingWhileHidden) {
        m_presentationPending = true;
        return;
    }
    // Returning here keeps what is on screen; without the first test a plan refresh would
    // overwrite the committed batch being viewed.
    if (m_viewingCommittedBatch || m_workbench->recipeNames().isEmpty() || !rowInsideSnapshots())
        return;
    // Runs before the size test, so it happens even when a size of zero stops the plan. The plan
    // and the deferred shelf life below both read m_liveSnapshot.
    rebuildLiveSnapshot();
    const double batchKg = m_batchSize->value();
    if (!(batchKg > 0.0))
        return;

    // Read once, so that the plan and its shelf life speak of the same drying choice.
    const int drying = m_dryingCombo->currentIndex();
    const BatchPlanning::PlanState plan = m_workbench->plan(m_liveSnapshot, batchKg, drying);
    fillTables(plan.ingredientRows, plan.costRows);
    showPlanNotice(plan);
    showTotalCost(plan.totalCostText, plan.costComplete);
    updateCostChart(plan.costShare, plan.costComplete);
    m_dryMix->setText(plan.dryMixText);
    m_liquidPhase->setText(plan.liquidPhaseText);
    m_freshEggs->setText(plan.freshEggsText);
    m_hydration->setText(plan.hydrationText);
    m_finishedBait->setText(plan.finishedBaitText);
    m_dryingTime->setText(plan.dryingTimeText);
    deferShelfLife(drying);
}

void BatchesTab::showTotalCost(const QString &text, bool complete)
{
    m_totalCost->setText(text);
    // The property holds the opposite of `complete`. A label without the property reads as false,
    // so a first complete total (false == !true) returns here and skips the restyling.
    if (m_totalCost->property("costIncomplete").toBool() == !complete)
        return;
    m_totalCost->setProperty("costIncomplete", !complete);
    // Qt does not apply style sheet rules that select on a property again when its value changes;
    // unpolishing and polishing the label forces that.
    m_totalCost->style()->unpolish(m_totalCost);
    m_totalCost->style()->polish(m_totalCost);
}

void BatchesTab::deferShelfLife(int dryingIndex)
{
    // The estimate is a whole analysis of the recipe, for a tip most plans never show: it is
    // made when the tip is first asked for (or the button clicked), from the plan of this step.
    if (!tooltipsEnabled()) {
        // With tips off, the empty range clears the old tip and drops a request still waiting.
        showShelfLife(QString());
        return;
    }
    // Kept apart from m_liveSnapshot and the combo box, which may have moved on by the time the
    // tip is asked for.
    m_shelfLifeSnapshot = m_liveSnapshot;
    m_shelfLifeDrying = dryingIndex;
    m_shelfLifePending = true;
    // A screen reader reads the tip as the button's description, so it is there at once.
    if (QAccessible::isActive())
        resolveShelfLife();
}

void BatchesTab::resolveShelfLife()
{
    // Showing the result clears the flag, so repeated requests cost one analysis per plan. A
    // committed batch clears it too, which keeps a late plan estimate from replacing that batch's
    // tip.
    if (m_shelfLifePending)
        showShelfLife(m_workbench->shelfLifeRange(m_shelfLifeSnapshot, m_shelfLifeDrying));
}

void BatchesTab::showShelfLife(const QString &range)
{
    // Cleared for every caller: whatever is shown now replaces the estimate that was waiting.
    m_shelfLifePending = false;
    m_shelfInfo->setToolTip(plainToolTip(
        tooltipsEnabled() ? tr("Shelf life: %1").arg(range.isEmpty() ? tr("Not available") : range) : QString()));
}

void BatchesTab::showCommittedBatch(int historyIndex)
{
    const std::optional<CommittedBatchView> view = m_workbench->committedBatch(historyIndex);
    // An index without a batch leaves the tab as it was, flags included.
    if (!view)
        return;
    // Set before any widget changes, so a plan refresh set off along the way returns early.
    m_viewingCommittedBatch = true;
    m_shownHistoryIndex = historyIndex;
    // The index alone may point at another batch once the history changes. refreshHistory()
    // compares this id with the one at the index and picks the recipe again when they differ.
    m_shownBatchId = m_workbench->history().at(historyIndex).batchId;
    // The notice speaks of the plan, not of a batch already made.
    m_planNotice->clear();
    m_planNoticeArea->hide();
    fillTables(view->ingredientRows, view->costRows);
    showTotalCost(view->totalCostText, view->costComplete);
    m_dryMix->setText(view->dryMixText);
    m_liquidPhase->setText(view->liquidPhaseText);
    m_freshEggs->setText(view->freshEggsText);
    m_freshEggs->setToolTip(plainToolTip(tooltipsEnabled() ? view->freshEggsSource : QString()));
    m_hydration->setText(view->hydrationText);
    if (view->batchKg > 0.0) {
        // The size is only displayed here; with signals on, it would look like an edit by the
        // user. A batch without a positive size leaves the box as it stands.
        const QSignalBlocker block(m_batchSize);
        m_batchSize->setValue(view->batchKg);
    }
    // A negative index means there is no drying choice to show, and the combo box keeps its entry.
    if (view->dryingIndex >= 0) {
        const QSignalBlocker block(m_dryingCombo);
        m_dryingCombo->setCurrentIndex(view->dryingIndex);
    }
    updateCostChart(view->costShare, view->costComplete);
    showShelfLife(view->shelfLifeRange);
    m_finishedBait->setText(view->finishedBaitText);
    // Comes after m_viewingCommittedBatch is set, as that flag is what disables both buttons.
    updateCommitState();
}

void BatchesTab::fillTables(const QList<BatchPlanning::PlanIngredientRow> &rows,
                            const QList<QPair<QString, QString>> &costRows)
{
    const QSignalBlocker blockA(m_ingredientsTable);
    const QSignalBlocker blockB(m_costTable);
    // Empties the table as well, so the rows below never pile up on those of the previous plan or
    // batch.
    setColumns(m_ingredientsTable, {tr("Ingredient"), tr("Amount"), tr("Cost")});
    setColumns(m_costTable, {tr("Ingredient"), tr("Cost")});
    for (const BatchPlanning::PlanIngredientRow &row : rows) {
        appendRow(m_ingredientsTable, {row.name, row.amountText, row.costText});
        // Works on the last row only, so it has to follow each append. Like the marking below, it
        // relies on rows staying in the order they were added; sorting switched on in this table
        // could move the new row.
        alignNumbersRight(m_ingredientsTable);
        if (row.isShort) {
            const int r = m_ingredientsTable->rowCount() - 1;
            for (int c = 0; c < m_ingredientsTable->columnCount(); ++c) {
                if (QTableWidgetItem *item = m_ingredientsTable->item(r, c)) {
                    item->setForeground(StyleManager::criticalColor());
                    item->setData(Qt::UserRole, true);
                    item->setToolTip(plainToolTip(row.shortText));
                }
            }
            // The sign marks the shortage in the text too, so that it does not rest on the colour
            // alone.
            if (QTableWidgetItem *first = m_ingredientsTable->item(r, 0))
                first->setText(tr("⚠ %1").arg(row.name));
        }
    }
    for (const auto &[name, cost] : costRows) {
        appendRow(m_costTable, {name, cost});
        alignNumbersRight(m_costTable);
    }
}

void BatchesTab::showPlanNotice(const BatchPlanning::PlanState &plan)
{
    QStringList parts;
    // An empty summary is left out, otherwise the joined text would open with a blank line.
    if (!plan.shortageSummaryText.isEmpty())
        parts << plan.shortageSummaryText;
    parts << plan.notes;
    m_planNotice->setText(parts.join(QStringLiteral("\n\n")));
    m_planNoticeArea->setVisible(!parts.isEmpty());
}

QString BatchesTab::planNoticeText() const
{
    // isHidden() asks whether the area itself was hidden. isVisible() would also be false while
    // the whole page is not on screen, and the notice would then be lost.
    return m_planNoticeArea->isHidden() ? QString() : m_planNotice->text();
}

void BatchesTab::updateCostChart(const QList<QPair<QString, double>> &costShare, bool costComplete)
{
    const BatchHistoryView::CostChart model = m_workbench->costChart(costShare, costComplete);
    // Each update builds a new chart and swaps it in at the end, so no slice or connection of the
    // old one is carried over.
    auto *chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins());
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // Lightness runs from 0 to 255: a window colour at 240 gets the dark texts, one at 30 the pale
    // ones.
    const bool light = palette().color(QPalette::Window).lightness() > 127;
    const QColor centreColour(light ? "#202020" : "#EAF9FF");
    const QColor labelColour(light ? "#222222" : "#EAF9FF");
    const QColor legendColour(light ? "#222222" : "#f0f0f0");
    auto *centre = new QGraphicsSimpleTextItem(chart);
    QFont centreFont(QStringLiteral("Segoe UI"), 11);
    centreFont.setWeight(QFont::DemiBold);
    centre->setFont(centreFont);
    centre->setBrush(centreColour);
    // Centres the text by its own box: with the plot centre at (100, 80) and a box of 60 by 20, it
    // goes to (70, 70). It must run again whenever the text or the plot area changes.
    const auto placeCentre = [chart, centre] {
        const QRectF area = chart->plotArea();
        const QRectF box = centre->boundingRect();
        centre->setPos(area.center() - QPointF(box.width() / 2.0, box.height() / 2.0));
    };
    // Without slices there is no series and no legend setup, just the centre text.
    if (!model.slices.isEmpty()) {
        auto *series = new QPieSeries(chart);
        const QStringList palette = BatchHistoryView::chartPalette();
        const QString currency = m_workbench->currency();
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
                // Lightens the brush set above, so it has to come after it.
                slice->setBrush(slice->brush().color().lighter(115));
                slice->setLabelVisible(true);
                QFont font(QStringLiteral("Segoe UI"), 9);
                font.setWeight(QFont::DemiBold);
                slice->setLabelFont(font);
                slice->setLabel(QStringLiteral("%1\n%2").arg(s.label, BatchPlanning::formatMoney(s.value, currency)));
            }
            // A slice of 12.5 in a sum of 50 gives 25.0.
            const double share = s.value / model.sum * 100.0;
            // Taken from the model, because a highlighted slice's own label already contains the
            // amount.
            const QString name = s.label;
            // The handler outlives `model`, so the capture by value matters: it copies the data
            // behind `s` instead of keeping a reference into the list.
            connect(slice, &QPieSlice::hovered, this, [=](bool entered) {
                slice->setExploded(entered);
                slice->setExplodeDistanceFactor(entered ? 0.08 : 0.0);
                if (entered) {
                    const QString money = BatchPlanning::formatMoney(s.value, currency);
                    centre->setText(QStringLiteral("%1\n%2").arg(name, money));
                    // A slice without a palette colour shows its name and amount but no
                    // percentage.
                    QToolTip::showText(QCursor::pos(), plainToolTip(s.colorIndex < 0
                                                           ? QStringLiteral("%1\n%2").arg(name, money)
                                                           : QStringLiteral("%1\n%2 (%3%)")
                                                                 .arg(name, money, displayNumber(share, 1))));
                } else {
                    centre->setText(QString());
                    QToolTip::hideText();
                }
                placeCentre();
            });
        }
        // Both sizes are fractions of the plot area, and the hole must stay the smaller one: 0.82
        // less 0.55 leaves a band of 0.135 on each side.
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
        // The ring grows into a new plan the user sees change; one filled while the page is hidden
        // (its first opening) is shown as it stands, not grown under the tab's fade for a second.
        if (isVisible())
            chart->setAnimationOptions(QChart::SeriesAnimations);
    }
    centre->setText(model.centreText);
    // The plot area changes with layout and resizing, and the text item does not follow by itself.
    connect(chart, &QChart::plotAreaChanged, this, placeCentre);
    QChart *old = m_chartView->chart();
    m_chartView->setChart(chart);
    // setChart() hands the previous chart back to the caller, so it is deleted here, after the
    // swap. Its series and centre text go with it.
    delete old;
    placeCentre();
}

void BatchesTab::updateCommitState()
{
    if (m_viewingCommittedBatch) {
        m_commitButton->setEnabled(false);
        m_sheetButton->setEnabled(false);
        // The reason for a disabled button is shown even when tooltips are switched off, here and
        // for a recipe problem below.
        const QString text =
            tr("Cannot Commit Batch while viewing Production Log history. Select a planned batch to record production.");
        m_commitButton->setToolTip(text);
        m_commitButton->setAccessibleDescription(text);
        return;
    }
    const QString problem = recipeProblem();
    m_commitButton->setEnabled(problem.isEmpty());
    m_sheetButton->setEnabled(problem.isEmpty());
    if (problem.isEmpty()) {
        const QString action =
            tr("Record this batch in Production Log using the current scaled quantities and existing inventory rules.");
        m_commitButton->setToolTip(tooltipsEnabled() ? action : QString());
        // Set whatever the tooltip setting says, so that a screen reader still gets the
        // description.
        m_commitButton->setAccessibleDescription(action);
    } else {
        m_commitButton->setToolTip(problem);
        m_commitButton->setAccessibleDescription(problem);
    }
}

QString BatchesTab::recipeProblem() const
{
    // Judges m_liveSnapshot as it was last rebuilt and does not rebuild it. A caller that needs
    // the current state rebuilds first, as exportProductionSheet() does.
    return m_workbench->recipeProblem(rowInsideSnapshots(), m_liveSnapshot);
}
