#include "support/BuiltInKnowledge.h"

#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/QvnCategoryRegistry.h"
#include "support/FixturePaths.h"

namespace TestSupport {

QString loadBuiltInCatalogAndKnowledge(QList<Ingredient> *catalog)
{
    const QString intelligence = TestPaths::buildDataFile(QStringLiteral("ingredient_intelligence.json"));
    // The application reads the category registry and the reviewed taxonomy rules from the data folder beside
    // it; a test program runs elsewhere and would otherwise classify the rows with the built-in registry and no
    // rules, so its catalog would carry other secondary categories than the one the user sees.
    // A file that does not read is said, not passed over: the catalog would quietly be the other one again.
    const OperationStatus registry = QvnCategoryRegistry::instance().ensureLoaded(
        TestPaths::buildDataFile(QStringLiteral("category_registry_v1.json")));
    if (!registry.ok)
        return registry.message;
    const OperationStatus rules = IngredientTaxonomyClassifier::instance().ensureLoaded(
        TestPaths::buildDataFile(QStringLiteral("ingredient_taxonomy_rules.json")));
    if (!rules.ok)
        return rules.message;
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
