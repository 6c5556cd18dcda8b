#pragma once

#include <QString>
#include <QStringList>

/**
 * Comma-separated text as the program's private working files use it: fields
 * quoted only when they must be, numbers always in the C locale so a file
 * written under a German or French locale reads back everywhere.
 */

/**
 * Quotes one text field: doubles every double quote, then encloses the result
 * in double quotes when it holds a comma, a double quote, a line feed or a
 * carriage return. Other text is returned unchanged (no trimming).
 */
QString csvQuoteField(const QString &text);

/**
 * Splits one line into its fields. Commas outside quotes separate fields, a
 * double quote switches quoting on or off and is dropped, a doubled quote
 * inside quotes stands for one quote. Fields are not trimmed; "a,b," gives
 * three fields and an empty line one empty field.
 */
QStringList splitCsvLine(const QString &line);

/**
 * Splits a whole text into its rows. A line break inside a quoted field
 * belongs to the field, so a row whose text field holds a line break stays one
 * row; outside quotes LF, CR LF and a lone CR end a row. An unterminated
 * quote at the end swallows the rest of the text into its row rather than
 * dropping it. Empty rows are returned too; callers skip them.
 */
QStringList splitCsvRows(const QString &text);

/** Reads the trimmed text as a C-locale number; 0 when it is not a finite number. */
double parseCsvNumber(const QString &text);

/**
 * Writes a number in the C locale in the general format with 16 significant
 * digits: no group separators, a point as decimal separator, no trailing
 * zeros (2.5 gives "2.5", 3.0 gives "3").
 */
QString formatCsvNumber(double value);
