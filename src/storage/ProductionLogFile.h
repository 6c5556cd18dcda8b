#pragma once

#include "platform/OperationStatus.h"
#include "core/production/ProductionRecord.h"
#include "platform/DataFileRecovery.h"
#include "platform/InputLimits.h"
#include "storage/ProductionEvidence.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class QIODevice;

/**
 * The production log file "production_log.json": a bare JSON array with one
 * object per committed production run, in list order.
 */

/**
 * Ten years of runs with their evidence sections (40,000 runs) take about 160 MB,
 * read run by run: the limit leaves room for three times that.
 */
inline constexpr InputLimits kProductionLogFileLimits{512 * kMiB, 64};

/** One record as its log entry (the record's keys, its evidence, then "frozen"). */
QJsonObject writeProductionRecordJson(const ProductionRecord &record,
                                      const ProductionEvidenceRules &rules = ProductionEvidenceRules::standard());

/** Reads one log entry; missing or mistyped values take their defaults, never fails. */
ProductionRecord readProductionRecordJson(const QJsonObject &entry,
                                          const ProductionEvidenceRules &rules = ProductionEvidenceRules::standard());

/** The whole log as indented JSON. */
QByteArray productionLogJson(const QList<ProductionRecord> &records,
                             const ProductionEvidenceRules &rules = ProductionEvidenceRules::standard());

/**
 * The same text written into `device` (open for writing, not owned) a record at a time:
 * neither the log's document nor its whole text is ever made. False when a write fell
 * short (the device's error says why).
 */
bool writeProductionLogJson(QIODevice &device, const QList<ProductionRecord> &records,
                            const ProductionEvidenceRules &rules = ProductionEvidenceRules::standard());

/**
 * Parses the log into `records`. Content that is not a JSON array (empty,
 * unparseable, an object, nested deeper than `kProductionLogFileLimits`) fails with "production_log_invalid" and leaves
 * `records` untouched; elements that are not objects are skipped.
 */
OperationStatus parseProductionLogJson(const QByteArray &bytes, QList<ProductionRecord> &records,
                                       const ProductionEvidenceRules &rules = ProductionEvidenceRules::standard());

/**
 * Loads the log at `path`. A missing file gives an empty log. A file that
 * cannot be read (also one over `kProductionLogFileLimits`, which is not read) is never taken as an empty log: its newest rolling copy is
 * restored and read (the damaged file kept as ".corrupted"), or, without a
 * readable copy, the damaged file is moved aside and the log starts empty; the
 * result carries the notice for the user (also a pending one of an earlier
 * start) and says whether writes must stay blocked.
 */
DataFileRecoveryResult loadProductionLogFile(const QString &path, QList<ProductionRecord> &records);

/**
 * Writes the log atomically with a rolling copy of what was written (ten
 * kept). A failed write leaves the previous file unchanged and returns
 * its reason.
 */
OperationStatus saveProductionLogFile(const QString &path, const QList<ProductionRecord> &records);
