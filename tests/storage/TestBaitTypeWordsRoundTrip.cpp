#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "storage/FlatRecipeFile.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeExchangeFile.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/ShowcaseRecipes.h"
#include "support/FixtureFiles.h"
#include "support/FixturePaths.h"

#include <QDir>
#include <QJsonDocument>
#include <QtTest>

// The bait type is a value inside the program and a word in its files. These
// cases pin the words the readers and writers produce, byte for byte, for the
// showcase recipes written as each kind and for files holding older spellings:
// a change in how the kind is carried must never show in a file.

namespace {

RecipeVersion versionOf(const Recipe &recipe)
{
    RecipeVersion version;
    version.versionNumber = 1;
    version.isActive = true;
    version.createdAt = QDateTime(QDate(2025, 4, 1), QTime(9, 30), QTimeZone::utc());
    version.name = recipe.name;
    version.notes = recipe.notes;
    version.eggsPerKg = recipe.eggsPerKg;
    version.mlPerEgg = recipe.mlPerEgg;
    version.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    version.items = recipe.items;
    return version;
}

/** Every showcase recipe as a family of each kind, ids fixed so the bytes are stable. */
QList<RecipeFamily> showcaseFamilies()
{
    QList<RecipeFamily> families;
    int n = 0;
    for (const Recipe &recipe : ShowcaseRecipes()) {
        for (const BaitType type : {BaitType::Boilie, BaitType::Wafter, BaitType::Popup}) {
            ++n;
            RecipeFamily family;
            family.familyName = recipe.name;
            family.recipeId = QStringLiteral("showcase-%1").arg(n);
            family.familyId = family.recipeId;
            family.type = type;
            RecipeVersion version = versionOf(recipe);
            version.versionId = QStringLiteral("showcase-%1-v1").arg(n);
            family.versions.append(version);
            families.append(family);
        }
    }
    return families;
}

/** Compares with the fixture; on a difference the bytes written are kept beside it for a diff. */
void compareWithFixture(const QByteArray &actual, const QString &fixture)
{
    const QString path = TestPaths::testDataFile(QStringLiteral("baittype/") + fixture);
    const QByteArray expected = TestSupport::readFile(path);
    if (actual == expected)
        return;
    const QString kept = QDir::temp().filePath(QStringLiteral("qvn-") + fixture + QStringLiteral(".actual"));
    TestSupport::writeFile(kept, actual);
    QFAIL(qPrintable(QStringLiteral("%1 differs from %2 (written: %3)").arg(fixture, path, kept)));
}

} // namespace

class TestBaitTypeWordsRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void showcaseFilesKeepTheirBytes();
    void legacyFamiliesFileWrittenAsBefore();
    void legacyProductionLogWrittenAsBefore();
};

void TestBaitTypeWordsRoundTrip::showcaseFilesKeepTheirBytes()
{
    const QList<RecipeFamily> families = showcaseFamilies();
    compareWithFixture(serializeRecipeFamiliesJson(families), QStringLiteral("showcase_families.json"));

    QList<Recipe> working;
    for (const RecipeFamily &family : families)
        working.append(Recipe::fromVersion(family.versions.first(), family.type));
    compareWithFixture(serializeFlatRecipesJson(working, {}), QStringLiteral("showcase_flat_recipes.json"));

    QByteArray exports;
    const QDateTime exportedAt(QDate(2025, 4, 2), QTime(8, 0), QTimeZone::utc());
    for (const RecipeFamily &family : families)
        exports += QJsonDocument(recipeExportDocument(family, family.versions.first(), exportedAt))
                       .toJson(QJsonDocument::Indented);
    compareWithFixture(exports, QStringLiteral("showcase_exports.json"));
}

void TestBaitTypeWordsRoundTrip::legacyFamiliesFileWrittenAsBefore()
{
    const QByteArray legacy = TestSupport::readFile(TestPaths::testDataFile(QStringLiteral("baittype/legacy_families.json")));
    QList<RecipeFamily> families;
    QVERIFY(parseRecipeFamiliesJson(legacy, families).ok);
    QCOMPARE(families.size(), 6);
    const QByteArray written = serializeRecipeFamiliesJson(families);
    compareWithFixture(written, QStringLiteral("legacy_families.written.json"));

    // What was written once reads back to the same bytes.
    QList<RecipeFamily> again;
    QVERIFY(parseRecipeFamiliesJson(written, again).ok);
    QCOMPARE(serializeRecipeFamiliesJson(again), written);
}

void TestBaitTypeWordsRoundTrip::legacyProductionLogWrittenAsBefore()
{
    const QByteArray legacy =
        TestSupport::readFile(TestPaths::testDataFile(QStringLiteral("baittype/legacy_production_log.json")));
    QList<ProductionRecord> records;
    QVERIFY(parseProductionLogJson(legacy, records).ok);
    QCOMPARE(records.size(), 5);
    const QByteArray written = productionLogJson(records);
    compareWithFixture(written, QStringLiteral("legacy_production_log.written.json"));

    QList<ProductionRecord> again;
    QVERIFY(parseProductionLogJson(written, again).ok);
    QCOMPARE(productionLogJson(again), written);
}

QTEST_GUILESS_MAIN(TestBaitTypeWordsRoundTrip)
#include "TestBaitTypeWordsRoundTrip.moc"
