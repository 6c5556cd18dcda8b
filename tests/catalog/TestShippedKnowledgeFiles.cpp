#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/InstallDataPath.h"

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
};

void TestShippedKnowledgeFiles::initTestCase()
{
    setInstallDataDirOverride(QStringLiteral(QVN_BUILD_DATA_DIR));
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
    QVERIFY(QvnCategoryRegistry::instance().isLoadedExternal());

    // The built-in registry's storage keys and aliases must keep resolving the same way.
    const CategoryRegistryData builtIn = QvnCategoryRegistry::buildEmbeddedFallback();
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
    classifier.resetForTests();
    QVERIFY2(classifier.ensureLoaded(), qPrintable(path));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonArray rules = QJsonDocument::fromJson(f.readAll()).object().value("secondaryRules").toArray();
    QVERIFY(!rules.isEmpty());
    auto &registry = QvnCategoryRegistry::instance();
    for (const QJsonValue &v : rules) {
        const QJsonObject rule = v.toObject();
        const QString secondary = rule.value("secondaryCategoryId").toString();
        const SecondaryCategoryDef def = registry.secondaryCategoryById(secondary);
        QVERIFY2(!def.id.isEmpty(), qPrintable(secondary));
        const QString required = rule.value("requiredPrimaryCategoryId").toString();
        if (!required.isEmpty())
            QCOMPARE(def.parentId, required);
        QVERIFY2(!registry.effectiveSecondaryId(secondary).isEmpty(), qPrintable(secondary));
    }
}

QTEST_GUILESS_MAIN(TestShippedKnowledgeFiles)
#include "TestShippedKnowledgeFiles.moc"
