#pragma once

#include "platform/OperationStatus.h"

#include <QString>

#include <memory>

/** How a written cell looks. Colours are 0xRRGGBB; -1 keeps the default. */
struct XlsxFormat
{
    enum class HorizontalAlign { Default, Left, Center, Right };
    enum class VerticalAlign { Default, Top, Center, Bottom };

    bool bold = false;
    bool italic = false;
    /** Points; 0 keeps the default size. */
    double fontSize = 0.0;
    int fontColor = -1;
    /** A solid fill. */
    int fillColor = -1;
    HorizontalAlign horizontalAlign = HorizontalAlign::Default;
    VerticalAlign verticalAlign = VerticalAlign::Default;
    /** A thin border on all four sides. */
    bool thinBorder = false;
    bool wrapText = false;
    /** An Excel number format code ("#,##0.00"); empty keeps "General". */
    QString numberFormat;
};

/**
 * Builds one Excel workbook in memory over libxlsxwriter and saves it once.
 * Rows and columns are numbered from 1. Every text goes in as a string cell:
 * never as a formula, a link or with a leading apostrophe, so a supplier
 * called "=HYPERLINK(…)" stays that text in the spreadsheet and reads back
 * unchanged. Texts longer than a cell can hold are cut to the cell limit.
 * `save` writes "<path>.tmp" and moves it over the destination only when the
 * workbook is complete.
 */
class XlsxWriter
{
public:
    /** Handle of a format added with `addFormat`; `kNoFormat` writes plain cells. */
    using FormatId = int;
    static constexpr FormatId kNoFormat = -1;
    /** Most characters of one cell. */
    static constexpr qsizetype kMaxCellChars = 32767;

    explicit XlsxWriter(const QString &destinationPath);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    /** Adds a worksheet and makes it the one the following writes go to; names are cut to 31 characters. */
    void addSheet(const QString &name);
    FormatId addFormat(const XlsxFormat &format);

    void writeText(int row, int column, const QString &text, FormatId format = kNoFormat);
    void writeNumber(int row, int column, double value, FormatId format = kNoFormat);
    /** Merges the range and writes `text` into it with `format`. */
    void mergeText(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString &text,
                   FormatId format = kNoFormat);
    void setColumnWidth(int firstColumn, int lastColumn, double width, FormatId format = kNoFormat);
    void setRowHeight(int row, double height, FormatId format = kNoFormat);

    /**
     * Saves the workbook. Fails with "workbook_create_failed" when no workbook
     * could be started or a cell was refused, "workbook_save_failed" (no
     * ".tmp" left behind) when the library could not save it, or the commit's
     * failure; the destination then keeps its previous content. The writer
     * cannot be used after this call.
     */
    [[nodiscard]] OperationStatus save();

    QString destinationPath() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
