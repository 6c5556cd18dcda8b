/*
 * Checks how the ingredient look-ups choose one key from a small intelligence map when an id and a
 * name are given. Table rows run through a single test slot, which picks the strict or the broad
 * look-up by mode and compares the returned entry with the expected key. A separate slot covers a
 * null map and an empty one.
 */
#include "catalog/IngredientIntelligenceLookup.h"

#include <QtTest>

class TestIngredientIntelligenceLookup : public QObject
{
    Q_OBJECT
private slots:
    void lookups_data();
    void lookups();
    void absentOrEmptyMapFindsNothing();

private:
    static IngredientIntelligenceMap mapOf(const QStringList &keys);
};

IngredientIntelligenceMap TestIngredientIntelligenceLookup::mapOf(const QStringList &keys)
{
    // The records are default-constructed and alike, so a hit can be told apart only by its key
    // and by the address of its record.
    IngredientIntelligenceMap map;
    for (const QString &key : keys)
        map.insert(key, IngredientIntelligence{});
    return map;
}

void TestIngredientIntelligenceLookup::lookups_data()
{
    QTest::addColumn<QStringList>("mapKeys");
    QTest::addColumn<QString>("mode"); // broad or strict
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found"); // empty: nothing

    // Both keys are prefixes of fish_meal_lt94, so the first row passes only if the longer one
    // wins; salmon_fish merely ends in fish and must miss by id.
    const QStringList fish{"fish", "fish_meal"};
    QTest::addRow("longer prefix first") << fish << "broad" << "fish_meal_lt94" << "" << "fish_meal";
    QTest::addRow("id misses, name tried") << fish << "broad" << "salmon_fish" << "Fish" << "fish";
    QTest::addRow("id misses, no name") << fish << "broad" << "salmon_fish" << "" << "";
    QTest::addRow("preferred id first")
        << QStringList{"corn", "corn_steep", "corn_steep_liquor_liquid"} << "broad" << ""
        << "Corn Steep Liquor (CSL)" << "corn_steep_liquor_liquid";
    QTest::addRow("word-order variant before prefixes")
        << QStringList{"corn", "corn_liquor_steep"} << "broad" << "" << "Corn Steep Liquor (CSL)"
        << "corn_liquor_steep";
    QTest::addRow("prefix when nothing longer")
        << QStringList{"corn"} << "broad" << "" << "Corn Steep Liquor (CSL)" << "corn";
    QTest::addRow("strict proven alias")
        << QStringList{"plankton_hydro_calanus_liquid"} << "strict" << "plankton_hydro" << "" << "plankton_hydro_calanus_liquid";
    // The name fish meal would match fish_meal, but a non-blank id rules the name out in strict
    // mode. The id of two blanks in the next row counts as none.
    QTest::addRow("strict id takes no prefix nor name")
        << fish << "strict" << "fish_meal_lt94" << "fish meal" << "";
    QTest::addRow("strict without id uses the name")
        << fish << "strict" << "  " << "Fish Meal LT94" << "fish_meal";
    QTest::addRow("strict with nothing") << fish << "strict" << "" << " " << "";
    QTest::addRow("catalog row is not renamed")
        << QStringList{"pre_digested_fishmeal", "predigested_marine_meal"} << "broad"
        << "predigested_marine_meal" << "" << "predigested_marine_meal";
}

void TestIngredientIntelligenceLookup::lookups()
{
    QFETCH(QStringList, mapKeys);
    QFETCH(QString, mode);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, found);
    const IngredientIntelligenceMap map = mapOf(mapKeys);
    const IngredientIntelligenceEntry hit = mode == QLatin1String("strict")
        ? IngredientIdentity::lookupIntelligenceByNameOrId(&map, id, name)
        : IngredientIdentity::lookupIntelligence(&map, id, name);
    QCOMPARE(hit.isFound(), !found.isEmpty());
    QCOMPARE(hit.key, found);
    // An expected miss has an empty key, for which find() would give end(), and that must not be
    // dereferenced. Comparing addresses proves that the entry points into the caller's map, so the
    // map has to outlive the entry.
    if (hit)
        QCOMPARE(hit.record, &map.find(found).value());
}

void TestIngredientIntelligenceLookup::absentOrEmptyMapFindsNothing()
{
    QVERIFY(!IngredientIdentity::lookupIntelligence(nullptr, "fish", "Fish"));
    QVERIFY(!IngredientIdentity::lookupIntelligenceByNameOrId(nullptr, "fish", "Fish"));
    const IngredientIntelligenceMap empty;
    QVERIFY(!IngredientIdentity::lookupIntelligenceByKeys(&empty, "fish"));
}

QTEST_GUILESS_MAIN(TestIngredientIntelligenceLookup)
#include "TestIngredientIntelligenceLookup.moc"
