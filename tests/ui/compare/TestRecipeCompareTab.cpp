#include "ui/compare/RecipeCompareTab.h"
#include "compare/IntelligentCompare.h"
#include "support/Builders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using TestSupport::recipeLine;

namespace {

RecipeVersionSnapshot version(const QString &name, int number, const QList<RecipeLine> &lines)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = name;
    snapshot.versionNumber = number;
    snapshot.versionLabel = QString::number(number);
    snapshot.items = lines;
    snapshot.baitType = BaitType::Boilie;
    return snapshot;
}

QList<RecipeLine> baseLines()
{
    return {recipeLine(QStringLiteral("Semolina"), 500), recipeLine(QStringLiteral("Fish meal"), 300),
            recipeLine(QStringLiteral("Soy flour"), 200)};
}

struct Fixture
{
    QWidget window;
    RecipeCompareTab *tab = nullptr;
    AppSettings settings;

    explicit Fixture(bool visible = true)
    {
        tab = new RecipeCompareTab(&window);
        window.resize(1280, 800);
        if (visible)
            window.show();
    }
    template<typename T>
    T *child(const char *name) const
    {
        return tab->findChild<T *>(QLatin1String(name));
    }
    QComboBox *list(const char *name) const { return child<QComboBox>(name); }
    QTableWidget *table() const { return child<QTableWidget>("compareIngredientTable"); }
    QStringList items(const char *name) const
    {
        QStringList texts;
        QComboBox *box = list(name);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
};

} // namespace

class TestRecipeCompareTab : public QObject
{
    Q_OBJECT

private slots:
    void freshTab();
    void hiddenPushDefersOneRebuild();
    void defaultSides_data();
    void defaultSides();
    void versionsOfOneRecipe();
    void headerWithArrows();
    void hideIdenticalEmptiesTable();
    void highlightFollowsSort();
    void namesAndHeadersFitWithoutSidewaysScrolling_data();
    void namesAndHeadersFitWithoutSidewaysScrolling();
    void checkBoxesRecomputeOnce_data();
    void checkBoxesRecomputeOnce();
    void deletingAllRecipesEmptiesEverything();
    void csvOfTheShownComparison();
    void csvRowsAreTheTablesRows();
    void panelProfileRequests();
    void goalFollowsRecipeAUntilChosen();
    void infoPanelAcknowledges();
    void exportIconsLoad();
    void catalogChangeRecomputesOrDefers();
    void languageChangeRecomputes();
};

void TestRecipeCompareTab::freshTab()
{
    Fixture f;
    QCOMPARE(f.list("compareLeftRecipe")->count(), 0);
    QCOMPARE(f.list("compareRightRecipe")->count(), 0);
    QVERIFY(!f.list("compareLeftVersion")->isVisible());
    QVERIFY(!f.list("compareRightVersion")->isVisible());
    QVERIFY(f.child<QCheckBox>("compareHideIdentical")->isChecked());
    QVERIFY(f.child<QCheckBox>("compareShowPercent")->isChecked());
    int viewButtons = 0;
    for (QPushButton *button : f.tab->findChildren<QPushButton *>()) {
        if (button->text().startsWith(QStringLiteral("View "))) {
            ++viewButtons;
            QVERIFY(!button->isEnabled());
        }
    }
    QCOMPARE(viewButtons, 2);
    QVERIFY(f.child<QTextBrowser>("compareExplanationBrowser")->toPlainText().startsWith(
        QStringLiteral("Select two recipes to compare")));
    QVERIFY(!f.tab->isDirty());
}

void TestRecipeCompareTab::hiddenPushDefersOneRebuild()
{
    Fixture f;
    const QList<RecipeVersionSnapshot> recipes = {version(QStringLiteral("Alpha"), 1, baseLines()),
                                                  version(QStringLiteral("Beta"), 1, baseLines()),
                                                  version(QStringLiteral("Gamma"), 1, baseLines())};
    f.tab->setRecipes(recipes, {}, &f.settings);
    f.list("compareRightRecipe")->setCurrentIndex(2);
    QCOMPARE(f.list("compareRightRecipe")->currentText(), QStringLiteral("Gamma"));
    const int before = f.tab->comparisonCount();

    f.tab->hide();
    f.tab->setRecipes(recipes, {}, &f.settings);
    f.tab->setRecipes(recipes, {}, &f.settings);
    QVERIFY(f.tab->isDirty());
    QCOMPARE(f.tab->comparisonCount(), before);
    f.tab->show();
    QVERIFY(!f.tab->isDirty());
    QCOMPARE(f.tab->comparisonCount(), before + 1);
    QCOMPARE(f.list("compareLeftRecipe")->currentText(), QStringLiteral("Alpha"));
    QCOMPARE(f.list("compareRightRecipe")->currentText(), QStringLiteral("Gamma"));
}

void TestRecipeCompareTab::defaultSides_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addRow("Alpha and Beta") << QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha")}
                                    << QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}
                                    << QStringLiteral("Alpha") << QStringLiteral("Beta");
    QTest::addRow("beta and Alpha") << QStringList{QStringLiteral("beta"), QStringLiteral("Alpha")}
                                    << QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}
                                    << QStringLiteral("Alpha") << QStringLiteral("beta");
    QTest::addRow("alpha and Alpha differ") << QStringList{QStringLiteral("alpha"), QStringLiteral("Alpha")}
                                            << QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha")}
                                            << QStringLiteral("Alpha") << QStringLiteral("alpha");
    QTest::addRow("one recipe") << QStringList{QStringLiteral("Solo")} << QStringList{QStringLiteral("Solo")}
                                << QStringLiteral("Solo") << QStringLiteral("Solo");
}

void TestRecipeCompareTab::defaultSides()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, listed);
    QFETCH(QString, left);
    QFETCH(QString, right);
    Fixture f;
    QList<RecipeVersionSnapshot> recipes;
    for (const QString &name : names)
        recipes << version(name, 1, baseLines());
    f.tab->setRecipes(recipes, {}, &f.settings);
    QCOMPARE(f.items("compareLeftRecipe"), listed);
    QCOMPARE(f.list("compareLeftRecipe")->currentText(), left);
    QCOMPARE(f.list("compareRightRecipe")->currentText(), right);
    QVERIFY(!f.list("compareLeftVersion")->isVisible());
}

void TestRecipeCompareTab::versionsOfOneRecipe()
{
    Fixture f;
    f.tab->setRecipes({version(QStringLiteral("Tiger Nut"), 10, baseLines()),
                       version(QStringLiteral("Tiger Nut"), 1, baseLines()),
                       version(QStringLiteral("Tiger Nut"), 2, baseLines())},
                      {}, &f.settings);
    QCOMPARE(f.items("compareLeftVersion"), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}));
    QVERIFY(f.list("compareLeftVersion")->isVisible());
    QCOMPARE(f.list("compareLeftVersion")->currentText(), QStringLiteral("2"));
    QCOMPARE(f.list("compareRightVersion")->currentText(), QStringLiteral("10"));

    // A request from the recipes tab shows exactly those versions.
    f.tab->selectRecipes(QStringLiteral("Tiger Nut"), 10, QStringLiteral("Tiger Nut"), 1);
    QCOMPARE(f.list("compareLeftVersion")->currentText(), QStringLiteral("10"));
    QCOMPARE(f.list("compareRightVersion")->currentText(), QStringLiteral("1"));
}

void TestRecipeCompareTab::headerWithArrows()
{
    Fixture f;
    f.tab->setRecipes({version(QStringLiteral("Tiger Nut"), 2, baseLines()),
                       version(QStringLiteral("Tiger Nut"), 3, baseLines())},
                      {}, &f.settings);
    QVERIFY(f.tab->lastView().has_value());
    QCOMPARE(f.tab->lastView()->header, QStringLiteral("Recipe Comparison — Tiger Nut v2 ↑ vs Tiger Nut v3 ↓"));
    const QList<QLabel *> labels = f.tab->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](QLabel *label) {
        return label->text() == QStringLiteral("Recipe Comparison — Tiger Nut v2 ↑ vs Tiger Nut v3 ↓");
    }));
}

void TestRecipeCompareTab::hideIdenticalEmptiesTable()
{
    Fixture f;
    f.tab->setRecipes({version(QStringLiteral("Alpha"), 1, baseLines()), version(QStringLiteral("Beta"), 1, baseLines())},
                      {}, &f.settings);
    QCOMPARE(f.table()->rowCount(), 0);
    QVERIFY(f.table()->selectedItems().isEmpty());
    QCOMPARE(f.tab->lastView()->largestChangeRow, -1);
    f.child<QCheckBox>("compareHideIdentical")->setChecked(false);
    QCOMPARE(f.table()->rowCount(), 3);
    QVERIFY(f.table()->selectedItems().isEmpty());
}

void TestRecipeCompareTab::highlightFollowsSort()
{
    Fixture f;
    QList<RecipeLine> changed = baseLines();
    changed[0].gramsPerKg = 470; // Semolina −30, the largest change
    changed[1].gramsPerKg = 310; // Fish meal +10
    changed[2].gramsPerKg = 220; // Soy flour +20
    f.tab->setRecipes({version(QStringLiteral("Alpha"), 1, baseLines()), version(QStringLiteral("Beta"), 1, changed)},
                      {}, &f.settings);
    QTableWidget *table = f.table();
    const auto highlighted = [table] {
        const QList<QTableWidgetItem *> selected = table->selectedItems();
        return selected.isEmpty() ? QString() : table->item(selected.first()->row(), 0)->text();
    };
    QCOMPARE(highlighted(), QStringLiteral("Semolina"));
    table->sortItems(3, Qt::DescendingOrder);
    // A refresh with the user's sort keeps highlighting the largest change wherever it now sits.
    f.tab->refreshComparison();
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 3);
    QCOMPARE(table->item(table->rowCount() - 1, 0)->text(), QStringLiteral("Semolina"));
    QCOMPARE(highlighted(), QStringLiteral("Semolina"));
    QVERIFY(table->item(table->rowCount() - 1, 1)->background().style() != Qt::NoBrush);
}

void TestRecipeCompareTab::namesAndHeadersFitWithoutSidewaysScrolling_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("sortedColumn");
    QTest::addRow("1280 x 800") << QSize(1280, 800) << 0;
    QTest::addRow("1280 x 800, sorted by a number") << QSize(1280, 800) << 3;
    QTest::addRow("1920 x 1080") << QSize(1920, 1080) << 0;
}

void TestRecipeCompareTab::namesAndHeadersFitWithoutSidewaysScrolling()
{
    QFETCH(QSize, window);
    QFETCH(int, sortedColumn);
    Fixture f;
    f.window.resize(window);
    // As long as the longest built-in names in the interface languages.
    const QString longName = QStringLiteral("Milchproteinkonzentrat (MPC85)");
    QList<RecipeLine> changed = baseLines();
    changed << recipeLine(longName, 80);
    f.tab->setRecipes({version(QStringLiteral("Alpha"), 1, baseLines()), version(QStringLiteral("Beta"), 1, changed)},
                      {}, &f.settings);
    QTableWidget *table = f.table();
    table->sortItems(sortedColumn, Qt::AscendingOrder);
    QApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    const QHeaderView *header = table->horizontalHeader();
    QVERIFY2(header->sectionSize(0) >= table->fontMetrics().horizontalAdvance(longName) + 8,
             qPrintable(QStringLiteral("name column %1 px").arg(header->sectionSize(0))));
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 1; c < table->columnCount(); ++c) {
        const QString title = table->horizontalHeaderItem(c)->text();
        QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(title) + margins,
                 qPrintable(QStringLiteral("%1: %2 px").arg(title).arg(header->sectionSize(c))));
    }
    // The differences beside the table keep the room of their own minimum.
    const QWidget *differences = f.tab->findChild<QWidget *>(QStringLiteral("CompareDifferencesScroll"));
    QVERIFY(differences);
    QVERIFY2(differences->width() >= differences->minimumWidth(), qPrintable(QString::number(differences->width())));
}

void TestRecipeCompareTab::checkBoxesRecomputeOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addRow("hide identical") << QStringLiteral("compareHideIdentical");
    QTest::addRow("show percent") << QStringLiteral("compareShowPercent");
}

void TestRecipeCompareTab::checkBoxesRecomputeOnce()
{
    QFETCH(QString, box);
    Fixture f;
    f.tab->setRecipes({version(QStringLiteral("Alpha"), 1, baseLines()), version(QStringLiteral("Beta"), 1, baseLines())},
                      {}, &f.settings);
    const int before = f.tab->comparisonCount();
    QCheckBox *check = f.tab->findChild<QCheckBox *>(box);
    check->toggle();
    QCOMPARE(f.tab->comparisonCount(), before + 1);
    check->toggle();
    QCOMPARE(f.tab->comparisonCount(), before + 2);
    if (box == QLatin1String("compareShowPercent"))
        QCOMPARE(f.table()->isColumnHidden(4), false);
}

void TestRecipeCompareTab::deletingAllRecipesEmptiesEverything()
{
    Fixture f;
    QList<RecipeLine> changed = baseLines();
    changed[0].gramsPerKg = 450;
    f.tab->setRecipes({version(QStringLiteral("Alpha"), 1, baseLines()), version(QStringLiteral("Beta"), 1, changed)},
                      {}, &f.settings);
    QVERIFY(f.table()->rowCount() > 0);
    f.tab->setRecipes({}, {}, &f.settings);
    QCOMPARE(f.list("compareLeftRecipe")->count(), 0);
    QCOMPARE(f.table()->rowCount(), 0);
    QVERIFY(!f.tab->lastView().has_value());
    QVERIFY(f.child<QTextBrowser>("compareExplanationBrowser")->toPlainText().startsWith(
        QStringLiteral("Select two recipes to compare")));
    const QList<QLabel *> labels = f.tab->findChildren<QLabel *>();
    for (QLabel *label : labels)
        QVERIFY2(!label->text().startsWith(QStringLiteral("Change Severity:")), qPrintable(label->text()));
    QVERIFY(f.tab->comparisonCsv().isEmpty());
}

void TestRecipeCompareTab::csvOfTheShownComparison()
{
    Fixture f;
    const QList<RecipeVersionSnapshot> recipes = {
        version(QStringLiteral("A"), 1, {recipeLine(QStringLiteral("fishmeal"), 300)}),
        version(QStringLiteral("B"), 1, {recipeLine(QStringLiteral("fishmeal"), 350), recipeLine(QStringLiteral("krill"), 50)})};
    f.tab->setRecipes(recipes, {}, &f.settings);
    const QString csv = f.tab->comparisonCsv();
    QVERIFY2(csv.startsWith(QStringLiteral("Ingredient,Recipe A,Recipe B,Delta,Delta %\nfishmeal,300.0,350.0,50.0,16.7\n"
                                           "krill,,50.0,50.0,0.0\n")),
             qPrintable(csv));
    // The metric section of the computed insight delta follows.
    QVERIFY(csv.contains(QStringLiteral("\nMetric,Recipe A,Recipe B,B-A Delta,Result,Reason,Unit\n")));
}

// A version the recipes tab synced carries the line's catalog index, another only its id: the
// table shows them as one row, and the export must not split them again.
void TestRecipeCompareTab::csvRowsAreTheTablesRows()
{
    Fixture f;
    Ingredient semolina;
    semolina.id = QStringLiteral("semolina");
    semolina.name = QStringLiteral("Semolina");
    Ingredient whey;
    whey.id = QStringLiteral("whey_protein");
    whey.name = QStringLiteral("Whey Protein");
    const IngredientCatalog catalog = {semolina, whey};
    f.tab->setIngredientCatalog(&catalog);
    const QList<RecipeVersionSnapshot> recipes = {
        version(QStringLiteral("A"), 1,
                {recipeLine(QStringLiteral("Whey Protein"), 80, QStringLiteral("dry"), QStringLiteral("whey_protein"), 1)}),
        version(QStringLiteral("B"), 1,
                {recipeLine(QStringLiteral("Whey Protein"), 130, QStringLiteral("dry"), QStringLiteral("whey_protein"))})};
    f.tab->setRecipes(recipes, {}, &f.settings);
    QCOMPARE(f.table()->rowCount(), 1);
    const QString csv = f.tab->comparisonCsv();
    QVERIFY2(csv.startsWith(QStringLiteral("Ingredient,Recipe A,Recipe B,Delta,Delta %\n"
                                           "Whey Protein,80.0,130.0,50.0,62.5\n")),
             qPrintable(csv));
    QCOMPARE(csv.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^Whey Protein,"))).size(), 1);
}

void TestRecipeCompareTab::panelProfileRequests()
{
    Fixture f;
    RecipeVersionSnapshot a = version(QStringLiteral("Alpha"), 1, baseLines());
    RecipeVersionSnapshot b = version(QStringLiteral("Beta"), 1, baseLines());
    a.referenceProfileSelection.profileId = QStringLiteral("p1");
    b.referenceProfileSelection.profileId = QStringLiteral("p2");
    f.tab->setRecipes({a, b}, {}, &f.settings);
    QCOMPARE(f.tab->lastView()->comparison.profileSource.mode, IntelligentCompareProfileSourceMode::MismatchUnresolved);
    auto *useA = [&f]() -> QPushButton * {
        for (QPushButton *button : f.tab->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Use Recipe A profile"))
                return button;
        }
        return nullptr;
    }();
    QVERIFY(useA);
    const int before = f.tab->comparisonCount();
    useA->click();
    QCOMPARE(f.tab->comparisonCount(), before + 1);
    QCOMPARE(f.tab->lastView()->comparison.profileSource.mode, IntelligentCompareProfileSourceMode::ExplicitCompare);
    QCOMPARE(f.tab->lastView()->comparison.profileSource.selectedProfileId.value_or(QString()), QStringLiteral("p1"));
}

void TestRecipeCompareTab::goalFollowsRecipeAUntilChosen()
{
    Fixture f;
    RecipeVersionSnapshot a = version(QStringLiteral("Alpha"), 1, baseLines());
    RecipeVersionSnapshot b = version(QStringLiteral("Beta"), 1, baseLines());
    a.goalProfileId = QStringLiteral("attraction");
    b.goalProfileId = QStringLiteral("digestibility");
    f.tab->setRecipes({a, b}, {}, &f.settings);
    QComboBox *goals = f.list("compareGoalSelector");
    QCOMPARE(goals->currentData(Qt::UserRole + 1).toString(), QStringLiteral("attraction"));
    QVERIFY(!f.child<QLabel>("compareGoalResult")->text().isEmpty());

    const int digestibility = goals->findData(QStringLiteral("digestibility"), Qt::UserRole + 1);
    QVERIFY(digestibility >= 0);
    goals->setCurrentIndex(digestibility);
    emit goals->activated(digestibility);
    // The user's goal now outlives the recipes' own goals.
    f.tab->setRecipes({a, b}, {}, &f.settings);
    QCOMPARE(goals->currentData(Qt::UserRole + 1).toString(), QStringLiteral("digestibility"));
}

void TestRecipeCompareTab::infoPanelAcknowledges()
{
    Fixture f;
    f.tab->setRecipes({}, {}, &f.settings);
    QSignalSpy acknowledged(f.tab, &RecipeCompareTab::compareInfoAcknowledged);
    auto *info = f.tab->findChild<QToolButton *>(QStringLiteral("compareInfoButton"));
    QVERIFY(info);
    info->click();
    QWidget *panel = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->inherits("InfoPanel") && w->isVisible())
            panel = w;
    }
    QVERIFY(panel);
    panel->close();
    QTRY_COMPARE(acknowledged.count(), 1);
}

void TestRecipeCompareTab::exportIconsLoad()
{
    for (const QString &path : {QStringLiteral(":/icons/copy.svg"), QStringLiteral(":/icons/save.svg"),
                                QStringLiteral(":/icons/add.svg"), QStringLiteral(":/icons/minus.svg")})
        QVERIFY2(!QIcon(path).pixmap(20, 20).isNull(), qPrintable(path));
}

void TestRecipeCompareTab::catalogChangeRecomputesOrDefers()
{
    Fixture f;
    const IngredientCatalog catalog;
    // Before the first push the pointer is only stored.
    f.tab->setIngredientCatalog(&catalog);
    QVERIFY(!f.tab->isDirty());
    f.tab->setRecipes({version(QStringLiteral("Alpha"), 1, baseLines()), version(QStringLiteral("Beta"), 1, baseLines())},
                      {}, &f.settings);
    const int before = f.tab->comparisonCount();
    f.tab->setIngredientCatalog(&catalog);
    QCOMPARE(f.tab->comparisonCount(), before + 1);
    QVERIFY(!f.tab->isDirty());
    f.tab->hide();
    f.tab->setIngredientCatalog(&catalog);
    QCOMPARE(f.tab->comparisonCount(), before + 1);
    QVERIFY(f.tab->isDirty());
}

void TestRecipeCompareTab::languageChangeRecomputes()
{
    Fixture f;
    f.tab->setRecipes({version(QStringLiteral("Alpha"), 1, baseLines()), version(QStringLiteral("Beta"), 1, baseLines())},
                      {}, &f.settings);
    const int before = f.tab->comparisonCount();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.tab, &change);
    QCOMPARE(f.tab->comparisonCount(), before + 1);
    QCOMPARE(f.child<QCheckBox>("compareHideIdentical")->text(), QStringLiteral("Hide identical ingredients"));
}

QTEST_MAIN(TestRecipeCompareTab)
#include "TestRecipeCompareTab.moc"
