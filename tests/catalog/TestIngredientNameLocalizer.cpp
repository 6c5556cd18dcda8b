/*
 * Checks how ingredient names, aliases and descriptions are chosen for a display language, from
 * fixture translation files and an index of built-in names. The language travels as an argument,
 * kept in m_language, while the file pattern, the name index and the caches are shared state
 * inside the localizer. init() therefore resets language, index and caches, but the file pattern
 * is set in initTestCase(), and a test that changes it must put it back. The later tests cover
 * broken files, the text helpers and look-ups that run while another thread resets the caches.
 */
#include "catalog/IngredientDetailTexts.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Ingredient.h"
#include "support/FixturePaths.h"
#include "support/ForceEnglishNames.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

namespace L = IngredientNameLocalizer;

class TestIngredientNameLocalizer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void translatedNames_data();
    void translatedNames();
    void forceEnglish();
    void namesRevisionFollowsNameChanges();
    void customNames_data();
    void customNames();
    void displayNames();
    void customDescriptions_data();
    void customDescriptions();
    void shownDescriptions_data();
    void shownDescriptions();
    void nameModes_data();
    void nameModes();
    void namesInARequestedLanguage_data();
    void namesInARequestedLanguage();
    void aliasLists_data();
    void aliasLists();
    void aliasTokens();
    void languageFallbacks();
    void systemLanguageFollowsThePattern();
    void malformedFileClearsTable();
    void helpers_data();
    void helpers();
    void concurrentReadersAndResets();

private:
    // The force-English switch lives in the user's settings file; it is kept in
    // a home of this test's own so neither the user nor other tests see it.
    QTemporaryDir m_home;

    void setLanguage(const QString &language);
    /** Stores the switch in this test's own settings file; false when it landed elsewhere. */
    void setForceEnglish(bool on);
    /** The language the test's look-ups are given. */
    DisplayLanguage m_language;
};

void TestIngredientNameLocalizer::initTestCase()
{
    QVERIFY(m_home.isValid());
    TestSupport::useSettingsHome(m_home.path());
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTests"));
    // The localizer puts the language code in place of %1, so the placeholder must reach it
    // unreplaced.
    L::setResourcePathPattern(TestPaths::testDataFile(QStringLiteral("localizer/translations_%1.json")));
}

// Qt Test calls this before each data row, not only before each test function, so a name index set
// for one row is gone in the next.
void TestIngredientNameLocalizer::init()
{
    setLanguage(QStringLiteral("en"));
    setForceEnglish(false);
    L::setBundledNameIndex({});
    L::resetCaches();
}

void TestIngredientNameLocalizer::setLanguage(const QString &language)
{
    // Changes only the value that the tests pass along. The localizer is not told, so a switch of
    // language needs no cache reset.
    m_language.code = language;
}

void TestIngredientNameLocalizer::setForceEnglish(bool on)
{
    m_language.englishNames = on;
}

void TestIngredientNameLocalizer::translatedNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("name");

    QTest::addRow("first letter upper-cased") << "en" << "krill_meal" << "" << "Krill meal";
    QTest::addRow("local name") << "de" << "krill_meal" << "" << "Krillmehl";
    QTest::addRow("english when local missing") << "de" << "squid_meal" << "" << "Squid Meal";
    // Ids are cleaned before the look-up: the quotes around krill_meal are dropped here, and
    // Fish-Oil in the next row becomes fish_oil.
    QTest::addRow("quoted id") << "de" << "\"krill_meal\"" << "" << "Krillmehl";
    QTest::addRow("id in other spelling") << "en" << "Fish-Oil" << "" << "Fish Oil";
    // The id is normalized to full_fat_soy_flour and then mapped to the record with the soya
    // spelling. aliases() does not apply this mapping, as aliasLists_data() shows.
    QTest::addRow("soy flour id mapping") << "en" << "Full-Fat Soy Flour" << "" << "Soya Flour Full Fat";
    // With an empty id the fallback text is looked up as an alias, and a hit gives the record's
    // own name, not the text that was passed in.
    QTest::addRow("soy flour name via alias") << "en" << "" << "Full Fat Soy Flour" << "Soya Flour Full Fat";
    QTest::addRow("local alias") << "de" << "" << "Fischoel" << QStringLiteral("Fisch\u00F6l");
    QTest::addRow("slovenian alias resolves only") << "en" << "" << "lignji" << "Squid Meal";
    QTest::addRow("first key wins a shared alias") << "en" << "" << "Shared Alias" << "First";
    // English and Slovenian names serve every interface; in its own language each is read once.
    QTest::addRow("english alias, english interface") << "en" << "" << "calamari" << "Squid Meal";
    QTest::addRow("german alias is none in english") << "en" << "" << "fischoel" << "fischoel";
    QTest::addRow("own alias, slovenian interface") << "sl" << "" << "lignji" << "Lignjina moka";
    QTest::addRow("english alias, slovenian interface") << "sl" << "" << "calamari" << "Lignjina moka";
    QTest::addRow("english name where slovenian has none") << "sl" << "fish_oil" << "" << "Fish Oil";
    QTest::addRow("slovenian alias, german interface") << "de" << "" << "lignji" << "Squid Meal";
    // When nothing is found the fallback comes back trimmed. Without a fallback it is the id,
    // unquoted and trimmed, and with neither the result is empty.
    QTest::addRow("unknown keeps fallback") << "de" << "my_mix" << " My Mix " << "My Mix";
    QTest::addRow("unknown without fallback") << "de" << " \"my_mix\" " << "" << "my_mix";
    QTest::addRow("nothing") << "en" << "" << "" << "";
}

void TestIngredientNameLocalizer::translatedNames()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QString, fallback);
    QFETCH(QString, name);
    setLanguage(language);
    QCOMPARE(L::translatedName(id, fallback, m_language), name);
}

void TestIngredientNameLocalizer::forceEnglish()
{
    setLanguage(QStringLiteral("de"));
    QCOMPARE(L::translatedName("krill_meal", "", m_language), QStringLiteral("Krillmehl"));
    // Taken before the switch, because forcing English names must leave the alias list German.
    const QStringList germanAliases = L::aliases("krill_meal", m_language);
    setForceEnglish(true);
    QCOMPARE(L::translatedName("krill_meal", "", m_language), QStringLiteral("Krill meal"));
    QCOMPARE(L::translatedName("my_mix", "My Mix", m_language), QStringLiteral("My Mix"));
    QCOMPARE(L::aliases("krill_meal", m_language), germanAliases);
    // Switching back must give the German name at once, which would fail if the English answer had
    // been cached without regard to the switch.
    setForceEnglish(false);
    QCOMPARE(L::translatedName("krill_meal", "", m_language), QStringLiteral("Krillmehl"));
}

// Analyses that hold names are cached under this revision: it must move with
// every change that can give a name another text, and only then.
void TestIngredientNameLocalizer::namesRevisionFollowsNameChanges()
{
    setLanguage(QStringLiteral("de"));
    quint64 revision = L::namesRevision();
    // Reports whether the revision has changed since the last call and takes the new value as the
    // baseline, so each check covers just the steps between two calls.
    const auto moved = [&revision] {
        const quint64 now = L::namesRevision();
        const bool changed = now != revision;
        revision = now;
        return changed;
    };
    // First look-ups after a reset may read files and fill caches. That gives no name another
    // text, so the revision has to stay.
    QCOMPARE(L::translatedName("krill_meal", "", m_language), QStringLiteral("Krillmehl"));
    QVERIFY(!L::isUserCustomName("krill_meal", "Krill Meal"));
    QVERIFY(!moved());
    // Another language or English names forced are in the request, not in the revision.
    QCOMPARE(L::translatedName("krill_meal", "", DisplayLanguage{QStringLiteral("de"), true}), QStringLiteral("Krill meal"));
    QCOMPARE(L::translatedName("krill_meal", "", displayLanguageOf(QStringLiteral("en"))), QStringLiteral("Krill meal"));
    QVERIFY2(!moved(), "a request in another language changes no name of this one");
    L::resetCaches();
    QVERIFY(moved());
    L::setBundledNameIndex({{QStringLiteral("krill_meal"), QStringLiteral("Krill Meal")}});
    QVERIFY(moved());
    // The pattern is the same one as before, yet setting it moves the revision: the call itself
    // counts, not a difference in the text.
    L::setResourcePathPattern(TestPaths::testDataFile(QStringLiteral("localizer/translations_%1.json")));
    QVERIFY(moved());
}

void TestIngredientNameLocalizer::customNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("custom");
    QTest::addRow("built-in name") << "krill_meal" << "Krill Meal" << false;
    // Case and runs of blanks are ignored on both sides; the index entry that customNames() sets
    // carries outer blanks itself.
    QTest::addRow("case and blanks only") << "krill_meal" << "  krill   MEAL " << false;
    // A name that is only the id in another spelling is not custom: KRILL_MEAL and krill-meal both
    // normalize to krill_meal.
    QTest::addRow("the id spelt again") << "krill_meal" << "KRILL_MEAL" << false;
    QTest::addRow("the id with hyphens") << "krill_meal" << "krill-meal" << false;
    QTest::addRow("renamed by the user") << "krill_meal" << "My Krill" << true;
    // The comparison is with the built-in and English names, not with translations, so Krillmehl
    // counts as the user's own.
    QTest::addRow("current translation is still custom") << "krill_meal" << "Krillmehl" << true;
    // The index used here holds krill_meal only. For fish_oil the English name takes its place;
    // for my_mix there is neither, so a non-blank name is custom.
    QTest::addRow("english name without built-in") << "fish_oil" << "fish oil" << false;
    QTest::addRow("no built-in, no english") << "my_mix" << "Anything" << true;
    QTest::addRow("empty name") << "krill_meal" << "  " << false;
}

void TestIngredientNameLocalizer::customNames()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(bool, custom);
    L::setBundledNameIndex({{QStringLiteral("krill_meal"), QStringLiteral(" Krill Meal ")}});
    QCOMPARE(L::isUserCustomName(id, name), custom);
}

void TestIngredientNameLocalizer::displayNames()
{
    setLanguage(QStringLiteral("de"));
    L::setBundledNameIndex({{QStringLiteral("krill_meal"), QStringLiteral("Krill Meal")}});
    Ingredient row;
    row.id = QStringLiteral("krill_meal");
    row.name = QStringLiteral("Krill Meal");
    QCOMPARE(L::displayName(row, m_language), QStringLiteral("Krillmehl"));
    row.name = QStringLiteral("Mein Krill");
    QCOMPARE(L::displayName(row, m_language), QStringLiteral("Mein Krill"));
    Ingredient own;
    own.id = QStringLiteral("fish_oil");
    own.name = QStringLiteral("Fish Oil");
    // userAdded outweighs the comparison of names: the same Fish Oil is shown as it stands while
    // the flag is set and is translated once it is cleared.
    own.userAdded = true;
    QCOMPARE(L::displayName(own, m_language), QStringLiteral("Fish Oil"));
    own.userAdded = false;
    QCOMPARE(L::displayName(own, m_language), QStringLiteral("Fisch\u00F6l"));
}

void TestIngredientNameLocalizer::customDescriptions_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("custom");
    QTest::addRow("built-in text") << "krill_meal" << "Antarctic krill" << false;
    // Blanks around the id and runs of blanks or line breaks in the text are evened out, but case
    // is not: the all-capitals row below counts as an edit, unlike with names.
    QTest::addRow("blanks only") << " krill_meal " << "  Antarctic\n  krill " << false;
    QTest::addRow("edited by the user") << "krill_meal" << "Antarctic krill from my supplier" << true;
    QTest::addRow("case differs") << "krill_meal" << "ANTARCTIC KRILL" << true;
    QTest::addRow("current translation is still custom") << "krill_meal" << "Antarktischer Krill" << true;
    QTest::addRow("no built-in description") << "fish_oil" << "Cold pressed" << true;
    QTest::addRow("unknown id") << "my_mix" << "Antarctic krill" << true;
    QTest::addRow("empty text") << "krill_meal" << "  " << false;
}

void TestIngredientNameLocalizer::customDescriptions()
{
    QFETCH(QString, id);
    QFETCH(QString, description);
    QFETCH(bool, custom);
    setLanguage(QStringLiteral("de"));
    QCOMPARE(L::isUserCustomDescription(id, description), custom);
}

void TestIngredientNameLocalizer::shownDescriptions_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("userAdded");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown");
    const QString german = QStringLiteral("Antarktischer Krill");
    const QString none = QStringLiteral("No product-specific description available.");
    QTest::addRow("built-in, English text") << "krill_meal" << false << "Antarctic krill" << german;
    QTest::addRow("built-in, no text") << "krill_meal" << false << "" << german;
    QTest::addRow("built-in, edited") << "krill_meal" << false << "Mein Krill" << "Mein Krill";
    QTest::addRow("user-added with text") << "krill_meal" << true << "Antarctic krill" << "Antarctic krill";
    // For a user-added row the translated text is not shown as its own: it follows the placeholder
    // under a separate heading. The QString around the sum keeps the cell's type equal to the
    // column's, even where + yields a string-builder expression.
    QTest::addRow("user-added without text")
        << "krill_meal" << true << "" << QString(none + QStringLiteral("\n\nReference description:\n") + german);
    QTest::addRow("no record, own text") << "my_mix" << false << "House mix" << "House mix";
    QTest::addRow("no record, no text") << "my_mix" << false << "" << none;
    // The German record has no description: the English one is no reference either.
    QTest::addRow("record without description") << "fish_oil" << false << "Fish oil" << "Fish oil";
}

void TestIngredientNameLocalizer::shownDescriptions()
{
    QFETCH(QString, id);
    QFETCH(bool, userAdded);
    QFETCH(QString, description);
    QFETCH(QString, shown);
    setLanguage(QStringLiteral("de"));
    Ingredient row;
    row.id = id;
    row.name = id;
    row.userAdded = userAdded;
    row.description = description;
    IngredientTranslation entry;
    // When the look-up reports false, entry is not used and a null pointer is passed instead; that
    // is how the "no record" rows reach ingredientDescriptionText().
    const bool found = L::translationEntry(id, m_language, &entry);
    QCOMPARE(ingredientDescriptionText(row, found ? &entry : nullptr), shown);
}

void TestIngredientNameLocalizer::nameModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addRow("automatic keeps custom") << 0 << "Mein Krill" << "Mein Krill";
    QTest::addRow("automatic translates built-in") << 0 << "Krill Meal" << "Krillmehl";
    // Mode 1 returns the given name trimmed, although mode 0 would translate this built-in one.
    // With an empty name it falls back to the translation.
    QTest::addRow("prefer given") << 1 << " Krill Meal " << "Krill Meal";
    QTest::addRow("prefer given, empty") << 1 << "" << "Krillmehl";
    QTest::addRow("localized ignores custom") << 2 << "Mein Krill" << "Krillmehl";
    // The column is an int so that a value outside the known modes can be passed: 7 has to act
    // like mode 0 and keep the custom name.
    QTest::addRow("unknown mode is automatic") << 7 << "Mein Krill" << "Mein Krill";
}

void TestIngredientNameLocalizer::nameModes()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    setLanguage(QStringLiteral("de"));
    L::setBundledNameIndex({{QStringLiteral("krill_meal"), QStringLiteral("Krill Meal")}});
    QCOMPARE(L::displayNameForMode("krill_meal", name, IngredientNameMode(mode), m_language), shown);
}

void TestIngredientNameLocalizer::namesInARequestedLanguage_data()
{
    QTest::addColumn<QString>("interfaceLanguage");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("forceEnglish");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addRow("German asked, English interface")
        << "en" << "de" << false << "fish_oil" << "Fish Oil" << QStringLiteral("Fisch\u00F6l");
    QTest::addRow("Slovenian asked") << "en" << "sl" << false << "squid_meal" << "Squid Meal" << "Lignjina moka";
    QTest::addRow("English asked, German interface") << "de" << "en" << false << "fish_oil" << "Fish Oil" << "Fish Oil";
    // The tests run in the C locale: the system's language is English, whatever the session chose.
    QTest::addRow("none asked is the system's language, not the interface's")
        << "de" << "" << false << "fish_oil" << "Fish Oil" << "Fish Oil";
    QTest::addRow("system is the system's language") << "de" << "system" << false << "fish_oil" << "Fish Oil" << "Fish Oil";
    QTest::addRow("force-English of the interface does not reach the request")
        << "de" << "de" << false << "fish_oil" << "Fish Oil" << QStringLiteral("Fisch\u00F6l");
    QTest::addRow("language without a file") << "en" << "pl" << false << "fish_oil" << "Fish Oil" << "Fish Oil";
    QTest::addRow("force-English wins") << "en" << "de" << true << "fish_oil" << "Fish Oil" << "Fish Oil";
    QTest::addRow("user's own name") << "en" << "de" << false << "fish_oil" << "My rancid oil" << "My rancid oil";
    QTest::addRow("user's own name, force-English") << "de" << "de" << true << "fish_oil" << "Mein Öl" << "Mein Öl";
    QTest::addRow("a built-in alias is no own name")
        << "en" << "de" << false << "fish_oil" << "Fish oil blend" << QStringLiteral("Fisch\u00F6l");
}

void TestIngredientNameLocalizer::namesInARequestedLanguage()
{
    QFETCH(QString, interfaceLanguage);
    QFETCH(QString, requested);
    QFETCH(bool, forceEnglish);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    setLanguage(interfaceLanguage);
    // The interface's switch is the opposite of the request's: only the request's counts.
    setForceEnglish(!forceEnglish);
    const DisplayLanguage asked{requested, forceEnglish};
    // Taken first, so that the last check can show whether the request in another language changed
    // the interface's answer.
    const QString before = L::displayNameForMode(id, name, IngredientNameMode::Automatic, m_language);
    QCOMPARE(L::displayNameForMode(id, name, IngredientNameMode::Automatic, asked), shown);
    Ingredient row;
    row.id = id;
    row.name = name;
    // The two calls differ for an alias: displayName() keeps Fish oil blend as it stands, while
    // displayNameForMode() recognizes it as belonging to fish_oil and answers with the German
    // name.
    QCOMPARE(L::displayName(row, asked), name == QLatin1String("Fish oil blend") ? name : shown);
    // Asking for another language leaves the interface language's names as they were.
    QCOMPARE(L::displayNameForMode(id, name, IngredientNameMode::Automatic, m_language), before);
}

void TestIngredientNameLocalizer::aliasLists_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("aliases");
    QTest::addRow("english only once") << "en" << "krill_meal" << QStringList{"antarctic krill"};
    QTest::addRow("local then english without duplicates")
        << "de" << "krill_meal" << QStringList{"krill mehl", "antarctic krill"};
    QTest::addRow("english follow local") << "de" << "fish_oil"
                                          << QStringList{"fischoel", "fish-oil", "fish oil blend"};
    // The Slovenian alias lignji resolves to this record in translatedNames_data(), yet it is left
    // out here: an alias can be understood without being listed.
    QTest::addRow("slovenian never listed") << "en" << "squid_meal" << QStringList{"calamari"};
    QTest::addRow("soy mapping not applied") << "en" << "full_fat_soy_flour" << QStringList{};
    QTest::addRow("empty id") << "en" << " " << QStringList{};
}

void TestIngredientNameLocalizer::aliasLists()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QStringList, aliases);
    setLanguage(language);
    QCOMPARE(L::aliases(id, m_language), aliases);
    QCOMPARE(L::aliases(id, m_language), aliases); // from the cache
}

void TestIngredientNameLocalizer::aliasTokens()
{
    // The tokens are the aliases joined by a bar, with separators turned into blanks: fish-oil and
    // fish oil blend become "fish oil|fish oil blend".
    QCOMPARE(L::aliasTokens("fish_oil", m_language), QStringLiteral("fish oil|fish oil blend"));
    // Equal only after the token separators are replaced: both are kept.
    QCOMPARE(L::aliasTokens("cod_liver_oil", m_language), QStringLiteral("cod liver oil|cod liver oil"));
    QCOMPARE(L::aliasTokens("my_mix", m_language), QString());
}

void TestIngredientNameLocalizer::languageFallbacks()
{
    setLanguage(QStringLiteral("system"));
    QCOMPARE(L::namesLanguage(m_language), QStringLiteral("en")); // tests run in the C locale
    // The code is trimmed but not shortened to de. krill_meal then gets its English name, so a
    // code with a region does not lead to the German names.
    setLanguage(QStringLiteral(" de_DE "));
    QCOMPARE(L::namesLanguage(m_language), QStringLiteral("de_DE"));
    QCOMPARE(L::translatedName("krill_meal", "", m_language), QStringLiteral("Krill meal"));
    setLanguage(QStringLiteral("de"));
    QCOMPARE(L::translatedName("krill_meal", "", m_language), QStringLiteral("Krillmehl"));
    // The language handed in counts, not the one in force.
    QCOMPARE(L::translatedName("krill_meal", "", displayLanguageOf(QStringLiteral("en"))), QStringLiteral("Krill meal"));
}

// "system" is resolved once per resource pattern: a new pattern (or a reset)
// must not keep the language found under the old one.
void TestIngredientNameLocalizer::systemLanguageFollowsThePattern()
{
    // Taken from the running system, so that the file name and the expected result agree in
    // whatever locale the test runs.
    const QString code = QLocale::system().name().left(2);
    QVERIFY(!code.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile names(dir.filePath(QStringLiteral("translations_%1.json").arg(code)));
    QVERIFY(names.open(QIODevice::WriteOnly));
    // An empty object is enough, since the test asks which language is chosen and not for a name.
    // Closing the file flushes it to disk before the localizer looks for it.
    names.write("{}");
    names.close();
    // Here %1 stays in place for the localizer, unlike in the file name above. No file in the
    // directory fits the second pattern.
    const QString withSystemNames = dir.filePath(QStringLiteral("translations_%1.json"));
    const QString withoutSystemNames = dir.filePath(QStringLiteral("other_%1.json"));

    setLanguage(QStringLiteral("system"));
    L::setResourcePathPattern(withSystemNames);
    QCOMPARE(L::namesLanguage(m_language), code);
    QCOMPARE(L::namesLanguage(m_language), code); // remembered
    // Going to the other pattern and back shows that neither the language found nor the English
    // fallback outlives its pattern.
    L::setResourcePathPattern(withoutSystemNames);
    QCOMPARE(L::namesLanguage(m_language), QStringLiteral("en"));
    L::setResourcePathPattern(withSystemNames);
    QCOMPARE(L::namesLanguage(m_language), code);
    // A language the session chose wins over the remembered system one.
    setLanguage(QStringLiteral("de"));
    QCOMPARE(L::namesLanguage(m_language), QStringLiteral("de"));
    setLanguage(QStringLiteral("system"));
    QCOMPARE(L::namesLanguage(m_language), code);
    // init() leaves the pattern alone and the directory is removed together with dir, so the
    // fixture pattern has to be restored for the tests that follow.
    L::setResourcePathPattern(TestPaths::testDataFile(QStringLiteral("localizer/translations_%1.json")));
}

void TestIngredientNameLocalizer::malformedFileClearsTable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bad = dir.filePath("bad.json");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // This is valid JSON, but with an array at the top level, where the loader demands an object.
    f.write("[1, 2]");
    f.close();
    IngredientTranslationTable table;
    // The table is filled first so that untouched and cleared can be told apart. The missing file
    // is then tried while the two entries are still there, because the bad file empties the table.
    QVERIFY(L::loadTranslationFile(table, TestPaths::testDataFile(QStringLiteral("localizer/translations_de.json"))));
    QCOMPARE(table.size(), 2);
    QCOMPARE(L::loadTranslationFile(table, dir.filePath("missing.json")).code, QStringLiteral("file_missing"));
    QCOMPARE(table.size(), 2); // untouched
    QCOMPARE(L::loadTranslationFile(table, bad).code, QStringLiteral("not_json_object"));
    QVERIFY(table.isEmpty());
}

void TestIngredientNameLocalizer::helpers_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addRow("key") << "key" << " Full-Fat Soy Flour " << "full_fat_soy_flour";
    // Two blanks, a hyphen and a blank give four underscores. Runs are not merged, so keys that
    // differ in the number of separators stay different.
    QTest::addRow("key keeps runs") << "key" << "a  - b" << "a____b";
    // The e followed by the combining accent U+0300 must come out as the single character U+00E8;
    // otherwise two spellings that look the same would not match. The text is also trimmed and
    // lower-cased, and runs of blanks become one.
    QTest::addRow("alias") << "alias" << QStringLiteral(" Cre\u0300me   Fra\u00EEche ")
                           << QStringLiteral("cr\u00E8me fra\u00EEche");
    // The outer blanks and quotes go, and each doubled quote inside becomes one. The lone quote
    // character in the next row has no partner and is kept.
    QTest::addRow("unquote") << "unquote" << R"( "say ""hi""" )" << R"(say "hi")";
    QTest::addRow("unquote single quote char") << "unquote" << "\"" << "\"";
    QTest::addRow("soy") << "soy" << "full_fat_soya_flour" << "soya_flour_full_fat";
    // The mapping does not normalize its input, so an id in free spelling has to go through
    // normalizeKey() first.
    QTest::addRow("soy exact only") << "soy" << "Full_Fat_Soy_Flour" << "Full_Fat_Soy_Flour";
}

void TestIngredientNameLocalizer::helpers()
{
    QFETCH(QString, helper);
    QFETCH(QString, input);
    QFETCH(QString, output);
    // A helper value other than key, alias or unquote runs the soy mapping, so a new helper needs
    // its own branch here before its rows are added.
    if (helper == "key")
        QCOMPARE(L::normalizeKey(input), output);
    else if (helper == "alias")
        QCOMPARE(L::normalizeAlias(input), output);
    else if (helper == "unquote")
        QCOMPARE(L::unquoteText(input), output);
    else
        QCOMPARE(L::canonicalSoyFlourId(input), output);
}

void TestIngredientNameLocalizer::concurrentReadersAndResets()
{
    setLanguage(QStringLiteral("de"));
    L::setBundledNameIndex({{QStringLiteral("krill_meal"), QStringLiteral("Krill Meal")}});
    // Background analyses ask for names while the GUI thread drops the caches.
    QFuture<int> readers = QtConcurrent::mappedReduced(
        QList<int>(64, 0),
        [language = m_language](int) {
            // Mismatches are counted, not asserted: QCOMPARE leaves a function with a plain
            // return, which does not fit a lambda that returns a number. The language was captured
            // by value, so the workers do not share m_language.
            int wrong = 0;
            for (int i = 0; i < 200; ++i) {
                wrong += L::translatedName("krill_meal", "Krill Meal", language) != QStringLiteral("Krillmehl");
                // In German the list for fish_oil has three entries, as in aliasLists_data():
                // fischoel, fish-oil and fish oil blend. Another size would mean that a reader saw
                // an incomplete list.
                wrong += L::aliases("fish_oil", language).size() != 3;
                wrong += L::isUserCustomName("krill_meal", "Krill Meal");
            }
            return wrong;
        },
        [](int &sum, int wrong) { sum += wrong; });
    // The index gets the same content each time, so the right answers stay the same throughout and
    // the readers can compare with fixed values however the threads interleave.
    for (int i = 0; i < 200; ++i) {
        L::resetCaches();
        L::setBundledNameIndex({{QStringLiteral("krill_meal"), QStringLiteral("Krill Meal")}});
    }
    // result() blocks until the 64 jobs are reduced to one sum, so the test does not end while
    // workers are still reading.
    QCOMPARE(readers.result(), 0);
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestIngredientNameLocalizer)
#include "TestIngredientNameLocalizer.moc"
