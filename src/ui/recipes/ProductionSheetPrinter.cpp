#include "ui/recipes/ProductionSheetPrinter.h"

#include "production/ProductionSheetContent.h"

#include <QPrinter>
#include <QTextDocument>

void printProductionSheet(QPrinter &printer, const ProductionSheetContent &content)
{
    QRectF page = printer.pageRect(QPrinter::Point);
    if (!page.isValid() || page.width() < 100.0 || page.height() < 100.0)
        page = QRectF(0.0, 0.0, 595.0, 842.0);
    QTextDocument document;
    document.setDocumentMargin(18.0);
    document.setHtml(ProductionSheetBuilder::buildHtml(content));
    document.setPageSize(page.size());
    document.print(&printer);
}
