#pragma once

#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "production/ProductionOutcome.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

/*
 * The batch history list and the cost share chart of the batches tab, built
 * without widgets. Texts are translated in the context "BatchHistoryView".
 */
namespace BatchHistoryView {

/** The time ranges of the history filter, in combo order. */
enum class Range : int { AllTime = 0, Today = 1, Last7Days = 2, Last30Days = 3 };

/** The texts of one history row: cells of the ten columns, tooltip and the index into the history (oldest 0). */
struct Row
{
    int historyIndex = -1;
    QString batchId;
    QStringList cells;
    QString toolTip;
};

/** The ten column headers. */
QStringList headers();
/** The least width of each column in pixels; the view widens a column to its header and values. */
QList<int> columnWidths();

/** "🔒 ": typed into the filter, it finds the batches whose recipe was locked (the view shows a lock picture). */
QString lockedRecipeSign();

/**
 * The history table, newest first. It shares the history, stock and catalog
 * it was made from and the weighed finished masses by batch id, and holds
 * nothing a row, so 10,000 committed batches hold no text: each cell, the
 * finished mass and cost per kg included, is made when it is asked for (their
 * texts took about 0.9 kB a row). The egg cells come from the batch record
 * alone. A batch whose production record (found by batch id in `production`,
 * which may be empty) holds a weighed finished mass shows that mass, and its
 * cost per kg over it, instead of the commit's estimate.
 * Not thread-safe: the egg cells of the row asked last are kept for its next cell.
 */
class Table
{
public:
    Table() = default;
    /** `catalog` may be null (no catalog to read egg ingredients in); it is copied, not pointed to. */
    Table(QList<BatchRecord> history, const AppSettings &settings, QList<InventoryIngredientRow> inventoryRows,
          const QList<Ingredient> *catalog, const QList<ProductionRecord> &production = {});
    /** As above, the production log given as `weighedFinishedKgByBatch` of it. */
    Table(QList<BatchRecord> history, const AppSettings &settings, QList<InventoryIngredientRow> inventoryRows,
          const QList<Ingredient> *catalog, QHash<QString, double> weighedKg);

    int rowCount() const { return int(m_history.size()); }
    /** The position in the history of the batch shown at `row` (0 ≤ row < rowCount()). */
    int historyIndex(int row) const { return rowCount() - 1 - row; }
    const BatchRecord &batch(int row) const { return m_history.at(historyIndex(row)); }
    /** The text of `column` of `headers()` at `row`; empty for a column past them. */
    QString cell(int row, int column) const;
    /** The batch's id, maker, lot and note. */
    QString toolTip(int row) const;
    /** Every text of `row`. */
    Row row(int row) const;

private:
    QStringList eggCells(int row) const;

    QList<BatchRecord> m_history;
    AppSettings m_settings;
    QList<InventoryIngredientRow> m_inventoryRows;
    QList<Ingredient> m_catalog;
    bool m_hasCatalog = false;
    /** The weighed finished masses by batch id: with the batch, the finished mass and cost per kg shown. */
    QHash<QString, double> m_weighedKg;
    mutable int m_eggRow = -1;
    mutable QStringList m_eggCells;
};

/**
 * Whether the row at `row` passes the filter: its first cell contains `needle`
 * (trimmed, any case) and, for a range, its time cell lies within it (today; at
 * most 7 or 30 midnights before `nowLocal`, future rows kept). A row without a
 * time is hidden by every range; an unreadable time keeps the text result.
 */
bool isVisible(const Table &table, int row, const QString &needle, Range range, const QDateTime &nowLocal);
/** Whether the filter of `needle` and `range` passes every row: a blank needle over all time. */
bool hidesNothing(const QString &needle, Range range);

/** "Select a committed batch in the history list first." */
QString noSelectionMessage();

/** One slice of the cost share donut. */
struct Slice
{
    QString label;
    double value = 0.0;
    /** Palette position; -1 for "Other". */
    int colorIndex = -1;
    bool highlighted = false;
};

/** The donut of a cost share map. */
struct CostChart
{
    /** Sum of every cost of the map, negative ones included; no slices when not above 0. */
    double sum = 0.0;
    QList<Slice> slices;
    QString centreText;
};

/** The eight palette colours of the chart. */
QStringList chartPalette();

/**
 * Up to eight slices of the positive costs, largest first (the last of equal
 * largest is highlighted), the rest summed into "Other"; the centre shows the
 * money text of the sum. A cost with an unpriced line (`costComplete` false)
 * has no slices and its centre says the cost is incomplete; a map with no cost
 * above 0 has none and says no costs are recorded.
 */
CostChart costChart(const QList<QPair<QString, double>> &costShare, bool costComplete, const QString &currencyCode);

} // namespace BatchHistoryView
