/*
 * Checks which catalog row a recipe line is matched to, and how hints are appended to its text.
 * The lookup cases build a small catalog, run one finder on it and turn the returned pointer into
 * an id, so that a miss compares as plain text. Direct lookup takes an id and a name; the fallback
 * also takes an index and an optional inventory row. The last test edits a catalog in place and
 * checks that an index built earlier no longer answers for it.
 */
#include "analysis/amino/AminoCatalogIndex.h"
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoFixtures.h"

#include <QtTest>

using namespace AminoFixtures;

namespace {

// Row order matters: the fallback cases address rows by position, so index 4 has to stay
// krill_meal and index 9 has to stay beyond the five rows.
IngredientCatalog smallCatalog()
{
    return {
        ingredient(QStringLiteral("semolina"), QStringLiteral("Semolina")),
        ingredient(QStringLiteral("predigested_marine_meal"), QStringLiteral("CPSP 90 Marine Meal")),
        ingredient(QStringLiteral("whey_protein_80"), QStringLiteral("Whey Protein 80")),
        // A second row with the same name key: the first row must win.
        ingredient(QStringLiteral("whey_protein_80_b"), QStringLiteral("Whey Protein 80")),
        ingredient(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal")),
    };
}

// Null is an expected result, so it becomes a text that no row uses as its id. A failed comparison
// then prints two readable ids, and a miss is never dereferenced.
QString idOf(const Ingredient *i)
{
    return i ? i->id : QStringLiteral("(none)");
}

} // namespace

/** Which catalog ingredient a recipe line stands for, and the hints appended to its text. */
class TestAminoLineResolution : public QObject
{
    Q_OBJECT

private slots:
    void findCatalogIngredient_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::addRow("id alias cpsp_90_pre_digested_fishmeal")
            << "cpsp_90_pre_digested_fishmeal" << "" << "predigested_marine_meal";
        QTest::addRow("name alias Pre-Digested Fishmeal") << "" << "Pre-Digested Fishmeal" << "predigested_marine_meal";
        QTest::addRow("name alias CPSP90") << "" << "CPSP90 pre digested fishmeal" << "predigested_marine_meal";
        // Case, hyphens and blanks do not count in the key: "Whey-Protein 80" and whey_protein_80
        // meet in the same one.
        QTest::addRow("id by canonical key") << "Whey-Protein 80" << "" << "whey_protein_80";
        // A failed id does not end the search, the name is tried next. Two rows carry this name,
        // so the expected id also pins the first-row rule.
        QTest::addRow("unknown id, known name") << "old_whey" << "whey protein (80)" << "whey_protein_80";
        QTest::addRow("name in plain words") << "" << "Krill  meal!" << "krill_meal";
        QTest::addRow("unknown both") << "old_id" << "Nothing like it" << "(none)";
        // Punctuation alone leaves nothing to look up. Such a text must miss and not match some
        // row through an empty key.
        QTest::addRow("blank texts name nothing") << "---" << "()" << "(none)";
    }

    void findCatalogIngredient()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const IngredientCatalog catalog = smallCatalog();
        QCOMPARE(idOf(AminoLimitingModel::findCatalogIngredient(&catalog, id, name)), expected);
    }

    void noCatalogFindsNothing()
    {
        const IngredientCatalog empty;
        QVERIFY(!AminoLimitingModel::findCatalogIngredient(nullptr, QStringLiteral("semolina"), QString()));
        QVERIFY(!AminoLimitingModel::findCatalogIngredient(&empty, QStringLiteral("semolina"), QString()));
        RecipeLine line;
        line.ingredientId = QStringLiteral("semolina");
        // Index 0 is already out of range for an empty catalog, so the fallback has to check the
        // size before it reads a row.
        line.ingredientIndex = 0;
        QVERIFY(!AminoLimitingModel::findCatalogIngredientFallback(nullptr, line, nullptr));
        QVERIFY(!AminoLimitingModel::findCatalogIngredientFallback(&empty, line, nullptr));
    }

    void fallback_data()
    {
        QTest::addColumn<QString>("lineId");
        QTest::addColumn<QString>("lineName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("rowId");
        QTest::addColumn<QString>("rowName");
        QTest::addColumn<QString>("expected");

        // Neither text is known, so the index decides: position 4, counted from 0, is krill_meal.
        QTest::addRow("unknown texts, valid index") << "old_id" << "Old name" << 4 << "" << "" << "krill_meal";
        QTest::addRow("index out of range") << "old_id" << "Old name" << 9 << "" << "" << "(none)";
        QTest::addRow("index -1") << "old_id" << "Old name" << -1 << "" << "" << "(none)";
        // The row text and the index disagree on purpose: index 4 alone would give krill_meal, so
        // semolina proves that the row id is tried earlier.
        QTest::addRow("row id beats the index") << "old_id" << "Old name" << 4 << "semolina" << "" << "semolina";
        QTest::addRow("row lookup key") << "" << "" << 4 << "" << "Whey Protein 80" << "whey_protein_80";
    }

    void fallback()
    {
        QFETCH(QString, lineId);
        QFETCH(QString, lineName);
        QFETCH(int, index);
        QFETCH(QString, rowId);
        QFETCH(QString, rowName);
        QFETCH(QString, expected);
        const IngredientCatalog catalog = smallCatalog();
        RecipeLine line;
        line.ingredientId = lineId;
        line.name = lineName;
        line.ingredientIndex = index;
        InventoryIngredientRow row;
        row.ingredientIndex = index;
        row.id = rowId;
        row.name = rowName;
        // With both row texts empty a null row is passed, which leaves the line's own index as the
        // last resort. Otherwise row and line carry the same index, so a differing result can come
        // only from the row's texts.
        const bool withRow = !rowId.isEmpty() || !rowName.isEmpty();
        QCOMPARE(idOf(AminoLimitingModel::findCatalogIngredientFallback(&catalog, line, withRow ? &row : nullptr)),
                 expected);
    }

    void hints()
    {
        const QHash<QString, QString> hints = {
            {QStringLiteral("secret_powder"), QStringLiteral("whey protein")},
            {QStringLiteral("secret"), QStringLiteral("fishmeal")},
        };
        QString text = QStringLiteral("line");
        // The key is normalised before the hash is asked: "Secret Powder" finds secret_powder. The
        // shorter key "secret" is also in the hash but must not add its hint as well.
        AminoLimitingModel::appendIngredientHint(&hints, QStringLiteral("Secret Powder"), text);
        QCOMPARE(text, QStringLiteral("line whey protein")); // only the first key held
        // An empty key and a null hash both leave the text as it was, without even a trailing
        // blank.
        AminoLimitingModel::appendIngredientHint(&hints, QString(), text);
        AminoLimitingModel::appendIngredientHint(nullptr, QStringLiteral("secret"), text);
        QCOMPARE(text, QStringLiteral("line whey protein"));
        AminoLimitingModel::appendIngredientHint(&hints, QStringLiteral("secret"), text);
        QCOMPARE(text, QStringLiteral("line whey protein fishmeal"));
    }

    void indexFollowsCatalogEdits()
    {
        IngredientCatalog catalog = smallCatalog();
        // Held for the whole test, so the old index still exists after the edit and can be asked
        // whether it describes the changed catalog.
        const auto before = AminoCatalogIndex::forCatalog(catalog);
        QVERIFY(before->describes(catalog));
        QVERIFY(AminoCatalogIndex::forCatalog(catalog) == before); // built once, then shared

        // Renaming a row in place must never be answered from the old index.
        catalog[0].name = QStringLiteral("Durum Semolina");
        QVERIFY(!before->describes(catalog));
        QCOMPARE(idOf(AminoLimitingModel::findCatalogIngredient(&catalog, QString(), QStringLiteral("Durum Semolina"))),
                 QStringLiteral("semolina"));
        // Removing the first row shifts the others down by one. An index that kept the old
        // positions would answer "semolina" with the row that moved into its place.
        catalog.removeAt(0);
        QCOMPARE(idOf(AminoLimitingModel::findCatalogIngredient(&catalog, QStringLiteral("semolina"), QString())),
                 QStringLiteral("(none)"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after the class.
QTEST_GUILESS_MAIN(TestAminoLineResolution)
#include "TestAminoLineResolution.moc"
