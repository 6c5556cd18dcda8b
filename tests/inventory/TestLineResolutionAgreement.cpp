/*
 * Each table row describes one recipe line, which is resolved once against the ingredient catalog
 * and once against stock rows built from that catalog. Both helpers reduce their answer to a
 * position, with -1 for no answer, and the test passes only when both positions equal the expected
 * one. The two numbers can be compared because the stock keeps the catalog's order.
 */
#include "analysis/catalogprep/IngredientResolution.h"
#include "catalog/IngredientKeyIndex.h"
#include "core/Ingredient.h"
#include "core/RecipeLine.h"
#include "inventory/RecipeIngredientResolution.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::identityRow;
using TestSupport::recipeLine;

namespace {

// One list of ingredients seen twice: as the catalog the analysis reads and as the
// stock the costs read (row i stocks catalog row i). A line must stand for the same
// ingredient in both, or a mix is analysed as one ingredient and priced as another.
QList<Ingredient> ingredients()
{
    // The expected column of the data table holds positions in this list, so new entries belong at
    // the end: one inserted earlier shifts the later answers.
    return {
        identityRow("fishmeal_lt94", "LT94 Fishmeal", "dry"), // 0
        identityRow("robin_red", "Robin Red", "dry"), // 1
        identityRow("scopex_powder", "Scopex", "dry"), // 2
        identityRow("scopex_liquid", "Scopex", "flavour"), // 3
        identityRow("krill_a", "Krill", "flavour"), // 4: two products sharing a name
        identityRow("krill_b", "Krill", "flavour"), // 5
        identityRow("white_fishmeal", "Fish Meal", "dry"), // 6: shown by its family's name
        identityRow("fish_oil", "Fish Oil", "liquid"), // 7
        identityRow("hemp_seed", "Hemp Seed", "dry"), // 8: one ingredient stocked twice
        identityRow("hemp_seed", "Hemp Seed", "dry"), // 9
        identityRow("wheat_germ_meal", "Wheat Germ", "dry"), // 10: the id keeps a former name
        identityRow("semolina_a", "Fine-Semolina", "dry"), // 11
        identityRow("semolina_b", "fine semolina", "dry"), // 12
    };
}

QList<InventoryIngredientRow> stockOf(const QList<Ingredient> &catalog)
{
    QList<InventoryIngredientRow> rows;
    for (int i = 0; i < catalog.size(); ++i) {
        InventoryIngredientRow row;
        row.ingredientIndex = i;
        row.id = catalog.at(i).id;
        row.name = catalog.at(i).name;
        row.form = catalog.at(i).form;
        rows.append(row);
    }
    return rows;
}

int catalogAnswer(const RecipeLine &line, const QList<Ingredient> &catalog)
{
    const IngredientResolution resolution = IngredientIdentity::resolveLine(
        IngredientLineQuery::of(line), catalog, IngredientKeyIndex(catalog));
    // The index is read only when the line resolved, so an ambiguous line and an unknown one both
    // give -1.
    return resolution.resolved ? resolution.catalogIndex : -1;
}

int stockAnswer(const RecipeLine &line, const QList<InventoryIngredientRow> &rows)
{
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    const InventoryIngredientRow *row = resolveRecipeIngredient(line, rows, lookup);
    // The subtraction needs a pointer into the storage of rows itself, not to a copy: a pointer to
    // the third element gives 2.
    return row ? int(row - rows.constData()) : -1;
}

} // namespace

class TestLineResolutionAgreement : public QObject
{
    Q_OBJECT
private slots:
    void catalogAndStockTakeOneIngredient_data();
    void catalogAndStockTakeOneIngredient();
};

void TestLineResolutionAgreement::catalogAndStockTakeOneIngredient_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expected");

    QTest::addRow("id") << -1 << "robin_red" << "" << "dry" << 1;
    QTest::addRow("id in case and blanks") << -1 << " FishMeal_LT94 " << "" << "dry" << 0;
    QTest::addRow("id with a hyphen") << -1 << "Robin-Red" << "" << "dry" << 1;
    // Index 1 and the name both point to Robin Red, yet the id outweighs them and gives 0.
    QTest::addRow("stale index, the id decides") << 1 << "fishmeal_lt94" << "Robin Red" << "dry" << 0;
    // Row 1 is not called Hemp Seed, so the index is dropped and the name search gives 8.
    QTest::addRow("stale index without id, the name decides") << 1 << "" << "Hemp Seed" << "dry" << 8;
    QTest::addRow("bare index") << 1 << "" << "" << "dry" << -1;
    // Row 5 bears the line's name, so the index is believed; without it the same name gives -1, as
    // a later row shows.
    QTest::addRow("index picks among a shared name") << 5 << "" << "Krill" << "flavour" << 5;
    QTest::addRow("name in another case and with a hyphen") << -1 << "" << "robin-RED" << "dry" << 1;
    QTest::addRow("name with underscores and blanks") << -1 << "" << "  robin_red\t" << "dry" << 1;
    QTest::addRow("blank name") << -1 << "" << "   " << "dry" << -1;
    // Rows 8 and 9 share an id, so the name is not ambiguous and the first row wins.
    QTest::addRow("one ingredient on two rows") << -1 << "" << "Hemp Seed" << "dry" << 8;
    QTest::addRow("one id on two rows") << -1 << "hemp_seed" << "" << "dry" << 8;
    QTest::addRow("two ingredients sharing a name") << -1 << "" << "Krill" << "flavour" << -1;
    // Rows 11 and 12 both match once case and hyphen are ignored; the exact spelling settles it
    // for 12.
    QTest::addRow("shared name, one row spelled as the line") << -1 << "" << "fine semolina" << "dry" << 12;
    // Row 6 has exactly this name, but a family name does not say which member is meant, so both
    // sides must refuse.
    QTest::addRow("family name only") << -1 << "" << "Fish Meal" << "dry" << -1;
    QTest::addRow("id of another kind") << -1 << "fish_oil" << "" << "dry" << -1;
    QTest::addRow("name of both kinds, liquid line") << -1 << "" << "Scopex" << "liquid" << 3;
    QTest::addRow("name of both kinds, dry line") << -1 << "" << "Scopex" << "dry" << 2;
    // No row has this name; written as a key it equals the id of row 10.
    QTest::addRow("former name kept in the id") << -1 << "" << "Wheat Germ Meal" << "dry" << 10;
    QTest::addRow("unknown id, known name") << -1 << "robin_red_v2" << "Robin Red" << "dry" << 1;
    QTest::addRow("unknown id and name") << -1 << "tiger_nut" << "Tiger Nut" << "dry" << -1;
}

void TestLineResolutionAgreement::catalogAndStockTakeOneIngredient()
{
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, expected);
    const QList<Ingredient> catalog = ingredients();
    const RecipeLine line = recipeLine(name, 10.0, kind, id, index);
    const int inCatalog = catalogAnswer(line, catalog);
    const int inStock = stockAnswer(line, stockOf(catalog));
    // Comparing each side with the expected position also catches both resolvers agreeing on a
    // wrong ingredient.
    QVERIFY2(inCatalog == expected && inStock == expected,
             qPrintable(QStringLiteral("catalog %1, stock %2, expected %3").arg(inCatalog).arg(inStock).arg(expected)));
}

QTEST_GUILESS_MAIN(TestLineResolutionAgreement)
#include "TestLineResolutionAgreement.moc"
