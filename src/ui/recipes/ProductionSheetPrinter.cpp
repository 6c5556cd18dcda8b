/*
 * Prints a production sheet by loading its HTML into a text document, sized to the usable page in
 * points, and sending that to the caller's printer.
 */
#include "ui/recipes/ProductionSheetPrinter.h"

#include "production/ProductionSheetContent.h"

#include <QPrinter>
#include <QTextDocument>

namespace ProductionSheetBuilder {

void print(QPrinter &printer, const ProductionSheetContent &content)
{
    const QRectF page = usablePageRect(printer.pageRect(QPrinter::Point));
    QTextDocument document;
    document.setDocumentMargin(18.0);
    document.setHtml(buildHtml(content));
    document.setPageSize(page.size());
    document.print(&printer);
}

} // namespace ProductionSheetBuilder
