/*
 * Reads one worksheet back for tests by turning references such as "B6" into row and column
 * numbers. A successful open has to come first: it keeps a copy of the sheet for the text and
 * number lookups, and the sheet's index for styles, which are asked of the reader.
 */
#include "support/XlsxSheetReader.h"

#include <limits>

bool XlsxSheetReader::open(const QString &path)
{
    const OperationStatus status = m_reader.open(path);
    if (!status.ok) {
        m_error = status.message;
        return false;
    }
    for (int i = 0; i < m_reader.sheetCount(); ++i) {
        if (m_reader.sheet(i).isWorksheet) {
            // The index counts all sheets of the workbook, including skipped ones that are not
            // worksheets, because cellStyle is called with that numbering.
            m_sheetIndex = i;
            m_sheet = m_reader.sheet(i);
            return true;
        }
    }
    m_error = QStringLiteral("no worksheet");
    return false;
}

QString XlsxSheetReader::cell(const QString &reference) const
{
    int row = 0, column = 0;
    return XlsxReader::parseReference(reference, &row, &column) ? m_sheet.text(row, column) : QString();
}

// Tells a cell that exists with empty text from one that is absent, which `cell` reports alike.
bool XlsxSheetReader::hasCell(const QString &reference) const
{
    int row = 0, column = 0;
    return XlsxReader::parseReference(reference, &row, &column)
           && m_sheet.cells.contains(XlsxSheet::key(row, column));
}

double XlsxSheetReader::number(const QString &reference) const
{
    int row = 0, column = 0;
    if (!XlsxReader::parseReference(reference, &row, &column))
        return std::numeric_limits<double>::quiet_NaN();
    const XlsxCell found = m_sheet.cell(row, column);
    // A number stored as text gives NaN too. NaN is unequal even to itself, so check for it with
    // std::isnan.
    return found.kind == XlsxCell::Kind::Number ? found.number : std::numeric_limits<double>::quiet_NaN();
}

XlsxCellStyle XlsxSheetReader::style(const QString &reference) const
{
    int row = 0, column = 0;
    if (!XlsxReader::parseReference(reference, &row, &column))
        return {};
    return m_reader.cellStyle(m_sheetIndex, row, column);
}

QString XlsxSheetReader::numberFormat(const QString &reference) const
{
    return style(reference).numberFormat;
}

int XlsxSheetReader::rowOf(const QString &column, const QString &text) const
{
    int columnNumber = 0, ignored = 0;
    // The parser wants a full reference, so "G" becomes "G1"; only the column, 7, is used.
    if (!XlsxReader::parseReference(column + QStringLiteral("1"), &ignored, &columnNumber))
        return -1;
    for (int row = m_sheet.firstRow; row <= m_sheet.lastRow; ++row) {
        // The existence check keeps a search for empty text from matching a row that has no such
        // cell.
        if (m_sheet.cells.contains(XlsxSheet::key(row, columnNumber)) && m_sheet.text(row, columnNumber) == text)
            return row;
    }
    return -1;
}
