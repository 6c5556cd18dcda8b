/*
 * Checks how a free-form key finds its catalog row and which key a row gets itself. Both go by the
 * canonical form of the text, so case, separators and bracketed notes make no difference. Rows are
 * tried in catalog order, by id or name.
 */
#include "catalog/CatalogKeyLookup.h"
#include "support/Builders.h"

#include <QtTest>

using TestSupport::identityRow;

namespace {

IngredientCatalog catalog()
{
    // "Krill Meal" is the name of the second row and the id of the third: the first in order wins.
    return {identityRow("fishmeal", "Fish Meal LT94", QString()), identityRow("my_krill", "Krill Meal", QString()),
            identityRow("krill_meal", "Antarctic Krill", QString()), identityRow("", "Nameless Mix", QString())};
}

} // namespace

class TestCatalogKeyLookup : public QObject
{
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void keyOfARow_data();
    void keyOfARow();
};

void TestCatalogKeyLookup::lookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addRow("id") << "fishmeal" << 0;
    QTest::addRow("stored name") << "Fish Meal LT94" << 0;
    // The note in brackets is dropped and the rest lowered, which leaves "fishmeal", the id of row
    // 0.
    QTest::addRow("id in other case with a note") << "FishMeal (Danish)" << 0;
    QTest::addRow("name and id of two rows: first row wins") << "krill meal" << 1;
    QTest::addRow("row without id by name") << "nameless-mix" << 3;
    QTest::addRow("unknown") << "hemp seed" << -1;
    // Nothing is left of this text, and an empty key must match no row, not even row 3 with its
    // empty id.
    QTest::addRow("no letters or digits") << " (--) " << -1;
}

void TestCatalogKeyLookup::lookup()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QCOMPARE(findCatalogIndexByKey(key, catalog(), displayLanguageOf(QStringLiteral("en"))), index);
}

void TestCatalogKeyLookup::keyOfARow_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addRow("id") << "Krill_Meal" << "Antarctic Krill" << "krill_meal";
    // The name steps in only for an empty id, and loses its remark like any other text.
    QTest::addRow("name when the id is empty") << "" << "Tiger Nut (crushed)" << "tiger_nut";
}

void TestCatalogKeyLookup::keyOfARow()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(catalogIngredientKey(identityRow(id, name, QString())), key);
}

QTEST_GUILESS_MAIN(TestCatalogKeyLookup)
#include "TestCatalogKeyLookup.moc"
