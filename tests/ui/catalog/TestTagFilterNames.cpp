// The tag filter and the tag names of the catalog speak the interface language:
// every tag of the shipped registry and every heading it is grouped under has
// a translation, and the registry shows that translation.
#include "catalog/QvnCategoryRegistry.h"
#include "ui/catalog/CategoryFilterCombos.h"

#include "support/FixturePaths.h"

#include <QTranslator>
#include <QtTest>

class TestTagFilterNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QvnCategoryRegistry::instance().ensureLoaded(
            TestPaths::buildDataFile(QStringLiteral("category_registry_v1.json"))));
        QVERIFY(!QvnCategoryRegistry::instance().isUsingFallback());
    }

    void everyTagAndHeadingIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "pl", "fr"})
            QTest::addRow("%s", language) << QString::fromLatin1(language);
    }

    void everyTagAndHeadingIsTranslated()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/qvn_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
        registry.setUsedTagIds({});
        const QList<TagDef> tags = registry.filterTags();
        QVERIFY(tags.size() >= 20);
        QStringList untranslated;
        for (const TagDef &tag : tags) {
            const QString expected = translator.translate("QvnCategoryRegistry", tag.displayKey.toUtf8().constData());
            if (expected.isEmpty() || registry.tagDisplayName(tag.id) != expected)
                untranslated << tag.displayKey + QStringLiteral(" → ") + registry.tagDisplayName(tag.id);
            // A heading without a translation comes back as its stored key, in capitals.
            const QString heading = tagGroupDisplayName(tag.facet);
            if (heading == tag.facet)
                untranslated << QStringLiteral("heading ") + tag.facet;
        }
        QCoreApplication::removeTranslator(&translator);
        untranslated.removeDuplicates();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestTagFilterNames)
#include "TestTagFilterNames.moc"
