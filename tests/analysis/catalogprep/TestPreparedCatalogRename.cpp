/*
 * Checks that a prepared catalog which is mended after a rename answers every lookup as one built
 * afresh from the same rows. The tests prepare a catalog with many shared names, edit it, prepare
 * it again under a higher revision and hand the result to answersAsMadeFromTheRows(), which
 * compares it and the amino index made from it with fresh ones. renamedFrom() tells which way was
 * taken: the serial of the preparation it was mended from, or 0 when it was made from the rows.
 */
#include "analysis/amino/AminoCatalogIndex.h"
#include "analysis/catalogprep/PreparedCatalog.h"

#include <QSet>
#include <QtTest>

namespace {

/** Rows whose names repeat, differ in case and punctuation only, or are blank: every table has shared keys. */
IngredientCatalog catalogWithSharedNames()
{
    // Twelve base names, several of which differ only in case, hyphen or spacing, so that the
    // various name keys group them differently.
    static const char *const names[] = {"Fishmeal LT94", "fishmeal lt94", "Fish-meal LT 94!", "Robin Red", "Milk Protein",
                                        "Robin Red", "", "Tiger Nut Flour", "Maize Flour", "maize  flour", "Hemp Seed",
                                        "Krill Meal"};
    IngredientCatalog catalog;
    for (int i = 0; i < 60; ++i) {
        Ingredient row;
        // Rows 29 and 58 repeat the id row_0, so the id tables too have a key where the first row
        // must win.
        row.id = QStringLiteral("row_%1").arg(i % 29 == 0 && i > 0 ? 0 : i);
        // Every fifth row has no suffix, the others get i % 7. Rows 1 and 36 become "fishmeal lt94
        // 1" and "Fishmeal LT94 1", equal but for case, and row 30 is entirely empty.
        row.name = QString::fromLatin1(names[i % 12]) + (i % 5 == 0 ? QString() : QStringLiteral(" %1").arg(i % 7));
        row.category = i % 3 == 0 ? QStringLiteral("Protein") : QStringLiteral("Carbohydrate");
        catalog.append(row);
    }
    return catalog;
}

/** Every key the two catalogs' rows give, so that each table is asked about old and new keys alike. */
QStringList keysOf(const PreparedCatalog &a, const PreparedCatalog &b, const IngredientCatalog &before,
                   const IngredientCatalog &after)
{
    // A set, because most keys occur many times; the order of the result is arbitrary and callers
    // must not depend on it.
    QSet<QString> keys;
    for (const PreparedCatalog *prepared : {&a, &b}) {
        for (qsizetype i = 0; i < prepared->size(); ++i) {
            keys << prepared->idKey(i) << prepared->nameKey(i) << prepared->nameWords(i);
            for (const QString &key : prepared->keyIndex().rowKeys(int(i)))
                keys << key;
        }
    }
    for (const IngredientCatalog *catalog : {&before, &after}) {
        // The raw id and the folded name are added as well, since the exact id and folded name
        // lookups take those forms and not the reduced keys.
        for (const Ingredient &row : *catalog)
            keys << row.id << row.name.toCaseFolded();
    }
    return keys.values();
}

/**
 * Fails the running test where `prepared` (and the amino models' index made
 * from it) answers otherwise than a preparation made from `catalog`'s rows,
 * for every key of `catalog` and of `before`.
 */
void answersAsMadeFromTheRows(const PreparedCatalog &prepared, const IngredientCatalog &catalog,
                              const IngredientCatalog &before)
{
    QVERIFY(prepared.sameIdentity(catalog));
    QVERIFY(prepared.describes(catalog));
    // Built directly, without PreparedCatalog::of(), so it has no predecessor to be mended from
    // and serves as the reference.
    const PreparedCatalog fresh(catalog);
    QCOMPARE(fresh.renamedFrom(), quint64(0));
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        QCOMPARE(prepared.idKey(i), fresh.idKey(i));
        QCOMPARE(prepared.nameKey(i), fresh.nameKey(i));
        QCOMPARE(prepared.nameWords(i), fresh.nameWords(i));
        QCOMPARE(prepared.keyIndex().rowKeys(int(i)), fresh.keyIndex().rowKeys(int(i)));
    }
    // Keys of the rows before the edit are included: a name that was given up must lead to the
    // next row that has it, or to none, and a leftover entry shows up only when the old key is
    // asked for.
    for (const QString &key : keysOf(prepared, fresh, before, catalog)) {
        QCOMPARE(prepared.firstRowOfNameKey(key), fresh.firstRowOfNameKey(key));
        QCOMPARE(prepared.firstRowOfNameWords(key), fresh.firstRowOfNameWords(key));
        QCOMPARE(prepared.firstRowOfFoldedName(key), fresh.firstRowOfFoldedName(key));
        QCOMPARE(prepared.firstRowOfExactId(key), fresh.firstRowOfExactId(key));
        QCOMPARE(prepared.firstRowOfIdKey(key), fresh.firstRowOfIdKey(key));
        // These return all rows of a key, so a wrong entry behind the first one is found too.
        QCOMPARE(prepared.keyIndex().indicesOfNameKey(key), fresh.keyIndex().indicesOfNameKey(key));
        QCOMPARE(prepared.keyIndex().indicesSharingAnyKey({key}), fresh.keyIndex().indicesSharingAnyKey({key}));
    }
    // Two ids occur more than once here, so this also compares which category wins for row_0.
    QCOMPARE(prepared.categoryById(), fresh.categoryById());

    // The amino models' index answers from the mended tables as one made from the rows.
    const AminoCatalogIndex fromRows(catalog);
    const AminoCatalogIndex fromMended(prepared);
    QVERIFY(fromMended.describes(catalog));
    for (const QString &key : keysOf(prepared, fresh, before, catalog)) {
        QCOMPARE(fromMended.firstByIdKey(key), fromRows.firstByIdKey(key));
        QCOMPARE(fromMended.firstByExactId(key), fromRows.firstByExactId(key));
        // The folded id lookup is asked with a trimmed, lower-case key, so the keys are brought to
        // that form first.
        QCOMPARE(fromMended.firstByFoldedId(key.trimmed().toLower()), fromRows.firstByFoldedId(key.trimmed().toLower()));
        QCOMPARE(fromMended.firstByNameKey(key), fromRows.firstByNameKey(key));
        QCOMPARE(fromMended.firstByNameWords(key), fromRows.firstByNameWords(key));
    }
    for (qsizetype i = 0; i < catalog.size(); ++i)
        QCOMPARE(prepared.name(i), catalog.at(i).name);
}

} // namespace

// Mending is tested for one edit, for edits one after another, and for edits where the tables must
// be built from the rows instead.
class TestPreparedCatalogRename : public QObject
{
    Q_OBJECT
private slots:
    void mendedAsMadeFromTheRows_data();
    void mendedAsMadeFromTheRows();
    void renamesInTurnAsMadeFromTheRows_data();
    void renamesInTurnAsMadeFromTheRows();
    void otherEditsAreNotMended();
};

void TestPreparedCatalogRename::mendedAsMadeFromTheRows_data()
{
    // The two lists run in parallel: names[i] is given to row rows[i], all within a single edit.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("names");
    QTest::addRow("a new name") << QList<int>{10} << QStringList{"Squid Powder"};
    QTest::addRow("the name of a later row") << QList<int>{3} << QStringList{"Hemp Seed 3"};
    // Row 0 is the first with this folded name and row 25, "fishmeal lt94", the next, so the
    // lookup has to move on from 0 to 25.
    QTest::addRow("the first of its name renamed") << QList<int>{0} << QStringList{"Betaine"};
    QTest::addRow("a case and punctuation variant") << QList<int>{25} << QStringList{"FISH-MEAL lt94 4"};
    QTest::addRow("a blank name") << QList<int>{7} << QStringList{""};
    QTest::addRow("a blank name given one") << QList<int>{6} << QStringList{"Garlic"};
    // Both rows change in one step, so each key loses one row and gains the other at the same
    // time.
    QTest::addRow("two rows swap their names") << QList<int>{1, 2} << QStringList{"Fish-meal LT 94! 2", "fishmeal lt94 1"};
    QTest::addRow("the last row") << QList<int>{59} << QStringList{"Krill Meal 9"};
}

void TestPreparedCatalogRename::mendedAsMadeFromTheRows()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, names);
    IngredientCatalog catalog = catalogWithSharedNames();
    // Copied before the edit; the write below then separates the two, and this one keeps the old
    // names for their keys.
    const IngredientCatalog before = catalog;
    // Revisions of their own: the registry is the process's.
    static quint64 revision = 900000;
    const PreparedCatalog::Ptr first = PreparedCatalog::of(catalog, ++revision);
    for (qsizetype i = 0; i < rows.size(); ++i)
        catalog[rows.at(i)].name = names.at(i);
    const PreparedCatalog::Ptr mended = PreparedCatalog::of(catalog, ++revision);
    // The serial proves that the mending path was taken. Without it, a silent rebuild would pass
    // all the comparisons.
    QCOMPARE(mended->renamedFrom(), first->serial());
    QVERIFY(mended->lineage() != first->lineage());
    answersAsMadeFromTheRows(*mended, catalog, before);
    // The tables made from every row stay shared: the renamed rows are laid over them.
    QVERIFY(mended->nameKeys().sharesRowsWith(first->nameKeys()));
    // Sharing is the point of mending: a rename must not copy the tables of all rows.
    QVERIFY(mended->names().sharesRowsWith(first->names()));
}

/** One edit of the catalog: `row` takes `name`; a negative row changes an amount of row `-row - 1` instead. */
using CatalogStep = std::pair<int, QString>;

void TestPreparedCatalogRename::renamesInTurnAsMadeFromTheRows_data()
{
    QTest::addColumn<QList<CatalogStep>>("steps");
    QTest::addRow("the same row renamed twice")
        << QList<CatalogStep>{{10, "Squid Powder"}, {10, "Squid Meal"}};
    // Going back to the first name has to leave no trace of the one in between.
    QTest::addRow("renamed back") << QList<CatalogStep>{{0, "Betaine"}, {0, "Fishmeal LT94"}};
    QTest::addRow("renamed to a later row's name and back")
        << QList<CatalogStep>{{3, "Hemp Seed 3"}, {3, "Robin Red 3"}};
    // A step of -26 means row 25, as 26 - 1 = 25. The last step gives row 26 the name that row 25
    // received before the amount edit, so that rename must still be known.
    QTest::addRow("a rename, then an amount edit, then a rename")
        << QList<CatalogStep>{{25, "Garlic"}, {-26, QString()}, {26, "Garlic"}};
    QTest::addRow("two rows swap their names in turn")
        << QList<CatalogStep>{{1, "Fish-meal LT 94! 2"}, {2, "fishmeal lt94 1"}, {1, "fishmeal lt94 1"}};
    QList<CatalogStep> many;
    // Row % 4 yields only four names for 45 rows, so "Squid Meal 0" ends up on 12 of them. With
    // one more rename of row 44 this makes 46 preparations in turn, each following the one before.
    for (int row = 0; row < 45; ++row)
        many.append({row, QStringLiteral("Squid Meal %1").arg(row % 4)});
    many.append({44, "Fishmeal LT94"});
    QTest::addRow("more rows renamed in turn than are kept apart") << many;
}

void TestPreparedCatalogRename::renamesInTurnAsMadeFromTheRows()
{
    QFETCH(QList<CatalogStep>, steps);
    static quint64 revision = 920000;
    IngredientCatalog catalog = catalogWithSharedNames();
    // Kept from step to step, as every preparation is compared with its direct predecessor.
    PreparedCatalog::Ptr previous = PreparedCatalog::of(catalog, ++revision);
    for (const auto &[row, name] : steps) {
        // Taken anew in each step, so the old keys asked for are those of the step just before.
        const IngredientCatalog before = catalog;
        // Adding to the current value makes sure that the amount really changes; a row without a
        // binding goes from the fallback 0.3 to about 0.4.
        if (row < 0)
            catalog[-row - 1].binding.set(catalog.at(-row - 1).binding.valueOr(0.3) + 0.1);
        else
            catalog[row].name = name;
        const PreparedCatalog::Ptr prepared = PreparedCatalog::of(catalog, ++revision);
        // An amount edit keeps the lineage (and every table) of the rename before it.
        QCOMPARE(prepared->lineage() == previous->lineage(), row < 0);
        // An amount edit is no rename, so it reports 0, while each rename names the preparation
        // directly before it.
        QCOMPARE(prepared->renamedFrom(), row < 0 ? quint64(0) : previous->serial());
        answersAsMadeFromTheRows(*prepared, catalog, before);
        // A failed check inside the helper returns from the helper only; without this the loop
        // would run on and repeat the failure for every later step.
        if (QTest::currentTestFailed())
            return;
        previous = prepared;
    }
}

void TestPreparedCatalogRename::otherEditsAreNotMended()
{
    // The three tests start their counters far apart, at 900000, 920000 and 950000, so their
    // revisions do not meet within the process.
    static quint64 revision = 950000;
    IngredientCatalog catalog = catalogWithSharedNames();
    const PreparedCatalog::Ptr first = PreparedCatalog::of(catalog, ++revision);
    // A new id changes every row's alias check: made from the rows.
    catalog[4].id = QStringLiteral("renamed_id");
    const PreparedCatalog::Ptr newId = PreparedCatalog::of(catalog, ++revision);
    QCOMPARE(newId->renamedFrom(), quint64(0));
    // The rebuilt id table must already find the new id at its row.
    QCOMPARE(newId->firstRowOfExactId(QStringLiteral("renamed_id")), 4);
    // So does a new category, and so do renames past a user's edit.
    catalog[5].category = QStringLiteral("Fat");
    QCOMPARE(PreparedCatalog::of(catalog, ++revision)->renamedFrom(), quint64(0));
    // Twelve names change in one edit, more than is mended at once; swapping two names above is
    // still mended.
    for (int i = 0; i < 12; ++i)
        catalog[i].name = QStringLiteral("Imported %1").arg(i);
    const PreparedCatalog::Ptr imported = PreparedCatalog::of(catalog, ++revision);
    QCOMPARE(imported->renamedFrom(), quint64(0));
    // The key is taken from a separately built catalog, so the check does not lean on the
    // preparation under test. "Imported 11" belongs to row 11 alone, which makes 11 the only right
    // answer.
    QCOMPARE(imported->firstRowOfNameKey(PreparedCatalog(catalog).nameKey(11)), 11);
}

// Both helper and tests work on plain data, so a main without a GUI is enough.
QTEST_GUILESS_MAIN(TestPreparedCatalogRename)
#include "TestPreparedCatalogRename.moc"
