/*
 * Writes one line per rejected knowledge-block field, with the debug level of a block's own
 * category acting as the switch while the line itself goes to the general catalog category at info
 * level, so both must be enabled for it to appear.
 */
#include "KnowledgeBlockLog.h"

#include "catalog/CatalogLog.h"

namespace KnowledgeBlockLog {

bool liquidCompositionEnabled()
{
    return lcCatalogLiquid().isDebugEnabled();
}

bool preservationEnabled()
{
    return lcCatalogPreservation().isDebugEnabled();
}

bool nutritionHandlingEnabled()
{
    return lcCatalogNutrition().isDebugEnabled();
}

} // namespace KnowledgeBlockLog

void logLiquidCompositionIgnored(const QString &id, const QString &key)
{
    // Filling both placeholders in one `arg` call keeps a "%2" inside the key from being replaced
    // by the id.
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
