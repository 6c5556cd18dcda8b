#include "production/BatchHistoryView.h"

#include "core/DisplayNumber.h"
#include "analysis/eggs/EggPreparationSummary.h"
#include "production/BatchPlanning.h"
#include "production/EggSystemTexts.h"
#include "production/ProductionOutcome.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BatchesTab)
};

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

double costPerKg(const BatchRecord &b)
{
    if (b.costPerKgFinished > 1e-9)
        return b.costPerKgFinished;
    if (b.finishedKg > 1e-9 && b.totalCost > 0.0)
        return b.totalCost / b.finishedKg;
    return 0.0;
}

} // namespace

namespace BatchHistoryView {

QStringList headers()
{
    return {Text::tr("Recipe"),     Text::tr("Wet (kg)"),   Text::tr("Yield (kg)"), Text::tr("€/kg"),
            Text::tr("Drying"),     Text::tr("Time"),       Text::tr("Egg source"), Text::tr("Fresh eggs"),
            Text::tr("WEP"),        Text::tr("Actual extra water")};
}

QList<int> columnWidths()
{
    return {180, 80, 80, 70, 110, 130, 110, 80, 70, 120};
}

QString batchVersionLabel(const BatchRecord &b)
{
    const QString text = b.versionNumber.trimmed();
    if (!text.isEmpty())
        return QStringLiteral(" (v%1)").arg(text);
    if (b.recipeVersion >= 1)
        return QStringLiteral(" (v%1)").arg(b.recipeVersion);
    if (b.versionId >= 1)
        return QStringLiteral(" (v%1)").arg(b.versionId);
    return QString();
}

QList<Row> rows(const QList<BatchRecord> &history, const AppSettings &settings,
                const QList<InventoryIngredientRow> &inventoryRows, const QList<Ingredient> *catalog,
                const QList<ProductionRecord> &production)
{
    QHash<QString, double> weighedKg;
    for (const ProductionRecord &record : production) {
        const ProductionOutcome outcome = productionOutcome(record);
        if (outcome.finishedMeasured)
            weighedKg.insert(record.batchId, outcome.finishedKg);
    }
    QList<Row> out;
    out.reserve(history.size());
    for (int i = int(history.size()) - 1; i >= 0; --i) {
        const BatchRecord &b = history.at(i);
        Row row;
        row.historyIndex = i;
        row.batchId = b.batchId;
        QString name = b.recipeName + batchVersionLabel(b);
        if (b.recipeWasLocked)
            name.prepend(QStringLiteral("🔒 "));
        const auto weighed = weighedKg.constFind(b.batchId);
        const bool measured = weighed != weighedKg.cend();
        const double finishedKg = measured ? weighed.value() : b.finishedKg;
        const double perKg = measured && b.totalCost > 0.0 ? b.totalCost / finishedKg : costPerKg(b);
        QString time = QStringLiteral("-");
        if (!b.timestampUtc.isEmpty()) {
            const QDateTime stamp = QDateTime::fromString(b.timestampUtc, Qt::ISODate);
            time = stamp.isValid() ? stamp.toLocalTime().toString(kTimeFormat) : QString();
        }
        row.cells << name << displayNumber(b.wetMixKg > 0.0 ? b.wetMixKg : b.batchKg, 2)
                  << displayNumber(finishedKg, 2)
                  << (perKg > 1e-9 ? BatchPlanning::formatMoney(perKg, settings.currency) : QStringLiteral("—"))
                  << b.dryingProfile << time;
        const EggPreparationSummary eggs =
            RecipeMath::batchEggSummary(b, nullptr, nullptr, settings, inventoryRows, catalog);
        row.cells << EggSystemTexts::eggSystemSummaryCells(eggs);
        row.toolTip = Text::tr("Batch ID: %1\nProduced by: %2").arg(b.batchId, b.producedBy);
        if (!b.lotId.isEmpty())
            row.toolTip += Text::tr("\nLot: %1").arg(b.lotId);
        if (!b.lotNote.isEmpty())
            row.toolTip += Text::tr("\nNote: %1").arg(b.lotNote);
        out.append(row);
    }
    return out;
}

bool isVisible(const Row &row, const QString &needle, Range range, const QDateTime &nowLocal)
{
    const QString wanted = needle.trimmed();
    if (!wanted.isEmpty() && !row.cells.value(0).contains(wanted, Qt::CaseInsensitive))
        return false;
    if (range == Range::AllTime)
        return true;
    const QString time = row.cells.value(5);
    if (time.isEmpty() || time == QLatin1String("-"))
        return false;
    const QDateTime stamp = QDateTime::fromString(time, kTimeFormat);
    if (!stamp.isValid())
        return true;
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

CostChart costChart(const QList<QPair<QString, double>> &costShare, const QString &currencyCode)
{
    CostChart chart;
    for (const auto &entry : costShare)
        chart.sum += entry.second;
    if (!(chart.sum > 0.0))
        return chart;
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
