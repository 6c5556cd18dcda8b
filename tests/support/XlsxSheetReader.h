#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/**
 * Reads back the first worksheet of an .xlsx file the way a spreadsheet would
 * show it: cell values by reference ("B6"), explicit row heights, merged
 * ranges and each cell's number format. Enough to check files the
 * application writes; not a general spreadsheet reader.
 */
class XlsxSheetReader
{
public:
    /** False with `errorText` set when the file is not a readable workbook. */
    bool open(const QString &path);

    QString errorText() const { return m_error; }
    /** The cell's shown text (shared strings resolved, numbers as stored); empty when absent. */
    QString cell(const QString &reference) const { return m_cells.value(reference); }
    bool hasCell(const QString &reference) const { return m_cells.contains(reference); }
    /** The cell's value as a number; NaN when absent or not numeric. */
    double number(const QString &reference) const;
    /** Height in points of a row with an explicit height; -1 when it keeps the default. */
    double rowHeight(int row) const { return m_rowHeights.value(row, -1.0); }
    /** Merged ranges such as "G4:J4". */
    QStringList mergedRanges() const { return m_merges; }
    /** The number format code of the cell's style ("General" when none). */
    QString numberFormat(const QString &reference) const;
    /** The first row (1-based) whose cell in `column` ("G") reads `text`; -1 when none. */
    int rowOf(const QString &column, const QString &text) const;

private:
    QString m_error;
    QHash<QString, QString> m_cells;
    QHash<QString, int> m_cellStyles;
    QHash<int, double> m_rowHeights;
    QStringList m_merges;
    QList<int> m_styleNumberFormats;
    QHash<int, QString> m_numberFormats;
};
