#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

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

/** How `csvTextField` encloses a text field. */
enum class CsvQuoting {
    /** Always in double quotes. */
    Always,
    /** Only when `csvQuoteField` must. */
    WhenNeeded,
};

/**
 * A text field of an export that a spreadsheet will open: an apostrophe first
 * when the text starts with "=", "+", "-", "@", a tab or a carriage return,
 * so it is never evaluated as a formula; then quoted with every double quote
 * doubled, always or only when needed. Numbers are written with
 * `formatCsvNumber` or fixed decimals and never go through here, so they stay
 * numbers.
 */
QString csvTextField(const QString &text, CsvQuoting quoting);

/**
 * Splits one line into its fields. Commas outside quotes separate fields, a
 * double quote switches quoting on or off and is dropped, a doubled quote
 * inside quotes stands for one quote. Fields are not trimmed; "a,b," gives
 * three fields and an empty line one empty field.
 */
QStringList splitCsvLine(QStringView line, QChar separator = QLatin1Char(','));

/** Caps on one row of outside input; a row past either is refused whole. */
struct CsvRowLimits
{
    /** Most fields a row may have. */
    qsizetype maxFields = 0;
    /** Most characters one field may have (after unquoting). */
    qsizetype maxCellChars = 0;
};

/**
 * `splitCsvLine` at `separator` into `fields` (replaced), each field trimmed when `trim` is set.
 * Returns false as soon as the row has more than `limits.maxFields` fields or
 * a field longer than `limits.maxCellChars`; `fields` is then cleared. The row
 * is read once, field by field, without a copy of the whole list.
 */
bool splitCsvLineWithin(QStringView line, const CsvRowLimits &limits, bool trim, QStringList *fields,
                        QChar separator = QLatin1Char(','));

/**
 * Splits a whole text into its rows. A line break inside a quoted field
 * belongs to the field, so a row whose text field holds a line break stays one
 * row; outside quotes LF, CR LF and a lone CR end a row. An unterminated
 * quote at the end swallows the rest of the text into its row rather than
 * dropping it. Empty rows are returned too; callers skip them.
 */
QStringList splitCsvRows(const QString &text);

/**
 * Walks the rows of `text` as `splitCsvRows` splits them, each a view into
 * `text`, without building a list. `unterminated` is true for a last row that
 * ends inside a quoted field (it runs from that quote to the end of the text).
 * Stops when `visit` returns false. Empty rows are visited too.
 */
void forEachCsvRow(QStringView text, const std::function<bool(QStringView row, bool unterminated)> &visit);

/** Non-blank physical lines of `text` (split at LF, CR LF and a lone CR, quotes ignored). */
qsizetype countNonBlankLines(QStringView text);

/**
 * `countNonBlankLines` of the text `utf8` decodes to, without decoding all of
 * it: only a line of white space and non-ASCII bytes is decoded, a few KiB at
 * a time, so counting the lines of a refused file costs no copy of it.
 */
qsizetype countNonBlankUtf8Lines(QByteArrayView utf8);

/** How the bytes of a CSV file another program wrote were read (`decodeCsvText`). */
enum class CsvTextEncoding {
    Utf8,
    /**
     * UTF-16 after its byte-order mark: Excel's "Unicode Text" (tab-separated)
     * and LibreOffice's "Unicode" character set write it so.
     */
    Utf16LittleEndian,
    Utf16BigEndian,
    /** What Excel's "CSV (Comma delimited)" writes on a Western Windows: one byte a character. */
    Windows1252,
    /** Neither: a byte that Windows-1252 leaves without a character, in text that is no UTF-8. */
    Unreadable,
    /**
     * Marked as UTF-16 by its byte-order mark, but cut off (an odd number of
     * bytes) or holding half of a character (a lone surrogate).
     */
    UnreadableUtf16,
};

/**
 * The text of another program's CSV file: after a UTF-16 byte-order mark
 * (FF FE little-endian, FE FF big-endian) the bytes as UTF-16, the mark
 * dropped; else as UTF-8 (a leading byte-order mark dropped) when they are
 * valid UTF-8, else as Windows-1252, so "M\xfcller" is "Müller" and never a
 * replacement character. When neither reads (one of the five bytes
 * Windows-1252 does not define: 0x81, 0x8D, 0x8F, 0x90, 0x9D), returns
 * Unreadable with `text` empty and the first such byte's offset in
 * `*badOffset` (when given); UTF-16 that does not decode returns
 * UnreadableUtf16 with the offset of the first byte of the unit that does not.
 */
CsvTextEncoding decodeCsvText(QByteArrayView bytes, QString *text, qsizetype *badOffset = nullptr);

/** Reads the trimmed text as a C-locale number; 0 when it is not a finite number. */
double parseCsvNumber(const QString &text);

/**
 * Writes a number in the C locale with the fewest digits that read back as
 * the same double (`std::to_chars`), in fixed notation: no group separators,
 * no exponent, a point as decimal separator, no trailing zeros (2.5 gives
 * "2.5", 3.0 gives "3", 0.0085 gives "0.0085").
 */
QString formatCsvNumber(double value);
