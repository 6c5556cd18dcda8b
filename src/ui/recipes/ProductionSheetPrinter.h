#pragma once

class QPrinter;
struct ProductionSheetContent;

/**
 * Lays the sheet's HTML out on `printer`, which the caller has set up (output,
 * page size, orientation). A printer without a usable page gets an A4 layout.
 */
void printProductionSheet(QPrinter &printer, const ProductionSheetContent &content);
