/*
 * Turns the production log into the dashboard's texts for one month, in two stages.
 * computeMonthMetrics runs aggregateMonth over the chosen month and the one before it and reduces
 * the sums to averages, a cost trend and a top recipe. bannerText, buildRecommendedActions and
 * cardTexts then work from those metrics without going back to the records, so they agree with
 * each other only when given the same filled struct. The sums keep separate bases for cost, yield
 * and produced mass, because a run can count for one and not for another.
 */
#include "production/ProductionOverview.h"

#include "core/DisplayNumber.h"
#include "core/CurrencyFormat.h"
#include "core/Vocabulary.h"
#include "production/BatchPlanning.h"
#include "production/ProductionOutcome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionOverview)
};

constexpr double kTiny = 1e-9;
const QString kPlaceholder = QStringLiteral("—");
// 3: the fewest batches whose spread and trend the production intelligence
// describes as a pattern; one or two batches are an observation, not stability.
constexpr int kBatchesToJudgeStability = 3;

} // namespace

namespace ProductionOverview {

ProductionMonthAggregate aggregateMonth(const QList<ProductionRecord> &records, int year, int month)
{
    ProductionMonthAggregate a;
    // The month's bounds in local time, turned to UTC once: a record's own
    // conversion to local time asks the time zone for each of tens of thousands
    // of records, which is where an Overview over years of production spent its time.
    const QDate first(year, month, 1);
    // A month outside 1 to 12 gives no valid date; the result is then all zeros.
    if (!first.isValid())
        return a;
    const QDateTime fromUtc = QDateTime(first, QTime(0, 0)).toUTC();
    // The end is midnight at the start of the next month and is itself excluded, so a run at
    // exactly that moment counts in one month only. For December 2026, addMonths gives 1 January
    // 2027.
    const QDateTime untilUtc = QDateTime(first.addMonths(1), QTime(0, 0)).toUTC();
    for (const ProductionRecord &r : records) {
        if (!r.producedAtUtc.isValid() || r.producedAtUtc < fromUtc || !(r.producedAtUtc < untilUtc))
            continue;
        // A batch that was undone was not produced: its run stays in the log, marked, and out of the sums.
        if (r.deleted) {
            ++a.deletedCount;
            continue;
        }
        ++a.recordCount;
        double cost = 0.0;
        // A frozen total wins. Without one the cost is rebuilt from the items: one with
        // costAtProduction 0.002 and 5000 g used adds 10.
        if (r.frozen.costTotal > kTiny) {
            cost = r.frozen.costTotal;
        } else {
            for (const ProductionRecordItem &item : r.frozen.items)
                cost += item.costAtProduction * item.totalGramsUsed;
        }
        // What the user weighed replaces the commit's estimate.
        const ProductionOutcome outcome = productionOutcome(r);
        const double kg = outcome.hasFinishedKg ? outcome.finishedKg : 0.0;
        if (kg > kTiny)
            a.producedKgSum += kg;
        // Cost and kilograms are held back together, so that the cost per kg is not diluted by the
        // mass of a run whose cost is incomplete. Two complete runs costing 30 and 50 for 10 kg
        // each, plus an incomplete one of 10 kg, give 80 / 20 = 4 per kg, not 80 / 30.
        if (r.frozen.costComplete) {
            a.costSum += cost;
            if (kg > kTiny)
                a.costedKgSum += kg;
        } else {
            ++a.incompleteCostCount;
        }
        // Each weighed run has the same weight in the average whatever its size: 70 % from 2 kg
        // and 80 % from 20 kg average to 75 %.
        if (outcome.finishedMeasured && outcome.hasYield) {
            a.yieldPercentSum += outcome.yieldPercent;
            ++a.yieldSamples;
        }
        // Runs without any finished mass are counted here too, not just those that have an
        // estimate.
        if (!outcome.finishedMeasured)
            ++a.estimatedCount;
        // The map creates a missing entry at 0, so a recipe whose runs have no mass is still
        // listed.
        if (!r.recipeName.isEmpty())
            a.producedKgByRecipe[r.recipeName] += kg;
    }
    return a;
}

OverviewMonthMetrics computeMonthMetrics(const QList<ProductionRecord> &records, const QList<InventoryItem> &items,
                                         const QDate &monthStart)
{
    // Any day of the month will do, since it is moved to the first; an invalid date means the
    // current month.
    const QDate month = monthStart.isValid() ? QDate(monthStart.year(), monthStart.month(), 1)
                                             : QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const QDate previous = month.addMonths(-1);
    const ProductionMonthAggregate now = aggregateMonth(records, month.year(), month.month());
    const ProductionMonthAggregate before = aggregateMonth(records, previous.year(), previous.month());
    OverviewMonthMetrics m;
    m.batchCount = now.recordCount;
    m.deletedCount = now.deletedCount;
    m.producedKg = now.producedKgSum;
    m.totalCost = now.costSum;
    m.incompleteCostCount = now.incompleteCostCount;
    m.avgCostPerKg = now.costedKgSum > kTiny ? m.totalCost / now.costedKgSum : 0.0;
    m.previousAvgCostPerKg = before.costedKgSum > kTiny ? before.costSum / before.costedKgSum : 0.0;
    // Both months need a costed mass. Otherwise one of the two averages is just the 0 set above,
    // and the difference would look like a rise or fall by the whole cost.
    m.hasCostTrend = before.recordCount > 0 && before.costedKgSum > kTiny && now.costedKgSum > kTiny;
    if (m.hasCostTrend)
        m.costTrend = m.avgCostPerKg - m.previousAvgCostPerKg;
    m.yieldSamples = now.yieldSamples;
    m.estimatedCount = now.estimatedCount;
    m.avgYieldPercent = now.yieldSamples > 0 ? now.yieldPercentSum / now.yieldSamples : 0.0;
    // Stock is counted as it stands in the items, whichever month is chosen. An item exactly at
    // its minimum is not low.
    m.lowStockCount = int(std::count_if(items.cbegin(), items.cend(),
                                        [](const InventoryItem &item) { return item.minStock > item.quantity; }));
    for (auto it = now.producedKgByRecipe.cbegin(); it != now.producedKgByRecipe.cend(); ++it) {
        // Strictly greater, from a start of 0: a recipe with no mass never becomes the top one,
        // and on a tie the first in name order stays.
        if (it.value() > m.topRecipeKg) {
            m.topRecipeKg = it.value();
            m.topRecipeName = it.key();
        }
    }
    return m;
}

// The first matching case wins, so the order of the tests is the ranking. Low stock hides a cost
// rise, and a low yield is reported even from a single weighed batch, because it comes before the
// tests for too few batches.
QString bannerText(const OverviewMonthMetrics &m)
{
    if (m.batchCount == 0)
        return Text::tr("No production data for this period.");
    if (m.lowStockCount >= 1)
        return Text::tr("Attention: %n ingredients are below minimum stock.", nullptr, m.lowStockCount);
    // The trend is money per kg: a change from 4.00 to 4.25 passes this limit, one from 4.00 to
    // 4.15 does not.
    if (m.hasCostTrend && m.costTrend > 0.2)
        return Text::tr("Production cost increased this month. Review ingredient usage.");
    if (m.hasCostTrend && m.costTrend < -0.2)
        return Text::tr("Production cost improved compared to last month.");
    if (m.yieldSamples > 0 && m.avgYieldPercent < 60.0)
        return Text::tr("Low average yield detected. Check drying process or hydration.");
    // All batches are tested before the weighed ones, so the message names the shortage that
    // applies: 2 batches stop here, while 5 batches with 2 weighed stop at the next test.
    if (m.batchCount < kBatchesToJudgeStability)
        return Text::tr("Too few batches to judge stability: %n logged this month, %1 needed.", nullptr, m.batchCount)
            .arg(kBatchesToJudgeStability);
    // Stability is a verdict on what came off the racks; estimates only repeat the model.
    if (m.batchCount - m.estimatedCount < kBatchesToJudgeStability)
        return Text::tr("Too few weighed batches to judge stability: %n of %1 weighed this month, %2 needed.", nullptr,
                        m.batchCount - m.estimatedCount)
            .arg(m.batchCount)
            .arg(kBatchesToJudgeStability);
    // Reached only with at least three weighed batches, no low stock, a cost trend within 0.2
    // either way or none at all, and an average yield of 60 % or more or none measured.
    return Text::tr("Production is stable. Costs and yield are within expected range.");
}

// A blank language falls back to the default QLocale. The year goes through QString::number, which
// adds no group separator: 2026, not 2,026.
QString monthTitle(const QDate &month, const QString &language)
{
    // The standalone form: Polish and Croatian decline the month inside a date ("grudnia").
    const QLocale locale = language.trimmed().isEmpty() ? QLocale() : QLocale(language.trimmed());
    return QStringLiteral("%1 %2").arg(locale.standaloneMonthName(month.month()), QString::number(month.year()));
}

// Unlike in the banner, the cases add up here: low yield, higher cost and low stock can appear
// together. The last two entries test for an empty list, so they stand alone when they appear.
QList<RecommendedAction> buildRecommendedActions(const OverviewMonthMetrics &m)
{
    QList<RecommendedAction> actions;
    if (m.yieldSamples > 0 && m.avgYieldPercent < 60.0)
        actions.append({Text::tr("Improve drying efficiency"),
                        Text::tr("Average yield is low. Check drying time, moisture levels, or binder composition."), 1});
    // This limit is above the banner's 0.2, so a rise of 0.25 per kg changes the banner but brings
    // no action.
    if (m.hasCostTrend && m.costTrend > 0.3)
        actions.append({Text::tr("Reduce production cost"),
                        Text::tr("Costs increased compared to last month. Review high-cost ingredients or optimize "
                                 "formulation."),
                        1});
    if (m.lowStockCount > 0)
        actions.append({Text::tr("Restock critical ingredients"),
                        Text::tr("Some ingredients are below minimum stock. Replenish to avoid production "
                                 "interruptions."),
                        2});
    if (m.batchCount == 0)
        actions.append({Text::tr("Start production"),
                        Text::tr("No batches recorded this month. Produce batches to generate insights and track "
                                 "performance."),
                        1});
    if (actions.isEmpty() && m.batchCount - m.estimatedCount < kBatchesToJudgeStability)
        actions.append({Text::tr("Log more batches"),
                        Text::tr("Stability can be judged from %1 batches a month on. Log the outcome of each batch.")
                            .arg(kBatchesToJudgeStability),
                        3});
    if (actions.isEmpty())
        actions.append({Text::tr("Production is running smoothly"),
                        Text::tr("No major issues detected. Continue monitoring performance and optimizing recipes."), 3});
    // The stable sort keeps the order of insertion within one priority, so low yield stays ahead
    // of cost. Sorting has to come before the cut to three, which drops entries from the end and
    // so loses the least urgent.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const RecommendedAction &a, const RecommendedAction &b) { return a.priority < b.priority; });
    if (actions.size() > 3)
        actions.resize(3);
    return actions;
}

OverviewCards cardTexts(const OverviewMonthMetrics &m, const QString &currencyCode, int decimals)
{
    const auto money = [&](double x) { return formatCurrencyAmount(x, currencyCode, decimals); };
    const bool any = m.batchCount >= 1;
    // Without produced mass the kilogram, cost and trend cards show the placeholder, even if a
    // cost was summed. A month in which every batch is incomplete is the exception: its two cost
    // cards show the incomplete-cost text.
    const bool hasKg = any && m.producedKg > kTiny;
    const QString sign = m.costTrend >= 0.0 ? QStringLiteral("+") : QString();
    OverviewCards c;
    c.batches = any ? QString::number(m.batchCount) : kPlaceholder;
    if (m.deletedCount > 0)
        c.batches += Text::tr(" (%n deleted, not counted)", nullptr, m.deletedCount);
    c.producedKg = hasKg ? QStringLiteral("%1 kg").arg(displayNumber(m.producedKg, 2)) : kPlaceholder;
    // A sum that holds estimates says so: unweighed batches count at what the commit expected.
    const QString estimated =
        m.estimatedCount > 0 ? Text::tr(" (%n estimated)", nullptr, m.estimatedCount) : QString();
    if (hasKg)
        c.producedKg += estimated;
    c.avgYield = any && m.yieldSamples >= 1 ? QStringLiteral("%1%").arg(displayNumber(m.avgYieldPercent, 1))
                                            : kPlaceholder;
    // A batch with an unpriced line is left out of the cost figures, and they say so; when every batch
    // is such a batch there is no cost to show, as the plan shows none.
    const bool allIncomplete = any && m.incompleteCostCount >= m.batchCount;
    // The note belongs beside a figure that covers part of the batches, for example 3 of 4. When
    // all are incomplete there is no figure to qualify, so it stays empty.
    const QString leftOut = m.incompleteCostCount > 0 && !allIncomplete
                                ? Text::tr(" (%n with incomplete cost left out)", nullptr, m.incompleteCostCount)
                                : QString();
    c.avgCostPerKg = allIncomplete ? BatchPlanning::incompleteCostText()
                     : hasKg       ? money(m.avgCostPerKg)
                                   : kPlaceholder;
    if (hasKg && m.hasCostTrend)
        c.avgCostPerKg += QStringLiteral(" (%1%2)").arg(sign, money(std::abs(m.costTrend)));
    if (hasKg && !allIncomplete)
        c.avgCostPerKg += estimated + leftOut;
    c.totalCost = allIncomplete ? BatchPlanning::incompleteCostText()
                  : hasKg       ? money(m.totalCost) + leftOut
                                : kPlaceholder;
    c.costTrend = hasKg && m.hasCostTrend ? QStringLiteral("(%1%2)").arg(sign, money(std::abs(m.costTrend)))
                                          : kPlaceholder;
    c.topRecipe = any && !m.topRecipeName.isEmpty()
                      ? Text::tr("%1 — %2 kg")
                            .arg(builtInShowcaseText(m.topRecipeName), displayNumber(m.topRecipeKg, 2))
                      : kPlaceholder;
    // This card does not depend on the month's batches, so it is filled for an empty month as
    // well.
    c.inventory = m.lowStockCount != 0 ? Text::tr("%n ingredients below minimum stock", nullptr, m.lowStockCount)
                                       : Text::tr("All ingredients above minimum stock");
    return c;
}

int kpiColumnsForWidth(int width)
{
    return width >= 1400 ? 3 : 2;
}

} // namespace ProductionOverview
