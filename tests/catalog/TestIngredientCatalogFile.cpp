/*
 * Saves and loads ingredient catalogs as JSON in a temporary folder and checks what survives the
 * trip. Most tests write a small document by hand, load it and look at the fields; many then save
 * the result and load it again, because loader and writer each may normalise a value. Two tests
 * compare output byte for byte, one against a stored file and one against Qt's own JSON writer.
 * The test object holds the folder, and its start-up step must succeed first, since it also
 * installs the category registry.
 */
#include "catalog/QvnCategoryRegistry.h"
#include "platform/InstallDataPath.h"
#include "catalog/IngredientCatalogFile.h"
#include "core/IngredientFieldRules.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "platform/Clock.h"
#include "support/FixturePaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// The counter gives each call a file of its own, so documents written within one test or by
// successive data rows never overwrite each other. A failed open is not reported here: the path
// still comes back, and the caller's load then has nothing of ours to read.
QString writeJson(const QTemporaryDir &dir, const QByteArray &bytes)
{
    static int counter = 0;
    const QString path = dir.filePath(QStringLiteral("ingredients_%1.json").arg(++counter));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

/** The `key` value ("tab" by default) of the first ingredient of the catalog file at `path`, as the file holds it. */
QJsonValue storedFormWord(const QString &path, const char *key = "tab")
{
    // An unreadable file, an empty list and a missing key all come back as Undefined. A caller
    // that expects Undefined must therefore check first that the save succeeded, or a missing file
    // would pass for a key left out.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonValue(QJsonValue::Undefined);
    const QJsonArray ingredients = QJsonDocument::fromJson(f.readAll()).object().value("ingredients").toArray();
    return ingredients.isEmpty() ? QJsonValue(QJsonValue::Undefined) : ingredients.first().toObject().value(QLatin1String(key));
}

/**
 * Rows that reach every branch of the writer: each field set, texts with every kind of
 * escape (quotes, controls, non-Latin text, a character beyond the first plane, a lone
 * surrogate), numbers whole and not, small and beyond a double's exact integers.
 */
IngredientCatalog catalogOfEveryKindOfValue()
{
    // The rows are compared byte for byte with a stored file in writtenAsBefore(), so a changed
    // value, an added field or another row order here needs that file changed with it.
    Ingredient full;
    full.name = QStringLiteral("Quote \" and back\\slash / slash");
    full.id = QStringLiteral("full_row");
    full.category = QStringLiteral("Fishmeal");
    full.unit = QStringLiteral("g");
    full.protein.set(72.5);
    full.fat.set(0.1);
    full.fiber.set(1e6);
    full.density.set(1.0);
    full.usageMin.set(1e-7);
    full.usageMax.set(123456789012345.0);
    // This is 2^53 + 2, a whole number that a double still holds exactly although its odd
    // neighbours no longer exist as doubles.
    full.digestibility.set(9007199254740994.0);
    full.solubility.set(-0.0);
    full.binding.set(1e21);
    // Two thirds has no finite binary or decimal form, so the writer must choose enough digits to
    // give the same double back.
    full.bindingRating.set(2.0 / 3.0);
    full.attraction.set(-5.0);
    full.gluten.set(0.0);
    full.oilContent.set(99.99);
    full.functionalTags = QStringLiteral("tab\there, new\nline, cr\r, \b\f, \x01\x1f, del \x7f");
    // The fish lies above U+FFFF and takes two UTF-16 units in a QString. It is a valid pair, in
    // contrast to the next field.
    full.functionalRole = QStringLiteral("Mühle – 50 µm ✓ ") + QString::fromUcs4(U"\U0001F41F");
    // The x keeps the high and the low surrogate apart. Side by side they would form one valid
    // character and the case of a lone surrogate would be lost.
    full.seasonal = QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00);
    full.description = QStringLiteral("</script> & <b>");
    full.notes = QStringLiteral("\u2028 and \u2029");
    full.imagePath = QStringLiteral("C:\\images\\fish.png");
    full.isHumectant = true;
    full.isOil = true;
    full.evaporationFactor = 0.85;
    full.dryEggPowderPercent = 40;
    full.userAdded = true;
    full.userModified = true;
    // Index 0 gets -1, index 1 gets 0.25, index 2 gets 0.5, index 3 gets -1 again and index 4 gets
    // 1.0. The profile thus has gaps between its values, and both fractions and whole numbers
    // among them.
    for (int a = 0; a < kAminoAcidCount; ++a)
        full.aminoProfile[a] = a % 3 == 0 ? -1.0 : 0.25 * a;
    full.aminoProfileSource = QStringLiteral("lab");
    full.aminoProfileConfidence = 0.7;
    full.aminoProfileKind = AminoProfileKind::HydrolysateEstimate;
    full.hasMeasuredAminoProfile = true;
    full.hasEstimatedAminoProfile = true;
    full.aminoSourceReference = QStringLiteral("ref");
    full.aminoSourceNote = QStringLiteral("note");
    full.aminoSourceBasis = QStringLiteral("basis");
    full.profileCompleteness = QStringLiteral("partial");
    // The pair stands for an explicit "no": the flag says that an answer was given, and the answer
    // is false. Without the flag, false would mean that nothing is known.
    full.productSpecificSet = true;
    full.productSpecific = false;
    full.sourceDocument = QStringLiteral("doc");
    full.sourceDocumentRevision = QStringLiteral("3");
    full.nutritionSource = QStringLiteral("label");
    full.hasReferenceAssignment = true;
    full.referenceAssignment.referenceIngredientId = QStringLiteral("fishmeal");
    full.referenceAssignment.status = 1;
    full.hasIdentityMapping = true;
    full.identityMapping.canonicalIngredientId = QStringLiteral("fishmeal");
    full.identityMapping.confirmationSource = 3;

    // A row with nothing but name and id shows what the writer makes of fields left at their
    // defaults.
    Ingredient bare;
    bare.name = QStringLiteral("x");
    bare.id = QStringLiteral("x");

    // This row is about number notation alone: magnitudes at which a shortest-digits writer
    // changes between plain and exponent form, and the ends of the double range.
    Ingredient numbers;
    numbers.name = QStringLiteral("numbers");
    numbers.id = QStringLiteral("numbers");
    numbers.protein.set(1e16);
    // Doubles near 1e15 are 0.125 apart, so the half is held exactly and must show up in the text.
    numbers.fat.set(1e15 + 0.5);
    numbers.fiber.set(1e-5);
    numbers.density.set(123456.789);
    numbers.usageMin.set(-1e-300);
    // The smallest positive double, a subnormal; the next field takes the largest finite one.
    numbers.usageMax.set(5e-324);
    numbers.digestibility.set(1.7976931348623157e308);
    // 2^53 + 1 has no double of its own. The literal rounds to -9007199254740992, the same value
    // binding is given next.
    numbers.solubility.set(-9007199254740993.0);
    numbers.binding.set(-9007199254740992.0);
    numbers.bindingRating.set(100000.0);
    numbers.attraction.set(1234567.0);
    numbers.gluten.set(0.000123);
    // JSON has no notation for NaN, so the stored file also fixes what the writer puts in its
    // place.
    numbers.evaporationFactor = std::numeric_limits<double>::quiet_NaN();
    numbers.aminoProfileConfidence = 1e-9;

    // Not even a name or an id is set, so the writer has to cope with a wholly default row too.
    Ingredient blank;
    return {full, bare, numbers, blank};
}

// A negative version leaves the key out of the document, which is how the tests reach the loader's
// own default. Zero would still be written.
QByteArray catalogWith(const QJsonObject &ingredient, int schemaVersion = -1)
{
    QJsonObject root;
    if (schemaVersion >= 0)
        root["schemaVersion"] = schemaVersion;
    root["ingredients"] = QJsonArray{ingredient};
    return QJsonDocument(root).toJson();
}

} // namespace

// QtTest runs the private slots in the order of declaration, initTestCase() before all others, and
// calls a test once for each row of its _data() slot. Helpers must stay outside the slots section,
// or QtTest would take them for tests.
class TestIngredientCatalogFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nameOnlyIngredient();
    void madeIdsNeverMeet();
    void optionalNumbers_data();
    void optionalNumbers();
    void usageMaxFollowsMin();
    void formWords_data();
    void formWords();
    void changedFormWritesItsOwnWord();
    void eggPowderPercent_data();
    void eggPowderPercent();
    void aminoProfileRoundTrip_data();
    void aminoProfileRoundTrip();
    void aminoKindWords_data();
    void aminoKindWords();
    void aminoFlagsDerived();
    void scoresRoundTrip_data();
    void scoresRoundTrip();
    void referencesAndIdentity();
    void invalidDocuments_data();
    void invalidDocuments();
    void failedSaveKeepsOldFile();
    void writtenAsBefore();
    void builtInCatalogWrittenInTheDocumentForm();

private:
    Ingredient roundTrip(const Ingredient &ingredient);
    // Shared by all tests and removed with its content when the test object goes. Fixed names such
    // as roundtrip.json are written anew by each use, so a test must not count on an earlier one's
    // file.
    QTemporaryDir m_dir;
};

void TestIngredientCatalogFile::initTestCase()
{
    // A failed check in initTestCase() makes QtTest skip the other tests, which could not write
    // their files without this folder.
    QVERIFY(m_dir.isValid());
    setInstallDataDirOverride(m_dir.path());
    // A missing file installs the built-in registry.
    QCOMPARE(QvnCategoryRegistry::instance().ensureLoaded(m_dir.filePath("none.json")).code, QStringLiteral("file_missing"));
}

// Saves one ingredient and returns what the loader makes of it, so a result shows the rules of
// writer and loader together and not which of them applied a limit. It stops the whole run with
// qFatal() on failure, because QVERIFY returns without a value and cannot be used in a function
// that returns an Ingredient.
Ingredient TestIngredientCatalogFile::roundTrip(const Ingredient &ingredient)
{
    const QString path = m_dir.filePath("roundtrip.json");
    const OperationStatus saved = saveIngredientCatalogJson(path, {ingredient});
    if (!saved.ok)
        qFatal("save failed: %s", qPrintable(saved.message));
    IngredientCatalog loaded;
    if (!loadIngredientCatalogJson(path, &loaded) || loaded.size() != 1)
        qFatal("reload failed");
    return loaded.first();
}

void TestIngredientCatalogFile::nameOnlyIngredient()
{
    IngredientCatalog catalog;
    IngredientCatalogLoadReport report;
    // A value the file cannot give: reading 1 below proves that the loader sets the version itself
    // when the key is absent, instead of leaving the caller's number.
    report.schemaVersion = 99;
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith({{"name", "Fish Meal - LT94"}})), &catalog, &report));
    QCOMPARE(catalog.size(), 1);
    const Ingredient &i = catalog.first();
    // Letters become lower case, and the blank, the hyphen and the blank turn into one underscore
    // each. Runs are not merged, hence three in a row; merging them would give the same name
    // another id.
    QCOMPARE(i.id, QStringLiteral("fish_meal___lt94"));
    QCOMPARE(report.schemaVersion, 1);
    QVERIFY(!report.sawUserFlagKeys);
    QCOMPARE(i.evaporationFactor, 1.0);
    QCOMPARE(i.dryEggPowderPercent, -1);
    QVERIFY(!i.protein.isSet() && !i.fat.isSet() && !i.usageMin.isSet() && !i.usageMax.isSet());

    // The flag is false in the file and still counts as seen: the report tells whether the key is
    // there, not what it says.
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith({{"name", "x"}, {"userAdded", false}}, 7)),
                                      &catalog, &report));
    QCOMPARE(report.schemaVersion, 7);
    QVERIFY(report.sawUserFlagKeys);

    // A version beyond the integer range was cast unchecked (undefined behaviour).
    for (const char *version : {"1e30", "-1e30", "2.5", "2147483648"}) {
        // Put together as text so that the number stands in the file exactly as spelled here;
        // catalogWith() takes an int and could not express it.
        const QByteArray bytes = QByteArray("{\"schemaVersion\":") + version + ",\"ingredients\":[{\"name\":\"x\"}]}";
        QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, bytes), &catalog, &report));
        QVERIFY2(report.schemaVersion == 1, version);
    }
}

// Rows without an id take one made from their name; two of one name, or a name whose id a
// written row holds, read as one id twice, and the catalog saved from them was refused at
// the next start as a file with a repeated id (found by fuzzing the catalog file).
void TestIngredientCatalogFile::madeIdsNeverMeet()
{
    // The first row would be my_krill, but the last row holds that id and the second holds
    // my_krill_2, so it becomes my_krill_3 and the third row my_krill_4. A written id wins even
    // when it comes later in the list, so the loader has to know all written ids before it makes
    // one.
    const QByteArray bytes = R"({"schemaVersion":3,"ingredients":[
        {"name":"My krill"},
        {"id":"my_krill_2","name":"Krill meal"},
        {"name":"My krill"},
        {"id":"my_krill","name":"Krill from the shop"}]})";
    IngredientCatalog catalog;
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, bytes), &catalog));
    QStringList ids;
    for (const Ingredient &ingredient : std::as_const(catalog))
        ids << ingredient.id;
    QCOMPARE(ids, (QStringList{"my_krill_3", "my_krill_2", "my_krill_4", "my_krill"}));
    // Once saved, the made ids are written ids. Loading the copy must accept the file and keep
    // them, or references to these rows would change from one start to the next.
    const QString copy = m_dir.filePath(QStringLiteral("again.json"));
    QVERIFY(saveIngredientCatalogJson(copy, catalog));
    IngredientCatalog again;
    QVERIFY(loadIngredientCatalogJson(copy, &again));
    QCOMPARE(again.size(), catalog.size());
    for (qsizetype i = 0; i < catalog.size(); ++i)
        QCOMPARE(again.at(i).id, catalog.at(i).id);
}

// Tells a missing number from a zero. A text counts when it parses with a decimal point, blanks
// around it allowed; a comma, null or a bool leaves the field unset without the file being
// refused.
void TestIngredientCatalogFile::optionalNumbers_data()
{
    QTest::addColumn<QJsonValue>("protein");
    QTest::addColumn<bool>("isSet");
    QTest::addColumn<double>("value");
    QTest::addRow("number") << QJsonValue(24.5) << true << 24.5;
    QTest::addRow("zero is a value") << QJsonValue(0.0) << true << 0.0;
    QTest::addRow("text with point") << QJsonValue(" 24.5 ") << true << 24.5;
    QTest::addRow("text with comma") << QJsonValue("24,5") << false << 0.0;
    QTest::addRow("null") << QJsonValue(QJsonValue::Null) << false << 0.0;
    QTest::addRow("bool") << QJsonValue(true) << false << 0.0;
}

void TestIngredientCatalogFile::optionalNumbers()
{
    QFETCH(QJsonValue, protein);
    QFETCH(bool, isSet);
    QFETCH(double, value);
    IngredientCatalog catalog;
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith({{"name", "P"}, {"protein", protein}})), &catalog));
    QCOMPARE(catalog.first().protein.isSet(), isSet);
    // For unset rows the value column is only a filler, so it is not compared.
    if (isSet)
        QCOMPARE(catalog.first().protein.value, value);
    // The saved form must keep the difference as well: an unset protein may not come back as zero,
    // nor a zero as unset.
    const Ingredient back = roundTrip(catalog.first());
    QCOMPARE(back.protein.isSet(), isSet);
}

// With no usageMax key the loader takes usageMin for it, here 2. An explicit null means that there
// is no maximum and is not filled in.
void TestIngredientCatalogFile::usageMaxFollowsMin()
{
    IngredientCatalog catalog;
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith({{"name", "U"}, {"usageMin", 2}})), &catalog));
    QVERIFY(catalog.first().usageMax.isSet());
    QCOMPARE(catalog.first().usageMax.value, 2.0);

    QVERIFY(loadIngredientCatalogJson(
        writeJson(m_dir, catalogWith({{"name", "U"}, {"usageMin", 2}, {"usageMax", QJsonValue::Null}})), &catalog));
    QVERIFY(!catalog.first().usageMax.isSet());
    // The difference between null and absent does not outlive a save: the reloaded row has the
    // maximum set to 2 again.
    const Ingredient back = roundTrip(catalog.first());
    QVERIFY(back.usageMax.isSet());
    QCOMPARE(back.usageMax.value, 2.0);

    // A text is not parsed for this field, unlike protein: "1.2" reads as 0.0, while a missing key
    // gives 1.0 as nameOnlyIngredient() shows.
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith({{"name", "E"}, {"evaporationFactor", "1.2"}})),
                                      &catalog));
    QCOMPARE(catalog.first().evaporationFactor, 0.0);
}

// For each stored word the rows give the form it is read as and the word a save must write.
// Several words share one form, so the form alone could not bring the user's spelling back.
void TestIngredientCatalogFile::formWords_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("written");
    QTest::addRow("dry") << QJsonValue("dry") << "dry" << "dry";
    QTest::addRow("liquid") << QJsonValue("liquid") << "liquid" << "liquid";
    QTest::addRow("flavour") << QJsonValue("flavour") << "flavour" << "flavour";
    QTest::addRow("capitalised word") << QJsonValue("Liquid") << "liquid" << "Liquid";
    QTest::addRow("blanks around the word") << QJsonValue(" dry ") << "dry" << " dry ";
    QTest::addRow("oil is a liquid") << QJsonValue("oil") << "liquid" << "oil";
    QTest::addRow("flavor spelling") << QJsonValue("flavor") << "flavour" << "flavor";
    QTest::addRow("unknown word names no form") << QJsonValue("paste") << "" << "paste";
    QTest::addRow("empty word") << QJsonValue("") << "" << "";
    QTest::addRow("no word") << QJsonValue(QJsonValue::Undefined) << "" << "";
}

void TestIngredientCatalogFile::formWords()
{
    QFETCH(QJsonValue, stored);
    QFETCH(QString, form);
    QFETCH(QString, written);
    QJsonObject ingredient{{"name", "F"}};
    // An Undefined value stands for a row without the key at all.
    if (!stored.isUndefined())
        ingredient.insert("tab", stored);
    IngredientCatalog catalog;
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith(ingredient)), &catalog));
    QCOMPARE(recipeLineTypeWord(catalog.first().form), form);

    // A save leaves the word the user wrote as it was.
    const QString path = m_dir.filePath("form.json");
    QVERIFY(saveIngredientCatalogJson(path, catalog).ok);
    QCOMPARE(storedFormWord(path), QJsonValue(written));
    IngredientCatalog reloaded;
    QVERIFY(loadIngredientCatalogJson(path, &reloaded));
    QCOMPARE(reloaded.first().form, catalog.first().form);
}

// The word kept from the file holds only while it still names the form. "oil" read as Liquid is
// written back as "oil", but once the form is set to Flavour the old word would contradict it, so
// the save writes "flavour".
void TestIngredientCatalogFile::changedFormWritesItsOwnWord()
{
    IngredientCatalog catalog;
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith({{"name", "Oil"}, {"tab", "oil"}})), &catalog));
    QCOMPARE(catalog.first().form, RecipeLineType::Liquid);
    catalog.first().form = RecipeLineType::Flavour;
    const QString path = m_dir.filePath("changed.json");
    QVERIFY(saveIngredientCatalogJson(path, catalog).ok);
    QCOMPARE(storedFormWord(path), QJsonValue("flavour"));

    // This ingredient never came from a file and has no kept word, so the form's own word is
    // written.
    Ingredient chosen;
    chosen.name = "Made here";
    chosen.form = RecipeLineType::Liquid;
    QVERIFY(saveIngredientCatalogJson(path, {chosen}).ok);
    QCOMPARE(storedFormWord(path), QJsonValue("liquid"));
}

// Above 100 becomes 100, anything below zero becomes -1 for "not applicable", and 0 stays a real
// value. A text with a number is read like the number; other text gives -1.
void TestIngredientCatalogFile::eggPowderPercent_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<int>("loaded");
    QTest::addRow("150") << QJsonValue(150) << 100;
    QTest::addRow("-5 is not applicable") << QJsonValue(-5) << -1;
    QTest::addRow("-1 stays not applicable") << QJsonValue(-1) << -1;
    QTest::addRow("0 is a value") << QJsonValue(0) << 0;
    QTest::addRow("text abc") << QJsonValue("abc") << -1;
    QTest::addRow("text 40") << QJsonValue("40") << 40;
    // The limit has to be applied before the conversion to int: 1e12 does not fit, and converting
    // a double that is out of range is undefined behaviour.
    QTest::addRow("number beyond int is 100") << QJsonValue(1e12) << 100;
    QTest::addRow("number below int is not applicable") << QJsonValue(-1e12) << -1;
}

void TestIngredientCatalogFile::eggPowderPercent()
{
    QFETCH(QJsonValue, stored);
    QFETCH(int, loaded);
    IngredientCatalog catalog;
    QVERIFY(loadIngredientCatalogJson(
        writeJson(m_dir, catalogWith({{"name", "Egg"}, {"dryEggPowderPercent", stored}})), &catalog));
    QCOMPARE(catalog.first().dryEggPowderPercent, loaded);

    // The same limits hold for values set in memory: 250 comes back as 100 and -7 as -1 after a
    // save and a load.
    Ingredient i;
    i.name = "e";
    i.dryEggPowderPercent = 250;
    QCOMPARE(roundTrip(i).dryEggPowderPercent, 100);
    i.dryEggPowderPercent = -7;
    QCOMPARE(roundTrip(i).dryEggPowderPercent, -1);
}

// The boundary lies between three and four present amino values; below it the profile is dropped
// as a whole.
void TestIngredientCatalogFile::aminoProfileRoundTrip_data()
{
    QTest::addColumn<int>("presentValues");
    QTest::addColumn<bool>("kept");
    QTest::addRow("three values are not a profile") << 3 << false;
    QTest::addRow("four values are written") << 4 << true;
}

void TestIngredientCatalogFile::aminoProfileRoundTrip()
{
    QFETCH(int, presentValues);
    QFETCH(bool, kept);
    Ingredient i;
    i.name = "Amino";
    for (int a = 0; a < presentValues; ++a)
        i.aminoProfile[a] = 5.0 + a;
    // A zero on top of the counted values. In the first row 5, 6, 7 and this 0 are still no
    // profile, so a zero does not count towards the four. In the second row the profile is kept,
    // and the zero returns as 0.0 while the untouched index 10 returns as -1.
    i.aminoProfile[11] = 0.0;
    i.aminoProfileConfidence = 1.7;
    i.aminoProfileKind = AminoProfileKind::HydrolysateEstimate;
    const Ingredient back = roundTrip(i);
    // Negative means absent, so the first value alone tells whether the profile survived.
    QCOMPARE(back.aminoProfile[0] >= 0.0, kept);
    if (kept) {
        QCOMPARE(back.aminoProfile[3], 8.0);
        QCOMPARE(back.aminoProfile[11], 0.0);
        QCOMPARE(back.aminoProfile[10], -1.0);
    }
    // The confidence 1.7 is cut to 1.0, and it and the kind are kept even in the row where the
    // profile is dropped.
    QCOMPARE(back.aminoProfileConfidence, 1.0);
    QCOMPARE(back.aminoProfileKind, AminoProfileKind::HydrolysateEstimate);
}

void TestIngredientCatalogFile::aminoKindWords_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QJsonValue>("written");
    // Undefined serves both columns: as input the key is left out, as output the key must not be
    // written.
    const QJsonValue none(QJsonValue::Undefined);
    QTest::addRow("intact") << QJsonValue("intact_protein") << int(AminoProfileKind::IntactProtein)
                            << QJsonValue("intact_protein");
    QTest::addRow("case and blanks") << QJsonValue(" Hydrolysate_Estimate ")
                                     << int(AminoProfileKind::HydrolysateEstimate) << QJsonValue("hydrolysate_estimate");
    QTest::addRow("free amino") << QJsonValue("free_amino_compound") << int(AminoProfileKind::FreeAminoCompound)
                                << QJsonValue("free_amino_compound");
    QTest::addRow("unknown is not written") << QJsonValue("unknown") << int(AminoProfileKind::Unknown) << none;
    // An unrecognised word is lost at the next save, unlike the words for the form, which are
    // written back as the user had them.
    QTest::addRow("other word reads unknown") << QJsonValue("qualitative_profile") << int(AminoProfileKind::Unknown)
                                              << none;
    QTest::addRow("no word") << none << int(AminoProfileKind::Unknown) << none;
}

void TestIngredientCatalogFile::aminoKindWords()
{
    QFETCH(QJsonValue, stored);
    QFETCH(int, kind);
    QFETCH(QJsonValue, written);
    QJsonObject ingredient{{"name", "K"}};
    if (!stored.isUndefined())
        ingredient.insert("aminoProfileKind", stored);
    IngredientCatalog catalog;
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith(ingredient)), &catalog));
    QCOMPARE(int(catalog.first().aminoProfileKind), kind);

    const QString path = m_dir.filePath("kind.json");
    QVERIFY(saveIngredientCatalogJson(path, catalog).ok);
    // Undefined equals a key that is not there, so this also checks that an unknown kind leaves no
    // key behind.
    QCOMPARE(storedFormWord(path, "aminoProfileKind"), written);
}

void TestIngredientCatalogFile::scoresRoundTrip_data()
{
    QTest::addColumn<bool>("isSet");
    QTest::addRow("set scores are kept") << true;
    QTest::addRow("absent scores stay absent") << false;
}

void TestIngredientCatalogFile::scoresRoundTrip()
{
    QFETCH(bool, isSet);
    Ingredient ingredient;
    ingredient.id = "krill_meal";
    ingredient.name = "Krill Meal";
    if (isSet) {
        ingredient.binding.set(0.8);
        ingredient.bindingRating.set(0.7);
        // Zero is a score like any other here and must not come back as absent.
        ingredient.attraction.set(0.0);
        ingredient.gluten.set(0.1);
        ingredient.oilContent.set(0.12);
    }
    const Ingredient back = roundTrip(ingredient);
    QCOMPARE(back.binding, ingredient.binding);
    QCOMPARE(back.bindingRating, ingredient.bindingRating);
    QCOMPARE(back.attraction, ingredient.attraction);
    QCOMPARE(back.gluten, ingredient.gluten);
    QCOMPARE(back.oilContent, ingredient.oilContent);
}

void TestIngredientCatalogFile::aminoFlagsDerived()
{
    // Four values, the fewest that the loader keeps as a profile, as aminoProfileRoundTrip()
    // shows.
    const QJsonObject amino{{"lysine", 7.0}, {"methionine", 2.5}, {"threonine", 4.0}, {"valine", 5.0}};
    IngredientCatalog catalog;
    QVERIFY(loadIngredientCatalogJson(
        writeJson(m_dir, catalogWith({{"name", "A"}, {"aminoProfile", amino}, {"aminoProfileSource", "literature_estimate"}})),
        &catalog));
    // Without flags in the file, the source word decides: a literature estimate marks the profile
    // as estimated.
    QVERIFY(!catalog.first().hasMeasuredAminoProfile);
    QVERIFY(catalog.first().hasEstimatedAminoProfile);

    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith({{"name", "A"},
                                                                     {"aminoProfile", amino},
                                                                     {"aminoProfileSource", "literature_estimate"},
                                                                     {"hasMeasuredAminoProfile", true}})),
                                      &catalog));
    // A flag written in the file goes before the source word: the same source now gives a measured
    // profile, and the estimated mark is off.
    QVERIFY(catalog.first().hasMeasuredAminoProfile);
    QVERIFY(!catalog.first().hasEstimatedAminoProfile);

    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith({{"name", "S"}, {"productSpecific", false}})),
                                      &catalog));
    // The presence of the key counts, not its value, so an explicit false remains distinct from
    // "never answered", also after a save.
    QVERIFY(catalog.first().productSpecificSet);
    QVERIFY(roundTrip(catalog.first()).productSpecificSet);
    Ingredient unknown;
    unknown.name = "u";
    QVERIFY(!roundTrip(unknown).productSpecificSet);
}

void TestIngredientCatalogFile::referencesAndIdentity()
{
    // The unknown status reads as 1, and the missing userIngredientId is filled with the id of the
    // row that holds the assignment.
    const QJsonObject assignment{{"referenceIngredientId", "fishmeal"}, {"status", "bogus"}};
    // With no canonicalIngredientId the mapping points at nothing, so the loader drops it but
    // still accepts the row.
    const QJsonObject badMapping{{"confirmationSource", "user_confirmed_identity"}};
    IngredientCatalog catalog;
    QVERIFY(loadIngredientCatalogJson(writeJson(m_dir, catalogWith({{"name", "My Fish"},
                                                                     {"id", "my_fish"},
                                                                     {"referenceAssignment", assignment},
                                                                     {"identityMapping", badMapping}})),
                                      &catalog));
    const Ingredient &i = catalog.first();
    QVERIFY(i.hasReferenceAssignment);
    QCOMPARE(i.referenceAssignment.userIngredientId, QStringLiteral("my_fish"));
    QCOMPARE(i.referenceAssignment.status, 1);
    QVERIFY(!i.hasIdentityMapping);

    Ingredient renamed = i;
    // The assignment copied from the loaded row still names my_fish. After the save and load it
    // has to follow the row's new id, or it would refer to an ingredient that no longer exists.
    renamed.id = "my_fish_2";
    renamed.hasIdentityMapping = true;
    renamed.identityMapping.canonicalIngredientId = "fishmeal";
    renamed.identityMapping.confirmationSource = 3;
    const Ingredient back = roundTrip(renamed);
    QCOMPARE(back.referenceAssignment.userIngredientId, QStringLiteral("my_fish_2"));
    QVERIFY(back.hasIdentityMapping);
    // The test never sets this version; it is there after the trip without the caller's doing.
    QCOMPARE(back.identityMapping.methodologyVersion, QStringLiteral("ingredient_reference_suggestions_4.11.1"));
}

// In these rows the load has to fail and the count stays 1, the one row the catalog held
// beforehand. A refused file must not empty or replace what is in memory.
void TestIngredientCatalogFile::invalidDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addRow("empty array") << QByteArray("[]") << false << 1;
    QTest::addRow("truncated") << QByteArray("{\"ingredients\":[{\"name\":\"x\"") << false << 1;
    // Without its list the object is another store's file, never an empty catalog.
    QTest::addRow("empty object") << QByteArray("{}") << false << 1;
    QTest::addRow("the ingredient marks file") << QByteArray(R"({"schemaVersion":1,"ingredients":{"krill":{}}})") << false << 1;
    // The brackets match, so the text is well-formed. The outer object and the list add two levels
    // to maxJsonDepth, which puts it over the limit whatever that limit is set to.
    QByteArray deep = "{\"ingredients\":[";
    deep += QByteArray(kIngredientCatalogFileLimits.maxJsonDepth, '[') + QByteArray(kIngredientCatalogFileLimits.maxJsonDepth, ']');
    deep += "]}";
    QTest::addRow("nested too deep") << deep << false << 1;
    // An ingredient that does not read as one: read as a blank row, the next save would write it back so.
    QTest::addRow("an ingredient that is a number") << QByteArray(R"({"ingredients":[42,{"name":"Krill"}]})") << false
                                                   << 1;
    QTest::addRow("a name that is a number") << QByteArray(R"({"ingredients":[{"name":7}]})") << false << 1;
    QTest::addRow("a flag that is a text") << QByteArray(R"({"ingredients":[{"name":"Krill","isOil":"no"}]})")
                                           << false << 1;
}

void TestIngredientCatalogFile::invalidDocuments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, count);
    // Starts with one blank row, so that an emptied catalog would be noticed.
    IngredientCatalog catalog{Ingredient()};
    QCOMPARE(loadIngredientCatalogJson(writeJson(m_dir, bytes), &catalog).ok, ok);
    QCOMPARE(catalog.size(), count);
}

void TestIngredientCatalogFile::failedSaveKeepsOldFile()
{
    // The target's folder is a regular file, which even root cannot write into.
    const QString blocker = m_dir.filePath("not_a_folder");
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("keep");
    // Closing flushes the text to disk, so the final read compares against a complete file.
    f.close();
    Ingredient i;
    i.name = "x";
    // The path goes through the regular file as if it were a folder, so the save cannot create its
    // target. It must report this with a message and leave the file as it is.
    const OperationStatus status = saveIngredientCatalogJson(blocker + "/ingredients.json", {i});
    QVERIFY(!status.ok);
    QVERIFY(!status.message.isEmpty());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep"));
}

void TestIngredientCatalogFile::writtenAsBefore()
{
    // Every reader of the file (this program's earlier versions, backups, the data health
    // check) has read what the document writer made of these rows: the same bytes, to the last.
    ManualClock clock;
    // The save writes its own time into the file, so the clock is fixed; otherwise the bytes would
    // differ on each run.
    clock.setUtcBase(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
    Clock::setInstance(&clock);
    const QString path = m_dir.filePath("written.json");
    const OperationStatus saved = saveIngredientCatalogJson(path, catalogOfEveryKindOfValue());
    // Must come before the checks: a failed QVERIFY2 returns from the test at once, and the global
    // clock pointer would then refer to a local object that is gone.
    Clock::setInstance(nullptr);
    QVERIFY2(saved.ok, qPrintable(saved.message));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile expected(TestPaths::testDataFile(QStringLiteral("catalog/ingredients_every_kind_of_value.json")));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected.readAll());
}

void TestIngredientCatalogFile::builtInCatalogWrittenInTheDocumentForm()
{
    // The first start writes the built-in rows: what the document writer makes of the file's
    // own parse is the file again, and the rows read back as they were.
    IngredientCatalog builtIn;
    QVERIFY(importClassifiedCatalogCsv(TestPaths::sourceFile(QStringLiteral("resources/data/ingredient_catalog_CLASSIFIED.csv")), &builtIn));
    // Guards the comparisons below, which an almost empty import would pass without showing
    // anything.
    QVERIFY(builtIn.size() > 400);
    const QString path = m_dir.filePath("built_in.json");
    QVERIFY(saveIngredientCatalogJson(path, builtIn));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Kept in memory because the same path is written again further down.
    const QByteArray bytes = written.readAll();
    // QJsonObject keeps its keys sorted, so equal bytes mean that the save writes sorted keys, no
    // spare white space and the same number and escape forms as Qt.
    QCOMPARE(QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact), bytes);
    IngredientCatalog back;
    QVERIFY(loadIngredientCatalogJson(path, &back));
    QCOMPARE(back.size(), builtIn.size());
    // The rows read back write the same rows (only the time of the save differs).
    QVERIFY(saveIngredientCatalogJson(path, back));
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    // Sorted keys put "ingredients" before "lastModified", so the part before that key holds the
    // rows and not the time. The key must be present: first() does not accept the -1 that
    // indexOf() gives when nothing is found.
    const auto rowsOf = [](const QByteArray &file) { return file.first(file.indexOf(",\"lastModified\"")); };
    QCOMPARE(rowsOf(again.readAll()), rowsOf(bytes));
}

// The generated moc code is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestIngredientCatalogFile)
#include "TestIngredientCatalogFile.moc"
