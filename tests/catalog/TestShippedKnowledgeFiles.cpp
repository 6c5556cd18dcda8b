/*
 * Cross-checks the category registry, taxonomy rules, classified catalog, intelligence data and
 * English names, so that an id used in one is known to the others. Some files come from the
 * build's data folder, chosen by the override in initTestCase, and others from the Qt resources.
 * Slots run in declaration order and build on each other: categoryRegistryIsValid loads the shared
 * registry that the taxonomy slot queries, and classifiedCatalogCounts fills m_catalog for
 * everyRowHasIntelligenceAndName. Keep that order when adding or moving slots.
 */
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/CatalogConstruction.h"
#include "catalog/IngredientIntelligenceDb.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/InstallDataPath.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "support/FixturePaths.h"


#include <QFile>
#include <QtTest>

/** Loads the knowledge files shipped in data/ through the product's own loaders. */
class TestShippedKnowledgeFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void categoryRegistryIsValid();
    void taxonomyRulesPointAtKnownCategories();
    void classifiedCatalogCounts();
    void everyRowHasIntelligenceAndName();
    void constructionCatalogRecognisesEveryRowExactly();

private:
    IngredientCatalog m_catalog;
};

void TestShippedKnowledgeFiles::initTestCase()
{
    // Must come before any installDataFilePath call, or the paths would point to another data
    // folder.
    setInstallDataDirOverride(TestPaths::buildDataDir());
}

void TestShippedKnowledgeFiles::categoryRegistryIsValid()
{
    const QString path = installDataFilePath(QStringLiteral("category_registry_v1.json"));
    QFile f(path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    CategoryRegistryData data;
    QStringList errors;
    QVERIFY2(QvnCategoryRegistry::parseJson(f.readAll(), data, errors), qPrintable(errors.join('\n')));
    QVERIFY(QvnCategoryRegistry::instance().ensureLoaded());
    // A successful load is not enough, since the built-in registry can stand in for a missing
    // file.
    QVERIFY(QvnCategoryRegistry::instance().isLoadedExternal());

    // The built-in registry's storage keys and aliases must keep resolving the same way.
    const CategoryRegistryData builtIn = QvnCategoryRegistry::buildEmbeddedFallback();
    // The check runs one way: the shipped file may add categories and aliases, but it may not drop
    // or redirect one that the built-in registry knows.
    for (const PrimaryCategoryDef &d : builtIn.primaryCategories) {
        QCOMPARE(QvnCategoryRegistry::instance().resolveCategory(d.storageKey).id, d.id);
        for (const QString &alias : d.aliases)
            QCOMPARE(QvnCategoryRegistry::instance().resolveCategory(alias).id, d.id);
    }
    for (const TagDef &t : builtIn.tags)
        QVERIFY2(!QvnCategoryRegistry::instance().tagById(t.id).id.isEmpty(), qPrintable(t.id));
    for (const SecondaryCategoryDef &s : builtIn.secondaryCategories)
        QCOMPARE(QvnCategoryRegistry::instance().secondaryCategoryById(s.id).parentId, s.parentId);
}

void TestShippedKnowledgeFiles::taxonomyRulesPointAtKnownCategories()
{
    const QString path = installDataFilePath(QStringLiteral("ingredient_taxonomy_rules.json"));
    auto &classifier = IngredientTaxonomyClassifier::instance();
    // The classifier is a shared instance, so it is reset to make it read the rules from the
    // overridden folder.
    classifier.resetForTests();
    QVERIFY2(classifier.ensureLoaded(), qPrintable(path));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonArray rules = QJsonDocument::fromJson(f.readAll()).object().value("secondaryRules").toArray();
    // Qt returns an empty array for malformed JSON or a missing key, and the loop would then pass
    // without checking a rule.
    QVERIFY(!rules.isEmpty());
    auto &registry = QvnCategoryRegistry::instance();
    for (const QJsonValue &v : rules) {
        const QJsonObject rule = v.toObject();
        const QString secondary = rule.value("secondaryCategoryId").toString();
        const SecondaryCategoryDef def = registry.secondaryCategoryById(secondary);
        QVERIFY2(!def.id.isEmpty(), qPrintable(secondary));
        const QString required = rule.value("requiredPrimaryCategoryId").toString();
        // A rule may leave the primary category open, but one that names it must name the parent
        // of its secondary category.
        if (!required.isEmpty())
            QCOMPARE(def.parentId, required);
        QVERIFY2(!registry.effectiveSecondaryId(secondary).isEmpty(), qPrintable(secondary));
    }
}

// The totals are exact, so a catalog change has to update them together with
// tools/catalog_ids.txt. Dry and liquid add up to 361 + 157 = 518, which means that no row has a
// unit other than g or ml.
void TestShippedKnowledgeFiles::classifiedCatalogCounts()
{
    ClassifiedCatalogParseLog log;
    QVERIFY(importClassifiedCatalogCsv(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), &m_catalog, &log));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.errors.join('\n')));
    QCOMPARE(m_catalog.size(), 518);

    QFile ids(TestPaths::sourceFile(QStringLiteral("tools/catalog_ids.txt")));
    QVERIFY(ids.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expectedIds = QString::fromUtf8(ids.readAll()).split('\n', Qt::SkipEmptyParts);
    // Both lists are known to hold 518 entries before the loop reads them by one index, which also
    // checks their order.
    QCOMPARE(expectedIds.size(), 518);
    int dry = 0;
    int liquid = 0;
    int withAmino = 0;
    QSet<QString> categories;
    for (int i = 0; i < m_catalog.size(); ++i) {
        const Ingredient &ing = m_catalog.at(i);
        QCOMPARE(ing.id, expectedIds.at(i).trimmed());
        if (ing.unit == QLatin1String("g"))
            ++dry;
        else if (ing.unit == QLatin1String("ml"))
            ++liquid;
        if (ing.aminoProfileSource.size() > 0 && ing.aminoValue(AminoAcid::Lysine) >= 0.0)
            ++withAmino;
        categories.insert(ing.category);
        QVERIFY2(!ing.categoryUnresolved, qPrintable(ing.id + " " + ing.category));
    }
    QCOMPARE(dry, 361);
    QCOMPARE(liquid, 157);
    QCOMPARE(withAmino, 124);
    QCOMPARE(categories.size(), 13);
}

void TestShippedKnowledgeFiles::everyRowHasIntelligenceAndName()
{
    // Fails if classifiedCatalogCounts has not filled the catalog; the loop over an empty one
    // would prove nothing.
    QVERIFY(!m_catalog.isEmpty());
    IngredientIntelligenceDb db;
    QVERIFY(db.loadFile(installDataFilePath(QStringLiteral("ingredient_intelligence.json"))));
    IngredientTranslationTable english;
    QVERIFY(IngredientNameLocalizer::loadTranslationFile(english, QStringLiteral(":/data/translations_en.json")));
    for (const Ingredient &ing : std::as_const(m_catalog)) {
        // The two sources use different key functions: canonicalIngredientKey for the intelligence
        // data and normalizeKey for the translations.
        QVERIFY2(db.contains(canonicalIngredientKey(ing.id)), qPrintable(ing.id));
        QVERIFY2(!english.value(IngredientNameLocalizer::normalizeKey(ing.id)).name.isEmpty(), qPrintable(ing.id));
    }
}

void TestShippedKnowledgeFiles::constructionCatalogRecognisesEveryRowExactly()
{
    IngredientRecognizer::resetForTests(QStringLiteral(":/data/translations_%1.json"));
    IngredientCatalog built;
    const OperationStatus status =
        loadConstructionCatalog(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"),
                                installDataFilePath(QStringLiteral("ingredient_intelligence.json")), &built);
    QVERIFY2(status, qPrintable(status.message));
    QCOMPARE(built.size(), 518);
    // Each built-in row must be recognised by an exact match; a looser method fails here even if
    // it finds the right ingredient.
    for (const Ingredient &ing : std::as_const(built))
        QVERIFY2(ing.matchMethod == QLatin1String("Exact Database"), qPrintable(ing.id + " " + ing.matchMethod));
}

QTEST_GUILESS_MAIN(TestShippedKnowledgeFiles)
#include "TestShippedKnowledgeFiles.moc"
