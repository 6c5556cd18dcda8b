#pragma once

#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/** One stored cell value. */
struct XlsxCell
{
    /**
     * `Formula`: a formula whose result the file does not hold (scripts write
     * them so: no `<v>`, or an empty one as openpyxl writes every formula);
     * its value is unknown, never 0 or empty. A text formula's empty `<v>` is
     * a stored empty text.
     */
    enum class Kind { Empty, Text, Number, Boolean, Error, Formula };
    Kind kind = Kind::Empty;
    /** The text of a text or error cell; the stored digits of a number; the formula of a `Formula` cell. */
    QString text;
    double number = 0.0;
};

/** What the style of a cell says; colours are "RRGGBB" (empty when none). */
struct XlsxCellStyle
{
    QString numberFormat = QStringLiteral("General");
    bool bold = false;
    QString fontColor;
    QString fillColor;
    bool wrapText = false;
};

/** What a number format shows its number as: a number, or a date serial as a date, a time of day or both. */
enum class XlsxDateKind { None, Date, Time, DateTime };

/** One sheet as read: cells by position (rows and columns from 1), row heights and merges. */
struct XlsxSheet
{
    QString name;
    /** False for chart sheets and other sheets without cells. */
    bool isWorksheet = true;
    /** The used range: rows and columns that hold a value; all 0 when the sheet is empty. */
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;

    QHash<quint64, XlsxCell> cells;
    QHash<quint64, int> cellStyles;
    QHash<int, double> rowHeights;
    QStringList mergedRanges;
    /**
     * The number format of each of the workbook's cell styles, by style index
     * (shared by every sheet of the workbook), and its date system: serial 0
     * is 1904-01-01 when `date1904`, else 1899-12-31 (1900-01-00, as Excel counts).
     */
    QStringList numberFormats;
    bool date1904 = false;

    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }
    /** The cell, or an empty one. */
    XlsxCell cell(int row, int column) const { return cells.value(key(row, column)); }
    /** A cell as text: a number in its shortest C-locale form, TRUE/FALSE for booleans; empty when absent. */
    QString text(int row, int column) const;
    /**
     * A cell as number: a numeric cell's value, a text cell parsed in the C locale;
     * `ok` false (and 0) for an empty cell, a formula without a stored value or
     * text that does not parse.
     */
    double number(int row, int column, bool *ok = nullptr) const;
    /**
     * The number format of a cell's style: "General" for a cell without one. A
     * spreadsheet shows the cell's number through it, so a number formatted as
     * a date is a date serial the user sees as a date ("1.5" typed in a German
     * sheet becomes 1 May, stored as 46508).
     */
    QString numberFormat(int row, int column) const;
    /** `XlsxReader::dateKindOf` the cell's number format. */
    XlsxDateKind dateKind(int row, int column) const;
    /** The date and time a serial stands for in this workbook's date system (`XlsxReader::dateTimeOfSerial`). */
    QDateTime dateTimeOfSerial(double serial) const;
};

/**
 * Reads an .xlsx workbook with libzip and QXmlStreamReader: the workbook and
 * its relationships, sheet names, shared and inline strings, numbers,
 * booleans, the used range, row heights, merged ranges and cell styles.
 * Formulas are not evaluated; their cached value is read. The archive is
 * outside input: files over `kMaxFileBytes`, more than `kMaxEntries` entries,
 * a part that expands past `kMaxPartBytes` or entries expanding past
 * `kMaxTotalBytes` together are refused before anything is decompressed, a
 * part is never read past its declared size, and reading stops at
 * `kMaxCells` cells.
 */
class XlsxReader
{
public:
    static constexpr qint64 kMaxFileBytes = 50LL * 1024 * 1024;
    static constexpr qint64 kMaxPartBytes = 128LL * 1024 * 1024;
    static constexpr qint64 kMaxEntries = 10000;
    /** Largest sum of the declared sizes of all entries. */
    static constexpr qint64 kMaxTotalBytes = 256LL * 1024 * 1024;
    /** Most cells with a value in the whole workbook. */
    static constexpr qsizetype kMaxCells = 4000000;
    /** Excel's own sheet limits: cells past them are ignored. */
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;

    /**
     * Reads the workbook at `path`. Fails with "xlsx_open_failed" and the
     * message "Could not open Excel file." for a missing, oversized, damaged
     * or over-expanding file, and with "xlsx_encrypted" for a password-protected
     * workbook (an encrypted package, not a ZIP archive); the reader is then empty.
     */
    [[nodiscard]] OperationStatus open(const QString &path);
    /** The same for a workbook held in memory. */
    [[nodiscard]] OperationStatus openData(const QByteArray &bytes);

    int sheetCount() const { return int(m_sheets.size()); }
    QStringList sheetNames() const;
    /** Index of the sheet called exactly `name`, or -1. */
    int sheetIndex(const QString &name) const;
    const XlsxSheet &sheet(int index) const { return m_sheets.at(index); }
    /** The sheet the workbook opens on (its active tab), 0 when it names none; -1 without sheets. */
    int activeSheet() const { return m_sheets.isEmpty() ? -1 : m_activeSheet; }
    /** The style of a cell on sheet `index`. */
    XlsxCellStyle cellStyle(int index, int row, int column) const;

    /**
     * What `numberFormat` shows a number as: the letters of a date (d, m, y)
     * or of a time (h, s, and m beside them; an elapsed "[h]" too) outside
     * quoted text, escaped characters and other bracketed parts (a colour, a
     * language "[$-407]"). "General", "0.00", "#,##0 \"kg\"" show a number.
     */
    static XlsxDateKind dateKindOf(QStringView numberFormat);
    /**
     * The date and time of a date serial: days since the date system's day 0
     * (1899-12-31 counting Excel's 29 February 1900 from serial 60 on, or
     * 1904-01-01), the fraction the time of day, to the second. Invalid for a
     * serial that is not finite, below 0 or past the year 9999.
     */
    static QDateTime dateTimeOfSerial(double serial, bool date1904);

    /** "B6" → row 6, column 2; false for anything else or a position past the limits. */
    static bool parseReference(QStringView reference, int *row, int *column);
    /** Row 6, column 2 → "B6". */
    static QString reference(int row, int column);

private:
    OperationStatus read(void *archive);

    QList<XlsxSheet> m_sheets;
    int m_activeSheet = 0;
    QList<XlsxCellStyle> m_styles;
};
