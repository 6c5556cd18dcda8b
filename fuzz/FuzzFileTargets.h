#pragma once

#include <QByteArray>
#include <QString>

/**
 * Targets for files a user brings in or gets back: an inventory workbook or an
 * index-format CSV file run through the whole import, one data file restored
 * from a backup, the observations of a production log entry, release notes,
 * and the two pictures a user chooses (a label's logo, an ingredient's picture). Each returns what
 * broke, or an empty text when everything held (see FuzzTarget::run).
 */
namespace FuzzFileTargets {

/** The bytes as an index-format CSV file: read, written and read again, and applied over a small stock. */
QString runInventoryIndexCsv(const QByteArray &bytes);

/**
 * The bytes as a CSV table another program wrote (the CSV reader that finds its
 * header by name): read, written as the program's own CSV export and read back
 * to the same items and amounts, and applied over a small stock.
 */
QString runInventoryTableCsv(const QByteArray &bytes);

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

/** The bytes as a label's logo file: checked and decoded as the label renderer reads it. */
QString runLabelLogo(const QByteArray &bytes);

/** The bytes as a chosen ingredient picture: checked as its copy is, then decoded as the panel shows it. */
QString runIngredientPicture(const QByteArray &bytes);

} // namespace FuzzFileTargets
