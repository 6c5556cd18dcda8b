#include "analysis/amino/AminoTrace.h"

#include "analysis/AnalysisLog.h"
#include "platform/DiagnosticSwitch.h"

namespace AminoTrace {

bool dataSwitchOn()
{
    return isDiagnosticSwitchSet("QVN_DEBUG_AMINO_DATA");
}

bool limitSwitchOn()
{
    return isDiagnosticSwitchSet("QVN_DEBUG_AMINO_LIMIT");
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
