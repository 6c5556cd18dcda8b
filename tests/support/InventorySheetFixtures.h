#pragma once

// Small catalog, items and workbooks for the inventory export and import tests.

#include "core/RecipeLineType.h"
#include "core/xlsx/XlsxReader.h"
#include "core/xlsx/XlsxWriter.h"
#include "inventory/InventoryImport.h"
#include "inventory/InventorySpreadsheets.h"
#include "support/Builders.h"

#include <QDateTime>

namespace InventorySheetFixtures {

inline IngredientCatalog catalog()
{
    IngredientCatalog rows;
    rows << TestSupport::identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), QStringLiteral("Meals"))
         << TestSupport::identityRow(QStringLiteral("fishmeal_lt"), QStringLiteral("Fish-Meal_LT"), QStringLiteral("Meals"))
         << TestSupport::identityRow(QStringLiteral("tiger_a"), QStringLiteral("Tiger Nut"), QStringLiteral("Nuts"))
         << TestSupport::identityRow(QStringLiteral("tiger_b"), QStringLiteral("tiger-nut"), QStringLiteral("Nuts"))
         << TestSupport::identityRow(QStringLiteral("my_mix"), QStringLiteral("My Mix"), QStringLiteral("Meals"), true);
    for (Ingredient &row : rows)
        row.unit = QStringLiteral("g");
    return rows;
}

/**
 * `catalog()` with My Mix poured: a liquid kept in ml, for stock that holds it
 * in ml (an import refuses a dry ingredient's row in ml).
 */
inline IngredientCatalog catalogWithLiquidMix()
{
    IngredientCatalog rows = catalog();
    rows[4].form = RecipeLineType::Liquid;
    rows[4].unit = QStringLiteral("ml");
    return rows;
}

inline QString plainName(const Ingredient &ingredient)
{
    return ingredient.name;
}

inline InventoryItem item(int index, double quantity, double cost, double minimum, const QString &supplier = QString())
{
    InventoryItem made;
    made.ingredientIndex = index;
    made.quantity = quantity;
    made.unit = QStringLiteral("g");
    made.costPerUnit = cost;
    made.minStock = minimum;
    made.supplier = supplier;
    return made;
}

inline InventoryExportRequest exportOf(const QList<InventoryItem> &items, const QString &currency = QStringLiteral("EUR"))
{
    InventoryExportRequest request;
    request.items = items;
    request.catalog = catalog();
    request.displayName = &plainName;
    request.currencyCode = currency;
    request.generatedAt = QDateTime(QDate(2026, 5, 4), QTime(7, 15));
    return request;
}

inline InventoryImportRequest importRequest()
{
    InventoryImportRequest request;
    request.catalog = catalog();
    request.displayName = &plainName;
    request.aliases = [](const Ingredient &) { return QStringList(); };
    return request;
}

/** `importRequest()` over `catalogWithLiquidMix()`. */
inline InventoryImportRequest requestWithLiquidMix()
{
    InventoryImportRequest request = importRequest();
    request.catalog = catalogWithLiquidMix();
    return request;
}

/** The import's reading of the CSV file or workbook at `path` (by its suffix) with `importRequest()`. */
inline OperationStatus readImportFile(const QString &path, InventoryImportData *data)
{
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return InventoryImport::readCsv(path, importRequest(), data);
    XlsxReader reader;
    if (const OperationStatus opened = reader.open(path); !opened.ok)
        return opened;
    return InventoryImport::readWorkbook(reader, importRequest(), data);
}

/** A workbook of `rows` (first row the header) on a sheet `sheetName`, after an optional empty first sheet. */
inline QString writeTable(const QString &path, const QList<QStringList> &rows, const QString &sheetName,
                   bool emptyFirstSheet = false)
{
    XlsxWriter writer(path);
    if (emptyFirstSheet) {
        writer.addSheet(QStringLiteral("Cover"));
        writer.writeText(1, 1, QStringLiteral("Stock list"));
    }
    writer.addSheet(sheetName);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            bool numeric = false;
            const double value = rows.at(r).at(c).toDouble(&numeric);
            if (numeric && r > 0)
                writer.writeNumber(r + 1, c + 1, value);
            else if (!rows.at(r).at(c).isEmpty())
                writer.writeText(r + 1, c + 1, rows.at(r).at(c));
        }
    }
    return writer.save().ok ? path : QString();
}

} // namespace InventorySheetFixtures
