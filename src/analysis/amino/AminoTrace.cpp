/*
 * Formats the diagnostic lines of the amino models and sends them to the analysis log; a model
 * tests a switch first, then builds its items with the number helpers.
 */
#include "analysis/amino/AminoTrace.h"

#include "analysis/AnalysisLog.h"

namespace AminoTrace {

bool dataSwitchOn()
{
    return lcAnalysisAminoData().isDebugEnabled();
}

bool limitSwitchOn()
{
    return lcAnalysisAminoLimit().isDebugEnabled();
}

void write(const QStringList &items)
{
    // A "key=" item takes the next item as its value, without a blank between.
    QString line;
    bool afterKey = false;
    for (const QString &item : items) {
        if (!line.isEmpty() && !afterKey)
            line += QLatin1Char(' ');
        line += item;
        // {"id=", "x", "type="} gives "id=x type=": only the item after a key loses its blank.
        afterKey = item.endsWith(QLatin1Char('='));
    }
    qCInfo(lcAnalysis).noquote() << line;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString plain(double value)
{
    return QString::number(value, 'g', 12);
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace AminoTrace
