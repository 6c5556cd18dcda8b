/*
 * Checks that a recipe line is tied to its catalog entry by id or name, and that a stored index is
 * corrected or dropped when it disagrees. Small catalogs are built from text rows, the lines are
 * resolved in place, and the resulting id, name, index and recovery counters are compared. A table
 * covers single lines; separate slots cover a repeated pass, a null catalog and the calls that
 * rewrite legacy ids.
 */
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

#include <QtTest>

namespace {

// Catalog rows written "id|display name|tab".
QList<Ingredient> makeCatalog(const QStringList &rows)
{
    QList<Ingredient> catalog;
    for (const QString &row : rows) {
        // value() tolerates missing parts: a row of just "x" gives the id "x", an empty name and
        // the tab word "dry" instead of reading past the end.
        const QStringList parts = row.split(QLatin1Char('|'));
        Ingredient ingredient;
        ingredient.id = parts.value(0);
        ingredient.name = parts.value(1);
        ingredient.form = knownRecipeLineType(parts.value(2, QStringLiteral("dry")));
        catalog.append(ingredient);
    }
    return catalog;
}

// Puts the counters in the fixed order that the expected lists use. Changing the order here means
// changing every expected list too.
QList<int> counters(const RecipeIngredientIndexRecoveryStats &stats)
{
    return {stats.repairedByStableId, stats.staleIndexIgnored, stats.indexIdentityMismatch,
            stats.unresolvedPreserved, stats.outOfRangeCleared};
}

// Seven entries, so that an entry appended to them lands on index 7 and a lower index such as 3
// points at a filler.
const QStringList kFillers = {"a1|Filler A|dry", "a2|Filler B|dry", "a3|Filler C|dry",
                              "a4|Filler D|dry", "a5|Filler E|dry", "a6|Filler F|dry",
                              "a7|Filler G|dry"};

} // namespace

class TestRecipeLineIdentity : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with singleLine through the "_data" suffix and runs singleLine once for
    // each row added.
    void singleLine_data();
    void singleLine();
    void secondPassChangesNothing();
    void withoutCatalogNothingChanges();
    void legacyRewriteOverloads();
};

void TestRecipeLineIdentity::singleLine_data()
{
    QTest::addColumn<QStringList>("catalog");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expectedId");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<int>("expectedIndex");
    // repairedByStableId, staleIndexIgnored, indexIdentityMismatch, unresolvedPreserved, outOfRangeCleared
    QTest::addColumn<QList<int>>("stats");

    // Index 0 holds fish_meal, which is counted as a mismatch. The legacy id leads to entry 1,
    // counted as a repair, and the line takes that entry's id, name and index.
    QTest::addRow("legacy id rewritten to its catalog entry")
        << QStringList{"fish_meal|Fish Meal|dry",
                       "plankton_hydro_calanus_liquid|Plankton Hydro (Calanus) Liquid|liquid"}
        << "plankton_hydro" << "Plankton Hydro" << "liquid" << 0
        << "plankton_hydro_calanus_liquid" << "Plankton Hydro (Calanus) Liquid" << 1
        << QList<int>{1, 0, 1, 0, 0};
    // With no entry to move to, id and name stay as they were so nothing is lost. Only the wrong
    // index is cleared to -1, and the line counts as a mismatch and as unresolved.
    QTest::addRow("legacy id kept when its target is not in the catalog")
        << QStringList{"fish_meal|Fish Meal|dry"} << "plankton_hydro" << "Plankton Hydro"
        << "liquid" << 0 << "plankton_hydro" << "Plankton Hydro" << -1
        << QList<int>{0, 0, 1, 1, 0};
    // Both the old id and its replacement are present. The line's own id is found at 0, so it is
    // neither rewritten nor counted.
    QTest::addRow("alias never applies to an id the catalog carries")
        << QStringList{"super_red_haiths|Super Red (old row)|dry", "haiths_super_red|Super Red|dry"}
        << "super_red_haiths" << "Super Red" << "dry" << 0 << "super_red_haiths" << "Super Red" << 0
        << QList<int>{0, 0, 0, 0, 0};
    // A repair by id moves only the index, from 3 to 7. The line keeps its own name "Krill"
    // although the entry is called "Krill Meal".
    QTest::addRow("id found at 7 while index 3 points elsewhere")
        << (kFillers + QStringList{"krill_meal|Krill Meal|dry"}) << "krill_meal" << "Krill"
        << "dry" << 3 << "krill_meal" << "Krill" << 7 << QList<int>{1, 0, 1, 0, 0};
    // With one entry, index 1 is the first invalid position. It counts as out of range, not as a
    // mismatch, and the id still repairs it to 0.
    QTest::addRow("index at catalog size, id found")
        << QStringList{"krill_meal|Krill Meal|dry"} << "krill_meal" << "Krill" << "dry" << 1
        << "krill_meal" << "Krill" << 0 << QList<int>{1, 0, 0, 0, 1};
    QTest::addRow("index at catalog size, id unknown")
        << QStringList{"krill_meal|Krill Meal|dry"} << "gone" << "Gone" << "dry" << 1 << "gone"
        << "Gone" << -1 << QList<int>{0, 0, 0, 1, 1};
    // The entry at index 1 does have the right id, so this is a stale index and not a mismatch.
    // The first entry with the id wins, which moves the line to 0.
    QTest::addRow("duplicate id, pointing at the second entry")
        << QStringList{"krill_meal|Krill Meal|dry", "krill_meal|Krill Meal copy|dry"}
        << "krill_meal" << "Krill" << "dry" << 1 << "krill_meal" << "Krill" << 0
        << QList<int>{1, 1, 0, 0, 0};
    QTest::addRow("already on the first entry")
        << QStringList{"krill_meal|Krill Meal|dry"} << "krill_meal" << "Krill" << "dry" << 0
        << "krill_meal" << "Krill" << 0 << QList<int>{0, 0, 0, 0, 0};
    QTest::addRow("no id, no index") << QStringList{"krill_meal|Krill Meal|dry"} << "" << ""
                                     << "dry" << -1 << "" << "" << -1 << QList<int>{0, 0, 0, 0, 0};
    // The name matches in spite of its case. The line receives the id, the catalog's spelling and
    // index 1, and no counter moves.
    QTest::addRow("no id, unique display name of its kind")
        << QStringList{"salmon_oil|Salmon Oil|oil", "robin_red|Robin Red|dry"} << ""
        << "robin red" << "dry" << -1 << "robin_red" << "Robin Red" << 1
        << QList<int>{0, 0, 0, 0, 0};
    // A name shared by two entries cannot settle which is meant. No id is given, and the old index
    // 1 is dropped as stale even though its entry has the right name.
    QTest::addRow("no id, two entries share the display name")
        << QStringList{"red_a|Robin Red|dry", "red_b|Robin Red|dry"} << "" << "Robin Red"
        << "dry" << 1 << "" << "Robin Red" << -1 << QList<int>{0, 1, 0, 0, 0};
    // The name fits exactly one entry and the index points at it, yet the line gets no id and
    // loses its index.
    QTest::addRow("generic family name never receives an id")
        << QStringList{"fish_meal|Fish Meal|dry"} << "" << "Fish Meal" << "dry" << 0 << ""
        << "Fish Meal" << -1 << QList<int>{0, 1, 0, 0, 0};
}

void TestRecipeLineIdentity::singleLine()
{
    QFETCH(QStringList, catalog);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(QString, expectedId);
    QFETCH(QString, expectedName);
    QFETCH(int, expectedIndex);
    QFETCH(QList<int>, stats);

    const QList<Ingredient> ingredients = makeCatalog(catalog);
    // The fields are given in the order index, name, type, grams per kg, id. The amount of 120 is
    // there to show that resolving leaves it alone.
    QList<RecipeLine> lines = {RecipeLine{index, name, recipeLineTypeFromWord(kind), 120.0, id}};
    RecipeIngredientIndexRecoveryStats counted;
    const int changed = RecipeMath::resolveRecipeLineIdentities(lines, &ingredients, &counted);

    QCOMPARE(lines[0].ingredientId, expectedId);
    QCOMPARE(lines[0].name, expectedName);
    QCOMPARE(lines[0].ingredientIndex, expectedIndex);
    QCOMPARE(lines[0].gramsPerKg, 120.0);
    QCOMPARE(lines[0].type, recipeLineTypeFromWord(kind));
    QCOMPARE(counters(counted), stats);
    // Worked out from the fetched inputs, independently of the call, so the returned count must be
    // positive exactly when id, name or index differs.
    const bool lineChanged = lines[0].ingredientId != id || lines[0].name != name
                             || lines[0].ingredientIndex != index;
    QCOMPARE(changed > 0, lineChanged);
}

void TestRecipeLineIdentity::secondPassChangesNothing()
{
    const QList<Ingredient> catalog =
        makeCatalog({"krill_meal|Krill Meal|dry", "krill_meal|Krill Meal copy|dry",
                     "plankton_hydro_calanus_liquid|Plankton Hydro|liquid",
                     "salmon_oil|Salmon Oil|oil"});
    // The lines start out wrong in different ways: index 1 points at a duplicate, 9 lies beyond
    // the four entries, -1 comes with a name but no id, and 2 belongs to an id the catalog does
    // not have.
    QList<RecipeLine> lines = {
        RecipeLine{1, "Krill", RecipeLineType::Dry, 100, "krill_meal"},
        RecipeLine{9, "Plankton", RecipeLineType::Liquid, 20, "plankton_hydro"},
        RecipeLine{-1, "Salmon Oil", RecipeLineType::Liquid, 30, ""},
        RecipeLine{2, "Gone", RecipeLineType::Dry, 10, "gone"},
    };
    QVERIFY(RecipeMath::resolveRecipeLineIdentities(lines, &catalog, nullptr) > 0);
    // QList shares its data until one side is written to, so this copy keeps the first result even
    // if the second pass changes lines.
    const QList<RecipeLine> once = lines;
    RecipeIngredientIndexRecoveryStats stats;
    // Zero changes does not mean zero counters. The "gone" line had its index cleared in the first
    // pass, so it no longer mismatches, but it is still unresolved.
    QCOMPARE(RecipeMath::resolveRecipeLineIdentities(lines, &catalog, &stats), 0);
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].ingredientId, once[i].ingredientId);
        QCOMPARE(lines[i].ingredientIndex, once[i].ingredientIndex);
        QCOMPARE(lines[i].name, once[i].name);
    }
    // Only the unmatched line is still counted, as it is on every load.
    QCOMPARE(counters(stats), (QList<int>{0, 0, 0, 1, 0}));
}

void TestRecipeLineIdentity::withoutCatalogNothingChanges()
{
    // Without a catalog there is nothing to check index 5 or the legacy id against, so both must
    // survive all three calls and no counter may move.
    QList<RecipeLine> lines = {RecipeLine{5, "Plankton", RecipeLineType::Liquid, 20, "plankton_hydro"}};
    RecipeIngredientIndexRecoveryStats stats;
    QCOMPARE(RecipeMath::resolveRecipeLineIdentities(lines, nullptr, &stats), 0);
    QVERIFY(!RecipeMath::relinkIngredientIndex(lines[0], nullptr, &stats));
    QCOMPARE(RecipeMath::backfillIngredientIdsFromNames(lines, nullptr), 0);
    QCOMPARE(lines[0].ingredientIndex, 5);
    QCOMPARE(lines[0].ingredientId, QStringLiteral("plankton_hydro"));
    QCOMPARE(stats.total(), 0);
}

void TestRecipeLineIdentity::legacyRewriteOverloads()
{
    const QList<Ingredient> catalog = makeCatalog({"haiths_super_red|Haith's Super Red|dry"});
    Recipe recipe;
    recipe.items = {RecipeLine{0, "Super Red", RecipeLineType::Dry, 50, "super_red_haiths"},
                    RecipeLine{0, "Krill", RecipeLineType::Dry, 50, "krill_meal"}};
    // The return value is the number of lines rewritten. Only the first qualifies; "krill_meal"
    // stays as it is although the catalog has no such entry.
    QCOMPARE(RecipeMath::remapLegacyIngredientIds(recipe, &catalog), 1);
    QCOMPARE(recipe.items[0].ingredientId, QStringLiteral("haiths_super_red"));
    QCOMPARE(recipe.items[0].name, QStringLiteral("Haith's Super Red"));
    QCOMPARE(recipe.items[1].ingredientId, QStringLiteral("krill_meal"));

    RecipeLine line{0, "Super Red", RecipeLineType::Dry, 50, "super_red_haiths"};
    // These three calls depend on their order. The null catalog must leave the line untouched or
    // the second call would have nothing to rewrite, and the third returns false because the id is
    // already the new one.
    QVERIFY(!RecipeMath::remapLegacyIngredientId(line, nullptr));
    QVERIFY(RecipeMath::remapLegacyIngredientId(line, &catalog));
    QVERIFY(!RecipeMath::remapLegacyIngredientId(line, &catalog));
}

QTEST_GUILESS_MAIN(TestRecipeLineIdentity)
#include "TestRecipeLineIdentity.moc"
