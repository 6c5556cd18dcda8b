/*
 * Checks how a recipe version is exported to a JSON file and how the import reads such files back,
 * from refused documents through line matching to amounts written as text. init() gives each test
 * a fresh temporary folder and a clock set to a fixed time, and cleanup() takes both away. Import
 * tests typically wrap a fragment of JSON with recipeWith(), store it with writeDoc() and hand the
 * path to readRecipeImportFile() together with the stock rows and an optional catalog. Errors and
 * warnings are largely compared word for word, so a changed wording shows up here.
 */
#include "platform/Clock.h"
#include "storage/RecipeExchangeFile.h"
#include "storage/RecipeExchangeImport.h"
#include "reference/ImportedReferenceNotes.h"
#include "QvnVersion.h"
#include "support/Builders.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::catalogLine;

namespace {

// The tab word decides two things: the form, through knownRecipeLineType(), and the unit, which is
// g for dry and ml for anything else.
Ingredient ingredient(const QString &id, const QString &name, const QString &tab)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.form = knownRecipeLineType(tab);
    i.unit = tab == QLatin1String("dry") ? QStringLiteral("g") : QStringLiteral("ml");
    return i;
}

// The order is part of the fixture. An ingredient matched through the catalog gets its position
// here as index, so hemp_seed_meal is expected at 4 and liquid_liver at 5. New entries belong at
// the end.
QList<Ingredient> catalog()
{
    return {ingredient("semolina", "Semolina", "dry"),
            ingredient("krill_meal", "Krill Meal", "dry"),
            ingredient("fish_oil", "Fish Oil", "liquid"),
            ingredient("haiths_super_red", "Haiths Super Red", "dry"),
            ingredient("hemp_seed_meal", "Hemp Seed Meal", "dry"),
            ingredient("liquid_liver", "Liquid liver", "liquid")};
}

// The index is passed in instead of being taken from the position in a list, which lets a test
// give two rows the same index.
InventoryIngredientRow stock(int index, const QString &id, const QString &name, const QString &tab)
{
    InventoryIngredientRow row;
    row.ingredientIndex = index;
    row.id = id;
    row.name = name;
    row.form = knownRecipeLineType(tab);
    return row;
}

// Holds the first three catalog entries under the same indices. With these rows, an index of 3 or
// more can only have come from the catalog.
QList<InventoryIngredientRow> stockRows()
{
    return {stock(0, "semolina", "Semolina", "dry"), stock(1, "krill_meal", "Krill Meal", "dry"),
            stock(2, "fish_oil", "Fish Oil", "liquid")};
}

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around each test and each row of a
// table. No folder, file or clock setting carries over from one row to the next.
class TestRecipeExchangeFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void blankPathWritesNothing();
    void linesGoToTheirArrays();
    void usagePurposeOnlyForBoilies_data();
    void usagePurposeOnlyForBoilies();
    void documentKeys();
    void legacyIdRewrittenOnlyAgainstCatalog();
    void failedWriteReportsReason();

    void importErrors_data();
    void importErrors();
    void oversizedFileRefusedUnread();
    void numbersOutsideTheEditorRangesAreLimited_data();
    void numbersOutsideTheEditorRangesAreLimited();
    void compatibilityWarningSurvivesFailure();
    void versionNumbers_data();
    void versionNumbers();
    void lineMatching_data();
    void lineMatching();
    void unmatchedLinesAreKeptAndCountedOnce();
    void unmatchedLabelsListedOnceInFirstSeenOrder();
    void recipeSettings_data();
    void recipeSettings();
    void referenceSelectionSource_data();
    void referenceSelectionSource();
    void referenceProfileNotes_data();
    void referenceProfileNotes();
    void exportImportRoundTrip();
    void lineAmounts_data();
    void lineAmounts();
    void textNumbersByTheFilesEvidence_data();
    void textNumbersByTheFilesEvidence();
    void repeatedLinesMerged();
    void versionWithoutItsParentsSaid();

private:
    QString writeDoc(const QByteArray &json, const QString &name = QStringLiteral("r.qvnrecipe"));
    // Both arguments are raw JSON text. The format therefore brings its own quotes, as in the
    // default.
    QByteArray recipeWith(const QByteArray &recipeMembers, const QByteArray &format = "\"1.0\"");

    // Created in init() and deleted in cleanup(), so it is valid within a test and null between
    // tests.
    QTemporaryDir *m_dir = nullptr;
    // Handed to Clock by address during a test; cleanup() withdraws it, so nothing keeps using
    // this member afterwards.
    ManualClock m_clock;
};

void TestRecipeExchangeFile::initTestCase()
{
    // Test mode points the standard paths at separate test locations, so a run does not touch the
    // user's own data. The application name is part of several of those paths.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TestRecipeExchangeFile"));
}

void TestRecipeExchangeFile::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // documentKeys() expects exactly this moment as the export time, 2025-03-01T14:25:30Z.
    m_clock.setUtcBase(QDateTime(QDate(2025, 3, 1), QTime(14, 25, 30), Qt::UTC));
    Clock::setInstance(&m_clock);
}

void TestRecipeExchangeFile::cleanup()
{
    // Runs after a failed test as well, so the replaced clock does not leak into the next one.
    // Deleting the QTemporaryDir removes the folder with its files, and the null keeps the old
    // pointer from being used again.
    Clock::setInstance(nullptr);
    delete m_dir;
    m_dir = nullptr;
}

// The default name is the same for each call and the file is truncated, so a second document in
// one test replaces the first. QVERIFY returns without a value and cannot be used in a function
// that returns a path, hence qFatal.
QString TestRecipeExchangeFile::writeDoc(const QByteArray &json, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture");
    file.write(json);
    // The QFile closes as it goes out of scope, which flushes the bytes before the caller opens
    // the path.
    return path;
}

// Places the members after a name and a comma, so they must be non-empty and neither start nor end
// with a comma. The name is already Test; a test about names writes out its whole document
// instead.
QByteArray TestRecipeExchangeFile::recipeWith(const QByteArray &members, const QByteArray &format)
{
    return "{\"formatVersion\":" + format + ",\"recipe\":{\"name\":\"Test\"," + members + "}}";
}

// A path made of blanks counts as no path. The empty folder shows that the refusal did not leave a
// stray file in it.
void TestRecipeExchangeFile::blankPathWritesNothing()
{
    const RecipeExportResult result = writeRecipeExportFile(QStringLiteral("   "), RecipeFamily(), RecipeVersion());
    QVERIFY(!result.ok);
    QCOMPARE(result.errorMessage, QStringLiteral("Invalid export path."));
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestRecipeExchangeFile::linesGoToTheirArrays()
{
    RecipeVersion version;
    // Three of the four lines go to the liquids, in the order they have here: Fish Oil, Hemp Oil,
    // Scopex. Semolina, which has no type given, is the one dry line. " Liquid " also checks that
    // a kind is recognised despite blanks and a capital.
    version.items = {catalogLine("fish_oil", "Fish Oil", 10, " Liquid "), catalogLine("hemp_oil", "Hemp Oil", 6, "oil"),
                     catalogLine("semolina", "Semolina", 500), catalogLine("scopex", "Scopex", 5, "flavour")};
    // The caller supplies the export time to this function; an invalid one will do, as the time is
    // not looked at here.
    const QJsonObject recipe =
        recipeExportDocument(RecipeFamily(), version, QDateTime()).value(QLatin1String("recipe")).toObject();
    const QJsonArray ingredients = recipe.value(QLatin1String("ingredients")).toArray();
    const QJsonArray liquids = recipe.value(QLatin1String("liquids")).toArray();
    // A line's kind is written as its stored word; an "oil" line is a liquid.
    QCOMPARE(ingredients.size(), 1);
    QCOMPARE(liquids.size(), 3);
    QCOMPARE(ingredients.at(0).toObject().value(QLatin1String("grams")).toDouble(), 500.0);
    QCOMPARE(liquids.at(0).toObject().value(QLatin1String("type")).toString(), QStringLiteral("liquid"));
    QCOMPARE(liquids.at(1).toObject().value(QLatin1String("ingredientId")).toString(), QStringLiteral("hemp_oil"));
    QCOMPARE(liquids.at(2).toObject().value(QLatin1String("ingredientName")).toString(), QStringLiteral("Scopex"));

    const QJsonObject empty =
        recipeExportDocument(RecipeFamily(), RecipeVersion(), QDateTime()).value(QLatin1String("recipe")).toObject();
    QVERIFY(empty.value(QLatin1String("ingredients")).toArray().isEmpty());
    // toArray() returns an empty array for a missing key too, so this check is what shows that an
    // empty recipe still writes its list of liquids.
    QVERIFY(empty.value(QLatin1String("liquids")).isArray());
    QVERIFY(empty.value(QLatin1String("liquids")).toArray().isEmpty());
}

void TestRecipeExchangeFile::usagePurposeOnlyForBoilies_data()
{
    // The type travels as int, which Qt Test can store without registering the enum, and is cast
    // back in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("typeWord");
    QTest::addColumn<QString>("exported");
    // The blank behind the label is trimmed before it is compared and does not reach the file.
    QTest::addRow("boilie hookbait with blank") << int(RecipeType::Boilie) << "Hookbait " << "boilie" << "Hookbait";
    QTest::addRow("wafter never") << int(RecipeType::Wafter) << "Hookbait" << "wafter" << "";
    QTest::addRow("popup never") << int(RecipeType::Popup) << "Hard hookbait" << "popup" << "";
    // The label is matched by exact case: the popup row above spells it with a capital H, and
    // recipeSettings_data() shows that spelling being accepted on import.
    QTest::addRow("unknown label") << int(RecipeType::Boilie) << "hard hookbait" << "boilie" << "";
    // The value 7 is cast to the enum as it is. The export writes it as boilie, and the purpose is
    // then kept as for a real boilie.
    QTest::addRow("unknown type word is a boilie") << 7 << "Feeding boilie" << "boilie" << "Feeding boilie";
}

void TestRecipeExchangeFile::usagePurposeOnlyForBoilies()
{
    QFETCH(int, type);
    QFETCH(QString, purpose);
    QFETCH(QString, typeWord);
    QFETCH(QString, exported);
    RecipeFamily family;
    family.type = static_cast<RecipeType>(type);
    RecipeVersion version;
    version.usagePurpose = purpose;
    const QJsonObject recipe =
        recipeExportDocument(family, version, QDateTime()).value(QLatin1String("recipe")).toObject();
    QCOMPARE(recipe.value(QLatin1String("type")).toString(), typeWord);
    // A purpose that does not apply leaves the key out altogether instead of writing an empty
    // text. The expected text thus doubles as the answer to whether the key is there.
    QCOMPARE(recipe.contains(QLatin1String("usagePurpose")), !exported.isEmpty());
    if (!exported.isEmpty())
        QCOMPARE(recipe.value(QLatin1String("usagePurpose")).toString(), exported);
}

void TestRecipeExchangeFile::documentKeys()
{
    RecipeFamily family;
    family.familyName = QStringLiteral("Krill Night");
    // The family gets a default version of its own, while a different one is passed to the export.
    // The 3 expected below shows that the passed version is written, not the one stored in the
    // family.
    family.versions.append(RecipeVersion());
    RecipeVersion version;
    version.versionNumber = 3;
    version.versionNote = QStringLiteral("softer");
    // The id, the inventory fingerprint and the set-flag of the egg source belong to the local
    // record. They are filled here so that their absence from the file means something.
    version.versionId = QStringLiteral("not exported");
    version.inventoryFingerprint = QStringLiteral("not exported either");
    version.eggSourceMode = EggSourceMode::WholeEggPowder;
    version.eggSourceModeSet = true;
    version.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
    const QString path = m_dir->filePath(QStringLiteral("krill.qvnrecipe"));
    QVERIFY(writeRecipeExportFile(path, family, version).ok);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(root.value(QLatin1String("formatVersion")).toString(), QStringLiteral("1.0"));
    QCOMPARE(root.value(QLatin1String("appVersion")).toString(), QStringLiteral(QVN_VERSION));
    // writeRecipeExportFile() takes no time, so this value comes from the clock that init()
    // installed.
    QCOMPARE(root.value(QLatin1String("exportedAt")).toString(), QStringLiteral("2025-03-01T14:25:30Z"));
    const QJsonObject recipe = root.value(QLatin1String("recipe")).toObject();
    QCOMPARE(recipe.value(QLatin1String("name")).toString(), QStringLiteral("Krill Night"));
    QCOMPARE(recipe.value(QLatin1String("version")).toInt(), 3);
    // The two modes are written in different styles, one in camel case and one with underscores.
    // Other programs' files may use either: the import tests accept fresh_eggs and
    // basePlusEggSystem.
    QCOMPARE(recipe.value(QLatin1String("eggSourceMode")).toString(), QStringLiteral("wholeEggPowder"));
    QCOMPARE(recipe.value(QLatin1String("massAccountingMode")).toString(), QStringLiteral("base_plus_egg_system"));
    // No reference profile was chosen, and then the key is left out.
    QVERIFY(!recipe.contains(QLatin1String("referenceProfileSelection")));
    QVERIFY(!recipe.contains(QLatin1String("versionId")));
    QVERIFY(!recipe.contains(QLatin1String("inventoryFingerprint")));
    QVERIFY(!recipe.contains(QLatin1String("eggSourceModeSet")));
    const QJsonObject metadata = recipe.value(QLatin1String("metadata")).toObject();
    // Counts the keys so that a new metadata entry is noticed here; the three are source, version
    // note and creation time.
    QCOMPARE(metadata.keys().size(), 3);
    QCOMPARE(metadata.value(QLatin1String("source")).toString(), QStringLiteral("Quorvane"));
    QCOMPARE(metadata.value(QLatin1String("versionNote")).toString(), QStringLiteral("softer"));
    // The default "x" would come back if the key were missing or not a text. An empty result
    // therefore shows that the key is written, with an empty text for a version that has no
    // creation time.
    QCOMPARE(metadata.value(QLatin1String("createdAt")).toString(QStringLiteral("x")), QString());
}

void TestRecipeExchangeFile::legacyIdRewrittenOnlyAgainstCatalog()
{
    // This id is not in the catalog, which holds the same ingredient as haiths_super_red. The
    // export can translate it only when it is given a catalog to check against.
    const RecipeLine legacy = catalogLine("super_red_haiths", "Super Red", 20);
    const QList<Ingredient> cat = catalog();
    const QJsonObject rewritten = recipeLineExportJson(legacy, &cat);
    QCOMPARE(rewritten.value(QLatin1String("ingredientId")).toString(), QStringLiteral("haiths_super_red"));
    QCOMPARE(legacy.ingredientId, QStringLiteral("super_red_haiths")); // the caller's line is untouched
    // Without a catalog, id and name are written as the line has them.
    const QJsonObject asIs = recipeLineExportJson(legacy);
    QCOMPARE(asIs.value(QLatin1String("ingredientId")).toString(), QStringLiteral("super_red_haiths"));
    QCOMPARE(asIs.value(QLatin1String("ingredientName")).toString(), QStringLiteral("Super Red"));
}

// Uses a regular file where a folder would have to be, so creating the target fails whatever
// rights the test runs with. Just the presence of a reason is checked, not its wording.
void TestRecipeExchangeFile::failedWriteReportsReason()
{
    const QString blocker = writeDoc("x", QStringLiteral("file"));
    const RecipeExportResult result =
        writeRecipeExportFile(blocker + QStringLiteral("/r.qvnrecipe"), RecipeFamily(), RecipeVersion());
    QVERIFY(!result.ok);
    QVERIFY(!result.errorMessage.isEmpty());
}

// The format-version and recipe rows follow the order of the checks: a document has to name its
// format, then hold a recipe object, then a name, then a list of ingredients. A row for a later
// check needs the earlier members to be valid, or it would get an earlier message.
void TestRecipeExchangeFile::importErrors_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::addRow("not json") << QByteArray("{oops") << "Invalid or corrupted recipe file.";
    QTest::addRow("array root") << QByteArray("[]") << "Invalid or corrupted recipe file.";
    // The format version has to be a non-empty text. The number 1 is reported as missing, just
    // like "" in the next row.
    QTest::addRow("format version as number") << QByteArray(R"({"formatVersion":1,"recipe":{}})")
                                              << "The file does not say which recipe format it uses (its format version is missing).";
    QTest::addRow("format version empty") << QByteArray(R"({"formatVersion":"","recipe":{}})")
                                          << "The file does not say which recipe format it uses (its format version is missing).";
    QTest::addRow("recipe not an object") << QByteArray(R"({"formatVersion":"1.0","recipe":[]})")
                                          << "Missing required object: recipe.";
    QTest::addRow("blank name") << QByteArray(R"({"formatVersion":"1.0","recipe":{"name":"  ","ingredients":[]}})")
                                << "Missing required field: recipe.name.";
    QTest::addRow("ingredients missing") << QByteArray(R"({"formatVersion":"1.0","recipe":{"name":"A"}})")
                                         << "Missing required field: recipe.ingredients.";
    // A line with an amount but neither id nor name is not importable. As it is the one line in
    // this recipe, nothing is left to import.
    QTest::addRow("no lines at all")
        << QByteArray(R"({"formatVersion":"1.0","recipe":{"name":"A","ingredients":[{"grams":5}],"liquids":[]}})")
        << "Recipe contains no importable ingredients.";
    // A hundred arrays inside one another exceed the depth limit. The message takes the limit from
    // the constant, so changing the constant does not require editing the text.
    QTest::addRow("nested too deep")
        << R"({"formatVersion":"1.0","recipe":{"name":"A","ingredients":[)" + QByteArray(100, '[')
               + QByteArray(100, ']') + "]}}"
        << QStringLiteral("The file nests its data deeper than %1 levels.").arg(kRecipeImportMaxJsonDepth);
}

void TestRecipeExchangeFile::importErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const QList<Ingredient> cat = catalog();
    const RecipeImportResult r = readRecipeImportFile(writeDoc(content), stockRows(), &cat);
    QVERIFY(!r.ok);
    QCOMPARE(r.errorMessage, error);
    // A failed import hands back a result in its initial state, with no name, no lines and version
    // 1, so a caller cannot pick up half of a recipe.
    QVERIFY(r.name.isEmpty());
    QVERIFY(r.lines.isEmpty());
    QCOMPARE(r.version, 1);

    // A path at which nothing was written has a message of its own, separate from that for
    // unreadable content.
    const RecipeImportResult missing =
        readRecipeImportFile(m_dir->filePath(QStringLiteral("nothing.qvnrecipe")), stockRows(), &cat);
    QCOMPARE(missing.errorMessage, QStringLiteral("Selected file does not exist."));
}

// The message tells which check stopped the file. One byte over the limit gives the size error,
// although the file starts with a valid recipe; exactly at the limit the content is read, and the
// zero bytes that resize() added behind the recipe make it invalid JSON.
void TestRecipeExchangeFile::oversizedFileRefusedUnread()
{
    const QString path = writeDoc(recipeWith(R"("ingredients":[{"ingredientId":"semolina","grams":1}])"));
    QFile file(path);
    QVERIFY(file.resize(kRecipeImportMaxBytes + 1)); // a valid start, padded past the limit
    const RecipeImportResult r = readRecipeImportFile(path, stockRows(), nullptr);
    QVERIFY(!r.ok);
    QCOMPARE(r.errorMessage, QStringLiteral("Recipe file is too large to import (more than 10 MiB)."));

    QVERIFY(file.resize(kRecipeImportMaxBytes)); // exactly at the limit is read (and is then no JSON)
    QCOMPARE(readRecipeImportFile(path, stockRows(), nullptr).errorMessage,
             QStringLiteral("Invalid or corrupted recipe file."));
}

void TestRecipeExchangeFile::numbersOutsideTheEditorRangesAreLimited_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<double>("eggs");
    QTest::addColumn<double>("mlPerEgg");
    QTest::addColumn<double>("water");
    QTest::addColumn<double>("grams");
    QTest::addColumn<QString>("warning");
    // Shared by the rows that test a setting, so that their line of 400 g is valid and brings no
    // warning of its own.
    const QByteArray line = R"("ingredients":[{"ingredientId":"semolina","grams":400}])";
    QTest::addRow("within the ranges") << R"("eggsPerKg":6.5,"mlPerEgg":52,"extraWaterMlPerKg":40,)" + line << 6.5
                                       << 52.0 << 40.0 << 400.0 << QString();
    // 0 lies outside the range of 20 to 80 but means that no egg liquid is set, so it stays 0
    // without a warning.
    QTest::addRow("egg liquid not set") << R"("mlPerEgg":0,)" + line << 0.0 << 0.0 << 0.0 << 400.0 << QString();
    // 1e308 eggs per kg was taken as it was and poisoned every egg figure.
    QTest::addRow("eggs 1e308") << R"("eggsPerKg":1e308,)" + line << kImportEggsPerKgMax << 0.0 << 0.0 << 400.0
                                << "eggsPerKg of 1e+308 is outside 0 to 20; 20 was used.";
    // A number is limited to the nearer end of its range: 1e308 becomes 20 in the row above, and
    // -1e308 becomes 0 here.
    QTest::addRow("eggs -1e308") << R"("eggsPerKg":-1e308,)" + line << 0.0 << 0.0 << 0.0 << 400.0
                                 << "eggsPerKg of -1e+308 is outside 0 to 20; 0 was used.";
    // Too small and negative are handled differently for the egg liquid. 5 is raised to the lower
    // limit of 20, while the negative number in the next row falls back to 0, the value for not
    // set.
    QTest::addRow("egg liquid too small") << R"("mlPerEgg":5,)" + line << 0.0 << kImportMlPerEggMin << 0.0 << 400.0
                                          << "mlPerEgg of 5 is outside 20 to 80; 20 was used.";
    QTest::addRow("egg liquid negative") << R"("mlPerEgg":-1e308,)" + line << 0.0 << 0.0 << 0.0 << 400.0
                                         << "mlPerEgg of -1e+308 is outside 20 to 80; 0 was used.";
    QTest::addRow("extra water 1e308") << R"("extraWaterMlPerKg":1e308,)" + line << 0.0 << 0.0
                                       << kImportExtraWaterMlPerKgMax << 400.0
                                       << "extraWaterMlPerKg of 1e+308 is outside 0 to 1000; 1000 was used.";
    // Limited line amounts share one warning: a heading with their count, then a row for each line
    // with its number counted from 1, its label, the amount found and the amount used.
    QTest::addRow("line grams 1e308") << QByteArray(R"("ingredients":[{"ingredientId":"semolina","grams":1e308}])")
                                      << 0.0 << 0.0 << 0.0 << kImportGramsPerKgMax
                                      << "1 ingredient amount(s) outside 0 to 1000 g per kg were limited:\n"
                                         "ingredient line 1 (semolina): 1e+308 was limited to 1000";
    QTest::addRow("line grams negative") << QByteArray(R"("ingredients":[{"ingredientId":"semolina","grams":-5}])")
                                         << 0.0 << 0.0 << 0.0 << 0.0
                                         << "1 ingredient amount(s) outside 0 to 1000 g per kg were limited:\n"
                                            "ingredient line 1 (semolina): -5 was limited to 0";
}

// Exact equality of the doubles is what is wanted here: limited values are the constants
// themselves, and the others are passed through as read.
void TestRecipeExchangeFile::numbersOutsideTheEditorRangesAreLimited()
{
    QFETCH(QByteArray, members);
    QFETCH(double, eggs);
    QFETCH(double, mlPerEgg);
    QFETCH(double, water);
    QFETCH(double, grams);
    QFETCH(QString, warning);
    const QList<Ingredient> cat = catalog();
    const RecipeImportResult r = readRecipeImportFile(writeDoc(recipeWith(members)), stockRows(), &cat);
    QVERIFY2(r.ok, qPrintable(r.errorMessage));
    QCOMPARE(r.eggsPerKg, eggs);
    QCOMPARE(r.mlPerEgg, mlPerEgg);
    QCOMPARE(r.extraWaterMlPerKg, water);
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.lines.first().gramsPerKg, grams);
    // A warning of several rows is still one entry of the list, so either no entry or exactly one
    // is expected.
    QCOMPARE(r.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
}

void TestRecipeExchangeFile::compatibilityWarningSurvivesFailure()
{
    // Format 0.9 is imported in spite of the warning: the warning announces an attempt and does
    // not block it.
    const RecipeImportResult ok =
        readRecipeImportFile(writeDoc(recipeWith(R"("ingredients":[{"ingredientId":"semolina","grams":1}])", "\"0.9\"")),
                             stockRows(), nullptr);
    QVERIFY(ok.ok);
    QCOMPARE(ok.compatibilityWarning,
             QStringLiteral("File created with newer version \u2014 attempting compatibility import."));

    // The empty name makes this import fail. The warning has to stay in the failed result, because
    // the foreign format may be the explanation for the error.
    const RecipeImportResult failed =
        readRecipeImportFile(writeDoc(R"({"formatVersion":"2.0","recipe":{"name":""}})"), stockRows(), nullptr);
    QVERIFY(!failed.ok);
    QVERIFY(!failed.compatibilityWarning.isEmpty());
}

void TestRecipeExchangeFile::versionNumbers_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<int>("version");
    // A whole number written as text is accepted. What is no positive whole number falls back to
    // 1, and that includes 2.5, which is not rounded.
    QTest::addRow("text 3") << QByteArray(R"("version":"3",)") << 3;
    QTest::addRow("text x") << QByteArray(R"("version":"x",)") << 1;
    QTest::addRow("number -4") << QByteArray(R"("version":-4,)") << 1;
    QTest::addRow("missing") << QByteArray() << 1;
    QTest::addRow("fraction") << QByteArray(R"("version":2.5,)") << 1;
    QTest::addRow("number 7") << QByteArray(R"("version":7,)") << 7;
}

void TestRecipeExchangeFile::versionNumbers()
{
    QFETCH(QByteArray, member);
    QFETCH(int, version);
    // The member ends in a comma, or is empty for the missing case, so it can be put straight in
    // front of the ingredients. Warnings are not compared here, since a number such as 4 brings
    // one of its own; versionWithoutItsParentsSaid() covers that.
    const RecipeImportResult r = readRecipeImportFile(
        writeDoc(recipeWith(member + R"("ingredients":[{"ingredientId":"semolina","grams":1}])")), stockRows(),
        nullptr);
    QVERIFY(r.ok);
    QCOMPARE(r.version, version);
}

void TestRecipeExchangeFile::lineMatching_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("unmatched");

    // The id is trimmed and compared without regard to case, and it outweighs the name: "x" is
    // replaced by the name of the stock row.
    QTest::addRow("stock by id, any case")
        << QByteArray(R"("ingredients":[{"ingredientId":" Krill_Meal ","ingredientName":"x","type":"dry","grams":80}])")
        << 1 << "krill_meal" << "Krill Meal" << "dry" << 0;
    // Matches by name although the file writes a hyphen for the blank. Id, name and kind then come
    // from the stock row, so a line listed under ingredients becomes a liquid.
    QTest::addRow("stock by unique name")
        << QByteArray(R"("ingredients":[{"ingredientName":"fish-oil","grams":10}])") << 2 << "fish_oil" << "Fish Oil"
        << "liquid" << 0;
    // With no type of its own, the line takes its kind from the list it stands in. Nothing
    // matches, so it keeps its id, gets index -1 and is counted as unmatched.
    QTest::addRow("liquid without type")
        << QByteArray(R"("ingredients":[],"liquids":[{"ingredientId":"unknown_sauce","grams":4}])") << -1
        << "unknown_sauce" << "" << "liquid" << 1;
    // Not in stock, so the catalog decides: the index is 4, the position in catalog(), and the
    // short name Hemp gives way to the full one.
    QTest::addRow("catalog resolution")
        << QByteArray(R"("ingredients":[{"ingredientId":"hemp_seed_meal","ingredientName":"Hemp","grams":30}])") << 4
        << "hemp_seed_meal" << "Hemp Seed Meal" << "dry" << 0;
    // An id written as a number is kept as its text, 123, and not dropped.
    QTest::addRow("numeric id") << QByteArray(R"("ingredients":[{"ingredientId":123,"grams":1}])") << -1 << "123" << ""
                                << "dry" << 1;
    // Similar names such as Fish Oil or Hemp Seed Meal are not taken as a match. The line stays as
    // imported, with index -1.
    QTest::addRow("generic family name is not guessed")
        << QByteArray(R"("ingredients":[{"ingredientName":"Fish Meal","grams":1}])") << -1 << "" << "Fish Meal" << "dry"
        << 1;
}

void TestRecipeExchangeFile::lineMatching()
{
    QFETCH(QByteArray, members);
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(int, unmatched);
    const QList<Ingredient> cat = catalog();
    const RecipeImportResult r = readRecipeImportFile(writeDoc(recipeWith(members)), stockRows(), &cat);
    QVERIFY2(r.ok, qPrintable(r.errorMessage));
    QCOMPARE(r.lines.size(), 1);
    const RecipeLine &l = r.lines.at(0);
    QCOMPARE(l.ingredientIndex, index);
    QCOMPARE(l.ingredientId, id);
    QCOMPARE(l.name, name);
    QCOMPARE(recipeLineTypeWord(l.type), type);
    QCOMPARE(r.unmatchedIngredients.size(), unmatched);
}

void TestRecipeExchangeFile::unmatchedLinesAreKeptAndCountedOnce()
{
    // Two stocked rows share a name: the name match refuses to guess and the catalog decides.
    QList<InventoryIngredientRow> rows = stockRows();
    // The two names differ in case and in the number of blanks, but count as the same name. The
    // second row has no id, so it can be found by name alone.
    rows.append(stock(5, "liquid_liver", "Liquid liver", "liquid"));
    rows.append(stock(5, "", "Liquid  Liver", "liquid"));
    const QList<Ingredient> cat = catalog();
    // Four lines go in and three come out, as the one with neither id nor name is dropped. The id
    // old_liver is unknown, but the name beside it leads through the catalog to liquid_liver at 5.
    const RecipeImportResult r = readRecipeImportFile(
        writeDoc(recipeWith(R"("ingredients":[{"ingredientName":"Mystery Mix","grams":10},)"
                            R"({"ingredientName":"Mystery Mix","grams":20},{"grams":3}],)"
                            R"("liquids":[{"ingredientId":"old_liver","ingredientName":"Liquid Liver","grams":6}])")),
        rows, &cat);
    QVERIFY(r.ok);
    QCOMPARE(r.lines.size(), 3);
    // The label is listed once, whereas the warning counts lines and says 2. The two lines
    // themselves stay apart with 10 and 20 g: unmatched lines are not added together, unlike the
    // known ingredients in repeatedLinesMerged().
    QCOMPARE(r.unmatchedIngredients, QStringList{"Mystery Mix"});
    QCOMPARE(r.warnings,
             QStringList{"2 ingredient(s) could not be matched confidently and were preserved as imported."});
    QCOMPARE(r.lines.at(0).gramsPerKg, 10.0);
    QCOMPARE(r.lines.at(1).gramsPerKg, 20.0);
    QCOMPARE(r.lines.at(2).ingredientId, QStringLiteral("liquid_liver"));
    QCOMPARE(r.lines.at(2).ingredientIndex, 5);
}

void TestRecipeExchangeFile::unmatchedLabelsListedOnceInFirstSeenOrder()
{
    // The list may already hold labels (the dry lines are read before the
    // liquids into the same list); many distinct unknown lines are each listed once.
    const auto unknown = [](const QString &name) {
        return QJsonObject{{"ingredientName", name}, {"grams", 1}};
    };
    // The dry list grows to 502 lines: these two, then 250 different names twice over, since the
    // counter runs to 500 and wraps at 250.
    QJsonArray dry{unknown("Mystery Mix"), unknown("Bloodworm")};
    for (int i = 0; i < 500; ++i)
        dry.append(unknown(QStringLiteral("Unknown %1").arg(i % 250)));
    // Repeats two names from the dry list and adds one line with an id and no name, which is then
    // listed by its id.
    const QJsonArray liquids{unknown("Bloodworm"), QJsonObject{{"ingredientId", "old_oil"}, {"grams", 2}},
                             unknown("Mystery Mix")};
    const QList<Ingredient> cat = catalog();
    QList<RecipeLine> lines;
    int unmatched = 0;
    // Starts with a label already in it, which must be neither removed nor added a second time
    // when the dry lines bring the same name.
    QStringList labels{"Mystery Mix"};
    importRecipeLines(dry, RecipeLineType::Dry, stockRows(), &cat, lines, unmatched, &labels);
    // The second call goes on with the same lines, count and labels. Both outputs add up to 502 +
    // 3 = 505, because lines are not merged at this level and the count is per line.
    importRecipeLines(liquids, RecipeLineType::Liquid, stockRows(), &cat, lines, unmatched, &labels);
    QCOMPARE(lines.size(), 505);
    QCOMPARE(unmatched, 505);
    // The order is that of first appearance: the label already there, Bloodworm, the 250 numbered
    // names and at last old_oil. The two names repeated among the liquids add nothing.
    QStringList expected{"Mystery Mix", "Bloodworm"};
    for (int i = 0; i < 250; ++i)
        expected << QStringLiteral("Unknown %1").arg(i);
    expected << "old_oil";
    QCOMPARE(labels, expected);
}

void TestRecipeExchangeFile::recipeSettings_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<bool>("modeSet");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("accountingSet");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("type");

    // A recognised mode counts as set, and the request for a review beside it is then honoured.
    QTest::addRow("fresh_eggs word") << QByteArray(R"("eggSourceMode":"fresh_eggs","eggSourceReviewRequired":true,)")
                                     << true << int(EggSourceMode::FreshEggs) << false << "" << "boilie";
    // An unknown mode leaves the setting at None and not set. The claim that it was chosen
    // explicitly is dropped with it, since it would vouch for a mode that was not understood.
    QTest::addRow("unknown mode") << QByteArray(R"("eggSourceMode":"duck","eggSourceExplicitlySelected":true,)")
                                  << false << int(EggSourceMode::None) << false << "" << "boilie";
    // Blanks around the word are ignored, and the camel-case spelling is read as the same mode
    // that the export writes with underscores.
    QTest::addRow("accounting present") << QByteArray(R"("massAccountingMode":" basePlusEggSystem ",)") << false
                                        << int(EggSourceMode::None) << true << "" << "boilie";
    // The label must match in case, so this one is discarded. The next row shows that surrounding
    // blanks do no harm.
    QTest::addRow("purpose lower case") << QByteArray(R"("usagePurpose":"hard hookbait",)") << false
                                        << int(EggSourceMode::None) << false << "" << "boilie";
    QTest::addRow("purpose label") << QByteArray(R"("usagePurpose":" Hard hookbait ",)") << false
                                   << int(EggSourceMode::None) << false << "Hard hookbait" << "boilie";
    // Unlike the purpose, the type is also recognised with a capital. A type that is no text, as
    // in the next row, falls back to boilie.
    QTest::addRow("type word") << QByteArray(R"("type":" Wafter ",)") << false << int(EggSourceMode::None) << false
                               << "" << "wafter";
    QTest::addRow("type not text") << QByteArray(R"("type":3,)") << false << int(EggSourceMode::None) << false << ""
                                   << "boilie";
}

void TestRecipeExchangeFile::recipeSettings()
{
    QFETCH(QByteArray, members);
    QFETCH(bool, modeSet);
    QFETCH(int, mode);
    QFETCH(bool, accountingSet);
    QFETCH(QString, purpose);
    QFETCH(QString, type);
    const RecipeImportResult r = readRecipeImportFile(
        writeDoc(recipeWith(members + R"("ingredients":[{"ingredientId":"semolina","grams":1}])")), stockRows(),
        nullptr);
    QVERIFY(r.ok);
    QCOMPARE(r.eggSourceModeSet, modeSet);
    QCOMPARE(int(r.eggSourceMode), mode);
    // Compares with modeSet because the one row with a known mode is also the one row that asks
    // for a review.
    QCOMPARE(r.eggSourceReviewRequired, modeSet);
    QVERIFY(!r.eggSourceExplicitlySelected);
    QCOMPARE(r.massAccountingModeSet, accountingSet);
    // A recipe that does not state its mass accounting is read as LegacyUnified and marked as not
    // set, so the two fields have to be read together.
    QCOMPARE(r.massAccountingMode,
             accountingSet ? MassAccountingMode::BasePlusEggSystem : MassAccountingMode::LegacyUnified);
    QCOMPARE(r.usagePurpose, purpose);
    QCOMPARE(r.type, type);
}

void TestRecipeExchangeFile::referenceSelectionSource_data()
{
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QString>("source");
    // A profile marked as chosen by the user but without a time of selection is read as imported.
    // The next row shows that a selection without a source is treated the same way.
    QTest::addRow("hand-picked without time") << QByteArray(R"({"profileId":"p1","source":"user_selected"})")
                                              << "imported";
    QTest::addRow("unknown source counts as hand-picked") << QByteArray(R"({"profileId":"p1"})") << "imported";
    // The time of selection is what keeps a hand-picked profile as user_selected.
    QTest::addRow("with selection time") << QByteArray(R"({"profileId":"p1","selectedUtc":"2024-01-01T00:00:00Z"})")
                                         << "user_selected";
    // An accepted suggestion keeps its source even without a time.
    QTest::addRow("suggested") << QByteArray(R"({"profileId":"p1","source":"suggested_accepted"})")
                               << "suggested_accepted";
    // A blank profile id means that there is no selection, so the source is not changed to
    // imported.
    QTest::addRow("no profile") << QByteArray(R"({"profileId":" ","source":"user_selected"})") << "user_selected";
}

void TestRecipeExchangeFile::referenceSelectionSource()
{
    QFETCH(QByteArray, selection);
    QFETCH(QString, source);
    const RecipeImportResult r = readRecipeImportFile(
        writeDoc(recipeWith("\"referenceProfileSelection\":" + selection
                            + R"(,"ingredients":[{"ingredientId":"semolina","grams":1}])")),
        stockRows(), nullptr);
    QVERIFY(r.ok);
    QCOMPARE(referenceSelectionSourceName(r.referenceProfileSelection.source), source);
}

void TestRecipeExchangeFile::referenceProfileNotes_data()
{
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QStringList>("notes");
    const QString missingBare = QStringLiteral("Imported recipe references a missing profile without a usable "
                                               "target snapshot; comparison may be incomplete.");
    const QString missingKept =
        QStringLiteral("Imported recipe references a missing profile; copied historical targets were preserved.");
    // The first note is a state in machine-readable form, and the text for the user follows it.
    // The notes are compared as a list, so their order counts.
    QTest::addRow("missing, no snapshot") << QByteArray(R"({"profileId":"ghost"})")
                                          << QStringList{"reference_profile_state=MissingWithoutSnapshot", missingBare};
    // A target range with nothing but a minimum is enough for a usable snapshot.
    QTest::addRow("missing, snapshot kept")
        << QByteArray(R"({"profileId":"ghost","metadata":{"targetSnapshot":[
                          {"propertyId":"protein","targetRange":{"min":10}}]}})")
        << QStringList{"reference_profile_state=MissingWithUsableSnapshot", missingKept};
    // The entry has no target range, so a note on unreadable values is placed between the other
    // two. The state is still that of a profile with a snapshot, because the copied entries are
    // preserved.
    QTest::addRow("malformed snapshot")
        << QByteArray(R"({"profileId":"ghost","metadata":{"targetSnapshot":[{"propertyId":"sweetness"}]}})")
        << QStringList{"reference_profile_state=MissingWithUsableSnapshot",
                       "The imported profile's target values could not be read; they were left as they were, not set to zero.", missingKept};
    // An id with capitals and a blank is rejected as such. No note about a missing profile
    // follows, since a profile cannot be looked up by an invalid id.
    QTest::addRow("invalid id") << QByteArray(R"({"profileId":"Ghost Mix"})")
                                << QStringList{"reference_profile_state=InvalidCanonicalId",
                                               "Imported reference profile ID is invalid.",
                                               "reference_profile:invalid_canonical_id"};
    QTest::addRow("no profile") << QByteArray(R"({"profileId":" "})") << QStringList{};
}

void TestRecipeExchangeFile::referenceProfileNotes()
{
    QFETCH(QByteArray, selection);
    QFETCH(QStringList, notes);
    const RecipeImportResult r = readRecipeImportFile(
        writeDoc(recipeWith("\"referenceProfileSelection\":" + selection
                            + R"(,"ingredients":[{"ingredientId":"semolina","grams":1}])")),
        stockRows(), nullptr);
    QVERIFY2(r.ok, qPrintable(r.errorMessage));
    // The file alone says nothing about a library it was not read against.
    QCOMPARE(r.warnings, QStringList{});
    // None of these profiles is in a library.
    QCOMPARE(importedReferenceNotes(r.referenceProfileSelection, nullptr), notes);
}

void TestRecipeExchangeFile::exportImportRoundTrip()
{
    RecipeFamily family;
    // The blanks around the name are there to be trimmed: the recipe comes back as Krill Night.
    family.familyName = QStringLiteral("  Krill Night ");
    family.type = RecipeType::Boilie;
    RecipeVersion version;
    version.versionNumber = 4;
    version.eggsPerKg = 6;
    version.mlPerEgg = 55;
    version.extraWaterMlPerKg = 140;
    // The set-flag is deliberately not touched here, as it is not exported. The import has to
    // derive it from the mode found in the file.
    version.eggSourceMode = EggSourceMode::Mixed;
    version.eggSourceExplicitlySelected = true;
    version.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
    version.notes = QStringLiteral("Roll at 18 mm.\nBoil 2 min.");
    version.usagePurpose = QStringLiteral("Feeding boilie");
    // The snapshot has an unusual shape, an object instead of a list. It cannot be used for
    // comparison, but it must pass through export and import unchanged.
    version.referenceProfileSelection = readReferenceProfileSelectionJson(QJsonDocument::fromJson(
        R"({"profileId":"winter","source":"suggested_accepted","metadata":{"targetSnapshot":{"protein":40}}})").object());
    // The last line has no id and a name that neither stock nor catalog knows. It is stored among
    // the liquids, and its type word has to bring it back as a flavour.
    version.items
        = {catalogLine("semolina", "Semolina", 600), catalogLine("krill_meal", "Krill Meal", 400),
           catalogLine("fish_oil", "Fish Oil", 10, "liquid"), catalogLine("", "Garden Secret", 2.5, "flavour")};

    const QString path = m_dir->filePath(QStringLiteral("round.qvnrecipe"));
    QVERIFY(writeRecipeExportFile(path, family, version).ok);
    const QList<Ingredient> cat = catalog();
    const RecipeImportResult r = readRecipeImportFile(path, stockRows(), &cat);
    QVERIFY2(r.ok, qPrintable(r.errorMessage));
    QVERIFY(r.compatibilityWarning.isEmpty());
    QCOMPARE(r.name, QStringLiteral("Krill Night"));
    QCOMPARE(r.type, QStringLiteral("boilie"));
    QCOMPARE(r.version, 4);
    QCOMPARE(r.eggsPerKg, 6.0);
    QCOMPARE(r.mlPerEgg, 55.0);
    QCOMPARE(r.extraWaterMlPerKg, 140.0);
    QVERIFY(r.eggSourceModeSet);
    QCOMPARE(r.eggSourceMode, EggSourceMode::Mixed);
    QVERIFY(r.eggSourceExplicitlySelected);
    QCOMPARE(r.massAccountingMode, MassAccountingMode::BasePlusEggSystem);
    QCOMPARE(r.notes, version.notes);
    QCOMPARE(r.usagePurpose, QStringLiteral("Feeding boilie"));
    // Compares the written JSON of both selections, which covers the metadata as well as the id
    // and the source.
    QCOMPARE(writeReferenceProfileSelectionJson(r.referenceProfileSelection),
             writeReferenceProfileSelectionJson(version.referenceProfileSelection));
    QCOMPARE(r.lines.size(), 4);
    QCOMPARE(r.lines.at(0).ingredientIndex, 0);
    QCOMPARE(r.lines.at(1).ingredientIndex, 1);
    QCOMPARE(r.lines.at(2).ingredientIndex, 2);
    QCOMPARE(r.lines.at(2).type, RecipeLineType::Liquid);
    QCOMPARE(r.lines.at(3).name, QStringLiteral("Garden Secret"));
    QCOMPARE(r.lines.at(3).type, RecipeLineType::Flavour);
    QCOMPARE(r.lines.at(3).gramsPerKg, 2.5);
    QCOMPARE(r.unmatchedIngredients, QStringList{"Garden Secret"});
    // The version warning comes before the one about unmatched lines. The parentheses around the
    // list are needed because the preprocessor would otherwise split the macro arguments at the
    // commas inside the braces.
    QCOMPARE(r.warnings, (QStringList{"The file holds version 4 without the versions it was made from; it starts a "
                                      "new recipe of its own.",
                                      "1 ingredient(s) could not be matched confidently and were preserved as "
                                      "imported."}));
    // The snapshot is an object, not a list of targets: nothing of it is usable.
    QCOMPARE(importedReferenceNotes(r.referenceProfileSelection, nullptr),
             (QStringList{"reference_profile_state=MissingWithoutSnapshot",
                          "Imported recipe references a missing profile without a usable target snapshot; comparison "
                          "may be incomplete."}));
}

void TestRecipeExchangeFile::lineAmounts_data()
{
    QTest::addColumn<QByteArray>("grams");
    QTest::addColumn<double>("expected");
    // Empty: no warning; else the text the warning names the line with.
    QTest::addColumn<QString>("warned");
    QTest::addRow("number") << QByteArray(R"("grams":400)") << 400.0 << QString();
    // Text is accepted as an amount if it holds a number; blanks around it are ignored.
    QTest::addRow("number written as text") << QByteArray(R"("grams":" 400.5 ")") << 400.5 << QString();
    // A missing amount and a null are reported alike. The line itself stays in the recipe at 0 g,
    // so it can be completed in the editor.
    QTest::addRow("missing") << QByteArray() << 0.0 << "ingredient line 1 (semolina): no amount";
    QTest::addRow("null") << QByteArray(R"("grams":null)") << 0.0 << "ingredient line 1 (semolina): no amount";
    QTest::addRow("text that is no number") << QByteArray(R"("grams":"lots")") << 0.0
                                            << "ingredient line 1 (semolina): “lots” is no amount";
    QTest::addRow("boolean") << QByteArray(R"("grams":true)") << 0.0
                             << "ingredient line 1 (semolina): “true” is no amount";
}

void TestRecipeExchangeFile::lineAmounts()
{
    QFETCH(QByteArray, grams);
    QFETCH(double, expected);
    QFETCH(QString, warned);
    // The comma is added only when there is an amount to follow it; otherwise the row for the
    // missing amount would be invalid JSON and fail for another reason.
    const QByteArray line = R"({"ingredientId":"semolina")" + (grams.isEmpty() ? QByteArray() : "," + grams) + "}";
    const QList<Ingredient> cat = catalog();
    const RecipeImportResult r =
        readRecipeImportFile(writeDoc(recipeWith("\"ingredients\":[" + line + "]")), stockRows(), &cat);
    QVERIFY2(r.ok, qPrintable(r.errorMessage));
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.lines.first().gramsPerKg, expected);
    if (warned.isEmpty()) {
        QVERIFY2(r.warnings.isEmpty(), qPrintable(r.warnings.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(r.warnings.size(), 1);
        // Looks for the line's text within the warning, because a heading with the count comes
        // before it; the next table spells out that heading in full.
        QVERIFY2(r.warnings.first().contains(warned), qPrintable(r.warnings.first()));
    }
}

void TestRecipeExchangeFile::textNumbersByTheFilesEvidence_data()
{
    QTest::addColumn<QByteArray>("members");
    // The first line's grams per kg, and the eggs per kg.
    QTest::addColumn<double>("grams");
    QTest::addColumn<double>("eggs");
    // The warnings, joined by a line break; empty for none.
    QTest::addColumn<QString>("warned");
    // Builds one or two lines whose amounts are inserted as raw JSON, so a row can use a number or
    // a quoted text. The second line mostly serves to show which decimal sign the file uses.
    const auto lines = [](const char *first, const char *second = nullptr) {
        QByteArray text = R"("ingredients":[{"ingredientName":"Citric acid","grams":)" + QByteArray(first) + "}";
        if (second)
            text += R"(,{"ingredientName":"Betaine","grams":)" + QByteArray(second) + "}";
        return text + "]";
    };
    // A decimal comma was read as a digit group: 125 g per kg without a word.
    QTest::addRow("0,125") << lines(R"("0,125")") << 0.125 << 0.0 << QString();
    // 1250, cut to 1000 with a count and no line named.
    QTest::addRow("1,250 alone reads two ways")
        << lines(R"("1,250")") << 0.0 << 0.0
        << "1 line(s) have no readable amount and were imported at 0 g per kg; enter their amounts in the editor:\n"
           "ingredient line 1 (Citric acid): “1,250” reads two ways: 1.25 or 1250";
    // The point of the JSON numbers beside it is the file's decimal sign.
    QTest::addRow("1.500 alone") << lines(R"("1.500")") << 1.5 << 0.0 << QString();
    // The 0,5 in the second line can only have a decimal comma, and that settles the first line:
    // 1,250 is 1.25.
    QTest::addRow("1,250 in a file of decimal commas") << lines(R"("1,250")", R"("0,5")") << 1.25 << 0.0 << QString();
    // Here 4,50 shows the decimal comma, so the point in 1.500 separates thousands. The result of
    // 1500 is then limited to 1000, and the warning quotes the number as understood.
    QTest::addRow("1.500 in a file of decimal commas")
        << lines(R"("1.500")", R"("4,50")") << kImportGramsPerKgMax << 0.0
        << "1 ingredient amount(s) outside 0 to 1000 g per kg were limited:\n"
           "ingredient line 1 (Citric acid): 1500 was limited to 1000";
    // The same text as two rows above with the opposite evidence: 0.5 shows a decimal point, so
    // the comma separates thousands and 1250 is limited to 1000.
    QTest::addRow("1,250 in a file of decimal points")
        << lines(R"("1,250")", R"("0.5")") << kImportGramsPerKgMax << 0.0
        << "1 ingredient amount(s) outside 0 to 1000 g per kg were limited:\n"
           "ingredient line 1 (Citric acid): 1250 was limited to 1000";
    // The eggs show a decimal point and the second line a decimal comma. With contradictory
    // evidence 1,250 stays unread and is imported as 0, while 6.5 is clear on its own and is kept.
    QTest::addRow("both signs shown: no guess")
        << R"("eggsPerKg":"6.5",)" + lines(R"("1,250")", R"("0,5")") << 0.0 << 6.5
        << "1 line(s) have no readable amount and were imported at 0 g per kg; enter their amounts in the editor:\n"
           "ingredient line 1 (Citric acid): “1,250” reads two ways: 1.25 or 1250";
    // The amount column looks at the first line alone, which is unaffected at 5. The warning has
    // to name the second line, with its number and label.
    QTest::addRow("limited number named") << lines("5", "1500") << 5.0 << 0.0
                                          << "1 ingredient amount(s) outside 0 to 1000 g per kg were limited:\n"
                                             "ingredient line 2 (Betaine): 1500 was limited to 1000";
    // An exponent is part of a number: 1.5e2 is 150.
    QTest::addRow("exponent") << lines(R"("1.5e2")") << 150.0 << 0.0 << QString();
    // Seven eggs written as a word were no eggs at all, and the recipe said it used water instead.
    QTest::addRow("eggs as a word") << R"("eggsPerKg":"seven",)" + lines("5") << 5.0 << 0.0
                                    << "eggsPerKg: “seven” is no amount; 0 was used, enter it in the editor.";
    // One digit after the comma cannot be a group of thousands, so 6,5 is read as 6.5 without
    // further evidence.
    QTest::addRow("eggs as a text number") << R"("eggsPerKg":"6,5",)" + lines("5") << 5.0 << 6.5 << QString();
    // Three digits after the comma allow both readings, as with the amounts above. The setting
    // then falls back to 0 and the warning states both candidates.
    QTest::addRow("eggs reading two ways")
        << R"("eggsPerKg":"6,500",)" + lines("5") << 5.0 << 0.0
        << "eggsPerKg: “6,500” reads two ways: 6.5 or 6500; 0 was used, enter it in the editor.";
    // A list or other nested value is quoted in short form, so the warning stays readable whatever
    // the file holds there.
    QTest::addRow("eggs as a list") << R"("eggsPerKg":[7],)" + lines("5") << 5.0 << 0.0
                                    << "eggsPerKg: “[…]” is no amount; 0 was used, enter it in the editor.";
}

void TestRecipeExchangeFile::textNumbersByTheFilesEvidence()
{
    QFETCH(QByteArray, members);
    QFETCH(double, grams);
    QFETCH(double, eggs);
    QFETCH(QString, warned);
    const QString path = writeDoc(recipeWith(members));
    // A file reads by its own evidence, whatever the interface language; only the readings it quotes are
    // written in that language.
    for (const QString &language : {QStringLiteral("C"), QStringLiteral("de_DE")}) {
        // The default locale applies to the whole process. It is set back directly after the
        // import, before the first check that could leave the function.
        QLocale::setDefault(QLocale(language));
        // No stock and no catalog are passed, so each line is unmatched. That keeps the matching
        // out of this test and brings a known extra warning, which is filtered out below.
        const RecipeImportResult r = readRecipeImportFile(path, {}, nullptr);
        QLocale::setDefault(QLocale::c());
        QVERIFY2(r.ok, qPrintable(r.errorMessage));
        QCOMPARE(r.lines.first().gramsPerKg, grams);
        QCOMPARE(r.eggsPerKg, eggs);
        QStringList warnings = r.warnings;
        warnings.removeIf([](const QString &w) { return w.contains(QStringLiteral("could not be matched")); });
        // The exact wording is compared under the C locale; under the German one the quoted
        // numbers may look different, so it is enough that a warning is there or not.
        if (language == QLatin1String("C"))
            QCOMPARE(warnings.join(QLatin1Char('\n')), warned);
        else
            QCOMPARE(warnings.isEmpty(), warned.isEmpty());
    }
}

void TestRecipeExchangeFile::repeatedLinesMerged()
{
    QJsonArray dry;
    // 10000 lines of 0.05 g make 500 g. At about 40 bytes a line in compact form the file stays
    // far below the size limit.
    for (int i = 0; i < 10000; ++i)
        dry.append(QJsonObject{{"ingredientId", "semolina"}, {"grams", 0.05}});
    dry.append(QJsonObject{{"ingredientId", "krill_meal"}, {"grams", 100}});
    // Blanks and capitals in the id must not keep this line apart from the one before it: 100 and
    // 50 become 150.
    dry.append(QJsonObject{{"ingredientId", " KRILL_MEAL "}, {"grams", 50}});
    const QJsonObject recipe{{"name", "Repeats"}, {"ingredients", dry}};
    const QJsonObject root{{"formatVersion", "1.0"}, {"recipe", recipe}};
    const QList<Ingredient> cat = catalog();
    const RecipeImportResult r =
        readRecipeImportFile(writeDoc(QJsonDocument(root).toJson(QJsonDocument::Compact)), stockRows(), &cat);
    QVERIFY2(r.ok, qPrintable(r.errorMessage));
    QCOMPARE(r.lines.size(), 2);
    QCOMPARE(r.lines.at(0).ingredientId, QStringLiteral("semolina"));
    // 0.05 has no exact binary form, so adding it 10000 times leaves a small error and needs a
    // tolerance. The 150 below is a sum of whole numbers and can be compared directly.
    QVERIFY(qAbs(r.lines.at(0).gramsPerKg - 500.0) < 1e-6);
    QCOMPARE(r.lines.at(1).gramsPerKg, 150.0);
    // One warning covers both merged ingredients and uses their proper names, although the file
    // holds only ids.
    QCOMPARE(r.warnings.size(), 1);
    QVERIFY2(r.warnings.first().contains(QStringLiteral("merged")) && r.warnings.first().contains("Semolina")
                 && r.warnings.first().contains("Krill Meal"),
             qPrintable(r.warnings.first()));
}

// An exported file holds a single version, so the history behind number 4 is not in it. The number
// is kept and the user is told; a file that gives no version is read as 1 and brings no such
// warning, as lineAmounts() shows with its first row.
void TestRecipeExchangeFile::versionWithoutItsParentsSaid()
{
    const RecipeImportResult r = readRecipeImportFile(
        writeDoc(recipeWith(R"("version":4,"ingredients":[{"ingredientId":"semolina","grams":1}])")), stockRows(),
        nullptr);
    QVERIFY(r.ok);
    QCOMPARE(r.version, 4);
    QCOMPARE(r.warnings.size(), 1);
    QVERIFY2(r.warnings.first().contains(QStringLiteral("version 4 without the versions")), qPrintable(r.warnings.first()));
}

// The generated main() creates a QCoreApplication and no window system is needed. The moc file
// below supplies the slot table through which Qt Test finds the tests.
QTEST_GUILESS_MAIN(TestRecipeExchangeFile)
#include "TestRecipeExchangeFile.moc"
