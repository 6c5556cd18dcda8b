#pragma once

#include "platform/OperationStatus.h"

#include <QList>
#include <QStringList>

class QPrinter;
class QString;
struct ProductionSheetContent;

namespace ProductionSheetBuilder {

/**
 * Lays the sheet's HTML out on `printer`, which the caller has set up (output,
 * page size, orientation); the document breaks itself into pages, each with
 * the footer at its foot. A printer without a usable page gets an A4 layout
 * (`usablePageRect`) scaled onto it. No page ends on a section's title, and a
 * section's short closing note is not cut by a page: it starts the next page
 * whole, under the section's title again.
 */
void print(QPrinter &printer, const ProductionSheetContent &content);

/** The text of every line `print` puts on the pages of `printer`, page by page; the footer is not among them. */
QList<QStringList> pageLines(const QPrinter &printer, const ProductionSheetContent &content);

/**
 * Prints the sheet as an A4 portrait PDF to `path`: into a temporary file
 * beside it, moved into place once written, so a file already there stays as
 * it was on failure. Fails with "pdf_not_written" when the printer wrote
 * nothing, or with the move's own status.
 */
OperationStatus writePdf(const QString &path, const ProductionSheetContent &content);

} // namespace ProductionSheetBuilder
