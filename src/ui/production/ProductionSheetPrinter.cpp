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
#include <QTextDocument>

#include <algorithm>

namespace {

// The sheet's margin around its text, in points.
constexpr double kMargin = 18.0;
// The sheet is printed up to 15 % smaller to save a last page that would hold a
// few lines alone (a shelf-life line and the footer); a sheet longer than that
// keeps its size and its pages. 3 % a step: a few layouts of a small document.
constexpr double kSmallestFit = 0.85;
constexpr double kFitStep = 0.03;

} // namespace

namespace ProductionSheetBuilder {

void print(QPrinter &printer, const ProductionSheetContent &content)
{
    const QRectF page = usablePageRect(printer.pageRect(QPrinter::Point));
    // The footer sits in a strip of its own at the foot of every page: as the
    // document's last paragraph it could fall alone onto a page of its own.
    QTextDocument footer;
    footer.setDocumentMargin(kMargin);
    footer.setDefaultStyleSheet(QStringLiteral("body{font-family:Arial,sans-serif;font-size:8.8pt;color:#333;}"));
    footer.setHtml(QStringLiteral("<body>") + footerText().toHtmlEscaped() + QStringLiteral("</body>"));
    footer.setTextWidth(page.width());
    const double footerHeight = footer.size().height();
    // At least half the page stays for the sheet, whatever the footer's font makes of a narrow page.
    const QSizeF body(page.width(), std::max(page.height() - footerHeight, page.height() / 2.0));

    QTextDocument document;
    document.setDocumentMargin(kMargin);
    document.setHtml(buildHtml(content));
    document.setPageSize(body);
    // Laid out on a page larger by 1/fit and drawn smaller by fit, the sheet keeps its place on paper.
    double fit = 1.0;
    const int fullSizePages = document.pageCount();
    if (fullSizePages > 1) {
        for (double tried = 1.0 - kFitStep; tried >= kSmallestFit - 1e-9; tried -= kFitStep) {
            document.setPageSize(body / tried);
            if (document.pageCount() < fullSizePages) {
                fit = tried;
                break;
            }
        }
        if (fit == 1.0)
            document.setPageSize(body);
    }
    const QSizeF laid = document.pageSize();

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // The layout is in points; the printer paints in its own device pixels.
    const QRectF device = printer.pageRect(QPrinter::DevicePixel);
    const double scale = std::min(device.width() / page.width(), device.height() / page.height());
    const int pages = std::max(1, document.pageCount());
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            printer.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.save();
        painter.scale(fit, fit);
        const QRectF shown(0.0, index * laid.height(), laid.width(), laid.height());
        painter.translate(0.0, -shown.top());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.translate(0.0, body.height());
        footer.drawContents(&painter);
        painter.restore();
    }
    painter.end();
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
