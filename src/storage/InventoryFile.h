#pragma once

#include "core/CsvText.h"
#include "core/inventory/InventoryItem.h"
#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

/**
 * The inventory autosave file "inventory_autosave.csv": one headerless row per
 * item with the columns index, quantity, unit, cost per unit, minimum stock,
 * notes, supplier, supplier website and the ingredient's stable id. Rows of
 * older files have 8 or only 6 columns.
 */

/** Largest inventory file that is read: a stock of thousands of items takes well under 1 MiB. */
inline constexpr qint64 kInventoryFileMaxBytes = 16 * kMiB;
/** Most rows read; the rest of a longer file counts as lost. */
inline constexpr qsizetype kInventoryFileMaxRows = 100000;
/** A row has nine columns; notes and supplier texts are short. */
inline constexpr CsvRowLimits kInventoryRowLimits{64, 64 * 1024};

/** What reading the inventory rows found besides the items. */
struct InventoryAutosaveReadResult
{
    QList<InventoryItem> items;
    /** Rows whose stored index pointed elsewhere and were moved to their id's position. */
    int relinkedById = 0;
    /** Rows whose id is not in the catalog: kept with index -1 and their id. */
    int unresolvedIds = 0;
    /** Rows with fewer than six fields, which are dropped. */
    int shortRowsDropped = 0;
    /**
     * Every non-blank row that did not become an item: short rows, rows over
     * `kInventoryRowLimits`, rows past `kInventoryFileMaxRows`, and each line
     * swallowed by a quote that is never closed (the row holding that quote
     * included).
     */
    int rowsLost = 0;
};

/**
 * Serialises the items in list order; no items give one line break. The id column takes the catalog's id at
 * the item's index (`catalogIdsByIndex`, the effective catalog's ids by
 * position) and falls back to the item's own `ingredientId` when the index is
 * outside the catalog, so a row that could not be linked keeps its id.
 */
QByteArray inventoryAutosaveCsv(const QList<InventoryItem> &items, const QStringList &catalogIdsByIndex);

/**
 * Parses the rows of the file. A row that carries an id is linked to the
 * position of that id in `catalogIdsByIndex`, whatever index it stored; an id
 * the catalog no longer has leaves the row with index -1 and its id. Rows
 * without an id keep their stored index and take the id found there. With an
 * empty catalog list every row keeps its stored index. Rows that cannot be
 * read are counted in `rowsLost` and logged.
 */
InventoryAutosaveReadResult parseInventoryAutosaveCsv(const QByteArray &bytes,
                                                      const QStringList &catalogIdsByIndex);

/**
 * Tells a damaged file from a sound one before it is handed to the inventory:
 * fails ("inventory_damaged") on NUL bytes, text that is not UTF-8, more than
 * `kInventoryFileMaxBytes` or `kInventoryFileMaxRows`, a quote that is never
 * closed, or a non-blank row over `kInventoryRowLimits`, with fewer than six
 * fields, without a whole-number index or with a quantity, cost or minimum
 * that is not empty and reads as no finite number, or a last row without its line
 * break (what a cut off or overwritten file leaves). The message says how many rows cannot be read.
 * A row that names an ingredient an earlier row named (by id, else by index), or
 * holds a quantity, cost or minimum outside what the inventory holds
 * (`isInventoryAmount`, the import's rule), is damage too: the message names the
 * first such row, its ingredient and the value. Given the catalog's ids by index, rows
 * are matched to their ingredient as `parseInventoryAutosaveCsv` matches them, so two
 * rows the read would turn into one ingredient are a repeat too. A file of zero
 * bytes is damage too (a cut-off write); the empty inventory is written as
 * one line break, which reads as sound and empty.
 */
OperationStatus checkInventoryAutosaveCsv(const QByteArray &bytes, const QStringList &catalogIdsByIndex = {});
