/*
 * Checks the list that ties each analysis line to its catalog row, its key and its ingredient
 * knowledge. A helper resolves lines through a callback that finds the row, and can count how
 * often it runs, which shows when a line was borrowed from an earlier list instead. The results
 * point into the catalog and the knowledge map, so many checks compare addresses and both must
 * outlive the list. Further cases cover merged lines, changed copies, and a catalog edited between
 * two analyses.
 */
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "analysis/catalogprep/ResolvedLines.h"
#include "analysis/insights/AnalysisLineResolution.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::catalogLine;
using TestSupport::identityRow;

namespace {

// The positions 0, 1 and 2 are used as expected values below, so the order must stay. Only the
// fishmeal gets a binding value, 0.3, which a later test changes to see whether the edit is
// noticed.
IngredientCatalog testCatalog()
{
    IngredientCatalog catalog{identityRow(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("dry")),
                              identityRow(QStringLiteral("semolina"), QStringLiteral("Semolina"), QStringLiteral("dry")),
                              identityRow(QStringLiteral("predigested_marine_meal"),
                                          QStringLiteral("Predigested marine meal"), QStringLiteral("dry"))};
    catalog[0].binding.set(0.3);
    return catalog;
}

// The fishmeal tags are untidy on purpose, with stray spaces, an empty entry and mixed case.
// "salmon_oil" has knowledge but no catalog row, and semolina is the reverse.
IngredientIntelligenceMap testKnowledge()
{
    IngredientIntelligenceMap knowledge;
    IngredientIntelligence fishmeal;
    fishmeal.tags = QStringLiteral("Protein, fish ,, MARINE");
    knowledge.insert(QStringLiteral("fishmeal"), fishmeal);
    IngredientIntelligence oil;
    oil.tags = QStringLiteral("oil");
    knowledge.insert(QStringLiteral("salmon_oil"), oil);
    return knowledge;
}

/** The test catalog, its preparation and the test knowledge. */
struct ResolvedLinesFixture
{
    // Members are initialised in the order they are declared, and prepared is built from catalog,
    // so catalog has to stay first.
    const IngredientCatalog catalog = testCatalog();
    const PreparedCatalog prepared{catalog, 1};
    const IngredientIntelligenceMap knowledge = testKnowledge();
};

/** The lines resolved as the analysis entry resolves them, the rows found as the stages find them. */
ResolvedLines::Ptr resolveAsTheEntry(const QList<RecipeLine> &lines, const IngredientCatalog &catalog,
                                     const PreparedCatalog &prepared, const IngredientIntelligenceMap *knowledge,
                                     const ResolvedLines *earlier = nullptr, int *rowLookups = nullptr)
{
    InsightConfig config;
    config.catalog = &catalog;
    // The config needs a shared pointer while the caller passes a reference. A new preparation is
    // therefore made from the caller's, for the same catalog and revision.
    config.preparedCatalog = std::make_shared<const PreparedCatalog>(prepared, catalog, prepared.revision());
    return ResolvedLines::resolve(
        lines, knowledge,
        [&](const RecipeLine &line) {
            // Counts runs of the callback, not lines: a line taken over from the earlier list does
            // not add to it.
            if (rowLookups)
                ++*rowLookups;
            // The row may be null when neither id nor name is in the catalog. It is passed on as
            // it is, because such a line can still have a key and knowledge.
            const Ingredient *row
                = RecipeInsightsService::resolveCatalogIdentity(config, line.ingredientId, line.name, QString());
            return ResolvedLines::identityOf(line, row, &prepared, knowledge);
        },
        earlier);
}

} // namespace

class TestResolvedLines : public QObject
{
    Q_OBJECT

private slots:
    void bindsEachLine_data();
    void bindsEachLine();
    void mergedLinesAreBoundOnce();
    void describesOnlyItsOwnLines();
    void rowEditedBetweenTwoAnalyses_data();
    void rowEditedBetweenTwoAnalyses();
    void earlierListLendsItsLines();
};

void TestResolvedLines::bindsEachLine_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    // A row of -1 means that no catalog row is expected.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("tags");

    // "Protein, fish ,, MARINE" must give three tags: spaces trimmed, the empty entry dropped, and
    // the case kept as written.
    const QStringList fishTags{QStringLiteral("Protein"), QStringLiteral("fish"), QStringLiteral("MARINE")};
    QTest::addRow("catalog id") << "fishmeal" << "Fishmeal" << 0 << "fishmeal" << fishTags;
    QTest::addRow("id written otherwise") << "FishMeal " << "Fishmeal" << 0 << "fishmeal" << fishTags;
    QTest::addRow("name without id") << "" << "Semolina" << 1 << "semolina" << QStringList();
    // The row found is number 2, whose id is "predigested_marine_meal", but the key is still the
    // one made from the line's own id.
    QTest::addRow("legacy id") << "cpsp_90_pre_digested_fishmeal" << "CPSP 90" << 2
                               << "cpsp_90_pre_digested_fishmeal" << QStringList();
    // Knowledge is found through the line's key even though there is no row to lead to it.
    QTest::addRow("no catalog row, knowledge by id") << "salmon_oil" << "Salmon oil" << -1 << "salmon_oil"
                                                     << QStringList{QStringLiteral("oil")};
    // Without an id the key comes from the name, and the bracketed part drops out: "My (own) mix"
    // gives "my_mix".
    QTest::addRow("no catalog row, no knowledge") << "" << "My (own) mix" << -1 << "my_mix" << QStringList();
}

void TestResolvedLines::bindsEachLine()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QStringList, tags);
    const ResolvedLinesFixture f;
    const QList<RecipeLine> lines{catalogLine(id, name, 100.0)};

    const ResolvedLines::Ptr resolved = resolveAsTheEntry(lines, f.catalog, f.prepared, &f.knowledge);
    QCOMPARE(resolved->size(), 1);
    const ResolvedLine &line = resolved->at(0);
    QCOMPARE(line.rowPosition, qsizetype(row));
    // Compares addresses, so the line must point at the catalog's own row and not at an equal
    // copy.
    QCOMPARE(line.row, row >= 0 ? &f.catalog.at(row) : nullptr);
    QCOMPARE(line.key, key);
    QCOMPARE(line.nameKey, canonicalIngredientKey(name));
    QCOMPARE(line.lowerName, name.toLower());
    // In this table a line has knowledge exactly when tags are expected, so the tag list also
    // tells whether the pointer should be null.
    QCOMPARE(line.knowledge != nullptr, !tags.isEmpty());
    QCOMPARE(line.knowledgeTags.asWritten, tags);
    QStringList lower;
    for (const QString &tag : std::as_const(tags))
        lower << tag.toLower();
    QCOMPARE(line.knowledgeTags.lowerCase, lower);
}

void TestResolvedLines::mergedLinesAreBoundOnce()
{
    const ResolvedLinesFixture f;
    Recipe recipe;
    recipe.items = {catalogLine("fishmeal", "Fishmeal", 300.0), catalogLine("semolina", "Semolina", 400.0),
                    catalogLine("fishmeal", "Fishmeal", 300.0)};
    // The two fishmeal lines become one of 300 + 300 = 600 grams per kg, which leaves two lines to
    // resolve and two lookups to count.
    const Recipe copy = RecipeMath::buildAnalysisLines(recipe);
    QCOMPARE(copy.items.size(), 2);

    int lookups = 0;
    const ResolvedLines::Ptr resolved
        = resolveAsTheEntry(copy.items, f.catalog, f.prepared, &f.knowledge, nullptr, &lookups);
    QCOMPARE(lookups, 2);
    QCOMPARE(resolved->size(), 2);
    QCOMPARE(resolved->at(0).row, &f.catalog.at(0));
    QCOMPARE(resolved->at(1).row, &f.catalog.at(1));
    QCOMPARE(copy.items.at(0).gramsPerKg, 600.0);
}

void TestResolvedLines::describesOnlyItsOwnLines()
{
    const ResolvedLinesFixture f;
    // The third line repeats the id and name of the first with another type. find() takes only id
    // and name, so it must return the first of the two.
    const QList<RecipeLine> lines{catalogLine("fishmeal", "Fishmeal", 500.0), catalogLine("semolina", "Semolina", 500.0),
                                  catalogLine("fishmeal", "Fishmeal", 20.0, QStringLiteral("liquid"))};
    InsightConfig config;
    config.catalog = &f.catalog;
    config.resolvedLines = resolveAsTheEntry(lines, f.catalog, f.prepared, &f.knowledge);
    const ResolvedLines &resolved = *config.resolvedLines;
    QCOMPARE(resolved.find(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal")), &resolved.at(0));
    QCOMPARE(resolved.find(QStringLiteral("semolina"), QStringLiteral("Semolina")), &resolved.at(1));
    // find() compares the name exactly: "semolina" is not "Semolina", although both give the same
    // key.
    QCOMPARE(resolved.find(QStringLiteral("semolina"), QStringLiteral("semolina")), nullptr);

    // A stage is handed the list for the lines it was made for...
    Recipe recipe;
    // Assigning a QList shares its data, so recipe.items is still the very list that was resolved.
    // The lists built below have data of their own.
    recipe.items = lines;
    QVERIFY(resolved.describes(recipe.items));
    QCOMPARE(RecipeInsightsService::resolvedLinesFor(recipe, config, &f.knowledge), config.resolvedLines);

    // ... never for a changed copy, even one that reads the same, nor under other knowledge.
    Recipe scaled = recipe;
    // Writing through the non-const index detaches this list, so recipe keeps its 500 grams.
    scaled.items[0].gramsPerKg = 250.0;
    Recipe equal;
    equal.items = {catalogLine("fishmeal", "Fishmeal", 500.0), catalogLine("semolina", "Semolina", 500.0),
                   catalogLine("fishmeal", "Fishmeal", 20.0, QStringLiteral("liquid"))};
    Recipe fewer;
    fewer.items = lines.first(2);
    for (const Recipe *other : {&scaled, &equal, &fewer}) {
        QVERIFY(!resolved.describes(other->items));
        // A list that does not fit is not patched: a new one is resolved for the other recipe, and
        // it still finds the same catalog row.
        const ResolvedLines::Ptr own = RecipeInsightsService::resolvedLinesFor(*other, config, &f.knowledge);
        QVERIFY(own != config.resolvedLines);
        QVERIFY(own->describes(other->items));
        QCOMPARE(own->at(0).row, &f.catalog.at(0));
    }
    // Equal in content to f.knowledge but a different object. Knowledge is told apart by address,
    // because the resolved lines point into the map they were made with.
    const IngredientIntelligenceMap other = testKnowledge();
    const ResolvedLines::Ptr underOther = RecipeInsightsService::resolvedLinesFor(recipe, config, &other);
    QVERIFY(underOther != config.resolvedLines);
    QCOMPARE(underOther->intelligence(), &other);
    QCOMPARE(underOther->at(0).knowledge, &other.constFind(QStringLiteral("fishmeal")).value());
}

void TestResolvedLines::rowEditedBetweenTwoAnalyses_data()
{
    QTest::addColumn<bool>("copyOnWrite");
    QTest::addRow("edited in place") << false;
    QTest::addRow("catalog copied on write") << true;
}

void TestResolvedLines::rowEditedBetweenTwoAnalyses()
{
    QFETCH(bool, copyOnWrite);
    IngredientCatalog catalog = testCatalog();
    const IngredientIntelligenceMap knowledge = testKnowledge();
    const QList<RecipeLine> lines{catalogLine("fishmeal", "Fishmeal", 500.0), catalogLine("semolina", "Semolina", 500.0)};
    const auto before = std::make_shared<const PreparedCatalog>(catalog, 1);
    const ResolvedLines::Ptr first = resolveAsTheEntry(lines, catalog, *before, &knowledge);
    QCOMPARE(first->at(0).row->binding.valueOr(0.0), 0.3);

    // Holding a second copy makes the write below detach the catalog from it. An empty catalog
    // shares nothing, so the write then happens in place.
    const IngredientCatalog held = copyOnWrite ? catalog : IngredientCatalog();
    // constData() never detaches, so taking the address does not disturb the sharing being tested.
    const Ingredient *storage = catalog.constData();
    catalog[0].binding.set(0.9);
    // Confirms the setup: the storage has moved only in the case that held a copy. Without this
    // the two rows might test the same thing.
    QCOMPARE(catalog.constData() != storage, copyOnWrite);
    // The owner bumps its revision; the new preparation takes its tables from the old one.
    const PreparedCatalog after(*before, catalog, 2);
    const ResolvedLines::Ptr second = resolveAsTheEntry(lines, catalog, after, &knowledge);
    // The tables were taken over from the old preparation, but the row must be in the catalog's
    // current storage. An old pointer would still read 0.3 in the copied case.
    QCOMPARE(second->at(0).row, &catalog.at(0));
    QCOMPARE(second->at(0).rowPosition, qsizetype(0));
    QCOMPARE(second->at(0).row->binding.valueOr(0.0), 0.9);
    QCOMPARE(second->at(1).row, &catalog.at(1));
    // Checked only for the copied case. After an edit in place the first list points at the very
    // row that was changed and reads 0.9 too.
    if (copyOnWrite) {
        // The first analysis's list still reads the rows it was made from.
        QCOMPARE(first->at(0).row, &held.at(0));
        QCOMPARE(first->at(0).row->binding.valueOr(0.0), 0.3);
    }
}

void TestResolvedLines::earlierListLendsItsLines()
{
    const ResolvedLinesFixture f;
    const QList<RecipeLine> lines{catalogLine("fishmeal", "Fishmeal", 500.0), catalogLine("semolina", "Semolina", 480.0),
                                  catalogLine("salmon_oil", "Salmon oil", 20.0, QStringLiteral("liquid"))};
    const ResolvedLines::Ptr full = resolveAsTheEntry(lines, f.catalog, f.prepared, &f.knowledge);

    // A copy without the oil and with one new line: only the new line is looked up.
    const QList<RecipeLine> copy{catalogLine("semolina", "Semolina", 500.0), catalogLine("fishmeal", "Fishmeal", 480.0),
                                 catalogLine("", "Fishmeal", 20.0)};
    // The copy has another order and other amounts, and neither prevents lending. The third line
    // has the name "Fishmeal" but no id, so it does not match the earlier fishmeal line and needs
    // the one lookup.
    int lookups = 0;
    const ResolvedLines::Ptr lent = resolveAsTheEntry(copy, f.catalog, f.prepared, &f.knowledge, full.get(), &lookups);
    QCOMPARE(lookups, 1);
    QCOMPARE(lent->at(0).row, full->at(1).row);
    QCOMPARE(lent->at(1).row, full->at(0).row);
    QCOMPARE(lent->at(1).knowledgeTags.asWritten, full->at(0).knowledgeTags.asWritten);
    QCOMPARE(lent->at(2).row, &f.catalog.at(0));
    QCOMPARE(lent->at(2).key, QStringLiteral("fishmeal"));

    // Lines resolved under other knowledge lend nothing.
    const IngredientIntelligenceMap other = testKnowledge();
    // The callback only ever adds to the counter, so it is reset before the second run.
    lookups = 0;
    const ResolvedLines::Ptr fresh = resolveAsTheEntry(copy, f.catalog, f.prepared, &other, full.get(), &lookups);
    // All three lines are looked up again although the other map has the same content, because
    // lent lines would point into the earlier map.
    QCOMPARE(lookups, 3);
    QVERIFY(fresh->at(1).knowledge != full->at(0).knowledge);
}

QTEST_GUILESS_MAIN(TestResolvedLines)
#include "TestResolvedLines.moc"
