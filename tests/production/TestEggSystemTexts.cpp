/*
 * Checks the texts, table columns, headers, CSV row and summary cells that EggSystemTexts builds
 * from an EggPreparationSummary. The data slots fill summaries by hand, so the expected strings
 * pin formatting and the choice of lines rather than egg arithmetic; the last test lets RecipeMath
 * compute a summary from a recipe first. The same record is rendered as detail lines for reading
 * and as a fixed series of columns for export, and the two differ in decimals and in how they name
 * the data source.
 */
#include "production/EggSystemTexts.h"

#include "analysis/eggs/EggPreparationSummary.h"
#include "core/AppSettings.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(EggPreparationSummary)

using namespace EggSystemTexts;

namespace {

/** A summary of a recipe about to be produced: every figure from the recipe, nothing recorded yet. */
EggPreparationSummary fromRecipe()
{
    EggPreparationSummary s;
    s.eggDataSource = EggDataSource::Stored;
    s.extraWaterSource = EggDataSource::Stored;
    // With this flag set, an amount of zero prints as "Actual extra water: 0 ml"; rows that leave
    // it unset expect "Not recorded" instead, so zero and unknown stay apart.
    s.actualExtraWaterRecorded = true;
    return s;
}

/** A summary of which nothing was recorded, under no egg policy. */
EggPreparationSummary unrecorded()
{
    EggPreparationSummary s;
    // The version of a default-built summary already counts as data and turns the planned water
    // into "0 ml", as the policyOnly row expects. Setting it to 0 is what leaves a summary with
    // nothing to show.
    s.eggPolicyVersion = 0;
    return s;
}

} // namespace

// QTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot it is named after, which then runs once per row. A column must be fetched under the
// same name and type it was added with.
class TestEggSystemTexts : public QObject
{
    Q_OBJECT

private slots:
    void sourceLabels_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::addRow("none") << 0 << QStringLiteral("None");
        QTest::addRow("fresh") << 1 << QStringLiteral("Fresh eggs");
        QTest::addRow("powder") << 2 << QStringLiteral("Whole egg powder");
        QTest::addRow("mixed") << 3 << QStringLiteral("Mixed egg source");
        QTest::addRow("out of range") << 7 << QStringLiteral("None");
    }

    void sourceLabels()
    {
        QFETCH(int, mode);
        QFETCH(QString, label);
        QCOMPARE(eggSourceLabel(EggSourceMode(mode)), label);
    }

    void detailLines_data()
    {
        QTest::addColumn<EggPreparationSummary>("summary");
        QTest::addColumn<QStringList>("lines");

        QTest::addRow("nothing recorded")
            << unrecorded()
            << QStringList{"Egg preparation", "Egg source: None", "Planned extra water: Not recorded",
                           "Actual extra water: Not recorded", "Egg data source: Not recorded"};

        EggPreparationSummary policyOnly;
        QTest::addRow("a policy version counts as data")
            << policyOnly
            << QStringList{"Egg preparation",
                           "Egg source: None",
                           "Planned extra water: 0 ml",
                           "Actual extra water: Not recorded",
                           "Egg data source: Not recorded"};

        EggPreparationSummary fresh = fromRecipe();
        fresh.eggSourceEffectiveMode = EggSourceMode::FreshEggs;
        fresh.freshEggs = 2.26;
        fresh.hasFreshEggs = true;
        // A zero total suppresses the "Effective whole-egg equivalent" line, so the expected list
        // goes from the water lines straight to the data source. 2.26 eggs round to 2.3, and 30.4
        // ml of water rounds to whole millilitres, 30.
        fresh.totalWholeEggEquivalent = 0.0;
        fresh.plannedExtraWaterMl = 30.4;
        fresh.actualExtraWaterMl = 30.4;
        QTest::addRow("fresh eggs rounded to a tenth")
            << fresh
            << QStringList{"Egg preparation", "Egg source: Fresh eggs", "Fresh eggs: 2.3", "Planned extra water: 30 ml",
                           "Actual extra water: 30 ml", "Egg data source: Stored"};

        // Two eggs and 20 g of powder per kilogram with 50 ml water, at 5 kg.
        EggPreparationSummary mixed = fromRecipe();
        // At 5 kg that gives 2 × 5 = 10 eggs, 20 × 5 = 100 g of powder and 50 × 5 = 250 ml of
        // water. The recommended 340 ml exceeds the 250 ml used, leaving 90 ml. These figures are
        // typed in, not computed, so a change to one must be carried to those that depend on it.
        mixed.eggSourceEffectiveMode = EggSourceMode::Mixed;
        mixed.freshEggs = 10.0;
        mixed.hasFreshEggs = true;
        mixed.wholeEggPowderG = 100.0;
        mixed.wepEggEquivalent = 8.0;
        mixed.hasWholeEggPowder = true;
        mixed.plannedExtraWaterMl = 250.0;
        mixed.actualExtraWaterMl = 250.0;
        mixed.recommendedWepWaterMl = 340.0;
        mixed.recommendationSource = EggDataSource::Stored;
        mixed.remainingRecommendationMl = 90.0;
        mixed.totalWholeEggEquivalent = 8.0;
        QTest::addRow("water below the powder's recommendation")
            << mixed
            << QStringList{"Egg preparation",
                           "Egg source: Mixed egg source",
                           "Fresh eggs: 10.0",
                           "Whole egg powder: 100.0 g",
                           "Whole-egg equivalent: 8.0",
                           "Planned extra water: 250 ml",
                           "Actual extra water: 250 ml",
                           "Recommended WEP water: 340 ml — Advisory only",
                           "Remaining recommendation: 90 ml",
                           "Effective whole-egg equivalent: 8.0",
                           "Egg data source: Stored"};

        // Starts from mixed, so anything not reset carries over, such as the 100 g of powder and
        // the planned 250 ml. Actual water is 150 ml against a recommended 100 ml, an excess of 50
        // ml; the excess sentence takes the place of the remainder line.
        EggPreparationSummary wet = mixed;
        wet.hasFreshEggs = false;
        wet.freshEggs = 0.0;
        wet.eggSourceEffectiveMode = EggSourceMode::WholeEggPowder;
        wet.actualExtraWaterMl = 150.0;
        wet.recommendedWepWaterMl = 100.0;
        wet.aboveRecommendation = true;
        wet.recommendationMet = false;
        wet.excessWaterMl = 50.0;
        wet.remainingRecommendationMl = 0.0;
        QTest::addRow("water above the recommendation")
            << wet
            << QStringList{"Egg preparation",
                           "Egg source: Whole egg powder",
                           "Whole egg powder: 100.0 g",
                           "Whole-egg equivalent: 8.0",
                           "Planned extra water: 250 ml",
                           "Actual extra water: 150 ml",
                           "Recommended WEP water: 100 ml — Advisory only",
                           "Actual extra water exceeds the WEP recommendation by 50 ml.",
                           "Effective whole-egg equivalent: 8.0",
                           "Egg data source: Stored"};

        EggPreparationSummary met = wet;
        met.actualExtraWaterMl = 100.0;
        met.aboveRecommendation = false;
        met.recommendationMet = true;
        met.excessWaterMl = 0.0;
        QTest::addRow("matched recommendation adds no remainder")
            << met
            << QStringList{"Egg preparation",
                           "Egg source: Whole egg powder",
                           "Whole egg powder: 100.0 g",
                           "Whole-egg equivalent: 8.0",
                           "Planned extra water: 250 ml",
                           "Actual extra water: 100 ml",
                           "Recommended WEP water: 100 ml — Advisory only",
                           "Effective whole-egg equivalent: 8.0",
                           "Egg data source: Stored"};

        EggPreparationSummary dry = fromRecipe();
        dry.eggCompoundG = 42.0;
        dry.eggCompoundEquivalent = 2.0;
        dry.hasEggCompound = true;
        dry.albuminG = 12.25;
        dry.hasAlbumin = true;
        dry.yolkPowderG = 8.0;
        dry.hasYolkPowder = true;
        dry.totalWholeEggEquivalent = 2.0;
        // This flag brings in both cost lines, so a fresh egg cost of zero is still printed, as
        // 0.00, rather than dropped.
        dry.eggCostRecorded = true;
        dry.eggCostPerUnitAtCommit = 0.28;
        dry.freshEggCostAtCommit = 0.0;
        QTest::addRow("compound, albumin, yolk and costs")
            << dry
            << QStringList{"Egg preparation",
                           "Egg source: None",
                           "Egg Compound: 42.0 g",
                           "Egg Compound equivalent: 2.0",
                           "Albumin: 12.3 g — Structural support",
                           "Yolk powder: 8.0 g",
                           "Planned extra water: 0 ml",
                           "Actual extra water: 0 ml",
                           "Effective whole-egg equivalent: 2.0",
                           "Egg data source: Stored",
                           "Egg cost per unit at commit: 0.28",
                           "Fresh egg cost at commit: 0.00"};

        // Only the powder's source is known: the provenance line does not consult it.
        EggPreparationSummary powderSource = unrecorded();
        // A known powder source still counts as recorded data, which is why the planned water
        // reads "0 ml" here although the policy version is 0.
        powderSource.wholeEggPowderSource = EggDataSource::FrozenSnapshot;
        powderSource.freshEggsSource = EggDataSource::NotRecorded;
        QTest::addRow("powder source alone names no provenance")
            << powderSource
            << QStringList{"Egg preparation", "Egg source: None", "Planned extra water: 0 ml",
                           "Actual extra water: Not recorded", "Egg data source: Not recorded"};

        // The reverse of the row above: a water source gives the provenance line its text but does
        // not count as egg data, so the planned water stays "Not recorded" while the recorded 80
        // ml is shown.
        EggPreparationSummary waterOnly = unrecorded();
        waterOnly.extraWaterSource = EggDataSource::ExactRecipeVersion;
        waterOnly.actualExtraWaterRecorded = true;
        waterOnly.actualExtraWaterMl = 80.0;
        QTest::addRow("water source is the last resort")
            << waterOnly
            << QStringList{"Egg preparation", "Egg source: None", "Planned extra water: Not recorded",
                           "Actual extra water: 80 ml", "Egg data source: Exact recipe version"};
    }

    void detailLines()
    {
        QFETCH(EggPreparationSummary, summary);
        QFETCH(QStringList, lines);
        const QStringList actual = eggSystemDetailText(summary);
        QVERIFY2(actual == lines, qPrintable(actual.join(QLatin1String(" | "))));
    }

    void columns_data()
    {
        QTest::addColumn<EggPreparationSummary>("record");
        QTest::addColumn<bool>("withPlanned");
        QTest::addColumn<QStringList>("cells");

        const QString nr = QStringLiteral("Not recorded");
        EggPreparationSummary none;
        none.eggPolicyVersion = 0;
        QTest::addRow("nothing recorded") << none << false << QStringList(17, nr);

        // Cell 11 is recommended minus actual water, so 100 - 150 gives -50.0, while the status in
        // cell 12 states the excess as a positive 50 ml. Fresh eggs stay "Not recorded" because
        // hasFreshEggs is unset, yet the cells from index 5 to 8 print zeros.
        EggPreparationSummary wep;
        wep.eggPolicyVersion = 3;
        wep.eggSourceMode = EggSourceMode::WholeEggPowder;
        wep.eggSourceEffectiveMode = EggSourceMode::WholeEggPowder;
        wep.hasWholeEggPowder = true;
        wep.wholeEggPowderG = 125;
        wep.wepEggEquivalent = 10;
        wep.wholeEggPowderSource = EggDataSource::Stored;
        wep.recommendationSource = EggDataSource::Stored;
        wep.recommendedWepWaterMl = 100;
        wep.actualExtraWaterRecorded = true;
        wep.actualExtraWaterMl = 150;
        wep.aboveRecommendation = true;
        wep.excessWaterMl = 50;
        QTest::addRow("powder above recommendation")
            << wep << false
            << QStringList{"Whole egg powder", "Whole egg powder", nr, "125.00", "10.000", "0.00", "0.000", "0.00",
                           "0.00", "150.0", "100.0", "-50.0", "Above recommendation (50 ml excess)", "Stored", "3",
                           nr, nr};

        // Reuses wep with 60 ml of actual water: 100 - 60 leaves 40.0. The planned 80 ml takes
        // index 9 and shifts the later cells by one, which makes 18 cells instead of 17.
        EggPreparationSummary below = wep;
        below.actualExtraWaterMl = 60;
        below.aboveRecommendation = false;
        below.excessWaterMl = 0;
        below.remainingRecommendationMl = 40;
        below.plannedExtraWaterMl = 80;
        QStringList belowCells{"Whole egg powder", "Whole egg powder", nr, "125.00", "10.000", "0.00", "0.000", "0.00",
                               "0.00", "80.0", "60.0", "100.0", "40.0", "Below recommendation (40 ml remaining)",
                               "Stored", "3", nr, nr};
        QTest::addRow("below recommendation, planned column") << below << true << belowCells;

        EggPreparationSummary noRecommendation;
        noRecommendation.eggPolicyVersion = 0;
        noRecommendation.actualExtraWaterRecorded = true;
        noRecommendation.actualExtraWaterMl = 80;
        QStringList cells(17, nr);
        // Index 9 is the actual extra water while the planned column is left out. Without a
        // recommendation the cells for recommended water, difference and status remain "Not
        // recorded", so the 80 ml is not compared with a zero.
        cells[9] = QStringLiteral("80.0");
        QTest::addRow("water without recommendation") << noRecommendation << false << cells;

        EggPreparationSummary fresh;
        fresh.hasFreshEggs = true;
        fresh.freshEggs = 2.26;
        fresh.freshEggsSource = EggDataSource::FrozenSnapshot;
        fresh.eggCostRecorded = true;
        fresh.eggCostPerUnitAtCommit = 0.25;
        // 0.565 has no exact binary form; the nearest double lies slightly below it, so two
        // decimals give 0.56, not 0.57. The egg count keeps both decimals here, 2.26, where the
        // detail line shows 2.3.
        fresh.freshEggCostAtCommit = 0.565;
        fresh.eggPolicyVersion = 0;
        QTest::addRow("fresh eggs and costs")
            << fresh << false
            << QStringList{"None", "None", "2.26", nr, nr, "0.00", "0.000", "0.00", "0.00", nr, nr, nr, nr,
                           "Frozen snapshot", nr, "0.2500", "0.56"};
    }

    void columns()
    {
        QFETCH(EggPreparationSummary, record);
        QFETCH(bool, withPlanned);
        QFETCH(QStringList, cells);

        const QList<EggSystemColumn> columns = EggSystemTexts::eggSystemColumns(record, withPlanned);
        QStringList texts;
        QStringList keys;
        for (const EggSystemColumn &c : columns) {
            texts << c.text;
            keys << c.key;
            QCOMPARE(c.label, c.key); // untranslated run
            if (!c.isNumeric)
                QCOMPARE(c.value, 0.0);
        }
        QCOMPARE(texts, cells);
        QStringList expectedKeys = EggSystemTexts::eggSystemColumnKeys();
        // The base key list leaves out the planned column, whose place is just before the actual
        // water at index 9. Keys, cells and headers must agree in order, or exported figures would
        // land under the wrong heading.
        if (withPlanned)
            expectedKeys.insert(9, QStringLiteral("Planned Extra Water ml"));
        QCOMPARE(keys, expectedKeys);
        QCOMPARE(withPlanned ? EggSystemTexts::eggSystemExportHeadersWithPlanned()
                             : EggSystemTexts::eggSystemExportHeaders(),
                 expectedKeys);
    }

    void summaryCellsRoundFreshEggs()
    {
        EggPreparationSummary fresh;
        fresh.hasFreshEggs = true;
        fresh.freshEggs = 2.26;
        fresh.eggSourceEffectiveMode = EggSourceMode::FreshEggs;
        // The third of the four cells is the powder: it is a bare "0" when there is none and gains
        // the unit "g" when there is some, as the German test below shows.
        QCOMPARE(EggSystemTexts::eggSystemSummaryCells(fresh),
                 (QStringList{"Fresh eggs", "2.3", "0", "Not recorded"}));
        QVERIFY(EggSystemTexts::eggSystemDetailText(fresh).contains(QStringLiteral("Fresh eggs: 2.3")));

        EggPreparationSummary none;
        none.eggPolicyVersion = 0;
        QCOMPARE(EggSystemTexts::eggSystemSummaryCells(none), QStringList(4, QStringLiteral("Not recorded")));
    }

    void provenanceDiffersBetweenColumnAndLine()
    {
        EggPreparationSummary onlyPowderSource;
        onlyPowderSource.eggPolicyVersion = 0;
        onlyPowderSource.wholeEggPowderSource = EggDataSource::ExactRecipeVersion;
        const QList<EggSystemColumn> columns = EggSystemTexts::eggSystemColumns(onlyPowderSource, false);
        // Column 13 is the data source. It takes the powder's source when nothing else is known,
        // whereas the detail line does not, so the same record gives two different answers.
        QCOMPARE(columns.at(13).text, QStringLiteral("Exact recipe version"));
        QCOMPARE(EggSystemTexts::eggDataSourceText(onlyPowderSource), QStringLiteral("Egg data source: Not recorded"));
    }

    void csvQuoting()
    {
        // A cell holding a comma or a quote mark is wrapped in quotes, and inner quote marks are
        // doubled: say "hi" becomes "say ""hi""". Spaces and parentheses alone, as in the first
        // cell, call for no quoting.
        QList<EggSystemColumn> columns(3);
        columns[0].text = QStringLiteral("Above recommendation (5 ml excess)");
        columns[1].text = QStringLiteral("a,b");
        columns[2].text = QStringLiteral("say \"hi\"");
        QCOMPARE(EggSystemTexts::eggSystemCsvValues(columns),
                 QStringLiteral("Above recommendation (5 ml excess),\"a,b\",\"say \"\"hi\"\"\""));
    }

    void shownNumbersFollowTheLanguageExportsKeepThePoint()
    {
        // A default-constructed QLocale copies the current default. That default is global to the
        // process, so it is put back before the first check: a failing QCOMPARE returns at once
        // and would otherwise leave German in force for the tests that follow.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EggPreparationSummary wep;
        wep.hasWholeEggPowder = true;
        wep.wholeEggPowderG = 1250.5;
        const QStringList cells = EggSystemTexts::eggSystemSummaryCells(wep);
        const QList<EggSystemColumn> columns = EggSystemTexts::eggSystemColumns(wep, false);
        QLocale::setDefault(previous);
        QCOMPARE(cells.at(2), QStringLiteral("1.250,5 g"));
        // The column is found by its value, which is exact in binary, so == is reliable and the
        // test does not depend on the column's index.
        const auto powder = std::find_if(columns.cbegin(), columns.cend(),
                                         [](const EggSystemColumn &c) { return c.isNumeric && c.value == 1250.5; });
        QVERIFY(powder != columns.cend());
        QCOMPARE(powder->text, QStringLiteral("1250.50"));
    }

    void recipeSummaryScalesWithTheBatch()
    {
        Recipe recipe;
        recipe.name = QStringLiteral("Fish Mix");
        recipe.eggsPerKg = 6.0;
        recipe.extraWaterMlPerKg = 40.0;
        RecipeLine meal;
        meal.name = QStringLiteral("Semolina");
        meal.type = RecipeLineType::Dry;
        meal.gramsPerKg = 1000.0;
        recipe.items = {meal};
        const AppSettings settings;
        // Half a kilogram takes 6 × 0.5 = 3 eggs and 40 × 0.5 = 20 ml of water. For a recipe not
        // yet produced the actual water repeats the planned figure.
        const QStringList half =
            eggSystemDetailText(RecipeMath::eggPreparationForRecipe(recipe, 0.5, settings, {}, nullptr));
        const QByteArray joined = half.join(QLatin1String(" | ")).toUtf8();
        QVERIFY2(half.contains(QStringLiteral("Fresh eggs: 3.0")), joined.constData());
        QVERIFY2(half.contains(QStringLiteral("Planned extra water: 20 ml")), joined.constData());
        QVERIFY2(half.contains(QStringLiteral("Actual extra water: 20 ml")), joined.constData());
        QCOMPARE(half.first(), QStringLiteral("Egg preparation"));
    }
};

QTEST_GUILESS_MAIN(TestEggSystemTexts)
#include "TestEggSystemTexts.moc"
