#pragma once

#include "core/inventory/InventoryItem.h"
#include "core/production/ProductionRecord.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

/*
 * The production dashboard's figures of one calendar month, its banner and
 * its recommended actions, computed without widgets. Texts are translated in
 * the context "ProductionOverview".
 */

/** The sums of one calendar month. */
struct ProductionMonthAggregate
{
    /** Runs whose batch stands; a deleted batch's run counts only in `deletedCount`. */
    int recordCount = 0;
    /** Runs of the month whose batch was deleted: in no other sum. */
    int deletedCount = 0;
    double costSum = 0.0;
    double producedKgSum = 0.0;
    /** Over weighed runs only: an estimated yield is the model's, not the batch's. */
    double yieldPercentSum = 0.0;
    int yieldSamples = 0;
    /** Runs whose finished mass is the commit's estimate, never weighed. */
    int estimatedCount = 0;
    /** Runs with an unpriced line: left out of `costSum` and `costedKgSum`, whose priced part is not their cost. */
    int incompleteCostCount = 0;
    /** Finished kilograms of the runs `costSum` holds, the base of the cost per kg. */
    double costedKgSum = 0.0;
    /** Produced kilograms per recipe name, ascending by name. */
    QMap<QString, double> producedKgByRecipe;
};

/** The figures of the selected month. */
struct OverviewMonthMetrics
{
    int batchCount = 0;
    /** Batches of the month that were deleted, left out of every figure. */
    int deletedCount = 0;
    double producedKg = 0.0;
    double totalCost = 0.0;
    double avgCostPerKg = 0.0;
    /** Over weighed batches only. */
    double avgYieldPercent = 0.0;
    int yieldSamples = 0;
    /** Batches counted at their estimate in the produced kilograms (never weighed). */
    int estimatedCount = 0;
    /** Batches with an unpriced line, left out of the total cost and the cost per kg. */
    int incompleteCostCount = 0;
    int lowStockCount = 0;
    QString topRecipeName;
    double topRecipeKg = 0.0;
    double previousAvgCostPerKg = 0.0;
    /** Money per kilogram against the previous month, not a percentage. */
    double costTrend = 0.0;
    bool hasCostTrend = false;
};

struct RecommendedAction
{
    QString title;
    QString text;
    /** Lower first. */
    int priority = 3;
};

/** The card texts in card order: batches, kg, yield, cost/kg, total, trend, top recipe, inventory. */
struct OverviewCards
{
    QString batches;
    QString producedKg;
    QString avgYield;
    QString avgCostPerKg;
    QString totalCost;
    QString costTrend;
    QString topRecipe;
    QString inventory;
};

namespace ProductionOverview {

/**
 * Sums the records produced (local time) in `year`/`month`. Kilograms and
 * yield are each record's outcome (productionOutcome): the logged finished
 * mass where there is one, else the commit's estimate.
 */
ProductionMonthAggregate aggregateMonth(const QList<ProductionRecord> &records, int year, int month);

/** The metrics of the month of `monthStart` against the month before, with the inventory's low stock. */
OverviewMonthMetrics computeMonthMetrics(const QList<ProductionRecord> &records, const QList<InventoryItem> &items,
                                         const QDate &monthStart);

/**
 * The banner sentence: no data, low stock, cost up or down by more than 0.2,
 * low yield, too few batches (under three) to judge, or stable.
 */
QString bannerText(const OverviewMonthMetrics &metrics);

/** "Dezember 2026": the month's standalone name in `language` (a code such as "pl"), the system's when empty. */
QString monthTitle(const QDate &month, const QString &language);

/** Up to three actions by priority; never empty. "Running smoothly" needs three batches in the month. */
QList<RecommendedAction> buildRecommendedActions(const OverviewMonthMetrics &metrics);

/** The card texts; money through the currency and its decimals. */
OverviewCards cardTexts(const OverviewMonthMetrics &metrics, const QString &currencyCode, int decimals);

/** Three card columns from 1400 pixels on, else two. */
int kpiColumnsForWidth(int width);

} // namespace ProductionOverview
