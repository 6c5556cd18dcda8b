#include "ui/production/ProductionSheetPrinter.h"

#include "platform/ManagedFileService.h"
#include "production/ProductionSheetContent.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace {

// The sheet's margin around its text, in points.
constexpr double kMargin = 18.0;
// The sheet is printed up to 15 % smaller to save a last page that would hold a
// few lines alone (a shelf-life line and the footer); a sheet longer than that
// keeps its size and its pages. 3 % a step: a few layouts of a small document.
constexpr double kSmallestFit = 0.85;
constexpr double kFitStep = 0.03;
// A closing note up to half a page tall moves whole to the next page; a longer
// one would leave too much of its page empty, and is cut as any paragraph.
constexpr double kShortNoteShare = 0.5;

/** One line of the laid-out sheet: its text, its page, and the section anchor its block starts with. */
struct LaidLine
{
    QString text;
    int page = 0;
    /** In points of the layout. */
    double height = 0.0;
    /** The first line of a block that carries a section anchor: the anchor; else empty. */
    QString anchor;
    /** The last document position of the table the line is in; -1 outside a table. */
    int tableEnd = -1;
    /** The document position of the line's block. */
    int position = 0;
};

/** The section anchor (`titleAnchor`, `noteAnchor`) the text of `block` carries, or empty. */
QString blockAnchor(const QTextBlock &block)
{
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        for (const QString &name : it.fragment().charFormat().anchorNames()) {
            if (ProductionSheetBuilder::anchorSection(name))
                return name;
        }
    }
    return {};
}

/** Every line of `document` in reading order, with the page the layout put it on. */
QList<LaidLine> laidLines(const QTextDocument &document)
{
    QList<LaidLine> lines;
    const double pageHeight = document.pageSize().height();
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *text = block.layout();
        if (!text)
            continue;
        const double top = layout->blockBoundingRect(block).top();
        const QString anchor = blockAnchor(block);
        const QTextTable *table = QTextCursor(block).currentTable();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            LaidLine laid;
            laid.text = block.text().mid(line.textStart(), line.textLength()).trimmed();
            if (laid.text.isEmpty())
                continue;
            // A line the layout could not fit on a page starts the next one whole.
            laid.page = pageHeight > 0.0 ? int((top + line.y()) / pageHeight) : 0;
            laid.height = line.height();
            laid.anchor = i == 0 ? anchor : QString();
            laid.tableEnd = table ? table->lastPosition() : -1;
            laid.position = block.position();
            lines << laid;
        }
    }
    return lines;
}

/**
 * The first place where the layout ends a page on a section's title, or cuts a short closing
 * note in two, added to `breaks`; false when there is none left to mend.
 */
bool addNextBreak(const QList<LaidLine> &lines, double pageHeight, ProductionSheetPageBreaks &breaks)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LaidLine &line = lines.at(i);
        if (line.anchor.isEmpty())
            continue;
        const ProductionSheetSection section = *ProductionSheetBuilder::anchorSection(line.anchor);
        if (line.anchor == ProductionSheetBuilder::titleAnchor(section)) {
            if (i + 1 < lines.size() && lines.at(i + 1).page != line.page
                && !breaks.sectionsOnNewPage.contains(section)) {
                breaks.sectionsOnNewPage << section;
                return true;
            }
            continue;
        }
        // The notes close their table: they run to its end.
        qsizetype last = i;
        double height = 0.0;
        for (qsizetype j = i; j < lines.size() && lines.at(j).position <= line.tableEnd; ++j) {
            last = j;
            height += lines.at(j).height;
        }
        if (lines.at(last).page != line.page && height <= pageHeight * kShortNoteShare
            && !breaks.notesOnNewPage.contains(section)) {
            breaks.notesOnNewPage << section;
            return true;
        }
    }
    return false;
}

/**
 * Lays the sheet out on pages of `size`: then again with a page break before each title that
 * ended a page and each short note the page cut, until none is left. Each break moves what
 * follows down, so a later title can come to the foot of a page only then.
 */
void layOutOnPages(QTextDocument &document, const ProductionSheetContent &content, const QSizeF &size)
{
    ProductionSheetPageBreaks breaks;
    // At most a title and a note break for each section.
    const int rounds = 2 * (int(ProductionSheetSection::Notes) + 1) + 1;
    for (int round = 0; round < rounds; ++round) {
        document.setHtml(ProductionSheetBuilder::buildHtml(content, breaks));
        document.setPageSize(size);
        if (!addNextBreak(laidLines(document), size.height(), breaks))
            return;
    }
}

/** The sheet laid out on the usable part of a page, with the footer strip at its foot. */
struct SheetLayout
{
    SheetLayout(const QRectF &pageRect, const ProductionSheetContent &content);

    QRectF page;
    QTextDocument footer;
    QSizeF body;
    QTextDocument document;
    /** Laid out on a page larger by 1/fit and drawn smaller by fit, the sheet keeps its place on paper. */
    double fit = 1.0;
};

SheetLayout::SheetLayout(const QRectF &pageRect, const ProductionSheetContent &content)
    : page(ProductionSheetBuilder::usablePageRect(pageRect))
{
    // The footer sits in a strip of its own at the foot of every page: as the
    // document's last paragraph it could fall alone onto a page of its own.
    footer.setDocumentMargin(kMargin);
    footer.setDefaultStyleSheet(QStringLiteral("body{font-family:Arial,sans-serif;font-size:8.8pt;color:#333;}"));
    footer.setHtml(QStringLiteral("<body>") + ProductionSheetBuilder::footerText().toHtmlEscaped()
                   + QStringLiteral("</body>"));
    footer.setTextWidth(page.width());
    const double footerHeight = footer.size().height();
    // At least half the page stays for the sheet, whatever the footer's font makes of a narrow page.
    body = QSizeF(page.width(), std::max(page.height() - footerHeight, page.height() / 2.0));

    document.setDocumentMargin(kMargin);
    layOutOnPages(document, content, body);
    const int fullSizePages = document.pageCount();
    if (fullSizePages > 1) {
        for (double tried = 1.0 - kFitStep; tried >= kSmallestFit - 1e-9; tried -= kFitStep) {
            layOutOnPages(document, content, body / tried);
            if (document.pageCount() < fullSizePages) {
                fit = tried;
                break;
            }
        }
        if (fit == 1.0)
            layOutOnPages(document, content, body);
    }
}

} // namespace

namespace ProductionSheetBuilder {

void print(QPrinter &printer, const ProductionSheetContent &content)
{
    SheetLayout sheet(printer.pageRect(QPrinter::Point), content);
    QTextDocument &document = sheet.document;
    const QSizeF laid = document.pageSize();

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // The layout is in points; the printer paints in its own device pixels.
    const QRectF device = printer.pageRect(QPrinter::DevicePixel);
    const double scale = std::min(device.width() / sheet.page.width(), device.height() / sheet.page.height());
    const int pages = std::max(1, document.pageCount());
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            printer.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.save();
        painter.scale(sheet.fit, sheet.fit);
        const QRectF shown(0.0, index * laid.height(), laid.width(), laid.height());
        painter.translate(0.0, -shown.top());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.translate(0.0, sheet.body.height());
        sheet.footer.drawContents(&painter);
        painter.restore();
    }
    painter.end();
}

QList<QStringList> pageLines(const QPrinter &printer, const ProductionSheetContent &content)
{
    const SheetLayout sheet(printer.pageRect(QPrinter::Point), content);
    QList<QStringList> pages(std::max(1, sheet.document.pageCount()));
    for (const LaidLine &line : laidLines(sheet.document))
        pages[std::clamp(line.page, 0, int(pages.size()) - 1)] << line.text;
    return pages;
}

OperationStatus writePdf(const QString &path, const ProductionSheetContent &content)
{
    const QString tempPath = path + QStringLiteral(".tmp.pdf");
    QFile::remove(tempPath);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(tempPath);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setFullPage(false);
        print(printer, content);
    }
    const QFileInfo written(tempPath);
    if (!written.exists() || written.size() == 0) {
        QFile::remove(tempPath);
        return OperationStatus::failure(QStringLiteral("pdf_not_written"),
                                        QCoreApplication::translate("ProductionSheetPrinter",
                                                                    "Could not create PDF production sheet."));
    }
    return ManagedFileService::commitTempFile(path, tempPath);
}

} // namespace ProductionSheetBuilder
