/*
 * Builds an .xlsx workbook through libxlsxwriter in a ".tmp" file beside the destination and hands
 * it over only when saving succeeds. Sheets and formats hang off one open workbook, and cell
 * writes go to the sheet added last, so a sheet has to exist before anything is written. Writes
 * return nothing: the first library error is remembered and turns the later save into a failure.
 * Saving ends the workbook's life, after which further calls that add or write do nothing.
 */
#include "core/xlsx/XlsxWriter.h"

#include "platform/ManagedFileService.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <xlsxwriter.h>

namespace {

// Gives the code below a tr() whose translation context is "XlsxWriter", without needing a
// QObject.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(XlsxWriter)
};

// Callers count rows from 1, the library from 0: row 6 becomes 5. Zero and negative rows are
// raised to 1 first, so they land on the first row instead of wrapping to a huge unsigned value.
lxw_row_t rowOf(int row)
{
    return lxw_row_t(qMax(1, row) - 1);
}

lxw_col_t columnOf(int column)
{
    return lxw_col_t(qMax(1, column) - 1);
}

} // namespace

struct XlsxWriter::State
{
    QString destination;
    QString tempPath;
    QByteArray tempPathBytes;
    // Non-null only while the workbook is open; closing it also frees its sheets and formats, so
    // no pointer taken from it may be used afterwards.
    lxw_workbook *workbook = nullptr;
    lxw_worksheet *sheet = nullptr;
    // A FormatId is an index into this list, so entries must not be removed or reordered.
    QList<lxw_format *> formats;
    /** The library keeps pointers into these until the workbook is closed. */
    QList<QByteArray> keptNumberFormats;
    lxw_error firstError = LXW_NO_ERROR;

    // Keeps the first error only, since later ones may merely follow from it.
    void note(lxw_error error)
    {
        if (error != LXW_NO_ERROR && firstError == LXW_NO_ERROR)
            firstError = error;
    }
    // An id outside the list, such as one from a failed addFormat, gives null, which the library
    // takes as "no format".
    lxw_format *format(FormatId id) const { return id >= 0 && id < formats.size() ? formats.at(id) : nullptr; }
};

XlsxWriter::XlsxWriter(const QString &destinationPath) : m_state(std::make_unique<State>())
{
    m_state->destination = destinationPath;
    m_state->tempPath = destinationPath + QStringLiteral(".tmp");
    m_state->tempPathBytes = QFile::encodeName(m_state->tempPath);
    m_state->workbook = workbook_new(m_state->tempPathBytes.constData());
}

XlsxWriter::~XlsxWriter()
{
    // save() clears the pointer, so this runs only for a workbook that was abandoned. Closing is
    // still needed because it is what frees the library's memory.
    if (m_state && m_state->workbook) {
        // Never saved: closing writes the file, which is not wanted here.
        workbook_close(m_state->workbook);
        QFile::remove(m_state->tempPath);
    }
}

QString XlsxWriter::destinationPath() const
{
    return m_state->destination;
}

void XlsxWriter::addSheet(const QString &name)
{
    if (!m_state->workbook)
        return;
    // Excel allows at most 31 characters in a sheet name. For an empty name, null makes the
    // library pick a default such as "Sheet1".
    const QByteArray bytes = name.left(31).toUtf8();
    m_state->sheet = workbook_add_worksheet(m_state->workbook, bytes.isEmpty() ? nullptr : bytes.constData());
    // The library returns only a null pointer here, so an error code is recorded by hand to make
    // save() fail. Until another sheet is added, writes are dropped rather than landing on the
    // previous sheet.
    if (!m_state->sheet)
        m_state->note(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
}

XlsxWriter::FormatId XlsxWriter::addFormat(const XlsxFormat &spec)
{
    if (!m_state->workbook)
        return kNoFormat;
    lxw_format *format = workbook_add_format(m_state->workbook);
    if (!format)
        return kNoFormat;
    if (spec.bold)
        format_set_bold(format);
    if (spec.italic)
        format_set_italic(format);
    if (spec.fontSize > 0.0)
        format_set_font_size(format, spec.fontSize);
    if (spec.fontColor >= 0)
        format_set_font_color(format, lxw_color_t(spec.fontColor));
    if (spec.fillColor >= 0) {
        // With a solid pattern, the background colour is what fills the cell.
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, lxw_color_t(spec.fillColor));
    }
    switch (spec.horizontalAlign) {
    case XlsxFormat::HorizontalAlign::Left: format_set_align(format, LXW_ALIGN_LEFT); break;
    case XlsxFormat::HorizontalAlign::Center: format_set_align(format, LXW_ALIGN_CENTER); break;
    case XlsxFormat::HorizontalAlign::Right: format_set_align(format, LXW_ALIGN_RIGHT); break;
    case XlsxFormat::HorizontalAlign::Default: break;
    }
    // The library stores horizontal and vertical alignment separately, so this call leaves the one
    // set above intact.
    switch (spec.verticalAlign) {
    case XlsxFormat::VerticalAlign::Top: format_set_align(format, LXW_ALIGN_VERTICAL_TOP); break;
    case XlsxFormat::VerticalAlign::Center: format_set_align(format, LXW_ALIGN_VERTICAL_CENTER); break;
    case XlsxFormat::VerticalAlign::Bottom: format_set_align(format, LXW_ALIGN_VERTICAL_BOTTOM); break;
    case XlsxFormat::VerticalAlign::Default: break;
    }
    if (spec.thinBorder)
        format_set_border(format, LXW_BORDER_THIN);
    if (spec.wrapText)
        format_set_text_wrap(format);
    if (!spec.numberFormat.isEmpty()) {
        m_state->keptNumberFormats.append(spec.numberFormat.toUtf8());
        format_set_num_format(format, m_state->keptNumberFormats.constLast().constData());
    }
    m_state->formats.append(format);
    // The id is the position just appended: the first format gets 0, the second 1.
    return FormatId(m_state->formats.size() - 1);
}

void XlsxWriter::writeText(int row, int column, const QString &text, FormatId format)
{
    if (!m_state->sheet)
        return;
    // Longer text is cut, not reported as an error.
    const QByteArray bytes = text.left(kMaxCellChars).toUtf8();
    // worksheet_write_string stores a shared string: the text is never parsed
    // as a formula, a number or a link.
    m_state->note(worksheet_write_string(m_state->sheet, rowOf(row), columnOf(column), bytes.constData(),
                                         m_state->format(format)));
}

void XlsxWriter::writeNumber(int row, int column, double value, FormatId format)
{
    if (!m_state->sheet)
        return;
    m_state->note(worksheet_write_number(m_state->sheet, rowOf(row), columnOf(column), value, m_state->format(format)));
}

// The library refuses a range of a single cell, and that error would make save() fail; use
// writeText for one cell.
void XlsxWriter::mergeText(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString &text,
                           FormatId format)
{
    if (!m_state->sheet)
        return;
    const QByteArray bytes = text.left(kMaxCellChars).toUtf8();
    m_state->note(worksheet_merge_range(m_state->sheet, rowOf(firstRow), columnOf(firstColumn), rowOf(lastRow),
                                        columnOf(lastColumn), bytes.constData(), m_state->format(format)));
}

void XlsxWriter::setColumnWidth(int firstColumn, int lastColumn, double width, FormatId format)
{
    if (!m_state->sheet)
        return;
    m_state->note(worksheet_set_column(m_state->sheet, columnOf(firstColumn), columnOf(lastColumn), width,
                                       m_state->format(format)));
}

void XlsxWriter::setRowHeight(int row, double height, FormatId format)
{
    if (!m_state->sheet)
        return;
    m_state->note(worksheet_set_row(m_state->sheet, rowOf(row), height, m_state->format(format)));
}

OperationStatus XlsxWriter::save()
{
    lxw_workbook *workbook = m_state->workbook;
    // Cleared before any closing, so neither the destructor nor a second save() can close the
    // workbook twice. A second call therefore ends in the "workbook_create_failed" branch.
    m_state->workbook = nullptr;
    m_state->sheet = nullptr;
    const QString destination = m_state->destination;
    if (!workbook) {
        return OperationStatus::failure(
            QStringLiteral("workbook_create_failed"),
            Text::tr("Could not save Excel file %1: the workbook could not be created.").arg(destination));
    }
    if (m_state->firstError != LXW_NO_ERROR) {
        const QString cause = QString::fromUtf8(lxw_strerror(m_state->firstError));
        // Closing frees the workbook but also writes the file, so the temporary file is removed
        // after it, not before.
        workbook_close(workbook);
        QFile::remove(m_state->tempPath);
        return OperationStatus::failure(QStringLiteral("workbook_create_failed"),
                                        Text::tr("Could not save Excel file %1: %2").arg(destination, cause));
    }
    // The file is written out here, so disk errors such as an unwritable path first show up in
    // this result.
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR) {
        QFile::remove(m_state->tempPath);
        return OperationStatus::failure(
            QStringLiteral("workbook_save_failed"),
            Text::tr("Could not save Excel file %1: %2").arg(destination, QString::fromUtf8(lxw_strerror(result))));
    }
    // Reached only once the temporary file has been written without error; nothing above touches
    // the destination itself.
    return ManagedFileService::commitTempFile(destination, m_state->tempPath);
}
