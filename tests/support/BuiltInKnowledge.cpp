#include "support/BuiltInKnowledge.h"

#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "support/FixturePaths.h"

namespace TestSupport {

QString loadBuiltInCatalogAndKnowledge(QList<Ingredient> *catalog)
{
    const QString intelligence = TestPaths::buildDataFile(QStringLiteral("ingredient_intelligence.json"));
    const OperationStatus built =
        loadConstructionCatalog(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), intelligence, catalog);
    if (!built.ok)
        return built.message;
    const SharedAnalysisDataSnapshot::LoadResult knowledge = SharedAnalysisDataSnapshot::loadFromFile(intelligence);
    if (!SharedAnalysisDataSnapshot::publish(knowledge.snapshot))
        return knowledge.status.message.isEmpty() ? QStringLiteral("the intelligence snapshot was not published")
                                                  : knowledge.status.message;
    return QString();
}

} // namespace TestSupport
