#pragma once

#include "core/DisplayLanguage.h"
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
 * Takes a workbook (the report's layout or any table with known headers,
 * German included) or an index-format CSV file into the inventory as one
 * Import transaction. Reading gives `InventoryImportData`; `plan` says what an
 * import would change, so the user can choose before anything changes;
 * `apply` builds and runs the transaction on a copy, so nothing changes before
 * it commits. Labels are translated in the context "InventoryTab".
 */

/** How an import meets the inventory it lands in. */
enum class InventoryImportMode {
    /** Listed ingredients are added or updated; every other item stays as it is. */
    Merge,
    /** The file becomes the inventory: items it does not list are removed (lot-tracked ones stay). */
    Replace,
};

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
    /**
     * Workbook rows left out because an amount cell (quantity, cost, minimum)
     * holds text that is no number, or a number below 0 or above
     * `kInventoryAmountMaximum`: "row N: ingredient (column: cell)". Never read as 0.
     */
    QStringList refusedAmounts;
    /** Rows or lines naming an ingredient that an earlier one already named (the later one wins). */
    int repeatedRows = 0;
    /** The ingredients of those rows, each once, in file order. */
    QStringList repeatedNames;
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
    /** The language the reference cells' ingredient names are matched in. */
    DisplayLanguage language;
};

namespace InventoryImport {

/** Largest index-format CSV file read at all. */
constexpr qint64 kMaxCsvBytes = 16LL * 1024 * 1024;

/**
 * Reads index-format lines (index, quantity, unit, cost per unit, minimum,
 * notes; no quoting, further fields ignored). A line whose index is not a
 * whole number of 0 or more, or whose numbers do not parse in the C locale or
 * lie below 0 or above `kInventoryAmountMaximum`, is skipped and listed; a
 * second line for an index is counted as a repeat. Fails ("csv_no_lines": "No index-format inventory lines were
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

/** What an import would do to the inventory, counted per ingredient. */
struct Plan
{
    /** Listed ingredients the inventory does not hold yet. */
    int added = 0;
    /** Listed ingredients the inventory holds. */
    int updated = 0;
    /** Items a replace removes: held, not listed and not lot-tracked. */
    int removedByReplace = 0;
};

/** Counts what importing `data` into `context` would add, update and (as a replace) remove. */
Plan plan(const InventoryTransactionContext &context, const InventoryImportData &data);

/**
 * The question asked before an import: what a merge does, what a replace does
 * besides, and that a replace keeps a copy of the inventory first.
 */
QString planQuestion(const Plan &plan);

/** What applying an import gives. */
struct Outcome
{
    InventoryTransactionResult result;
    /** Lot-tracked and hybrid items whose file quantity was not taken (ingredient texts). */
    QStringList lotQuantitiesKept;
};

/**
 * Builds and applies the Import transaction on `context` (the inventory's
 * current copy). On commit `result.context` holds the items to write back.
 * Merge: the current items in their order, listed ones updated in place, new
 * ones appended in file order. Replace: the imported items in file order, then
 * the lot-tracked items the file does not list; every removed item gets a
 * ledger line to 0. A listed ingredient keeps its old unit, positive cost and
 * minimum, supplier, website and notes where the file left them empty or 0
 * (from a CSV file only in a merge: a replace from CSV takes the lines as
 * they are), and keeps its website when the cell named a reference.
 * Negative quantities become 0; lot-tracked and hybrid items keep their
 * lot-derived quantity. Nothing is changed when it is refused.
 */
Outcome apply(const InventoryTransactionContext &context, const InventoryImportData &data,
              const IngredientCatalog &catalog, const std::function<QString(const Ingredient &)> &displayName,
              InventoryImportMode mode);

/** The report of rows left out, refused or repeated; empty when every row was taken as it is. */
QString unmatchedReport(const InventoryImportData &data);

} // namespace InventoryImport
