#pragma once

#include "support/DataHealthChecker.h"

#include <QString>

/**
 * The user's wording of an untranslated error text of the archive functions:
 * known archive and manifest faults get a sentence of their own, anything else
 * is shown after "Operation failed: ". Context "MainWindow".
 */
QString backupErrorUserMessage(const QString &error);

/** "included", "missing" and "empty" translated; any other status unchanged. */
QString backupFileStatusLabel(const QString &status);

/**
 * The heading of the data health report: the summary sentence, then
 * "%1 error(s), %2 warning(s). Details are listed below." on a second line.
 */
QString dataHealthReportHeading(const DataHealthChecker &checker);
