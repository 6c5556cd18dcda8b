/*
 * Checks the built-in showcase recipes against values written out in the test. Each row of
 * recipes_data feeds one run of recipes, which builds the list again, picks one recipe by position
 * and compares its header figures, its line sums by kind and the layout of its notes. The
 * remaining tests call the same builder functions to check distinct names, empty cost and stock
 * fields, the egg powder line, independence between calls, and that each line's id occurs in the
 * catalog table compiled in as a resource. No state passes from one test to another.
 */
#include "core/CsvText.h"
#include "storage/ShowcaseRecipes.h"

#include <QSet>
#include <QtTest>

class TestShowcaseRecipes : public QObject
{
    Q_OBJECT
private slots:
    void recipes_data();
    void recipes();
    void namesStayDistinctAfterTrimmingAndCase();
    void carriesNoStockOrRecipeState();
    void eggPowderRecipeCarriesItsEggAsDryLine();
    void eachCallBuildsFreshValues();
    void idsExistInBuiltInCatalog();
};

// Columns are declared before rows, and the cells of a row follow the same order. Cell types must
// match the column exactly, so amounts are written 7.0 rather than 7, while a plain string literal
// is taken as QString. A changed showcase amount needs its row changed too.
void TestShowcaseRecipes::recipes_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("eggsPerKg");
    QTest::addColumn<double>("extraWater");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<double>("liquidSum");
    QTest::addColumn<double>("flavourSum");
    QTest::addColumn<int>("keyPoints");
    QTest::addColumn<QString>("opening");

    QTest::addRow("elite fishmeal") << 0 << "QVN Showcase - Elite Balanced Fishmeal (boilie)" << 7.0 << 60.0 << 24
                                    << 80.0 << 5.0 << 8
                                    << "Elite Balanced Fishmeal is a high-performance nutritional boilie designed "
                                       "as a complete food-bait style recipe.";
    QTest::addRow("shelf stable krill") << 1 << "QVN Showcase - Shelf Stable Krill Egg Powder Boilie" << 0.0 << 430.0
                                        << 24 << 140.0 << 0.0 << 9
                                        << "Shelf Stable Krill Egg Powder Boilie is a preserved krill-based boilie "
                                           "designed to demonstrate shelf-stable formulation using dry egg "
                                           "replacement instead of fresh eggs.";
    QTest::addRow("creamy birdfood nut") << 2 << "QVN Showcase - Creamy Birdfood Nut Boilie" << 6.0 << 140.0 << 20
                                         << 66.0 << 5.0 << 8
                                         << "Creamy Birdfood Nut Boilie is a non-fishmeal benchmark recipe designed "
                                            "to show that a good boilie does not need to be based on fishmeal.";
}

void TestShowcaseRecipes::recipes()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(double, eggsPerKg);
    QFETCH(double, extraWater);
    QFETCH(int, lineCount);
    QFETCH(double, liquidSum);
    QFETCH(double, flavourSum);
    QFETCH(int, keyPoints);
    QFETCH(QString, opening);

    const QList<Recipe> all = ShowcaseRecipes();
    // The size is checked first, so that the positions 0 to 2 from the rows are valid for at()
    // below.
    QCOMPARE(all.size(), 3);
    const Recipe &r = all.at(position);
    QCOMPARE(r.name, name);
    QCOMPARE(r.baitType, BaitType::Boilie);
    QCOMPARE(r.eggsPerKg, eggsPerKg);
    QCOMPARE(r.mlPerEgg, 55.0);
    QCOMPARE(r.extraWaterMlPerKg, extraWater);
    QCOMPARE(r.items.size(), lineCount);

    // The sums are kept apart by kind because only the dry lines must make up 1000 g; liquids and
    // flavours come on top. The krill row expects a flavour sum of 0.0, and as every line must
    // weigh more than 0 g, that means it has no flavour line.
    double dry = 0.0, liquid = 0.0, flavour = 0.0;
    for (const RecipeLine &line : r.items) {
        QCOMPARE(line.ingredientIndex, -1);
        QVERIFY2(!line.ingredientId.isEmpty(), qPrintable(line.name));
        QVERIFY(!line.name.isEmpty());
        QVERIFY(line.gramsPerKg > 0.0);
        if (line.type == RecipeLineType::Dry)
            dry += line.gramsPerKg;
        else if (line.type == RecipeLineType::Liquid)
            liquid += line.gramsPerKg;
        else if (line.type == RecipeLineType::Flavour)
            flavour += line.gramsPerKg;
        else
            QFAIL(qPrintable(QStringLiteral("unexpected kind %1").arg(int(line.type))));
    }
    // An absolute tolerance of 1e-9 g absorbs the rounding of added doubles, while a line that is
    // off by 0.1 g still fails.
    QVERIFY2(qAbs(dry - 1000.0) < 1e-9, qPrintable(QStringLiteral("dry lines sum to %1 g").arg(dry)));
    QCOMPARE(liquid, liquidSum);
    QCOMPARE(flavour, flavourSum);

    QVERIFY(r.notes.startsWith(opening));
    const qsizetype keyAt = r.notes.indexOf(QStringLiteral("\n\nKey characteristics:\n"));
    QVERIFY(keyAt > 0);
    // The cut text begins with the blank line itself, so section 0 is empty and section 1 runs
    // from the heading to the next blank line. Splitting that by line and dropping the first entry
    // leaves just the points; a stray line break inside the block would add an entry and fail the
    // count.
    const QString afterKey = r.notes.mid(keyAt).section(QStringLiteral("\n\n"), 1, 1);
    const QStringList points = afterKey.split(QLatin1Char('\n')).mid(1);
    QCOMPARE(points.size(), keyPoints);
    for (const QString &point : points)
        QVERIFY2(point.startsWith(QStringLiteral("- ")), qPrintable(point));
    // Both limits are exclusive: 901 to 1799 characters pass.
    QVERIFY2(r.notes.size() > 900 && r.notes.size() < 1800, qPrintable(QString::number(r.notes.size())));
}

void TestShowcaseRecipes::namesStayDistinctAfterTrimmingAndCase()
{
    QSet<QString> names;
    // The set swallows names that become equal once trimmed and lowered, for example "Mix " and
    // "mix", so a clash shows as a size below 3.
    for (const Recipe &r : ShowcaseRecipes())
        names.insert(r.name.trimmed().toLower());
    QCOMPARE(names.size(), 3);
}

void TestShowcaseRecipes::carriesNoStockOrRecipeState()
{
    for (const Recipe &r : ShowcaseRecipes()) {
        QVERIFY(r.costLines.isEmpty());
        QCOMPARE(r.totalCost, 0.0);
        // With no cost lines and a total of 0.0, the cost is still expected to be flagged
        // complete.
        QVERIFY(r.costComplete);
        QVERIFY(r.inventoryFingerprint.isEmpty());
        QVERIFY(r.usagePurpose.isEmpty());
        QVERIFY(r.goalProfileId.isEmpty());
        QVERIFY(r.referenceProfileSelection.isEmpty());
        QCOMPARE(r.eggSourceMode, EggSourceMode::None);
        QVERIFY(!r.eggSourceModeSet);
        QVERIFY(!r.eggSourceExplicitlySelected);
        QVERIFY(!r.eggSourceReviewRequired);
        QCOMPARE(r.massAccountingMode, MassAccountingMode::LegacyUnified);
    }
}

void TestShowcaseRecipes::eggPowderRecipeCarriesItsEggAsDryLine()
{
    const Recipe r = showcaseShelfStableKrillEggPowderBoilie();
    QCOMPARE(r.eggsPerKg, 0.0);
    QCOMPARE(r.extraWaterMlPerKg, 430.0);
    const auto it = std::find_if(r.items.cbegin(), r.items.cend(), [](const RecipeLine &l) {
        return l.ingredientId == QLatin1String("whole_egg_powder");
    });
    // A failed check leaves the test function here, so the end iterator is not dereferenced below.
    QVERIFY(it != r.items.cend());
    QCOMPARE(it->type, RecipeLineType::Dry);
    QCOMPARE(it->gramsPerKg, 75.0);
}

void TestShowcaseRecipes::eachCallBuildsFreshValues()
{
    QList<Recipe> first = ShowcaseRecipes();
    // Edits the first list, then builds the same recipe through its own function: 145 g and the
    // full name must come back, not the 1 g and the cleared name.
    first[0].items[0].gramsPerKg = 1.0;
    first[0].name.clear();
    const Recipe again = showcaseEliteBalancedFishmeal();
    QCOMPARE(again.items.at(0).gramsPerKg, 145.0);
    QCOMPARE(again.name, QStringLiteral("QVN Showcase - Elite Balanced Fishmeal (boilie)"));
}

void TestShowcaseRecipes::idsExistInBuiltInCatalog()
{
    QFile table(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"));
    QVERIFY2(table.open(QIODevice::ReadOnly), "the built-in catalog table is not compiled in");
    const QStringList rows = QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'));
    QSet<QString> ids;
    // Row 0 is the header. A blank last line can at most add an empty id, which recipes() rules
    // out for showcase lines.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList fields = splitCsvLine(rows.at(i));
        if (!fields.isEmpty())
            ids.insert(fields.at(0).trimmed());
    }
    for (const Recipe &r : ShowcaseRecipes()) {
        for (const RecipeLine &line : r.items)
            QVERIFY2(ids.contains(line.ingredientId), qPrintable(line.ingredientId));
    }
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestShowcaseRecipes)
#include "TestShowcaseRecipes.moc"
