// The difference between two versions of one recipe, as the version history lists it.
#include "compare/RecipeVersionDiff.h"
#include "core/RecipeVersion.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::TestLine;

namespace {

// Goes through the shared recipe builder and keeps only its lines, so the tables can write a line
// as id, name, type and grams.
QList<RecipeLine> linesOf(std::initializer_list<TestLine> lines)
{
    return TestSupport::makeRecipe(lines).items;
}

/** One change as "Kind name old>new (delta)", amounts with one decimal, so a table row reads as the dialog does. */
QString describe(const RecipeVersionDiff::IngredientChange &change)
{
    // The words are looked up by the numeric value of the kind, so their order must match the
    // enum. A new kind needs a word here too, or the index runs past the array.
    static const char *const kinds[] = {"Added", "Removed", "Increased", "Decreased", "Unchanged"};
    // All five values are passed in one arg() call, which fills the places in a single pass. A
    // percent sign in an ingredient name is then not taken for another placeholder.
    return QStringLiteral("%1 %2 %3>%4 (%5)")
        .arg(QLatin1String(kinds[int(change.kind)]), change.displayName,
             QString::number(change.oldGramsPerKg, 'f', 1), QString::number(change.newGramsPerKg, 'f', 1),
             QString::number(change.deltaGramsPerKg, 'f', 1));
}

// The order of the changes is kept, so comparing this list with the expected one also checks the
// sequence in which the history shows them.
QStringList describeAll(const RecipeVersionDiff &diff)
{
    QStringList out;
    for (const auto &change : diff.ingredientChanges)
        out << describe(change);
    return out;
}

// Uses the stable key instead of the label, with the values as the diff formatted them. Expected
// rows therefore pin rounding and wording as well as which field changed.
QStringList describeFields(const RecipeVersionDiff &diff)
{
    QStringList out;
    for (const auto &field : diff.fieldChanges)
        out << QStringLiteral("%1: %2 -> %3").arg(field.key, field.oldValue, field.newValue);
    return out;
}

/** A version that only differs from the default in the settings named in `settings`. */
RecipeVersion versionWith(const QVariantMap &settings)
{
    // These values are what an empty settings map stands for: 4 eggs of 60 ml, fresh eggs, and two
    // lines adding up to 1000 g. The expected texts such as "4 -> 5" and the unchanged count of 2
    // in fieldChanges() depend on them.
    RecipeVersion version;
    version.eggsPerKg = 4.0;
    version.mlPerEgg = 60.0;
    version.eggSourceMode = EggSourceMode::FreshEggs;
    version.items = linesOf({{"fishmeal", "Fishmeal", "dry", 400.0}, {"semolina", "Semolina", "dry", 600.0}});
    // The map is walked in key order, but each key sets its own field, so the order has no effect.
    // Modes are cast from plain integers, which lets a row ask for a value outside the enum. A
    // misspelt key aborts the run, since ignoring it would leave a row that tests nothing.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        const QString &key = it.key();
        if (key == QLatin1String("usagePurpose"))
            version.usagePurpose = it->toString();
        else if (key == QLatin1String("goalProfileId"))
            version.goalProfileId = it->toString();
        else if (key == QLatin1String("eggsPerKg"))
            version.eggsPerKg = it->toDouble();
        else if (key == QLatin1String("mlPerEgg"))
            version.mlPerEgg = it->toDouble();
        else if (key == QLatin1String("extraWater"))
            version.extraWaterMlPerKg = it->toDouble();
        else if (key == QLatin1String("eggSourceMode"))
            version.eggSourceMode = EggSourceMode(it->toInt());
        else if (key == QLatin1String("massAccounting"))
            version.massAccountingMode = MassAccountingMode(it->toInt());
        else if (key == QLatin1String("notes"))
            version.notes = it->toString();
        else if (key == QLatin1String("versionNote"))
            version.versionNote = it->toString();
        else
            qFatal("unknown setting %s in a test row", qPrintable(key));
    }
    return version;
}

} // namespace

// The tests cover compare() first and then the helpers it is described by: the key that pairs
// lines, the labels of the kinds and the rule for recording a field.
class TestRecipeVersionDiff : public QObject
{
    Q_OBJECT
private slots:
    void ingredientChanges_data();
    void ingredientChanges();
    void identicalVersionsCountEveryKeyOnce();
    void fieldChanges_data();
    void fieldChanges();
    void lineKey_data();
    void lineKey();
    void changeKindLabels();
    void addFieldChangeIsCaseSensitive();
};

void TestRecipeVersionDiff::ingredientChanges_data()
{
    QTest::addColumn<QList<RecipeLine>>("base");
    QTest::addColumn<QList<RecipeLine>>("other");
    QTest::addColumn<QStringList>("expected");
    // The counts are checked beside the list because unchanged ingredients never appear in the
    // list; the last number is the only trace of them.
    QTest::addColumn<QList<int>>("counts");   // added, removed, increased, decreased, unchanged

    const auto fish = TestLine{"fishmeal", "Fishmeal", "dry", 400.0};
    const auto semolina = TestLine{"semolina", "Semolina", "dry", 600.0};

    // The order follows the other version: semolina, gluten, fishmeal. Milk powder has no place in
    // it and therefore comes at the end. An added line counts from 0 and a removed one goes down
    // to 0, so their deltas are the full amounts.
    QTest::addRow("added, raised, lowered and removed in the other's order, removed last")
        << linesOf({fish, semolina, {"milk", "Milk Powder", "dry", 100.0}})
        << linesOf({{"semolina", "Semolina", "dry", 550.0}, {"gluten", "Wheat Gluten", "dry", 50.0},
                    {"fishmeal", "Fishmeal", "dry", 450.0}})
        << QStringList{"Decreased Semolina 600.0>550.0 (-50.0)", "Added Wheat Gluten 0.0>50.0 (50.0)",
                       "Increased Fishmeal 400.0>450.0 (50.0)", "Removed Milk Powder 100.0>0.0 (-100.0)"}
        << QList<int>{1, 1, 1, 1, 0};
    // The tolerance for amounts lies between this row and the next: 1e-10 is taken as rounding
    // noise, 1e-6 as a real edit.
    QTest::addRow("a move of 1e-10 g/kg is no change")
        << linesOf({fish, semolina}) << linesOf({{"fishmeal", "Fishmeal", "dry", 400.0 + 1e-10}, semolina})
        << QStringList{} << QList<int>{0, 0, 0, 0, 2};
    // The change is listed even though one decimal cannot show it, hence "400.0>400.0 (0.0)". The
    // kind is decided on the full values, not on the printed ones.
    QTest::addRow("a move of 1e-6 g/kg is a change")
        << linesOf({fish}) << linesOf({{"fishmeal", "Fishmeal", "dry", 400.000001}})
        << QStringList{"Increased Fishmeal 400.0>400.0 (0.0)"} << QList<int>{0, 0, 1, 0, 0};
    // The id is compared after trimming and without regard to case, and the name plays no part in
    // the match. A renamed ingredient stays one entry, shown under its newer name.
    QTest::addRow("ids pair regardless of case and blanks")
        << linesOf({{" FishMeal ", "Fishmeal", "dry", 400.0}})
        << linesOf({{"fishmeal", "Fish meal (renamed)", "dry", 420.0}})
        << QStringList{"Increased Fish meal (renamed) 400.0>420.0 (20.0)"} << QList<int>{0, 0, 1, 0, 0};
    // The type is part of the key when there is no id. The amounts are equal at 30 g, yet the
    // result is one addition and one removal.
    QTest::addRow("without ids the same name as dry and as liquid is two ingredients")
        << linesOf({{"", "Molasses", "dry", 30.0}}) << linesOf({{"", "Molasses", "liquid", 30.0}})
        << QStringList{"Added Molasses 0.0>30.0 (30.0)", "Removed Molasses 30.0>0.0 (-30.0)"}
        << QList<int>{1, 1, 0, 0, 0};
    // Both the name and the type are normalised for the key: "Liquid" matches "liquid" and "
    // molasses " matches "Molasses".
    QTest::addRow("without ids names pair regardless of case and blanks")
        << linesOf({{"", "Molasses", "Liquid", 30.0}}) << linesOf({{"", " molasses ", "liquid", 30.0}})
        << QStringList{} << QList<int>{0, 0, 0, 0, 1};
    // For the base the last repeat wins, 300; for the other version the first one counts, also
    // 300. They are equal, so one unchanged ingredient is reported, and neither the 100 nor the
    // 900 is looked at.
    QTest::addRow("a repeat in the other version: only its first line is compared, with the base's last")
        << linesOf({{"fishmeal", "Fishmeal", "dry", 100.0}, {"fishmeal", "Fishmeal", "dry", 300.0}})
        << linesOf({{"fishmeal", "Fishmeal", "dry", 300.0}, {"fishmeal", "Fishmeal", "dry", 900.0}})
        << QStringList{} << QList<int>{0, 0, 0, 0, 1};
    // Both fishmeal lines share one key, so the removal appears once with 400 and not as a sum of
    // 800.
    QTest::addRow("a repeated removed line is listed once")
        << linesOf({fish, fish}) << linesOf({semolina})
        << QStringList{"Added Semolina 0.0>600.0 (600.0)", "Removed Fishmeal 400.0>0.0 (-400.0)"}
        << QList<int>{1, 1, 0, 0, 0};
    // A name made only of blanks counts as missing, and the id takes its place in the display.
    QTest::addRow("a line without a name shows its id")
        << QList<RecipeLine>{} << linesOf({{"chili_powder", "  ", "flavour", 5.0}})
        << QStringList{"Added chili_powder 0.0>5.0 (5.0)"} << QList<int>{1, 0, 0, 0, 0};
    QTest::addRow("both empty") << QList<RecipeLine>{} << QList<RecipeLine>{} << QStringList{}
                                << QList<int>{0, 0, 0, 0, 0};
}

void TestRecipeVersionDiff::ingredientChanges()
{
    QFETCH(QList<RecipeLine>, base);
    QFETCH(QList<RecipeLine>, other);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, counts);

    // Both versions keep their default settings and differ in lines only. That is why the field
    // changes must come out empty further down.
    RecipeVersion baseVersion;
    baseVersion.items = base;
    RecipeVersion otherVersion;
    otherVersion.items = other;
    const RecipeVersionDiff diff = RecipeVersionDiff::compare(baseVersion, otherVersion);

    QCOMPARE(describeAll(diff), expected);
    const QList<int> actualCounts{diff.addedCount, diff.removedCount, diff.increasedCount, diff.decreasedCount,
                                  diff.unchangedCount};
    QCOMPARE(actualCounts, counts);
    QVERIFY(diff.fieldChanges.isEmpty());
    // The texts above are rounded to one decimal, so the raw delta is checked separately. It must
    // equal new minus old, also for added and removed lines, where one of the two is 0.
    for (const auto &change : diff.ingredientChanges)
        QVN_COMPARE_NEAR(change.deltaGramsPerKg, change.newGramsPerKg - change.oldGramsPerKg, 1e-12);
}

void TestRecipeVersionDiff::identicalVersionsCountEveryKeyOnce()
{
    RecipeVersion version = versionWith({});
    // This repeats the fishmeal of versionWith() with its id in capitals, so it falls under the
    // same key. The salt line below has no id and is paired by name and type instead.
    version.items.append(TestSupport::recipeLine(QStringLiteral("Fishmeal"), 400.0, QStringLiteral("dry"),
                                                 QStringLiteral("FISHMEAL")));
    version.items.append(TestSupport::recipeLine(QStringLiteral("Salt"), 10.0, QStringLiteral("flavour")));
    // The same object is passed on both sides, so anything reported would come from the comparison
    // itself and not from the data.
    const RecipeVersionDiff diff = RecipeVersionDiff::compare(version, version);
    QVERIFY(diff.ingredientChanges.isEmpty());
    QVERIFY(diff.fieldChanges.isEmpty());
    // fishmeal twice (case differs) is one key; semolina and salt are the other two.
    QCOMPARE(diff.unchangedCount, 3);
}

void TestRecipeVersionDiff::fieldChanges_data()
{
    QTest::addColumn<QVariantMap>("base");
    QTest::addColumn<QVariantMap>("other");
    QTest::addColumn<QStringList>("expected");

    // The empty map means the defaults of versionWith(), which use fresh eggs. The egg count stays
    // at 4 on both sides, so the switch of mode is the only entry.
    QTest::addRow("fresh eggs to whole egg powder is one change")
        << QVariantMap{} << QVariantMap{{"eggSourceMode", int(EggSourceMode::WholeEggPowder)}}
        << QStringList{"eggSourceMode: Fresh eggs -> Whole Egg Powder"};
    // The gap of 0.0000004 would print as the same number twice, so no change is recorded.
    QTest::addRow("eggs 2 against 2.0000004 is below the shown precision")
        << QVariantMap{{"eggsPerKg", 2.0}} << QVariantMap{{"eggsPerKg", 2.0000004}} << QStringList{};
    // A whole number is printed without decimals and any other with two, hence "2" beside "2.50".
    QTest::addRow("eggs 2 against 2.5 shows two decimals")
        << QVariantMap{{"eggsPerKg", 2.0}} << QVariantMap{{"eggsPerKg", 2.5}}
        << QStringList{"eggsPerKg: 2 -> 2.50"};
    // The egg volume is left out of the comparison altogether, so even a clear step from 60 to 55
    // gives no entry.
    QTest::addRow("a draft that only changes ml per egg does not differ")
        << QVariantMap{{"mlPerEgg", 60.0}} << QVariantMap{{"mlPerEgg", 55.0}} << QStringList{};
    QTest::addRow("extra water")
        << QVariantMap{} << QVariantMap{{"extraWater", 35.25}} << QStringList{"extraWater: 0 -> 35.25"};
    // The value 7 belongs to no mode and reads as "None". The next row shows the consequence: 7
    // against the real None is no difference, because the texts shown are the same.
    QTest::addRow("mixed and none, unknown modes read as none")
        << QVariantMap{{"eggSourceMode", 7}} << QVariantMap{{"eggSourceMode", int(EggSourceMode::Mixed)}}
        << QStringList{"eggSourceMode: None -> Mixed"};
    QTest::addRow("an unknown mode against none is no change")
        << QVariantMap{{"eggSourceMode", 7}} << QVariantMap{{"eggSourceMode", int(EggSourceMode::None)}}
        << QStringList{};
    QTest::addRow("mass accounting")
        << QVariantMap{} << QVariantMap{{"massAccounting", int(MassAccountingMode::BasePlusEggSystem)}}
        << QStringList{"massAccounting: Legacy unified -> Split egg system"};
    // The id is trimmed before its label is looked up, and an empty id reads as "None". The change
    // is reported in labels, not in ids.
    QTest::addRow("goal profile by its label, blanks ignored")
        << QVariantMap{{"goalProfileId", ""}} << QVariantMap{{"goalProfileId", " attraction "}}
        << QStringList{"goalProfileId: None -> Attraction"};
    QTest::addRow("an empty goal and none read the same")
        << QVariantMap{{"goalProfileId", ""}} << QVariantMap{{"goalProfileId", "none"}} << QStringList{};
    // An id without a label is not hidden or turned into "None"; it is shown in brackets so that
    // the stored value can still be recognised.
    QTest::addRow("an unknown goal")
        << QVariantMap{{"goalProfileId", "balanced"}} << QVariantMap{{"goalProfileId", "speed"}}
        << QStringList{"goalProfileId: Balanced -> Unsupported goal (speed)"};
    // The notes and the version note differ only in outer blanks and drop out. The purpose differs
    // in its first letter, and that alone is enough for an entry.
    QTest::addRow("texts are trimmed but case counts")
        << QVariantMap{{"notes", " Fished well "}, {"usagePurpose", "Hookbait"}, {"versionNote", "v1"}}
        << QVariantMap{{"notes", "Fished well"}, {"usagePurpose", "hookbait"}, {"versionNote", "v1 "}}
        << QStringList{"usagePurpose: Hookbait -> hookbait"};
    // The settings are written in a different order from the expected list, so the sequence must
    // come from the comparison. An empty text is printed as nothing, which leaves two blanks
    // before the arrow, as in "notes:  -> More salt".
    QTest::addRow("every setting at once, in the fixed order")
        << QVariantMap{}
        << QVariantMap{{"versionNote", "Draft"}, {"notes", "More salt"}, {"massAccounting", 1},
                       {"eggSourceMode", int(EggSourceMode::None)}, {"extraWater", 20.0}, {"eggsPerKg", 5.0},
                       {"goalProfileId", "hardness"}, {"usagePurpose", "Hard hookbait"}}
        << QStringList{"usagePurpose:  -> Hard hookbait", "goalProfileId: None -> Hardness", "eggsPerKg: 4 -> 5",
                       "extraWater: 0 -> 20", "eggSourceMode: Fresh eggs -> None",
                       "massAccounting: Legacy unified -> Split egg system", "notes:  -> More salt",
                       "versionNote:  -> Draft"};
}

void TestRecipeVersionDiff::fieldChanges()
{
    QFETCH(QVariantMap, base);
    QFETCH(QVariantMap, other);
    QFETCH(QStringList, expected);

    const RecipeVersionDiff diff = RecipeVersionDiff::compare(versionWith(base), versionWith(other));
    QCOMPARE(describeFields(diff), expected);
    QVERIFY(diff.ingredientChanges.isEmpty());
    // Both versions hold the same two lines from versionWith(), so settings must not leak into the
    // ingredient part of the result.
    QCOMPARE(diff.unchangedCount, 2);
}

void TestRecipeVersionDiff::lineKey_data()
{
    QTest::addColumn<RecipeLine>("line");
    QTest::addColumn<QString>("key");
    // The id is trimmed and put in lower case: " LT94 " becomes "id:lt94". The prefix keeps ids
    // and names apart, so an ingredient named like another one's id does not pair with it.
    QTest::addRow("id wins over the name")
        << TestSupport::recipeLine(QStringLiteral("Fishmeal"), 1.0, QStringLiteral("dry"), QStringLiteral(" LT94 "))
        << "id:lt94";
    // An id of blanks counts as none. Name and type are each trimmed and lowered before being
    // joined with a bar.
    QTest::addRow("blank id falls back to name and type")
        << TestSupport::recipeLine(QStringLiteral(" Robin Red "), 1.0, QStringLiteral(" Dry "), QStringLiteral("  "))
        << "name:robin red|dry";
}

void TestRecipeVersionDiff::lineKey()
{
    QFETCH(RecipeLine, line);
    QFETCH(QString, key);
    QCOMPARE(RecipeVersionDiff::lineKey(line), key);
}

void TestRecipeVersionDiff::changeKindLabels()
{
    QCOMPARE(RecipeVersionDiff::changeKindLabel(IngredientChangeKind::Added), QStringLiteral("Ingredient added"));
    QCOMPARE(RecipeVersionDiff::changeKindLabel(IngredientChangeKind::Removed),
             QStringLiteral("Ingredient removed"));
    QCOMPARE(RecipeVersionDiff::changeKindLabel(IngredientChangeKind::Increased),
             QStringLiteral("Amount increased"));
    QCOMPARE(RecipeVersionDiff::changeKindLabel(IngredientChangeKind::Decreased),
             QStringLiteral("Amount decreased"));
    QCOMPARE(RecipeVersionDiff::changeKindLabel(IngredientChangeKind::Unchanged), QStringLiteral("Unchanged"));
    // A value outside the enum gets the neutral label instead of an empty text.
    QCOMPARE(RecipeVersionDiff::changeKindLabel(IngredientChangeKind(42)), QStringLiteral("Unchanged"));
}

void TestRecipeVersionDiff::addFieldChangeIsCaseSensitive()
{
    RecipeVersionDiff diff;
    // Equal texts must leave the list empty, so callers can pass every field without comparing it
    // first. The second call differs in one capital letter and is recorded, which shows that case
    // matters here, unlike in lineKey.
    diff.addFieldChange(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("salt"),
                        QStringLiteral("salt"));
    QVERIFY(diff.fieldChanges.isEmpty());
    diff.addFieldChange(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("salt"),
                        QStringLiteral("Salt"));
    QCOMPARE(diff.fieldChanges.size(), 1);
    QCOMPARE(diff.fieldChanges.constFirst().label, QStringLiteral("Notes"));
}

// No GUI application is started, since the comparison works on plain data. The .moc include has to
// follow because the test class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRecipeVersionDiff)
#include "TestRecipeVersionDiff.moc"
