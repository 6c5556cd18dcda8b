/*
 * Checks the translation files in the application's resources against the built-in catalog and
 * against the localizer's own lookups. initTestCase isolates the settings, tells the localizer
 * where the files are and reads the catalog ids once. The per-language slots then load a table
 * directly and compare it with those ids, or feed its names and aliases back through the
 * localizer. The remaining slots pin single names and aliases, including the switch that forces
 * English. init resets the localizer's shared state in between.
 */
#include "catalog/IngredientNameLocalizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace L = IngredientNameLocalizer;

// The ingredient names shipped in the resources, read through the localizer as the
// application reads them: every language covers the catalog, and the names and
// aliases lead back to their own ingredient.
class TestShippedIngredientNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void everyFileCoversTheCatalog_data();
    void everyFileCoversTheCatalog();
    void namesLeadBackToTheirIngredient_data();
    void namesLeadBackToTheirIngredient();
    void namesUnderLanguage_data();
    void namesUnderLanguage();
    void localAliasFindsItsIngredient_data();
    void localAliasFindsItsIngredient();

private:
    // HOME points into this folder for the whole run, so it has to live as long as the test
    // object.
    QTemporaryDir m_home;
    QStringList m_catalogIds;

    static void addLanguageRows();
};

namespace {

// A language missing from this list is not covered by the per-language slots, even if its file
// ships.
const QStringList kLanguages{"en", "de", "es", "fr", "hr", "it", "nl", "pl", "sl"};

QString resourceOf(const QString &language)
{
    return QStringLiteral(":/data/translations_%1.json").arg(language);
}

} // namespace

void TestShippedIngredientNames::initTestCase()
{
    // The force-English switch lives in the user's settings file; this test keeps
    // it in a home of its own.
    QVERIFY(m_home.isValid());
    // Both variables are set before the first localizer call, so the settings path is worked out
    // from the temporary home and a developer's own force-English choice cannot change the
    // expected names.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTests"));
    L::setResourcePathPattern(QStringLiteral(":/data/translations_%1.json"));

    // The id is the first column of the built-in catalog and never quoted.
    QFile catalog(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"));
    QVERIFY(catalog.open(QIODevice::ReadOnly | QIODevice::Text));
    catalog.readLine(); // header
    while (!catalog.atEnd()) {
        const QString line = QString::fromUtf8(catalog.readLine()).trimmed();
        if (!line.isEmpty())
            m_catalogIds << line.section(QLatin1Char(','), 0, 0);
    }
    // A floor, not the exact count: it catches a catalog that opens but reads short before its ids
    // are used for comparison.
    QVERIFY(m_catalogIds.size() > 500);
}

// QTest calls this before each slot and again before each data row, so no row sees bundled names
// or cached tables left by another language.
void TestShippedIngredientNames::init()
{
    L::setBundledNameIndex({});
    L::resetCaches();
}

void TestShippedIngredientNames::cleanupTestCase()
{
}

void TestShippedIngredientNames::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestShippedIngredientNames::everyFileCoversTheCatalog_data()
{
    addLanguageRows();
}

// The sets must be equal, so an untranslated ingredient fails just as an entry without a catalog
// row does. Catalog ids are normalised first because the table is keyed that way.
void TestShippedIngredientNames::everyFileCoversTheCatalog()
{
    QFETCH(QString, language);
    IngredientTranslationTable table;
    const OperationStatus loaded = L::loadTranslationFile(table, resourceOf(language));
    QVERIFY2(loaded.ok, qPrintable(loaded.message));

    QSet<QString> ids;
    for (const QString &id : std::as_const(m_catalogIds))
        ids.insert(L::normalizeKey(id));
    QCOMPARE(QSet<QString>(table.keyBegin(), table.keyEnd()), ids);

    // Names are compared in normalised form, as a lookup by text would see them, so two spellings
    // that normalise alike clash. The map remembers the first owner so the message can name both
    // ingredients.
    QHash<QString, QString> idOfName;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        QVERIFY2(!it->name.isEmpty(), qPrintable(it.key()));
        QVERIFY2(!it->description.trimmed().isEmpty(), qPrintable(it.key()));
        const QString name = L::normalizeAlias(it->name);
        QVERIFY2(!idOfName.contains(name),
                 qPrintable(QStringLiteral("%1 and %2 share the name %3").arg(idOfName.value(name), it.key(), it->name)));
        idOfName.insert(name, it.key());
    }
}

void TestShippedIngredientNames::namesLeadBackToTheirIngredient_data()
{
    addLanguageRows();
}

// A stored name or alias without an id (an imported recipe, a typed search) must
// find its own ingredient, never another that shares the text in this language,
// in English or in the Slovenian table the localizer also consults.
void TestShippedIngredientNames::namesLeadBackToTheirIngredient()
{
    QFETCH(QString, language);
    const DisplayLanguage asked = displayLanguageOf(language);
    IngredientTranslationTable table;
    QVERIFY(L::loadTranslationFile(table, resourceOf(language)).ok);
    int checked = 0;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        // The empty id leaves the stored text as the only clue, and the name must come back
        // unchanged.
        QCOMPARE(L::translatedName(QString(), it->name, asked), it->name);
        for (const QString &alias : it->aliases) {
            QVERIFY2(L::translatedName(QString(), alias, asked) == it->name,
                     qPrintable(QStringLiteral("alias %1 of %2 gives %3")
                                    .arg(alias, it.key(), L::translatedName(QString(), alias, asked))));
            ++checked;
        }
        // The localizer may add aliases to those of the language's own file, so the count may be
        // higher, but it must not lose any.
        QVERIFY2(L::aliases(it.key(), asked).size() >= it->aliases.size(), qPrintable(it.key()));
    }
    // A table without aliases would pass the inner loop with nothing checked. Only English has a
    // required minimum; the other files may carry fewer.
    if (language == QLatin1String("en"))
        QVERIFY(checked > 200);
}

void TestShippedIngredientNames::namesUnderLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("forceEnglish");
    QTest::addColumn<QString>("name");

    QTest::newRow("en fishmeal") << "en" << "fishmeal" << false << "Fishmeal";
    QTest::newRow("de fishmeal") << "de" << "fishmeal" << false << "Fischmehl";
    // The force-English flag outranks the requested language, so the same id gives Fishmeal here
    // and Fischmehl in the case above.
    QTest::newRow("de fishmeal forced English") << "de" << "fishmeal" << true << "Fishmeal";
    // Case and the hyphen are normalised away, so this id reaches the krill_meal entry.
    QTest::newRow("de id in other spelling") << "de" << "Krill-Meal" << false << "Krillmehl";
    QTest::newRow("de paired ids stay apart") << "de" << "turmeric_powder" << false << "Kurkumapulver";
    QTest::newRow("de catalog-only id") << "de" << "lactolam_85_15" << false << "Lactolam 85/15";
    QTest::newRow("es fishmeal") << "es" << "fishmeal" << false << "Harina de pescado";
    QTest::newRow("fr fishmeal") << "fr" << "fishmeal" << false << "Farine de poisson";
    QTest::newRow("hr fishmeal") << "hr" << "fishmeal" << false << "Riblje brašno";
    QTest::newRow("it fishmeal") << "it" << "fishmeal" << false << "Farina di pesce";
    QTest::newRow("nl fishmeal") << "nl" << "fishmeal" << false << "Vismeel";
    QTest::newRow("nl fishmeal forced English") << "nl" << "fishmeal" << true << "Fishmeal";
    QTest::newRow("pl fishmeal") << "pl" << "fishmeal" << false << QStringLiteral("M\u0105czka rybna");
    QTest::newRow("sl fishmeal") << "sl" << "fishmeal" << false << "Ribja moka";
    QTest::newRow("sl fishmeal forced English") << "sl" << "fishmeal" << true << "Fishmeal";
}

// With no stored name and the bundled index emptied by init, there is no user text to prefer, so
// displayNameFor must give the same answer as translatedName.
void TestShippedIngredientNames::namesUnderLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(bool, forceEnglish);
    QFETCH(QString, name);
    const DisplayLanguage asked{language, forceEnglish};
    QCOMPARE(L::translatedName(id, QString(), asked), name);
    QCOMPARE(L::displayNameFor(id, QString(), asked), name);
}

void TestShippedIngredientNames::localAliasFindsItsIngredient_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("de alias") << "de" << " Kreide " << "calcium_carbonate" << "Calciumcarbonat";
    QTest::newRow("nl alias") << "nl" << "Aardamandelmeel" << "tiger_nut_flour" << "Tijgernotenmeel";
    QTest::newRow("nl alias of a squid meal") << "nl" << "pijlinktvismeel" << "squid_meal" << "Inktvismeel";
    // English text is understood under German, but the answer is still the German name.
    QTest::newRow("English alias under de") << "de" << "Fish Meal" << "fishmeal" << "Fischmehl";
}

void TestShippedIngredientNames::localAliasFindsItsIngredient()
{
    QFETCH(QString, language);
    QFETCH(QString, alias);
    QFETCH(QString, id);
    QFETCH(QString, name);
    const DisplayLanguage asked = displayLanguageOf(language);
    QCOMPARE(L::translatedName(QString(), alias, asked), name);
    // The opposite direction: from the id to its aliases. The list holds normalised forms, so the
    // alias is normalised before the search; " Kreide " with its padding would not be found.
    QVERIFY2(L::aliases(id, asked).contains(L::normalizeAlias(alias)), qPrintable(L::aliases(id, asked).join(QLatin1Char('|'))));
}

QTEST_GUILESS_MAIN(TestShippedIngredientNames)
#include "TestShippedIngredientNames.moc"
