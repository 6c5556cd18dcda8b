/*
 * Checks which ingredient rows a set of filter criteria lets through: by primary and secondary
 * category, by tags, by view flags and by how recently a row was used. Tables of cases feed tests
 * that build ingredients and a criteria object and compare the answer with an expected column. A
 * manual clock replaces the shared one before a test body runs and is withdrawn afterwards, so
 * recency is measured from a fixed instant. The last test joins the single checks through matches.
 */
#include "catalog/IngredientFilterCriteria.h"
#include "core/Ingredient.h"
#include "platform/Clock.h"

#include <QtTest>

namespace {

// Sets only the id and the tags. A test that needs a category or a flag has to set it on the
// returned row.
Ingredient tagged(const QSet<QString> &tags)
{
    Ingredient i;
    i.id = QStringLiteral("row");
    i.tagIds = tags;
    return i;
}

} // namespace

class TestIngredientFilterCriteria : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void categories_data();
    void categories();
    void tags_data();
    void tags();
    void viewModes_data();
    void viewModes();
    void recentUse_data();
    void recentUse();
    void firstFailureDecides();

private:
    // Must stay alive while it is the shared clock: init hands out its address, and cleanup
    // withdraws that address while this object still exists.
    ManualClock m_clock;
};

void TestIngredientFilterCriteria::init()
{
    // This instant must equal the one written out in recentUse_data. The test runner calls a data
    // function before init, so the table cannot read the time from the clock.
    m_clock.setUtcBase(QDateTime(QDate(2026, 3, 31), QTime(9, 0), Qt::UTC));
    Clock::setInstance(&m_clock);
}

void TestIngredientFilterCriteria::cleanup()
{
    Clock::setInstance(nullptr);
}

void TestIngredientFilterCriteria::categories_data()
{
    QTest::addColumn<QString>("primaryFilter");
    QTest::addColumn<QString>("secondaryFilter");
    QTest::addColumn<QString>("primaryId");
    QTest::addColumn<QString>("secondaryId");
    QTest::addColumn<bool>("unresolved");
    QTest::addColumn<bool>("primaryPasses");
    QTest::addColumn<bool>("secondaryPasses");
    // A filter that is blank after trimming switches its check off, so even an unresolved row with
    // empty ids passes both.
    QTest::addRow("blank filters pass") << "  " << "" << "" << "" << true << true << true;
    QTest::addRow("case-insensitive") << "Protein" << "fishmeal" << "PROTEIN" << "FISHMEAL" << false << true << true;
    QTest::addRow("stored id trimmed") << "protein" << "fishmeal" << " protein " << " fishmeal " << false << true
                                       << true;
    // Blanks are ignored around the stored id but not around the filter: the filter " protein "
    // does not match the id "protein", while the row above passes with the blanks on the other
    // side.
    QTest::addRow("filter with blanks matches nothing") << " protein " << " fishmeal " << "protein" << "fishmeal"
                                                        << false << false << false;
    // The ids are equal here, so the flag alone makes the primary check fail. The secondary check
    // does not look at it.
    QTest::addRow("unresolved fails primary only") << "protein" << "fishmeal" << "protein" << "fishmeal" << true
                                                   << false << true;
    QTest::addRow("empty ids fail") << "protein" << "fishmeal" << "" << "" << false << false << false;
    QTest::addRow("other category") << "cereal" << "maize" << "protein" << "fishmeal" << false << false << false;
}

void TestIngredientFilterCriteria::categories()
{
    QFETCH(QString, primaryFilter);
    QFETCH(QString, secondaryFilter);
    QFETCH(QString, primaryId);
    QFETCH(QString, secondaryId);
    QFETCH(bool, unresolved);
    QFETCH(bool, primaryPasses);
    QFETCH(bool, secondaryPasses);
    Ingredient i;
    i.primaryCategoryId = primaryId;
    i.secondaryCategoryId = secondaryId;
    i.categoryUnresolved = unresolved;
    IngredientFilterCriteria c;
    c.category = primaryFilter;
    c.secondaryCategory = secondaryFilter;
    // Whether a category filter is set depends on the primary text alone, after trimming: "  "
    // counts as unset, yet " protein " counts as set although it matches no row.
    QCOMPARE(c.hasCategoryFilter(), !primaryFilter.trimmed().isEmpty());
    QCOMPARE(c.matchesCategory(i), primaryPasses);
    QCOMPARE(c.matchesSecondaryCategory(i), secondaryPasses);
}

void TestIngredientFilterCriteria::tags_data()
{
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("ingredientTags");
    QTest::addColumn<bool>("passes");
    // With no tags to look for, even mode All lets an untagged row through. The untagged rows
    // further down fail because their filter holds a tag.
    QTest::addRow("no filter") << QStringList() << TagMatchMode::All << QStringList() << true;
    QTest::addRow("any, one present") << QStringList{"MARINE", "SWEET"} << TagMatchMode::Any << QStringList{"SWEET"}
                                      << true;
    QTest::addRow("any, none present") << QStringList{"MARINE"} << TagMatchMode::Any << QStringList{"SWEET"} << false;
    QTest::addRow("any, untagged") << QStringList{"MARINE"} << TagMatchMode::Any << QStringList() << false;
    // The extra tag X does no harm: All asks that the filter's tags are contained in the row's
    // tags, not that the two sets are equal.
    QTest::addRow("all, every one") << QStringList{"MARINE", "SWEET"} << TagMatchMode::All
                                    << QStringList{"SWEET", "MARINE", "X"} << true;
    QTest::addRow("all, one missing") << QStringList{"MARINE", "SWEET"} << TagMatchMode::All
                                      << QStringList{"MARINE"} << false;
    QTest::addRow("all, untagged") << QStringList{"MARINE"} << TagMatchMode::All << QStringList() << false;
    QTest::addRow("ids are case-sensitive") << QStringList{"marine"} << TagMatchMode::Any << QStringList{"MARINE"}
                                            << false;
}

void TestIngredientFilterCriteria::tags()
{
    QFETCH(QStringList, filter);
    QFETCH(int, mode);
    QFETCH(QStringList, ingredientTags);
    QFETCH(bool, passes);
    IngredientFilterCriteria c;
    c.tags = QSet<QString>(filter.cbegin(), filter.cend());
    c.tagMatchMode = mode;
    QCOMPARE(c.matchesTags(tagged(QSet<QString>(ingredientTags.cbegin(), ingredientTags.cend()))), passes);
}

void TestIngredientFilterCriteria::viewModes_data()
{
    QTest::addColumn<bool>("catalog");
    QTest::addColumn<int>("view");
    // plain, hidden, favourite, recently used, owned, user-added (not owned)
    QTest::addColumn<QList<bool>>("passes");
    QTest::addRow("catalog all") << true << int(CatalogViewFilter::All) << QList<bool>{true, false, true, true, true, true};
    QTest::addRow("catalog mine") << true << int(CatalogViewFilter::MyIngredients)
                                  << QList<bool>{false, false, false, false, true, true};
    QTest::addRow("catalog favourites") << true << int(CatalogViewFilter::Favourites)
                                        << QList<bool>{false, false, true, false, false, false};
    QTest::addRow("catalog recent") << true << int(CatalogViewFilter::Recent)
                                    << QList<bool>{false, false, false, true, false, false};
    QTest::addRow("catalog hidden") << true << int(CatalogViewFilter::Hidden)
                                    << QList<bool>{false, true, false, false, false, false};
    // 17 stands for a view number the mapping does not know. It must give the same list as All, in
    // which the hidden row alone is left out.
    QTest::addRow("catalog unknown view") << true << 17 << QList<bool>{true, false, true, true, true, true};
    // The same number means different things to the two setters: setCatalogViewMode shows just the
    // hidden row for Hidden, while setViewMode falls back to All.
    QTest::addRow("picker hidden acts as all") << false << int(CatalogViewFilter::Hidden)
                                               << QList<bool>{true, false, true, true, true, true};
    QTest::addRow("picker favourites") << false << int(CatalogViewFilter::Favourites)
                                       << QList<bool>{false, false, true, false, false, false};
}

void TestIngredientFilterCriteria::viewModes()
{
    QFETCH(bool, catalog);
    QFETCH(int, view);
    QFETCH(QList<bool>, passes);
    // The positions follow the order of the expected list. Row 0 stays plain and each later row
    // differs from it in one member, so a wrong answer points at one flag.
    QList<Ingredient> rows(6);
    rows[1].hidden = true;
    rows[2].favourite = true;
    rows[3].lastUsedAt = m_clock.currentUtc().addDays(-2);
    rows[4].owned = true;
    rows[5].userAdded = true;
    IngredientFilterCriteria c;
    // Starting with the four flags on proves that the setters also switch off what the chosen view
    // does not need. A flag left over would filter out rows that All must show.
    c.favouritesOnly = c.hiddenOnly = c.recentOnly = c.myIngredientsOnly = true; // cleared by the mapping
    if (catalog)
        c.setCatalogViewMode(view);
    else
        c.setViewMode(view);
    for (int n = 0; n < rows.size(); ++n)
        QVERIFY2(c.matchesViewFlags(rows[n]) == passes[n], qPrintable(QStringLiteral("row %1").arg(n)));
}

void TestIngredientFilterCriteria::recentUse_data()
{
    QTest::addColumn<QDateTime>("lastUse");
    QTest::addColumn<bool>("recent");
    const QDateTime now(QDate(2026, 3, 31), QTime(9, 0), Qt::UTC);
    // The limit is inclusive: 30 days before 31 March is 1 March and still counts as recent, while
    // 28 February, 31 days back, does not. The rows with other times of day keep to the same side
    // of that limit.
    QTest::addRow("30 days") << now.addDays(-30) << true;
    QTest::addRow("30 days, later in the day") << QDateTime(QDate(2026, 3, 1), QTime(23, 59), Qt::UTC) << true;
    QTest::addRow("31 days") << now.addDays(-31) << false;
    QTest::addRow("31 days, earlier in the day") << QDateTime(QDate(2026, 2, 28), QTime(0, 1), Qt::UTC) << false;
    // A use dated after the reference still counts as recent. An invalid date, as in the next row,
    // means never used and fails.
    QTest::addRow("later than now") << now.addDays(3) << true;
    QTest::addRow("never used") << QDateTime() << false;
    // 30 March 09:00 UTC becomes 14:00 at an offset of five hours. It is the same instant, so the
    // answer must not change.
    QTest::addRow("local time of the same instant") << now.addDays(-1).toOffsetFromUtc(5 * 3600) << true;
}

void TestIngredientFilterCriteria::recentUse()
{
    QFETCH(QDateTime, lastUse);
    QFETCH(bool, recent);
    Ingredient i;
    i.lastUsedAt = lastUse;
    // Without an argument the reference time comes from the shared clock, which init has set to 31
    // March.
    QCOMPARE(i.usedRecently(), recent);
    // An explicit reference wins over the clock: a year on, none of these is recent.
    QVERIFY(!i.usedRecently(m_clock.currentUtc().addDays(400)));
}

void TestIngredientFilterCriteria::firstFailureDecides()
{
    Ingredient i = tagged({QStringLiteral("MARINE")});
    i.primaryCategoryId = QStringLiteral("PROTEIN");
    i.secondaryCategoryId = QStringLiteral("FISHMEAL");
    i.hidden = true;
    IngredientFilterCriteria c;
    // The view is set first and the other filters afterwards. With the single tag MARINE, modes
    // Any and All agree, so the default match mode plays no part until it is set below.
    c.setViewMode(int(CatalogViewFilter::All));
    c.category = QStringLiteral("protein");
    c.secondaryCategory = QStringLiteral("fishmeal");
    c.tags = {QStringLiteral("MARINE")};
    QVERIFY(!c.matches(i)); // hidden
    i.hidden = false;
    QVERIFY(c.matches(i));
    c.tagMatchMode = TagMatchMode::All;
    // SWEET is not on the row, so under All the tag check is now the one part that fails.
    c.tags.insert(QStringLiteral("SWEET"));
    QVERIFY(!c.matches(i));
    // Type and query are carried for the owner and never tested.
    c.tags.clear();
    c.type = RecipeLineType::Liquid;
    c.searchText = QStringLiteral("nothing like it");
    QVERIFY(c.matches(i));
}

// Runs without a graphical application object. The moc include below is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestIngredientFilterCriteria)
#include "TestIngredientFilterCriteria.moc"
