#pragma once

#include "core/Ingredient.h"
#include "core/InventoryItem.h"
#include "inventory/InventoryImportMatcher.h"
#include "inventory/InventoryTransactionService.h"
#include "platform/OperationStatus.h"
#include "reference/ReferenceImportMatching.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class XlsxReader;

/*
 * Replaces the inventory with a workbook (the report's layout or any table
 * with known headers, German included) or an index-format CSV file as one
 * Import transaction. Reading gives `InventoryImportData`; `apply` builds and
 * runs the transaction on a copy, so nothing changes before it commits.
 * Labels are translated in the context "InventoryTab".
 */

/** A read import before it is applied. */
struct InventoryImportData
{
    QList<InventoryItem> items;
    bool fromWorkbook = false;
    /** Workbook rows left out: each text once. */
    QStringList unknownIds;
    QStringList ambiguousNames;
    QStringList unknownNames;
    /** Index-format lines that could not be read, as "line N: text". */
    QStringList skippedLines;
    /** One classification per imported workbook row, for the reference review. */
    QList<ReferenceImportMatch> referenceMatches;
    /** Per imported item (same order): the website cell named a reference, so the item keeps its old website. */
    QList<bool> websiteIsReference;
};

/** What the import needs besides the file. */
struct InventoryImportRequest
{
    IngredientCatalog catalog;
    std::function<QString(const Ingredient &)> displayName;
    std::function<QStringList(const Ingredient &)> aliases;
};

namespace InventoryImport {

/** Largest index-format CSV file read at all. */
constexpr qint64 kMaxCsvBytes = 16LL * 1024 * 1024;

/**
 * Reads index-format lines (index, quantity, unit, cost per unit, minimum,
 * notes; no quoting, further fields ignored). A line whose index is not a
 * whole number of 0 or more, or whose numbers do not parse in the C locale, is skipped and
 * listed. Fails ("csv_no_lines": "No index-format inventory lines were
 * found.") when no line could be read.
 */
[[nodiscard]] OperationStatus parseIndexCsv(const QByteArray &bytes, InventoryImportData *data);
/** `parseIndexCsv` of the file at `path`, refused before reading when over `kMaxCsvBytes`. */
[[nodiscard]] OperationStatus readIndexCsv(const QString &path, InventoryImportData *data);

/**
 * Reads the inventory sheet of an opened workbook: the sheet called
 * "Inventory" (translated first), else the active one; the header row is the
 * first whose column A names the ingredient column, searched on every sheet
 * when the chosen one has none ("Could not find header row. Expected column
 * A = '%1'."). Rows are matched by id or name; unmatched rows are listed.
 */
[[nodiscard]] OperationStatus readWorkbook(const XlsxReader &reader, const InventoryImportRequest &request,
                                           InventoryImportData *data);

/** What applying an import gives. */
struct Outcome
{
    InventoryTransactionResult result;
    /** Lot-tracked and hybrid items whose file quantity was not taken (ingredient texts). */
    QStringList lotQuantitiesKept;
};

/**
 * Builds and applies the Import transaction on `context` (the inventory's
 * current copy). On commit `result.context` holds the items to write back:
 * the imported items in file order; from a workbook a listed ingredient keeps
 * its old unit, positive cost and minimum, supplier, website and notes where
 * the file left them empty or 0, and keeps its website when the cell named a
 * reference. Negative quantities become 0; lot-tracked and hybrid items keep
 * their lot-derived quantity. Nothing is changed when it is refused.
 */
Outcome apply(const InventoryTransactionContext &context, const InventoryImportData &data,
              const IngredientCatalog &catalog, const std::function<QString(const Ingredient &)> &displayName);

/** The unmatched-rows report text, or empty when every row was tied. */
QString unmatchedReport(const InventoryImportData &data);

} // namespace InventoryImport
