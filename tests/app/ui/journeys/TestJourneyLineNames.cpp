#include "support/ui/JourneyRecipes.h"
#include "support/ui/JourneyWindow.h"
#include "support/ui/VisibleTexts.h"

#include "app/ui/MainWindow.h"
#include "core/Ingredient.h"
#include "session/AppSession.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"

#include <QFile>
#include <QTableWidget>
#include <QtTest>

namespace {

/**
 * A liquid the user made in the catalog as "Evil 15" and renamed since to what it
 * is: the id made of the first name stays, the name the user reads is the new one.
 */
Ingredient renamedLiquid()
{
    Ingredient liquid;
    liquid.id = QStringLiteral("evil_15");
    liquid.name = QStringLiteral("Midnight Squid Liquor");
    liquid.category = QStringLiteral("Liquid Food");
    liquid.form = RecipeLineType::Liquid;
    liquid.unit = QStringLiteral("ml");
    liquid.protein.set(12.0);
    liquid.fat.set(1.0);
    liquid.solubility.set(0.9);
    liquid.attraction.set(0.9);
    liquid.usageMin.set(0.5);
    liquid.usageMax.set(5.0);
    liquid.functionalTags = QStringLiteral("liquid|attractor|soluble|leakage");
    liquid.userAdded = true;
    return liquid;
}

/** A boilie of four catalog meals and the user's liquid, saved before this start. */
const char kFamilies[] = R"([
 {"familyName": "Night Session", "type": "boilie", "activeVersionIndex": 0,
  "versions": [{"versionNumber": 1, "name": "Night Session", "isActive": true, "createdAt": "2027-01-02T08:00:00Z",
                "eggsPerKg": 6, "mlPerEgg": 55, "extraWaterMlPerKg": 20,
                "items": [{"ingredientIndex": -1, "ingredientId": "lt94_fishmeal", "name": "LT94 Fishmeal", "type": "dry", "gramsPerKg": 300},
                          {"ingredientIndex": -1, "ingredientId": "semolina", "name": "Semolina", "type": "dry", "gramsPerKg": 300},
                          {"ingredientIndex": -1, "ingredientId": "soya_flour_full_fat", "name": "Soya Flour Full Fat", "type": "dry", "gramsPerKg": 200},
                          {"ingredientIndex": -1, "ingredientId": "wheat_flour", "name": "Wheat Flour", "type": "dry", "gramsPerKg": 200},
                          {"ingredientIndex": -1, "ingredientId": "evil_15", "name": "Midnight Squid Liquor", "type": "liquid", "gramsPerKg": 40}]}]}
])";

} // namespace

/**
 * A line of the user's own ingredient is named on every screen as the recipe
 * table names it: by the name the user gave it, never by the id the program
 * keeps for it.
 */
class TestJourneyLineNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void customLineNamedAsTheTableNamesIt_data();
    void customLineNamedAsTheTableNamesIt();
};

void TestJourneyLineNames::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestJourneyLineNames::customLineNamedAsTheTableNamesIt_data()
{
    QTest::addColumn<bool>("inCatalog");
    QTest::addRow("made in the catalog and renamed") << true;
    // A recipe brought from another install: the line keeps its id and name, the catalog has no such row.
    QTest::addRow("a line the catalog lacks") << false;
}

void TestJourneyLineNames::customLineNamedAsTheTableNamesIt()
{
    QFETCH(bool, inCatalog);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    {
        QFile file(journey.dataFile(QStringLiteral("recipes_autosave.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kFamilies);
    }
    QVERIFY(journey.start());
    if (inCatalog)
        QVERIFY2(journey.session()->addIngredient(renamedLiquid()), "the user's ingredient was not added");
    // From here on as the user finds it: the catalog and the recipe read back by a new start.
    MainWindow *window = journey.restart();
    QVERIFY(window);

    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    auto *list = parts.tab->findChild<QTableWidget *>(QStringLiteral("recipeList"));
    QVERIFY(list);
    const QList<QTableWidgetItem *> rows = list->findItems(QStringLiteral("Night Session"), Qt::MatchContains);
    QVERIFY(!rows.isEmpty());
    list->setCurrentItem(rows.first());
    QVERIFY(JourneyWindow::waitFor([&] { return parts.recipeTable->model()->rowCount() == 5; }));
    const QString tableName = parts.recipeTable->model()->index(4, 0).data().toString();
    QCOMPARE(tableName, QStringLiteral("Midnight Squid Liquor"));

    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    QVERIFY(JourneyRecipes::chooseContaining(insights->recipeSelector(), QStringLiteral("Night Session")));
    const QString shown = JourneyWindow::steadyText(
        [insights] { return VisibleTexts::visibleTexts(insights).join(QLatin1Char('\n')); }, 1500, 20000);
    // The liquid is the recipe's one attractor: the cards that list attractors and leakage name it.
    QVERIFY2(shown.contains(tableName), qPrintable(shown.left(4000)));
    for (const QString &idForm : {QStringLiteral("Evil 15"), QStringLiteral("evil_15"), QStringLiteral("Evil_15")}) {
        const qsizetype at = shown.indexOf(idForm, 0, Qt::CaseInsensitive);
        QVERIFY2(at < 0, qPrintable(QStringLiteral("Insights names the line \"%1\": …%2…")
                                        .arg(idForm, shown.mid(qMax<qsizetype>(0, at - 200), 400)
                                                         .replace(VisibleTexts::kCellMark, QStringLiteral(" | "))
                                                         .replace(QLatin1Char('\n'), QStringLiteral(" / ")))));
    }
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestJourneyLineNames)
#include "TestJourneyLineNames.moc"
