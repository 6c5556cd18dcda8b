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
};

void TestInventoryImportMatcher::matcher_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("status");
    QTest::addRow("normalized name") << "" << "FISH MEAL LT" << 1 << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("spaces and dashes") << "" << "  Fish  meal-lt " << 1 << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("id as a name") << "" << "fishmeal lt" << 1 << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("by id") << "tiger_b" << "whatever" << 3 << int(InventoryImportMatchStatus::MatchedById);
    QTest::addRow("id in other case") << "TIGER_B" << "Tiger Nut" << -1 << int(InventoryImportMatchStatus::UnknownId);
    QTest::addRow("blank id uses the name") << "   " << "krill meal" << 0
                                            << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("shared name") << "" << "tiger nut" << -1 << int(InventoryImportMatchStatus::AmbiguousName);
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
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.index, index);
}

QTEST_GUILESS_MAIN(TestInventoryImportMatcher)
#include "TestInventoryImportMatcher.moc"
