#pragma once

#include <QString>

namespace TestSupport {

/**
 * The text of the PDF at `path` as pdftotext (the program at `pdftotext`) reads it, laid out
 * as on the page or (`layout` false) in reading order, where a cell's wrapped lines stay
 * together; empty when it cannot be read.
 */
QString pdfText(const QString &pdftotext, const QString &path, bool layout = true);

} // namespace TestSupport
