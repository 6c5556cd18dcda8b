#pragma once

#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

/**
 * The committed batch history as a CSV file and as a workbook, newest batch
 * first: identification, lot, weights, costs and operator, then the seventeen
 * egg-system columns. Recipe names, notes and operators stay text: the CSV
 * writes them through the neutralising text field, the workbook as strings.
 */
struct BatchCostExportRequest
{
    /** Oldest first, as the history is kept. */
    QList<BatchRecord> history;
    AppSettings settings;
    QList<InventoryIngredientRow> inventoryRows;
    const QList<Ingredient> *catalog = nullptr;
    /** The user's locale: the CSV writes weights and costs with its separators. */
    QLocale locale;
    /** The production log: a batch weighed there is exported at its weighed mass, as the tab shows it. */
    QList<ProductionRecord> production;
};

/** "yyyy-MM-dd HH:mm" in local time; empty when the stored time is empty or unreadable. */
QString batchExportDate(const BatchRecord &batch);


QByteArray batchHistoryCsv(const BatchCostExportRequest &request);

/** Writes the workbook (one sheet "History") to `path`. */
[[nodiscard]] OperationStatus writeBatchHistoryWorkbook(const QString &path, const BatchCostExportRequest &request);
