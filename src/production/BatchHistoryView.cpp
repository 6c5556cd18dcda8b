#include "production/BatchHistoryView.h"

#include "core/production/BatchName.h"
#include "core/DisplayNumber.h"
#include "analysis/eggs/EggPreparationSummary.h"
#include "production/BatchPlanning.h"
#include "production/EggSystemTexts.h"
#include "production/ProductionOutcome.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BatchHistoryView)
};

// Recipe … Actual extra water: the columns of headers().
constexpr int kColumnCount = 10;

} // namespace

namespace BatchHistoryView {

QStringList headers()
{
    // The finished mass under the name the export, the plan and the label give it: "Yield (kg)"
    // beside the plan's "Yield: 97.2%" named a mass after a share.
    return {Text::tr("Recipe"),     Text::tr("Wet (kg)"),   Text::tr("Finished (kg)"), Text::tr("€/kg"),
            Text::tr("Drying"),     Text::tr("Time"),       Text::tr("Egg source"), Text::tr("Fresh eggs"),
            Text::tr("WEP"),        Text::tr("Actual extra water")};
}

QList<int> columnWidths()
{
    // Floors only: a value column is as wide as its header and its values in view, and the room
    // the recipe name keeps. Wider floors for short English values left German ones no room.
    return {180, 60, 60, 60, 60, 60, 60, 60, 40, 60};
}

Table::Table(QList<BatchRecord> history, const AppSettings &settings, QList<InventoryIngredientRow> inventoryRows,
             const QList<Ingredient> *catalog, const QList<ProductionRecord> &production)
    : Table(std::move(history), settings, std::move(inventoryRows), catalog, weighedFinishedKgByBatch(production))
{
}

Table::Table(QList<BatchRecord> history, const AppSettings &settings, QList<InventoryIngredientRow> inventoryRows,
             const QList<Ingredient> *catalog, QHash<QString, double> weighedKg)
    : m_history(std::move(history)), m_settings(settings), m_inventoryRows(std::move(inventoryRows)),
      m_hasCatalog(catalog != nullptr), m_weighedKg(std::move(weighedKg))
{
    if (catalog)
        m_catalog = *catalog;
}

QString lockedRecipeSign()
{
    return QStringLiteral("🔒 ");
}

QString Table::cell(int row, int column) const
{
    const BatchRecord &b = batch(row);
    switch (column) {
    case 0:
        return batchRecipeText(b);
    case 1:
        return displayNumber(b.wetMixKg > 0.0 ? b.wetMixKg : b.batchKg, 2);
    case 2: {
        // Weighed or estimated, as the production log and the Overview tell them apart.
        const BatchFinishedCost outcome = batchFinishedCost(b, m_weighedKg);
        return outcome.finishedKg > 0.0 ? finishedMassCellText(outcome.finishedKg, outcome.weighed)
                                        : displayNumber(outcome.finishedKg, 2);
    }
    case 3: {
        if (!b.costComplete)
            return BatchPlanning::incompleteCostText();
        const BatchFinishedCost outcome = batchFinishedCost(b, m_weighedKg);
        return outcome.costPerKg > 1e-9 ? BatchPlanning::formatMoney(outcome.costPerKg, m_settings.currency)
                                        : QStringLiteral("—");
    }
    case 4:
        return BatchPlanning::dryingProfileText(b.dryingProfile);
    case 5:
        return batchTimeText(b);
    case 6:
    case 7:
    case 8:
    case 9:
        return eggCells(row).value(column - 6);
    default:
        return QString();
    }
}

QString Table::toolTip(int row) const
{
    const BatchRecord &b = batch(row);
    QString tip = Text::tr("Batch ID: %1\nProduced by: %2").arg(b.batchId, b.producedBy);
    if (!b.lotId.isEmpty())
        tip += Text::tr("\nLot: %1").arg(b.lotId);
    if (!b.lotNote.isEmpty())
        tip += Text::tr("\nNote: %1").arg(b.lotNote);
    // The row's lock says this; without a line it read as a warning.
    if (b.recipeWasLocked)
        tip += Text::tr("\nMade from a locked production version.");
    return tip;
}

Row Table::row(int row) const
{
    Row out;
    out.historyIndex = historyIndex(row);
    out.batchId = batch(row).batchId;
    for (int c = 0; c < kColumnCount; ++c)
        out.cells << cell(row, c);
    out.toolTip = toolTip(row);
    return out;
}

QStringList Table::eggCells(int row) const
{
    if (row != m_eggRow) {
        const EggPreparationSummary eggs = RecipeMath::batchEggSummary(batch(row), nullptr, nullptr, m_settings,
                                                                       m_inventoryRows,
                                                                       m_hasCatalog ? &m_catalog : nullptr);
        m_eggCells = EggSystemTexts::eggSystemSummaryCells(eggs);
        m_eggRow = row;
    }
    return m_eggCells;
}

bool hidesNothing(const QString &needle, Range range)
{
    return range == Range::AllTime && needle.trimmed().isEmpty();
}

bool isVisible(const Table &table, int row, const QString &needle, Range range, const QDateTime &nowLocal)
{
    const QString wanted = needle.trimmed();
    if (!wanted.isEmpty()) {
        // The view shows the lock as a picture; typed, its sign still finds the batches of locked recipes.
        const QString searched = (table.batch(row).recipeWasLocked ? lockedRecipeSign() : QString()) + table.cell(row, 0);
        if (!searched.contains(wanted, Qt::CaseInsensitive))
            return false;
    }
    if (range == Range::AllTime)
        return true;
    // The stored time, not the cell: the shown text is the language's, which no format reads back.
    const QDateTime stamp = batchTime(table.batch(row)).toLocalTime();
    if (!stamp.isValid())
        return false;
    const qint64 midnights = stamp.date().daysTo(nowLocal.date());
    switch (range) {
    case Range::Today:
        return stamp.date() == nowLocal.date();
    case Range::Last7Days:
        return midnights <= 7;
    case Range::Last30Days:
        return midnights <= 30;
    case Range::AllTime:
        break;
    }
    return true;
}

QString noSelectionMessage()
{
    return Text::tr("Select a committed batch in the history list first.");
}

QStringList chartPalette()
{
    return {"#4FC3F7", "#29B6F6", "#039BE5", "#0288D1", "#0277BD", "#26C6DA", "#00ACC1", "#80DEEA"};
}

CostChart costChart(const QList<QPair<QString, double>> &costShare, bool costComplete, const QString &currencyCode)
{
    CostChart chart;
    // A share of a total nobody knows would show the priced part (the eggs alone) as the whole cost,
    // and "No costs recorded" beside a priced egg is not true either: the centre says what the total says.
    if (!costComplete) {
        chart.centreText = BatchPlanning::incompleteTotalCostText();
        return chart;
    }
    for (const auto &entry : costShare)
        chart.sum += entry.second;
    if (!(chart.sum > 0.0)) {
        chart.centreText = Text::tr("No costs recorded");
        return chart;
    }
    QList<QPair<QString, double>> sorted = costShare;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    const double largest = sorted.first().second;
    double other = 0.0;
    int highlighted = -1;
    int count = 0;
    for (const auto &[name, cost] : sorted) {
        if (!(cost > 0.0))
            continue;
        if (count < 8) {
            chart.slices.append({name, cost, count % 8, false});
            if (cost == largest)
                highlighted = int(chart.slices.size()) - 1;
        } else {
            other += cost;
        }
        ++count;
    }
    if (highlighted >= 0)
        chart.slices[highlighted].highlighted = true;
    if (other > 0.0)
        chart.slices.append({Text::tr("Other"), other, -1, false});
    chart.centreText = BatchPlanning::formatMoney(chart.sum, currencyCode);
    return chart;
}

} // namespace BatchHistoryView
