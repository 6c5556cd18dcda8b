#pragma once

#include "core/xlsx/XlsxReader.h"

#include <QString>
#include <QStringList>

/**
 * The first worksheet of an .xlsx file, addressed by cell reference ("B6")
 * as a spreadsheet shows it; a test-side view over `XlsxReader`.
 */
class XlsxSheetReader
{
public:
    /** False with `errorText` set when the file is not a readable workbook. */
    bool open(const QString &path);

    QString errorText() const { return m_error; }
    /** The cell's shown text (shared strings resolved, numbers in their shortest form); empty when absent. */
    QString cell(const QString &reference) const;
    bool hasCell(const QString &reference) const;
    /** The cell's value as a number; NaN when absent or not numeric. */
    double number(const QString &reference) const;
    /** Height in points of a row with an explicit height; -1 when it keeps the default. */
    double rowHeight(int row) const { return m_sheet.rowHeights.value(row, -1.0); }
    /** Merged ranges such as "G4:J4". */
    QStringList mergedRanges() const { return m_sheet.mergedRanges; }
    /** The number format code of the cell's style ("General" when none). */
    QString numberFormat(const QString &reference) const;
    /** The cell's whole style. */
    XlsxCellStyle style(const QString &reference) const;
    /** The first row (1-based) whose cell in `column` ("G") reads `text`; -1 when none. */
    int rowOf(const QString &column, const QString &text) const;
    const XlsxSheet &sheet() const { return m_sheet; }

private:
    XlsxReader m_reader;
    XlsxSheet m_sheet;
    int m_sheetIndex = -1;
    QString m_error;
};
