#pragma once

#include "platform/ChangeJournal.h"
#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"
#include "storage/InventoryFile.h"
#include "storage/LotAndPriceFiles.h"

#include <QByteArray>
#include <QString>

/**
 * The stock file ("inventory_autosave.csv") and the lot file with the stock
 * ledger ("inventory_lots.json") describe one state: a ledger entry "2500 →
 * 3333" and a table that still shows 2500 g disagree. Each file is replaced
 * atomically, but two files are two replacements, and a program killed (or a
 * disk filling up) between them would leave them apart. So when both change,
 * their new contents are first written together into a journal; the two files
 * follow, and the journal is removed once both landed. A start that finds a
 * journal replays it before anything reads the two files, so they always
 * agree on one change: the old one (no journal yet) or the new one.
 */

/** The new contents of both files. */
struct StockLedgerChange
{
    QByteArray stock;
    QByteArray lots;
};

/**
 * A journal holds the stock file and the lot file, each as large as it is read, in
 * base64 (four bytes for three) and a little JSON around them.
 */
inline constexpr InputLimits kStockLedgerJournalLimits{(kInventoryFileMaxBytes + kLotAndPriceFileLimits.maxBytes) / 3 * 4
                                                           + 1 * kMiB,
                                                       4};

/** The older journal's bytes for `change`: a JSON object of schema 1 with both contents in base64. */
QByteArray stockLedgerJournalBytes(const StockLedgerChange &change);

/**
 * Reads journal bytes into `change`. Fails ("journal_damaged") on anything but
 * an object of schema 1 with both contents as valid base64; `change` is left
 * untouched then.
 */
[[nodiscard]] OperationStatus parseStockLedgerJournal(const QByteArray &bytes, StockLedgerChange *change);

/** What writing a change did to each file. */
struct StockLedgerWriteResult
{
    OperationStatus stock = OperationStatus::success();
    OperationStatus lots = OperationStatus::success();
};

/**
 * Writes the files whose `write…` flag is set with `change`'s content, each
 * atomically with `rollingCopies` copies, as one journaled change
 * (`writeJournaledChange`, action "inventory_change"); a file that already
 * holds its new content is not written. When both are written, the journal at
 * `journalPath` goes first and is removed after both landed; when the journal
 * cannot be written, neither file is touched and both statuses carry its failure.
 * The three paths lie in one folder.
 */
StockLedgerWriteResult writeStockAndLedger(const QString &stockPath, const QString &lotsPath,
                                           const QString &journalPath, const StockLedgerChange &change,
                                           bool writeStock, bool writeLots, int rollingCopies);

/**
 * Finishes, rolls back or sets aside a change left at `journalPath`
 * (`replayChangeJournal`); a journal of the older stock-and-ledger form is
 * taken as the change of those two files. Call before any data file is read.
 */
ChangeReplay replayStockLedgerJournal(const QString &stockPath, const QString &lotsPath,
                                      const QString &journalPath, int rollingCopies);
