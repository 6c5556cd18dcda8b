#include "support/XlsxSheetReader.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>
#include <zip.h>

namespace {

QByteArray readEntry(zip_t *archive, const char *name, bool *found)
{
    *found = false;
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) != 0)
        return {};
    zip_file_t *file = zip_fopen(archive, name, 0);
    if (!file)
        return {};
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    *found = read == zip_int64_t(stat.size);
    return bytes;
}

} // namespace

bool XlsxSheetReader::open(const QString &path)
{
    int zipError = 0;
    zip_t *archive = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &zipError);
    if (!archive) {
        m_error = QStringLiteral("not a zip archive (%1)").arg(zipError);
        return false;
    }
    bool found = false;
    const QByteArray sheetXml = readEntry(archive, "xl/worksheets/sheet1.xml", &found);
    if (!found) {
        zip_close(archive);
        m_error = QStringLiteral("no first worksheet");
        return false;
    }
    bool stringsFound = false;
    const QByteArray stringsXml = readEntry(archive, "xl/sharedStrings.xml", &stringsFound);
    bool stylesFound = false;
    const QByteArray stylesXml = readEntry(archive, "xl/styles.xml", &stylesFound);
    zip_close(archive);

    QStringList shared;
    if (stringsFound) {
        QXmlStreamReader xml(stringsXml);
        QString current;
        bool inItem = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (inItem && xml.isStartElement() && xml.name() == QLatin1String("t")) {
                current += xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("si")) {
                shared << current;
                inItem = false;
            }
        }
    }

    if (stylesFound) {
        QXmlStreamReader xml(stylesXml);
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("numFmt")) {
                m_numberFormats.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                                       xml.attributes().value(QLatin1String("formatCode")).toString());
            } else if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = false;
            } else if (inCellXfs && xml.isStartElement() && xml.name() == QLatin1String("xf")) {
                m_styleNumberFormats << xml.attributes().value(QLatin1String("numFmtId")).toInt();
            }
        }
    }

    QXmlStreamReader xml(sheetXml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("row") && attributes.hasAttribute(QLatin1String("ht"))) {
            m_rowHeights.insert(attributes.value(QLatin1String("r")).toInt(),
                                attributes.value(QLatin1String("ht")).toDouble());
        } else if (xml.name() == QLatin1String("mergeCell")) {
            m_merges << attributes.value(QLatin1String("ref")).toString();
        } else if (xml.name() == QLatin1String("c")) {
            const QString reference = attributes.value(QLatin1String("r")).toString();
            const QString type = attributes.value(QLatin1String("t")).toString();
            if (attributes.hasAttribute(QLatin1String("s")))
                m_cellStyles.insert(reference, attributes.value(QLatin1String("s")).toInt());
            QString value;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("c")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("v"))
                    value = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == QLatin1String("t"))
                    value += xml.readElementText();
            }
            if (type == QLatin1String("s"))
                value = shared.value(value.toInt());
            m_cells.insert(reference, value);
        }
    }
    if (xml.hasError()) {
        m_error = xml.errorString();
        return false;
    }
    return true;
}

double XlsxSheetReader::number(const QString &reference) const
{
    bool ok = false;
    const double value = m_cells.value(reference).toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

QString XlsxSheetReader::numberFormat(const QString &reference) const
{
    const int style = m_cellStyles.value(reference, 0);
    const int id = m_styleNumberFormats.value(style, 0);
    return m_numberFormats.value(id, QStringLiteral("General"));
}

int XlsxSheetReader::rowOf(const QString &column, const QString &text) const
{
    int best = -1;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        static const QRegularExpression pattern(QStringLiteral("^([A-Z]+)(\\d+)$"));
        const auto match = pattern.match(it.key());
        if (!match.hasMatch() || match.captured(1) != column || it.value() != text)
            continue;
        const int row = match.captured(2).toInt();
        if (best < 0 || row < best)
            best = row;
    }
    return best;
}
