#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "core/RecipeFamily.h"
#include "core/production/BatchRecord.h"
#include "platform/AppDataPaths.h"
#include "core/xlsx/XlsxReader.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/HandMadeRecipes.h"
#include "support/ui/JourneyRecipes.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMap>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>

namespace {

const QString kNewRecipe = QStringLiteral("Tench Spring");
const QString kHandMade = QStringLiteral("Spring Fishmeal");
const QString kTooDry = QStringLiteral("Winter Crust");
const QString kPowderShowcase = QStringLiteral("QVN Showcase - Shelf Stable Krill Egg Powder Boilie");
const QString kShowcase = QStringLiteral("QVN Showcase - Creamy Birdfood Nut Boilie");

/**
 * Beside the hand-made "Spring Fishmeal" (whose oil wets the dough less than its grams: its
 * rolling hydration sits below the hydration of its totals), "Winter Crust": the same 980 g with
 * two eggs and no water, a dough too dry to roll.
 */
const char kWinterCrust[] = R"( {"familyName": "Winter Crust", "type": "boilie", "activeVersionIndex": 0,
  "versions": [{"versionNumber": 1, "name": "Winter Crust", "isActive": true, "createdAt": "2027-01-02T08:00:00Z",
                "eggsPerKg": 2, "mlPerEgg": 55, "extraWaterMlPerKg": 0,
                "eggSourceMode": "freshEggs", "eggSourceExplicitlySelected": true,
                "massAccountingMode": "base_plus_egg_system",
                "items": [{"ingredientIndex": -1, "ingredientId": "lt94_fishmeal", "name": "LT94 Fishmeal", "type": "dry", "gramsPerKg": 300},
                          {"ingredientIndex": -1, "ingredientId": "semolina", "name": "Semolina", "type": "dry", "gramsPerKg": 300},
                          {"ingredientIndex": -1, "ingredientId": "soya_flour_full_fat", "name": "Soya Flour Full Fat", "type": "dry", "gramsPerKg": 200},
                          {"ingredientIndex": -1, "ingredientId": "wheat_flour", "name": "Wheat Flour", "type": "dry", "gramsPerKg": 180},
                          {"ingredientIndex": -1, "ingredientId": "fish_oil", "name": "Fish Oil", "type": "liquid", "gramsPerKg": 15}]}]})";

/** The first decimal number in `text` after `label` ("Rolling hydration: 35.3%" → "35.3"); empty without one. */
QString figureAfter(const QString &text, const QString &label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral("[^0-9\\n]*([0-9]+\\.[0-9])"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

/** The words after `label` up to the end of its line or an opening bracket; empty without the label. */
QString wordsAfter(const QString &text, const QString &label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral("\\s*([^\\n(]+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

/** The score the recipes tab's quality indicator reads out ("…, 76.9 out of 100"); empty before one shows. */
QString recipesScore(const QWidget *indicator)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(", ([0-9]+\\.[0-9]) out of 100")).match(indicator->accessibleName());
    return match.hasMatch() ? match.captured(1) : QString();
}

/** The egg-source word and eggs of each version the recipe file holds, by family name. */
QHash<QString, QPair<QString, double>> writtenEggSources(const QString &path)
{
    QHash<QString, QPair<QString, double>> written;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return written;
    const QJsonArray families = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &family : families) {
        for (const QJsonValue &version : family.toObject().value(QLatin1String("versions")).toArray()) {
            const QJsonObject object = version.toObject();
            written.insert(family.toObject().value(QLatin1String("familyName")).toString(),
                           {object.value(QLatin1String("eggSourceMode")).toString(),
                            object.value(QLatin1String("eggsPerKg")).toDouble()});
        }
    }
    return written;
}

/**
 * "Spring Fishmeal" in the recipe file, the window started at 1280 × 800 and a 1 kg batch of it
 * planned and committed on the Batches tab; false with the step in `failure` when one failed.
 */
bool oneBatchOfSpringFishmeal(JourneyWindow &journey, QString *failure)
{
    if (!HandMadeRecipes::writeRecipeFile(journey.dataFile(QStringLiteral("recipes_autosave.json")),
                                          {HandMadeRecipes::kSpringFishmeal}))
        return (*failure = QStringLiteral("the recipe file was not written")), false;
    if (!journey.start(1280, 800))
        return (*failure = QStringLiteral("the window did not start")), false;
    return JourneyStock::planBatch(journey, kHandMade, 1.0, failure)
           && JourneyStock::commitPlannedBatch(journey, false, failure);
}

/** Clicks the family whose list row names `name` in the recipes tab's list; false without one. */
bool pickOnRecipes(JourneyWindow &journey, const JourneyWindow::RecipesParts &parts, const QString &name)
{
    QTableWidget *list = JourneyRecipes::recipeListOf(parts.tab, journey.session()->myRecipeFamilies().size());
    int row = -1;
    for (int i = 0; list && i < list->rowCount() && row < 0; ++i) {
        if (list->item(i, 0)->text().contains(name))
            row = i;
    }
    if (row < 0)
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
    return JourneyWindow::waitFor([&] {
        const RecipeVersion *shown = parts.tab->workbench()->selection().version();
        return RecipeFamilyRows(*parts.tab->workbench()).pickedRow() == row && shown && shown->name.contains(name);
    });
}

/** The score row's A column of the comparison of `left` with `right`, once it is steady. */
QString compareRow(QWidget *compare, const QString &left, const QString &right, const QString &rowName)
{
    auto *leftBox = compare->findChild<QComboBox *>(QStringLiteral("compareLeftRecipe"));
    auto *rightBox = compare->findChild<QComboBox *>(QStringLiteral("compareRightRecipe"));
    auto *delta = compare->findChild<QLabel *>(QStringLiteral("compareInsightDelta"));
    if (!leftBox || !rightBox || !delta || !JourneyRecipes::chooseContaining(rightBox, right)
        || !JourneyRecipes::chooseContaining(leftBox, left))
        return QString();
    return JourneyWindow::steadyText([&] {
        for (const QStringList &cells : JourneyRecipes::compareDeltaRows(delta->text())) {
            if (cells.size() >= 3 && cells.first() == rowName)
                return cells.at(1);
        }
        return QString();
    });
}

/** What the insights tab's `label` shows for the recipe named `name`, once it is steady. */
QString onInsights(InsightsTab *insights, const QString &name, const QLabel *label)
{
    if (!JourneyRecipes::chooseContaining(insights->recipeSelector(), name))
        return QString();
    return JourneyWindow::steadyText([label] { return label->text(); });
}

/** The decimal number after `label` in the block of `text` that starts with `heading`; empty without one. */
QString figureInBlock(const QString &text, const QString &heading, const QString &label)
{
    const qsizetype start = text.indexOf(heading);
    return start < 0 ? QString() : figureAfter(text.mid(start), label);
}

/** The text of the recipes tab's diagnostics report for the shown recipe, its box closed again; empty when none opened. */
QString recipesReport(JourneyWindow &journey, QWidget *recipesTab)
{
    auto *view = recipesTab->findChild<QAbstractButton *>(QStringLiteral("recipeDiagnosticsViewButton"));
    if (!view || !JourneyWindow::waitFor([view] { return view->isEnabled(); }))
        return QString();
    QString report;
    journey.handleNextDialog([&report](QWidget *box) {
        if (auto *detail = box->findChild<QLabel *>(QStringLiteral("recipeDiagnosticsDetailLabel")))
            report = detail->text();
        if (QAbstractButton *close = JourneyWindow::button(box, QStringLiteral("Close")))
            close->click();
    });
    QTest::mouseClick(view, Qt::LeftButton);
    JourneyWindow::waitFor([&report] { return !report.isEmpty(); });
    return report;
}

} // namespace

/**
 * What a new user sees of the showcases after the first start: one recipe made by hand, the
 * program closed and started again. Each showcase is written with the egg source it is shown
 * with, and Recipes, Insights and Compare grade it alike.
 */
class TestJourneyOneFact : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void showcasesGradedAlikeAfterTheFirstStart();
    void doughFiguresAlikeOnEveryScreen_data();
    void doughFiguresAlikeOnEveryScreen();
    void labelPrintsTheRecipesFinishedBait_data();
    void labelPrintsTheRecipesFinishedBait();
    void olderNoneBesideEggsReadsAsNeverSet();
    void residualMoistureOneNameOnEveryScreen_data();
    void residualMoistureOneNameOnEveryScreen();
    void hookbaitEvidenceInOneFormOnRecipesAndCompare();
    void weakCoreGoesWithItsGradeOnRecipesAndInsights();
    void finishedMassOneNameInTheHistoryAndItsExport();
    void identicalVersionsCompareWithoutAChange();
};

void TestJourneyOneFact::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestJourneyOneFact::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

void TestJourneyOneFact::showcasesGradedAlikeAfterTheFirstStart()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));

    // First start: Recipes → New → "Tench Spring" → OK; only the first showcase was ever on screen.
    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    journey.handleNextDialog([](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit")), kNewRecipe);
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    QTest::mouseClick(parts.tab->findChild<QAbstractButton *>(QStringLiteral("newRecipeButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.versions->currentText().startsWith(QLatin1String("v1")); }));
    QVERIFY(JourneyRecipes::familyNamed(journey.session()->myRecipeFamilies(), kNewRecipe + QLatin1String(" (boilie)")));

    MainWindow *window = journey.restart(1280, 800);
    QVERIFY(window);

    // The file: no showcase holding eggs is written as "none", and each holds the source its
    // eggs and lines give (the showcases' egg powder is named in their lines).
    const QHash<QString, QPair<QString, double>> written =
        writtenEggSources(journey.dataFile(QStringLiteral("recipes_autosave.json")));
    QStringList showcases;
    for (const Recipe &showcase : ShowcaseRecipes()) {
        showcases << showcase.name;
        QVERIFY2(written.contains(showcase.name), qPrintable(showcase.name));
        const auto [word, eggs] = written.value(showcase.name);
        bool powder = false;
        for (const RecipeLine &line : showcase.items)
            powder = powder || line.name.contains(QLatin1String("Egg Powder"), Qt::CaseInsensitive);
        const QString expected = eggs > 0.0 ? (powder ? QStringLiteral("mixed") : QStringLiteral("freshEggs"))
                                            : (powder ? QStringLiteral("wholeEggPowder") : QStringLiteral("none"));
        QVERIFY2(word == expected, qPrintable(QStringLiteral("%1 written \"%2\" with %3 eggs/kg, holds \"%4\"")
                                                  .arg(showcase.name, word).arg(eggs).arg(expected)));
    }
    QCOMPARE(showcases.size(), 3);

    // Recipes: each showcase opened from the list, its score read once it stops changing.
    QHash<QString, QString> onRecipes;
    parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    auto *quality = parts.tab->findChild<QWidget *>(QStringLiteral("recipeQualityIndicator"));
    QVERIFY(quality);
    for (const QString &name : showcases) {
        QVERIFY2(pickOnRecipes(journey, parts, name), qPrintable(name));
        onRecipes.insert(name, JourneyWindow::steadyText([quality] { return recipesScore(quality); }));
    }

    // Insights: each picked in its selector.
    QHash<QString, QString> insightsScores;
    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    for (const QString &name : showcases)
        insightsScores.insert(name, onInsights(insights, name, insights->grid().qualityScoreLabel).section(QLatin1Char(' '), 0, 0));

    // Compare: each showcase on the left beside the next one on the right; the score row's A column.
    QHash<QString, QString> onCompare;
    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    for (int i = 0; i < showcases.size(); ++i)
        onCompare.insert(showcases.at(i), compareRow(compare, showcases.at(i), showcases.at((i + 1) % showcases.size()),
                                                     QStringLiteral("Recipe Quality Score")));

    for (const QString &name : showcases) {
        const QString seen = QStringLiteral("%1: Recipes %2, Insights %3, Compare %4")
                                 .arg(name, onRecipes.value(name), insightsScores.value(name), onCompare.value(name));
        qInfo().noquote() << seen;
        QVERIFY2(!onRecipes.value(name).isEmpty(), qPrintable(seen));
        QVERIFY2(onRecipes.value(name) == insightsScores.value(name) && onRecipes.value(name) == onCompare.value(name),
                 qPrintable(seen));
    }
}

void TestJourneyOneFact::doughFiguresAlikeOnEveryScreen_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addRow("made by hand") << kHandMade;
    QTest::addRow("too dry, made by hand") << kTooDry;
    QTest::addRow("showcase") << kShowcase;
}

/**
 * One recipe's dough figures as each screen shows them: the rolling hydration and the dough
 * verdict of Recipes on its quick report, Insights, Batches' plan and Compare; the residual
 * moisture and the yield of Recipes on its quick report, Insights and the plan (all air dried);
 * the totals' hydration under one name of its own on the plan and on Compare. The verdict is the one word on the
 * dough each screen gives: no firmness, rolling effort or texture grade beside it.
 */
void TestJourneyOneFact::doughFiguresAlikeOnEveryScreen()
{
    QFETCH(QString, recipe);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(HandMadeRecipes::writeRecipeFile(journey.dataFile(QStringLiteral("recipes_autosave.json")),
                                             {HandMadeRecipes::kSpringFishmeal, kWinterCrust}));
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);
    QMap<QString, QMap<QString, QString>> shown;

    // Recipes: the family picked in the list, its information panel read once it has settled.
    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY2(pickOnRecipes(journey, parts, recipe), qPrintable(recipe));
    auto *rolling = parts.tab->findChild<QLabel *>(QStringLiteral("recipeRollingHydrationValue"));
    auto *verdict = parts.tab->findChild<QLabel *>(QStringLiteral("recipeInterpretedValueLabel"));
    auto *moisture = parts.tab->findChild<QLabel *>(QStringLiteral("recipeResidualMoistureValueLabel"));
    auto *yield = parts.tab->findChild<QLabel *>(QStringLiteral("recipeYieldValueLabel"));
    QVERIFY(rolling && verdict && moisture && yield);
    const QString panel = JourneyWindow::steadyText([&] {
        return rolling->text() + QLatin1Char('|') + verdict->text() + QLatin1Char('|') + moisture->text()
            + QLatin1Char('|') + yield->text();
    });
    shown[QStringLiteral("rolling hydration")][QStringLiteral("Recipes")] = figureAfter(panel.section(QLatin1Char('|'), 0, 0), QString());
    shown[QStringLiteral("dough verdict")][QStringLiteral("Recipes")] = panel.section(QLatin1Char('|'), 1, 1).trimmed();
    shown[QStringLiteral("residual moisture")][QStringLiteral("Recipes")] = figureAfter(panel.section(QLatin1Char('|'), 2, 2), QString());
    shown[QStringLiteral("yield")][QStringLiteral("Recipes")] = figureAfter(panel.section(QLatin1Char('|'), 3, 3), QString());
    // The quick report under the panel: its moisture once read as the wet dough's beside the panel's.
    const QString report = recipesReport(journey, parts.tab);
    shown[QStringLiteral("residual moisture")][QStringLiteral("Recipes report")] = figureAfter(report, QStringLiteral("Residual moisture:"));
    shown[QStringLiteral("yield")][QStringLiteral("Recipes report")] = figureAfter(report, QStringLiteral("Yield:"));
    shown[QStringLiteral("dough verdict")][QStringLiteral("Recipes report")] = wordsAfter(report, QStringLiteral("Rolling dough:"));
    // The report's second grade of the dough, a hardness of the raw dough beside the verdict.
    QStringList secondDoughWords;
    for (const QString &line : report.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("hardness"), Qt::CaseInsensitive))
            secondDoughWords << QStringLiteral("Recipes report: ") + line.trimmed();
    }

    // Insights: the finished-bait card.
    journey.openTab(MainWindow::InsightsTab);
    const QString card = onInsights(window->insightsTab(), recipe, window->insightsTab()->grid().finishedBaitBody);
    shown[QStringLiteral("rolling hydration")][QStringLiteral("Insights")] = figureAfter(card, QStringLiteral("Rolling hydration:"));
    shown[QStringLiteral("dough verdict")][QStringLiteral("Insights")] = wordsAfter(card, QStringLiteral("Rolling dough:"));
    shown[QStringLiteral("residual moisture")][QStringLiteral("Insights")] = figureAfter(card, QStringLiteral("Residual moisture:"));
    shown[QStringLiteral("yield")][QStringLiteral("Insights")] = figureAfter(card, QStringLiteral("Yield:"));
    // The second words on the dough a screen gave beside its verdict, which a user read as disagreeing.
    const InsightsGridWidgets &grid = window->insightsTab()->grid();
    for (const QString &line : (grid.structuralAnalysisBody->text() + QLatin1Char('\n') + grid.behaviourInsightsBody->text())
                                   .split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("Dough firmness")) || line.contains(QLatin1String("Rolling effort")))
            secondDoughWords << QStringLiteral("Insights: ") + line.trimmed();
    }

    // Batches: the plan of a 1 kg batch, air dried.
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *recipes = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    auto *hydration = batches->findChild<QLabel *>(QStringLiteral("batchHydrationLabel"));
    auto *finished = batches->findChild<QLabel *>(QStringLiteral("batchFinishedBaitLabel"));
    QVERIFY(recipes && hydration && finished);
    QVERIFY2(JourneyRecipes::chooseContaining(recipes, recipe), qPrintable(recipe));
    const QString plan = JourneyWindow::steadyText([&] { return hydration->text() + QLatin1Char('\n') + finished->text(); });
    shown[QStringLiteral("rolling hydration")][QStringLiteral("Batches")] = figureAfter(plan, QStringLiteral("Rolling hydration:"));
    shown[QStringLiteral("dough verdict")][QStringLiteral("Batches")] =
        QRegularExpression(QStringLiteral("Rolling hydration: [0-9.]+% \\(([^)]+)\\)")).match(plan).captured(1);
    shown[QStringLiteral("residual moisture")][QStringLiteral("Batches")] = figureAfter(plan, QStringLiteral("Residual moisture (est.):"));
    shown[QStringLiteral("liquid to dry mix")][QStringLiteral("Batches")] = figureAfter(plan, QStringLiteral("Liquid to dry mix:"));
    shown[QStringLiteral("yield")][QStringLiteral("Batches")] = figureAfter(plan, QStringLiteral("Yield:"));
    for (const QString &line : plan.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("Texture")) || line.contains(QLatin1String("firmness")))
            secondDoughWords << QStringLiteral("Batches: ") + line.trimmed();
    }

    // Compare: the recipe on the left beside another on the right.
    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    const QString deltaHydration =
        compareRow(compare, recipe, recipe == kShowcase ? kHandMade : kShowcase, QStringLiteral("Rolling hydration"));
    shown[QStringLiteral("rolling hydration")][QStringLiteral("Compare")] = figureAfter(deltaHydration, QString());
    // The differences card's word on the dough is the verdict, recipe A's first: a texture grade of its
    // own ("Texture shift: Medium/Soft → …") stood there beside the rolling hydration.
    auto *doughLine = compare->findChild<QLabel *>(QStringLiteral("compareDoughLine"));
    QVERIFY(doughLine);
    shown[QStringLiteral("dough verdict")][QStringLiteral("Compare")] =
        wordsAfter(doughLine->text(), QStringLiteral("Rolling dough:")).section(QStringLiteral(" \u2192 "), 0, 0).trimmed();
    // The totals show B − A of the totals' hydration, under the plan's name for it: "Hydration" there
    // stood beside the rolling hydration above it as a second value of one figure.
    QStringList totalsNames;
    for (QLabel *label : compare->findChildren<QLabel *>())
        totalsNames << label->text();
    QVERIFY2(totalsNames.contains(QLatin1String("Liquid to dry mix (%)")) && !totalsNames.contains(QLatin1String("Hydration (%)")),
             qPrintable(totalsNames.join(QLatin1String(" | "))));

    QStringList table;
    for (auto figure = shown.cbegin(); figure != shown.cend(); ++figure) {
        QStringList cells;
        for (auto screen = figure->cbegin(); screen != figure->cend(); ++screen)
            cells << screen.key() + QLatin1Char(' ') + screen.value();
        table << figure.key() + QLatin1String(": ") + cells.join(QLatin1String(", "));
    }
    const QString seen = recipe + QLatin1String(" | ") + table.join(QLatin1String(" | "));
    qInfo().noquote() << seen;
    if (recipe == kTooDry)
        QVERIFY2(shown.value(QStringLiteral("dough verdict")).value(QStringLiteral("Recipes")) == QLatin1String("Too dry"),
                 qPrintable(seen));
    QVERIFY2(secondDoughWords.isEmpty(), qPrintable(seen + QLatin1String(" | ") + secondDoughWords.join(QLatin1String(" | "))));
    for (auto figure = shown.cbegin(); figure != shown.cend(); ++figure) {
        const QString first = figure->first();
        QVERIFY2(!first.isEmpty(), qPrintable(seen));
        for (const QString &value : *figure)
            QVERIFY2(value == first, qPrintable(seen));
    }
}

void TestJourneyOneFact::labelPrintsTheRecipesFinishedBait_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addRow("made by hand") << kHandMade;
    QTest::addRow("showcase") << kShowcase;
    QTest::addRow("showcase with egg powder") << kPowderShowcase;
    QTest::addRow("elite") << QStringLiteral("QVN Showcase - Elite Balanced Fishmeal");
}

/**
 * One finished bait, three screens: the recipes tab's report gives the air-dried bait's protein,
 * fat and fiber, and its panel the residual moisture; the Insights card shows the same, and so
 * does the label of a 1 kg batch of it committed air dried, read at the next start. The
 * hand-made recipe's dry lines add up to 980 g, which the analysis brings to a kilogram for its
 * scores: its finished bait is still the one made. The label names the totals' hydration as the
 * plan does.
 */
void TestJourneyOneFact::labelPrintsTheRecipesFinishedBait()
{
    QFETCH(QString, recipe);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(HandMadeRecipes::writeRecipeFile(journey.dataFile(QStringLiteral("recipes_autosave.json")),
                                             {HandMadeRecipes::kSpringFishmeal, kWinterCrust}));
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);

    // Recipes: the family picked, its report read and its residual moisture once the panel has settled.
    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY2(pickOnRecipes(journey, parts, recipe), qPrintable(recipe));
    auto *moisture = parts.tab->findChild<QLabel *>(QStringLiteral("recipeResidualMoistureValueLabel"));
    QVERIFY(moisture);
    const QString panelMoisture = figureAfter(JourneyWindow::steadyText([moisture] { return moisture->text(); }), QString());
    const QString report = recipesReport(journey, parts.tab);
    const QString finished = QStringLiteral("Finished Bait Nutrition (Air Dried)");
    QVERIFY2(report.contains(finished), qPrintable(report));
    QMap<QString, QPair<QString, QString>> shown;
    for (const QString &figure : {QStringLiteral("Protein:"), QStringLiteral("Fat:"), QStringLiteral("Fiber:")})
        shown[figure].first = figureInBlock(report, finished, figure);
    shown[QStringLiteral("Residual moisture:")].first = panelMoisture;
    // Insights: the finished-bait card of the same recipe (air dried, over the finished bait's mass).
    journey.openTab(MainWindow::InsightsTab);
    const QString card = onInsights(window->insightsTab(), recipe, window->insightsTab()->grid().finishedBaitBody);
    QMap<QString, QString> onInsightsCard;
    for (const QString &figure : {QStringLiteral("Protein:"), QStringLiteral("Fat:"), QStringLiteral("Fiber:"),
                                  QStringLiteral("Residual moisture:")})
        onInsightsCard.insert(figure, figureAfter(card, figure));

    // Batches: 1 kg planned air dried and committed as the user does.
    QString failure;
    QVERIFY2(JourneyStock::planBatch(journey, recipe, 1.0, &failure), qPrintable(failure));
    QVERIFY2(JourneyStock::commitPlannedBatch(journey, false, &failure), qPrintable(failure));

    // Production log, at the next start: the run selected, its label opened.
    QVERIFY(journey.restart(1280, 800));
    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *runs = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(runs);
    QVERIFY(JourneyWindow::waitFor([runs] { return runs->model()->rowCount() == 1; }));
    runs->selectRow(0);
    const QString label = JourneyStock::shownLabelText(journey, log);
    const QString nutrition = QStringLiteral("Nutrition (finished bait)");
    for (auto figure = shown.begin(); figure != shown.end(); ++figure)
        figure->second = figureInBlock(label, nutrition, figure.key());

    QStringList seen;
    for (auto figure = shown.cbegin(); figure != shown.cend(); ++figure)
        seen << QStringLiteral("%1 Recipes %2, Insights %3, label %4")
                    .arg(figure.key(), figure->first, onInsightsCard.value(figure.key()), figure->second);
    const QString table = recipe + QLatin1String(" | ") + seen.join(QLatin1String(" | "));
    qInfo().noquote() << table;
    for (auto figure = shown.cbegin(); figure != shown.cend(); ++figure) {
        QVERIFY2(!figure->first.isEmpty(), qPrintable(table + QLatin1Char('\n') + report));
        QVERIFY2(figure->first == onInsightsCard.value(figure.key()), qPrintable(table + QLatin1Char('\n') + card));
        QVERIFY2(figure->first == figure->second, qPrintable(table + QLatin1Char('\n') + label));
    }
    QVERIFY2(label.contains(QLatin1String("Liquid to dry mix: ")) && !label.contains(QLatin1String("Hydration")),
             qPrintable(label));
}

/**
 * A recipes file an older build wrote: it put "none" for an egg source nobody set, beside the
 * fresh eggs the version holds. The recipes tab reads it as fresh eggs, as it does the same
 * version stored without a word, with no "None is selected" issue, and grades the two alike on
 * Recipes and Insights; a None the user chose stays None.
 */
void TestJourneyOneFact::olderNoneBesideEggsReadsAsNeverSet()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    {
        // Three copies of one boilie: the older build's "none", no word at all, and a None chosen.
        QJsonArray families;
        const QJsonArray items = QJsonDocument::fromJson(R"([
            {"ingredientIndex": -1, "ingredientId": "lt94_fishmeal", "name": "LT94 Fishmeal", "type": "dry", "gramsPerKg": 350},
            {"ingredientIndex": -1, "ingredientId": "semolina", "name": "Semolina", "type": "dry", "gramsPerKg": 350},
            {"ingredientIndex": -1, "ingredientId": "soya_flour_full_fat", "name": "Soya Flour Full Fat", "type": "dry", "gramsPerKg": 300}])")
                                     .array();
        const QList<std::tuple<QString, QJsonValue, bool>> copies{
            {QStringLiteral("Old Spring"), QStringLiteral("none"), false},
            {QStringLiteral("Plain Spring"), QJsonValue(QJsonValue::Undefined), false},
            {QStringLiteral("Chosen Spring"), QStringLiteral("none"), true}};
        for (const auto &[name, word, chosen] : copies) {
            QJsonObject version{{"versionNumber", 1}, {"name", name}, {"isActive", true},
                                {"createdAt", "2026-05-01T08:00:00Z"}, {"eggsPerKg", 6}, {"mlPerEgg", 55},
                                {"extraWaterMlPerKg", 0}, {"eggSourceExplicitlySelected", chosen},
                                {"eggSourceReviewRequired", false}, {"items", items}};
            if (!word.isUndefined())
                version.insert(QStringLiteral("eggSourceMode"), word);
            families.append(QJsonObject{{"familyName", name}, {"type", "boilie"}, {"activeVersionIndex", 0},
                                        {"versions", QJsonArray{version}}});
        }
        QFile file(journey.dataFile(QStringLiteral("recipes_autosave.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(families).toJson());
    }
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);

    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    auto *quality = parts.tab->findChild<QWidget *>(QStringLiteral("recipeQualityIndicator"));
    auto *eggCard = parts.tab->findChild<QWidget *>(QStringLiteral("recipeEggSourceWidget"));
    auto *eggSource = eggCard ? eggCard->findChild<QComboBox *>() : nullptr;
    QVERIFY(quality && eggSource);
    QHash<QString, QString> onRecipes;
    QHash<QString, QString> modes;
    QHash<QString, QString> issues;
    for (const QString &name : {QStringLiteral("Old Spring"), QStringLiteral("Plain Spring"), QStringLiteral("Chosen Spring")}) {
        QVERIFY2(pickOnRecipes(journey, parts, name), qPrintable(name));
        onRecipes.insert(name, JourneyWindow::steadyText([quality] { return recipesScore(quality); }));
        modes.insert(name, eggSource->currentText());
        QStringList shownIssues;
        for (QLabel *text : parts.tab->findChildren<QLabel *>()) {
            if (text->isVisible() && text->text().contains(QLatin1String("None is selected")))
                shownIssues << text->text();
        }
        issues.insert(name, shownIssues.join(QLatin1String(" / ")));
    }
    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    QHash<QString, QString> onInsights;
    for (const QString &name : {QStringLiteral("Old Spring"), QStringLiteral("Plain Spring")})
        onInsights.insert(name, ::onInsights(insights, name, insights->grid().qualityScoreLabel).section(QLatin1Char(' '), 0, 0));

    QStringList seen;
    for (const QString &name : {QStringLiteral("Old Spring"), QStringLiteral("Plain Spring"), QStringLiteral("Chosen Spring")})
        seen << QStringLiteral("%1: egg source %2, Recipes %3, Insights %4, issue \"%5\"")
                    .arg(name, modes.value(name), onRecipes.value(name), onInsights.value(name), issues.value(name));
    const QString table = seen.join(QLatin1String(" | "));
    qInfo().noquote() << table;
    QVERIFY2(!onRecipes.value(QStringLiteral("Plain Spring")).isEmpty(), qPrintable(table));
    QVERIFY2(modes.value(QStringLiteral("Old Spring")) == modes.value(QStringLiteral("Plain Spring"))
                 && modes.value(QStringLiteral("Old Spring")) != modes.value(QStringLiteral("Chosen Spring")),
             qPrintable(table));
    QVERIFY2(issues.value(QStringLiteral("Old Spring")).isEmpty() && !issues.value(QStringLiteral("Chosen Spring")).isEmpty(),
             qPrintable(table));
    QVERIFY2(onRecipes.value(QStringLiteral("Old Spring")) == onRecipes.value(QStringLiteral("Plain Spring"))
                 && onInsights.value(QStringLiteral("Old Spring")) == onRecipes.value(QStringLiteral("Plain Spring"))
                 && onInsights.value(QStringLiteral("Plain Spring")) == onRecipes.value(QStringLiteral("Plain Spring")),
             qPrintable(table));
}

void TestJourneyOneFact::residualMoistureOneNameOnEveryScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addRow("English") << QStringLiteral("en") << QStringLiteral("Residual moisture");
    QTest::addRow("German") << QStringLiteral("de") << QStringLiteral("Restfeuchte");
}

/**
 * The finished bait's residual moisture under one name in the language the user reads: the
 * recipes panel's row, the plan of a batch of the recipe, the view of the batch made of it and
 * its label.
 * The plan wrote "Moisture (est.)" ("Feuchte (geschätzt)") and the label "Moisture" beside
 * the panel's "Residual moisture" ("Restfeuchte") for one percentage.
 */
void TestJourneyOneFact::residualMoistureOneNameOnEveryScreen()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(HandMadeRecipes::writeRecipeFile(journey.dataFile(QStringLiteral("recipes_autosave.json")),
                                             {HandMadeRecipes::kSpringFishmeal, kWinterCrust}));
    QVERIFY(journey.start(1280, 800));
    // A batch made first, answered in English; the screens are then read in the user's language.
    QString failure;
    QVERIFY2(JourneyStock::planBatch(journey, kHandMade, 1.0, &failure), qPrintable(failure));
    QVERIFY2(JourneyStock::commitPlannedBatch(journey, false, &failure), qPrintable(failure));
    QVERIFY(language == QLatin1String("en") || journey.switchLanguage(language, 1280, 800));

    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY2(pickOnRecipes(journey, parts, kHandMade), qPrintable(kHandMade));
    auto *key = parts.tab->findChild<QLabel *>(QStringLiteral("recipeResidualMoistureKeyLabel"));
    QVERIFY(key);
    const QString panel = JourneyWindow::steadyText([key] { return key->text(); });

    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *recipes = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    auto *finished = batches->findChild<QLabel *>(QStringLiteral("batchFinishedBaitLabel"));
    QVERIFY(recipes && finished);
    QVERIFY(JourneyRecipes::chooseContaining(recipes, kHandMade));
    const QString plan = JourneyWindow::steadyText([finished] { return finished->text(); });
    // The batch made of it, opened from the history in its read-only view: it showed the finished
    // bait and the yield, and no residual moisture.
    auto *history = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(history);
    QVERIFY(JourneyWindow::waitFor([history] { return history->model()->rowCount() == 1; }));
    history->selectRow(0);
    const QString made = JourneyWindow::steadyText([finished] { return finished->text(); });

    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *runs = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(runs);
    QVERIFY(JourneyWindow::waitFor([runs] { return runs->model()->rowCount() == 1; }));
    runs->selectRow(0);
    QString label;
    journey.handleNextDialog([&label](QWidget *box) {
        if (auto *text = box->findChild<QPlainTextEdit *>())
            label = text->toPlainText();
        if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->reject();
    });
    QTest::mouseClick(log->findChild<QPushButton *>(QStringLiteral("productionLogLabel")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&label] { return !label.isEmpty(); }));

    const QString seen =
        QStringLiteral("panel: %1 | plan: %2 | batch made: %3 | label: %4").arg(panel, plan, made, label);
    const auto lineOf = [](const QString &text, const QString &start) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        const auto found =
            std::find_if(lines.cbegin(), lines.cend(), [&start](const QString &line) { return line.startsWith(start); });
        return found == lines.cend() ? QString() : *found;
    };
    QVERIFY2(panel.startsWith(name + QLatin1String(" (")), qPrintable(seen));
    QVERIFY2(!lineOf(plan, name + QLatin1String(" (")).isEmpty(), qPrintable(seen));
    QVERIFY2(!lineOf(label, name + QLatin1Char(':')).isEmpty(), qPrintable(seen));
    // The batch made at the plan's size and drying: the plan's line, its figure too.
    QVERIFY2(lineOf(made, name + QLatin1String(" (")) == lineOf(plan, name + QLatin1String(" (")), qPrintable(seen));
}

/**
 * A pop-up and a wafter made from the showcases: the recipe's hook-bait card and the
 * comparison of the two name each one's physics evidence in the same words and shares. The
 * comparison read "Evidence E25 · Est0 · M0", its own codes for the counts.
 */
void TestJourneyOneFact::hookbaitEvidenceInOneFormOnRecipesAndCompare()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    QList<RecipeFamily> families = journey.session()->myRecipeFamilies();
    QVERIFY(families.size() >= 2);
    const QStringList names{QStringLiteral("Harbour Pop-up"), QStringLiteral("Harbour Wafter")};
    const QList<RecipeType> types{RecipeType::Popup, RecipeType::Wafter};
    for (int i = 0; i < names.size(); ++i) {
        RecipeFamily hookbait = families.at(i);
        hookbait.familyName = names.at(i);
        hookbait.type = types.at(i);
        hookbait.familyId.clear();
        for (RecipeVersion &version : hookbait.versions) {
            version.versionId.clear();
            version.name = names.at(i);
        }
        hookbait.ensureValidIds();
        families.append(hookbait);
    }
    journey.session()->setRecipeFamilies(families);
    QVERIFY(journey.restart(1280, 800));

    // Recipes: each one's card, its evidence line once it stops changing.
    QHash<QString, QString> onRecipes;
    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    auto *legend = parts.tab->findChild<QLabel *>(QStringLiteral("hookbaitSetupEvidenceLegend"));
    QVERIFY(legend);
    for (const QString &name : names) {
        QVERIFY2(pickOnRecipes(journey, parts, name), qPrintable(name));
        onRecipes.insert(name, JourneyWindow::steadyText([legend] { return legend->text(); }));
        QVERIFY2(!onRecipes.value(name).isEmpty(), qPrintable(name));
    }

    // Compare: the pop-up on the left, the wafter on the right.
    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    auto *leftBox = compare->findChild<QComboBox *>(QStringLiteral("compareLeftRecipe"));
    auto *rightBox = compare->findChild<QComboBox *>(QStringLiteral("compareRightRecipe"));
    QVERIFY(leftBox && rightBox);
    QVERIFY(JourneyRecipes::chooseContaining(rightBox, names.at(1)));
    QVERIFY(JourneyRecipes::chooseContaining(leftBox, names.at(0)));
    const QList<QPair<QString, QString>> sides{{QStringLiteral("hookbaitCompareLeft"), names.at(0)},
                                               {QStringLiteral("hookbaitCompareRight"), names.at(1)}};
    for (const auto &[objectName, name] : sides) {
        auto *line = compare->findChild<QLabel *>(objectName);
        QVERIFY(line);
        const QString shown = JourneyWindow::steadyText([line] { return line->isVisible() ? line->text() : QString(); });
        const QString seen = QStringLiteral("%1: Recipes \"%2\", Compare \"%3\"").arg(name, onRecipes.value(name), shown);
        QVERIFY2(shown.contains(QStringLiteral(" \u00B7 ") + onRecipes.value(name) + QStringLiteral(" \u00B7 ")),
                 qPrintable(seen));
    }
}

/**
 * A first recipe of four meals and nothing wet grades Problematic, its binding and structure
 * weak: Recipes and Insights give the grade with its weak core in the same words, the core going
 * with the grade. They read "Problematic, but Binding 20 Low, …", a contrast where there is none.
 */
void TestJourneyOneFact::weakCoreGoesWithItsGradeOnRecipesAndInsights()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(HandMadeRecipes::writeRecipeFile(journey.dataFile(QStringLiteral("recipes_autosave.json")),
                                             {HandMadeRecipes::kHarbourFishmeal}));
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);
    const QString name = QStringLiteral("Harbour Fishmeal");

    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY2(pickOnRecipes(journey, parts, name), qPrintable(name));
    auto *quality = parts.tab->findChild<QWidget *>(QStringLiteral("recipeQualityIndicator"));
    QVERIFY(quality);
    const QString onRecipes = JourneyWindow::steadyText([quality] {
        for (const QLabel *label : quality->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text().startsWith(QLatin1String("Problematic")))
                return label->text();
        }
        return QString();
    });

    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    const QString onInsights = ::onInsights(insights, name, insights->grid().qualityBandLabel);

    const QString seen = QStringLiteral("Recipes \"%1\", Insights \"%2\"").arg(onRecipes, onInsights);
    QVERIFY2(onRecipes.contains(QLatin1String("Binding")) && onRecipes.contains(QLatin1String("Structure")),
             qPrintable(seen));
    QVERIFY2(!onRecipes.contains(QLatin1String(", but ")), qPrintable(seen));
    QCOMPARE(onInsights, onRecipes);
}

/**
 * A batch committed and its history exported to Excel: the history's column of the finished
 * mass is named as the sheet names it, beside the plan's "Finished bait" and the label's
 * "Finished". The table named it "Yield (kg)", the word the plan gives the share.
 */
void TestJourneyOneFact::finishedMassOneNameInTheHistoryAndItsExport()
{
    using namespace JourneyStock;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QString failure;
    QVERIFY2(oneBatchOfSpringFishmeal(journey, &failure), qPrintable(failure));
    const BatchRecord batch = journey.session()->batchHistory().constLast();

    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *history = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(history);
    QVERIFY(JourneyWindow::waitFor([history] { return history->model()->rowCount() == 1; }));
    // The table's column that shows the batch's finished mass.
    const QString finished = QString::number(batch.finishedKg, 'f', 2);
    QString tableHeader;
    for (int c = 0; c < history->model()->columnCount(); ++c) {
        if (history->model()->index(0, c).data().toString().startsWith(finished + QLatin1Char(' ')))
            tableHeader = history->model()->headerData(c, Qt::Horizontal).toString();
    }
    QVERIFY2(!tableHeader.isEmpty(), qPrintable(finished));

    journey.answer(QStringLiteral("Export"));
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(batches->findChild<QPushButton *>(QStringLiteral("batchHistoryExportExcel")), Qt::LeftButton);
    const QString path = waitForExport(AppDataPaths::exportsProductionDir(), QStringLiteral("xlsx"));
    QVERIFY(!path.isEmpty());
    XlsxReader workbook;
    QVERIFY(workbook.open(path).ok);
    const XlsxSheet &sheet = workbook.sheet(0);
    QStringList sheetHeaders;
    QString sheetHeader;
    for (int c = sheet.firstColumn; c <= sheet.lastColumn; ++c) {
        const QString title = sheet.cell(sheet.firstRow, c).text;
        sheetHeaders << title;
        if (std::abs(sheet.cell(sheet.firstRow + 1, c).text.toDouble() - batch.finishedKg) < 1e-9 && title.endsWith(QLatin1String("(kg)")))
            sheetHeader = title;
    }
    QVERIFY2(!sheetHeader.isEmpty(), qPrintable(sheetHeaders.join(QStringLiteral(" | "))));
    QCOMPARE(tableHeader, sheetHeader);
}

/**
 * A batch's commit locks version 1 and carries it on as version 2, line for line: the comparison
 * of the two lists no change under "Why do these recipes differ?". It listed "Dry total: 980 g →
 * 980 g." as what changed.
 */
void TestJourneyOneFact::identicalVersionsCompareWithoutAChange()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QString failure;
    QVERIFY2(oneBatchOfSpringFishmeal(journey, &failure), qPrintable(failure));
    const RecipeFamily *family = JourneyRecipes::familyNamed(journey.session()->myRecipeFamilies(), kHandMade);
    QVERIFY(family && family->versions.size() == 2);
    QCOMPARE(family->versions.first().items.size(), family->versions.last().items.size());

    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    const QList<std::pair<const char *, int>> sides{{"Left", family->versions.first().versionNumber},
                                                    {"Right", family->versions.last().versionNumber}};
    for (const auto &[side, number] : sides) {
        auto *recipes = compare->findChild<QComboBox *>(QStringLiteral("compare%1Recipe").arg(QLatin1String(side)));
        auto *versions = compare->findChild<QComboBox *>(QStringLiteral("compare%1Version").arg(QLatin1String(side)));
        QVERIFY(recipes && versions);
        QVERIFY(JourneyRecipes::chooseContaining(recipes, kHandMade));
        QVERIFY(JourneyWindow::waitFor([versions] { return versions->count() >= 2; }));
        versions->setCurrentIndex(versions->findData(number));
        QVERIFY(versions->currentIndex() >= 0);
    }
    auto *explanation = compare->findChild<QTextBrowser *>(QStringLiteral("compareExplanationBrowser"));
    QVERIFY(explanation);
    const QString why = JourneyWindow::steadyText([explanation] { return explanation->toPlainText(); });
    QVERIFY2(why.contains(QLatin1String("Comparison class")), qPrintable(why));
    QVERIFY2(!why.contains(QLatin1String("What changed")) && !why.contains(QLatin1String("Dry total:")), qPrintable(why));
}

QTEST_MAIN(TestJourneyOneFact)
#include "TestJourneyOneFact.moc"
