/*
 * Puts a finished RecipeCompareView on the tab's widgets and opens the info panel and the two
 * detail dialogs. `renderView` sets the labels and hands the rows to `fillTable`, which fills the
 * table unsorted, lets it sort, fits its width and then looks up where the largest change ended
 * up. The sort runs through the cell classes, whose operators share one test that keeps totals at
 * the bottom. Centring the largest change may have to wait for the table to show, so its row is
 * kept in a member until then. The dialogs read the workbench's current view when they are opened,
 * not one remembered from the last render.
 */
#include "ui/compare/RecipeCompareTab.h"

#include "ui/PlainToolTip.h"
#include "ui/compare/HookbaitCompareSummaryWidget.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/explain/RecipeExplainabilityCompareDialog.h"
#include "ui/explain/RecipePerformanceBreakdownDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>

#include <utility>

namespace {

// Marks the cells of a totals row, by its place among the totals (0 dry, 1 liquids).
constexpr int kTotalRankRole = Qt::UserRole + 1;

/**
 * Orders two cells of the table, keeping totals rows below the ingredient lines
 * in either sort order: Qt sorts descending by reversing this test, so a total
 * counts as the largest going up and as the smallest going down.
 */
bool sortsBefore(const QTableWidgetItem &self, const QTableWidgetItem &other, bool byNumber)
{
    // Only cells that `fillTable` marked as totals hold this role; for an ingredient cell it comes
    // back invalid, which is how the two kinds are told apart.
    const QVariant selfRank = self.data(kTotalRankRole);
    const QVariant otherRank = other.data(kTotalRankRole);
    if (selfRank.isValid() || otherRank.isValid()) {
        const QTableWidget *table = self.tableWidget();
        // The operator is not told the sort direction, so it is read from the header. A cell that
        // is in no table counts as ascending.
        const bool descending = table && table->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder;
        // Dry (0) stays above liquids (1) both ways. Ascending, 0 < 1 puts dry first; descending,
        // Qt asks whether liquids come before dry, 1 > 0 says yes, and the reversal again puts dry
        // first.
        if (selfRank.isValid() && otherRank.isValid())
            return descending ? selfRank.toInt() > otherRank.toInt() : selfRank.toInt() < otherRank.toInt();
        // One total against one ingredient. Ascending, a total answers false and an ingredient
        // true, so the total goes below; descending, the answers swap and Qt's reversal puts the
        // total below again.
        return selfRank.isValid() == descending;
    }
    // The base operator is named in full on purpose: a plain `self < other` would call the
    // override, which calls this function again without end.
    return byNumber ? self.data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble()
                    : self.QTableWidgetItem::operator<(other);
}

/** A cell that sorts by its number rather than its text. */
class NumberItem : public QTableWidgetItem
{
public:
    // The number is stored beside the text, so "100 g" sorts after "20 g", where a comparison of
    // the texts would put it first.
    NumberItem(const QString &text, double value) : QTableWidgetItem(text) { setData(Qt::UserRole, value); }
    bool operator<(const QTableWidgetItem &other) const override { return sortsBefore(*this, other, true); }
};

/** A name cell: by its text, totals last. */
class NameItem : public QTableWidgetItem
{
public:
    explicit NameItem(const QString &text) : QTableWidgetItem(text) {}
    bool operator<(const QTableWidgetItem &other) const override { return sortsBefore(*this, other, false); }
};

} // namespace

// The comparison's texts come ready from the view; what is decided here is colour, visibility and
// which buttons are enabled. The labels are reused for each comparison, so a style that no longer
// applies must be replaced, if need be by an empty one.
void RecipeCompareTab::renderView(const RecipeCompareView &view)
{
    m_title->setText(view.header);
    fillTable(view);
    // The shorter of the two lists ends the loop, so neither is read past its end. From the third
    // line on, the label's own style is cleared as well; the first two keep theirs.
    for (int i = 0; i < m_summaryLines.size() && i < view.summaryLines.size(); ++i) {
        m_summaryLines.at(i)->setText(view.summaryLines.at(i));
        if (i >= 2)
            m_summaryLines.at(i)->setStyleSheet(QString());
    }
    // Anything other than minor or moderate takes the critical colour, so a severity added to the
    // enum would show as critical until it gets a case here.
    const QColor severityColour = view.comparison.severity == CompareChangeSeverity::Minor
                                      ? StyleManager::successColor()
                                  : view.comparison.severity == CompareChangeSeverity::Moderate
                                      ? StyleManager::cautionColor()
                                      : StyleManager::criticalColor();
    m_severity->setText(view.severityText);
    m_severity->setStyleSheet(QStringLiteral("font-weight:600; color:%1;").arg(severityColour.name()));
    for (int i = 0; i < m_totals.size() && i < view.totalsTexts.size(); ++i)
        m_totals.at(i)->setText(view.totalsTexts.at(i));
    m_dough->setText(view.doughLine);
    m_shelfLife->setText(view.shelfLifeLine);
    m_seasonal->setText(view.seasonalLine);
    // One style serves both the dough and the shelf-life line; the empty string takes away the
    // colour of an earlier highlighted comparison.
    const QString shiftStyle =
        view.shiftHighlighted ? QStringLiteral("color:%1;").arg(StyleManager::criticalColor().name()) : QString();
    m_dough->setStyleSheet(shiftStyle);
    m_shelfLife->setStyleSheet(shiftStyle);
    m_severityDetail->setText(view.driftText);
    m_severityDetail->setStyleSheet(view.driftText.isEmpty() ? QString()
                                                             : QStringLiteral("color:%1; font-weight:600;")
                                                                   .arg(StyleManager::criticalColor().name()));
    m_newWarnings->setText(view.newWarningsLine);
    m_resolvedWarnings->setText(view.resolvedWarningsLine);
    m_impact->setText(view.impactLine);
    const CompareOptimizationImpact impact = view.comparison.advice.impact;
    m_impact->setStyleSheet(impact == CompareOptimizationImpact::IncreasedRisk
                                ? QStringLiteral("color:%1; font-weight:600;").arg(StyleManager::criticalColor().name())
                            : impact == CompareOptimizationImpact::ImprovedStability
                                ? QStringLiteral("color:%1; font-weight:600;").arg(StyleManager::successColor().name())
                                : QStringLiteral("font-weight:600;"));
    m_newWarningsDetail->setText(view.newWarningsHtml);
    m_resolvedWarningsDetail->setText(view.resolvedWarningsHtml);

    m_explanation->setHtml(view.explanationHtml);
    // Keeps the markup exactly as the view gave it, since the browser's own `toHtml()` returns a
    // document Qt has rewritten.
    m_explanation->setProperty("qvnCompareExplanationHtml", view.explanationHtml);
    m_explanation->setAccessibleName(tr("Why do these recipes differ?"));
    m_explanation->setAccessibleDescription(
        tr("Factual comparison of ingredient and composition changes between the two recipes."));
    m_scoreContext->setText(view.scoreContext);
    m_scoreContext->setAccessibleName(tr("Score context"));
    m_scoreContext->setAccessibleDescription(view.scoreContext);
    m_scoreContext->show();
    // Outside a cross-type comparison the two labels keep their old words, so they must be hidden
    // below.
    if (view.crossType) {
        m_crossTypeHeading->setText(view.crossTypeHeading);
        m_crossTypeNote->setText(view.crossTypeNote);
    }
    m_crossTypeHeading->setVisible(view.crossType);
    m_crossTypeNote->setVisible(view.crossType);
    m_hookbait->setSummary(view.comparison.hookbait);
    m_insightDelta->setText(view.insightDeltaHtml);
    m_dataConfidence->setText(view.dataConfidence);
    m_goalResult->setText(view.goalResultHtml);
    m_goalResult->setVisible(!view.goalResultHtml.isEmpty());
    // The same lines are joined twice: by line breaks for the eye, and by full stops in the
    // description so that a screen reader pauses between them.
    m_characterBody->setText(view.characterLines.join(QLatin1Char('\n')));
    m_characterBody->setAccessibleName(QCoreApplication::translate("RecipeCharacter", "Recipe Character Comparison"));
    m_characterBody->setAccessibleDescription(view.characterLines.join(QStringLiteral(". ")));
    m_viewExplanation->setEnabled(!view.explanationComparison.strategyLine.isEmpty());
    // Both sides need a valid breakdown, the same condition `showPerformanceBreakdown` tests again
    // before it opens the dialog.
    m_viewBreakdown->setEnabled(view.comparison.insightA.performanceBreakdown.valid
                                && view.comparison.insightB.performanceBreakdown.valid);
}

void RecipeCompareTab::fillTable(const RecipeCompareView &view)
{
    const bool showPercent = m_workbench->state().showPercent;
    // With sorting on, setting a cell in the sorted column would move its row at once, and the
    // next cells set at `r` would land in another recipe line.
    m_table->setSortingEnabled(false);
    m_table->clearContents();
    m_table->setRowCount(0);
    // Lightness runs from 0 to 255, so a base colour in the upper half counts as a light theme; it
    // picks the highlight at the end.
    const bool light = QApplication::palette().color(QPalette::Base).lightness() > 127;
    QTableWidgetItem *largest = nullptr;
    int totalRank = 0;
    if (QTableWidgetItem *header = m_table->horizontalHeaderItem(3))
        header->setText(view.deltaHeader);
    // Totals follow the ingredient lines in one list, and `largestChangeRow` is matched against
    // the index in this joined list. An index outside it marks no row.
    const QList<RecipeCompareTableRow> rows = view.tableRows + view.totalRows;
    for (int i = 0; i < rows.size(); ++i) {
        const RecipeCompareTableRow &row = rows.at(i);
        const int r = m_table->rowCount();
        m_table->insertRow(r);
        auto *name = new NameItem(row.name);
        // A name longer than the column shows whole in its tool tip.
        name->setToolTip(plainToolTip(row.name));
        auto *a = new NumberItem(row.amountAText, row.amountA);
        auto *b = new NumberItem(row.amountBText, row.amountB);
        auto *delta = new NumberItem(row.deltaText, row.delta);
        auto *percent = new NumberItem(row.percentText, row.deltaPercent);
        if (row.status == CompareRowStatus::Added || row.status == CompareRowStatus::Removed) {
            const bool added = row.status == CompareRowStatus::Added;
            const QColor colour = added ? StyleManager::successColor() : StyleManager::criticalColor();
            // One marker per row: the same icon in both change columns took the width the names need.
            (showPercent ? static_cast<QTableWidgetItem *>(percent) : delta)
                ->setIcon(added ? m_addedIcon : m_removedIcon);
            // Both change cells take the colour although only one has the icon, so the row reads
            // the same with the percent column shown or hidden.
            for (QTableWidgetItem *item : {static_cast<QTableWidgetItem *>(delta), static_cast<QTableWidgetItem *>(percent)})
                item->setForeground(colour);
        }
        for (QTableWidgetItem *item : {static_cast<QTableWidgetItem *>(a), static_cast<QTableWidgetItem *>(b),
                                       static_cast<QTableWidgetItem *>(delta), static_cast<QTableWidgetItem *>(percent)})
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (row.total) {
            QFont bold = m_table->font();
            bold.setBold(true);
            for (QTableWidgetItem *item : {static_cast<QTableWidgetItem *>(name), static_cast<QTableWidgetItem *>(a),
                                           static_cast<QTableWidgetItem *>(b), static_cast<QTableWidgetItem *>(delta),
                                           static_cast<QTableWidgetItem *>(percent)}) {
                // Every cell of the row gets the rank, because the sort compares only the cells of
                // the sorted column: one left unmarked would sort among the ingredients when that
                // column is chosen.
                item->setData(kTotalRankRole, totalRank);
                item->setFont(bold);
            }
            ++totalRank;
        }
        // The table owns the cells from here on and deletes them when the next fill drops the
        // rows, so no pointer to one may be kept between fills.
        m_table->setItem(r, 0, name);
        m_table->setItem(r, 1, a);
        m_table->setItem(r, 2, b);
        m_table->setItem(r, 3, delta);
        m_table->setItem(r, 4, percent);
        // The cell is remembered, not its row number, because the sort below moves it: filled at
        // row 5, it may end up at row 0.
        if (i == view.largestChangeRow)
            largest = name;
    }
    // Must come before `fitTableWidth`, which leaves hidden columns out of the sum.
    m_table->setColumnHidden(4, !showPercent);
    // Turning sorting on sorts at once by the header's current column and order, so the user's
    // choice survives the refill.
    m_table->setSortingEnabled(true);
    fitTableWidth();
    if (!largest)
        return;
    // After the re-sort the largest change sits wherever the user's order put it.
    const int shownRow = largest->row();
    m_table->selectRow(shownRow);
    // Set before the call: a visible table uses the number up at once, a hidden one leaves it
    // waiting.
    m_largestRowToCentre = shownRow;
    centreLargestChange();
    const QColor highlight = light ? QColor(255, 249, 196) : QColor(90, 70, 0);
    // The tint needs no undoing later, as the next fill makes new cells.
    for (int c = 0; c < m_table->columnCount(); ++c) {
        if (QTableWidgetItem *item = m_table->item(shownRow, c))
            item->setBackground(highlight);
    }
}

void RecipeCompareTab::centreLargestChange()
{
    // A hidden table has no viewport to centre in yet: its page fills before it first shows.
    if (m_largestRowToCentre < 0 || !m_table->isVisible())
        return;
    // Taken and reset in one step, so each fill centres once and a later call does not pull the
    // table away from where the user scrolled.
    const int row = std::exchange(m_largestRowToCentre, -1);
    if (QTableWidgetItem *item = m_table->item(row, 0))
        m_table->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

void RecipeCompareTab::fitTableWidth()
{
    // The number columns keep the width of their values and header (room for the sort arrow
    // only where it shows) and the names the room the longest one needs (twenty to forty
    // characters), so the table never scrolls sideways; the other columns give way instead.
    QHeaderView *header = m_table->horizontalHeader();
    const int sorted = header->isSortIndicatorShown() ? header->sortIndicatorSection() : -1;
    int width = 0;
    for (int c = 1; c < m_table->columnCount(); ++c) {
        if (m_table->isColumnHidden(c))
            continue;
        // While the sort arrow is shown, Qt's hint makes room for it in any section. For the
        // columns that are not sorted the hint is therefore taken again with the arrow off, and
        // the header's signals are blocked during the switch.
        int section = header->sectionSizeHint(c);
        if (c != sorted) {
            const QSignalBlocker quiet(header);
            header->setSortIndicatorShown(false);
            section = header->sectionSizeHint(c);
            header->setSortIndicatorShown(true);
        }
        // `QTableView` makes this method protected while its base class has it public, hence the
        // cast; being virtual, it still runs the table's version.
        section = qMax(section, static_cast<const QAbstractItemView *>(m_table)->sizeHintForColumn(c));
        header->resizeSection(c, section);
        width += section;
    }
    const QFontMetrics metrics = m_table->fontMetrics();
    int longest = 0;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (const QTableWidgetItem *item = m_table->item(r, 0))
            longest = qMax(longest, metrics.horizontalAdvance(item->text()));
    }
    // The style's own cell size (margins, style-sheet padding) with a little air for the elision.
    const int needed = qMax(longest + 16, static_cast<const QAbstractItemView *>(m_table)->sizeHintForColumn(0) + 8);
    // With an average character of 7 pixels the limits are 140 and 280: a need of 116 gets 140,
    // one of 200 stays, and one of 316 gets 280, leaving the rest of the name to the tool tip.
    width += qBound(metrics.averageCharWidth() * 20, needed, metrics.averageCharWidth() * 40);
    // The scroll bar's width is counted even when no bar shows, so its appearance does not take
    // room from the columns. The frame counts once for each side.
    width += m_table->verticalScrollBar()->sizeHint().width() + 2 * m_table->frameWidth();
    m_table->setMinimumWidth(width);
}

// Builds a new panel on each call, so its texts follow the language in use at that moment. It
// reads nothing from the workbench and works without a comparison.
void RecipeCompareTab::showCompareInfo()
{
    auto *panel = new InfoPanel(this);
    // The window records that the panel was seen: the tab keeps no setting of its own.
    connect(panel, &InfoPanel::aboutToClose, this, &RecipeCompareTab::compareInfoAcknowledged);
    panel->setTitle(tr("Recipe Comparison"));
    panel->setIntro({tr("Compare two recipes side by side."),
                     tr("Identify ingredient, cost, and hydration differences instantly."),
                     tr("Track formulation changes between versions.")});
    panel->addSection(tr("How comparison works"),
                      tr("Recipes are normalized to 1 kg for accurate comparison.\nIngredients are aligned "
                         "automatically by name.\nMissing ingredients are marked as added or removed."));
    panel->addSection(tr("Understanding differences"),
                      tr("Green values indicate increases.\nRed values indicate decreases.\nYou can view absolute "
                         "changes or percentage change."));
    panel->addSection(tr("Filtering & clarity"), tr("Hide identical ingredients to focus on changes.\nSort columns to "
                                                    "quickly locate major differences."));
    panel->addSection(tr("Version comparison"), tr("Select specific versions of a recipe to track evolution.\nThis "
                                                   "helps verify formulation adjustments before production."));
    panel->addSection(tr("Totals & formulation impact"),
                      tr("Totals show differences in:\n• Dry weight\n• Liquid phase\n• Eggs\n• Hydration\n• Cost per "
                         "kg\n\nThese metrics reveal functional and economic changes."));
    panel->addSection(tr("Change summary"), tr("Quickly see:\n• Ingredients added or removed\n• Largest increases and "
                                               "decreases\n• Overall formulation shift"));
    panel->addSection(tr("Export & reporting"), tr("Copy results to clipboard for quick sharing.\nSave CSV for "
                                                   "spreadsheets.\nExport a professional Excel report for "
                                                   "documentation."));
    panel->showNear(m_infoButton);
}

void RecipeCompareTab::showCompareExplanation()
{
    // This copy of the shared pointer keeps the view alive for the whole call, as the `comparison`
    // reference below points into it and the workbench may change its view meanwhile.
    const std::shared_ptr<const RecipeCompareView> view = m_workbench->state().view;
    if (!view)
        return;
    const RecipeExplainabilityComparison &comparison = view->explanationComparison;
    // Either a strategy line or one key difference is enough to open the dialog.
    if (comparison.strategyLine.isEmpty() && comparison.keyDifferences.isEmpty())
        return;
    RecipeExplainabilityCompareDialog::showCompare(this, comparison);
}

void RecipeCompareTab::showPerformanceBreakdown()
{
    // Held for the modal dialog, whose scores point into the comparison.
    const std::shared_ptr<const RecipeCompareView> view = m_workbench->state().view;
    if (!view)
        return;
    const RecipeComparison &c = view->comparison;
    if (!c.insightA.performanceBreakdown.valid || !c.insightB.performanceBreakdown.valid)
        return;
    // The display scores are made from addresses inside `c`, side A first in both pairs, so
    // insight and recipe must come from the same side.
    RecipePerformanceBreakdownDialog::showCompare(this, c.insightA.performanceBreakdown, c.insightB.performanceBreakdown,
                                                  {}, makeDisplayScores(&c.insightA, &c.recipeA),
                                                  makeDisplayScores(&c.insightB, &c.recipeB));
}
