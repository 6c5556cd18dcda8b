/*
 * Checks how an imported row's id and text are turned into a position in the ingredient catalog.
 * The tests build a matcher from catalog rows with one callback for the display name and one for
 * aliases, call match, and compare the status, the index or both. A filled id decides alone, and
 * the text counts when the id is blank. Where no single row fits, the index is -1 and the status
 * tells why.
 */
#include "inventory/InventoryImportMatcher.h"
#include "support/InventorySheetFixtures.h"

#include <QtTest>

using namespace InventorySheetFixtures;

class TestInventoryImportMatcher : public QObject
{
    Q_OBJECT
private slots:
    void matcher_data();
    void matcher();
    void sharedKeysStayAmbiguous();
    void aliasesAndDisplayNamesAreKeys();
};

void TestInventoryImportMatcher::matcher_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("status");
    QTest::addRow("normalized name") << "" << "FISH MEAL LT" << 1 << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("spaces and dashes") << "" << "  Fish  meal-lt " << 1 << int(InventoryImportMatchStatus::MatchedByName);
    // The status follows the argument that led to the row: text that spells the id fishmeal_lt
    // still counts as matched by name.
    QTest::addRow("id as a name") << "" << "fishmeal lt" << 1 << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("by id") << "tiger_b" << "whatever" << 3 << int(InventoryImportMatchStatus::MatchedById);
    // Ids are compared with their case, and a filled id that fails does not fall back to the text:
    // the answer is UnknownId, not the AmbiguousName this text would give.
    QTest::addRow("id in other case") << "TIGER_B" << "Tiger Nut" << -1 << int(InventoryImportMatchStatus::UnknownId);
    QTest::addRow("blank id uses the name") << "   " << "krill meal" << 0
                                            << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("shared name") << "" << "tiger nut" << -1 << int(InventoryImportMatchStatus::AmbiguousName);
    // Text that holds nothing but separators is reported as empty, apart from a real name that is
    // not in the catalog.
    QTest::addRow("only separators") << "" << " -_ " << -1 << int(InventoryImportMatchStatus::EmptyName);
    QTest::addRow("unknown") << "" << "Hemp" << -1 << int(InventoryImportMatchStatus::UnknownName);
}

void TestInventoryImportMatcher::matcher()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(int, status);
    const InventoryImportMatcher matcher =
        InventoryImportMatcher::build(catalog(), &plainName, [](const Ingredient &) { return QStringList(); });
    const InventoryImportMatchResult result = matcher.match(id, text);
    // Four statuses share the index -1, so the index alone could not tell them apart.
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.index, index);
}

void TestInventoryImportMatcher::sharedKeysStayAmbiguous()
{
    IngredientCatalog rows;
    // Three rows are needed. An index that merely dropped a key at its second claim would let
    // hemp_3 enter it again as the only owner.
    rows << TestSupport::identityRow(QStringLiteral("hemp_1"), QStringLiteral("Hemp"), QStringLiteral("Seeds"))
         << TestSupport::identityRow(QStringLiteral("hemp_2"), QStringLiteral("HEMP"), QStringLiteral("Seeds"))
         << TestSupport::identityRow(QStringLiteral("hemp_3"), QStringLiteral("hemp"), QStringLiteral("Seeds"));
    const InventoryImportMatcher matcher = InventoryImportMatcher::build(rows, &plainName, {});
    // A third row claiming the key does not take it over.
    QCOMPARE(int(matcher.match(QString(), QStringLiteral("Hemp")).status),
             int(InventoryImportMatchStatus::AmbiguousName));
    QVERIFY(!matcher.nameKeyToIndex.contains(QStringLiteral("hemp")));
    // The ids still tie each row.
    const InventoryImportMatchResult byId = matcher.match(QStringLiteral("hemp_3"), QStringLiteral("Hemp"));
    QCOMPARE(int(byId.status), int(InventoryImportMatchStatus::MatchedById));
    QCOMPARE(byId.index, 2);
}

void TestInventoryImportMatcher::aliasesAndDisplayNamesAreKeys()
{
    const auto display = [](const Ingredient &ingredient) {
        return ingredient.id == QLatin1String("krill_meal") ? QStringLiteral("Krillmehl") : ingredient.name;
    };
    const auto aliases = [](const Ingredient &ingredient) {
        return ingredient.id == QLatin1String("fishmeal_lt") ? QStringList{QStringLiteral("LT 94")} : QStringList();
    };
    // The display name adds a key and hides none: krill answers to Krillmehl and still to Krill
    // meal. Aliases are normalized like names, so lt-94 finds LT 94.
    const InventoryImportMatcher matcher = InventoryImportMatcher::build(catalog(), display, aliases);
    QCOMPARE(matcher.match(QString(), QStringLiteral("KRILLMEHL")).index, 0);
    QCOMPARE(matcher.match(QString(), QStringLiteral("lt-94")).index, 1);
    QCOMPARE(int(matcher.match(QString(), QStringLiteral("Krill meal")).status),
             int(InventoryImportMatchStatus::MatchedByName));
}

QTEST_GUILESS_MAIN(TestInventoryImportMatcher)
#include "TestInventoryImportMatcher.moc"
