#pragma once

#include "platform/OperationStatus.h"

class QPrinter;
class QString;
struct ProductionSheetContent;

namespace ProductionSheetBuilder {

/**
 * Lays the sheet's HTML out on `printer`, which the caller has set up (output,
 * page size, orientation); the document breaks itself into pages, each with
 * the footer at its foot. A printer without a usable page gets an A4 layout
 * (`usablePageRect`) scaled onto it.
 */
void print(QPrinter &printer, const ProductionSheetContent &content);

/**
 * Prints the sheet as an A4 portrait PDF to `path`: into a temporary file
 * beside it, moved into place once written, so a file already there stays as
 * it was on failure. Fails with "pdf_not_written" when the printer wrote
 * nothing, or with the move's own status.
 */
OperationStatus writePdf(const QString &path, const ProductionSheetContent &content);

} // namespace ProductionSheetBuilder
