/*
 * Extracts a PDF's text by running an external converter and capturing its standard output.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QStringList>

namespace TestSupport {

QString pdfText(const QString &pdftotext, const QString &path, bool layout)
{
    QProcess reader;
    // The final "-" sends the text to standard output instead of a file.
    reader.start(pdftotext, layout ? QStringList{QStringLiteral("-layout"), path, QStringLiteral("-")}
                                   : QStringList{path, QStringLiteral("-")});
    if (!reader.waitForFinished(20000))
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace TestSupport
