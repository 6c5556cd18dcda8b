#pragma once

#include "core/InventoryItem.h"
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
};

/**
 * Serialises the items in list order. The id column takes the catalog's id at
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
 * empty catalog list every row keeps its stored index.
 */
InventoryAutosaveReadResult parseInventoryAutosaveCsv(const QByteArray &bytes,
                                                      const QStringList &catalogIdsByIndex);

/**
 * Tells a damaged file from a sound one before it is handed to the inventory:
 * fails ("inventory_damaged") on NUL bytes, text that is not UTF-8, or a
 * non-blank row with fewer than six fields or no whole-number index (what a cut
 * off or overwritten file leaves). An empty file is a sound, empty inventory.
 */
OperationStatus checkInventoryAutosaveCsv(const QByteArray &bytes);
