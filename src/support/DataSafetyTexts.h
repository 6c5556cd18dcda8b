#pragma once

#include "platform/OperationStatus.h"
#include "support/DataHealthChecker.h"

#include <QString>

/**
 * The user's wording of an untranslated error text of the archive functions:
 * known archive and manifest faults get a sentence of their own, anything else
 * is shown after "Operation failed: ". Context "DataSafetyTexts".
 */
QString backupErrorUserMessage(const QString &error);

/**
 * The snake_case code of the same error text: one per known fault
 * ("checksum_mismatch", "archive_too_large", …, "unsupported_format"), else
 * "operation_failed".
 */
QString backupErrorCode(const QString &error);

/**
 * A failed archive operation on `path` (backup, restore, support package):
 * `backupErrorCode(error)` and the user's wording of `error` followed by a
 * "File: <path>" line.
 */
OperationStatus archiveFailure(const QString &path, const QString &error);

/**
 * What a backup, a support package, a restore check or a data health run returns
 * when the user cancelled it: code "cancelled" (its user wording says nothing was
 * written). The archive work stops only where nothing is half-written.
 */
OperationStatus cancelledByUser();

/**
 * A file's status in the restore preview: "included" and "empty" translated,
 * "missing" (no such file when the backup was made) as "not in this backup
 * (none yet)"; any other status unchanged.
 */
QString backupFileStatusLabel(const QString &status);

/**
 * The heading of the data health report: the summary sentence, then
 * "%1 error(s), %2 warning(s). Details are listed below." on a second line.
 */
QString dataHealthReportHeading(const DataHealthChecker &checker);
