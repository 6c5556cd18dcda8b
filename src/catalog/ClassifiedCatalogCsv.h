#pragma once

#include "core/Ingredient.h"
#include "platform/OperationStatus.h"

#include <QStringList>

/** Messages collected while a catalog table was parsed; for the diagnostic log only. */
struct ClassifiedCatalogParseLog
{
    QStringList errors;
    QStringList warnings;
};

/**
 * Parses the built-in classified catalog table (comma- or tab-separated, one
 * header line) into `ingredients`. Columns 0–21 are read by position, later ones
 * by header name. Bad rows are skipped with a message in `log` (may be null).
 * Fails ("file_unreadable", "no_rows"), leaving the list untouched, when the file
 * cannot be opened or no row was accepted.
 */
[[nodiscard]] OperationStatus importClassifiedCatalogCsv(const QString &path, IngredientCatalog *ingredients,
                                                         ClassifiedCatalogParseLog *log = nullptr);

/** Trims; a cell enclosed in double quotes loses them and "" becomes ". */
QString unquoteCsvCell(const QString &cell);
