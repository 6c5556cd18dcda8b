#pragma once

#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "platform/OperationStatus.h"
#include "production/EggSystemTexts.h"

#include <QByteArray>
#include <QList>
#include <QString>

/**
 * The production log as a CSV file and as a workbook: seven identity columns,
 * the eighteen egg-system columns of each record's batch and its outcome
 * columns, one row per record in the order given. Names, notes and operators stay text in both: the
 * CSV writes them through the neutralising text field, the workbook as strings.
 */

/**
 * What a run gave and cost, after the egg columns: the feedback status (as the
 * log's table shows it), the finished kg and yield (the logged finished mass
 * where there is one, see productionOutcome) with the basis of that figure,
 * the logged final moisture, hardness against the prediction (its label) and
 * outcome notes, each ingredient's amount used, the total cost and the cost per
 * finished kg. Numbers carry `isNumeric` (money `isMoney` too) with their text
 * rounded as the screens round them; unknown values are empty texts.
 */
QList<EggSystemColumn> productionLogOutcomeColumns(const ProductionRecord &record);

/** Where a finished mass comes from. */
enum class FinishedBasis { Weighed, EstimatedAtCommit, BatchSize };

/** The word both production exports write beside a finished mass, in today's language. */
QString finishedBasisText(FinishedBasis basis);

/** The eighteen egg-system columns of a record: its committed batch, else one made from the record's header. */
QList<EggSystemColumn> productionLogEggColumns(const ProductionRecord &record, const QList<BatchRecord> &batches);

/** The whole CSV file, UTF-8, LF after every line. */
QByteArray productionLogCsv(const QList<ProductionRecord> &records, const QList<BatchRecord> &batches);

/** Writes the workbook to `path` (one sheet "Production Log"). */
[[nodiscard]] OperationStatus writeProductionLogWorkbook(const QString &path, const QList<ProductionRecord> &records,
                                                         const QList<BatchRecord> &batches);
