/*
 * Pins how ingredients and recipe lines are reduced to comparable keys, and how those keys are
 * used to search a catalog and a recipe. Ids, names and search keys are normalized before they are
 * compared, so spelling variants such as "Krill-Meal" and "krill meal" meet. The later tests build
 * on that: they check which entry wins when several match and that a key with nothing left in it
 * matches nothing. The catalog search runs both with and without a prepared catalog and must give
 * the same answers.
 */
#include "analysis/catalogprep/PreparedCatalog.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizerKeys.h"
#include "support/Builders.h"

#include <QTest>

#include <memory>
#include <optional>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// The fourth argument, tags, goes to intelligenceTags and not to functionalTags. Fields not named
// here keep their defaults.
Ingredient ingredient(const QString &id, const QString &name, const QString &functionalTags = QString(),
                      const QString &tags = QString(), const QString &category = QString())
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.functionalTags = functionalTags;
    i.intelligenceTags = tags;
    i.category = category;
    return i;
}

} // namespace

// The slots form pairs: the _data slot supplies the rows, and its partner runs once for each of
// them.
class TestOptimizerKeys : public QObject
{
    Q_OBJECT
private slots:
    void keywordText_data()
    {
        QTest::addColumn<QString>("functionalTags");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("expected");
        QTest::addRow("all empty") << "" << "" << "" << "";
        // The two empty parts in front leave no leading spaces, so the ends of the joined text are
        // trimmed.
        QTest::addRow("category only") << "" << "" << "Fishmeal" << "fishmeal";
        QTest::addRow("all three in order") << "Binder|Protein" << "protein,marine" << "Marine Protein"
                                            << "binder|protein protein,marine marine protein";
        // An empty part in the middle still brings its separator: "popup", a space, nothing, a
        // space, "binder" gives two spaces. Code that splits this text has to expect an empty
        // piece.
        QTest::addRow("blank middle keeps both joins") << "popup" << "" << "Binder" << "popup  binder";
    }
    void keywordText()
    {
        QFETCH(QString, functionalTags);
        QFETCH(QString, tags);
        QFETCH(QString, category);
        // The name is the same in all rows and occurs in no expected text, which shows that names
        // do not feed the keyword text.
        const Ingredient i = ingredient(QStringLiteral("x"), QStringLiteral("Named Liver"), functionalTags, tags,
                                        category);
        QTEST(ingredientKeywordText(i), "expected");
    }

    void lineKeys_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The prefix keeps the two kinds of key apart: "id:" for a key from the id and "n:" for
        // one from the name. The id is lowercased as well.
        QTest::addRow("id wins") << "Krill_Meal" << "Something Else" << "id:krill_meal";
        // An id of spaces counts as no id. In the name the part in brackets is dropped and the
        // space becomes an underscore, so "Krill Meal (Antarctic)" gives krill_meal.
        QTest::addRow("blank id uses name") << "   " << "Krill Meal (Antarctic)" << "n:krill_meal";
        QTest::addRow("no id") << "" << "Fish-Meal LT94" << "n:fish_meal_lt94";
    }
    void lineKeys()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QTEST(recipeLineKey(recipeLine(name, 10.0, QStringLiteral("dry"), id)), "expected");
    }

    void catalogLookup_data()
    {
        QTest::addColumn<bool>("prepared");
        QTest::addRow("scanning the catalog") << false;
        QTest::addRow("inside a prepared-catalog scope") << true;
    }
    void catalogLookup()
    {
        QFETCH(bool, prepared);
        // The order of the rows matters. The key krill_meal fits row 1 by name and row 2 by id,
        // and other_id fits row 1 by id and row 4 by name. Row 0 has neither id nor name, as bait
        // for an empty key.
        const QList<Ingredient> catalog{ingredient(QString(), QString()),
                                        ingredient(QStringLiteral("other_id"), QStringLiteral("Krill Meal")),
                                        ingredient(QStringLiteral("krill_meal"), QStringLiteral("Krill")),
                                        ingredient(QStringLiteral("semolina"), QStringLiteral("Semolina")),
                                        ingredient(QStringLiteral("x"), QStringLiteral("other id"))};
        // The optional lives until the end of the function, so a scope that was opened covers all
        // lookups below. When it stays empty, the lookups run without a prepared catalog.
        std::optional<PreparedCatalogScope> scope;
        if (prepared)
            scope.emplace(std::make_shared<const PreparedCatalog>(catalog, 1));
        // An earlier match by name wins over a later match by id, and the other way round.
        QCOMPARE(BaseOptimizer::findCatalogIngredientByKey(catalog, QStringLiteral("krill meal")), &catalog.at(1));
        // Results are compared by address, so the lookup has to return the entry of this list and
        // not an equal copy.
        QCOMPARE(BaseOptimizer::findCatalogIngredientByKey(catalog, QStringLiteral("Other-ID")), &catalog.at(1));
        QCOMPARE(BaseOptimizer::findCatalogIngredientByKey(catalog, QStringLiteral("SEMOLINA")), &catalog.at(3));
        // An empty key finds nothing, even with entries whose id is empty.
        QCOMPARE(BaseOptimizer::findCatalogIngredientByKey(catalog, QStringLiteral("(only a remark)")), nullptr);
        // A key that is not empty but unknown gives null too, so callers have to check the
        // pointer.
        QCOMPARE(BaseOptimizer::findCatalogIngredientByKey(catalog, QStringLiteral("maize")), nullptr);
    }

    void lineAmounts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        // Two lines carry the id fishmeal, with 100 g and 50 g. The result is 100, not 150.
        QTest::addRow("first line only, not the sum") << "fishmeal" << 100.0;
        QTest::addRow("by name key") << "Rice Flour" << 40.0;
        // The line exists with -5 g, and the amount is raised to 0, so a caller cannot tell it
        // from an unknown key by the value.
        QTest::addRow("negative amount is 0") << "oil" << 0.0;
        QTest::addRow("unknown key") << "maize" << 0.0;
        // The brackets and their content are dropped, which leaves an empty key.
        QTest::addRow("empty key") << "()" << 0.0;
    }
    void lineAmounts()
    {
        QFETCH(QString, key);
        const Recipe recipe = recipeOf({recipeLine(QStringLiteral("Fishmeal"), 100.0, QStringLiteral("dry"),
                                                   QStringLiteral("fishmeal")),
                                        recipeLine(QStringLiteral("Fishmeal again"), 50.0, QStringLiteral("dry"),
                                                   QStringLiteral("fishmeal")),
                                        recipeLine(QStringLiteral("Rice flour"), 40.0),
                                        recipeLine(QStringLiteral("Oil"), -5.0, QStringLiteral("liquid"))});
        QTEST(lineAmountForKey(recipe, key), "expected");
    }

    void containsIngredient_data()
    {
        QTest::addColumn<QString>("lineId");
        QTest::addColumn<QString>("lineName");
        QTest::addColumn<bool>("expected");
        QTest::addRow("same id") << "krill_meal" << "Anything" << true;
        QTest::addRow("no line id, same name") << "" << "Krill-Meal" << true;
        // A different id does not rule out a match: the name key is compared as well and is
        // enough.
        QTest::addRow("other id, same name key") << "krill_x" << "krill meal" << true;
        // Names must agree as whole keys. krill is only the beginning of krill_meal and does not
        // count.
        QTest::addRow("other id, other name") << "krill_x" << "Krill" << false;
    }
    void containsIngredient()
    {
        QFETCH(QString, lineId);
        QFETCH(QString, lineName);
        const Recipe recipe = recipeOf({recipeLine(lineName, 30.0, QStringLiteral("dry"), lineId)});
        // Both the id and the name of the ingredient searched for reduce to krill_meal.
        QTEST(recipeContainsIngredient(recipe, ingredient(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"))),
              "expected");
    }

};

// A QCoreApplication is enough here. The include that follows brings in the moc code for the class
// above.
QTEST_GUILESS_MAIN(TestOptimizerKeys)
#include "TestOptimizerKeys.moc"
