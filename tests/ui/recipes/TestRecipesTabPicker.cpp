#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientRelevance.h"
#include "catalog/IngredientSearch.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/AppSettings.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/FixturePaths.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The names these tests read are the English ones.
const DisplayLanguage kEnglishNames = displayLanguageOf(QStringLiteral("en"));

} // namespace

namespace {

Ingredient ingredient(const QString &id, const QString &name, const QString &primary = QStringLiteral("MARINE"),
                      const QString &secondary = QString(), const QSet<QString> &tags = {})
{
    Ingredient i = TestSupport::identityRow(id, name, QStringLiteral("dry"));
    i.primaryCategoryId = primary;
    i.secondaryCategoryId = secondary;
    i.tagIds = tags;
    return i;
}

// Catalog index: name. 0 Krill Meal, 1 Fishmeal, 2 Krill Flakes, 3 Semolina, 4 Krill Powder,
// 5 a hidden Krill Extract, 6 a favourite Robin Red.
QList<Ingredient> fixtureCatalog()
{
    QList<Ingredient> catalog = {
        ingredient(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), QStringLiteral("MARINE"),
                   QStringLiteral("FISHMEAL"), {QStringLiteral("NATURAL_ATTRACTOR")}),
        ingredient(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("MARINE"),
                   QStringLiteral("FISHMEAL")),
        ingredient(QStringLiteral("krill_flakes"), QStringLiteral("Krill Flakes")),
        ingredient(QStringLiteral("semolina"), QStringLiteral("Semolina"), QStringLiteral("MILK")),
        ingredient(QStringLiteral("krill_powder"), QStringLiteral("Krill Powder")),
        ingredient(QStringLiteral("krill_extract"), QStringLiteral("Krill Extract")),
        ingredient(QStringLiteral("robin_red"), QStringLiteral("Robin Red"), QStringLiteral("MILK")),
    };
    catalog[5].hidden = true;
    catalog[6].favourite = true;
    return catalog;
}

InventoryIngredientRow stock(const QList<Ingredient> &catalog, int index, double quantity = 500.0)
{
    InventoryIngredientRow row;
    row.ingredientIndex = index;
    row.id = catalog.at(index).id;
    row.name = catalog.at(index).name;
    row.form = catalog.at(index).form;
    row.quantity = quantity;
    return row;
}

} // namespace

class TestRecipesTabPicker : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyQueryKeepsSourceOrder_data();
    void emptyQueryKeepsSourceOrder();
    void betterScoreFirstTiesByIndex();
    void rowsWithoutStockNeverListed_data();
    void rowsWithoutStockNeverListed();
    void rowsWithoutCategoriesOrTags_data();
    void rowsWithoutCategoriesOrTags();
    void itemsCarryIndexAndId();
    void unchangedInputsKeepTheTable_data();
    void unchangedInputsKeepTheTable();
    void filtersKeptPerWorkspace();
    void emptyStateNamesTheView_data();
    void emptyStateNamesTheView();
    void emptyStockSearchOffersTheCatalog_data();
    void emptyStockSearchOffersTheCatalog();
    void waysOnFromAnEmptySearch();
    void prewarmFillsBothCaches();
    void prewarmWaitsForTheSearchField_data();
    void prewarmWaitsForTheSearchField();
    void prewarmLetsTheWindowAnswerBetweenSlices();

private:
    /** The tab's picker, found by its object name: its caches and filters. */
    RecipeIngredientPicker *picker() const;
    /** What the picker sees when the user clicks into its search field. */
    void focusSearchField() const;
    QStringList pickerNames() const;
    QList<int> pickerIndices() const;
    void setView(const QString &viewKey);

    QList<Ingredient> m_catalog;
};

RecipeIngredientPicker *TestRecipesTabPicker::picker() const
{
    auto *found = m_tab->findChild<RecipeIngredientPicker *>(QStringLiteral("recipesIngredientPicker"));
    Q_ASSERT(found);
    return found;
}

void TestRecipesTabPicker::focusSearchField() const
{
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(part<IngredientPickerFilterBar>("recipePickerFilterBar")->searchEdit(), &focusIn);
}

void TestRecipesTabPicker::initTestCase()
{
    // The filter bar fills its category combos from the registry when it is built.
    const OperationStatus loaded = QvnCategoryRegistry::instance().ensureLoaded(
        TestPaths::buildDataFile(QStringLiteral("category_registry_v1.json")));
    QVERIFY2(loaded.ok, qPrintable(loaded.message));
}

void TestRecipesTabPicker::init()
{
    openSession();
    m_catalog = fixtureCatalog();
    m_session->setCatalog(m_catalog);
    openTab();
}

void TestRecipesTabPicker::cleanup()
{
    closeTab();
}

QStringList TestRecipesTabPicker::pickerNames() const
{
    QStringList names;
    for (int r = 0; r < part<QTableWidget>("recipePickerTable")->rowCount(); ++r)
        names.append(part<QTableWidget>("recipePickerTable")->item(r, 0)->text());
    return names;
}

QList<int> TestRecipesTabPicker::pickerIndices() const
{
    QList<int> indices;
    for (int r = 0; r < part<QTableWidget>("recipePickerTable")->rowCount(); ++r)
        indices.append(part<QTableWidget>("recipePickerTable")->item(r, 0)->data(Qt::UserRole).toInt());
    return indices;
}

void TestRecipesTabPicker::setView(const QString &viewKey)
{
    part<IngredientPickerFilterBar>("recipePickerFilterBar")
        ->setFilterState(QString(), QString(), QString(), viewKey, {}, 0);
}

void TestRecipesTabPicker::emptyQueryKeepsSourceOrder_data()
{
    QTest::addColumn<int>("workspace");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("expected");

    // The stock is listed in its own order (the catalog's, 0 Krill Meal, 1 Fishmeal, 2 Krill Flakes,
    // 4 Krill Powder), not by name.
    const QList<int> inventoryOrder = {0, 1, 2, 4};
    // The Lab lists the whole catalog except the hidden ingredient 5, by the names it shows: Fishmeal,
    // Krill Flakes, Krill Meal, Krill Powder, Robin Red, Semolina.
    const QList<int> catalogOrder = {1, 2, 0, 4, 6, 3};
    QTest::addRow("My Recipes, empty") << 0 << "" << inventoryOrder;
    QTest::addRow("My Recipes, separators only") << 0 << "  _-/|,; " << inventoryOrder;
    QTest::addRow("Lab, empty") << 1 << "" << catalogOrder;
    QTest::addRow("Lab, separators only") << 1 << " ; _ " << catalogOrder;
}

void TestRecipesTabPicker::emptyQueryKeepsSourceOrder()
{
    QFETCH(int, workspace);
    QFETCH(QString, query);
    QFETCH(QList<int>, expected);

    putStock(
        {stock(m_catalog, 4), stock(m_catalog, 0), stock(m_catalog, 2), stock(m_catalog, 1)});
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace(workspace));
    picker()->filter(query);
    QCOMPARE(pickerIndices(), expected);
}

void TestRecipesTabPicker::betterScoreFirstTiesByIndex()
{
    // Rows 4 and 2 are named alike for "krill" and so score alike; the exact name scores higher.
    QList<InventoryIngredientRow> rows = {stock(m_catalog, 4), stock(m_catalog, 2), stock(m_catalog, 1),
                                          stock(m_catalog, 0)};
    rows[0].id = QStringLiteral("krill_b");
    rows[0].name = QStringLiteral("Krill Bravo");
    rows[1].id = QStringLiteral("krill_a");
    rows[1].name = QStringLiteral("Krill Alpha");
    rows[3].name = QStringLiteral("Krill");
    const auto score = [&rows](int position) {
        return IngredientSearch::relevanceForInventoryRow(
            rows.at(position), IngredientSearch::searchTextForInventoryRow(rows.at(position), kEnglishNames), QStringLiteral("krill"), kEnglishNames);
    };
    QVERIFY2(std::abs(score(0) - score(1)) <= 1e-6, qPrintable(QStringLiteral("%1 vs %2").arg(score(0)).arg(score(1))));
    QVERIFY2(score(3) > score(0) + 1e-6, qPrintable(QStringLiteral("%1 vs %2").arg(score(3)).arg(score(0))));

    putStock(rows);
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::MyRecipes);
    picker()->filter(QStringLiteral("krill"));
    QCOMPARE(pickerIndices(), (QList<int>{0, 2, 4}));

    // In the Lab the catalog itself is the source; the best match still leads.
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::RecipeLab);
    picker()->filter(QStringLiteral("krill meal"));
    QVERIFY(!pickerIndices().isEmpty());
    QCOMPARE(pickerIndices().first(), 0);
}

void TestRecipesTabPicker::rowsWithoutStockNeverListed_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("listed");

    QTest::addRow("zero, empty query") << 0.0 << "" << false;
    QTest::addRow("zero, its exact name") << 0.0 << "Semolina" << false;
    QTest::addRow("negative") << -5.0 << "semolina" << false;
    QTest::addRow("a trace") << 0.001 << "semolina" << true;
}

void TestRecipesTabPicker::rowsWithoutStockNeverListed()
{
    QFETCH(double, quantity);
    QFETCH(QString, query);
    QFETCH(bool, listed);

    putStock({stock(m_catalog, 3, quantity), stock(m_catalog, 1)});
    picker()->filter(query);
    QCOMPARE(pickerIndices().contains(3), listed);
}

void TestRecipesTabPicker::rowsWithoutCategoriesOrTags_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<QString>("viewKey");
    QTest::addColumn<QSet<QString>>("tags");
    QTest::addColumn<bool>("listed");

    const QSet<QString> attractor = {QStringLiteral("NATURAL_ATTRACTOR")};
    QTest::addRow("all") << "" << "" << "ALL" << QSet<QString>() << true;
    QTest::addRow("a tag it does not carry excludes it") << "" << "" << "ALL" << attractor << false;
    QTest::addRow("a secondary category excludes it") << "" << "FISHMEAL" << "ALL" << QSet<QString>() << false;
    QTest::addRow("a primary category excludes it") << "MARINE" << "" << "ALL" << QSet<QString>() << false;
    QTest::addRow("favourites exclude it") << "" << "" << "FAVOURITES" << QSet<QString>() << false;
    QTest::addRow("recent excludes it") << "" << "" << "RECENT" << QSet<QString>() << false;
    QTest::addRow("My Ingredients excludes it") << "" << "" << "MY_INGREDIENTS" << QSet<QString>() << false;
}

void TestRecipesTabPicker::rowsWithoutCategoriesOrTags()
{
    QFETCH(QString, primary);
    QFETCH(QString, secondary);
    QFETCH(QString, viewKey);
    QFETCH(QSet<QString>, tags);
    QFETCH(bool, listed);

    // An ingredient added to the catalog without any category or tag, then stocked.
    InventoryIngredientRow hemp;
    hemp.ingredientIndex = 99;
    hemp.id = QStringLiteral("hemp_seed");
    hemp.name = QStringLiteral("Hemp Seed");
    hemp.form = RecipeLineType::Dry;
    hemp.quantity = 200.0;
    putStock({hemp});
    part<IngredientPickerFilterBar>("recipePickerFilterBar")
        ->setFilterState(QString(), primary, secondary, viewKey, tags, 0);
    picker()->filter(QString());
    QCOMPARE(pickerIndices().contains(99), listed);
}

void TestRecipesTabPicker::itemsCarryIndexAndId()
{
    putStock({stock(m_catalog, 2)});
    picker()->filter(QString());
    QCOMPARE(pickerNames(), QStringList{QStringLiteral("Krill Flakes")});
    QVERIFY(!part<QTableWidget>("recipePickerTable")->item(0, 0)->data(Qt::UserRole + 1).isValid());

    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::RecipeLab);
    picker()->filter(QStringLiteral("semolina"));
    QCOMPARE(pickerIndices(), QList<int>{3});
    QCOMPARE(part<QTableWidget>("recipePickerTable")->item(0, 0)->data(Qt::UserRole + 1).toString(),
             QStringLiteral("semolina"));
}

void TestRecipesTabPicker::unchangedInputsKeepTheTable_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("rebuilt");

    QTest::addRow("same query twice") << "none" << false;
    QTest::addRow("same query, other spacing") << "spacing" << false;
    QTest::addRow("other query") << "query" << true;
    QTest::addRow("secondary category") << "secondary" << true;
    QTest::addRow("tag selection") << "tags" << true;
    QTest::addRow("tag match mode") << "matchMode" << true;
    QTest::addRow("forced rebuild") << "generation" << true;
    QTest::addRow("new inventory rows") << "rows" << true;
    QTest::addRow("catalog caches dropped") << "invalidate" << true;
    QTest::addRow("other workspace") << "workspace" << true;
}

void TestRecipesTabPicker::unchangedInputsKeepTheTable()
{
    QFETCH(QString, change);
    QFETCH(bool, rebuilt);

    const QList<InventoryIngredientRow> rows = {stock(m_catalog, 0), stock(m_catalog, 2), stock(m_catalog, 4)};
    putStock(rows);
    part<IngredientPickerFilterBar>("recipePickerFilterBar")
        ->setFilterState(QString(), QStringLiteral("MARINE"), QString(), QStringLiteral("ALL"), {}, 0);
    QString query = QStringLiteral("krill");
    picker()->filter(query);
    QVERIFY(part<QTableWidget>("recipePickerTable")->rowCount() > 0);
    const QTableWidgetItem *first = part<QTableWidget>("recipePickerTable")->item(0, 0);

    if (change == QLatin1String("spacing"))
        query = QStringLiteral("  KRILL ");
    else if (change == QLatin1String("query"))
        query = QStringLiteral("kril");
    else if (change == QLatin1String("secondary"))
        part<IngredientPickerFilterBar>("recipePickerFilterBar")
            ->setFilterState(QString(), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL"), QStringLiteral("ALL"), {},
                             0);
    else if (change == QLatin1String("tags"))
        part<IngredientPickerFilterBar>("recipePickerFilterBar")
            ->setFilterState(QString(), QStringLiteral("MARINE"), QString(), QStringLiteral("ALL"),
                             {QStringLiteral("NATURAL_ATTRACTOR")}, 0);
    else if (change == QLatin1String("matchMode"))
        part<IngredientPickerFilterBar>("recipePickerFilterBar")
            ->setFilterState(QString(), QStringLiteral("MARINE"), QString(), QStringLiteral("ALL"), {}, 1);
    else if (change == QLatin1String("generation"))
        picker()->forceRebuild();
    else if (change == QLatin1String("rows"))
        putStock(rows);
    else if (change == QLatin1String("invalidate"))
        m_tab->invalidateCatalogDependentCaches();
    else if (change == QLatin1String("workspace"))
        m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::RecipeLab);

    // A stock change refills the list itself; watch only the search asked for here.
    first = part<QTableWidget>("recipePickerTable")->rowCount() > 0
        ? part<QTableWidget>("recipePickerTable")->item(0, 0)
        : nullptr;
    QSignalSpy removed(part<QTableWidget>("recipePickerTable")->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(part<QTableWidget>("recipePickerTable")->model(), &QAbstractItemModel::modelReset);
    part<QLabel>("recipePickerEmptyLabel")->setText(QStringLiteral("stale"));
    picker()->filter(query);
    const bool touched = removed.count() + reset.count() > 0
        || (part<QTableWidget>("recipePickerTable")->rowCount() > 0
            && part<QTableWidget>("recipePickerTable")->item(0, 0) != first);
    QCOMPARE(touched, rebuilt);
    // The empty state is brought up to date in both cases (rows: the label is hidden).
    QVERIFY(part<QLabel>("recipePickerEmptyLabel")->isHidden()
            || part<QLabel>("recipePickerEmptyLabel")->text() != QLatin1String("stale"));
}

void TestRecipesTabPicker::filtersKeptPerWorkspace()
{
    IngredientPickerFilterBar *bar = part<IngredientPickerFilterBar>("recipePickerFilterBar");
    const QSet<QString> attractor = {QStringLiteral("NATURAL_ATTRACTOR")};
    bar->setFilterState(QStringLiteral("krill"), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL"),
                        QStringLiteral("FAVOURITES"), attractor, 0);

    const auto read = [bar] {
        PickerFilterState s;
        bar->readFilterState(&s.searchText, &s.primaryCategory, &s.secondaryCategory, &s.viewKey, &s.tags,
                             &s.tagMatchMode);
        return s;
    };

    // Leave My Recipes for the Lab, which starts with a clear bar.
    picker()->saveFilterState(RecipeWorkspace::MyRecipes);
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::RecipeLab);
    picker()->restoreFilterState(RecipeWorkspace::RecipeLab);
    PickerFilterState lab = read();
    QCOMPARE(lab.searchText, QString());
    QCOMPARE(lab.primaryCategory, QString());
    QCOMPARE(lab.viewKey, QStringLiteral("ALL"));
    QVERIFY(lab.tags.isEmpty());
    QVERIFY(!picker()->criteria().favouritesOnly);

    bar->setFilterState(QStringLiteral("semolina"), QStringLiteral("MILK"), QString(), QStringLiteral("ALL"), {}, 1);
    picker()->saveFilterState(RecipeWorkspace::RecipeLab);
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::MyRecipes);
    picker()->restoreFilterState(RecipeWorkspace::MyRecipes);
    PickerFilterState mine = read();
    QCOMPARE(mine.searchText, QStringLiteral("krill"));
    QCOMPARE(mine.primaryCategory, QStringLiteral("MARINE"));
    QCOMPARE(mine.secondaryCategory, QStringLiteral("FISHMEAL"));
    QCOMPARE(mine.viewKey, QStringLiteral("FAVOURITES"));
    QCOMPARE(mine.tags, attractor);
    QVERIFY(picker()->criteria().favouritesOnly);
    // The restored query must be searched again, not taken for the last fill.
    QVERIFY(picker()->lastFillQuery().isEmpty());

    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::RecipeLab);
    picker()->restoreFilterState(RecipeWorkspace::RecipeLab);
    lab = read();
    QCOMPARE(lab.searchText, QStringLiteral("semolina"));
    QCOMPARE(lab.primaryCategory, QStringLiteral("MILK"));
    QCOMPARE(lab.tagMatchMode, 1);
}

void TestRecipesTabPicker::emptyStateNamesTheView_data()
{
    QTest::addColumn<QString>("viewKey");
    QTest::addColumn<QString>("title");

    QTest::addRow("all") << "ALL" << "No matching ingredients";
    QTest::addRow("My Ingredients") << "MY_INGREDIENTS" << "No matching ingredients in My Ingredients";
    QTest::addRow("favourites") << "FAVOURITES" << "No matching favourite ingredients";
    QTest::addRow("recent") << "RECENT" << "No matching recently used ingredients";
}

void TestRecipesTabPicker::emptyStateNamesTheView()
{
    QFETCH(QString, viewKey);
    QFETCH(QString, title);

    putStock({stock(m_catalog, 0)});
    setView(viewKey);
    picker()->filter(QStringLiteral("no such thing"));
    QCOMPARE(part<QTableWidget>("recipePickerTable")->rowCount(), 0);
    QVERIFY(!part<QLabel>("recipePickerEmptyLabel")->isHidden());
    // The explanation takes the empty table's place.
    QVERIFY(part<QTableWidget>("recipePickerTable")->isHidden());
    QCOMPARE(part<QLabel>("recipePickerEmptyLabel")->text(),
             title + QStringLiteral("\nTry another search term or clear the active filters."));

    setView(QStringLiteral("ALL"));
    picker()->filter(QStringLiteral("krill"));
    QCOMPARE(part<QTableWidget>("recipePickerTable")->rowCount(), 1);
    QVERIFY(part<QLabel>("recipePickerEmptyLabel")->isHidden());
    QVERIFY(!part<QTableWidget>("recipePickerTable")->isHidden());
}

void TestRecipesTabPicker::emptyStockSearchOffersTheCatalog_data()
{
    QTest::addColumn<QList<double>>("stocked");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("offered");

    // Stocked amounts of catalog rows 0 (Krill Meal), 1 (Fishmeal) and 3 (Semolina); -1: no inventory row.
    const QStringList krill{"krill_meal", "krill_flakes", "krill_powder"};
    QTest::addRow("krill only in the catalog") << QList<double>{-1, 500, 500} << "krill"
                                              << "3 catalog ingredient(s) match but are not in stock or at 0 g"
                                              << krill;
    QTest::addRow("krill meal at 0 g") << QList<double>{0, 500, 500} << "krill"
                                       << "3 catalog ingredient(s) match but are not in stock or at 0 g" << krill;
    QTest::addRow("no stock at all, no query") << QList<double>{0, -1, -1} << ""
                                               << "Your inventory has no stock yet." << QStringList();
    QTest::addRow("no stock at all, a query") << QList<double>{-1, -1, -1} << "semolina"
                                              << "1 catalog ingredient(s) match" << QStringList{"semolina"};
}

void TestRecipesTabPicker::emptyStockSearchOffersTheCatalog()
{
    QFETCH(QList<double>, stocked);
    QFETCH(QString, query);
    QFETCH(QString, said);
    QFETCH(QStringList, offered);

    QList<InventoryIngredientRow> rows;
    const QList<int> indices{0, 1, 3};
    for (int i = 0; i < indices.size(); ++i) {
        if (stocked.at(i) >= 0.0)
            rows << stock(m_catalog, indices.at(i), stocked.at(i));
    }
    putStock(rows);
    picker()->filter(query);
    QCOMPARE(part<QTableWidget>("recipePickerTable")->rowCount(), 0);
    const QString text = part<QLabel>("recipePickerEmptyLabel")->text();
    QVERIFY2(text.contains(said), qPrintable(text));
    // The search is not the fault here: the stock is.
    QVERIFY2(!text.contains(QStringLiteral("Try another search term")), qPrintable(text));
    for (const Ingredient &ingredient : std::as_const(m_catalog)) {
        if (offered.contains(ingredient.id))
            QVERIFY2(text.contains(ingredient.name), qPrintable(text));
    }
    QCOMPARE(m_tab->findChild<RecipeIngredientPicker *>()->unstockedMatchIds(), offered);
    QVERIFY(!part<QWidget>("recipePickerEmptyActions")->isHidden());

    // Stock that matches takes the ways on away again.
    putStock({stock(m_catalog, 0), stock(m_catalog, 3)});
    picker()->filter(QStringLiteral("krill"));
    QCOMPARE(part<QTableWidget>("recipePickerTable")->rowCount(), 1);
    QVERIFY(part<QWidget>("recipePickerEmptyActions")->isHidden());
}

void TestRecipesTabPicker::waysOnFromAnEmptySearch()
{
    putStock({stock(m_catalog, 3)});
    part<IngredientPickerFilterBar>("recipePickerFilterBar")->setFilterState(QStringLiteral("krill"), QString(), QString(),
                                                                             QStringLiteral("ALL"), {}, 0);
    picker()->filter(QStringLiteral("krill"));
    QCOMPARE(part<QTableWidget>("recipePickerTable")->rowCount(), 0);

    // The user picks one of the matches and types its quantity: only that one is asked for.
    QStringList offered;
    m_tab->prompts.pickStock = [&offered](const QList<StockChoice> &choices, QString *id, double *quantity) {
        for (const StockChoice &choice : choices)
            offered << choice.id;
        *id = choices.at(1).id;
        *quantity = 250.0;
        return true;
    };
    QSignalSpy stockAsked(m_tab.get(), &RecipesTab::stockIngredientRequested);
    part<QPushButton>("recipePickerAddToInventoryButton")->click();
    QCOMPARE(offered, (QStringList{"krill_meal", "krill_flakes", "krill_powder"}));
    QCOMPARE(stockAsked.size(), 1);
    QCOMPARE(stockAsked.at(0).at(0).toString(), QStringLiteral("krill_flakes"));
    QCOMPARE(stockAsked.at(0).at(1).toDouble(), 250.0);
    // Cancelled, nothing is asked for.
    m_tab->prompts.pickStock = [](const QList<StockChoice> &, QString *, double *) { return false; };
    part<QPushButton>("recipePickerAddToInventoryButton")->click();
    QCOMPARE(stockAsked.size(), 1);

    part<QPushButton>("recipePickerDesignInLabButton")->click();
    QCOMPARE(m_tab->workbench()->selection().workspace(), RecipeWorkspace::RecipeLab);
    QCOMPARE(part<IngredientPickerFilterBar>("recipePickerFilterBar")->searchText(), QStringLiteral("krill"));
    QCOMPARE(pickerNames(), (QStringList{"Krill Meal", "Krill Flakes", "Krill Powder"}));
    QVERIFY(part<QWidget>("recipePickerEmptyActions")->isHidden());
}

void TestRecipesTabPicker::prewarmFillsBothCaches()
{
    putStock({stock(m_catalog, 0), stock(m_catalog, 3)});
    m_tab->invalidateCatalogDependentCaches();
    QCOMPARE(picker()->catalogSearchTextCount(), 0);
    focusSearchField();
    QTRY_VERIFY(!picker()->prewarmPending());
    m_tab->invalidateCatalogDependentCaches();
    picker()->schedulePrewarm();
    picker()->schedulePrewarm();
    QVERIFY(picker()->prewarmPending());
    QTRY_VERIFY(!picker()->prewarmPending());
    QCOMPARE(picker()->catalogSearchTextCount(), m_catalog.size());
    QCOMPARE(picker()->inventorySearchTextCount(), 2);
    QCOMPARE(picker()->catalogSearchText(IngredientSearch::ingredientCacheKey(m_catalog.at(3), kEnglishNames)),
             IngredientSearch::searchTextForIngredient(m_catalog.at(3), kEnglishNames));
}

void TestRecipesTabPicker::prewarmWaitsForTheSearchField_data()
{
    QTest::addColumn<bool>("duringStartup");
    QTest::addColumn<int>("shown"); // 0 hidden, 1 on screen, 2 inside a window laid out off screen
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("expectPrewarm");
    // A request while the stores fill must not survive the end of start-up on its timer.
    QTest::newRow("asked while start-up fills the stores") << true << 0 << false << false;
    QTest::newRow("the end of start-up with the tab hidden") << false << 0 << false << false;
    // A start whose user never searches has no reader of the texts.
    QTest::newRow("the tab's first show") << false << 1 << false << false;
    QTest::newRow("a show off screen") << false << 2 << false << false;
    QTest::newRow("the search field takes focus") << false << 1 << true << true;
    // Focus given while the stores fill is remembered: the tab's show after it asks.
    QTest::newRow("focus while start-up fills the stores, then the show") << true << 1 << true << true;
}

void TestRecipesTabPicker::prewarmWaitsForTheSearchField()
{
    QFETCH(bool, duringStartup);
    QFETCH(int, shown);
    QFETCH(bool, focused);
    QFETCH(bool, expectPrewarm);
    putStock({stock(m_catalog, 0), stock(m_catalog, 3)});
    QTRY_VERIFY(!picker()->prewarmPending());
    m_tab->invalidateCatalogDependentCaches();
    if (duringStartup) {
        m_tab->setStartupHydrationInProgress(true);
        if (focused)
            focusSearchField();
        picker()->schedulePrewarm();
        QVERIFY(!picker()->prewarmPending());
        m_tab->setStartupHydrationInProgress(false);
    } else {
        m_session->runLoadStep(AppSession::LoadStage::Finish);
    }
    if (shown == 2)
        m_tab->setAttribute(Qt::WA_DontShowOnScreen);
    if (shown > 0)
        m_tab->show();
    if (shown == 1)
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    if (focused && !duringStartup)
        focusSearchField();
    // Nothing pending is nothing to come: a prewarm asked waits on its timer or its slices.
    QTRY_VERIFY(!picker()->prewarmPending());
    // The picker's own filtering may cover the stocked rows; the whole catalog is the prewarm's.
    QCOMPARE(picker()->catalogSearchTextCount(), expectPrewarm ? m_catalog.size() : 0);
}

void TestRecipesTabPicker::prewarmLetsTheWindowAnswerBetweenSlices()
{
    // A catalog the size of the built-in one: its texts built in one go held the window
    // just after it showed.
    QList<Ingredient> big;
    for (int copy = 0; big.size() < 600; ++copy) {
        for (Ingredient ingredient : std::as_const(m_catalog)) {
            ingredient.id += QStringLiteral("_%1").arg(copy);
            ingredient.name += QStringLiteral(" %1").arg(copy);
            big.append(ingredient);
        }
    }
    putCatalog(big);
    m_tab->invalidateCatalogDependentCaches();
    // What a zero timer, standing for a key press or a paint, finds each time the
    // event loop serves it during the prewarm.
    QList<int> seen;
    QTimer probe;
    probe.setInterval(0);
    connect(&probe, &QTimer::timeout, this, [&] { seen << picker()->catalogSearchTextCount(); });
    probe.start();
    picker()->prewarmSearchTexts();
    QTRY_VERIFY(!picker()->prewarmPending());
    probe.stop();
    QCOMPARE(picker()->catalogSearchTextCount(), big.size());
    const bool servedMidway =
        std::any_of(seen.cbegin(), seen.cend(), [&big](int built) { return built > 0 && built < big.size(); });
    QStringList counts;
    for (int built : seen.mid(0, 40))
        counts << QString::number(built);
    QVERIFY2(servedMidway, qPrintable(QStringLiteral("texts built each time the event loop ran: ") + counts.join(u' ')));
}

QTEST_MAIN(TestRecipesTabPicker)
#include "TestRecipesTabPicker.moc"

