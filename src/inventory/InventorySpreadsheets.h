#pragma once

#include "core/Ingredient.h"
#include "core/inventory/InventoryItem.h"
#include "inventory/InventoryRecords.h"
#include "platform/OperationStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

/*
 * The inventory as a CSV file and as an Excel report laid out for printing;
 * the report is also the layout `InventoryImport` reads back. Labels are
 * translated in the context "InventorySpreadsheets". Neither export changes the
 * inventory.
 */

/** What both exports read. */
struct InventoryExportRequest
{
    QList<InventoryItem> items;
    /** The items' lots: a value column is what each stock is worth with them (`LotCosting::stockValue`). */
    InventoryLotStore lots;
    IngredientCatalog catalog;
    /** Display name of a catalog row in the interface language. */
    std::function<QString(const Ingredient &)> displayName;
    /** The settings' currency code. */
    QString currencyCode;
    /** The tab shows costs per kilogram; the report's cost column is per kg (or L) either way. */
    bool costPerKg = false;
    /** "Generated:" time of the report. */
    QDateTime generatedAt;
};

namespace InventorySpreadsheets {

/** Header of the last column of both exports, the catalog id an import matches rows by. */
QString catalogIdHeader();

/** Header of the CSV's cost column, the cost of one unit (g or ml) of the item. */
QString costPerUnitHeader();

/** Header of the report's cost column, a cost per kilogram (or litre) in `symbol`. */
QString perKiloCostHeader(const QString &symbol);

/** Header of the report's value column, what each stock is worth in `symbol`. */
QString valueHeader(const QString &symbol);

/**
 * Headers of the columns that follow from the others: the CSV's value and
 * low-stock columns and the report's value column in `symbol`. An import knows
 * them and reads none of them.
 */
QStringList derivedHeaders(const QString &symbol);

/** "$" for "USD", "£" for "GBP", "€" otherwise. */
QString currencySymbol(const QString &currencyCode);

/** The whole CSV file: header and one line per item, every line ending in "\n", numbers in the C locale. */
QString csvText(const InventoryExportRequest &request);

/** Writes the Excel report to `path` (through "<path>.tmp"); fails without leaving a partial file. */
[[nodiscard]] OperationStatus writeReport(const QString &path, const InventoryExportRequest &request);

} // namespace InventorySpreadsheets
