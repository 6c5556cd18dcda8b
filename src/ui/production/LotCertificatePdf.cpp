/*
 * Draws the lines and texts that `lotCertificateElements` lays out for a lot certificate onto one
 * A4 PDF page, in the order it gives them.
 */
#include "ui/production/LotCertificatePdf.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

bool writeLotCertificatePdf(const QString &filePath, const LotCertificateContent &content)
{
    if (filePath.trimmed().isEmpty())
        return false;
    QPdfWriter writer(filePath);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Set before the painter starts, so that element positions and line ends are read as dots at
    // this resolution.
    writer.setResolution(LotCertificateDpi);
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    for (const LotCertificateElement &element : lotCertificateElements(content)) {
        if (element.kind == LotCertificateElement::Kind::Line) {
            painter.drawLine(element.position, element.lineEnd);
            continue;
        }
        QFont font(QStringLiteral("Arial"), element.pointSize);
        font.setBold(element.bold);
        painter.setFont(font);
        painter.drawText(element.position, element.text);
    }
    return painter.end();
}
