#include "KnowledgeBlockLog.h"

#include "catalog/CatalogLog.h"
#include "platform/DiagnosticSwitch.h"

namespace KnowledgeBlockLog {

bool liquidCompositionEnabled()
{
    return isDiagnosticSwitchSet("QVN_DEBUG_LIQUID_COMPOSITION");
}

bool preservationEnabled()
{
    return isDiagnosticSwitchSet("QVN_DEBUG_PRESERVATION");
}

bool nutritionHandlingEnabled()
{
    return isDiagnosticSwitchSet("QVN_DEBUG_NUTRITION_HANDLING");
}

} // namespace KnowledgeBlockLog

void logLiquidCompositionIgnored(const QString &id, const QString &key)
{
    if (KnowledgeBlockLog::liquidCompositionEnabled())
        qCInfo(lcCatalog).noquote()
            << QStringLiteral("[LIQUID_COMPOSITION_LOAD] ignored invalid field=%1 id=%2").arg(key, id);
}

void logPreservationIgnored(const QString &id, const QString &key)
{
    if (KnowledgeBlockLog::preservationEnabled())
        qCInfo(lcCatalog).noquote()
            << QStringLiteral("[PRESERVATION_LOAD] ignored invalid field=%1 id=%2").arg(key, id);
}

void logNutritionHandlingIgnored(const QString &id, const QString &key)
{
    if (KnowledgeBlockLog::nutritionHandlingEnabled())
        qCInfo(lcCatalog).noquote()
            << QStringLiteral("[NUTRITION_HANDLING_LOAD] ignored invalid field=%1 id=%2").arg(key, id);
}
