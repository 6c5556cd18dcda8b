#pragma once

#include "platform/OperationStatus.h"
#include "platform/DataFileRecovery.h"
#include "platform/InputLimits.h"
#include "core/production/BatchRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

/**
 * The batch history file "batches.json": {"schemaVersion": 2, "batches": [...]}.
 * The reader accepts the key names of older files and any schema version.
 */

/**
 * Ten years of batches (40,000) take about 58 MB: the limit leaves room for four
 * times that. Records nest a few levels only.
 */
inline constexpr InputLimits kBatchHistoryFileLimits{256 * kMiB, 32};

/**
 * Parses the document into `records`. Content that is not a JSON object
 * (empty, unparseable, an array, nested deeper than `kBatchHistoryFileLimits`)
 * fails with "batch_history_invalid" and leaves `records` untouched; otherwise `records` is replaced. `path` only names the
 * file in the diagnostic lines.
 */
OperationStatus parseBatchHistoryJson(const QByteArray &bytes, QList<BatchRecord> &records,
                                      const QString &path = QString());

/** The document of `records` as indented JSON, schema version 2. */
QByteArray batchHistoryJson(const QList<BatchRecord> &records);

/**
 * The same text written into `device` (open for writing, not owned) a batch at a time:
 * neither the document nor its whole text is ever made. False when a write fell short
 * (the device's error says why).
 */
bool writeBatchHistoryJson(QIODevice &device, const QList<BatchRecord> &records);

/**
 * Reads the file at `path` into `records`. A file that cannot be opened fails
 * with "batch_history_unreadable", one over the size limit with "file_too_large",
 * content that is not a JSON object with "batch_history_invalid"; in both cases `records` is untouched and the caller
 * decides about recovery.
 */
OperationStatus loadBatchHistoryJson(const QString &path, QList<BatchRecord> &records);

/**
 * Reads "batches.json" like `loadBatchHistoryJson`; when the file exists but
 * cannot be read, its newest readable rolling copy is restored and read (the
 * damaged file kept as ".corrupted"), or, without one, the damaged file is
 * moved aside and the history starts empty. The result carries the notice for
 * the user (also a pending one of an earlier start, when the file is missing).
 * `records` is changed only by a successful read.
 */
DataFileRecoveryResult loadBatchHistoryWithRecovery(const QString &path, QList<BatchRecord> &records);

/**
 * Writes `records` to `path` atomically with a rolling copy of what was
 * written (ten kept), so callers take no copy of their own. A
 * failed write leaves the previous file unchanged and returns its reason.
 */
OperationStatus saveBatchHistoryJson(const QString &path, const QList<BatchRecord> &records);

/**
 * Writes the per-record diagnostic line "[BATCH_HISTORY_LOAD]" when the
 * environment variable "QVN_DEBUG_BATCH_HISTORY" is set; `index` is the
 * record's position in the file.
 */
void logBatchHistoryRecord(const BatchRecord &record, int index);
