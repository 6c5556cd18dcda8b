/*
 * Feeds small handmade catalogs, and in one test the shipped one, through the code that turns a
 * suggestion pool into one flat list of rows. The helpers supply a plain feeding request and a
 * pool in which all entries share one score, so a test changes just the part it is about. The flat
 * list is then cut at its header rows to look at a single group. Two functions are called directly
 * without a catalog: the one that decides on the hookbait group and the one that builds the
 * explanation text.
 */
#include "guided/GuidedSuggestionGroups.h"
#include "support/BuiltInKnowledge.h"

#include <QTest>

/*
 * The titled groups at the end of the builder's list: which groups show, the
 * caps, no default checks in reference mode, engine-shelf entries under their
 * heading with the shelf's reasons behind "Why these?", and the explanation
 * row's text.
 */
class TestGuidedSuggestionGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hookbaitGroupVisibility_data();
    void hookbaitGroupVisibility();
    void groupsAreCapped_data();
    void groupsAreCapped();
    void referenceModeChecksNothing();
    void engineShelfEntryJoinsItsHeadingGroup();
    void explanationText_data();
    void explanationText();

private:
    // Sets the id, name and form and leaves the other fields at their defaults. The callers here
    // keep the default tab, so their ingredients differ by id and name alone.
    static Ingredient make(const QString &id, const QString &name, const QString &tab = QStringLiteral("dry"))
    {
        Ingredient ingredient;
        ingredient.id = id;
        ingredient.name = name;
        ingredient.form = knownRecipeLineType(tab);
        return ingredient;
    }
    static GuidedGroupRequest request(const GuidedCatalog &catalog)
    {
        GuidedGroupRequest result;
        result.catalog = catalog;
        result.type = 0;
        result.styleId = QStringLiteral("boilie_balanced_commercial_feeding");
        result.usagePurpose = QStringLiteral("Feeding boilie");
        result.primary = QStringLiteral("Balanced");
        result.secondary = QStringLiteral("None");
        return result;
    }
    // Puts the whole catalog into the pool, with each entry's index equal to its catalog position.
    // Shelves and reasons stay empty, so a test that needs them has to add them itself.
    static GuidedSuggestionPoolResult poolOf(const GuidedCatalog &catalog, int score = 700)
    {
        GuidedSuggestionPoolResult pool;
        for (qsizetype i = 0; i < catalog.size(); ++i)
            pool.entries.append({int(i), catalog.at(i).name, score});
        return pool;
    }
    // Collects the rows between the matching header and the next one, without the header itself.
    // The header text must equal the arrow plus the title exactly; a title that isn't in the list
    // gives an empty result, not an error. Explanation rows are collected too and count towards
    // the size.
    static QList<GuidedSuggestionRow> rowsUnder(const QList<GuidedSuggestionRow> &rows, const QString &title)
    {
        QList<GuidedSuggestionRow> result;
        bool inside = false;
        for (const GuidedSuggestionRow &row : rows) {
            if (row.kind == GuidedRowKind::Header)
                inside = row.text == QStringLiteral("▼ ") + title;
            else if (inside)
                result.append(row);
        }
        return result;
    }

    // Read by the reference mode test alone; the other tests build their own catalogs or need
    // none.
    IngredientCatalog m_shipped;
};

void TestGuidedSuggestionGroups::initTestCase()
{
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_shipped);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestGuidedSuggestionGroups::hookbaitGroupVisibility_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QStringList>("layers");
    QTest::addColumn<bool>("shown");
    const QStringList buoyancy{QStringLiteral("Buoyancy / density")};
    // Plain literals can fill the QString column because Qt Test stores a const char pointer as a
    // QString.
    QTest::addRow("feeding boilie") << 0 << "Feeding boilie" << QStringList() << false;
    QTest::addRow("feeding boilie with buoyancy layer") << 0 << "Feeding boilie" << buoyancy << false;
    // Differs from the row above only in its usage, so the pair shows that a buoyancy layer isn't
    // enough for a feeding boilie. The two rows after it show the group without any layer.
    QTest::addRow("boilie hookbait with buoyancy layer") << 0 << "Hard hookbait" << buoyancy << true;
    QTest::addRow("pop-up") << 2 << "Pop-up hookbait" << QStringList() << true;
    QTest::addRow("wafter") << 1 << "Wafter hookbait" << QStringList() << true;
}

void TestGuidedSuggestionGroups::hookbaitGroupVisibility()
{
    QFETCH(int, type);
    QFETCH(QString, usage);
    QFETCH(QStringList, layers);
    // QTEST fetches the expected value from the "shown" column itself, which is why that column
    // has no QFETCH.
    QTEST(guidedShowsHookbaitGroup(type, usage, QStringLiteral("Balanced"), layers), "shown");
}

void TestGuidedSuggestionGroups::groupsAreCapped_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("cap");
    // Ids and form are the same for both rows, so the word in the ingredient names is all that can
    // steer the items into one group or the other.
    QTest::addRow("dry base") << "Semolina" << "Dry Base Mix Suggestions" << 30;
    QTest::addRow("shelf") << "Potassium Sorbate" << "Shelf / Support Suggestions" << 12;
}

void TestGuidedSuggestionGroups::groupsAreCapped()
{
    QFETCH(QString, word);
    QFETCH(QString, title);
    QFETCH(int, cap);
    // Forty items exceed both caps: the dry base has to drop ten of them and the shelf group
    // twenty-eight.
    IngredientCatalog small;
    for (int i = 0; i < 40; ++i)
        small.append(make(QStringLiteral("item_%1").arg(i), QStringLiteral("%1 %2").arg(word).arg(i)));
    const GuidedCatalog catalog = GuidedCatalog::of(&small, 0);
    const QList<GuidedSuggestionRow> rows = guidedSuggestionGroupRows(request(catalog), poolOf(catalog));
    const QList<GuidedSuggestionRow> group = rowsUnder(rows, title);
    // Counts all rows under the heading, so an extra explanation row would show up here; this pool
    // has no shelf reasons to cause one. The check after it expects number 0 first, and a name
    // such as "Semolina 10" can't match "Semolina 0" by accident.
    QCOMPARE(group.size(), cap);
    // Ties on score fall back to the name, so the order is stable and readable.
    QVERIFY(group.first().text.contains(QStringLiteral("%1 0").arg(word)));
}

void TestGuidedSuggestionGroups::referenceModeChecksNothing()
{
    const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
    GuidedGroupRequest input = request(catalog);
    // The same pool serves all three calls below, so a change in the checked rows comes from the
    // request and not from the scores.
    const GuidedSuggestionPoolResult pool = poolOf(catalog, 3000);
    const auto checkedCount = [](const QList<GuidedSuggestionRow> &rows) {
        return std::count_if(rows.cbegin(), rows.cend(), [](const GuidedSuggestionRow &row) { return row.checked; });
    };
    // Blueprint mode checks some rows by default (the foundation cereals at least) ...
    QVERIFY(checkedCount(guidedSuggestionGroupRows(input, pool)) > 0);
    // ... reference mode none, and the reference lines leave the groups.
    input.referenceMode = true;
    // These are catalog positions, the same numbering the pool uses. The pool still holds the
    // three entries, so it is the grouping that has to leave them out.
    input.referenceIndices = {0, 1, 2};
    const QList<GuidedSuggestionRow> rows = guidedSuggestionGroupRows(input, pool);
    QCOMPARE(checkedCount(rows), 0);
    // Looks at suggested rows only, so whatever index a header or explanation row carries doesn't
    // matter.
    QVERIFY(std::none_of(rows.cbegin(), rows.cend(), [](const GuidedSuggestionRow &row) {
        return row.kind == GuidedRowKind::Suggested && row.catalogIndex >= 0 && row.catalogIndex <= 2;
    }));
    // Nor does the dry base check more than seven rows in blueprint mode.
    input.referenceMode = false;
    // Both reference fields are reset because the request is reused; this puts it back to the
    // state of the first call.
    input.referenceIndices.clear();
    const QList<GuidedSuggestionRow> base =
        rowsUnder(guidedSuggestionGroupRows(input, pool), QStringLiteral("Dry Base Mix Suggestions"));
    // The lower bound also proves that the heading was found. With a wrong title the group would
    // be empty, and the upper bound alone would still hold.
    QVERIFY(checkedCount(base) >= 1);
    QVERIFY(checkedCount(base) <= 7);
}

void TestGuidedSuggestionGroups::engineShelfEntryJoinsItsHeadingGroup()
{
    // The order matters: semolina is position 0 and the sorbate position 2, and the shelf and
    // reason maps below are keyed by position 0.
    IngredientCatalog small{make(QStringLiteral("semolina"), QStringLiteral("Semolina")),
                            make(QStringLiteral("soy"), QStringLiteral("Soya Flour")),
                            make(QStringLiteral("sorbate"), QStringLiteral("Potassium Sorbate"))};
    const GuidedCatalog catalog = GuidedCatalog::of(&small, 0);
    GuidedSuggestionPoolResult pool = poolOf(catalog, 520);
    // The engine put the semolina on a shelf whose title is none of the group titles.
    pool.candidateShelf.insert(0, QStringLiteral("Core Carriers"));
    // Three reasons go in, one empty and two alike, and a single detail is expected to come out.
    // This pins both the dropping of empty texts and the merging of duplicates.
    pool.shelfReasons.insert(QStringLiteral("Core Carriers"),
                             {QStringLiteral("Binds the dry base"), QString(), QStringLiteral("Binds the dry base")});
    // The entry also gets a reason of its own. The exact comparison of the details below would
    // fail if it were mixed in with the shelf's reasons.
    pool.candidateReasons.insert(0, {QStringLiteral("guided.reason.marine_style")});
    const QList<GuidedSuggestionRow> rows = guidedSuggestionGroupRows(request(catalog), pool);
    const QList<GuidedSuggestionRow> base = rowsUnder(rows, QStringLiteral("Dry Base Mix Suggestions"));
    QVERIFY(!base.isEmpty());
    // The explanation has to come directly under the heading, ahead of the suggestions it
    // explains.
    QCOMPARE(base.first().kind, GuidedRowKind::Explanation);
    QCOMPARE(base.first().details, QStringList{QStringLiteral("Binds the dry base")});
    QVERIFY(std::any_of(base.cbegin(), base.cend(), [](const GuidedSuggestionRow &row) {
        return row.kind == GuidedRowKind::Suggested && row.catalogIndex == 0;
    }));
    // Searches the whole list, headers included, so the shelf title may appear neither as an extra
    // group nor inside another row's text.
    QVERIFY(!std::any_of(rows.cbegin(), rows.cend(), [](const GuidedSuggestionRow &row) {
        return row.text.contains(QLatin1String("Core Carriers"));
    }));
    // A group none of whose entries sits on a shelf gets no explanation row.
    const QList<GuidedSuggestionRow> shelf = rowsUnder(rows, QStringLiteral("Shelf / Support Suggestions"));
    // Needed before the next check, because none_of is also true for an empty group.
    QVERIFY(!shelf.isEmpty());
    QVERIFY(std::none_of(shelf.cbegin(), shelf.cend(),
                         [](const GuidedSuggestionRow &row) { return row.kind == GuidedRowKind::Explanation; }));
}

void TestGuidedSuggestionGroups::explanationText_data()
{
    QTest::addColumn<int>("detailCount");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("lines");
    QTest::addRow("collapsed") << 7 << false << 1;
    // One line for the heading plus at most five details makes six; two details make three.
    QTest::addRow("seven details show five") << 7 << true << 6;
    QTest::addRow("two details") << 2 << true << 3;
    // With nothing to unfold, the text stays on one line and keeps its collapsed arrow even when
    // expanded is set.
    QTest::addRow("no details stays as it is") << 0 << true << 1;
}

void TestGuidedSuggestionGroups::explanationText()
{
    QFETCH(int, detailCount);
    QFETCH(bool, expanded);
    QFETCH(int, lines);
    QStringList details;
    for (int i = 0; i < detailCount; ++i)
        details.append(QStringLiteral("reason %1").arg(i));
    const QString collapsed = QStringLiteral("  Why these? ▸");
    const QString text = guidedExplanationRowText(collapsed, details, expanded);
    // Splitting a text without a line break gives one part, so the count is the number of lines
    // and not of breaks.
    QCOMPARE(text.split(QLatin1Char('\n')).size(), lines);
    // Compares two booleans, so it also fails when the open arrow appears on a collapsed row or on
    // one without details.
    QCOMPARE(text.startsWith(QStringLiteral("  Why these? ▾")), expanded && detailCount > 0);
    // Details are numbered from 0, so the five that may show are 0 to 4 and "reason 5" is the
    // first one past the limit.
    QVERIFY(!text.contains(QLatin1String("reason 5")));
    // Collapsing again gives back the row's own text exactly.
    QCOMPARE(guidedExplanationRowText(collapsed, details, false), collapsed);
}

// The rows are plain data and no widget is created, so an application object without a GUI is
// enough. The moc include after it is needed because the Q_OBJECT class is declared in a source
// file.
QTEST_GUILESS_MAIN(TestGuidedSuggestionGroups)
#include "TestGuidedSuggestionGroups.moc"
