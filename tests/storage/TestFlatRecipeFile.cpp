/*
 * Checks the JSON that recipes are written to in their flat form, by serializing small lists and
 * parsing the bytes back. Most of the checks work in memory; the last one goes through a real
 * file. A fixed three-entry catalog serves them all, so an ingredient index has a known id. The
 * exact key set and the schema version are pinned, so a change of format shows here first.
 */
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "storage/FlatRecipeFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QList<Ingredient> catalog()
{
    // Order is what counts here: 0 is fish_meal, 1 is krill_meal, 2 is salmon_oil, and 3 is the
    // first index past the end.
    QList<Ingredient> result;
    for (const char *id : {"fish_meal", "krill_meal", "salmon_oil"}) {
        Ingredient ingredient;
        ingredient.id = QString::fromLatin1(id);
        ingredient.name = ingredient.id;
        result.append(ingredient);
    }
    return result;
}

QJsonObject parse(const QByteArray &bytes)
{
    // Bytes that are not valid JSON give an empty object, so a broken writer fails in the
    // comparisons that follow instead of stopping the parse.
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

class TestFlatRecipeFile : public QObject
{
    Q_OBJECT
private slots:
    void emptyList();
    void lineIdFromCatalog_data();
    void lineIdFromCatalog();
    void recipeKeys();
    void writesFile();
};

void TestFlatRecipeFile::emptyList()
{
    const QJsonObject root = parse(serializeFlatRecipesJson({}, catalog()));
    QCOMPARE(root, QJsonObject({{"recipes", QJsonArray()}, {"schemaVersion", 3}}));
}

void TestFlatRecipeFile::lineIdFromCatalog_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("ownId");
    QTest::addColumn<QString>("written");
    // Index 1 is krill_meal in the catalog, so the stale "old_krill" on the line is replaced. The
    // line's own id is used only when the index, such as -1 or 3, points at no entry.
    QTest::addRow("valid index wins over own id") << 1 << "old_krill" << "krill_meal";
    QTest::addRow("no index keeps own id") << -1 << "robin_red" << "robin_red";
    QTest::addRow("index past end keeps own id") << 3 << "robin_red" << "robin_red";
}

void TestFlatRecipeFile::lineIdFromCatalog()
{
    QFETCH(int, index);
    QFETCH(QString, ownId);
    QFETCH(QString, written);
    Recipe recipe;
    recipe.items.append(RecipeLine{index, QStringLiteral("Line"), RecipeLineType::Dry, 100, ownId});
    const QJsonObject root = parse(serializeFlatRecipesJson({recipe}, catalog()));
    const QJsonObject item =
        root.value("recipes").toArray().at(0).toObject().value("items").toArray().at(0).toObject();
    QCOMPARE(item.value("ingredientId").toString(), written);
    // The index is written as it was given, even when it is -1 or 3 and the id had to come from
    // the line.
    QCOMPARE(item.value("ingredientIndex").toInt(), index);
    QCOMPARE(item.value("gramsPerKg").toDouble(), 100.0);
}

void TestFlatRecipeFile::recipeKeys()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Winter Fish");
    recipe.baitType = BaitType::Popup;
    recipe.eggsPerKg = 7;
    // The mode is cast from the bare number 7, and the text expected for it is "none".
    recipe.eggSourceMode = static_cast<EggSourceMode>(7);
    recipe.eggSourceModeSet = true;
    recipe.usagePurpose = QStringLiteral("Hookbait");
    const QJsonObject object =
        parse(serializeFlatRecipesJson({recipe}, catalog())).value("recipes").toArray().at(0).toObject();
    QCOMPARE(object.value("eggSourceMode").toString(), QStringLiteral("none"));
    QCOMPARE(object.value("baitType").toString(), QStringLiteral("popup"));
    QCOMPARE(object.value("eggsPerKg").toDouble(), 7.0);
    QStringList keys = object.keys();
    // QJsonObject returns its keys sorted, so this list is in sorted order and must be complete.
    // The usagePurpose set above is not among the keys: the flat form leaves it out.
    QCOMPARE(keys, QStringList({"baitType", "eggSourceExplicitlySelected", "eggSourceMode",
                                "eggSourceReviewRequired", "eggsPerKg", "extraWaterMlPerKg",
                                "inventoryFingerprint", "items", "lastCalculatedAtUtc",
                                "mlPerEgg", "name", "notes"}));
}

void TestFlatRecipeFile::writesFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("recipes.json");
    Recipe recipe;
    recipe.name = QStringLiteral("A");
    // The same recipe is passed twice and both must arrive, so the writer does not merge equal
    // entries.
    QVERIFY(saveFlatRecipesJson(path, {recipe, recipe}, catalog()).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(parse(file.readAll()).value("recipes").toArray().size(), 2);
}

QTEST_GUILESS_MAIN(TestFlatRecipeFile)
#include "TestFlatRecipeFile.moc"
