/*
 * Checks how IngredientFilterProxy filters and ranks the rows of an IngredientTableModel, by
 * reading back the ids it shows after its criteria change. A six-row catalog is rebuilt before
 * each test and m_model reads it through a pointer, so a test can edit a row directly without the
 * proxy hearing of it. Each test makes its own proxy, sets the source model and the form, then
 * adds a query, category, tags or view. The clock instance and the call counters are static state,
 * so cleanup resets them between tests.
 */
#include "core/IngredientFieldRules.h"
#include "catalog/IngredientNameLocalizer.h"
#include "models/IngredientFilterProxy.h"
#include "models/IngredientTableModel.h"
#include "platform/Clock.h"
#include "support/FixturePaths.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QtTest>

namespace {

// The form goes through readIngredientFormWord rather than being assigned, so spellings such as
// "Liquid", "flavor", "oil" or an empty word are part of what the tests cover.
Ingredient row(const QString &id, const QString &name, const QString &tab)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    readIngredientFormWord(i, tab);
    return i;
}

/** Ids of the proxy's rows in display order. */
QStringList shownIds(const IngredientFilterProxy &proxy, const IngredientTableModel &model)
{
    // `model` must be the proxy's current source: the row from mapToSource is looked up there and
    // the result is dereferenced with no null check.
    QStringList ids;
    for (int r = 0; r < proxy.rowCount(); ++r)
        ids << model.ingredientAt(proxy.mapToSource(proxy.index(r, 0)).row())->id;
    return ids;
}

} // namespace

class TestIngredientFilterProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void physicalForm_data();
    void physicalForm();
    void oilIsListedWithTheLiquids();
    void emptyQueryKeepsCatalogOrder_data();
    void emptyQueryKeepsCatalogOrder();
    void bestMatchFirst();
    void equalScoresKeepCatalogOrder();
    void criteria();
    void recentView_data();
    void recentView();
    void reapplyingTheViewReevaluates();
    void cachesFollowTheSource();
    void editedRowIsRecached();
    void prewarmAndCounters();

private:
    // m_model points at this list, so the list is declared first and destroyed after it. When the
    // list is replaced or changes length, setIngredients has to be called again.
    QList<Ingredient> m_catalog;
    IngredientTableModel m_model;
    ManualClock m_clock;
};

// Qt Test runs this once, before the first test; the pattern is static and stays in force for
// every test that follows.
void TestIngredientFilterProxy::initTestCase()
{
    IngredientNameLocalizer::setResourcePathPattern(
        TestPaths::testDataFile(QStringLiteral("search/translations_%1.json")));
}

void TestIngredientFilterProxy::init()
{
    // Qt Test calls init before each test function and again for each data row, so edits to
    // m_catalog do not reach the next case.
    Clock::setInstance(&m_clock);
    m_catalog = {
        row(QStringLiteral("wheat_flour"), QStringLiteral("Wheat Flour"), QStringLiteral("dry")),
        row(QStringLiteral("krill_meal_blend"), QStringLiteral("Sea Blend"), QStringLiteral("dry")),
        row(QStringLiteral("salmon_oil"), QStringLiteral("Salmon Oil"), QStringLiteral("Liquid")),
        row(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), QStringLiteral("dry")),
        row(QStringLiteral("strawberry"), QStringLiteral("Strawberry"), QStringLiteral("flavor")),
        row(QStringLiteral("fish_meal"), QStringLiteral("Fish Meal"), QString()),
    };
    // Gives row 1 the words of row 3's name while its own name stays "Sea Blend". Both rows then
    // match "krill meal", and ranking has to move the later row ahead.
    m_catalog[1].description = QStringLiteral("with krill meal");
    m_model.setIngredients(&m_catalog);
}

void TestIngredientFilterProxy::cleanup()
{
    Clock::setInstance(nullptr);
    // The counters add up over all proxies, and prewarmAndCounters expects to start from zero.
    IngredientFilterProxy::resetCallCounters();
}

void TestIngredientFilterProxy::physicalForm_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("ids");
    // fish_meal was built with an empty form word and still counts as dry. With no query set, the
    // expected ids stand in catalog order.
    QTest::addRow("dry, empty type counts") << "dry"
                                            << QStringList{"wheat_flour", "krill_meal_blend", "krill_meal", "fish_meal"};
    QTest::addRow("liquid") << "liquid" << QStringList{"salmon_oil"};
    QTest::addRow("flavour from flavor") << "flavour" << QStringList{"strawberry"};
    QTest::addRow("no type shows every form")
        << "" << QStringList{"wheat_flour", "krill_meal_blend", "salmon_oil", "krill_meal", "strawberry", "fish_meal"};
}

void TestIngredientFilterProxy::physicalForm()
{
    QFETCH(QString, type);
    QFETCH(QStringList, ids);
    IngredientFilterProxy proxy;
    // Attached before the source model is set, so it also watches the changes that follow; in
    // QtTest mode a broken model rule fails the test.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(knownRecipeLineType(type));
    QCOMPARE(shownIds(proxy, m_model), ids);
    QCOMPARE(proxy.criteria().type, knownRecipeLineType(type));
}

void TestIngredientFilterProxy::oilIsListedWithTheLiquids()
{
    // A line made from an ingredient the catalog files as "oil" is a liquid line: the
    // catalog lists the ingredient with the liquids, not on the dry page.
    const IngredientCatalog catalog{row(QStringLiteral("cod_liver_oil"), QStringLiteral("Cod Liver Oil"),
                                        QStringLiteral("oil"))};
    // Declared after the catalog it points at, so it is destroyed first.
    IngredientTableModel model;
    model.setIngredients(&catalog);
    IngredientFilterProxy proxy;
    proxy.setSourceModel(&model);
    proxy.setTypeFilter(RecipeLineType::Liquid);
    QCOMPARE(shownIds(proxy, model), QStringList{"cod_liver_oil"});
    proxy.setTypeFilter(RecipeLineType::Dry);
    QCOMPARE(shownIds(proxy, model), QStringList());
}

void TestIngredientFilterProxy::emptyQueryKeepsCatalogOrder_data()
{
    QTest::addColumn<QString>("query");
    QTest::addRow("empty") << "";
    QTest::addRow("separators only") << "--";
    QTest::addRow("blanks") << "   ";
}

void TestIngredientFilterProxy::emptyQueryKeepsCatalogOrder()
{
    QFETCH(QString, query);
    IngredientFilterProxy proxy;
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(RecipeLineType::Dry);
    // A real query comes first, so that the blank one has something to undo: "krill" leaves two
    // rows, and clearing it must bring back all four in catalog order.
    proxy.setSearchText(QStringLiteral("krill"));
    proxy.setSearchText(query);
    QCOMPARE(shownIds(proxy, m_model),
             (QStringList{"wheat_flour", "krill_meal_blend", "krill_meal", "fish_meal"}));
}

void TestIngredientFilterProxy::bestMatchFirst()
{
    IngredientFilterProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(RecipeLineType::Dry);
    // The exact id beats the row that only mentions it; the flour does not match.
    proxy.setSearchText(QStringLiteral("Krill-Meal"));
    // Case and the hyphen make no difference to the match. Catalog order would put
    // krill_meal_blend (row 1) before krill_meal (row 3), so this result can only come from the
    // ranking.
    QCOMPARE(shownIds(proxy, m_model), (QStringList{"krill_meal", "krill_meal_blend"}));
    proxy.setSearchText(QStringLiteral("fish meal"));
    // Only first place matters here. value(0) gives an empty string for an empty list, so a
    // missing match fails the comparison instead of reading out of range.
    QCOMPARE(shownIds(proxy, m_model).value(0), QStringLiteral("fish_meal"));
    QCOMPARE(proxy.criteria().searchText, QStringLiteral("fish meal"));

    // Both rows match both queries; the second query must still re-rank them.
    m_catalog[3].description = QStringLiteral("blend base");
    // The description was edited directly in the list, so the proxy has to be told to drop the
    // text it cached for row 3. Now both rows contain "krill", "meal" and "blend".
    proxy.refreshSourceRow(3);
    proxy.setSearchText(QStringLiteral("krill meal"));
    QCOMPARE(shownIds(proxy, m_model), (QStringList{"krill_meal", "krill_meal_blend"}));
    proxy.setSearchText(QStringLiteral("krill meal blend"));
    QCOMPARE(shownIds(proxy, m_model), (QStringList{"krill_meal_blend", "krill_meal"}));
}

void TestIngredientFilterProxy::equalScoresKeepCatalogOrder()
{
    // Same words, same score: catalog order, not name order, decides.
    m_catalog = {row(QStringLiteral("zeta_mix"), QStringLiteral("Zeta Mix"), QStringLiteral("dry")),
                 row(QStringLiteral("alpha_mix"), QStringLiteral("Alpha Mix"), QStringLiteral("dry")),
                 row(QStringLiteral("mid_mix"), QStringLiteral("Mid Mix"), QStringLiteral("dry"))};
    // The list shrank from six rows to three, and the model only learns of that through this call.
    m_model.setIngredients(&m_catalog);
    IngredientFilterProxy proxy;
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(RecipeLineType::Dry);
    proxy.setSearchText(QStringLiteral("mix"));
    // Sorting by name would give alpha_mix, mid_mix, zeta_mix instead.
    QCOMPARE(shownIds(proxy, m_model), (QStringList{"zeta_mix", "alpha_mix", "mid_mix"}));
}

void TestIngredientFilterProxy::criteria()
{
    m_catalog[0].primaryCategoryId = QStringLiteral("CEREAL");
    m_catalog[1].primaryCategoryId = QStringLiteral("MARINE");
    m_catalog[1].secondaryCategoryId = QStringLiteral("KRILL");
    m_catalog[1].tagIds = {QStringLiteral("MARINE_SOURCE"), QStringLiteral("HIGH_PROTEIN")};
    m_catalog[3].primaryCategoryId = QStringLiteral("MARINE");
    m_catalog[3].tagIds = {QStringLiteral("MARINE_SOURCE")};
    m_catalog[5].primaryCategoryId = QStringLiteral("MARINE");
    // fish_meal has the MARINE category too, but this flag keeps it out of the category results
    // below.
    m_catalog[5].categoryUnresolved = true;
    IngredientFilterProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(RecipeLineType::Dry);

    // Lower case on purpose: the filter has to find the stored "MARINE".
    proxy.setCategoryFilter(QStringLiteral("marine"));
    QCOMPARE(shownIds(proxy, m_model), (QStringList{"krill_meal_blend", "krill_meal"}));
    proxy.setSecondaryCategoryFilter(QStringLiteral("krill"));
    QCOMPARE(shownIds(proxy, m_model), QStringList{"krill_meal_blend"});
    // Both category filters are lifted, so the tag checks that follow depend on the tags alone.
    proxy.setSecondaryCategoryFilter(QString());
    proxy.setCategoryFilter(QString());

    const QSet<QString> both = {QStringLiteral("MARINE_SOURCE"), QStringLiteral("HIGH_PROTEIN")};
    proxy.setTagFilter(both, TagMatchMode::Any);
    QCOMPARE(shownIds(proxy, m_model), (QStringList{"krill_meal_blend", "krill_meal"}));
    // Row 1 carries both tags and row 3 only MARINE_SOURCE, so Any accepts both rows and All drops
    // row 3.
    proxy.setTagFilter(both, TagMatchMode::All);
    QCOMPARE(shownIds(proxy, m_model), QStringList{"krill_meal_blend"});

    // Criteria narrow a query's matches, and the ranking keeps to them.
    proxy.setTagFilter({}, TagMatchMode::Any);
    // Edited without notice to the proxy; the setViewMode call below makes it filter again. The
    // All view leaves hidden rows out, despite its name.
    m_catalog[3].hidden = true;
    proxy.setViewMode(int(CatalogViewFilter::All));
    proxy.setSearchText(QStringLiteral("krill meal"));
    QCOMPARE(shownIds(proxy, m_model), QStringList{"krill_meal_blend"});
    proxy.setViewMode(int(CatalogViewFilter::Hidden));
    // The query is still in force, so the Hidden view shows the hidden rows that match it.
    QCOMPARE(shownIds(proxy, m_model), QStringList{"krill_meal"});
    QCOMPARE(proxy.viewMode(), int(CatalogViewFilter::Hidden));
}

void TestIngredientFilterProxy::recentView_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("shown");
    // The window includes its last day: 30 days ago is still recent, 31 is not. A use dated in the
    // future counts as recent.
    QTest::addRow("30 days") << 30 << true;
    QTest::addRow("31 days") << 31 << false;
    QTest::addRow("tomorrow") << -1 << true;
}

void TestIngredientFilterProxy::recentView()
{
    QFETCH(int, daysAgo);
    QFETCH(bool, shown);
    // The date is taken from the clock that init installed, not from the system clock. A daysAgo
    // of -1 becomes addDays(1), which is tomorrow. The other rows get no date, so they never
    // appear in this view.
    m_catalog[3].lastUsedAt = m_clock.currentUtc().addDays(-daysAgo);
    IngredientFilterProxy proxy;
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(RecipeLineType::Dry);
    proxy.setViewMode(int(CatalogViewFilter::Recent));
    QCOMPARE(shownIds(proxy, m_model), shown ? QStringList{"krill_meal"} : QStringList());
}

void TestIngredientFilterProxy::reapplyingTheViewReevaluates()
{
    IngredientFilterProxy proxy;
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(RecipeLineType::Dry);
    // This first count also builds the row mapping. Without it the next count would filter for the
    // first time and already see the hidden flag.
    QCOMPARE(proxy.rowCount(), 4);
    m_catalog[0].hidden = true; // changed behind the proxy's back
    QCOMPARE(proxy.rowCount(), 4);
    // Setting the view filters the source rows again, which is how the direct edit becomes
    // visible.
    proxy.setViewMode(int(CatalogViewFilter::All));
    QCOMPARE(shownIds(proxy, m_model), (QStringList{"krill_meal_blend", "krill_meal", "fish_meal"}));
}

void TestIngredientFilterProxy::cachesFollowTheSource()
{
    IngredientFilterProxy proxy;
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(RecipeLineType::Dry);
    // Fills the cache with the texts of the old rows, so that there is something stale to reuse
    // when the rows move.
    proxy.prewarmSearchCache();
    proxy.setSearchText(QStringLiteral("squid"));
    QCOMPARE(proxy.rowCount(), 0);

    // A row is inserted: the cached texts of the old row numbers must not be reused.
    m_catalog.insert(0, row(QStringLiteral("squid_meal"), QStringLiteral("Squid Meal"), QStringLiteral("dry")));
    // Every old row moves down by one: number 0 held the flour and is now squid_meal. A text kept
    // by row number would hide the new row.
    m_model.setIngredients(&m_catalog);
    QCOMPARE(shownIds(proxy, m_model), QStringList{"squid_meal"});

    // The same number of rows with other ingredients (a restored catalog).
    m_catalog[0] = row(QStringLiteral("calamari_bits"), QStringLiteral("Bits"), QStringLiteral("dry"));
    m_catalog[1] = row(QStringLiteral("squid_liver"), QStringLiteral("Squid Liver"), QStringLiteral("dry"));
    m_model.setIngredients(&m_catalog);
    // The count stays at seven, so it cannot reveal the change. With stale texts, row 0 would
    // still match as squid_meal and list calamari_bits, while squid_liver would be missed.
    QCOMPARE(shownIds(proxy, m_model), QStringList{"squid_liver"});

    // Another source model of the same size.
    QList<Ingredient> other = m_catalog;
    other[2] = row(QStringLiteral("squid_powder"), QStringLiteral("Squid Powder"), QStringLiteral("dry"));
    IngredientTableModel otherModel;
    otherModel.setIngredients(&other);
    proxy.setSourceModel(&otherModel);
    // The query and form outlive the change of source. Row 2 was krill_meal_blend in the old
    // model, so squid_powder appears only if its text is read afresh.
    QCOMPARE(shownIds(proxy, otherModel), (QStringList{"squid_liver", "squid_powder"}));
}

void TestIngredientFilterProxy::editedRowIsRecached()
{
    IngredientFilterProxy proxy;
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(RecipeLineType::Dry);
    proxy.setSearchText(QStringLiteral("semolina"));
    QCOMPARE(proxy.rowCount(), 0);
    m_catalog[0].name = QStringLiteral("Semolina");
    // The query differs from the last one and would match the new name, so zero rows shows that
    // the text came from the cache.
    proxy.setSearchText(QStringLiteral("semolin"));
    QCOMPARE(proxy.rowCount(), 0); // the cached text still holds the old name
    proxy.refreshSourceRow(0);
    proxy.refreshSourceRow(99); // ignored
    // Filters again with the refreshed text. The id was not edited, so the row still appears as
    // wheat_flour.
    proxy.setViewMode(int(CatalogViewFilter::All));
    QCOMPARE(shownIds(proxy, m_model), QStringList{"wheat_flour"});
}

void TestIngredientFilterProxy::prewarmAndCounters()
{
    IngredientFilterProxy proxy;
    proxy.setSourceModel(&m_model);
    proxy.setTypeFilter(RecipeLineType::Dry);
    {
        // With both switches off the counters must not move. The block ends their scope before the
        // switch is turned on below.
        ScopedSwitch off("QVN_DEBUG_SEARCH_PERF");
        ScopedSwitch offEdit("QVN_DEBUG_INGREDIENT_EDIT_PERF");
        proxy.setSearchText(QStringLiteral("meal"));
        QCOMPARE(IngredientFilterProxy::filterAcceptsCallCount(), 0);
        QCOMPARE(IngredientFilterProxy::lessThanCallCount(), 0);
    }
    // Stays on until the test ends, for the log line and for the counters. The capture must exist
    // before prewarmSearchCache writes its line.
    ScopedSwitch on("QVN_DEBUG_SEARCH_PERF", "1");
    LogCapture log("qvn.models.search");
    proxy.prewarmSearchCache();
    const QStringList lines = log.linesContaining(QStringLiteral("[SEARCH_PERF_PREWARM_PROXY]"));
    QCOMPARE(lines.size(), 1);
    // Only the rows that pass the form filter are cached: four dry ones out of six. The text stops
    // at "elapsedMs=" because the time varies.
    QVERIFY2(lines.first().contains(QStringLiteral("type=dry sourceRows=6 cachedRows=4 elapsedMs=")),
             qPrintable(lines.first()));

    proxy.setSearchText(QStringLiteral("krill"));
    QCOMPARE(proxy.rowCount(), 2); // the mapping is rebuilt when asked for
    // Exact counts would depend on the sort, but putting two accepted rows in order takes at least
    // one comparison.
    QVERIFY(IngredientFilterProxy::filterAcceptsCallCount() > 0);
    QVERIFY(IngredientFilterProxy::lessThanCallCount() > 0);
    IngredientFilterProxy::resetCallCounters();
    QCOMPARE(IngredientFilterProxy::filterAcceptsCallCount(), 0);
    QCOMPARE(IngredientFilterProxy::lessThanCallCount(), 0);
}

// The .moc include is needed because a class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestIngredientFilterProxy)
#include "TestIngredientFilterProxy.moc"
