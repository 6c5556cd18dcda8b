#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryItem.h"
#include "inventory/InventoryImportMatcher.h"
#include "inventory/InventoryTransactionService.h"
#include "platform/OperationStatus.h"
#include "reference/ReferenceImportMatching.h"

#include <QHash>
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
 * it commits. Messages are translated in the context "InventoryImport"; the
 * headers the exports write are recognised by asking `InventorySpreadsheets`
 * for them, so a file exported in any language reads back.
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
    /**
     * Rows left out because their unit does not fit the item (`readWorkbook`
     * says which fit): "row N: ingredient (unit “ml” …)". Their items are held back too.
     */
    QStringList refusedUnits;
    /**
     * Ingredients of refused rows: the import leaves their items exactly as
     * they are (a replace does not remove them either).
     */
    QList<int> heldBack;
    /**
     * Totals rows of a sheet ("Total", "Summe" under the items), skipped as
     * no ingredient: "row N: text".
     */
    QStringList totalsRows;
    /** Header cells of a table that no column is read from, as "column D “Bags”". */
    QStringList unreadColumns;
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
    /**
     * The unit the lots of each lot-tracked ingredient count in, by catalog
     * index (`InventoryImport::lotUnitsOf`): a row in another unit is refused.
     */
    QHash<int, QString> lotUnits;
};

namespace InventoryImport {

/** Largest index-format CSV file read at all. */
constexpr qint64 kMaxCsvBytes = 16LL * 1024 * 1024;

/**
 * Reads index-format lines (index, quantity, unit, cost per unit, minimum,
 * notes; fields quoted as CSV quotes them and trimmed, further fields
 * ignored). A line whose index is not a
 * whole number of 0 or more below `catalogSize` (the rows of the catalog the
 * indices count in), or whose numbers do not parse in the C locale or
 * lie below 0 or above `kInventoryAmountMaximum`, is skipped and listed; a
 * second line for an index is counted as a repeat. Fails ("csv_no_lines": "No index-format inventory lines were
 * found.") when no line could be read. Knowing no more of the catalog than its
 * size, it keeps each unit as written; a file the user imports goes through
 * `parseCsv`, which holds each line's unit to the rule of `readWorkbook`.
 */
[[nodiscard]] OperationStatus parseIndexCsv(const QByteArray &bytes, qsizetype catalogSize,
                                            InventoryImportData *data);
/**
 * Reads a CSV file another program wrote (or the export): UTF-16 after its
 * byte-order mark (Excel's tab-separated "Unicode Text"), UTF-8, or
 * Windows-1252 when it is not UTF-8 (refused, "csv_not_text", naming the
 * encoding, when it reads as none). A first line "sep=;" names the separator. A table is found by its
 * header row, the first row below any title rows in which a field names the
 * ingredient column (split at the named separator, else at the one of ",",
 * ";" and tab that gives most fields): columns by header in any order, quoted
 * fields with commas, quotes and line breaks, a byte-order mark, CR LF. It is
 * read as `readWorkbook` reads a sheet, each amount column's numbers by the
 * convention its cells show (`NumberColumnEvidence`), else the table's, else
 * a decimal comma in a ";" file and a decimal point in any other. Anything
 * else is read as index lines (`parseIndexCsv`), each line's unit converted
 * or refused (`refusedUnits`) by the rule a workbook row's unit follows.
 */
[[nodiscard]] OperationStatus parseCsv(const QByteArray &bytes, const InventoryImportRequest &request,
                                       InventoryImportData *data);
/** `parseCsv` of the file at `path`, refused before reading when over `kMaxCsvBytes`. */
[[nodiscard]] OperationStatus readCsv(const QString &path, const InventoryImportRequest &request,
                                      InventoryImportData *data);

/**
 * Reads the inventory sheet of an opened workbook: the sheet called
 * "Inventory" (translated first), else the active one; the header row is the
 * first whose column A names the ingredient column, searched on every sheet
 * when the chosen one has none ("Could not find header row. Expected column
 * A = '%1'."). Columns are taken by their header only (a "Cost per Unit" is
 * per base unit, "Cost", "Price per kg" or "€/kg" per 1000 units); a header
 * that names no column is listed as not read, and a sheet without a quantity
 * header is refused. Rows are matched by id or name; unmatched rows are
 * listed, a totals row ("Total", "Summe") is skipped and listed apart; a row
 * with an amount that cannot be read (text, a formula without a stored value)
 * is listed and its item left as it is, and so is an amount cell formatted as
 * a date or a time (its number is a date serial). A row is kept in the base
 * unit of its ingredient's catalog unit: a row in kg, lb or oz is stored in g,
 * in l in ml (quantity and minimum times the unit's grams or millilitres; a
 * cost per kg stays per kg, a cost per unit is per the row's unit). A row in a
 * unit of the other kind (ml for a dry ingredient, g for a liquid), in a word
 * that is no unit, or in another unit than the ingredient's lots count in
 * (`request.lotUnits`) is listed in `refusedUnits` and its item left as it is.
 */
[[nodiscard]] OperationStatus readWorkbook(const XlsxReader &reader, const InventoryImportRequest &request,
                                           InventoryImportData *data);

/**
 * The unit each lot-tracked ingredient's lots count in, by catalog index: its
 * first lot that is not archived and names a unit.
 */
QHash<int, QString> lotUnitsOf(const InventoryLotStore &store);

/** One item an import adds or changes, as the preview lists it. */
struct PlannedChange
{
    QString name;
    bool added = false;
    /** The item as held (empty when added) and as the merge leaves it. */
    InventoryItem before;
    InventoryItem after;
    /**
     * A lot-tracked item whose file quantity differs from its stock: the lots
     * count it, so the import keeps the stock and says so.
     */
    bool lotQuantityKept = false;
    /** The file's quantity of that item, in its base unit. */
    double fileQuantity = 0.0;
};

/** What an import would do to the inventory, per ingredient. */
struct Plan
{
    /** Listed ingredients the inventory does not hold yet. */
    int added = 0;
    /** Listed ingredients the inventory holds whose item changes. */
    int updated = 0;
    /** Listed ingredients whose item stays as it is. */
    int unchanged = 0;
    /** Listed lot-tracked items whose only change in the file is a quantity, which the lots keep. */
    int keptByLots = 0;
    /** Items a replace removes: held, not listed, not lot-tracked and not held back by a refused row. */
    int removedByReplace = 0;
    /**
     * The added and changed items, and the lot-tracked ones whose file
     * quantity is kept, in file order (a merge's result).
     */
    QList<PlannedChange> changes;
    /** Names of the items a replace removes. */
    QStringList removedNames;
};

/** What importing `data` into `context` would add, change and (as a replace) remove. */
Plan plan(const InventoryTransactionContext &context, const InventoryImportData &data,
          const IngredientCatalog &catalog, const std::function<QString(const Ingredient &)> &displayName);

/** The preview asked before an import changes anything. */
struct PlanQuestion
{
    /**
     * The counts, that quantities are set (not added), what a merge and a
     * replace do, the first changed items and the first rows left out with
     * their reasons.
     */
    QString text;
    /** Every change and every row left out; empty when `text` already lists them all. */
    QString details;
};

/** Changes listed in the preview's text before the rest goes to its details. */
constexpr int kPreviewRows = 12;

PlanQuestion planQuestion(const Plan &plan, const InventoryImportData &data);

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
 * lot-derived quantity. Nothing is changed when it is refused. When the
 * import leaves every item as it is, no transaction is made (no ledger
 * entry): `result` is ok and skipped, and its message says so.
 */
Outcome apply(const InventoryTransactionContext &context, const InventoryImportData &data,
              const IngredientCatalog &catalog, const std::function<QString(const Ingredient &)> &displayName,
              InventoryImportMode mode);

/**
 * The report of rows left out, refused or repeated, each list cut after
 * `listed` entries; empty when every row was taken as it is.
 */
QString unmatchedReport(const InventoryImportData &data, int listed = 12);

} // namespace InventoryImport
