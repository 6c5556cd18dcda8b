/*
 * Pins the program's fixed vocabulary: view filter keys, category keys, guided shelves, two alias
 * tables and the wording of version notes. Some tests feed single inputs to a lookup, others
 * compare the size, order or content of a whole list, so adding or removing an entry there means
 * changing the numbers here. Unknown input falls back quietly, to filter 0 with ok false, to an
 * empty title or to the unchanged note. The version note test also changes application-wide state,
 * as it installs a translator and takes it out again.
 */
#include "core/Vocabulary.h"

#include <QSet>
#include <QTranslator>
#include <QtTest>

class TestVocabulary : public QObject
{
    Q_OBJECT
private slots:
    void viewFilterKeyParsing_data();
    void viewFilterKeyParsing();
    void viewFilterKeysRoundTrip();
    void categoryKeys();
    void guidedShelves();
    void preferredIdAliases_data();
    void preferredIdAliases();
    void preferredIdTableHasFourteenDistinctAliases();
    void provenAliasesAreTheLastThreeRows_data();
    void provenAliasesAreTheLastThreeRows();
    void provenAliasTableHasOnlyThreeEntries();
    void versionNoteInTheInterfaceLanguage_data();
    void versionNoteInTheInterfaceLanguage();
};

void TestVocabulary::viewFilterKeyParsing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("known");

    QTest::addRow("all") << QStringLiteral("ALL") << 0 << true;
    QTest::addRow("my ingredients") << QStringLiteral("MY_INGREDIENTS") << 1 << true;
    QTest::addRow("favourites") << QStringLiteral("FAVOURITES") << 2 << true;
    // Outer blanks and case are ignored, so "  recent " still finds filter 3. A blank inside is
    // not turned into an underscore, as the last row shows.
    QTest::addRow("recent lower-case with blanks") << QStringLiteral("  recent ") << 3 << true;
    QTest::addRow("hidden mixed case") << QStringLiteral("Hidden") << 4 << true;
    // An unknown key gives 0, the same number as ALL, so only the known flag tells the two apart.
    QTest::addRow("favorites without u") << QStringLiteral("Favorites") << 0 << false;
    QTest::addRow("empty") << QString() << 0 << false;
    QTest::addRow("blank inside") << QStringLiteral("MY INGREDIENTS") << 0 << false;
}

void TestVocabulary::viewFilterKeyParsing()
{
    QFETCH(QString, key);
    QFETCH(int, filter);
    QFETCH(bool, known);

    // Starting from the opposite of the expected flag makes the test fail if the function leaves
    // ok untouched.
    bool ok = !known;
    QCOMPARE(int(catalogViewFilterFromKey(key, &ok)), filter);
    QCOMPARE(ok, known);
}

void TestVocabulary::viewFilterKeysRoundTrip()
{
    const QStringList keys = catalogViewFilterKeys();
    QCOMPARE(keys, QStringList({QStringLiteral("ALL"), QStringLiteral("MY_INGREDIENTS"),
                                QStringLiteral("FAVOURITES"), QStringLiteral("RECENT"), QStringLiteral("HIDDEN")}));
    // The list index doubles as the enum value, so the filters must stay numbered 0 to 4 in the
    // order of the keys.
    for (int i = 0; i < keys.size(); ++i) {
        const auto filter = static_cast<CatalogViewFilter>(i);
        QCOMPARE(catalogViewFilterKey(filter), keys.at(i));
        QCOMPARE(catalogViewFilterFromKey(keys.at(i)), filter);
    }
}

void TestVocabulary::categoryKeys()
{
    QCOMPARE(ingredientStateCategoryKeys(), QStringList({QStringLiteral("DRY"), QStringLiteral("LIQUID")}));

    const QStringList primary = ingredientPrimaryCategoryKeys();
    QCOMPARE(primary.size(), 13);
    // Thirteen different names found in a list of thirteen leave no room for a repeated or
    // unexpected key. Their order is not checked.
    for (const char *key : {"ADDITIVE", "ANIMAL", "BINDER", "BIRDFOOD", "CEREAL", "FIBRE", "FLAVOUR",
                            "HOOKBAIT_TECH", "LIQUID_FOOD", "MARINE", "MILK", "OIL", "PLANT_PROTEIN"})
        QVERIFY2(primary.contains(QString::fromLatin1(key)), key);

    const QStringList all = ingredientCategoryKeys();
    QCOMPARE(all.size(), 15);
    // The set drops repeats, so 15 again means that no key occurs twice. The two state keys must
    // come first, ahead of the other 13.
    QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), 15);
    QCOMPARE(all.mid(0, 2), ingredientStateCategoryKeys());
}

void TestVocabulary::guidedShelves()
{
    // The leading :: is needed because this test slot has the same name and hides the free
    // function inside the class.
    const QList<GuidedShelf> shelves = ::guidedShelves();
    QCOMPARE(shelves.size(), 12);
    QCOMPARE(shelves.first().id, QStringLiteral("marine_protein_sources"));
    QCOMPARE(shelves.last().id, QStringLiteral("birdfood_sources"));
    QCOMPARE(guidedShelfIds().size(), 12);
    QCOMPARE(guidedShelfTitle(QStringLiteral("soluble_liquid_attractors")), QStringLiteral("Highly Soluble Liquids"));
    QCOMPARE(guidedShelfTitle(QStringLiteral("cold_water_support")), QStringLiteral("Cold-Water Support"));
    // Shelf ids are matched with case, unlike filter keys, and an unknown id gives an empty title.
    QVERIFY(guidedShelfTitle(QStringLiteral("Marine_Protein_Sources")).isEmpty());
    for (const GuidedShelf &shelf : shelves)
        QCOMPARE(guidedShelfTitle(shelf.id), shelf.title);
}

// An empty target means that the alias must have no entry.
void TestVocabulary::preferredIdAliases_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("target");

    QTest::addRow("squid flavor") << QStringLiteral("squid_flavor") << QStringLiteral("squid_flavour");
    QTest::addRow("csl") << QStringLiteral("csl_corn_steep_liquor") << QStringLiteral("corn_steep_liquor_liquid");
    QTest::addRow("german wheat germ") << QStringLiteral("weizenkeimehl") << QStringLiteral("wheat_germ_meal");
    // The target has no entry of its own, as the next row checks, so this alias is resolved in one
    // lookup.
    QTest::addRow("pop-up base mix spelling goes to the catalog id")
        << QStringLiteral("pop_up_base_mix") << QStringLiteral("popup_plain_base_mix");
    // Catalog rows are never aliases: they keep their own identity.
    QTest::addRow("catalog id of the base mix") << QStringLiteral("popup_plain_base_mix") << QString();
    QTest::addRow("predigested marine meal is its own product")
        << QStringLiteral("predigested_marine_meal") << QString();
    QTest::addRow("proven plankton") << QStringLiteral("plankton_hydro") << QStringLiteral("plankton_hydro_calanus_liquid");
    QTest::addRow("no entry") << QStringLiteral("fishmeal") << QString();
    // The table does not normalise its keys, so a caller must bring the id into canonical form
    // before looking it up.
    QTest::addRow("not canonical form") << QStringLiteral("Squid Flavor") << QString();
}

void TestVocabulary::preferredIdAliases()
{
    QFETCH(QString, alias);
    QFETCH(QString, target);
    // QHash::value returns a default-constructed QString for a missing key, which equals the empty
    // target of the rows without an entry.
    QCOMPARE(preferredIngredientIdAliases().value(alias), target);
}

void TestVocabulary::preferredIdTableHasFourteenDistinctAliases()
{
    const QHash<QString, QString> &table = preferredIngredientIdAliases();
    // Hash keys are unique, so an alias entered twice would lower this count. The loop then rules
    // out an alias that points to itself.
    QCOMPARE(table.size(), 14);
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        QVERIFY2(it.key() != it.value(), qPrintable(it.key()));
}

void TestVocabulary::provenAliasesAreTheLastThreeRows_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("target");

    QTest::addRow("plankton hydro") << QStringLiteral("plankton_hydro") << QStringLiteral("plankton_hydro_calanus_liquid");
    QTest::addRow("haiths super red") << QStringLiteral("super_red_haiths") << QStringLiteral("haiths_super_red");
    QTest::addRow("spanish pepper") << QStringLiteral("spanish_pepper_rrr_haiths") << QStringLiteral("spanish_pepper_rrr");
    // This alias is in the preferred table but not in the proven one, which shows that the two
    // differ.
    QTest::addRow("squid flavor is not proven") << QStringLiteral("squid_flavor") << QString();
}

void TestVocabulary::provenAliasesAreTheLastThreeRows()
{
    QFETCH(QString, alias);
    QFETCH(QString, target);

    QCOMPARE(provenIngredientAliases().value(alias), target);
    // A proven alias must have the same target in the preferred table. Rows with an empty target
    // are skipped, because squid_flavor does have a preferred target.
    if (!target.isEmpty())
        QCOMPARE(preferredIngredientIdAliases().value(alias), target);
}

void TestVocabulary::provenAliasTableHasOnlyThreeEntries()
{
    // Together with the three aliases found in the rows above, this size rules out a fourth.
    QCOMPARE(provenIngredientAliases().size(), 3);
}

void TestVocabulary::versionNoteInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Notes the program wrote while the interface was English, read in a German interface.
    QTest::addRow("copy made in English") << "Created from version 2" << "Aus Version 2 erstellt";
    QTest::addRow("restore made in English") << "Restored from version 12" << "Aus Version 12 wiederhergestellt";
    QTest::addRow("first version") << "Initial version" << "Erste Version";
    // Each line of a note is translated by itself and the line break is kept.
    QTest::addRow("two program lines")
        << "Created from version 3\nLocked after production" << "Aus Version 3 erstellt\nNach der Produktion gesperrt";
    QTest::addRow("written in German stays") << "Aus Version 2 erstellt" << "Aus Version 2 erstellt";
    // A line must match as a whole: the words after the number make it the user's own text, which
    // stays as it is.
    QTest::addRow("the user's own sentence stays")
        << "Created from version 2 for the river" << "Created from version 2 for the river";
    QTest::addRow("no number is no program line") << "Created from version x" << "Created from version x";
}

void TestVocabulary::versionNoteInTheInterfaceLanguage()
{
    QFETCH(QString, stored);
    QTranslator german;
    // Loading is checked before installing, so a failure here leaves no translator behind.
    QVERIFY(german.load(QStringLiteral(":/i18n/qvn_de.qm")));
    QCoreApplication::installTranslator(&german);
    const QString text = versionNoteText(stored);
    // The translator is removed before the comparison, since a failed check leaves the function at
    // once and later tests would otherwise run in German.
    QCoreApplication::removeTranslator(&german);
    // QTEST fetches the "shown" column itself, which is why there is no QFETCH for it.
    QTEST(text, "shown");
}

// Creates a QCoreApplication without a GUI, which is enough for installing the translator.
QTEST_GUILESS_MAIN(TestVocabulary)
#include "TestVocabulary.moc"
