#pragma once

#include <QByteArray>
#include <QString>

/**
 * Targets for files a user brings in or gets back: an inventory workbook run
 * through the whole import, one data file restored from a backup, the
 * observations of a production log entry and release notes. Each returns what
 * broke, or an empty text when everything held (see FuzzTarget::run).
 */
namespace FuzzFileTargets {

/** The bytes as an .xlsx file: opened, read as an inventory and applied over a small stock. */
QString runInventoryWorkbook(const QByteArray &bytes);

/**
 * The bytes after the first line as the data file that line names (any other
 * first line: the first byte picks the file, the whole input is its content):
 * backed up by the program, then previewed and restored over a folder that
 * holds an older copy.
 */
QString runRestoreFiles(const QByteArray &bytes);

/**
 * The bytes as one production log entry (an object with
 * "processObservations"), or as the observations object alone: read,
 * repaired, written and read again.
 */
QString runProductionObservations(const QByteArray &bytes);

/** The bytes as release notes (or a manifest's "release_notes") rendered for the About tab. */
QString runReleaseNotes(const QByteArray &bytes);

} // namespace FuzzFileTargets
