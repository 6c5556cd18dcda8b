/*
 * Checks how a recipe line is matched to an inventory row by id, by catalog index and by
 * normalised name, with the line's kind telling alike rows apart. Each resolving test builds a
 * list of rows, has an InventoryRowLookup take it in with rebuild, then passes line, rows and
 * lookup to the resolver together. The answer is a pointer into the list, which positionOf turns
 * into a position to compare, -1 standing for no match. Failures are remembered in the lookup, so
 * a change of the rows needs a new rebuild before it can show.
 */
#include "core/RecipeLine.h"
#include "inventory/RecipeIngredientResolution.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::catalogLine;
using TestSupport::recipeLine;

namespace {

// Only the index, id, name and form are set here. The catalog index is independent of the position
// in the list, so a test can give two rows the same one.
InventoryIngredientRow row(int index, const QString &id, const QString &name,
                           const QString &tab = QStringLiteral("dry"))
{
    InventoryIngredientRow r;
    r.ingredientIndex = index;
    r.id = id;
    r.name = name;
    r.form = knownRecipeLineType(tab);
    return r;
}

// Positions: 0 fishmeal, 1 birdfood, 2 a row without id or name key, 3/4 names
// that normalise alike, 5/6 a duplicated id and catalog index.
QList<InventoryIngredientRow> fixtureRows()
{
    // The order matters: the numbers expected in resolve_data and findByName_data are positions in
    // this list. Position and catalog index agree up to 5; the last row stands at position 6 but
    // carries index 5 again.
    return {
        row(0, QStringLiteral("fishmeal"), QStringLiteral("Fishmeal LT94")),
        row(1, QStringLiteral("birdfood"), QStringLiteral("Robin Red")),
        row(2, QString(), QStringLiteral("   ")),
        row(3, QStringLiteral("semolina_a"), QStringLiteral("Fine-Semolina")),
        row(4, QStringLiteral("semolina_b"), QStringLiteral("fine semolina")),
        row(5, QStringLiteral("dup"), QStringLiteral("First Dup")),
        row(5, QStringLiteral("dup"), QStringLiteral("Second Dup")),
    };
}

// Subtracting pointers gives the position, which holds only while found points into the storage of
// this very list. An append between the search and this call could move the rows, so the tests do
// both in one expression.
int positionOf(const QList<InventoryIngredientRow> &rows, const InventoryIngredientRow *found)
{
    return found ? int(found - rows.constData()) : -1;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. The names of such a pair have to change
// together.
class TestRecipeIngredientResolution : public QObject
{
    Q_OBJECT
private slots:
    void normalizeName_data();
    void normalizeName();
    void resolve_data();
    void resolve();
    void failuresAreMemoisedUntilRebuild();
    void liquidLinePrefersFlavourRow();
    void sharedNameWithoutIdTakesNeither();
    void idlessLineTakesOnlyItsOwnIngredient_data();
    void idlessLineTakesOnlyItsOwnIngredient();
    void findByName_data();
    void findByName();
    void lineIdFromRows();
};

void TestRecipeIngredientResolution::normalizeName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Hyphens and underscores count as blanks, a run of blanks shrinks to one, the ends are
    // trimmed and case is dropped. The two blanks before LT94 come out as one.
    QTest::addRow("hyphen and case") << "Fish-Meal  LT94" << "fish meal lt94";
    QTest::addRow("underscore and blanks") << "  robin_red\t " << "robin red";
    QTest::addRow("blank") << "   " << "";
}

void TestRecipeIngredientResolution::normalizeName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(normalizeIngredientName(name), expected);
}

void TestRecipeIngredientResolution::resolve_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // The row with index 1 has another id, so the index is not believed and the id leads to
    // position 0. The outdated name does not stand in the way.
    QTest::addRow("stale index, right id") << 1 << "fishmeal" << "Old name" << 0;
    // Rows 3 and 4 normalise alike and row 4 even matches letter for letter, yet the index decides
    // for 3, because that row's name agrees with the line's once normalised.
    QTest::addRow("index without id, its row's name") << 3 << "" << "fine semolina" << 3;
    QTest::addRow("id in other case") << -1 << " FishMeal " << "" << 0;
    QTest::addRow("unique normalised name") << -1 << "" << "robin-red" << 1;
    // The same name without an index goes to 4, the row spelled exactly so.
    QTest::addRow("ambiguous name, exact match") << -1 << "" << "fine semolina" << 4;
    // Index 2 exists in the fixture, but the line has neither id nor name to confirm it.
    QTest::addRow("bare index names nothing") << 2 << "" << "" << -1;
    QTest::addRow("duplicate index, first row") << 5 << "dup" << "" << 5;
    QTest::addRow("duplicate id, first row") << -1 << "dup" << "" << 5;
    QTest::addRow("unknown id") << -1 << "nothing_here" << "Nothing" << -1;
}

void TestRecipeIngredientResolution::resolve()
{
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, expected);
    // The list has to outlive the pointer that the resolver returns, and the lookup must be built
    // from the same rows that are passed beside it.
    const QList<InventoryIngredientRow> rows = fixtureRows();
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    QCOMPARE(positionOf(rows,
                        resolveRecipeIngredient(recipeLine(name, 0.0, QStringLiteral("dry"), id, index), rows, lookup)),
             expected);
}

void TestRecipeIngredientResolution::failuresAreMemoisedUntilRebuild()
{
    QList<InventoryIngredientRow> rows = fixtureRows();
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    const RecipeLine missing = catalogLine(QStringLiteral("hemp_seed"), QStringLiteral("Hemp Seed"), 0.0);
    QVERIFY(!resolveRecipeIngredient(missing, rows, lookup));
    QCOMPARE(lookup.unresolvedMemo.size(), 1);

    // The memo answers before any step: even a row that now matches is not seen.
    rows.append(row(9, QStringLiteral("hemp_seed"), QStringLiteral("Hemp Seed")));
    QVERIFY(!resolveRecipeIngredient(missing, rows, lookup));

    // A rebuild empties the memo and takes in the appended row. It is found at position 7, the
    // last of eight, although its catalog index is 9.
    lookup.rebuild(rows);
    QVERIFY(lookup.unresolvedMemo.isEmpty());
    QCOMPARE(positionOf(rows, resolveRecipeIngredient(missing, rows, lookup)), rows.size() - 1);

    // With no rows at all, a line with index 0 must come back unmatched and not reach for a first
    // element.
    const QList<InventoryIngredientRow> empty;
    InventoryRowLookup emptyLookup;
    emptyLookup.rebuild(empty);
    QVERIFY(!resolveRecipeIngredient(
        recipeLine(QStringLiteral("Fishmeal LT94"), 0.0, QStringLiteral("dry"), QString(), 0), empty, emptyLookup));
}

void TestRecipeIngredientResolution::liquidLinePrefersFlavourRow()
{
    // Same identity keys on both rows; only the kind tells them apart.
    const QList<InventoryIngredientRow> rows = {
        row(0, QStringLiteral("scopex_powder"), QStringLiteral("Scopex"), QStringLiteral("dry")),
        row(1, QStringLiteral("scopex_liquid"), QStringLiteral("Scopex"), QStringLiteral("flavour")),
    };
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    const RecipeLine liquid = recipeLine(QStringLiteral("SCOPEX"), 0.0, QStringLiteral("liquid"));
    QCOMPARE(positionOf(rows, resolveRecipeIngredient(liquid, rows, lookup)), 1);
    // One lookup serves both lines, so an answer found for this name under one kind must not be
    // handed to the other.
    const RecipeLine dry = recipeLine(QStringLiteral("SCOPEX"), 0.0);
    QCOMPARE(positionOf(rows, resolveRecipeIngredient(dry, rows, lookup)), 0);
}

void TestRecipeIngredientResolution::sharedNameWithoutIdTakesNeither()
{
    // Two products of one name: a line that names neither by id must not take either's stock.
    const QList<InventoryIngredientRow> rows = {
        row(0, QStringLiteral("krill_a"), QStringLiteral("Krill"), QStringLiteral("flavour")),
        row(1, QStringLiteral("krill_b"), QStringLiteral("Krill"), QStringLiteral("flavour")),
    };
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    // Both rows are flavours, so the kind cannot settle it and the answer is -1, not the first
    // row.
    const RecipeLine l = recipeLine(QStringLiteral("KRILL"), 0.0, QStringLiteral("liquid"));
    QCOMPARE(positionOf(rows, resolveRecipeIngredient(l, rows, lookup)), -1);
    // Same name and kind, but now the id picks the second row.
    const RecipeLine second = recipeLine(QStringLiteral("KRILL"), 0.0, QStringLiteral("liquid"), QStringLiteral("krill_b"));
    QCOMPARE(positionOf(rows, resolveRecipeIngredient(second, rows, lookup)), 1);
}

void TestRecipeIngredientResolution::idlessLineTakesOnlyItsOwnIngredient_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("withSweetener");
    QTest::addColumn<int>("expected");
    // Rows: 0 eggfood, 1 fish solubles powder, 2 fish solubles liquid, 3 a proven
    // alias target, 4 a row whose id keeps the ingredient's former name, 5 the sweetener.
    QTest::addRow("shared word only") << "Fine Acesulfame K" << "dry" << false << -1;
    // Two of the three words match the row at position 5, which is still another ingredient.
    QTest::addRow("shared word, similar row stocked") << "Fine Acesulfame K" << "dry" << true << -1;
    QTest::addRow("exact name") << "Fine Eggfood Birdfood" << "dry" << false << 0;
    QTest::addRow("case and spacing") << "  fine  EGGFOOD-birdfood " << "dry" << false << 0;
    // The id, with its underscores read as blanks, gives the line's name, while the row's own name
    // has the words in another order.
    QTest::addRow("former name, kept in the id") << "Eggfood Birdfood Fine" << "dry" << false << 0;
    // The word order differs from the row's name and from its id, so normalising alone cannot join
    // them.
    QTest::addRow("proven alias") << "Super Red Haiths" << "dry" << false << 3;
    QTest::addRow("another former name") << "Wheat Germ Meal" << "dry" << false << 4;
    // The catalog's key drops a remark in brackets: this name is the powder's, never the liquid's.
    QTest::addRow("powder with a remark, dry line") << "Fish Solubles (Liquid) powder" << "dry" << false << 1;
    QTest::addRow("powder with a remark, liquid line") << "Fish Solubles (Liquid) powder" << "liquid" << false << -1;
    QTest::addRow("liquid form by name") << "fish solubles (liquid)" << "liquid" << false << 2;
    QTest::addRow("liquid form without its remark") << "Fish Solubles" << "liquid" << false << 2;
    // Row 1 is dry and holds both words, but its name says more than the line does; row 2 has the
    // name but the wrong kind.
    QTest::addRow("no dry row of that name") << "Fish Solubles" << "dry" << false << -1;
    QTest::addRow("nothing in common") << "Hemp Seed" << "dry" << false << -1;
}

void TestRecipeIngredientResolution::idlessLineTakesOnlyItsOwnIngredient()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, withSweetener);
    QFETCH(int, expected);
    QList<InventoryIngredientRow> rows = {
        row(0, QStringLiteral("eggfood_birdfood_fine"), QStringLiteral("Fine Eggfood Birdfood")),
        row(1, QStringLiteral("fish_solubles_powder"), QStringLiteral("Fish Solubles Powder")),
        row(2, QStringLiteral("fish_solubles_liquid"), QStringLiteral("Fish Solubles (Liquid)"),
            QStringLiteral("liquid")),
        row(3, QStringLiteral("haiths_super_red"), QStringLiteral("Haiths Super Red")),
        row(4, QStringLiteral("wheat_germ_meal"), QStringLiteral("Wheat Germ")),
    };
    // Appended last, so positions 0 to 4 mean the same rows with and without it.
    if (withSweetener)
        rows.append(row(5, QStringLiteral("acesulfame_k"), QStringLiteral("Acesulfame K")));
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    QCOMPARE(positionOf(rows, resolveRecipeIngredient(recipeLine(name, 0.0, kind), rows, lookup)), expected);
}

void TestRecipeIngredientResolution::findByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::addRow("exact") << "Robin Red" << 1;
    QTest::addRow("unique normalised") << "robin_red" << 1;
    // Here an ambiguous name is settled by the first row, where the resolver refuses a name shared
    // by two equal candidates.
    QTest::addRow("ambiguous, first normalised") << "FINE SEMOLINA" << 3;
    QTest::addRow("blank") << "  " << -1;
    QTest::addRow("unknown") << "Tiger Nut" << -1;
}

void TestRecipeIngredientResolution::findByName()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    QList<InventoryIngredientRow> rows = fixtureRows();
    rows.removeAt(2); // the nameless row would answer a blank name exactly
    // The table counts positions in the full fixture, so those behind the removed row move down by
    // one: 3 becomes 2, while 1 and -1 stay.
    if (expected > 2)
        --expected;
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    QCOMPARE(positionOf(rows, findInventoryRowByName(name, rows, lookup)), expected);
}

void TestRecipeIngredientResolution::lineIdFromRows()
{
    const QList<InventoryIngredientRow> rows = {
        row(4, QString(), QStringLiteral("No id")),
        row(4, QStringLiteral("second"), QStringLiteral("With id")),
    };
    // The line's own id is taken as it stands, although its index 4 leads to a row with a
    // different id.
    QCOMPARE(resolveLineIngredientId(recipeLine(QString(), 0.0, QStringLiteral("dry"), QStringLiteral("own"), 4), rows),
             QStringLiteral("own"));
    // The first row with index 4 has no id, so the search goes on to the next one that has.
    QCOMPARE(resolveLineIngredientId(recipeLine(QString(), 0.0, QStringLiteral("dry"), QString(), 4), rows),
             QStringLiteral("second"));
    QCOMPARE(resolveLineIngredientId(recipeLine(QString(), 0.0), rows), QString());
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    // Searching for the row itself takes the first with index 4, id or not. Index 7 belongs to no
    // row.
    QCOMPARE(positionOf(rows, findInventoryRowByIndex(4, rows, lookup)), 0);
    QCOMPARE(positionOf(rows, findInventoryRowByIndex(7, rows, lookup)), -1);
}

// The guiless main starts a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRecipeIngredientResolution)
#include "TestRecipeIngredientResolution.moc"
