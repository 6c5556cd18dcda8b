#pragma once

#include "core/CsvText.h"
#include "core/Ingredient.h"
#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QStringList>

/** Messages collected while a catalog table was parsed; for the diagnostic log only. */
struct ClassifiedCatalogParseLog
{
    QStringList errors;
    QStringList warnings;
};

/** The built-in table of about 500 rows takes 0.25 MiB; a table over 16 MiB is refused unread. */
inline constexpr qint64 kClassifiedCatalogMaxBytes = 16 * kMiB;
/** Most data rows read; the rest of a longer table is left out with a message. */
inline constexpr int kClassifiedCatalogMaxRows = 100000;
/** The table has 46 columns and its longest cell under 200 characters. */
inline constexpr CsvRowLimits kClassifiedCatalogRowLimits{256, 4096};

/**
 * Parses the built-in classified catalog table (comma- or tab-separated, one
 * header line, rows ended by LF, CR LF or a lone CR) into `ingredients`.
 * Columns 0–21 are read by position, later ones by header name. Bad rows (also
 * rows over `kClassifiedCatalogRowLimits`) are skipped with a message in `log`
 * (may be null); a quote that is never closed ends the reading with a message.
 * Fails, leaving the list untouched, when the file cannot be opened
 * ("file_unreadable"), is over `kClassifiedCatalogMaxBytes` ("file_too_large")
 * or no row was accepted ("no_rows", the message says why).
 */
[[nodiscard]] OperationStatus importClassifiedCatalogCsv(const QString &path, IngredientCatalog *ingredients,
                                                         ClassifiedCatalogParseLog *log = nullptr);

/** Trims; a cell enclosed in double quotes loses them and "" becomes ". */
QString unquoteCsvCell(const QString &cell);
