#pragma once

#include <QStringList>

/** Result of checking one data row of the classified catalog table. */
struct CatalogRowValidation
{
    bool ok = true;
    QStringList errors;
    QStringList warnings;
};

/**
 * Checks one catalog row (at least 22 fields) before it becomes an ingredient:
 * id and name present, numeric columns numbers, usage_min ≤ usage_max and the
 * 0–1 ratings in range. Every message reads "Row <row>: <message>"; an
 * out-of-range rating rejects the row. Never stops at the first problem.
 */
CatalogRowValidation validateCatalogCsvRow(const QStringList &fields, int row);

/** Reads a trimmed cell as a C-locale number (exponent allowed); false when it is not one. */
bool parseCatalogNumber(const QString &cell, double *value);
