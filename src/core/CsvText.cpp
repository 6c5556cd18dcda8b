#include "CsvText.h"

#include <QLocale>

#include <cmath>

QString csvQuoteField(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    const bool needsQuotes = out.contains(QLatin1Char(',')) || out.contains(QLatin1Char('"'))
                             || out.contains(QLatin1Char('\n')) || out.contains(QLatin1Char('\r'));
    if (needsQuotes)
        return QLatin1Char('"') + out + QLatin1Char('"');
    return out;
}

QStringList splitCsvLine(const QString &line)
{
    QStringList fields;
    QString current;
    bool inQuotes = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                    current.append(QLatin1Char('"'));
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                current.append(c);
            }
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    fields.append(current);
    return fields;
}

QStringList splitCsvRows(const QString &text)
{
    QStringList rows;
    QString current;
    bool inQuotes = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            // A doubled quote toggles twice, so the state stays right without
            // looking ahead; the characters are kept for splitCsvLine.
            inQuotes = !inQuotes;
            current.append(c);
        } else if (!inQuotes && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            rows.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        rows.append(current);
    return rows;
}

double parseCsvNumber(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // "nan" and "inf" parse in the C locale but are no stock figure.
    return ok && std::isfinite(value) ? value : 0.0;
}

QString formatCsvNumber(double value)
{
    return QString::number(value, 'g', 16);
}
