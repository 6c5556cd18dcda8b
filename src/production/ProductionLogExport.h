#pragma once

#include "core/BatchRecord.h"
#include "core/ProductionRecord.h"
#include "platform/OperationStatus.h"
#include "production/EggSystemTexts.h"

#include <QByteArray>
#include <QList>
#include <QString>

/**
 * The production log as a CSV file and as a workbook: seven identity columns
 * and the eighteen egg-system columns of each record's batch, one row per
 * record in the order given. Names, notes and operators stay text in both: the
 * CSV writes them through the neutralising text field, the workbook as strings.
 */

/** The eighteen egg-system columns of a record: its committed batch, else one made from the record's header. */
QList<EggSystemColumn> productionLogEggColumns(const ProductionRecord &record, const QList<BatchRecord> &batches);

/** The whole CSV file, UTF-8, LF after every line. */
QByteArray productionLogCsv(const QList<ProductionRecord> &records, const QList<BatchRecord> &batches);

/** Writes the workbook to `path` (one sheet "Production Log"). */
[[nodiscard]] OperationStatus writeProductionLogWorkbook(const QString &path, const QList<ProductionRecord> &records,
                                                         const QList<BatchRecord> &batches);
