/*
 * Checks ingredient recognition from end to end with Qt Test: single ingredients go through
 * enrichIngredient, whole catalogs through runIngredientRecognizer, and a CSV file through
 * loadConstructionCatalog. The tests use a small fixed intelligence table, so the expected key,
 * confidence and category can be read off it. What the recognizer learns outlives a single call,
 * so init resets it before each test function and data row. initTestCase has to run first, because
 * it loads the category registry and writes the German translations that the alias row depends on.
 */
#include "catalog/CatalogConstruction.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/InstallDataPath.h"
#include "support/FixtureFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace IngredientRecognizer;

namespace {

// Callers choose binding, category and tags; the other numbers are the same for all records. A
// binding of 0.0 still counts as a value: the hemp oil row in methods_data later expects binding
// to be set.
IngredientIntelligence record(double binding, const QString &category, const QString &tags)
{
    IngredientIntelligence r;
    r.binding = binding;
    r.solubility = 0.25;
    r.digestibility = 0.8;
    r.density = 0.62;
    r.oilContent = 0.1;
    r.category = category;
    r.tags = tags;
    return r;
}

// The keys overlap on purpose-critical words: three share the token "oil" and two contain "meal"
// as a token or word part. Adding a key can therefore change which entry a fuzzy row in
// methods_data matches.
IngredientIntelligenceMap intelligenceMap()
{
    IngredientIntelligenceMap map;
    map.insert("anchovy_oil", record(0.0, "Oil", "oil,marine"));
    map.insert("hemp_oil", record(0.0, "Oil", "oil"));
    map.insert("lt94_fishmeal", record(0.45, "Marine Protein", "protein,marine"));
    map.insert("salmon_meal", record(0.4, "Marine Protein", "protein,marine"));
    map.insert("salmon_oil", record(0.0, "Oil", "oil,marine"));
    return map;
}

// Sets nothing but id and name, so whatever else a test finds on the ingredient was put there by
// the test itself or by the recognizer.
Ingredient named(const QString &id, const QString &name)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    return i;
}

} // namespace

// The data folder is a member, so files written by one test stay visible to those that follow;
// init removes just the learning file. A new test must not assume an otherwise empty folder.
class TestIngredientRecognizer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void methods_data();
    void methods();
    void learnedCategoriesAreWritten();
    void fingerprintAndEstimate_data();
    void fingerprintAndEstimate();
    void startupPass();
    void constructionCatalog();

private:
    // Stands in for the install's data folder while the test object lives.
    TestSupport::TemporaryDataFolder m_dir{TestSupport::TemporaryDataFolder::UseAsInstallData};
};

void TestIngredientRecognizer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A missing file installs the built-in registry.
    QCOMPARE(QvnCategoryRegistry::instance().ensureLoaded(m_dir.filePath("none.json")).code, QStringLiteral("file_missing"));
    // The alias is the German row's sole link to lt94_fishmeal. There is no explicit close: the
    // QFile destructor flushes and closes the file when this function returns, before the first
    // init.
    QFile de(m_dir.filePath("translations_de.json"));
    QVERIFY(de.open(QIODevice::WriteOnly));
    de.write(R"({"lt94_fishmeal": {"name": "LT94 Fischmehl", "aliases": ["Fischmehl Spezial"]}})");
}

void TestIngredientRecognizer::init()
{
    // The %1 takes the language code, so "de" leads to the translations_de.json written in
    // initTestCase.
    resetForTests(m_dir.filePath("translations_%1.json"));
    // The result is ignored because the file is normally absent. A leftover one would break the
    // check that recognising writes no file.
    QFile::remove(m_dir.filePath("ingredient_learning.json"));
}

// Confidence separates two kinds of result. At 0.8 and 1.0 matchedKey is a key of the intelligence
// table; at 0.7 and 0.4 it repeats the category, since no table entry was matched.
void TestIngredientRecognizer::methods_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("matchedKey");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QString>("category");

    QTest::addRow("exact id whatever the name") << "lt94_fishmeal" << "Something Else" << "Exact Database"
                                                << "lt94_fishmeal" << 1.0 << "Marine Protein";
    // With an empty id the name must lead to the key: "Salmon Oil" becomes salmon_oil.
    QTest::addRow("exact by name") << "" << "Salmon Oil" << "Exact Database" << "salmon_oil" << 1.0 << "Oil";
    QTest::addRow("German alias") << "" << "Fischmehl Spezial" << "Alias Match" << "lt94_fishmeal" << 1.0
                                  << "Marine Protein";
    // salmon_meal is a prefix of the id, but an exact hit needs the whole key, so confidence falls
    // from 1.0 to 0.8.
    QTest::addRow("prefix is no exact hit") << "salmon_meal_special" << "Salmon Meal Special" << "Fuzzy Match"
                                            << "salmon_meal" << 0.8 << "Marine Protein";
    // hemp_oil has both of its tokens in the name, while anchovy_oil shares just "oil".
    QTest::addRow("hemp oil is not anchovy oil") << "" << "Cold Pressed Hemp Oil" << "Fuzzy Match" << "hemp_oil"
                                                 << 0.8 << "Oil";
    QTest::addRow("generic word alone does not match") << "" << "Walnut Oil" << "DNA Recognition" << "Oil" << 0.7
                                                       << "Oil";
    // "Hempseed" begins with "hemp" but is a different token, so hemp_oil must not match and the
    // keyword fallback answers with 0.4.
    QTest::addRow("whole tokens only") << "" << "Hempseed Crunch" << "Keyword Estimation" << "Additive" << 0.4
                                       << "Additive";
    QTest::addRow("krill by DNA") << "" << "Baltic Krill Dust" << "DNA Recognition" << "Marine Protein" << 0.7
                                  << "Marine Protein";
}

void TestIngredientRecognizer::methods()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, method);
    QFETCH(QString, matchedKey);
    QFETCH(double, confidence);
    QFETCH(QString, category);
    Ingredient i = named(id, name);
    enrichIngredient(i, intelligenceMap());
    QCOMPARE(i.matchMethod, method);
    QCOMPARE(i.matchedKey, matchedKey);
    QCOMPARE(i.matchConfidence, confidence);
    QCOMPARE(i.category, category);
    // The 0.8 and 1.0 rows name a table record, so its values must have reached the ingredient.
    // The factor 0.2 is expected for oils and marine proteins alike.
    if (confidence >= 0.8) {
        QVERIFY(i.binding.isSet() && i.bindingRating.isSet() && i.density.isSet());
        QCOMPARE(i.categoryFactor, 0.2);
        QVERIFY(!i.intelligenceTags.isEmpty());
    }
}

void TestIngredientRecognizer::learnedCategoriesAreWritten()
{
    // Revisions are compared with one another, never with a fixed number, so the counter's
    // starting value does not matter.
    const quint64 before = learningRevision();
    Ingredient i = named("", "Baltic Krill Dust");
    enrichIngredient(i, intelligenceMap());
    // The learned key is the name in lower case with underscores, as the ingredient has no id.
    QCOMPARE(learnedCategories().value("baltic_krill_dust"), QStringLiteral("Marine Protein"));
    QVERIFY(learningRevision() > before);
    // The content the session's writer stores holds what was learned.
    const QJsonObject stored = QJsonDocument::fromJson(learningFileContent()).object();
    QCOMPARE(stored.value("baltic_krill_dust").toString(), QStringLiteral("Marine Protein"));
    // Round trip: parsing the produced content must give back exactly the learned map.
    QCOMPARE(parseLearningFile(learningFileContent()), learnedCategories());
    QCOMPARE(learningFilePath(), m_dir.filePath("ingredient_learning.json"));
    // Recognising writes nothing itself: the file is saved, debounced, by the session.
    QVERIFY(!QFile::exists(m_dir.filePath("ingredient_learning.json")));

    // Learning what is already known is no change.
    const quint64 learned = learningRevision();
    Ingredient again = named("", "Baltic Krill Dust");
    enrichIngredient(again, intelligenceMap());
    QCOMPARE(learningRevision(), learned);
}

// A value of -1.0 means "leave this property unset"; the test calls set only for values from zero
// upwards.
void TestIngredientRecognizer::fingerprintAndEstimate_data()
{
    QTest::addColumn<double>("digestibility");
    QTest::addColumn<double>("solubility");
    QTest::addColumn<double>("oil");
    QTest::addColumn<double>("binding");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("category");

    QTest::addRow("marine by values") << 0.85 << 0.3 << 0.1 << -1.0 << "Functional Fingerprint" << "Marine Protein";
    // Digestibility 0.95 alone does not decide the category: with solubility 0.5 and binding 0.8
    // the result is milk, not marine.
    QTest::addRow("rule a fails on solubility, b gives milk")
        << 0.95 << 0.5 << -1.0 << 0.8 << "Functional Fingerprint" << "Milk Protein";
    QTest::addRow("cereal") << 0.6 << 0.1 << -1.0 << -1.0 << "Functional Fingerprint" << "Cereal";
    // This row and the next pin the boundary: 0.81 gives Oil, while 0.8 falls through to the
    // keyword fallback.
    QTest::addRow("oil strictly above 0.8") << -1.0 << -1.0 << 0.81 << -1.0 << "Functional Fingerprint" << "Oil";
    QTest::addRow("oil exactly 0.8 is no rule") << -1.0 << -1.0 << 0.8 << -1.0 << "Keyword Estimation" << "Additive";
}

void TestIngredientRecognizer::fingerprintAndEstimate()
{
    QFETCH(double, digestibility);
    QFETCH(double, solubility);
    QFETCH(double, oil);
    QFETCH(double, binding);
    QFETCH(QString, method);
    QFETCH(QString, category);
    // The name must not match any table key or keyword, or it would decide the result before the
    // numbers could. The last row shows this: it ends in the Additive fallback.
    Ingredient i = named("", "Mystery Blend");
    if (digestibility >= 0)
        i.digestibility.set(digestibility);
    if (solubility >= 0)
        i.solubility.set(solubility);
    if (oil >= 0)
        i.oilContent.set(oil);
    if (binding >= 0)
        i.binding.set(binding);
    enrichIngredient(i, intelligenceMap());
    QCOMPARE(i.matchMethod, method);
    QCOMPARE(i.category, category);
    QCOMPARE(i.isOil, category == QLatin1String("Oil"));
}

void TestIngredientRecognizer::startupPass()
{
    // One entry per outcome: a built-in one to enrich, a user-added one and a user-edited one to
    // skip. The glycol name would trigger liquid detection if the skip did not cover that too.
    IngredientCatalog catalog{named("lt94_fishmeal", "LT94"), named("my_mix", "Propylene Glycol"),
                              named("edited", "Edited Oil")};
    catalog[1].userAdded = true;
    catalog[2].userModified = true;
    QStringList skipped;
    QStringList enriched;
    IngredientRecognizerOptions options;
    options.applyLiquidDetection = true;
    options.onSkippedUserAdded = [&](const QString &id, const QString &reason) { skipped << id + ":" + reason; };
    options.onSkippedUserModified = [&](const QString &id, const QString &reason) { skipped << id + ":" + reason; };
    options.onEnriched = [&](const QString &id) { enriched << id; };
    runIngredientRecognizer(catalog, intelligenceMap(), options);
    // The list comparison also fixes the order of the callbacks, which follows the catalog.
    QCOMPARE(skipped, (QStringList{"my_mix:user_added_custom", "edited:genuine_user_edit"}));
    QCOMPARE(enriched, QStringList{"lt94_fishmeal"});
    QCOMPARE(catalog[0].primaryCategoryId, QStringLiteral("MARINE"));
    QVERIFY(catalog[1].matchMethod.isEmpty());
    QVERIFY(!catalog[1].isHumectant);

    // Without intelligence nothing is enriched, yet liquid detection still runs.
    IngredientCatalog liquids{named("pg", "PG"), named("x", "Fish Meal")};
    // Combined with the empty map below, this suppresses enrichment. "PG" must still become a
    // humectant, and "Fish Meal" must stay without a match method.
    options.requireIntelligence = true;
    enriched.clear();
    runIngredientRecognizer(liquids, {}, options);
    QVERIFY(enriched.isEmpty());
    QVERIFY(liquids[0].isHumectant);
    QCOMPARE(liquids[0].evaporationFactor, 0.15);
    QVERIFY(liquids[1].matchMethod.isEmpty());
}

void TestIngredientRecognizer::constructionCatalog()
{
    const QString csv = m_dir.filePath("catalog.csv");
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("id,name,category,state,unit,protein,fat,fiber,cost,density,note,tags,min,max,dig,sol,bind,attr,glu,oil,"
            "seas,desc\n"
            "lt94_fishmeal,LT94 Fishmeal,Marine Protein,dry,g,70,9,1,3,0.6,,protein,5,40,0.9,0.2,0.3,0.7,0,0.09,,\n");
    // Closing flushes the buffered text to disk; the loader opens the file by its path.
    f.close();

    IngredientCatalog catalog;
    // Failing to load the intelligence is reported, but the CSV rows are still delivered,
    // unenriched.
    OperationStatus status = loadConstructionCatalog(csv, m_dir.filePath("missing.json"), &catalog);
    QCOMPARE(status.code, QStringLiteral("intelligence_unavailable"));
    QCOMPARE(status.message, "Failed to load ingredient intelligence: " + m_dir.filePath("missing.json"));
    QCOMPARE(catalog.size(), 1);
    QVERIFY(catalog.first().matchMethod.isEmpty());

    status = loadConstructionCatalog(m_dir.filePath("nope.csv"), QString(), &catalog);
    QCOMPARE(status.code, QStringLiteral("file_unreadable"));
    QVERIFY2(status.message.contains(m_dir.filePath("nope.csv")), qPrintable(status.message));
    QCOMPARE(loadConstructionCatalog(csv, QString(), nullptr).code, QStringLiteral("no_target"));

    const QString intel = m_dir.filePath("intel.json");
    QFile i(intel);
    QVERIFY(i.open(QIODevice::WriteOnly));
    // The binding of 0.45 differs from the 0.3 in the CSV's bind column, so the last check proves
    // that the intelligence value replaces the one read from the row.
    i.write(R"({"lt94_fishmeal": {"binding": 0.45, "category": "Marine Protein", "tags": "protein,marine"}})");
    i.close();
    status = loadConstructionCatalog(csv, intel, &catalog);
    QVERIFY2(status, qPrintable(status.message));
    QCOMPARE(catalog.first().matchMethod, QStringLiteral("Exact Database"));
    QCOMPARE(catalog.first().binding.value, 0.45);
}

// Builds a main with QCoreApplication, so no display is needed. The .moc include is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestIngredientRecognizer)
#include "TestIngredientRecognizer.moc"
