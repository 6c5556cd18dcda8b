#pragma once

#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "inventory/InventoryRecords.h"

#include <QList>
#include <QString>

#include <optional>

/**
 * A batch commit is one change of three stores: the stock deduction (a
 * BatchCommit entry of the ledger in "inventory_lots.json"), the batch
 * ("batches.json") and its production record ("production_log.json"). They
 * are written together, but files can still be restored, copied or edited one
 * by one; this check finds the batches whose three parts disagree. A deleted
 * batch (its BatchCommit reversed, the batch gone, the production record kept)
 * agrees, and so does a batch from before the ledger (no BatchCommit at all).
 */

/** What one batch lacks. */
enum class BatchCommitGap {
    /** The ledger took its stock, but the batch history does not list it. */
    BatchMissing,
    /** The ledger took its stock, but the production log has no record of it. */
    ProductionRecordMissing,
    /** The batch is listed, but its stock deduction was reversed. */
    StockDeductionUndone,
};

struct BatchCommitDisagreement
{
    QString batchId;
    BatchCommitGap gap = BatchCommitGap::BatchMissing;
    /** The batch as the user knows it (`batchDisplayName`, from its batch or its record); the id when empty. */
    QString name = {};
};

/**
 * Which of the three stores were read. One left unread (a file over its read
 * limit) holds nothing in memory: its batches or records are not missing, only
 * unknown, so no gap that needs it is named.
 */
struct BatchCommitStoresRead
{
    bool ledger = true;
    bool history = true;
    bool records = true;
};

/** Every disagreement, in ledger order, then batch history order; one per batch and gap, each with its name. */
QList<BatchCommitDisagreement> batchCommitDisagreements(const QList<InventoryTransaction> &ledger,
                                                        const QList<BatchRecord> &history,
                                                        const QList<ProductionRecord> &records,
                                                        const BatchCommitStoresRead &read = {});

/** Translated: what is missing, with the batch's name. */
QString batchCommitGapText(const BatchCommitDisagreement &disagreement);
/** Translated: what to do about it, with the batch's name. */
QString batchCommitGapRemedy(const BatchCommitDisagreement &disagreement);
/** `batchCommitGapText` then `batchCommitGapRemedy`, as one paragraph. */
QString batchCommitDisagreementText(const BatchCommitDisagreement &disagreement);
/** The untranslated `batchCommitGapText`, for technical reports that read the same everywhere. */
QString batchCommitGapReportText(const BatchCommitDisagreement &disagreement);
/** The stored word of a gap ("batch_missing", "record_missing", "deduction_undone"), and back (nullopt for another word). */
QString batchCommitGapWord(BatchCommitGap gap);
std::optional<BatchCommitGap> batchCommitGapFromWord(const QString &word);
