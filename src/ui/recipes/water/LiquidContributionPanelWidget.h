#pragma once

#include "analysis/water/LiquidComposition.h"

#include <QList>
#include <QWidget>

class QLabel;
class QTableWidget;

/**
 * How much water and dry matter the recipe's liquids bring in: one table row
 * per liquid line (amount, water, dry matter, where the split comes from) and
 * a summary with the totals, scaled to the editor's batch. The rows come from
 * the moisture model; the panel only formats and totals them.
 */
class LiquidContributionPanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LiquidContributionPanelWidget(QWidget *parent = nullptr);

    /**
     * Fills table and summary from `rows` (values per kilogram of dry mix)
     * multiplied by `scaleFactor`; a factor that is not positive (or not a
     * number) counts as 1. No rows empty the table and the summary.
     */
    void setRows(const QList<LiquidCompositionRow> &rows, double scaleFactor);

    /** True lifts the table's height cap so a dialog can give it all its room. */
    void setExpandedTable(bool expanded);

    QTableWidget *table() const { return m_table; }
    QLabel *summaryLabel() const { return m_summary; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateHeaders();

    QTableWidget *m_table = nullptr;
    QLabel *m_summary = nullptr;
    bool m_expandedTable = false;
    QList<LiquidCompositionRow> m_rows;
    double m_scaleFactor = 1.0;
};
