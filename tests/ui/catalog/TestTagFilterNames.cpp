// The tag filter and the tag names of the catalog speak the interface language:
// every tag of the shipped registry and every heading it is grouped under has
// a translation, and the registry shows that translation; an ingredient's tags
// are listed under those names.
#include "catalog/IngredientDetailTexts.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"
#include "ui/catalog/CategoryFilterCombos.h"

#include "support/FixturePaths.h"
#include "support/ShippedTranslation.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

    void ingredientTagsListedInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("shown");
        QTest::addRow("de") << "de" << "milk, casein, protein, binder, high_protein"
                            << "Milch, Kasein, Protein, Bindemittel, Proteinreich";
        QTest::addRow("pl") << "pl" << "fish|color, colour, glm" << "Ryba, Kolor, Małż zielonowargowy";
        QTest::addRow("fr") << "fr" << "cork_granules, pop_up, my own word" << "Liège, Pop-up, my own word";
    }

    // The Overview's Tags row names each stored tag word by its registry tag in the interface
    // language, synonyms once; and no tag word the shipped intelligence file uses is left in English.
    void ingredientTagsListedInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, tags);
        QFETCH(QString, shown);
        const TestSupport::ScopedShippedTranslation translator(language);
        QVERIFY(translator.isLoaded());
        Ingredient ingredient;
        ingredient.intelligenceTags = tags;
        QCOMPARE(IngredientDetailTexts::tagsRowText(ingredient), shown);

        QFile file(TestPaths::buildDataFile(QStringLiteral("ingredient_intelligence.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject records = QJsonDocument::fromJson(file.readAll()).object();
        QSet<QString> words;
        for (const QJsonValue &record : records)
            for (const QJsonValue &tag : record.toObject().value(QStringLiteral("tags")).toArray())
                words.insert(tag.toString());
        QVERIFY(words.size() >= 100);
        QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
        QStringList english;
        for (const QString &word : std::as_const(words)) {
            const TagDef tag = registry.tagById(registry.resolveTag(word).id);
            const QString name = IngredientDetailTexts::formatTagList(word);
            if (tag.id.isEmpty()
                || translator.translate("QvnCategoryRegistry", tag.displayKey.toUtf8().constData()) != name)
                english << word + QStringLiteral(" → ") + name;
        }
        english.sort();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestTagFilterNames)
#include "TestTagFilterNames.moc"
