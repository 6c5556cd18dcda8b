#pragma once

#include "inventory/InventoryRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class QIODevice;

/**
 * The lot file read and written as text in one pass, without a JSON document
 * in between: at a few years' use the file holds tens of thousands of lots and
 * hundreds of thousands of usages, and building a document of it and turning
 * that into text costs seconds where the records themselves take a fraction.
 *
 * The text is byte for byte what the document route writes (`QJsonDocument`
 * indented: keys in code-unit order, four spaces a level), and a file read
 * here gives the records the document route gives. The reader takes only
 * plain JSON it is sure of and declines everything else (broken or unusual
 * text, a key given twice, nesting past the limit); the caller then reads the
 * file the document way, which gives the verdict and its message.
 */

/** The records of one lot file. */
struct InventoryLotFileContent
{
    InventoryLotStore store;
    QList<InventoryTransaction> ledger;
    /** Whether the file had "inventoryTransactions" (without it the ledger is left as it was). */
    bool hasLedger = false;
};

/** The lot file's text for a store and ledger: the indented JSON of the lot file. */
QByteArray inventoryLotFileText(const InventoryLotStore &store, const QList<InventoryTransaction> &ledger);

/**
 * The same text written into `device` (open for writing, not owned) a megabyte at a
 * time, never held whole: a lot file of ten years is a few hundred megabytes. False
 * when a write fell short (the device's error says why); what was written is then
 * not the whole file.
 */
bool writeInventoryLotFileText(QIODevice &device, const InventoryLotStore &store,
                               const QList<InventoryTransaction> &ledger);

/**
 * Reads `text` into `out` (unrepaired) when it is a lot file this reader is
 * sure of, nested at most `maxDepth` levels. False (and `out` undefined) when
 * it declines; the document reader then decides.
 */
bool readInventoryLotFileText(QByteArrayView text, int maxDepth, InventoryLotFileContent *out);
/**
 * The same, with the usages checked now but read (and repaired) when first
 * asked for: `usagesLater` holds the bytes `text` views, and the usages keep a
 * copy of it (shared, not copied) until they are read.
 */
bool readInventoryLotFileText(QByteArrayView text, int maxDepth, InventoryLotFileContent *out,
                              const QByteArray *usagesLater);
