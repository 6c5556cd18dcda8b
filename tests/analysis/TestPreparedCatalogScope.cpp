/*
 * Verifies that ingredient lookups give the same rows whether they scan the catalog or use tables
 * prepared for it. A scope object makes a preparation current until it is destroyed, and the
 * lookup functions then pick it up without being passed it, so the tests run the same calls inside
 * and outside a scope. Further tests cover nested scopes, preparations made after an edit, finding
 * a preparation from the address of a row, and data attached to a preparation. Rows are identified
 * by address throughout, so a catalog must not be changed or detached between a lookup and its
 * check.
 */
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/preservation/PreservationSystem.h"
#include "analysis/catalogprep/RecipeLineClassification.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"
#include "core/RecipeLine.h"

#include <QtTest>

namespace {

Ingredient row(const QString &id, const QString &name)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = name;
    return ingredient;
}

/** Rows that make a lookup's "first in catalog order" and its key rules matter. */
IngredientCatalog fixtureCatalog()
{
    return {row(QStringLiteral("Fish Meal"), QStringLiteral("Fishmeal LT")),
            row(QStringLiteral("fish_meal"), QStringLiteral("Fishmeal")),
            row(QStringLiteral("krill_meal"), QStringLiteral("KRILL meal")),
            row(QStringLiteral("krill_meal"), QStringLiteral("Krill meal (second)")),
            row(QStringLiteral("---"), QStringLiteral("Dashes")),
            row(QStringLiteral("semolina"), QStringLiteral("Semolina"))};
}

/** Position of `found` in `catalog`, -1 for none, -2 for a pointer outside it. */
qsizetype positionOf(const IngredientCatalog &catalog, const Ingredient *found)
{
    // The two negative results keep different failures apart: -1 means the lookup found nothing,
    // -2 that it returned a row from some other list or a copy. An equal ingredient at another
    // address therefore does not count as found.
    if (!found)
        return -1;
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        if (&catalog.at(i) == found)
            return i;
    }
    return -2;
}

// The results of four lookups for one id and name, kept as positions so that two runs can be
// compared with the defaulted equality and printed when they differ.
struct Lookups
{
    qsizetype byId = -1;
    qsizetype byKey = -1;
    qsizetype forLine = -1;
    qsizetype forNutrition = -1;

    bool operator==(const Lookups &) const = default;
};

// Sends one text through the lookups by exact id, by canonical key, by recipe line and for
// nutrition. It takes no preparation as an argument; whether the tables are used depends on the
// scope that is current when it is called.
Lookups lookUp(const IngredientCatalog &catalog, const QString &text, const QString &lineName)
{
    RecipeLine line;
    line.ingredientId = text;
    line.name = lineName;
    return {positionOf(catalog, RecipeMath::findCatalogIngredientById(&catalog, text)),
            positionOf(catalog, RecipeMath::findCatalogIngredientByKey(&catalog, canonicalIngredientKey(text))),
            positionOf(catalog, ShelfLifeEstimator::findCatalogIngredientForLine(&catalog, line)),
            positionOf(catalog, RecipeMath::resolveNutritionIngredient(&catalog, text, lineName))};
}

char *text(const Lookups &l)
{
    return QTest::toString(QStringLiteral("byId=%1 byKey=%2 forLine=%3 forNutrition=%4")
                               .arg(l.byId)
                               .arg(l.byKey)
                               .arg(l.forLine)
                               .arg(l.forNutrition));
}

} // namespace

// Each test keeps its scopes as locals, so none is left current for the next one. Some tests check
// that no preparation is in effect outside their own scope and would fail if one leaked.
class TestPreparedCatalogScope : public QObject
{
    Q_OBJECT

private slots:
    void scopedLookupsEqualTheScans_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("lineName");
        // The rows name the rule they exercise but hold no expected position, since the test
        // compares the two ways of looking up with each other. A mistake shared by both would pass
        // here.
        QTest::addRow("exact id before its canonical key") << QStringLiteral("fish_meal") << QString();
        QTest::addRow("spaced id through the key, first row") << QStringLiteral("Fish Meal") << QString();
        QTest::addRow("repeated id, first row") << QStringLiteral("krill_meal") << QString();
        QTest::addRow("id without a key") << QStringLiteral("---") << QString();
        QTest::addRow("unknown id, name in other case") << QStringLiteral("nothing") << QStringLiteral("krill MEAL");
        QTest::addRow("no id, name only") << QString() << QStringLiteral("SEMOLINA");
        QTest::addRow("nothing matches") << QStringLiteral("nothing") << QStringLiteral("nothing");
        QTest::addRow("name by its key, first row") << QString() << QStringLiteral("krill meal");
        QTest::addRow("name by its letters only") << QString() << QStringLiteral("Fish-meal LT!");
        QTest::addRow("name of punctuation only") << QString() << QStringLiteral("---");
    }
    void scopedLookupsEqualTheScans()
    {
        QFETCH(QString, id);
        QFETCH(QString, lineName);
        const IngredientCatalog catalog = fixtureCatalog();
        // Taken before any scope exists, so this result comes from the plain scan and serves as
        // the reference.
        const Lookups scanned = lookUp(catalog, id, lineName);
        Lookups scoped;
        {
            const PreparedCatalogScope scope(std::make_shared<const PreparedCatalog>(catalog, 1));
            // Without this check the test could pass for the wrong reason: if the preparation were
            // not current, both runs would scan and agree trivially.
            QVERIFY(PreparedCatalogScope::current(catalog));
            scoped = lookUp(catalog, id, lineName);
        }
        // Leaving the block destroyed the scope, and with it the preparation stopped being current
        // for this catalog.
        QVERIFY(!PreparedCatalogScope::current(catalog));
        QVERIFY2(scoped == scanned, qPrintable(QStringLiteral("scoped %1, scanned %2")
                                                    .arg(QString::fromLatin1(text(scoped)),
                                                         QString::fromLatin1(text(scanned)))));
    }

    void scopeOfAnotherCatalogIsNotUsed()
    {
        // A preparation answers only for the catalog it was made from: another
        // list (here a detached copy with one more row) is scanned.
        const IngredientCatalog prepared = fixtureCatalog();
        IngredientCatalog other = fixtureCatalog();
        // The new row repeats an id that the prepared catalog holds at position 5. An answer taken
        // from the preparation would point into the other list and give -2, while a scan of this
        // list finds the new first row at 0.
        other.prepend(row(QStringLiteral("semolina"), QStringLiteral("Semolina first")));
        const PreparedCatalogScope scope(std::make_shared<const PreparedCatalog>(prepared, 1));
        QVERIFY(!PreparedCatalogScope::current(other));
        QCOMPARE(positionOf(other, RecipeMath::findCatalogIngredientById(&other, QStringLiteral("semolina"))), 0);
    }

    void scopesNest()
    {
        const IngredientCatalog outer = fixtureCatalog();
        const IngredientCatalog inner{row(QStringLiteral("a"), QStringLiteral("A"))};
        const PreparedCatalogScope outerScope(std::make_shared<const PreparedCatalog>(outer, 1));
        {
            const PreparedCatalogScope innerScope(std::make_shared<const PreparedCatalog>(inner, 1));
            QVERIFY(PreparedCatalogScope::current(inner));
            // Only the innermost scope counts. While it lasts, the outer catalog has no current
            // preparation, even though its scope object still exists.
            QVERIFY(!PreparedCatalogScope::current(outer));
        }
        // Destroying the inner scope brings the outer one back, so scopes have to end in the
        // reverse of the order in which they began.
        QVERIFY(PreparedCatalogScope::current(outer));
    }

    // After an edit the new preparation may take the tables of the one
    // before; whatever the edit, it must answer as a preparation made afresh.
    void preparationAfterAnEdit_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("sameIdentity");
        // Identity covers the ids, names, categories and number of rows. Another property, such as
        // the binding value in edit 0, may change without affecting it.
        QTest::addRow("a property of a row") << 0 << true;
        QTest::addRow("a row renamed") << 1 << false;
        QTest::addRow("another category") << 2 << false;
        QTest::addRow("another id") << 3 << false;
        QTest::addRow("a row added") << 4 << false;
    }
    void preparationAfterAnEdit()
    {
        QFETCH(int, edit);
        QFETCH(bool, sameIdentity);
        IngredientCatalog catalog = fixtureCatalog();
        for (qsizetype i = 0; i < catalog.size(); ++i)
            catalog[i].category = QStringLiteral("Category %1").arg(i % 2);
        // Revisions of their own: an owner never gives two catalogs one revision.
        const quint64 revision = 900 + quint64(edit) * 10;
        // The preparation is made before the edit and held through it, so that the later call has
        // a predecessor whose tables it may take. Edit 3, for example, uses revision 930 here and
        // 931 afterwards, clear of the other data rows.
        const PreparedCatalog::Ptr before = PreparedCatalog::of(catalog, revision);
        switch (edit) {
        case 0:
            catalog[2].binding.set(0.9);
            break;
        case 1:
            // Row 5 already has this name, so the first row called "Semolina" moves from 5 to 2.
            // Tables carried over unchanged would still answer 5.
            catalog[2].name = QStringLiteral("Semolina");
            break;
        case 2:
            catalog[5].category = QStringLiteral("Binder");
            break;
        case 3:
            // This gives row 4 the id of row 1. The first row with that id must remain 1, while
            // the old id "---" must no longer lead to row 4.
            catalog[4].id = QStringLiteral("fish_meal");
            break;
        case 4:
            // The appended name differs from that of row 2 only in case, so a lookup by folded
            // name must go on returning row 2.
            catalog.append(row(QStringLiteral("krill_meal_2"), QStringLiteral("Krill meal")));
            break;
        }
        // The catalog was edited in place after this preparation was made, yet the preparation
        // must still compare by the rows as they were before.
        QCOMPARE(before->sameIdentity(catalog), sameIdentity);
        const PreparedCatalog::Ptr after = PreparedCatalog::of(catalog, revision + 1);
        // Built directly by the constructor and not through PreparedCatalog::of, to act as the
        // reference for the tables that may have been taken over.
        const PreparedCatalog fresh(catalog, revision + 1);
        QVERIFY(after->describes(catalog));
        QCOMPARE(after->revision(), revision + 1);
        QCOMPARE(after->size(), fresh.size());
        QCOMPARE(after->categoryById(), fresh.categoryById());
        for (qsizetype i = 0; i < catalog.size(); ++i) {
            const Ingredient &r = catalog.at(i);
            QCOMPARE(after->idKey(i), fresh.idKey(i));
            QCOMPARE(after->nameKey(i), fresh.nameKey(i));
            QCOMPARE(after->nameWords(i), fresh.nameWords(i));
            // Asking for the first row matters where values repeat: for row 3, whose id is
            // "krill_meal", the answer is row 2.
            QCOMPARE(after->firstRowOfExactId(r.id), fresh.firstRowOfExactId(r.id));
            // The table is searched with a name that has been case-folded already, so the caller
            // does the folding.
            QCOMPARE(after->firstRowOfFoldedName(r.name.toCaseFolded()),
                     fresh.firstRowOfFoldedName(r.name.toCaseFolded()));
            QCOMPARE(after->firstRowOfIdKey(fresh.idKey(i)), fresh.firstRowOfIdKey(fresh.idKey(i)));
            QCOMPARE(after->firstRowOfNameKey(fresh.nameKey(i)), fresh.firstRowOfNameKey(fresh.nameKey(i)));
            QCOMPARE(after->keyIndex().rowKeys(int(i)), fresh.keyIndex().rowKeys(int(i)));
        }
        QVERIFY(after->sameIdentity(catalog));
    }

    void rowsAreFoundInTheirPreparation()
    {
        const IngredientCatalog catalog = fixtureCatalog();
        // Equal in content to row 2 but stored elsewhere. It shows below that a preparation is
        // found by the address of a row and not by what the row contains.
        const Ingredient copy = catalog.at(2);
        QVERIFY(!PreparedCatalogScope::holding(&catalog.at(2)));
        const PreparedCatalogScope scope(std::make_shared<const PreparedCatalog>(catalog, 1));
        const PreparedCatalog *prepared = PreparedCatalogScope::holding(&catalog.at(2));
        QVERIFY(prepared);
        QCOMPARE(prepared->positionOf(&catalog.at(2)), qsizetype(2));
        QCOMPARE(prepared->positionOf(&catalog.constLast()), catalog.size() - 1);
        QVERIFY(!PreparedCatalogScope::holding(&copy));
        QVERIFY(!PreparedCatalogScope::holding(nullptr));
    }

    // What a higher layer keeps with a preparation is built once and shared
    // by every user of that preparation; another preparation builds its own.
    void attachmentsAreBuiltOncePerPreparation()
    {
        const IngredientCatalog catalog = fixtureCatalog();
        const auto first = std::make_shared<const PreparedCatalog>(catalog, 1);
        const auto second = std::make_shared<const PreparedCatalog>(catalog, 2);
        int builds = 0;
        // Counts how often it runs, which is the only way to tell a reused attachment from one
        // rebuilt with the same content.
        const auto build = [&builds, &catalog] {
            ++builds;
            return std::make_shared<const qsizetype>(catalog.size());
        };
        const std::shared_ptr<const qsizetype> made = first->attachment<qsizetype>(build);
        QCOMPARE(*made, catalog.size());
        QCOMPARE(first->attachment<qsizetype>(build), made);
        QCOMPARE(builds, 1);
        // Both attachments hold the value 6, as both preparations come from the same catalog. The
        // comparison is between pointers, so it proves that two objects were made.
        QVERIFY(second->attachment<qsizetype>(build) != made);
        QCOMPARE(builds, 2);
        // Another type is another attachment of the same preparation.
        QCOMPARE(*first->attachment<QString>([] { return std::make_shared<const QString>(QStringLiteral("x")); }),
                 QStringLiteral("x"));
        // Adding an attachment of another type must not displace this one, so the same pointer
        // comes back and the count stays at 2.
        QCOMPARE(first->attachment<qsizetype>(build), made);
        QCOMPARE(builds, 2);
    }
};

QTEST_GUILESS_MAIN(TestPreparedCatalogScope)
#include "TestPreparedCatalogScope.moc"
