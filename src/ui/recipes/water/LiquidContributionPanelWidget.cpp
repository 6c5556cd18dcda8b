/*
 * Turns the liquid rows into a five-column table and a summary label. setRows() scales each row by
 * the batch factor, formats the cells and adds up the totals in one pass. It also keeps the
 * unscaled rows and the factor, so that changeEvent() can rebuild everything in the new language
 * without asking the caller again.
 */
#include "ui/recipes/water/LiquidContributionPanelWidget.h"

#include "analysis/water/LiquidComposition.h"
#include "ui/common/theme/UiScale.h"
#include "core/DisplayNumber.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Small amounts keep a decimal; the check is on the unrounded value, so 9.96 reads "10.0".
QString millilitres(double ml)
{
    return displayNumber(ml, ml < 10.0 ? 1 : 0);
}

QString grams(double g)
{
    return displayNumber(g, 1);
}

// Signed by the shown value, so a rounding crumb never reads "-0.0".
QString signedGrams(double g)
{
    // Rounds to the tenth that is displayed: -0.04 becomes -0.4, then -0.0, and reads "+0.0" in
    // the end, while -0.06 stays negative as -0.1.
    double shown = std::round(g * 10.0) / 10.0;
    // Negative zero compares equal to 0.0, so this assignment drops its sign.
    if (shown == 0.0)
        shown = 0.0;
    return (shown >= 0.0 ? QStringLiteral("+") : QString()) + grams(shown);
}

// Makes a cell that can be neither edited nor selected. The caller hands it to setItem(), which
// gives the table ownership.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

LiquidContributionPanelWidget::LiquidContributionPanelWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(UiScale::spacing() / 2);

    m_table = new QTableWidget(0, 5, this);
    m_table->setObjectName(QStringLiteral("liquidContributionTable"));
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setMaximumHeight(160);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 5; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("liquidContributionSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    retranslateHeaders();
}

void LiquidContributionPanelWidget::retranslateHeaders()
{
    m_table->setHorizontalHeaderLabels({tr("Ingredient"), tr("Amount"), tr("Water"), tr("Dry matter"), tr("Source")});
}

void LiquidContributionPanelWidget::setExpandedTable(bool expanded)
{
    m_expandedTable = expanded;
    if (expanded)
        m_table->setMaximumHeight(QWIDGETSIZE_MAX);
}

void LiquidContributionPanelWidget::setRows(const QList<LiquidCompositionRow> &rows, double scaleFactor)
{
    // The values are stored as given, before the factor is checked. When changeEvent() calls this,
    // `rows` is m_rows itself and the assignment changes nothing.
    m_rows = rows;
    m_scaleFactor = scaleFactor;
    if (rows.isEmpty()) {
        m_table->setRowCount(0);
        m_summary->clear();
        return;
    }
    // Zero, negative, infinite and NaN factors become 1, so the table then shows the amounts per
    // kilogram. With a factor of 2.5 a line of 40 ml shows as 100 ml.
    const double f = std::isfinite(scaleFactor) && scaleFactor > 0.0 ? scaleFactor : 1.0;
    m_table->setRowCount(static_cast<int>(rows.size()));
    double totalMl = 0.0;
    double totalWater = 0.0;
    double totalDry = 0.0;
    int specCount = 0;
    int fallbackCount = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const LiquidCompositionRow &row = rows.at(r);
        const double amount = f * row.amount;
        const double water = f * MoistureModel::lineWaterGrams(row);
        const double dry = f * MoistureModel::lineDryMatterGrams(row);
        auto *name = cell(row.name);
        auto *source = cell(MoistureModel::compositionSourceLabel(row));
        // setItem() deletes the item that was in the cell before, and a tool tip from an earlier
        // fill goes with it.
        m_table->setItem(r, 0, name);
        m_table->setItem(r, 1, cell(tr("%1 ml").arg(millilitres(amount))));
        m_table->setItem(r, 2, cell(tr("%1 g").arg(grams(water))));
        m_table->setItem(r, 3, cell(tr("%1 g").arg(grams(dry))));
        m_table->setItem(r, 4, source);

        // A row that neither uses a composition nor has the source "fallback" is in neither count,
        // so the two counts can add up to less than the number of rows.
        if (row.usesComposition)
            ++specCount;
        else if (row.source == QLatin1String("fallback"))
            ++fallbackCount;

        // Differences within 1e-9 g count as none, so rounding residue does not produce a tool
        // tip.
        if (row.usesComposition && (std::abs(row.waterDeltaG) > 1e-9 || std::abs(row.dryMatterDeltaG) > 1e-9)) {
            const QString tip = tr("Δ vs 70/30 fallback: water %1 g, dry matter %2 g")
                                    .arg(signedGrams(f * row.waterDeltaG), signedGrams(f * row.dryMatterDeltaG));
            name->setToolTip(tip);
            source->setToolTip(tip);
        }
        // The totals add unrounded values: three lines of 0.04 g each show as 0.0, yet their total
        // of 0.12 shows as 0.1. The summary can therefore differ slightly from the sum of the
        // visible cells.
        totalMl += amount;
        totalWater += water;
        totalDry += dry;
    }
    m_table->resizeRowsToContents();
    // The first arg() call fills %1 to %3 together; the two that follow each fill the lowest
    // number left, so the spec count must come before the fallback count.
    m_summary->setText(tr("Total liquid: %1 ml\nEstimated water from liquids: %2 g\nEstimated dry matter from "
                          "liquids: %3 g\nSupplier/spec liquids: %4\nFallback liquids: %5")
                           .arg(millilitres(totalMl), grams(totalWater), grams(totalDry))
                           .arg(specCount)
                           .arg(fallbackCount));
}

void LiquidContributionPanelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateHeaders();
        setRows(m_rows, m_scaleFactor);
    }
    QWidget::changeEvent(event);
}
