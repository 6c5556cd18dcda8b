#include "production/ProductionLogView.h"
#include "core/DisplayNumber.h"
#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/hookbait/HookbaitPerformanceSnapshot.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/Ingredient.h"
#include "core/InventoryIngredientRow.h"
#include "production/EggSystemTexts.h"
#include "production/ProductionObservationCodes.h"
#include "production/ProductionOutcome.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>

#include <algorithm>
#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionLogTab)
};

QString producedText(const QDateTime &utc)
{
    return utc.isValid() ? utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("-");
}

BatchRecord standIn(const ProductionRecord &r)
{
    BatchRecord b;
    b.batchId = r.batchId;
    b.recipeName = r.recipeName;
    b.recipeVersion = r.recipeVersion;
    b.versionNumber = QString::number(r.recipeVersion);
    b.batchKg = r.batchKg;
    b.producedBy = r.operatorName;
    return b;
}

QString versionText(int version)
{
    return version >= 1 ? QStringLiteral("v%1").arg(version) : QString();
}

QStringList distinctSorted(const QList<ProductionRecord> &records, QString ProductionRecord::*field)
{
    QStringList values;
    for (const ProductionRecord &r : records) {
        const QString &value = r.*field;
        if (!value.trimmed().isEmpty() && !values.contains(value))
            values << value;
    }
    std::sort(values.begin(), values.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return values;
}

} // namespace

namespace ProductionLogView {

QStringList headers()
{
    return {Text::tr("Produced At"), Text::tr("Lot"),        Text::tr("Batch ID"),        Text::tr("Recipe"),
            Text::tr("Version"),     Text::tr("Batch kg"),   Text::tr("Operator"),        Text::tr("Feedback"),
            Text::tr("Egg source"),  Text::tr("Fresh eggs used"), Text::tr("WEP used"), Text::tr("Actual extra water"),
            Text::tr("Finished kg"), Text::tr("Yield %")};
}

QList<int> columnWidths()
{
    return {140, 100, 110, 180, 70, 80, 120, 120, 100, 90, 80, 110, 120, 70};
}

QList<Row> rows(const QList<ProductionRecord> &records, const QList<BatchRecord> &batches)
{
    // One index over the history: a lookup per row, never a scan per row.
    QHash<QString, int> batchIndex;
    batchIndex.reserve(batches.size());
    for (int i = 0; i < batches.size(); ++i) {
        const QString id = batches.at(i).batchId.trimmed();
        if (!id.isEmpty() && !batchIndex.contains(id))
            batchIndex.insert(id, i);
    }
    const AppSettings defaults;
    // A handful of feedback texts serve thousands of rows: each is made once and shared,
    // not held once a row (≈0.2 kB each at 10,000 runs).
    QHash<QPair<int, int>, QString> toolTips;
    QHash<int, QString> statusTexts;
    QList<Row> out;
    out.reserve(records.size());
    for (const ProductionRecord &r : records) {
        Row row;
        row.batchId = r.batchId;
        row.producedAtUtc = r.producedAtUtc;
        const ProductionFeedbackStatus status = recordFeedbackStatus(r);
        row.feedbackStatus = int(status);
        row.feedbackKey = feedbackStatusCode(int(status));
        const QPair<int, int> toolTipKey(
            int(status), r.hasProcessObservations ? structuredObservationCount(r.processObservations) : 0);
        auto toolTip = toolTips.constFind(toolTipKey);
        if (toolTip == toolTips.cend())
            toolTip = toolTips.insert(toolTipKey, feedbackStatusDescription(toolTipKey.first, toolTipKey.second));
        row.feedbackToolTip = *toolTip;
        auto statusText = statusTexts.constFind(int(status));
        if (statusText == statusTexts.cend())
            statusText = statusTexts.insert(int(status), feedbackStatusText(int(status)));
        const auto found = batchIndex.constFind(r.batchId.trimmed());
        const BatchRecord batch = found != batchIndex.cend() ? batches.at(found.value()) : standIn(r);
        const EggPreparationSummary eggs = RecipeMath::batchEggSummary(batch, &r, nullptr, defaults, {}, nullptr);
        row.cells << producedText(r.producedAtUtc) << r.lotId << r.batchId << r.recipeName
                  << versionText(r.recipeVersion) << displayNumber(r.batchKg, 2) << r.operatorName
                  << *statusText << EggSystemTexts::eggSystemSummaryCells(eggs);
        // What the user weighed replaces the estimate; the cell says which one it shows.
        const ProductionOutcome outcome = productionOutcome(r);
        const QString finished = displayNumber(outcome.finishedKg, 2);
        row.cells << (!outcome.hasFinishedKg      ? QString()
                      : outcome.finishedMeasured ? Text::tr("%1 (weighed)").arg(finished)
                                                 : Text::tr("%1 (estimated)").arg(finished))
                  << (outcome.hasYield ? displayNumber(outcome.yieldPercent, 1) : QString());
        out.append(row);
    }
    std::stable_sort(out.begin(), out.end(), [](const Row &a, const Row &b) {
        if (a.producedAtUtc.isValid() != b.producedAtUtc.isValid())
            return a.producedAtUtc.isValid();
        return a.producedAtUtc > b.producedAtUtc;
    });
    return out;
}

bool passes(const ProductionRecord &r, const Filter &f)
{
    if (!f.recipe.isEmpty() && f.recipe != r.recipeName)
        return false;
    if (!f.lot.isEmpty() && f.lot != r.lotId)
        return false;
    if (!f.op.isEmpty() && f.op != r.operatorName)
        return false;
    if (!f.feedbackKey.isEmpty() && f.feedbackKey != feedbackStatusCode(int(recordFeedbackStatus(r))))
        return false;
    if (f.from.isValid() || f.to.isValid()) {
        if (!r.producedAtUtc.isValid())
            return false;
        const QDate day = r.producedAtUtc.toLocalTime().date();
        if (f.from.isValid() && day < f.from)
            return false;
        if (f.to.isValid() && day > f.to)
            return false;
    }
    const QString needle = f.search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    const QString haystack =
        QStringList{r.recipeName, r.operatorName, r.batchId, versionText(r.recipeVersion), r.lotId}
            .join(QLatin1Char(' '))
            .toLower();
    return haystack.contains(needle);
}

QList<ProductionRecord> filteredRecords(const QList<ProductionRecord> &records, const Filter &filter)
{
    QList<ProductionRecord> out;
    for (const ProductionRecord &r : records) {
        if (passes(r, filter))
            out.append(r);
    }
    return out;
}

QStringList recipeOptions(const QList<ProductionRecord> &records)
{
    return distinctSorted(records, &ProductionRecord::recipeName);
}

QStringList operatorOptions(const QList<ProductionRecord> &records)
{
    return distinctSorted(records, &ProductionRecord::operatorName);
}

QStringList lotOptions(const QList<ProductionRecord> &records)
{
    return distinctSorted(records, &ProductionRecord::lotId);
}

QDate quickRangeStart(QuickRange range, const QDate &today)
{
    switch (range) {
    case QuickRange::Days7:
        return today.addDays(-6);
    case QuickRange::Days30:
        return today.addDays(-29);
    case QuickRange::ThisYear:
        break;
    }
    return QDate(today.year(), 1, 1);
}

QString emptyStateText(int recordCount, int visibleCount)
{
    if (recordCount == 0)
        return Text::tr("No production records.\nBatches recorded through Commit Batch will appear here.");
    if (visibleCount == 0)
        return Text::tr("No matching production records.\nChange the filters or date range.");
    return QString();
}

QString eggSystemDetail(const ProductionRecord &record, const QList<BatchRecord> &batches)
{
    BatchRecord batch = standIn(record);
    for (const BatchRecord &b : batches) {
        if (b.batchId.trimmed() == record.batchId.trimmed() && !record.batchId.trimmed().isEmpty()) {
            batch = b;
            break;
        }
    }
    const EggPreparationSummary eggs = RecipeMath::batchEggSummary(batch, &record, nullptr, AppSettings(), {}, nullptr);
    return EggSystemTexts::eggSystemDetailParagraph(eggs);
}

HookbaitDetail hookbaitDetail(const ProductionRecord *record)
{
    const QString unavailable = Text::tr("Historical hookbait data unavailable");
    if (!record)
        return {Text::tr("Select a production run to view hookbait performance."), unavailable, unavailable};
    if (!record->frozen.hasHookbaitPerformanceSnapshot)
        return {Text::tr("Hookbait performance not recorded"),
                Text::tr("Not recorded for this legacy batch. Provenance: historical data unavailable."), unavailable};
    const std::optional<HookbaitPerformanceSnapshot> read =
        HookbaitPerformanceSnapshot::fromJson(record->frozen.hookbaitPerformanceSnapshot);
    const HookbaitPerformanceSnapshot s = read.value_or(HookbaitPerformanceSnapshot());
    QString type = s.effectiveType;
    bool known = false;
    const BaitType kind = baitTypeFromText(type, &known);
    if (known && isHookbaitType(kind))
        type = baitTypeLabel(kind);
    QString lift = s.liftClass;
    if (lift == QLatin1String("none"))
        lift = Text::tr("Weak");
    else if (lift == QLatin1String("moderate"))
        lift = Text::tr("Moderate");
    else if (lift == QLatin1String("strong"))
        lift = Text::tr("Strong");
    else if (lift == QLatin1String("unknown"))
        lift = Text::tr("Unknown");
    QString confidence = Text::tr("Unknown");
    if (s.physicsConfidence == QLatin1String("low"))
        confidence = Text::tr("Low");
    else if (s.physicsConfidence == QLatin1String("medium"))
        confidence = Text::tr("Medium");
    else if (s.physicsConfidence == QLatin1String("high"))
        confidence = Text::tr("High");
    QString target = Text::tr("Informational");
    if (s.targetAvailable) {
        if (s.targetStatus == QLatin1String("within_target"))
            target = Text::tr("Within target");
        else if (s.targetStatus == QLatin1String("below_target"))
            target = Text::tr("Below target");
        else if (s.targetStatus == QLatin1String("above_target"))
            target = Text::tr("Above target");
        else if (s.targetStatus == QLatin1String("informational"))
            target = Text::tr("Informational prediction");
        else
            target = Text::tr("Unknown");
    }
    QStringList evidence;
    evidence << Text::tr("Provenance: Frozen at batch commit");
    if (s.buoyancyKnown)
        evidence << Text::tr("Buoyancy tendency: %1%").arg(qint64(std::round(s.buoyancy01 * 100.0)));
    evidence << Text::tr("Physics evidence: Explicit %1 · Estimated %2 · Missing %3")
                    .arg(s.explicitCount)
                    .arg(s.estimatedCount)
                    .arg(s.missingCount);
    if (s.targetAvailable && !s.targetSourceId.isEmpty())
        evidence << Text::tr("Target source: %1").arg(s.targetSourceId);
    evidence << Text::tr("Qualitative prediction. Hook weight and bait diameter are not modelled.");
    const QString summary =
        Text::tr("%1 · %2 lift · %3 confidence · %4").arg(type, lift, confidence, target);
    return {Text::tr("Hookbait Performance (Frozen at batch commit)\n%1").arg(summary),
            evidence.join(QLatin1Char('\n')), evidence.join(QStringLiteral(". "))};
}

} // namespace ProductionLogView
