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
    qCInfo(lcAnalysis).noquote() << items.join(QLatin1Char(' '));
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
