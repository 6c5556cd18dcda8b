/*
 * Defines the logging categories; the diagnostic line is gated by the intelligence category's
 * debug level but written as information under the general one.
 */
#include "ProductionLog.h"

Q_LOGGING_CATEGORY(lcProduction, "qvn.production", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProductionIntelligence, "qvn.production.intelligence", QtInfoMsg)

void productionIntelligenceDiag(const QString &event, const QString &detail)
{
    if (!lcProductionIntelligence().isDebugEnabled())
        return;
    qCInfo(lcProduction).noquote().nospace() << "[QVN_PRODUCTION_INTELLIGENCE_DIAG] " << event << ' ' << detail;
}
