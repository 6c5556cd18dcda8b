#pragma once

class QPrinter;
struct ProductionSheetContent;

namespace ProductionSheetBuilder {

/**
 * Lays the sheet's HTML out on `printer`, which the caller has set up (output,
 * page size, orientation); the document breaks itself into pages, each with
 * the footer at its foot. A printer without a usable page gets an A4 layout
 * (`usablePageRect`) scaled onto it.
 */
void print(QPrinter &printer, const ProductionSheetContent &content);

} // namespace ProductionSheetBuilder
